#pragma once
// What the glass and the shutter list have in common. Each is one list file
// of its family in the data folder, read at start-up and written back whole by
// save-and-exit; its items live as long as the list (windows of the job order
// keep pointers to them), and a new item takes the next id, counted on from
// the highest id read.
//
// The list classes keep their own members, which other parts read by name;
// these helpers do the common steps on them. A list class (Anagrafica) has
// the public members totale, percorso, salvata, prossimoId,
// creaListaVuota(percorso) and reimpostaAnagrafica(titolo, percorso).
// The accessory catalogue uses the item helpers (model, names, index) too.
#include <limits>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "catalogues/fileDelleListe.h"
#include "catalogues/fileLista.h"
#include "common/funzioniTesto.h"
#include "common/nomiLiberi.h"
#include "common/xmlFile.h"
#include "platform/file.h"
#include "platform/percorsi.h"

namespace listaAnagrafica {

// What tells one list from the other.
struct descrizioneLista {
  famigliaLista famiglia;
  const char* nomeFile;      // the list file in the data folder
  const char* chiaveTitolo;  // translated into the list's title
};

// The model an item of a list works with: the list's own, otherwise the
// application's (items made without a list).
template <class Anagrafica>
classTotale* modelloDi(const Anagrafica* anagrafica) {
  return anagrafica && anagrafica->totale ? anagrafica->totale : totaleGlobale;
}
// The translation of a key through modelloDi; the key itself without a model.
template <class Anagrafica>
std::string traduci(const Anagrafica* anagrafica, const std::string& chiave) {
  return traduciCon(modelloDi(anagrafica), chiave);
}

// The list file in the data folder in use ("dati" without a model).
inline std::string percorsoLista(const classTotale* totale, const descrizioneLista& lista) {
  return piattaforma::unisciPercorso(totale ? totale->cartellaDatiInUso() : "dati", lista.nomeFile);
}

// With the quote module loaded, cost and minimum area are kept in the file.
inline bool conPreventivi(classTotale* totale) { return totale && totale->moduloCaricato("Preventivi"); }

// Reads the list file into the list. A missing file is the first use: it is
// written as an empty list, without a message, and the list starts empty. A
// damaged one is reported (the family's message) and left untouched, and the
// list stays as it was. Otherwise the list is reset (title, path, first id,
// no items) and every item element with a "nome" and an "id" becomes an item:
// leggiVoce(voce, nome, id, preventivi) makes it, and the next id passes it.
// Windows find an item by its id: an element without name or id is no item,
// and its file is named and, like a damaged file, never written over (scrivi)
// until a load reads it whole.
// The list is marked saved afterwards (creating the items cleared it).
template <class Anagrafica, class Voce, class LeggiVoce>
void leggi(Anagrafica& anagrafica, const descrizioneLista& lista, std::vector<Voce*>& voci, LeggiVoce leggiVoce) {
  classTotale* const totale = anagrafica.totale;
  anagrafica.percorso = percorsoLista(totale, lista);
  anagrafica.fileLasciato = false;
  elementoXml radice;
  if (!piattaforma::esiste(anagrafica.percorso)) {
    // First use: the list starts empty, and so does its file.
    anagrafica.creaListaVuota(anagrafica.percorso);
  } else if (!apriFileLista(totale, lista.famiglia, anagrafica.percorso, radice)) {
    // Reported; the file stays as it is and the list empty.
    anagrafica.fileLasciato = true;
    return;
  }
  anagrafica.reimpostaAnagrafica(traduciCon(totale, lista.chiaveTitolo),
                                 anagrafica.percorso);
  const bool preventivi = conPreventivi(totale);

  bool lasciate = false;
  for (const elementoXml voce : radice.figli(descrizione(lista.famiglia).elementoVoce)) {
    std::string nome, testoId;
    if (!voce.leggiAttributo("nome", nome) || !voce.leggiAttributo("id", testoId)) {
      lasciate = true;
      continue;
    }
    const int id = stringToInt(testoId);
    voci.push_back(leggiVoce(voce, nome, id, preventivi));
    superaId(id, anagrafica.prossimoId);
  }
  // The elements left out are still in the file: it is named, and no save
  // replaces it with the items read, until it is repaired.
  if (lasciate) {
    accodaFileNonLetto(totale, "ANAGR_FILE_LISTA_LETTO_IN_PARTE", anagrafica.percorso);
    anagrafica.fileLasciato = true;
  }
  anagrafica.salvata = true;
}

// Writes the whole list to its file in the data folder: one item element per
// item, filled by scriviVoce(elemento, item, preventivi). The file is written
// through a temporary file, so the old file survives a failure. True and
// saved on success; a failure is queued and the list stays unsaved.
template <class Anagrafica, class Voce, class ScriviVoce>
bool scrivi(Anagrafica& anagrafica, const descrizioneLista& lista, const std::vector<Voce*>& voci,
            ScriviVoce scriviVoce) {
  classTotale* const totale = anagrafica.totale;
  anagrafica.percorso = percorsoLista(totale, lista);
  if (anagrafica.fileLasciato) {
    // What the file holds beyond the items in memory is kept.
    if (totale)
      totale->accoda(totale->traduci("ANAGR_FILE_LISTA_DANN_NON_SOVRASCRITTO") + "\n" + anagrafica.percorso,
                     "CF_ERR", 0);
    return false;
  }
  elementoXml radice = nuovaRadiceLista(versioneFamiglia(totale, lista.famiglia));
  const bool preventivi = conPreventivi(totale);
  for (Voce* v : voci) {
    if (!v) continue;
    elementoXml voce = radice.aggiungiFiglio(descrizione(lista.famiglia).elementoVoce);
    scriviVoce(voce, *v, preventivi);
  }
  if (!scriviFileLista(totale, anagrafica.percorso, radice)) return false;
  anagrafica.salvata = true;
  return true;
}

// Appends the new item with the next free id; the list is no longer saved.
// Without a free id (reported) the item is dropped.
template <class Anagrafica, class Voce>
void aggiungiNuova(Anagrafica& anagrafica, std::vector<Voce*>& voci, Voce* voce) {
  int id = 0;
  if (!nuovoIdLibero(anagrafica.totale, voci, anagrafica.prossimoId, id)) {
    delete voce;
    return;
  }
  voce->id = id;
  voci.push_back(voce);
  anagrafica.salvata = false;
}

// Takes the item at the index out of the list (it stays valid); the list is
// no longer saved. An index outside the list changes nothing.
template <class Anagrafica, class Voce>
void elimina(Anagrafica& anagrafica, std::vector<Voce*>& voci, int indice) {
  if (indice < 0 || indice >= static_cast<int>(voci.size())) return;
  voci.erase(voci.begin() + indice);
  anagrafica.salvata = false;
}

// The item at the index; null outside the list.
template <class Voce>
Voce* voceAllIndice(const std::vector<Voce*>& voci, int indice) {
  if (indice < 0 || indice >= static_cast<int>(voci.size())) return nullptr;
  return voci[static_cast<size_t>(indice)];
}

// base followed directly by the first number from 1 that gives a name no
// item of voci has (base and 1 without a list): the default names of new
// items of every list, glass, shutters and accessories alike.
template <class Voce>
std::string nomeNumerato(const std::string& base, const std::vector<Voce*>* voci) {
  return voci ? primoNomeLiberoTra(base, *voci) : base + intToString(1);
}

// The name of a copy of the item named nome: nome, "_" and the first number
// that gives a name no item of the list has.
template <class Voce>
std::string nomeCopia(const std::vector<Voce*>& voci, const std::string& nome) {
  return nomeNumerato(nome + "_", &voci);
}

}  // namespace listaAnagrafica
