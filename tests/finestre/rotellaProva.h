#pragma once
// The mouse wheel as a user turns it, and the click that gives a control
// the focus. The wheel: the pointer over a control of a shown window, the
// event handed to the widget under the pointer (a spin box's own text line,
// say) as the window system hands it, spontaneous. The application then
// passes it on from parent to parent until one takes it, and gives the focus
// as for a real wheel.
#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Turned by notches (negative: towards the user, down a list) over the
// centre of the control.
inline void rotellaSopra(QWidget* controllo, int scatti) {
  QWidget* finestra = controllo->window();
  const QPoint centro = controllo->mapTo(finestra, controllo->rect().center());
  QWidget* sotto = finestra->childAt(centro);
  if (!sotto) sotto = finestra;
  const QPointF punto = sotto->mapFrom(finestra, centro);
  QWheelEvent e(punto, sotto->mapToGlobal(punto), QPoint(), QPoint(0, 120 * scatti), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  // Handed over as QTest hands a key: sendEvent would take the event for
  // the program's own, which Qt neither passes on nor gives the focus with.
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::instance()->notify(sotto, &e);
  QCoreApplication::processEvents();
}

// A click on the centre of a control, which gives it the focus: a
// drop-down list opens, and is closed again with Escape, its choice
// untouched (unless left open).
inline void clicSu(QWidget* controllo, bool chiudiTendina = true) {
  const QPoint centro = controllo->rect().center();
  QWidget* sotto = controllo->childAt(centro);  // a spin box's text line
  if (!sotto) sotto = controllo;
  QTest::mouseClick(sotto, Qt::LeftButton, {}, sotto->mapFrom(controllo, centro));
  QCoreApplication::processEvents();
  if (QWidget* tendina = QApplication::activePopupWidget(); tendina && chiudiTendina) {
    QTest::keyClick(tendina, Qt::Key_Escape);
    QCoreApplication::processEvents();
  }
}

// Counts the wheel events that reach a widget, however they got there.
class ContaRotella : public QObject {
 public:
  explicit ContaRotella(QWidget* w) : osservato_(w) { w->installEventFilter(this); }
  ~ContaRotella() override {
    if (osservato_) osservato_->removeEventFilter(this);
  }
  int volte = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Wheel) ++volte;
    return false;
  }

 private:
  QPointer<QWidget> osservato_;
};
