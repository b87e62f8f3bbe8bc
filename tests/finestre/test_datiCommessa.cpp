// The job-order page's data panel: layout, fields, supplier order rows,
// archived lock and document buttons.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "common/funzioniData.h"
#include "common/funzioniTesto.h"
#include "common/xmlFile.h"
#include "documents/letturaPdf.h"
#include "finestre/attesa.h"
#include "finestre/paginaProva.h"
#include "finestre/zendrelProva.h"
#include "finestre/dialoghiQtProva.h"
#include "finestre/documentiRegistrati.h"
#include "platform/gui/dialoghiQt.h"
#include "platform/gui/osservatoreProcesso.h"
#include "support/apritoreRegistrato.h"
#include "support/apritoreScript.h"
#include "support/cartellaTemporanea.h"
#include "support/tempoLocale.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::qs;

namespace {


// Openers that run until the test lets them fail: each waits for the file
// "via", then ends in error. One started late, when the test is over and its
// folder gone, ends too, and none waits more than a minute: a test never
// leaves a process behind. The page shows a saved job order "Rossi.tsl" of
// the same folder.
struct AperturaTardiva {
  CartellaTemporanea cartella;
  ApritoreScript apritore{{scriviScript(cartella, "lento",
                                        "i=0; while [ ! -e '" + (cartella / "via") + "' ] && [ -d '" +
                                            cartella.percorso() + "' ] && [ $i -lt 3000 ]; do sleep 0.02; " +
                                            "i=$((i+1)); done; exit 1")}};

  explicit AperturaTardiva(PaginaProva<>& t) {
    t.commessa->percorso = cartella / "Rossi.tsl";
    t.commessa->salvata = true;
    t.pagina->aggiornaTutto();
  }
  void falliscono() { cartella.scrivi("via", ""); }
};

// An opener that no program can start, for the saved job order "Rossi.tsl"
// the page shows.
struct AperturaImpossibile {
  CartellaTemporanea cartella;
  ApritoreRegistrato apritore;

  explicit AperturaImpossibile(PaginaProva<>& t) {
    apritore.riesce = false;
    t.commessa->percorso = cartella / "Rossi.tsl";
    t.commessa->salvata = true;
    t.pagina->aggiornaTutto();
  }
};

QPushButton* pulsanteDocumento(FinestraCliente* p, const char* testo) {
  for (QPushButton* b : p->pulsantiDocumenti)
    if (b->text() == QString::fromUtf8(testo)) return b;
  return nullptr;
}

// The rows of the order page as they read, each "quantity/proposed boxes/
// ordered boxes".
std::vector<std::string> righeOrdine(const FinestraCliente* p) {
  std::vector<std::string> righe;
  for (size_t i = 0; i < p->etichetteQuantita.size(); ++i)
    righe.push_back(piattaforma::cp(p->etichetteQuantita[i]->text()) + "/" +
                    piattaforma::cp(p->etichetteScatoleProposte[i]->text()) + "/" +
                    piattaforma::cp(p->campiScatoleOrdinate[i]->text()));
  return righe;
}

// The job order's proposal written as the rows show it; recomputed first, so
// that a proposal the model failed to follow shows too.
std::vector<std::string> propostaDellaCommessa(classCommessa& c) {
  auto righe = [&c] {
    std::vector<std::string> r;
    for (size_t i = 0; i < c.totale->prodottiTevo.size(); ++i)
      r.push_back(floatToString(i < c.quantitaProposte.size() ? c.quantitaProposte[i] : 0.0f) + "/" +
                  intToString(i < c.scatoleProposte.size() ? c.scatoleProposte[i] : 0) + "/" +
                  intToString(i < c.scatoleOrdinate.size() ? c.scatoleOrdinate[i] : 0));
    return r;
  };
  const std::vector<std::string> memorizzata = righe();
  c.aggiornaPropostaOrdine();
  EXPECT_EQ(righe(), memorizzata) << "proposal not recomputed";
  return memorizzata;
}

std::string cartellaSchermate() {
  const std::string cartella = std::string(VELTARO_BINARY_DIR) + "/screenshots";
  std::filesystem::create_directories(cartella);
  return cartella;
}

// A click on a tab of the data panel's tab sheet, as the user makes it.
void cliccaScheda(FinestraCliente* p, int indice) {
  QTabBar* barra = p->schedeDati->tabBar();
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
  QCoreApplication::processEvents();
}

}  // namespace

TEST(DatiCommessa, DisposizioneConESenzaNumerazioneEZendrel) {
  struct Caso {
    bool numerazione;
    bool zendrel;
    bool larga;
  };
  for (const Caso c : {Caso{false, false, false}, Caso{true, true, false}, Caso{true, true, true}}) {
    PaginaProva<> t;
    if (c.numerazione) t.modello().scriviImpostazione("usaNCommessa", "1");
    if (c.zendrel) ZendrelProva::installa(t.modello());
    FinestraCliente* p = t.pagina;
    if (c.larga) QTest::mouseClick(p->pulsanteEspandi, Qt::LeftButton);
    p->aggiornaTutto();
    SCOPED_TRACE(testing::Message() << "numerazione " << c.numerazione << " zendrel " << c.zendrel);
    const double f = c.larga ? 0.3 : 0.7;
    const int w = p->width();
    EXPECT_EQ(p->pannelloDati->geometry(),
              QRect(static_cast<int>((1 - f) * w), 50, static_cast<int>(f * w), p->height() - 50));
    const int dw = p->pannelloDati->width();
    const int dh = p->pannelloDati->height();
    EXPECT_EQ(p->schedeDati->geometry(), QRect(0, 80, dw - 20, dh - 110));
    EXPECT_EQ(p->paginaCommittente->geometry(), QRect(10, 110, dw - 40, dh - 150));
    EXPECT_EQ(p->etichettaTitolo->geometry(), QRect(0, 20, 150, 30));
    EXPECT_EQ(p->etichettaTitolo->font(), t.finestra->caratteri[1]);
    EXPECT_EQ(p->campoCommittente->geometry(), QRect(150, 40, 450, 90));
    EXPECT_EQ(p->campoData->geometry(), QRect(250, 140, 350, 20));
    EXPECT_EQ(p->gruppoDocumenti->geometry(), QRect(50, 300, 250, 140));
    EXPECT_EQ(p->schedeDati->count(), c.zendrel ? 2 : 1);
    EXPECT_EQ(t.trova<QLineEdit>("campoNumero") != nullptr, c.numerazione);
    if (c.numerazione) {
      EXPECT_EQ(p->campoNumero->geometry(), QRect(155, 20, 150, 30));
      EXPECT_EQ(p->campoNumero->font(), t.finestra->caratteri[3]);
    }
    ASSERT_EQ(p->pulsantiDocumenti.size(), c.zendrel ? 3u : 0u);
    if (!c.zendrel) continue;
    EXPECT_EQ(p->pulsantiDocumenti[0]->text(), "Taglio barre TeVo");
    EXPECT_EQ(p->pulsantiDocumenti[2]->text(), "Distinta d'ordine TeVo");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p->pulsantiDocumenti[k]->geometry(), QRect(80, 335 + 30 * k, 190, 20));
    // The order page: the rows of the catalogue, the confirm button under the
    // field column; in the narrow page the rows wrap.
    ASSERT_EQ(p->campiScatoleOrdinate.size(), 2u);
    EXPECT_EQ(p->paginaOrdine->geometry(), p->paginaCommittente->geometry());
    if (!c.larga) {
      EXPECT_EQ(p->intestazioneQuantita->geometry(), QRect(220, 70, 100, 20));
      EXPECT_EQ(p->etichetteProdotti[0]->geometry(), QRect(10, 100, 200, 20));
      EXPECT_EQ(p->campiScatoleOrdinate[1]->geometry(), QRect(440, 130, 100, 20));
      EXPECT_EQ(p->pulsanteConferma->geometry(), QRect(440, 160, 100, 20));
    } else {
      EXPECT_GT(p->etichetteQuantita[0]->y(), p->etichetteProdotti[0]->y());
    }
  }
}

TEST(DatiCommessa, Percorso) {
  PaginaProva<> t;
  FinestraCliente* p = t.pagina;
  // No path: the never-saved text in both labels.
  p->aggiornaPannelloDati();
  EXPECT_EQ(p->etichettaPercorso->text(), qs(t.tr("COMM_NU_COMM_NO_SALV")));
  EXPECT_EQ(p->etichettaPercorso->geometry(), QRect(0, 55, 600, 18));
  EXPECT_EQ(p->etichettaPuntini->size(), QSize(0, 0));

  const std::string breve = "/tmp/ROSSI.tsl";
  t.commessa->percorso = breve;
  p->aggiornaPannelloDati();
  EXPECT_EQ(p->etichettaPercorso->text(), qs(t.tr("COMM_PERCORSO_FILE") + ": " + breve));
  EXPECT_EQ(p->etichettaPercorso->geometry(), QRect(0, 55, 600, 18));
  EXPECT_EQ(p->etichettaPercorsoFine->size(), QSize(0, 0));

  std::string lungo = "/home/officina/commesse";
  while (QFontMetrics(p->etichettaPercorso->font())
             .horizontalAdvance(qs(t.tr("COMM_PERCORSO_FILE") + ": " + lungo + "/Città.tsl")) < 600)
    lungo += "/cartella";
  lungo += "/Città.tsl";
  t.commessa->percorso = lungo;
  p->aggiornaPannelloDati();
  const std::string testo = t.tr("COMM_PERCORSO_FILE") + ": " + lungo;
  const QString inizio = qs(testo.substr(0, 40));
  const QString fine = qs(lungo.substr(lungo.size() - 40));
  QFontMetrics m(p->etichettaPercorso->font());
  EXPECT_EQ(p->etichettaPercorso->text(), inizio);
  EXPECT_EQ(p->etichettaPuntini->text(), "...");
  EXPECT_EQ(p->etichettaPercorsoFine->text(), fine);
  const int l1 = m.horizontalAdvance(inizio) + 10;
  const int l2 = m.horizontalAdvance("...") + 10;
  EXPECT_EQ(p->etichettaPercorso->geometry(), QRect(0, 55, l1, 18));
  EXPECT_EQ(p->etichettaPuntini->geometry(), QRect(l1, 55, l2, 18));
  EXPECT_EQ(p->etichettaPercorsoFine->geometry(), QRect(l1 + l2, 55, m.horizontalAdvance(fine), 18));
}

TEST(DatiCommessa, CampiDelCommittenteEDataDiFatturazione) {
  PaginaProva<> t;
  t.modello().scriviImpostazione("usaNCommessa", "1");
  FinestraCliente* p = t.pagina;
  p->aggiornaTutto();

  t.commessa->salvata = true;
  t.scriviETab(p->campoCommittente, "Rossi Mario");
  EXPECT_EQ(t.commessa->committente, "Rossi Mario");
  EXPECT_FALSE(t.commessa->salvata);
  // Several lines, accents and the euro sign kept; Enter makes a new line.
  t.scrivi(p->campoCommittente, "Città di Forlì");
  QTest::keyClick(p->campoCommittente, Qt::Key_Return);
  t.scriviEEsci(p->campoCommittente, "acconto 100 €", false);
  EXPECT_EQ(t.commessa->committente, "Città di Forlì\nacconto 100 €");

  t.scriviEEsci(p->campoNumero, "2024/17");
  EXPECT_EQ(t.commessa->numero, "2024/17");

  struct Caso {
    const char* testo;
    bool accettato;
  };
  for (const Caso c : {Caso{"31/2/2010", true}, Caso{"2010-02-01", false}, Caso{"1/13/2010", false}}) {
    const std::time_t prima = t.commessa->dataFatturazione;
    t.commessa->salvata = true;
    t.dialoghi.domande.clear();
    t.scriviEEsci(p->campoData, c.testo);
    SCOPED_TRACE(c.testo);
    if (c.accettato) {
      EXPECT_EQ(formattaData(t.commessa->dataFatturazione, false, true), "03/03/2010");
      EXPECT_FALSE(t.commessa->salvata);
      EXPECT_TRUE(t.dialoghi.domande.empty());
    } else {
      EXPECT_EQ(t.commessa->dataFatturazione, prima);
      EXPECT_TRUE(t.commessa->salvata);
      EXPECT_EQ(t.testo(p->campoData), formattaData(prima, false, true));
      ASSERT_EQ(t.dialoghi.domande.size(), 1u);
      EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("COMM_DATA_ERRATA"));
      EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("FC_TT"));
      EXPECT_EQ(t.dialoghi.domande[0].icona, Icona::Informazione);
    }
  }
  // Leaving a valid date unchanged, or the same day written another way, is
  // no change: the date keeps its time of day and the job order stays saved.
  t.commessa->dataFatturazione = locale(2026, 3, 5, 10, 30);
  p->aggiornaPannelloDati();
  t.commessa->salvata = true;
  p->campoData->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p->campoData, Qt::Key_Tab);
  EXPECT_TRUE(t.commessa->salvata);
  t.scriviETab(p->campoData, "5/3/2026");
  EXPECT_EQ(t.commessa->dataFatturazione, locale(2026, 3, 5, 10, 30));
  EXPECT_EQ(t.testo(p->campoData), "05/03/2026");
  EXPECT_TRUE(t.commessa->salvata);
}

TEST(DatiCommessa, RigheDellOrdineEConfermaProposta) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  FinestraCliente* p = t.pagina;
  t.aggiungi();
  t.clicca(p->azione(FinestraCliente::HOME));
  t.commessa->aggiornaPropostaOrdine();
  p->aggiornaTutto();
  ASSERT_EQ(p->campiScatoleOrdinate.size(), 2u);
  EXPECT_EQ(p->etichetteProdotti[0]->text(), "Telaio TeVo");
  EXPECT_EQ(p->etichetteQuantita[0]->text(), "1.5");
  EXPECT_EQ(p->etichetteScatoleProposte[0]->text(), "1");
  EXPECT_EQ(p->campiScatoleOrdinate[0]->text(), "0");
  EXPECT_TRUE(p->pulsanteConferma->isEnabled());

  // The order tab shows the order page.
  p->schedeDati->setCurrentIndex(1);
  EXPECT_TRUE(p->paginaOrdine->isVisible());
  EXPECT_FALSE(p->paginaCommittente->isVisible());

  // A count that is no number stores 0: the count held, so no change.
  t.commessa->salvata = true;
  t.scriviEEsci(p->campiScatoleOrdinate[1], "abc");
  EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{0, 0}));
  EXPECT_EQ(p->campiScatoleOrdinate[1]->text(), "0");
  EXPECT_TRUE(t.commessa->salvata);
  t.scriviEEsci(p->campiScatoleOrdinate[0], "3x");
  EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{3, 0}));
  EXPECT_FALSE(p->pulsanteConferma->isEnabled());

  t.scriviEEsci(p->campiScatoleOrdinate[0], "0");
  ASSERT_TRUE(p->pulsanteConferma->isEnabled());
  t.commessa->salvata = true;
  QTest::mouseClick(p->pulsanteConferma, Qt::LeftButton);
  EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{1, 1}));
  EXPECT_EQ(p->campiScatoleOrdinate[1]->text(), "1");
  EXPECT_FALSE(t.commessa->salvata);
  EXPECT_FALSE(p->pulsanteConferma->isEnabled());
}

// A new job order has no proposal until something computes it: "Conferma
// proposta" then orders 0 of every product, and a count typed after it is
// stored, shown and written to the orders file by the save.
TEST(DatiCommessa, ConfermaPropostaSuNuovaCommessaTieneLeScatoleScritte) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  CartellaTemporanea cartella;
  FinestraCliente* p = t.pagina;
  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  ASSERT_TRUE(t.commessa->scatoleProposte.empty());
  cliccaScheda(p, 1);
  ASSERT_TRUE(p->paginaOrdine->isVisible());
  ASSERT_EQ(p->campiScatoleOrdinate.size(), 2u);
  ASSERT_TRUE(p->pulsanteConferma->isEnabled());
  QTest::mouseClick(p->pulsanteConferma, Qt::LeftButton);
  EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{0, 0}));
  EXPECT_EQ(righeOrdine(p), (std::vector<std::string>{"0/0/0", "0/0/0"}));

  t.scriviETab(p->campiScatoleOrdinate[0], "4");
  EXPECT_EQ(t.testo(p->campiScatoleOrdinate[0]), "4");
  EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{4, 0}));
  EXPECT_FALSE(t.commessa->salvata);
  t.dialoghi.rispondi(cartella / "Nuova.tsl");
  t.clicca(p->azione(FinestraCliente::SALVA));
  EXPECT_TRUE(t.commessa->salvata);
  std::string ordini;
  for (const elementoXml o : apriFileXml(cartella / "Nuova_zendrel.xml", "Zendrel").figli("ordine"))
    ordini += o.figlio("codice").testo() + "=" + o.figlio("scatole").testo() + " ";
  EXPECT_EQ(ordini, "TV1=4 TV2=0 ");
}

// The order page shows the job order's proposal after every command that
// changes it, with the real supplier order module: the card's fixture type,
// measures and quantity (while the page is out of view, then when a click in
// the list shows it again), duplicate, add, delete and a new job order.
// Screenshots: build/screenshots/ordine_prima.png (quantity 2) and
// ordine_dopo.png (quantity 2000).
TEST(DatiCommessa, PaginaOrdineSegueLaProposta) {
  PaginaProva<> t(modelloConZendrel());
  ASSERT_TRUE(t.modello().moduloCaricato("Zendrel"));
  FinestraCliente* p = t.pagina;
  FinestraSerramento* s = t.scheda();
  cliccaScheda(p, 1);
  ASSERT_TRUE(p->paginaOrdine->isVisible());
  t.aggiungi();
  auto tipo = [&](const char* nome) {
    return [&t, s, nome] { t.scegli(s->comboTipoInfisso, s->comboTipoInfisso->findText(nome)); };
  };
  auto scrivi = [&t](std::function<QLineEdit*()> campo, const char* testo) {
    return [&t, campo, testo] { t.scriviEEsci(campo(), testo); };
  };
  struct Passo {
    const char* nome;
    std::function<void()> azione;
    const char* schermata;
  };
  const Passo passi[] = {
      {"tipo", tipo("Finestra 1 anta"), nullptr},
      {"altezza", scrivi([s] { return s->campiMisure[0]; }, "1200"), nullptr},
      {"larghezza", scrivi([s] { return s->campiMisure[1]; }, "800"), nullptr},
      {"quantita 2", scrivi([s] { return s->campoQuantita; }, "2"), "ordine_prima.png"},
      {"quantita 2000", scrivi([s] { return s->campoQuantita; }, "2000"), "ordine_dopo.png"},
      {"altro tipo", tipo("Finestra 2 ante"), nullptr},
      {"quantita 3", scrivi([s] { return s->campoQuantita; }, "3"), nullptr},
      {"duplica", [&t, p] { t.clicca(p->azione(FinestraCliente::DUPLICA)); }, nullptr},
      {"aggiungi", [&t] { t.aggiungi(); }, nullptr},
  };
  std::vector<std::string> prima = righeOrdine(p);
  for (const Passo& passo : passi) {
    SCOPED_TRACE(passo.nome);
    passo.azione();
    // Out of view behind the card, and again once a click shows it.
    const std::vector<std::string> proposta = propostaDellaCommessa(*t.commessa);
    EXPECT_EQ(righeOrdine(p), proposta);
    t.clicca(-2);
    ASSERT_TRUE(p->paginaOrdine->isVisible());
    EXPECT_EQ(righeOrdine(p), proposta);
    if (passo.schermata) {
      QCoreApplication::processEvents();
      EXPECT_TRUE(t.finestra->grab().save(QString::fromStdString(cartellaSchermate() + "/" + passo.schermata)));
    }
    t.clicca(0);
  }
  // Quantity 2 to 2000 changed the figures.
  EXPECT_NE(righeOrdine(p), prima);

  // Delete and a new job order, with the page in view.
  t.clicca(1);
  t.dialoghi.rispondi(piattaforma::Risposta::Si);
  t.clicca(p->azione(FinestraCliente::ELIMINA));
  ASSERT_TRUE(p->paginaOrdine->isVisible());
  EXPECT_EQ(righeOrdine(p), propostaDellaCommessa(*t.commessa));
  // A proposal recomputed while the customer tab is shown is on the order
  // tab when the user turns to it.
  cliccaScheda(p, 0);
  t.commessa->serramenti[0]->quantita = 7;
  t.commessa->aggiornaPropostaOrdine();
  cliccaScheda(p, 1);
  EXPECT_EQ(righeOrdine(p), propostaDellaCommessa(*t.commessa));
  t.dialoghi.rispondi(piattaforma::Risposta::No);
  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  EXPECT_EQ(righeOrdine(p), propostaDellaCommessa(*t.commessa));
  EXPECT_EQ(righeOrdine(p).front(), "0/0/0");
}

TEST(DatiCommessa, CommessaArchiviataBloccata) {
  PaginaProva<> t;
  t.modello().scriviImpostazione("usaNCommessa", "1");
  ZendrelProva::installa(t.modello());
  FinestraCliente* p = t.pagina;
  t.commessa->archiviata = true;
  p->aggiornaTutto();
  EXPECT_EQ(p->schedeDati->currentIndex(), 1);
  EXPECT_TRUE(p->paginaOrdine->isVisible());
  EXPECT_FALSE(p->paginaCommittente->isVisible());
  EXPECT_FALSE(p->comboAggiungi->isEnabled());
  EXPECT_FALSE(p->alberoSerramenti->isEnabled());
  EXPECT_FALSE(p->campoNumero->isEnabled());
  // The customer tab can be reached, its text and date read-only; a refresh
  // keeps the tab the user chose.
  p->schedeDati->setCurrentIndex(0);
  EXPECT_EQ(p->schedeDati->currentIndex(), 0);
  EXPECT_TRUE(p->paginaCommittente->isVisible());
  EXPECT_FALSE(p->paginaOrdine->isVisible());
  EXPECT_TRUE(p->campoCommittente->isReadOnly());
  EXPECT_TRUE(p->campoData->isReadOnly());
  p->aggiornaPannelloDati();
  EXPECT_EQ(p->schedeDati->currentIndex(), 0);
  EXPECT_TRUE(p->paginaCommittente->isVisible());
  // Saved under a new name it is no longer archived: the rebuilt panel is
  // editable again.
  t.commessa->archiviata = false;
  p->aggiornaTutto();
  EXPECT_FALSE(p->campoCommittente->isReadOnly());
  EXPECT_FALSE(p->campoData->isReadOnly());
  EXPECT_EQ(p->schedeDati->currentIndex(), 0);
}

// An archived job order, reopened: the user reaches the customer tab and its
// document buttons, which open the files archiving wrote without writing
// them again; the customer text and date take no input and the job order
// stays saved. The order document's button, with the real module, is on only
// while a box is ordered, archived or not. Screenshot:
// build/screenshots/archiviata_documenti.png.
TEST(DatiCommessa, CommessaArchiviataRiapertaApreIDocumenti) {
  PaginaProva<> t(modelloConZendrel());
  ASSERT_TRUE(t.modello().moduloCaricato("Zendrel"));
  CartellaTemporanea cartella;
  FinestraCliente* p = t.pagina;
  t.aggiungi();
  FinestraSerramento* s = t.scheda();
  t.scegli(s->comboTipoInfisso, s->comboTipoInfisso->findText("Finestra 1 anta"));
  ASSERT_EQ(s->campiMisure.size(), 2u);
  t.scriviEEsci(s->campiMisure[0], "1200");
  t.scriviEEsci(s->campiMisure[1], "800");
  t.clicca(-2);
  t.scriviEEsci(p->campoCommittente, "Rossi Mario");
  t.scriviEEsci(p->campoData, "15/03/2026");
  const std::string percorso = cartella / "Rossi.tsl";
  t.dialoghi.rispondi(percorso);
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  ASSERT_TRUE(t.commessa->salvata);
  // The module's order document has nothing to show while no box is
  // ordered: its button stays off, the others are on, until the proposal is
  // confirmed and saved.
  EXPECT_TRUE(pulsanteDocumento(p, "Taglio barre TeVo")->isEnabled());
  EXPECT_FALSE(pulsanteDocumento(p, "Distinta d'ordine TeVo")->isEnabled());
  cliccaScheda(p, 1);
  QTest::mouseClick(p->pulsanteConferma, Qt::LeftButton);
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  ASSERT_TRUE(t.commessa->salvata);
  cliccaScheda(p, 0);
  EXPECT_TRUE(pulsanteDocumento(p, "Distinta d'ordine TeVo")->isEnabled());
  t.dialoghi.rispondi(piattaforma::Risposta::Si);
  t.clicca(p->azione(FinestraCliente::ARCHIVIA));
  ASSERT_TRUE(t.commessa->archiviata);

  // The documents archiving wrote, dated back so that a rewrite shows.
  struct Documento {
    std::string percorso, contenuto;
    std::filesystem::file_time_type data;
  };
  std::vector<Documento> documenti;
  for (const char* titolo : {"Taglio_barre_TeVo", "Montaggio_TeVo", "Distinta_d'ordine_TeVo"}) {
    const std::string pdf = cartella / (std::string("RossiMA_") + titolo + ".pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const auto data = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(pdf, data);
    documenti.push_back({pdf, leggiTuttoIlFile(pdf), data});
  }

  t.dialoghi.rispondi(percorso);
  t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
  t.dialoghi.domande.clear();
  ASSERT_TRUE(t.commessa->archiviata);
  ASSERT_TRUE(t.commessa->salvata);
  EXPECT_EQ(p->schedeDati->currentIndex(), 1);
  cliccaScheda(p, 0);
  ASSERT_EQ(p->schedeDati->currentIndex(), 0);
  ASSERT_TRUE(p->paginaCommittente->isVisible());
  EXPECT_EQ(p->campoCommittente->toPlainText(), "Rossi Mario");
  QCoreApplication::processEvents();
  EXPECT_TRUE(t.finestra->grab().save(QString::fromStdString(cartellaSchermate() + "/archiviata_documenti.png")));

  ApritoreRegistrato apritore;
  ASSERT_EQ(p->pulsantiDocumenti.size(), 3u);
  for (QPushButton* b : p->pulsantiDocumenti) {
    EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  std::vector<std::string> attesi;
  for (const Documento& d : documenti) {
    attesi.push_back(d.percorso);
    EXPECT_EQ(leggiTuttoIlFile(d.percorso), d.contenuto) << d.percorso;
    EXPECT_EQ(std::filesystem::last_write_time(d.percorso), d.data) << d.percorso;
  }
  EXPECT_EQ(apritore.aperti, attesi);

  // Typed into, the customer text and the date stay as they were.
  t.scriviEEsci(p->campoCommittente, "Bianchi");
  t.scriviEEsci(p->campoData, "01/01/2030");
  EXPECT_EQ(p->campoCommittente->toPlainText(), "Rossi Mario");
  EXPECT_EQ(p->campoData->text(), "15/03/2026");
  EXPECT_EQ(t.commessa->committente, "Rossi Mario");
  EXPECT_EQ(formattaData(t.commessa->dataFatturazione, false, true), "15/03/2026");
  EXPECT_TRUE(t.commessa->salvata);
  EXPECT_EQ(t.finestra->elencoNonSalvati(), "");
  for (const auto& d : t.dialoghi.domande) ADD_FAILURE() << d.tipo << ": " << d.testo;
  // The rest of the lock stands.
  EXPECT_FALSE(p->alberoSerramenti->isEnabled());
  EXPECT_FALSE(p->comboAggiungi->isEnabled());
  EXPECT_FALSE(p->azione(FinestraCliente::ARCHIVIA)->isEnabled());
  cliccaScheda(p, 1);
  EXPECT_TRUE(p->paginaOrdine->isVisible());
  EXPECT_FALSE(p->paginaCommittente->isVisible());

  // Archived too: with every box count back at 0 and saved, the order
  // document's button goes off and the others stay on.
  for (QLineEdit* campo : p->campiScatoleOrdinate) t.scriviEEsci(campo, "0");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  ASSERT_TRUE(t.commessa->salvata);
  ASSERT_TRUE(t.commessa->archiviata);
  EXPECT_TRUE(pulsanteDocumento(p, "Taglio barre TeVo")->isEnabled());
  EXPECT_FALSE(pulsanteDocumento(p, "Distinta d'ordine TeVo")->isEnabled());
}

TEST(DatiCommessa, PulsantiDeiDocumenti) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  DocumentiRegistrati documenti;
  ApritoreRegistrato apritore;
  FinestraCliente* p = t.pagina;
  p->aggiornaTutto();
  QPushButton* taglio = pulsanteDocumento(p, "Taglio barre TeVo");
  QPushButton* distinta = pulsanteDocumento(p, "Distinta d'ordine TeVo");
  ASSERT_TRUE(taglio && distinta);

  struct Caso {
    const char* nome;
    std::string percorso;
    bool salvata;
    std::vector<int> ordinate;
    bool taglio, distinta;
  };
  const Caso casi[] = {
      {"mai salvata", "", true, {0, 0}, false, false},
      {"non salvata", "/tmp/ROSSI.tsl", false, {0, 0}, false, false},
      {"salvata senza ordine", "/tmp/ROSSI.tsl", true, {0, 0}, true, false},
      {"salvata con ordine", "/tmp/ROSSI.tsl", true, {0, 2}, true, true},
  };
  for (const Caso& c : casi) {
    t.commessa->percorso = c.percorso;
    t.commessa->salvata = c.salvata;
    t.commessa->scatoleOrdinate = c.ordinate;
    p->aggiornaPannelloDati();
    EXPECT_EQ(taglio->isEnabled(), c.taglio) << c.nome;
    EXPECT_EQ(distinta->isEnabled(), c.distinta) << c.nome;
  }
  // Without a path a click opens nothing.
  t.commessa->percorso.clear();
  p->apriDocumento(taglio);
  EXPECT_TRUE(apritore.aperti.empty());
  EXPECT_TRUE(documenti.chiamate.empty());

  // The report asked by position in the module's "az" list, then its file
  // opened; archived, the file is opened as it is.
  t.commessa->percorso = "/tmp/commesse/ROSSI.tsl";
  t.commessa->salvata = true;
  p->aggiornaPannelloDati();
  QTest::mouseClick(taglio, Qt::LeftButton);
  t.commessa->archiviata = true;
  p->aggiornaTutto();
  p->apriDocumento(pulsanteDocumento(p, "Taglio barre TeVo"));
  EXPECT_EQ(documenti.chiamate, std::vector<std::string>{"report 0 0 az"});
  EXPECT_EQ(apritore.aperti, (std::vector<std::string>{"/tmp/commesse/ROSSIMA_Taglio_barre_TeVo.pdf",
                                                       "/tmp/commesse/ROSSIMA_Taglio_barre_TeVo.pdf"}));
}

// A change stored by the page marks the job order unsaved and its document
// buttons go off at once, so that no document is written from changes that
// are not in the file: the confirmed proposal, the customer text, the
// number, and a change in the card once the data panel is back in view.
TEST(DatiCommessa, PulsantiSpentiDopoUnaModifica) {
  PaginaProva<> t;
  t.modello().scriviImpostazione("usaNCommessa", "1");
  ZendrelProva::installa(t.modello());
  FinestraCliente* p = t.pagina;
  t.aggiungi();
  t.clicca(-2);
  p->aggiornaTutto();
  struct Caso {
    const char* nome;
    std::function<void()> modifica;
  };
  const Caso casi[] = {
      {"conferma proposta",
       [&] {
         cliccaScheda(p, 1);
         QTest::mouseClick(p->pulsanteConferma, Qt::LeftButton);
         EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{1, 1}));
         cliccaScheda(p, 0);
       }},
      {"committente", [&] { t.scriviEEsci(p->campoCommittente, "Rossi"); }},
      {"numero", [&] { t.scriviEEsci(p->campoNumero, "17"); }},
      {"scheda", [&] {
         t.clicca(0);
         t.scriviEEsci(t.scheda()->campoSpessoreTelaio, "68");
         t.clicca(-2);
       }},
  };
  for (const Caso& c : casi) {
    t.commessa->percorso = "/tmp/commesse/ROSSI.tsl";
    t.commessa->salvata = true;
    t.commessa->aggiornaPropostaOrdine();
    t.commessa->scatoleOrdinate.assign(2, 0);
    p->aggiornaPannelloDati();
    ASSERT_TRUE(p->pulsantiDocumenti[0]->isEnabled()) << c.nome;
    c.modifica();
    EXPECT_FALSE(t.commessa->salvata) << c.nome;
    EXPECT_TRUE(p->paginaCommittente->isVisible()) << c.nome;
    for (QPushButton* b : p->pulsantiDocumenti) EXPECT_FALSE(b->isEnabled()) << c.nome;
  }
}

// A field the user clicks into and leaves as it was changes nothing: the job
// order stays saved, and the document button whose press took the focus
// away opens its document at the first click. The customer text, the
// number, the billing date and an ordered-boxes count, each visited, or
// typed into and typed back; then the same fields really changed, which
// marks the job order unsaved and turns the buttons off before the click.
TEST(DatiCommessa, CampoLasciatoComeEraNonTogliLaCommessaSalvata) {
  PaginaProva<> t;
  t.modello().scriviImpostazione("usaNCommessa", "1");
  ZendrelProva::installa(t.modello());
  ApritoreRegistrato apritore;
  CartellaTemporanea cartella;
  FinestraCliente* p = t.pagina;
  t.aggiungi();
  t.clicca(-2);
  t.commessa->committente = "Mario Rossi\nVia Roma 1";
  t.commessa->numero = "2024/17";
  t.commessa->dataFatturazione = locale(2026, 3, 5, 10, 30);
  t.commessa->aggiornaPropostaOrdine();
  t.commessa->scatoleOrdinate = {2, 0};
  const struct {
    std::string committente, numero;
    std::time_t dataFatturazione;
    std::vector<int> scatoleOrdinate;
  } prima{t.commessa->committente, t.commessa->numero, t.commessa->dataFatturazione, t.commessa->scatoleOrdinate};
  // The mouse goes down in the field: it takes the focus as a user's click.
  auto entra = [](QWidget* campo) {
    auto* ricco = qobject_cast<QTextEdit*>(campo);
    QTest::mouseClick(ricco ? ricco->viewport() : campo, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), campo);
  };
  struct Caso {
    const char* nome;
    std::function<QWidget*()> campo;
    bool ordine;  // on the order page
  };
  const Caso casi[] = {
      {"committente", [p] { return p->campoCommittente; }, false},
      {"numero", [p] { return p->campoNumero; }, false},
      {"data di fatturazione", [p] { return p->campoData; }, false},
      {"scatole ordinate", [p] { return p->campiScatoleOrdinate[0]; }, true},
  };
  for (const bool cambia : {false, true}) {
    for (const bool scriveERiscrive : {false, true}) {
      if (cambia && scriveERiscrive) continue;
      for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + (cambia ? ", cambiato" : scriveERiscrive ? ", riscritto" : ", visitato"));
        t.commessa->percorso = cartella / "Rossi.tsl";
        t.commessa->committente = prima.committente;
        t.commessa->numero = prima.numero;
        t.commessa->dataFatturazione = prima.dataFatturazione;
        t.commessa->scatoleOrdinate = prima.scatoleOrdinate;
        t.commessa->salvata = true;
        p->aggiornaTutto();
        if (c.ordine) cliccaScheda(p, 1);
        QWidget* campo = c.campo();
        entra(campo);
        if (cambia) {
          QTest::keyClick(campo, Qt::Key_End);
          QTest::keyClicks(campo, "1");
        } else if (scriveERiscrive) {
          QTest::keyClick(campo, Qt::Key_End);
          QTest::keyClicks(campo, "x");
          QTest::keyClick(campo, Qt::Key_Backspace);
        }
        if (c.ordine) cliccaScheda(p, 0);
        const size_t aperti = apritore.aperti.size();
        QTest::mouseClick(pulsanteDocumento(p, "Taglio barre TeVo"), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (cambia) {
          EXPECT_FALSE(t.commessa->salvata);
          EXPECT_EQ(apritore.aperti.size(), aperti);
          for (QPushButton* b : p->pulsantiDocumenti) EXPECT_FALSE(b->isEnabled());
        } else {
          EXPECT_TRUE(t.commessa->salvata);
          EXPECT_EQ(apritore.aperti.size(), aperti + 1);
          EXPECT_EQ(t.commessa->committente, prima.committente);
          EXPECT_EQ(t.commessa->numero, prima.numero);
          EXPECT_EQ(t.commessa->dataFatturazione, prima.dataFatturazione);
          EXPECT_EQ(t.commessa->scatoleOrdinate, prima.scatoleOrdinate);
        }
      }
    }
  }
  // A text refused is no change either: "ł", which the code page lacks,
  // typed over the "?" of the number or of the customer text is refused with
  // a question naming it; answered No, the field shows the value held again.
  t.commessa->numero = "2024/1?";
  t.commessa->committente = "Rossi ?";
  p->aggiornaTutto();
  for (QWidget* campo : {static_cast<QWidget*>(p->campoNumero), static_cast<QWidget*>(p->campoCommittente)}) {
    SCOPED_TRACE(campo->objectName().toStdString());
    t.commessa->salvata = true;
    entra(campo);
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClick(campo, Qt::Key_Backspace);
    QKeyEvent l(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0142)));
    QApplication::sendEvent(campo, &l);
    t.dialoghi.rispondi(piattaforma::Risposta::No);
    ASSERT_NE(campo == p->campoNumero ? p->campoNumero->text() : p->campoCommittente->toPlainText(),
              campo == p->campoNumero ? QString("2024/1?") : QString("Rossi ?"));
    QTest::keyClick(campo, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.commessa->salvata);
    EXPECT_EQ(campo == p->campoNumero ? p->campoNumero->text() : p->campoCommittente->toPlainText(),
              campo == p->campoNumero ? QString("2024/1?") : QString("Rossi ?"));
  }
  EXPECT_EQ(t.commessa->numero, "2024/1?");
  EXPECT_EQ(t.commessa->committente, "Rossi ?");
  ASSERT_EQ(t.dialoghi.domande.size(), 2u);
  for (const auto& d : t.dialoghi.domande) {
    EXPECT_EQ(d.testo.rfind(t.tr("TESTO_LETTERE_NON_TENUTE") + "\n- U+0142, ", 0), 0u) << d.testo;
    EXPECT_EQ(d.pulsanti, piattaforma::Pulsanti::SiNo);
  }
}

// The card's fields visited and left as they were store nothing: a measure
// or thickness the field shows rounded keeps its value as read, and the job
// order stays saved; a real change still marks it unsaved.
TEST(DatiCommessa, CampiDellaSchedaLasciatiComeEranoNonCambianoNulla) {
  PaginaProva<> t;
  t.aggiungi();
  classSerramento* s = t.commessa->serramenti[0];
  s->spessoreTelaio = 68.123456f;
  s->quantita = 3;
  t.clicca(-2);
  t.clicca(0);
  FinestraSerramento* scheda = t.scheda();
  for (QLineEdit* campo : {scheda->campoSpessoreTelaio, scheda->campoQuantita, scheda->campoNome}) {
    SCOPED_TRACE(campo->objectName().toStdString());
    t.commessa->salvata = true;
    QTest::mouseClick(campo, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), campo);
    QTest::keyClick(campo, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.commessa->salvata);
    EXPECT_EQ(s->spessoreTelaio, 68.123456f);
    EXPECT_EQ(s->quantita, 3);
  }
  t.commessa->salvata = true;
  t.scriviETab(t.scheda()->campoQuantita, "4");
  EXPECT_EQ(s->quantita, 4);
  EXPECT_FALSE(t.commessa->salvata);
  EXPECT_TRUE(t.dialoghi.domande.empty());
}

// A module that throws instead of naming its reports loses its buttons; the
// program goes on.
TEST(DatiCommessa, ModuloCheLanciaNeiNomiDeiReport) {
  struct ZendrelCheLancia : ZendrelProva {
    using ZendrelProva::ZendrelProva;
    bool lancia = true;
    std::vector<std::string> getReportAzienda() override {
      if (lancia) throw std::runtime_error("report");
      return ZendrelProva::getReportAzienda();
    }
  };
  {
    PaginaProva<> t;
    ZendrelProva::installa(t.modello());
    auto* m = new ZendrelCheLancia(&t.modello());
    t.modello().moduliAggiuntivi.back() = m;
    t.pagina->aggiornaTutto();
    EXPECT_TRUE(t.pagina->pulsantiDocumenti.empty());
  }
  // Names given when the buttons were made, a throw at the click: the
  // document cannot be told, nothing is written or opened.
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  auto* m = new ZendrelCheLancia(&t.modello());
  m->lancia = false;
  t.modello().moduliAggiuntivi.back() = m;
  DocumentiRegistrati documenti;
  ApritoreRegistrato apritore;
  FinestraCliente* p = t.pagina;
  p->aggiornaTutto();
  QPushButton* taglio = pulsanteDocumento(p, "Taglio barre TeVo");
  ASSERT_TRUE(taglio);
  t.commessa->percorso = "/tmp/commesse/ROSSI.tsl";
  t.commessa->salvata = true;
  p->aggiornaPannelloDati();
  m->lancia = true;
  t.dialoghi.domande.clear();
  QTest::mouseClick(taglio, Qt::LeftButton);
  EXPECT_TRUE(documenti.chiamate.empty());
  EXPECT_TRUE(apritore.aperti.empty());
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("DE_IMP_PDF"));
}

TEST(DatiCommessa, OperazioniNonRaggiunte) {
  PaginaProva<> t;
  FinestraCliente* p = t.pagina;
  t.modello().linguaItaliana = true;
  QLineEdit campo;
  // The limit fields are never created: the zone letter writes none of them.
  t.commessa->salvata = true;
  campo.setText("G");
  p->impostaZonaClimatica(&campo);
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("VALORE_IMPOSSIBILE"));
  EXPECT_TRUE(t.commessa->salvata);
  campo.setText("E");
  p->impostaZonaClimatica(&campo);
  EXPECT_EQ(t.commessa->zona.lettera, 'E');
  EXPECT_TRUE(t.commessa->zona.impostata);
  EXPECT_FALSE(t.commessa->salvata);

  campo.setText("1.3");
  p->impostaLimite(&campo);
  EXPECT_EQ(t.commessa->limite.valore, "1.3");
  EXPECT_EQ(t.commessa->limite.norma, "forzato dall'utente");
  EXPECT_TRUE(t.commessa->limite.impostato);
  campo.setText("alto");
  p->impostaLimiteVetri(&campo);
  EXPECT_EQ(campo.text(), qs(t.commessa->limiteVetri.valore));
  campo.setText("2");
  p->impostaLimite55(&campo);
  EXPECT_EQ(t.commessa->limite55.valore, "2");

  campo.setText(qs("Forlì"));
  p->impostaComune(&campo);
  EXPECT_EQ(t.commessa->zona.comune, "Forlì");
  EXPECT_FALSE(t.commessa->limite55.impostato);
  // A commune with letters the code page lacks is refused (the nearest text
  // not taken), the one held shown.
  t.dialoghi.domande.clear();
  t.dialoghi.rispondi(piattaforma::Risposta::No);
  campo.setText(QString::fromUtf16(u"Łódź"));
  p->impostaComune(&campo);
  EXPECT_EQ(t.commessa->zona.comune, "Forlì");
  EXPECT_EQ(campo.text(), qs("Forlì"));
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo.rfind(t.tr("TESTO_LETTERE_NON_TENUTE") + "\n- U+0141, ", 0), 0u);
  EXPECT_NE(t.dialoghi.domande[0].testo.find("\n- U+017A, "), std::string::npos);

  // The customer window: its text stored on leaving, its OK rebuilding the
  // data panel whole.
  p->mostraDatiCommittente();
  ASSERT_NE(p->finestraDatiCommittente, nullptr);
  auto* testo = p->finestraDatiCommittente->findChild<QTextEdit*>("campoDatiCommittente");
  ASSERT_NE(testo, nullptr);
  // Over the upper 0.7 of the right 0.7 of the page; the controls left to
  // right from 4 pixels inside the lower 0.9 of the right 0.9 of the page.
  const int w = p->width();
  const int h = p->height();
  EXPECT_EQ(p->finestraDatiCommittente->size(), QSize(static_cast<int>(0.7 * w), static_cast<int>(0.7 * h)));
  const int x0 = static_cast<int>(0.1 * w) + 4;
  const int y0 = static_cast<int>(0.1 * h) + 4;
  EXPECT_EQ(p->finestraDatiCommittente->findChild<QLabel*>("etichettaDatiCommittente")->geometry(),
            QRect(x0, y0, 200, 20));
  EXPECT_EQ(testo->geometry(), QRect(x0 + 204, y0, 300, 200));
  EXPECT_EQ(p->finestraDatiCommittente->findChild<QPushButton*>("pulsanteOkDatiCommittente")->geometry(),
            QRect(x0 + 508, y0, 30, 20));
  testo->setPlainText("Bianchi");
  p->impostaCommittente(testo);
  QWidget* vecchioPannello = p->pannelloDati;
  p->chiudiDatiCommittente();
  EXPECT_EQ(p->finestraDatiCommittente, nullptr);
  EXPECT_NE(p->pannelloDati, vecchioPannello);
  EXPECT_EQ(p->campoCommittente->toPlainText(), "Bianchi");
  EXPECT_EQ(p->pulsantiDocumenti.size(), 0u);

  DocumentiRegistrati documenti;
  ApritoreRegistrato apritore;
  t.commessa->percorso = "/tmp/ROSSI.tsl";
  p->apriRiepilogo();
  EXPECT_EQ(documenti.chiamate, std::vector<std::string>{"riepilogo senza file"});
  EXPECT_EQ(apritore.aperti.size(), 1u);
}

TEST(DatiCommessa, DocumentoScrittoEAperto) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  ApritoreRegistrato apritore;
  CartellaTemporanea cartella;
  FinestraCliente* p = t.pagina;
  t.aggiungi();
  t.scriviEEsci(t.scheda()->campoNome, "Cucina");
  t.clicca(p->azione(FinestraCliente::HOME));
  t.commessa->percorso = cartella / "Rossi Mario.tsl";
  t.commessa->salvata = true;
  p->aggiornaTutto();

  QTest::mouseClick(pulsanteDocumento(p, "Taglio barre TeVo"), Qt::LeftButton);
  const std::string pdf = cartella / "Rossi MarioMA_Taglio_barre_TeVo.pdf";
  ASSERT_EQ(apritore.aperti, std::vector<std::string>{pdf});
  const std::string testo = testoPdf(pdf);
  EXPECT_NE(testo.find("Cucina"), std::string::npos) << testo;
  EXPECT_TRUE(t.dialoghi.domande.empty());

  // Archived: the document is not written again, the same file is opened.
  std::filesystem::remove(pdf);
  t.commessa->archiviata = true;
  p->aggiornaTutto();
  QTest::mouseClick(pulsanteDocumento(p, "Taglio barre TeVo"), Qt::LeftButton);
  EXPECT_EQ(apritore.aperti, (std::vector<std::string>{pdf, pdf}));
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(DatiCommessa, DocumentoConBarraNelNome) {
  // A report named with a separator is written and opened under one name,
  // in the job order's folder.
  const struct {
    const char* nome;
    const char* file;
  } casi[] = {{"tblTaglio/barre TeVo", "RossiMA_Taglio_barre_TeVo.pdf"},
              {"tblTaglio\\barre/1", "RossiMA_Taglio_barre_1.pdf"},
              {"tbl../Taglio", "RossiMA_.._Taglio.pdf"}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.nome);
    PaginaProva<> t;
    ZendrelProva* m = ZendrelProva::installa(t.modello());
    m->reportAzienda[0] = caso.nome;
    ApritoreRegistrato apritore;
    CartellaTemporanea cartella;
    FinestraCliente* p = t.pagina;
    t.commessa->percorso = cartella / "Rossi.tsl";
    t.commessa->salvata = true;
    p->aggiornaTutto();
    ASSERT_FALSE(p->pulsantiDocumenti.empty());
    QTest::mouseClick(p->pulsantiDocumenti[0], Qt::LeftButton);
    const std::string pdf = cartella / caso.file;
    EXPECT_EQ(apritore.aperti, std::vector<std::string>{pdf});
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(t.dialoghi.domande.empty());
  }
}

// Without a program to open it, the document is written all the same and the
// message window says so, naming the file; a file that is not there (an
// archived job order's document never written) is named as missing.
TEST(DatiCommessa, DocumentoSenzaProgrammaPerAprirlo) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  ApritoreRegistrato apritore;
  apritore.riesce = false;
  CartellaTemporanea cartella;
  FinestraCliente* p = t.pagina;
  t.commessa->percorso = cartella / "Rossi.tsl";
  t.commessa->salvata = true;
  p->aggiornaTutto();

  const std::string pdf = cartella / "RossiMA_Taglio_barre_TeVo.pdf";
  QTest::mouseClick(pulsanteDocumento(p, "Taglio barre TeVo"), Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::exists(pdf));
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("APERTURA_PDF_NON_RIUSCITA") + "\n" + pdf);
  EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("CF_ATTENZIONE"));
  // Told in answer to the click: a box as after any command.
  EXPECT_EQ(t.dialoghi.domande[0].tipo, "messaggio");
  EXPECT_NE(t.tr("APERTURA_PDF_NON_RIUSCITA").find("lettore di PDF"), std::string::npos);

  std::filesystem::remove(pdf);
  t.commessa->archiviata = true;
  p->aggiornaTutto();
  t.dialoghi.domande.clear();
  QTest::mouseClick(pulsanteDocumento(p, "Taglio barre TeVo"), Qt::LeftButton);
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("APERTURA_FILE_INESISTENTE") + "\n" + pdf);
  EXPECT_NE(t.tr("APERTURA_FILE_INESISTENTE"), "APERTURA_FILE_INESISTENTE");
  EXPECT_EQ(apritore.aperti, (std::vector<std::string>{pdf, pdf}));
}

// A document click returns at once, whatever the opener does: when it
// returns, the opener it started is still running and nothing is told yet,
// and no copy of the program waits for the opener. An opener that gives up
// after a while (here 2.5 s) is told, naming the file, when it ends, while
// the program goes on; one still running (a viewer it started itself) is
// never told.
TEST(DatiCommessa, DocumentoApertoSenzaAttendere) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  CartellaTemporanea cartella;
  const std::string pid = cartella / "visore.pid";
  ApritoreScript apritore({scriviScript(cartella, "visore", "echo $$ > '" + pid + "'; while :; do sleep 1; done"),
                           scriviScript(cartella, "lento", "sleep 2.5; exit 1")});
  FinestraCliente* p = t.pagina;
  t.commessa->percorso = cartella / "Rossi.tsl";
  t.commessa->salvata = true;
  p->aggiornaTutto();

  using Orologio = std::chrono::steady_clock;
  const auto inizio = Orologio::now();
  const std::string taglio = cartella / "RossiMA_Taglio_barre_TeVo.pdf";
  const std::string montaggio = cartella / "RossiMA_Montaggio_TeVo.pdf";
  for (const auto& [pulsante, pdf] : {std::pair{"Taglio barre TeVo", taglio}, std::pair{"Montaggio TeVo", montaggio}}) {
    SCOPED_TRACE(pulsante);
    QTest::mouseClick(pulsanteDocumento(p, pulsante), Qt::LeftButton);
    EXPECT_TRUE(t.dialoghi.domande.empty());
    // Looked at without running the event loop: a process found running
    // now was running when the click returned.
    EXPECT_TRUE(processiProva::inCorsoConArgomentoEntroUnSecondo(pdf));
  }
  ASSERT_EQ(apritore.aperti, (std::vector<std::string>{taglio, montaggio}));
  const std::string programma = processiProva::eseguibile(getpid());
  for (const pid_t figlio : processiProva::discendenti(getpid()))
    EXPECT_NE(processiProva::eseguibile(figlio), programma) << figlio;

  // The event loop runs on while the openers do.
  int giri = 0;
  QTimer orologio;
  QObject::connect(&orologio, &QTimer::timeout, [&giri] { ++giri; });
  orologio.start(50);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !t.dialoghi.domande.empty(); }, 10000));
  EXPECT_GE(Orologio::now() - inizio, std::chrono::milliseconds(2500));
  EXPECT_GT(giri, 20);
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("APERTURA_PDF_NON_RIUSCITA") + "\n" + montaggio);
  EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("CF_ATTENZIONE"));
  // Told late: a notice that takes no keys.
  EXPECT_EQ(t.dialoghi.domande[0].tipo, "avvisoSenzaFuoco");

  // The viewer is still watched, and told of nothing, also when it is closed.
  auto osservatori = [&t] { return t.finestra->findChildren<piattaforma::OsservatoreProcesso*>().size(); };
  EXPECT_TRUE(aspettaChe([&] { return osservatori() == 1; }));
  ASSERT_FALSE(leggiTuttoIlFile(pid).empty());
  kill(std::stoi(leggiTuttoIlFile(pid)), SIGTERM);
  EXPECT_TRUE(aspettaChe([&] { return osservatori() == 0; }));
  EXPECT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_TRUE(nessunFiglio());
}

// An opener that fails a while after the click, while the user types in the
// customer field: its notice comes up beside the field without taking the
// keyboard. The keys typed after it appeared go on into the field, and the
// notice stays on screen until its OK button closes it.
TEST(DatiCommessa, FallimentoTardivoNonPrendeITasti) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  DialoghiQtInstallati dialoghiQt(t);
  AperturaTardiva aperture(t);
  ApritoreScript& apritore = aperture.apritore;
  FinestraCliente* p = t.pagina;
  QTest::mouseClick(pulsanteDocumento(p, "Taglio barre TeVo"), Qt::LeftButton);
  ASSERT_EQ(apritore.aperti.size(), 1u);
  QTextEdit* campo = p->campoCommittente;
  t.scrivi(campo, "aspetto");

  // The opener fails now. What the user has in front of them is looked at
  // from a timer, which runs also inside the event loop of a modal box; a
  // modal box still open is closed there, so that the test goes on. The
  // offscreen platform activates every window it shows, whatever it asks
  // for: the keys are typed once the showing has gone through and the
  // notice no longer holds the activation (or after 5 s, when it keeps it).
  QPointer<QMessageBox> avviso;
  QPointer<QWidget> fuoco;
  std::string fuocoSu = "nothing";  // what had the focus, for the failure message
  bool visto = false;
  bool apertoDopoITasti = false;
  QTimer guarda;
  QObject::connect(&guarda, &QTimer::timeout, [&] {
    if (visto) return;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) avviso = b;
    if (!avviso) return;
    visto = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(avviso));
    EXPECT_TRUE(aspettaChe([&] { return !avviso || QApplication::activeWindow() != avviso; }));
    if (!avviso) return;
    fuoco = QApplication::focusWidget();
    if (fuoco) fuocoSu = std::string(fuoco->metaObject()->className()) + " in " + fuoco->window()->objectName().toStdString();
    if (fuoco) QTest::keyClicks(fuoco, " il documento");
    QCoreApplication::processEvents();
    apertoDopoITasti = avviso && avviso->isVisible();
    if (avviso && avviso->isModal()) avviso->reject();
  });
  guarda.start(20);
  aperture.falliscono();
  ASSERT_TRUE(QTest::qWaitFor([&] { return visto; }, 10000));
  guarda.stop();
  EXPECT_EQ(fuoco, campo) << fuocoSu;
  EXPECT_EQ(piattaforma::cp(campo->toPlainText()), "aspetto il documento");
  EXPECT_TRUE(apertoDopoITasti);
  ASSERT_FALSE(avviso.isNull());
  EXPECT_TRUE(avviso->isVisible());
  EXPECT_EQ(piattaforma::cp(avviso->text()),
            t.tr("APERTURA_PDF_NON_RIUSCITA") + "\n" + (aperture.cartella / "RossiMA_Taglio_barre_TeVo.pdf"));
  EXPECT_EQ(piattaforma::cp(avviso->windowTitle()), t.tr("CF_ATTENZIONE"));
  EXPECT_TRUE(t.modello().messaggi->testi.empty());

  // Read, it is closed with its button; the field keeps the keyboard.
  QTest::mouseClick(avviso->button(QMessageBox::Ok), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return avviso.isNull(); }, 5000));
  EXPECT_EQ(QApplication::focusWidget(), campo);
}

// Three documents whose openers all fail late, and one of them clicked twice,
// while the user types in the customer field: one notice names the three
// files, each once, so none is hidden under another and one OK closes them;
// it lies beside the field, never over what is being typed.
TEST(DatiCommessa, FallimentiTardiviInUnSoloAvviso) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  t.commessa->scatoleOrdinate = {0, 2};
  AperturaTardiva aperture(t);
  ApritoreScript& apritore = aperture.apritore;
  FinestraCliente* p = t.pagina;
  const char* pulsanti[] = {"Taglio barre TeVo", "Montaggio TeVo", "Distinta d'ordine TeVo", "Taglio barre TeVo"};
  for (const char* pulsante : pulsanti) {
    QPushButton* b = pulsanteDocumento(p, pulsante);
    ASSERT_TRUE(b && b->isEnabled()) << pulsante;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  ASSERT_EQ(apritore.aperti.size(), 4u);
  for (const auto& d : t.dialoghi.domande) ADD_FAILURE() << d.tipo << ": " << d.testo;
  ASSERT_TRUE(t.dialoghi.domande.empty());
  DialoghiQtInstallati dialoghiQt(t);
  QTextEdit* campo = p->campoCommittente;
  t.scrivi(campo, "aspetto");

  auto osservatori = [&t] { return t.finestra->findChildren<piattaforma::OsservatoreProcesso*>().size(); };
  aperture.falliscono();
  ASSERT_TRUE(QTest::qWaitFor([&] { return osservatori() == 0; }, 10000));
  std::vector<QMessageBox*> avvisi;
  auto mostrati = [&avvisi] {
    avvisi.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) avvisi.push_back(b);
    return !avvisi.empty();
  };
  // Once one is up, the events pending then are handled: a second would be
  // among them.
  ASSERT_TRUE(aspettaChe(mostrati));
  QCoreApplication::processEvents();
  mostrati();
  ASSERT_EQ(avvisi.size(), 1u);
  QMessageBox* avviso = avvisi[0];
  // The sentence once, first, then each file on a line of its own.
  const std::string testo = piattaforma::cp(avviso->text());
  const std::string frase = t.tr("APERTURA_PDF_NON_RIUSCITA");
  EXPECT_EQ(testo.rfind(frase), 0u) << testo;
  for (const std::string& pdf : {apritore.aperti[0], apritore.aperti[1], apritore.aperti[2]}) {
    const std::string riga = "\n" + pdf;
    EXPECT_NE(testo.find(riga), std::string::npos) << testo;
    EXPECT_EQ(testo.find(riga), testo.rfind(riga)) << testo;
  }
  EXPECT_EQ(testo.size(), frase.size() + 3 + apritore.aperti[0].size() + apritore.aperti[1].size() +
                              apritore.aperti[2].size())
      << testo;
  const QRect rettangoloCampo(campo->mapToGlobal(QPoint(0, 0)), campo->size());
  EXPECT_FALSE(avviso->frameGeometry().intersects(rettangoloCampo));

  // The keys stayed in the field; one OK closes the notice.
  EXPECT_EQ(QApplication::focusWidget(), campo);
  QTest::keyClicks(campo, " i documenti");
  EXPECT_EQ(piattaforma::cp(campo->toPlainText()), "aspetto i documenti");
  QPointer<QMessageBox> chiuso = avviso;
  QTest::mouseClick(avviso->button(QMessageBox::Ok), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return chiuso.isNull(); }, 5000));
  EXPECT_TRUE(t.modello().messaggi->testi.empty());
}

// A message after a document click, told at once (no program could be
// started) or a while later (the opener gave up), never lies over the
// document buttons: the next click meant for a button reaches the button.
TEST(DatiCommessa, AvvisoDopoUnDocumentoLasciaLiberiIPulsanti) {
  auto zonaPulsanti = [](FinestraCliente* p) {
    QRect zona(p->gruppoDocumenti->mapToGlobal(QPoint(0, 0)), p->gruppoDocumenti->size());
    for (QPushButton* b : p->pulsantiDocumenti) zona = zona.united(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    return zona;
  };
  auto centro = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
  auto boxAperto = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) return b;
    return static_cast<QMessageBox*>(nullptr);
  };

  for (const bool tardi : {false, true}) {
    SCOPED_TRACE(tardi ? "told late" : "told at once");
    PaginaProva<> t;
    ZendrelProva::installa(t.modello());
    DialoghiQtInstallati dialoghiQt(t);
    std::optional<AperturaImpossibile> subito;
    std::optional<AperturaTardiva> tardiva;
    if (tardi)
      tardiva.emplace(t);
    else
      subito.emplace(t);
    // The window as large as a screen of 1280 x 1024 lets it be: a box
    // centred over it would lie over the buttons.
    FinestraCliente* p = t.pagina;
    t.finestra->resize(1280, 960);
    QCoreApplication::processEvents();
    p->aggiornaTutto();
    QPushButton* montaggio = pulsanteDocumento(p, "Montaggio TeVo");
    // Looked at from a timer, which runs also inside the event loop of a
    // modal box; a modal box is closed there, so that the test goes on.
    QPointer<QMessageBox> avviso;
    QRect cornice;
    QWidget* sottoIlClic = nullptr;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
      QMessageBox* box = boxAperto();
      if (avviso || !box) return;
      avviso = box;
      cornice = box->frameGeometry();
      sottoIlClic = QApplication::widgetAt(centro(montaggio));
      if (box->isModal()) box->button(QMessageBox::Ok)->click();
    });
    guarda.start(20);
    QTest::mouseClick(pulsanteDocumento(p, "Taglio barre TeVo"), Qt::LeftButton);
    if (tardi) tardiva->falliscono();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cornice.isNull(); }, 10000));
    guarda.stop();
    EXPECT_FALSE(cornice.intersects(zonaPulsanti(p))) << cornice.x() << "," << cornice.y();
    EXPECT_EQ(sottoIlClic, montaggio);
    if (!tardi) continue;
    // The next click opens the next document; the notice stays until its
    // button closes it.
    QTest::mouseClick(montaggio, Qt::LeftButton);
    EXPECT_EQ(tardiva->apritore.aperti.size(), 2u);
    ASSERT_FALSE(avviso.isNull());
    avviso->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return avviso.isNull(); }, 5000));
  }
}

TEST(DatiCommessa, Schermate) {
  PaginaProva<> t;
  t.modello().scriviImpostazione("usaNCommessa", "1");
  ZendrelProva::installa(t.modello());
  FinestraCliente* p = t.pagina;
  t.aggiungi();
  t.clicca(p->azione(FinestraCliente::HOME));
  t.commessa->nome = "Rossi Mario";
  t.commessa->numero = "2024/17";
  t.commessa->committente = "Mario Rossi\nVia Roma 1\nForlì";
  t.commessa->percorso = "/home/officina/commesse/Rossi Mario.tsl";
  t.commessa->aggiornaPropostaOrdine();
  p->aggiornaTutto();
  const std::string cartella = std::string(VELTARO_BINARY_DIR) + "/schermate";
  std::filesystem::create_directories(cartella);
  QCoreApplication::processEvents();
  EXPECT_TRUE(t.finestra->grab().save(QString::fromStdString(cartella + "/pagina_committente.png")));
  p->schedeDati->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(t.finestra->grab().save(QString::fromStdString(cartella + "/pagina_ordine.png")));
}
