#pragma once
// Paths and the folders the system names. Every path of the program is built
// here with one separator; texts are Windows-1252 (see testo.h).
#include <string>

namespace piattaforma {

// The path separator of this system.
constexpr char SEPARATORE = '/';

// a + one separator + b: separators at the end of a and at the start of b are
// not repeated. An empty a gives b, an empty b gives a.
std::string unisciPercorso(const std::string& a, const std::string& b);
std::string unisciPercorso(const std::string& a, const std::string& b, const std::string& c);

// A path as a stored Windows format holds it ("dll\moduliAggiuntivi") turned
// into this system's form.
std::string percorsoNativo(const std::string& percorsoWindows);

// The folder part of a path (up to its last separator, without it); empty
// when the path has no separator.
std::string cartellaDi(const std::string& percorso);

// The name part of a path (after its last separator).
std::string nomeDi(const std::string& percorso);

// Path text of the program (Windows-1252) -> the bytes the system calls take
// (UTF-8), and back.
std::string percorsoDiSistema(const std::string& percorso);
std::string percorsoDaSistema(const std::string& percorsoSistema);

// The full path of the running executable.
std::string percorsoEseguibile();

// The folder of the running executable, without a trailing separator.
std::string cartellaEseguibile();

// The user's local application-data folder: $XDG_DATA_HOME, otherwise
// $HOME/.local/share; created with its parents when missing. The empty text,
// and nothing created, when its path holds letters the code page cannot hold:
// no path of the program names that folder.
std::string cartellaDatiLocali();
std::string cartellaDatiLocaliSenzaCrearla();
// The same folder as the system names it (UTF-8), whatever letters it holds.
std::string cartellaDatiLocaliDiSistema();

// The Windows major version the program reasons with: bitmaps are read from
// img/<this value> and the data root lies under the application-data folder.
int versioneWindowsMaggiore();

}  // namespace piattaforma
