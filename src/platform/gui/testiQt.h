#pragma once
// The one pair of conversions between the program's Windows-1252 texts and
// Qt's strings.
#include <QString>
#include <string>
#include <vector>

namespace piattaforma {

QString qs(const std::string& cp1252);
// The text composed first: a letter that arrives as a base letter and its
// accent ("a" and U+0300, as pasted from many PDF files) is the code page's
// letter ("à").
std::string cp(const QString& testo);
// The text, composed, in the code page when the code page holds every letter
// of it. Otherwise false, risultato untouched, and lettere names the letters
// it lacks, each once in the order they come ("U+0141, U+017A"): cp would
// write "?" in their place, and a text that says something else would be
// kept.
bool cpSenzaPerdite(const QString& testo, std::string& risultato, std::string& lettere);

// What a letter the code page lacks looks like to the user.
enum class GenereLettera {
  Spazio,      // a space of another width (narrow no-break, thin, ...)
  ACapo,       // a line or paragraph separator
  Invisibile,  // a format sign that shows nothing (zero-width space, BOM)
  Trattino,    // a dash or the minus sign
  Accento,     // an accent left apart from its letter
  Lettera,     // a letter with a near form in the code page
  Altra        // anything else: no near form
};

// One letter of a text that the code page lacks, where it stands and what the
// nearest text puts in its place.
struct LetteraNonTenuta {
  char32_t codice = 0;
  GenereLettera genere = GenereLettera::Altra;
  // Places in the composed text, counting letters from 1.
  std::vector<int> posti;
  // Its near form in the code page; empty when it is left out (an invisible
  // sign, an accent apart, a letter with no near form).
  std::string inVece;
};

// The nearest text the code page holds to a text (composed first): a space
// for a space of another kind, "-" for a dash or minus, nothing for an
// invisible sign or a lone accent, a letter without the accent the code page
// lacks ("ź" -> "z"), and nothing for a letter with no near form.
// lettere gets each letter changed once, in the order they come.
std::string testoPiuVicino(const QString& testo, std::vector<LetteraNonTenuta>& lettere);

// A path of the program (Windows-1252) as Qt opens it: the bytes the system
// takes (UTF-8), so "Città" is found under its real name.
QString percorsoQt(const std::string& percorso);
// A path Qt gives (a chosen file, a standard folder) as the program's path;
// empty for an empty one.
std::string percorsoDaQt(const QString& percorso);

}  // namespace piattaforma
