#include "platform/gui/rotella.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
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

// Whether the user gave the control the focus (a click, Tab, a shortcut) or
// has used it since (a click, a key): the focus a window hands its first
// control as it comes up, or that the program gives, is not the user's.
// Leaving for a pop-up, a menu or another window and coming back keeps it.
const char* const kDatoDallUtente = "fuocoDatoDallUtente";

void segna(QWidget* controllo, bool dallUtente) {
  if (controllo->property(kDatoDallUtente).toBool() != dallUtente) controllo->setProperty(kDatoDallUtente, dallUtente);
}

// Away for a while only: to another window, a menu, a pop-up (a list's own
// drop-down takes the keys with no reason of its own).
bool perUnMomento(Qt::FocusReason motivo) {
  return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason ||
         motivo == Qt::MenuBarFocusReason || QApplication::activePopupWidget();
}

bool dallUtente(Qt::FocusReason motivo) {
  return motivo == Qt::MouseFocusReason || motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
         motivo == Qt::ShortcutFocusReason;
}

// The control a click or a key is for: the control itself, or the one whose
// part was hit (a spin box's text line).
QWidget* controlloToccato(QObject* oggetto) {
  if (!oggetto->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(oggetto);
  if (giraConLaRotella(w)) return w;
  QWidget* genitore = w->parentWidget();
  return genitore && giraConLaRotella(genitore) ? genitore : nullptr;
}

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
      case QEvent::FocusIn:
        if (giraConLaRotella(oggetto) && dallUtente(static_cast<QFocusEvent*>(evento)->reason()))
          segna(static_cast<QWidget*>(oggetto), true);
        break;
      case QEvent::FocusOut:
        if (giraConLaRotella(oggetto) && !perUnMomento(static_cast<QFocusEvent*>(evento)->reason()))
          segna(static_cast<QWidget*>(oggetto), false);
        break;
      case QEvent::MouseButtonPress:
      case QEvent::KeyPress:
        if (QWidget* controllo = controlloToccato(oggetto); controllo && controllo->hasFocus())
          segna(controllo, true);
        break;
      case QEvent::Wheel:
        // Ignored and held back, the event goes on to the parent widget.
        if (giraConLaRotella(oggetto)) {
          auto* controllo = static_cast<QWidget*>(oggetto);
          if (!controllo->hasFocus() || !controllo->property(kDatoDallUtente).toBool()) {
            evento->ignore();
            return true;
          }
        }
        break;
      default: break;
    }
    return QObject::eventFilter(oggetto, evento);
  }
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
