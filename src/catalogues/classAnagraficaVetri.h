#pragma once
// The glass list: the glass and panel infills of "vetri.xtsl" in the data
// folder. One list, held by the model for the whole run; read at start-up and
// written back by save-and-exit. Other parts read `vetri` and `salvata`
// directly; windows of the job order keep pointers to the items, so an item
// is never freed before the list itself.
#include <memory>
#include <string>
#include <vector>

#include "catalogues/classVetro.h"

class classTotale;

class classAnagraficaVetri {
 public:
  // Empty list, saved, next id 0, path "dati/vetri.xtsl".
  explicit classAnagraficaVetri(classTotale* totale);
  classAnagraficaVetri(const classAnagraficaVetri&) = delete;
  classAnagraficaVetri& operator=(const classAnagraficaVetri&) = delete;

  std::string titolo;  // translated "ANAGRAFICA_VETRI" once read
  bool salvata = true;
  int prossimoId = 0;  // id of the next new item
  std::vector<classVetro*> vetri;
  std::string percorso;            // the list file
  classTotale* totale = nullptr;   // the owning model
  // The file could not be read at the last load: no save writes over it,
  // the list in memory being empty, until a load reads it.
  bool fileLasciato = false;

  // Reads <data folder>/vetri.xtsl. A missing file is written as an empty
  // list, without a message; a damaged one is reported
  // ("ANAGR_VETRI_FILE_DANN_AP") and left untouched, and the list stays
  // empty. The list is marked saved afterwards.
  void leggiLista();
  // Writes the whole list to <data folder>/vetri.xtsl (through a temporary
  // file, so the old file survives a failure). True and saved on success; a
  // failure is queued and the list stays unsaved.
  bool scriviLista();
  // The empty glass list file at the path.
  bool creaListaVuota(const std::string& percorso);
  // Title and path set, next id 0, no items (the items themselves live on).
  void reimpostaAnagrafica(std::string titolo, std::string percorso);

  // Appends a new item with the next id.
  void nuovoVetro();
  // Takes the item at the index out of the list (it stays valid).
  void eliminaVetro(int indice);
  // Appends a copy of the item at the index, named after it with "_" and the
  // first free number, with a new id.
  void duplicaVetro(int indice);

 private:
  classVetro* creaVetro();
  // Every item this list created, also those taken out of `vetri`.
  std::vector<std::unique_ptr<classVetro>> creati_;
};
