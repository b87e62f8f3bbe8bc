// The job-order page: construction, toolbar, selection, work area and
// refreshes; the list of windows/doors and its selection commands.
#include "joborder_ui/FinestraCliente.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include "addon/classTotale.h"
#include "app/FinestraGestoreMessaggi.h"
#include "app/FinestraTotale.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "joborder_ui/FinestraSerramento.h"
#include "platform/dialoghi.h"
#include "platform/gui/disposizioneRighe.h"
#include "platform/gui/perditaFuoco.h"
#include "platform/gui/tendinaDiComando.h"
#include "platform/gui/testiQt.h"

using piattaforma::qs;

namespace {

struct PulsanteBarra {
  int id;
  int immagine;
  const char* testo;
  const char* suggerimento;
  const char* gestore;
  void (FinestraCliente::*comando)();
  int separatoriDopo;
};

// Fixed Italian texts, not translated ("commmessa" as the program writes it).
const PulsanteBarra kPulsanti[] = {
    {FinestraCliente::HOME, 0, "Commessa", "Home commessa", "mostraHomeCommessa", &FinestraCliente::mostraHomeCommessa,
     0},
    {FinestraCliente::SALVA, 1, "Commessa", "Salva/Salva con nome", "pulsanteSalva", &FinestraCliente::pulsanteSalva,
     0},
    {FinestraCliente::APRI, 3, "Commessa", "Apri commmessa esistente", "pulsanteApri", &FinestraCliente::pulsanteApri,
     2},
    {FinestraCliente::ELIMINA, 4, "Selezionato", "Elimina selezionato", "eliminaSelezionato",
     &FinestraCliente::eliminaSelezionato, 0},
    {FinestraCliente::DUPLICA, 5, "Selezionato", "Duplica selezionato", "duplicaSelezionato",
     &FinestraCliente::duplicaSelezionato, 6},
    {FinestraCliente::ARCHIVIA, 7, "Archivia", "Archivia commessa", "archiviaCommessa",
     &FinestraCliente::archiviaCommessa, 0},
};

const int LATO_IMMAGINE = 24;
const int ALTEZZA_BARRA = 50;

}  // namespace

FinestraCliente::FinestraCliente(FinestraTotale* proprietario) : QWidget(proprietario->areaClient) {
  setObjectName("finestraCommessa");
  hide();
  const QSize client = proprietario->dimensioniClient();
  setGeometry(5, 40, client.width() - 10, client.height() - 55);
  // The page takes the focus at each command, so the field being edited
  // stores its value first.
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(true);
  finestraTotale = proprietario;
  commessa = proprietario->modello->commessa;

  barraStrumenti = new QToolBar(this);
  barraStrumenti->setObjectName("barraStrumenti");
  barraStrumenti->setIconSize(QSize(LATO_IMMAGINE, LATO_IMMAGINE));
  barraStrumenti->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  barraStrumenti->setMovable(false);
  barraStrumenti->setFloatable(false);
  for (const PulsanteBarra& p : kPulsanti) {
    const QPixmap immagine =
        proprietario->bitmapToolbar.isNull()
            ? QPixmap()
            : proprietario->bitmapToolbar.copy(p.immagine * LATO_IMMAGINE, 0, LATO_IMMAGINE, LATO_IMMAGINE);
    QAction* a = barraStrumenti->addAction(QIcon(immagine), qs(p.testo));
    a->setObjectName(p.gestore);
    a->setToolTip(qs(p.suggerimento));
    a->setData(p.id);
    const auto comando = p.comando;
    connect(a, &QAction::triggered, this, [this, comando] { (this->*comando)(); });
    azioni_[p.id] = a;
    for (int s = 0; s < p.separatoriDopo; ++s) barraStrumenti->addSeparator();
  }
  barraStrumenti->setFont(proprietario->caratteri[5]);

  selezione = -2;
  listaEspansa = false;
  schedaSerramento = new FinestraSerramento(this);
  schedaSerramento->setGeometry(parteDestra(0.7));

  pannelloDati = new QWidget(this);
  pannelloDati->setObjectName("pannelloDati");
  pannelloLista = new QWidget(this);
  pannelloLista->setObjectName("pannelloLista");
  ricostruisciTutto();
  dimensionaBarra();
  aggiornaPulsanti();
}

FinestraCliente::~FinestraCliente() = default;

classTotale& FinestraCliente::modello() const { return *finestraTotale->modello; }

std::string FinestraCliente::traduci(const std::string& chiave) const { return finestraTotale->traduci(chiave); }

void FinestraCliente::mostraMessaggi() { finestraTotale->finestraMessaggi->mostraMessaggi(); }

bool FinestraCliente::prendiFuoco() {
  // Stored at once, also while another window has the keys (the settings
  // window, whose Save refreshes the page): its loss of the focus to that
  // window stored nothing.
  const unsigned rifiutiPrima = finestraTotale->valoriRifiutati();
  piattaforma::PerditaFuoco::memorizzaCampoIn(this);
  // A field that refused keeps the keys, for the correction.
  if (finestraTotale->valoriRifiutati() != rifiutiPrima) return false;
  QWidget* fuoco = window()->focusWidget();
  if (fuoco && fuoco != this && isAncestorOf(fuoco))
    setFocus(Qt::OtherFocusReason);
  return true;
}

// ---------------------------------------------------------------------------
// Toolbar and selection

void FinestraCliente::aggiornaPulsanti() {
  if (commessa->archiviata) {
    for (int id : {HOME, ELIMINA, DUPLICA, ARCHIVIA}) azioni_[id]->setEnabled(false);
    return;
  }
  for (QAction* a : azioni_) a->setEnabled(true);
  if (selezione == -2) {
    azioni_[DUPLICA]->setEnabled(false);
    azioni_[ELIMINA]->setEnabled(false);
  }
}

void FinestraCliente::selezionaSerramento(int indice) {
  if (indice >= -6 && indice <= -2) {
    selezione = -2;
    visualizzaScheda(false);
    if (pannelloDati) {
      // Back in view after the card: it shows the job order as the card's
      // changes left it (its order proposal, its saved state).
      const bool tornaVisibile = pannelloDati->isHidden();
      pannelloDati->show();
      if (tornaVisibile) aggiornaPannelloDati();
    }
    // The list shows no window/door as chosen any more (a save keeps the
    // list): a click on the one shown before chooses it again.
    if (alberoSerramenti) {
      const auto scelte = alberoSerramenti->selectedItems();
      if (!scelte.isEmpty() && scelte.front() != radiceAlbero) {
        const bool bloccati = alberoSerramenti->blockSignals(true);
        alberoSerramenti->clearSelection();
        alberoSerramenti->blockSignals(bloccati);
      }
    }
  } else {
    selezione = indice;
    if (pannelloDati) pannelloDati->hide();
    aggiornaSchedaSerramento();
    visualizzaScheda(true);
  }
  aggiornaPulsanti();
}

void FinestraCliente::aggiornaSchedaSerramento() {
  aggiornaPulsanti();
  if (selezione != -2) schedaSerramento->ricostruisciScheda();
}

void FinestraCliente::visualizzaScheda(bool mostra) { schedaSerramento->setVisible(mostra && selezione != -2); }

void FinestraCliente::riapplicaSelezione() { selezionaSerramento(selezione); }

void FinestraCliente::aggiornaValoriScheda() {
  if (selezione != -2) schedaSerramento->aggiornaValori();
}

// ---------------------------------------------------------------------------
// Refreshes

void FinestraCliente::aggiornaTutto() {
  aggiornaPulsanti();
  ricostruisciPannelloDati();
  riapplicaSelezione();
  ricostruisciLista();
}

void FinestraCliente::ricostruisciLista() {
  piattaforma::chiudiPannello(pannelloLista);
  alberoSerramenti = nullptr;
  radiceAlbero = nullptr;
  vociSerramenti.clear();
  pannelloLista = new QWidget(this);
  pannelloLista->setObjectName("pannelloLista");
  creaListaSerramenti();
  // Shown once its controls exist, so they show with it.
  pannelloLista->show();
  aggiornaPannelloDati();
}

void FinestraCliente::ricostruisciPannelloDati() {
  // The tab the user was on stays in view: a click meant for it must not
  // land on the other one.
  const int scheda = schedeDati ? schedeDati->currentIndex() : 0;
  piattaforma::chiudiPannello(pannelloDati);
  pulsantiDocumenti.clear();
  pannelloDati = new QWidget(this);
  pannelloDati->setObjectName("pannelloDati");
  creaPannelloDati();
  if (scheda > 0 && scheda < schedeDati->count()) schedeDati->setCurrentIndex(scheda);
  aggiornaPannelloDati();
  // Shown once its controls exist; the card covers the same place while a
  // window/door is selected.
  pannelloDati->setVisible(selezione == -2);
}

void FinestraCliente::ricostruisciTutto() {
  creaListaSerramenti();
  creaPannelloDati();
  aggiornaPannelloDati();
  selezionaSerramento(-2);
}

// ---------------------------------------------------------------------------
// Work area

QRect FinestraCliente::parteDestra(double f) const {
  const int larghezza = width();
  const int altezza = height() - ALTEZZA_BARRA;
  return QRect(static_cast<int>((1 - f) * larghezza), ALTEZZA_BARRA, static_cast<int>(f * larghezza), altezza);
}

QRect FinestraCliente::parteSinistra(double f) const {
  return QRect(0, ALTEZZA_BARRA, static_cast<int>(f * width()), height() - ALTEZZA_BARRA);
}

void FinestraCliente::espandiLista() {
  schedaSerramento->setGeometry(parteDestra(0.4));
  pulsanteEspandi->setText("<");
  listaEspansa = true;
  disponiLista();
  riapplicaSelezione();
}

void FinestraCliente::riduciLista() {
  schedaSerramento->setGeometry(parteDestra(0.7));
  pulsanteEspandi->setText(">");
  listaEspansa = false;
  disponiLista();
  riapplicaSelezione();
}

void FinestraCliente::dimensionaBarra() {
  barraStrumenti->setGeometry(0, 0, width(), barraStrumenti->sizeHint().height());
}

// ---------------------------------------------------------------------------
// List of windows/doors

void FinestraCliente::creaListaSerramenti() {
  const QFont& carattere = finestraTotale->caratteri[0];
  etichettaAggiungi = new QLabel(qs(traduci("COMM_AGG")), pannelloLista);
  etichettaAggiungi->setObjectName("etichettaAggiungi");
  etichettaAggiungi->setFont(carattere);

  comboAggiungi = new QComboBox(pannelloLista);
  comboAggiungi->setObjectName("comboAggiungi");
  comboAggiungi->setFont(carattere);
  comboAggiungi->addItem(QString());
  comboAggiungi->addItem(qs(traduci("COMM_SERRAMENTO")));
  // Only the user's choice in the open list adds: filling and resetting the
  // list run nothing, nor do the wheel and the keys on the closed box.
  piattaforma::tendinaDiComando(comboAggiungi);
  connect(comboAggiungi, qOverload<int>(&QComboBox::activated), this, [this](int) { sceltaAggiunta(); });

  pulsanteEspandi = new QPushButton(listaEspansa ? "<" : ">", pannelloLista);
  pulsanteEspandi->setObjectName("pulsanteEspandi");
  pulsanteEspandi->setFont(carattere);
  // The button's text tells which of the two toggles it runs.
  connect(pulsanteEspandi, &QPushButton::clicked, this, [this] {
    if (listaEspansa)
      riduciLista();
    else
      espandiLista();
  });

  vociSerramenti.clear();
  alberoSerramenti = new QTreeWidget(pannelloLista);
  alberoSerramenti->setObjectName("alberoSerramenti");
  alberoSerramenti->setHeaderHidden(true);
  alberoSerramenti->setRootIsDecorated(true);
  alberoSerramenti->setMouseTracking(true);
  alberoSerramenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
  radiceAlbero = new QTreeWidgetItem(alberoSerramenti, QStringList(qs(traduci("COMM_LISTA_SERRAM"))));
  radiceAlbero->setData(0, Qt::UserRole, -2);
  int i = 0;
  for (classSerramento* s : commessa->serramenti) {
    auto* voce = new QTreeWidgetItem(radiceAlbero, QStringList(qs(s->nome)));
    voce->setData(0, Qt::UserRole, i++);
    vociSerramenti.push_back(voce);
  }
  QTreeWidget* albero = alberoSerramenti;
  connect(albero, &QTreeWidget::itemSelectionChanged, this, [this, albero] { selezioneDaLista(albero); });
  disponiLista();
}

void FinestraCliente::disponiLista() {
  pannelloLista->setGeometry(parteSinistra(listaEspansa ? 0.6 : 0.3));
  const int pw = pannelloLista->width();
  const int ph = pannelloLista->height();
  piattaforma::DisposizioneRighe righe(pw, 4, 10, 4, 10);
  righe.colloca(etichettaAggiungi, 130, 20);
  righe.colloca(comboAggiungi, pw - 154, 20);
  righe.nuovaRiga();
  righe.colloca(alberoSerramenti, pw - 20, ph - 70);
  mostraPrimoSerramento();
  pulsanteEspandi->setGeometry(pw - 14, ph / 2 - 40, 10, 150);
}

void FinestraCliente::mostraPrimoSerramento() {
  if (!vociSerramenti.empty() && alberoSerramenti) alberoSerramenti->scrollToItem(vociSerramenti.front());
}

void FinestraCliente::rinominaInLista(int indice) {
  const auto i = static_cast<size_t>(indice);
  if (indice >= 0 && i < vociSerramenti.size() && i < commessa->serramenti.size())
    vociSerramenti[i]->setText(0, qs(commessa->serramenti[i]->nome));
}

void FinestraCliente::selezioneDaLista(QTreeWidget* albero) {
  // A tree taken out by a rebuild chooses nothing any more.
  if (albero != alberoSerramenti) return;
  const auto scelte = albero->selectedItems();
  if (scelte.isEmpty()) return;
  const int valore = scelte.front()->data(0, Qt::UserRole).toInt();
  if (valore != -2 && (valore < 0 || valore >= static_cast<int>(commessa->serramenti.size()))) return;
  // A field of the card that still holds the keys stores its value for the
  // window/door it shows first. A field that refuses its value does not hold
  // the list back: the refusal put the value held back in the field and
  // said so, and the list shows the choice the click made. A choice made in
  // the list leaves the keys there, so the arrows and letters go on choosing
  // and the card follows.
  piattaforma::conIlFuocoSu(
      albero, this,
      [this, valore] {
        prendiFuoco();
        selezionaSerramento(valore);
      },
      [this] { return alberoSerramenti; });
}

void FinestraCliente::sceltaAggiunta() {
  const std::string testo = piattaforma::cp(comboAggiungi->currentText());
  comboAggiungi->setCurrentIndex(0);
  // The empty entry is no command: the keys stay where they are.
  if (testo != traduci("COMM_SERRAMENTO")) return;
  // As for every command of the page, a field of the card that still holds
  // the keys stores its text first; a refusal there stops the addition. The
  // list is built anew with the window/door added: the keys the choice left
  // on "Aggiungi:" go on to the new one.
  piattaforma::conIlFuocoSu(
      comboAggiungi, this,
      [this] {
        if (prendiFuoco()) aggiungiSerramentoDaLista();
      },
      [this] { return comboAggiungi; });
}

void FinestraCliente::aggiungiSerramentoDaLista() {
  commessa->aggiungiSerramento();
  selezione = static_cast<int>(commessa->serramenti.size()) - 1;
  ricostruisciLista();
  riapplicaSelezione();
  mostraMessaggi();
}

void FinestraCliente::mostraHomeCommessa() {
  if (!prendiFuoco()) return;
  selezionaSerramento(-2);
  ricostruisciLista();
  mostraMessaggi();
}

void FinestraCliente::eliminaSelezionato() {
  if (!prendiFuoco()) return;
  const int s = selezione;
  std::string oggetto;
  std::string nome;
  if (!commessa->indiceNonValido(s)) {
    oggetto = traduci("il serramento");
    nome = commessa->serramenti[commessa->normalizzaIndice(s)]->nome;
  }
  const auto risposta = piattaforma::dialoghi().messaggio(
      traduci("COMM_SIC_CANC_SERR1") + oggetto + " '" + nome + "'?\n" + traduci("COMM_SIC_CANC_SERR2"), traduci("SCH_INF_CONF_ELIM"),
      piattaforma::Pulsanti::SiNo, piattaforma::Icona::Domanda);
  if (risposta == piattaforma::Risposta::Si) {
    commessa->eliminaSerramento(s);
    selezione = -2;
    commessa->salvata = false;
    // The order proposal counts the windows/doors.
    ricalcolaPropostaOrdine();
    ricostruisciLista();
    riapplicaSelezione();
  }
  mostraMessaggi();
}

void FinestraCliente::duplicaSelezionato() {
  if (!prendiFuoco()) return;
  const int s = selezione;
  const size_t prima = commessa->serramenti.size();
  commessa->duplicaSerramento(s);
  if (commessa->serramenti.size() != prima) {
    // A copy is a change to save, and the order proposal counts it.
    commessa->salvata = false;
    ricalcolaPropostaOrdine();
  }
  selezionaSerramento(s);
  ricostruisciLista();
  mostraMessaggi();
}
