// Profile and gasket entries of a node against a catalogue built in the test:
// entries built from code lists in open, new and old blocked families, the
// items a role offers, adding and removing pieces, completeness, and the
// entries of a duplicated node.
#include <gtest/gtest.h>

#include <vector>

#include "catalogues/classAccessorio.h"
#include "nodes/nodiProva.h"

namespace {

// Aluminium items: id / legacy id / profile type. The last one has no code
// at all.
struct CatalogoVoci {
  // a1 is AlSt1 with legacy L1 and type 2, a2 is AlSt2 with legacy L2 and type 3, and a3 is AlSt3
  // with no legacy id and type 3.
  classAlluminio* a1;
  classAlluminio* a2;
  classAlluminio* a3;
  // Added to the catalogue before the others, so it comes first in every list of type 3 items.
  classAlluminio* vuoto;
  // g1 is GuSt1 with legacy G1 and type 1, g2 is GuSt2 with legacy G2 and type 4; the codeless
  // gasket that catalogo adds first is not kept here.
  classGuarnizione* g1;
  classGuarnizione* g2;
};

// Builds an item on the catalogue a, sets its id, legacy id and type, and appends the same pointer
// to lista, so lookups see items in the order they were added.
template <class T>
T* articolo(std::vector<T*>& lista, classAnagraficaAccessori* a, const std::string& id, const std::string& legacy,
            int tipo) {
  T* v = new T(a);
  v->id = id;
  v->idLegacy = legacy;
  v->tipo = tipo;
  lista.push_back(v);
  return v;
}

// The order of the calls is the order candidate lists come out in, so the codeless aluminium
// precedes AlSt1, AlSt2 and AlSt3, and the codeless gasket precedes GuSt1 and GuSt2.
CatalogoVoci catalogo(NodiProva& p) {
  classAnagraficaAccessori* a = p.accessori;
  CatalogoVoci c;
  c.vuoto = articolo(a->allumini, a, "", "", 3);
  c.a1 = articolo(a->allumini, a, "AlSt1", "L1", 2);
  c.a2 = articolo(a->allumini, a, "AlSt2", "L2", 3);
  c.a3 = articolo(a->allumini, a, "AlSt3", "", 3);
  articolo(a->guarnizioni, a, "", "", 1);
  c.g1 = articolo(a->guarnizioni, a, "GuSt1", "G1", 1);
  c.g2 = articolo(a->guarnizioni, a, "GuSt2", "G2", 4);
  return c;
}

// A requirement of a node type: the role, the quantity rule as text ("1", "2", "*", "+", "?") and
// the codes it allows.
classAlluminioTipoNodo richiesta(int ruolo, const std::string& quantita, std::vector<std::string> ammessi) {
  classAlluminioTipoNodo r;
  r.ruolo = ruolo;
  r.quantita = quantita;
  r.idAmmessi = std::move(ammessi);
  return r;
}

// The gasket counterpart of richiesta, with the same fields.
classGuarnizioneTipoNodo richiestaGuarnizione(int ruolo, const std::string& quantita,
                                              std::vector<std::string> ammessi) {
  classGuarnizioneTipoNodo r;
  r.ruolo = ruolo;
  r.quantita = quantita;
  r.idAmmessi = std::move(ammessi);
  return r;
}

// "id:role:quantity" per entry.
std::vector<std::string> descrivi(const classNodo& n) {
  std::vector<std::string> d;
  // Aluminium entries come before gasket entries, each kind in the node's own order, so the
  // expected lists are written that way.
  for (const alluminioPerNodo& v : n.alluminiPerNodo)
    d.push_back(v.alluminio->id + ":" + std::to_string(v.ruolo) + ":" + std::to_string(v.quantita));
  for (const guarnizionePerNodo& v : n.guarnizioniPerNodo)
    d.push_back(v.guarnizione->id + ":" + std::to_string(v.ruolo) + ":" + std::to_string(v.quantita));
  return d;
}

template <class T>
std::vector<std::string> ids(const std::vector<T*>& voci) {
  std::vector<std::string> d;
  for (const T* v : voci) d.push_back(v->id);
  return d;
}

}  // namespace

// impostaAlluminiPerNodo replaces the node's entries, so the second "aperta" case starts from its
// own codes and not from the first case's. The list "nessuna" has no family, and the test expects
// it to behave as open.
TEST(VociNodo, VociDaiCodici) {
  NodiProva p;
  catalogo(p);
  classTipoNodo t = tipoNodoDi(1);
  // Version 2.0 type: AlSt2 once in role 3, any number of AlSt3 in role 2, and at least one GuSt1
  // in role 1.
  t.alluminiRichiesti = {richiesta(3, "1", {"AlSt2"}), richiesta(2, "*", {"AlSt3"})};
  t.guarnizioniRichieste = {richiestaGuarnizione(1, "+", {"GuSt1"})};
  classTipoNodo vecchio = tipoNodoDi(1);
  // The old type names its items by legacy code: L1 is AlSt1 and G2 is GuSt2.
  vecchio.alluminiRichiesti = {richiesta(3, "1", {"L1"})};
  vecchio.guarnizioniRichieste = {richiestaGuarnizione(4, "1", {"G2"})};
  p.famiglia("aperta", false);
  p.famiglia("nuova", true, {t}, "2.0");
  p.famiglia("vecchia", true, {vecchio}, "1.4");
  // Version "2" has a single part, so it is compared like 1.4, by legacy id.
  p.famiglia("unaParte", true, {vecchio}, "2");
  struct Caso {
    const char* lista;
    std::vector<std::string> codici;
    std::vector<int> ruoli, quantita;
    std::vector<std::string> atteso;
  };
  const std::vector<Caso> casi = {
      // Open family: every code found in the catalogue, by id or legacy id,
      // whatever its role; an unknown code and an empty one are dropped.
      {"aperta", {"AlSt2", "L1", "XX", "", "GuSt2"}, {5, 1, 2, 3, 4}, {1, 2, 3, 4, 5},
       {"AlSt2:5:1", "AlSt1:1:2"}},
      {"nessuna", {"AlSt3", ""}, {7, 0}, {2, 1}, {"AlSt3:7:2"}},
      // Version 2.0: only codes a requirement lists, compared as ids.
      {"nuova", {"AlSt2", "AlSt1", "L2", "AlSt3"}, {3, 3, 3, 2}, {1, 1, 1, 1}, {"AlSt2:3:1", "AlSt3:2:1"}},
      // Version 1.4 (and versions of one part): the item's legacy id is
      // compared.
      {"vecchia", {"AlSt1", "L1", "AlSt2", ""}, {3, 3, 3, 3}, {1, 2, 3, 4}, {"AlSt1:3:1", "AlSt1:3:2"}},
      {"unaParte", {"AlSt1", "AlSt2"}, {3, 3}, {1, 1}, {"AlSt1:3:1"}},
      // The lists are read up to the shortest.
      {"aperta", {"AlSt1", "AlSt2", "AlSt3"}, {1, 2}, {1, 1, 1}, {"AlSt1:1:1", "AlSt2:2:1"}},
  };
  // Worked "nuova" case: AlSt2 in role 3 is listed and kept; AlSt1 is not listed; L2 is a legacy
  // code, which 2.0 does not compare; AlSt3 in role 2 is kept. In "vecchia", AlSt1 and L1 both
  // resolve to the item with legacy L1, giving two separate entries rather than one merged entry.
  for (const Caso& c : casi) {
    classNodo* n = p.nodo(c.lista, 0);
    n->impostaAlluminiPerNodo(c.codici, c.ruoli, c.quantita);
    EXPECT_EQ(descrivi(*n), c.atteso) << c.lista;
  }

  // The gaskets follow the same rules on their own list.
  struct CasoGuarnizioni {
    const char* lista;
    std::vector<std::string> codici;
    std::vector<std::string> atteso;
  };
  for (const CasoGuarnizioni& c : std::vector<CasoGuarnizioni>{
           {"aperta", {"GuSt2", "G1", "AlSt1", ""}, {"GuSt2:0:1", "GuSt1:1:1"}},
           {"nuova", {"GuSt2", "GuSt1"}, {"GuSt1:1:1"}},
           {"vecchia", {"GuSt1", "GuSt2"}, {"GuSt2:1:1"}},
       }) {
    classNodo* n = p.nodo(c.lista, 0);
    // Roles 0 to 3 and quantity 1 by position. In "vecchia", GuSt2 is kept in role 1 even though
    // its requirement has role 4, so only the code is checked there.
    n->impostaGuarnizioniPerNodo(c.codici, {0, 1, 2, 3}, {1, 1, 1, 1});
    EXPECT_EQ(descrivi(*n), c.atteso) << c.lista;
  }

  classNodo* n = p.nodo("vecchia", 0);
  // On an old list, a listed legacy code and the id of the item carrying it are both admitted. An
  // empty code is not, and an open family admits any code, even one absent from the catalogue.
  EXPECT_TRUE(n->alluminioAmmesso("L1"));
  EXPECT_TRUE(n->alluminioAmmesso("AlSt1"));
  EXPECT_FALSE(n->alluminioAmmesso("AlSt2"));
  EXPECT_FALSE(n->alluminioAmmesso(""));
  EXPECT_TRUE(n->guarnizioneAmmessa("GuSt2"));
  EXPECT_FALSE(n->guarnizioneAmmessa("G1"));
  EXPECT_TRUE(p.nodo("aperta", 0)->alluminioAmmesso("XX"));
}

TEST(VociNodo, CandidatiENomiDeiRuoli) {
  NodiProva p;
  CatalogoVoci c = catalogo(p);
  (void)c;
  classTipoNodo t = tipoNodoDi(1);
  // Requirement 0 lists AlSt3 twice; requirement 1 has role 0 and allows nothing.
  t.alluminiRichiesti = {richiesta(3, "1", {"AlSt3", "AlSt2", "AlSt3"}), richiesta(0, "*", {})};
  t.guarnizioniRichieste = {richiestaGuarnizione(1, "1", {"GuSt1"})};
  classTipoNodo vecchio = tipoNodoDi(1);
  vecchio.alluminiRichiesti = {richiesta(3, "1", {"L2", "L1"})};
  p.famiglia("aperta", false);
  p.famiglia("nuova", true, {t}, "2.0");
  p.famiglia("vecchia", true, {vecchio}, "1.4");

  classNodo* aperto = p.nodo("aperta", 0);
  // On an open family the argument is a type: every catalogue item of that type, in catalogue
  // order, the codeless one included. A type with no items gives an empty list.
  EXPECT_EQ(ids(aperto->alluminiCandidati(3)), (std::vector<std::string>{"", "AlSt2", "AlSt3"}));
  EXPECT_EQ(ids(aperto->alluminiCandidati(2)), std::vector<std::string>{"AlSt1"});
  EXPECT_TRUE(aperto->alluminiCandidati(9).empty());
  EXPECT_EQ(ids(aperto->guarnizioniCandidate(4)), std::vector<std::string>{"GuSt2"});
  // All type names, indexed by type number, so index 3 reads Telaio.
  const std::vector<std::string> nomi = aperto->nomiTipiAlluminio();
  ASSERT_EQ(nomi.size(), 10u);
  EXPECT_EQ(nomi[0], "Soglia");
  EXPECT_EQ(nomi[3], "Telaio");
  const std::vector<std::string> nomiGuarnizioni = aperto->nomiTipiGuarnizione();
  ASSERT_EQ(nomiGuarnizioni.size(), 8u);
  EXPECT_EQ(nomiGuarnizioni[1], "Per vetro");

  // On a blocked family the argument is a requirement index, and candidates follow that
  // requirement's codes.
  classNodo* nuovo = p.nodo("nuova", 0);
  // An item that matches two codes is listed twice.
  EXPECT_EQ(ids(nuovo->alluminiCandidati(0)), (std::vector<std::string>{"AlSt3", "AlSt2", "AlSt3"}));
  EXPECT_TRUE(nuovo->alluminiCandidati(1).empty());
  EXPECT_TRUE(nuovo->alluminiCandidati(2).empty());
  // Requirement 1 allows nothing, and 2 and -1 are outside the two requirements; all three give no
  // candidates.
  EXPECT_TRUE(nuovo->alluminiCandidati(-1).empty());
  // One name per requirement, taken from its role: 3 gives Telaio, then 0 gives Soglia.
  EXPECT_EQ(nuovo->nomiTipiAlluminio(), (std::vector<std::string>{"Telaio", "Soglia"}));
  EXPECT_EQ(nuovo->nomiTipiGuarnizione(), std::vector<std::string>{"Per vetro"});
  // The legacy codes L2 and L1 give AlSt2 and AlSt1, in the order of the codes.
  EXPECT_EQ(ids(p.nodo("vecchia", 0)->alluminiCandidati(0)), (std::vector<std::string>{"AlSt2", "AlSt1"}));
}

TEST(VociNodo, AggiungiETogli) {
  NodiProva p;
  catalogo(p);
  classTipoNodo t = tipoNodoDi(1);
  t.alluminiRichiesti = {richiesta(3, "2", {"AlSt2"}), richiesta(5, "+", {"AlSt3", "AlSt2"})};
  p.famiglia("aperta", false);
  p.famiglia("nuova", true, {t}, "2.0");

  classNodo* n = p.nodo("nuova", 0);
  // The arguments are the candidate index, then the requirement index (the type on an open
  // family), then the quantity; two adds of one item in one role sum into one entry, 1 + 1 = 2.
  EXPECT_TRUE(n->aggiungiAlluminio(0, 0, 1));
  EXPECT_TRUE(n->aggiungiAlluminio(0, 0, 1));  // the same entry grows
  EXPECT_TRUE(n->aggiungiAlluminio(1, 1, 2));  // AlSt2 in the role 5
  EXPECT_EQ(descrivi(*n), (std::vector<std::string>{"AlSt2:3:2", "AlSt2:5:2"}));
  EXPECT_FALSE(n->aggiungiAlluminio(-1, 0, 1));
  EXPECT_FALSE(n->aggiungiAlluminio(0, -1, 1));
  EXPECT_FALSE(n->aggiungiAlluminio(1, 0, 1));  // past the candidates
  EXPECT_FALSE(n->aggiungiAlluminio(0, 2, 1));  // past the requirements
  EXPECT_EQ(descrivi(*n).size(), 2u);

  // Open family: the role is the type number.
  classNodo* a = p.nodo("aperta", 0);
  // Type 3 candidates are the codeless item, AlSt2 and AlSt3, so index 2 is AlSt3, added with
  // quantity 4.
  EXPECT_TRUE(a->aggiungiAlluminio(2, 3, 4));
  EXPECT_TRUE(a->aggiungiGuarnizione(0, 4, 1));
  // An item without code cannot be added.
  EXPECT_FALSE(a->aggiungiAlluminio(0, 3, 1));
  EXPECT_EQ(descrivi(*a), (std::vector<std::string>{"AlSt3:3:4", "GuSt2:4:1"}));

  // Removing: 1 of 2 leaves 1; 3 of 2 removes the entry; an equal entry that
  // is not the node's own is not found.
  EXPECT_TRUE(n->togliAlluminio(&n->alluminiPerNodo[1], 1));
  EXPECT_EQ(descrivi(*n), (std::vector<std::string>{"AlSt2:3:2", "AlSt2:5:1"}));
  const alluminioPerNodo copia = n->alluminiPerNodo[0];
  EXPECT_FALSE(n->togliAlluminio(&copia, 1));
  EXPECT_TRUE(n->togliAlluminio(&n->alluminiPerNodo[0], 3));
  EXPECT_EQ(descrivi(*n), std::vector<std::string>{"AlSt2:5:1"});
  // Gaskets are removed the same way; taking away the only one leaves the list empty.
  EXPECT_TRUE(a->togliGuarnizione(&a->guarnizioniPerNodo[0], 1));
  EXPECT_TRUE(a->guarnizioniPerNodo.empty());
}

TEST(VociNodo, Completezza) {
  NodiProva p;
  CatalogoVoci c = catalogo(p);
  classTipoNodo t = tipoNodoDi(1);
  // Rules tested: "2" is met by a total of 2 and not by 1, "+" by any positive total but not by
  // none.
  t.alluminiRichiesti = {richiesta(3, "2", {"AlSt2"}), richiesta(2, "+", {"AlSt1"})};
  t.guarnizioniRichieste = {richiestaGuarnizione(1, "?", {"GuSt1"})};
  p.famiglia("aperta", false);
  p.famiglia("nuova", true, {t}, "2.0");
  struct Caso {
    const char* descrizione;
    std::vector<alluminioPerNodo> voci;
    bool completi;
  };
  const std::vector<Caso> casi = {
      {"two of one", {{3, c.a2, 1}, {3, c.a2, 1}, {2, c.a1, 1}}, true},
      {"one of two", {{3, c.a2, 1}, {2, c.a1, 1}}, false},
      {"two in one entry, any positive", {{3, c.a2, 2}, {2, c.a1, 5}}, true},
      {"none for +", {{3, c.a2, 2}}, false},
      {"a role no requirement has", {{3, c.a2, 2}, {2, c.a1, 1}, {7, c.a3, 1}}, false},
  };
  // Quantities of one role add up over its entries: two entries of 1 in role 3 meet "2", just as
  // one entry of 2 does.
  for (const Caso& k : casi) {
    classNodo* n = p.nodo("nuova", 0);
    n->alluminiPerNodo = k.voci;
    EXPECT_EQ(n->alluminiCompleti(), k.completi) << k.descrizione;
    // An open family has no requirements, so every set of entries counts as complete.
    classNodo* aperto = p.nodo("aperta", 0);
    aperto->alluminiPerNodo = k.voci;
    EXPECT_TRUE(aperto->alluminiCompleti()) << k.descrizione;
  }
  classNodo* n = p.nodo("nuova", 0);
  // Under "?", no gasket and one gasket are complete and two are not; an entry in role 4, which no
  // requirement has, makes the set incomplete.
  EXPECT_TRUE(n->guarnizioniComplete());
  n->guarnizioniPerNodo = {{1, c.g1, 2}};
  EXPECT_FALSE(n->guarnizioniComplete());
  n->guarnizioniPerNodo = {{1, c.g1, 1}};
  EXPECT_TRUE(n->guarnizioniComplete());
  n->guarnizioniPerNodo.push_back({4, c.g2, 1});
  EXPECT_FALSE(n->guarnizioniComplete());
}

TEST(VociNodo, DuplicatoTieneLeVoci) {
  NodiProva p;
  catalogo(p);
  classTipoNodo t = tipoNodoDi(1);
  t.alluminiRichiesti = {richiesta(3, "2", {"AlSt2"})};
  t.guarnizioniRichieste = {richiestaGuarnizione(1, "1", {"GuSt1"})};
  p.famiglia("nuova", true, {t}, "2.0");
  classNodo* n = p.nodo("nuova", 0);
  // The last six lists are aluminium codes, roles and quantities, then gasket codes, roles and
  // quantities; the 2.0 type does not allow AlSt1, so only AlSt2 and GuSt1 stay.
  n->impostaDatiNodo("A", 0, "", "nuova", {}, {}, {}, {}, 0, false, 0, "", 68, 68, 0, 60, 0, 50, 0, {}, 0, {},
                     {"AlSt2", "AlSt1"}, {3, 3}, {2, 1}, {"GuSt1"}, {1}, {1});
  EXPECT_EQ(descrivi(*n), (std::vector<std::string>{"AlSt2:3:2", "GuSt1:1:1"}));
  // The copy is appended to nodi and named after the original with "_1".
  p.nodi->duplicaNodo(0);
  const classNodo* copia = p.nodi->nodi.back();
  EXPECT_EQ(copia->nome, "A_1");
  EXPECT_EQ(descrivi(*copia), (std::vector<std::string>{"AlSt2:3:2", "GuSt1:1:1"}));
  // The copy's entry points at the same catalogue item as the original's, not at a new item.
  EXPECT_EQ(copia->alluminiPerNodo[0].alluminio, n->alluminiPerNodo[0].alluminio);

  // An old list's item known by its legacy code only: the copy's entry is
  // that item, not the first item without a code.
  classAlluminio* vecchio = articolo(p.accessori->allumini, p.accessori, "", "L4", 3);
  p.famiglia("aperta", false);
  classNodo* o = p.nodo("aperta", 0);
  o->nome = "B";
  o->impostaAlluminiPerNodo({"L4"}, {3}, {2});
  ASSERT_EQ(o->alluminiPerNodo.size(), 1u);
  ASSERT_EQ(o->alluminiPerNodo[0].alluminio, vecchio);
  // The open node was added last, so its index is the size of nodi minus one.
  p.nodi->duplicaNodo(static_cast<int>(p.nodi->nodi.size()) - 1);
  const classNodo* copiaVecchio = p.nodi->nodi.back();
  EXPECT_EQ(copiaVecchio->nome, "B_1");
  ASSERT_EQ(copiaVecchio->alluminiPerNodo.size(), 1u);
  EXPECT_EQ(copiaVecchio->alluminiPerNodo[0].alluminio, vecchio);
  EXPECT_EQ(copiaVecchio->alluminiPerNodo[0].quantita, 2);
}
