#include "platform/gui/perditaFuoco.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace piattaforma {

namespace {
const char* const kTestoMostrato = "testoMostrato";
// How many times mostraNelCampo filled the field.
const char* const kRiempimenti = "riempimenti";

// The text a field shows; null for a control that is no text field.
QVariant testoDelCampo(const QWidget* campo) {
  if (auto* riga = qobject_cast<const QLineEdit*>(campo)) return riga->text();
  if (auto* ricco = qobject_cast<const QTextEdit*>(campo)) return ricco->toPlainText();
  return QVariant();
}

// Whether the field no longer shows the text mostraNelCampo gave it; a field
// filled otherwise always counts as changed.
bool testoCambiato(const QWidget* campo) {
  const QVariant mostrato = campo->property(kTestoMostrato);
  const QVariant testo = testoDelCampo(campo);
  return !mostrato.isValid() || !testo.isValid() || mostrato != testo;
}

void contaRiempimento(QWidget* campo) {
  campo->setProperty(kRiempimenti, campo->property(kRiempimenti).toInt() + 1);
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

void PerditaFuoco::memorizzaCampoIn(QWidget* area) {
  if (!area) return;
  QWidget* campo = area->window()->focusWidget();
  if (!campo || (campo != area && !area->isAncestorOf(campo))) return;
  for (PerditaFuoco* p : campo->findChildren<PerditaFuoco*>(Qt::FindDirectChildrenOnly))
    if (p->acceso_ && testoCambiato(campo)) p->esegui(campo);
}

void PerditaFuoco::esegui(QWidget* controllo) {
  // The handler may rebuild the panel the control lies on: panels are
  // destroyed deferred, so the control is still there after it.
  const QPointer<QWidget> campo(controllo);
  const int riempimenti = controllo->property(kRiempimenti).toInt();
  azione_();
  if (!campo || !campo->property(kTestoMostrato).isValid()) return;
  // Not filled again, the field shows the text the handler took as it stands
  // (stored, or the same value as held): left again unchanged, it is only
  // visited. Filled again, it shows the value held, as the handler put it.
  if (campo->property(kRiempimenti).toInt() == riempimenti)
    campo->setProperty(kTestoMostrato, testoDelCampo(campo));
}

bool PerditaFuoco::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut && acceso_) {
    const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason &&
        testoCambiato(static_cast<QWidget*>(oggetto)))
      esegui(static_cast<QWidget*>(oggetto));
  }
  return QObject::eventFilter(oggetto, evento);
}

void mostraNelCampo(QLineEdit* campo, const QString& testo) {
  campo->setText(testo);
  campo->setProperty(kTestoMostrato, campo->text());
  contaRiempimento(campo);
}

void mostraNelCampo(QTextEdit* campo, const QString& testo) {
  campo->setPlainText(testo);
  // As the box gives it back, which may differ from what it was given (a
  // carriage return becomes a line break).
  campo->setProperty(kTestoMostrato, campo->toPlainText());
  contaRiempimento(campo);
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
