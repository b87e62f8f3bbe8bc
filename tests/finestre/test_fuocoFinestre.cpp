// Where the keyboard goes: the windows the user opens take it; the late
// notice does not, until the user moves to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "app/FinestraHelp.h"
#include "app/Finestracopertina.h"
#include "finestre/attesa.h"
#include "finestre/ambienteFinestre.h"
#include "finestre/dialoghiQtProva.h"
#include "finestre/paginaProva.h"
#include "finestre/zendrelProva.h"
#include "joborder/classCommessa.h"
#include "joborder_ui/FinestraCliente.h"
#include "support/apritoreScript.h"
#include "support/cartellaTemporanea.h"
#include "support/immaginiProva.h"
#include "platform/gui/dialoghiQt.h"
#include "platform/gui/testiQt.h"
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
    // Every activation asked for has arrived once the new window is the
    // active one and the events pending then are handled: one that brings
    // the main window back comes among them.
    EXPECT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == nuova.data(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), nuova.data());
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    EXPECT_EQ(fuoco->window(), nuova.data()) << fuoco->metaObject()->className();
    if (nuova) nuova->close();
  }
}

// ---------------------------------------------------------------------------
// The late notice: it comes up without taking the keys, and the user reaches
// it on purpose.

namespace {

// A window with one field being typed into, owner of the notices.
struct FinestraConCampo {
  QApplication& applicazione = applicazioneQt();
  QWidget finestra;
  QLineEdit* campo = new QLineEdit(&finestra);
  piattaforma::DialoghiQt dialoghi;

  explicit FinestraConCampo(const QRect& area = QRect(20, 20, 200, 24)) {
    finestra.setObjectName("finestraConCampo");
    finestra.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 40, -10, -10));
    campo->setGeometry(area);
    dialoghi.impostaProprietario(&finestra);
    finestra.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    campo->setFocus();
  }
  ~FinestraConCampo() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "avvisoSenzaFuoco") delete w;
  }

  // The notice on screen, once it has come up and the activation its showing
  // brought has gone back to the window.
  QPointer<QMessageBox> avvisa(const std::string& testo) {
    dialoghi.avvisoSenzaFuoco(testo, "Attenzione", piattaforma::Icona::Informazione);
    QPointer<QMessageBox> avviso;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && b->objectName() == "avvisoSenzaFuoco")
        avviso = b;
    EXPECT_FALSE(avviso.isNull());
    if (avviso) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(avviso));
    }
    EXPECT_TRUE(aspettaChe([this] { return QApplication::activeWindow() == &finestra; }));
    return avviso;
  }

  QRect rettangoloCampo() const { return QRect(campo->mapToGlobal(QPoint(0, 0)), campo->size()); }
};

}  // namespace

// Moved to on purpose a while after it came up (a click, the window
// switcher), the notice keeps the activation and its OK button the focus;
// Enter, Space and Esc close it, and the keys go back to the field.
TEST(AvvisoSenzaFuoco, RaggiuntoDiPropositoSiChiudeDaTastiera) {
  const struct {
    const char* nome;
    Qt::Key tasto;
  } casi[] = {{"Invio", Qt::Key_Return}, {"Invio del tastierino", Qt::Key_Enter}, {"Spazio", Qt::Key_Space},
              {"Esc", Qt::Key_Escape}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    FinestraConCampo f;
    QPointer<QMessageBox> avviso = f.avvisa("Il file non si apre");
    ASSERT_FALSE(avviso.isNull());
    // Appeared, it leaves the keys to the field.
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_EQ(f.campo->text(), "ab");

    // The user reads it, then moves to it: once the moment of its coming up
    // is over, however long a busy machine takes to get there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return avviso && avviso->property("inComparsa") == QVariant(false); }, 10000));
    avviso->activateWindow();
    EXPECT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == avviso; }));
    QCoreApplication::processEvents();
    ASSERT_FALSE(avviso.isNull());
    EXPECT_EQ(QApplication::activeWindow(), avviso.data());
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    ASSERT_EQ(fuoco->window(), avviso.data());
    EXPECT_EQ(fuoco, avviso->button(QMessageBox::Ok));

    QTest::keyClick(fuoco, c.tasto);
    EXPECT_TRUE(aspettaChe([&] { return avviso.isNull(); }));
    EXPECT_TRUE(aspettaChe([&] { return QApplication::focusWidget() == f.campo; }));
    EXPECT_EQ(f.campo->text(), "ab");
  }
}

// The notice comes up beside the field that has the keyboard, never over it,
// and inside the screen: below the field, above a field low on the screen,
// at the right of a field as tall as the screen; over a field that leaves no
// room, it covers as little of it as it can.
TEST(AvvisoSenzaFuoco, AccantoAlCampoConLaTastiera) {
  applicazioneQt();
  const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* nome;
    QRect campo;  // in the window's client area
    bool spazio;  // room beside it for the notice
  } casi[] = {
      {"al centro", QRect(schermo.width() / 2 - 100, schermo.height() / 2 - 60, 200, 24), true},
      {"in alto a sinistra", QRect(0, 0, 300, 24), true},
      {"in basso", QRect(100, schermo.height() - 120, 400, 60), true},
      {"alto quanto la finestra", QRect(0, 0, 250, schermo.height() - 60), true},
      {"grande quanto la finestra", QRect(0, 0, schermo.width() - 30, schermo.height() - 60), false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    FinestraConCampo f(c.campo);
    QPointer<QMessageBox> avviso = f.avvisa("Il file non si apre:\n/home/utente/commesse/Rossi_Taglio_barre.pdf");
    ASSERT_FALSE(avviso.isNull());
    const QRect cornice = avviso->frameGeometry();
    const QRect campo = f.rettangoloCampo();
    EXPECT_TRUE(schermo.contains(cornice)) << cornice.x() << "," << cornice.y() << " " << cornice.width() << "x"
                                           << cornice.height();
    if (c.spazio) {
      EXPECT_FALSE(cornice.intersects(campo)) << cornice.x() << "," << cornice.y() << " " << cornice.width() << "x"
                                              << cornice.height();
    } else {
      const QRect coperto = cornice.intersected(campo);
      EXPECT_LT(coperto.width() * coperto.height(), cornice.width() * cornice.height());
    }
  }
}

// ---------------------------------------------------------------------------
// Dialogs: owned by the window whose command opened them, which gets the keys
// back when they close.

namespace {

// The program's Qt dialogs in place of the scripted ones, with the main
// window as the owner of last resort, for the life of the object.
struct DialoghiQtDellaFinestra {
  piattaforma::DialoghiQt qt;
  piattaforma::Dialoghi& prima = piattaforma::dialoghi();
  explicit DialoghiQtDellaFinestra(QWidget* principale) {
    qt.impostaProprietario(principale);
    piattaforma::impostaDialoghi(&qt);
  }
  ~DialoghiQtDellaFinestra() { piattaforma::impostaDialoghi(&prima); }
};

}  // namespace

// The settings window's logo dialog and the notice that refuses the file
// chosen, help's notice that the support tool cannot be started, and the
// job-order page's question: each owned by the window the user was in, and
// that window is the active one again, with its keys, once they close.
TEST(FuocoFinestre, DialogoDiUnaFinestraLeRendeITasti) {
  PaginaProva<> p;
  FinestraTotale* f = p.finestra;
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  DialoghiQtDellaFinestra dialoghi(f);
  const std::string nonJpeg = p.m->scriviDati("non_un_logo.jpg", "testo");

  // Settings: "Carica logo", a file that is no JPEG, the refusal.
  voceMenu(f, 1)->trigger();
  QPointer<QWidget> impostazioni = f->finestraImpostazioni;
  ASSERT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == impostazioni.data(); }));
  auto* logo = impostazioni->findChild<QPushButton*>("bottoneLogo");
  ASSERT_NE(logo, nullptr);
  {
    RispostaAiDialoghi risposte({[&](QWidget* d) { scegliNelDialogoFile(d, nonJpeg); }, chiudiDialogo});
    logo->setFocus();
    QTest::keyClick(logo, Qt::Key_Space);
    ASSERT_EQ(risposte.proprietari.size(), 2u);
    for (const auto& w : risposte.proprietari) EXPECT_EQ(w.data(), impostazioni.data());
    EXPECT_EQ(risposte.classi[1], "QMessageBox");
  }
  EXPECT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == impostazioni.data(); }));
  EXPECT_EQ(QApplication::focusWidget(), logo);
  impostazioni->close();

  // Help: "Avvia assistenza" with no support tool to start.
  voceMenu(f, 4002)->trigger();
  QPointer<QWidget> help = f->findChild<FinestraHelp*>();
  ASSERT_FALSE(help.isNull());
  ASSERT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == help.data(); }));
  {
    RispostaAiDialoghi risposte({chiudiDialogo});
    QTest::mouseClick(help->findChild<QPushButton*>("pulsanteSupporto"), Qt::LeftButton);
    ASSERT_EQ(risposte.proprietari.size(), 1u);
    EXPECT_EQ(risposte.proprietari[0].data(), help.data());
  }
  EXPECT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == help.data(); }));
  help->close();

  // The job-order page, in the main window: deleting a window/door asks.
  f->activateWindow();
  ASSERT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == f; }));
  p.aggiungi();
  {
    RispostaAiDialoghi risposte({chiudiDialogo});
    p.pagina->azione(FinestraCliente::ELIMINA)->trigger();
    ASSERT_EQ(risposte.proprietari.size(), 1u);
    EXPECT_EQ(risposte.proprietari[0].data(), f);
  }
  EXPECT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == f; }));
}

// "Vedi logo" in the settings window without a viewer: the message belongs
// to the settings window in front, so it never lies behind it, whether it
// comes at once or when a viewer gives up a while later; once the settings
// window is closed the late notice stays in view, passed to the main window.
TEST(FuocoFinestre, AvvisoDelVisualizzatoreDavantiAlleImpostazioni) {
  PaginaProva<> p;
  FinestraTotale* f = p.finestra;
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  DialoghiQtDellaFinestra dialoghi(f);
  CartellaTemporanea cartella;
  p.m->scriviDati("logo.jpg", "\xFF\xD8 logo");
  voceMenu(f, 1)->trigger();
  QPointer<QWidget> impostazioni = f->finestraImpostazioni;
  ASSERT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == impostazioni.data(); }));
  auto* logo = impostazioni->findChild<QPushButton*>("bottoneLogo");
  // No viewer starts at all: the message comes at once, over the settings
  // window.
  {
    ApritoreScript nessuno({cartella / "nessunVisualizzatore"});
    RispostaAiDialoghi risposte({chiudiDialogo});
    QTest::mouseClick(logo, Qt::LeftButton);
    ASSERT_EQ(risposte.proprietari.size(), 1u);
    EXPECT_EQ(risposte.proprietari[0].data(), impostazioni.data());
  }
  ASSERT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == impostazioni.data(); }));
  // A viewer that gives up a while later.
  ApritoreScript apritore({scriviScript(cartella, "lento", "sleep 0.3; exit 1")});
  QTest::mouseClick(logo, Qt::LeftButton);
  QPointer<QMessageBox> avviso;
  const auto trovato = [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && b->objectName() == "avvisoSenzaFuoco")
        avviso = b;
    return !avviso.isNull();
  };
  ASSERT_TRUE(QTest::qWaitFor(trovato, 10000));
  // It names the logo as the user knows it, never the window's working copy.
  EXPECT_NE(avviso->text().indexOf("logo.jpg"), -1) << avviso->text().toStdString();
  EXPECT_EQ(avviso->text().indexOf("_tmp"), -1) << avviso->text().toStdString();
  EXPECT_EQ(avviso->parentWidget(), impostazioni.data());
  impostazioni->close();
  QCoreApplication::processEvents();
  ASSERT_FALSE(avviso.isNull());
  EXPECT_TRUE(avviso->isVisible());
  EXPECT_EQ(avviso->parentWidget(), f);
  delete avviso.data();
}

// A button that turns itself off when used from the keyboard hands the keys
// to a control that reads what comes next, never to a field with its text
// selected: "Elimina logo" to the logo button, which now loads a logo; the
// order page's "Conferma proposta" to the tab sheet above it.
TEST(FuocoFinestre, PulsanteCheSiSpegneNonSelezionaUnCampo) {
  PaginaProva<> p;
  FinestraTotale* f = p.finestra;
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  scriviJpeg(p.m->dati("logo.jpg"), 100, 100);
  p.m->scriviDati("intestazione0.txt", "Falegnameria Rossi");

  auto nessunTestoSelezionato = [](QWidget* finestra) {
    for (QLineEdit* campo : finestra->findChildren<QLineEdit*>())
      EXPECT_TRUE(campo->selectedText().isEmpty()) << campo->objectName().toStdString();
  };

  voceMenu(f, 1)->trigger();
  QPointer<QWidget> impostazioni = f->finestraImpostazioni;
  ASSERT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == impostazioni.data(); }));
  auto* logo = impostazioni->findChild<QPushButton*>("bottoneLogo");
  auto* elimina = impostazioni->findChild<QPushButton*>("bottoneEliminaLogo");
  ASSERT_TRUE(logo && elimina && elimina->isEnabled());
  elimina->setFocus(Qt::TabFocusReason);
  QTest::keyClick(elimina, Qt::Key_Space);
  EXPECT_FALSE(elimina->isEnabled());
  EXPECT_EQ(logo->text(), piattaforma::qs(p.tr("IMP_CARICA_LOGO")));
  EXPECT_EQ(QApplication::focusWidget(), logo);
  nessunTestoSelezionato(impostazioni);
  impostazioni->close();

  f->activateWindow();
  ASSERT_TRUE(aspettaChe([&] { return QApplication::activeWindow() == f; }));
  ZendrelProva::installa(p.modello());
  FinestraCliente* pagina = p.pagina;
  p.aggiungi();
  p.clicca(pagina->azione(FinestraCliente::HOME));
  p.commessa->aggiornaPropostaOrdine();
  pagina->aggiornaTutto();
  pagina->schedeDati->setCurrentIndex(1);
  QCoreApplication::processEvents();
  ASSERT_TRUE(pagina->pulsanteConferma && pagina->pulsanteConferma->isEnabled());
  pagina->pulsanteConferma->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pagina->pulsanteConferma, Qt::Key_Space);
  EXPECT_FALSE(pagina->pulsanteConferma->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), pagina->schedeDati->tabBar());
  nessunTestoSelezionato(f);
}

// Notices of one sentence make one paragraph: the sentence once, then each
// file it names; another sentence opens a paragraph of its own, and a file
// told again is not repeated.
TEST(AvvisoSenzaFuoco, UnaFrasePerPiuFile) {
  FinestraConCampo f;
  QPointer<QMessageBox> avviso = f.avvisa("Il file non si apre:\n/lavori/a.pdf");
  ASSERT_FALSE(avviso.isNull());
  for (const char* altro : {"Il file non esiste:\n/lavori/b.pdf", "Il file non si apre:\n/lavori/c.pdf",
                            "Il file non si apre:\n/lavori/a.pdf", "Senza file"})
    f.dialoghi.avvisoSenzaFuoco(altro, "Attenzione", piattaforma::Icona::Informazione);
  EXPECT_EQ(avviso->text().toStdString(),
            "Il file non si apre:\n/lavori/a.pdf\n/lavori/c.pdf\n\nIl file non esiste:\n/lavori/b.pdf\n\nSenza file");
}
