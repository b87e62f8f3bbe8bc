#include "catalogues/classAnagraficaVetri.h"

#include <limits>
#include <utility>

#include "addon/classTotale.h"
#include "catalogues/classAccessorio.h"
#include "catalogues/fileLista.h"
#include "common/funzioniTesto.h"
#include "platform/file.h"
#include "platform/percorsi.h"

namespace {

const char* const kNomeFile = "vetri.xtsl";
const char* const kElementoVetro = "vetro";
// The quote module: with it loaded, cost and minimum area are kept in the file.
const char* const kModuloPreventivi = "Preventivi";

// The id after the given one, without passing the largest int.
int idSuccessivo(int id) { return id < std::numeric_limits<int>::max() ? id + 1 : id; }

// A number held as the text of a child element; valore untouched without it.
void leggiFiglioNumero(const elementoXml& voce, const char* nome, float& valore) {
  std::string testo;
  if (leggiFiglioTesto(voce, nome, testo)) valore = stringToFloat(testo);
}
void leggiFiglioNumero(const elementoXml& voce, const char* nome, int& valore) {
  std::string testo;
  if (leggiFiglioTesto(voce, nome, testo)) valore = stringToInt(testo);
}

}  // namespace

classAnagraficaVetri::classAnagraficaVetri(classTotale* totale)
    : percorso(piattaforma::unisciPercorso("dati", kNomeFile)), totale(totale) {}

void classAnagraficaVetri::reimpostaAnagrafica(std::string titolo, std::string percorso) {
  this->titolo = std::move(titolo);
  this->percorso = std::move(percorso);
  prossimoId = 0;
  vetri.clear();
}

bool classAnagraficaVetri::creaListaVuota(const std::string& percorso) {
  return ::creaListaVuota(totale, famigliaLista::vetri, percorso);
}

void classAnagraficaVetri::leggiLista() {
  percorso = piattaforma::unisciPercorso(totale ? totale->cartellaDatiInUso() : "dati", kNomeFile);
  elementoXml radice;
  if (!piattaforma::esiste(percorso)) {
    // First use: the list starts empty, and so does its file.
    creaListaVuota(percorso);
  } else if (!apriFileLista(totale, famigliaLista::vetri, percorso, radice)) {
    // Reported; the file stays as it is and the list empty.
    return;
  }
  reimpostaAnagrafica(totale ? totale->traduci("ANAGRAFICA_VETRI") : "ANAGRAFICA_VETRI", percorso);
  const bool preventivi = totale && totale->moduloCaricato(kModuloPreventivi);

  for (const elementoXml voce : radice.figli(kElementoVetro)) {
    // Windows find an infill by its id: an element without name or id is no item.
    std::string nome, testoId;
    if (!voce.leggiAttributo("nome", nome) || !voce.leggiAttributo("id", testoId)) continue;
    const int id = stringToInt(testoId);
    const int ingles = stringToInt(voce.attributo("ingles"));
    const int TBE = stringToInt(voce.attributo("TBE"));

    std::string allegato;
    leggiFiglioTesto(voce, "allegato", allegato);
    float spessore = 0, trasmittanza = 0;
    leggiFiglioNumero(voce, "spessore", spessore);
    leggiFiglioNumero(voce, "trasmittanza", trasmittanza);
    int costo = 0;
    float superficieMinima = 0;
    if (preventivi) {
      leggiFiglioNumero(voce, "costo", costo);
      leggiFiglioNumero(voce, "superficieMinima", superficieMinima);
    }
    int Rw = 0, C = 0, Ctr = 0;
    const elementoXml acustica = voce.figlio("isolamento_acustico");
    if (!acustica.vuoto()) {
      Rw = stringToInt(acustica.attributo("Rw"));
      C = stringToInt(acustica.attributo("C"));
      Ctr = stringToInt(acustica.attributo("Ctr"));
    }
    float lineare = 0;
    int metodo = 0;
    const elementoXml elementoLineare = voce.figlio("trasmittanza_lineare_pers");
    if (!elementoLineare.vuoto() && elementoLineare.numeroTesti() > 0) {
      lineare = stringToFloat(elementoLineare.testo(0));
      metodo = stringToInt(elementoLineare.attributo("metodoTrasmittanzaLineare"));
      if (metodo < 0 || metodo > 2) metodo = 0;
    }

    classVetro* vetro = creaVetro();
    vetro->impostaDatiVetro(nome, id, ingles, trasmittanza, Rw, C, Ctr, TBE, allegato, spessore, lineare, metodo,
                            costo, superficieMinima);
    vetri.push_back(vetro);
    if (id >= prossimoId) prossimoId = idSuccessivo(id);
  }
  // Creating the items cleared it.
  salvata = true;
}

bool classAnagraficaVetri::scriviLista() {
  percorso = piattaforma::unisciPercorso(totale ? totale->cartellaDatiInUso() : "dati", kNomeFile);
  elementoXml radice = nuovaRadiceLista(versioneFamiglia(totale, famigliaLista::vetri));
  const bool preventivi = totale && totale->moduloCaricato(kModuloPreventivi);
  for (classVetro* v : vetri) {
    if (!v) continue;
    if (!v->isVetro()) v->ingles = 0;
    elementoXml voce = radice.aggiungiFiglio(kElementoVetro);
    voce.aggiungiAttributo("nome", v->nome)
        .aggiungiAttributo("id", intToString(v->id))
        .aggiungiAttributo("ingles", intToString(v->ingles))
        .aggiungiAttributo("TBE", intToString(v->TBE));
    if (!v->allegato.empty()) voce.aggiungiFiglio("allegato").aggiungiTesto(v->allegato);
    if (v->TBE == tipoPannelloLegno)
      voce.aggiungiFiglio("spessore").aggiungiTesto(floatToString(v->spessore));
    else
      voce.aggiungiFiglio("trasmittanza").aggiungiTesto(floatToString(v->trasmittanzaVetro(legnoDuro)));
    if (preventivi) {
      voce.aggiungiFiglio("costo").aggiungiTesto(intToString(v->costo));
      voce.aggiungiFiglio("superficieMinima").aggiungiTesto(floatToString(v->superficieMinima));
    }
    voce.aggiungiFiglio("isolamento_acustico")
        .aggiungiAttributo("Rw", intToString(v->Rw))
        .aggiungiAttributo("C", intToString(v->C))
        .aggiungiAttributo("Ctr", intToString(v->Ctr));
    // The item's own value, whatever the method: what is read back is what
    // was there (0 = none, the kind's default applies).
    voce.aggiungiFiglio("trasmittanza_lineare_pers")
        .aggiungiAttributo("metodoTrasmittanzaLineare", intToString(v->metodoTrasmittanzaLineare))
        .aggiungiTesto(floatToString(v->trasmittanza_lineare_pers));
  }
  if (!scriviFileLista(totale, percorso, radice)) return false;
  salvata = true;
  return true;
}

classVetro* classAnagraficaVetri::creaVetro() {
  creati_.push_back(std::make_unique<classVetro>(this));
  return creati_.back().get();
}

void classAnagraficaVetri::nuovoVetro() {
  classVetro* vetro = creaVetro();
  vetro->id = prossimoId;
  prossimoId = idSuccessivo(prossimoId);
  vetri.push_back(vetro);
  salvata = false;
}

void classAnagraficaVetri::eliminaVetro(int indice) {
  if (indice < 0 || indice >= static_cast<int>(vetri.size())) return;
  vetri.erase(vetri.begin() + indice);
  salvata = false;
}

void classAnagraficaVetri::duplicaVetro(int indice) {
  if (indice < 0 || indice >= static_cast<int>(vetri.size()) || !vetri[static_cast<size_t>(indice)]) return;
  // A copy of the source: the list grows below.
  const classVetro sorgente = *vetri[static_cast<size_t>(indice)];
  std::string nome;
  for (int n = 1;; ++n) {
    nome = sorgente.nome + "_" + intToString(n);
    bool preso = false;
    for (const classVetro* v : vetri)
      if (v && v->nome == nome) {
        preso = true;
        break;
      }
    if (!preso) break;
  }
  nuovoVetro();
  classVetro* copia = vetri.back();
  copia->impostaDatiVetro(nome, copia->id, sorgente.ingles, sorgente.trasmittanza, sorgente.Rw, sorgente.C,
                          sorgente.Ctr, sorgente.TBE, sorgente.allegato, sorgente.spessore,
                          sorgente.trasmittanza_lineare_pers, sorgente.metodoTrasmittanzaLineare, sorgente.costo,
                          sorgente.superficieMinima);
}
