// The job order's page primitives: letterhead, pages, line breaks, running
// text, indents, table rows, drawings, rules, pictures and file names.
#include <cmath>

#include "addon/classTotale.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "documents/documentoCommessa.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "platform/percorsi.h"

using piattaforma::unisciPercorso;

// The letterhead uses a fixed 50-point margin rather than the job order's margins. Its logo is
// logo.jpg in the data folder in use, its second picture is logo_programma.jpg from the program's
// dati folder, and its three lines are the first lines of intestazione0.txt to intestazione2.txt.
// In portrait the second picture stands at x 507.276.
void classCommessa::intestazionePagina() {
  pdf::IntestazioneSemplice it;
  it.larghezza = HPDF_Page_GetWidth(pagina);
  it.altezza = HPDF_Page_GetHeight(pagina);
  it.margine = 50;
  it.xSecondaImmagine = it.larghezza - 88;
  it.larghezzaRighe = it.larghezza - 195;
  const std::string dati = totale ? totale->cartellaDatiInUso() : std::string();
  it.logo = unisciPercorso(dati, "logo.jpg");
  if (totale) it.secondaImmagine = unisciPercorso(totale->cartellaProgramma, "dati", "logo_programma.jpg");
  for (int i = 0; i < 3; ++i)
    it.righe[i] =
        pdf::primaRigaFile(documento, unisciPercorso(dati, "intestazione" + intToString(i) + ".txt"));
  pdf::Stato s = pdf::statoDi(*this);
  pdf::disegnaIntestazioneSemplice(s, it);
}

void classCommessa::nuovaPagina() { nuovaPagina(true, true, true); }

void classCommessa::nuovaPagina(bool conIntestazione) { nuovaPagina(true, conIntestazione, true); }

void classCommessa::nuovaPagina(bool conIntestazione1, bool conIntestazione2, bool) {
  // The cursor is reset before the document check, so it moves even when there is no document to
  // add a page to.
  x = margineSinistro + rientro;
  y = altezzaArea - 100;
  if (!documento) return;
  if (HPDF_Page attuale = HPDF_GetCurrentPage(documento)) HPDF_Page_EndText(attuale);
  pagina = pdf::aggiungiPagina(documento);
  HPDF_Page_SetWidth(pagina, larghezzaPagina);
  HPDF_Page_SetHeight(pagina, altezzaPagina);
  // The letterhead is drawn only when both flags are set, and before BeginText, outside any text
  // object.
  if (conIntestazione1 && conIntestazione2) intestazionePagina();
  HPDF_Page_SetFontAndSize(pagina, font, pdf::dimensioneAccettata(dimensioneFont));
  HPDF_Page_BeginText(pagina);
  HPDF_Page_MoveTextPos(pagina, margineSinistro + rientro, altezzaPagina - 100);
}

float classCommessa::aCapo() { return aCapo(true); }

float classCommessa::aCapo(bool conIntestazione) {
  return passoACapo(-(dimensioneFont + interlinea), conIntestazione);
}

// The step is returned rather than added to y, and each caller adds it. After a page break the
// result is 0, since nuovaPagina has already set y. At font 12 with leading 6, from y 200 it
// returns -18; from y 120 the new y would be 102, so a page opens and 0 comes back.
float classCommessa::passoACapo(float passo, bool conIntestazione) {
  if (y + passo > 110) {
    HPDF_Page_MoveTextPos(pagina, 0, passo);
    x = margineSinistro + rientro;
    return passo;
  }
  nuovaPagina(true, conIntestazione, true);
  return 0;
}

std::vector<std::string> classCommessa::spezzaTesto(std::string testo, float larghezza,
                                                    float primaRiga) {
  return pdf::spezzaTesto(pagina, testo, larghezza, primaRiga);
}

void classCommessa::scriviTesto(std::string testo) {
  pdf::Stato s = pdf::statoDi(*this);
  // The wrap callback adds the step to y, so y follows the lines written.
  pdf::scriviTesto(s, testo, larghezzaPagina, [this] { y += aCapo(); });
}

void classCommessa::scriviTesto(const char* testo) { scriviTesto(std::string(testo ? testo : "")); }

void classCommessa::scriviCarattere(int valore) {
  scriviTesto(std::string(1, static_cast<char>(valore & 0xFF)));
}

void classCommessa::scriviIntero(int valore) { scriviTesto(intToString(valore)); }
void classCommessa::scriviNumero(float valore) { scriviTesto(floatToString(valore)); }
void classCommessa::scriviDecimale(double valore) { scriviTesto(doubleToString(valore)); }

void classCommessa::scriviPiccolo(std::string testo) {
  pdf::Stato s = pdf::statoDi(*this);
  pdf::scriviPiccolo(s, testo, larghezzaPagina, [this] { y += aCapo(); });
}

void classCommessa::scriviAllineatoA(std::string testo, float distanza) {
  const float larghezza = pdf::larghezzaTesto(pagina, testo);
  const float rientroPrima = rientro;
  azzeraRientro();
  // The indent starts from the bare margin, so the text ends one point short of distanza -
  // margineDestro + margineSinistro. With distanza 535, both margins 60 and text 100 wide, n is
  // 374 and the text runs from 434 to 534.
  const int n = pdf::puntiInteri(distanza - margineDestro - larghezza - 1);
  rientra(n);
  scriviTesto(testo);
  togliRientro(n);
  // The earlier indent comes back through the float overload, which rounds it up.
  rientra(rientroPrima);
}

void classCommessa::scriviADestra(std::string testo) {
  // With equal margins the text ends one point short of the right margin.
  scriviAllineatoA(testo, larghezzaPagina - margineSinistro);
  y += aCapo();
}

void classCommessa::scriviCentrato(std::string testo) {
  scriviInRettangolo(testo, margineDestro, y, larghezzaPagina - margineSinistro,
                     y + dimensioneFont + interlinea);
  y += aCapo();
}

void classCommessa::scriviInRettangolo(std::string testo, float sinistra, float alto, float destra,
                                       float basso) {
  pdf::Stato s = pdf::statoDi(*this);
  pdf::scriviInRettangolo(s, testo, sinistra, alto, destra, basso);
}

int classCommessa::dimensioneCheEntra(std::string testo, float larghezza) {
  pdf::Stato s = pdf::statoDi(*this);
  return pdf::dimensioneCheEntra(s, testo, larghezza);
}

void classCommessa::scendi(int punti) {
  punti = pdf::limitaPunti(punti);
  HPDF_Page_MoveTextPos(pagina, 0, static_cast<float>(-punti));
  y -= static_cast<float>(punti);
}

int classCommessa::rientra(int punti) {
  punti = pdf::limitaPunti(punti);
  rientro += static_cast<float>(punti);
  HPDF_Page_MoveTextPos(pagina, static_cast<float>(punti), 0);
  return punti;
}

int classCommessa::rientra(float punti) { return rientra(pdf::puntiInteri(std::ceil(punti))); }

int classCommessa::togliRientro(int punti) {
  punti = pdf::limitaPunti(punti);
  HPDF_Page_MoveTextPos(pagina, static_cast<float>(-punti), 0);
  rientro -= static_cast<float>(punti);
  return -punti;
}

int classCommessa::togliRientro(float punti) {
  return togliRientro(pdf::puntiInteri(std::ceil(punti)));
}

// The float overload rounds a fractional indent up before taking it away.
int classCommessa::azzeraRientro() { return togliRientro(rientro); }

int classCommessa::rientraDiTesto(std::string testo) {
  return rientra(pdf::larghezzaTesto(pagina, testo));
}

int classCommessa::togliRientroDiTesto(std::string testo) {
  return togliRientro(pdf::larghezzaTesto(pagina, testo));
}

std::string classCommessa::spaziEquivalenti(std::string testo) {
  const float larghezza = pdf::larghezzaTesto(pagina, testo);
  std::string spazi;
  // A space with no positive width could never reach the target, so an empty string is returned
  // instead of looping.
  if (!(pdf::larghezzaTesto(pagina, " ") > 0)) return spazi;
  while (pdf::larghezzaTesto(pagina, spazi) < larghezza) spazi += ' ';
  return spazi;
}

void classCommessa::rigaTabella(std::vector<float> larghezze, std::vector<std::string> celle,
                                bool intestazione, bool conIntestazione1, bool conIntestazione2,
                                bool nonUsato, bool bordoInferiore, std::vector<bool> bordi,
                                std::vector<char> allineamenti, std::vector<std::string> colori) {
  pdf::RigaTabella riga;
  riga.larghezze = std::move(larghezze);
  riga.celle = std::move(celle);
  riga.intestazione = intestazione;
  riga.bordoInferiore = bordoInferiore;
  riga.bordi = std::move(bordi);
  riga.allineamenti = std::move(allineamenti);
  riga.colori = std::move(colori);
  // The row starts at the margin plus the current indent, unlike ScrittorePdf's fixed 50.
  riga.sinistra = margineSinistro + rientro;
  pdf::Stato s = pdf::statoDi(*this);
  pdf::rigaTabella(s, std::move(riga),
                   [&] { nuovaPagina(conIntestazione1, conIntestazione2, nonUsato); });
}

void classCommessa::rigaTabellaSemplice(std::vector<float> larghezze,
                                        std::vector<std::string> celle, bool intestazione,
                                        bool conIntestazione1, bool conIntestazione2,
                                        bool nonUsato) {
  const std::size_t n = larghezze.size();
  // Every cell of a simple row is coloured "nero".
  rigaTabella(std::move(larghezze), std::move(celle), intestazione, conIntestazione1,
              conIntestazione2, nonUsato, true, std::vector<bool>(n + 1, true),
              std::vector<char>(n, 'l'), std::vector<std::string>(n, "nero"));
}

void classCommessa::disegnaPrimitive(const std::vector<std::vector<float>>& primitive,
                                     float sinistra, float larghezzaRiquadro, float& altezza,
                                     std::vector<std::string> righe) {
  sinistra = pdf::finito(sinistra);
  larghezzaRiquadro = pdf::finito(larghezzaRiquadro);
  altezza = pdf::finito(altezza);
  // A drawing that would reach within 110 points of the page bottom moves to a new page. A text
  // object is opened first because nuovaPagina closes the current one, and the new page's object
  // is closed again because the drawing is made outside text.
  if (y - altezza <= 110) {
    pdf::apriTestoA(pagina, font, dimensioneFont, sinistra, y);
    nuovaPagina();
    HPDF_Page_EndText(pagina);
  }
  // base is the drawing's lower edge, and each primitive is placed from sinistra and base.
  const float base = y - altezza;
  HPDF_Page_SetLineWidth(pagina, 0.3f);
  for (const std::vector<float>& p : primitive) pdf::disegnaPrimitiva(pagina, font, p, sinistra, base);
  HPDF_Page_SetRGBFill(pagina, 0, 0, 0);
  HPDF_Page_SetRGBStroke(pagina, 0, 0, 0);

  // The indent grows by the box width so that each line break brings x back beside the drawing. It
  // is reset to 0 at the end, not to its earlier value.
  rientro += larghezzaRiquadro;
  pdf::apriTestoA(pagina, font, dimensioneFont, sinistra + larghezzaRiquadro, y);
  // A line that would pass the right margin goes on, at whole words, on
  // further lines under its own text.
  const float spazio = larghezzaAccantoAlDisegno(sinistra, larghezzaRiquadro);
  float discesa = 0;
  for (const std::string& riga : righe) {
    for (const std::string& linea : pdf::spezzaRiga(pagina, riga, spazio)) {
      const float passo = aCapo();
      y += passo;
      discesa -= passo;
      pdf::mostraRigaSeguente(pagina, linea);
    }
  }
  // The drawing gets 15 points more, and y ends at the lower of the drawing and its text. A
  // 100-point drawing becomes 115; three 18-point lines descend 54, so y drops a further 61. If
  // the text goes deeper, altezza reports the text's depth instead.
  altezza += 15;
  if (altezza > discesa)
    y -= altezza - discesa;
  else
    altezza = discesa;
  rientro = 0;
  HPDF_Page_EndText(pagina);
}

float classCommessa::larghezzaAccantoAlDisegno(float sinistra, float larghezzaRiquadro) const {
  // The room from the right edge of the box to the right margin: with a page width of 595.276,
  // margin 60, sinistra 60 and a 200-point box, it is 275.276.
  return larghezzaPagina - margineDestro - (sinistra + larghezzaRiquadro);
}

float classCommessa::lineaOrizzontale() {
  // The rule is drawn outside text at the current y, and text is then reopened at x, y. The line
  // break's step is returned without being added to y, so the caller must add it.
  HPDF_Page_EndText(pagina);
  HPDF_Page_SetLineWidth(pagina, 0.5f);
  HPDF_Page_SetRGBStroke(pagina, 0, 0, 0);
  HPDF_Page_MoveTo(pagina, margineSinistro, y);
  HPDF_Page_LineTo(pagina, larghezzaPagina - margineDestro, y);
  HPDF_Page_Stroke(pagina);
  pdf::apriTestoA(pagina, font, dimensioneFont, x, y);
  return aCapo();
}

void classCommessa::adattaImmagine(float& altezza, float altezzaMassima, float& larghezza,
                                   HPDF_Image immagine) {
  pdf::adattaImmagine(altezza, altezzaMassima, larghezza, immagine);
}

void classCommessa::adattaImmagineSerramento(float& altezza, float altezzaMassima,
                                             float& larghezza, HPDF_Image immagine,
                                             int indiceSerramento) {
  const float iw = immagine ? static_cast<float>(HPDF_Image_GetWidth(immagine)) : 0;
  const float ih = immagine ? static_cast<float>(HPDF_Image_GetHeight(immagine)) : 0;
  classSerramento* serramento =
      indiceSerramento >= 0 && static_cast<std::size_t>(indiceSerramento) < serramenti.size()
          ? serramenti[static_cast<std::size_t>(indiceSerramento)]
          : nullptr;
  // An index out of range, a window without an installed kind, or a kind without its type all
  // leave tipo null, and the picture is then fitted as any other.
  TipoInfisso* tipo = serramento && serramento->tipoInfisso ? serramento->tipoInfisso->tipoInfisso
                                                            : nullptr;
  // Pictures without the 50-pixel border on each side, and windows whose
  // plug-in gives no proportions, fit as any picture does.
  float E = 0;
  if (tipo && iw > 100 && ih > 100) {
    const float wL = tipo->larghezza(serramento->misure);
    const float wH = tipo->altezza(serramento->misure);
    // With iw 300, ih 200 and proportions 2 by 1, E is 200 * (200 * 2) / 100 = 800.
    E = ih * ((iw - 100) * wL / wH) / (ih - 100);
  }
  // A zero or negative E, and the NaN or infinity that a zero height of the window gives, fall
  // back to the plain fit.
  if (!(E > 0) || !std::isfinite(E)) {
    pdf::adattaImmagine(altezza, altezzaMassima, larghezza, immagine);
    return;
  }
  // E stands for the picture's height in pixels. In the example above, a width of 150 gives a
  // height of 400; with a limit of 200, the height becomes 200 and the width 200 * 300 / 800 = 75.
  altezza = larghezza * E / iw;
  if (altezza > altezzaMassima) {
    altezza = altezzaMassima;
    larghezza = altezzaMassima * iw / E;
  }
}

void classCommessa::immagineSerramento(std::string& percorsoImmagine, float altezzaMassima,
                                       float& altezza, float larghezza, float xImmagine,
                                       float yImmagine, std::vector<std::string> righe,
                                       bool proporzioniSerramento, int indiceSerramento,
                                       bool senzaImmagine, bool silenzioso) {
  yImmagine -= 10;
  const std::string riserva =
      unisciPercorso(totale ? totale->cartellaProgramma : std::string(), "img", "non_disp.jpg");
  const bool immagineOk = isFileLeggibile(percorsoImmagine);
  const bool riservaOk = isFileLeggibile(riserva);
  altezza = 0;
  const float riservata = larghezza;
  // A missing picture is replaced by non_disp.jpg when that exists. The caller's path changes too,
  // and the message is queued unless silenzioso is set.
  if (!immagineOk && riservaOk) {
    if (!silenzioso && totale) totale->accoda(totale->traduci("CF_NO_DISEGNO"), "Errore", 1);
    percorsoImmagine = riserva;
  }
  // When neither file can be read, nothing is drawn and altezza stays 0, unless senzaImmagine asks
  // for the lines on their own.
  if (!immagineOk && !riservaOk && !senzaImmagine) return;
  HPDF_Image immagine = pdf::immagineFacoltativa(documento, percorsoImmagine);
  const bool valida =
      immagine && HPDF_Image_GetWidth(immagine) != 0 && HPDF_Image_GetHeight(immagine) != 0;
  if (!valida && !senzaImmagine) {
    if (totale)
      totale->accoda(totale->traduci("CF_NO_SUPP1") + " " + percorsoImmagine + " " +
                         totale->traduci("CF_NO_SUPP2"),
                     "Errore", 1);
    return;
  }
  // The picture is drawn only when it could be read and, in the case where the fallback took its
  // place, when senzaImmagine is off.
  const bool disegna = (immagineOk || !senzaImmagine) && valida;
  if (disegna) {
    if (proporzioniSerramento)
      adattaImmagineSerramento(altezza, altezzaMassima, larghezza, immagine, indiceSerramento);
    else
      pdf::adattaImmagine(altezza, altezzaMassima, larghezza, immagine);
  }
  // The page-break test uses the cursor y, not the picture's own y. After the break, the picture's
  // top becomes the new page's cursor y.
  if (y <= altezza + 110) {
    pdf::apriTestoA(pagina, font, dimensioneFont, xImmagine, y);
    nuovaPagina();
    HPDF_Page_EndText(pagina);
    yImmagine = y;
  }
  if (disegna) {
    HPDF_Page_DrawImage(pagina, immagine, xImmagine, yImmagine - altezza, larghezza, altezza);
    // The text column starts after the width first given, even when fitting made the picture
    // narrower.
    xImmagine += riservata;
  }
  pdf::apriTestoA(pagina, font, dimensioneFont, xImmagine, yImmagine);
  // The lines beside a picture start 24 points further in; with no picture they start at xImmagine
  // itself.
  if (disegna) xImmagine += static_cast<float>(rientra(24));
  float discesa = 0;
  for (const std::string& riga : righe) {
    discesa += aCapo();
    pdf::mostraRigaSeguente(pagina, riga);
  }
  altezza += 15;
  if (discesa > altezza) altezza = discesa;
  if (disegna) azzeraRientro();
  HPDF_Page_EndText(pagina);
}

std::string classCommessa::nomeFilePdf(std::string tipo) {
  // Each kind maps to the suffix added to the base name. A kind that is not listed is added as it
  // stands: "xyz" gives the base followed by "xyz.pdf". Kinds match exactly, letter case included.
  static const char* const tipi[][2] = {
      {"ift", "_IFT.pdf"},       {"ce", "_CE.pdf"},
      {"ceDich", "_CEDich.pdf"}, {"riass", "_Comm.pdf"},
      {"dichEn", "_Dich_En.pdf"}, {"fc", "_FC.pdf"},
      {"ldt", "_LdT.pdf"},       {"lv", "_LV.pdf"},
      {"lda", "_LdA.pdf"},       {"prev", "_Prev.pdf"},
      {"prevCompl", "_PrevCompl.pdf"}, {"coFin", "_CO_FIN.pdf"},
      {"modOrdAll", "_MOD_ORD_ALL.pdf"}, {"pdfZizaraduzo", "_MOD_PROGETTO.pdf"},
  };
  // Files that cannot be named have no name: the writers refuse them first.
  std::string base;
  if (!baseDeiFileAccanto(percorso, base)) return std::string();
  for (const auto& t : tipi)
    if (tipo == t[0]) return base + t[1];
  return base + tipo + ".pdf";
}
