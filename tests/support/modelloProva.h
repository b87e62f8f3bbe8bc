#pragma once
// A model on temporary folders: the data root lies under a temporary
// XDG_DATA_HOME and the program folder is a temporary folder of its own.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "addon/classTotale.h"
#include "common/gestoreMessaggi.h"
#include "support/cartellaTemporanea.h"

struct ModelloProva {
  CartellaTemporanea radice;
  std::string programma;
  std::string xdg;
  classTotale* modello = nullptr;

  // The program folder's files are laid out by prepara before the model is
  // built (the first run copies them).
  template <typename F>
  explicit ModelloProva(F prepara) {
    programma = radice / "programma";
    xdg = radice / "xdg";
    std::filesystem::create_directories(programma);
    prepara(*this);
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    modello = new classTotale(programma);
    modello->messaggi = new gestoreMessaggi();
  }
  ModelloProva() : ModelloProva([](ModelloProva&) {}) {}
  ~ModelloProva() { unsetenv("XDG_DATA_HOME"); }

  std::string datiRoot() const { return xdg + "/Veltaro"; }
  std::string dati(const std::string& relativo = "") const {
    return relativo.empty() ? datiRoot() + "/dati" : datiRoot() + "/dati/" + relativo;
  }
  std::string scriviProgramma(const std::string& relativo, const std::string& contenuto) {
    return radice.scrivi("programma/" + relativo, contenuto);
  }
  std::string scriviDati(const std::string& relativo, const std::string& contenuto) {
    return radice.scrivi("xdg/Veltaro/dati/" + relativo, contenuto);
  }
  const gestoreMessaggi& messaggi() const { return *modello->messaggi; }
};
