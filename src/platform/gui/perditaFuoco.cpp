#include "platform/gui/perditaFuoco.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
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

namespace {
const char* const kTestoMostrato = "testoMostrato";

QVariant testoDi(const QWidget* campo) {
  if (auto* riga = qobject_cast<const QLineEdit*>(campo)) return riga->text();
  if (auto* ricco = qobject_cast<const QTextEdit*>(campo)) return ricco->toPlainText();
  if (auto* semplice = qobject_cast<const QPlainTextEdit*>(campo)) return semplice->toPlainText();
  return QVariant();
}
}  // namespace

void ricordaTestoMostrato(QWidget* campo) {
  if (campo) campo->setProperty(kTestoMostrato, testoDi(campo));
}

bool testoCambiato(const QWidget* campo) {
  if (!campo) return false;
  const QVariant mostrato = campo->property(kTestoMostrato);
  return !mostrato.isValid() || mostrato != testoDi(campo);
}

void spegniPassandoIlFuoco(QWidget* controllo, QWidget* successore) {
  if (!controllo) return;
  QWidget* fuoco = controllo->window()->focusWidget();
  const bool haIlFuoco = fuoco && (fuoco == controllo || controllo->isAncestorOf(fuoco));
  if (haIlFuoco && successore && successore->isEnabled() && successore->isVisibleTo(controllo->window()))
    successore->setFocus(Qt::OtherFocusReason);
  controllo->setEnabled(false);
}

void chiudiPannelloWidget(QWidget* pannello) {
  if (!pannello) return;
  PerditaFuoco::spegniIn(pannello);
  pannello->hide();
  pannello->setParent(nullptr);
  pannello->deleteLater();
}

}  // namespace piattaforma
