// The reports of the add-on modules: text reports and table reports (table
// rows, text lines and drawings), one PDF file beside the job order each.
#include <algorithm>
#include <utility>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "addon/rigaReport.h"
#include "common/funzioniTesto.h"
#include "documents/documentoCommessa.h"
#include "joborder/classCommessa.h"

namespace {

// The row's font size when it is one to use (1 to 99 and not the one in
// force), then its leading.
void dimensioneEInterlinea(classCommessa& c, const rigaReport& riga) {
  if (static_cast<float>(riga.dimensione) != c.dimensioneFont && riga.dimensione >= 1 &&
      riga.dimensione <= 99) {
    c.dimensioneFont = static_cast<float>(riga.dimensione);
    HPDF_Page_SetFontAndSize(c.pagina, c.font, c.dimensioneFont);
  }
  c.interlinea = static_cast<float>(riga.interlinea);
}

// The cells of a table report's text line at the cursor's line, each from x:
// a cell that would pass the right margin goes on, at whole words, on further
// lines from the same x, one line step apart (a page break where a step needs
// one, as every line step); the cells' lines share their baselines. A line
// that fits is placed as it is. The cursor stays on the last line.
void rigaDiTesto(classCommessa& c, float x, const std::vector<std::string>& celle) {
  const float spazio = c.larghezzaPagina - c.margineDestro - x;
  std::vector<std::vector<std::string>> linee;
  std::size_t quante = 0;
  for (const std::string& cella : celle) {
    linee.push_back(pdf::spezzaRiga(c.pagina, cella, spazio));
    quante = std::max(quante, linee.back().size());
  }
  for (std::size_t j = 0; j < quante; ++j) {
    // At a negative leading the step would put the lines over one another:
    // between the lines of one cell it is never less than the font size.
    if (j > 0) c.y += c.passoACapo(-(c.dimensioneFont + std::max(c.interlinea, 0.0f)), true);
    for (const std::vector<std::string>& l : linee)
      if (j < l.size()) pdf::testoIn(c.pagina, x, c.y, l[j]);
  }
}

// The names of one of the module's report groups; false, with "DE_IMP_PDF"
// queued, when the module throws instead of giving them.
bool nomiReport(classCommessa& c, moduloAggiuntivo* m, const std::string& gruppo,
                std::vector<std::string>& nomi) {
  if (nomiReportModulo(m, gruppo, nomi)) return true;
  pdf::accodaErrore(c, "DE_IMP_PDF");
  return false;
}

// The rows of a report; false, with "DE_IMP_PDF" queued, when the module
// throws (no document has been started then, so no file is touched).
bool righeReport(classCommessa& c, moduloAggiuntivo* m, const std::string& gruppo, int report,
                 std::vector<rigaReport>& righe) {
  try {
    righe = m->creaReport(gruppo, report);
    return true;
  } catch (...) {
    pdf::accodaErrore(c, "DE_IMP_PDF");
    return false;
  }
}

}  // namespace

std::string pdf::titoloFileReport(const std::string& nome) {
  std::string titolo = nome.size() > 3 ? nome.substr(3) : std::string();
  for (char& ch : titolo)
    if (ch == ' ' || ch == '/' || ch == '\\') ch = '_';
  return titolo;
}

void classCommessa::stampaReportModulo(int modulo, int report, std::string gruppo) {
  if (percorso.empty()) {
    pdf::accodaErrore(*this, "DE_IMP_PDF");
    return;
  }
  if (!totale || modulo < 0 || static_cast<std::size_t>(modulo) >= totale->moduliAggiuntivi.size())
    return;
  moduloAggiuntivo* m = totale->moduliAggiuntivi[static_cast<std::size_t>(modulo)];
  if (!m) return;
  std::vector<std::string> nomi;
  if (!nomiReport(*this, m, gruppo, nomi)) return;
  if (report < 0 || static_cast<std::size_t>(report) >= nomi.size()) return;
  const std::string& nome = nomi[static_cast<std::size_t>(report)];
  if (nome.size() < 3) return;
  const std::string tipo = nome.substr(0, 3);
  if (tipo != "txt" && tipo != "tbl") return;
  std::vector<rigaReport> righe;
  if (!righeReport(*this, m, gruppo, report, righe)) return;
  if (tipo == "txt") {
    stampaReportTesto(pdf::titoloFileReport(nome), std::move(righe));
  } else {
    std::vector<float> larghezze;
    std::vector<std::string> titoli;
    if (!righe.empty()) {
      for (const std::string& cella : righe.front().celle) larghezze.push_back(stringToFloat(cella));
      righe.erase(righe.begin());
    }
    if (!righe.empty()) {
      titoli = righe.front().celle;
      righe.erase(righe.begin());
    }
    stampaReportTabella(pdf::titoloFileReport(nome), larghezze, titoli, righe);
  }
}

void classCommessa::stampaReportTesto(std::string titolo, std::vector<rigaReport> righe) {
  if (!pdf::iniziaDocumento(*this, 60, 14)) return;
  try {
    int rientroInVigore = 0;
    for (const rigaReport& riga : righe) {
      dimensioneEInterlinea(*this, riga);
      // Indents as far as a page can show, so the steps between them are
      // ints too.
      const int rientroRiga = pdf::limitaPunti(riga.rientro);
      if (rientroRiga > rientroInVigore)
        rientra(rientroRiga - rientroInVigore);
      else if (rientroRiga < rientroInVigore)
        togliRientro(rientroInVigore - rientroRiga);
      rientroInVigore = rientroRiga;
      for (const std::string& cella : riga.celle) scriviTesto(cella);
      if (riga.saltoPagina) nuovaPagina();
      y += aCapo();
    }
    pdf::chiudiDocumento(*this, nomeFilePdf("MA_" + titolo));
  } catch (...) {
    pdf::accodaErrore(*this, "DE_IMP_PDF");
    pdf::rilasciaDocumento(*this);
  }
}

void classCommessa::stampaReportTabella(std::string titolo, std::vector<float> larghezze,
                                        std::vector<std::string> titoli,
                                        std::vector<rigaReport> righe) {
  if (!pdf::iniziaDocumento(*this, 50, 14)) return;
  try {
    for (float& l : larghezze) l = pdf::finito(l);
    titoli.resize(larghezze.size());
    for (rigaReport& riga : righe)
      if (riga.tipo == 't') riga.celle.resize(larghezze.size());

    bool titoliStampati = false;
    float altezzaInSospeso = 0;
    float fondoDisegno = y;
    std::vector<std::vector<float>> disegno;
    // Text and rows after a drawing start at the drawing's top.
    auto risali = [&] {
      if (altezzaInSospeso > 0) {
        fondoDisegno = y;
        scendi(-pdf::puntiInteri(altezzaInSospeso));
        altezzaInSospeso = 0;
      }
    };
    for (std::size_t i = 0; i < righe.size(); ++i) {
      const rigaReport& riga = righe[i];
      dimensioneEInterlinea(*this, riga);
      if (riga.tipo == 't') {
        risali();
        if (!titoliStampati) {
          rigaTabellaSemplice(larghezze, titoli, true, true, true, true);
          titoliStampati = true;
        }
        rigaTabellaSemplice(larghezze, riga.celle, false, true, true, true);
        if (fondoDisegno > y) fondoDisegno = altezzaPagina;
      } else if (riga.tipo == 'i') {
        titoliStampati = false;
        std::vector<float> primitiva;
        for (const std::string& cella : riga.celle) primitiva.push_back(stringToFloat(cella));
        disegno.push_back(primitiva);
        if (i + 1 == righe.size() || righe[i + 1].tipo != 'i') {
          if (y > fondoDisegno) scendi(pdf::puntiInteri(y - fondoDisegno));
          HPDF_Page_EndText(pagina);
          float altezza = static_cast<float>(riga.dimensione);
          disegnaPrimitive(disegno, margineSinistro, static_cast<float>(riga.rientro), altezza, {});
          HPDF_Page_BeginText(pagina);
          altezzaInSospeso = altezza;
          rientro = static_cast<float>(riga.rientro);
          disegno.clear();
        }
      } else {
        titoliStampati = false;
        risali();
        y += aCapo();
        rigaDiTesto(*this, margineSinistro + rientro + static_cast<float>(riga.rientro), riga.celle);
        y += aCapo();
        if (fondoDisegno > y) fondoDisegno = altezzaPagina;
      }
      if (riga.saltoPagina) nuovaPagina();
    }
    pdf::chiudiDocumento(*this, nomeFilePdf("MA_" + titolo));
  } catch (...) {
    pdf::accodaErrore(*this, "DE_IMP_PDF");
    pdf::rilasciaDocumento(*this);
  }
}

void classCommessa::stampaTuttiReportModuli() {
  if (!totale) return;
  for (std::size_t m = 0; m < totale->moduliAggiuntivi.size(); ++m) {
    moduloAggiuntivo* modulo = totale->moduliAggiuntivi[m];
    if (!modulo) continue;
    // A module whose names cannot be had prints nothing of that group; the
    // other groups and modules still print.
    for (const char* gruppo : {"az", "cl"}) {
      std::vector<std::string> nomi;
      if (!nomiReport(*this, modulo, gruppo, nomi)) continue;
      for (std::size_t k = 0; k < nomi.size(); ++k)
        stampaReportModulo(static_cast<int>(m), static_cast<int>(k), gruppo);
    }
  }
}
