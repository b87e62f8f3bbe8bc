/*
 * Tests of the accessory catalogue: default values of each kind, default names, the check and
 * assignment of item codes, the next free code number, the kind name tables, whether hardware fits
 * a window, and the setting of an item's data. Each case builds its own CatalogoProva, so items
 * and list descriptors never carry over between cases. The helpers add items to the catalogue and
 * reach each kind's own code check and assignment by casting to the kind class.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogues/classAccessorio.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classLegno.h"
#include "catalogues/catalogoProva.h"

namespace {

// Appends an item of the kind and gives it a name (and a list and a code).
classAccessorio* aggiungi(classAnagraficaAccessori& a, tipoAccessorio tipo, const std::string& nome,
                          const std::string& lista = "Standard", const std::string& id = "") {
  // The new item is appended at the end of its kind, so the next line finds it at the last index.
  a.nuovoAccessorio(tipo);
  classAccessorio* v = a.accessorio(tipo, a.numeroAccessori(tipo) - 1);
  v->nome = nome;
  v->lista = lista;
  v->id = id;
  return v;
}

// The code check and assignment of an item, through its own kind.
bool codiceInLista(classAnagraficaAccessori& a, tipoAccessorio tipo, int i) {
  classAccessorio* v = a.accessorio(tipo, i);
  // The altroAccessorio case breaks out to the cast below, so every kind, and any value outside
  // the enumeration, leaves through a return.
  switch (tipo) {
    case tipoAccessorio::alluminio: return static_cast<classAlluminio*>(v)->codiceInLista();
    case tipoAccessorio::guarnizione: return static_cast<classGuarnizione*>(v)->codiceInLista();
    case tipoAccessorio::legno: return static_cast<classLegno*>(v)->codiceInLista();
    case tipoAccessorio::ferramenta: return static_cast<classFerramenta*>(v)->codiceInLista();
    case tipoAccessorio::martellina: return static_cast<classMartellina*>(v)->codiceInLista();
    case tipoAccessorio::coprifilo: return static_cast<classCoprifilo*>(v)->codiceInLista();
    case tipoAccessorio::altroAccessorio: break;
  }
  return static_cast<classAltroAccessorio*>(v)->codiceInLista();
}

void assegnaCodice(classAnagraficaAccessori& a, tipoAccessorio tipo, int i, int numero) {
  classAccessorio* v = a.accessorio(tipo, i);
  switch (tipo) {
    case tipoAccessorio::alluminio: return static_cast<classAlluminio*>(v)->assegnaCodice(numero);
    case tipoAccessorio::guarnizione: return static_cast<classGuarnizione*>(v)->assegnaCodice(numero);
    case tipoAccessorio::legno: return static_cast<classLegno*>(v)->assegnaCodice(numero);
    case tipoAccessorio::ferramenta: return static_cast<classFerramenta*>(v)->assegnaCodice(numero);
    case tipoAccessorio::martellina: return static_cast<classMartellina*>(v)->assegnaCodice(numero);
    case tipoAccessorio::coprifilo: return static_cast<classCoprifilo*>(v)->assegnaCodice(numero);
    case tipoAccessorio::altroAccessorio: break;
  }
  static_cast<classAltroAccessorio*>(v)->assegnaCodice(numero);
}

}  // namespace

TEST(Accessori, ValoriPredefinitiDelleClassi) {
  CatalogoProva c;
  // Built directly rather than through nuovoAccessorio, so the item points at the catalogue but
  // sits in none of its vectors.
  classAlluminio al(c.a);
  EXPECT_EQ(al.id, "");
  EXPECT_EQ(al.costo, 0);
  EXPECT_EQ(al.lista, "Standard");
  EXPECT_EQ(al.tipo, -1);
  EXPECT_EQ(al.anagrafica, c.a);
  classGuarnizione gu(c.a);
  EXPECT_EQ(gu.tipo, -1);
  classFerramenta fe(c.a);
  EXPECT_EQ(fe.ante, 1);
  EXPECT_TRUE(fe.perPorta && fe.perFinestra && !fe.ribalta);
  ASSERT_EQ(fe.misureMin.size(), 2u);
  ASSERT_EQ(fe.misureMax.size(), 2u);
  // The maximum bounds start as two entries with a zero value and an empty name.
  EXPECT_EQ(fe.misureMax[1].valore, 0);
  EXPECT_EQ(fe.misureMax[1].nome, "");
  classAltroAccessorio aa(c.a);
  EXPECT_EQ(aa.tipoUnitaMisura, -1);
  EXPECT_EQ(aa.superficieMinima, 0);
  EXPECT_EQ(aa.nome, "Nuovo accessorio");
  // Building an item adds it to no list.
  EXPECT_TRUE(c.a->allumini.empty());
}

TEST(Accessori, NomiPredefinitiColPrimoNumeroLibero) {
  struct Caso {
    tipoAccessorio tipo;
    std::vector<std::string> esistenti;
    std::string atteso;
  };
  const std::vector<Caso> casi = {
      {tipoAccessorio::alluminio, {"Profilo n.1", "Profilo n.2"}, "Profilo n.3"},
      {tipoAccessorio::alluminio, {"Profilo n.2"}, "Profilo n.1"},
      {tipoAccessorio::ferramenta, {"Ferramenta1"}, "Ferramenta2"},
      {tipoAccessorio::legno, {}, "Legno1"},
      {tipoAccessorio::legno, {"Legno1", "Legno3"}, "Legno2"},
      // An untranslated key is used as it is; names compare case-sensitively.
      {tipoAccessorio::guarnizione, {"sch_guarnizione_nuovo_nodo1"}, "SCH_guarnizione_NUOVO_NODO1"},
      // A name of another kind does not count.
      {tipoAccessorio::ferramenta, {}, "Ferramenta1"},
      // Handles, trims and other accessories: the bare translation, repeated.
      {tipoAccessorio::martellina, {"Nuovo accessorio"}, "Nuovo accessorio"},
      {tipoAccessorio::coprifilo, {}, "Nuovo accessorio"},
      {tipoAccessorio::altroAccessorio, {"Nuovo accessorio"}, "Nuovo accessorio"},
  };
  for (const Caso& caso : casi) {
    // A fresh catalogue per case, so the names of one case never take up numbers in the next.
    CatalogoProva c;
    // The profile named like a hardware default makes the case with no hardware expect
    // "Ferramenta1" anyway.
    aggiungi(*c.a, tipoAccessorio::alluminio, "Ferramenta1");  // another kind
    for (const std::string& nome : caso.esistenti) aggiungi(*c.a, caso.tipo, nome);
    c.a->nuovoAccessorio(caso.tipo);
    const int n = c.a->numeroAccessori(caso.tipo);
    EXPECT_EQ(c.a->accessorio(caso.tipo, n - 1)->nome, caso.atteso) << caso.atteso;
  }
}

TEST(Accessori, ControlloEAssegnazioneDelCodice) {
  struct Caso {
    tipoAccessorio tipo;
    std::vector<classListaAccessori> liste;
    std::string lista;
    std::string id;
    bool valido;
    int numero;
    std::string assegnato;
  };
  // A descriptor holds name, list code and the blocked flag. A valid code is the kind's two
  // letters, the list code, then a number, as in "AlSt12".
  const std::vector<classListaAccessori> standard = {{"Standard", "St", false}};
  // Traced: "AlSx7" fails on the list code and becomes "AlSt1"; "AlSt5" on a wood item fails on
  // the kind prefix and becomes "LeSt5"; an empty code fails and still takes "AlSt3".
  const std::vector<Caso> casi = {
      {tipoAccessorio::alluminio, standard, "Standard", "AlSt", true, 12, "AlSt12"},
      {tipoAccessorio::alluminio, standard, "Standard", "AlSt7", true, 1, "AlSt1"},
      {tipoAccessorio::alluminio, standard, "Standard", "AlSx7", false, 1, "AlSt1"},
      {tipoAccessorio::alluminio, standard, "Standard", "", false, 3, "AlSt3"},
      {tipoAccessorio::legno, standard, "Standard", "AlSt5", false, 5, "LeSt5"},
      {tipoAccessorio::guarnizione, standard, "Standard", "GuSt1", true, 2, "GuSt2"},
      {tipoAccessorio::ferramenta, standard, "Standard", "FeSt1", true, 2, "FeSt2"},
      {tipoAccessorio::martellina, standard, "Standard", "MaSt1", true, 2, "MaSt2"},
      {tipoAccessorio::coprifilo, standard, "Standard", "CoSt1", true, 2, "CoSt2"},
      {tipoAccessorio::altroAccessorio, standard, "Standard", "AaSt1", true, 2, "AaSt2"},
      // A list of the item's name missing: no valid code, and none given.
      {tipoAccessorio::ferramenta, standard, "Altra", "FeSt1", false, 4, ""},
      // Two descriptors of one name: the later one's code counts.
      {tipoAccessorio::alluminio,
       {{"Standard", "St", false}, {"Extra", "Ex", true}, {"Standard", "Sx", false}},
       "Standard", "AlSt3", false, 1, "AlSx1"},
      // List codes of other lengths are compared at their own length.
      {tipoAccessorio::guarnizione, {{"Lunghi", "Lun", true}}, "Lunghi", "GuLun7", true, 8, "GuLun8"},
      {tipoAccessorio::guarnizione, {{"Lunghi", "Lun", true}}, "Lunghi", "GuLu7", false, 1, "GuLun1"},
      {tipoAccessorio::alluminio, {{"Speciali", "S", true}}, "Speciali", "AlS5", true, 6, "AlS6"},
      // Three characters never pass, also with a one-letter list code.
      {tipoAccessorio::alluminio, {{"Speciali", "S", true}}, "Speciali", "AlS", false, 6, "AlS6"},
  };
  for (const Caso& caso : casi) {
    CatalogoProva c;
    // liste returns the kind's descriptor vector by reference, so the case's descriptors replace
    // the standard ones.
    c.a->liste(caso.tipo) = caso.liste;
    aggiungi(*c.a, caso.tipo, "x", caso.lista, caso.id);
    EXPECT_EQ(codiceInLista(*c.a, caso.tipo, 0), caso.valido) << caso.id;
    // The code is assigned whether or not the old one passed, built from prefix, list code and
    // number.
    assegnaCodice(*c.a, caso.tipo, 0, caso.numero);
    EXPECT_EQ(c.a->accessorio(caso.tipo, 0)->id, caso.assegnato) << caso.id;
  }
  // The base has no kind: every code fits.
  classAccessorio base(nullptr);
  // The base is built with no catalogue at all, and its check still passes.
  EXPECT_TRUE(base.codiceInLista());
}

// Codes given to the items of a list are never repeated and valid codes are
// never changed, whatever the length of the list code.
TEST(Accessori, ProssimoNumeroDiCodice) {
  struct Caso {
    classListaAccessori lista;
    std::vector<std::string> codici;  // codes of the items of the list
    int atteso;
  };
  // Traced: "FeSt1" and "FeSt7" give 8, while the empty code and "FeSt" carry no number;
  // "FeLunghi" is skipped and "FeLun12" gives 13; with an empty list code "Fe4" and "Fe2" give 5.
  const std::vector<Caso> casi = {
      {{"Standard", "St", false}, {"FeSt1", "FeSt7", "", "FeSt"}, 8},
      {{"Standard", "St", false}, {}, 1},
      {{"Lunghi", "Lun", true}, {"FeLun9", "FeLun12", "FeLunghi"}, 13},
      {{"Speciali", "S", true}, {"FeS3", "FeS10"}, 11},
      {{"Vuoto", "", true}, {"Fe4", "Fe2"}, 5},
  };
  for (const Caso& caso : casi) {
    CatalogoProva c;
    // "Altra" shares the code "St" with the Standard case, so the ignored "FeSt40" shows that
    // items are counted by their list name, not by the text of their code.
    c.a->listeFerramenta = {caso.lista, {"Altra", "St", false}};
    for (const std::string& id : caso.codici) aggiungi(*c.a, tipoAccessorio::ferramenta, "x", caso.lista.nome, id);
    // Codes of another list do not count.
    aggiungi(*c.a, tipoAccessorio::ferramenta, "y", "Altra", "FeSt40");
    EXPECT_EQ(c.a->prossimoNumeroCodice(tipoAccessorio::ferramenta, caso.lista), caso.atteso) << caso.lista.cod;
  }

  // Repairing a list of code "Lun" as its writer does: valid codes stay, the
  // others get the next numbers in turn.
  CatalogoProva c;
  c.a->listeAllumini = {{"Lunghi", "Lun", true}};
  for (const char* id : {"AlLun1", "", "AlLun7", "AlSt3"}) aggiungi(*c.a, tipoAccessorio::alluminio, "x", "Lunghi", id);
  // The next number is asked again before each repair, so the two repaired items get different
  // numbers.
  for (classAlluminio* v : c.a->allumini)
    if (!v->codiceInLista()) v->assegnaCodice(c.a->prossimoNumeroCodice(tipoAccessorio::alluminio, c.a->listeAllumini[0]));
  std::vector<std::string> codici;
  for (classAlluminio* v : c.a->allumini) codici.push_back(v->id);
  // Traced: "AlLun1" and "AlLun7" pass and stay; the empty code takes 8 (one past 7) and "AlSt3"
  // then takes 9.
  EXPECT_EQ(codici, (std::vector<std::string>{"AlLun1", "AlLun8", "AlLun7", "AlLun9"}));
}

TEST(Accessori, TabelleDeiTipi) {
  CatalogoProva c;
  // Profile types: translated names, the last row for anything outside 0..8.
  EXPECT_EQ(nomeTipoAlluminio(0), "Soglia");
  EXPECT_EQ(nomeTipoAlluminio(5), "Traverso orizzontale");
  // A key with no translation in the test data comes back as the key itself.
  EXPECT_EQ(nomeTipoAlluminio(7), "TIPO_ALL_CLIP");
  // Values past 8 and negative ones all land on the last row.
  for (int tipo : {9, -1, 10}) EXPECT_EQ(nomeTipoAlluminio(tipo), "Altro profilo") << tipo;

  struct Caso {
    std::string testo;
    int tipo;
  };
  const std::vector<Caso> alluminio = {
      {"Soglia", 0},       {"soglia", 0},           {"gocciolatoio", 1},
      {"anta", 2},         {"telaio", 3},           {"montante centrale", 4},
      {"traverso", 5},     {"Traverso orizzontale", 5}, {"TIPO_ALL_GUIDE_PER_AVVOLGIBILI", 6},
      {"TIPO_ALL_CLIP", 7}, {"zoccolo", 8},          {"Altro profilo", 9},
      {"clip", -1},        {"Traverso", -1},        {"", -1},
  };
  // Both the translated names and the lowercase words match, but only as written: "traverso" gives
  // 5 while "Traverso" gives -1, and empty or unknown text gives -1.
  for (const Caso& caso : alluminio) EXPECT_EQ(tipoAlluminioDaNome(caso.testo), caso.tipo) << caso.testo;

  EXPECT_EQ(nomeTipoGuarnizione(1), "Per vetro");
  // As with profiles, an untranslated key is returned unchanged, with its casing as stored.
  EXPECT_EQ(nomeTipoGuarnizione(5), "TIPO_GUAR_PRINCIPALE_ALLUMINiO");
  // Every value from 7 up, and negatives, give the last row, which maps back to 7.
  for (int tipo : {7, 8, -1}) EXPECT_EQ(nomeTipoGuarnizione(tipo), "Altra") << tipo;
  // "per vetro" fails on case, and the key "TIPO_GUAR_PER_VETRO" fails because a translation
  // exists, while untranslated keys match as keys.
  const std::vector<Caso> guarnizione = {
      {"Per vetro", 1}, {"TIPO_GUAR_PER_BATTUTA", 0}, {"TIPO_GUAR_PER_ALLUMINIO", 6},
      {"Altra", 7},     {"per vetro", -1},            {"TIPO_GUAR_PER_VETRO", -1},
  };
  for (const Caso& caso : guarnizione) EXPECT_EQ(tipoGuarnizioneDaNome(caso.testo), caso.tipo) << caso.testo;
}

namespace {
// Window types carrying only what adattaAnta reads: the leaf count through tipoInfisso and the
// named measures.
struct InfissoProva {
  // Two leaves by default, matching the hardware under test.
  int ante = 2;
};
struct SerramentoProva {
  InfissoProva* tipoInfisso = nullptr;
  std::vector<classMisura> misure;
};
}  // namespace

TEST(Accessori, FerramentaAdattaAllaFinestra) {
  CatalogoProva c;
  classFerramenta f(c.a);
  f.ante = 2;
  f.perPorta = false;  // takes no part
  // The bounds carry no names: the first pair holds the width limits and the second the height
  // limits.
  f.misureMin = {{"", 500, ""}, {"", 600, ""}};
  f.misureMax = {{"", 1200, ""}, {"", 1500, ""}};
  InfissoProva dueAnte;
  InfissoProva unAnta{1};
  const float nan = std::nanf("");
  struct Caso {
    InfissoProva* infisso;
    std::vector<classMisura> misure;
    bool adatta;
  };
  // Bounds are inclusive: 500 by 600 and 1200 by 1500 fit, 1200.5 does not. Measures are found by
  // exact lowercase name in any order, units and extra measures are ignored, and a NaN, a missing
  // height, another leaf count or no window type all fail.
  const std::vector<Caso> casi = {
      {&dueAnte, {{"larghezza", 800, "mm"}, {"altezza", 1000, "mm"}}, true},
      {&dueAnte, {{"larghezza", 500, ""}, {"altezza", 600, ""}}, true},
      {&dueAnte, {{"larghezza", 1200, ""}, {"altezza", 1500, ""}}, true},
      {&dueAnte, {{"larghezza", 1200.5f, ""}, {"altezza", 1000, ""}}, false},
      {&dueAnte, {{"larghezza", 800, ""}, {"altezza", 599, ""}}, false},
      // Height first: each value against its own name's bounds.
      {&dueAnte, {{"altezza", 1400, ""}, {"larghezza", 1100, ""}}, true},
      {&dueAnte, {{"altezza", 1100, ""}, {"larghezza", 1400, ""}}, false},
      {&dueAnte, {{"altezza", 1000, ""}, {"larghezza", 800, ""}, {"spessore", 9999, ""}}, true},
      {&dueAnte, {{"L", 800, ""}, {"H", 1000, ""}}, false},
      {&dueAnte, {{"Larghezza", 800, ""}, {"altezza", 1000, ""}}, false},
      {&dueAnte, {{"larghezza", nan, ""}, {"altezza", 1000, ""}}, false},
      {&dueAnte, {{"larghezza", 800, ""}}, false},
      {&unAnta, {{"larghezza", 800, ""}, {"altezza", 1000, ""}}, false},
      {nullptr, {{"larghezza", 800, ""}, {"altezza", 1000, ""}}, false},
  };
  for (size_t i = 0; i < casi.size(); ++i) {
    SerramentoProva s{casi[i].infisso, casi[i].misure};
    EXPECT_EQ(f.adattaAnta(&s), casi[i].adatta) << "caso " << i;
  }
  // A null window is answered with false rather than read.
  EXPECT_FALSE(f.adattaAnta(static_cast<const SerramentoProva*>(nullptr)));
}

TEST(Accessori, ImpostaDatiAccessorio) {
  CatalogoProva c;
  classAlluminio al(c.a);
  // The arguments run name, code, cost, drawing, supplier, list, then the profile's own fields.
  al.impostaDatiAccessorio("Telaio", "AlSt1", 1250, "t.dxf", "Brenz", "Extra", 3, 1.5f, 68, "T68", "12",
                           "telaio");
  EXPECT_EQ(al.nome, "Telaio");
  EXPECT_EQ(al.lista, "Extra");
  EXPECT_EQ(al.misura, 68);
  EXPECT_EQ(al.tipoLegacy, "telaio");
  // Through the common part only the common fields change.
  static_cast<classAccessorio&>(al).impostaDatiAccessorio("T2", "AlSt2", 5, "", "", "");
  EXPECT_EQ(al.nome, "T2");
  EXPECT_EQ(al.lista, "");
  EXPECT_EQ(al.codice, "T68");
  // Every kind's reset comes back to its defaults.
  al.impostaSegnapostoAccessorio();
  EXPECT_EQ(al.nome, "Profilo n.1");
  EXPECT_EQ(al.lista, "Standard");
  EXPECT_EQ(al.codice, "");
  EXPECT_EQ(al.tipo, -1);
}
