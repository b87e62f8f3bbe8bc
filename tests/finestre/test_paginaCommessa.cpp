// The job-order page: geometry, toolbar and its states, the split of the work
// area, the list of windows/doors and its selection commands.
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolBar>

#include "finestre/paginaProva.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::Risposta;

namespace {

QRect destra(const FinestraCliente* p, double f) {
  const int w = p->width();
  return QRect(static_cast<int>((1 - f) * w), 50, static_cast<int>(f * w), p->height() - 50);
}
QRect sinistra(const FinestraCliente* p, double f) {
  return QRect(0, 50, static_cast<int>(f * p->width()), p->height() - 50);
}

}  // namespace

TEST(PaginaCommessa, GeometriaEBarraStrumenti) {
  PaginaProva<> t;
  const QSize client = t.finestra->dimensioniClient();
  EXPECT_EQ(t.pagina->geometry(), QRect(5, 40, client.width() - 10, client.height() - 55));
  EXPECT_TRUE(t.pagina->isVisible());

  struct Atteso {
    const char* nome;
    const char* testo;
    const char* suggerimento;
    int immagine;
  };
  const Atteso attesi[] = {
      {"mostraHomeCommessa", "Commessa", "Home commessa", 0},
      {"pulsanteSalva", "Commessa", "Salva/Salva con nome", 1},
      {"pulsanteApri", "Commessa", "Apri commmessa esistente", 3},
      {"eliminaSelezionato", "Selezionato", "Elimina selezionato", 4},
      {"duplicaSelezionato", "Selezionato", "Duplica selezionato", 5},
      {"archiviaCommessa", "Archivia", "Archivia commessa", 7},
  };
  ASSERT_FALSE(t.finestra->bitmapToolbar.isNull());
  for (int id = 0; id < 6; ++id) {
    QAction* a = t.pagina->azione(id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), attesi[id].nome);
    EXPECT_EQ(a->text(), QString::fromUtf8(attesi[id].testo));
    EXPECT_EQ(a->toolTip(), QString::fromUtf8(attesi[id].suggerimento));
    const QImage atteso = t.finestra->bitmapToolbar.copy(attesi[id].immagine * 24, 0, 24, 24).toImage();
    EXPECT_EQ(a->icon().pixmap(24, 24).toImage().convertToFormat(atteso.format()), atteso) << attesi[id].nome;
  }
  // Two separators after Open, six after Duplicate.
  const auto azioni = t.pagina->barraStrumenti->actions();
  int separatori[6] = {};
  int ultimo = -1;
  for (QAction* a : azioni) {
    if (a->isSeparator())
      ++separatori[ultimo];
    else
      ultimo = a->data().toInt();
  }
  EXPECT_EQ(separatori[2], 2);
  EXPECT_EQ(separatori[4], 6);
  EXPECT_EQ(separatori[0] + separatori[1] + separatori[3] + separatori[5], 0);
  EXPECT_EQ(t.pagina->barraStrumenti->font(), t.finestra->caratteri[5]);
}

TEST(PaginaCommessa, StatiDellaBarra) {
  PaginaProva<> t;
  t.commessa->aggiungiSerramento();
  struct Caso {
    bool archiviata;
    int selezione;
    bool attivi[6];
  };
  const Caso casi[] = {
      {false, -2, {true, true, true, false, false, true}},
      {false, 0, {true, true, true, true, true, true}},
      {true, -2, {false, true, true, false, false, false}},
      {true, 0, {false, true, true, false, false, false}},
  };
  for (const Caso& c : casi) {
    t.commessa->archiviata = c.archiviata;
    t.pagina->selezionaSerramento(c.selezione);
    for (int id = 0; id < 6; ++id)
      EXPECT_EQ(t.pagina->azione(id)->isEnabled(), c.attivi[id])
          << "archiviata " << c.archiviata << " selezione " << c.selezione << " id " << id;
  }
}

TEST(PaginaCommessa, DivisioneStrettaELarga) {
  PaginaProva<> t;
  t.aggiungi();
  ASSERT_EQ(t.pagina->selezione, 0);
  FinestraCliente* p = t.pagina;
  EXPECT_EQ(p->pannelloLista->geometry(), sinistra(p, 0.3));
  EXPECT_EQ(t.scheda()->geometry(), destra(p, 0.7));
  const QRect datiStretti = p->pannelloDati->geometry();
  EXPECT_EQ(datiStretti, destra(p, 0.7));
  const int pw = p->pannelloLista->width();
  const int ph = p->pannelloLista->height();
  EXPECT_EQ(p->etichettaAggiungi->geometry(), QRect(4, 10, 130, 20));
  EXPECT_EQ(p->comboAggiungi->geometry(), QRect(138, 10, pw - 154, 20));
  EXPECT_EQ(p->alberoSerramenti->geometry(), QRect(4, 40, pw - 20, ph - 70));
  EXPECT_EQ(p->pulsanteEspandi->geometry(), QRect(pw - 14, ph / 2 - 40, 10, 150));

  QTest::mouseClick(p->pulsanteEspandi, Qt::LeftButton);
  EXPECT_TRUE(p->listaEspansa);
  EXPECT_EQ(p->pulsanteEspandi->text(), "<");
  EXPECT_EQ(p->pannelloLista->geometry(), sinistra(p, 0.6));
  EXPECT_EQ(t.scheda()->geometry(), destra(p, 0.4));
  // The data panel takes the narrow width only when it is next built.
  EXPECT_EQ(p->pannelloDati->geometry(), datiStretti);
  p->ricostruisciPannelloDati();
  EXPECT_EQ(p->pannelloDati->geometry(), destra(p, 0.3));
  // After a rebuild of the list the button still narrows it.
  p->ricostruisciLista();
  EXPECT_EQ(p->pulsanteEspandi->text(), "<");
  QTest::mouseClick(p->pulsanteEspandi, Qt::LeftButton);
  EXPECT_FALSE(p->listaEspansa);
  EXPECT_EQ(p->pulsanteEspandi->text(), ">");
  EXPECT_EQ(p->pannelloLista->geometry(), sinistra(p, 0.3));
  EXPECT_EQ(t.scheda()->geometry(), destra(p, 0.7));
}

TEST(PaginaCommessa, AggiuntaESelezione) {
  PaginaProva<> t;
  FinestraCliente* p = t.pagina;
  EXPECT_EQ(p->vociSerramenti.size(), 0u);
  EXPECT_EQ(p->radiceAlbero->text(0).toStdString(), piattaforma::qs(t.tr("COMM_LISTA_SERRAM")).toStdString());
  // The empty entry adds nothing.
  t.scegliNellaLista(p->comboAggiungi, 1);
  t.scegliNellaLista(p->comboAggiungi, 0);
  ASSERT_EQ(t.commessa->serramenti.size(), 1u);
  t.commessa->salvata = true;
  t.aggiungi();
  ASSERT_EQ(t.commessa->serramenti.size(), 2u);
  EXPECT_EQ(p->comboAggiungi->currentIndex(), 0);
  EXPECT_EQ(p->selezione, 1);
  EXPECT_FALSE(t.commessa->salvata);
  EXPECT_TRUE(t.scheda()->isVisible());
  EXPECT_FALSE(p->pannelloDati->isVisible());
  ASSERT_EQ(p->vociSerramenti.size(), 2u);
  EXPECT_EQ(p->vociSerramenti[1]->text(0), piattaforma::qs(t.commessa->serramenti[1]->nome));
  EXPECT_EQ(t.testo(t.scheda()->campoNome), t.commessa->serramenti[1]->nome);

  t.clicca(0);
  EXPECT_EQ(p->selezione, 0);
  EXPECT_EQ(t.testo(t.scheda()->campoNome), t.commessa->serramenti[0]->nome);
  // The heading selects none.
  t.clicca(-2);
  EXPECT_EQ(p->selezione, -2);
  EXPECT_FALSE(t.scheda()->isVisible());
  EXPECT_TRUE(p->pannelloDati->isVisible());
  EXPECT_FALSE(p->azione(FinestraCliente::ELIMINA)->isEnabled());
  EXPECT_FALSE(p->azione(FinestraCliente::DUPLICA)->isEnabled());
  EXPECT_TRUE(t.dialoghi.domande.empty());
}

TEST(PaginaCommessa, EliminaEDuplica) {
  PaginaProva<> t;
  FinestraCliente* p = t.pagina;
  t.aggiungi();
  t.aggiungi();
  const std::string primo = t.commessa->serramenti[0]->nome;
  t.clicca(0);

  // Duplicate keeps the source selected and appends the copy.
  t.commessa->salvata = true;
  t.clicca(p->azione(FinestraCliente::DUPLICA));
  ASSERT_EQ(t.commessa->serramenti.size(), 3u);
  EXPECT_EQ(t.commessa->serramenti[2]->nome, primo + "_1");
  EXPECT_EQ(p->selezione, 0);
  EXPECT_TRUE(t.scheda()->isVisible());
  EXPECT_FALSE(t.commessa->salvata);
  ASSERT_EQ(p->vociSerramenti.size(), 3u);
  EXPECT_EQ(p->vociSerramenti[2]->text(0), piattaforma::qs(primo + "_1"));

  const std::string domanda =
      t.tr("COMM_SIC_CANC_SERR1") + t.tr("il serramento") + " '" + primo + "'?\n" + t.tr("COMM_SIC_CANC_SERR2");
  t.commessa->salvata = true;
  t.dialoghi.rispondi(Risposta::No);
  t.clicca(p->azione(FinestraCliente::ELIMINA));
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, domanda);
  // The shipped texts read as one sentence: the first ends in a blank that
  // the reader keeps, so the object does not run into it.
  const std::string primaParte = t.tr("COMM_SIC_CANC_SERR1");
  ASSERT_FALSE(primaParte.empty());
  EXPECT_TRUE(primaParte.back() == ' ' || primaParte.back() == '\xA0') << primaParte;
  EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("SCH_INF_CONF_ELIM"));
  EXPECT_EQ(t.dialoghi.domande[0].pulsanti, Pulsanti::SiNo);
  EXPECT_EQ(t.dialoghi.domande[0].icona, Icona::Domanda);
  EXPECT_EQ(t.commessa->serramenti.size(), 3u);
  EXPECT_EQ(p->selezione, 0);
  EXPECT_TRUE(t.commessa->salvata);

  t.dialoghi.rispondi(Risposta::Si);
  t.clicca(p->azione(FinestraCliente::ELIMINA));
  ASSERT_EQ(t.commessa->serramenti.size(), 2u);
  EXPECT_NE(t.commessa->serramenti[0]->nome, primo);
  EXPECT_EQ(p->selezione, -2);
  EXPECT_FALSE(t.commessa->salvata);
  EXPECT_TRUE(p->pannelloDati->isVisible());
  EXPECT_FALSE(t.scheda()->isVisible());
  EXPECT_EQ(p->vociSerramenti.size(), 2u);
}

TEST(PaginaCommessa, ValoreNonLasciatoVaAlSerramentoPrecedente) {
  PaginaProva<> t;
  t.aggiungi();
  t.aggiungi();
  t.clicca(0);
  // The name typed and not left is stored for window 0 by the click that
  // selects window 1 (which renames the entry of window 0 inside the click).
  t.scrivi(t.scheda()->campoNome, "Cucina");
  t.clicca(1);
  EXPECT_EQ(t.commessa->serramenti[0]->nome, "Cucina");
  EXPECT_EQ(t.pagina->vociSerramenti[0]->text(0), "Cucina");
  EXPECT_EQ(t.pagina->selezione, 1);
  EXPECT_EQ(t.testo(t.scheda()->campoNome), t.commessa->serramenti[1]->nome);
  // A quantity typed and not left is stored by the toolbar's Home.
  t.scrivi(t.scheda()->campoQuantita, "4");
  t.clicca(t.pagina->azione(FinestraCliente::HOME));
  EXPECT_EQ(t.commessa->serramenti[1]->quantita, 4);
  EXPECT_EQ(t.pagina->selezione, -2);
  EXPECT_TRUE(t.dialoghi.domande.empty());
}

TEST(PaginaCommessa, RicostruzioniDentroISegnali) {
  PaginaProva<> t;
  caricaPluginCampione(t.modello());
  tipoDiProva(t.modello(), "Finestra 68", 11, "finestra");
  // The add choice rebuilds the list its drop-down list lies on.
  t.aggiungi();
  t.aggiungi();
  ASSERT_EQ(t.commessa->serramenti.size(), 2u);
  // The fixture-type choice rebuilds the card its drop-down list lies on.
  t.clicca(0);
  t.scegli(t.scheda()->comboTipoInfisso, 0);
  ASSERT_EQ(t.scheda()->campiMisure.size(), 2u);
  // A name committed by a click in the list renames its entry under the
  // click.
  t.scrivi(t.scheda()->campoNome, "Sala");
  t.clicca(1);
  EXPECT_EQ(t.commessa->serramenti[0]->nome, "Sala");
  EXPECT_EQ(t.pagina->selezione, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A refused name left by a click in the list, a refused quantity left by
  // the toolbar: one box each.
  t.scrivi(t.scheda()->campoNome, "Sala");
  t.clicca(0);
  t.clicca(1);
  t.scrivi(t.scheda()->campoQuantita, "due");
  t.clicca(t.pagina->azione(FinestraCliente::HOME));
  ASSERT_EQ(t.dialoghi.domande.size(), 2u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("SCH_SERR_GIA_SERR"));
  EXPECT_EQ(t.dialoghi.domande[1].testo, t.tr("La quantità deve essere un numero"));
  EXPECT_NE(t.commessa->serramenti[1]->nome, "Sala");
  EXPECT_EQ(t.commessa->serramenti[1]->quantita, 1);
}
