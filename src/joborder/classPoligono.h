#pragma once
// A closed plane polygon in single precision: its edge lengths, vertex angles
// and orientation are worked out when it is built. Fewer than three vertices
// give orientation 0, no angles, false tests and area 0.
#include <vector>

class puntoPoligono {
 public:
  float x = 0;
  float y = 0;
};

class classPoligono {
 public:
  explicit classPoligono(std::vector<puntoPoligono> vertici);

  // -1, 0 or +1: +1 is a left (counter-clockwise) turn from 1 over 2 to 3;
  // 0 when the cross product is below 1 in magnitude.
  static int orientamento(float x1, float y1, float x2, float y2, float x3, float y3);

  bool convesso() const;
  // A point on an edge counts as inside.
  bool contienePunto(float x, float y) const;
  // The segment crosses some edge properly (touching is no crossing).
  bool intersecaSegmento(float ax, float ay, float bx, float by) const;
  bool latoIntersecaSegmento(unsigned i, float ax, float ay, float bx, float by) const;

  float area() const;
  float sommaLati() const;
  // The angle at vertex i, 0 to 180 degrees.
  float angolo(unsigned i) const;
  static float distanza(float x1, float y1, float x2, float y2);
  static float gradi(float radianti);

  bool calcolaLati();
  bool calcolaAngoli();

  // Edge i runs from vertex i to the next one (the last back to vertex 0).
  std::vector<float> lati;
  std::vector<float> angoli;
  int verso = 0;
  std::vector<puntoPoligono> vertici;

 private:
  const puntoPoligono& successivo(unsigned i) const;
};
