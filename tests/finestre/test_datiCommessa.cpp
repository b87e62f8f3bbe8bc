// The job-order page's data panel: layout, fields, supplier order rows,
// archived lock and document buttons.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <filesystem>
#include <stdexcept>

#include "common/funzioniData.h"
#include "documents/letturaPdf.h"
#include "finestre/paginaProva.h"
#include "finestre/zendrelProva.h"
#include "finestre/documentiRegistrati.h"
#include "support/apritoreRegistrato.h"
#include "support/cartellaTemporanea.h"
#include "support/tempoLocale.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::qs;

namespace {


QPushButton* pulsanteDocumento(FinestraCliente* p, const char* testo) {
  for (QPushButton* b : p->pulsantiDocumenti)
    if (b->text() == QString::fromUtf8(testo)) return b;
  return nullptr;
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
    EXPECT_EQ(p->pulsantiDocumenti[2]->text(), "Conferma ordine TeVo");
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
  // Leaving a valid date unchanged still unsaves.
  t.commessa->salvata = true;
  p->campoData->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p->campoData, Qt::Key_Tab);
  EXPECT_FALSE(t.commessa->salvata);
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

  t.commessa->salvata = true;
  t.scriviEEsci(p->campiScatoleOrdinate[1], "abc");
  EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{0, 0}));
  EXPECT_FALSE(t.commessa->salvata);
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
  p->schedeDati->setCurrentIndex(0);
  EXPECT_EQ(p->schedeDati->currentIndex(), 1);
  EXPECT_TRUE(p->paginaOrdine->isVisible());
  EXPECT_FALSE(p->comboAggiungi->isEnabled());
  EXPECT_FALSE(p->alberoSerramenti->isEnabled());
  EXPECT_FALSE(p->campoNumero->isEnabled());
}

TEST(DatiCommessa, PulsantiDeiDocumenti) {
  PaginaProva<> t;
  ZendrelProva::installa(t.modello());
  DocumentiRegistrati documenti;
  ApritoreRegistrato apritore;
  FinestraCliente* p = t.pagina;
  p->aggiornaTutto();
  QPushButton* taglio = pulsanteDocumento(p, "Taglio barre TeVo");
  QPushButton* conferma = pulsanteDocumento(p, "Conferma ordine TeVo");
  ASSERT_TRUE(taglio && conferma);

  struct Caso {
    const char* nome;
    std::string percorso;
    bool salvata;
    std::vector<int> ordinate;
    bool taglio, conferma;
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
    EXPECT_EQ(conferma->isEnabled(), c.conferma) << c.nome;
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

  campo.setText("Forlì");
  p->impostaComune(&campo);
  EXPECT_EQ(t.commessa->zona.comune.substr(0, 4), "Forl");
  EXPECT_FALSE(t.commessa->limite55.impostato);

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
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("APERTURA_FILE_NON_RIUSCITA") + "\n" + pdf);
  EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("CF_ATTENZIONE"));
  EXPECT_NE(t.tr("APERTURA_FILE_NON_RIUSCITA"), "APERTURA_FILE_NON_RIUSCITA");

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
