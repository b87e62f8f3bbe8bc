// The main window: layout, menu, close check, save-and-exit, notices and log.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QTabWidget>
#include <filesystem>
#include <functional>

#include "addon/moduloAggiuntivo.h"
#include "app/FinestraHelp.h"
#include "app/Finestracopertina.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "common/gestoreMessaggi.h"
#include "finestre/ambienteFinestre.h"
#include "finestre/dialoghiQtProva.h"
#include "platform/gui/dialoghiQt.h"
#include "platform/testo.h"
#include "support/cartellaTemporanea.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::Risposta;

namespace {

// The parts of the model that may be unsaved, in the order of the close check.
enum Parte { COMMESSA, INFISSI, NODI, VETRI, OSCURANTI, LEGNI, ACCESSORI, PARTI };

// A main window whose parts answer from flags; a save marks its part saved
// and is recorded.
class FinestraConParti : public FinestraTotale {
 public:
  using FinestraTotale::FinestraTotale;
  // One flag per Parte, indexed by the enum; PARTI is 7, so all seven parts start saved and a case
  // clears only the ones it needs.
  bool salvata[PARTI] = {true, true, true, true, true, true, true};
  // The order in which the save hooks ran, so a test can check both which parts were saved and in
  // what sequence.
  std::vector<Parte> salvataggi;

  // Each query returns its flag, so a test sets what the close check sees without touching the
  // model.
  bool commessaSalvata() override { return salvata[COMMESSA]; }
  bool infissiSalvati() override { return salvata[INFISSI]; }
  bool nodiSalvati() override { return salvata[NODI]; }
  bool vetriSalvati() override { return salvata[VETRI]; }
  bool oscurantiSalvati() override { return salvata[OSCURANTI]; }
  bool legniSalvati() override { return salvata[LEGNI]; }
  bool accessoriSalvati() override { return salvata[ACCESSORI]; }
  // Only five save hooks are overridden; woods and accessories have none here, matching
  // SalvaEdEsci, where they are never offered.
  void salvaCommessa() override { salva(COMMESSA); }
  void salvaInfissi() override { salva(INFISSI); }
  void salvaNodi() override { salva(NODI); }
  void salvaVetri() override { salva(VETRI); }
  void salvaOscuranti() override { salva(OSCURANTI); }

  // Only clears flags, so naming a part twice is harmless.
  void nonSalvate(std::initializer_list<Parte> parti) {
    for (Parte p : parti) salvata[p] = false;
  }

 private:
  // Records the save, then marks the part saved, so a later close check no longer lists it.
  void salva(Parte p) {
    salvataggi.push_back(p);
    salvata[p] = true;
  }
};

// An add-on module that exists only to carry a name; adding one named "ListaMaterialiAccessori"
// switches the close check from the woods entry to the accessories entry.
class moduloNominato : public moduloAggiuntivo {
 public:
  moduloNominato(classTotale* t, const std::string& n) : moduloAggiuntivo(t) { nome = n; }
};

// Message keys in enum order, so kChiaviElenco[VETRI] is the key for VETRI when building the
// expected list text.
const char* const kChiaviElenco[PARTI] = {"CHIUS_PR_COMM_NO_SALV", "CHIUS_PR_INF_NO_SALV",  "CHIUS_PR_NODI_NO_SALV",
                                          "CHIUS_PR_VETR_NO_SALV", "CHIUS_PR_OSC_NO_SALV",  "CHIUS_PR_LEGNI_NO_SALV",
                                          "CHIUS_PR_ACC_NO_SALV"};

// Items are found by the object name "voceMenu" plus their numeric id, e.g. id 1002 gives
// "voceMenu1002".
QAction* voceMenu(FinestraTotale* f, int id) {
  return f->findChild<QAction*>(QString("voceMenu%1").arg(id));
}

}  // namespace

TEST(FinestraTotale, DisposizioneEPagine) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  EXPECT_EQ(f->size(), QSize(1024, 768));
  // Centred on the desktop, raised to 0 on an axis the desktop is too small for.
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  // E.g. a 1920x1080 desktop gives (448, 156); on 800x600 both (800-1024)/2 = -112 and (600-768)/2
  // = -84 are raised to 0.
  EXPECT_EQ(f->pos(), QPoint(std::max(0, (desktop.width() - 1024) / 2), std::max(0, (desktop.height() - 768) / 2)));
  // Translations are compared after cp1252InUtf8, because the window stores its texts as Qt
  // strings.
  EXPECT_EQ(f->windowTitle().toStdString(), piattaforma::cp1252InUtf8(p.tr("AP_PR_SERRAM_LEG")));

  // The pages are laid out in the client area the menu bar leaves.
  const QSize client = f->areaClient->size();
  EXPECT_EQ(client, f->dimensioniClient());
  // E.g. a 22-pixel menu bar leaves a client height of 746.
  EXPECT_EQ(client.height(), 768 - f->menuBar()->height());
  EXPECT_EQ(f->schede->geometry(), QRect(0, 0, client.width(), client.height()));
  // The cover is inset 5 left and right, 40 at the top and 5 at the bottom; a 1024x746 client
  // gives QRect(5, 40, 1014, 701).
  EXPECT_EQ(f->copertina->geometry(), QRect(5, 40, client.width() - 10, client.height() - 45));
  ASSERT_EQ(f->schede->count(), 2);
  EXPECT_EQ(f->schede->tabText(0).toStdString(), piattaforma::cp1252InUtf8(p.tr("AP_PR_COPERTINA")));
  EXPECT_EQ(f->schede->tabText(1).toStdString(), piattaforma::cp1252InUtf8(p.tr("AP_PR_COMMESSA")));
  EXPECT_EQ(f->schede->currentIndex(), 0);
  EXPECT_TRUE(f->copertina->isVisible());
  // The toolbar strip is nine 24-pixel cells side by side, 216x24.
  EXPECT_EQ(f->bitmapToolbar.size(), QSize(9 * 24, 24));

  // Tab switching shows the page of the selected tab.
  f->mostraScheda(1);
  EXPECT_EQ(f->schede->currentIndex(), 1);
  EXPECT_FALSE(f->copertina->isVisible());
  // Setting the index directly bypasses mostraScheda, so this checks that the tab widget's own
  // change also shows the page.
  f->schede->setCurrentIndex(0);  // as a click on the tab
  EXPECT_TRUE(f->copertina->isVisible());
}

TEST(FinestraTotale, Menu) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  const QList<QAction*> popup = f->menuBar()->actions();
  ASSERT_EQ(popup.size(), 3);
  // Only the top-level titles carry the "&" mnemonic prefix; the items below them are compared
  // without it.
  EXPECT_EQ(popup[0]->text().toStdString(), "&" + piattaforma::cp1252InUtf8(p.tr("HELP_GEN")));
  EXPECT_EQ(popup[1]->text().toStdString(), "&" + piattaforma::cp1252InUtf8(p.tr("HELP_COMM_A")));
  EXPECT_EQ(popup[2]->text(), "&?");
  // Per popup, the expected items in order: the numeric id each action carries in data() and its
  // translation key.
  const struct {
    int menu;
    std::vector<std::pair<int, const char*>> voci;
  } attese[] = {{0, {{1, "HELP_IMP"}, {2, "HELP_SALVA_ESCI"}, {3, "HELP_ESCI"}}},
                {1, {{1001, "HELP_NUOVO"}, {1002, "HELP_APRI"}, {1003, "HELP_SALVA"}, {1004, "HELP_SALVA_NOME"}}},
                {2, {{4001, "HELP_CREDITS"}, {4002, "HELP_HEPL"}, {4003, "HELP_GUIDA"}}}};
  for (const auto& a : attese) {
    const QList<QAction*> voci = popup[a.menu]->menu()->actions();
    // Cast to qsizetype so the count comparison is between values of the same type.
    ASSERT_EQ(voci.size(), static_cast<qsizetype>(a.voci.size()));
    for (size_t i = 0; i < a.voci.size(); ++i) {
      EXPECT_EQ(voci[i]->data().toInt(), a.voci[i].first);
      EXPECT_EQ(voci[i]->text().toStdString(), piattaforma::cp1252InUtf8(p.tr(a.voci[i].second)));
    }
  }
}

TEST(FinestraTotale, ComandiDelMenu) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  // The scripted dialogs record every question in domande and answer from the responses queued
  // with rispondi.
  DialoghiScriptati& d = p.dialoghi;

  // Credits and updates: a notice with the model's text.
  voceMenu(f, 4001)->trigger();
  // Item 4003 shows the updates text, whatever its menu key suggests.
  voceMenu(f, 4003)->trigger();
  ASSERT_EQ(d.domande.size(), 2u);
  EXPECT_EQ(d.domande[0].testo, p.modello().testoCrediti);
  EXPECT_EQ(d.domande[0].titolo, p.tr("COP_CREDITS"));
  EXPECT_EQ(d.domande[1].testo, p.modello().testoAggiornamenti);
  EXPECT_EQ(d.domande[1].titolo, p.tr("COP_UPDATES"));
  for (const auto& q : d.domande) {
    EXPECT_EQ(q.pulsanti, Pulsanti::Ok);
    EXPECT_EQ(q.icona, Icona::Informazione);
  }
  d.domande.clear();

  // Settings and help show the queue afterwards; each help command opens a
  // new window.
  p.modello().accoda("dopo le impostazioni", "CF_INFO", 2);
  voceMenu(f, 1)->trigger();
  ASSERT_EQ(d.domande.size(), 1u);
  EXPECT_EQ(d.domande[0].testo, "dopo le impostazioni");
  p.modello().accoda("dopo la guida", "CF_INFO", 2);
  voceMenu(f, 4002)->trigger();
  voceMenu(f, 4002)->trigger();
  // Two triggers give two help windows, so an open one is not reused.
  EXPECT_EQ(f->findChildren<FinestraHelp*>().size(), 2);
  ASSERT_EQ(d.domande.size(), 2u);
  EXPECT_EQ(d.domande[1].testo, "dopo la guida");
  d.domande.clear();

  // Open: the file dialog with the job-order filter; cancelled, nothing changes.
  d.rispondi(std::string());
  voceMenu(f, 1002)->trigger();
  ASSERT_EQ(d.domande.size(), 1u);
  EXPECT_EQ(d.domande[0].tipo, "apriFile");
  EXPECT_EQ(d.domande[0].filtri, (std::vector<piattaforma::FiltroFile>{{"archivi TSL", "*.tsl"}}));
  // A cancelled open leaves the cover tab current.
  EXPECT_EQ(f->schede->currentIndex(), 0);
  EXPECT_TRUE(f->copertina->isVisible());

  // New job order: the job-order tab.
  voceMenu(f, 1001)->trigger();
  EXPECT_EQ(f->schede->currentIndex(), 1);
  // Save and save as of a job order never saved: the save dialog, cancelled.
  d.domande.clear();
  // One cancel for each of the two save dialogs below, consumed in order.
  d.rispondi(std::string());
  d.rispondi(std::string());
  voceMenu(f, 1003)->trigger();
  voceMenu(f, 1004)->trigger();
  ASSERT_EQ(d.domande.size(), 2u);
  EXPECT_EQ(d.domande[0].tipo, "salvaFile");
  EXPECT_EQ(d.domande[1].tipo, "salvaFile");
  // An unknown id must simply return.
  f->eseguiComando(999);  // no such item

  // Exit with nothing unsaved closes at once.
  d.domande.clear();
  // Item 3 is exit; with every part saved it closes without asking.
  voceMenu(f, 3)->trigger();
  EXPECT_TRUE(d.domande.empty());
  EXPECT_FALSE(f->isVisible());
}

TEST(FinestraTotale, ControlloChiusura) {
  // Each case: model initialised or not, the parts left unsaved, whether the accessories module is
  // present, the parts the question must list (in enum order), the scripted answer, and whether
  // close() must succeed.
  const struct {
    bool inizializzato;
    std::vector<Parte> nonSalvate;
    bool moduloAccessori;
    std::vector<Parte> elencate;  // empty: no question
    Risposta risposta;
    bool chiude;
  } casi[] = {
      {true, {}, false, {}, Risposta::Si, true},
      {false, {COMMESSA, VETRI}, false, {}, Risposta::Si, true},
      {true, {COMMESSA, VETRI}, false, {COMMESSA, VETRI}, Risposta::No, false},
      {true, {COMMESSA, VETRI}, false, {COMMESSA, VETRI}, Risposta::Si, true},
      {true, {INFISSI, NODI, OSCURANTI, LEGNI}, false, {INFISSI, NODI, OSCURANTI, LEGNI}, Risposta::No, false},
      // Without the accessory materials module only the woods count...
      {true, {ACCESSORI}, false, {}, Risposta::Si, true},
      // ...with it only the accessories, the woods among them.
      {true, {LEGNI}, true, {}, Risposta::Si, true},
      {true, {LEGNI, ACCESSORI}, true, {ACCESSORI}, Risposta::Si, true},
  };
  for (const auto& c : casi) {
    FinestraProva<FinestraConParti> p;
    FinestraConParti* f = p.finestra;
    // An uninitialised model skips the check, so the second case closes with unsaved parts and no
    // question.
    p.modello().inizializzato = c.inizializzato;
    for (Parte parte : c.nonSalvate) f->salvata[parte] = false;
    if (c.moduloAccessori)
      p.modello().moduliAggiuntivi.push_back(new moduloNominato(&p.modello(), "ListaMaterialiAccessori"));
    // An answer is queued only when a question is expected.
    if (!c.elencate.empty()) p.dialoghi.rispondi(c.risposta);

    // close() returns whether the close was accepted; No keeps the window shown.
    EXPECT_EQ(f->close(), c.chiude);
    EXPECT_EQ(f->isVisible(), !c.chiude);
    if (c.elencate.empty()) {
      EXPECT_TRUE(p.dialoghi.domande.empty());
    } else {
      ASSERT_EQ(p.dialoghi.domande.size(), 1u);
      std::string atteso;
      // E.g. {COMMESSA, VETRI} expects the job-order key, newline, the glass key, newline, then
      // the data-lost key.
      for (Parte parte : c.elencate) atteso += p.tr(kChiaviElenco[parte]) + "\n";
      const auto& q = p.dialoghi.domande[0];
      EXPECT_EQ(q.testo, atteso + p.tr("CHIUS_PR_DATI_PERSI"));
      EXPECT_EQ(q.titolo, p.tr("CHIUS_PR_CHIUSURA"));
      EXPECT_EQ(q.pulsanti, Pulsanti::SiNo);
      EXPECT_EQ(q.icona, Icona::Domanda);
    }
    // The close check only asks; it never runs a save hook.
    EXPECT_TRUE(f->salvataggi.empty());
  }
}

// The woods and the accessories answer from the model's accessory catalogue.
TEST(FinestraTotale, ChiusuraConIlCatalogoAccessori) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  // With no accessory catalogue nothing is listed.
  EXPECT_EQ(f->elencoNonSalvati(), "");
  auto* catalogo = new classAnagraficaAccessori(&p.modello());
  p.modello().anagraficaAccessori = catalogo;
  // ferramentaSalvata alone lists nothing while the accessories module is absent.
  catalogo->ferramentaSalvata = false;
  EXPECT_EQ(f->elencoNonSalvati(), "");
  catalogo->legniSalvati = false;
  // Without the module, the catalogue's legniSalvati drives the woods entry.
  EXPECT_EQ(f->elencoNonSalvati(), p.tr("CHIUS_PR_LEGNI_NO_SALV") + "\n");
  catalogo->legniSalvati = true;
  p.modello().moduliAggiuntivi.push_back(new moduloNominato(&p.modello(), "ListaMaterialiAccessori"));
  // With the module, legniSalvati is true again yet accessories are listed, because
  // ferramentaSalvata is still false.
  EXPECT_EQ(f->elencoNonSalvati(), p.tr("CHIUS_PR_ACC_NO_SALV") + "\n");
  p.dialoghi.rispondi(Risposta::No);
  // No rejects the close, so the window stays visible.
  EXPECT_FALSE(f->close());
  EXPECT_TRUE(f->isVisible());
}

TEST(FinestraTotale, SalvaEdEsci) {
  // Every part unsaved: one Yes/No/Cancel question per part in order, a save
  // only on Yes, then the close check lists what is still unsaved.
  {
    FinestraProva<FinestraConParti> p;
    FinestraConParti* f = p.finestra;
    // ACCESSORI stays saved, so six parts are unsaved.
    f->nonSalvate({COMMESSA, INFISSI, NODI, VETRI, OSCURANTI, LEGNI});
    // Trace: Yes saves the job order, No skips frames, Cancel skips nodes without ending the
    // round, Yes saves glass, No skips shutters, Ok dismisses the queued notice, No refuses the
    // final close.
    for (Risposta r : {Risposta::Si, Risposta::No, Risposta::Annulla, Risposta::Si, Risposta::No,
                       Risposta::Ok /* the queued notice */, Risposta::No})
      p.dialoghi.rispondi(r);
    p.modello().accoda("in coda", "CF_INFO", 2);
    voceMenu(f, 2)->trigger();

    // Only the two Yes answers led to a save.
    EXPECT_EQ(f->salvataggi, (std::vector<Parte>{COMMESSA, VETRI}));
    const char* const chiavi[] = {"CHIUS_PR_SALV?", "ANAGR_INF_AN_NO_SALV", "ANAGR_NODI_NO_SALV",
                                  "ANAGR_VETRI_AN_NO_SALV", "ANAGR_OSCUR_NO_SALV"};
    const auto& q = p.dialoghi.domande;
    // Five part questions (woods has none), the notice, and the close question.
    ASSERT_EQ(q.size(), 7u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(q[i].testo, p.tr(chiavi[i]));
      EXPECT_EQ(q[i].titolo, p.tr("CHIUS_PR_CHIUSURA"));
      EXPECT_EQ(q[i].pulsanti, Pulsanti::SiNoAnnulla);
      EXPECT_EQ(q[i].icona, Icona::Domanda);
    }
    // The queue is shown before closing; woods are never offered, but listed.
    EXPECT_EQ(q[5].testo, "in coda");
    // After the round, frames, nodes, shutters and woods remain unsaved and are listed in enum
    // order.
    EXPECT_EQ(q[6].testo, p.tr("CHIUS_PR_INF_NO_SALV") + "\n" + p.tr("CHIUS_PR_NODI_NO_SALV") + "\n" +
                              p.tr("CHIUS_PR_OSC_NO_SALV") + "\n" + p.tr("CHIUS_PR_LEGNI_NO_SALV") + "\n" +
                              p.tr("CHIUS_PR_DATI_PERSI"));
    EXPECT_EQ(q[6].pulsanti, Pulsanti::SiNo);
    // The final No leaves the window open.
    EXPECT_TRUE(f->isVisible());
  }
  // Everything saved: nothing asked, the window closes.
  {
    FinestraProva<FinestraConParti> p;
    // With nothing unsaved, saving and exiting asks nothing and closes.
    p.finestra->salvaEdEsci();
    EXPECT_TRUE(p.dialoghi.domande.empty());
    EXPECT_FALSE(p.finestra->isVisible());
  }
  // Exit with an unsaved part asks once; Yes closes.
  {
    FinestraProva<FinestraConParti> p;
    p.finestra->nonSalvate({NODI});
    p.dialoghi.rispondi(Risposta::Si);
    // esci goes straight to the close check: a single Yes/No question.
    p.finestra->esci();
    EXPECT_EQ(p.dialoghi.domande.size(), 1u);
    EXPECT_FALSE(p.finestra->isVisible());
  }
}

TEST(FinestraTotale, MessaggiImmediati) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  // Zero, whether int or float, is shown as "NULL"; other numbers as decimal text.
  f->mostraMessaggio(0);
  f->mostraMessaggio(-5);
  f->mostraMessaggio(0.0f);
  f->mostraMessaggio(2.5f);
  // A third prints with six significant digits.
  f->mostraMessaggio(1.0f / 3.0f);
  f->mostraMessaggio(std::string("Data errata"));
  // Only this two-argument form sets its own title; the others use FC_TT.
  f->mostraMessaggio("testo", "titolo");
  const auto& q = p.dialoghi.domande;
  ASSERT_EQ(q.size(), 7u);
  const char* const testi[] = {"NULL", "-5", "NULL", "2.5", "0.333333", "Data errata", "testo"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(q[i].testo, testi[i]);
    EXPECT_EQ(q[i].titolo, i < 6 ? p.tr("FC_TT") : "titolo");
    EXPECT_EQ(q[i].pulsanti, Pulsanti::Ok);
    EXPECT_EQ(q[i].icona, Icona::Informazione);
  }
}

TEST(FinestraTotale, ScriviLog) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  // The log lives in the model's data folder.
  const std::string log = p.m->dati("log.itsl");
  // Without the file nothing is written.
  f->scriviLog("x", 3);
  // scriviLog only appends to an existing log; it does not create one.
  EXPECT_FALSE(std::filesystem::exists(log));

  // Each entry is inserted before the closing tag, indented with a tab and ended with CRLF.
  p.m->scriviDati("log.itsl", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Log/>");
  f->scriviLog("x", 3);
  // String values are wrapped in underscores; numbers are not.
  f->scriviLog("nome", std::string("valore"));
  f->scriviLog("f", 0.5f);
  // A code-page byte is written to the file unchanged.
  f->scriviLog(std::string("Citt\xE0"));
  EXPECT_EQ(leggiTuttoIlFile(log),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Log>\r\n"
            "\t<logEntry>x = 3</logEntry>\r\n"
            "\t<logEntry>nome = _valore_</logEntry>\r\n"
            "\t<logEntry>f = 0.5</logEntry>\r\n"
            "\t<logEntry>Citt\xE0</logEntry>\r\n"
            "</Log>\r\n");
}

// The Qt boxes belong to the main window and block it while they are open, so
// no second command can start meanwhile; answers come back as given.
TEST(FinestraTotale, BoxQtModaliAllaFinestraPrincipale) {
  // Real Qt dialogs are used here, with a window that has its widgets and menu, so a box has an
  // owner.
  applicazioneQt();
  auto m = modelloConDatiSpediti();
  m->modello->inizializza("");
  piattaforma::DialoghiQt qt;
  // The Qt dialogs become the global provider until they are reset at the end.
  piattaforma::impostaDialoghi(&qt);
  FinestraTotale f(m->modello);
  f.creaFinestre();
  f.creaMenu();

  const struct {
    Pulsanti pulsanti;
    QMessageBox::StandardButton premuto;  // NoButton: closed with Escape
    Risposta risposta;
  } casi[] = {{Pulsanti::SiNo, QMessageBox::Yes, Risposta::Si},
              {Pulsanti::SiNo, QMessageBox::No, Risposta::No},
              {Pulsanti::SiNoAnnulla, QMessageBox::Cancel, Risposta::Annulla},
              {Pulsanti::Ok, QMessageBox::Ok, Risposta::Ok},
              {Pulsanti::Ok, QMessageBox::NoButton, Risposta::Ok}};
  for (const auto& c : casi) {
    QWidget* proprietario = nullptr;
    Qt::WindowModality modalita = Qt::NonModal;
    QString testo;
    bool bloccaLaFinestra = false;
    bool trovato = false;
    // Runs on each dialog that opens; anything that is not a message box is closed, and the box's
    // state is read while it is still open.
    RispostaAiDialoghi risposte({[&](QWidget* d) {
      auto* box = qobject_cast<QMessageBox*>(d);
      if (!box) return chiudiDialogo(d);
      trovato = true;
      // The box must be the active modal widget while it is shown.
      bloccaLaFinestra = QApplication::activeModalWidget() == box;
      proprietario = box->parentWidget();
      modalita = box->windowModality();
      testo = box->text();
      if (c.premuto == QMessageBox::NoButton)
        box->reject();
      else if (QAbstractButton* pulsante = box->button(c.premuto))
        pulsante->click();
      else
        chiudiDialogo(box);
    }});
    // Escape on an Ok-only box still yields Ok.
    EXPECT_EQ(qt.messaggio("Citt\xE0 \x80", "titolo", c.pulsanti, Icona::Domanda), c.risposta);
    ASSERT_TRUE(trovato);
    EXPECT_EQ(proprietario, &f);
    EXPECT_TRUE(bloccaLaFinestra);
    EXPECT_EQ(modalita, Qt::ApplicationModal);
    // The code-page text must reach the box converted to this UTF-8 form.
    EXPECT_EQ(testo, QString::fromUtf8("Citt\xC3\xA0 \xE2\x82\xAC"));
  }
  // Resets the global provider so later tests do not use this local one after it is destroyed.
  piattaforma::impostaDialoghi(nullptr);
}

TEST(FinestraTotale, DialoghiQtPartonoDallaCartellaData) {
  // Qt's open, save and folder dialogs show the folder they are given first.
  applicazioneQt();
  CartellaTemporanea t;
  const std::string cartella = t / "Citt\xE0";  // "Città" in the program's code page
  // On disk the folder has the UTF-8 spelling, so each dialog must convert the code-page path
  // before Qt can find it.
  std::filesystem::create_directories(t.percorso() + "/Citt\xC3\xA0");
  piattaforma::DialoghiQt qt;
  // All three dialogs get the same starting folder; save has no default file name.
  const std::function<std::string()> dialoghi[] = {
      [&] { return qt.apriFile({{"archivi TSL", "*.tsl"}}, cartella); },
      [&] { return qt.salvaFile({{"archivi TSL", "*.tsl"}}, cartella, ""); },
      [&] { return qt.scegliCartella(cartella); }};
  for (const auto& dialogo : dialoghi) {
    QString mostrata;
    bool trovato = false;
    RispostaAiDialoghi risposte({[&](QWidget* d) {
      if (auto* fd = qobject_cast<QFileDialog*>(d)) {
        trovato = true;
        mostrata = fd->directory().absolutePath();
      }
      // Every dialog is closed unanswered, so each call must return an empty path.
      chiudiDialogo(d);
    }});
    EXPECT_EQ(dialogo(), "");
    ASSERT_TRUE(trovato);
    // The folder shown must be the converted path, not a fallback.
    EXPECT_EQ(mostrata, QString::fromStdString(t.percorso() + "/Citt\xC3\xA0"));
  }
}
