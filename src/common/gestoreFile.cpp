/*
 * Implements the file utility declared in the header on top of the platform layer. Each public
 * operation may write a log line, calls one piattaforma function, and on failure goes through
 * registraErrore, which both appends the text to errori and writes it to the log. Deleting and
 * copying a folder recurse through cancellaAlbero and copiaAlbero. Each level lists its entries
 * once before changing anything, handles the sub-folders first and then the files, and stops at
 * the first failure. A delete that is not permanent renames the file to the first free name built
 * by nomeMessoDaParte, and a copy counts as done only when the MD5 digests of source and
 * destination match.
 */
#include "common/gestoreFile.h"

#include <cerrno>
#include <limits>

#include "common/funzioniData.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/md5Digest.h"
#include "platform/cartelle.h"
#include "platform/file.h"
#include "platform/percorsi.h"

namespace {

// Size in bytes up to which impostaFileLog reuses an existing numbered log; a larger one makes it
// try the next number.
const std::int64_t LIMITE_LOG = 1048576;
const char* const ELIMINATO = "_deleted";

// Spells a boolean argument in log lines.
const char* vero(bool b) { return b ? "true" : "false"; }

// Sub-folders and files of a folder, both taken before anything changes.
// Links are files; names beginning with "." are left out unless asked for.
void vociCartella(const std::string& cartella, bool anchePunto, std::vector<std::string>& cartelle,
                  std::vector<std::string>& file) {
  std::vector<piattaforma::VoceCartella> voci;
  piattaforma::elencaCartella(cartella, voci);
  for (const auto& v : voci) {
    // The empty-name test keeps v.nome[0] in range.
    if (!anchePunto && !v.nome.empty() && v.nome[0] == '.') continue;
    (v.cartella ? cartelle : file).push_back(v.nome);
  }
}

// The name a file is set aside under, for the number n: the base is the path
// without the "_deleted" part of an earlier set-aside, and the extension is
// that of the file name (none when the name has no dot).
std::string nomeMessoDaParte(const std::string& percorso, int n) {
  // With no separator find_last_of gives npos, and npos + 1 wraps to 0, so a bare name starts at
  // index 0.
  const size_t inizioNome = percorso.find_last_of(piattaforma::SEPARATORE) + 1;
  const std::string nome = percorso.substr(inizioNome);
  // The dot is searched in the name alone, so a dot in a folder name never counts as the
  // extension.
  const size_t punto = nome.find_last_of('.');
  const size_t eliminato = nome.rfind(ELIMINATO);
  // Everything from an earlier "_deleted" on is dropped, so names never pile up. For a file
  // a.txt_deleted1.txt: base ends at a.txt, and n = 1 gives a.txt_deleted1.txt, the file itself,
  // which exists, so eliminaFile moves on to a.txt_deleted2.txt.
  std::string base = eliminato == std::string::npos ? percorso
                                                    : percorso.substr(0, inizioNome + eliminato);
  base += ELIMINATO + intToString(n);
  // A name without a dot gets no extension: LEGGIMI becomes LEGGIMI_deleted1.
  if (punto != std::string::npos) base += "." + nome.substr(punto + 1);
  return base;
}

}  // namespace

bool isFileMessoDaParte(const std::string& percorso) {
  const std::string nome = piattaforma::nomeDi(percorso);
  const size_t p = nome.rfind(ELIMINATO);
  // A name that starts with "_deleted" has no base, so it is not a set-aside file.
  if (p == std::string::npos || p == 0) return false;
  size_t i = p + std::char_traits<char>::length(ELIMINATO);
  const size_t cifre = i;
  while (i < nome.size() && nome[i] >= '0' && nome[i] <= '9') ++i;
  // At least one digit must follow "_deleted": a_deleted.txt is rejected.
  if (i == cifre) return false;
  if (i == nome.size()) return true;
  // After the digits only a single extension may follow: a.txt_deleted3.txt passes,
  // a.txt_deleted3.txt.bak does not.
  return nome[i] == '.' && nome.find('.', i + 1) == std::string::npos;
}

gestoreFile::gestoreFile() = default;

void gestoreFile::scriviLog(const std::string& riga) {
  if (fileLog.empty()) return;
  const std::time_t adesso = orologio ? orologio() : std::time(nullptr);
  // Every line is a timestamp followed by the text, ending in CR LF; callers start their text with
  // a space.
  piattaforma::accodaAFile(fileLog, formattaData(adesso, true, true) + riga + "\r\n");
}

void gestoreFile::registraErrore(const std::string& testo) {
  errori.push_back(testo);
  scriviLog(" " + testo);
}

void gestoreFile::impostaFileLog(const std::string& nome) {
  // A name shorter than four characters leaves fileLog as it was; if it was never set, log lines
  // stay dropped.
  if (nome.size() < 4) return;
  const std::string radice = nome.substr(0, nome.size() - 4);
  const std::string estensione = nome.substr(nome.size() - 4);
  // For x/gestoreFile.log the candidates are x/gestoreFile1.log, x/gestoreFile2.log, and so on. A
  // candidate that is a folder or is over LIMITE_LOG is skipped.
  for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
    const std::string candidato = radice + intToString(n) + estensione;
    if (!piattaforma::esiste(candidato) ||
        (piattaforma::isFile(candidato) && piattaforma::dimensioneFile(candidato) <= LIMITE_LOG)) {
      fileLog = candidato;
      return;
    }
  }
}

bool gestoreFile::esisteFile(const std::string& percorso) {
  // Whatever exists and does not lead to a folder counts as a file.
  return piattaforma::esiste(percorso) && !piattaforma::portaACartella(percorso);
}

bool gestoreFile::esisteCartella(const std::string& percorso) {
  return piattaforma::portaACartella(percorso);
}

bool gestoreFile::isSolaLettura(const std::string& percorso) {
  return piattaforma::isSolaLettura(percorso);
}

int gestoreFile::elencaFileCartella(std::vector<std::string>& lista, const std::string& cartella,
                                    const std::string& estensione, bool sottocartelle) {
  return elencaFile(lista, cartella, estensione, sottocartelle);
}

int gestoreFile::elencaSottocartelle(std::vector<std::string>& lista, const std::string& cartella) {
  std::vector<piattaforma::VoceCartella> voci;
  int errore = 0;
  if (!piattaforma::elencaCartella(cartella, voci, &errore)) return 0;
  // Only entries the listing marks as folders are taken. lista is appended to, not cleared, so one
  // list can gather several folders.
  for (const auto& v : voci)
    if (v.cartella && !v.nome.empty() && v.nome[0] != '.')
      lista.push_back(piattaforma::unisciPercorso(cartella, v.nome));
  return errore;
}

bool gestoreFile::creaCartella(const std::string& percorso, bool log) {
  if (log) scriviLog(" creaCartella(" + percorso + ")");
  if (piattaforma::creaCartella(percorso)) return true;
  registraErrore("impossibile creare la cartella " + percorso);
  return false;
}

void gestoreFile::creaCartelleGenitrici(const std::string& base, const std::string& relativo,
                                        const std::string& copiaDi) {
  std::vector<std::string> parti;
  dividiCarattere(relativo, parti, piattaforma::SEPARATORE, true);
  std::string cartella = base;
  std::string copiata = copiaDi;
  for (size_t i = 0; i + 1 < parti.size(); ++i) {
    cartella = piattaforma::unisciPercorso(cartella, parti[i]);
    if (!copiaDi.empty()) copiata = piattaforma::unisciPercorso(copiata, parti[i]);
    // Permissions are copied only to a folder this call just made. A folder that was already
    // there, or that failed to be made (its error is recorded), is passed over.
    if (esisteCartella(cartella) || !creaCartella(cartella, false)) continue;
    if (!copiaDi.empty()) piattaforma::copiaPermessiCartella(copiata, cartella);
  }
}

bool gestoreFile::eliminaFile(const std::string& percorso, bool permanente, bool log) {
  if (log) scriviLog(" eliminaFile(" + percorso + "," + vero(permanente) + ")");
  int errore = 0;
  bool fatto = false;
  if (permanente) {
    fatto = piattaforma::eliminaFile(percorso, &errore);
  } else if (!piattaforma::esiste(percorso)) {
    // A missing file is not renamed; it is reported with ENOENT, as a failed permanent delete
    // would be.
    errore = ENOENT;
  } else {
    // The first free number; a name taken meanwhile moves on to the next.
    for (int n = 1; n < std::numeric_limits<int>::max() && !fatto; ++n) {
      const std::string nuovo = nomeMessoDaParte(percorso, n);
      if (piattaforma::esiste(nuovo)) continue;
      fatto = piattaforma::rinominaSenzaSovrascrivere(percorso, nuovo, &errore);
      // EEXIST means the name was taken between the check and the rename, so the next number is
      // tried; any other error stops the loop.
      if (!fatto && errore != EEXIST) break;
    }
  }
  if (fatto) return true;
  registraErrore("impossibile cancellare il file " + percorso + " (error " + intToString(errore) +
                 ")");
  return false;
}

bool gestoreFile::eliminaCartellaVuota(const std::string& percorso, bool log) {
  if (log) scriviLog(" eliminaCartellaVuota(" + percorso + ")");
  if (piattaforma::eliminaCartellaVuota(percorso)) return true;
  registraErrore("impossibile cancellare la cartella " + percorso);
  return false;
}

bool gestoreFile::cancellaCartella(const std::string& percorso, bool log) {
  if (log) scriviLog(" cancellaCartella(" + percorso + ")");
  return cancellaAlbero(percorso);
}

bool gestoreFile::cancellaAlbero(const std::string& percorso) {
  // A link is never followed: it goes, and what it leads to stays.
  if (piattaforma::isCollegamento(percorso)) return eliminaFile(percorso, true, false);
  // A read-only folder must become writable before its entries can go.
  if (piattaforma::isSolaLettura(percorso)) piattaforma::impostaSolaLettura(percorso, false);
  std::vector<std::string> cartelle, file;
  // Names beginning with "." are listed as well; otherwise the folder could not be empty at the
  // end.
  vociCartella(percorso, true, cartelle, file);
  for (const auto& c : cartelle)
    if (!cancellaAlbero(piattaforma::unisciPercorso(percorso, c))) return false;
  for (const auto& f : file) {
    const std::string completo = piattaforma::unisciPercorso(percorso, f);
    if (piattaforma::isSolaLettura(completo)) piattaforma::impostaSolaLettura(completo, false);
    // The first file that cannot go stops the walk; whatever was already deleted stays deleted.
    if (!eliminaFile(completo, true, false)) return false;
  }
  // Reached only when every entry went; a failure here is recorded by eliminaCartellaVuota.
  return eliminaCartellaVuota(percorso, false);
}

bool gestoreFile::aggiornaDataFile(const std::string& percorso) {
  switch (piattaforma::aggiornaDataModifica(percorso)) {
    case piattaforma::EsitoDataModifica::fatto:
      return true;
    case piattaforma::EsitoDataModifica::nonAperto:
      // A file that cannot be opened fails without an error text; only a time that could not be
      // set is recorded.
      return false;
    case piattaforma::EsitoDataModifica::nonImpostato:
      break;
  }
  registraErrore("Impossibile modificare la data del file " + percorso);
  return false;
}

bool gestoreFile::fileIdentici(const std::string& a, const std::string& b) {
  md5Digest md5;
  const std::string da = md5.md5File(a);
  // md5File gives "-1" when a file cannot be read; b is not read at all when a fails.
  if (da == "-1") return false;
  const std::string db = md5.md5File(b);
  return db != "-1" && da == db;
}

bool gestoreFile::copiaVerificata(const std::string& sorgente, const std::string& destinazione,
                                  bool tocca) {
  int errore = 0;
  if (piattaforma::copiaFile(sorgente, destinazione, &errore)) {
    // The time is set before the comparison, which reads only content, so tocca cannot spoil the
    // check.
    if (tocca) aggiornaDataFile(destinazione);
    if (fileIdentici(sorgente, destinazione)) return true;
    registraErrore("file " + sorgente + " non copiato correttamente");
    return false;
  }
  // A copy of a copy that was set aside twice may fail on its name alone:
  // such files are not worth a failure.
  if ((errore == ENOENT || errore == ENAMETOOLONG) && piattaforma::esiste(sorgente)) {
    const size_t punto = sorgente.find_last_of('.');
    // With no dot, estensione is the whole length, so the test below never holds for such a name.
    const size_t estensione = punto == std::string::npos ? sorgente.size() : sorgente.size() - punto - 1;
    // The margin of 17 keeps finePrima - 16 at 1 or more. For d/a_deleted_deleted.txt, estensione
    // is 3, finePrima is the index of the dot, and the 16 characters before it match.
    if (sorgente.size() > estensione + 17) {
      const size_t finePrima = sorgente.size() - estensione - 1;
      if (sorgente.compare(finePrima - 16, 16, "_deleted_deleted") == 0) return true;
    }
  }
  registraErrore(sorgente + "->" + destinazione + " - " + intToString(errore));
  return false;
}

bool gestoreFile::copiaFile(const std::string& sorgente, const std::string& destinazione,
                            bool tocca, bool log) {
  if (log) scriviLog(" copiaFile(" + sorgente + "," + destinazione + ")");
  return copiaVerificata(sorgente, destinazione, tocca);
}

bool gestoreFile::copiaFileSePiuNuovo(const std::string& sorgente, const std::string& destinazione,
                                      bool tocca, bool log) {
  // Skipped without a log line and reported as done.
  if (piattaforma::nomeDi(sorgente) == "Thumbs.db") return true;
  piattaforma::IstanteFile tempoSorgente = 0, tempoDestinazione = 0;
  // A source without a time goes on to the copy, whose failure is reported.
  if (piattaforma::leggiDataModifica(sorgente, tempoSorgente) &&
      piattaforma::leggiDataModifica(destinazione, tempoDestinazione) &&
      tempoSorgente <= tempoDestinazione)
    return true;
  // Logged only when a copy really happens.
  if (log) scriviLog(" copiaFileSePiuNuovo(" + sorgente + "," + destinazione + ")");
  return copiaVerificata(sorgente, destinazione, tocca);
}

bool gestoreFile::copiaCartellaSePiuNuova(const std::string& sorgente,
                                          const std::string& destinazione, bool svuotaPrima,
                                          bool tocca, bool log) {
  if (log)
    scriviLog(" copiaCartellaSePiuNuova(" + sorgente + "," + destinazione + ", " +
              vero(svuotaPrima) + ")");
  // Only the top call logs; the files inside are copied without log lines.
  return copiaAlbero(sorgente, destinazione, svuotaPrima, tocca, true, true);
}

bool gestoreFile::copiaCartella(const std::string& sorgente, const std::string& destinazione,
                                bool svuotaPrima, bool tocca, bool /*log*/) {
  // log is ignored: copiaCartella writes no log line.
  return copiaAlbero(sorgente, destinazione, svuotaPrima, tocca, false, true);
}

bool gestoreFile::copiaAlbero(const std::string& sorgente, const std::string& destinazione,
                              bool svuotaPrima, bool tocca, bool soloPiuNuovi, bool radice) {
  // Emptying the top folder empties every folder below it; a destination
  // that is not there yet has nothing to empty.
  if (svuotaPrima && radice && piattaforma::esiste(destinazione))
    cancellaCartella(destinazione, false);
  // The folders the caller names may be links; inside the tree a link is
  // never a folder to copy into.
  const bool pronta = radice ? esisteCartella(destinazione) : piattaforma::isCartella(destinazione);
  // At the top a creation that fails does not stop the walk. Inside, anything that is still not a
  // real folder, such as a file or a link of that name, stops this branch.
  if (!pronta) {
    creaCartella(destinazione, false);
    if (!radice && !piattaforma::isCartella(destinazione)) return false;
  }
  // A folder this copy made takes the mode of a copy of the source folder
  // (its privacy, its owner's to write) once its content is in.
  struct PermessiAllaFine {
    const std::string& da;
    const std::string& a;
    bool nuova;
    ~PermessiAllaFine() {
      if (nuova) piattaforma::copiaPermessiCartella(da, a);
    }
  } permessi{sorgente, destinazione, !pronta};
  std::vector<std::string> cartelle, file;
  vociCartella(sorgente, false, cartelle, file);
  // svuotaPrima is passed down but acts only at the top, where radice is true.
  for (const auto& c : cartelle)
    if (!copiaAlbero(piattaforma::unisciPercorso(sorgente, c),
                     piattaforma::unisciPercorso(destinazione, c), svuotaPrima, tocca, soloPiuNuovi,
                     false))
      return false;
  for (const auto& f : file) {
    const std::string da = piattaforma::unisciPercorso(sorgente, f);
    const std::string a = piattaforma::unisciPercorso(destinazione, f);
    // The first file that fails stops the copy of this branch and of every level above it.
    if (!(soloPiuNuovi ? copiaFileSePiuNuovo(da, a, tocca, false) : copiaFile(da, a, tocca, false)))
      return false;
  }
  return true;
}

int gestoreFile::numeroErrori() const { return static_cast<int>(errori.size()); }

std::string gestoreFile::getErrore(int i) const {
  // An index out of range gives an empty text instead of failing.
  if (i < 0 || i >= numeroErrori()) return std::string();
  return errori[static_cast<size_t>(i)];
}
