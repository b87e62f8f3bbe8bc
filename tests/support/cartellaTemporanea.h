#pragma once
// A fresh temporary folder for one test, removed with everything in it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

inline std::string leggiTuttoIlFile(const std::string& percorso) {
  std::ifstream f(percorso, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
