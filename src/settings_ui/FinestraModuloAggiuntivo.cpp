/*
 * Builds a simpler module page with only per-list text fields, and keeps the texts typed into them
 * in its own list rather than in the fields' values. It reuses the settings form's head and panel
 * helpers. creaCampi fills the same parallel place lists, with null check and combo places, and
 * adds one empty kept text per field to testiPresi_. disponiCampi puts a label and a 500-wide box
 * in each row under the group box, and modificaTesto checks each text on focus loss, then keeps or
 * refuses it.
 */
#include "settings_ui/FinestraModuloAggiuntivo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "addon/classTotale.h"
#include "app/FinestraTotale.h"
#include "platform/gui/disposizioneRighe.h"
#include "platform/gui/perditaFuoco.h"
#include "platform/gui/testiQt.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"

namespace {
const int kSpazio = 4;
}

FinestraModuloAggiuntivo::FinestraModuloAggiuntivo(FinestraTotale* finestra, const std::string& t)
    : QWidget(finestra), finestraTotale(finestra), testo(t) {
  setObjectName("finestraModuloAggiuntivo");
  pannello = new QWidget(this);
  pannello->setObjectName("pannello");
  hide();
}

// As in the settings form, the panel is handed to PerditaFuoco::spegniIn before the children are
// deleted.
FinestraModuloAggiuntivo::~FinestraModuloAggiuntivo() { piattaforma::PerditaFuoco::spegniIn(pannello); }

void FinestraModuloAggiuntivo::setCampi(const std::vector<CampoAnagrafica>& nuoviCampi) { campi = nuoviCampi; }

void FinestraModuloAggiuntivo::ricreaCampi() {
  pannello = nuovoPannelloCampi(this, pannello);
  etichette.clear();
  etichetteUnita.clear();
  campiTesto.clear();
  caselle.clear();
  comboCampi.clear();
  indiciCampi_.clear();
  // The kept texts are dropped together with the controls they belonged to.
  testiPresi_.clear();
  creaCampi();
}

void FinestraModuloAggiuntivo::creaCampi() {
  const QFont& carattere = finestraTotale->caratteri[0];
  creaTestataCampi(pannello, finestraTotale, "Serramento selezionato", etichettaLista, comboLista, gruppoAnagrafica);
  connect(comboLista, &QComboBox::activated, this, [this](int) { cambiaLista(); });

  for (size_t i = 0; i < campi.size(); ++i) {
    const CampoAnagrafica& campo = campi[i];
    // Only per-list text fields get a row, yet numeroCampiPerLista counts every per-list field
    // when it sizes the group.
    if (campo.ambito != 1 || campo.controllo != "textfield") continue;
    const QString nome = piattaforma::qs(campo.nome);
    auto* etichetta = new QLabel(piattaforma::qs(campo.etichetta), pannello);
    etichetta->setObjectName("etichetta_" + nome);
    etichetta->setFont(carattere);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* campoTesto = new QLineEdit(pannello);
    campoTesto->setObjectName("campoTesto_" + nome);
    campoTesto->setFont(carattere);
    piattaforma::unaRiga(campoTesto);
    piattaforma::PerditaFuoco::collega(campoTesto, [this, campoTesto] { modificaTesto(campoTesto); });
    auto* unita = new QLabel(piattaforma::qs(campo.unita), pannello);
    unita->setObjectName("etichettaUnita_" + nome);
    unita->setFont(carattere);
    unita->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etichette.push_back(etichetta);
    campiTesto.push_back(campoTesto);
    caselle.push_back(nullptr);
    comboCampi.push_back(nullptr);
    etichetteUnita.push_back(unita);
    indiciCampi_.push_back(i);
    // One empty kept text per place, so testiPresi_ stays indexed like campiTesto.
    testiPresi_.emplace_back();
  }
  disponiCampi();
}

void FinestraModuloAggiuntivo::disponiCampi() {
  pannello->setGeometry(0, 0, width(), height());
  piattaforma::DisposizioneRighe righe(pannello->width(), kSpazio, kSpazio, kSpazio, kSpazio);
  // The list label and its combo box are not placed; neither is a unit.
  etichettaLista->hide();
  comboLista->hide();
  for (QLabel* unita : etichetteUnita)
    if (unita) unita->hide();
  const int n = numeroCampiPerLista(campi);
  gruppoAnagrafica->setVisible(n > 0);
  // Height is n * 24 with no extra, e.g. 2 per-list fields give 48.
  if (n > 0) righe.colloca(gruppoAnagrafica, 500, 24, n * 24);
  for (size_t p = 0; p < campiTesto.size(); ++p) {
    righe.nuovaRiga();
    righe.colloca(etichette[p], 100, 20);
    righe.colloca(campiTesto[p], 500, 20);
  }
  gruppoAnagrafica->lower();
}

void FinestraModuloAggiuntivo::modificaTesto(QLineEdit* campo) {
  for (size_t p = 0; p < campiTesto.size(); ++p) {
    // The loop finds the box's place; when testoDelCampo returns false, continue just moves on to
    // the next place.
    if (campiTesto[p] != campo) continue;
    const CampoAnagrafica& c = campi[indiciCampi_[p]];
    std::string testoScritto;
    if (!finestraTotale->testoDelCampo(campo, testoScritto,
                                       [&] { campo->setText(piattaforma::qs(testiPresi_[p])); }))
      continue;
    // An accepted text replaces the kept one; a refused text puts the kept one back in the box and
    // tells the user.
    if (testoAmmessoNelCampo(c, testoScritto)) {
      testiPresi_[p] = testoScritto;
    } else {
      campo->setText(piattaforma::qs(testiPresi_[p]));
      rifiutaTestoNonIntero(finestraTotale, c);
    }
  }
}

void FinestraModuloAggiuntivo::cambiaLista() {}
void FinestraModuloAggiuntivo::operazioneVuota1() {}
void FinestraModuloAggiuntivo::operazioneVuota2() {}
void FinestraModuloAggiuntivo::operazioneVuota3() {}
void FinestraModuloAggiuntivo::operazioneVuota4() {}
void FinestraModuloAggiuntivo::operazioneVuota5() {}

