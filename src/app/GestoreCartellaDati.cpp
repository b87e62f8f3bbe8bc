/*
 * Keeps track of where the data folder is and which entries belong to it, and performs the
 * operations on those entries. The location comes from a location file in the default data folder
 * or, failing that, from a description file shipped in the program's "dati" folder. The
 * description file also lists the entries (fileDaSpostare, a trailing separator marking a folder).
 * Backup, restore, move, link, import and update packages all copy only those entries, through
 * gestoreFile. That utility's collected errors are queued as messages to the model and cleared at
 * the end of each operation, and successful operations append a line to logBackup.txt inside the
 * current data folder. The constructor reads the settings before anything else, because every
 * later step depends on the entry list and on percorsoDati.
 */
#include "app/GestoreCartellaDati.h"

#include <cstdio>
#include <ctime>

#include "addon/classTotale.h"
#include "app/LanciatoreAggiornamenti.h"
#include "common/funzioniData.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/gestoreFile.h"
#include "common/gestoreMessaggi.h"
#include "common/xmlFile.h"
#include "platform/file.h"
#include "platform/percorsi.h"

namespace {

const char SEP = piattaforma::SEPARATORE;
const char* const FILE_PERCORSO = "PercorsoCartellaDati.itsl";
const char* const FILE_DESCRIZIONE = "GestoreCartellaDati.itsl";
const char* const FILE_LOG_BACKUP = "logBackup.txt";
// Where a restore keeps what it replaces until the copy has succeeded; the
// leading dot keeps it out of every listing, backups included.
const char* const CARTELLA_RISERVA = ".ripristinoInCorso";

// A trailing separator marks an entry as a folder; an entry without one is a file.
bool isVoceCartella(const std::string& voce) { return !voce.empty() && voce.back() == SEP; }

// A folder entry without its closing separator.
std::string nomeVoce(const std::string& voce) {
  return isVoceCartella(voce) ? voce.substr(0, voce.size() - 1) : voce;
}

// A path that stays below the folder it is joined to: not empty, not
// absolute (nor a Windows drive), and no empty, "." or ".." component.
bool relativoSicuro(const std::string& relativo) {
  if (relativo.empty() || relativo[0] == SEP) return false;
  // A second character of ':' is a drive designation such as "C:x", which would escape the folder
  // even without a leading separator.
  if (relativo.size() >= 2 && relativo[1] == ':') return false;
  std::vector<std::string> parti;
  // Empty parts come from a doubled or closing separator and fail below. A ".." fails even when it
  // would stay inside, as in "a/../b".
  dividiCarattere(relativo, parti, SEP, false);
  for (const std::string& p : parti)
    if (p.empty() || p == "." || p == "..") return false;
  return true;
}

bool voceValida(const std::string& voce) { return relativoSicuro(nomeVoce(voce)); }

// The path with "." and ".." resolved and repeated or closing separators
// dropped, by its text alone.
std::string normalizza(const std::string& percorso) {
  std::vector<std::string> parti, risultato;
  dividiCarattere(percorso, parti, SEP, true);
  for (const std::string& p : parti) {
    if (p == ".") continue;
    // A ".." removes the previous real component. With nothing to remove, a relative path keeps it
    // (for example "../../x" stays as it is), while an absolute path drops it at the next check.
    // For example, "/a/./b/../c" becomes "/a/c".
    if (p == ".." && !risultato.empty() && risultato.back() != "..") {
      risultato.pop_back();
      continue;
    }
    if (p == ".." && !percorso.empty() && percorso[0] == SEP) continue;  // above the root
    risultato.push_back(p);
  }
  std::string r;
  unisciCarattere(r, risultato, SEP);
  // Splitting loses the leading separator, so it is put back. "/" alone ends as an empty join plus
  // the separator, which is "/".
  if (!percorso.empty() && percorso[0] == SEP) r.insert(r.begin(), SEP);
  return r;
}

// True when the path is the folder itself or lies inside it.
bool dentroOUguale(const std::string& percorso, const std::string& cartella) {
  const std::string p = normalizza(percorso);
  const std::string c = normalizza(cartella);
  if (p == c) return true;
  // Every absolute path lies inside the root.
  if (c == std::string(1, SEP)) return !p.empty() && p[0] == SEP;
  // Requiring the separator right after the prefix keeps "/dati2" from counting as inside "/dati".
  // Only the text is compared; links are not followed.
  return p.size() > c.size() && p.compare(0, c.size(), c) == 0 && p[c.size()] == SEP;
}

std::string senzaSeparatoreFinale(std::string percorso) {
  while (percorso.size() > 1 && percorso.back() == SEP) percorso.pop_back();
  return percorso;
}

// The translation of a key that stands behind other text and begins with a
// blank: a translation file cannot keep a leading blank, so it is put back.
std::string traduciConSpazio(const classTotale* t, const std::string& chiave) {
  std::string testo = t->traduci(chiave);
  if (testo.empty() || testo[0] != ' ') testo.insert(testo.begin(), ' ');
  return testo;
}

}  // namespace

GestoreCartellaDati::GestoreCartellaDati(classTotale* t, const std::string& nome)
    : nomeCartella(nome), totale(t) {
  // This is the default data path; leggiImpostazioniCartellaDati may replace it from the location
  // or description file.
  percorsoDati = piattaforma::unisciPercorso(totale->cartellaDati, nomeCartella);
  gestioneFile = new gestoreFile();
  // The file utility takes its time from adesso, so a clock set in orologio applies to its log
  // lines too.
  gestioneFile->orologio = [this] { return adesso(); };
  gestioneFile->impostaFileLog(piattaforma::unisciPercorso(totale->cartellaDati, "gestoreFile.log"));
  leggiImpostazioniCartellaDati();
  // The comparison runs after the settings were read. Updates are applied when the Windows major
  // version is above 5, or when the data folder is no longer the default one.
  if (versioneWindows() > 5 ||
      percorsoDati != piattaforma::unisciPercorso(totale->cartellaDati, nomeCartella))
    applicaAggiornamenti();
}

// orologio, when set, replaces the system clock for every stamp this class writes or compares.
std::time_t GestoreCartellaDati::adesso() const { return orologio ? orologio() : std::time(nullptr); }

std::string GestoreCartellaDati::percorsoFileCartellaDati() const {
  // The location file sits in the default data folder, not in percorsoDati, so it can be found
  // before the data path is known.
  return piattaforma::unisciPercorso(totale->cartellaDati, nomeCartella, FILE_PERCORSO);
}

std::string GestoreCartellaDati::percorsoFileDescrizione() const {
  return piattaforma::unisciPercorso(totale->cartellaProgramma, "dati", FILE_DESCRIZIONE);
}

void GestoreCartellaDati::accoda(const std::string& testo, const std::string& chiaveTitolo, int tipo) {
  totale->accoda(testo, chiaveTitolo, tipo);
}

// Every error text the file utility collected, then the list is emptied.
void GestoreCartellaDati::accodaErrori() {
  // Each error goes into its own message, with an empty title key and type 0.
  for (const std::string& e : gestioneFile->errori) accoda(e, "", 0);
  gestioneFile->errori.clear();
}

// A line in the file utility's log, in the form of its error lines.
void GestoreCartellaDati::annotaNelLog(const std::string& testo) {
  if (gestioneFile->fileLog.empty()) return;
  // Nothing is written when the utility has no log file. Lines end with CR LF, like logBackup.txt.
  piattaforma::accodaAFile(gestioneFile->fileLog, formattaData(adesso(), true, true) + " " + testo + "\r\n");
}

void GestoreCartellaDati::leggiImpostazioniCartellaDati() {
  // Cleared first so that a second read does not duplicate entries.
  fileDaSpostare.clear();
  const std::string filePercorso = percorsoFileCartellaDati();
  const bool esistevaFilePercorso = gestioneFile->esisteFile(filePercorso);
  bool percorsoDaFile = false;
  if (esistevaFilePercorso) {
    try {
      const elementoXml radice = apriFileXml(filePercorso, "Impostazioni");
      const std::string testo = radice.figlio("percorsoCartellaDati").testo();
      if (!testo.empty()) {
        percorsoDati = senzaSeparatoreFinale(testo);
        percorsoDaFile = true;
      }
    } catch (const erroreFileXml&) {
      // An unreadable location file leaves the default data folder.
    }
  }

  elementoXml descrizione;
  try {
    descrizione = apriFileXml(percorsoFileDescrizione(), "Impostazioni");
  } catch (const erroreFileXml&) {
  }
  if (descrizione) {
    // A location file that exists but names no path keeps the default folder: the description's
    // path is used only when there is no location file at all.
    if (!esistevaFilePercorso) {
      const std::string testo = descrizione.figlio("percorsoCartellaDati").testo();
      if (!testo.empty()) {
        percorsoDati = senzaSeparatoreFinale(testo);
        percorsoDaFile = true;
        // On a first start, the description's path is written into a new location file, so later
        // changes of folder take precedence over it. A failed write is not reported here.
        salvaPercorsoCartellaDati();
      }
    }
    for (elementoXml e : descrizione.figli("fileDaSpostare")) {
      const std::string testo = e.testo();
      if (testo.empty()) continue;
      // Converted to native separators before the check, so the check sees the same text that will
      // be joined to paths.
      const std::string voce = piattaforma::percorsoNativo(testo);
      // An entry such as "\" or "..\x" would make a move or a restore reach
      // the whole data folder or beyond it.
      if (!voceValida(voce)) {
        annotaNelLog("voce non valida in " + percorsoFileDescrizione() + ": \"" + testo + "\"");
        continue;
      }
      fileDaSpostare.push_back(voce);
    }
  }

  // A data folder that is not there (a drive not connected, a folder
  // removed) must not look like an empty one.
  if (percorsoDaFile && !gestioneFile->esisteCartella(percorsoDati))
    accoda(totale->traduci("CARTELLA_DATI_NON_TROVATA") + "\n" + percorsoDati, "CF_ATTENZIONE", 1);
}

bool GestoreCartellaDati::salvaPercorsoCartellaDati() {
  // The location file is written whole each time and holds only the path.
  elementoXml radice = elementoXml::nuovaRadice("Impostazioni");
  radice.aggiungiFiglio("percorsoCartellaDati").aggiungiTesto(percorsoDati);
  return scriviFileXml(percorsoFileCartellaDati(), radice);
}

void GestoreCartellaDati::applicaAggiornamenti() {
  if (totale->lanciatoreAggiornamenti) {
    std::vector<std::string> pacchetti;
    // Packages are the xml files in the updater's cartellaAggiornamenti/temp folder, listed
    // without descending into subfolders.
    gestioneFile->elencaFileCartella(
        pacchetti,
        piattaforma::unisciPercorso(totale->lanciatoreAggiornamenti->cartellaAggiornamenti, "temp"), "xml",
        false);
    for (const std::string& p : pacchetti) applicaPacchettoAggiornamento(p);
  }
  // Images are copied only when newer, and only when the program and data folders differ.
  if (totale->cartellaProgramma != totale->cartellaDati)
    gestioneFile->copiaCartellaSePiuNuova(piattaforma::unisciPercorso(totale->cartellaProgramma, "img"),
                                          piattaforma::unisciPercorso(totale->cartellaDati, "img"), false,
                                          false, false);
  // Errors from this start-up step are discarded, not queued.
  gestioneFile->errori.clear();
}

void GestoreCartellaDati::applicaPacchettoAggiornamento(const std::string& percorso) {
  elementoXml radice;
  try {
    radice = apriFileXml(percorso, "Aggiornamento");
  } catch (const erroreFileXml&) {
    return;  // tried again at the next start
  }
  // Every path is checked before anything is copied: a package naming a
  // path that could lead out of its folder is refused whole.
  std::vector<std::string> relativi;
  for (elementoXml contenuto : radice.figli("fileContenuto")) {
    const std::string cartella = contenuto.figlio("percorso").testo();
    const std::string nome = contenuto.figlio("nome").testo();
    // Entries with an empty folder or name, and "Thumbs.db", are skipped without failing the
    // package.
    if (cartella.empty() || nome.empty() || nome == "Thumbs.db") continue;
    const std::string relativo = piattaforma::percorsoNativo(cartella + nome);
    if (!relativoSicuro(relativo)) {
      annotaNelLog("pacchetto di aggiornamento " + percorso + " rifiutato: percorso non valido \"" +
                   cartella + nome + "\"");
      return;
    }
    relativi.push_back(relativo);
  }
  bool ok = true;
  for (const std::string& relativo : relativi) {
    // Only paths under nomeCartella followed by one of the listed entries are copied; every other
    // file of the package is left alone.
    if (!appartieneAiDati(relativo)) continue;
    // For example, with nomeCartella "Dati", the path "Dati/listini/a.xml" gives "listini/a.xml".
    // It is copied from the program folder's "Dati/listini/a.xml" into percorsoDati.
    const std::string resto = relativo.substr(nomeCartella.size() + 1);
    gestioneFile->creaCartelleGenitrici(percorsoDati, resto);
    // The call comes before "&& ok", so every file is still tried after a failure.
    ok = gestioneFile->copiaFile(piattaforma::unisciPercorso(totale->cartellaProgramma, relativo),
                                 piattaforma::unisciPercorso(percorsoDati, resto), false, false) &&
         ok;
  }
  // The package file is deleted only when every copy succeeded; otherwise it stays and is applied
  // again at the next start.
  if (ok) gestioneFile->eliminaFile(percorso, true, false);
}

bool GestoreCartellaDati::appartieneAiDati(const std::string& relativo) const {
  const std::string inizio = nomeCartella + SEP;
  for (const std::string& voce : fileDaSpostare) {
    const std::string prefisso = inizio + voce;
    // Matching is by text prefix of nomeCartella, a separator and the entry.
    if (relativo.compare(0, prefisso.size(), prefisso) == 0) return true;
  }
  return false;
}

bool GestoreCartellaDati::esisteVoce(const std::string& percorso, bool cartella) {
  return cartella ? gestioneFile->esisteCartella(percorso) : gestioneFile->esisteFile(percorso);
}

bool GestoreCartellaDati::copiaVoce(const std::string& da, const std::string& a, bool cartella,
                                    bool soloPiuNuovi, bool tocca) {
  if (cartella)
    return soloPiuNuovi ? gestioneFile->copiaCartellaSePiuNuova(da, a, false, tocca, false)
                        : gestioneFile->copiaCartella(da, a, false, tocca, false);
  return soloPiuNuovi ? gestioneFile->copiaFileSePiuNuovo(da, a, tocca, false)
                      : gestioneFile->copiaFile(da, a, tocca, false);
}

bool GestoreCartellaDati::copiaDati(const std::string& sorgente, const std::string& destinazione,
                                    bool soloPiuNuovi, bool tocca) {
  // Cleared so that a failure queues only the errors of this copy.
  gestioneFile->errori.clear();
  bool esito = true;
  for (const std::string& voce : fileDaSpostare) {
    if (!voceValida(voce)) continue;
    const bool cartella = isVoceCartella(voce);
    const std::string nome = nomeVoce(voce);
    const std::string da = piattaforma::unisciPercorso(sorgente, nome);
    // An entry missing in the source is skipped and does not count as a failure.
    if (!esisteVoce(da, cartella)) continue;
    gestioneFile->creaCartelleGenitrici(destinazione, nome, sorgente);
    // After the first failure, parent folders are still created for the remaining entries, but no
    // more copies are attempted.
    if (esito)
      esito = copiaVoce(da, piattaforma::unisciPercorso(destinazione, nome), cartella, soloPiuNuovi, tocca);
  }
  if (!esito) {
    accoda(totale->traduci("Impossibile copiare la cartella dati"), "GESTORE_CARTELLE_MESS", 0);
    accodaErrori();
  }
  return esito;
}

void GestoreCartellaDati::eliminaDati(const std::string& cartella) {
  // Only the listed entries are removed; anything else in the folder stays.
  for (const std::string& voce : fileDaSpostare) {
    if (!voceValida(voce)) continue;
    const std::string percorso = piattaforma::unisciPercorso(cartella, nomeVoce(voce));
    if (isVoceCartella(voce)) {
      if (gestioneFile->esisteCartella(percorso)) gestioneFile->cancellaCartella(percorso, false);
    } else if (gestioneFile->esisteFile(percorso)) {
      gestioneFile->eliminaFile(percorso, true, false);
    }
  }
}

std::string GestoreCartellaDati::percorsoLogBackup() const {
  return piattaforma::unisciPercorso(percorsoDati, FILE_LOG_BACKUP);
}

void GestoreCartellaDati::scriviLogBackup(const std::string& operazione, const std::string& percorso) {
  const std::time_t t = adesso();
  // Each line has the form: In data <stamp> eseguito <operation> su percorso "<path>", ending with
  // CR LF.
  piattaforma::accodaAFile(percorsoLogBackup(), "In data " + formattaData(t, true, true) + " eseguito " +
                                                    operazione + " su percorso \"" + percorso + "\"\r\n");
}

bool GestoreCartellaDati::eseguiBackup(const std::string& cartella) {
  if (cartella.empty()) return false;  // nothing picked
  gestioneFile->errori.clear();
  // A backup inside the data folder would copy itself over and over.
  if (dentroOUguale(cartella, percorsoDati)) {
    accoda(totale->traduci("Impossibile esportare i dati:") + "\n" + totale->traduci("CARTELLA_DENTRO_DATI") +
               " " + percorsoDati,
           "", 0);
    return false;
  }
  const std::time_t t = adesso();
  const std::string destinazione =
      piattaforma::unisciPercorso(cartella, formattaDataCompatta(t, false, false) + "_backupVeltaro");
  const std::string destinazioneDati = piattaforma::unisciPercorso(destinazione, nomeCartella);
  if (gestioneFile->esisteCartella(destinazione)) {
    accoda(totale->traduci("Impossibile esportare i dati:") + "\n" +
               totale->traduci("esiste gia la cartella") + " " + destinazioneDati,
           "", 0);
    return false;
  }
  gestioneFile->creaCartella(destinazione, false);
  gestioneFile->creaCartella(destinazioneDati, false);
  bool esito = copiaDati(percorsoDati, destinazioneDati, false, false);
  // The copy of a private data folder is private too.
  if (esito) piattaforma::copiaPermessiCartella(percorsoDati, destinazioneDati);
  if (esito) {
    scriviLogBackup("Backup", destinazione);
    // Stored with the time included; backupScaduto reads this stamp.
    totale->scriviImpostazione("ultimoBackup", formattaDataCompatta(t, true, false));
    totale->salvaImpostazioni();
  } else {
    // Removes the partial copy of a failed backup.
    gestioneFile->cancellaCartella(destinazioneDati, false);
    // The dated folder was made here and is empty now: left behind, it would
    // refuse every further backup of the day.
    if (gestioneFile->esisteCartella(destinazione)) gestioneFile->eliminaCartellaVuota(destinazione, false);
    accodaErrori();
  }
  gestioneFile->errori.clear();
  return esito;
}

bool GestoreCartellaDati::eseguiRestore(const std::string& cartella) {
  if (cartella.empty()) return false;  // nothing picked
  gestioneFile->errori.clear();
  // The chosen folder is expected to be a backup's dated folder, which holds a nomeCartella
  // subfolder.
  const std::string sorgente = piattaforma::unisciPercorso(cartella, nomeCartella);
  if (!gestioneFile->esisteCartella(sorgente)) {
    accoda(totale->traduci("Impossibile importare i dati:") + "\n" + totale->traduci("la cartella") + " " +
               sorgente + traduciConSpazio(totale, " non esiste!"),
           "", 0);
    return false;
  }

  // What the backup replaces is copied aside first, so that a copy failing
  // part way can be undone.
  struct Sostituita {
    std::string nome;
    bool cartella;
    bool esisteva;
    piattaforma::PermessiAlbero permessi;  // of a folder, which is put back as a copy
  };
  std::vector<Sostituita> sostituite;
  const std::string riserva = piattaforma::unisciPercorso(percorsoDati, CARTELLA_RISERVA);
  // Any leftover copy aside from an earlier run is deleted before a new one is made.
  if (piattaforma::esiste(riserva)) gestioneFile->cancellaCartella(riserva, false);
  bool riservaPronta = gestioneFile->creaCartella(riserva, false);
  for (const std::string& voce : fileDaSpostare) {
    if (!riservaPronta) break;
    if (!voceValida(voce)) continue;
    const bool cartellaVoce = isVoceCartella(voce);
    const std::string nome = nomeVoce(voce);
    // Only entries that the backup holds are recorded, because only those will be overwritten.
    if (!esisteVoce(piattaforma::unisciPercorso(sorgente, nome), cartellaVoce)) continue;
    const std::string attuale = piattaforma::unisciPercorso(percorsoDati, nome);
    const bool esisteva = esisteVoce(attuale, cartellaVoce);
    if (esisteva) {
      gestioneFile->creaCartelleGenitrici(riserva, nome, percorsoDati);
      riservaPronta =
          copiaVoce(attuale, piattaforma::unisciPercorso(riserva, nome), cartellaVoce, false, false);
    }
    // Entries that did not exist are recorded too, so that an undo can remove what the copy
    // created. Folder permissions are read now, before the copy changes them.
    sostituite.push_back({nome, cartellaVoce, esisteva,
                          cartellaVoce ? piattaforma::leggiPermessiAlbero(attuale) : piattaforma::PermessiAlbero{}});
  }
  if (!riservaPronta) {
    accoda(totale->traduci("Impossibile importare i dati:") + "\n" +
               totale->traduci("RIPRISTINO_RISERVA_NON_RIUSCITA"),
           "", 0);
    accodaErrori();
    gestioneFile->cancellaCartella(riserva, false);
    gestioneFile->errori.clear();
    return false;
  }

  // Unlike the other copies, the restore passes tocca as true.
  const bool esito = copiaDati(sorgente, percorsoDati, false, true);
  if (esito) {
    scriviLogBackup("Restore", cartella);
    gestioneFile->cancellaCartella(riserva, false);
  } else {
    bool rimesso = true;
    for (const Sostituita& s : sostituite) {
      const std::string attuale = piattaforma::unisciPercorso(percorsoDati, s.nome);
      const std::string copia = piattaforma::unisciPercorso(riserva, s.nome);
      if (s.cartella) {
        // A folder is removed and copied back whole, so that files the backup added do not
        // survive. Its permissions are restored only when that copy succeeded.
        if (piattaforma::esiste(attuale)) rimesso = gestioneFile->cancellaCartella(attuale, false) && rimesso;
        if (s.esisteva)
          rimesso = gestioneFile->copiaCartella(copia, attuale, false, false, false) &&
                    piattaforma::rimettiPermessiAlbero(s.permessi) && rimesso;
      } else if (s.esisteva) {
        // Each undo call comes before "&& rimesso", so every entry gets its undo attempt even
        // after one fails.
        rimesso = gestioneFile->copiaFile(copia, attuale, false, false) && rimesso;
      } else if (piattaforma::esiste(attuale)) {
        // A file the backup brought in where none existed before is deleted.
        rimesso = gestioneFile->eliminaFile(attuale, true, false) && rimesso;
      }
    }
    if (rimesso) {
      gestioneFile->cancellaCartella(riserva, false);
      accoda(totale->traduci("RIPRISTINO_ANNULLATO"), "", 0);
    } else {
      // The copy aside stays where it is: it holds the only good copy.
      accoda(totale->traduci("RIPRISTINO_NON_ANNULLATO") + "\n" + riserva, "", 0);
    }
    accodaErrori();
  }
  gestioneFile->errori.clear();
  return esito;
}

bool GestoreCartellaDati::cambiaCartellaDati(const std::string& cartella) {
  if (cartella.empty()) return false;  // nothing picked
  gestioneFile->errori.clear();
  const std::string nuova = piattaforma::unisciPercorso(cartella, nomeCartella);
  // Inside the old folder, the new one would be copied into itself, and the
  // removal of the old entries would take it along.
  if (dentroOUguale(cartella, percorsoDati)) {
    accoda(totale->traduci("Impossibile cambiare la cartella dati:") + "\n" +
               totale->traduci("CARTELLA_DENTRO_DATI") + " " + percorsoDati,
           "", 0);
    return false;
  }
  if (gestioneFile->esisteCartella(nuova)) {
    accoda(totale->traduci("Esiste gia la cartella") + " " + nuova, "", 0);
    return false;
  }
  // The result is not checked here; a folder that could not be made shows up as a failed copy.
  gestioneFile->creaCartella(nuova, false);
  const std::string vecchia = percorsoDati;
  bool ok = copiaDati(vecchia, nuova, false, false);
  if (ok) piattaforma::copiaPermessiCartella(vecchia, nuova);
  // percorsoDati is switched first so that salvaPercorsoCartellaDati writes the new path; it is
  // reset at 722 on failure.
  percorsoDati = nuova;
  if (ok) {
    ok = salvaPercorsoCartellaDati();
    if (!ok)
      accoda(totale->traduci("Impossibile cambiare la cartella dati:") + "\n" +
                 totale->traduci("FILE_PERCORSO_NON_SCRITTO") + " " + percorsoFileCartellaDati(),
             "", 0);
  }
  if (ok) {
    // The old entries are deleted only after the new path has been saved. The log line goes into
    // the new folder, because percorsoLogBackup follows percorsoDati.
    eliminaDati(vecchia);
    scriviLogBackup("Modifica Percorso", cartella);
  } else {
    // Safe to remove: the check at 701 proved this folder did not exist before the call.
    gestioneFile->cancellaCartella(nuova, false);
    percorsoDati = vecchia;
    accodaErrori();
  }
  gestioneFile->errori.clear();
  return ok;
}

void GestoreCartellaDati::importaDaCartella(const std::string& cartella) {
  const std::string sorgente = piattaforma::unisciPercorso(cartella, nomeCartella);
  // Importing the data folder from itself would end by deleting it.
  if (dentroOUguale(sorgente, percorsoDati) || dentroOUguale(percorsoDati, sorgente)) return;
  // On success this is a move: the source's entries are deleted.
  if (copiaDati(sorgente, percorsoDati, false, false))
    eliminaDati(sorgente);
  else
    accoda("Aggiornamento cartella dati non è andato a buon fine", "", 0);
}

bool GestoreCartellaDati::creaCartellaDati(const std::string& cartella) {
  const std::string nuova = piattaforma::unisciPercorso(cartella, nomeCartella);
  if (gestioneFile->esisteCartella(nuova)) {
    accoda(totale->traduci("Esiste gia la cartella") + " " + nuova, "", 0);
    return false;
  }
  // The new folder starts empty; no data is copied into it.
  if (gestioneFile->creaCartella(nuova, false) && collegaCartellaDati(nuova)) {
    scriviLogBackup("Crea Cartella", cartella);
    return true;
  }
  accoda(totale->traduci("Impossibile creare la cartella") + " " + nuova, "", 0);
  return false;
}

bool GestoreCartellaDati::collegaCartellaDati(const std::string& cartella) {
  const std::string inizio = totale->traduci("Impossibile cambiare la cartella dati:") + "\n" +
                             totale->traduci("la cartella") + " " +
                             piattaforma::unisciPercorso(piattaforma::cartellaDi(cartella), nomeCartella);
  // The folder must exist and its last name must equal nomeCartella. The message shows its parent
  // joined with nomeCartella.
  if (!gestioneFile->esisteCartella(cartella) || piattaforma::nomeDi(cartella) != nomeCartella) {
    accoda(inizio + traduciConSpazio(totale, " non esiste!"), "", 0);
    return false;
  }
  const std::string vecchia = percorsoDati;
  // As in cambiaCartellaDati, the path is switched so that it can be saved, and restored if saving
  // fails.
  percorsoDati = cartella;
  if (!salvaPercorsoCartellaDati()) {
    percorsoDati = vecchia;
    accoda(inizio + traduciConSpazio(totale, " non e' raggiungibile"), "", 0);
    return false;
  }
  // Written into the newly linked folder's log.
  scriviLogBackup("Connetti Cartella", cartella);
  return true;
}

std::vector<std::string> GestoreCartellaDati::elencaFileDati(const std::string& cartella) {
  std::vector<std::string> percorsi;
  for (const std::string& voce : fileDaSpostare) {
    if (!voceValida(voce)) continue;
    const std::string percorso = piattaforma::unisciPercorso(cartella, nomeVoce(voce));
    // Folders are listed recursively with the pattern "*"; missing files are skipped.
    if (isVoceCartella(voce))
      gestioneFile->elencaFileCartella(percorsi, percorso, "*", true);
    else if (gestioneFile->esisteFile(percorso))
      percorsi.push_back(percorso);
  }
  return percorsi;
}

elementoXml GestoreCartellaDati::elencoFileDatiXml() {
  elementoXml radice = elementoXml::nuovaRadice("FileDaSpostare");
  for (const std::string& p : elencaFileDati(percorsoDati)) radice.aggiungiFiglio("file").aggiungiTesto(p);
  return radice;
}

std::vector<std::string> GestoreCartellaDati::leggiLogBackup() const {
  std::vector<std::string> righe;
  std::string testo;
  if (!leggiContenutoFile(percorsoLogBackup(), testo)) return righe;
  // CRs are removed so that CR LF lines split on LF. The empty piece after the final line end is
  // then dropped.
  dividiCarattere(sostituisciTutto("", "\r", testo), righe, '\n', false);
  if (!righe.empty() && righe.back().empty()) righe.pop_back();
  return righe;
}

bool GestoreCartellaDati::backupDaRicordare() const {
  // With no setting, the reminder is on; only the value 1 keeps it on otherwise.
  if (!totale->esisteImpostazione("ricordaBackup")) return true;
  return stringToInt(totale->leggiImpostazione("ricordaBackup").valore) == 1;
}

bool GestoreCartellaDati::backupScaduto() const {
  if (!totale->esisteImpostazione("ultimoBackup")) return true;
  // The stamp is YYYYMMDDhhmm (a plain YYYYMMDD is read at midnight); an
  // unreadable stamp counts as an old one.
  const std::string stamp = totale->leggiImpostazione("ultimoBackup").valore;
  const std::time_t ora = adesso();
  std::tm tm{};
  if (!localtime_r(&ora, &tm)) return true;
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  tm.tm_isdst = -1;
  // The first eight characters are read as the date, with local midnight of today passed as the
  // second argument.
  std::time_t fatto = leggiDataCompatta(stamp.substr(0, 8), std::mktime(&tm));
  if (fatto == -1) return true;
  const std::string orario = stamp.size() > 8 ? stamp.substr(8) : std::string();
  // Hours and minutes are added only when exactly four digits follow. For example, "1230" adds
  // 12×3600 + 30×60 = 45000 s.
  if (orario.size() == 4 && isIntero(orario))
    fatto += stringToInt(orario.substr(0, 2)) * 3600 + stringToInt(orario.substr(2, 2)) * 60;
  // A backup is due when the last one is more than 2592000 s (30 days) old.
  return ora - fatto > 2592000;
}
