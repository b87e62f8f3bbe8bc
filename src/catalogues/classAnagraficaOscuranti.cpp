#include "catalogues/classAnagraficaOscuranti.h"

#include <limits>
#include <utility>

#include "addon/classTotale.h"
#include "catalogues/fileLista.h"
#include "common/funzioniTesto.h"
#include "platform/file.h"
#include "platform/percorsi.h"

namespace {

const char* const kNomeFile = "oscuranti.xtsl";
const char* const kElementoOscurante = "oscurante";
// The quote module: with it loaded, cost and minimum area are kept in the file.
const char* const kModuloPreventivi = "Preventivi";

int idSuccessivo(int id) { return id < std::numeric_limits<int>::max() ? id + 1 : id; }

// The shutter types whose roller box is kept in the file.
bool tipoConCassonetto(int tipo) { return tipo >= 1 && tipo <= 3; }

void leggiFiglioNumero(const elementoXml& voce, const char* nome, float& valore) {
  std::string testo;
  if (leggiFiglioTesto(voce, nome, testo)) valore = stringToFloat(testo);
}
void leggiFiglioNumero(const elementoXml& voce, const char* nome, int& valore) {
  std::string testo;
  if (leggiFiglioTesto(voce, nome, testo)) valore = stringToInt(testo);
}

// A child element with a text, or an empty one for an empty text.
void aggiungiFiglioTesto(elementoXml& voce, const char* nome, const std::string& testo) {
  elementoXml figlio = voce.aggiungiFiglio(nome);
  if (!testo.empty()) figlio.aggiungiTesto(testo);
}

}  // namespace

classAnagraficaOscuranti::classAnagraficaOscuranti(classTotale* totale)
    : percorso(piattaforma::unisciPercorso("dati", kNomeFile)), totale(totale) {}

void classAnagraficaOscuranti::reimpostaAnagrafica(std::string titolo, std::string percorso) {
  this->titolo = std::move(titolo);
  this->percorso = std::move(percorso);
  prossimoId = 1;
  oscuranti.clear();
}

bool classAnagraficaOscuranti::creaListaVuota(const std::string& percorso) {
  return ::creaListaVuota(totale, famigliaLista::oscuranti, percorso);
}

void classAnagraficaOscuranti::leggiLista() {
  percorso = piattaforma::unisciPercorso(totale ? totale->cartellaDatiInUso() : "dati", kNomeFile);
  elementoXml radice;
  if (!piattaforma::esiste(percorso)) {
    // First use: the list starts empty, and so does its file.
    creaListaVuota(percorso);
  } else if (!apriFileLista(totale, famigliaLista::oscuranti, percorso, radice)) {
    // Reported; the file stays as it is and the list empty.
    return;
  }
  reimpostaAnagrafica(totale ? totale->traduci("ANAGRAFICA_OSCURANTI") : "ANAGRAFICA_OSCURANTI", percorso);
  const bool preventivi = totale && totale->moduloCaricato(kModuloPreventivi);

  for (const elementoXml voce : radice.figli(kElementoOscurante)) {
    // Windows find a shutter by its id: an element without name or id is no item.
    std::string nome, testoId;
    if (!voce.leggiAttributo("nome", nome) || !voce.leggiAttributo("id", testoId)) continue;
    const int id = stringToInt(testoId);
    const int tipo = stringToInt(voce.attributo("tipo"));

    std::string descrizione, disegno;
    leggiFiglioTesto(voce, "descrizione", descrizione);
    leggiFiglioTesto(voce, "disegno", disegno);
    int costo = 0;
    float superficieMinima = 0.5f;
    if (preventivi) {
      leggiFiglioNumero(voce, "costo", costo);
      leggiFiglioNumero(voce, "superficieMinima", superficieMinima);
    }

    int tipoMarcatura = 0;
    bool self = false;
    std::string laboratorio, provaVento;
    const elementoXml marcatura = voce.figlio("marcatura");
    if (!marcatura.vuoto()) {
      tipoMarcatura = stringToInt(marcatura.attributo("tipo"));
      self = marcatura.attributo("self") != "0";
      if (!self) laboratorio = marcatura.attributo("laboratorio");
      // The last wind test with a text counts.
      for (const elementoXml prova : marcatura.figli("prova"))
        if (prova.attributo("nome") == "vento" && prova.numeroTesti() > 0) provaVento = prova.testo(0);
    }

    int tipoCassonetto = 0;
    float altezzaCassonetto = 0;
    float trasmittanzaCassonetto = trasmittanzaCassonettoNonDefinita;
    leggiFiglioNumero(voce, "tipoCassonetto", tipoCassonetto);
    leggiFiglioNumero(voce, "altezzaCassonetto", altezzaCassonetto);
    leggiFiglioNumero(voce, "trasmittanzaCassonetto", trasmittanzaCassonetto);
    const bool presenzaCassonetto = !voce.figlio("presenzaCassonetto").vuoto();

    classOscurante* oscurante = creaOscurante();
    oscurante->impostaDatiOscurante(nome, descrizione, tipo, id, provaVento, tipoMarcatura, self, laboratorio, costo,
                                    superficieMinima, presenzaCassonetto, tipoCassonetto, altezzaCassonetto,
                                    trasmittanzaCassonetto, disegno);
    oscuranti.push_back(oscurante);
    if (id >= prossimoId) prossimoId = idSuccessivo(id);
  }
  // Creating the items cleared it.
  salvata = true;
}

bool classAnagraficaOscuranti::scriviLista() {
  percorso = piattaforma::unisciPercorso(totale ? totale->cartellaDatiInUso() : "dati", kNomeFile);
  elementoXml radice = nuovaRadiceLista(versioneFamiglia(totale, famigliaLista::oscuranti));
  const bool preventivi = totale && totale->moduloCaricato(kModuloPreventivi);
  for (const classOscurante* o : oscuranti) {
    if (!o) continue;
    elementoXml voce = radice.aggiungiFiglio(kElementoOscurante);
    voce.aggiungiAttributo("nome", o->nome)
        .aggiungiAttributo("tipo", intToString(o->tipo))
        .aggiungiAttributo("id", intToString(o->id));
    aggiungiFiglioTesto(voce, "descrizione", o->descrizione);
    if (preventivi) {
      aggiungiFiglioTesto(voce, "costo", intToString(o->costo));
      aggiungiFiglioTesto(voce, "superficieMinima", floatToString(o->superficieMinima));
    }
    if (o->tipoMarcatura != 0) {
      elementoXml marcatura = voce.aggiungiFiglio("marcatura");
      if (o->self) {
        marcatura.aggiungiAttributo("self", "1");
      } else {
        marcatura.aggiungiAttributo("self", "0");
        marcatura.aggiungiAttributo("laboratorio", o->laboratorio);
      }
      marcatura.aggiungiAttributo("tipo", intToString(o->tipoMarcatura));
      elementoXml prova = marcatura.aggiungiFiglio("prova");
      prova.aggiungiAttributo("nome", "vento");
      if (!o->provaVento.empty()) prova.aggiungiTesto(o->provaVento);
    }
    if (tipoConCassonetto(o->tipo)) {
      aggiungiFiglioTesto(voce, "tipoCassonetto", intToString(o->tipoCassonetto));
      if (o->tipoCassonetto == 1 || o->tipoCassonetto == 2) voce.aggiungiFiglio("presenzaCassonetto");
      aggiungiFiglioTesto(voce, "altezzaCassonetto", floatToString(o->altezzaCassonetto));
      aggiungiFiglioTesto(voce, "trasmittanzaCassonetto", floatToString(o->getTrasmittanzaCassonetto(true)));
    }
    aggiungiFiglioTesto(voce, "disegno", o->disegno);
  }
  if (!scriviFileLista(totale, percorso, radice)) return false;
  salvata = true;
  return true;
}

classOscurante* classAnagraficaOscuranti::creaOscurante() {
  creati_.push_back(std::make_unique<classOscurante>(this));
  return creati_.back().get();
}

void classAnagraficaOscuranti::nuovoOscurante() {
  classOscurante* oscurante = creaOscurante();
  oscurante->id = prossimoId;
  prossimoId = idSuccessivo(prossimoId);
  oscuranti.push_back(oscurante);
  salvata = false;
}

void classAnagraficaOscuranti::eliminaOscurante(int indice) {
  if (indice < 0 || indice >= static_cast<int>(oscuranti.size())) return;
  oscuranti.erase(oscuranti.begin() + indice);
  salvata = false;
}

void classAnagraficaOscuranti::duplicaOscurante(int indice) {
  if (indice < 0 || indice >= static_cast<int>(oscuranti.size()) || !oscuranti[static_cast<size_t>(indice)])
    return;
  // A copy of the source: the list grows below.
  const classOscurante sorgente = *oscuranti[static_cast<size_t>(indice)];
  std::string nome;
  for (int n = 1;; ++n) {
    nome = sorgente.nome + "_" + intToString(n);
    bool preso = false;
    for (const classOscurante* o : oscuranti)
      if (o && o->nome == nome) {
        preso = true;
        break;
      }
    if (!preso) break;
  }
  nuovoOscurante();
  classOscurante* copia = oscuranti.back();
  // An unset box transmittance takes the box type's default; without one it
  // stays unset (-1).
  copia->impostaDatiOscurante(nome, sorgente.descrizione, sorgente.tipo, copia->id, sorgente.provaVento,
                              sorgente.tipoMarcatura, sorgente.self, sorgente.laboratorio, sorgente.costo,
                              sorgente.superficieMinima, sorgente.presenzaCassonetto, sorgente.tipoCassonetto,
                              sorgente.altezzaCassonetto, sorgente.getTrasmittanzaCassonetto(false),
                              sorgente.disegno);
}
