#pragma once
// Files and folders: the system calls behind the file utility and the
// loaders. Paths are Windows-1252 texts (see percorsi.h). Where a function
// takes `int* errore`, a failure stores the system error code (errno) there.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace piattaforma {

// True when something (file, folder or link) exists at the path.
bool esiste(const std::string& percorso);
// True when the path is a folder (a link to a folder is not one).
bool isCartella(const std::string& percorso);
// True when the path is a regular file (links followed).
bool isFile(const std::string& percorso);
// True when the path is a symbolic link, whatever it leads to.
bool isCollegamento(const std::string& percorso);
// True when the path is a folder or a link that leads to one.
bool portaACartella(const std::string& percorso);
// True when the two paths lead to one existing file (links followed, the
// same file under two names included).
bool stessoFile(const std::string& a, const std::string& b);

// Size in bytes of what the path leads to; -1 when nothing is there.
std::int64_t dimensioneFile(const std::string& percorso);

// Creates one folder; its parent must exist and the name must be free.
bool creaCartella(const std::string& percorso, int* errore = nullptr);
// Removes an empty folder (never a link).
bool eliminaCartellaVuota(const std::string& percorso, int* errore = nullptr);
// Removes a file; a link is removed itself, never what it leads to.
bool eliminaFile(const std::string& percorso, int* errore = nullptr);

// Gives a file, folder or link a new name on the same file system. An
// existing destination is never replaced: the result is then false with
// EEXIST.
bool rinominaSenzaSovrascrivere(const std::string& da, const std::string& a,
                                int* errore = nullptr);

// Where a file written by replacing it goes: the path itself, or, when it is
// a symbolic link, the file the links lead to (which may not exist yet), so
// that the link stays a link and what it leads to gets the new content.
// False, with the reason, when that file may not be replaced: a regular file
// this user may not write, or one with no write permission at all, even for
// root (EACCES); a folder (EISDIR); links that never end (ELOOP).
// The path given back is in the code page, so it is only good for the answer
// and its reason: a name of letters the code page lacks comes back with "?"
// in their place. Where the file must be found, use the next one.
bool destinazioneDiScrittura(const std::string& percorso, std::string& destinazione,
                             int* errore = nullptr);
// The same, with both paths in the system's own bytes (UTF-8, as the file
// system holds them): links are followed byte for byte, whatever letters
// their targets' names hold.
bool destinazioneDiScritturaDiSistema(const std::string& percorsoSistema,
                                      std::string& destinazioneSistema, int* errore = nullptr);

// Writes a file by replacing it, as every writer of the program does. The
// path is followed as destinazioneDiScrittura follows it (and refused where
// it refuses); the new content goes to a temporary file beside the file the
// links lead to (hidden, ending in ".tmp", a name no other writer uses; no
// loader lists it), which `scrivi` fills (false: its write failed) and which
// then takes that file's place in one step. A file replaced keeps its
// permission bits, and, when root runs the program, its owner and group (any
// other user keeps the group where the system allows it); a new file gets
// the usual mode (0666 under the umask). A regular file that already holds
// exactly the new bytes is not replaced: it keeps its time, and the write
// succeeds. On any failure the old file stays as it was and no temporary file
// is left.
bool sostituisciScrivendo(const std::string& percorso, const std::function<bool(std::FILE*)>& scrivi,
                          int* errore = nullptr);
// True when sostituisciScrivendo could write the path now (its target may
// be written and a temporary file can be made beside it); nothing is
// written.
bool provaScrittura(const std::string& percorso, int* errore = nullptr);

// Tests only: a destination for which this returns true gets no temporary
// file (EACCES), as in a folder that refuses new files; null restores the
// normal working.
void impostaTemporaneiRifiutati(std::function<bool(const std::string& destinazione)> rifiuta);

// Copies a regular file (a link at the source is read through), replacing
// the destination as every writer does (see sostituisciScrivendo): a link at
// the destination is written through (it stays a link, the file it leads to
// gets the copy), a file that may not be written (also through a link) is
// not replaced (EACCES), a file replaced keeps its mode (and owner), and a
// failed copy leaves an existing destination as it was. A new copy, where no
// file stood, keeps the source's privacy but is its owner's to read and
// write: its mode is the source's permission bits with owner read and write
// added, under the umask (a file of a read-only disc, 0444, becomes 0644
// under the umask 022; one of a stick that shows every file as 0777, 0755;
// a 0600 file stays 0600). When root runs the program it gets the source's
// owner and group; any other user keeps the source's group where the system
// allows it. Until it is whole only its owner may read it. The copy gets the
// source's modification time; a destination that already holds the source's
// bytes is left as it is, with its own time. A source that is a folder gives
// EISDIR, any other non-regular source EINVAL.
bool copiaFile(const std::string& sorgente, const std::string& destinazione,
               int* errore = nullptr);

// Gives a folder made by a copy the mode a new copy of the folder it copies
// (links followed) gets: no permission for group or others that the source
// folder lacks, so that a private folder stays private, but always its
// owner's to list, enter and write, under the umask, as copiaFile does for
// a file.
bool copiaPermessiCartella(const std::string& sorgente, const std::string& cartella);

// The permission bits of a folder and of everything below it, links left
// out (a link inside is never followed), so that a tree put back from a copy
// can get them again: a copy gives new files and folders the mode of a new
// copy, not the one they had.
struct PermessiAlbero {
  std::string cartellaSistema;
  std::vector<std::pair<std::string, unsigned>> voci;  // path below the folder (system bytes), mode
};
PermessiAlbero leggiPermessiAlbero(const std::string& cartella);
// Gives every file and folder of the tree that is still there (a link there
// now is left alone) the mode it had. False when one could not be set.
bool rimettiPermessiAlbero(const PermessiAlbero& permessi);

// Modification times, in nanoseconds since 1 January 1970 UTC (links
// followed).
using IstanteFile = std::int64_t;
bool leggiDataModifica(const std::string& percorso, IstanteFile& istante);
bool impostaDataModifica(const std::string& percorso, IstanteFile istante);

enum class EsitoDataModifica {
  fatto,        // the modification time is now
  nonAperto,    // not a regular file that can be opened for reading
  nonImpostato  // opened, but the time could not be set
};
// Sets the modification time of an existing file to the current time.
EsitoDataModifica aggiornaDataModifica(const std::string& percorso);

// The read-only attribute is the owner's write permission. A link is never
// read-only and is never changed (what it leads to lies elsewhere). Whether
// this user may replace a file is another question: destinazioneDiScrittura.
bool isSolaLettura(const std::string& percorso);
// Setting it takes every write permission away; clearing it gives the owner
// write permission back, and for a folder also the permission to list and
// enter it, so that its content can be removed.
bool impostaSolaLettura(const std::string& percorso, bool solaLettura);

// Appends bytes to a file, creating it when missing.
bool accodaAFile(const std::string& percorso, const std::string& testo);

// The file a path leads to through the symbolic links at its end (a chain,
// each link absolute or relative to its own folder), in the system's own
// bytes, which the code page may not hold: the path itself when it is no
// link; otherwise the file at the end (which may be missing) in the full path
// of its folder, when that folder exists. False, with the reason, when the
// links never end (ELOOP) or one cannot be read.
bool fineDeiCollegamenti(const std::string& percorso, std::string& fineSistema, int* errore = nullptr);

}  // namespace piattaforma
