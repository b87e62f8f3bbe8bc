#pragma once
// The one pair of conversions between the program's Windows-1252 texts and
// Qt's strings.
#include <QString>
#include <string>

namespace piattaforma {

QString qs(const std::string& cp1252);
std::string cp(const QString& testo);
// The text in the code page when the code page holds every letter of it.
// Otherwise false, risultato untouched, and lettere names the letters it
// lacks, each once in the order they come ("U+0141, U+017A"): cp would write
// "?" in their place, and a text that says something else would be kept.
bool cpSenzaPerdite(const QString& testo, std::string& risultato, std::string& lettere);

// A path of the program (Windows-1252) as Qt opens it: the bytes the system
// takes (UTF-8), so "Città" is found under its real name.
QString percorsoQt(const std::string& percorso);
// A path Qt gives (a chosen file, a standard folder) as the program's path;
// empty for an empty one.
std::string percorsoDaQt(const QString& percorso);

}  // namespace piattaforma
