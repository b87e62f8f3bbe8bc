#pragma once
// The application model: one instance for the whole run, never destroyed.
// The add-on library reads this declaration in place, so the order and the
// types of the members up to campiModuli are part of the add-on interface.
#include <string>
#include <vector>

#include "addon/CampoAnagrafica.h"
#include "addon/classImpostazione.h"
#include "addon/classProdottoTevo.h"

class classAnagraficaInfissi;
class classAnagraficaNodi;
class classAnagraficaAccessori;
class classLegno;
class classAnagraficaVetri;
class classAnagraficaOscuranti;
class classCommessa;
class moduloAggiuntivo;
class languageManager;
class gestoreMessaggi;
class gestoreFile;
class GestoreCartellaDati;
class LanciatoreAggiornamenti;

// One paint finish of "verniciature.txt".
class classVerniciatura {
 public:
  std::string nome;
  int costo = 0;
};

class classTotale {
 public:
  classTotale();
  // A model whose program folder is the given one instead of the
  // executable's folder (a program folder laid out elsewhere, as in tests).
  explicit classTotale(const std::string& cartellaEseguibile);
  classTotale(const classTotale&) = delete;
  classTotale& operator=(const classTotale&) = delete;

  virtual bool esisteImpostazione(std::string nome);
  virtual classImpostazione leggiImpostazione(std::string nome);

  classAnagraficaInfissi* anagraficaInfissi = nullptr;
  classAnagraficaNodi* anagraficaNodi = nullptr;
  classAnagraficaAccessori* anagraficaAccessori = nullptr;
  classAnagraficaVetri* anagraficaVetri = nullptr;
  classAnagraficaOscuranti* anagraficaOscuranti = nullptr;
  classCommessa* commessa = nullptr;
  std::vector<std::string> ulterioriControlli;
  std::vector<classVerniciatura> verniciature;
  std::vector<moduloAggiuntivo*> moduliAggiuntivi;
  std::vector<std::string> nomiTipiInfissi;
  std::vector<std::string> nomiVisualizzatiTipiInfissi;
  std::vector<classProdottoTevo> prodottiTevo;
  std::string cartellaProgramma;
  std::string cartellaDati;
  std::string testoCrediti;
  std::string testoAggiornamenti;
  std::string versioneSecondaria;
  std::string versioneProgramma;
  std::string versioneCommessa;
  std::string versioneVetri;
  std::string versioneNodi;
  std::string versioneInfissi;
  std::string versioneOscuranti;
  std::string versioneAccessori;
  bool inizializzato = false;
  languageManager* gestoreLingua = nullptr;
  bool linguaItaliana = false;
  gestoreMessaggi* messaggi = nullptr;
  gestoreFile* gestioneFile = nullptr;
  GestoreCartellaDati* gestoreCartellaDati = nullptr;
  LanciatoreAggiornamenti* lanciatoreAggiornamenti = nullptr;
  std::vector<void*> moduliTipiInfissi;  // library handles, parallel to nomiTipiInfissi
  std::vector<classImpostazione> impostazioni;
  std::vector<std::vector<CampoAnagrafica>> campiModuli;
  std::vector<std::vector<CampoAnagrafica>> campiModuliSecondari;
  // The executable's folder, when given to the constructor.
  std::string cartellaEseguibileScelta;
  // "impostazioni.itsl" and the module settings files (at the module's
  // index) as this copy of the program last read or wrote them. A save lays
  // over the file on disk only what this copy changed since, so that what
  // another copy of the program saved in between stays.
  std::vector<classImpostazione> impostazioniLette;
  std::vector<std::vector<CampoAnagrafica>> campiModuliLetti;
  // The local application-data folder when the code page cannot hold its
  // path, as the user may read it, and those letters; the data root is then
  // the program folder, and start-up says so.
  std::string cartellaLocaleNonUsata;
  std::string lettereCartellaLocale;

  // Start-up
  bool inizializza(std::string rigaComando);
  // What the updater launcher is handed, and the texts of the updates and
  // credits boxes.
  std::string parametriAggiornamento() const;
  std::string componiTestoAggiornamenti() const;
  std::string componiTestoCrediti() const;

  // Settings store
  bool scriviImpostazione(std::string nome, std::string valore);
  void caricaImpostazioni();
  // Takes what impostazioni.itsl holds now for every key this copy has not
  // changed since it last read or wrote the file; false, with the store left
  // as it is, when the file is missing or damaged.
  bool rileggiImpostazioni();
  // The same for the settings file of module i: each row this copy has not
  // changed since it last read or wrote the file takes what the file holds.
  bool rileggiImpostazioniModulo(int indice);
  void salvaImpostazioni();
  void applicaNuoveImpostazioni();
  void creaNuoveImpostazioniVuote();
  void caricaImpostazioniModulo(int indice);
  // The names of the node lists and of the fixture-type lists, in order: the
  // rows of per-list module settings.
  std::vector<std::string> nomiListeNodi() const;
  std::vector<std::string> nomiListeInfissi() const;

  // Side data files
  void caricaProdottiTevo();
  void caricaUlterioriControlli();
  void caricaVerniciature();
  // Moves the woods of the legacy "legni.txt" into the empty standard woods
  // list, once; the text file is deleted after the list was written.
  void convertiLegniTxt();

  // The translation of a key (the key itself before the language is loaded).
  std::string traduci(const std::string& chiave) const;
  // Queues a message: the text as given, the caption translated (an empty
  // caption stays empty).
  void accoda(const std::string& testo, const std::string& chiaveTitolo, int tipo);
  // The data folder in use: the data-folder manager's, or <data root>/dati
  // before it exists.
  std::string cartellaDatiInUso() const;

 private:
  bool scriviFileImpostazioni();
  bool scriviFileImpostazioniModulo(int indice);
  bool mettiDaParteFileDanneggiato(const std::string& percorso);
  // Before a settings file is written: one that is there but cannot be read
  // is set aside and told with the message of that key; false when it could
  // not be set aside (then it must not be written over).
  bool mettiDaParteSeDanneggiato(const std::string& percorso, const char* chiave);

 public:

  // Add-on modules and fixture-type plug-ins
  bool moduloCaricato(std::string nome);
  void caricaModuliAggiuntivi();
  void caricaTipiInfissi();
  int liberaTipiInfissi();

  // Folders
  void impostaCartelle();
  std::string trovaCartellaProgramma();
  std::string trovaCartellaDati();
  bool preparaCartellaDati(gestoreFile* gestione);
  bool copiaFileIniziali(const std::vector<std::string>& percorsi, gestoreFile* gestione);

  // The wood of an id (the last catalogue wood carrying it), or a placeholder
  // wood for a hardness name or an unknown id; never null, not the caller's.
  classLegno* cercaLegno(std::string id, std::string nome);
};

// The operations of the settings store on any list of settings records (the
// store itself, the settings window's pending copy). Keys compare exactly.
bool esisteImpostazioneIn(const std::vector<classImpostazione>& elenco, const std::string& nome);
// A copy of the first record with the key, its line-break markers turned back
// into line feeds; an empty record when none has the key.
classImpostazione leggiImpostazioneIn(const std::vector<classImpostazione>& elenco, const std::string& nome);
// The value in stored form (carriage returns dropped, line feeds as markers)
// in every record with the key, or in a new record appended at the end.
void scriviImpostazioneIn(std::vector<classImpostazione>& elenco, const std::string& nome, std::string valore);

// The settings on disk with one writer's changes laid over them: a key whose
// records differ between prima (the list as the writer read it) and dopo (the
// list it holds now) takes the records of dopo, where the key stands on disk
// or at the end; a key dopo no longer holds leaves; every other key keeps
// what is on disk.
std::vector<classImpostazione> applicaModificheImpostazioni(const std::vector<classImpostazione>& suDisco,
                                                            const std::vector<classImpostazione>& prima,
                                                            const std::vector<classImpostazione>& dopo);

// The one model, set by the program entry right after it is built.
extern classTotale* totaleGlobale;

// The setting exists in the model and holds exactly this value (false
// without a model).
inline bool impostazioneVale(classTotale* totale, const std::string& chiave, const std::string& valore) {
  return totale && totale->esisteImpostazione(chiave) && totale->leggiImpostazione(chiave).valore == valore;
}

// The translation of a key through the model; the key itself without one.
inline std::string traduciCon(const classTotale* totale, const std::string& chiave) {
  return totale ? totale->traduci(chiave) : chiave;
}

// The full path of the running executable.
std::string nomeFileProgramma();
// The Windows major version the program reasons with.
int versioneWindows();
// True when a folder ends with "bin/Debug", the build output folder of a
// developer's build.
bool finisceConBinDebug(const std::string& cartella);
