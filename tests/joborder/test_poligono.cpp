// Polygon geometry in single precision.
#include <gtest/gtest.h>

#include "joborder/classPoligono.h"

namespace {

classPoligono poligono(std::vector<puntoPoligono> v) { return classPoligono(std::move(v)); }
const std::vector<puntoPoligono> QUADRATO = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<puntoPoligono> QUADRATO_ORARIO = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};

}  // namespace

TEST(Poligono, Orientamento) {
  // The tolerance is on the cross product itself.
  EXPECT_EQ(classPoligono::orientamento(0, 0, 10, 0, 5, 0.09f), 0);
  EXPECT_EQ(classPoligono::orientamento(0, 0, 10, 0, 5, 0.2f), 1);
  EXPECT_EQ(classPoligono::orientamento(0, 0, 10, 0, 5, -0.2f), -1);
  EXPECT_EQ(classPoligono::orientamento(0, 0, 1, 1, 2, 2), 0);
}

TEST(Poligono, QuadratoNeiDueVersi) {
  for (const auto& vertici : {QUADRATO, QUADRATO_ORARIO}) {
    const classPoligono q = poligono(vertici);
    const bool antiorario = &vertici == &QUADRATO;
    SCOPED_TRACE(antiorario);
    EXPECT_EQ(q.verso, vertici[1].x == 10 ? 1 : -1);
    EXPECT_EQ(q.lati, (std::vector<float>{10, 10, 10, 10}));
    EXPECT_EQ(q.angoli, (std::vector<float>{90, 90, 90, 90}));
    EXPECT_EQ(q.area(), 100);
    EXPECT_EQ(q.sommaLati(), 40);
    EXPECT_TRUE(q.convesso());
    EXPECT_TRUE(q.contienePunto(5, 5));
    EXPECT_TRUE(q.contienePunto(10, 5));  // on an edge
    EXPECT_FALSE(q.contienePunto(11, 5));
    EXPECT_TRUE(q.intersecaSegmento(5, 5, 20, 5));
    EXPECT_FALSE(q.intersecaSegmento(10, 0, 20, 0));  // along the bottom edge's line
    EXPECT_FALSE(q.intersecaSegmento(2, 2, 8, 8));
  }
  const classPoligono q = poligono(QUADRATO);
  EXPECT_TRUE(q.latoIntersecaSegmento(1, 5, 5, 20, 5));
  EXPECT_FALSE(q.latoIntersecaSegmento(3, 5, 5, 20, 5));
}

TEST(Poligono, AngoliDistanzeEGradi) {
  EXPECT_EQ(classPoligono::gradi(3.14159265f), 180.0f);
  EXPECT_EQ(classPoligono::distanza(0, 0, 3, 4), 5.0f);
  // A right triangle: 90 at the corner, and the same angle for a reflex
  // vertex as for its convex counterpart.
  const classPoligono t = poligono({{0, 0}, {4, 0}, {0, 3}});
  EXPECT_EQ(t.angoli[0], 90.0f);
  EXPECT_NEAR(t.angoli[1], 36.8699f, 1e-3);
  EXPECT_NEAR(t.angoli[1] + t.angoli[2], 90.0f, 1e-3);
  EXPECT_FLOAT_EQ(t.area(), 6);
  const classPoligono freccia = poligono({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}});
  EXPECT_NEAR(freccia.angolo(3), 90.0f, 1e-3);  // reflex, given as its 90 degrees
  EXPECT_FALSE(freccia.convesso());
}

TEST(Poligono, SoloIlVerticeZeroConcavoEConvesso) {
  // The turn at vertex 0 is not tested.
  const classPoligono p = poligono({{5, 5}, {0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(p.verso, 1);
  EXPECT_TRUE(p.convesso());
  // The same notch one vertex later is found.
  EXPECT_FALSE(poligono({{0, 0}, {5, 5}, {0, 10}, {10, 10}, {10, 0}}).convesso());
}

TEST(Poligono, MenoDiTreVerticiEIndiciOltreLaLista) {
  for (const auto& vertici : std::vector<std::vector<puntoPoligono>>{{}, {{1, 1}}, {{0, 0}, {5, 0}}}) {
    const classPoligono p = poligono(vertici);
    EXPECT_EQ(p.verso, 0);
    EXPECT_TRUE(p.angoli.empty());
    EXPECT_EQ(p.lati.size(), vertici.size());
    EXPECT_EQ(p.area(), 0);
    EXPECT_FALSE(p.convesso());
    EXPECT_FALSE(p.contienePunto(0, 0));
    EXPECT_FALSE(p.intersecaSegmento(-1, -1, 6, 6));
    EXPECT_EQ(p.angolo(0), 0);
  }
  const classPoligono q = poligono(QUADRATO);
  EXPECT_EQ(q.angolo(4), 0);
  EXPECT_FALSE(q.latoIntersecaSegmento(4, 5, 5, 20, 5));
}
