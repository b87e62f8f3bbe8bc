#pragma once
// What every packing plan must keep: each piece placed exactly once, each
// bar's residue its length less its pieces and a cut per piece, and no bar
// over its length by more than one cut unless it holds a single piece longer
// than the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

inline void verificaPiano(float lunghezza, float taglio, std::vector<float> pezzi,
                          const std::vector<std::vector<float>>& barre,
                          const std::vector<float>& residui) {
  ASSERT_EQ(barre.size(), residui.size());
  std::vector<float> posati;
  for (size_t i = 0; i < barre.size(); ++i) {
    const std::vector<float>& barra = barre[i];
    ASSERT_FALSE(barra.empty()) << "bar " << i;
    double occupato = 0;
    for (float p : barra) {
      posati.push_back(p);
      occupato += p + taglio;
    }
    EXPECT_DOUBLE_EQ(residui[i], lunghezza - occupato) << "bar " << i;
    const bool fuoriMisura = barra.size() == 1 && barra[0] > lunghezza;
    if (!fuoriMisura) {
      EXPECT_GE(residui[i], -taglio) << "bar " << i;
    }
  }
  std::sort(pezzi.begin(), pezzi.end());
  std::sort(posati.begin(), posati.end());
  EXPECT_EQ(posati, pezzi);
}
