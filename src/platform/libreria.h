#pragma once
// Shared libraries loaded at run time: add-on modules and fixture-type
// plug-ins. A library is loaded by absolute path and never unloaded: the
// objects its factory makes live until the process ends.
#include <cstring>
#include <string>

// Marks the one symbol a loadable library exports (its factory). Libraries are
// built with hidden visibility, so nothing else leaves them.
#define VELTARO_ESPORTA __attribute__((visibility("default")))

namespace piattaforma {

// Loads the library at an absolute path, resolving all its symbols at once and
// keeping them out of the global namespace. Null when the path is not
// absolute or the library cannot be loaded.
void* caricaLibreria(const std::string& percorso);

// The address of an exported symbol of a loaded library; null when the
// library is null or does not export it.
void* simboloLibreria(void* libreria, const std::string& nome);

// The exported function of that name, as a pointer of type F; null when it is
// missing.
template <class F>
F funzioneLibreria(void* libreria, const std::string& nome) {
  static_assert(sizeof(F) == sizeof(void*), "function pointer size");
  void* simbolo = simboloLibreria(libreria, nome);
  F funzione = nullptr;
  if (simbolo) std::memcpy(&funzione, &simbolo, sizeof funzione);
  return funzione;
}

}  // namespace piattaforma
