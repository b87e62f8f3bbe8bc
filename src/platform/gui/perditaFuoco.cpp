#include "platform/gui/perditaFuoco.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace piattaforma {

namespace {
const char* const kTestoMostrato = "testoMostrato";

// Whether the field no longer shows the text mostraNelCampo gave it; a field
// filled otherwise always counts as changed.
bool testoCambiato(const QWidget* campo) {
  const QVariant mostrato = campo->property(kTestoMostrato);
  if (!mostrato.isValid()) return true;
  if (auto* riga = qobject_cast<const QLineEdit*>(campo)) return mostrato != riga->text();
  if (auto* ricco = qobject_cast<const QTextEdit*>(campo)) return mostrato != ricco->toPlainText();
  return true;
}
}  // namespace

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
    if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason &&
        testoCambiato(static_cast<QWidget*>(oggetto)))
      azione_();
  }
  return QObject::eventFilter(oggetto, evento);
}

void mostraNelCampo(QLineEdit* campo, const QString& testo) {
  campo->setText(testo);
  campo->setProperty(kTestoMostrato, campo->text());
}

void mostraNelCampo(QTextEdit* campo, const QString& testo) {
  campo->setPlainText(testo);
  // As the box gives it back, which may differ from what it was given (a
  // carriage return becomes a line break).
  campo->setProperty(kTestoMostrato, campo->toPlainText());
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
