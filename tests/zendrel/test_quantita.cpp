// Quantities, piece counts, bars and boxes of the order proposal.
#include <gtest/gtest.h>

#include <memory>

#include "zendrel/commessaProva.h"
#include "zendrel/pianoBarre.h"

namespace {

// A plug-in object whose fourth side ("TeVo45") is one piece of the given
// length.
std::unique_ptr<TipoProva> quartoLatoLungo(float pezzo) {
  // Setting ingombro[2] to the wanted length minus 60 yields one TeVo45 piece of exactly that
  // length; for example, a value of 400 gives a 460 mm piece, as the plug-in case in
  // test_regolePezzi shows.
  auto t = std::make_unique<TipoProva>();
  t->ingombro[2] = pezzo - 60;
  return t;
}

}  // namespace

// The expected numbers follow from three F0 windows, each giving the pieces 780, 779 and 510 of
// TeVo128, 2 of SI40 and 6 of SE40; the "nuova" window has no type and adds nothing.
TEST(Proposta, QuantitaENumeri) {
  CommessaProva c;
  TipoProva prova;
  c.prodotto("TeVo128", 6000, 6, "barra");
  c.prodotto("SI40", 0, 50);
  c.prodotto("TeVo95", 6000, 6, "barra");
  c.prodotto("SE40", 0, 100);
  c.finestra("F0", c.tipo("Lista A", &prova), 3);
  c.finestra("nuova", nullptr, 5);
  maZendrel& z = *c.zendrel;

  // 780 + 779 + 510 = 2069 mm per window, so 6207 for three windows; SE40 gives 3 x 6, and an
  // unknown code gives 0.
  EXPECT_EQ(z.calcolaQuantitaSommate("TeVo128"), 3 * 2069);
  EXPECT_EQ(z.calcolaQuantitaSommate("SE40"), 18);
  EXPECT_EQ(z.calcolaQuantitaSommate("altro"), 0);

  std::vector<std::string> codici{"x"};
  std::vector<int> quantita{1, 2};
  // Both output vectors are overwritten in catalogue order, whatever their size was before the
  // call.
  z.calcolaQuantita(codici, quantita);
  EXPECT_EQ(codici, (std::vector<std::string>{"TeVo128", "SI40", "TeVo95", "SE40"}));
  EXPECT_EQ(quantita, (std::vector<int>{6207, 6, 0, 18}));

  // 3 x (780, 779, 510) with 3 mm cuts: 6234 mm, two 6000 mm bars.
  std::vector<int> numeri{7};
  z.calcolaNumeroPezzi(codici, numeri);
  EXPECT_EQ(codici, (std::vector<std::string>{"TeVo128", "SI40", "TeVo95", "SE40"}));
  // Bar products are counted in bars, while SI40 and SE40 keep their piece counts; TeVo95 has no
  // pieces and needs no bars.
  EXPECT_EQ(numeri, (std::vector<int>{2, 6, 0, 18}));
  // Pieces come out window by window, in each window's own order.
  EXPECT_EQ(z.raccogliPezziBarra("TeVo128"),
            (std::vector<float>{780, 779, 510, 780, 779, 510, 780, 779, 510}));
}

TEST(Proposta, BarreDellaMiglioreDelleDueEuristiche) {
  // MFFD needs 5 bars of 1000 mm for these pieces, FFD 4.
  const std::vector<float> pezzi{170, 210, 320, 560, 770, 800, 880};
  struct Caso {
    const char* nome;
    int lunghezza;  // 0: the code is not in the catalogue
    const char* taglio;
    int attese;
  };
  // With no bar length each piece takes its own bar, which is why that case expects 7.
  const Caso casi[] = {
      {"la minore delle due", 1000, "3", 4},
      {"senza lunghezza di barra: una per pezzo", 0, "3", 7},
      {"taglio 0", 1000, "0", 4},
      {"taglio 40", 1000, "40", 5},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    CommessaProva c;
    if (k.lunghezza) c.prodotto("TeVo45", k.lunghezza, 6, "barra");
    // The same cut width is given in both entries; 40 mm raises the count to 5, while 0 and 3 mm
    // leave it at 4.
    c.imposta("LT", {{k.taglio}, {k.taglio}});
    std::vector<std::unique_ptr<TipoProva>> tipi;
    for (float p : pezzi) {
      tipi.push_back(quartoLatoLungo(p));
      c.finestra("F", c.tipo("Lista B", tipi.back().get()), 1);
    }
    c.finestra("senza tipo", nullptr, 1);
    EXPECT_EQ(c.zendrel->calcolaPezziBarra("TeVo45"), k.attese);
    // A code with no pieces needs no bars, whether or not it is in the catalogue.
    EXPECT_EQ(c.zendrel->calcolaPezziBarra("TeVo95"), 0);

    std::vector<std::vector<float>> barre;
    std::vector<float> residui;
    // Both plans are checked even when the bar length is 0.
    c.zendrel->MFFD(static_cast<float>(k.lunghezza), barre, residui, pezzi, false);
    verificaPiano(static_cast<float>(k.lunghezza), static_cast<float>(c.zendrel->larghezzaTaglio),
                  pezzi, barre, residui);
    c.zendrel->FFD(static_cast<float>(k.lunghezza), barre, residui, pezzi, false);
    verificaPiano(static_cast<float>(k.lunghezza), static_cast<float>(c.zendrel->larghezzaTaglio),
                  pezzi, barre, residui);
  }
}

TEST(Proposta, Scatole) {
  struct Prodotto {
    const char* codice;
    int lunghezza, perScatola;
  };
  struct Caso {
    const char* nome;
    std::vector<Prodotto> catalogo;
    int quantita;  // of the one window
    std::vector<int> numeri, scatole;
  };
  // Box counts are the piece or bar counts divided by the pieces per box and rounded up, for
  // example 6 / 5 = 2 and 18 / 6 = 3. A zero or negative per-box value means one item per box.
  // With a repeated code, the last entry's per-box value applies to both entries: 12 / 4 = 3.
  const Caso casi[] = {
      {"codice ripetuto: decide l'ultimo", {{"SE40", 0, 10}, {"SE40", 0, 4}}, 2, {12, 12}, {3, 3}},
      {"arrotondate in su", {{"SI40", 0, 5}, {"SE40", 0, 6}}, 3, {6, 18}, {2, 3}},
      // 460 mm pieces in 400 mm bars: one bar each.
      {"sette barre, tre per scatola", {{"TeVo45", 400, 3}}, 7, {7}, {3}},
      {"niente da ordinare", {{"TeVo95", 6000, 6}, {"altro", 0, 0}}, 2, {0, 0}, {0, 0}},
      {"senza pezzi per scatola: uno per scatola", {{"SI40", 0, 0}, {"SE40", 0, -4}}, 3,
       {6, 18}, {6, 18}},
      {"catalogo vuoto", {}, 1, {}, {}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    CommessaProva c;
    TipoProva prova;
    for (const Prodotto& p : k.catalogo) c.prodotto(p.codice, p.lunghezza, p.perScatola);
    c.finestra("F0", c.tipo("Lista A", &prova), k.quantita);
    // A window with no type adds nothing to any count.
    c.finestra("nuova", nullptr, 4);
    // Whatever the caller passes is replaced.
    std::vector<std::string> codici{"z"};
    std::vector<int> numeri{99, 98, 97};
    std::vector<int> scatole{5};
    c.zendrel->calcolaScatole(codici, numeri, scatole);
    ASSERT_EQ(codici.size(), k.catalogo.size());
    for (size_t i = 0; i < codici.size(); ++i) EXPECT_EQ(codici[i], k.catalogo[i].codice);
    EXPECT_EQ(numeri, k.numeri);
    EXPECT_EQ(scatole, k.scatole);
  }
}
