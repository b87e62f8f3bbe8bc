// The program as a whole on a temporary program folder and data root: the
// start-up, the messages it queued, the updater's way out, and the main window
// a user sees (with a screenshot in the build folder).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <functional>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/FinestraHelp.h"
#include "app/Finestracopertina.h"
#include "app/LanciatoreAggiornamenti.h"
#include "finestre/ambienteFinestre.h"
#include "platform/gui/testiQt.h"

namespace fs = std::filesystem;

namespace {

const std::string kProlog = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

// A program folder with the shipped trees and an empty data root, for a run
// of the whole program.
struct Installazione {
  CartellaTemporanea radice;
  std::string programma = radice / "Veltaro";
  std::string dati = radice / "xdg/Veltaro/dati";

  Installazione() {
    applicazioneQt();
    installaProgramma(programma);
    setenv("XDG_DATA_HOME", (radice / "xdg").c_str(), 1);
    totaleGlobale = nullptr;
    finestraTotaleGlobale = nullptr;
  }
  ~Installazione() {
    if (finestraTotaleGlobale) delete finestraTotaleGlobale;
    finestraTotaleGlobale = nullptr;
    unsetenv("XDG_DATA_HOME");
  }
};

// Runs the program; once its message loop runs, a look at the main window,
// then the window is closed as the user would. A loop that does not end by
// itself is stopped with 99.
int esegui(const std::string& programma, const std::string& rigaComando,
           const std::function<void(FinestraTotale*)>& guarda) {
  QTimer::singleShot(0, [guarda] {
    if (!finestraTotaleGlobale) return;
    guarda(finestraTotaleGlobale);
    finestraTotaleGlobale->close();
  });
  QTimer guardia;
  guardia.setSingleShot(true);
  QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guardia.start(5000);
  return eseguiProgramma(applicazioneQt(), rigaComando, programma);
}

}  // namespace

TEST(Programma, AvvioFinestraEMessaggi) {
  Installazione inst;
  // A damaged translation file (start-up step 6) and a setting delivered with
  // an update (step 8); the data root gets its first-run copy.
  inst.radice.scrivi("Veltaro/lingue/IT/zz_rotto.ltsl", "<Traduzione");
  DialoghiScriptati d;
  bool guardato = false;
  const int esito = esegui(inst.programma, "", [&](FinestraTotale* f) {
    guardato = true;
    EXPECT_EQ(f, finestraTotaleGlobale);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->schede->isVisible());
    EXPECT_EQ(f->schede->currentIndex(), 0);
    EXPECT_TRUE(f->copertina->isVisible());
    EXPECT_EQ(f->menuBar()->actions().size(), 3);
    EXPECT_TRUE(f->percorsoCommessaRigaComando.empty());
  });
  EXPECT_EQ(esito, 0);
  EXPECT_TRUE(guardato);
  ASSERT_NE(totaleGlobale, nullptr);
  EXPECT_TRUE(totaleGlobale->inizializzato);
  EXPECT_FALSE(totaleGlobale->lanciatoreAggiornamenti->avviatoDaUpdater);
  // The first run copied the shipped data.
  EXPECT_TRUE(fs::exists(inst.dati + "/logo_programma.jpg"));
  ASSERT_EQ(d.domande.size(), 1u);
  EXPECT_EQ(d.domande[0].testo, "Cannot open the translation file");
  EXPECT_EQ(d.domande[0].titolo, "Error");
  EXPECT_TRUE(totaleGlobale->messaggi->testi.empty());
}

TEST(Programma, MessaggiDiAvvioInOrdine) {
  Installazione inst;
  inst.radice.scrivi("Veltaro/lingue/IT/zz_rotto.ltsl", "<Traduzione");
  inst.radice.scrivi("xdg/Veltaro/dati/nuoveImpostazioni.itsl",
                     kProlog + "<Impostazioni><impostazione nome=\"n\" messaggio=\"Nuova opzione\">1</impostazione>"
                               "<impostazione nome=\"m\" messaggio=\"Altra opzione\">2</impostazione></Impostazioni>");
  DialoghiScriptati d;
  EXPECT_EQ(esegui(inst.programma, "updater commessa=/lavori/Rossi Mario.tsl",
                   [](FinestraTotale* f) {
                     // The job order of the command line is opened on the
                     // job-order tab, after the start-up messages.
                     EXPECT_EQ(f->percorsoCommessaRigaComando, "/lavori/Rossi Mario.tsl");
                     EXPECT_EQ(f->schede->currentIndex(), 1);
                   }),
            0);
  EXPECT_TRUE(totaleGlobale->lanciatoreAggiornamenti->avviatoDaUpdater);
  ASSERT_EQ(d.domande.size(), 4u);
  EXPECT_EQ(d.domande[3].testo, totaleGlobale->traduci("COMM_FILE_DANN"));
  EXPECT_EQ(d.domande[0].testo, "Cannot open the translation file");
  EXPECT_EQ(d.domande[1].testo, "Nuova opzione");
  EXPECT_EQ(d.domande[1].titolo, totaleGlobale->traduci("CF_ATTENZIONE"));
  EXPECT_EQ(d.domande[2].testo, "Altra opzione");
  for (const auto& q : d.domande) EXPECT_EQ(q.icona, piattaforma::Icona::Informazione);
}

TEST(Programma, AggiornamentoAvviatoNessunaFinestra) {
  Installazione inst;
  inst.radice.scrivi("xdg/Veltaro/dati/impostazioni.itsl",
                     kProlog + "<Impostazioni><impostazione nome=\"aggiornamentiAutomatici\">1</impostazione>"
                               "</Impostazioni>");
  inst.radice.scrivi("Veltaro/lingue/IT/zz_rotto.ltsl", "<Traduzione");  // queued, never shown
  const std::string launcher = inst.radice.scrivi(
      "morvaxUpdater/morvaxLauncher.exe", "#!/bin/sh\ntouch \"$(dirname \"$0\")/avviato\"\n");
  chmod(launcher.c_str(), 0755);
  DialoghiScriptati d;
  const auto finestrePrima = QApplication::topLevelWidgets().size();
  bool cicloAvviato = false;
  EXPECT_EQ(esegui(inst.programma, "", [&](FinestraTotale*) { cicloAvviato = true; }), 0);
  EXPECT_EQ(finestraTotaleGlobale, nullptr);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), finestrePrima);
  EXPECT_TRUE(d.domande.empty());
  QCoreApplication::processEvents();  // the pending look finds no window
  EXPECT_FALSE(cicloAvviato);
  const std::string avviato = inst.radice / "morvaxUpdater/avviato";
  for (int i = 0; i < 2000 && !fs::exists(avviato); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(avviato));
}

// The main window as a user sees it after the first start: every text in
// Italian, never a translation key; the screenshot lands in the build folder.
TEST(Programma, FinestraPrincipaleInItaliano) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  ASSERT_TRUE(p.domandeAvvio.empty()) << p.domandeAvvio[0].testo;

  const QRegularExpression chiave("^[A-Za-z]+(_[A-Za-z0-9?]+)+$");
  std::vector<QString> testi{f->windowTitle(), f->schede->tabText(0), f->schede->tabText(1)};
  for (QAction* a : f->menuBar()->actions()) {
    testi.push_back(QString(a->text()).remove('&'));
    for (QAction* v : a->menu()->actions()) testi.push_back(v->text());
  }
  for (QLabel* l : f->copertina->findChildren<QLabel*>())
    if (!l->text().isEmpty()) testi.push_back(l->text());
  for (QAbstractButton* b : f->copertina->findChildren<QAbstractButton*>()) testi.push_back(b->text());
  for (QGroupBox* g : f->copertina->findChildren<QGroupBox*>()) testi.push_back(g->title());
  FinestraHelp* h = f->apriHelp();
  testi.push_back(h->windowTitle());
  testi.push_back(h->pulsanteSupporto->text());
  for (const char* k : {"CHIUS_PR_COMM_NO_SALV", "CHIUS_PR_INF_NO_SALV", "CHIUS_PR_NODI_NO_SALV",
                        "CHIUS_PR_VETR_NO_SALV", "CHIUS_PR_OSC_NO_SALV", "CHIUS_PR_LEGNI_NO_SALV",
                        "CHIUS_PR_ACC_NO_SALV", "CHIUS_PR_DATI_PERSI", "CHIUS_PR_CHIUSURA", "CHIUS_PR_SALV?",
                        "ANAGR_INF_AN_NO_SALV", "ANAGR_NODI_NO_SALV", "ANAGR_VETRI_AN_NO_SALV",
                        "ANAGR_OSCUR_NO_SALV", "COP_CREDITS", "COP_UPDATES", "FC_TT"})
    testi.push_back(piattaforma::qs(p.tr(k)));
  for (const QString& t : testi) {
    EXPECT_FALSE(t.isEmpty());
    EXPECT_FALSE(chiave.match(t).hasMatch()) << t.toStdString();
  }
  for (const char* k : {"UPDATE_", "CREDITS_", "MOD_AGG"}) {
    EXPECT_EQ(p.modello().testoCrediti.find(k), std::string::npos) << k;
    EXPECT_EQ(p.modello().testoAggiornamenti.find(k), std::string::npos) << k;
  }
  EXPECT_NE(h->testoCaricato.find("Veltaro"), std::string::npos);
  EXPECT_NE(h->testoCaricato.find("\xE8"), std::string::npos);  // the help text's accents survive
  h->close();

  // Written beside its place and renamed into it, so that copies of the
  // tests run at once never see each other's half-written picture.
  const std::string immagine = std::string(VELTARO_BINARY_DIR) + "/finestraPrincipale.png";
  const std::string scritta = immagine + "." + std::to_string(QCoreApplication::applicationPid()) + ".png";
  EXPECT_TRUE(f->grab().save(QString::fromStdString(scritta)));
  std::error_code errore;
  fs::rename(scritta, immagine, errore);
  EXPECT_FALSE(errore) << errore.message();
  FinestraHelp* h2 = f->apriHelp();
  EXPECT_TRUE(h2->grab().save(QString::fromStdString(std::string(VELTARO_BINARY_DIR) + "/finestraHelp.png")));
}
