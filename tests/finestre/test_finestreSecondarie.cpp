// The cover page, the message window and the help window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "app/FinestraHelp.h"
#include "app/Finestracopertina.h"
#include "app/GestoreCartellaDati.h"
#include "common/funzioniTesto.h"
#include "common/gestoreMessaggi.h"
#include "finestre/ambienteFinestre.h"
#include "finestre/paginaProva.h"
#include "settings_ui/Finestraimpostazioni.h"
#include "platform/gui/testiQt.h"
#include "support/apritoreRegistrato.h"
#include "support/cartellaTemporanea.h"

namespace fs = std::filesystem;
using piattaforma::Icona;
using piattaforma::Pulsanti;

namespace {

template <typename W>
W* figlio(QObject* padre, const char* nome) {
  W* w = padre->findChild<W*>(nome);
  EXPECT_NE(w, nullptr) << nome;
  return w;
}

std::string testo(const QString& q) { return piattaforma::cp(q); }

}  // namespace

TEST(Copertina, Controlli) {
  FinestraProva<> p;
  Finestracopertina* c = p.finestra->copertina;
  const struct {
    const char* nome;
    QRect area;
  } controlli[] = {
      {"logo", {50, 35, 100, 100}},
      {"titolo", {50, 130, 400, 30}},
      {"immagine", {550, 30, 400, 300}},
      {"rigaVersione", {265, 180, 400, 30}},
      {"gruppoProgramma", {50, 400, 400, 200}},
      {"pulsanteAggiornamenti", {100, 430, 300, 30}},
      {"pulsanteCrediti", {100, 470, 300, 30}},
      {"pulsanteHelp", {100, 510, 300, 30}},
      {"pulsanteImpostazioni", {100, 550, 300, 30}},
      {"gruppoCommesse", {550, 400, 400, 200}},
      {"pulsanteNuovaCommessa", {600, 440, 300, 40}},
      {"pulsanteApriCommessa", {600, 520, 300, 40}},
  };
  for (const auto& k : controlli) {
    QWidget* w = figlio<QWidget>(c, k.nome);
    if (!w) continue;
    EXPECT_EQ(w->geometry(), k.area) << k.nome;
    // The buttons lie on the page, above their group boxes.
    EXPECT_EQ(w->parentWidget(), c) << k.nome;
  }
  EXPECT_EQ(figlio<QLabel>(c, "logo")->pixmap().size(), QSize(100, 100));
  EXPECT_EQ(figlio<QLabel>(c, "immagine")->pixmap().size(), QSize(400, 300));
  EXPECT_EQ(testo(figlio<QLabel>(c, "titolo")->text()), p.tr("VELTARO"));
  EXPECT_EQ(testo(figlio<QLabel>(c, "rigaVersione")->text()), p.tr("COP_VERSIONE") + " 1.0");
  EXPECT_EQ(testo(figlio<QGroupBox>(c, "gruppoProgramma")->title()), p.tr("Gestione software"));
  EXPECT_EQ(testo(figlio<QPushButton>(c, "pulsanteApriCommessa")->text()), p.tr("COP_APR_COMM_ES"));
  EXPECT_EQ(figlio<QLabel>(c, "titolo")->font(), p.finestra->caratteri[1]);
  EXPECT_EQ(figlio<QPushButton>(c, "pulsanteCrediti")->font(), p.finestra->caratteri[4]);
  EXPECT_EQ(figlio<QGroupBox>(c, "gruppoCommesse")->font(), p.finestra->caratteri[3]);
}

TEST(Copertina, PulsantiEseguonoIComandi) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  Finestracopertina* c = f->copertina;
  DialoghiScriptati& d = p.dialoghi;
  p.modello().accoda("in coda", "CF_INFO", 2);

  figlio<QPushButton>(c, "pulsanteCrediti")->click();
  figlio<QPushButton>(c, "pulsanteAggiornamenti")->click();
  ASSERT_EQ(d.domande.size(), 2u);
  EXPECT_EQ(d.domande[0].testo, p.modello().testoCrediti);
  EXPECT_EQ(d.domande[1].testo, p.modello().testoAggiornamenti);

  // Help and settings open their windows without showing the queue.
  figlio<QPushButton>(c, "pulsanteHelp")->click();
  figlio<QPushButton>(c, "pulsanteHelp")->click();
  figlio<QPushButton>(c, "pulsanteImpostazioni")->click();
  EXPECT_EQ(f->findChildren<FinestraHelp*>().size(), 2);
  EXPECT_EQ(d.domande.size(), 2u);
  EXPECT_EQ(p.modello().messaggi->testi.size(), 1u);

  // Open, cancelled: the cover page stays selected and visible.
  d.rispondi(std::string());
  figlio<QPushButton>(c, "pulsanteApriCommessa")->click();
  EXPECT_EQ(d.domande.back().tipo, "apriFile");
  EXPECT_EQ(f->schede->currentIndex(), 0);
  EXPECT_TRUE(c->isVisible());

  figlio<QPushButton>(c, "pulsanteNuovaCommessa")->click();
  EXPECT_EQ(f->schede->currentIndex(), 1);
  EXPECT_FALSE(c->isVisible());
}

TEST(Copertina, ImmaginiMancanti) {
  applicazioneQt();
  ModelloProva m;  // a program folder without pictures or translations
  DialoghiScriptati d;
  m.modello->inizializza("");
  FinestraTotale f(m.modello);
  f.creaFinestre();
  EXPECT_TRUE(f.bitmapToolbar.isNull());
  EXPECT_TRUE(figlio<QLabel>(f.copertina, "logo")->pixmap().isNull());
  // A key without a translation is shown as it is.
  EXPECT_EQ(testo(figlio<QGroupBox>(f.copertina, "gruppoProgramma")->title()), "Gestione software");
}

// ---------------------------------------------------------------------------

namespace {

// Queues one more message while the first box is open; with `mostra`, also
// asks for the queue to be shown, as a report handled by the box's event loop
// (an opener that failed meanwhile) does.
class DialoghiCheAccodano : public DialoghiScriptati {
 public:
  gestoreMessaggi* coda = nullptr;
  FinestraGestoreMessaggi* mostra = nullptr;
  piattaforma::Risposta messaggio(const std::string& t, const std::string& c, Pulsanti b, Icona i) override {
    if (coda && domande.empty()) {
      coda->aggiungiMessaggio("arrivato dopo", "tardi", 2);
      if (mostra) mostra->mostraMessaggi();
    }
    return DialoghiScriptati::messaggio(t, c, b, i);
  }
};

}  // namespace

TEST(FinestraMessaggi, MostraESvuota) {
  FinestraProva<> p;
  FinestraGestoreMessaggi* fm = p.finestra->finestraMessaggi;
  EXPECT_EQ(fm->messaggi, p.modello().messaggi);
  gestoreMessaggi& q = *p.modello().messaggi;

  fm->mostraMessaggi();
  EXPECT_TRUE(p.dialoghi.domande.empty());

  q.aggiungiMessaggio("errore", "Errore", 0);
  q.aggiungiMessaggio("avviso", "Attenzione", 1);
  q.aggiungiMessaggio("", "", 2);
  fm->mostraMessaggi();
  const auto& d = p.dialoghi.domande;
  ASSERT_EQ(d.size(), 3u);
  const char* const attesi[][2] = {{"errore", "Errore"}, {"avviso", "Attenzione"}, {"", ""}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d[i].testo, attesi[i][0]);
    EXPECT_EQ(d[i].titolo, attesi[i][1]);
    EXPECT_EQ(d[i].pulsanti, Pulsanti::Ok);
    EXPECT_EQ(d[i].icona, Icona::Informazione);
  }
  EXPECT_TRUE(q.testi.empty());
  EXPECT_TRUE(q.titoli.empty());
  EXPECT_TRUE(q.tipi.empty());
}

// Each message is shown once, in order, also when the queue is asked for
// again while a box is open.
TEST(FinestraMessaggi, MessaggioArrivatoDuranteUnBox) {
  for (const bool mostraDalBox : {false, true}) {
    SCOPED_TRACE(mostraDalBox);
    FinestraProva<> p;
    gestoreMessaggi& q = *p.modello().messaggi;
    DialoghiCheAccodano d;  // installed over the fixture's
    d.coda = &q;
    if (mostraDalBox) d.mostra = p.finestra->finestraMessaggi;
    q.aggiungiMessaggio("primo", "uno", 0);
    p.finestra->finestraMessaggi->mostraMessaggi();
    ASSERT_EQ(d.domande.size(), 2u);
    EXPECT_EQ(d.domande[0].testo, "primo");
    EXPECT_EQ(d.domande[1].testo, "arrivato dopo");
    EXPECT_TRUE(q.testi.empty());
  }
}

// ---------------------------------------------------------------------------

TEST(FinestraHelp, LetturaDelTesto) {
  CartellaTemporanea t;
  const struct {
    const char* contenuto;
    const char* atteso;
  } casi[] = {{"a\nb", "a\r\nb"}, {"a\r\nb", "a\r\nb"}, {"", ""}, {"\n\n", "\r\n\r\n"}, {"Citt\xE0", "Citt\xE0"}};
  for (const auto& c : casi) {
    std::string letto = "x";
    ASSERT_TRUE(leggiTestoGuida(t.scrivi("h.txt", c.contenuto), letto));
    EXPECT_EQ(letto, c.atteso);
  }
  std::string letto;
  EXPECT_FALSE(leggiTestoGuida(t / "manca.txt", letto));
}

TEST(FinestraHelp, ContenutoEDisposizione) {
  FinestraProva<> p;
  FinestraTotale* f = p.finestra;
  p.m->scriviProgramma("help/intro.txt", "prima\nseconda");
  FinestraHelp* h = f->apriHelp();
  EXPECT_TRUE(h->isVisible());
  EXPECT_TRUE(h->isWindow());
  EXPECT_EQ(h->pos(), f->frameGeometry().topLeft());
  EXPECT_EQ(testo(h->windowTitle()), p.tr("Ricevere assistenza"));
  EXPECT_EQ(h->testoCaricato, "prima\r\nseconda");
  EXPECT_EQ(h->testoGuida->toPlainText(), "prima\nseconda");
  EXPECT_FALSE(h->testoGuida->isReadOnly());
  EXPECT_EQ(testo(h->etichettaTitolo->text()), "Assistenza al software");
  EXPECT_EQ(testo(h->pulsanteSupporto->text()), p.tr("EXECUTION"));
  EXPECT_EQ(h->pulsanteSupporto->font(), f->caratteri[0]);

  // An 800 x 600 client area: fractions truncated toward zero.
  EXPECT_EQ(h->size(), QSize(800, 600));
  EXPECT_EQ(h->testoGuida->geometry(), QRect(0, 96, 800, 504));
  EXPECT_EQ(h->etichettaTitolo->geometry(), QRect(0, 8, 560, 81));
  EXPECT_EQ(h->pulsanteSupporto->geometry(), QRect(600, 22, 180, 45));

  // Resizing lays the controls out again; a button that would get a negative
  // width gets none.
  h->resize(60, 100);
  EXPECT_EQ(h->testoGuida->geometry(), QRect(0, 16, 60, 84));
  EXPECT_EQ(h->etichettaTitolo->geometry(), QRect(0, 1, 42, 13));
  EXPECT_EQ(h->pulsanteSupporto->geometry(), QRect(45, 3, 0, 7));

  // A second command opens another window at the same place.
  FinestraHelp* h2 = f->apriHelp();
  EXPECT_NE(h2, h);
  EXPECT_EQ(h2->pos(), h->pos());
}

TEST(FinestraHelp, FileMancanteEAssistenza) {
  FinestraProva<> p;
  fs::remove(p.m->programma + "/help/intro.txt");
  FinestraHelp* h = p.finestra->apriHelp();
  EXPECT_EQ(h->testoCaricato, p.tr("Attenzione, questa voce della guida è inesistente o rovinata"));
  EXPECT_NE(h->testoCaricato, "Attenzione, questa voce della guida è inesistente o rovinata");

  // The support tool is started directly; one that cannot be started is
  // named in the message window.
  h->pulsanteSupporto->click();
  ASSERT_EQ(p.dialoghi.domande.size(), 1u);
  EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("AVVIO_PROGRAMMA_NON_RIUSCITO") + "\n" + h->percorsoSupporto());
  EXPECT_NE(p.tr("AVVIO_PROGRAMMA_NON_RIUSCITO"), "AVVIO_PROGRAMMA_NON_RIUSCITO");
  p.dialoghi.domande.clear();
  const std::string avviato = p.m->programma + "/dati/avviato";
  const std::string strumento =
      p.m->scriviProgramma("dati/supporto_morvax.exe", "#!/bin/sh\ntouch \"$(dirname \"$0\")/avviato\"\n");
  chmod(strumento.c_str(), 0755);
  EXPECT_EQ(h->percorsoSupporto(), strumento);
  h->pulsanteSupporto->click();
  for (int i = 0; i < 2000 && !fs::exists(avviato); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(avviato));
  EXPECT_TRUE(p.dialoghi.domande.empty());
}

namespace {

// A caption as the help quotes it: without the shortcut mark and the colon
// and blanks at its end.
std::string nomeCitato(std::string testo) {
  testo.erase(std::remove(testo.begin(), testo.end(), '&'), testo.end());
  while (!testo.empty() && (testo.back() == ':' || testo.back() == ' ')) testo.pop_back();
  return testo;
}

// Every caption the windows under `radice` show: buttons, labels, group
// boxes, tabs, drop-down entries, list items, menus and toolbar actions.
void raccogliNomi(QObject* radice, std::set<std::string>& nomi) {
  auto aggiungi = [&nomi](const QString& q) { nomi.insert(nomeCitato(testo(q))); };
  for (auto* w : radice->findChildren<QAbstractButton*>()) aggiungi(w->text());
  for (auto* w : radice->findChildren<QLabel*>()) aggiungi(w->text());
  for (auto* w : radice->findChildren<QGroupBox*>()) aggiungi(w->title());
  for (auto* w : radice->findChildren<QAction*>()) aggiungi(w->text());
  for (auto* w : radice->findChildren<QMenu*>()) aggiungi(w->title());
  for (auto* w : radice->findChildren<QTabWidget*>())
    for (int i = 0; i < w->count(); ++i) aggiungi(w->tabText(i));
  for (auto* w : radice->findChildren<QComboBox*>())
    for (int i = 0; i < w->count(); ++i) aggiungi(w->itemText(i));
  for (auto* w : radice->findChildren<QTreeWidget*>())
    for (int i = 0; i < w->topLevelItemCount(); ++i) aggiungi(w->topLevelItem(i)->text(0));
}

}  // namespace

// Everything the help quotes is what the program shows, writes or reads:
// - a caption: on the cover page, the menus, the job-order page with the
//   supplier order module and a window/door of a sample type, the settings
//   window with and without a logo, the help window itself, a message box's
//   answers;
// - a file the program writes for the job order "Rossi.tsl" (the whole name,
//   or what follows the job order's name): saved under that name, saved
//   again, a document opened;
// - a folder or file the program names: the user's data folder, the
//   program's "dati" folder with the support tool;
// - a number typed into the editing card, which stores what the help says;
// - one of the help's own section titles.
// A quote that is none of these fails, whatever characters it holds.
TEST(FinestraHelp, NomiCitatiNelleFinestre) {
  PaginaProva<> t(modelloConZendrel());
  std::set<std::string> nomi = {"Sì", "No"};
  t.aggiungi();
  t.scegli(t.scheda()->comboTipoInfisso, t.scheda()->comboTipoInfisso->findText("Finestra 1 anta"));
  raccogliNomi(t.finestra, nomi);
  t.clicca(-2);
  raccogliNomi(t.finestra, nomi);
  t.pagina->pulsanteEspandi->click();
  raccogliNomi(t.finestra, nomi);
  for (const bool logo : {false, true}) {
    if (logo) t.m->scriviDati("logo.jpg", "\xFF\xD8 logo");
    t.finestra->apriImpostazioni();
    raccogliNomi(t.finestra->finestraImpostazioni, nomi);
    t.finestra->finestraImpostazioni->close();
  }
  FinestraHelp* h = t.finestra->apriHelp();
  raccogliNomi(h, nomi);

  // The section titles: the lines written in capitals.
  auto maiuscole = [](const std::string& s) { return piattaforma::cp(piattaforma::qs(s).toUpper()); };
  const std::string guida = h->testoCaricato;
  const std::string supporto = h->percorsoSupporto();
  h->close();
  t.mostraPagina();
  std::set<std::string> sezioni;
  std::set<std::string> nomiMaiuscoli;
  for (const std::string& n : nomi) nomiMaiuscoli.insert(maiuscole(n));
  for (size_t inizio = 0, fine; inizio < guida.size(); inizio = fine + 2) {
    fine = std::min(guida.find("\r\n", inizio), guida.size());
    const std::string riga = guida.substr(inizio, fine - inizio);
    if (!riga.empty() && riga == maiuscole(riga)) sezioni.insert(riga);
  }
  // The numbers the help gives as typed, with the value each one stores.
  t.clicca(0);
  const std::function<QLineEdit*()> campoMisura = [&t] { return t.scheda()->campiMisure[0]; };
  const std::function<QLineEdit*()> campoQuantita = [&t] { return t.scheda()->campoQuantita; };
  auto quantita = [&] { return std::to_string(t.commessa->serramenti[0]->quantita); };
  auto misura = [&] { return floatToString(t.commessa->serramenti[0]->misure[0].valore); };
  const struct {
    const char* digitato;
    std::function<QLineEdit*()> campo;
    std::function<std::string()> memorizzato;
    const char* atteso;
  } numeri[] = {{"1.200", campoMisura, misura, "1.2"},
                {"1200", campoMisura, misura, "1200"},
                {"2.000", campoQuantita, quantita, "2"},
                {"2.5", campoQuantita, quantita, "2"}};
  std::set<std::string> digitati;
  for (const auto& n : numeri) {
    t.scriviEEsci(n.campo(), n.digitato);
    EXPECT_EQ(n.memorizzato(), n.atteso) << n.digitato;
    digitati.insert(n.digitato);
  }

  // The files written for "Rossi.tsl": saved under that name, saved again to
  // its file, a document of the supplier order module opened.
  CartellaTemporanea lavori;
  ApritoreRegistrato apritore;
  t.dialoghi.domande.clear();
  t.dialoghi.rispondi(lavori / "Rossi");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  t.clicca(-2);
  for (QPushButton* b : t.pagina->pulsantiDocumenti)
    if (b->text() == "Taglio barre TeVo") QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(apritore.aperti, std::vector<std::string>{lavori / "RossiMA_Taglio_barre_TeVo.pdf"});
  for (const auto& d : t.dialoghi.domande) EXPECT_EQ(d.tipo, "salvaFile") << d.testo;
  std::set<std::string> scritti;
  for (const auto& f : fs::directory_iterator(lavori.percorso())) scritti.insert(f.path().filename().string());
  auto scritto = [&scritti](const std::string& citato) {
    return scritti.count(citato) || (citato.size() > 1 && citato[0] == '_' && scritti.count("Rossi" + citato));
  };

  // The folders and the file the program names.
  auto finisceCon = [](const std::string& s, const std::string& fine) {
    return s.size() >= fine.size() && s.compare(s.size() - fine.size(), fine.size(), fine) == 0;
  };
  const std::string cartellaDati = t.modello().gestoreCartellaDati->percorsoDati;
  auto nominato = [&](const std::string& citato) {
    return finisceCon(cartellaDati, "/" + citato) || supporto == t.m->programma + "/dati/" + citato ||
           (citato == "dati" && fs::is_directory(t.m->programma + "/dati"));
  };

  std::set<std::string> nonCitati = digitati;
  for (size_t apre = guida.find('"'); apre != std::string::npos; apre = guida.find('"', apre + 1)) {
    const size_t chiude = guida.find('"', apre + 1);
    ASSERT_NE(chiude, std::string::npos) << guida.substr(apre);
    const std::string citato = guida.substr(apre + 1, chiude - apre - 1);
    apre = chiude;
    nonCitati.erase(citato);
    if (sezioni.count(maiuscole(citato)) || digitati.count(citato) || scritto(citato) || nominato(citato)) continue;
    // A section title quotes a caption in capitals.
    const bool inMaiuscole = citato == maiuscole(citato);
    EXPECT_TRUE(nomi.count(nomeCitato(citato)) || (inMaiuscole && nomiMaiuscoli.count(citato))) << citato;
  }
  // Every typed number of the table is one the help gives.
  EXPECT_TRUE(nonCitati.empty());
}
