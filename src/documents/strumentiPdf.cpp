#include "documents/strumentiPdf.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/xmlFile.h"

namespace pdf {

const char* const MARCA_A_CAPO = "§lb";
const char* const MARCA_QUADRATO = "§c";
const char TRATTINO_MORBIDO = '\xAD';

namespace {

// What each open document has already read, by path: its pictures (null: the
// file is not a picture libharu reads) and the first lines of text files.
struct Letti {
  std::map<std::string, HPDF_Image> immagini;
  std::map<std::string, std::string> primeRighe;
};
std::map<HPDF_Doc, Letti>& lettiPerDocumento() {
  static std::map<HPDF_Doc, Letti> letti;
  return letti;
}

// Number of leading bytes of a text already as printed (testoStampato) that
// fit into the width: the measure byteCheEntrano takes, without converting
// the text again.
std::size_t byteStampatiCheEntrano(HPDF_Page pagina, const std::string& stampato,
                                   float larghezza) {
  if (stampato.empty() || !(larghezza > 0)) return 0;
  if (!std::isfinite(larghezza)) return stampato.size();
  return HPDF_Page_MeasureText(pagina, stampato.c_str(), larghezza, HPDF_FALSE, nullptr);
}

// The number of leading bytes of a stored text whose printed copy
// (testoStampato) is the first `stampati` bytes of the text's: the soft
// hyphens among them count, the ones right after them do not.
std::size_t byteDelTesto(const std::string& testo, std::size_t stampati) {
  std::size_t byte = 0;
  for (; byte < testo.size() && stampati > 0; ++byte)
    if (testo[byte] != TRATTINO_MORBIDO) --stampati;
  return byte;
}

// The bracket that closes each opening bracket of the text ("(" and "["),
// as pairs of positions, nested ones included; brackets left open or
// closing nothing pair with nothing.
std::vector<std::pair<std::size_t, std::size_t>> coppieDiParentesi(const std::string& testo) {
  std::vector<std::pair<std::size_t, std::size_t>> coppie;
  std::vector<std::size_t> aperte;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    const char c = testo[i];
    if (c == '(' || c == '[') {
      aperte.push_back(i);
    } else if ((c == ')' || c == ']') && !aperte.empty() &&
               testo[aperte.back()] == (c == ')' ? '(' : '[')) {
      coppie.emplace_back(aperte.back(), i);
      aperte.pop_back();
    }
  }
  return coppie;
}

// A run of blanks of a line: the first blank and the first byte after it.
struct Blanchi {
  std::size_t inizio, fine;
};
// The run of blanks that holds the blank at posizione.
Blanchi blanchiIntorno(const std::string& testo, std::size_t posizione) {
  std::size_t inizio = posizione;
  while (inizio > 0 && testo[inizio - 1] == ' ') --inizio;
  return {inizio, std::min(testo.find_first_not_of(' ', posizione), testo.size())};
}

// The lines of a piece of text already as printed, appended to righe, broken
// as spezzaTesto says: so that a note such as "( quantità: 2 )" after a name
// never leaves its bracket alone on a line, and a line pasted with a blank
// before a long word never starts with an empty line.
void spezzaPezzo(HPDF_Page pagina, std::string resto, float larghezza, float primaRiga,
                 std::vector<std::string>& righe) {
  float scarto = primaRiga;
  bool testoPrima = primaRiga > 0;
  // The bracket pairs of the whole piece, found once: the first `tolti`
  // bytes of it have gone, so a pair stands in resto that many bytes
  // earlier, and a pair that opened in a line already closed holds no break
  // of resto.
  const std::vector<std::pair<std::size_t, std::size_t>> coppie = coppieDiParentesi(resto);
  std::size_t tolti = 0;
  // The line ends before inizio; the text goes on from fine.
  auto chiudiRiga = [&](std::size_t inizio, std::size_t fine) {
    righe.push_back(resto.substr(0, inizio));
    resto.erase(0, fine);
    tolti += fine;
    scarto = 0;
    testoPrima = false;
    return !resto.empty();
  };
  for (;;) {
    const std::size_t primo = byteStampatiCheEntrano(pagina, resto, larghezza - scarto);
    if (resto.size() <= primo) {
      righe.push_back(resto);
      return;
    }
    const std::size_t testo = resto.find_first_not_of(' ');
    if (testo == std::string::npos) {
      righe.push_back(std::string());
      return;
    }
    const std::size_t intero = byteStampatiCheEntrano(pagina, resto, larghezza);
    if (intero == 0) {
      // Not even one byte fits a full line: each byte goes on a line of its
      // own, and each run of blanks on one empty line.
      if (!chiudiRiga(testo == 0 ? 1 : 0, testo == 0 ? 1 : testo)) return;
      continue;
    }
    // Blanks before the first word of a line of its own: no room for them
    // when they take the whole line, and no break.
    if (!testoPrima && testo > 0 && primo <= testo) {
      resto.erase(0, testo);
      tolti += testo;
      continue;
    }
    std::size_t spazio = resto.rfind(' ', primo);
    if (spazio != std::string::npos && spazio < testo && !testoPrima) spazio = std::string::npos;
    if (spazio != std::string::npos) {
      Blanchi taglio = blanchiIntorno(resto, spazio);
      // The outermost group first: an enclosing group closes after the
      // groups inside it. The pairs come by their closing bracket, last
      // first, so once one closes before the break every further one does.
      for (auto coppia = coppie.rbegin(); coppia != coppie.rend(); ++coppia) {
        if (coppia->second < tolti + taglio.fine) break;
        if (coppia->first < tolti) continue;
        const std::size_t apre = coppia->first - tolti;
        const std::size_t chiude = coppia->second - tolti;
        if (apre >= taglio.inizio) continue;
        // The group from the start of its word, and the blanks before that
        // word; with none, the word opens the piece, and only text written
        // before the piece lets the line break there.
        const std::size_t prima = apre == 0 ? std::string::npos : resto.rfind(' ', apre - 1);
        if (prima == std::string::npos ? !testoPrima : prima < testo && !testoPrima) continue;
        const std::size_t inizioGruppo = prima == std::string::npos ? 0 : prima + 1;
        if (byteStampatiCheEntrano(pagina, resto.substr(inizioGruppo, chiude + 1 - inizioGruppo),
                                   larghezza) < chiude + 1 - inizioGruppo)
          continue;
        taglio = prima == std::string::npos ? Blanchi{0, 0} : blanchiIntorno(resto, prima);
        break;
      }
      if (!chiudiRiga(taglio.inizio, taglio.fine)) return;
      continue;
    }
    // The first word ends at the first blank after it or at the end.
    const std::size_t finePrimaParola = std::min(resto.find(' ', testo), resto.size());
    // A word longer than a full line is cut where it stops fitting (nothing
    // of it when the line holds text before and no byte fits the rest);
    // otherwise the word starts the next line.
    const std::size_t taglio = finePrimaParola > intero ? primo : 0;
    if (!chiudiRiga(taglio, taglio)) return;
  }
}

// The bytes as a JPEG image of the document; null, and no error left in the
// document, when libharu does not read them as one.
HPDF_Image jpegDaByte(HPDF_Doc documento, const std::string& contenuto) {
  if (contenuto.empty()) return nullptr;
  HPDF_Image immagine = HPDF_LoadJpegImageFromMem(
      documento, reinterpret_cast<const HPDF_BYTE*>(contenuto.data()),
      static_cast<HPDF_UINT>(contenuto.size()));
  // A file that is no JPEG must not spoil the document.
  if (!immagine) HPDF_ResetError(documento);
  return immagine;
}

// The lines at the cursor, each after a line break but the first; the
// cursor stays after the last.
void scriviRighe(Stato& s, const std::vector<std::string>& righe,
                 const std::function<void()>& vaiACapo) {
  for (std::size_t i = 0; i < righe.size(); ++i) {
    if (!righe[i].empty()) mostraTesto(s.pagina, righe[i]);
    s.x += std::ceil(larghezzaTesto(s.pagina, righe[i]));
    if (i + 1 < righe.size()) vaiACapo();
  }
}

void coloreContorno(HPDF_Page pagina, float colore, bool linea) {
  if (colore == 10.0f)
    HPDF_Page_SetRGBStroke(pagina, 0, 0, 0);
  else if (linea && colore == 12.0f)
    HPDF_Page_SetRGBStroke(pagina, 1, 1, 1);
  else
    HPDF_Page_SetRGBStroke(pagina, 1, 0, 0.2f);
}

}  // namespace

float finito(float valore) { return std::isfinite(valore) ? valore : 0.0f; }

int puntiInteri(double punti) {
  if (!std::isfinite(punti)) return 0;
  if (punti > PUNTI_MASSIMI) return PUNTI_MASSIMI;
  if (punti < -PUNTI_MASSIMI) return -PUNTI_MASSIMI;
  return static_cast<int>(punti);
}

int limitaPunti(int punti) { return std::min(PUNTI_MASSIMI, std::max(-PUNTI_MASSIMI, punti)); }

float dimensioneAccettata(float dimensione) {
  if (!(dimensione >= 1.0f)) return 1.0f;
  return dimensione > 600.0f ? 600.0f : dimensione;
}

std::string testoStampato(std::string testo) {
  std::size_t scritti = 0;
  for (char c : testo) {
    if (c == TRATTINO_MORBIDO) continue;
    testo[scritti++] = static_cast<unsigned char>(c) < 0x20 || c == '\x7F' ? ' ' : c;
  }
  testo.resize(scritti);
  return testo;
}

void mostraTesto(HPDF_Page pagina, const std::string& testo) {
  HPDF_Page_ShowText(pagina, testoStampato(testo).c_str());
}

void mostraRigaSeguente(HPDF_Page pagina, const std::string& testo) {
  HPDF_Page_ShowTextNextLine(pagina, testoStampato(testo).c_str());
}

void testoIn(HPDF_Page pagina, float x, float y, const std::string& testo) {
  HPDF_Page_TextOut(pagina, x, y, testoStampato(testo).c_str());
}

float larghezzaTesto(HPDF_Page pagina, const std::string& testo) {
  if (testo.empty()) return 0;
  return HPDF_Page_TextWidth(pagina, testoStampato(testo).c_str());
}

std::size_t byteCheEntrano(HPDF_Page pagina, const std::string& testo, float larghezza) {
  return byteStampatiCheEntrano(pagina, testoStampato(testo), larghezza);
}

bool entraIntero(HPDF_Page pagina, const std::string& testo, float larghezza) {
  const std::string stampato = testoStampato(testo);
  return byteStampatiCheEntrano(pagina, stampato, larghezza) >= stampato.size();
}

std::string rigaCheEntra(HPDF_Page pagina, const std::string& riga, float larghezza) {
  const std::string stampata = testoStampato(riga);
  const std::size_t entrano = byteStampatiCheEntrano(pagina, stampata, larghezza);
  if (entrano >= stampata.size()) return riga;
  // The cut falls on a blank, or inside the word that ends the fitting
  // bytes: the line ends before that word's blank. A tab parts words as a
  // space does, since it prints as one.
  std::size_t fine = stampata[entrano] == ' ' ? entrano : stampata.rfind(' ', entrano);
  if (fine != std::string::npos) {
    while (fine > 0 && stampata[fine - 1] == ' ') --fine;
    if (fine > 0) return riga.substr(0, byteDelTesto(riga, fine));
  }
  return riga.substr(0, byteDelTesto(riga, entrano));
}

std::vector<std::string> spezzaTesto(HPDF_Page pagina, const std::string& daStampare,
                                     float larghezza, float primaRiga) {
  // The lines are cut where the printed text has its blanks: a tab too.
  const std::string testo = testoStampato(daStampare);
  std::vector<std::string> righe;
  larghezza = finito(larghezza);
  primaRiga = finito(primaRiga);
  if (testo.find(MARCA_A_CAPO) != std::string::npos) {
    std::vector<std::string> pezzi;
    dividi(testo, pezzi, MARCA_A_CAPO, true);
    for (std::size_t i = 0; i < pezzi.size(); ++i)
      spezzaPezzo(pagina, pezzi[i], larghezza, i == 0 ? primaRiga : 0, righe);
    return righe;
  }
  spezzaPezzo(pagina, testo, larghezza, primaRiga, righe);
  return righe;
}

std::vector<std::string> spezzaRiga(HPDF_Page pagina, const std::string& riga, float larghezza) {
  larghezza = finito(larghezza);
  const std::string stampata = testoStampato(riga);
  if (byteStampatiCheEntrano(pagina, stampata, larghezza) >= stampata.size()) return {stampata};
  const std::size_t testo = stampata.find_first_not_of(' ');
  if (testo == std::string::npos) return {std::string()};
  std::string rientro = stampata.substr(0, testo);
  float larghezzaRientro = larghezzaTesto(pagina, rientro);
  if (larghezzaRientro > larghezza / 2) {
    rientro.clear();
    larghezzaRientro = 0;
  }
  std::vector<std::string> righe;
  spezzaPezzo(pagina, stampata.substr(testo), larghezza - larghezzaRientro, 0, righe);
  for (std::string& r : righe) r.insert(0, rientro);
  return righe;
}

float larghezzaRigaDiTesto(const Stato& s, float larghezzaPagina) {
  return larghezzaPagina - s.margineDestro - s.rientro - s.margineSinistro;
}

float parteUsataDellaRiga(const Stato& s) { return s.x - s.margineSinistro - s.rientro; }

void scriviTesto(Stato& s, const std::string& testo, float larghezzaPagina,
                 const std::function<void()>& vaiACapo) {
  scriviRighe(s,
              spezzaTesto(s.pagina, testo, larghezzaRigaDiTesto(s, larghezzaPagina),
                          parteUsataDellaRiga(s)),
              vaiACapo);
}

void scriviRiga(Stato& s, const std::string& riga, float larghezzaPagina,
                const std::function<void()>& vaiACapo) {
  // A line-break marker ends a line here as in running text, empty pieces
  // left out; each piece is a line of its own.
  std::vector<std::string> pezzi;
  dividi(riga, pezzi, MARCA_A_CAPO, true);
  std::vector<std::string> righe;
  for (const std::string& pezzo : pezzi) {
    const std::vector<std::string> spezzate = spezzaRiga(s.pagina, pezzo, larghezzaRigaDiTesto(s, larghezzaPagina));
    righe.insert(righe.end(), spezzate.begin(), spezzate.end());
  }
  scriviRighe(s, righe, vaiACapo);
}

int dimensioneCheEntra(Stato& s, const std::string& testo, float larghezza) {
  const int iniziale = static_cast<int>(dimensioneAccettata(HPDF_Page_GetCurrentFontSize(s.pagina)));
  int contatore = iniziale;
  bool entra = entraIntero(s.pagina, testo, larghezza);
  while (!entra && contatore > 1) {
    --contatore;
    HPDF_Page_SetFontAndSize(s.pagina, s.font, static_cast<float>(contatore));
    entra = entraIntero(s.pagina, testo, larghezza);
  }
  HPDF_Page_SetFontAndSize(s.pagina, s.font, static_cast<float>(iniziale));
  return entra ? contatore : 0;
}

void scriviInRettangolo(Stato& s, const std::string& testo, float sinistra, float alto,
                        float destra, float basso) {
  const int dimensione = dimensioneCheEntra(s, testo, destra - sinistra);
  HPDF_Page_SetFontAndSize(s.pagina, s.font, dimensioneAccettata(static_cast<float>(dimensione)));
  HPDF_Page_TextRect(s.pagina, finito(sinistra), finito(alto), finito(destra), finito(basso),
                     testoStampato(testo).c_str(), HPDF_TALIGN_CENTER, nullptr);
  HPDF_Page_SetFontAndSize(s.pagina, s.font, dimensioneAccettata(s.dimensioneFont));
}

void scriviPiccolo(Stato& s, const std::string& testo, float larghezzaPagina,
                   const std::function<void()>& vaiACapo) {
  const float dimensione = s.dimensioneFont;
  const float y = s.y;
  s.dimensioneFont = dimensioneAccettata(dimensione - 3);
  HPDF_Page_SetFontAndSize(s.pagina, s.font, s.dimensioneFont);
  scriviTesto(s, testo, larghezzaPagina, vaiACapo);
  s.dimensioneFont = dimensione;
  s.y = y;
  HPDF_Page_SetFontAndSize(s.pagina, s.font, dimensioneAccettata(s.dimensioneFont));
}

void spostaTestoA(HPDF_Page pagina, float x, float y) {
  const HPDF_TransMatrix m = HPDF_Page_GetTextMatrix(pagina);
  HPDF_Page_MoveTextPos(pagina, finito(x) - m.x, finito(y) - m.y);
}

void chiudiTesto(HPDF_Page pagina) {
  if (pagina && HPDF_Page_GetGMode(pagina) == HPDF_GMODE_TEXT_OBJECT) HPDF_Page_EndText(pagina);
}

void apriTestoA(HPDF_Page pagina, HPDF_Font font, float dimensione, float x, float y) {
  HPDF_Page_BeginText(pagina);
  HPDF_Page_SetFontAndSize(pagina, font, dimensioneAccettata(dimensione));
  HPDF_Page_MoveTextPos(pagina, x, y);
}

void rettangoloIntestazione(HPDF_Page pagina, float x, float y, float larghezza, float altezza) {
  HPDF_Page_SetRGBStroke(pagina, 0, 0, 0);
  HPDF_Page_GSave(pagina);
  HPDF_Page_SetRGBFill(pagina, 0.8f, 0.8f, 0.8f);
  HPDF_Page_Rectangle(pagina, x, y, larghezza, altezza);
  HPDF_Page_FillStroke(pagina);
  HPDF_Page_GRestore(pagina);
}

void trattoOSalto(HPDF_Page pagina, bool linea, float x, float y) {
  if (linea)
    HPDF_Page_LineTo(pagina, x, y);
  else
    HPDF_Page_MoveTo(pagina, x, y);
}

void quadratoNelTesto(Stato& s, float x, float y, float lato, float xTesto, float yTesto) {
  HPDF_Page_EndText(s.pagina);
  HPDF_Page_Rectangle(s.pagina, x, y, lato, lato);
  HPDF_Page_Stroke(s.pagina);
  HPDF_Page_BeginText(s.pagina);
  spostaTestoA(s.pagina, xTesto, yTesto);
}

void rigaTabella(Stato& s, RigaTabella riga, const std::function<void()>& nuovaPagina) {
  const std::size_t n = riga.larghezze.size();
  for (float& l : riga.larghezze) l = finito(l);
  const float fs = s.dimensioneFont;

  std::vector<std::vector<std::string>> righe(n);
  float totale = 0;
  for (std::size_t i = 0; i < n; ++i) {
    totale += riga.larghezze[i];
    if (i < riga.celle.size())
      righe[i] = spezzaTesto(s.pagina, riga.celle[i], riga.larghezze[i] - 4, 0);
  }
  const float h = altezzaRigaTabella(fs, righe);
  if (h + 55 >= s.y) nuovaPagina();

  const float L = riga.sinistra;
  const float cornice = riga.larghezzaCornice < 0 ? totale : riga.larghezzaCornice;
  auto bordo = [&riga](std::size_t i) { return i >= riga.bordi.size() || riga.bordi[i]; };
  HPDF_Page pagina = s.pagina;
  HPDF_Page_EndText(pagina);
  if (riga.intestazione) {
    rettangoloIntestazione(pagina, L, s.y - h, cornice, h);
  } else {
    HPDF_Page_SetRGBStroke(pagina, 0, 0, 0);
    HPDF_Page_MoveTo(pagina, L, s.y);
    trattoOSalto(pagina, bordo(0), L, s.y - h);
    trattoOSalto(pagina, riga.bordoInferiore, L + cornice, s.y - h);
    trattoOSalto(pagina, bordo(n), L + cornice, s.y);
    HPDF_Page_Stroke(pagina);
  }
  if (n > 0) {
    float x = L;
    for (std::size_t i = 0; i < n; ++i) {
      x += riga.larghezze[i];
      HPDF_Page_MoveTo(pagina, x, s.y - h);
      trattoOSalto(pagina, bordo(i + 1), x, s.y);
    }
    HPDF_Page_Stroke(pagina);
  }
  HPDF_Page_BeginText(pagina);

  float inizioColonna = L;
  for (std::size_t i = 0; i < n; ++i) {
    const float larghezza = riga.larghezze[i];
    if (i < riga.celle.size()) {
      if (riga.conColori && i < riga.colori.size()) {
        if (riga.colori[i] == "nero")
          HPDF_Page_SetRGBFill(pagina, 0, 0, 0);
        else if (riga.colori[i] == "rosso")
          HPDF_Page_SetRGBFill(pagina, 0.75f, 0, 0);
      }
      const char allineamento = i < riga.allineamenti.size() ? riga.allineamenti[i] : 'l';
      for (std::size_t j = 0; j < righe[i].size(); ++j) {
        const std::string& linea = righe[i][j];
        const float yt = s.y - 1 - (fs + 2) * static_cast<float>(j + 1);
        s.x = inizioColonna;
        std::vector<std::string> pezzi;
        dividi(linea, pezzi, MARCA_QUADRATO, true);
        auto quadrato = [&](float qx) {
          s.x += fs + 4;
          quadratoNelTesto(s, qx, yt, fs, s.x, s.y);
        };
        for (std::size_t k = 0; k < pezzi.size(); ++k) {
          const float w = larghezzaTesto(pagina, pezzi[k]);
          float px = 0;
          bool disegna = true;
          switch (allineamento) {
            case 'l': px = s.x + 2; break;
            case 'r': px = s.x + larghezza - 2 - w; break;
            case 'c': px = s.x + (larghezza - w) / 2; break;
            default: disegna = false;
          }
          if (disegna) testoIn(pagina, px, yt, pezzi[k]);
          s.x += std::ceil(w);
          if (k + 1 < pezzi.size()) quadrato(s.x + 2);
        }
        if (linea == MARCA_QUADRATO)
          quadrato(s.x + (larghezza - fs) / 2);
        else if (linea.size() > 2 && linea.compare(linea.size() - 2, 2, MARCA_QUADRATO) == 0)
          quadrato(s.x + 2);
      }
    }
    inizioColonna += larghezza;
  }

  s.x = s.margineSinistro + s.rientro;
  s.y -= h;
  spostaTestoA(pagina, s.x, s.y);
}

float altezzaRigaTabella(float dimensioneFont, const std::vector<std::vector<std::string>>& celle) {
  std::size_t massimo = 1;
  for (const std::vector<std::string>& linee : celle)
    if (linee.size() > massimo) massimo = linee.size();
  return (dimensioneFont + 2) * static_cast<float>(massimo) + 4;
}

void disegnaPrimitiva(HPDF_Page pagina, HPDF_Font font, const std::vector<float>& p,
                      float sinistra, float base) {
  if (p.size() < 2) return;
  for (float v : p)
    if (!std::isfinite(v)) return;
  if (std::fabs(p[0]) > 1000) return;
  const int codice = static_cast<int>(p[0]);
  std::size_t necessari = 0;
  switch (codice) {
    case 0: case 1: case 3: case 6: necessari = 6; break;
    case 7: necessari = 7; break;
    case 4: necessari = 4; break;
    default: return;
  }
  if (p.size() < necessari) return;
  const float colore = p[1];
  const float X = sinistra + p[2];
  const float Y = base + p[3];
  switch (codice) {
    case 0:
      HPDF_Page_SetRGBFill(pagina, 1, 1, 1);
      coloreContorno(pagina, colore, false);
      HPDF_Page_Rectangle(pagina, X, Y, p[4], p[5]);
      HPDF_Page_FillStroke(pagina);
      break;
    case 1:
      coloreContorno(pagina, colore, true);
      HPDF_Page_MoveTo(pagina, X, Y);
      HPDF_Page_LineTo(pagina, sinistra + p[4], base + p[5]);
      HPDF_Page_Stroke(pagina);
      break;
    case 3: {
      if (colore == 10.0f)
        HPDF_Page_SetRGBFill(pagina, 0, 0, 0);
      else
        HPDF_Page_SetRGBFill(pagina, 1, 0, 0.2f);
      const float a = p[5] * 3.141592f / 180.0f;
      const std::string testo = floatToString(p[4]);
      HPDF_Page_BeginText(pagina);
      HPDF_Page_SetFontAndSize(pagina, font, 5);
      HPDF_Page_SetTextMatrix(pagina, std::cos(a), std::sin(a), -std::sin(a), std::cos(a), X, Y);
      mostraTesto(pagina, testo);
      HPDF_Page_EndText(pagina);
      break;
    }
    case 4:
      HPDF_Page_SetRGBFill(pagina, 1, 1, 1);
      coloreContorno(pagina, colore, false);
      HPDF_Page_MoveTo(pagina, X, Y);
      for (std::size_t k = 4; k + 1 < p.size() - 1; k += 2)
        HPDF_Page_LineTo(pagina, sinistra + p[k], base + p[k + 1]);
      HPDF_Page_LineTo(pagina, X, Y);
      HPDF_Page_FillStroke(pagina);
      break;
    case 6:
      HPDF_Page_SetRGBFill(pagina, 1, 1, 1);
      coloreContorno(pagina, colore, false);
      HPDF_Page_Ellipse(pagina, X, Y, p[4], p[5]);
      HPDF_Page_FillStroke(pagina);
      break;
    case 7: {
      const double da = p[5];
      const double a = p[6];
      // An arc of no angle is no path (libharu would divide by zero).
      if (static_cast<float>(a - da) == 0.0f) break;
      HPDF_Page_SetRGBFill(pagina, 1, 1, 1);
      coloreContorno(pagina, colore, false);
      if (std::fabs(a - da) >= 360.0) {
        // A whole turn or more is the whole circle.
        HPDF_Page_Circle(pagina, X, Y, p[4]);
      } else {
        // The same arc with its start brought to 0..360 degrees.
        double inizio = std::fmod(da, 360.0);
        if (inizio < 0) inizio += 360.0;
        HPDF_Page_Arc(pagina, X, Y, p[4], static_cast<float>(inizio),
                      static_cast<float>(inizio + (a - da)));
      }
      HPDF_Page_FillStroke(pagina);
      break;
    }
  }
}

HPDF_Image immagineFacoltativa(HPDF_Doc documento, const std::string& percorso) {
  if (!documento) return nullptr;
  auto& immagini = lettiPerDocumento()[documento].immagini;
  auto trovata = immagini.find(percorso);
  if (trovata != immagini.end()) return trovata->second;
  HPDF_Image immagine = nullptr;
  std::string contenuto;
  if (leggiContenutoFile(percorso, contenuto)) immagine = jpegDaByte(documento, contenuto);
  immagini[percorso] = immagine;
  return immagine;
}

bool jpegStampabile(const std::string& contenuto) {
  HPDF_Doc documento = nuovoDocumento();
  if (!documento) return false;
  HPDF_Image immagine = jpegDaByte(documento, contenuto);
  const bool stampabile =
      immagine && HPDF_Image_GetWidth(immagine) > 0 && HPDF_Image_GetHeight(immagine) > 0;
  HPDF_Free(documento);
  return stampabile;
}

unsigned disegnaLogo(HPDF_Doc documento, HPDF_Page pagina, const std::string& percorso, float x,
                     float y, float larghezzaMassima) {
  HPDF_Image logo = immagineFacoltativa(documento, percorso);
  if (!logo) return 0;
  const unsigned iw = HPDF_Image_GetWidth(logo);
  const unsigned ih = HPDF_Image_GetHeight(logo);
  if (iw == 0 || ih == 0) return 0;
  const unsigned larghezza = (iw * 60u) / ih;
  if (static_cast<float>(larghezza) <= larghezzaMassima) {
    HPDF_Page_DrawImage(pagina, logo, x, y, static_cast<float>(larghezza), 60);
    return larghezza;
  }
  // Too wide for its room: narrowed to it, as high as its proportions make
  // it, in the middle of the band a logo of full height takes.
  const unsigned ristretta = static_cast<unsigned>(puntiInteri(std::max(0.0f, larghezzaMassima)));
  if (ristretta == 0) return 0;
  const float altezza = static_cast<float>(static_cast<double>(ristretta) * ih / iw);
  HPDF_Page_DrawImage(pagina, logo, x, y + (60 - altezza) / 2, static_cast<float>(ristretta),
                      altezza);
  return ristretta;
}

std::string primaRigaFile(HPDF_Doc documento, const std::string& percorso) {
  std::map<std::string, std::string>* righe =
      documento ? &lettiPerDocumento()[documento].primeRighe : nullptr;
  if (righe) {
    auto trovata = righe->find(percorso);
    if (trovata != righe->end()) return trovata->second;
  }
  std::string contenuto;
  if (leggiContenutoFile(percorso, contenuto)) {
    const std::size_t fine = contenuto.find_first_of("\r\n");
    if (fine != std::string::npos) contenuto.erase(fine);
  }
  if (righe) (*righe)[percorso] = contenuto;
  return contenuto;
}

void disegnaIntestazioneSemplice(Stato& s, const IntestazioneSemplice& it) {
  HPDF_Page pagina = s.pagina;
  const float W = it.larghezza;
  const float H = it.altezza;
  const float M = it.margine;
  HPDF_Page_SetLineWidth(pagina, 1);

  const unsigned larghezzaLogo =
      disegnaLogo(s.documento, pagina, it.logo, M, H - 70, (it.xSecondaImmagine - M) / 2);
  HPDF_Image seconda = immagineFacoltativa(s.documento, it.secondaImmagine);
  if (seconda) HPDF_Page_DrawImage(pagina, seconda, it.xSecondaImmagine, H - 72, 35, 35);

  HPDF_Page_SetRGBStroke(pagina, 0.4f, 0, 0);
  HPDF_Page_MoveTo(pagina, M, H - 75);
  HPDF_Page_LineTo(pagina, W - M, H - 75);
  HPDF_Page_LineTo(pagina, W - M, H - 5);
  HPDF_Page_MoveTo(pagina, M, 50);
  HPDF_Page_LineTo(pagina, W - M, 50);
  HPDF_Page_Stroke(pagina);

  // The lines start after the logo and are cut to the fixed width, but never
  // run on under the second picture (nor past the right rule when there is
  // none): a wide logo moves their start so far right that the fixed width
  // alone would carry them over the picture and off the page.
  const float xRighe = M + static_cast<float>(larghezzaLogo) + 10;
  const float fineRighe = seconda ? it.xSecondaImmagine : W - M;
  const float larghezzaRighe = std::min(it.larghezzaRighe, fineRighe - xRighe);
  HPDF_Page_BeginText(pagina);
  HPDF_Page_MoveTextPos(pagina, xRighe, H - 32);
  static const float dimensioni[3] = {16, 10, 8};
  static const float discese[3] = {0, 13, 10};
  for (int i = 0; i < 3; ++i) {
    HPDF_Page_SetFontAndSize(pagina, s.font, dimensioni[i]);
    HPDF_Page_MoveTextPos(pagina, 0, -discese[i]);
    mostraRigaSeguente(pagina, rigaCheEntra(pagina, it.righe[i], larghezzaRighe));
  }
  HPDF_Page_EndText(pagina);
}

void adattaImmagine(float& altezza, float altezzaMassima, float& larghezza, HPDF_Image immagine) {
  const float iw = immagine ? static_cast<float>(HPDF_Image_GetWidth(immagine)) : 0;
  const float ih = immagine ? static_cast<float>(HPDF_Image_GetHeight(immagine)) : 0;
  if (iw == 0 || ih == 0) {
    altezza = 0;
    return;
  }
  altezza = ih * larghezza / iw;
  if (altezza > altezzaMassima) {
    altezza = altezzaMassima;
    larghezza = altezzaMassima * iw / ih;
  }
}

HPDF_Page aggiungiPagina(HPDF_Doc documento) {
  HPDF_Page pagina = documento ? HPDF_AddPage(documento) : nullptr;
  if (!pagina) throw paginaNonAggiunta();
  return pagina;
}

HPDF_Doc nuovoDocumento() { return HPDF_New(nullptr, nullptr); }

bool salvaDocumento(HPDF_Doc documento, const std::string& percorso) {
  if (!documento || percorso.empty()) return false;
  if (HPDF_GetError(documento) != HPDF_OK) return false;
  if (HPDF_SaveToStream(documento) != HPDF_OK) return false;
  std::string byte;
  std::vector<HPDF_BYTE> blocco(1 << 16);
  for (;;) {
    HPDF_UINT32 letti = static_cast<HPDF_UINT32>(blocco.size());
    const HPDF_STATUS esito = HPDF_ReadFromStream(documento, blocco.data(), &letti);
    byte.append(reinterpret_cast<const char*>(blocco.data()), letti);
    if (esito == HPDF_STREAM_EOF) break;
    if (esito != HPDF_OK) return false;
  }
  if (byte.empty()) return false;
  return scriviFileSostituendo(percorso, byte);
}

void liberaDocumento(HPDF_Doc documento) {
  if (!documento) return;
  lettiPerDocumento().erase(documento);
  HPDF_Free(documento);
}

}  // namespace pdf
