// The job-order page's data panel: name, number, file path, customer data,
// billing date, document buttons and the supplier order section.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QComboBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "app/FinestraTotale.h"
#include "app/FinestraGestoreMessaggi.h"
#include "common/funzioniData.h"
#include "common/funzioniTesto.h"
#include "documents/documentoCommessa.h"
#include "joborder/classCommessa.h"
#include "joborder_ui/FinestraCliente.h"
#include "joborder_ui/controlliPagina.h"
#include "joborder_ui/documentiCommessa.h"
#include "platform/dialoghi.h"
#include "platform/gui/dialoghiQt.h"
#include "platform/gui/disposizioneRighe.h"
#include "platform/gui/perditaFuoco.h"
#include "platform/gui/testiQt.h"

using piattaforma::cp;
using piattaforma::qs;

namespace {

// The caption of the supplier order module's order document, which has
// nothing to show while no box is ordered.
const char* const TITOLO_DISTINTA_ORDINE = "Distinta d'ordine TeVo";
const int SOGLIA_PERCORSO = 600;
const size_t CARATTERI_PERCORSO = 40;

int larghezzaTesto(const QLabel* e, const QString& testo) {
  return QFontMetrics(e->font()).horizontalAdvance(testo);
}

// The three transmittance limits read again for the job order's zone and
// billing date.
void rileggiLimiti(classCommessa& commessa) {
  commessa.limite = commessa.leggiLimiteTrasmittanza();
  commessa.limiteVetri = commessa.leggiLimiteTrasmittanzaVetri();
  commessa.limite55 = commessa.leggiLimiteTrasmittanza55();
}

}  // namespace

bool FinestraCliente::numerazioneAttiva() const {
  return impostazioneVale(&modello(), "usaNCommessa", "1");
}

bool FinestraCliente::zendrelCaricato() const { return modello().moduloCaricato("Zendrel"); }

// ---------------------------------------------------------------------------
// Building, placing, filling

void FinestraCliente::creaPannelloDati() {
  const QFont* f = finestraTotale->caratteri;
  const bool zendrel = zendrelCaricato();
  const bool numerazione = numerazioneAttiva();

  schedeDati = new QTabWidget(pannelloDati);
  schedeDati->setObjectName("schedeDati");
  schedeDati->setFont(f[0]);
  schedeDati->setTabPosition(QTabWidget::North);
  // The pages lie above the tab sheet, not inside it.
  schedeDati->addTab(new QWidget, qs(traduci("SCH_INF_DESCRIZ")));
  if (zendrel) schedeDati->addTab(new QWidget, qs(traduci("ORDINE_TEVO")));
  // A new panel is not locked, whatever the one it replaces was.
  pannelloDatiBloccato_ = false;
  QTabWidget* schede = schedeDati;
  connect(schede, &QTabWidget::currentChanged, this, [this, schede](int) {
    if (schede == schedeDati) cambioSchedaDati();
  });

  paginaCommittente = new QWidget(pannelloDati);
  paginaCommittente->setObjectName("paginaCommittente");
  paginaOrdine = nullptr;
  if (zendrel) {
    paginaOrdine = new QWidget(pannelloDati);
    paginaOrdine->setObjectName("paginaOrdine");
  }
  paginaCommittente->show();
  if (paginaOrdine) paginaOrdine->hide();

  etichettaTitolo = etichetta(pannelloDati, f[1], QString(), "etichettaTitolo");
  campoNumero = nullptr;
  if (numerazione) {
    campoNumero = campoTesto(pannelloDati, f[3], "campoNumero");
    QLineEdit* campo = campoNumero;
    piattaforma::PerditaFuoco::collega(campo, [this, campo] { impostaNumero(campo); });
  }
  etichettaPercorso = etichetta(pannelloDati, f[0], QString(), "etichettaPercorso");
  etichettaPuntini = etichetta(pannelloDati, f[0], QString(), "etichettaPuntini");
  etichettaPercorsoFine =
      etichetta(pannelloDati, f[0], QString(), "etichettaPercorsoFine", Qt::AlignRight | Qt::AlignVCenter);

  etichettaCommittente =
      etichetta(paginaCommittente, f[0], qs(traduci("COMM_DATI_DEL_COMMITT") + ":"), "etichettaCommittente");
  campoCommittente = new piattaforma::CasellaPiuRighe<QTextEdit>(paginaCommittente);
  campoCommittente->setObjectName("campoCommittente");
  campoCommittente->setFont(f[0]);
  campoCommittente->setAcceptRichText(false);
  campoCommittente->setTabChangesFocus(true);
  campoCommittente->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  campoCommittente->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  {
    QTextEdit* campo = campoCommittente;
    piattaforma::PerditaFuoco::collega(campo, [this, campo] { impostaCommittente(campo); });
  }
  etichettaData = etichetta(paginaCommittente, f[0], qs(traduci("COMM_DATA_FATTURAZIONE") + ":"), "etichettaData");
  campoData = campoTesto(paginaCommittente, f[0], "campoData");
  {
    QLineEdit* campo = campoData;
    piattaforma::PerditaFuoco::collega(campo, [this, campo] { impostaDataFatturazione(campo); });
  }
  gruppoDocumenti = new QGroupBox(qs(traduci("COMM_DOC_AZ")), paginaCommittente);
  gruppoDocumenti->setObjectName("gruppoDocumenti");
  gruppoDocumenti->setFont(f[3]);
  // The document buttons are clicked one after the other: a message after
  // one click never lies over the next button.
  piattaforma::lasciaLiberoDaiMessaggi(gruppoDocumenti);

  for (moduloAggiuntivo* modulo : modello().moduliAggiuntivi) {
    std::vector<std::string> nomi;
    nomiReportModulo(modulo, "az", nomi);
    for (const std::string& nome : nomi) {
      auto* p = new QPushButton(qs(nome.size() > 3 ? nome.substr(3) : std::string()), paginaCommittente);
      p->setObjectName(QString("pulsanteDocumento%1").arg(pulsantiDocumenti.size()));
      p->setFont(f[0]);
      piattaforma::lasciaLiberoDaiMessaggi(p);
      connect(p, &QPushButton::clicked, this, [this, p] { apriDocumento(p); });
      pulsantiDocumenti.push_back(p);
    }
  }

  etichetteProdotti.clear();
  etichetteQuantita.clear();
  etichetteScatoleProposte.clear();
  campiScatoleOrdinate.clear();
  intestazioneQuantita = intestazioneScatole = intestazioneOrdine = nullptr;
  pulsanteConferma = nullptr;
  if (zendrel) {
    const auto centro = Qt::AlignCenter;
    intestazioneQuantita = etichetta(paginaOrdine, f[0], qs(traduci("QUANTIT_m2_n")), "intestazioneQuantita", centro);
    intestazioneScatole = etichetta(paginaOrdine, f[0], qs(traduci("QUANTIT_SCATOLE")), "intestazioneScatole", centro);
    intestazioneOrdine = etichetta(paginaOrdine, f[0], qs(traduci("OrdineScatole")), "intestazioneOrdine", centro);
    int i = 0;
    for (const classProdottoTevo& prodotto : modello().prodottiTevo) {
      const std::string n = std::to_string(i++);
      etichetteProdotti.push_back(etichetta(paginaOrdine, f[0], qs(prodotto.nome), ("etichettaProdotto" + n).c_str()));
      for (auto* lista : {&etichetteQuantita, &etichetteScatoleProposte}) {
        QLabel* e = etichetta(paginaOrdine, f[0], QString(),
                              ((lista == &etichetteQuantita ? "etichettaQuantita" : "etichettaScatole") + n).c_str(),
                              centro);
        e->setFrameShape(QFrame::Box);
        e->setLineWidth(1);
        lista->push_back(e);
      }
      QLineEdit* campo = campoTesto(paginaOrdine, f[0], ("campoScatoleOrdinate" + n).c_str());
      campo->setAlignment(Qt::AlignCenter);
      piattaforma::PerditaFuoco::collega(campo, [this, campo] { impostaScatoleOrdinate(campo); });
      campiScatoleOrdinate.push_back(campo);
    }
    pulsanteConferma = new QPushButton(qs(traduci("Conferma_proposta")), paginaOrdine);
    pulsanteConferma->setObjectName("pulsanteConferma");
    pulsanteConferma->setFont(f[0]);
    connect(pulsanteConferma, &QPushButton::clicked, this, [this] { confermaPropostaOrdine(); });
  }
  disponiPannelloDati();
}

void FinestraCliente::disponiPannelloDati() {
  pannelloDati->setGeometry(parteDestra(listaEspansa ? 0.3 : 0.7));
  const int dw = pannelloDati->width();
  const int dh = pannelloDati->height();
  schedeDati->setGeometry(0, 80, dw - 20, dh - 110);
  paginaCommittente->setGeometry(10, 110, dw - 40, dh - 150);
  if (paginaOrdine) paginaOrdine->setGeometry(10, 110, dw - 40, dh - 150);
  etichettaTitolo->setGeometry(0, 20, 150, 30);
  if (campoNumero) campoNumero->setGeometry(155, 20, 150, 30);
  disponiPercorso();

  etichettaCommittente->setGeometry(0, 40, 200, 20);
  campoCommittente->setGeometry(150, 40, 450, 90);
  etichettaData->setGeometry(0, 140, 300, 20);
  campoData->setGeometry(250, 140, 350, 20);
  gruppoDocumenti->setGeometry(50, 300, 250, 140);
  for (size_t k = 0; k < pulsantiDocumenti.size(); ++k)
    pulsantiDocumenti[k]->setGeometry(80, 335 + 30 * static_cast<int>(k), 190, 20);

  if (paginaOrdine) {
    piattaforma::DisposizioneRighe righe(paginaOrdine->width(), 10, 10, 10, 10);
    righe.cella(200, 50);
    righe.nuovaRiga();
    righe.cella(200, 20);
    righe.colloca(intestazioneQuantita, 100, 20);
    righe.colloca(intestazioneScatole, 100, 20);
    righe.colloca(intestazioneOrdine, 100, 20);
    righe.nuovaRiga();
    for (size_t i = 0; i < etichetteProdotti.size(); ++i) {
      righe.colloca(etichetteProdotti[i], 200, 20);
      righe.colloca(etichetteQuantita[i], 100, 20);
      righe.colloca(etichetteScatoleProposte[i], 100, 20);
      righe.colloca(campiScatoleOrdinate[i], 100, 20);
      righe.nuovaRiga();
    }
    righe.cella(420, 20);
    righe.colloca(pulsanteConferma, 100, 20);
  }
  update();
}

void FinestraCliente::disponiPercorso() {
  const std::string testo = cp(etichettaPercorso->text());
  if (larghezzaTesto(etichettaPercorso, etichettaPercorso->text()) >= SOGLIA_PERCORSO) {
    const QString inizio = qs(testo.substr(0, CARATTERI_PERCORSO));
    etichettaPercorso->setText(inizio);
    const int l1 = larghezzaTesto(etichettaPercorso, inizio) + 10;
    etichettaPercorso->setGeometry(0, 55, l1, 18);
    const int l2 = larghezzaTesto(etichettaPuntini, etichettaPuntini->text()) + 10;
    etichettaPuntini->setGeometry(l1, 55, l2, 18);
    const std::string fine = cp(etichettaPercorsoFine->text());
    const QString coda =
        qs(fine.size() > CARATTERI_PERCORSO ? fine.substr(fine.size() - CARATTERI_PERCORSO) : fine);
    etichettaPercorsoFine->setText(coda);
    etichettaPercorsoFine->setGeometry(l1 + l2, 55, larghezzaTesto(etichettaPercorsoFine, coda), 18);
  } else {
    etichettaPercorso->setGeometry(0, 55, SOGLIA_PERCORSO, 18);
    etichettaPuntini->setGeometry(0, 55, 0, 0);
    etichettaPercorsoFine->setGeometry(0, 55, 0, 0);
  }
}

void FinestraCliente::aggiornaPannelloDati() {
  if (!campoData) return;
  piattaforma::mostraNelCampo(campoData, qs(formattaData(commessa->dataFatturazione, false, true)));
  aggiornaPulsantiDocumenti();
  piattaforma::mostraNelCampo(campoCommittente, qs(commessa->committente));
  etichettaTitolo->setText(qs(commessa->nome));
  if (campoNumero) piattaforma::mostraNelCampo(campoNumero, qs(commessa->numero));

  if (!commessa->percorso.empty()) {
    etichettaPercorso->setText(qs(traduci("COMM_PERCORSO_FILE") + ": " + commessa->percorso));
    etichettaPercorsoFine->setText(qs(commessa->percorso));
  } else {
    etichettaPercorso->setText(qs(traduci("COMM_NU_COMM_NO_SALV")));
    etichettaPercorsoFine->setText(qs(traduci("COMM_NU_COMM_NO_SALV")));
  }
  etichettaPuntini->setText("...");
  disponiPercorso();
  if (zendrelCaricato()) aggiornaRigheOrdine();
  if (commessa->archiviata) bloccaCommessaArchiviata();
}

void FinestraCliente::aggiornaPulsantiDocumenti() {
  // A document lies beside the job-order file: without a file there is none
  // to write or open, and one with unsaved changes would not be the file's.
  const bool documentiDisponibili = commessa->salvata && !commessa->percorso.empty();
  bool ordinato = false;
  for (int s : commessa->scatoleOrdinate) ordinato = ordinato || s > 0;
  for (QPushButton* p : pulsantiDocumenti)
    p->setEnabled(documentiDisponibili && (ordinato || cp(p->text()) != TITOLO_DISTINTA_ORDINE));
}

void FinestraCliente::aggiornaRigheOrdine() {
  const std::vector<float> quantita = commessa->getQuantitaProposte();
  const std::vector<int> proposte = commessa->getScatoleProposte();
  const std::vector<int> ordinate = commessa->getScatoleOrdinate();
  bool ordinato = false;
  for (size_t i = 0; i < modello().prodottiTevo.size(); ++i) {
    const float q = i < quantita.size() ? quantita[i] : 0.0f;
    const int p = i < proposte.size() ? proposte[i] : 0;
    const int o = i < ordinate.size() ? ordinate[i] : 0;
    if (i < etichetteQuantita.size()) etichetteQuantita[i]->setText(qs(floatToString(q)));
    if (i < etichetteScatoleProposte.size()) etichetteScatoleProposte[i]->setText(qs(intToString(p)));
    if (i < campiScatoleOrdinate.size()) piattaforma::mostraNelCampo(campiScatoleOrdinate[i], qs(intToString(o)));
    ordinato = ordinato || o > 0;
  }
  // Confirmed from the keyboard, the button goes off and the keys go to the
  // tab sheet above the rows.
  if (pulsanteConferma && !ordinato) pulsanteConferma->setEnabled(true);
  if (pulsanteConferma && ordinato) piattaforma::spegniPassandoIlFuoco(pulsanteConferma, schedeDati);
}

void FinestraCliente::ricalcolaPropostaOrdine() {
  if (!zendrelCaricato()) return;
  commessa->aggiornaPropostaOrdine();
  aggiornaRigheOrdine();
}

void FinestraCliente::bloccaCommessaArchiviata() {
  aggiornaPulsanti();
  if (comboAggiungi) comboAggiungi->setEnabled(false);
  if (alberoSerramenti) alberoSerramenti->setEnabled(false);
  if (campoNumero) campoNumero->setEnabled(false);
  // The customer data can be read, and the documents opened, but not changed.
  // The order tab comes first when the panel is locked; afterwards the tab
  // the user chose stays.
  campoCommittente->setReadOnly(true);
  campoData->setReadOnly(true);
  if (!pannelloDatiBloccato_ && schedeDati->count() > 1) {
    const bool bloccati = schedeDati->blockSignals(true);
    schedeDati->setCurrentIndex(1);
    schedeDati->blockSignals(bloccati);
  }
  pannelloDatiBloccato_ = true;
  cambioSchedaDati();
}

void FinestraCliente::cambioSchedaDati() {
  const bool committente = schedeDati->currentIndex() == 0;
  // The page going out of view first: a field being edited on it stores its
  // text before the page coming into view is filled from the job order.
  if (committente) {
    if (paginaOrdine) paginaOrdine->hide();
    aggiornaPulsantiDocumenti();
  } else {
    paginaCommittente->hide();
    aggiornaRigheOrdine();
  }
  paginaCommittente->setVisible(committente);
  if (paginaOrdine) paginaOrdine->setVisible(!committente);
}

// ---------------------------------------------------------------------------
// Field handlers. A field the user only visited runs none (the fields are
// filled through mostraNelCampo), and a value stored as the job order
// already holds it is no change: neither marks the job order unsaved, so its
// document buttons stay on for the click that took the focus away.

void FinestraCliente::impostaCommittente(QTextEdit* campo) {
  // An archived job order is not changed: its customer data is only shown.
  if (commessa->archiviata) return;
  std::string testo;
  if (!finestraTotale->testoDelCampo(campo, testo,
                                     [&] { piattaforma::mostraNelCampo(campo, qs(commessa->committente)); }))
    return;
  if (testo == commessa->committente) return;
  commessa->committente = testo;
  commessa->salvata = false;
  // The documents are of the saved file: unsaved, their buttons go off.
  aggiornaPulsantiDocumenti();
}

void FinestraCliente::impostaNumero(QLineEdit* campo) {
  std::string testo;
  if (finestraTotale->testoDelCampo(campo, testo,
                                    [&] { piattaforma::mostraNelCampo(campo, qs(commessa->numero)); }) &&
      testo != commessa->numero) {
    commessa->numero = testo;
    commessa->salvata = false;
    aggiornaPulsantiDocumenti();
  }
  mostraMessaggi();
}

void FinestraCliente::impostaDataFatturazione(QLineEdit* campo) {
  if (commessa->archiviata) return;
  const std::string testo = cp(campo->text());
  // A date the clock cannot hold is refused as one of the wrong form: the
  // date shown is always the one saved.
  const std::time_t data = isDataValida(testo) ? leggiData(testo) : -1;
  if (data == -1) {
    segnalaDataErrata();
    return;
  }
  // The same day written another way ("1/2/2010") is no change: the date
  // keeps the time of day it was read with.
  if (formattaData(data, false, true) == formattaData(commessa->dataFatturazione, false, true)) {
    aggiornaPannelloDati();
    return;
  }
  commessa->dataFatturazione = data;
  if (modello().linguaItaliana) rileggiLimiti(*commessa);
  commessa->salvata = false;
  aggiornaPannelloDati();
  mostraMessaggi();
}

void FinestraCliente::segnalaDataErrata() {
  aggiornaPannelloDati();
  finestraTotale->rifiutaValore();
  finestraTotale->mostraMessaggio(traduci("COMM_DATA_ERRATA"));
}

void FinestraCliente::impostaScatoleOrdinate(QLineEdit* campo) {
  commessa->ordinaScatolePerCatalogo();
  const size_t limite = std::min({modello().prodottiTevo.size(), campiScatoleOrdinate.size(),
                                  commessa->scatoleOrdinate.size()});
  for (size_t i = 0; i < limite; ++i) {
    if (campiScatoleOrdinate[i] == campo) {
      const int scatole = stringToInt(cp(campo->text()));
      if (scatole != commessa->scatoleOrdinate[i]) {
        commessa->ordinaScatole(i, scatole);
        commessa->salvata = false;
      }
      break;
    }
  }
  // The field shows the count held ("3 scatole" stores 3, a count of no
  // product is not kept).
  aggiornaPannelloDati();
  mostraMessaggi();
}

void FinestraCliente::confermaPropostaOrdine() {
  commessa->confermaProposta();
  commessa->salvata = false;
  aggiornaRigheOrdine();
  aggiornaPulsantiDocumenti();
  mostraMessaggi();
}

// ---------------------------------------------------------------------------
// Documents

void FinestraCliente::apriDocumento(QPushButton* pulsante) {
  // A job order never saved has no documents beside it; one whose documents
  // cannot be named is told so, also when archived (nothing is written).
  if (commessa->percorso.empty()) return;
  std::string base;
  if (!commessa->baseFileAccanto(base)) {
    mostraMessaggi();
    return;
  }
  const auto trovato = std::find(pulsantiDocumenti.begin(), pulsantiDocumenti.end(), pulsante);
  if (trovato == pulsantiDocumenti.end()) return;
  size_t p = static_cast<size_t>(trovato - pulsantiDocumenti.begin());
  const auto& moduli = modello().moduliAggiuntivi;
  for (size_t m = 0; m < moduli.size(); ++m) {
    std::vector<std::string> nomi;
    if (!nomiReportModulo(moduli[m], "az", nomi)) {
      // Which document the button stood for can no longer be told.
      pdf::accodaErrore(*commessa, "DE_IMP_PDF");
      mostraMessaggi();
      return;
    }
    if (p >= nomi.size()) {
      p -= nomi.size();
      continue;
    }
    const std::string& nome = nomi[p];
    const std::string titolo = pdf::titoloFileReport(nome);
    DocumentiCommessa& documenti = documentiCommessa();
    if (!commessa->archiviata)
      documenti.stampaReportModulo(commessa, static_cast<int>(m), static_cast<int>(p), "az");
    const std::string percorso = documenti.nomeFilePdf(commessa, "MA_" + titolo);
    mostraMessaggi();
    // Opened without waiting; a document that no program opens is named, so
    // the user finds it, whenever the opener gives up.
    finestraTotale->finestraMessaggi->apriFileSegnalando(percorso);
    return;
  }
}

void FinestraCliente::apriRiepilogo() {
  std::string base;
  if (!commessa->baseFileAccanto(base)) {
    mostraMessaggi();
    return;
  }
  DocumentiCommessa& documenti = documentiCommessa();
  if (!commessa->archiviata) documenti.generaRiepilogoCommessa(commessa, false);
  const std::string percorso = documenti.nomeFilePdf(commessa, "riass");
  mostraMessaggi();
  if (commessa->percorso.empty()) return;
  finestraTotale->finestraMessaggi->apriFileSegnalando(percorso);
}

// ---------------------------------------------------------------------------
// Operations no control reaches: zone, limits, commune, customer window

void FinestraCliente::impostaZonaClimatica(QLineEdit* campo) {
  if (!modello().linguaItaliana) return;
  const std::string testo = cp(campo->text());
  const std::string attuale = commessa->zona.lettera == ' ' ? std::string() : std::string(1, commessa->zona.lettera);
  if (testo == attuale) return;
  if (!testo.empty() && testo != "A" && testo != "B" && testo != "C" && testo != "D" && testo != "E" && testo != "F") {
    finestraTotale->rifiutaValore();
    piattaforma::dialoghi().messaggio(traduci("VALORE_IMPOSSIBILE"), traduci("CF_ERR"), piattaforma::Pulsanti::Ok,
                                      piattaforma::Icona::Informazione);
    return;
  }
  commessa->zona.lettera = testo.empty() ? ' ' : testo[0];
  commessa->zona.impostata = true;
  rileggiLimiti(*commessa);
  // The limit fields exist only in a layout that shows them.
  if (campoLimite) campoLimite->setText(qs(commessa->limite.valore));
  if (campoLimiteVetri) campoLimiteVetri->setText(qs(commessa->limiteVetri.valore));
  if (campoLimite55) campoLimite55->setText(qs(commessa->limite55.valore));
  aggiornaPannelloDati();
  commessa->salvata = false;
  mostraMessaggi();
}

namespace {
void impostaLimiteDa(FinestraCliente& pagina, QLineEdit* campo, limiteTrasmittanza& limite) {
  if (!pagina.modello().linguaItaliana || !campo) return;
  const std::string testo = cp(campo->text());
  if (testo != limite.valore) {
    if (isNumero(testo)) {
      limite.valore = testo;
      limite.norma = "forzato dall'utente";
      limite.impostato = true;
      pagina.commessa->salvata = false;
    } else {
      campo->setText(qs(limite.valore));
      pagina.finestraTotale->rifiutaValore();
      pagina.modello().accoda(pagina.traduci("La misura limite deve essere un numero"), "CF_ERR", 0);
    }
  }
  pagina.aggiornaPannelloDati();
  pagina.mostraMessaggi();
}
}  // namespace

void FinestraCliente::impostaLimite(QLineEdit* campo) { impostaLimiteDa(*this, campo, commessa->limite); }
void FinestraCliente::impostaLimiteVetri(QLineEdit* campo) { impostaLimiteDa(*this, campo, commessa->limiteVetri); }
void FinestraCliente::impostaLimite55(QLineEdit* campo) { impostaLimiteDa(*this, campo, commessa->limite55); }

void FinestraCliente::impostaComune(QLineEdit* campo) {
  if (!modello().linguaItaliana || !campo) return;
  std::string testo;
  if (!finestraTotale->testoDelCampo(campo, testo, [&] { campo->setText(qs(commessa->zona.comune)); }))
    return;
  if (testo == commessa->zona.comune) return;
  commessa->zona.comune = testo;
  commessa->zona.regione.clear();
  commessa->zona.impostata = false;
  for (limiteTrasmittanza* l : {&commessa->limite, &commessa->limiteVetri, &commessa->limite55}) {
    l->valore.clear();
    l->norma.clear();
    l->impostato = false;
  }
  commessa->cercaZonaClimatica();
  aggiornaPannelloDati();
  commessa->salvata = false;
  mostraMessaggi();
}

void FinestraCliente::mostraDatiCommittente() {
  if (finestraDatiCommittente) return;
  auto* finestra = new QWidget(this, Qt::Tool);
  finestra->setObjectName("finestraDatiCommittente");
  finestra->setAttribute(Qt::WA_DeleteOnClose, false);
  finestra->setWindowTitle(qs(traduci("COMM_DATI_COMMITT")));
  // The window covers the upper 0.7 of the right 0.7 of the page; its
  // controls start 4 pixels inside the lower 0.9 of the right 0.9 of the
  // page, as the program has always placed them.
  const QRect r = rect();
  const QRect destra(static_cast<int>(0.3 * r.width()), 0, static_cast<int>(0.7 * r.width()),
                     static_cast<int>(0.7 * r.height()));
  finestra->setGeometry(QRect(mapToGlobal(destra.topLeft()), destra.size()));
  const QRect controlli(static_cast<int>(0.1 * r.width()), static_cast<int>(0.1 * r.height()),
                        static_cast<int>(0.9 * r.width()), static_cast<int>(0.9 * r.height()));
  const QFont& carattere = finestraTotale->caratteri[0];
  piattaforma::DisposizioneRighe righe(controlli.x() + controlli.width(), controlli.x() + 4, controlli.y() + 4, 4, 4);
  auto* e = etichetta(finestra, carattere, qs(traduci("COMM_DATI_DEL_COMMITT")), "etichettaDatiCommittente");
  righe.colloca(e, 200, 20);
  QTextEdit* testo = new piattaforma::CasellaPiuRighe<QTextEdit>(finestra);
  testo->setObjectName("campoDatiCommittente");
  testo->setFont(carattere);
  testo->setAcceptRichText(false);
  piattaforma::mostraNelCampo(testo, qs(commessa->committente));
  piattaforma::PerditaFuoco::collega(testo, [this, testo] { impostaCommittente(testo); });
  righe.colloca(testo, 300, 200);
  auto* ok = new QPushButton(qs(traduci("COMM_OK")), finestra);
  ok->setObjectName("pulsanteOkDatiCommittente");
  ok->setFont(carattere);
  righe.colloca(ok, 30, 20);
  connect(ok, &QPushButton::clicked, this, [this] { chiudiDatiCommittente(); });
  finestraDatiCommittente = finestra;
  finestra->show();
}

void FinestraCliente::chiudiDatiCommittente() {
  if (finestraDatiCommittente) {
    // The text being edited is stored before the window goes.
    if (QWidget* fuoco = finestraDatiCommittente->focusWidget()) fuoco->clearFocus();
    piattaforma::chiudiPannello(finestraDatiCommittente);
  }
  // The data panel is rebuilt whole, its lists with it.
  ricostruisciPannelloDati();
}
