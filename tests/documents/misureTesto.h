#pragma once
// Widths of texts as the documents print them (Helvetica in the code page,
// measured by libharu), to build lines that end where a test needs them to.
#include <hpdf.h>

#include <cmath>
#include <string>

// The printed width of a text (code-page bytes) at the size, in points.
inline float larghezzaStampata(const std::string& testo, float dimensione) {
  HPDF_Doc documento = HPDF_New(nullptr, nullptr);
  if (!documento) return 0;
  HPDF_Page pagina = HPDF_AddPage(documento);
  HPDF_Page_SetFontAndSize(pagina, HPDF_GetFont(documento, "Helvetica", "WinAnsiEncoding"),
                           dimensione);
  const float larghezza = HPDF_Page_TextWidth(pagina, testo.c_str());
  HPDF_Free(documento);
  return larghezza;
}

// Words of digits that fit the width, with no room for one blank more: a run
// of blanks after them passes the width from its first blank on. In
// Helvetica every digit is two blanks wide: the words are eight digits and
// one blank apart, the last one as long as what is left.
inline std::string paroleFinoAlMargine(float larghezza, float dimensione) {
  const int blanchi = static_cast<int>(std::floor(larghezza / larghezzaStampata(" ", dimensione)));
  int parole = (blanchi - 2) / 17;
  int resto = blanchi - 17 * parole;
  if (resto % 2 != 0) {
    --parole;
    resto += 17;
  }
  std::string testo;
  for (int i = 0; i < parole; ++i) testo += "12345678 ";
  return testo + std::string(static_cast<std::size_t>(resto / 2), '9');
}

// An address pasted from a browser: one word of 119 characters, wider than
// any line of the documents at 10 points.
inline const std::string INDIRIZZO_LUNGO =
    "https://www.serramenti-esempio.example/clienti/condominio-le-betulle/scala-b/interno-7/"
    "rilievo-misure-del-2026-3-05.pdf";

// The text with a soft hyphen (0xAD, as text pasted from a web page or a word
// processor brings) at every '|': "Fi|nestra" is "Fi", 0xAD, "nestra".
inline std::string conTrattiniMorbidi(std::string testo) {
  for (char& c : testo)
    if (c == '|') c = '\xAD';
  return testo;
}
