// The job order: reset, its list of windows and doors, the supplier boxes and
// the mean transmittances.
#include "joborder/classCommessa.h"

#include <algorithm>

#include "addon/classTotale.h"
#include "catalogues/classOscurante.h"
#include "catalogues/classVetro.h"
#include "common/funzioni.h"
#include "common/funzioniTesto.h"
#include "common/nomiLiberi.h"
#include "fixtures/classInfisso.h"
#include "joborder/classSerramento.h"
#include "platform/file.h"
#include "platform/percorsi.h"
#include "platform/testo.h"

classCommessa::classCommessa(classTotale* totale) : totale(totale) {
  salvata = true;
  reimposta(traduciCon(totale, "COMMESSA"), "");
}

classCommessa::~classCommessa() {
  for (classSerramento* s : serramenti) delete s;
}

bool classCommessa::zoneAttive() const { return totale && totale->linguaItaliana; }

bool classCommessa::usaNumeroCommessa() const {
  return impostazioneVale(totale, "usaNCommessa", "1");
}

void classCommessa::reimposta(std::string nome, std::string percorso) {
  this->nome = std::move(nome);
  this->percorso = std::move(percorso);
  archiviata = false;
  for (classSerramento* s : serramenti) delete s;
  serramenti.clear();
  interoRiservato = 0;
  committente.clear();
  numero.clear();
  dataFatturazione = std::time(nullptr);
  if (zoneAttive()) {
    zona = zonaClimatica();
    limite = limiteTrasmittanza();
    limiteVetri = limiteTrasmittanza();
    limite55 = limiteTrasmittanza();
  }
  scatoleOrdinate.clear();
  scatoleProposte.clear();
  quantitaProposte.clear();
  ordiniFuoriCatalogo.clear();
  fileOrdiniDanneggiato.clear();
  scatoleDigitate.clear();
  archiviataSulDisco = false;
  if (totale && totale->moduloCaricato(NOME_MODULO_ORDINI))
    scatoleOrdinate.assign(totale->prodottiTevo.size(), 0);
}

bool classCommessa::archiviazioneInterrotta() const {
  return !archiviata && archiviataSulDisco && !percorso.empty() && !firmaCommessa.cambiatoSulDisco(percorso);
}

bool classCommessa::indiceNonValido(int indice) { return indice == -2; }

int classCommessa::normalizzaIndice(int indice) {
  if (indice == -2) return -2;
  if (indice >= static_cast<int>(serramenti.size())) return 0;
  return indice;
}

std::vector<int> classCommessa::getScatoleOrdinate() { return scatoleOrdinate; }
std::vector<int> classCommessa::getScatoleProposte() { return scatoleProposte; }
std::vector<float> classCommessa::getQuantitaProposte() { return quantitaProposte; }
void classCommessa::ordinaScatolePerCatalogo() {
  if (totale && scatoleOrdinate.size() < totale->prodottiTevo.size())
    scatoleOrdinate.resize(totale->prodottiTevo.size(), 0);
}

void classCommessa::ordinaScatole(size_t prodotto, int scatole) {
  ordinaScatolePerCatalogo();
  if (prodotto >= scatoleOrdinate.size() || scatoleOrdinate[prodotto] == scatole) return;
  scatoleOrdinate[prodotto] = scatole;
  if (scatoleDigitate.size() <= prodotto) scatoleDigitate.resize(prodotto + 1, false);
  scatoleDigitate[prodotto] = true;
}

void classCommessa::confermaProposta() {
  // A proposal not computed yet (a new job order) or shorter than the
  // catalogue proposes 0 boxes where it has no entry: every product keeps
  // its entry of the order.
  scatoleOrdinate = scatoleProposte;
  ordinaScatolePerCatalogo();
  scatoleDigitate.assign(scatoleOrdinate.size(), true);
}

std::string percorsoBaseCommessa(const std::string& percorso) {
  if (percorso.size() < 4) return percorso;
  return minuscolo(percorso.substr(percorso.size() - 4)) == ".tsl" ? percorso.substr(0, percorso.size() - 4)
                                                                    : percorso;
}

bool baseDeiFileAccanto(const std::string& percorso, std::string& base, std::string* lettere,
                        bool* soloNellaCartella) {
  std::string fine;
  if (!piattaforma::fineDeiCollegamenti(percorso, fine)) {
    base = percorsoBaseCommessa(percorso);
    return true;
  }
  const std::string nonTenute = piattaforma::lettereSenzaCp1252(fine);
  if (!nonTenute.empty()) {
    if (lettere) *lettere = nonTenute;
    if (soloNellaCartella) {
      const size_t barra = fine.find_last_of('/');
      *soloNellaCartella =
          piattaforma::lettereSenzaCp1252(barra == std::string::npos ? fine : fine.substr(barra + 1)).empty();
    }
    return false;
  }
  base = percorsoBaseCommessa(piattaforma::percorsoDaSistema(fine));
  return true;
}

double valoreCommessaNullo() { return 0.0; }

void classCommessa::aggiungiSerramento() {
  serramenti.push_back(new classSerramento(this, 0));
  salvata = false;
}

void classCommessa::eliminaSerramento(int indice) {
  if (indiceNonValido(indice)) return;
  // An index that names no window changes nothing.
  if (indice < 0 || indice >= static_cast<int>(serramenti.size())) return;
  delete serramenti[indice];
  serramenti.erase(serramenti.begin() + indice);
}

void classCommessa::duplicaSerramento(int indice) {
  if (indiceNonValido(indice)) return;
  indice = normalizzaIndice(indice);
  // Past the last window means the first one, which an empty job order does
  // not have: nothing to copy.
  if (indice < 0 || indice >= static_cast<int>(serramenti.size())) return;
  const classSerramento* sorgente = serramenti[indice];

  const std::string nomeCopia = primoNomeLiberoTra(sorgente->nome + "_", serramenti);
  // An id that named nothing when the source was read goes to the copy too,
  // which then writes it back as the source does.
  std::vector<int> idVetri;
  for (size_t i = 0; i < sorgente->vetri.size(); ++i) {
    const classVetro* vetro = sorgente->vetri[i];
    const int nonTrovato =
        i < sorgente->idVetriNonTrovati.size() ? sorgente->idVetriNonTrovati[i] : -1;
    idVetri.push_back(vetro ? vetro->id : nonTrovato);
  }
  const int idInfisso = sorgente->tipoInfisso ? sorgente->tipoInfisso->id : sorgente->idInfissoNonTrovato;
  const int idOscurante =
      sorgente->oscurante ? sorgente->oscurante->id : sorgente->idOscuranteNonTrovato;
  const float spessoreTelaio = sorgente->spessoreTelaio;
  const std::string legno = sorgente->legno;
  const std::string nomeLegnoAggiuntivo = sorgente->nomeLegnoAggiuntivo;
  const std::string apertura = sorgente->apertura;
  const bool ribalta = sorgente->ribalta;
  const bool zanzariera = sorgente->zanzariera;
  const std::vector<classMisura> misure = sorgente->misure;
  const int quantita = sorgente->quantita;

  aggiungiSerramento();
  serramenti.back()->impostaDati(nomeCopia, spessoreTelaio, idVetri, idInfisso, idOscurante, legno,
                                 nomeLegnoAggiuntivo, apertura, ribalta, zanzariera, misure,
                                 quantita);
}

namespace {

// The area-weighted mean over all pieces (0 without area), rounded to 2
// decimals below 1, else to 1. Each piece is added on its own, in single
// precision, as many times as the quantity (at most the largest quantity);
// the window's area and value are asked once.
template <typename Valore>
float mediaPesata(const std::vector<classSerramento*>& serramenti, Valore valore) {
  float totale = 0;
  float area = 0;
  for (classSerramento* s : serramenti) {
    if (s->quantita <= 0) continue;
    const float a = s->calcolaArea(false);
    const float pesato = a * valore(s);
    const int pezzi = std::min(s->quantita, classSerramento::QUANTITA_MASSIMA);
    for (int q = 0; q < pezzi; ++q) {
      totale += pesato;
      area += a;
    }
  }
  if (area == 0) return 0;
  const float media = totale / area;
  return static_cast<float>(arrotonda(media, media < 1 ? 2 : 1));
}

}  // namespace

float classCommessa::trasmittanzaMedia() {
  return mediaPesata(serramenti, [](classSerramento* s) { return s->trasmittanza(); });
}

float classCommessa::trasmittanzaMediaConOscuranti() {
  return mediaPesata(serramenti, [](classSerramento* s) { return s->trasmittanzaConOscurante(); });
}

void classCommessa::rimuoviTipiInfissoNonValidi() {
  for (classSerramento* s : serramenti)
    if (s->tipoInfisso && !s->tipoInfisso->nodiCompleti()) s->tipoInfisso = nullptr;
}
