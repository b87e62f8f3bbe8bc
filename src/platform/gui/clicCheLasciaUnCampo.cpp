#include "platform/gui/clicCheLasciaUnCampo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gui/perditaFuoco.h"

namespace piattaforma {

namespace {

// A control's place by names: its class and object name, then those of each
// widget that holds it, up to its window (or the panel a rebuild took out).
using Percorso = std::vector<std::pair<QString, QString>>;

Percorso percorsoDi(const QWidget* w) {
  Percorso p;
  for (; w; w = w->parentWidget()) {
    p.emplace_back(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    if (w->isWindow()) break;
  }
  return p;
}

// A control whose panel was taken out of its window while the press was on
// its way: what holds it now is no window on the screen.
bool staccato(const QWidget* w) {
  const QWidget* cima = w->window();
  return !cima->isVisible() && !cima->parentWidget();
}

// The control that took the place of one taken out: at that point of a
// window shown, the same control (by class and name) of a panel of the same
// name. Null when nothing took its place.
QWidget* alSuoPosto(const QWidget* vecchio, const QPoint& globale) {
  const Percorso cercato = percorsoDi(vecchio);
  std::vector<QWidget*> finestre;
  if (QWidget* attiva = QApplication::activeWindow()) finestre.push_back(attiva);
  for (QWidget* f : QApplication::topLevelWidgets())
    if (std::find(finestre.begin(), finestre.end(), f) == finestre.end()) finestre.push_back(f);
  for (QWidget* f : finestre) {
    if (!f->isVisible()) continue;
    const QPoint punto = f->mapFromGlobal(globale);
    if (!f->rect().contains(punto)) continue;
    for (QWidget* c = f->childAt(punto); c && c != f; c = c->parentWidget()) {
      const Percorso p = percorsoDi(c);
      if (p.size() > cercato.size() && std::equal(cercato.begin(), cercato.end(), p.begin()))
        return c->isEnabled() ? c : nullptr;
    }
  }
  return nullptr;
}

// The focus a click gives, as Qt gives it before it hands over the press:
// to the first control from the one clicked outwards that takes the focus
// from a click.
void fuocoDelClic(QWidget* controllo, QPoint locale) {
  for (QWidget* w = controllo; w; w = w->parentWidget()) {
    const QWidget* delega = w->focusProxy() ? w->focusProxy() : w;
    if (w->isEnabled() && w->rect().contains(locale) && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
        (delega->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
      if (!w->hasFocus()) w->setFocus(Qt::MouseFocusReason);
      return;
    }
    if (w->isWindow()) return;
    locale += w->pos();
  }
}

// The mouse event as it reaches another control.
void inoltra(QMouseEvent* evento, QWidget* controllo) {
  const QPointF globale = evento->globalPosition();
  QMouseEvent copia(evento->type(), controllo->mapFromGlobal(globale), controllo->window()->mapFromGlobal(globale),
                    globale, evento->button(), evento->buttons(), evento->modifiers(), evento->pointingDevice());
  copia.setTimestamp(evento->timestamp());
  QCoreApplication::sendEvent(controllo, &copia);
}

class FiltroClic : public QObject {
 public:
  explicit FiltroClic(QObject* genitore) : QObject(genitore) {}

  // The window whose click's press is held back; null when none is.
  QPointer<QWidget> trattenuta;

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::MouseButtonPress: return pressione(oggetto, static_cast<QMouseEvent*>(evento));
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: return seguito(oggetto, static_cast<QMouseEvent*>(evento));
      default: return false;
    }
  }

 private:
  // The press and its control's replacement, while its release is to come.
  QPointer<QWidget> vecchio_, nuovo_;

  bool pressione(QObject* oggetto, QMouseEvent* evento) {
    // The window system's press reaches the window before any control: a
    // new press of the user, which no earlier refusal holds back.
    if (oggetto->isWindowType()) {
      if (trattenuta && trattenuta->windowHandle() == oggetto) trattenuta = nullptr;
      return false;
    }
    // Only the press the user gave: Qt passes an unused press on to the
    // parents as its own, and the press given to a replacement is ours.
    if (!oggetto->isWidgetType() || !evento->spontaneous()) return false;
    vecchio_ = nuovo_ = nullptr;
    auto* ricevente = static_cast<QWidget*>(oggetto);
    QWidget* sostituto = staccato(ricevente) ? alSuoPosto(ricevente, evento->globalPosition().toPoint()) : nullptr;
    QWidget* controllo = sostituto ? sostituto : ricevente;
    if (trattenuta && controllo->window() == trattenuta) {
      trattenuta = nullptr;
      if (qobject_cast<QAbstractButton*>(controllo)) return true;
    }
    if (!sostituto) return false;
    fuocoDelClic(sostituto, sostituto->mapFromGlobal(evento->globalPosition().toPoint()));
    vecchio_ = ricevente;
    nuovo_ = sostituto;
    inoltra(evento, sostituto);
    return true;
  }

  bool seguito(QObject* oggetto, QMouseEvent* evento) {
    if (!oggetto->isWidgetType() || !evento->spontaneous()) return false;
    const bool rilascio = evento->type() == QEvent::MouseButtonRelease;
    // The press held back is over, whether it reached a control or not.
    if (rilascio && trattenuta && static_cast<QWidget*>(oggetto)->window() == trattenuta) trattenuta = nullptr;
    if (oggetto != vecchio_ || !nuovo_) return false;
    const QPointer<QWidget> nuovo = nuovo_;
    if (rilascio && evento->buttons() == Qt::NoButton) vecchio_ = nuovo_ = nullptr;
    inoltra(evento, nuovo);
    return true;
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
  if (QWidget* finestra = PerditaFuoco::finestraLasciataDaUnClic(); finestra && filtro) filtro->trattenuta = finestra;
}

}  // namespace piattaforma
