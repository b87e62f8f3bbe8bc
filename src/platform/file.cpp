#include "platform/file.h"

#include <sys/stat.h>

#include "platform/percorsi.h"

namespace piattaforma {

bool esiste(const std::string& percorso) {
  struct stat st;
  return lstat(percorsoDiSistema(percorso).c_str(), &st) == 0;
}

bool isCartella(const std::string& percorso) {
  struct stat st;
  return lstat(percorsoDiSistema(percorso).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& percorso) {
  struct stat st;
  return stat(percorsoDiSistema(percorso).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace piattaforma
