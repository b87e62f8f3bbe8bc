/*
 * Measures and transforms drawings held as lists of numeric primitives, together with boxes that
 * move with them. tipoUtile is the gate every transform passes each primitive through: only a kind
 * with enough numbers is touched. The predicates ancorato, arco, angolato and aPunti group the
 * kinds by which of their numbers are positions and which are angles. Mirroring and turning first
 * measure the bounding box with ingombroPrimitive, before any change. They then move every point
 * within that W x H box, so one measurement serves all primitives and boxes.
 */
#include "common/funzioniGeometria.h"

#include <algorithm>
#include <cmath>

namespace {

using Primitiva = std::vector<float>;
using Disegno = std::vector<Primitiva>;

// The kind of a primitive that holds every number its kind needs; -1 for any
// other (empty, not a number, too short, or a kind nothing is done to).
int tipoUtile(const Primitiva& p) {
  // Finiteness and range are checked before the cast, so the conversion to int is defined and the
  // index into necessari stays in bounds.
  if (p.empty() || !std::isfinite(p[0]) || p[0] < 0 || p[0] >= 9) return -1;
  const int tipo = static_cast<int>(p[0]);
  // The minimum element count for each kind, with kind and colour included. Kind 4 needs only
  // those two; kind 5 is refused below whatever its length.
  static const size_t necessari[9] = {6, 6, 7, 6, 2, 0, 6, 7, 6};
  if (tipo == 5 || p.size() < necessari[tipo]) return -1;
  return tipo;
}

// Kinds whose position is the single point at elements 2 and 3; a move shifts only that point.
bool ancorato(int tipo) { return tipo == 0 || tipo == 2 || tipo == 3 || tipo == 6 || tipo == 7 || tipo == 8; }
bool arco(int tipo) { return tipo == 2 || tipo == 7; }
bool angolato(int tipo) { return tipo == 3 || tipo == 8; }
// Kinds whose elements from 2 on are all x, y pairs.
bool aPunti(int tipo) { return tipo == 1 || tipo == 4; }

// Applies f to every point (j, j + 1), j = 2, 4, ..., while both exist.
template <typename F>
void ognipunto(Primitiva& p, F f) {
  for (size_t j = 2; j + 1 < p.size(); j += 2) f(p[j], p[j + 1]);
}

void larghezzaAltezza(const Disegno& disegno, float& w, float& h) {
  float minimo[2], massimo[2];
  ingombroPrimitive(minimo, massimo, disegno);
  w = massimo[0] - minimo[0];
  h = massimo[1] - minimo[1];
}

// The turns of a drawing: the point (x, y) in a box of W x H.
enum class Giro { nessuno, quartoA, quartoB, mezzo };

Giro giroDi(int modo, int direzione) {
  if ((modo == 3 && direzione == 1) || (modo == 1 && direzione == 2)) return Giro::quartoA;
  if ((modo == 1 && direzione == 1) || (modo == 3 && direzione == 2)) return Giro::quartoB;
  if (modo == 0) return Giro::mezzo;
  return Giro::nessuno;
}

}  // namespace

void ingombroPrimitive(float minimo[2], float massimo[2], std::vector<std::vector<float>> primitive) {
  // Starting at zero is what keeps the origin inside the box.
  minimo[0] = minimo[1] = 0;
  massimo[0] = massimo[1] = 0;
  auto includi = [&](float x, float y) {
    minimo[0] = std::min(minimo[0], x);
    massimo[0] = std::max(massimo[0], x);
    minimo[1] = std::min(minimo[1], y);
    massimo[1] = std::max(massimo[1], y);
  };
  for (const auto& p : primitive) {
    switch (tipoUtile(p)) {
      case 0:
        includi(p[2], p[3]);
        includi(p[2] + p[4], p[3] + p[5]);
        break;
      case 1:
        includi(p[2], p[3]);
        includi(p[4], p[5]);
        break;
      case 2:
      case 7:
        // The full square of the circle is taken, whatever the arc's angles.
        includi(p[2] - p[4], p[3] - p[4]);
        includi(p[2] + p[4], p[3] + p[4]);
        break;
      case 4:
        // The last pair closes the polygon on its first point: left out.
        for (size_t j = 2; j + 1 < p.size() - 1; j += 2) includi(p[j], p[j + 1]);
        break;
      case 6:
        includi(p[2] - p[4], p[3] - p[5]);
        includi(p[2] + p[4], p[3] + p[5]);
        break;
      // Numbers (kinds 3 and 8) do not widen the box, and a line counts only its first two points.
      default:
        break;
    }
  }
}

void traslaPrimitive(int asse, float delta, std::vector<std::vector<float>>& primitive,
                     std::vector<std::vector<float>>& punti) {
  if (asse != 1 && asse != 2) return;
  // k picks element 0 or 1 of a pair: asse 1 moves x, asse 2 moves y.
  const size_t k = asse == 1 ? 0 : 1;
  for (auto& p : primitive) {
    const int tipo = tipoUtile(p);
    if (ancorato(tipo)) {
      p[2 + k] += delta;
    } else if (aPunti(tipo)) {
      ognipunto(p, [&](float& x, float& y) { (k == 0 ? x : y) += delta; });
    }
  }
  for (auto& punto : punti)
    if (punto.size() > k) punto[k] += delta;
}

void specchiaPrimitive(int asse, std::vector<std::vector<float>>& primitive,
                       std::vector<std::vector<float>>& vertici, std::vector<float>& altezze,
                       std::vector<float>& larghezze) {
  if (asse != 1 && asse != 2) return;
  float w, h;
  // Measured before any primitive changes, so every primitive is mirrored within the same box.
  larghezzaAltezza(primitive, w, h);
  const bool orizzontale = asse == 1;
  auto specchia = [&](float& x, float& y) {
    if (orizzontale)
      x = w - x;
    else
      y = h - y;
  };
  for (auto& p : primitive) {
    const int tipo = tipoUtile(p);
    if (tipo == 0) {
      if (orizzontale)
        p[2] = w - p[2] - p[4];
      else
        p[3] = h - p[3] - p[5];
    } else if (aPunti(tipo)) {
      ognipunto(p, specchia);
    } else if (tipo >= 0) {
      if (arco(tipo)) {
        // The new start comes from the old end, and the new end from the old start.
        const float a1 = p[5], a2 = p[6];
        p[5] = orizzontale ? -a2 : 180 - a2;
        p[6] = orizzontale ? -a1 : 180 - a1;
      }
      // Ellipses and numbers mirror only their centre or position; their radii and angles stay as
      // they are.
      specchia(p[2], p[3]);
    }
  }
  // Only indices present in all three lists are mirrored, and a corner with fewer than two numbers
  // is passed over.
  const size_t n = std::min({vertici.size(), altezze.size(), larghezze.size()});
  for (size_t i = 0; i < n; ++i) {
    if (vertici[i].size() < 2) continue;
    if (orizzontale) {
      vertici[i][0] = w - vertici[i][0];
      // The corner is mirrored and the extent negated, so the box reaches back over the mirrored
      // span: a corner at 2 with width 3 becomes 8 with width -3.
      larghezze[i] = -larghezze[i];
    } else {
      vertici[i][1] = h - vertici[i][1];
      altezze[i] = -altezze[i];
    }
  }
}

void ruotaPrimitive(int modo, int direzione, std::vector<std::vector<float>>& primitive,
                    std::vector<std::vector<float>>& vertici, std::vector<float>& altezze,
                    std::vector<float>& larghezze) {
  const Giro giro = giroDi(modo, direzione);
  if (giro == Giro::nessuno) return;
  float w, h;
  // As for mirroring, the box is measured once before any change.
  larghezzaAltezza(primitive, w, h);
  const bool quarto = giro != Giro::mezzo;
  const float deltaAngolo = giro == Giro::quartoA ? -90.0f : giro == Giro::quartoB ? 90.0f : -180.0f;
  auto ruota = [&](float& x, float& y) {
    const float vx = x, vy = y;
    switch (giro) {
      case Giro::quartoA: x = h - vy; y = vx; break;
      case Giro::quartoB: x = vy; y = w - vx; break;
      default: x = w - vx; y = h - vy; break;
    }
  };
  // A box (corner x, y, width, height) keeps its corner lowest on both axes.
  auto ruotaScatola = [&](float& x, float& y, float& larghezza, float& altezza) {
    const float vx = x, vy = y, vl = larghezza, va = altezza;
    switch (giro) {
      // With H 10, a box at y 2 with height 3 spans 2..5; after the turn its x is 10 - 2 - 3 = 5,
      // so it spans 5..8.
      case Giro::quartoA: x = h - vy - va; y = vx; break;
      case Giro::quartoB: x = vy; y = w - vx - vl; break;
      default: x = w - vx - vl; y = h - vy - va; break;
    }
    if (quarto) {
      larghezza = va;
      altezza = vl;
    }
  };
  for (auto& p : primitive) {
    const int tipo = tipoUtile(p);
    if (tipo == 0) {
      ruotaScatola(p[2], p[3], p[4], p[5]);
    } else if (aPunti(tipo)) {
      ognipunto(p, ruota);
    } else if (tipo >= 0) {
      ruota(p[2], p[3]);
      if (arco(tipo)) {
        p[5] += deltaAngolo;
        p[6] += deltaAngolo;
      } else if (angolato(tipo)) {
        p[5] += deltaAngolo;
      } else if (tipo == 6 && quarto) {
        // A quarter turn swaps the two radii of an ellipse; a half turn keeps them.
        std::swap(p[4], p[5]);
      }
    }
  }
  const size_t n = std::min({vertici.size(), altezze.size(), larghezze.size()});
  for (size_t i = 0; i < n; ++i)
    if (vertici[i].size() >= 2) ruotaScatola(vertici[i][0], vertici[i][1], larghezze[i], altezze[i]);
}
