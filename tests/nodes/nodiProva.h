#pragma once
// A model on temporary folders with the node test translations, its accessory
// catalogue, the node list manager and the fixture list manager, and the
// global model pointer set for as long as the test runs. Families and node
// types are built in code.
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "common/gestoreMessaggi.h"
#include "common/languageManager.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "support/modelloProva.h"

struct NodiProva {
  ModelloProva m;
  classTotale& t;
  classAnagraficaAccessori* accessori = nullptr;
  classAnagraficaNodi* nodi = nullptr;
  classAnagraficaInfissi* infissi = nullptr;

  NodiProva() : t(*m.modello) {
    t.gestoreLingua =
        new languageManager(std::string(VELTARO_TEST_DATA) + "/nodi", m.datiRoot(), t.messaggi, "IT");
    t.versioneNodi = "2.0";
    t.versioneInfissi = "1.8";
    totaleGlobale = &t;
    accessori = new classAnagraficaAccessori(&t);
    t.anagraficaAccessori = accessori;
    nodi = new classAnagraficaNodi(&t);
    t.anagraficaNodi = nodi;
    infissi = new classAnagraficaInfissi(&t);
    t.anagraficaInfissi = infissi;
  }
  ~NodiProva() {
    totaleGlobale = nullptr;
    t.anagraficaAccessori = nullptr;
    delete accessori;
  }
  NodiProva(const NodiProva&) = delete;
  NodiProva& operator=(const NodiProva&) = delete;

  // Appends a family to the node manager and returns it.
  classDescrittoreLista& famiglia(const std::string& nome, bool bloccata, std::vector<classTipoNodo> tipi = {},
                                  const std::string& versione = "2.0") {
    classDescrittoreLista d;
    d.nome = d.vecchioNome = nome;
    d.listaBloccata = bloccata;
    d.tipiNodo = std::move(tipi);
    d.versione = versione;
    d.canaleVetro = 15;
    nodi->famiglie.push_back(d);
    return nodi->famiglie.back();
  }

  // A new node of the manager in the given list, with kind (or node-type
  // index) tipo.
  classNodo* nodo(const std::string& lista = "standard", int tipo = 0) {
    nodi->nuovoNodo();
    classNodo* n = nodi->nodi.back();
    n->nomeLista = lista;
    n->tipo = tipo;
    return n;
  }
};

// A node type of the given kind.
inline classTipoNodo tipoNodoDi(int tipo, const std::string& nome = "") {
  classTipoNodo t;
  t.nome = nome;
  t.tipo = tipo;
  return t;
}

// A node type of the given kind carrying an overlap.
inline classTipoNodo tipoNodoConSormonto(int tipo, float sormonto, float differenza = 0) {
  classTipoNodo t = tipoNodoDi(tipo);
  t.haSormonto = true;
  t.sormonto = sormonto;
  t.differenzaInternoEsterno = differenza;
  return t;
}
