#pragma once
// Packing of pieces into stock bars of one length, with a saw cut charged per
// piece. A piece fits a bar when the bar's residue is at least the piece; the
// cut is not part of that test, so a residue can end below 0 by less than the
// cut, and a bar holding one piece longer than the bar has a residue below
// -taglio.
#include <vector>

namespace impaccamento {

using Barre = std::vector<std::vector<float>>;

// Both take the pieces sorted ascending and fill the bars (pieces in placing
// order) and their residues, one entry per bar in opening order. Each search
// for a bar or a piece is logarithmic, so n pieces pack in O(n log n).
//
// Best fit decreasing: each piece, from the largest, goes to the bar with the
// smallest residue that takes it (at most the bar length; the later bar on
// equal residues), or opens a bar.
void FFD(float lunghezza, float taglio, const std::vector<float>& crescenti, Barre& barre,
         std::vector<float>& residui);
// Modified first fit decreasing: the pieces longer than half the bar open a
// bar each; each such bar takes the longest piece between a third and half
// that fits, or else a pair of pieces between a sixth and a third; the bars
// are then filled in order; the rest goes first fit into new bars.
void MFFD(float lunghezza, float taglio, const std::vector<float>& crescenti, Barre& barre,
          std::vector<float>& residui);

}  // namespace impaccamento
