/*
 * Builds a Qt font from Windows-style metrics: the cell height becomes a pixel em, the weight
 * becomes regular or bold, and a wanted average width becomes a stretch.
 */
#include "platform/gui/caratteriQt.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "platform/gui/testiQt.h"

namespace piattaforma {

QFont carattereWindows(const std::string& nome, int altezza, int larghezza, int peso) {
  QFont f(qs(nome));
  f.setStyleHint(QFont::SansSerif);
  // For example, a 24-pixel cell gives lround(19.88) = 20 pixels; never below 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(altezza * 2048.0 / 2472.0))));
  f.setWeight(peso > 550 ? QFont::Bold : QFont::Normal);
  if (larghezza > 0) {
    const int media = QFontMetrics(f).averageCharWidth();
    // Stretch is a percentage of the measured width, held to 50–200: 6 wanted over 8 measured
    // gives 75.
    if (media > 0)
      f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * larghezza / media)), 50, 200));
  }
  return f;
}

}  // namespace piattaforma
