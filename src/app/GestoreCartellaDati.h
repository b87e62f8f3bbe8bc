#pragma once
// The data-folder manager: where the user's data folder is, the update
// packages waiting for it, and the backup, restore and move of the folder,
// each noted in "logBackup.txt".
//
// Entries of fileDaSpostare and the paths named by update packages are
// relative paths below the data folder; one that is empty, absolute, or has
// an empty, "." or ".." component is refused, so no operation of the manager
// ever reads or writes outside the folders it is given.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class classTotale;
class gestoreFile;
class elementoXml;

class GestoreCartellaDati {
 public:
  std::string nomeCartella;                 // "dati"
  std::vector<std::string> fileDaSpostare;  // entries relative to the data folder; "x/" is a folder
  gestoreFile* gestioneFile = nullptr;
  std::string percorsoDati;  // the data folder in use
  classTotale* totale = nullptr;
  // The clock of backups, logs and stamps; the system clock when empty.
  std::function<std::time_t()> orologio;

  GestoreCartellaDati(classTotale* totale, const std::string& nomeCartella);
  GestoreCartellaDati(const GestoreCartellaDati&) = delete;
  GestoreCartellaDati& operator=(const GestoreCartellaDati&) = delete;

  void leggiImpostazioniCartellaDati();
  bool salvaPercorsoCartellaDati();
  void applicaAggiornamenti();
  void applicaPacchettoAggiornamento(const std::string& percorso);
  bool appartieneAiDati(const std::string& relativo) const;
  bool copiaDati(const std::string& sorgente, const std::string& destinazione, bool soloPiuNuovi, bool tocca);
  void eliminaDati(const std::string& cartella);
  std::string percorsoLogBackup() const;
  void scriviLogBackup(const std::string& operazione, const std::string& percorso);

  // The backup into <cartella>/<YYYYMMDD>_backupVeltaro/dati, the restore
  // from <cartella>/dati, and the move of the data folder to
  // <cartella>/dati. A folder that is the data folder or lies inside it is
  // refused for a backup or a move. A restore that fails part way puts back
  // what it had replaced.
  bool eseguiBackup(const std::string& cartella);
  bool eseguiRestore(const std::string& cartella);
  bool cambiaCartellaDati(const std::string& cartella);

  void importaDaCartella(const std::string& cartella);
  bool creaCartellaDati(const std::string& cartella);
  bool collegaCartellaDati(const std::string& cartella);
  std::vector<std::string> elencaFileDati(const std::string& cartella);
  elementoXml elencoFileDatiXml();
  std::vector<std::string> leggiLogBackup() const;
  bool backupDaRicordare() const;
  bool backupScaduto() const;

  std::time_t adesso() const;
  // The location file, always in the default data folder of the data root.
  std::string percorsoFileCartellaDati() const;
  // The shipped description file in the program folder.
  std::string percorsoFileDescrizione() const;

 private:
  void accoda(const std::string& testo, const std::string& chiaveTitolo, int tipo);
  void accodaErrori();
  void annotaNelLog(const std::string& testo);
  bool esisteVoce(const std::string& percorso, bool cartella);
  bool copiaVoce(const std::string& da, const std::string& a, bool cartella, bool soloPiuNuovi, bool tocca);
};
