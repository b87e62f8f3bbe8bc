#pragma once
// A job order with master data built in memory: the sample plug-ins
// "finestra" and "porta" loaded from the program folder, a node family,
// complete fixture types, glass, shutters and woods.
#include <filesystem>
#include <string>
#include <vector>

#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classAnagraficaVetri.h"
#include "catalogues/classLegno.h"
#include "catalogues/classOscurante.h"
#include "catalogues/classVetro.h"
#include "common/gestoreFile.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "joborder/classSerramento.h"
#include "joborder/commessaProva.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"

// A plug-in of the test itself, bound by hand: three infill positions and
// the measures "altezza", "larghezza", "profondita" unless changed.
class TipoProva : public TipoInfisso {
 public:
  TipoProva() {
    nomeTipoInfisso = "prova";
    nomiVetri = {"alto", "centro", "basso"};
    misureDelTipo = {{"altezza", 0, "mm"}, {"larghezza", 0, "mm"}, {"profondita", 0, "cm"}};
  }
  std::string nomeTipo() override { return nomeTipoInfisso; }
  std::vector<std::string> posizioniVetro() override { return nomiVetri; }
  std::vector<classMisura> misureTipo() override { return misureDelTipo; }
  float altezza(std::vector<classMisura> m) override { return m.empty() ? 0 : m[0].valore; }
  float larghezza(std::vector<classMisura> m) override { return m.size() < 2 ? 0 : m[1].valore; }
  float superficie(std::vector<classMisura> m) override {
    return altezza(m) / 1000 * (larghezza(m) / 1000);
  }
  bool soglieRidotte() override { return ridotte; }
  std::vector<std::vector<int>> tipiNodoAmmessi() override { return tipiAmmessi; }
  bool ridotte = false;
};

struct AmbienteCommessa : CommessaProva {
  classAnagraficaNodi* nodi = nullptr;
  classAnagraficaInfissi* infissi = nullptr;
  classNodo* nodo = nullptr;   // kind 1: the samples' top and sides, the window's bottom
  classNodo* soglia = nullptr;  // kind 0: the door's bottom

  AmbienteCommessa() : CommessaProva(true, {"finestra", "porta"}) {
    modello->gestioneFile = new gestoreFile();
    modello->caricaTipiInfissi();
    nodi = modello->anagraficaNodi = new classAnagraficaNodi(modello);
    infissi = modello->anagraficaInfissi = new classAnagraficaInfissi(modello);
    modello->anagraficaVetri = new classAnagraficaVetri(modello);
    modello->anagraficaOscuranti = new classAnagraficaOscuranti(modello);
    modello->anagraficaAccessori = new classAnagraficaAccessori(modello);
    nodo = nuovoNodo(1, 1);
    soglia = nuovoNodo(0, 2);
  }

  classNodo* nuovoNodo(int tipo, int id) {
    classNodo* n = new classNodo(nodi);
    n->tipo = tipo;
    n->id = id;
    n->nome = "nodo" + std::to_string(id);
    n->nomeLista = "standard";
    n->spessore_anta = 68;
    n->spessore_telaio = 68;
    nodi->nodi.push_back(n);
    return n;
  }

  // A fixture type with that id bound to a sample plug-in, every slot filled
  // with an admitted node (so its nodes are complete).
  classInfisso* infisso(const std::string& tipo, int id) {
    classInfisso* f = new classInfisso(infissi);
    f->impostaDatiInfisso("tipo" + std::to_string(id), "", "standard", id, 1, true, {}, {}, 68, 68,
                          tipo, "", 0, {}, {});
    for (unsigned p = 0; p < f->nodi.size(); ++p)
      for (unsigned i = 0; i < f->nodi[p].size(); ++i) {
        f->impostaNodo(p, i, nodo);
        if (!f->nodi[p][i]) f->impostaNodo(p, i, soglia);
      }
    infissi->infissi.push_back(f);
    return f;
  }
  // A fixture type bound to a plug-in object of the test (no node positions:
  // complete while it has a plug-in).
  classInfisso* infisso(TipoInfisso* plugin, int id) {
    classInfisso* f = new classInfisso(infissi);
    f->id = id;
    f->tipoInfisso = plugin;
    f->nodi.clear();
    infissi->infissi.push_back(f);
    return f;
  }
  classVetro* vetro(int id) {
    classVetro* v = new classVetro(modello->anagraficaVetri);
    v->id = id;
    modello->anagraficaVetri->vetri.push_back(v);
    return v;
  }
  // A shutter; with a roller box of that height.
  classOscurante* oscurante(int id, float altezzaCassonetto = 0) {
    classOscurante* o = new classOscurante(modello->anagraficaOscuranti);
    o->id = id;
    if (altezzaCassonetto > 0) {
      o->presenzaCassonetto = true;
      o->tipoCassonetto = 1;
      o->altezzaCassonetto = altezzaCassonetto;
    }
    modello->anagraficaOscuranti->oscuranti.push_back(o);
    return o;
  }
  classLegno* legno(const std::string& id) {
    classLegno* l = new classLegno(modello->anagraficaAccessori);
    l->id = id;
    modello->anagraficaAccessori->legni.push_back(l);
    return l;
  }
  classSerramento* nuovo() {
    commessa->aggiungiSerramento();
    return commessa->serramenti.back();
  }
};
