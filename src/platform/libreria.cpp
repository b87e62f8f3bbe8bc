/*
 * Wraps dlopen and dlsym, turning the program's path text into the system's bytes first.
 */
#include "platform/libreria.h"

#include <dlfcn.h>

#include "platform/percorsi.h"

namespace piattaforma {

void* caricaLibreria(const std::string& percorso) {
  // Empty or relative paths are refused, so dlopen never resolves one by a search.
  if (percorso.empty() || percorso[0] != SEPARATORE) return nullptr;
  return dlopen(percorsoDiSistema(percorso).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* simboloLibreria(void* libreria, const std::string& nome) {
  if (!libreria) return nullptr;
  return dlsym(libreria, nome.c_str());
}

}  // namespace piattaforma
