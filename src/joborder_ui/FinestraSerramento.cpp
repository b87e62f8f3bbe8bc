#include "joborder_ui/FinestraSerramento.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <locale>
#include <sstream>

#include "addon/classTotale.h"
#include "app/FinestraGestoreMessaggi.h"
#include "app/FinestraTotale.h"
#include "common/funzioniTesto.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "joborder_ui/FinestraCliente.h"
#include "joborder_ui/controlliPagina.h"
#include "platform/dialoghi.h"
#include "platform/gui/disposizioneRighe.h"
#include "platform/gui/perditaFuoco.h"
#include "platform/gui/testiQt.h"

using piattaforma::cp;
using piattaforma::qs;

namespace {

// The number at the start of a text, as a stream extracts it ("." as decimal
// point whatever the locale): false when there is none (an empty text, a lone
// sign or point) or it does not fit.
template <typename T>
bool numeroIniziale(const std::string& testo, T& valore) {
  std::istringstream flusso(testo);
  flusso.imbue(std::locale::classic());
  T letto{};
  if (!(flusso >> letto)) return false;
  valore = letto;
  return true;
}

// A quantity that is a number but above the largest quantity, also one
// beyond the int range (a text starting with a digit that does not extract).
bool quantitaOltreIlMassimo(const std::string& testo) {
  if (testo.empty() || testo[0] < '0' || testo[0] > '9') return false;
  int valore = 0;
  return !numeroIniziale(testo, valore) || valore > classSerramento::QUANTITA_MASSIMA;
}

// The measure at place k of the card's n measures: measure 1 first, then 0,
// then 2, 3, ...
size_t misuraAlPosto(size_t k, size_t n) { return (n >= 2 && k < 2) ? 1 - k : k; }

}  // namespace

FinestraSerramento::FinestraSerramento(FinestraCliente* pagina) : QWidget(pagina), finestraCliente(pagina) {
  setObjectName("schedaSerramento");
  pannelloEsterno = new QWidget(this);
  pannelloInterno = new QWidget(pannelloEsterno);
  ricostruisciScheda();
}

FinestraSerramento::~FinestraSerramento() = default;

bool FinestraSerramento::selezioneValida() const {
  const int s = finestraCliente->selezione;
  return s >= 0 && s < static_cast<int>(finestraCliente->commessa->serramenti.size());
}

classSerramento* FinestraSerramento::serramentoCorrente() {
  return selezioneValida() ? finestraCliente->commessa->serramenti[finestraCliente->selezione] : nullptr;
}

void FinestraSerramento::ricostruisciScheda() {
  piattaforma::chiudiPannello(pannelloInterno);
  piattaforma::chiudiPannello(pannelloEsterno);
  etichetteMisure.clear();
  campiMisure.clear();
  campoNome = campoQuantita = campoSpessoreTelaio = nullptr;
  etichettaQuantita = etichettaTipoInfisso = etichettaSpessoreTelaio = nullptr;
  comboTipoInfisso = nullptr;

  pannelloEsterno = new QWidget(this);
  pannelloEsterno->setObjectName("pannelloEsterno");
  pannelloEsterno->setGeometry(0, 0, width(), height());
  pannelloInterno = new QWidget(pannelloEsterno);
  pannelloInterno->setObjectName("pannelloInterno");
  pannelloInterno->setGeometry(0, 0, width(), height());
  if (selezioneValida()) {
    creaControlli();
    disponiControlli();
    mostraDatiSerramento();
  }
  // Shown once the controls exist, so they show with them.
  pannelloInterno->show();
  pannelloEsterno->show();
}

void FinestraSerramento::creaControlli() {
  const QFont& carattere = finestraCliente->finestraTotale->caratteri[0];
  auto traduci = [this](const std::string& chiave) { return finestraCliente->traduci(chiave); };
  QWidget* p = pannelloInterno;

  campoNome = campoTesto(p, carattere, "campoNome");
  piattaforma::PerditaFuoco::collega(campoNome, [this] { modificaNome(); });

  etichettaQuantita = etichetta(p, carattere, qs(traduci("Quantita") + ": "), "etichettaQuantita");
  campoQuantita = campoTesto(p, carattere, "campoQuantita");
  piattaforma::PerditaFuoco::collega(campoQuantita, [this] { modificaQuantita(); });

  etichettaTipoInfisso = etichetta(p, carattere, qs(traduci("SCH_SERR_TIPO_INF") + ":"), "etichettaTipoInfisso");
  comboTipoInfisso = new QComboBox(p);
  comboTipoInfisso->setObjectName("comboTipoInfisso");
  comboTipoInfisso->setFont(carattere);
  // Only the user's choice runs the handler, not the filling.
  connect(comboTipoInfisso, qOverload<int>(&QComboBox::activated), this, [this](int) { modificaTipoInfisso(); });

  etichettaSpessoreTelaio =
      etichetta(p, carattere, qs(traduci("Spessore telaio(mm):")), "etichettaSpessoreTelaio");
  campoSpessoreTelaio = campoTesto(p, carattere, "campoSpessoreTelaio");
  piattaforma::PerditaFuoco::collega(campoSpessoreTelaio, [this] { modificaSpessoreTelaio(); });

  const auto& misure = serramentoCorrente()->misure;
  const size_t n = misure.size();
  campiMisure.assign(n, nullptr);
  for (size_t j = 0; j < n; ++j) {
    etichetteMisure.push_back(etichetta(p, carattere, qs(misure[j].nome + " (mm):"),
                                             ("etichettaMisura" + std::to_string(j)).c_str()));
  }
  // Fields in display order.
  for (size_t k = 0; k < n; ++k) {
    const size_t j = misuraAlPosto(k, n);
    QLineEdit* campo = campoTesto(p, carattere, ("campoMisura" + std::to_string(j)).c_str());
    campiMisure[j] = campo;
    piattaforma::PerditaFuoco::collega(campo, [this, campo] { modificaMisura(campo); });
  }
}

void FinestraSerramento::disponiControlli() {
  piattaforma::DisposizioneRighe righe(pannelloInterno->width(), 10, 10, 10, 10);
  righe.cella(10, 10);
  righe.nuovaRiga();
  righe.colloca(campoNome, 500, 20);
  righe.nuovaRiga();
  righe.colloca(etichettaQuantita, 200, 20);
  righe.colloca(campoQuantita, 100, 20);
  righe.nuovaRiga();
  righe.colloca(etichettaTipoInfisso, 100, 20);
  righe.colloca(comboTipoInfisso, 390, 25);
  righe.nuovaRiga();
  righe.colloca(etichettaSpessoreTelaio, 120, 20);
  righe.colloca(campoSpessoreTelaio, 50, 20);
  righe.nuovaRiga();
  const size_t n = campiMisure.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t j = misuraAlPosto(k, n);
    QLabel* etichetta = etichetteMisure[j];
    const int larghezzaTesto = QFontMetrics(etichetta->font()).horizontalAdvance(etichetta->text());
    righe.colloca(etichetta, std::max(200, larghezzaTesto), 20);
    righe.colloca(campiMisure[j], 100, 20);
    righe.nuovaRiga();
  }
  update();
}

void FinestraSerramento::mostraDatiSerramento() {
  classSerramento* s = serramentoCorrente();
  if (!s || !campoNome) return;
  piattaforma::mostraNelCampo(campoNome, qs(s->nome));
  piattaforma::mostraNelCampo(campoSpessoreTelaio, qs(floatToString(s->spessoreTelaio)));
  piattaforma::mostraNelCampo(campoQuantita, qs(intToString(s->quantita)));

  classTotale& modello = finestraCliente->modello();
  comboTipoInfisso->clear();
  if (modello.anagraficaInfissi) {
    for (classInfisso* i : modello.anagraficaInfissi->infissi)
      if (i->inUso && i->nodiCompleti()) comboTipoInfisso->addItem(qs(i->nome));
  }
  comboTipoInfisso->setCurrentIndex(-1);
  // A window/door whose fixture type was not found shows no choice, and
  // the measures it keeps.
  classInfisso* ultimo = nullptr;
  if (s->tipoInfisso && modello.anagraficaInfissi)
    for (classInfisso* i : modello.anagraficaInfissi->infissi)
      if (i->id == s->tipoInfisso->id) ultimo = i;
  if (ultimo) {
    const QString nome = qs(ultimo->nome);
    for (int k = 0; k < comboTipoInfisso->count(); ++k)
      if (comboTipoInfisso->itemText(k) == nome) comboTipoInfisso->setCurrentIndex(k);
  }
  for (size_t j = 0; j < campiMisure.size() && j < s->misure.size(); ++j)
    piattaforma::mostraNelCampo(campiMisure[j], qs(floatToString(s->misure[j].valore)));
}

void FinestraSerramento::aggiornaValori() { mostraDatiSerramento(); }

// ---------------------------------------------------------------------------
// Field handlers. A handler that runs while the page has no valid selection
// (a field left after the selection was dropped) touches no window/door.

void FinestraSerramento::rifiuta(QLineEdit* campo, const std::string& valore, const char* chiave) {
  piattaforma::mostraNelCampo(campo, qs(valore));
  finestraCliente->finestraTotale->rifiutaValore();
  piattaforma::dialoghi().messaggio(finestraCliente->traduci(chiave), finestraCliente->traduci("SCH_SERR_ERR"),
                                    piattaforma::Pulsanti::Ok, piattaforma::Icona::Informazione);
}

void FinestraSerramento::modificaNome() {
  classSerramento* s = serramentoCorrente();
  std::string testo;
  if (s && campoNome &&
      finestraCliente->finestraTotale->testoDelCampo(
          campoNome, testo, [&] { piattaforma::mostraNelCampo(campoNome, qs(s->nome)); }, "SCH_SERR_ERR")) {
    if (testo != s->nome) {
      bool doppio = false;
      for (classSerramento* altro : finestraCliente->commessa->serramenti)
        if (altro != s && altro->nome == testo) doppio = true;
      if (doppio) {
        rifiuta(campoNome, s->nome, "SCH_SERR_GIA_SERR");
      } else {
        s->nome = testo;
        finestraCliente->commessa->salvata = false;
        // The entry is renamed where it stands: a click that took the keys
        // from this field reaches the control it was aimed at, and the list
        // stays as the user left it.
        finestraCliente->rinominaInLista(finestraCliente->selezione);
      }
    }
  }
  finestraCliente->mostraMessaggi();
}

void FinestraSerramento::modificaQuantita() {
  classSerramento* s = serramentoCorrente();
  if (s && campoQuantita) {
    const std::string testo = cp(campoQuantita->text());
    if (!isNumero(testo) || quantitaOltreIlMassimo(testo)) {
      // The field shows what the window/door holds.
      rifiuta(campoQuantita, intToString(s->quantita), "La quantità deve essere un numero");
    } else {
      int valore = s->quantita;
      numeroIniziale(testo, valore);
      // The field shows what was stored ("2.000" stores 2, not two thousand).
      piattaforma::mostraNelCampo(campoQuantita, qs(intToString(valore)));
      if (valore != s->quantita) {
        s->quantita = valore;
        finestraCliente->commessa->salvata = false;
        finestraCliente->ricalcolaPropostaOrdine();
      }
    }
  }
  finestraCliente->mostraMessaggi();
}

void FinestraSerramento::modificaSpessoreTelaio() {
  classSerramento* s = serramentoCorrente();
  if (s && campoSpessoreTelaio) {
    const std::string testo = cp(campoSpessoreTelaio->text());
    if (!isNumeroInIntervallo(testo)) {
      rifiuta(campoSpessoreTelaio, floatToString(s->spessoreTelaio), "Questa misura deve essere un numero");
    } else {
      const float valore = stringToFloat(testo);
      if (valore != s->spessoreTelaio) {
        s->spessoreTelaio = valore;
        finestraCliente->commessa->salvata = false;
      }
      mostraDatiSerramento();
    }
  }
  finestraCliente->mostraMessaggi();
}

void FinestraSerramento::modificaMisura(QLineEdit* campo) {
  const auto pos = std::find(campiMisure.begin(), campiMisure.end(), campo);
  if (pos == campiMisure.end()) return;
  const size_t j = static_cast<size_t>(pos - campiMisure.begin());
  classSerramento* s = serramentoCorrente();
  if (s && j < s->misure.size()) {
    const std::string testo = cp(campo->text());
    if (!isNumeroInIntervallo(testo)) {
      rifiuta(campo, floatToString(s->misure[j].valore), "La larghezza deve essere un numero");
    } else {
      float valore = s->misure[j].valore;
      numeroIniziale(testo, valore);
      piattaforma::mostraNelCampo(campo, qs(floatToString(valore)));
      if (valore != s->misure[j].valore) {
        s->misure[j].valore = valore;
        finestraCliente->commessa->salvata = false;
        finestraCliente->ricalcolaPropostaOrdine();
      }
    }
  }
  finestraCliente->mostraMessaggi();
}

void FinestraSerramento::modificaTipoInfisso() {
  // The list turns only while it has the focus (the mouse wheel needs it
  // too), so a field has stored its text on leaving; a field that still holds
  // the keys stores it now, before the card is rebuilt. Its handler may fill
  // the card again, the list with it: the choice is read first.
  const std::string testo = comboTipoInfisso ? cp(comboTipoInfisso->currentText()) : std::string();
  piattaforma::PerditaFuoco::memorizzaCampoIn(this);
  classSerramento* s = serramentoCorrente();
  if (s && comboTipoInfisso) {
    classTotale& modello = finestraCliente->modello();
    const classInfisso* prima = s->tipoInfisso;
    const size_t vetriPrima = s->vetri.size();
    const std::vector<classMisura> misurePrima = s->misure;
    if (modello.anagraficaInfissi) {
      // No early stop: with several types of one name the last accepted stays.
      const std::vector<classInfisso*> infissi = modello.anagraficaInfissi->infissi;
      for (classInfisso* i : infissi)
        if (i->nome == testo) s->impostaTipoInfisso(i->id);
    }
    // The type it had, chosen again, is no change.
    auto stessaMisura = [](const classMisura& a, const classMisura& b) {
      return a.nome == b.nome && a.valore == b.valore && a.UM == b.UM;
    };
    const bool cambiato = s->tipoInfisso != prima || s->vetri.size() != vetriPrima ||
                          !std::equal(s->misure.begin(), s->misure.end(), misurePrima.begin(), misurePrima.end(),
                                      stessaMisura);
    if (cambiato) finestraCliente->commessa->salvata = false;
    finestraCliente->ricalcolaPropostaOrdine();
    // The combo whose signal is running goes with the old panel, deferred.
    // The keys it held come back to the new one, so Tab goes on within the
    // card and a key goes on working there.
    piattaforma::conIlFuocoSu(
        comboTipoInfisso, finestraCliente, [this] { ricostruisciScheda(); }, [this] { return comboTipoInfisso; });
  }
  finestraCliente->mostraMessaggi();
}
