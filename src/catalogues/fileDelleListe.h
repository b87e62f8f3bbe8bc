#pragma once
// Which file of a list folder each list lives in.
//
// A list folder holds, besides the lists' own files, whatever a user leaves
// there: copies of a list ("nodi - copia.xtsl"), older files in sub-folders,
// a file whose list name is not the one its file name carries. The rule that
// keeps every item read exactly once through any number of saves and loads:
//
// - every list is read from one file and written back to that same file: its
//   own file (the name the writer gives the list) when that file holds it,
//   otherwise the first file, in listing order, that holds it;
// - another file holding a list already placed is named in a message and
//   neither read nor ever written; so is a file that cannot be read;
// - a list that no file holds is written to its own file, unless that file
//   holds another list or was left unread: then it is not written.
//
// Paths are kept relative to the folder of the load, so that the lists
// follow a move of the data folder.
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/xmlFile.h"

class classTotale;
class gestoreFile;

// One listed file that holds a list, with its root read once.
struct fileConLista {
  std::string percorso;  // as listed
  std::string lista;     // the list it holds
  elementoXml radice;
  // The list has no name: the file is a list of its own, never taken for a
  // copy of another file, nor another file for a copy of it.
  bool senzaNome = false;
};

class fileDelleListe {
 public:
  // How a file was left at the last load.
  enum class stato { libero, nonLetto, danneggiato };

  // Forgets everything; the paths that follow are taken under cartella.
  void svuota(const std::string& cartella);

  // Places the lists of the listed files, handed over one at a time in
  // listing order, so that a loader need not hold every file's tree at once:
  // for each list its own file (propria(lista), relative, when among them)
  // or the first that holds it. leggi gets each file to read (and its place
  // in the listing, from 0); every other file is left unread and reported
  // (caption "CF_ATTENZIONE", kind 1, the translation of
  // "ANAGR_FILE_LISTA_DOPPIO", the file left and the file read). Files are
  // decided in listing order, each as soon as no earlier file is still
  // undecided. Only the first file of a list other than its own file waits
  // (with the files after it): its own file may still follow, until concludi.
  class collocazione {
   public:
    collocazione(fileDelleListe& elenco, classTotale* totale,
                 std::function<std::string(const std::string&)> propria,
                 std::function<void(const fileConLista&, size_t)> leggi);
    void aggiungi(fileConLista file);
    // No more files: every file still waiting is decided.
    void concludi();

   private:
    struct scelta {
      std::string lista, percorso;  // the list and the file it is read from
      size_t numero;                // that file's place in the listing
      bool propria;                 // the list's own file
    };
    struct inAttesa {
      fileConLista file;
      size_t numero;
    };
    fileDelleListe& elenco_;
    classTotale* totale_;
    std::function<std::string(const std::string&)> propria_;
    std::function<void(const fileConLista&, size_t)> leggi_;
    std::vector<scelta> scelte_;
    std::vector<inAttesa> coda_;  // in listing order
    size_t primoInCoda_ = 0;
    size_t aggiunti_ = 0;
    bool conclusa_ = false;

    scelta* sceltaDi(const std::string& lista);
    void rilascia();
  };

  // The list was read from that file (the first placement of a list counts;
  // a file outside the folder places nothing).
  void assegna(const std::string& lista, const std::string& percorso);
  // The file was not read (damaged, or left for another reason): no save
  // writes over it, in the folder or outside it.
  void lascia(const std::string& percorso, stato comeLasciato);
  // How a file is known here: relative to the folder, or its whole path
  // outside it.
  std::string chiave(const std::string& percorso) const;

  // The file the list was read from, relative; empty when none.
  std::string fileDi(const std::string& lista) const;
  // The list read from the file (relative); false when none.
  bool listaNelFile(const std::string& rel, std::string& lista) const;
  // The folder could not be listed: every file of it counts as left
  // damaged until the next load.
  void lasciaCartella() { cartellaLasciata_ = true; }
  // How the file (a chiave) was left at the last load.
  stato statoDi(const std::string& rel) const;
  // The list will live in its own file (after a change of its name).
  void dimentica(const std::string& lista);
  // Forgets the lists of one kind folder (named by its folder name) and its
  // files, before that folder is read again.
  void dimenticaCartella(const std::string& nomeCartella);

  // Where a list is written, as a full path under cartella (the folder in
  // use): the file it was read from, otherwise its own (propria, relative;
  // empty for a name that cannot be a file name). False, with lasciato
  // telling why (libero: the name), when there is none: its own file holds
  // another list or was left unread, or another list is leaving the name
  // through a change of name not yet carried out (nomeLasciato): the files
  // of the name hold that list until then, whatever list now bears it.
  bool fileDaScrivere(const std::string& cartella, const std::string& lista, const std::string& propria,
                      std::string& percorso, stato& lasciato, bool nomeLasciato = false) const;
  // Whether the file fileDaScrivere gave for a list (its answer trovato,
  // lasciato, percorso) is taken: it holds another list, or was left unread
  // or damaged at the last load, or it is the list's own file, which the
  // last load did not find, and is there now (nothing is known of what it
  // holds).
  bool fileOccupato(const std::string& lista, bool trovato, stato lasciato, const std::string& percorso) const;
  // Both together: whether the file a list of that name would be written to
  // (fileDaScrivere) is taken; occupato is that file.
  bool occupatoPer(const std::string& cartella, const std::string& lista, const std::string& propria,
                   bool nomeLasciato, std::string& occupato) const;
  // Sets aside, with gestione (kept, logged), the file that holds a list's
  // items on disk, when the list leaves it (a delete, a rename carried out):
  // the file the list is written to (fileDaScrivere, same arguments),
  // otherwise the file it was read from, whole or in part (set aside, that
  // one keeps what the reader left out). Nothing when there is none or it is
  // not on disk.
  void mettiDaParte(gestoreFile& gestione, const std::string& cartella, const std::string& lista,
                    const std::string& propria, bool nomeLasciato = false) const;
  // The list the writer puts into the file at percorso under cartella: the
  // list read from it, otherwise standard for the standard list's own file
  // (fileStandard, relative), otherwise the list its name carries (prefisso,
  // name, estensione). False when the file was left damaged at the last
  // load: nothing in memory may replace it.
  bool listaDaScrivere(const std::string& cartella, const std::string& percorso, const std::string& standard,
                       const std::string& fileStandard, const std::string& prefisso, const std::string& estensione,
                       std::string& lista) const;
  // The message of a list with items that has no file to be written to.
  static void accodaListaSenzaFile(classTotale* totale, const std::string& lista, const std::string& percorso);
  // The save of one list, once fileDaScrivere has answered (trovato, the
  // path, lasciato): the file it gave is written through scrivi, and so is a
  // damaged one, which the writer refuses with its own message; a name that
  // cannot be a file name is reported and not saved; a list whose own file
  // holds another list or was left unread is written nowhere: that loses
  // nothing while it has no items (conVoci false), and with items it is
  // named and stays unsaved.
  static bool salvaLista(classTotale* totale, const std::string& lista, bool trovato, const std::string& percorso,
                         stato lasciato, const std::function<bool()>& conVoci,
                         const std::function<bool(const std::string&)>& scrivi);

  // The path relative to the folder of the load; false for a path outside it.
  bool relativo(const std::string& percorso, std::string& relativo) const;
  // The same for any folder.
  static bool relativoA(const std::string& cartella, const std::string& percorso, std::string& relativo);

 private:
  std::string cartella_;
  bool cartellaLasciata_ = false;
  std::vector<std::pair<std::string, std::string>> liste_;  // list, relative file
  std::vector<std::pair<std::string, stato>> lasciati_;     // relative file, how
};

// The messages of a load that places and reads its files one at a time,
// held back in groups and queued group after group once the folder is done:
// so the files left unread are named after every file that could not be
// opened, and what reading found comes after both, whatever the order in
// which the files were decided.
class messaggiTrattenuti {
 public:
  explicit messaggiTrattenuti(classTotale* totale);
  // Runs fai and holds back, in the group, what it queued (and a trattieni
  // inside it did not hold back for its own group).
  template <class Azione>
  void trattieni(size_t gruppo, Azione&& fai) {
    const size_t da = inCoda();
    fai();
    sposta(gruppo, da);
  }
  // Queues what was held back, group by group from the first, each in the
  // order it was queued.
  void rilascia();

 private:
  struct messaggio {
    std::string testo, titolo;
    int tipo;
  };
  size_t inCoda() const;
  void sposta(size_t gruppo, size_t da);
  classTotale* totale_;
  std::vector<std::vector<messaggio>> gruppi_;
};

// Whether the items of a list go into the file being written (percorso):
// fileDi gives the file a list is written to (false for none). The answer for
// the last list asked is kept, as the items of a list mostly follow one
// another.
class vociDelFile {
 public:
  vociDelFile(std::string percorso, std::function<bool(const std::string&, std::string&)> fileDi)
      : percorso_(std::move(percorso)), fileDi_(std::move(fileDi)) {}
  bool scrive(const std::string& lista) {
    if (!chiesta_ || lista != lista_) {
      chiesta_ = true;
      lista_ = lista;
      std::string file;
      scrive_ = fileDi_(lista, file) && file == percorso_;
    }
    return scrive_;
  }

 private:
  std::string percorso_;
  std::function<bool(const std::string&, std::string&)> fileDi_;
  bool chiesta_ = false, scrive_ = false;
  std::string lista_;
};

// The id a new item of a list takes: prossimoId, counted on from the highest
// id read; once the ids have reached the largest int, the smallest id from 0
// that no item holds (idUsati: the ids of the items, needed only then).
// prossimoId moves past the id given. False when no id is left: the message
// "ANAGR_ID_ESAURITI" is queued and no id is given.
bool nuovoIdLibero(classTotale* totale, const std::vector<int>& idUsati, int& prossimoId, int& id);
template <class Voce>
bool nuovoIdLibero(classTotale* totale, const std::vector<Voce*>& voci, int& prossimoId, int& id) {
  std::vector<int> usati;
  if (prossimoId == std::numeric_limits<int>::max())
    for (const Voce* v : voci)
      if (v) usati.push_back(v->id);
  return nuovoIdLibero(totale, usati, prossimoId, id);
}
// Raises prossimoId past an id read, without passing the largest int.
void superaId(int id, int& prossimoId);
// The smallest number from da on that usati does not hold; false when every
// one up to the largest int is held (libero is then the largest int).
bool primoNumeroLibero(std::vector<int> usati, int da, int& libero);
