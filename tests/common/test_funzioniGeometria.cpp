/*
 * Checks the drawing transforms of common/funzioni.h. A drawing is a list of float vectors, one
 * per primitive, and the first value, truncated, picks the kind: rectangle, line, arc, polygon,
 * ellipse, or items with a point. ingombroPrimitive gives the bounding box, which always includes
 * the origin. The translate, mirror and rotate calls edit the drawing in place together with side
 * lists of points, widths and heights, taking W and H from the far corner of that box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/funzioni.h"

namespace {

using Disegno = std::vector<std::vector<float>>;
using Lista = std::vector<float>;

struct Ingombro {
  float minimo[2], massimo[2];
};

Ingombro ingombro(const Disegno& d) {
  Ingombro i;
  ingombroPrimitive(i.minimo, i.massimo, d);
  return i;
}

// Corners compare exactly because every expected value is a small whole number, which a float
// holds exactly.
void attesoIngombro(const Disegno& d, float x0, float y0, float x1, float y1) {
  Ingombro i = ingombro(d);
  EXPECT_EQ(i.minimo[0], x0);
  EXPECT_EQ(i.minimo[1], y0);
  EXPECT_EQ(i.massimo[0], x1);
  EXPECT_EQ(i.massimo[1], y1);
}

// A drawing of W = 10, H = 20 (the first rectangle) with one primitive of
// each kind that moves, and one box.
Disegno disegnoDiProva() {
  return {
      {0, 0, 0, 0, 10, 20},     // rectangle giving the box
      {0, 3, 1, 2, 3, 4},       // rectangle
      {1, 3, 1, 2, 3, 4},       // line
      {2, 3, 5, 5, 1, 0, 90},   // arc
      {3, 3, 2, 3, 9, 30},      // number
      {6, 3, 5, 6, 2, 1},       // ellipse
      {7, 3, 5, 5, 1, 10, 20},  // arc
      {8, 3, 2, 3, 9, 30},      // angled item
      {5, 3, 1, 2, 3, 4},       // nothing geometric
      {9, 3, 1, 2, 3, 4},       // unknown kind
  };
}

}  // namespace

// Sizes add to the origin, so a rectangle at (10, 20) of 5 by 5 gives 0..15 and 0..25. A line
// counts only its two ends and ignores the extra 100s. Arcs and the ellipse reach out by their
// radii, so an ellipse at (10, 10) with radii 3 and 4 reaches (13, 14).
TEST(Geometria, IngombroContieneSempreLOrigine) {
  attesoIngombro({}, 0, 0, 0, 0);
  attesoIngombro({{0, 1, 10, 20, 5, 5}}, 0, 0, 15, 25);
  attesoIngombro({{1, 0, -5, 3, 4, -2, 100, 100}}, -5, -2, 4, 3);
  attesoIngombro({{2, 0, 10, 10, 3, 0, 90}}, 0, 0, 13, 13);
  attesoIngombro({{7, 0, 10, 10, 3, 0, 90}}, 0, 0, 13, 13);
  attesoIngombro({{6, 0, 10, 10, 3, 4}}, 0, 0, 13, 14);
  // Numbers, angled items and unknown kinds take no room.
  attesoIngombro({{3, 0, 50, 50, 7, 0}, {8, 0, 50, 50, 7, 0}, {5, 0, 50, 50}, {9, 0, 50, 50, 1, 1}},
                 0, 0, 0, 0);
  // A polygon's last pair closes it: three points give only the first two.
  attesoIngombro({{4, 1, 1, 1, 2, 2, 30, 30}}, 0, 0, 2, 2);
  // The kind is truncated.
  attesoIngombro({{0.9f, 1, 1, 1, 2, 2}}, 0, 0, 3, 3);
}

// Each entry is too short for its kind or has a NaN, huge or negative kind. None may widen the
// box, and every transform must leave every value as it was.
TEST(Geometria, PrimitiveIncompleteSonoSaltate) {
  const Disegno corte = {{}, {0, 0, 100, 100}, {1, 0, 100, 100}, {2, 0, 50, 50, 5, 0},
                         {3, 0, 50, 50, 1}, {6, 0, 50, 50, 1}, {4}, {NAN, 0, 1, 1}, {1e10f, 0, 1, 1},
                         {-1, 0, 100, 100, 1, 1}};
  attesoIngombro(corte, 0, 0, 0, 0);
  Disegno d = corte;
  Disegno punti;
  traslaPrimitive(1, 5, d, punti);
  traslaPrimitive(2, 5, d, punti);
  Disegno vertici;
  Lista altezze, larghezze;
  specchiaPrimitive(1, d, vertici, altezze, larghezze);
  specchiaPrimitive(2, d, vertici, altezze, larghezze);
  for (int modo : {0, 1, 3}) ruotaPrimitive(modo, 1, d, vertici, altezze, larghezze);
  ASSERT_EQ(d.size(), corte.size());
  for (size_t i = 0; i < d.size(); ++i) {
    ASSERT_EQ(d[i].size(), corte[i].size());
    for (size_t j = 0; j < d[i].size(); ++j) {
      // NaN never equals itself, so those values are skipped.
      if (!std::isnan(corte[i][j])) {
        EXPECT_EQ(d[i][j], corte[i][j]) << i << "," << j;
      }
    }
  }
}

// Mode 1 adds to x values and mode 2 to y values. Rectangle origins, line ends and polygon points
// move, while sizes, radii and angles stay, and kind 5 and unknown kinds are untouched. The
// polygon's unpaired last value stays, and a one-value point entry moves only in x.
TEST(Geometria, Traslazione) {
  Disegno d = {{0, 1, 1, 2, 3, 4},    {1, 1, 1, 2, 3, 4, 5, 6}, {2, 1, 1, 2, 3, 0, 90},
               {3, 1, 1, 2, 7, 45},   {4, 1, 1, 2, 3, 4, 5},    {5, 1, 1, 2},
               {6, 1, 1, 2, 3, 4},    {9, 1, 1, 2, 3, 4}};
  Disegno punti = {{1, 2}, {3, 4}, {7}};
  traslaPrimitive(1, 5, d, punti);
  const Disegno atteso = {{0, 1, 6, 2, 3, 4},  {1, 1, 6, 2, 8, 4, 10, 6}, {2, 1, 6, 2, 3, 0, 90},
                          {3, 1, 6, 2, 7, 45}, {4, 1, 6, 2, 8, 4, 5},     {5, 1, 1, 2},
                          {6, 1, 6, 2, 3, 4},  {9, 1, 1, 2, 3, 4}};
  EXPECT_EQ(d, atteso);
  EXPECT_EQ(punti, (Disegno{{6, 2}, {8, 4}, {12}}));

  traslaPrimitive(2, -1, d, punti);
  EXPECT_EQ(d[0], (Lista{0, 1, 6, 1, 3, 4}));
  EXPECT_EQ(d[1], (Lista{1, 1, 6, 1, 8, 3, 10, 5}));
  EXPECT_EQ(d[4], (Lista{4, 1, 6, 1, 8, 3, 5}));
  EXPECT_EQ(punti, (Disegno{{6, 1}, {8, 3}, {12}}));

  const Disegno prima = d;
  // Any other mode changes nothing.
  traslaPrimitive(3, 100, d, punti);
  EXPECT_EQ(d, prima);
}

// Each arc is mirrored within its own box, W = H = 15. Horizontally its x goes to 15 - 10 = 5 and
// the angles become -90..0; vertically its y goes to 5 and the angles become 90..180.
TEST(Geometria, Specchio) {
  // An arc from 0 to 90 degrees.
  Disegno arco = {{2, 0, 10, 10, 5, 0, 90}};
  Disegno vertici;
  Lista altezze, larghezze;
  specchiaPrimitive(1, arco, vertici, altezze, larghezze);
  EXPECT_EQ(arco[0], (Lista{2, 0, 5, 10, 5, -90, 0}));
  arco = {{7, 0, 10, 10, 5, 0, 90}};
  specchiaPrimitive(2, arco, vertici, altezze, larghezze);
  EXPECT_EQ(arco[0], (Lista{7, 0, 10, 5, 5, 90, 180}));

  // A drawing between x = 10 and x = 20 has W = 20: mirrored it lies between
  // 0 and 10.
  Disegno d = {{1, 0, 10, 0, 20, 5}, {0, 0, 10, 0, 10, 5}, {3, 0, 12, 1, 4, 30}, {6, 0, 15, 2, 1, 1}};
  vertici = {{2, 1}};
  altezze = {3};
  larghezze = {4};
  // Horizontally each x becomes W - x: the line end at 20 goes to 0, the number at 12 to 8 and the
  // ellipse at 15 to 5. A rectangle's origin becomes W - x - width, 20 - 10 - 10 = 0. The side
  // point (2, 1) becomes (18, 1), widths change sign and heights stay.
  specchiaPrimitive(1, d, vertici, altezze, larghezze);
  EXPECT_EQ(d, (Disegno{{1, 0, 10, 0, 0, 5}, {0, 0, 0, 0, 10, 5}, {3, 0, 8, 1, 4, 30}, {6, 0, 5, 2, 1, 1}}));
  EXPECT_EQ(vertici, (Disegno{{18, 1}}));
  EXPECT_EQ(larghezze, (Lista{-4}));
  EXPECT_EQ(altezze, (Lista{3}));

  // Vertically H is 5 and each y becomes H - y: the line's ends swap 0 and 5, the number goes from
  // 1 to 4 and the ellipse from 2 to 3. The side point becomes (18, 4) and heights change sign.
  specchiaPrimitive(2, d, vertici, altezze, larghezze);
  EXPECT_EQ(d, (Disegno{{1, 0, 10, 5, 0, 0}, {0, 0, 0, 0, 10, 5}, {3, 0, 8, 4, 4, 30}, {6, 0, 5, 3, 1, 1}}));
  EXPECT_EQ(vertici, (Disegno{{18, 4}}));
  EXPECT_EQ(altezze, (Lista{-3}));

  // A polygon of three points: the box comes from the first two (W = 10),
  // all three move.
  Disegno poligono = {{4, 0, 0, 0, 10, 0, 50, 5}};
  specchiaPrimitive(1, poligono, vertici, altezze, larghezze);
  EXPECT_EQ(poligono[0], (Lista{4, 0, 10, 0, 0, 0, -40, 5}));

  // Only modes 1 and 2 mirror anything.
  const Disegno prima = d;
  specchiaPrimitive(0, d, vertici, altezze, larghezze);
  specchiaPrimitive(3, d, vertici, altezze, larghezze);
  EXPECT_EQ(d, prima);
}

// Rectangles also swap width and height, so under turn A the one at (1, 2) of 3 by 4 goes to (20 -
// 2 - 4, 1) = (14, 1) as 4 by 3. The ellipse swaps its radii, and the side width and height lists
// swap on quarter turns only.
TEST(Geometria, Rotazioni) {
  struct Caso {
    int modo, direzione;
    Disegno atteso;
    Lista vertice;
    float larghezza, altezza;
  } casi[] = {
      // Quarter turn A: (x, y) -> (H - y, x), angles minus 90.
      {3, 1,
       {{0, 0, 0, 0, 20, 10}, {0, 3, 14, 1, 4, 3}, {1, 3, 18, 1, 16, 3}, {2, 3, 15, 5, 1, -90, 0},
        {3, 3, 17, 2, 9, -60}, {6, 3, 14, 5, 1, 2}, {7, 3, 15, 5, 1, -80, -70},
        {8, 3, 17, 2, 9, -60}, {5, 3, 1, 2, 3, 4}, {9, 3, 1, 2, 3, 4}},
       {14, 1}, 4, 3},
      // Quarter turn B: (x, y) -> (y, W - x), angles plus 90.
      {1, 1,
       {{0, 0, 0, 0, 20, 10}, {0, 3, 2, 6, 4, 3}, {1, 3, 2, 9, 4, 7}, {2, 3, 5, 5, 1, 90, 180},
        {3, 3, 3, 8, 9, 120}, {6, 3, 6, 5, 1, 2}, {7, 3, 5, 5, 1, 100, 110},
        {8, 3, 3, 8, 9, 120}, {5, 3, 1, 2, 3, 4}, {9, 3, 1, 2, 3, 4}},
       {2, 6}, 4, 3},
      // Half turn: (x, y) -> (W - x, H - y), angles minus 180.
      {0, 7,
       {{0, 0, 0, 0, 10, 20}, {0, 3, 6, 14, 3, 4}, {1, 3, 9, 18, 7, 16}, {2, 3, 5, 15, 1, -180, -90},
        {3, 3, 8, 17, 9, -150}, {6, 3, 5, 14, 2, 1}, {7, 3, 5, 15, 1, -170, -160},
        {8, 3, 8, 17, 9, -150}, {5, 3, 1, 2, 3, 4}, {9, 3, 1, 2, 3, 4}},
       {6, 14}, 3, 4},
  };
  // Each turn is selected by two (mode, direction) pairs; any direction for
  // the half turn.
  const int altraCoppia[3][2] = {{1, 2}, {3, 2}, {0, 1}};
  // Each turn runs first with its own pair and then with its pair from altraCoppia, and both must
  // give the same result.
  for (int k = 0; k < 3; ++k) {
    const Caso& c = casi[k];
    for (int volta = 0; volta < 2; ++volta) {
      const int modo = volta ? altraCoppia[k][0] : c.modo;
      const int direzione = volta ? altraCoppia[k][1] : c.direzione;
      Disegno d = disegnoDiProva();
      Disegno vertici = {{1, 2}};
      Lista altezze = {4}, larghezze = {3};
      ruotaPrimitive(modo, direzione, d, vertici, altezze, larghezze);
      EXPECT_EQ(d, c.atteso) << modo << "/" << direzione;
      EXPECT_EQ(vertici[0], c.vertice) << modo << "/" << direzione;
      EXPECT_EQ(larghezze[0], c.larghezza) << modo << "/" << direzione;
      EXPECT_EQ(altezze[0], c.altezza) << modo << "/" << direzione;
    }
  }

  // Other pairs, a negative mode among them, leave the drawing and the side point untouched.
  for (auto coppia : {std::pair<int, int>{2, 1}, {3, 0}, {1, 3}, {-1, 1}}) {
    Disegno d = disegnoDiProva();
    Disegno vertici = {{1, 2}};
    Lista altezze = {4}, larghezze = {3};
    ruotaPrimitive(coppia.first, coppia.second, d, vertici, altezze, larghezze);
    EXPECT_EQ(d, disegnoDiProva()) << coppia.first << "/" << coppia.second;
    EXPECT_EQ(vertici, (Disegno{{1, 2}}));
  }
}
