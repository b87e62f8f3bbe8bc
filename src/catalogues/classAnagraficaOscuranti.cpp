/*
 * Reads and writes the shutter list file through the shared listaAnagrafica helpers, supplying
 * per-item callbacks that turn an item element into a classOscurante and back. Every item comes
 * from creaOscurante, whose creati_ keeps it alive after it leaves oscuranti, so pointers held
 * elsewhere stay valid. Cost and minimum area are read and written only when the helpers pass
 * preventivi. Duplication copies the source's values, appends a new item and fills it in.
 */
#include "catalogues/classAnagraficaOscuranti.h"

#include <utility>

#include "addon/classTotale.h"
#include "catalogues/fileLista.h"
#include "catalogues/listaAnagrafica.h"
#include "common/funzioniTesto.h"
#include "platform/percorsi.h"


namespace {

// Family, file name and title key of this list, used by every read, write and empty-file creation.
const listaAnagrafica::descrizioneLista kLista = {famigliaLista::oscuranti, "oscuranti.xtsl",
                                                  "ANAGRAFICA_OSCURANTI"};

// The shutter types whose roller box is kept in the file.
bool tipoConCassonetto(int tipo) { return tipo >= 1 && tipo <= 3; }

}  // namespace

// The path starts as "dati" joined with the list's file name.
classAnagraficaOscuranti::classAnagraficaOscuranti(classTotale* totale)
    : percorso(piattaforma::unisciPercorso("dati", kLista.nomeFile)), totale(totale) {}

void classAnagraficaOscuranti::reimpostaAnagrafica(std::string titolo, std::string percorso) {
  this->titolo = std::move(titolo);
  this->percorso = std::move(percorso);
  // The next new item gets id 1 again.
  prossimoId = 1;
  // Only the pointers are dropped; the items stay owned by creati_.
  oscuranti.clear();
}

bool classAnagraficaOscuranti::creaListaVuota(const std::string& percorso) {
  return ::creaListaVuota(totale, kLista.famiglia, percorso);
}

void classAnagraficaOscuranti::leggiLista() {
  listaAnagrafica::leggi(*this, kLista, oscuranti,
                         [this](const elementoXml& voce, const std::string& nome, int id, bool preventivi) {
    const int tipo = stringToInt(voce.attributo("tipo"));

    std::string descrizione, disegno;
    leggiFiglioTesto(voce, "descrizione", descrizione);
    leggiFiglioTesto(voce, "disegno", disegno);
    int costo = 0;
    // When costs are not read, the item gets cost 0 and minimum area 0.5.
    float superficieMinima = 0.5f;
    if (preventivi) {
      leggiFiglioIntero(voce, "costo", costo);
      leggiFiglioDecimale(voce, "superficieMinima", superficieMinima);
    }

    int tipoMarcatura = 0;
    bool self = false;
    std::string laboratorio, provaVento;
    const elementoXml marcatura = voce.figlio("marcatura");
    if (!marcatura.vuoto()) {
      tipoMarcatura = stringToInt(marcatura.attributo("tipo"));
      // Self-certified unless the attribute reads "0"; the laboratory is taken only when not self,
      // as the writer stores it.
      self = marcatura.attributo("self") != "0";
      if (!self) laboratorio = marcatura.attributo("laboratorio");
      // The last wind test with a text counts.
      for (const elementoXml prova : marcatura.figli("prova"))
        if (prova.attributo("nome") == "vento") prova.leggiTesto(provaVento);
    }

    int tipoCassonetto = 0;
    float altezzaCassonetto = 0;
    // A missing box transmittance child leaves the transmittance in its unset state.
    float trasmittanzaCassonetto = trasmittanzaCassonettoNonDefinita;
    leggiFiglioIntero(voce, "tipoCassonetto", tipoCassonetto);
    leggiFiglioDecimale(voce, "altezzaCassonetto", altezzaCassonetto);
    leggiFiglioDecimale(voce, "trasmittanzaCassonetto", trasmittanzaCassonetto);
    // Presence is the child element's existence, whatever its content; the writer adds it only for
    // box types 1 and 2.
    const bool presenzaCassonetto = !voce.figlio("presenzaCassonetto").vuoto();

    classOscurante* oscurante = creaOscurante();
    oscurante->impostaDatiOscurante(nome, descrizione, tipo, id, provaVento, tipoMarcatura, self, laboratorio, costo,
                                    superficieMinima, presenzaCassonetto, tipoCassonetto, altezzaCassonetto,
                                    trasmittanzaCassonetto, disegno);
    return oscurante;
  });
}

bool classAnagraficaOscuranti::scriviLista() {
  return listaAnagrafica::scrivi(*this, kLista, oscuranti,
                                 [](elementoXml& voce, const classOscurante& o, bool preventivi) {
    voce.aggiungiAttributo("nome", o.nome)
        .aggiungiAttributo("tipo", intToString(o.tipo))
        .aggiungiAttributo("id", intToString(o.id));
    aggiungiFiglioTesto(voce, "descrizione", o.descrizione);
    if (preventivi) {
      aggiungiFiglioTesto(voce, "costo", intToString(o.costo));
      aggiungiFiglioTesto(voce, "superficieMinima", floatToString(o.superficieMinima));
    }
    // The marking is written only for a non-zero marking type, so a type 0 item reads back with no
    // self flag, laboratory or wind test.
    if (o.tipoMarcatura != 0) {
      elementoXml marcatura = voce.aggiungiFiglio("marcatura");
      if (o.self) {
        marcatura.aggiungiAttributo("self", "1");
      } else {
        marcatura.aggiungiAttributo("self", "0");
        marcatura.aggiungiAttributo("laboratorio", o.laboratorio);
      }
      marcatura.aggiungiAttributo("tipo", intToString(o.tipoMarcatura));
      elementoXml prova = marcatura.aggiungiFiglio("prova");
      prova.aggiungiAttributo("nome", "vento");
      // An empty wind test writes no text, and the reader then leaves provaVento empty.
      if (!o.provaVento.empty()) prova.aggiungiTesto(o.provaVento);
    }
    // Box data is written only for shutter types 1 to 3; other types read back with box type 0,
    // height 0 and an unset transmittance.
    if (tipoConCassonetto(o.tipo)) {
      aggiungiFiglioTesto(voce, "tipoCassonetto", intToString(o.tipoCassonetto));
      if (o.tipoCassonetto == 1 || o.tipoCassonetto == 2) voce.aggiungiFiglio("presenzaCassonetto");
      aggiungiFiglioTesto(voce, "altezzaCassonetto", floatToString(o.altezzaCassonetto));
      aggiungiFiglioTesto(voce, "trasmittanzaCassonetto", floatToString(o.getTrasmittanzaCassonetto(true)));
    }
    aggiungiFiglioTesto(voce, "disegno", o.disegno);
  });
}

// Each item is held by a unique_ptr in creati_ until the list itself is destroyed.
classOscurante* classAnagraficaOscuranti::creaOscurante() {
  creati_.push_back(std::make_unique<classOscurante>(this));
  return creati_.back().get();
}

void classAnagraficaOscuranti::nuovoOscurante() { listaAnagrafica::aggiungiNuova(*this, oscuranti, creaOscurante()); }

void classAnagraficaOscuranti::eliminaOscurante(int indice) { listaAnagrafica::elimina(*this, oscuranti, indice); }

void classAnagraficaOscuranti::duplicaOscurante(int indice) {
  const classOscurante* voce = listaAnagrafica::voceAllIndice(oscuranti, indice);
  if (!voce) return;
  // A copy of the source: the list grows below.
  const classOscurante sorgente = *voce;
  // The copy's name is chosen before the new item is appended, from the names already in the list.
  const std::string nome = listaAnagrafica::nomeCopia(oscuranti, sorgente.nome);
  nuovoOscurante();
  // The appended item is the last one and keeps the id it was created with; every other value
  // comes from the source.
  classOscurante* copia = oscuranti.back();
  // An unset box transmittance takes the box type's default; without one it
  // stays unset (-1).
  copia->impostaDatiOscurante(nome, sorgente.descrizione, sorgente.tipo, copia->id, sorgente.provaVento,
                              sorgente.tipoMarcatura, sorgente.self, sorgente.laboratorio, sorgente.costo,
                              sorgente.superficieMinima, sorgente.presenzaCassonetto, sorgente.tipoCassonetto,
                              sorgente.altezzaCassonetto, sorgente.getTrasmittanzaCassonetto(false),
                              sorgente.disegno);
}
