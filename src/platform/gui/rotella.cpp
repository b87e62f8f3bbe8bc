#include "platform/gui/rotella.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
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
      case QEvent::Wheel:
        // Ignored and held back, the event goes on to the parent widget.
        if (giraConLaRotella(oggetto) && !static_cast<QWidget*>(oggetto)->hasFocus()) {
          evento->ignore();
          return true;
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
