#pragma once
// Fonts described as the Windows program describes them: face, cell height,
// average character width and weight, all in pixels.
#include <QFont>
#include <string>

namespace piattaforma {

// A positive Windows height is the character cell (ascent + descent); Qt's
// pixel size is the em, about five sixths of it for the faces the program
// names. A width other than 0 narrows or widens the face to that average
// character width. Weights up to 550 are regular, above bold (the faces have
// no other weights). A face the system lacks is replaced by Qt's substitute.
QFont carattereWindows(const std::string& nome, int altezza, int larghezza, int peso);

}  // namespace piattaforma
