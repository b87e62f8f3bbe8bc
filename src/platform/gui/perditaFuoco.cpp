#include "platform/gui/perditaFuoco.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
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

// The text a control shows; null for a control that is no text field.
QVariant testoMostratoDa(const QWidget* campo) {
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

bool aCapo(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == QChar(0x0085) ||
         c == u'\v' || c == u'\f';
}

// What the field takes of a text that reaches it otherwise than pasted or
// dropped (a value the program shows, a text typed): one line, at once. Its
// tabs stay where they are: a value read is shown, and written back, as read.
class ValidatoreUnaRiga : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& testo, int& cursore) const override {
    int nuovoCursore = cursore;
    QString riga = inUnaRiga(testo, &nuovoCursore);
    if (riga != testo) {
      testo = std::move(riga);
      cursore = nuovoCursore;
    }
    return Acceptable;
  }
};

// The next change of the field's text is a step of its own in the undo, as
// after any move of its cursor.
void nuovoPasso(QLineEdit* campo) {
  // Taking the selection away begins a step by itself.
  if (campo->hasSelectedText()) return;
  const int cursore = campo->cursorPosition();
  const int altrove = cursore > 0 ? cursore - 1 : cursore + 1;
  // An empty field has no typing for the paste to join.
  if (altrove > campo->text().size()) return;
  campo->setCursorPosition(altrove);
  campo->setCursorPosition(cursore);
}

// Pastes a text as rigaIncollata gives it, as one step of the undo, as the
// field's own paste does; false, with nothing done, for a text that
// rigaIncollata leaves as it is, which the field's own paste takes. (A text
// changed by a validator would empty the field's undo.)
bool incollaInUnaRiga(QLineEdit* campo, const QString& testo) {
  const QString riga = rigaIncollata(testo);
  if (riga == testo) return false;
  if (riga.isEmpty() && !campo->hasSelectedText()) return true;
  nuovoPasso(campo);
  campo->insert(riga);
  nuovoPasso(campo);
  return true;
}

void incollaDagliAppunti(QLineEdit* campo, QClipboard::Mode modo) {
  if (!incollaInUnaRiga(campo, QGuiApplication::clipboard()->text(modo))) campo->paste();
}

// Takes over every way a text is pasted or dropped into a single-line field
// whose text rigaIncollata changes: line breaks, or tabs at its ends.
class IncollaInUnaRiga : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    // Cast by its class as it stands now: a field being destroyed is a field
    // no more, and gets events all the same (its focus going).
    auto* campo = qobject_cast<QLineEdit*>(oggetto);
    // A field the user cannot edit takes nothing.
    if (!campo || campo->isReadOnly() || !campo->isEnabled()) return false;
    QClipboard* appunti = QGuiApplication::clipboard();
    switch (evento->type()) {
      case QEvent::KeyPress: {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (!tasto->matches(QKeySequence::Paste)) return false;
        // As the field: where there is a selection to paste, Ctrl+Shift+Insert
        // pastes it.
        const bool selezione = appunti->supportsSelection() && tasto->key() == Qt::Key_Insert &&
                               tasto->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        return incollaInUnaRiga(campo, appunti->text(selezione ? QClipboard::Selection : QClipboard::Clipboard));
      }
      case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection, where there is one.
        if (static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton || !appunti->supportsSelection())
          return false;
        const QString testo = appunti->text(QClipboard::Selection);
        if (rigaIncollata(testo) == testo) return false;
        campo->deselect();
        return incollaInUnaRiga(campo, testo);
      }
      case QEvent::ContextMenu: {
        if (campo->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        // The field's own menu, its Paste taken over.
        QMenu* menu = campo->createStandardContextMenu();
        if (!menu) return false;
        for (QAction* voce : menu->actions()) {
          // Qt binds it one way or the other, as its version goes.
          const bool incolla = QObject::disconnect(voce, &QAction::triggered, campo, &QLineEdit::paste) |
                               QObject::disconnect(voce, SIGNAL(triggered()), campo, SLOT(paste()));
          if (incolla)
            QObject::connect(voce, &QAction::triggered, campo,
                             [campo] { incollaDagliAppunti(campo, QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
        return true;
      }
      case QEvent::Drop: {
        // Dropped as the same drop of the text as rigaIncollata gives it.
        auto* rilascio = static_cast<QDropEvent*>(evento);
        const QMimeData* dati = rilascio->mimeData();
        if (!dati || !dati->hasText()) return false;
        const QString riga = rigaIncollata(dati->text());
        if (riga == dati->text()) return false;
        QMimeData unaRiga;
        unaRiga.setText(riga);
        QDropEvent comeRiga(rilascio->position(), rilascio->possibleActions(), &unaRiga, rilascio->buttons(),
                            rilascio->modifiers());
        comeRiga.setDropAction(rilascio->dropAction());
        QCoreApplication::sendEvent(campo, &comeRiga);
        rilascio->setDropAction(comeRiga.dropAction());
        rilascio->setAccepted(comeRiga.isAccepted());
        return true;
      }
      default: return false;
    }
  }
};

const char* const kUnaRiga = "unaRiga";

// Whether the field no longer shows the text mostraNelCampo gave it; a field
// filled otherwise always counts as changed.
bool testoCambiato(const QWidget* campo) {
  const QVariant mostrato = campo->property(kTestoMostrato);
  const QVariant testo = testoMostratoDa(campo);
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

namespace {
// The window of the field whose handler is running because a click took its
// focus; null while no handler runs, or one runs for another reason.
QPointer<QWidget> finestraDelClic;
}  // namespace

QWidget* PerditaFuoco::finestraLasciataDaUnClic() { return finestraDelClic; }

namespace {
// Whether the handler running now refused its field's text; false while no
// handler runs.
bool rifiutoNelGestore = false;

// The keys back in a field that refused, once the event that ran its
// handler is done: the focus change that left it is over by then (Qt hands
// the keys on after the field's loss), and so is a command that stored it.
void riportaITasti(QWidget* campo) {
  QMetaObject::invokeMethod(
      campo,
      [campo] {
        // A field hidden meanwhile (its page, its panel) is no longer where
        // the user works.
        if (!campo->isVisible() || !campo->isEnabled()) return;
        campo->setFocus(Qt::OtherFocusReason);
        if (auto* riga = qobject_cast<QLineEdit*>(campo)) riga->selectAll();
        if (auto* ricco = qobject_cast<QTextEdit*>(campo)) ricco->selectAll();
        if (auto* area = qobject_cast<QPlainTextEdit*>(campo)) area->selectAll();
      },
      Qt::QueuedConnection);
}
}  // namespace

void PerditaFuoco::riportaITastiAlCampo() { rifiutoNelGestore = true; }

void PerditaFuoco::esegui(QWidget* controllo, bool dalClic) {
  // The handler may rebuild the panel the control lies on: panels are
  // destroyed deferred, so the control is still there after it.
  const QPointer<QWidget> campo(controllo);
  const int riempimenti = controllo->property(kRiempimenti).toInt();
  // A handler run inside this one (another field stored) is no click's,
  // and its refusal is its own field's.
  const QPointer<QWidget> esterna = finestraDelClic;
  const bool rifiutoEsterno = rifiutoNelGestore;
  finestraDelClic = dalClic ? controllo->window() : nullptr;
  rifiutoNelGestore = false;
  azione_();
  const bool rifiutato = rifiutoNelGestore;
  finestraDelClic = esterna;
  rifiutoNelGestore = rifiutoEsterno;
  if (rifiutato && campo) riportaITasti(campo);
  if (!campo || !campo->property(kTestoMostrato).isValid()) return;
  // Not filled again, the field shows the text the handler took as it stands
  // (stored, or the same value as held): left again unchanged, it is only
  // visited. Filled again, it shows the value held, as the handler put it.
  if (campo->property(kRiempimenti).toInt() == riempimenti)
    campo->setProperty(kTestoMostrato, testoMostratoDa(campo));
}

bool PerditaFuoco::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut && acceso_) {
    const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason &&
        testoCambiato(static_cast<QWidget*>(oggetto)))
      esegui(static_cast<QWidget*>(oggetto), motivo == Qt::MouseFocusReason);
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
  if (auto* ricco = qobject_cast<QTextEdit*>(campo)) ricco->setPlainText(righeVere(testo));
  if (auto* area = qobject_cast<QPlainTextEdit*>(campo)) area->setPlainText(righeVere(testo));
}

namespace {
bool aCapoOTabulazione(QChar c) { return aCapo(c) || c == u'\t'; }

// The text as one line, without the characters at its ends for which
// estremo holds; each other line break a space.
QString inUnaRigaSenza(bool (*estremo)(QChar), const QString& testo, int* cursore) {
  qsizetype inizio = 0, fine = testo.size();
  while (inizio < fine && estremo(testo[inizio])) ++inizio;
  while (fine > inizio && estremo(testo[fine - 1])) --fine;
  QString riga;
  riga.reserve(fine - inizio);
  int nuovoCursore = cursore ? *cursore : 0;
  for (qsizetype i = 0; i < testo.size(); ++i) {
    const QChar c = testo[i];
    // "\r\n" is one line break.
    if (i < inizio || i >= fine || (c == u'\r' && i + 1 < fine && testo[i + 1] == u'\n')) {
      if (cursore && i < *cursore) --nuovoCursore;
      continue;
    }
    riga += aCapo(c) ? QChar(u' ') : c;
  }
  if (cursore) *cursore = nuovoCursore;
  return riga;
}
}  // namespace

QString inUnaRiga(const QString& testo, int* cursore) { return inUnaRigaSenza(aCapo, testo, cursore); }

QString rigaIncollata(const QString& testo) { return inUnaRigaSenza(aCapoOTabulazione, testo, nullptr); }

void unaRiga(QLineEdit* campo) {
  if (campo->property(kUnaRiga).toBool()) return;
  campo->setProperty(kUnaRiga, true);
  campo->installEventFilter(new IncollaInUnaRiga(campo));
  if (!campo->validator()) campo->setValidator(new ValidatoreUnaRiga(campo));
}

QString righeVere(const QString& testo) {
  QString righe = testo;
  for (QChar& c : righe)
    if (c == u'\v' || c == u'\f' || c == QChar(0x0085)) c = u'\n';
  return righe;
}

std::unique_ptr<QMimeData> datiConRigheVere(const QMimeData* dati) {
  if (!dati || !dati->hasText()) return nullptr;
  const QString testo = dati->text();
  QString righe = righeVere(testo);
  if (righe == testo) return nullptr;
  auto conRighe = std::make_unique<QMimeData>();
  conRighe->setText(righe);
  return conRighe;
}

void mostraNelCampo(QLineEdit* campo, const QString& testo) {
  campo->setText(testo);
  campo->setProperty(kTestoMostrato, campo->text());
  contaRiempimento(campo);
}

void mostraNelCampo(QTextEdit* campo, const QString& testo) {
  campo->setPlainText(righeVere(testo));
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

void conIlFuocoSu(QWidget* controllo, QWidget* attesa, const std::function<void()>& comando,
                  const std::function<QWidget*()>& erede) {
  QWidget* fuoco = controllo ? controllo->window()->focusWidget() : nullptr;
  const bool conIlFuoco = attesa && fuoco && (fuoco == controllo || controllo->isAncestorOf(fuoco));
  if (conIlFuoco) attesa->setFocus(Qt::OtherFocusReason);
  comando();
  if (!conIlFuoco) return;
  if (QWidget* nuovo = erede()) nuovo->setFocus(Qt::OtherFocusReason);
}

void chiudiPannelloWidget(QWidget* pannello) {
  if (!pannello) return;
  PerditaFuoco::spegniIn(pannello);
  pannello->hide();
  pannello->setParent(nullptr);
  pannello->deleteLater();
}

}  // namespace piattaforma
