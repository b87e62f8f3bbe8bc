/*
 * Lays items out in rows. cella hands out rectangles at the cursor (x_, y_) and wraps near the
 * right edge; altezzaRiga_ tracks the tallest item of the row and fondo_ the lowest bottom.
 * colloca places a control in that cell, and nuovaRiga closes the row.
 */
#include "platform/gui/disposizioneRighe.h"

#include <QWidget>
#include <algorithm>

namespace piattaforma {

DisposizioneRighe::DisposizioneRighe(int larghezzaPannello, int inizioX, int inizioY, int spazioVoci,
                                     int spazioRighe)
    : larghezza_(larghezzaPannello),
      inizioX_(inizioX),
      spazioVoci_(spazioVoci),
      spazioRighe_(spazioRighe),
      x_(inizioX),
      y_(inizioY),
      fondo_(inizioY) {}

void DisposizioneRighe::nuovaRiga() {
  // Repeated calls add no empty rows.
  if (rigaVuota_) return;
  y_ += altezzaRiga_ + spazioRighe_;
  x_ = inizioX_;
  altezzaRiga_ = 0;
  rigaVuota_ = true;
}

int DisposizioneRighe::yProssimaRiga() const { return rigaVuota_ ? y_ : y_ + altezzaRiga_ + spazioRighe_; }

QRect DisposizioneRighe::cella(int larghezza, int altezza) {
  // With a 300-wide panel, an 8-pixel gap and x_ at 200, a 100-wide item wraps because 300 > 292.
  // The first item of a row never wraps, and neither does an item wider than the panel.
  if (!rigaVuota_ && larghezza <= larghezza_ && x_ + larghezza > larghezza_ - spazioVoci_) nuovaRiga();
  const QRect r(x_, y_, larghezza, altezza);
  x_ += larghezza + spazioVoci_;
  altezzaRiga_ = std::max(altezzaRiga_, altezza);
  rigaVuota_ = false;
  fondo_ = std::max(fondo_, y_ + altezza);
  return r;
}

QRect DisposizioneRighe::colloca(QWidget* controllo, int larghezza, int altezza, int altezzaFinestra,
                                 int spostamentoX) {
  const QRect r = cella(larghezza, altezza);
  if (controllo)
    controllo->setGeometry(r.x() + spostamentoX, r.y(), larghezza, altezzaFinestra > 0 ? altezzaFinestra : altezza);
  return r;
}

}  // namespace piattaforma
