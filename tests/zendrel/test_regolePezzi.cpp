// Piece lengths and counts of one window from its outline.
#include <gtest/gtest.h>

#include <limits>

#include "zendrel/regolePezzi.h"

namespace {

using Liste = std::vector<std::vector<int>>;
// These invalid values make aggiungiPezzi produce no pieces for any code.
const float NAN_F = std::numeric_limits<float>::quiet_NaN();
const float INF_F = std::numeric_limits<float>::infinity();
const std::vector<float> INGOMBRO{500.0f, 600.0f, 400.0f, 450.0f, 750.7f, 749.2f};

// Returns a copy of INGOMBRO with a single measure replaced, so each case spoils exactly one
// value.
std::vector<float> con(size_t posizione, float valore) {
  std::vector<float> v = INGOMBRO;
  v[posizione] = valore;
  return v;
}

struct Caso {
  const char* nome;
  std::vector<float> ingombro;
  std::vector<std::string> codici;
  // With 0, TeVo45 gets no piece at all.
  int quartoLato;
  // The number of times the window's pieces are repeated; zero or negative gives nothing.
  int volte;
  Liste atteso;
};

// Each code gets its own list, in the same order as codici, and a repeated code gets a full list
// each time. Codes are matched exactly, including case and spaces. A short, NaN, infinite,
// negative or too-large measure empties every list, while NaN in an unused position does not. For
// example, 2147483520 + 60 = 2147483580 still fits in an int.
const Caso CASI[] = {
    {"per quantita", INGOMBRO, {"TeVo128", "SE40"}, 1, 2,
     {{780, 779, 510, 780, 779, 510}, {6, 6}}},
    {"una volta", INGOMBRO, {"TeVo128", "SE40"}, 1, 1, {{780, 779, 510}, {6}}},
    {"senza quarto lato", INGOMBRO, {"TeVo45", "SE40", "SI40"}, 0, 1, {{}, {4}, {2}}},
    {"quarto lato", INGOMBRO, {"TeVo45", "TeVo95", "SI40"}, 1, 3, {{460, 460, 460}, {}, {2, 2, 2}}},
    {"codice ripetuto", INGOMBRO, {"TeVo128", "altro", "TeVo128"}, 1, 1,
     {{780, 779, 510}, {}, {780, 779, 510}}},
    {"codici confrontati esatti", INGOMBRO, {"tevo128", "SE40 "}, 1, 1, {{}, {}}},
    {"nessun codice", INGOMBRO, {}, 1, 1, {}},
    {"quantita zero", INGOMBRO, {"TeVo128", "SE40"}, 1, 0, {{}, {}}},
    {"quantita negativa", INGOMBRO, {"TeVo128", "SE40"}, 1, -2, {{}, {}}},
    {"misure non usate", con(0, NAN_F), {"TeVo45"}, 1, 1, {{460}}},
    {"ingombro corto", {500, 600, 400, 450, 750}, {"TeVo128", "SE40"}, 1, 1, {{}, {}}},
    {"NaN", con(3, NAN_F), {"TeVo128", "SE40"}, 1, 1, {{}, {}}},
    {"infinito", con(4, INF_F), {"TeVo128", "SI40"}, 1, 1, {{}, {}}},
    {"negativo", con(5, -1.0f), {"TeVo128", "SE40"}, 1, 1, {{}, {}}},
    {"oltre l'intero", con(2, 3e9f), {"TeVo45", "SE40"}, 1, 1, {{}, {}}},
    {"al limite dell'intero", con(2, 2147483520.0f), {"TeVo45"}, 1, 1, {{2147483580}}},
};

}  // namespace

TEST(RegolePezzi, PezziDaIngombro) {
  for (const Caso& c : CASI) {
    SCOPED_TRACE(c.nome);
    // The result starts with one empty list per code, so an empty codici gives an empty result.
    Liste pezzi(c.codici.size());
    regoleTevo::aggiungiPezzi(c.ingombro, c.codici, c.quartoLato, c.volte, pezzi);
    EXPECT_EQ(pezzi, c.atteso);
  }
}
