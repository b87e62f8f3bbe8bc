// Packing pieces into stock bars: both heuristics, plan by plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "zendrel/commesseRealistiche.h"
#include "zendrel/impaccamento.h"
#include "zendrel/impaccamentoRiferimento.h"
#include "zendrel/pianoBarre.h"

namespace {

using Barre = impaccamento::Barre;

// A plan: each bar as its list of pieces, and one residue per bar in the same order.
struct Piano {
  Barre barre;
  std::vector<float> residui;
};

struct Caso {
  const char* nome;
  float lunghezza;
  float taglio;
  std::vector<float> pezzi;
  Piano ffd;
  Piano mffd;
};

// A bar's residue is its length minus each piece and one cut per piece, and a piece fits while it
// is no longer than the residue. 6000 − 3003 leaves 2997, so 2997 still fits and ends at −3. With
// 600 + 200 the residue is 194 and 197 does not fit. With equal residues of 397, FFD puts the 300
// in the later bar. A bar of length 0 or a piece longer than the bar gives one bar per piece with
// a negative residue.
const Caso CASI[] = {
    {"ultimo pezzo a filo", 6000, 3, {3000, 2997}, {{{3000, 2997}}, {-3}}, {{{3000, 2997}}, {-3}}},
    {"due barre", 6000, 3, {3001, 3000}, {{{3001}, {3000}}, {2996, 2997}},
     {{{3001}, {3000}}, {2996, 2997}}},
    {"medio, poi il resto in una barra nuova", 1000, 3, {600, 350, 200, 180, 100},
     {{{600, 350}, {200, 180, 100}}, {44, 511}}, {{{600, 350}, {200, 180, 100}}, {44, 511}}},
    {"minuti nella barra grande", 1000, 3, {600, 150, 100}, {{{600, 150, 100}}, {141}},
     {{{600, 150, 100}}, {141}}},
    {"residui uguali: vince la barra dopo", 1000, 3, {600, 600, 300},
     {{{600}, {600, 300}}, {397, 94}}, {{{600, 300}, {600}}, {94, 397}}},
    {"coppia che senza taglio sfora", 1000, 3, {600, 200, 197},
     {{{600, 200}, {197}}, {194, 800}}, {{{600, 200}, {197}}, {194, 800}}},
    {"coppia col taglio", 1000, 3, {600, 200, 190}, {{{600, 200, 190}}, {1}},
     {{{600, 190, 200}}, {1}}},
    {"barra senza lunghezza", 0, 3, {100, 50}, {{{100}, {50}}, {-103, -53}},
     {{{100}, {50}}, {-103, -53}}},
    {"pezzo piu lungo della barra", 6000, 3, {7000, 100}, {{{7000}, {100}}, {-1003, 5897}},
     {{{7000}, {100}}, {-1003, 5897}}},
    {"senza taglio", 1000, 0, {500, 500}, {{{500, 500}}, {0}}, {{{500, 500}}, {0}}},
    {"taglio 5", 1000, 5, {500, 495}, {{{500, 495}}, {-5}}, {{{500, 495}}, {-5}}},
    {"nessun pezzo", 6000, 3, {}, {}, {}},
    // Two bars suffice (2998 + 1798 + 1198 and 2398 + 1798 + 1798, cuts
    // included); both heuristics need three.
    {"caso noto", 6000, 3, {2998, 2398, 1798, 1798, 1798, 1198},
     {{{2998, 2398}, {1798, 1798, 1798}, {1198}}, {598, 597, 4799}},
     {{{2998, 2398}, {1798, 1798, 1798}, {1198}}, {598, 597, 4799}}},
};

// The heuristics get the pieces ascending. The plan is prefilled with 999 so that any bar or
// residue left over from before shows in the comparison. verificaPiano checks the plan against the
// pieces in their given order.
void verifica(const Caso& c, const Piano& atteso,
              void (*impacca)(float, float, const std::vector<float>&, Barre&,
                              std::vector<float>&)) {
  std::vector<float> crescenti = c.pezzi;
  std::sort(crescenti.begin(), crescenti.end());
  Piano piano{{{999}}, {999}};  // whatever was there goes
  impacca(c.lunghezza, c.taglio, crescenti, piano.barre, piano.residui);
  EXPECT_EQ(piano.barre, atteso.barre);
  EXPECT_EQ(piano.residui, atteso.residui);
  verificaPiano(c.lunghezza, c.taglio, c.pezzi, piano.barre, piano.residui);
}

}  // namespace

TEST(Impaccamento, PianiDelleDueEuristiche) {
  for (const Caso& c : CASI) {
    SCOPED_TRACE(c.nome);
    {
      SCOPED_TRACE("FFD");
      verifica(c, c.ffd, impaccamento::FFD);
    }
    {
      SCOPED_TRACE("MFFD");
      verifica(c, c.mffd, impaccamento::MFFD);
    }
  }
}

// Three seeds, three sizes and two codes make 18 sets, plus three of plain pieces. FFD writes into
// the vectors MFFD has just filled, so it must replace what it finds.
TEST(Impaccamento, PianiValidiSuCommesseRealistiche) {
  // The job orders and piece sets the benchmark measures.
  std::vector<std::pair<std::string, std::vector<float>>> insiemi;
  for (unsigned seme = 1; seme <= 3; ++seme)
    for (size_t serramenti : {10, 40, 150}) {
      const std::vector<SerramentoCampione> commessa = commessaRealistica(serramenti, seme);
      for (const char* codice : {"TeVo128", "TeVo45"})
        insiemi.emplace_back(std::to_string(serramenti) + " serramenti/" + std::to_string(seme) +
                                 " " + codice,
                             pezziDelCodice(commessa, codice));
    }
  for (size_t n : {100, 1000, 10000})
    insiemi.emplace_back(std::to_string(n) + " pezzi", pezziRealistici(n, 7));
  for (auto& [nome, pezzi] : insiemi) {
    SCOPED_TRACE(nome);
    ASSERT_FALSE(pezzi.empty());
    std::sort(pezzi.begin(), pezzi.end());
    Barre barre;
    std::vector<float> residui;
    impaccamento::MFFD(6000, 3, pezzi, barre, residui);
    verificaPiano(6000, 3, pezzi, barre, residui);
    impaccamento::FFD(6000, 3, pezzi, barre, residui);
    verificaPiano(6000, 3, pezzi, barre, residui);
  }
}

TEST(Impaccamento, StessiPianiDellaScansioneLineare) {
  // Random orders of every shape: few or many pieces, every length class,
  // repeated lengths, pieces longer than the bar, bars without length, cuts
  // of 0 to 40 mm. Both heuristics must give the bars, their order, their
  // pieces and their residues of the plain scan, float for float.
  std::mt19937 caso(20240611);
  // A fixed seed makes each run draw the same orders.
  auto tra = [&caso](int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso); };
  const float lunghezze[] = {6000, 1000, 997, 0};
  const float tagli[] = {3, 0, 5, 40};
  for (int ordine = 0; ordine < 4000; ++ordine) {
    const float L = lunghezze[tra(0, 3)];
    const float k = tagli[tra(0, 3)];
    // Every hundredth order has 500 to 2000 pieces, the others up to 60.
    const int quanti = ordine % 100 == 0 ? tra(500, 2000) : tra(0, 60);
    // A few lengths repeated often, or lengths spread over the classes.
    const bool ripetuti = tra(0, 2) == 0;
    std::vector<float> scelta;
    for (int v = 0; v < 5; ++v) scelta.push_back(static_cast<float>(tra(30, 3500)));
    std::vector<float> pezzi;
    for (int n = 0; n < quanti; ++n) {
      // Spread lengths run from 1 to 7000 scaled by L/6000, so some exceed the bar; bars of length
      // 0 use the 6000 scale. One piece in ten gets half a millimetre added.
      float p = ripetuti ? scelta[static_cast<size_t>(tra(0, 4))]
                         : static_cast<float>(tra(1, 7000)) * (L > 0 ? L : 6000) / 6000;
      if (tra(0, 9) == 0) p += 0.5f;
      pezzi.push_back(p);
    }
    std::sort(pezzi.begin(), pezzi.end());
    SCOPED_TRACE("ordine " + std::to_string(ordine) + ", " + std::to_string(quanti) +
                 " pezzi, barra " + std::to_string(L) + ", taglio " + std::to_string(k));
    for (bool modificato : {false, true}) {
      Barre barre, attese;
      std::vector<float> residui, residuiAttesi;
      if (modificato) {
        impaccamento::MFFD(L, k, pezzi, barre, residui);
        riferimento::MFFD(L, k, pezzi, attese, residuiAttesi);
      } else {
        impaccamento::FFD(L, k, pezzi, barre, residui);
        riferimento::FFD(L, k, pezzi, attese, residuiAttesi);
      }
      // ASSERT stops at the first order that differs.
      ASSERT_EQ(barre, attese) << (modificato ? "MFFD" : "FFD");
      ASSERT_EQ(residui, residuiAttesi) << (modificato ? "MFFD" : "FFD");
    }
  }
}
