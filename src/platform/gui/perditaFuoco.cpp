#include "platform/gui/perditaFuoco.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <QVariant>
#include <QWidget>

namespace piattaforma {

namespace {
const char* const kTestoMostrato = "testoMostrato";
// How many times mostraNelCampo filled the field.
const char* const kRiempimenti = "riempimenti";

// The text a field shows; null for a control that is no text field.
QVariant testoDelCampo(const QWidget* campo) {
  if (qobject_cast<const QLineEdit*>(campo) || qobject_cast<const QTextEdit*>(campo) ||
      qobject_cast<const QPlainTextEdit*>(campo))
    return testoScritto(campo);
  return QVariant();
}

// The document's text with its own marks of paragraphs, lines and frames as
// "\n", and nothing else changed.
QString testoDelDocumento(const QTextDocument* documento) {
  QString testo = documento->toRawText();
  for (QChar& c : testo) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // beginning of a frame
      case 0xFDD1:  // end of a frame
        c = u'\n';
        break;
      default: break;
    }
  }
  return testo;
}

// Line breaks become spaces as the text reaches the field, the cursor staying
// where it was among the letters.
class ValidatoreUnaRiga : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& testo, int& cursore) const override {
    QString riga;
    riga.reserve(testo.size());
    int nuovoCursore = cursore;
    for (qsizetype i = 0; i < testo.size(); ++i) {
      const QChar c = testo[i];
      const bool aCapo = c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
                         c == QChar(0x0085) || c == u'\v' || c == u'\f';
      if (c == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n') {
        if (i < cursore) --nuovoCursore;
        continue;
      }
      riga += aCapo ? QChar(u' ') : c;
    }
    if (riga != testo) {
      testo = riga;
      cursore = nuovoCursore;
    }
    return Acceptable;
  }
};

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
  if (auto* riga = qobject_cast<QLineEdit*>(controllo)) unaRiga(riga);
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

QString testoScritto(const QWidget* campo) {
  if (auto* riga = qobject_cast<const QLineEdit*>(campo)) return riga->text();
  if (auto* ricco = qobject_cast<const QTextEdit*>(campo)) return testoDelDocumento(ricco->document());
  if (auto* area = qobject_cast<const QPlainTextEdit*>(campo)) return testoDelDocumento(area->document());
  return QString();
}

void scriviNelCampo(QWidget* campo, const QString& testo) {
  if (auto* riga = qobject_cast<QLineEdit*>(campo)) riga->setText(testo);
  if (auto* ricco = qobject_cast<QTextEdit*>(campo)) ricco->setPlainText(testo);
  if (auto* area = qobject_cast<QPlainTextEdit*>(campo)) area->setPlainText(testo);
}

void unaRiga(QLineEdit* campo) {
  if (!campo->validator()) campo->setValidator(new ValidatoreUnaRiga(campo));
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
  campo->setProperty(kTestoMostrato, testoScritto(campo));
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
