// The node list manager: ids and names of new and duplicated nodes, new node
// lists in both managers, lookups by name, renames, and its place in the
// model (start-up and the rows of per-list module settings).
#include <gtest/gtest.h>

#include <vector>

#include "addon/moduloAggiuntivo.h"
#include "nodes/nodiProva.h"

namespace {

// Names in manager order, so each comparison checks the order as well as the names.
std::vector<std::string> nomiNodi(const classAnagraficaNodi& a) {
  std::vector<std::string> nomi;
  for (const classNodo* n : a.nodi) nomi.push_back(n->nome);
  return nomi;
}

std::vector<std::string> nomiFamiglie(const std::vector<classDescrittoreLista>& famiglie) {
  std::vector<std::string> nomi;
  for (const classDescrittoreLista& f : famiglie) nomi.push_back(f.nome);
  return nomi;
}

}  // namespace

TEST(AnagraficaNodi, Costruzione) {
  NodiProva p;
  EXPECT_EQ(p.nodi->titolo, "Nodi");
  EXPECT_EQ(p.nodi->cartella, p.m.dati("nodi"));
  EXPECT_EQ(p.nodi->percorsoStandard, p.m.dati("nodi/nodi.xtsl"));
  EXPECT_TRUE(p.nodi->salvata);
  EXPECT_EQ(p.nodi->prossimoId, 0);
  EXPECT_EQ(p.nodi->totale, &p.t);

  EXPECT_EQ(p.infissi->titolo, "Infissi");
  EXPECT_EQ(p.infissi->cartella, p.m.dati("infissi"));
  EXPECT_EQ(p.infissi->percorsoStandard, p.m.dati("infissi/infissi.xtsl"));
  EXPECT_TRUE(p.infissi->salvata);
  EXPECT_EQ(p.infissi->prossimoId, 0);
  EXPECT_TRUE(p.infissi->descrittori.empty());

  // The reset keeps the families and drops the nodes.
  p.famiglia("A", false);
  // Raising prossimoId to 9 gives the check for 0 after the reset meaning, since a fresh manager
  // already starts at 0.
  p.nodo();
  p.nodi->prossimoId = 9;
  p.nodi->reimpostaAnagrafica("Altro");
  EXPECT_EQ(p.nodi->titolo, "Altro");
  EXPECT_TRUE(p.nodi->nodi.empty());
  EXPECT_EQ(p.nodi->prossimoId, 0);
  EXPECT_TRUE(p.nodi->salvata);
  EXPECT_EQ(p.nodi->famiglie.size(), 1u);
}

TEST(AnagraficaNodi, NuoviNodiEId) {
  NodiProva p;
  p.nodi->nuovoNodo();
  p.nodi->nuovoNodo();
  EXPECT_EQ(nomiNodi(*p.nodi), (std::vector<std::string>{"Nodo1", "Nodo2"}));
  EXPECT_EQ(p.nodi->nodi[0]->id, 0);
  EXPECT_EQ(p.nodi->nodi[1]->id, 1);
  EXPECT_FALSE(p.nodi->salvata);
  // A reader raised the next id past the ids it read.
  p.nodi->prossimoId = 41;
  p.nodi->nuovoNodo();
  // A new node takes prossimoId as its id, and prossimoId then moves up by one: 41 gives id 41 and
  // leaves 42.
  EXPECT_EQ(p.nodi->nodi[2]->id, 41);
  EXPECT_EQ(p.nodi->prossimoId, 42);

  // Removing drops the pointer only.
  classNodo* tolto = p.nodi->nodi[1];
  p.nodi->salvata = true;
  p.nodi->eliminaNodo(1);
  EXPECT_FALSE(p.nodi->salvata);
  // The survivor is named Nodo3 although its id is 41.
  EXPECT_EQ(nomiNodi(*p.nodi), (std::vector<std::string>{"Nodo1", "Nodo3"}));
  EXPECT_EQ(tolto->nome, "Nodo2");
  // An index past the end is ignored: nothing is removed and nothing throws.
  p.nodi->eliminaNodo(5);
  EXPECT_EQ(p.nodi->nodi.size(), 2u);
}

// The copy gets the smallest free suffix _n among nodes of any list, compared case-sensitively:
// with A_2 taken the gap A_1 is used, and neither a_1 nor A_10 blocks A_1.
TEST(AnagraficaNodi, NomiDeiDuplicati) {
  struct Caso {
    std::vector<std::string> altri;  // names of the other nodes, any list
    std::string atteso;
  };
  const std::vector<Caso> casi = {
      {{}, "A_1"},
      {{"A_1", "A_2"}, "A_3"},
      {{"A_2"}, "A_1"},
      {{"a_1", "A_10"}, "A_1"},
  };
  for (const Caso& c : casi) {
    // A fresh model for each case, so names from earlier cases do not count.
    NodiProva p;
    p.nodo("standard")->nome = "A";
    for (const std::string& n : c.altri) p.nodo("altra")->nome = n;
    p.nodi->duplicaNodo(0);
    EXPECT_EQ(p.nodi->nodi.back()->nome, c.atteso);
  }
}

TEST(AnagraficaNodi, DuplicaCopiaIValori) {
  NodiProva p;
  classNodo* a = p.nodo("L", 7);
  a->nome = "A";
  a->fileLista = "nodiL.xtsl";
  a->valoreMisura = 90;
  a->valoreMisuraEsterna = 80;
  a->nonSimmetrico = true;
  a->misura_anta1 = 60;
  a->misura_anta2 = 80;
  a->misura_montantino = 20;
  a->misura_telaio = 55;
  a->spessore_anta = 68;
  a->spessore_telaio = 78;
  a->spessore_montantino = 40;
  a->misura_zoccoli = {100};
  a->disegno = "d.bmp";
  a->trasmittanzaTenero.valore = 1.3f;
  a->trasmittanzaTenero.metodo = 1;
  classValoreTrasmittanza altro;
  altro.legni = {"LeSt1"};
  altro.valore = 1.1f;
  a->trasmittanzeAltriLegni = {altro};
  p.nodi->prossimoId = 12;
  p.nodi->salvata = true;
  p.nodi->duplicaNodo(0);
  ASSERT_EQ(p.nodi->nodi.size(), 2u);
  const classNodo* c = p.nodi->nodi[1];
  EXPECT_FALSE(p.nodi->salvata);
  EXPECT_EQ(c->nome, "A_1");
  // The copy takes the next id, 12, rather than the source's id.
  EXPECT_EQ(c->id, 12);
  EXPECT_EQ(c->nomeLista, "L");
  EXPECT_EQ(c->fileLista, "nodiL.xtsl");
  EXPECT_EQ(c->tipo, 7);
  EXPECT_FLOAT_EQ(c->valoreMisura, 90);
  EXPECT_FLOAT_EQ(c->valoreMisuraEsterna, 80);
  EXPECT_TRUE(c->nonSimmetrico);
  EXPECT_FLOAT_EQ(c->misura_anta1, 60);
  // The second sash measure as stored, as the list file holds it; in effect
  // both give (80 − 20) + (60 + 20 − 80) = 60.
  EXPECT_FLOAT_EQ(c->misura_anta2, 80);
  EXPECT_FLOAT_EQ(p.nodi->nodi[1]->misuraAnta2(), 60);
  EXPECT_FLOAT_EQ(c->misura_telaio, 55);
  EXPECT_FLOAT_EQ(c->misura_montantino, 20);
  EXPECT_FLOAT_EQ(c->spessore_anta, 68);
  EXPECT_FLOAT_EQ(c->spessore_telaio, 78);
  EXPECT_FLOAT_EQ(c->spessore_montantino, 40);
  EXPECT_EQ(c->misura_zoccoli, std::vector<float>{100});
  EXPECT_EQ(c->disegno, "d.bmp");
  EXPECT_FLOAT_EQ(c->trasmittanzaTenero.valore, 1.3f);
  EXPECT_EQ(c->trasmittanzaTenero.metodo, 1);
  ASSERT_EQ(c->trasmittanzeAltriLegni.size(), 1u);
  EXPECT_EQ(c->trasmittanzeAltriLegni[0].legni, std::vector<std::string>{"LeSt1"});
  // The source is unchanged.
  EXPECT_EQ(a->nome, "A");
  EXPECT_FLOAT_EQ(a->misura_anta2, 80);

  // A second sash narrower than the first: in effect 60 + 60 − 80 = 40 for
  // the source and for its copy, which stores 60 as the source does.
  a->misura_anta1 = 80;
  a->misura_anta2 = 60;
  p.nodi->duplicaNodo(0);
  classNodo* d = p.nodi->nodi.back();
  EXPECT_FLOAT_EQ(d->misura_anta2, 60);
  EXPECT_FLOAT_EQ(d->misuraAnta2(), 40);
  EXPECT_FLOAT_EQ(a->misuraAnta2(), 40);
}

TEST(AnagraficaNodi, NuovaAnagraficaInEntrambi) {
  NodiProva p;
  p.famiglia("Lista1", true);
  p.famiglia("Lista3", false);
  // Both managers must start from the same families, since the new one is added to each.
  p.infissi->descrittori = p.nodi->famiglie;
  // The new name is the smallest free ListaN: with Lista1 and Lista3 present it is Lista2.
  p.nodi->nuovaAnagrafica();
  EXPECT_FALSE(p.nodi->salvata);
  EXPECT_EQ(nomiFamiglie(p.nodi->famiglie), (std::vector<std::string>{"Lista1", "Lista3", "Lista2"}));
  EXPECT_EQ(nomiFamiglie(p.infissi->descrittori), (std::vector<std::string>{"Lista1", "Lista3", "Lista2"}));
  const classDescrittoreLista& d = p.nodi->famiglie.back();
  EXPECT_EQ(d.vecchioNome, "Lista2");
  EXPECT_EQ(d.versione, "");
  EXPECT_EQ(d.versioneDati, "");
  EXPECT_EQ(d.responsabileEstensioni, "");
  // A new family starts with one unnamed node type and one type test whose inferiore is -1.
  ASSERT_EQ(d.tipiNodo.size(), 1u);
  EXPECT_EQ(d.tipiNodo[0].nome, "");
  ASSERT_EQ(d.proveTipo.size(), 1u);
  EXPECT_EQ(d.proveTipo[0].inferiore, -1);
  EXPECT_EQ(d.canaleVetro, 0);
  EXPECT_EQ(d.aria, 0);
  EXPECT_EQ(d.battutaAnta, 0);
  EXPECT_FALSE(d.listaBloccata);
  EXPECT_FALSE(d.legnoAlluminio);
  EXPECT_FALSE(d.presenzaGuarnizioneContinua);
  // The two copies are independent.
  p.infissi->descrittori.back().nome = "X";
  EXPECT_EQ(p.nodi->famiglie.back().nome, "Lista2");
  // The node families now hold Lista1, Lista3 and Lista2, so Lista4 follows even though the
  // fixture manager's last entry is now X; had the name come from those entries alone, Lista2
  // would have been free again.
  p.nodi->nuovaAnagrafica();
  EXPECT_EQ(p.nodi->famiglie.back().nome, "Lista4");
  EXPECT_EQ(p.infissi->descrittori.back().nome, "Lista4");
}

TEST(AnagraficaNodi, CercaLista) {
  NodiProva p;
  EXPECT_EQ(p.nodi->cercaLista("nodi"), -1);
  EXPECT_EQ(p.infissi->cercaLista("nodi"), -1);
  for (const char* nome : {"nodi", "B", "nodi", "Nodi "}) p.famiglia(nome, false);
  p.infissi->descrittori = p.nodi->famiglie;
  struct Caso {
    const char* nome;
    int atteso;
  };
  // Matching is exact, case and trailing space included, and with "nodi" both at 0 and at 2 the
  // later index is returned; an empty name finds nothing.
  for (const Caso& c : std::vector<Caso>{{"nodi", 2}, {"B", 1}, {"Nodi", -1}, {"Nodi ", 3}, {"", -1}}) {
    EXPECT_EQ(p.nodi->cercaLista(c.nome), c.atteso) << c.nome;
    EXPECT_EQ(p.infissi->cercaLista(c.nome), c.atteso) << c.nome;
  }
}

TEST(AnagraficaNodi, RinominaRiferimenti) {
  NodiProva p;
  p.famiglia("A", false);
  p.famiglia("B", false);
  p.famiglia("A", true);
  p.nodo("A");
  p.nodo("B");
  p.nodi->salvata = true;
  // Every family named A is renamed, the locked one too, and every node of list A follows;
  // vecchioNome keeps the old name, and salvata is left as it was.
  p.nodi->rinominaRiferimenti("A", "C");
  EXPECT_EQ(nomiFamiglie(p.nodi->famiglie), (std::vector<std::string>{"C", "B", "C"}));
  EXPECT_EQ(p.nodi->famiglie[0].vecchioNome, "A");
  EXPECT_EQ(p.nodi->nodi[0]->nomeLista, "C");
  EXPECT_EQ(p.nodi->nodi[1]->nomeLista, "B");
  EXPECT_TRUE(p.nodi->salvata);
}

TEST(AnagraficaNodi, ImpostaDatiAllineaIlTipoNodo) {
  NodiProva p;
  classTipoNodo primo = tipoNodoDi(1);
  primo.nonSimmetrico = true;
  primo.disegno = "primo.bmp";
  p.famiglia("B", true, {primo, tipoNodoDi(2), tipoNodoDi(3)});
  p.famiglia("A", false);
  // A position no node type has is kept; the node counts as position 0.
  struct Caso {
    const char* lista;
    int tipo;
    bool nonSimmetrico;
    int genereAtteso;
    bool nonSimmetricoAtteso;
    const char* disegnoAtteso;
  };
  // Family B has three node types of kinds 1, 2 and 3. Index 9 and index -1 fall back to the first
  // type, which gives kind 1, non-symmetric and primo.bmp. Index 2 takes kind 3, and the type's
  // false flag and empty drawing replace the values given. A list with no node types, or no family
  // at all, keeps the index as kind and the node's own flag and drawing.
  const std::vector<Caso> casi = {
      {"B", 9, false, 1, true, "primo.bmp"},
      {"B", -1, false, 1, true, "primo.bmp"},
      {"B", 2, true, 3, false, ""},
      {"A", 9, true, 9, true, "mio.bmp"},
      {"nessuna", 9, false, 9, false, "mio.bmp"},
  };
  for (const Caso& c : casi) {
    // A node built on the manager but never added to its list, so the manager's nodes stay empty.
    classNodo n(p.nodi);
    n.impostaDatiNodo("N", 4, "f.xtsl", c.lista, {}, {}, {}, {}, 50, c.nonSimmetrico, 45, "mio.bmp", 68, 78, 0, 60,
                      0, 40, 0, {}, c.tipo, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(n.tipo, c.tipo) << c.lista << c.tipo;
    EXPECT_EQ(n.getTipo(), c.genereAtteso) << c.lista << c.tipo;
    EXPECT_EQ(n.nonSimmetrico, c.nonSimmetricoAtteso) << c.lista << c.tipo;
    EXPECT_EQ(n.disegno, c.disegnoAtteso) << c.lista << c.tipo;
    EXPECT_EQ(n.nome, "N");
    EXPECT_EQ(n.id, 4);
    EXPECT_EQ(n.fileLista, "f.xtsl");
    EXPECT_FLOAT_EQ(n.valoreMisura, 50);
    EXPECT_FLOAT_EQ(n.valoreMisuraEsterna, 45);
    EXPECT_FLOAT_EQ(n.misura_telaio, 40);
  }
}

namespace {
class ModuloPerListe : public moduloAggiuntivo {
 public:
  explicit ModuloPerListe(classTotale* t) : moduloAggiuntivo(t) { nome = "Prova"; }
};
}  // namespace

TEST(AnagraficaNodi, RigheDelleImpostazioniPerLista) {
  NodiProva p;
  EXPECT_TRUE(p.t.nomiListeNodi().empty());
  p.famiglia("uno", false);
  p.famiglia("due", true);
  p.infissi->descrittori = p.nodi->famiglie;
  p.nodi->nuovaAnagrafica();
  // The row names follow the family order, the new family last.
  EXPECT_EQ(p.t.nomiListeNodi(), (std::vector<std::string>{"uno", "due", "Lista1"}));
  EXPECT_EQ(p.t.nomiListeInfissi(), (std::vector<std::string>{"uno", "due", "Lista1"}));

  // A module field with one row per node list gets a row for each family.
  p.t.moduliAggiuntivi.push_back(new ModuloPerListe(&p.t));
  CampoAnagrafica campo;
  campo.nome = "Zoccoli_CS";
  campo.tipoAnagrafica = -1;
  campo.ambito = 1;
  campo.valoriDefault = {"true"};
  p.t.campiModuli.push_back({campo});
  // The settings file carries the module's name, Prova, and sets a value only for the family due.
  p.m.scriviDati("impostazioniProva.itsl",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Impostazioni><Zoccoli_CS anagrafica=\"due\">"
                 "<valore>false</valore></Zoccoli_CS></Impostazioni>");
  p.t.caricaImpostazioniModulo(0);
  // One row per family; due, second in the family order, reads false from the file, and Lista1,
  // absent from it, keeps the default true.
  ASSERT_EQ(p.t.campiModuli[0][0].valori.size(), 3u);
  EXPECT_EQ(p.t.campiModuli[0][0].valori[1], std::vector<std::string>{"false"});
  EXPECT_EQ(p.t.campiModuli[0][0].valori[2], std::vector<std::string>{"true"});
}

TEST(AnagraficaNodi, AvvioCostruisceIGestori) {
  // The translation file is written into the program folder before start-up, so the titles can
  // come from its entries.
  ModelloProva m([](ModelloProva& p) {
    p.scriviProgramma("lingue/IT/nodi.ltsl",
                      "<Traduzione><voce codice=\"ANAGRAFICA_NODI\">Nodi</voce>"
                      "<voce codice=\"Anagrafiche_Infissi\">Infissi</voce>"
                      "<voce codice=\"Anagrafica_Infissi\">Infissi caricati</voce></Traduzione>");
  });
  classTotale& t = *m.modello;
  // Each check that follows dereferences the managers, so a failed start-up or a missing manager
  // stops the test here.
  ASSERT_TRUE(t.inizializza(""));
  ASSERT_NE(t.anagraficaNodi, nullptr);
  ASSERT_NE(t.anagraficaInfissi, nullptr);
  EXPECT_EQ(t.anagraficaNodi->totale, &t);
  EXPECT_EQ(t.anagraficaInfissi->totale, &t);
  EXPECT_EQ(t.anagraficaNodi->titolo, "Nodi");
  // Loading the fixture types at the end of start-up gives the title of the
  // loaded master data.
  EXPECT_EQ(t.anagraficaInfissi->titolo, "Infissi caricati");
  EXPECT_EQ(t.anagraficaNodi->cartella, m.dati("nodi"));
  EXPECT_EQ(t.anagraficaInfissi->cartella, m.dati("infissi"));
}
