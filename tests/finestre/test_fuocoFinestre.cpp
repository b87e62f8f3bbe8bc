// Where the keyboard goes: the windows the user opens take it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/FinestraHelp.h"
#include "app/Finestracopertina.h"
#include "finestre/ambienteFinestre.h"
#include "settings_ui/Finestraimpostazioni.h"

namespace {

// A window manager that maps a new window without activating it, as X
// window managers do with a window whose showing carries no user time: the
// activation the offscreen platform gives every window it shows is handed
// back, as soon as the window has been shown, to the window that had it.
// Only an activation asked for after the showing reaches the new window.
class GestoreSenzaAttivazione : public QObject {
 public:
  GestoreSenzaAttivazione() { qApp->installEventFilter(this); }
  ~GestoreSenzaAttivazione() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Sent once the platform has been asked to show the window.
    if (e->type() == QEvent::ShowToParent && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      QWidget* attiva = QApplication::activeWindow();
      if (w->isWindow() && attiva && attiva != w) attiva->activateWindow();
    }
    return false;
  }
};

QAction* voceMenu(FinestraTotale* f, int id) { return f->findChild<QAction*>(QString("voceMenu%1").arg(id)); }

}  // namespace

// Settings and help, from the menu and from the cover page: the new window
// is the active one and holds the focus, so the keys typed at once reach it.
TEST(FuocoFinestre, FinestraApertaPrendeLaTastiera) {
  const struct {
    const char* comando;
    std::function<void(FinestraTotale*)> esegui;
    std::function<QWidget*(FinestraTotale*)> nuova;
  } casi[] = {
      {"menu HELP_IMP", [](FinestraTotale* f) { voceMenu(f, 1)->trigger(); },
       [](FinestraTotale* f) -> QWidget* { return f->finestraImpostazioni; }},
      {"menu HELP_HEPL", [](FinestraTotale* f) { voceMenu(f, 4002)->trigger(); },
       [](FinestraTotale* f) -> QWidget* { return f->findChild<FinestraHelp*>(); }},
      {"copertina COP_IMPOSTAZ",
       [](FinestraTotale* f) { f->copertina->findChild<QPushButton*>("pulsanteImpostazioni")->click(); },
       [](FinestraTotale* f) -> QWidget* { return f->finestraImpostazioni; }},
      {"copertina COP_HELP", [](FinestraTotale* f) { f->copertina->findChild<QPushButton*>("pulsanteHelp")->click(); },
       [](FinestraTotale* f) -> QWidget* { return f->findChild<FinestraHelp*>(); }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.comando);
    FinestraProva<> p;
    FinestraTotale* f = p.finestra;
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    GestoreSenzaAttivazione gestore;
    c.esegui(f);
    QPointer<QWidget> nuova = c.nuova(f);
    ASSERT_FALSE(nuova.isNull());
    // Every activation asked for has arrived once the main window has had
    // time to come back.
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), nuova.data());
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    EXPECT_EQ(fuoco->window(), nuova.data()) << fuoco->metaObject()->className();
    if (nuova) nuova->close();
  }
}
