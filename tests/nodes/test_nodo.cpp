// The node: the kind table, the measures derived from the kind, the family
// and the node type, the glass channel switch of the cutting list module, the
// allowed thicknesses and the new-node defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "addon/moduloAggiuntivo.h"
#include "nodes/nodiProva.h"

namespace {

class ModuloTaglio : public moduloAggiuntivo {
 public:
  ModuloTaglio(classTotale* t, const std::string& n) : moduloAggiuntivo(t) { nome = n; }
};

CampoAnagrafica campo(const std::string& nome, std::vector<std::vector<std::string>> valori) {
  CampoAnagrafica c;
  c.nome = nome;
  c.valori = std::move(valori);
  return c;
}

// Measures shared by every row of the kind table: a1 60, a2 70, t 80, the
// stored measure 100, base rails 80 and 60 (Z = 60 + 65 + 45 = 170 where the
// kind has base rails, with the family's glass channel 15).
void misureDiProva(classNodo& n) {
  n.misura_anta1 = 60;
  n.misura_anta2 = 70;
  n.misura_telaio = 80;
  n.valoreMisura = 100;
  n.valoreMisuraEsterna = 90;
  n.misura_zoccoli = {80, 60};
}

}  // namespace

TEST(Nodo, TabellaDeiGeneri) {
  struct Caso {
    int tipo;
    int ante, telai;
    bool esente, guarnizioni, zoccoli;
    float sormonto;  // open family, M = 100
    float misura;    // blocked family, node type of this kind with sormonto 12
  };
  const std::vector<Caso> casi = {
      {-1, 0, 0, true, false, false, 0, 0},     {0, 1, 0, false, true, true, 70, 158},
      {1, 1, 1, true, true, false, 40, 128},    {2, 2, 0, true, true, false, 30, 118},
      {3, 1, 1, true, true, false, 40, 128},    {4, 1, 0, true, false, false, 0, 60},
      {5, 0, 1, true, false, false, 0, 68},     {6, 1, 0, true, false, false, 0, 60},
      {7, 2, 0, true, true, false, 30, 118},    {8, 0, 0, true, false, false, 0, 0},
      {9, 0, 0, true, false, false, 0, 0},      {10, 1, 1, true, true, true, 150, 238},
      {11, 1, 1, false, true, false, 40, 128},  {12, 2, 0, false, true, false, 30, 118},
      {13, 1, 0, false, true, false, -40, 48},  {14, 1, 1, false, true, false, 40, 128},
      {15, 1, 1, true, false, false, 40, 128},  {16, 1, 1, true, false, false, 40, 128},
      {17, 1, 0, true, false, false, -40, 48},  {18, 2, 0, false, true, false, 30, 118},
      {19, 1, 0, false, true, true, 70, 158},   {20, 1, 1, true, true, false, 40, 128},
      {21, 1, 1, true, true, false, 40, 128},   {22, 0, 0, true, false, false, 0, 0},
  };
  NodiProva p;
  p.famiglia("aperta", false);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipo);
    classNodo* aperto = p.nodo("aperta", c.tipo);
    misureDiProva(*aperto);
    EXPECT_EQ(aperto->getTipo(), c.tipo);
    EXPECT_EQ(aperto->numeroAnte(), c.ante);
    EXPECT_EQ(aperto->numeroTelai(), c.telai);
    EXPECT_EQ(aperto->esenteDaTrasmittanza(), c.esente);
    EXPECT_EQ(aperto->contaPerGuarnizioni(), c.guarnizioni);
    EXPECT_EQ(aperto->haZoccoli(), c.zoccoli);
    EXPECT_EQ(aperto->isMontanteAggiunto(), c.tipo == 7);
    EXPECT_FALSE(aperto->haSormonto());
    EXPECT_FLOAT_EQ(aperto->sormonto(), c.sormonto);
    EXPECT_FLOAT_EQ(aperto->misura(), 100);
    EXPECT_FLOAT_EQ(aperto->misuraAnta1ConZoccoli(), c.zoccoli ? 170 : 60);

    // The same kind through the node type of a blocked family: the node
    // stores the node type's index, the kind comes from the node type.
    classDescrittoreLista& f = p.famiglia("bloccata" + std::to_string(c.tipo), true,
                                          {tipoNodoDi(3), tipoNodoConSormonto(c.tipo, 12, 5)});
    classNodo* bloccato = p.nodo(f.nome, 1);
    misureDiProva(*bloccato);
    EXPECT_EQ(bloccato->leggiTipo(false), 1);
    EXPECT_EQ(bloccato->getTipo(), c.tipo);
    EXPECT_EQ(bloccato->numeroAnte(), c.ante);
    EXPECT_EQ(bloccato->esenteDaTrasmittanza(), c.esente);
    EXPECT_TRUE(bloccato->haSormonto());
    EXPECT_FLOAT_EQ(bloccato->sormonto(), 12);
    EXPECT_FLOAT_EQ(bloccato->misura(), c.misura);
    EXPECT_FLOAT_EQ(bloccato->misuraEsterna(), c.misura - 5);
    EXPECT_FLOAT_EQ(bloccato->differenzaInternoEsterno(), 5);
  }
}

TEST(Nodo, MontanteAggiuntoEFamigliaMancante) {
  NodiProva p;
  // Kind 7 without a node-type value, in a list that names no family.
  classNodo* n = p.nodo("nessuna", 7);
  n->misura_anta1 = 60;
  n->misura_anta2 = 70;
  n->misura_montantino = 20;
  EXPECT_EQ(n->indiceFamiglia(), -1);
  EXPECT_FLOAT_EQ(n->canaleVetro(), 15.0f);
  EXPECT_FALSE(n->haSormonto());
  EXPECT_FALSE(n->haSormontoMontantino());
  EXPECT_FLOAT_EQ(n->sormontoMontantino(), 10);
  EXPECT_FLOAT_EQ(n->misuraAnta2(), 60);
  EXPECT_FLOAT_EQ(n->getMisuraAnta2(), 70);
  n->tipo = 2;
  EXPECT_FLOAT_EQ(n->sormontoMontantino(), 0);
  EXPECT_FLOAT_EQ(n->misuraAnta2(), 70);

  // A node type that carries the mullion's overlap.
  classTipoNodo t = tipoNodoDi(7);
  t.haSormontoMontantino = true;
  t.sormontoMontantino = 4;
  p.famiglia("B", true, {t});
  classNodo* b = p.nodo("B", 0);
  b->misura_anta2 = 70;
  b->misura_montantino = 20;
  EXPECT_TRUE(b->haSormontoMontantino());
  EXPECT_FLOAT_EQ(b->misuraAnta2(), 54);

  // Kind 4 in a blocked family whose node type has sormonto 12.
  p.famiglia("C", true, {tipoNodoConSormonto(4, 12, 3)});
  classNodo* c = p.nodo("C", 0);
  c->misura_anta1 = 64;
  EXPECT_FLOAT_EQ(c->misura(), 64);
  EXPECT_FLOAT_EQ(c->misuraEsterna(), 61);
  EXPECT_FLOAT_EQ(c->sormonto(), 12);
}

TEST(Nodo, FamigliaBloccataSenzaTipiComeAperta) {
  NodiProva p;
  p.famiglia("vuota", true, {});
  classNodo* n = p.nodo("vuota", 13);
  n->valoreMisura = 50;
  n->misura_anta1 = 60;
  EXPECT_EQ(n->getTipo(), 13);
  EXPECT_FALSE(n->haSormonto());
  EXPECT_FLOAT_EQ(n->sormonto(), 10);
  n->allineaTipoNodo();
  EXPECT_EQ(n->tipo, 13);
  EXPECT_TRUE(n->spessoriAnta(n->indiceFamiglia()).empty());
}

TEST(Nodo, MisureSimmetricheENonSimmetriche) {
  NodiProva p;
  classNodo* n = p.nodo("standard", 4);
  n->impostaMisura(80);
  n->impostaMisuraEsterna(95);
  EXPECT_FLOAT_EQ(n->misuraMassima(), 80);
  EXPECT_FLOAT_EQ(n->misuraMinima(), 80);
  EXPECT_FLOAT_EQ(n->differenzaInternoEsterno(), -15);
  n->nonSimmetrico = true;
  EXPECT_FLOAT_EQ(n->misuraMassima(), 95);
  EXPECT_FLOAT_EQ(n->misuraMinima(), 80);
  // misuraMinima × a − misuraMinima × b / 2
  EXPECT_FLOAT_EQ(n->superficie(1000, 300), 80000 - 12000);
  n->impostaMisuraAnta1(61);
  n->impostaMisuraAnta2(62);
  EXPECT_FLOAT_EQ(n->getMisuraAnta1(), 61);
  EXPECT_FLOAT_EQ(n->getMisuraAnta2(), 62);
}

TEST(Nodo, CanaleVetroEZoccoli) {
  struct Caso {
    const char* descrizione;
    bool famiglia;
    const char* modulo;  // nullptr: no module
    std::vector<CampoAnagrafica> campi;
    float canale, conZoccoli;
  };
  const std::vector<Caso> casi = {
      {"no module", true, nullptr, {}, 10, 180},
      {"false", true, "ListaDiTaglio", {campo("Zoccoli_CS", {{"false"}})}, 0, 200},
      {"true", true, "ListaDiTaglio", {campo("Zoccoli_CS", {{"true"}})}, 10, 180},
      {"other module", true, "Altro", {campo("Zoccoli_CS", {{"false"}})}, 10, 180},
      {"other field", true, "ListaDiTaglio", {campo("Zoccoli", {{"false"}})}, 10, 180},
      {"last field decides", true, "ListaDiTaglio",
       {campo("Zoccoli_CS", {{"false"}}), campo("Zoccoli_CS", {{"true"}})}, 10, 180},
      {"no row keeps the flag", true, "ListaDiTaglio",
       {campo("Zoccoli_CS", {{"false"}}), campo("Zoccoli_CS", {})}, 0, 200},
      {"no cell keeps the flag", true, "ListaDiTaglio", {campo("Zoccoli_CS", {{}})}, 10, 180},
      {"no family", false, "ListaDiTaglio", {campo("Zoccoli_CS", {{"false"}})}, 15, 170},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.descrizione);
    NodiProva p;
    if (c.famiglia) p.famiglia("L", false).canaleVetro = 10;
    if (c.modulo) {
      p.t.moduliAggiuntivi.push_back(new ModuloTaglio(&p.t, c.modulo));
      p.t.campiModuli.push_back(c.campi);
    }
    classNodo* n = p.nodo("L", 0);
    n->misura_anta1 = 60;
    n->misura_zoccoli = {80, 60};
    EXPECT_FLOAT_EQ(n->canaleVetro(), c.canale);
    EXPECT_FLOAT_EQ(n->misuraAnta1ConZoccoli(), c.conZoccoli);
    // Without base rails the first sash measure stands alone.
    n->tipo = 1;
    EXPECT_FLOAT_EQ(n->misuraAnta1ConZoccoli(), 60);
  }
}

TEST(Nodo, SpessoriAmmessi) {
  struct Caso {
    float minimo, massimo, scalino;
    std::vector<float> attesi;
  };
  const std::vector<Caso> casi = {
      {56.5f, 80, 8, {56, 64, 72, 80}},
      {56, 79.9f, 8, {56, 64, 72}},
      {68, 68, 4, {68}},
      {90, 80, 8, {}},
      // A step whose integer part is 0 or less gives the minimum alone.
      {56, 80, 0.5f, {56}},
      {56, 80, -4, {56}},
      {std::numeric_limits<float>::quiet_NaN(), 2, 1, {0, 1, 2}},
  };
  NodiProva p;
  for (const Caso& c : casi) {
    classTipoNodo t = tipoNodoDi(1);
    t.spessoreMinimoAnta = c.minimo;
    t.spessoreMassimoAnta = c.massimo;
    t.spessoreMinimoTelaio = c.minimo - 10;
    t.spessoreMassimoTelaio = c.massimo - 10;
    t.scalino = c.scalino;
    p.nodi->famiglie.clear();
    p.famiglia("aperta", false, {t});
    p.famiglia("B", true, {tipoNodoDi(2), t});
    classNodo* n = p.nodo("aperta", 1);
    EXPECT_EQ(n->spessoriAnta(1), c.attesi) << c.minimo << " " << c.massimo << " " << c.scalino;
    std::vector<float> telaio = c.attesi;
    for (float& s : telaio) s -= 10;
    if (std::isnan(c.minimo)) telaio = {};
    EXPECT_EQ(n->spessoriTelaio(1), telaio);
    // Only a blocked family at a valid index counts.
    EXPECT_TRUE(n->spessoriAnta(0).empty());
    EXPECT_TRUE(n->spessoriAnta(-1).empty());
    EXPECT_TRUE(n->spessoriAnta(2).empty());
  }
}

TEST(Nodo, NuovoNodo) {
  NodiProva p;
  p.nodi->salvata = true;
  classNodo n(p.nodi);
  EXPECT_FALSE(p.nodi->salvata);
  EXPECT_EQ(n.nome, "Nodo1");
  EXPECT_EQ(n.id, -1);
  EXPECT_EQ(n.nomeLista, "standard");
  EXPECT_EQ(n.fileLista, p.m.dati("nodi/nodi.xtsl"));
  EXPECT_EQ(n.tipo, 0);
  EXPECT_EQ(n.trasmittanzaTenero.legni, std::vector<std::string>{"tenero"});
  EXPECT_EQ(n.trasmittanzaDuro.legni, std::vector<std::string>{"duro"});
  EXPECT_EQ(n.trasmittanzaMoltoTenero.legni, std::vector<std::string>{"moltoTenero"});
  EXPECT_EQ(n.trasmittanzaSemiDuro.legni, std::vector<std::string>{"semiDuro"});
  EXPECT_EQ(n.trasmittanzaTenero.metodo, 0);
  EXPECT_TRUE(n.trasmittanzeAltriLegni.empty());
  EXPECT_TRUE(n.alluminiPerNodo.empty());

  // Names of nodes in other lists count: 1 and 3 taken gives 2.
  p.nodo("A")->nome = "Nodo1";
  p.nodo("B")->nome = "Nodo3";
  classNodo secondo(p.nodi);
  EXPECT_EQ(secondo.nome, "Nodo2");
}

// Only a name that is exactly the text followed by a number written without
// leading zeros or sign takes that number.
TEST(Nodo, NomiDeiNuoviNodi) {
  struct Caso {
    std::vector<std::string> presi;
    std::string atteso;
  };
  const std::vector<Caso> casi = {
      {{"Nodo01", "Nodo0", "Nodo-1", "Nodo+1", "Nodo1x", "Nodo 1", "nodo1", "Nodo", "XNodo1"}, "Nodo1"},
      {{"Nodo2", "Nodo1", "Nodo4", "Nodo3"}, "Nodo5"},
      {{"Nodo1", "Nodo1", "Nodo1", "Nodo2"}, "Nodo3"},
      {{"Nodo1", "Nodo99999999999999999999", "Nodo4294967298", "Nodo3"}, "Nodo2"},
      {{"Nodo10", "Nodo1", "Nodo11"}, "Nodo2"},
  };
  for (const Caso& c : casi) {
    NodiProva p;
    for (const std::string& nome : c.presi) p.nodo("L")->nome = nome;
    p.nodi->nodi.push_back(nullptr);
    p.nodi->nuovoNodo();
    EXPECT_EQ(p.nodi->nodi.back()->nome, c.atteso) << c.presi.front();
  }

  // Many nodes: each new one takes the next number, and a gap is found.
  NodiProva p;
  for (int i = 0; i < 3000; ++i) p.nodi->nuovoNodo();
  EXPECT_EQ(p.nodi->nodi.back()->nome, "Nodo3000");
  p.nodi->nodi[1233]->nome = "altro";
  p.nodi->nuovoNodo();
  EXPECT_EQ(p.nodi->nodi.back()->nome, "Nodo1234");
  p.nodi->duplicaNodo(7);
  EXPECT_EQ(p.nodi->nodi.back()->nome, "Nodo8_1");
}

TEST(Nodo, NodoConId) {
  NodiProva p;
  classNodo* a = p.nodo();
  classNodo* b = p.nodo();
  b->id = 7;
  EXPECT_EQ(a->nodoConId(7), b);
  EXPECT_EQ(a->nodoConId(0), a);
  EXPECT_EQ(a->nodoConId(3), nullptr);
  a->id = -1;
  EXPECT_EQ(b->nodoConId(-1), nullptr);
}
