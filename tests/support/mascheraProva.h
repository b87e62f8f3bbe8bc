#pragma once
// The process's umask set for as long as the object lives, the old one put
// back after; and the permission bits of a path, to compare with it.
#include <sys/stat.h>

#include <filesystem>
#include <string>

class MascheraProva {
 public:
  explicit MascheraProva(mode_t maschera) : prima_(::umask(maschera)) {}
  ~MascheraProva() { ::umask(prima_); }
  MascheraProva(const MascheraProva&) = delete;
  MascheraProva& operator=(const MascheraProva&) = delete;

 private:
  mode_t prima_;
};

// The permission bits (links followed), 0 when nothing is there.
inline unsigned permessiDi(const std::string& percorso) {
  std::error_code errore;
  const auto stato = std::filesystem::status(percorso, errore);
  if (errore) return 0;
  return static_cast<unsigned>(stato.permissions() & std::filesystem::perms::mask);
}

// Sets the permission bits of a path.
inline void impostaPermessi(const std::string& percorso, unsigned modo) {
  std::filesystem::permissions(percorso, static_cast<std::filesystem::perms>(modo));
}
