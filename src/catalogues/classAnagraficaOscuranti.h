#pragma once
// The shutter list: the shutters of "oscuranti.xtsl" in the data folder. One
// list, held by the model for the whole run; read at start-up and written
// back by save-and-exit. Other parts read `oscuranti` and `salvata` directly;
// windows of the job order keep pointers to the items, so an item is never
// freed before the list itself. Ids count from 1.
#include <memory>
#include <string>
#include <vector>

#include "catalogues/classOscurante.h"

class classTotale;

class classAnagraficaOscuranti {
 public:
  // Empty list, saved, next id 1, path "dati/oscuranti.xtsl".
  explicit classAnagraficaOscuranti(classTotale* totale);
  classAnagraficaOscuranti(const classAnagraficaOscuranti&) = delete;
  classAnagraficaOscuranti& operator=(const classAnagraficaOscuranti&) = delete;

  std::string titolo;  // translated "ANAGRAFICA_OSCURANTI" once read
  bool salvata = true;
  int prossimoId = 1;  // id of the next new item
  std::vector<classOscurante*> oscuranti;
  std::string percorso;           // the list file
  classTotale* totale = nullptr;  // the owning model
  // The file could not be read at the last load: no save writes over it,
  // the list in memory being empty, until a load reads it.
  bool fileLasciato = false;

  // Reads <data folder>/oscuranti.xtsl. A missing file is written as an
  // empty list, without a message; a damaged one is reported
  // ("ANAGR_OSCUR_FILE_DANN_AP") and left untouched, and the list stays
  // empty. The list is marked saved afterwards.
  void leggiLista();
  // Writes the whole list to <data folder>/oscuranti.xtsl (through a
  // temporary file, so the old file survives a failure). True and saved on
  // success; a failure is queued and the list stays unsaved.
  bool scriviLista();
  // The empty shutter list file at the path.
  bool creaListaVuota(const std::string& percorso);
  // Title and path set, next id 1, no items (the items themselves live on).
  void reimpostaAnagrafica(std::string titolo, std::string percorso);

  // Appends a new item with the next id.
  void nuovoOscurante();
  // Takes the item at the index out of the list (it stays valid).
  void eliminaOscurante(int indice);
  // Appends a copy of the item at the index, named after it with "_" and the
  // first free number, with a new id; an unset box transmittance of a box
  // type with a default takes that default.
  void duplicaOscurante(int indice);

 private:
  classOscurante* creaOscurante();
  // Every item this list created, also those taken out of `oscuranti`.
  std::vector<std::unique_ptr<classOscurante>> creati_;
};
