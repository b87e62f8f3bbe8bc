#pragma once
// The packing as first written: every search a linear scan over the open
// bars, every placement a shift of the class lists. Kept as the reference the
// packing's plans are compared with.
#include <cstddef>
#include <vector>

namespace riferimento {

using Barre = std::vector<std::vector<float>>;

// The bars being filled: pieces and residues in step.
struct Piano {
  float lunghezza;
  float taglio;
  Barre& barre;
  std::vector<float>& residui;

  void apri(float pezzo) {
    barre.push_back({pezzo});
    residui.push_back(lunghezza - pezzo - taglio);
  }
  void metti(size_t barra, float pezzo) {
    barre[barra].push_back(pezzo);
    residui[barra] -= pezzo + taglio;
  }
  bool entra(size_t barra, float pezzo) const { return residui[barra] >= pezzo; }
};

inline void FFD(float lunghezza, float taglio, const std::vector<float>& crescenti, Barre& barre,
                std::vector<float>& residui) {
  barre.clear();
  residui.clear();
  Piano piano{lunghezza, taglio, barre, residui};
  for (auto it = crescenti.rbegin(); it != crescenti.rend(); ++it) {
    const float pezzo = *it;
    size_t scelta = residui.size();
    for (size_t i = 0; i < residui.size(); ++i) {
      const float r = residui[i];
      if (r >= pezzo && r <= lunghezza && (scelta == residui.size() || r <= residui[scelta]))
        scelta = i;
    }
    if (scelta < residui.size())
      piano.metti(scelta, pezzo);
    else
      piano.apri(pezzo);
  }
}

inline void MFFD(float lunghezza, float taglio, const std::vector<float>& crescenti,
                 Barre& barre, std::vector<float>& residui) {
  barre.clear();
  residui.clear();
  Piano piano{lunghezza, taglio, barre, residui};

  // The four length classes, each from the longest down.
  std::vector<float> grandi, medi, piccoli, minuti;
  const float meta = lunghezza / 2, terzo = lunghezza / 3, sesto = lunghezza / 6;
  for (auto it = crescenti.rbegin(); it != crescenti.rend(); ++it) {
    if (*it > meta)
      grandi.push_back(*it);
    else if (*it > terzo)
      medi.push_back(*it);
    else if (*it > sesto)
      piccoli.push_back(*it);
    else
      minuti.push_back(*it);
  }

  // Every large piece opens its own bar.
  for (float pezzo : grandi) piano.apri(pezzo);
  const size_t barreGrandi = barre.size();
  std::vector<bool> conMedio(barreGrandi, false);

  // Each large bar takes the longest medium piece that fits.
  for (size_t i = 0; i < barreGrandi; ++i) {
    for (size_t j = 0; j < medi.size(); ++j) {
      if (!piano.entra(i, medi[j])) continue;
      piano.metti(i, medi[j]);
      medi.erase(medi.begin() + static_cast<std::ptrdiff_t>(j));
      conMedio[i] = true;
      break;
    }
  }

  // From the last, a bar without a medium piece takes a pair of small ones:
  // the shortest and the longest that fits with it, saw cut between them
  // included.
  for (size_t i = barreGrandi; i-- > 0;) {
    if (conMedio[i] || piccoli.size() < 2) continue;
    const size_t ultimo = piccoli.size() - 1;
    const float corto = piccoli[ultimo];
    if (residui[i] < corto + piccoli[ultimo - 1] + taglio) continue;
    for (size_t j = 0; j < ultimo; ++j) {
      if (residui[i] < piccoli[j] + corto + taglio) continue;
      const float secondo = piccoli[j];
      piano.metti(i, corto);
      piano.metti(i, secondo);
      piccoli.pop_back();
      piccoli.erase(piccoli.begin() + static_cast<std::ptrdiff_t>(j));
      break;
    }
  }

  // Fill the large bars in order, class by class.
  std::vector<float>* classi[] = {&medi, &piccoli, &minuti};
  for (size_t i = 0; i < barreGrandi; ++i) {
    for (std::vector<float>* classe : classi) {
      for (size_t j = 0; j < classe->size();) {
        if (piano.entra(i, (*classe)[j])) {
          piano.metti(i, (*classe)[j]);
          classe->erase(classe->begin() + static_cast<std::ptrdiff_t>(j));
        } else {
          ++j;
        }
      }
    }
  }

  // What is left goes first fit into new bars only.
  for (std::vector<float>* classe : classi) {
    for (float pezzo : *classe) {
      size_t i = barreGrandi;
      while (i < barre.size() && !piano.entra(i, pezzo)) ++i;
      if (i < barre.size())
        piano.metti(i, pezzo);
      else
        piano.apri(pezzo);
    }
  }
}
}  // namespace riferimento
