#pragma once
// A model on temporary folders with the test translations loaded, its
// catalogue, and the global model pointer set for as long as the test runs.
#include <string>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "common/gestoreMessaggi.h"
#include "common/languageManager.h"
#include "support/modelloProva.h"

struct CatalogoProva {
  ModelloProva m;
  classTotale& t;
  classAnagraficaAccessori* a = nullptr;

  CatalogoProva() : CatalogoProva([](ModelloProva&) {}) {}
  // The data folder is prepared by prepara before the catalogue is built
  // (its constructor creates the kind folders and standard lists missing).
  template <typename F>
  explicit CatalogoProva(F prepara) : t(*m.modello) {
    t.gestoreLingua =
        new languageManager(std::string(VELTARO_TEST_DATA) + "/cataloghi", m.datiRoot(), t.messaggi, "IT");
    t.versioneAccessori = "1.10";
    t.versioneVetri = "1.4";
    t.versioneOscuranti = "1.2";
    t.versioneNodi = "2.0";
    t.versioneInfissi = "1.8";
    totaleGlobale = &t;
    prepara(m);
    a = new classAnagraficaAccessori(&t);
    t.anagraficaAccessori = a;
  }
  ~CatalogoProva() {
    totaleGlobale = nullptr;
    t.anagraficaAccessori = nullptr;
    delete a;
  }
  CatalogoProva(const CatalogoProva&) = delete;
  CatalogoProva& operator=(const CatalogoProva&) = delete;

  const gestoreMessaggi& messaggi() const { return *t.messaggi; }
};
