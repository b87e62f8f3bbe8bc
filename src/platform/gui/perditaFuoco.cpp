#include "platform/gui/perditaFuoco.h"

#include <QFocusEvent>
#include <QWidget>

namespace piattaforma {

PerditaFuoco::PerditaFuoco(QWidget* controllo, std::function<void()> azione)
    : QObject(controllo), azione_(std::move(azione)) {
  controllo->installEventFilter(this);
}

PerditaFuoco* PerditaFuoco::collega(QWidget* controllo, std::function<void()> azione) {
  return new PerditaFuoco(controllo, std::move(azione));
}

void PerditaFuoco::spegniIn(QWidget* pannello) {
  if (!pannello) return;
  for (PerditaFuoco* p : pannello->findChildren<PerditaFuoco*>()) p->acceso_ = false;
}

bool PerditaFuoco::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut && acceso_) {
    const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
    // The handler may rebuild the panel the control lies on: panels are
    // destroyed deferred, so the control still handles its own event after.
    if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) azione_();
  }
  return QObject::eventFilter(oggetto, evento);
}

void chiudiPannelloWidget(QWidget* pannello) {
  if (!pannello) return;
  PerditaFuoco::spegniIn(pannello);
  pannello->hide();
  pannello->setParent(nullptr);
  pannello->deleteLater();
}

}  // namespace piattaforma
