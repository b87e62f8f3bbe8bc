#pragma once
// A fresh temporary folder for one test, removed with everything in it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class CartellaTemporanea {
 public:
  CartellaTemporanea() {
    std::string modello = (std::filesystem::temp_directory_path() / "veltaro_test_XXXXXX").string();
    char* p = mkdtemp(modello.data());
    percorso_ = p ? p : "";
  }
  ~CartellaTemporanea() {
    std::error_code ec;
    // Give back write permission first, so read-only trees can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(percorso_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (!it->is_symlink())
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(percorso_, ec);
  }
  CartellaTemporanea(const CartellaTemporanea&) = delete;
  CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

  const std::string& percorso() const { return percorso_; }
  std::string operator/(const std::string& relativo) const { return percorso_ + "/" + relativo; }

  // Writes bytes to a file under the folder, creating its folders.
  std::string scrivi(const std::string& relativo, const std::string& contenuto) const {
    std::filesystem::path p = std::filesystem::path(percorso_) / relativo;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << contenuto;
    return p.string();
  }

 private:
  std::string percorso_;
};

// The whole file in one read (a character at a time is slow in a Debug
// build, and the list table reads every file of its folder twice a row).
inline std::string leggiTuttoIlFile(const std::string& percorso) {
  std::error_code errore;
  if (!std::filesystem::is_regular_file(percorso, errore)) {
    std::ifstream f(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  std::ifstream f(percorso, std::ios::binary | std::ios::ate);
  if (!f) return std::string();
  const std::streamoff dimensione = f.tellg();
  std::string testo(dimensione > 0 ? static_cast<size_t>(dimensione) : 0, '\0');
  f.seekg(0);
  if (!testo.empty() && !f.read(&testo[0], static_cast<std::streamsize>(testo.size())))
    testo.resize(static_cast<size_t>(f.gcount()));
  return testo;
}
