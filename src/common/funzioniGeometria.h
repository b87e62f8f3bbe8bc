#pragma once
// Geometry of drawings given as lists of numeric primitives, the form in which
// a fixture-type plug-in hands over the drawing of a window. In a primitive,
// element 0 is the kind and element 1 a colour code left untouched:
//   0 rectangle x, y, width, height      1 line x1, y1, x2, y2 (, more points)
//   2 arc centre x, y, radius, start, end angle (degrees)
//   3 number x, y, value, angle           4 polygon x1, y1, x2, y2, ...
//   5 nothing geometric                   6 ellipse centre x, y, radius x, radius y
//   7 arc as 2                            8 angled item as 3
// Kinds 9 and above are left alone, and so is a primitive with fewer numbers
// than its kind needs.
//
// Boxes that move with a drawing are three parallel lists: corners (element 0
// = x, element 1 = y), heights and widths.
#include <vector>

// The bounding box of a drawing; it always contains the origin.
void ingombroPrimitive(float minimo[2], float massimo[2],
                       std::vector<std::vector<float>> primitive);

// Adds delta to every x (asse 1) or every y (asse 2) of the drawing and of
// the points (element 0 = x, element 1 = y).
void traslaPrimitive(int asse, float delta, std::vector<std::vector<float>>& primitive,
                     std::vector<std::vector<float>>& punti);

// Mirrors the drawing inside its bounding box: asse 1 left-right (x becomes
// W - x), asse 2 top-bottom (y becomes H - y). Other axes change nothing.
void specchiaPrimitive(int asse, std::vector<std::vector<float>>& primitive,
                       std::vector<std::vector<float>>& vertici, std::vector<float>& altezze,
                       std::vector<float>& larghezze);

// Turns the drawing inside its bounding box. Mode 3 with direction 1, or mode
// 1 with direction 2: (x, y) becomes (H - y, x), angles minus 90. Mode 1 with
// direction 1, or mode 3 with direction 2: (y, W - x), angles plus 90. Mode 0:
// (W - x, H - y), angles minus 180. Anything else changes nothing.
void ruotaPrimitive(int modo, int direzione, std::vector<std::vector<float>>& primitive,
                    std::vector<std::vector<float>>& vertici, std::vector<float>& altezze,
                    std::vector<float>& larghezze);
