#include "platform/gui/tendinaDiComando.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

namespace piattaforma {

namespace {

// What a key does on the closed box.
enum class SulChiuso { Qt, Apri, Niente };

SulChiuso tastoSulChiuso(const QKeyEvent* tasto) {
  switch (tasto->key()) {
    // Qt opens the list on Alt+Down, F4 and Space; plain Down would step to
    // the next entry, Up to the one before.
    case Qt::Key_Down: return (tasto->modifiers() & Qt::AltModifier) ? SulChiuso::Qt : SulChiuso::Apri;
    case Qt::Key_Up: return (tasto->modifiers() & Qt::AltModifier) ? SulChiuso::Apri : SulChiuso::Niente;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right: return SulChiuso::Niente;
    case Qt::Key_Space: return SulChiuso::Qt;
    default: break;
  }
  // A letter, a digit or a sign looks an entry up by its text.
  const QString testo = tasto->text();
  return !testo.isEmpty() && testo.front().isPrint() ? SulChiuso::Niente : SulChiuso::Qt;
}

class FiltroTendina : public QObject {
 public:
  explicit FiltroTendina(QComboBox* tendina) : QObject(tendina), tendina_(tendina) {}

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    if (oggetto != tendina_) return false;
    switch (evento->type()) {
      case QEvent::Wheel:
        // Ignored and held back, the event goes on to the parent widget.
        evento->ignore();
        return true;
      case QEvent::KeyPress: {
        // While the list is open its keys are the list's own.
        if (tendina_->view()->isVisible()) return false;
        switch (tastoSulChiuso(static_cast<QKeyEvent*>(evento))) {
          case SulChiuso::Qt: return false;
          case SulChiuso::Apri: tendina_->showPopup(); return true;
          case SulChiuso::Niente: return true;
        }
        return false;
      }
      default: return false;
    }
  }

 private:
  QComboBox* tendina_;
};

}  // namespace

void tendinaDiComando(QComboBox* tendina) { tendina->installEventFilter(new FiltroTendina(tendina)); }

}  // namespace piattaforma
