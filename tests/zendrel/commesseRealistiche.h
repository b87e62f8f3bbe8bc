#pragma once
// Job orders of the sizes a workshop sees: windows 500-1800 mm wide and
// 600-1700 high, French windows and doors 700-1600 wide and 2000-2500 high,
// 1 to 6 of each, drawn from a fixed seed so every run sees the same orders.
#include <random>
#include <string>
#include <vector>

#include "zendrel/regolePezzi.h"

struct SerramentoCampione {
  float larghezza;
  float altezza;
  int quantita;
};

inline std::vector<SerramentoCampione> commessaRealistica(size_t serramenti, unsigned seme) {
  std::mt19937 caso(seme);
  auto tra = [&caso](int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso); };
  std::vector<SerramentoCampione> commessa;
  for (size_t i = 0; i < serramenti; ++i) {
    SerramentoCampione s;
    const bool porta = tra(0, 3) == 0;
    // Measures in steps of 5 mm, as they are taken on site.
    s.larghezza = static_cast<float>(porta ? tra(140, 320) * 5 : tra(100, 360) * 5);
    s.altezza = static_cast<float>(porta ? tra(400, 500) * 5 : tra(120, 340) * 5);
    s.quantita = tra(0, 2) == 0 ? tra(2, 6) : 1;
    commessa.push_back(s);
  }
  return commessa;
}

// The pieces of one code over the job order, each window's quantity times,
// by the module's rules for a rectangular outline (fourth side present).
inline std::vector<float> pezziDelCodice(const std::vector<SerramentoCampione>& commessa,
                                         const std::string& codice) {
  std::vector<float> pezzi;
  for (const SerramentoCampione& s : commessa) {
    std::vector<std::vector<int>> liste(1);
    const float A = s.altezza, L = s.larghezza;
    regoleTevo::aggiungiPezzi({A, A, L, L, A, A}, {codice}, 1, s.quantita, liste);
    for (int v : liste[0]) pezzi.push_back(static_cast<float>(v));
  }
  return pezzi;
}

// About n pieces of "TeVo128": windows are added until there are n.
inline std::vector<float> pezziRealistici(size_t n, unsigned seme) {
  std::vector<float> pezzi;
  unsigned giro = 0;
  while (pezzi.size() < n) {
    for (float p : pezziDelCodice(commessaRealistica(50, seme + giro++), "TeVo128")) {
      if (pezzi.size() == n) break;
      pezzi.push_back(p);
    }
  }
  return pezzi;
}
