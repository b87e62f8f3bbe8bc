// Plane polygon geometry in single precision. Every operation that needs
// three vertices gives 0, false or nothing for fewer, and an index past the
// vertices names nothing.
#include "joborder/classPoligono.h"

#include <cmath>

classPoligono::classPoligono(std::vector<puntoPoligono> vertici) : vertici(std::move(vertici)) {
  const size_t n = this->vertici.size();
  verso = 0;
  // The orientation comes from the first fan triangle from vertex 0 that is not degenerate: for
  // (0,0),(2,0),(2,2) the first triple already gives +1. With fewer than three vertices, or all
  // triples collinear, verso stays 0.
  for (size_t r = 1; r + 1 < n; ++r) {
    const puntoPoligono& a = this->vertici[0];
    const puntoPoligono& b = this->vertici[r];
    const puntoPoligono& c = this->vertici[r + 1];
    verso = orientamento(a.x, a.y, b.x, b.y, c.x, c.y);
    if (verso != 0) break;
  }
  // Edges go first because angolo returns 0 unless lati holds one length per vertex.
  calcolaLati();
  calcolaAngoli();
}

const puntoPoligono& classPoligono::successivo(unsigned i) const {
  return i + 1 < vertici.size() ? vertici[i + 1] : vertici[0];
}

int classPoligono::orientamento(float x1, float y1, float x2, float y2, float x3, float y3) {
  // This is twice the signed triangle area: (0,0),(2,0),(0,2) gives 4, so +1. The cut is absolute,
  // so (0,0),(1,0),(0,0.5) with 0.5 counts as collinear.
  const float w = (y1 - y2) * x3 - (x1 - x2) * y3 + y2 * x1 - y1 * x2;
  if (std::fabs(w) < 1) return 0;
  return w > 0 ? 1 : -1;
}

float classPoligono::distanza(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  const float somma = dx * dx + dy * dy;
  return std::sqrt(somma);
}

float classPoligono::gradi(float radianti) {
  return static_cast<float>(radianti * 180.0 / 3.14159265);
}

bool classPoligono::calcolaLati() {
  lati.clear();
  for (unsigned i = 0; i < vertici.size(); ++i) {
    const puntoPoligono& q = successivo(i);
    lati.push_back(distanza(vertici[i].x, vertici[i].y, q.x, q.y));
  }
  return true;
}

float classPoligono::angolo(unsigned i) const {
  const size_t n = vertici.size();
  if (n < 3 || i >= n || lati.size() != n) return 0;
  const unsigned precedente = i == 0 ? static_cast<unsigned>(n - 1) : i - 1;
  const puntoPoligono& a = vertici[precedente];
  const puntoPoligono& b = successivo(i);
  const float e = distanza(a.x, a.y, b.x, b.y);
  const float f = lati[i];
  const float g = lati[precedente];
  // This is the law of cosines, with f and g the edges meeting at vertex i and e the chord between
  // its neighbours. At a corner of a 2 by 2 square, f=g=2 and e=√8, so m=0 and the angle is 90.
  float m = ((f * f + g * g) - e * e) / (2 * f * g);
  // Rounding can push m just past ±1, outside acos's domain; such values are pulled back to the
  // bound.
  if (m > -2 && m < -1) m = -1;
  if (m > 1 && m < 2) m = 1;
  return gradi(std::acos(m));
}

bool classPoligono::calcolaAngoli() {
  angoli.clear();
  if (vertici.size() < 3) return true;
  for (unsigned i = 0; i < vertici.size(); ++i) angoli.push_back(angolo(i));
  return true;
}

bool classPoligono::convesso() const {
  const size_t n = vertici.size();
  if (n < 3) return false;
  for (size_t i = 0; i + 1 < n; ++i) {
    // The triples run from (0,1,2) to (n-2,n-1,0). A collinear triple gives 0 and passes, and with
    // verso 0 the answer is true.
    const size_t k = i + 2 == n ? 0 : i + 2;
    const puntoPoligono& a = vertici[i];
    const puntoPoligono& b = vertici[i + 1];
    const puntoPoligono& c = vertici[k];
    if (orientamento(a.x, a.y, b.x, b.y, c.x, c.y) * verso < 0) return false;
  }
  return true;
}

bool classPoligono::contienePunto(float x, float y) const {
  if (vertici.size() < 3) return false;
  for (unsigned i = 0; i < vertici.size(); ++i) {
    const puntoPoligono& q = successivo(i);
    // The point must lie on the polygon's side of every edge line; 0, on a line, passes.
    if (orientamento(vertici[i].x, vertici[i].y, q.x, q.y, x, y) * verso < 0) return false;
  }
  return true;
}

bool classPoligono::latoIntersecaSegmento(unsigned i, float ax, float ay, float bx, float by) const {
  if (vertici.size() < 3 || i >= vertici.size()) return false;
  const puntoPoligono& p = vertici[i];
  const puntoPoligono& q = successivo(i);
  const int o = orientamento(p.x, p.y, q.x, q.y, ax, ay);
  const int t = orientamento(p.x, p.y, q.x, q.y, bx, by);
  const int u = orientamento(ax, ay, bx, by, p.x, p.y);
  const int v = orientamento(ax, ay, bx, by, q.x, q.y);
  // Each segment's ends must lie strictly on opposite sides of the other's line, so a shared end
  // gives false.
  return o * t < 0 && u * v < 0;
}

bool classPoligono::intersecaSegmento(float ax, float ay, float bx, float by) const {
  for (unsigned i = 0; i < vertici.size(); ++i)
    if (latoIntersecaSegmento(i, ax, ay, bx, by)) return true;
  return false;
}

float classPoligono::area() const {
  if (vertici.size() < 3) return 0;
  float s = 0;
  for (unsigned i = 0; i < vertici.size(); ++i) {
    const puntoPoligono& q = successivo(i);
    // This is the shoelace sum: for the square (0,0),(2,0),(2,2),(0,2) the terms are 0, 4, 4 and
    // 0, so the area is 4.
    const float termine = vertici[i].x * q.y - q.x * vertici[i].y;
    s += termine;
  }
  return std::fabs(s) / 2;
}

float classPoligono::sommaLati() const {
  float somma = 0;
  for (float l : lati) somma += l;
  return somma;
}
