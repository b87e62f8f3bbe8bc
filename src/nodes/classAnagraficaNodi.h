#pragma once
// The node master data: the node families (node lists) and every node of
// every list. Held by the model for the whole run. Nodes are created with new
// and only their pointers are kept: removing a node or emptying the list
// drops the pointer, since fixture types keep pointing at their nodes.
#include <memory>
#include <string>
#include <vector>

#include "catalogues/fileDelleListe.h"
#include "nodes/classDescrittoreLista.h"

class classTotale;
class classNodo;
struct indiciCatalogo;

class classAnagraficaNodi {
 public:
  // Empty lists and texts, the owner set, then reimpostaAnagrafica with the
  // translation of "ANAGRAFICA_NODI".
  explicit classAnagraficaNodi(classTotale* totale);

  std::vector<classDescrittoreLista> famiglie;  // node families, in load order
  std::string titolo;
  bool salvata = true;  // no unsaved changes
  int prossimoId = 0;   // the id of the next new node
  std::vector<classNodo*> nodi;  // all nodes of all lists
  std::string percorsoStandard;  // the standard list file: cartella/nodi.xtsl
  std::string cartella;          // the node folder: data folder/nodi
  classTotale* totale = nullptr;

  // ---- The manager
  // Paths from the current data folder, title, ids from 0, no nodes, saved;
  // the families stay.
  void reimpostaAnagrafica(std::string titolo);
  // The node folder and the standard list's path in the data folder in use
  // (after a move of the data folder); nothing else changes.
  void seguiCartellaDati();
  // Index of the last family with exactly that name, -1 when none.
  int cercaLista(std::string nome);
  // Appends a new node with the next free id; false (reported) when no id
  // is left.
  bool nuovoNodo();
  // Takes the node at the index out of the list; the node stays alive.
  void eliminaNodo(unsigned int indice);
  // Appends a copy of the node at the index under the first free name
  // nome + "_" + n.
  void duplicaNodo(int indice);
  // A new empty node list under the first free translated
  // "NUOVA_ANAGR_NODI" + n name, registered here and in the fixture manager.
  void nuovaAnagrafica();
  // Every family and node of the list `vecchio` moves to the list `nuovo`.
  void rinominaRiferimenti(std::string vecchio, std::string nuovo);
  // The same for several lists at once (see cambiDiNome).
  void rinominaRiferimenti(const cambiDiNome& cambi);

  // ---- Family files
  // Empties the nodes, the families and the fixture manager's descriptors,
  // then reads the family files and applies the patches.
  void caricaFamiglie();
  // Reads the family files of the node folder, each family from one file
  // (see fileDelleListe: a further file of a family already read is
  // reported and left unread).
  void caricaDescrittori();
  void leggiDescrittore(std::string percorso);
  // Writes every unblocked family back to the file it was read from (a new
  // family, or one whose name changed, to its own file); false when a family
  // file could not be written (the error is queued). A change of list name
  // whose new files are taken is undone here (rinominaConsentita); the files
  // of the old name stay until salvaListe has written the list under the
  // new one.
  bool salvaDescrittori();
  bool scriviDescrittore(std::string percorso, classDescrittoreLista descrittore);

  // ---- Family patches
  void caricaEstensioni();
  void leggiEstensione(std::string percorso);

  // ---- Node list files
  bool creaListaVuota(std::string percorso);
  // Writes the file whole from the nodes of the list it holds (the list read
  // from it, otherwise the one its name carries).
  bool scriviLista(std::string percorso);
  // Writes the standard list and the list of every family, each back to the
  // file it was read from or, for a list no file held, to its own file; the
  // saved flag becomes true only when every list was written.
  bool salvaListe();
  void leggiLista(std::string percorso);
  // Reads the list files of the node folder and its sub-folders, each list
  // from one file (see fileDelleListe).
  void caricaNodi();

  // ---- The node master data as a whole
  // Saves the node lists and the fixture list descriptors, then drops from
  // the job order the fixture types whose nodes are incomplete; false (and
  // not saved) when a file could not be written.
  bool salvaAnagrafica();
  // Sets aside the files of the node list and of the fixture list of that
  // name, then loads both managers again; the job order's windows move onto
  // the reloaded fixture types. Nothing of the load before is destroyed.
  void eliminaLista(std::string nome);
  // A list may take the name nuovo only when every file it would be written
  // to under that name, its nodes' and family's here and its fixture types'
  // and descriptor's in the fixture manager, is free and can be written: a
  // change of name is carried out in both managers or in neither. Otherwise
  // the answer is false, and the list gets its old name back in both
  // managers, with the lists that took names it leaves (see nomiDaRendere
  // over the caller's descriptors); "ANAGR_LISTA_NON_RINOMINATA" (a file
  // taken) or "ANAGR_LISTA_NON_RINOMINATA_NON_SCRIVIBILE" names each with the
  // file. When giving the old name back would put the list together with
  // one that bears that name, the change stays pending instead, and neither
  // manager writes the list in this round of saves (rinominaSospesa): its
  // files keep it under the old name.
  bool rinominaConsentita(std::string nuovo, std::string vecchio,
                          const std::vector<classDescrittoreLista>& descrittori);
  // The list's change of name was refused and stays pending: neither manager
  // writes it.
  bool rinominaSospesa(const classDescrittoreLista& d) const;
  // The first of the files a list would be written to under that name, its
  // family's and its nodes', that cannot be written; false when both can.
  bool fileNonScrivibile(const std::string& nome, std::string& file) const;

  // The catalogue's code indexes while node lists are being loaded (the
  // catalogue does not change meanwhile); null at any other time.
  indiciCatalogo* indiciInCaricamento() const { return indici_; }

 private:
  // The files the node lists and the families were read from, and those
  // left unread (never written over).
  fileDelleListe fileListe_;
  fileDelleListe fileFamiglie_;
  indiciCatalogo* indici_ = nullptr;             // while a load runs
  // The refused changes of name (new name, old name) left pending in this
  // round of saves.
  cambiDiNome rinomineSospese_;
  std::shared_ptr<indiciCatalogo> spazioIndici_;  // the indexes' memory, kept between loads

  // The files of one extension in the node folder and its sub-folders, in
  // listing order, copies set aside by a delete left out. A listing that
  // fails queues the damaged-file error and gives false.
  bool elencaFileNodi(const char* estensione, std::vector<std::string>& file);
  // The node folder of the data folder in use.
  std::string cartellaNodiInUso() const;
  // The name is that of the list and family that exist only while their
  // add-on module ("Zizaraduzo") is loaded, and the module is not: their
  // files are then left unread.
  bool listaSenzaModulo(const std::string& nome) const;

  void leggiLista(const std::string& percorso, const elementoXml& radice);
  void leggiDescrittore(const std::string& percorso, const elementoXml& radice);
  // The file a list's nodes are written to (full path): the one it was read
  // from, otherwise its own; false, with lasciato telling why, when there is
  // none to write (its own file holds another list or was left unread, or
  // its name cannot be a file name: lasciato libero).
  bool fileDellaLista(const std::string& lista, std::string& percorso, fileDelleListe::stato& lasciato) const;
  // The list file of a list in the node folder: "nodi.xtsl" for the standard
  // list, "nodi" + name + ".xtsl" for the others.
  static std::string nomeFileLista(const std::string& lista);
  bool salvaLista(const std::string& lista);
  // The same for the list's family file.
  bool fileDellaFamiglia(const std::string& lista, std::string& percorso, fileDelleListe::stato& lasciato) const;
  // Another list is leaving that name through a change of name not yet
  // carried out (its family or a blocked one, renamed in memory): the files
  // of the name still hold that list, and no other list is written to them.
  bool nomeLasciato(const std::string& lista) const;
  // The file of the list under the name nuovo (its family's or its nodes')
  // that is taken, when there is one (see fileDelleListe::fileOccupato).
  bool fileOccupatoDa(const std::string& nuovo, std::string& occupato) const;
  // The list has been written under its new name: the files of its old name
  // (those it was read from) are set aside, once its family too was written
  // under the new name.
  void concludiRinomina(const std::string& lista);
};
