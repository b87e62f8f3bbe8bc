/*
 * Tests the accessory catalogue's list operations on a fresh CatalogoProva in each test: searching
 * a kind's list descriptors by name, adding and removing items of each kind, and duplicating items
 * either within a catalogue or from the application's catalogue into another one. The helpers read
 * every kind's saved flag in the fixed order of kTutti. A test can therefore check in one
 * comparison that an operation cleared the flag of the kind it touched and left the other six
 * true. No state is shared between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/catalogoProva.h"

namespace {

// The seven kinds, in the order both flag and soloFalso walk them; the two vectors line up only
// because they share this order.
const std::vector<tipoAccessorio> kTutti = {
    tipoAccessorio::alluminio,  tipoAccessorio::guarnizione, tipoAccessorio::legno,
    tipoAccessorio::ferramenta, tipoAccessorio::martellina,  tipoAccessorio::coprifilo,
    tipoAccessorio::altroAccessorio};

// Takes a non-const reference because salvati gives an assignable flag, as the test below shows by
// writing true into it.
std::vector<bool> flag(classAnagraficaAccessori& a) {
  std::vector<bool> f;
  for (tipoAccessorio t : kTutti) f.push_back(a.salvati(t));
  return f;
}

// All flags true except the one of the kind.
std::vector<bool> soloFalso(tipoAccessorio tipo) {
  std::vector<bool> f;
  for (tipoAccessorio t : kTutti) f.push_back(t != tipo);
  return f;
}

// Collects the names in list order so that a whole list, appended copies included, can be checked
// in one expectation.
std::vector<std::string> nomi(const std::vector<classAlluminio*>& voci) {
  std::vector<std::string> n;
  for (const classAlluminio* v : voci) n.push_back(v->nome);
  return n;
}

}  // namespace

TEST(OperazioniAccessori, CercaListaAccessori) {
  CatalogoProva c;
  c.a->listeFerramenta = {{"Standard", "St", false}, {"Extra", "Ex", true}, {"Standard", "S2", false}};
  // "Standard" sits at positions 0 and 2 and the answer is 2, so when names repeat the last
  // matching descriptor wins.
  EXPECT_EQ(c.a->cercaListaAccessori(tipoAccessorio::ferramenta, "Standard"), 2);
  EXPECT_EQ(c.a->cercaListaAccessori(tipoAccessorio::ferramenta, "Extra"), 1);
  // Matching is case-sensitive, and an empty name finds nothing; both give -1.
  EXPECT_EQ(c.a->cercaListaAccessori(tipoAccessorio::ferramenta, "standard"), -1);
  EXPECT_EQ(c.a->cercaListaAccessori(tipoAccessorio::ferramenta, ""), -1);
  // Each kind looks at its own descriptors only.
  EXPECT_EQ(c.a->cercaListaAccessori(tipoAccessorio::alluminio, "Standard"), -1);
}

TEST(OperazioniAccessori, NuovoEdEliminaToccanoSoloIlLoroGenere) {
  for (tipoAccessorio tipo : kTutti) {
    CatalogoProva c;
    c.a->nuovoAccessorio(tipo);
    EXPECT_EQ(c.a->numeroAccessori(tipo), 1);
    EXPECT_EQ(flag(*c.a), soloFalso(tipo));

    CatalogoProva d;
    d.a->nuovoAccessorio(tipo);
    // The flag is set back to true here so that the check after the deletion proves the deletion
    // itself clears it.
    d.a->salvati(tipo) = true;
    d.a->eliminaAccessorio(tipo, 0);
    EXPECT_EQ(d.a->numeroAccessori(tipo), 0);
    EXPECT_EQ(flag(*d.a), soloFalso(tipo));
  }
}

TEST(OperazioniAccessori, NuovoEdEliminaLegno) {
  CatalogoProva c;
  for (const char* nome : {"Abete", "Pino", "Rovere"}) {
    c.a->nuovoLegno();
    c.a->legni.back()->nome = nome;
  }
  c.a->legniSalvati = true;
  c.a->nuovoLegno();
  ASSERT_EQ(c.a->legni.size(), 4u);
  // Three woods come first, yet the new one is Legno1, so the number in a new wood's name does not
  // follow the list size; the default tipo is -2.
  EXPECT_EQ(c.a->legni.back()->nome, "Legno1");
  EXPECT_EQ(c.a->legni.back()->tipo, -2);
  EXPECT_EQ(flag(*c.a), soloFalso(tipoAccessorio::legno));

  c.a->legniSalvati = true;
  // The pointer is kept before the removal so that the test can read the object afterwards.
  classLegno* tolto = c.a->legni[0];
  c.a->eliminaLegno(0);
  ASSERT_EQ(c.a->legni.size(), 3u);
  EXPECT_EQ(c.a->legni[0]->nome, "Pino");
  EXPECT_EQ(c.a->legni[1]->nome, "Rovere");
  EXPECT_EQ(flag(*c.a), soloFalso(tipoAccessorio::legno));
  // A window may still hold the removed wood: it stays readable.
  EXPECT_EQ(tolto->nome, "Abete");

  // An index outside the list changes nothing.
  c.a->legniSalvati = true;
  // Index 3 equals the size and -1 is negative; neither removes anything or clears the flag.
  c.a->eliminaLegno(3);
  c.a->eliminaLegno(-1);
  EXPECT_EQ(c.a->legni.size(), 3u);
  EXPECT_TRUE(c.a->legniSalvati);
}

TEST(OperazioniAccessori, DuplicaNomi) {
  CatalogoProva c;
  for (const char* nome : {"Telaio", "Telaio_1", "Telaio_3"}) {
    c.a->nuovoAccessorio(tipoAccessorio::alluminio);
    c.a->allumini.back()->impostaDatiAccessorio(nome, "AlSt1", 1250, "t.dxf", "Brenz", "Extra", 3, 1.5f,
                                                68, "T68", "12", "telaio");
  }
  c.a->alluminiSalvati = true;
  // The copies are appended. "Telaio" tries _1, which is taken, then _2, which is free. "Telaio_1"
  // becomes "Telaio_1_1". "Telaio" again finds _1, _2 and _3 taken and gets "Telaio_4".
  c.a->duplicaAccessorio(tipoAccessorio::alluminio, 0, false);
  c.a->duplicaAccessorio(tipoAccessorio::alluminio, 1, false);
  c.a->duplicaAccessorio(tipoAccessorio::alluminio, 0, false);
  EXPECT_EQ(nomi(c.a->allumini),
            (std::vector<std::string>{"Telaio", "Telaio_1", "Telaio_3", "Telaio_2", "Telaio_1_1", "Telaio_4"}));
  // Index 3 is the first copy. Its id and both legacy fields come out empty, while every other
  // value set above is carried over.
  const classAlluminio& copia = *c.a->allumini[3];
  EXPECT_EQ(copia.id, "");
  EXPECT_EQ(copia.codice, "T68");
  EXPECT_EQ(copia.idLegacy, "");
  EXPECT_EQ(copia.tipoLegacy, "");
  EXPECT_EQ(copia.costo, 1250);
  EXPECT_EQ(copia.disegno, "t.dxf");
  EXPECT_EQ(copia.produttore, "Brenz");
  EXPECT_EQ(copia.lista, "Extra");
  EXPECT_EQ(copia.tipo, 3);
  EXPECT_EQ(copia.spessore, 1.5f);
  EXPECT_EQ(copia.misura, 68);
  EXPECT_EQ(flag(*c.a), soloFalso(tipoAccessorio::alluminio));
}

TEST(OperazioniAccessori, DuplicaCopiaICampiDelGenere) {
  CatalogoProva c;
  c.a->nuovoAccessorio(tipoAccessorio::guarnizione);
  c.a->guarnizioni[0]->impostaDatiAccessorio("G", "GuSt1", 10, "", "", "Standard", 4, "G4", "7");
  c.a->duplicaAccessorio(tipoAccessorio::guarnizione, 0, false);
  EXPECT_EQ(c.a->guarnizioni[1]->nome, "G_1");
  EXPECT_EQ(c.a->guarnizioni[1]->tipo, 4);
  EXPECT_EQ(c.a->guarnizioni[1]->codice, "G4");
  EXPECT_EQ(c.a->guarnizioni[1]->idLegacy, "");

  c.a->nuovoLegno();
  // For a wood the kind-specific data are the sections, each a list of three numbers, and tipo -1.
  c.a->legni[0]->impostaDatiAccessorio("Abete", "LeSt1", 300, "", "", "Standard", {{40, 80, 500}}, -1, "3");
  c.a->duplicaAccessorio(tipoAccessorio::legno, 0, false);
  EXPECT_EQ(c.a->legni[1]->nome, "Abete_1");
  EXPECT_EQ(c.a->legni[1]->sezioni, (std::vector<std::vector<int>>{{40, 80, 500}}));
  EXPECT_EQ(c.a->legni[1]->tipo, -1);
  EXPECT_EQ(c.a->legni[1]->idLegacy, "");

  c.a->nuovoAccessorio(tipoAccessorio::ferramenta);
  c.a->ferramenta[0]->impostaDatiAccessorio("F", "FeSt1", 1, "", "", "Standard", 2, false, true, true,
                                            {{"", 400, ""}, {"", 500, ""}}, {{"", 1400, ""}, {"", 1500, ""}});
  c.a->duplicaAccessorio(tipoAccessorio::ferramenta, 0, false);
  const classFerramenta& f = *c.a->ferramenta[1];
  EXPECT_EQ(f.ante, 2);
  // The three booleans keep their order in the copy: false, true, true.
  EXPECT_TRUE(!f.perPorta && f.perFinestra && f.ribalta);
  EXPECT_EQ(f.misureMin[1].valore, 500);
  EXPECT_EQ(f.misureMax[0].valore, 1400);

  c.a->nuovoAccessorio(tipoAccessorio::altroAccessorio);
  c.a->altriAccessori[0]->impostaDatiAccessorio("A", "AaSt1", 1, "", "", "Standard", 3, 0.25f);
  c.a->duplicaAccessorio(tipoAccessorio::altroAccessorio, 0, false);
  EXPECT_EQ(c.a->altriAccessori[1]->nome, "A_1");
  EXPECT_EQ(c.a->altriAccessori[1]->tipoUnitaMisura, 3);
  EXPECT_EQ(c.a->altriAccessori[1]->superficieMinima, 0.25f);

  c.a->nuovoAccessorio(tipoAccessorio::martellina);
  c.a->martelline[0]->impostaDatiAccessorio("M", "MaSt1", 9, "m", "p", "Standard");
  c.a->duplicaAccessorio(tipoAccessorio::martellina, 0, false);
  EXPECT_EQ(c.a->martelline[1]->nome, "M_1");
  EXPECT_EQ(c.a->martelline[1]->id, "");
  EXPECT_EQ(c.a->martelline[1]->costo, 9);
}

TEST(OperazioniAccessori, DuplicaDallAnagraficaGenerale) {
  CatalogoProva c;
  c.a->nuovoAccessorio(tipoAccessorio::alluminio);
  c.a->allumini[0]->impostaDatiAccessorio("Telaio", "AlSt4", 5, "", "", "Standard", 3, 0, 0, "T", "9", "x");
  c.a->alluminiSalvati = true;
  // A second catalogue takes the item from the application's one, keeping
  // name and code.
  classAnagraficaAccessori altra(&c.t);
  altra.nuovoAccessorio(tipoAccessorio::alluminio);
  altra.allumini[0]->nome = "Telaio";
  altra.alluminiSalvati = true;
  // The true argument takes index 0 from the application's catalogue c.a: the copy carries c.a's
  // id AlSt4, not altra's item. It keeps the name without a suffix, belongs to altra, and clears
  // only altra's flag.
  altra.duplicaAccessorio(tipoAccessorio::alluminio, 0, true);
  ASSERT_EQ(altra.allumini.size(), 2u);
  EXPECT_EQ(altra.allumini[1]->nome, "Telaio");
  EXPECT_EQ(altra.allumini[1]->id, "AlSt4");
  EXPECT_EQ(altra.allumini[1]->idLegacy, "");
  EXPECT_EQ(altra.allumini[1]->anagrafica, &altra);
  EXPECT_FALSE(altra.alluminiSalvati);
  EXPECT_TRUE(c.a->alluminiSalvati);
  EXPECT_EQ(c.a->allumini.size(), 1u);

  // Within the application's catalogue itself.
  c.a->duplicaAccessorio(tipoAccessorio::alluminio, 0, true);
  // Even within the same catalogue the true form adds no suffix, which leaves two items with the
  // same name and id.
  EXPECT_EQ(nomi(c.a->allumini), (std::vector<std::string>{"Telaio", "Telaio"}));
  EXPECT_EQ(c.a->allumini[1]->id, "AlSt4");
}
