// The module's three documents as report rows: bar cutting, assembly list and
// order summary. Their texts are fixed Italian texts.
#include <algorithm>
#include <ctime>

#include "addon/classTotale.h"
#include "common/funzioniData.h"
#include "common/funzioniTesto.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "platform/file.h"
#include "platform/percorsi.h"
#include "platform/testo.h"
#include "zendrel/maZendrel.h"
#include "zendrel/regolePezzi.h"

// The maker's order platform, where the user uploads the supplier orders file.
const char* const HOST_PIATTAFORMA_ORDINI = "ordini.veltaro.example";

namespace {

// Pieces printed in one row of the bar-cutting table.
constexpr size_t PEZZI_PER_RIGA = 9;

rigaReport riga(char tipo, std::vector<std::string> celle, int dimensione, int interlinea,
                int rientro = 0) {
  rigaReport r;
  r.celle = std::move(celle);
  r.rientro = rientro;
  r.dimensione = dimensione;
  r.interlinea = interlinea;
  r.tipo = tipo;
  r.saltoPagina = false;
  return r;
}

// " della commessa n. " and the job order's number when job orders carry a
// number, else nothing.
std::string suffissoTitolo(classTotale* totale) {
  if (!impostazioneVale(totale, "usaNCommessa", "1")) return "";
  return " della commessa n. " + (totale->commessa ? totale->commessa->numero : std::string());
}

// The head of a table document: column widths, column titles, the title line.
void intestazione(std::vector<rigaReport>& righe, std::vector<std::string> larghezze,
                  std::vector<std::string> titoli, const std::string& titolo,
                  int interlineaTitolo) {
  righe.push_back(riga('t', std::move(larghezze), 10, 7));
  righe.push_back(riga('t', std::move(titoli), 10, 7));
  righe.push_back(riga('l', {titolo}, 18, interlineaTitolo));
}

// "Dati del committente: " and one line per non-empty line of the customer
// text.
void committente(std::vector<rigaReport>& righe, const std::string& testo) {
  righe.push_back(riga('l', {"Dati del committente: "}, 10, 0));
  std::vector<std::string> linee;
  dividiCarattere(testo, linee, '\n', true);
  for (const std::string& linea : linee) righe.push_back(riga('l', {linea}, 10, 0));
}

// The waste cell of a bar: "fuori misura" for a piece longer than the bar,
// 0 when the last piece took the end of the bar with part of its cut.
std::string sfrido(float residuo, int taglio) {
  if (residuo < -static_cast<float>(taglio)) return "fuori misura";
  if (residuo < 0) return "0";
  return floatToString(residuo);
}

// Widths of the printable ASCII characters (blank to tilde) in Helvetica,
// the printer's font, in thousandths of the font size.
constexpr int LARGHEZZE_HELVETICA[] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
// Any other byte is taken as wide as the widest letter of the font.
constexpr int LARGHEZZA_ALTRI = 1015;
// The printer wraps a cell's text to its column width less these points.
constexpr int MARGINE_CELLA = 4;

// The width the printer's column needs so that it wraps the text only at its
// blanks: the widest word, at the given font size, and the cell's margin.
int larghezzaSenzaTagli(const std::string& testo, int dimensione) {
  int parola = 0, massima = 0;
  for (unsigned char ch : testo) {
    if (ch == ' ') {
      parola = 0;
      continue;
    }
    parola += ch > ' ' && ch <= '~' ? LARGHEZZE_HELVETICA[ch - ' '] : LARGHEZZA_ALTRI;
    massima = std::max(massima, parola);
  }
  return (massima * dimensione + 999) / 1000 + MARGINE_CELLA;
}

// A table of report rows (the widths first, then the titles and the rows)
// whose column takes the width its widest word needs, so that no number of it
// is ever split over two lines. The width comes from the columns that follow,
// each giving up what its own words do not need.
void allargaColonna(std::vector<rigaReport>& righe, size_t colonna) {
  if (righe.empty() || colonna >= righe.front().celle.size()) return;
  std::vector<std::string>& testiLarghezze = righe.front().celle;
  std::vector<int> larghezze, necessarie;
  for (const std::string& l : testiLarghezze) larghezze.push_back(static_cast<int>(stringToFloat(l)));
  necessarie.assign(larghezze.size(), MARGINE_CELLA);
  for (size_t r = 1; r < righe.size(); ++r) {
    if (righe[r].tipo != 't') continue;
    for (size_t c = 0; c < righe[r].celle.size() && c < necessarie.size(); ++c)
      necessarie[c] = std::max(necessarie[c], larghezzaSenzaTagli(righe[r].celle[c], righe[r].dimensione));
  }
  for (size_t c = colonna + 1; c < larghezze.size() && larghezze[colonna] < necessarie[colonna]; ++c) {
    const int presa = std::min(necessarie[colonna] - larghezze[colonna], larghezze[c] - necessarie[c]);
    if (presa <= 0) continue;
    larghezze[c] -= presa;
    larghezze[colonna] += presa;
  }
  for (size_t c = 0; c < larghezze.size(); ++c) testiLarghezze[c] = intToString(larghezze[c]);
}

// The supplier orders file beside the job-order file: the job-order path
// without its ".tsl" extension (any case), followed by "_zendrel.xml". For a
// job order opened through a symbolic link, beside the file the link leads
// to, where the program writes it. False when that file's path holds letters
// no file name of the program can hold: the program names no orders file
// then, and neither does the document.
bool fileOrdini(const std::string& percorso, std::string& ordini) {
  std::string base = percorso;
  std::string fine;
  if (piattaforma::fineDeiCollegamenti(percorso, fine)) {
    if (!piattaforma::lettereSenzaCp1252(fine).empty()) return false;
    base = piattaforma::percorsoDaSistema(fine);
  }
  if (base.size() >= 4) {
    const std::string coda = maiuscolo(base.substr(base.size() - 4));
    if (coda == ".TSL") base.resize(base.size() - 4);
  }
  ordini = base + "_zendrel.xml";
  return true;
}

}  // namespace

std::vector<rigaReport> maZendrel::creaTaglioBarre() {
  righeReport.clear();
  std::vector<std::string> larghezze{"20", "60"}, titoli{"N", "Codice"};
  larghezze.insert(larghezze.end(), PEZZI_PER_RIGA, "40");
  titoli.insert(titoli.end(), PEZZI_PER_RIGA, "mm");
  larghezze.push_back("50");
  titoli.push_back("Sfrido");
  intestazione(righeReport, larghezze, titoli,
               "Taglio delle barre TeVo" + suffissoTitolo(totaleModulo), 10);
  const classCommessa* commessa = totaleModulo->commessa;
  committente(righeReport, commessa ? commessa->committente : std::string());

  for (const std::string& codice : tuttiICodici()) {
    if (!regoleTevo::codiceABarre(codice)) continue;
    std::vector<std::vector<float>> barre;
    std::vector<float> residui;
    impaccaPezziBarra(codice, barre, residui);
    if (barre.empty()) continue;
    righeReport.push_back(riga(
        'l', {"Totale barre tagliate " + codice + ": " + intToString(static_cast<int>(barre.size()))},
        10, 10));
    for (size_t b = 0; b < barre.size(); ++b) {
      const std::vector<float>& barra = barre[b];
      // A bar of more pieces than a row holds goes on over further rows.
      for (size_t inizio = 0; inizio == 0 || inizio < barra.size(); inizio += PEZZI_PER_RIGA) {
        std::vector<std::string> celle{intToString(static_cast<int>(b + 1)), codice};
        for (size_t p = inizio; p < inizio + PEZZI_PER_RIGA; ++p)
          celle.push_back(p < barra.size() ? floatToString(barra[p]) : "");
        celle.push_back(inizio == 0 ? sfrido(residui[b], larghezzaTaglio) : "");
        righeReport.push_back(riga('t', celle, 10, 7));
      }
    }
  }
  // From bar 100 on, a number is wider than the two digits the number
  // column starts with.
  allargaColonna(righeReport, 0);
  return righeReport;
}

std::vector<rigaReport> maZendrel::creaMontaggio() {
  righeReport.clear();
  intestazione(righeReport, {"190", "140"}, {"Codice", "Misura"},
               "Montaggio controtelai" + suffissoTitolo(totaleModulo), 10);
  const classCommessa* commessa = totaleModulo->commessa;
  committente(righeReport, commessa ? commessa->committente : std::string());
  if (!commessa) return righeReport;

  const std::vector<std::string> codici = tuttiICodici();
  for (size_t i = 0; i < commessa->serramenti.size(); ++i) {
    classSerramento& s = *commessa->serramenti[i];
    TipoInfisso* tipo = s.tipoInfisso ? s.tipoInfisso->tipoInfisso : nullptr;
    if (tipo) {
      float altezza = 0;
      const std::vector<std::vector<float>> disegno =
          tipo->disegno(s.misure, 150, 120, &altezza, true, 0, 1, s.apertura, s.ribalta);
      for (const std::vector<float>& primitiva : disegno) {
        std::vector<std::string> celle;
        for (float v : primitiva) celle.push_back(floatToString(v));
        righeReport.push_back(riga('i', celle, 150, 0, 160));
      }
    }
    righeReport.push_back(
        riga('l', {s.nome + " ( quantità: " + intToString(s.quantita) + " )"}, 10, 10));
    if (!tipo) continue;
    std::vector<std::vector<int>> pezzi;
    calcolaPezziTevoSerramento(static_cast<int>(i), codici, pezzi, false);
    for (size_t c = 0; c < codici.size() && c < pezzi.size(); ++c)
      for (int v : pezzi[c]) righeReport.push_back(riga('t', {codici[c], intToString(v)}, 10, 7));
  }
  return righeReport;
}

std::vector<rigaReport> maZendrel::creaOrdine() {
  righeReport.clear();
  const classCommessa* commessa = totaleModulo->commessa;
  intestazione(righeReport, {"200", "200"}, {"Prodotto TeVo", "Quantità scatole"},
               "Composizione dell'ordine" + suffissoTitolo(totaleModulo), 7);
  righeReport.push_back(riga('l', {"Data: " + formattaData(std::time(nullptr), false, true)}, 12, 7));
  // One row per ordered entry that has its catalogue code.
  const std::vector<std::string> codici = tuttiICodici();
  const std::vector<int> scatole = commessa ? commessa->scatoleOrdinate : std::vector<int>();
  for (size_t i = 0; i < scatole.size() && i < codici.size(); ++i)
    righeReport.push_back(riga('t', {codici[i], intToString(scatole[i])}, 10, 7));
  std::string ordini;
  const bool nominato = fileOrdini(commessa ? commessa->percorso : std::string(), ordini);
  const std::string istruzioni[] = {
      "",
      "Per eseguire l'ordine accedere alla piattaforma " + std::string(HOST_PIATTAFORMA_ORDINI) +
          "/aziende con le credenziali fornite, ",
      "aprire la sezione 'Ordini TeVo', creare un nuovo ordine e scegliere la modalità "
      "'caricamento del file'.",
      nominato ? "Il file XML richiesto per il caricamento si trova qui: "
               : "Il file XML richiesto per il caricamento non ha un nome: il percorso del file della "
                 "commessa contiene lettere che i nomi dei file non possono contenere.",
      ordini};
  for (const std::string& linea : istruzioni) righeReport.push_back(riga('l', {linea}, 10, -4));
  return righeReport;
}
