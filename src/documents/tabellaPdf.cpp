/*
 * Collects a table's column widths, header and rows, then draws them through the page writer. Each
 * cell's text is wrapped to its cell width when the header or row is set, so impostaIntestazione
 * must come before aggiungiRiga. Rows keep parallel entries in righe, allineamenti, unioni and
 * righeSpezzate, and row -1 picks the header. disegna draws row by row, and a row that does not
 * fit starts a new page under a repeated header. Each drawn row moves the writer's y down by its
 * height.
 */
#include "documents/tabellaPdf.h"

#include <cmath>

#include "common/funzioniTesto.h"
#include "documents/ScrittorePdf.h"

tabellaPdf::tabellaPdf(ScrittorePdf* scrittore_) : scrittore(scrittore_) {}

void tabellaPdf::impostaIntestazione(const std::vector<float>& larghezze_,
                                     const std::vector<std::string>& celle_) {
  larghezze = larghezze_;
  for (float& l : larghezze) l = pdf::finito(l);
  intestazione = celle_;
  // The header is wrapped with the widths just set; later width changes are not rewrapped.
  intestazioneSpezzata = spezzaRiga(-1);
  // Appends one flag per vertical line, so flags already set stay in front.
  bordi.insert(bordi.end(), larghezze.size() + 1, true);
  bordoInferiore = true;
}

void tabellaPdf::aggiungiRiga(const std::vector<std::string>& celle_,
                              std::vector<char> allineamentiRiga, std::vector<bool> unioniRiga) {
  // Shorter lists are padded with left alignment and no join, and longer ones are cut, so both
  // match the cell count.
  allineamentiRiga.resize(celle_.size(), 'l');
  unioniRiga.resize(celle_.size(), false);
  righe.push_back(celle_);
  allineamenti.push_back(allineamentiRiga);
  unioni.push_back(unioniRiga);
  righeSpezzate.push_back(spezzaRiga(static_cast<int>(righe.size()) - 1));
}

void tabellaPdf::aggiungiRiga(const std::vector<std::string>& celle_,
                              const std::vector<char>& allineamentiRiga) {
  aggiungiRiga(celle_, allineamentiRiga, std::vector<bool>());
}

void tabellaPdf::impostaBordi(const std::vector<bool>& bordi_) { bordi = bordi_; }
void tabellaPdf::impostaBordoInferiore(bool valore) { bordoInferiore = valore; }
void tabellaPdf::impostaConIntestazione(bool valore) { conIntestazione = valore; }

int tabellaPdf::numeroRighe() const { return static_cast<int>(righe.size()); }

float tabellaPdf::larghezzaTotale() const {
  float totale = 0;
  for (float l : larghezze) totale += l;
  return totale;
}

const std::vector<std::string>& tabellaPdf::celle(int riga) const {
  // Any negative row gives the header, and other rows are not bounds-checked.
  return riga < 0 ? intestazione : righe[static_cast<std::size_t>(riga)];
}

bool tabellaPdf::iniziaCella(int riga, std::size_t colonna) const {
  if (riga < 0) return true;
  const std::vector<bool>& u = unioni[static_cast<std::size_t>(riga)];
  // Columns past the row's join list each start a cell.
  return colonna >= u.size() || !u[colonna];
}

float tabellaPdf::larghezzaCella(int riga, int colonna) const {
  if (colonna < 0 || static_cast<std::size_t>(colonna) >= larghezze.size()) return 0;
  float larghezza = larghezze[static_cast<std::size_t>(colonna)];
  if (riga < 0) return larghezza;
  const std::vector<bool>& u = unioni[static_cast<std::size_t>(riga)];
  // Widths 50, 30, 20 with joins false, true, false make column 0 span 80.
  for (std::size_t k = static_cast<std::size_t>(colonna) + 1;
       k < u.size() && k < larghezze.size() && u[k]; ++k)
    larghezza += larghezze[k];
  return larghezza;
}

std::vector<std::vector<std::string>> tabellaPdf::spezzaRiga(int riga) const {
  std::vector<std::vector<std::string>> spezzata;
  const std::vector<std::string>& c = celle(riga);
  for (std::size_t i = 0; i < c.size() && i < larghezze.size(); ++i)
    spezzata.push_back(
        scrittore->spezzaTesto(c[i], larghezzaCella(riga, static_cast<int>(i)) - 4, 0));
  return spezzata;
}

float tabellaPdf::altezzaRiga(int riga) const {
  return pdf::altezzaRigaTabella(
      scrittore->dimensioneFont,
      riga < 0 ? intestazioneSpezzata : righeSpezzate[static_cast<std::size_t>(riga)]);
}

void tabellaPdf::disegnaRiga(int riga) {
  ScrittorePdf& s = *scrittore;
  HPDF_Page pagina = s.pagina;
  const float L = s.margineSinistro;
  const float h = altezzaRiga(riga);
  const float totale = larghezzaTotale();
  const float fs = s.dimensioneFont;
  // A border flag past the end of bordi counts as drawn.
  auto bordo = [this](std::size_t i) { return i >= bordi.size() || bordi[i]; };

  pdf::chiudiTesto(pagina);
  if (riga < 0) pdf::rettangoloIntestazione(pagina, L, s.y - h, totale, h);
  HPDF_Page_SetRGBStroke(pagina, 0, 0, 0);
  HPDF_Page_MoveTo(pagina, L, s.y);
  // The left edge follows the first border flag, and the bottom line follows bordoInferiore.
  pdf::trattoOSalto(pagina, bordo(0), L, s.y - h);
  pdf::trattoOSalto(pagina, bordoInferiore, L + totale, s.y - h);
  s.x = L;
  for (std::size_t d = 0; d < larghezze.size(); ++d) {
    // A joined column draws no edge of its own, so no line falls inside a spanning cell.
    if (!iniziaCella(riga, d)) continue;
    s.x += larghezzaCella(riga, static_cast<int>(d));
    HPDF_Page_MoveTo(pagina, s.x, s.y - h);
    pdf::trattoOSalto(pagina, bordo(d + 1), s.x, s.y);
  }
  HPDF_Page_Stroke(pagina);

  HPDF_Page_BeginText(pagina);
  const auto& spezzata =
      riga < 0 ? intestazioneSpezzata : righeSpezzate[static_cast<std::size_t>(riga)];
  float inizioColonna = L;
  for (std::size_t d = 0; d < larghezze.size(); ++d) {
    const float larghezza = larghezzaCella(riga, static_cast<int>(d));
    const bool inizia = iniziaCella(riga, d);
    if (inizia && d < spezzata.size()) {
      char allineamento = 'l';
      if (riga >= 0 && d < allineamenti[static_cast<std::size_t>(riga)].size())
        allineamento = allineamenti[static_cast<std::size_t>(riga)][d];
      for (std::size_t j = 0; j < spezzata[d].size(); ++j) {
        s.x = inizioColonna;
        const float yt = s.y - 1 - (fs + 2) * static_cast<float>(j + 1);
        std::vector<std::string> pezzi;
        // Pieces starting with '$' are drawn as signs, and the rest as text.
        dividiCarattere(spezzata[d][j], pezzi, '\xA7', true);
        for (const std::string& pezzo : pezzi) {
          const bool segno = pezzo[0] == '$';
          const float pw = segno ? s.larghezzaSegno(pezzo) : pdf::larghezzaTesto(pagina, pezzo);
          float px = s.x + 2;
          if (allineamento == 'r') px = s.x + larghezza - 2 - pw;
          if (allineamento == 'c') px = s.x + (larghezza - pw) / 2;
          if (segno)
            s.disegnaSegno(pezzo, px, yt);
          else
            pdf::testoIn(pagina, px, yt, pezzo);
          // The next piece starts after this one, rounded up to a whole point.
          s.x += std::ceil(pw);
        }
      }
    }
    // A joined cell's own width lies inside the cell that spans it.
    if (inizia) inizioColonna += larghezza;
  }
  // Leaves the cursor at the indented left margin one row lower, with a text object open there
  // again.
  s.x = L + s.rientro;
  s.y -= h;
  HPDF_Page_EndText(pagina);
  HPDF_Page_BeginText(pagina);
  pdf::spostaTestoA(pagina, s.x, s.y);
}

void tabellaPdf::disegnaIntestazione() { disegnaRiga(-1); }

int tabellaPdf::disegna() {
  if (conIntestazione) disegnaIntestazione();
  for (int r = 0; r < numeroRighe(); ++r) {
    // The header is redrawn after a break even when conIntestazione is false.
    if (!scrittore->staNellaPagina(altezzaRiga(r))) {
      scrittore->nuovaPagina();
      disegnaIntestazione();
    }
    disegnaRiga(r);
  }
  // This is the row count, whether or not any page break happened.
  return numeroRighe();
}
