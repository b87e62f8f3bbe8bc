#pragma once
// The steps every PDF writer of the program shares: word wrap, running text,
// table rows, the drawing primitives, the simple letterhead, pictures and the
// save. A writer keeps its own state (the job order's first members, or the
// page writer's members) and hands these steps references to it.
//
// libharu keeps the first error of a document and refuses the whole document
// at the save, so nothing here ever hands it a value it refuses: no number that
// is not finite, no font size below 1 point, no arc of 360 degrees or more, no
// text object opened twice or closed when none is open.
#include <hpdf.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pdf {

// References to the members of a writing state.
struct Stato {
  HPDF_Doc& documento;
  HPDF_Page& pagina;
  HPDF_Font& font;
  float& larghezzaPagina;
  float& altezzaPagina;
  float& margineSinistro;
  float& margineDestro;
  float& rientro;
  float& x;
  float& y;
  float& dimensioneFont;
  float& interlinea;
};

// The code-page byte that marks a line break ("§lb") and a check-box square
// ("§c") inside texts.
extern const char* const MARCA_A_CAPO;
extern const char* const MARCA_QUADRATO;
// The soft hyphen (0xAD), as text pasted from a web page or a word processor
// brings: a place where a word may be hyphenated, never a letter of its own.
extern const char TRATTINO_MORBIDO;

// The value, or 0 when it is not a finite number.
float finito(float valore);

// The farthest an indent, a move or a step may reach, in points: far beyond
// any page, and small enough that such amounts stay ints when negated, added
// or subtracted.
constexpr int PUNTI_MASSIMI = 1000000;
// An amount of points as an int within PUNTI_MASSIMI either way, its fraction
// dropped (toward zero); 0 for a value that is not a finite number.
int puntiInteri(double punti);
// An int amount of points held within PUNTI_MASSIMI either way.
int limitaPunti(int punti);
// A font size libharu accepts: never below 1 point, never above 600.
float dimensioneAccettata(float dimensione);

// A text as the page prints it: a tab, and every other control character,
// is a blank (the font has no letter for them, so they would print as
// nothing and glue the words on either side); a soft hyphen is left out (the
// font would print it as a hyphen in the middle of the word). The stored
// text keeps them all. Every text measured or printed by these steps goes
// through it.
std::string testoStampato(std::string testo);
// The libharu text calls, each printing the text as testoStampato gives it:
// every text of a document reaches the page through one of these.
void mostraTesto(HPDF_Page pagina, const std::string& testo);
void mostraRigaSeguente(HPDF_Page pagina, const std::string& testo);
void testoIn(HPDF_Page pagina, float x, float y, const std::string& testo);

// Width of a text at the page's current font and size, as printed.
float larghezzaTesto(HPDF_Page pagina, const std::string& testo);
// Number of leading bytes of the text that fit into the width (no word wrap),
// as printed.
std::size_t byteCheEntrano(HPDF_Page pagina, const std::string& testo, float larghezza);
// True when the whole text, as printed, fits into the width.
bool entraIntero(HPDF_Page pagina, const std::string& testo, float larghezza);
// A header line as it is printed in the width: whole when it fits, else up to
// the last whole word that fits, without the blanks before the cut, so that
// no piece of a word or a number is printed as if it were whole. Only a first
// word wider than the whole width is cut inside. The line given back is the
// stored one, tabs and soft hyphens kept, cut where its printed copy is.
std::string rigaCheEntra(HPDF_Page pagina, const std::string& riga, float larghezza);

// Splits a text into lines that fit the width; the first line is shorter by
// primaRiga. "§lb" breaks the line. A line breaks at a run of blanks with
// text before it on the line (with primaRiga above 0, the text before the
// first line counts), and the whole run goes; blanks a line starts with are
// kept before its first word, unless they take the whole line. A text of
// blanks alone that does not fit is one empty line. A break inside a
// bracketed group, "( ... )" or "[ ... ]", that fits a line of its own falls
// before the group's word instead. A word longer than a full line is cut;
// when not even one byte fits a full line, every byte holds a line of its
// own, and every run of blanks one empty line.
std::vector<std::string> spezzaTesto(HPDF_Page pagina, const std::string& testo,
                                     float larghezza, float primaRiga);

// Splits one line of text (a report's text line, a line beside a drawing)
// into lines that fit the width, by the breaks of spezzaTesto; "§lb" is no
// line break here. The blanks the line starts with are its indentation:
// every further line starts with them too, so that it stands under the first
// line's text, unless they are wider than half the width, when no line
// keeps them. The lines are as printed (testoStampato); a text that fits is
// one line, as it is, and blanks alone that do not fit one empty line.
std::vector<std::string> spezzaRiga(HPDF_Page pagina, const std::string& riga, float larghezza);

// Running text: the width of a whole line, from the margin and the indent
// in force to the right margin, and the part of it the cursor has used on
// the line it is on.
float larghezzaRigaDiTesto(const Stato& s, float larghezzaPagina);
float parteUsataDellaRiga(const Stato& s);

// Running text at the cursor: wrapped to larghezzaPagina less margins and
// indent, continued where the previous text ended; vaiACapo makes each line
// break between two lines (moving y).
void scriviTesto(Stato& s, const std::string& testo, float larghezzaPagina,
                 const std::function<void()>& vaiACapo);
// One line of text (a line of the customer text) at the cursor, which
// stands at the start of a line: wrapped to the same width as running text,
// by the rule of spezzaRiga, so that a line set in by blanks goes on under
// its own first word. A line-break marker breaks it as it breaks running
// text.
void scriviRiga(Stato& s, const std::string& riga, float larghezzaPagina,
                const std::function<void()>& vaiACapo);

// Largest whole font size, from the current one down to 1, at which the text
// fits the width; 0 when it does not fit even at 1 point. The page's font
// size is set back to the starting size truncated.
int dimensioneCheEntra(Stato& s, const std::string& testo, float larghezza);
// The text centred in the rectangle at the size that fits it (1 point when
// none does), then the previous size again.
void scriviInRettangolo(Stato& s, const std::string& testo, float sinistra, float alto,
                        float destra, float basso);
// The text 3 points smaller (never below 1 point); size and y come back.
void scriviPiccolo(Stato& s, const std::string& testo, float larghezzaPagina,
                   const std::function<void()>& vaiACapo);

// Moves the text position (and the start of the text line) to a point of the
// page, within the open text object.
void spostaTestoA(HPDF_Page pagina, float x, float y);
// Closes the page's text object when one is open (nothing without a page).
void chiudiTesto(HPDF_Page pagina);
// Opens a text object at the font size (as dimensioneAccettata gives it) and
// moves the text position to the point.
void apriTestoA(HPDF_Page pagina, HPDF_Font font, float dimensione, float x, float y);

// One table row at the cursor.
struct RigaTabella {
  std::vector<float> larghezze;
  std::vector<std::string> celle;
  bool intestazione = false;
  bool bordoInferiore = true;
  std::vector<bool> bordi;            // missing entries count as true
  std::vector<char> allineamenti;     // missing entries count as 'l'
  std::vector<std::string> colori;    // missing entries change nothing
  bool conColori = true;              // false: the text colour is never set
  // Left edge of the row and width of its frame; a negative width frames the
  // sum of the column widths.
  float sinistra = 0;
  float larghezzaCornice = -1;
};
// Draws the row (new page through nuovaPagina when it does not fit above the
// bottom limit); expects an open text object and leaves one open.
void rigaTabella(Stato& s, RigaTabella riga, const std::function<void()>& nuovaPagina);
// Height of a table row whose cells are split into these lines: the font
// size and 2 for each line of the tallest cell (at least one line), and 4.
float altezzaRigaTabella(float dimensioneFont, const std::vector<std::vector<std::string>>& celle);

// The grey, framed rectangle of a header row (stroke colour black first).
void rettangoloIntestazione(HPDF_Page pagina, float x, float y, float larghezza, float altezza);
// A line to the point, or a move to it.
void trattoOSalto(HPDF_Page pagina, bool linea, float x, float y);

// A check-box square of side lato at (x, y), drawn outside the text object,
// which is opened again at (xTesto, yTesto).
void quadratoNelTesto(Stato& s, float x, float y, float lato, float xTesto, float yTesto);

// One drawing primitive in a box whose left edge is sinistra and whose bottom
// is base; a primitive shorter than its code needs, or with a number that is
// not finite, is skipped.
void disegnaPrimitiva(HPDF_Page pagina, HPDF_Font font, const std::vector<float>& primitiva,
                      float sinistra, float base);

// A JPEG picture of the document, loaded once per document; null when the file
// cannot be opened or read as a JPEG (the document stays sound).
HPDF_Image immagineFacoltativa(HPDF_Doc documento, const std::string& percorso);
// True when the bytes are a picture the documents print: libharu reads them as
// a JPEG image with a width and a height.
bool jpegStampabile(const std::string& contenuto);
// The logo 60 points high, its lower left corner at (x, y), as wide as its
// proportions make it; a logo wider than larghezzaMassima is drawn that wide
// (whole points), its height shrunk in proportion and centred on the 60
// points. The width drawn, 0 without a picture.
unsigned disegnaLogo(HPDF_Doc documento, HPDF_Page pagina, const std::string& percorso, float x,
                     float y, float larghezzaMassima);

// The simple letterhead: the logo left, a second picture right, two rules and
// three header lines cut to a width, and always cut before the second picture
// (before the right rule when the picture is missing). The logo takes at most
// half the room between the margin and the second picture.
struct IntestazioneSemplice {
  float larghezza = 0;          // page width W
  float altezza = 0;            // page height H
  float margine = 50;           // left and right end of the rules, x of the logo
  float xSecondaImmagine = 0;   // x of the 35 x 35 second picture
  float larghezzaRighe = 0;     // width the header lines are cut to, at most
  std::string logo;
  std::string secondaImmagine;
  std::array<std::string, 3> righe;
};
void disegnaIntestazioneSemplice(Stato& s, const IntestazioneSemplice& intestazione);

// The first line of a text file (to its line end, CR LF or LF); empty when the
// file is missing or cannot be read. Read once per document, like the
// pictures (every time without a document).
std::string primaRigaFile(HPDF_Doc documento, const std::string& percorso);

// Fits a picture to the width, then to the height limit (both in points).
void adattaImmagine(float& altezza, float altezzaMassima, float& larghezza, HPDF_Image immagine);

// What a page step throws when libharu adds no page (past its page limit,
// or out of memory); the builder releases the document and writes nothing.
struct paginaNonAggiunta : std::runtime_error {
  paginaNonAggiunta() : std::runtime_error("pagina PDF non aggiunta") {}
};
// A new page of the document; throws paginaNonAggiunta when libharu adds
// none, so that no page operation is ever handed a null page.
HPDF_Page aggiungiPagina(HPDF_Doc documento);

// A new document with no error handler, or null.
HPDF_Doc nuovoDocumento();
// Saves the document to memory and writes it through a temporary file renamed
// into place: an older file stays whole when anything fails, also when any
// libharu call on the document failed before (the document keeps that error).
bool salvaDocumento(HPDF_Doc documento, const std::string& percorso);
// Frees the document and what was kept for it.
void liberaDocumento(HPDF_Doc documento);

}  // namespace pdf
