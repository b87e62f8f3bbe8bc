// Piece lengths per window as the module reads them from the job order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zendrel/commessaProva.h"

namespace {

using Liste = std::vector<std::vector<int>>;

// The two codes that most cases ask for, so most expected results hold two lists, one per code, in
// this order.
const std::vector<std::string> DUE{"TeVo128", "SE40"};

}  // namespace

TEST(PezziSerramento, Tabella) {
  CommessaProva c;
  // Each type that deviates is a default TipoProva with one change: one element fewer in ingombro,
  // or a NaN at position 5. Each must give empty lists.
  TipoProva prova, corto, nan;
  corto.ingombro.pop_back();
  nan.ingombro[5] = std::nanf("");
  classInfisso* tipoA = c.tipo("Lista A", &prova);
  c.finestra("F0", tipoA, 2);                                 // 0
  c.finestra("senza tipo", nullptr, 4);                       // 1
  c.finestra("senza plug-in", c.tipo("Lista A", nullptr), 1);  // 2
  c.finestra("ingombro corto", c.tipo("Lista A", &corto), 1);  // 3
  c.finestra("ingombro NaN", c.tipo("Lista A", &nan), 1);      // 4
  // The windows get indices 0 to 5 in the order they are added here, which is what the cases'
  // indice field refers to.
  c.finestra("quantita zero", tipoA, 0);                       // 5

  struct Caso {
    const char* nome;
    int indice;
    std::vector<std::string> codici;
    bool perQuantita;
    Liste atteso;
  };
  // With perQuantita, window 0 (quantity 2) repeats its pieces once per unit: 780, 779, 510 twice.
  // Without it, one unit is listed. An unknown code gets an empty list, and a repeated code gets
  // its own list again. Every invalid window still yields one empty list per code.
  const Caso casi[] = {
      {"per quantita", 0, DUE, true, {{780, 779, 510, 780, 779, 510}, {6, 6}}},
      {"per unita", 0, DUE, false, {{780, 779, 510}, {6}}},
      {"quarto lato e codice senza regola", 0, {"TeVo45", "TeVo95", "SI40"}, true,
       {{460, 460}, {}, {2, 2}}},
      {"codice ripetuto", 0, {"TeVo128", "TeVo128"}, false, {{780, 779, 510}, {780, 779, 510}}},
      {"nessun codice", 0, {}, true, {}},
      {"senza tipo", 1, DUE, true, {{}, {}}},
      {"tipo senza plug-in", 2, DUE, true, {{}, {}}},
      {"ingombro corto", 3, DUE, true, {{}, {}}},
      {"ingombro NaN", 4, DUE, true, {{}, {}}},
      {"quantita zero", 5, DUE, true, {{}, {}}},
      {"oltre l'ultimo", 6, DUE, true, {{}, {}}},
      {"negativo", -1, DUE, true, {{}, {}}},
  };
  for (const Caso& k : casi) {
    // Pre-filling with {{99}} shows the call replaces the output instead of appending to it.
    Liste pezzi{{99}};
    c.zendrel->calcolaPezziTevoSerramento(k.indice, k.codici, pezzi, k.perQuantita);
    EXPECT_EQ(pezzi, k.atteso) << k.nome;
  }

  // The other two variants only load the settings.
  c.imposta("QL", {{"assente"}, {"1"}});
  // Index 0 is a valid window and 6 is one past the last. Portoncino sets quartoLato to 0 only for
  // window 0, because its list is "assente" in QL. AltroSerramento sets it to 1 for both.
  for (int indice : {0, 6}) {
    Liste pezzi{{99}};
    c.zendrel->calcolaPezziTevoPortoncino(indice, DUE, pezzi, true);
    EXPECT_EQ(pezzi, (Liste{{}, {}}));
    EXPECT_EQ(c.zendrel->quartoLato, indice == 0 ? 0 : 1);
    // Resetting the flag shows that AltroSerramento sets quartoLato to 1 itself, rather than
    // leaving the value Portoncino set.
    c.zendrel->quartoLato = 0;
    c.zendrel->calcolaPezziTevoAltroSerramento(indice, DUE, pezzi, true);
    EXPECT_EQ(pezzi, (Liste{{}, {}}));
    EXPECT_EQ(c.zendrel->quartoLato, 1);
  }
}

// The QL and LT settings are loaded even when no code is asked for: quartoLato becomes 0 and
// larghezzaTaglio becomes 5.
TEST(PezziSerramento, ImpostazioniLetteAncheSenzaCodici) {
  CommessaProva c;
  TipoProva prova;
  c.finestra("F0", c.tipo("Lista A", &prova), 1);
  c.imposta("QL", {{"assente"}, {"1"}});
  c.imposta("LT", {{"5"}, {"5"}});
  Liste pezzi;
  c.zendrel->calcolaPezziTevoSerramento(0, {}, pezzi, true);
  EXPECT_TRUE(pezzi.empty());
  EXPECT_EQ(c.zendrel->quartoLato, 0);
  EXPECT_EQ(c.zendrel->larghezzaTaglio, 5);
}

TEST(PezziSerramento, QuartoLatoNonDipendeDallOrdine) {
  // QL "assente" for the first list only: a window of the second list gets
  // its fourth side whatever was computed before it.
  CommessaProva c;
  TipoProva prova;
  c.finestra("prima lista", c.tipo("Lista A", &prova), 1);
  c.finestra("seconda lista", c.tipo("Lista B", &prova), 1);
  c.imposta("QL", {{"assente"}, {"1"}});
  const std::vector<std::string> codici{"TeVo45", "SE40"};
  const Liste senza{{}, {4}}, con{{460}, {6}};
  maZendrel& z = *c.zendrel;
  Liste pezzi;
  // The indices alternate between the two windows. A result that carried state over from the
  // previous window would fail on the switches.
  for (int indice : {1, 0, 1, 0, 0, 1}) {
    z.calcolaPezziTevoSerramento(indice, codici, pezzi, true);
    EXPECT_EQ(pezzi, indice == 0 ? senza : con) << "window " << indice;
  }
  std::vector<std::vector<float>> barre;
  std::vector<float> residui;
  // FFD runs between the calls, which checks that packing bars does not change the next window's
  // fourth side.
  z.FFD(6000, barre, residui, {100}, false);
  z.calcolaPezziTevoSerramento(0, codici, pezzi, true);
  EXPECT_EQ(pezzi, senza);
  z.FFD(6000, barre, residui, {100}, false);
  z.calcolaPezziTevoSerramento(1, codici, pezzi, true);
  EXPECT_EQ(pezzi, con);
}

TEST(PezziSerramento, PluginCampione) {
  CommessaProva c;
  // No fourth side for the windows of the first list.
  c.imposta("QL", {{"assente"}, {"1"}});
  TipoInfisso* finestra = pluginCampione("finestra");
  TipoInfisso* porta = pluginCampione("porta");
  ASSERT_NE(finestra, nullptr);
  ASSERT_NE(porta, nullptr);
  struct Caso {
    TipoInfisso* plugin;
    const char* lista;
    float altezza, larghezza;
    int quantita;
    // Sample pieces are height + 30 and width + 60, with the fraction dropped. For example, 1450.9
    // x 1000.5 gives 1480 and 1060. Lista A drops TeVo45 and gives SE40 4 instead of 6. TeVo95 is
    // always empty.
    Liste atteso;  // TeVo128, TeVo45, SE40, SI40, TeVo95
  };
  const Caso casi[] = {
      {finestra, "Lista B", 1200, 800, 1, {{1230, 1230, 860}, {860}, {6}, {2}, {}}},
      {finestra, "Lista B", 1450.9f, 1000.5f, 2, {{1480, 1480, 1060, 1480, 1480, 1060}, {1060, 1060}, {6, 6}, {2, 2}, {}}},
      {finestra, "Lista B", 600, 450, 1, {{630, 630, 510}, {510}, {6}, {2}, {}}},
      {finestra, "Lista A", 1200, 800, 2, {{1230, 1230, 860, 1230, 1230, 860}, {}, {4, 4}, {2, 2}, {}}},
      {porta, "Lista B", 2200, 900, 1, {{2230, 2230, 960}, {960}, {6}, {2}, {}}},
      {porta, "Lista B", 2400, 1250.2f, 3,
       {{2430, 2430, 1310, 2430, 2430, 1310, 2430, 2430, 1310}, {1310, 1310, 1310}, {6, 6, 6},
        {2, 2, 2}, {}}},
      {porta, "Lista A", 2100, 850, 1, {{2130, 2130, 910}, {}, {4}, {2}, {}}},
  };
  for (const Caso& k : casi) {
    // Each case adds a new window, so the window to compute is the last one, at size() - 1.
    classSerramento* s = c.finestra("F", c.tipo(k.lista, k.plugin), k.quantita, k.altezza, k.larghezza);
    Liste pezzi;
    c.zendrel->calcolaPezziTevoSerramento(static_cast<int>(c.commessa->serramenti.size() - 1),
                                          {"TeVo128", "TeVo45", "SE40", "SI40", "TeVo95"}, pezzi,
                                          true);
    EXPECT_EQ(pezzi, k.atteso) << k.lista << " " << s->misure[0].valore << " x "
                               << s->misure[1].valore;
  }
}

TEST(PezziSerramento, ListaDelTipoInfisso) {
  CommessaProva c;
  TipoProva prova;
  classDescrittoreLista doppia;
  doppia.nome = "Lista A";
  c.anagrafica->descrittori.push_back(doppia);  // positions 0 and 2 are "Lista A"
  c.finestra("A", c.tipo("Lista A", &prova), 1);
  c.finestra("B", c.tipo("Lista B", &prova), 1);
  c.finestra("senza tipo", nullptr, 1);
  c.finestra("lista sparita", c.tipo("Lista C", &prova), 1);
  c.finestra("maiuscole", c.tipo("lista b", &prova), 1);
  // Window 0 maps to 2, the later of the two "Lista A" positions. A missing type, an unknown list,
  // a name differing only in case, and any index out of range all give -1.
  const std::pair<int, int> casi[] = {{0, 2}, {1, 1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {-1, -1}};
  for (const auto& [finestra, lista] : casi)
    EXPECT_EQ(c.zendrel->getIdAnagrafica(finestra), lista) << "window " << finestra;
}

TEST(PezziSerramento, MaiPiuUnitaDellaQuantitaMassima) {
  // A quantity the host never lets in (the card and the reader stop at the
  // largest quantity) still gives no more units than that.
  CommessaProva c;
  TipoProva prova;
  c.finestra("F0", c.tipo("Lista A", &prova), std::numeric_limits<int>::max());
  Liste pezzi;
  // Quantity INT_MAX still gives exactly QUANTITA_MASSIMA entries for the single code.
  c.zendrel->calcolaPezziTevoSerramento(0, {"SI40"}, pezzi, true);
  ASSERT_EQ(pezzi.size(), 1u);
  EXPECT_EQ(pezzi[0].size(), static_cast<size_t>(classSerramento::QUANTITA_MASSIMA));
}
