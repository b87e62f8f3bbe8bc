#include "platform/gui/clicCheLasciaUnCampo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/gui/perditaFuoco.h"

namespace piattaforma {

namespace {

class FiltroClic : public QObject {
 public:
  explicit FiltroClic(QObject* genitore) : QObject(genitore) {}

  // The press of the click whose focus change raised a refusal in the
  // window is held back.
  void trattieni(QWidget* finestra) { trattenuta_ = finestra; }

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    if (!trattenuta_) return false;
    switch (evento->type()) {
      case QEvent::MouseButtonPress: return pressione(oggetto, static_cast<QMouseEvent*>(evento));
      case QEvent::MouseButtonRelease: rilascio(oggetto, static_cast<QMouseEvent*>(evento)); return false;
      default: return false;
    }
  }

 private:
  // The window whose click's press is held back; null when none is.
  QPointer<QWidget> trattenuta_;

  bool pressione(QObject* oggetto, QMouseEvent* evento) {
    // The window system's press reaches the window before any control: a
    // new press of the user, which no earlier refusal holds back.
    if (oggetto->isWindowType()) {
      if (trattenuta_->windowHandle() == oggetto) trattenuta_ = nullptr;
      return false;
    }
    // Only the press the user gave: Qt passes an unused press on to the
    // parents as its own.
    if (!oggetto->isWidgetType() || !evento->spontaneous()) return false;
    auto* controllo = static_cast<QWidget*>(oggetto);
    if (controllo->window() != trattenuta_) return false;
    trattenuta_ = nullptr;
    // A button starts nothing, a drop-down list opens nothing: the keys go
    // back to the field for the correction, and an open list would take
    // them.
    return qobject_cast<QAbstractButton*>(controllo) || qobject_cast<QComboBox*>(controllo);
  }

  // The press held back is over, whether it reached a control or not.
  void rilascio(QObject* oggetto, QMouseEvent* evento) {
    if (oggetto->isWidgetType() && evento->spontaneous() && static_cast<QWidget*>(oggetto)->window() == trattenuta_)
      trattenuta_ = nullptr;
  }
};

QPointer<FiltroClic> filtro;

}  // namespace

void seguiIClicCheLascianoUnCampo() {
  if (filtro || !QCoreApplication::instance()) return;
  filtro = new FiltroClic(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filtro);
}

void fermaIlClicCheHaLasciatoIlCampo() {
  if (QWidget* finestra = PerditaFuoco::finestraLasciataDaUnClic(); finestra && filtro) filtro->trattieni(finestra);
}

}  // namespace piattaforma
