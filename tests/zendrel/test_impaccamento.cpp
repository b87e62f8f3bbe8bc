// Packing pieces into stock bars: both heuristics, plan by plan.
#include <gtest/gtest.h>

#include <algorithm>

#include "zendrel/commesseRealistiche.h"
#include "zendrel/impaccamento.h"
#include "zendrel/pianoBarre.h"

namespace {

using Barre = impaccamento::Barre;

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
