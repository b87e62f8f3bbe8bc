/*
 * Drives a libharu document page by page for a writer that owns it. The constructor makes the
 * document and its Helvetica font and fixes the A4 size. inizia opens page 1, after any
 * impostaIntestazione call has chosen the letterhead. Text, indents, tables, pictures and fills
 * then move a single cursor, kept both in the page's text position and in x and y; they hand the
 * shared pdf steps a Stato built from the current fields. Every drawing that is not text closes
 * the text object and reopens it at the cursor. salva writes, frees and clears the handles, so a
 * second salva throws.
 */
#include "documents/ScrittorePdf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "documents/tabellaPdf.h"
#include "platform/percorsi.h"
#include "platform/apritoreFile.h"

namespace {

// Any colour channel is mapped into 0..1 after pdf::finito; for example 1.7 gives 1 and -0.2 gives
// 0.
float traZeroEUno(float v) { return std::min(1.0f, std::max(0.0f, pdf::finito(v))); }

}  // namespace

ScrittorePdf::ScrittorePdf(bool orizzontale_) : orizzontale(orizzontale_) {
  documento = pdf::nuovoDocumento();
  // The writer is never left half built: each failure in the constructor throws, and a missing
  // font frees the new document first.
  if (!documento) throw std::runtime_error("documento PDF non creato");
  font = HPDF_GetFont(documento, "Helvetica", "WinAnsiEncoding");
  if (!font) {
    pdf::liberaDocumento(documento);
    documento = nullptr;
    throw std::runtime_error("carattere Helvetica non disponibile");
  }
  // The sizes are A4 in points, with the sides swapped for landscape.
  larghezzaPagina = orizzontale ? 841.89f : 595.276f;
  altezzaPagina = orizzontale ? 595.276f : 841.89f;
  cartellaProgramma = piattaforma::cartellaEseguibile();
}

ScrittorePdf::~ScrittorePdf() { pdf::liberaDocumento(documento); }

pdf::Stato ScrittorePdf::stato() {
  // A new Stato is built on every call from the current fields, in the order Stato declares them,
  // so each shared step sees the cursor as the last call left it.
  return pdf::Stato{documento,      pagina,        font,    larghezzaPagina,
                    altezzaPagina,  margineSinistro, margineDestro, rientro,
                    x,              y,             dimensioneFont, interlinea};
}

void ScrittorePdf::inizia() {
  try {
    // The size and leading are set before nuovaPagina because nuovaPagina applies the font size to
    // the new page. Any exception, whatever its source, is rethrown as one runtime_error.
    dimensioneFont = 12;
    interlinea = 6;
    nuovaPagina();
    // nuovaPagina puts the cursor at the top edge of the text area, and the line break then lowers
    // it by one line. Without a letterhead the first line is at 841.89 - 30 - 18 = 793.89.
    aCapo();
    HPDF_Page_SetFontAndSize(pagina, font, dimensioneFont);
  } catch (...) {
    throw std::runtime_error("prima pagina non creata");
  }
}

void ScrittorePdf::impostaIntestazione(int tipo, const std::string& logo,
                                       const std::string& secondaImmagine,
                                       const std::vector<std::string>& righe,
                                       const std::vector<std::string>& testi) {
  tipoIntestazione = tipo;
  // A kind other than 0, 1 or 2 keeps the previous height. Only kinds 1 and 2 draw anything.
  if (tipo == 0) altezzaIntestazione = 30;
  if (tipo == 1) altezzaIntestazione = 100;
  if (tipo == 2) altezzaIntestazione = 130;
  percorsoLogo = logo;
  percorsoSecondaImmagine = secondaImmagine;
  // When a list has fewer than three entries, the remaining slots keep whatever an earlier call
  // put there.
  for (std::size_t i = 0; i < 3 && i < righe.size(); ++i) righeIntestazione[i] = righe[i];
  for (std::size_t i = 0; i < 3 && i < testi.size(); ++i) testiRiquadro[i] = testi[i];
}

void ScrittorePdf::disegnaIntestazione() {
  if (tipoIntestazione == 1) {
    pdf::IntestazioneSemplice it;
    it.larghezza = larghezzaPagina;
    it.altezza = altezzaPagina;
    it.margine = margineSinistro;
    // The second picture starts 38 points inside the right margin, and the header lines get the
    // width left after 145 points. In portrait that is x 497.276 and a width of 390.276.
    it.xSecondaImmagine = larghezzaPagina - margineSinistro - 38;
    it.larghezzaRighe = larghezzaPagina - margineSinistro - 145;
    it.logo = percorsoLogo;
    it.secondaImmagine = percorsoSecondaImmagine;
    for (int i = 0; i < 3; ++i) it.righe[i] = righeIntestazione[i];
    pdf::Stato s = stato();
    pdf::disegnaIntestazioneSemplice(s, it);
  } else if (tipoIntestazione == 2) {
    intestazioneRiquadro();
  }
}

void ScrittorePdf::intestazioneRiquadro() {
  const float M = margineSinistro;
  const float H = altezzaPagina;
  const float R = larghezzaPagina - M;
  // The outer box runs from H-95 to H-25, a band 70 points tall. A 150-point column is split off
  // at R-150; a line at H-55 divides that column into a 30-point upper cell and a 40-point lower
  // cell, and the lower cell is split again at R-100. A last rule at y 50 crosses the page above
  // the bottom edge.
  HPDF_Page_SetLineWidth(pagina, 1);
  // The logo takes at most half the room left of the box.
  const unsigned larghezzaLogo =
      pdf::disegnaLogo(documento, pagina, percorsoLogo, M, H - 90, (R - 150 - M) / 2);
  HPDF_Page_SetRGBStroke(pagina, 0, 0, 0);
  HPDF_Page_MoveTo(pagina, M, H - 95);
  HPDF_Page_LineTo(pagina, R, H - 95);
  HPDF_Page_LineTo(pagina, R, H - 25);
  HPDF_Page_LineTo(pagina, M, H - 25);
  HPDF_Page_ClosePath(pagina);
  HPDF_Page_MoveTo(pagina, R - 150, H - 95);
  HPDF_Page_LineTo(pagina, R - 150, H - 25);
  HPDF_Page_MoveTo(pagina, R - 150, H - 55);
  HPDF_Page_LineTo(pagina, R, H - 55);
  HPDF_Page_MoveTo(pagina, R - 100, H - 95);
  HPDF_Page_LineTo(pagina, R - 100, H - 55);
  HPDF_Page_MoveTo(pagina, M, 50);
  HPDF_Page_LineTo(pagina, R, 50);
  HPDF_Page_Stroke(pagina);

  // The header lines stand between the logo and the box on the right; a line
  // too long for that room ends at the last whole word before the box (a
  // wide logo leaves little).
  const float xTesto = M + static_cast<float>(larghezzaLogo) + 10;
  // In portrait R is 535.276, so a logo 100 points wide gives xTesto 170 and leaves 215.276 points
  // for each line.
  const float spazio = R - 150 - xTesto;
  auto riga = [&](int i, float yRiga) {
    pdf::testoIn(pagina, xTesto, yRiga, pdf::rigaCheEntra(pagina, righeIntestazione[i], spazio));
  };
  HPDF_Page_BeginText(pagina);
  HPDF_Page_SetFontAndSize(pagina, font, 24);
  riga(0, H - 52);
  HPDF_Page_SetFontAndSize(pagina, font, 11);
  riga(1, H - 72);
  riga(2, H - 88);
  // The first box text goes in the upper cell; the other two go in the lower cells, 50 and 100
  // points wide.
  pdf::testoIn(pagina, R - 145, H - 45, testiRiquadro[0]);
  pdf::testoIn(pagina, R - 145, H - 80, testiRiquadro[1]);
  pdf::testoIn(pagina, R - 95, H - 80, testiRiquadro[2]);
  HPDF_Page_EndText(pagina);
}

void ScrittorePdf::nuovaPagina() { nuovaPagina(true, true, true); }

// Only the first flag has an effect here. The indent carries over to the new page, because the
// cursor restarts at margineSinistro + rientro.
void ScrittorePdf::nuovaPagina(bool conIntestazione, bool, bool) {
  if (!documento) return;
  // The text object of the previous page is closed before a page is added; at the first page there
  // is none to close.
  if (HPDF_GetCurrentPage(documento)) pdf::chiudiTesto(pagina);
  pagina = pdf::aggiungiPagina(documento);
  // The letterhead is drawn before BeginText, since graphics cannot be drawn inside a text object.
  if (conIntestazione) disegnaIntestazione();
  HPDF_Page_SetFontAndSize(pagina, font, pdf::dimensioneAccettata(dimensioneFont));
  HPDF_Page_SetWidth(pagina, larghezzaPagina);
  HPDF_Page_SetHeight(pagina, altezzaPagina);
  HPDF_Page_BeginText(pagina);
  HPDF_Page_MoveTextPos(pagina, margineSinistro + rientro,
                        altezzaPagina - static_cast<float>(altezzaIntestazione));
  x = margineSinistro + rientro;
  y = altezzaPagina - static_cast<float>(altezzaIntestazione);
}

void ScrittorePdf::aCapo() {
  // trunc cuts the step toward zero. A 12-point font with leading 6 gives -18; 10.5 with 6 gives
  // -16.
  const float passo = std::trunc(-(dimensioneFont + interlinea));
  // Below y 110 the step becomes a page break, and the cursor is then left at the top of the new
  // page rather than one line lower. From y 130 a step of -18 gives 112 and still moves; from y
  // 125 it gives 107 and opens a page.
  if (y + passo > 110) {
    HPDF_Page_MoveTextPos(pagina, 0, passo);
    x = margineSinistro + rientro;
    y += passo;
  } else {
    nuovaPagina();
  }
}

void ScrittorePdf::aCapo(bool) { aCapo(); }

std::vector<std::string> ScrittorePdf::spezzaTesto(const std::string& testo, float larghezza,
                                                   float primaRiga) {
  return pdf::spezzaTesto(pagina, testo, larghezza, primaRiga);
}

void ScrittorePdf::scriviTesto(const std::string& testo) {
  pdf::Stato s = stato();
  // The text wraps at the page width. Each wrapped line calls back into aCapo, so any line may
  // open a new page.
  pdf::scriviTesto(s, testo, HPDF_Page_GetWidth(pagina), [this] { aCapo(); });
}

void ScrittorePdf::scriviTesto(const char* testo) { scriviTesto(std::string(testo ? testo : "")); }

void ScrittorePdf::scriviCarattere(int valore) {
  // Only the low byte is written: 0x1E9 becomes 0xE9.
  scriviTesto(std::string(1, static_cast<char>(valore & 0xFF)));
}

void ScrittorePdf::scriviIntero(int valore) { scriviTesto(intToString(valore)); }
void ScrittorePdf::scriviNumero(float valore) { scriviTesto(floatToString(valore)); }
void ScrittorePdf::scriviDecimale(double valore) { scriviTesto(doubleToString(valore)); }

void ScrittorePdf::scriviPiccolo(const std::string& testo) {
  pdf::Stato s = stato();
  pdf::scriviPiccolo(s, testo, HPDF_Page_GetWidth(pagina), [this] { aCapo(); });
}

void ScrittorePdf::scriviCentrato(const std::string& testo) {
  scriviInRettangolo(testo, margineDestro, y, larghezzaPagina - margineSinistro,
                     y + dimensioneFont + interlinea);
  aCapo();
}

void ScrittorePdf::scriviInRettangolo(const std::string& testo, float sinistra, float alto,
                                      float destra, float basso) {
  pdf::Stato s = stato();
  pdf::scriviInRettangolo(s, testo, sinistra, alto, destra, basso);
}

int ScrittorePdf::dimensioneCheEntra(const std::string& testo, float larghezza) {
  pdf::Stato s = stato();
  return pdf::dimensioneCheEntra(s, testo, larghezza);
}

void ScrittorePdf::scriviADestra(const std::string& testo) {
  // The indent needed for the text to end at the right margin. With a page width of 595.276,
  // margins of 60, text 100 wide and no indent, it is about 375 points. The same amount is taken
  // back after writing, so the earlier indent is restored.
  const int n = pdf::puntiInteri(larghezzaPagina - 2 * margineSinistro -
                                  pdf::larghezzaTesto(pagina, testo) - rientro);
  rientra(n);
  scriviTesto(testo);
  togliRientro(n);
  aCapo();
}

void ScrittorePdf::scendi(int punti) {
  // The cursor moves down with no page-break check: a caller that goes below 110 must call
  // nuovaPagina or aCapo itself.
  punti = pdf::limitaPunti(punti);
  HPDF_Page_MoveTextPos(pagina, 0, static_cast<float>(-punti));
  y -= static_cast<float>(punti);
}

int ScrittorePdf::rientra(int punti) {
  punti = pdf::limitaPunti(punti);
  // rientro, the text position and x move together, so a later line break returns to the new
  // indent. The value returned is the amount actually applied after limitaPunti.
  rientro += static_cast<float>(punti);
  HPDF_Page_MoveTextPos(pagina, static_cast<float>(punti), 0);
  x += static_cast<float>(punti);
  return punti;
}

// Fractions round up: 12.3 indents 13.
int ScrittorePdf::rientra(float punti) { return rientra(pdf::puntiInteri(std::ceil(punti))); }

int ScrittorePdf::togliRientro(int punti) {
  punti = pdf::limitaPunti(punti);
  HPDF_Page_MoveTextPos(pagina, static_cast<float>(-punti), 0);
  rientro -= static_cast<float>(punti);
  x -= static_cast<float>(punti);
  // The result is negative, so adding the results of rientra and togliRientro gives the net
  // indent.
  return -punti;
}

int ScrittorePdf::togliRientro(float punti) {
  return togliRientro(pdf::puntiInteri(std::ceil(punti)));
}

// The whole current indent is removed, including any left by other callers.
int ScrittorePdf::azzeraRientro() { return togliRientro(pdf::puntiInteri(rientro)); }

int ScrittorePdf::rientraDiTesto(const std::string& testo) {
  return rientra(pdf::larghezzaTesto(pagina, testo));
}

int ScrittorePdf::togliRientroDiTesto(const std::string& testo) {
  return togliRientro(pdf::larghezzaTesto(pagina, testo));
}

void ScrittorePdf::rigaTabella(const std::vector<float>& larghezze,
                               const std::vector<std::string>& celle, bool intestazione,
                               bool conIntestazione1, bool conIntestazione2, bool nonUsato,
                               bool bordoInferiore, const std::vector<bool>& bordi,
                               const std::vector<char>& allineamenti) {
  pdf::RigaTabella riga;
  riga.larghezze = larghezze;
  riga.celle = celle;
  riga.intestazione = intestazione;
  riga.bordoInferiore = bordoInferiore;
  riga.bordi = bordi;
  riga.allineamenti = allineamenti;
  // Rows from this writer are never coloured, and their frame is fixed at 50 points from each side
  // whatever the margins. A row that needs a page break gets it through the callback, which passes
  // on the caller's flags.
  riga.conColori = false;
  riga.sinistra = 50;
  riga.larghezzaCornice = larghezzaPagina - 100;
  pdf::Stato s = stato();
  pdf::rigaTabella(s, riga, [&] { nuovaPagina(conIntestazione1, conIntestazione2, nonUsato); });
}

void ScrittorePdf::rigaTabellaSemplice(const std::vector<float>& larghezze,
                                       const std::vector<std::string>& celle, bool intestazione,
                                       bool conIntestazione1, bool conIntestazione2,
                                       bool nonUsato) {
  // The border list has one entry more than the columns, one for each vertical edge including both
  // ends. Every cell is aligned left.
  rigaTabella(larghezze, celle, intestazione, conIntestazione1, conIntestazione2, nonUsato, true,
              std::vector<bool>(larghezze.size() + 1, true),
              std::vector<char>(larghezze.size(), 'l'));
}

void ScrittorePdf::adattaImmagine(float& altezza, float altezzaMassima, float& larghezza,
                                  HPDF_Image immagine) {
  pdf::adattaImmagine(altezza, altezzaMassima, larghezza, immagine);
}

void ScrittorePdf::immagine(const std::string& percorso, float altezzaMassima, float& altezza,
                            float larghezza, float xImmagine, float yImmagine,
                            const std::vector<std::string>& righe, bool, bool vuoto) {
  // The top of the picture stands 10 points below the given y.
  yImmagine -= 10;
  const std::string riserva = piattaforma::unisciPercorso(
      cartellaProgramma, "img", vuoto ? "vuoto.jpg" : "non_disp.jpg");
  // altezza is reset first, so a call that draws nothing reports a height of 0.
  altezza = 0;
  const bool immagineOk = isFileLeggibile(percorso);
  if (!immagineOk) {
    if (isFileLeggibile(riserva)) throw std::runtime_error("immagine mancante: " + percorso);
    return;
  }
  HPDF_Image img = pdf::immagineFacoltativa(documento, percorso);
  if (!img || HPDF_Image_GetWidth(img) == 0 || HPDF_Image_GetHeight(img) == 0)
    throw std::runtime_error("immagine non leggibile: " + percorso);
  pdf::adattaImmagine(altezza, altezzaMassima, larghezza, img);

  // The picture and its lines are drawn outside the writer's text object,
  // which is opened again at the cursor afterwards.
  pdf::chiudiTesto(pagina);
  // A picture that would come within 110 points of the page bottom moves to a new page. A text
  // object is opened first because nuovaPagina closes the current one. The object nuovaPagina
  // opens is closed again, and the picture's top becomes the new cursor y.
  if (altezza + 110 >= y) {
    pdf::apriTestoA(pagina, font, dimensioneFont, xImmagine, yImmagine);
    nuovaPagina();
    yImmagine = y;
    HPDF_Page_EndText(pagina);
  }
  // libharu places an image by its lower-left corner, so the top edge stays at yImmagine.
  HPDF_Page_DrawImage(pagina, img, xImmagine, yImmagine - altezza, larghezza, altezza);
  xImmagine += larghezza;
  pdf::apriTestoA(pagina, font, dimensioneFont, xImmagine, yImmagine);
  // The lines start 18 points to the right of the picture. Each one follows a line break, so the
  // first stands one line below the picture's top. azzeraRientro then removes all indent, not only
  // these 18 points.
  rientra(18);
  for (const std::string& riga : righe) {
    aCapo();
    if (!riga.empty()) pdf::mostraTesto(pagina, riga);
  }
  azzeraRientro();
  HPDF_Page_EndText(pagina);
  // The writer's text object is opened again at the cursor, which the lines beside the picture
  // have lowered.
  HPDF_Page_BeginText(pagina);
  pdf::spostaTestoA(pagina, x, y);
}

// True when more than 55 points are left below the given height: a height of 100 needs y above
// 155.
bool ScrittorePdf::staNellaPagina(float altezza) { return y > altezza + 55; }

float ScrittorePdf::larghezzaSegno(const std::string& segno) {
  // Only the "$c" mark has a width: the font size plus 4, or 16 at 12 points. Every other mark is
  // 0 wide and disegnaSegno draws nothing for it.
  return segno == "$c" ? dimensioneFont + 4 : 0;
}

void ScrittorePdf::disegnaSegno(const std::string& segno, float xSegno, float ySegno) {
  if (segno != "$c") return;
  pdf::Stato s = stato();
  pdf::quadratoNelTesto(s, xSegno, ySegno, dimensioneFont, x, y);
}

void ScrittorePdf::rettangoloColorato(float r, float g, float b, float dx, float dy,
                                      float larghezza, float altezza) {
  r = traZeroEUno(r);
  g = traZeroEUno(g);
  b = traZeroEUno(b);
  pdf::chiudiTesto(pagina);
  HPDF_Page_SetRGBStroke(pagina, r, g, b);
  HPDF_Page_SetRGBFill(pagina, r, g, b);
  HPDF_Page_GSave(pagina);
  // The rectangle is placed relative to the cursor; dx and dy move its lower-left corner away from
  // it.
  HPDF_Page_Rectangle(pagina, x + dx, y + dy, larghezza, altezza);
  HPDF_Page_FillStroke(pagina);
  HPDF_Page_GRestore(pagina);
  HPDF_Page_BeginText(pagina);
  pdf::spostaTestoA(pagina, x, y);
}

void ScrittorePdf::impostaDimensioneFont(int dimensione) {
  // The size is stored as given, and the page receives the size pdf::dimensioneAccettata makes of
  // it. Later pages get the same treatment in nuovaPagina.
  dimensioneFont = static_cast<float>(dimensione);
  HPDF_Page_SetFontAndSize(pagina, font, pdf::dimensioneAccettata(dimensioneFont));
}

void ScrittorePdf::salva(const std::string& percorso) {
  // The path is kept before any check, so apri uses the last path passed here.
  percorsoFile = percorso;
  if (!documento) throw std::runtime_error("documento PDF già salvato");
  pdf::chiudiTesto(pagina);
  const bool salvato = pdf::salvaDocumento(documento, percorso);
  // The document is freed whether or not the save worked; only then is the failure thrown.
  pdf::liberaDocumento(documento);
  documento = nullptr;
  pagina = nullptr;
  font = nullptr;
  if (!salvato) throw std::runtime_error("documento PDF non salvato: " + percorso);
}

piattaforma::ProcessoOsservato ScrittorePdf::apri() { return piattaforma::apritoreFile().apri(percorsoFile); }

// The table is allocated with new for this writer, and the caller must delete it.
tabellaPdf* ScrittorePdf::creaTabella() { return new tabellaPdf(this); }
