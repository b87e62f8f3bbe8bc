// The operations of the settings window that no page shows: the wood page,
// the quote options, the signature and the manual, the data-folder commands.
// Their controls lie on no page; the tests set them as a user would and run
// the operation.
#include <gtest/gtest.h>

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "app/GestoreCartellaDati.h"
#include "support/casaProva.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "finestre/ambienteImpostazioni.h"
#include "nodes/classAnagraficaNodi.h"
#include "support/apritoreRegistrato.h"
#include "support/immaginiProva.h"
#include "support/mascheraProva.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;
namespace fs = std::filesystem;

namespace {

// Returns the back of the model's wood list; the tests use it right after Save, when the wood
// added through the window is the last entry.
classLegno* ultimoLegno(ImpostazioniProva& p) { return p.modello().anagraficaAccessori->legni.back(); }

// The row of the wood grid that shows a wood's name.
void scegliLegno(Finestraimpostazioni* w, const QString& nome) {
  // Matches the exact name in column 0 only. ASSERT_EQ needs this helper's void return and, on
  // failure, leaves only the helper, so the calling test carries on.
  const auto righe = w->grigliaLegni->findItems(nome, Qt::MatchExactly, 0);
  ASSERT_EQ(righe.size(), 1);
  w->grigliaLegni->setCurrentItem(righe[0]);
  // Calls selezionaLegno with the grid itself, so loading the wood into the edit boxes does not
  // depend on a selection signal firing.
  w->selezionaLegno(w->grigliaLegni);
}

}  // namespace

TEST(ImpostazioniSenzaPagina, LegnoAggiunto) {
  ImpostazioniProva p;
  // Counted before the window opens, so the expectations below hold for however many woods the
  // fixture provides.
  const size_t prima = p.modello().anagraficaAccessori->legni.size();
  Finestraimpostazioni* w = p.apri();
  w->casellaNomeLegno->setText("Castagno");
  w->sceltaTipoLegno->setCurrentIndex(1);  // "tenero"
  w->aggiungiTipoLegno();
  // Adding only queues the wood and marks the list unsaved; the model's list grows only when Save
  // is clicked.
  EXPECT_FALSE(p.modello().anagraficaAccessori->legniSalvati);
  EXPECT_EQ(w->grigliaLegni->topLevelItemCount(), static_cast<int>(prima + 1));
  // The name box is emptied and the type choice reset to -1 (nothing chosen), ready for the next
  // wood.
  EXPECT_EQ(w->casellaNomeLegno->text(), "");
  EXPECT_EQ(w->sceltaTipoLegno->currentIndex(), -1);
  w->bottoneSalva->click();

  ASSERT_EQ(p.modello().anagraficaAccessori->legni.size(), prima + 1);
  classLegno* nuovo = ultimoLegno(p);
  EXPECT_EQ(nuovo->nome, "Castagno");
  EXPECT_EQ(nuovo->tipo, tipoLegnoTenero);
  EXPECT_EQ(nuovo->lista, "Standard");
  // The id is "LeSt" plus the wood's position counted from 1: the fixture holds seven woods, so
  // the new eighth one becomes LeSt8, and the standard list file carries both name and id.
  EXPECT_EQ(nuovo->id, "LeSt8");
  EXPECT_NE(leggiTuttoIlFile(p.m->dati("legni/legniStandard.xtsl")).find("nome=\"Castagno\" id=\"LeSt8\""),
            std::string::npos);
  EXPECT_TRUE(p.modello().anagraficaAccessori->legniSalvati);
}

TEST(ImpostazioniSenzaPagina, LegnoModificato) {
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  // Choosing a wood loads its name and type into the boxes and takes its row out of the grid while
  // it is being edited.
  scegliLegno(w, "Rovere");
  EXPECT_EQ(w->casellaNomeLegno->text(), "Rovere");
  EXPECT_EQ(w->sceltaTipoLegno->currentIndex(), 3);  // "duro"
  // The wood being edited leaves the grid.
  EXPECT_TRUE(w->grigliaLegni->findItems("Rovere", Qt::MatchExactly, 0).isEmpty());
  w->casellaNomeLegno->setText("Rovere europeo");
  // Re-adding an edited wood replaces it in place: the list stays at seven, and position 3 keeps
  // id LeSt4 and the hard type, with only the name changed.
  w->aggiungiTipoLegno();
  w->bottoneSalva->click();
  const auto& legni = p.modello().anagraficaAccessori->legni;
  ASSERT_EQ(legni.size(), 7u);
  EXPECT_EQ(legni[3]->nome, "Rovere europeo");
  EXPECT_EQ(legni[3]->id, "LeSt4");
  EXPECT_EQ(legni[3]->tipo, tipoLegnoDuro);
}

TEST(ImpostazioniSenzaPagina, LegnoRifiutato) {
  const struct {
    const char* nome;
    int tipo;
    bool preventivi;
    const char* costo;
    int costoMemorizzato;  // -1: refused
  } casi[] = {{"", 1, false, "", -1},          {"Noce", -1, false, "", -1},      {"Noce", 0, false, "", 0},
              {"Noce", 0, true, "12.5", 1250}, {"Noce", 0, true, "12,5", -1},   {"Noce", 0, true, "", -1},
              {"Noce", 0, true, "-", 0}};
  // Each case gets a fresh fixture so that one case's dialog or accepted wood cannot leak into the
  // next. An empty name or no type (-1) is refused. Without the quotes module an empty cost is
  // accepted and stored as 0. With it, "12.5" is stored in hundredths as 1250, "-" as 0, while
  // "12,5" and an empty cost are refused.
  for (const auto& c : casi) {
    ImpostazioniProva p;
    if (c.preventivi) p.aggiungiModulo("Preventivi");
    Finestraimpostazioni* w = p.apri();
    const size_t prima = w->legniInSospeso.size();
    w->casellaNomeLegno->setText(c.nome);
    w->sceltaTipoLegno->setCurrentIndex(c.tipo);
    w->casellaCostoLegno->setText(c.costo);
    w->aggiungiTipoLegno();
    // Every refusal gives the same single error, whichever field caused it, adds nothing to the
    // pending woods and leaves the list still marked saved.
    if (c.costoMemorizzato < 0) {
      ASSERT_EQ(p.dialoghi.domande.size(), 1u) << c.nome << c.costo;
      EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("NOME_TIPO_LEGNO_NECESSARI"));
      EXPECT_EQ(p.dialoghi.domande[0].titolo, p.tr("CF_ERR"));
      EXPECT_EQ(p.dialoghi.domande[0].icona, Icona::Errore);
      EXPECT_EQ(w->legniInSospeso.size(), prima);
      EXPECT_TRUE(p.modello().anagraficaAccessori->legniSalvati);
    } else {
      EXPECT_TRUE(p.dialoghi.domande.empty());
      ASSERT_EQ(w->legniInSospeso.size(), prima + 1);
      EXPECT_EQ(w->legniInSospeso.back()->costo, c.costoMemorizzato) << c.costo;
    }
  }
}

// Save warns about a wood left in editing; the wood keeps its values.
TEST(ImpostazioniSenzaPagina, LegnoInSospeso) {
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  // The edit is never re-added, so at Save the wood is still in editing.
  scegliLegno(w, "Pino");
  w->casellaNomeLegno->setText("Pino silvestre");
  w->bottoneSalva->click();
  ASSERT_FALSE(p.dialoghi.domande.empty());
  EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("LEGNO_SOSPESO_SE_NON_INSER_TABELLA_NON_VIENE_ELIMINATO_EVITARE_RISCHIO"));
  EXPECT_EQ(p.dialoghi.domande[0].icona, Icona::Errore);
  // The warning does not replace the stored wood: position 1 keeps its old name and id LeSt2.
  EXPECT_EQ(p.modello().anagraficaAccessori->legni[1]->nome, "Pino");
  EXPECT_EQ(p.modello().anagraficaAccessori->legni[1]->id, "LeSt2");
}

// The number and money setters of the quote options, one step after the
// other on one window: what is stored, what the box shows, what is refused.
TEST(ImpostazioniSenzaPagina, OpzioniPreventivo) {
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  using Setter = void (Finestraimpostazioni::*)(QLineEdit*);
  // One plain-number box and one money box, so both kinds of conversion are checked.
  QLineEdit* numero = w->casellaSuperMinimaVerniciatura;
  QLineEdit* importo = w->casellaForoPosa;
  const char* kNumero = "PREVENTIVI_superMinimaVerniciatura";
  const char* kImporto = "PREVENTIVI_foroPosa";
  const struct {
    QLineEdit* casella;
    Setter setter;
    const char* chiave;
    const char* digitato;
    const char* pendente;  // nullptr: none
    const char* mostrato;
    bool rifiutato;
  } passi[] = {
      // Refused without a pending value: the box keeps the text.
      {numero, &Finestraimpostazioni::impostaSuperMinimaVerniciatura, kNumero, "abc", nullptr, "abc", true},
      {numero, &Finestraimpostazioni::impostaSuperMinimaVerniciatura, kNumero, "3.5", "3.5", "3.5", false},
      {numero, &Finestraimpostazioni::impostaSuperMinimaVerniciatura, kNumero, "-5", "3.5", "3.5", true},
      {numero, &Finestraimpostazioni::impostaSuperMinimaVerniciatura, kNumero, "3,5", "3.5", "3.5", true},
      {numero, &Finestraimpostazioni::impostaSuperMinimaVerniciatura, kNumero, "-", "-", "-", false},
      {numero, &Finestraimpostazioni::impostaSuperMinimaVerniciatura, kNumero, "", "", "", false},
      {numero, &Finestraimpostazioni::impostaSuperMinimaVerniciatura, kNumero, "007", "007", "007", false},
      {importo, &Finestraimpostazioni::impostaForoPosa, kImporto, "12.5", "1250", "12.5", false},
      {importo, &Finestraimpostazioni::impostaForoPosa, kImporto, "1 2", "1250", "12.50", true},
      {w->casellaLunghezzaMinimaLegno, &Finestraimpostazioni::impostaLunghezzaMinimaLegno,
       "PREVENTIVI_lunghezzaMinimaLegno", "400", "400", "400", false},
      {w->casellaCostoOraLavorazione, &Finestraimpostazioni::impostaCostoOraLavorazione,
       "PREVENTIVI_costoOraLavorazione", "-", "0", "-", false},
  };
  // All steps share one window, so a refused step falls back to whatever the last accepted step
  // left pending.
  for (const auto& s : passi) {
    // Cleared each step so the dialog count below belongs to this step alone.
    p.dialoghi.domande.clear();
    s.casella->setText(s.digitato);
    (w->*s.setter)(s.casella);
    // "abc" comes before any accepted value, so no entry exists and the box keeps the typed text.
    // After "3.5" is accepted, "-5" and "3,5" are refused and the box is refilled with "3.5". "-"
    // and "" are accepted as typed, and "007" keeps its leading zeros.
    EXPECT_EQ(w->esisteValoreInSospeso(s.chiave), s.pendente != nullptr) << s.digitato;
    if (s.pendente) {
      EXPECT_EQ(w->leggiValoreInSospeso(s.chiave).valore, s.pendente) << s.digitato;
    }
    // Money pends in hundredths but shows the amount. "12.5" pends as "1250"; after "1 2" is
    // refused, the box is refilled from 1250 as "12.50", with two decimals. The hourly cost pends
    // "-" as "0" but still shows "-".
    EXPECT_EQ(s.casella->text().toStdString(), s.mostrato) << s.digitato;
    if (s.rifiutato) {
      ASSERT_EQ(p.dialoghi.domande.size(), 1u) << s.digitato;
      EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("Questo_dato_deve_essere_un_numero!"));
      EXPECT_EQ(p.dialoghi.domande[0].titolo, p.tr("CF_ERR"));
      // These refusals use the information icon, while refused woods and finishes use the error
      // icon.
      EXPECT_EQ(p.dialoghi.domande[0].icona, Icona::Informazione);
    } else {
      EXPECT_TRUE(p.dialoghi.domande.empty()) << s.digitato;
    }
  }

  // Drop-downs store the position, check boxes "1" / "0", texts as typed.
  w->sceltaModoCompatto->setCurrentIndex(1);
  w->impostaModoCompatto(w->sceltaModoCompatto);
  w->spuntaVisualizzaRiassunto->setChecked(true);
  w->impostaVisualizzaRiassunto(w->spuntaVisualizzaRiassunto);
  w->casellaCondizioniVendita->setPlainText("Pagamento\r\na 30 giorni");
  // The plain-text setter keeps line breaks, but a typed "\r\n" comes back as a single "\n".
  w->impostaCondizioniVendita(w->casellaCondizioniVendita);
  EXPECT_EQ(w->leggiValoreInSospeso("PREVENTIVI_visualizzaModoCompatto").valore, "1");
  EXPECT_EQ(w->leggiValoreInSospeso("PREVENTIVI_visualizzaRiassunto").valore, "1");
  // The raw pending entry holds the break as an escape sequence; leggiValoreInSospeso turns it
  // back into a newline, and the file gets the escaped form.
  EXPECT_EQ(w->impostazioniInSospeso.back().valore, "Pagamento\xA7lba 30 giorni");
  EXPECT_EQ(w->leggiValoreInSospeso("PREVENTIVI_condizioniVendita").valore, "Pagamento\na 30 giorni");

  // The painting-cost kind enables the minimum area and shows its value.
  w->sceltaTipoCostoVerniciatura->setCurrentIndex(0);
  // Kind 0 disables and blanks the minimum-area box; kind 2 enables it again and refills it from
  // the pending "007", so the value survives being hidden.
  w->impostaTipoCostoVerniciatura(w->sceltaTipoCostoVerniciatura);
  EXPECT_FALSE(numero->isEnabled());
  EXPECT_EQ(numero->text(), "");
  w->sceltaTipoCostoVerniciatura->setCurrentIndex(2);
  w->impostaTipoCostoVerniciatura(w->sceltaTipoCostoVerniciatura);
  EXPECT_TRUE(numero->isEnabled());
  EXPECT_EQ(numero->text(), "007");

  // Stores "0" and also disables the matching selector in one call.
  w->disattivaModoPrevCliente();
  EXPECT_EQ(w->leggiValoreInSospeso("PREVENTIVI_modoPrevCliente").valore, "0");
  EXPECT_FALSE(w->sceltaModoPrevCliente->isEnabled());

  // Saved, the options reach the settings file.
  w->bottoneSalva->click();
  // The money option reaches the file in hundredths, not as typed.
  EXPECT_EQ(p.valoreNelFile("PREVENTIVI_foroPosa"), "1250");
  EXPECT_EQ(p.valoreNelFile("PREVENTIVI_condizioniVendita"), "Pagamento\xA7lba 30 giorni");
}

TEST(ImpostazioniSenzaPagina, CondizioniDiVendita) {
  const struct {
    const char* valore;
    bool mostrato;
  } casi[] = {{"1", true}, {"1 ", false}, {"true", false}, {"0", false}};
  for (const auto& c : casi) {
    ImpostazioniProva p;
    Finestraimpostazioni* w = p.apri();
    // The days value is pending before mostraCondizioniVendita runs, so it can be copied into the
    // box when the block is shown.
    w->impostaValoreInSospeso("PREVENTIVI_giorniConsegna", "30");
    w->impostaValoreInSospeso("PREVENTIVI_visualizzaCondVend", c.valore);
    w->mostraCondizioniVendita();
    ASSERT_EQ(w->bloccoCondizioniVendita.size(), 7u);
    for (QWidget* controllo : w->bloccoCondizioniVendita) EXPECT_EQ(!controllo->isHidden(), c.mostrato) << c.valore;
    // While hidden, the days box stays empty rather than showing the pending "30".
    EXPECT_EQ(w->casellaGiorniConsegna->text(), c.mostrato ? "30" : "") << c.valore;
  }
  // The check box stores "1" and shows the block.
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  w->spuntaVisualizzaCondVend->setChecked(true);
  // The same effect, reached through the check box setter instead of a direct pending value.
  w->impostaVisualizzaCondVend(w->spuntaVisualizzaCondVend);
  EXPECT_FALSE(w->casellaCondizioniVendita->isHidden());
}

// Paint finishes: the list starts with the stored ones; the added ones come
// after them in verniciature.txt, written by Save with the quotes module.
TEST(ImpostazioniSenzaPagina, Verniciature) {
  ImpostazioniProva p;
  // The module is added before the file is read and the window opens, so both see it.
  p.aggiungiModulo("Preventivi");
  const std::string prima = leggiTuttoIlFile(p.m->dati("verniciature.txt"));
  const size_t memorizzate = p.modello().verniciature.size();
  // At least one stored finish is needed, or the list count below would prove nothing about
  // loading.
  ASSERT_GT(memorizzate, 0u);
  Finestraimpostazioni* w = p.apri();
  EXPECT_EQ(w->listaVerniciature->topLevelItemCount(), static_cast<int>(memorizzate));
  const struct {
    const char* nome;
    const char* costo;
    bool accettata;
  } voci[] = {{"Noce", "12.5", true}, {"", "3", false}, {"Teak", "", false}, {"Rovere", "8", true}};
  for (const auto& v : voci) {
    p.dialoghi.domande.clear();
    w->casellaNomeVerniciatura->setText(v.nome);
    w->casellaCostoVerniciatura->setText(v.costo);
    w->aggiungiVerniciatura();
    if (v.accettata) {
      EXPECT_TRUE(p.dialoghi.domande.empty());
      EXPECT_EQ(w->casellaNomeVerniciatura->text(), "");
    } else {
      ASSERT_EQ(p.dialoghi.domande.size(), 1u);
      EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("Il nome non può essere vuoto e il costo deve essere un numero"));
      EXPECT_EQ(p.dialoghi.domande[0].icona, Icona::Errore);
    }
  }
  w->bottoneSalva->click();
  // The earlier content stays untouched and each accepted finish is appended as one "\r\n" line
  // with its cost in hundredths: 12.5 gives c=1250 and 8 gives c=800.
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("verniciature.txt")), prima + "Noce c=1250\r\nRovere c=800\r\n");
  ASSERT_EQ(p.modello().verniciature.size(), memorizzate + 2);
  EXPECT_EQ(p.modello().verniciature.back().nome, "Rovere");
  EXPECT_EQ(p.modello().verniciature.back().costo, 800);
}

TEST(ImpostazioniSenzaPagina, UlterioriControlli) {
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  w->casellaUlterioriControlli->setPlainText("Misure\r\nColore");
  // The file keeps the typed "\r\n" as is, while the model holds one entry per line.
  w->impostaUlterioriControlli(w->casellaUlterioriControlli);
  w->bottoneSalva->click();
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("ulterioriControlli.txt")), "Misure\r\nColore");
  EXPECT_EQ(p.modello().ulterioriControlli, (std::vector<std::string>{"Misure", "Colore"}));
}

TEST(ImpostazioniSenzaPagina, FirmaEManuale) {
  ImpostazioniProva p;
  ApritoreRegistrato apritore;
  // scriviJpeg returns the path of the 30 by 10 picture it wrote.
  const std::string firma = scriviJpeg(p.m->radice / "scelti/firma.jpg", 30, 10);
  const std::string manuale = p.m->radice.scrivi("scelti/manuale.doc", "manuale");
  Finestraimpostazioni* w = p.apri();

  // The signature's notice comes before its dialog.
  EXPECT_FALSE(w->firmaPresente());
  // rispondi queues the answer that the next file dialog returns.
  p.dialoghi.rispondi(firma);
  w->gestisciFirma();
  // Two entries: the notice first, then an open-file dialog that offers only .jpg.
  ASSERT_EQ(p.dialoghi.domande.size(), 2u);
  EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("QUESTA OPERAZIONE RICHIEDE AUTORIZZAZIONE"));
  EXPECT_EQ(p.dialoghi.domande[0].titolo, p.tr("CF_ATTENZIONE"));
  EXPECT_EQ(p.dialoghi.domande[1].tipo, "apriFile");
  EXPECT_EQ(p.dialoghi.domande[1].filtri, (std::vector<piattaforma::FiltroFile>{{"immagini (*.jpg)", "*.jpg"}}));
  EXPECT_TRUE(w->firmaPresente());
  // With a signature loaded, the call opens its working copy firma_tmp.jpg in the viewer and asks
  // nothing.
  w->gestisciFirma();  // with a signature: the viewer, no notice
  EXPECT_EQ(apritore.aperti, std::vector<std::string>{p.copia("firma_tmp.jpg")});
  EXPECT_EQ(p.dialoghi.domande.size(), 2u);
  // No program to view it: told at once, naming the picture.
  apritore.riesce = false;
  // A failing viewer adds exactly one message, formed from the failure text and the signature's
  // name.
  w->gestisciFirma();
  ASSERT_EQ(p.dialoghi.domande.size(), 3u);
  EXPECT_EQ(p.dialoghi.domande[2].testo, p.tr("APERTURA_IMMAGINE_NON_RIUSCITA") + "\n" + p.tr("IMP_FILE_FIRMA"));
  apritore.riesce = true;

  // Manual: load, then delete, then load again; Save writes the last one.
  p.dialoghi.domande.clear();
  p.dialoghi.rispondi(manuale);
  // The manual's dialog offers only .doc files.
  w->gestisciManuale();
  EXPECT_EQ(p.dialoghi.domande[0].filtri, (std::vector<piattaforma::FiltroFile>{{"documenti (*.doc)", "*.doc"}}));
  EXPECT_TRUE(w->manualePresente());
  w->eliminaManuale();
  EXPECT_FALSE(w->manualePresente());
  // The manual was deleted after loading, so Save leaves manuale.doc present but empty, while
  // firma.jpg receives the chosen picture's bytes.
  w->bottoneSalva->click();
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("firma.jpg")), leggiTuttoIlFile(firma));
  EXPECT_TRUE(fs::exists(p.m->dati("manuale.doc")));
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("manuale.doc")), "");

  // Deleting the signature shows the notice and asks nothing.
  p.dialoghi.domande.clear();
  // A new window sees the saved signature; deleting it shows the notice but no dialog.
  w = p.apri();
  w->eliminaFirma();
  ASSERT_EQ(p.dialoghi.domande.size(), 1u);
  EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("QUESTA OPERAZIONE RICHIEDE AUTORIZZAZIONE"));
  EXPECT_FALSE(w->firmaPresente());
}

TEST(ImpostazioniSenzaPagina, ManualeDelProdottoFratello) {
  // The sibling manual's path is computed whether or not the file exists; only opting in depends
  // on its presence.
  for (bool presente : {false, true}) {
    ImpostazioniProva p;
    Finestraimpostazioni* w = p.apri();
    // lexically_normal removes dot segments so that only the resulting location is compared.
    EXPECT_EQ(fs::path(w->percorsoManualeProdottoFratello()).lexically_normal(),
              fs::path(p.m->radice / "Zintra_Brenz/documenti/Moduli/Manuale uso e manutenzione.doc"));
    if (presente) p.m->radice.scrivi("Zintra_Brenz/documenti/Moduli/Manuale uso e manutenzione.doc", "doc");
    w->spuntaPrelevaManuale->setChecked(true);
    // With the file present, opting in stores "1" with no message and unchecking stores "0". With
    // it absent, one error appears, the box is unchecked again and nothing is pending.
    w->impostaPrelevaManuale(w->spuntaPrelevaManuale);
    if (presente) {
      EXPECT_TRUE(p.dialoghi.domande.empty());
      EXPECT_EQ(w->leggiValoreInSospeso("prelevaManuale").valore, "1");
      EXPECT_TRUE(w->spuntaPrelevaManuale->isChecked());
      w->spuntaPrelevaManuale->setChecked(false);
      w->impostaPrelevaManuale(w->spuntaPrelevaManuale);
      EXPECT_EQ(w->leggiValoreInSospeso("prelevaManuale").valore, "0");
    } else {
      ASSERT_EQ(p.dialoghi.domande.size(), 1u);
      EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("COMPRA_ZINTRA"));
      EXPECT_EQ(p.dialoghi.domande[0].titolo, p.tr("CF_ERR"));
      EXPECT_FALSE(w->spuntaPrelevaManuale->isChecked());
      EXPECT_FALSE(w->esisteValoreInSospeso("prelevaManuale"));
    }
  }
}

// ---------------------------------------------------------------------------
// Data-folder commands

TEST(ImpostazioniSenzaPagina, Backup) {
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  // The destination must already exist; the picker only returns a path.
  const std::string destinazione = p.m->radice / "copie";
  fs::create_directories(destinazione);
  p.dialoghi.rispondi(destinazione);
  w->backupCartellaDati();
  EXPECT_EQ(p.testiDomande().back(), p.tr("BACKUP_SUCCESSO"));
  EXPECT_EQ(p.dialoghi.domande.back().titolo, p.tr("CF_INFO"));
  std::vector<fs::path> copie{fs::directory_iterator(destinazione), fs::directory_iterator()};
  ASSERT_EQ(copie.size(), 1u);
  // Only the copy's name after its first eight characters is fixed; the copy holds a dati folder
  // with the settings file, and logBackup.txt records the run.
  EXPECT_EQ(copie[0].filename().string().substr(8), "_backupVeltaro");
  EXPECT_TRUE(fs::exists(copie[0] / "dati" / "impostazioni.itsl"));
  const std::string log = leggiTuttoIlFile(p.m->dati("logBackup.txt"));
  EXPECT_NE(log.find(" eseguito Backup su percorso \""), std::string::npos);

  // Again the same day: the manager's error only.
  p.dialoghi.domande.clear();
  p.dialoghi.rispondi(destinazione);
  // A second backup into the same destination gives the picker plus one error. rfind with position
  // 0 checks that its text starts with the manager's prefix.
  w->backupCartellaDati();
  ASSERT_EQ(p.dialoghi.domande.size(), 2u);
  EXPECT_EQ(p.dialoghi.domande[1].testo.rfind(p.tr("Impossibile esportare i dati:"), 0), 0u);

  // A cancelled picker does nothing.
  p.dialoghi.domande.clear();
  // One empty answer per picker: an empty path cancels, so each command shows only its picker.
  p.dialoghi.rispondi(std::string());
  p.dialoghi.rispondi(std::string());
  w->backupCartellaDati();
  w->restoreCartellaDati();
  EXPECT_EQ(p.dialoghi.domande.size(), 2u);  // the two pickers, nothing else
}

// A backup made from the open window stores its date; a Save afterwards
// writes the window's own changes and keeps that date.
TEST(ImpostazioniSenzaPagina, SalvaDopoIlBackupTieneLaSuaData) {
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  // Toggles the job-number option so that Save has a window change of its own to write.
  w->spuntaNumeroCommessa->click();
  const std::string destinazione = p.m->radice / "copie";
  fs::create_directories(destinazione);
  p.dialoghi.rispondi(destinazione);
  w->backupCartellaDati();
  // The backup puts ultimoBackup into the model at once, before any Save.
  const std::string data = p.modello().leggiImpostazione("ultimoBackup").valore;
  ASSERT_FALSE(data.empty());
  // Save writes the window's pending changes without putting back the date the window held before
  // the backup.
  w->bottoneSalva->click();
  EXPECT_EQ(p.valoreNelFile("ultimoBackup"), data);
  EXPECT_EQ(p.modello().leggiImpostazione("ultimoBackup").valore, data);
  EXPECT_EQ(p.valoreNelFile("usaNCommessa"), p.modello().leggiImpostazione("usaNCommessa").valore);
  // The toggled option is written with the model's value, not "-".
  EXPECT_NE(p.valoreNelFile("usaNCommessa"), "-");
}

TEST(ImpostazioniSenzaPagina, DialoghiPartonoDallUltimaCartellaUsata) {
  // Pictures, the manual and the data folder each start in the documents
  // folder, then where the last one of their own kind was chosen.
  ImpostazioniProva p;
  // CasaProva is given casa, and the expected start folders below are casa/Documents.
  const std::string casa = p.m->radice / "casa", documenti = casa + "/Documents";
  CasaProva ambiente(casa);
  fs::create_directories(documenti);
  const std::string logo = scriviJpeg(p.m->radice / "immagini/logo nuovo.jpg", 30, 10);
  const std::string copie = p.m->radice / "copie";
  fs::create_directories(copie);
  Finestraimpostazioni* w = p.apri();
  struct Passo {
    std::function<void()> comando;
    std::string risposta;
    std::string cartella;  // where the dialog is asked to start
  };
  // Pictures share one memory: the logo taken from immagini makes the signature dialog start
  // there. The manual has none yet and starts in documents. Backup and restore share another, so
  // restore starts in copie, where the backup went.
  const Passo passi[] = {
      {[w] { w->gestisciLogo(); }, logo, documenti},
      {[w] { w->gestisciFirma(); }, "", p.m->radice / "immagini"},
      {[w] { w->gestisciManuale(); }, "", documenti},
      {[w] { w->backupCartellaDati(); }, copie, documenti},
      {[w] { w->restoreCartellaDati(); }, "", copie},
  };
  for (const Passo& passo : passi) {
    p.dialoghi.domande.clear();
    // An empty answer cancels, but the dialog is still recorded with the folder it was asked to
    // start in.
    p.dialoghi.rispondi(passo.risposta);
    passo.comando();
    // The one file or folder dialog among the notices.
    const auto d = std::find_if(p.dialoghi.domande.begin(), p.dialoghi.domande.end(),
                                [](const auto& domanda) { return domanda.tipo != "messaggio"; });
    ASSERT_NE(d, p.dialoghi.domande.end());
    EXPECT_EQ(d->cartella, passo.cartella) << d->tipo;
  }
}

TEST(ImpostazioniSenzaPagina, Restore) {
  ImpostazioniProva p;
  // A backup holding other further checks.
  const std::string copia = p.m->radice / "copia";
  // Writing the file also creates the copy's dati folder.
  p.m->radice.scrivi("copia/dati/ulterioriControlli.txt", "Dalla copia");
  Finestraimpostazioni* w = p.apri();

  // Without "dati": the manager's error only.
  p.dialoghi.rispondi(p.m->radice.percorso());
  w->restoreCartellaDati();
  // The picker plus one error whose text starts with the import prefix; the window stays
  // registered as open.
  ASSERT_EQ(p.dialoghi.domande.size(), 2u);
  EXPECT_EQ(p.dialoghi.domande[1].testo.rfind(p.tr("Impossibile importare i dati:"), 0), 0u);
  EXPECT_EQ(p.finestra->finestraImpostazioni, w);

  // Restored: information, then warning, and the window closes writing
  // nothing over the restored files.
  p.dialoghi.domande.clear();
  // A pending window change, used to check that the restore's close drops it.
  w->casellaUlterioriControlli->setPlainText("Dalla finestra");
  w->impostaUlterioriControlli(w->casellaUlterioriControlli);
  p.dialoghi.rispondi(copia);
  w->restoreCartellaDati();
  // The first entry is the picker, with empty text, then the information and the warning;
  // afterwards the window is no longer registered.
  EXPECT_EQ(p.testiDomande(), (std::vector<std::string>{"", p.tr("RESTORE_SUCCESSO"), p.tr("CHIUDERE_APRIRE_PROGRAMMA")}));
  EXPECT_EQ(p.dialoghi.domande[1].titolo, p.tr("CF_INFO"));
  EXPECT_EQ(p.dialoghi.domande[2].titolo, p.tr("CF_ATTENZIONE"));
  EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
  // Destroys the closed windows first, so any write on teardown would already have happened; the
  // file still holds the copy's text.
  ImpostazioniProva::eliminaChiuse();
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("ulterioriControlli.txt")), "Dalla copia");
}

// A backup on a disc, where every file shows as read-only and every folder
// as closed, restored into a data folder that has no logo and no header
// yet: the files it brings are the user's to change, so the next Save
// writes a new logo and header line without a word.
TEST(ImpostazioniSenzaPagina, RestoreDaUnDiscoPoiSalva) {
  const MascheraProva maschera(022);
  ImpostazioniProva p;
  const std::string disco = p.m->radice / "disco";
  scriviJpeg(disco + "/dati/logo.jpg", 30, 10);
  p.m->radice.scrivi("disco/dati/intestazione0.txt", "Falegnameria dal disco");
  // Source files read-only, their folders read-and-enter only.
  for (const char* file : {"/dati/logo.jpg", "/dati/intestazione0.txt"}) impostaPermessi(disco + file, 0444);
  impostaPermessi(disco + "/dati", 0555);
  impostaPermessi(disco, 0555);
  ASSERT_FALSE(fs::exists(p.m->dati("logo.jpg")));
  ASSERT_FALSE(fs::exists(p.m->dati("intestazione0.txt")));
  Finestraimpostazioni* w = p.apri();
  p.dialoghi.rispondi(disco);
  w->restoreCartellaDati();
  ASSERT_EQ(p.testiDomande(), (std::vector<std::string>{"", p.tr("RESTORE_SUCCESSO"), p.tr("CHIUDERE_APRIRE_PROGRAMMA")}));
  ImpostazioniProva::eliminaChiuse();
  // The restored files come out as 0644 even though their sources were read-only, so the next Save
  // can replace them.
  EXPECT_EQ(permessiDi(p.m->dati("logo.jpg")), 0644u);
  EXPECT_EQ(permessiDi(p.m->dati("intestazione0.txt")), 0644u);

  p.dialoghi.domande.clear();
  const std::string nuovo = scriviJpeg(p.m->radice / "scelto/nuovo.jpg", 20, 10);
  w = p.apri();
  // The restored header is what the new window loads.
  ASSERT_EQ(w->casellaIntestazione0->text(), "Falegnameria dal disco");
  // Focus and select-all make the typed keys replace the old header, as in a real edit.
  w->casellaIntestazione0->setFocus();
  w->casellaIntestazione0->selectAll();
  QTest::keyClicks(w->casellaIntestazione0, "Falegnameria Rossi");
  // The restored logo is deleted, and then a new one is chosen through the dialog queued just
  // before.
  w->bottoneEliminaLogo->click();
  p.dialoghi.rispondi(nuovo);
  w->bottoneLogo->click();
  w->bottoneSalva->click();
  // Only the file dialog was shown: no refusal.
  EXPECT_EQ(p.testiDomande(), std::vector<std::string>{""});
  // Save closed the window after writing.
  EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione0.txt")), "Falegnameria Rossi");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("logo.jpg")), leggiTuttoIlFile(nuovo));
}

// A move, then Save: the logo's bytes and the woods in the new folder,
// nothing of them in the old one.
TEST(ImpostazioniSenzaPagina, SpostamentoESalvataggio) {
  ImpostazioniProva p;
  // The old folder's path is taken before the move changes what dati() returns.
  const std::string vecchia = p.m->dati();
  p.m->scriviDati("logo.jpg", "\xFF\xD8 logo");
  Finestraimpostazioni* w = p.apri();
  const std::string genitore = p.m->radice / "altrove";
  fs::create_directories(genitore);
  p.dialoghi.rispondi(genitore);
  // The manager makes a dati folder under the chosen parent and the model switches to it.
  w->spostaCartellaDati();
  const std::string nuova = genitore + "/dati";
  ASSERT_EQ(p.modello().cartellaDatiInUso(), nuova);
  EXPECT_EQ(p.testiDomande().back(), p.tr("SPOSTAMENTO_CARTELLA_DATI"));
  // The logo is still found after the move.
  EXPECT_TRUE(w->logoPresente());
  // Every list manager writes into the new folder from now on.
  ASSERT_TRUE(p.modello().anagraficaNodi && p.modello().anagraficaInfissi && p.modello().anagraficaAccessori);
  EXPECT_EQ(p.modello().anagraficaNodi->percorsoStandard, nuova + "/nodi/nodi.xtsl");
  EXPECT_EQ(p.modello().anagraficaInfissi->percorsoStandard, nuova + "/infissi/infissi.xtsl");
  EXPECT_EQ(p.modello().anagraficaAccessori->cartella(tipoAccessorio::ferramenta), nuova + "/ferramenta");

  w->casellaNomeLegno->setText("Ciliegio");
  w->sceltaTipoLegno->setCurrentIndex(3);
  w->aggiungiTipoLegno();
  w->casellaIntestazione0->setText("Falegnameria Rossi");
  w->impostaIntestazione0(w->casellaIntestazione0);
  w->bottoneSalva->click();
  EXPECT_EQ(leggiTuttoIlFile(nuova + "/logo.jpg"), "\xFF\xD8 logo");
  EXPECT_NE(leggiTuttoIlFile(nuova + "/legni/legniStandard.xtsl").find("Ciliegio"), std::string::npos);
  EXPECT_EQ(leggiTuttoIlFile(nuova + "/intestazione0.txt"), "Falegnameria Rossi");
  // After Save, the old folder holds none of the saved files, no logo working copy under
  // nomeCopiaDiLavoro's name, and no settings file.
  for (const std::string& nome : {std::string("logo.jpg"), Finestraimpostazioni::nomeCopiaDiLavoro("logo_tmp.jpg"),
                                   std::string("legni"), std::string("intestazione0.txt"),
                                   std::string("impostazioni.itsl")})
    EXPECT_FALSE(fs::exists(vecchia + "/" + nome)) << nome;

  // A move refused by the manager (the target exists) changes nothing.
  p.dialoghi.domande.clear();
  w = p.apri();
  p.dialoghi.rispondi(genitore);
  // The same parent again: its dati already exists, so the move is refused after the picker, and
  // the folder in use stays the new one.
  w->spostaCartellaDati();
  EXPECT_EQ(p.modello().cartellaDatiInUso(), nuova);
  ASSERT_EQ(p.dialoghi.domande.size(), 2u);
  EXPECT_EQ(p.dialoghi.domande[1].testo.rfind(p.tr("Esiste gia la cartella"), 0), 0u);
}

TEST(ImpostazioniSenzaPagina, AiutoELogDelleCopie) {
  ImpostazioniProva p;
  ApritoreRegistrato apritore;
  Finestraimpostazioni* w = p.apri();
  w->aiutoBackupRestore();
  w->apriLogBackup();
  // The help text, then the no-backup notice, because there is no log yet; nothing is opened.
  EXPECT_EQ(p.testiDomande(), (std::vector<std::string>{p.tr("HELP_BACKUP_RESTORE"), p.tr("NESSUN_BACKUP")}));
  EXPECT_TRUE(apritore.aperti.empty());
  p.dialoghi.domande.clear();
  p.m->scriviDati("logBackup.txt", "In data 01/02/2026 9:07 eseguito Backup su percorso \"x\"\r\n");
  // Once the log exists, it is handed to the opener with no message.
  w->apriLogBackup();
  EXPECT_TRUE(p.dialoghi.domande.empty());
  EXPECT_EQ(apritore.aperti, std::vector<std::string>{p.m->dati("logBackup.txt")});
  // No program to open it: the message names the file.
  apritore.riesce = false;
  // When opening fails, one message carries the failure text and the log's full path.
  w->apriLogBackup();
  EXPECT_EQ(p.testiDomande(),
            std::vector<std::string>{p.tr("APERTURA_TESTO_NON_RIUSCITA") + "\n" + p.m->dati("logBackup.txt")});
}
