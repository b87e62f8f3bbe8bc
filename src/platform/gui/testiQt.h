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
// The text, composed, in the code page when the files can hold every letter
// of it. Otherwise false and risultato untouched: cp would write "?" in the
// place of a letter the code page lacks, and a text that says something else
// would be kept. A control character other than tab, line feed and carriage
// return (U+0001 to U+001F) is in the code page, but no XML file may hold it:
// it counts as a letter the files cannot hold.
bool cpSenzaPerdite(const QString& testo, std::string& risultato);

// What a letter the code page lacks looks like to the user.
enum class GenereLettera {
  Spazio,      // a space of another width (narrow no-break, thin, ...)
  ACapo,       // a line or paragraph separator
  Invisibile,  // a format sign that shows nothing (zero-width space, BOM)
  Controllo,   // a control character (U+0001 to U+001F but tab and line breaks)
  Trattino,    // a dash or the minus sign
  Accento,     // an accent left apart from its letter
  Lettera,     // a letter or sign with a near form in the code page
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
  // sign, a control character, an accent apart, a letter with no near form).
  std::string inVece;
};

// The nearest text the files hold to a text (composed first). A look-alike
// takes the code page's sign of the same meaning (Greek mu "µ", fraction
// slash "/", prime "'", double prime "\"", modifier apostrophe "'", ...); a
// no-break space of another width (narrow, figure) the no-break space; any
// other space a space; a dash or minus "-"; a letter without the accent the
// code page lacks ("ź" -> "z"). An invisible sign, a control character, a
// lone accent and a letter with no near form are left out, and so are the
// blanks that leaving out such a letter would leave astray: at either end of
// the text ("Łódź Ω" -> "Lodz"), and one of two blanks that stood around it
// ("a Ω b" -> "a b"). lettere gets each letter changed once, in the order
// they come.
std::string testoPiuVicino(const QString& testo, std::vector<LetteraNonTenuta>& lettere);

// Whether the nearest text leaves out a letter the user sees (a letter with
// no near form, an accent apart): taking it unread loses what was written.
bool perdeLettereVisibili(const std::vector<LetteraNonTenuta>& lettere);

// A path of the program (Windows-1252) as Qt opens it: the bytes the system
// takes (UTF-8), so "Città" is found under its real name.
QString percorsoQt(const std::string& percorso);
// A path Qt gives (a chosen file, a standard folder) as the program's path;
// empty for an empty one.
std::string percorsoDaQt(const QString& percorso);

}  // namespace piattaforma
