/*
 * Reads and writes the glass list file through the shared listaAnagrafica helpers, with callbacks
 * that turn an item element into a classVetro and back. Items are made by creaVetro and kept in
 * creati_, so removing one from vetri leaves it valid. Cost and minimum area travel only when
 * preventivi is set.
 */
#include "catalogues/classAnagraficaVetri.h"

#include <utility>

#include "addon/classTotale.h"
#include "catalogues/classAccessorio.h"
#include "catalogues/fileLista.h"
#include "catalogues/listaAnagrafica.h"
#include "common/funzioniTesto.h"
#include "platform/percorsi.h"


namespace {

const listaAnagrafica::descrizioneLista kLista = {famigliaLista::vetri, "vetri.xtsl", "ANAGRAFICA_VETRI"};

}  // namespace

classAnagraficaVetri::classAnagraficaVetri(classTotale* totale)
    : percorso(piattaforma::unisciPercorso("dati", kLista.nomeFile)), totale(totale) {}

void classAnagraficaVetri::reimpostaAnagrafica(std::string titolo, std::string percorso) {
  this->titolo = std::move(titolo);
  this->percorso = std::move(percorso);
  // The next new item gets id 0.
  prossimoId = 0;
  vetri.clear();
}

bool classAnagraficaVetri::creaListaVuota(const std::string& percorso) {
  return ::creaListaVuota(totale, kLista.famiglia, percorso);
}

void classAnagraficaVetri::leggiLista() {
  listaAnagrafica::leggi(*this, kLista, vetri,
                         [this](const elementoXml& voce, const std::string& nome, int id, bool preventivi) {
    const int ingles = stringToInt(voce.attributo("ingles"));
    const int TBE = stringToInt(voce.attributo("TBE"));

    std::string allegato;
    leggiFiglioTesto(voce, "allegato", allegato);
    // Both are read whichever is present; the writer stores thickness only for wood panels and
    // transmittance for the rest, so the other value reads back as 0.
    float spessore = 0, trasmittanza = 0;
    leggiFiglioDecimale(voce, "spessore", spessore);
    leggiFiglioDecimale(voce, "trasmittanza", trasmittanza);
    int costo = 0;
    float superficieMinima = 0;
    if (preventivi) {
      leggiFiglioIntero(voce, "costo", costo);
      leggiFiglioDecimale(voce, "superficieMinima", superficieMinima);
    }
    // Acoustic values stay 0 when the element is missing.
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
    std::string testoLineare;
    // Linear transmittance and method are taken only when the element has text; a method outside
    // 0–2, say 5, becomes 0.
    if (elementoLineare.leggiTesto(testoLineare)) {
      lineare = stringToFloat(testoLineare);
      metodo = stringToInt(elementoLineare.attributo("metodoTrasmittanzaLineare"));
      if (metodo < 0 || metodo > 2) metodo = 0;
    }

    classVetro* vetro = creaVetro();
    vetro->impostaDatiVetro(nome, id, ingles, trasmittanza, Rw, C, Ctr, TBE, allegato, spessore, lineare, metodo,
                            costo, superficieMinima);
    return vetro;
  });
}

bool classAnagraficaVetri::scriviLista() {
  return listaAnagrafica::scrivi(*this, kLista, vetri, [](elementoXml& voce, classVetro& v, bool preventivi) {
    // An item that is not glass gets ingles set to 0 in memory as well as in the file.
    if (!v.isVetro()) v.ingles = 0;
    voce.aggiungiAttributo("nome", v.nome)
        .aggiungiAttributo("id", intToString(v.id))
        .aggiungiAttributo("ingles", intToString(v.ingles))
        .aggiungiAttributo("TBE", intToString(v.TBE));
    // An empty attachment writes no child, and the reader then leaves it empty.
    if (!v.allegato.empty()) voce.aggiungiFiglio("allegato").aggiungiTesto(v.allegato);
    if (v.TBE == tipoPannelloLegno)
      voce.aggiungiFiglio("spessore").aggiungiTesto(floatToString(v.spessore));
    else
      voce.aggiungiFiglio("trasmittanza").aggiungiTesto(floatToString(v.trasmittanzaVetro(legnoDuro)));
    if (preventivi) {
      voce.aggiungiFiglio("costo").aggiungiTesto(intToString(v.costo));
      voce.aggiungiFiglio("superficieMinima").aggiungiTesto(floatToString(v.superficieMinima));
    }
    // Acoustic values are always written, zeros included.
    voce.aggiungiFiglio("isolamento_acustico")
        .aggiungiAttributo("Rw", intToString(v.Rw))
        .aggiungiAttributo("C", intToString(v.C))
        .aggiungiAttributo("Ctr", intToString(v.Ctr));
    // The item's own value, whatever the method: what is read back is what
    // was there (0 = none, the kind's default applies).
    voce.aggiungiFiglio("trasmittanza_lineare_pers")
        .aggiungiAttributo("metodoTrasmittanzaLineare", intToString(v.metodoTrasmittanzaLineare))
        .aggiungiTesto(floatToString(v.trasmittanza_lineare_pers));
  });
}

// Each item lives in creati_ until the list is destroyed.
classVetro* classAnagraficaVetri::creaVetro() {
  creati_.push_back(std::make_unique<classVetro>(this));
  return creati_.back().get();
}

void classAnagraficaVetri::nuovoVetro() { listaAnagrafica::aggiungiNuova(*this, vetri, creaVetro()); }

void classAnagraficaVetri::eliminaVetro(int indice) { listaAnagrafica::elimina(*this, vetri, indice); }

void classAnagraficaVetri::duplicaVetro(int indice) {
  const classVetro* voce = listaAnagrafica::voceAllIndice(vetri, indice);
  if (!voce) return;
  // A copy of the source: the list grows below.
  const classVetro sorgente = *voce;
  // The copy's name is chosen before the new item is appended.
  const std::string nome = listaAnagrafica::nomeCopia(vetri, sorgente.nome);
  nuovoVetro();
  classVetro* copia = vetri.back();
  // The new item keeps its own id; the stored transmittance and every other value come from the
  // source.
  copia->impostaDatiVetro(nome, copia->id, sorgente.ingles, sorgente.trasmittanza, sorgente.Rw, sorgente.C,
                          sorgente.Ctr, sorgente.TBE, sorgente.allegato, sorgente.spessore,
                          sorgente.trasmittanza_lineare_pers, sorgente.metodoTrasmittanzaLineare, sorgente.costo,
                          sorgente.superficieMinima);
}
