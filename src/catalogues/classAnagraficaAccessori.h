#pragma once
// The accessory catalogue: the accessory items of the seven kinds, each kind
// with its item list, its list descriptors, its folder and its saved flag.
// Held by the model for the whole run; other parts read and change the public
// members directly.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogues/classAccessorio.h"
#include "catalogues/classLegno.h"
#include "catalogues/classListaAccessori.h"
#include "catalogues/fileDelleListe.h"
#include "common/firmaFile.h"

class classTotale;
class elementoXml;

class classAnagraficaAccessori {
 public:
  // Lists empty, saved flags true, then the kind folders and the standard
  // lists (creaListeStandard).
  explicit classAnagraficaAccessori(classTotale* totale);
  // Frees the items of the lists and the items set aside.
  ~classAnagraficaAccessori();
  classAnagraficaAccessori(const classAnagraficaAccessori&) = delete;
  classAnagraficaAccessori& operator=(const classAnagraficaAccessori&) = delete;

  // Kind folders: the data folder + the kind's folder name.
  std::string cartellaAllumini;
  std::string cartellaGuarnizioni;
  std::string cartellaLegni;
  std::string cartellaFerramenta;
  std::string cartellaMartelline;
  std::string cartellaCoprifili;
  std::string cartellaAltriAccessori;

  // Items, owned.
  std::vector<classAlluminio*> allumini;
  std::vector<classLegno*> legni;
  std::vector<classGuarnizione*> guarnizioni;
  std::vector<classFerramenta*> ferramenta;
  std::vector<classMartellina*> martelline;
  std::vector<classCoprifilo*> coprifili;
  std::vector<classAltroAccessorio*> altriAccessori;

  // Per kind: the items in memory equal what the list files hold. A list
  // whose items changed (an item added or removed, a wood the load made hard)
  // is named among the lists not saved until it is written.
  bool alluminiSalvati = true;
  bool guarnizioniSalvate = true;
  bool ferramentaSalvata = true;
  bool coprifiliSalvati = true;
  bool martellineSalvate = true;
  bool altriAccessoriSalvati = true;
  bool legniSalvati = true;

  // The lists of each kind, in the order they were read.
  std::vector<classListaAccessori> listeAllumini;
  std::vector<classListaAccessori> listeGuarnizioni;
  std::vector<classListaAccessori> listeLegni;
  std::vector<classListaAccessori> listeFerramenta;
  std::vector<classListaAccessori> listeMartelline;
  std::vector<classListaAccessori> listeCoprifili;
  std::vector<classListaAccessori> listeAltriAccessori;

  classTotale* totale = nullptr;  // the owning model

  // The members of a kind.
  std::string& cartella(tipoAccessorio tipo);
  const std::string& cartella(tipoAccessorio tipo) const;
  std::vector<classListaAccessori>& liste(tipoAccessorio tipo);
  const std::vector<classListaAccessori>& liste(tipoAccessorio tipo) const;
  bool& salvati(tipoAccessorio tipo);
  int numeroAccessori(tipoAccessorio tipo) const;
  // Item i of a kind's list, seen as its common part.
  classAccessorio* accessorio(tipoAccessorio tipo, int indice) const;

  // Index of the kind's list descriptor with exactly that name (the last of
  // several), -1 when none.
  int cercaListaAccessori(tipoAccessorio tipo, const std::string& nome) const;
  // A list of the kind whose items no longer equal its file: the kind's
  // saved flag goes false until the list is written.
  void listaNonSalvata(tipoAccessorio tipo, const std::string& nomeLista);
  // The lists of the kind whose items changed since they were read or
  // written, in the order they changed.
  const std::vector<std::string>& listeNonSalvate(tipoAccessorio tipo) const;
  // Appends a new item with the kind's defaults, in the named list (empty:
  // the list a new item starts in, "Standard"), and records that list as not
  // saved, which clears the kind's saved flag; the new item is the last of
  // the list. A caller that wants the item in another list names it here:
  // the list recorded is the one the item ends in.
  void nuovoAccessorio(tipoAccessorio tipo, const std::string& lista = std::string());
  void nuovoLegno() { nuovoAccessorio(tipoAccessorio::legno); }
  // Takes the item at the index out of the kind's list and clears the saved
  // flag. The item itself stays valid (windows may still point at it) and is
  // freed with the catalogue. An index outside the list changes nothing.
  void eliminaAccessorio(tipoAccessorio tipo, int indice);
  void eliminaLegno(int indice) { eliminaAccessorio(tipoAccessorio::legno, indice); }
  // Appends a copy of item indice: of the application's catalogue when
  // dallaAnagraficaGenerale (name and code kept), else of this one (name +
  // "_" + first free number, no code). Legacy codes are not copied.
  void duplicaAccessorio(tipoAccessorio tipo, int indice, bool dallaAnagraficaGenerale);

  // The number the next new code of a list gets: one above the highest
  // number of the codes of the kind's items of that list (prefix + list code +
  // number, whatever the length of the list code).
  int prossimoNumeroCodice(tipoAccessorio tipo, const classListaAccessori& lista) const;

  // The folder name of a kind ("allumini", "guarnizioni", ...), which is
  // also the first part of its list file names.
  static const char* nomeCartella(tipoAccessorio tipo);
  // The list file of a list of a kind: kind folder / folder name + list name
  // + ".xtsl". A name that could lead out of the folder is refused with the
  // invalid-name message queued; false then.
  bool percorsoLista(tipoAccessorio tipo, const std::string& nomeLista, std::string& percorso);

  // Writes the empty accessory list file; a failure is queued and gives false.
  bool creaListaVuota(const std::string& percorso);

  // ---- Folders, loading and saving

  // Sets the seven kind folders (data folder / folder name of the kind) and
  // makes sure they exist with their standard lists: the aluminium and gasket
  // standard lists are written whenever missing (unless another file of the
  // folder holds the standard list), those of the other kinds only together
  // with a new folder. Then empties the item lists.
  void creaListeStandard();
  // The seven kind folders in the data folder in use (after a move of the
  // data folder); the lists stay as they are.
  void seguiCartellaDati();
  // Empties and reloads every list of every kind: aluminium ".ttsl" then
  // ".xtsl", gasket ".ttsl" then ".xtsl", woods, hardware, handles, trims,
  // other accessories. Woods read without a hardness class become "duro",
  // named in one message, and count as unsaved.
  void caricaAnagraficaAccessori();
  // Reads every ".ttsl" / ".xtsl" file of the folder, in listing order; files
  // of its sub-folders are named and left unread, files set aside as
  // "_deletedN" are never read. Each list of a kind is read from one file
  // (see fileDelleListe): a further file of a list already read is named and
  // left unread. A ".ttsl" file without a list name is always read, as a list
  // of its own. A listing that fails part way queues one damaged-file error
  // and reads nothing.
  void caricaListeTtsl(const std::string& cartella);
  void caricaListeXtsl(const std::string& cartella);
  // All seven kinds are saved.
  bool accessoriSalvati() const;
  // Writes every wood list (in full, blocked or not) to its file in the woods
  // folder; legniSalvati becomes true when every list was written.
  bool salvaLegni();
  // Writes only the wood lists of those names; legniSalvati becomes true
  // when they were written and no other list is left not saved.
  bool salvaLegni(const std::vector<std::string>& nomiListe);
  // The files of the woods folder are no longer those this catalogue last
  // read or wrote: one changed, appeared or went (another copy of the
  // program saved, deleted or restored them).
  bool legniCambiatiSulDisco() const;
  // Reads the woods again from their folder. The woods read before leave
  // the list but stay valid: windows of the job order may still point at
  // them.
  void ricaricaLegni();
  // Writes every list of a kind back to the ".xtsl" file it was read from (a
  // list without one to its own file); blocked aluminium and gasket lists
  // that were read from a ".ttsl" file get the cost-only file. A list with
  // no file of its own to be read back from (see fileDaScrivereLista) is
  // named and not written. The kind's saved flag becomes true when every
  // list was written.
  bool salvaAccessori(tipoAccessorio tipo);
  // The same for the lists of the kind whose names are given; the saved flag
  // becomes true only when no list of the kind is left not saved.
  bool salvaAccessori(tipoAccessorio tipo, const std::vector<std::string>& nomiListe);

  // ---- List files

  // The kind whose folder holds the file (the folder compared exactly); false
  // for a file in no kind folder, sub-folders of kind folders included.
  bool tipoDaPercorso(const std::string& percorso, tipoAccessorio& tipo) const;
  // The common part of an item as the item element's attributes "nome", "id"
  // and children "costo", "disegno", "produttore".
  void scriviAccessorio(elementoXml& voce, const classAccessorio& accessorio) const;
  // The full list file of one list; the kind comes from the path's folder.
  // Items of the list whose code does not fit the list get the next free
  // number of the list first (they keep it in memory). False, with the error
  // queued, when the file could not be written or is a list file found
  // damaged at the last load (it is never overwritten).
  bool scriviListaAccessori(const std::string& percorso, classListaAccessori lista);
  // The cost-only file of an aluminium or gasket list: code and cost of each
  // item that has a code.
  bool scriviCostiLista(const std::string& percorso, classListaAccessori lista);
  // Reads the common part of an item element into the item ("accessorio_" +
  // id when it has no name), list name empty.
  void leggiAccessorio(const elementoXml& voce, classAccessorio& accessorio) const;
  // Reads one ".ttsl" list (aluminium and gasket folders only) / one ".xtsl"
  // list into the catalogue. False when the file could not be read (the
  // damaged-file error is queued).
  bool leggiListaTtsl(const std::string& percorso);
  bool leggiListaAccessori(const std::string& percorso);

  // A new item that belongs to no list (defaults for a node, placeholders of
  // the wood lookup): owned by the catalogue, freed with it.
  template <class T>
  T* nuovoAccessorioStaccato() {
    auto voce = std::make_shared<T>(this);
    staccati_.push_back(voce);
    return voce.get();
  }

 private:
  // Items taken out of their lists and detached items.
  std::vector<std::shared_ptr<void>> staccati_;
  // List files that could not be read at the last load: no save writes over
  // them.
  std::vector<std::string> fileDanneggiati_;
  // Aluminium and gasket lists read from ".ttsl" files (kind, name, code):
  // only these are saved as cost-only files when blocked.
  struct listaTtsl {
    tipoAccessorio tipo;
    std::string nome, cod;
  };
  std::vector<listaTtsl> listeTtsl_;
  // The ".xtsl" files the lists were read from (lists known as kind folder
  // name + "/" + list name, files relative to the data folder).
  fileDelleListe fileXtsl_;
  // The same for the ".ttsl" lists, which are only read.
  fileDelleListe fileTtsl_;

  bool fileDanneggiato(const std::string& percorso) const;
  bool daTtsl(tipoAccessorio tipo, const classListaAccessori& lista) const;
  void caricaListe(const std::string& cartella, const char* estensione, bool ttsl);
  bool leggiListaAccessori(const std::string& percorso, tipoAccessorio tipo, const elementoXml& radice);
  void leggiListaTtsl(tipoAccessorio tipo, const elementoXml& radice);
  // The ".xtsl" file a list is written to; false, with the reason queued,
  // when there is none: its own file holds another list or was left unread,
  // another list of the kind has the same name, or no load would read it.
  bool fileDaScrivereLista(tipoAccessorio tipo, const classListaAccessori& lista, std::string& percorso);
  // The file is one the reader passes over by its name alone:
  // "allumini.xtsl", wherever it lies.
  static bool ignoratoPerNome(const std::string& percorso);
  // A ".xtsl" file of the folder (not of its sub-folders) holds the standard
  // list: it names none, or names "Standard". An empty standard file written
  // beside it would be taken for the list's own file, and hide it.
  static bool standardInAltroFile(const std::string& cartella);
  void svuotaVoci();
  // Woods read without a hardness class become "duro", named in one
  // message, and count as unsaved.
  void legniSenzaTipoDuri();
  // The files of the woods folder as they are now, by full path.
  std::map<std::string, firmaFile> firmeFileLegni() const;
  // The woods folder's files as this catalogue last read or wrote them.
  std::map<std::string, firmaFile> firmeLegni_;
  // Per kind, the lists whose items no longer equal their files.
  std::map<tipoAccessorio, std::vector<std::string>> listeNonSalvate_;
  bool salvaListe(tipoAccessorio tipo, const std::vector<std::string>* nomiListe);
};
