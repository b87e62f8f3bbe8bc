/*
 * Brings a window to the front in three calls, in a set order.
 */
#include "platform/gui/primoPiano.h"

#include <QWidget>

namespace piattaforma {

void mostraInPrimoPiano(QWidget* finestra) {
  finestra->show();
  finestra->raise();
  finestra->activateWindow();
}

}  // namespace piattaforma
