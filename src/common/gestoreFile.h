#pragma once
// The file utility: existence tests, listings, folders, deleting (for good or
// by setting the file aside under a "_deleted" name), copies checked with MD5,
// copies of newer files and of whole folders. Each instance can keep a log
// with one line per operation its caller asks to log and one per failure;
// failures are also kept as texts in `errori`. Nothing throws.
//
// Folder operations never follow a symbolic link found inside the tree: a
// link is handled as a file (removed itself, copied by reading what it leads
// to, never entered).
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class gestoreFile {
 public:
  std::string fileLog;              // the log file; empty: log lines are dropped
  std::vector<std::string> errori;  // texts of failed operations, oldest first
  // The clock of the log lines; the system clock when empty.
  std::function<std::time_t()> orologio;

  gestoreFile();

  // Chooses the log: for "<dir>/gestoreFile.log" the first of
  // gestoreFile1.log, gestoreFile2.log, ... that is missing or holds at most
  // 1048576 bytes. The last four characters of the name are its extension.
  void impostaFileLog(const std::string& nome);

  bool esisteFile(const std::string& percorso);
  // A folder, or a link leading to one.
  bool esisteCartella(const std::string& percorso);
  // The read-only attribute (see piattaforma::isSolaLettura), which a delete
  // clears; not whether this user may write the file.
  bool isSolaLettura(const std::string& percorso);

  // Appends the full paths of the folder's files whose extension (after the
  // last "." of the name; the whole name without one) is exactly the given
  // one, "*" for all; names beginning with "." are skipped. 0, or the system
  // error code of a listing that failed.
  int elencaFileCartella(std::vector<std::string>& lista, const std::string& cartella,
                         const std::string& estensione, bool sottocartelle);
  // Appends the full paths of the folder's sub-folders (links are not
  // sub-folders; names beginning with "." are skipped).
  int elencaSottocartelle(std::vector<std::string>& lista, const std::string& cartella);

  bool creaCartella(const std::string& percorso, bool log);
  // Creates below base every missing folder of the relative path except its
  // last component (the file's name), without log lines. In a copy, copiaDi
  // names the folder copied: each folder made takes the mode of a copy of
  // the same folder below it (piattaforma::copiaPermessiCartella).
  void creaCartelleGenitrici(const std::string& base, const std::string& relativo,
                             const std::string& copiaDi = std::string());
  // Permanent: the file is deleted. Otherwise it is renamed aside in its
  // folder: a.txt becomes a.txt_deleted1.txt (the next free number), and a
  // name without an extension gets "_deleted" and the number at its end.
  bool eliminaFile(const std::string& percorso, bool permanente, bool log);
  bool eliminaCartellaVuota(const std::string& percorso, bool log);
  // Deletes the folder with everything in it, read-only files and folders
  // included. A link given as the folder is removed itself.
  bool cancellaCartella(const std::string& percorso, bool log);
  // Sets the file's modification time to now.
  bool aggiornaDataFile(const std::string& percorso);
  // True when both files can be read and their digests are equal.
  bool fileIdentici(const std::string& a, const std::string& b);

  // Copies one file over the destination, keeping the source's modification
  // time (or setting it to now with tocca), and checks the copy's digest. The
  // destination is written as every writer writes (piattaforma::copiaFile):
  // through a link, never over a file this user may not write, keeping the
  // mode of the file replaced.
  bool copiaFile(const std::string& sorgente, const std::string& destinazione, bool tocca,
                 bool log);
  // As copiaFile, only when the destination is missing or strictly older;
  // "Thumbs.db" is never copied.
  bool copiaFileSePiuNuovo(const std::string& sorgente, const std::string& destinazione,
                           bool tocca, bool log);
  // Copies a folder tree file by file with copiaFileSePiuNuovo / copiaFile;
  // with svuotaPrima the destination is deleted first.
  bool copiaCartellaSePiuNuova(const std::string& sorgente, const std::string& destinazione,
                               bool svuotaPrima, bool tocca, bool log);
  bool copiaCartella(const std::string& sorgente, const std::string& destinazione,
                     bool svuotaPrima, bool tocca, bool log);

  int numeroErrori() const;
  std::string getErrore(int i) const;

 private:
  void scriviLog(const std::string& riga);
  void registraErrore(const std::string& testo);
  bool copiaVerificata(const std::string& sorgente, const std::string& destinazione, bool tocca);
  bool cancellaAlbero(const std::string& percorso);
  bool copiaAlbero(const std::string& sorgente, const std::string& destinazione,
                   bool svuotaPrima, bool tocca, bool soloPiuNuovi, bool radice);
};

// True when the file name is a copy that eliminaFile set aside
// ("a.txt_deleted3.txt", "LEGGIMI_deleted1"); loaders skip such files.
bool isFileMessoDaParte(const std::string& percorso);
