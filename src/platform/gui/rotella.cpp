#include "platform/gui/rotella.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

namespace piattaforma {

namespace {

// A control whose value the wheel turns.
bool giraConLaRotella(const QObject* oggetto) {
  if (qobject_cast<const QComboBox*>(oggetto) || qobject_cast<const QAbstractSpinBox*>(oggetto) ||
      qobject_cast<const QTabBar*>(oggetto))
    return true;
  return qobject_cast<const QAbstractSlider*>(oggetto) && !qobject_cast<const QScrollBar*>(oggetto);
}

// Qt gives the focus for the wheel before any filter sees the event: the
// control must not ask for it. A click and Tab still give it.
void nessunFuocoDallaRotella(QWidget* controllo) {
  if (controllo->focusPolicy() == Qt::WheelFocus) controllo->setFocusPolicy(Qt::StrongFocus);
}

// The control a click or a key is for: the control itself, the one whose
// part was hit (a spin box's text line) or whose drop-down list it is.
QWidget* controlloToccato(QObject* oggetto) {
  if (!oggetto->isWidgetType()) return nullptr;
  for (auto* w = static_cast<QWidget*>(oggetto); w; w = w->parentWidget()) {
    if (giraConLaRotella(w)) return w;
    // A list's drop-down is a window of its own, held by the list.
    if (w->isWindow() && w->windowType() != Qt::Popup) return nullptr;
  }
  return nullptr;
}

bool tastoTab(int tasto) { return tasto == Qt::Key_Tab || tasto == Qt::Key_Backtab; }

// A key that only changes what the next key or click does.
bool soloModificatore(int tasto) {
  switch (tasto) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return true;
    default: return false;
  }
}

// The wheel follows the user's hand: it turns a control only while the
// control holds the keys and the user's own last click or key went to it (a
// click on it or on its drop-down, the Tab the user pressed that brought the
// keys to it, a key pressed while it had them). A focus that Qt or the
// program hands over never counts, whatever its reason says: the keys moved
// on from a page hidden or a panel rebuilt come with the reason of Tab, the
// keys given back after a pop-up or another window with theirs.
class FiltroRotella : public QObject {
 public:
  explicit FiltroRotella(QObject* genitore) : QObject(genitore) {}

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    switch (evento->type()) {
      // Every widget is polished before it is first shown, so before any
      // wheel can reach it.
      case QEvent::Polish:
        if (giraConLaRotella(oggetto)) nessunFuocoDallaRotella(static_cast<QWidget*>(oggetto));
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (!oggetto->isWidgetType()) break;
        tasto_ = 0;
        // Qt passes an unused press on to the parents as its own: such a
        // press only adds the control it reaches.
        if (QWidget* controllo = controlloToccato(oggetto); controllo || evento->spontaneous())
          toccato_ = controllo;
        break;
      case QEvent::KeyPress:
        if (evento->spontaneous() && !soloModificatore(static_cast<QKeyEvent*>(evento)->key())) {
          tasto_ = static_cast<QKeyEvent*>(evento)->key();
          // For the control that has the keys, also as Qt passes a key it
          // leaves on to the parents; while a pop-up is open, for the pop-up
          // (a list's own drop-down, a menu). Tab moves the keys: the control
          // they reach gets the mark.
          QWidget* fuoco = QApplication::activePopupWidget() ? nullptr : QApplication::focusWidget();
          toccato_ = tastoTab(tasto_) ? nullptr : controlloToccato(fuoco ? fuoco : oggetto);
        }
        break;
      case QEvent::KeyRelease:
        if (evento->spontaneous()) tasto_ = 0;
        break;
      // The release of a key pressed as its window lost the keys (another
      // window, a dialog come up) reaches that other window: the key is
      // over here all the same.
      case QEvent::WindowDeactivate: tasto_ = 0; break;
      case QEvent::FocusIn: {
        // Brought by the user's own Tab, or by a shortcut the user pressed.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        const bool conTab = (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason) && tastoTab(tasto_);
        const bool conScorciatoia = motivo == Qt::ShortcutFocusReason && tasto_ != 0;
        if ((conTab || conScorciatoia) && giraConLaRotella(oggetto)) toccato_ = static_cast<QWidget*>(oggetto);
        break;
      }
      case QEvent::FocusOut: {
        // Left for good (not for its own drop-down, a menu or another
        // window, after which it gets the keys back), it keeps no mark.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (oggetto == toccato_ && motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason &&
            motivo != Qt::MenuBarFocusReason)
          toccato_ = nullptr;
        break;
      }
      case QEvent::Wheel:
        // Ignored and held back, the event goes on to the parent widget.
        if (giraConLaRotella(oggetto)) {
          auto* controllo = static_cast<QWidget*>(oggetto);
          if (!controllo->hasFocus() || controllo != toccato_) {
            evento->ignore();
            return true;
          }
        }
        break;
      default: break;
    }
    return QObject::eventFilter(oggetto, evento);
  }

 private:
  // The control the user's last click or key went to; null when it went to
  // anything else.
  QPointer<QWidget> toccato_;
  // The key the user is pressing, until it is released; 0 when none.
  int tasto_ = 0;
};

}  // namespace

void rotellaSoloConIlFuoco() {
  static QPointer<FiltroRotella> filtro;
  if (filtro || !QCoreApplication::instance()) return;
  filtro = new FiltroRotella(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filtro);
  for (QWidget* w : QApplication::allWidgets())
    if (giraConLaRotella(w)) nessunFuocoDallaRotella(w);
}

}  // namespace piattaforma
