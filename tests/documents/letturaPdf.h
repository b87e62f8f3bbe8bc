#pragma once
// Reading written PDF files back with the poppler tools and qpdf.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testo.h"
#include "support/cartellaTemporanea.h"
#include "support/immaginiProva.h"

// Standard output of a command (run with popen; the arguments are ours).
inline std::string uscitaComando(const std::string& comando, int* esito = nullptr) {
  std::string uscita;
  std::FILE* p = popen(comando.c_str(), "r");
  if (!p) return uscita;
  char blocco[4096];
  std::size_t n;
  while ((n = std::fread(blocco, 1, sizeof blocco, p)) > 0) uscita.append(blocco, n);
  const int stato = pclose(p);
  if (esito) *esito = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  return uscita;
}

// A text as one shell word, its own single quotes included (as in
// "Distinta_d'ordine").
inline std::string virgolette(const std::string& s) {
  std::string v = "'";
  for (char ch : s) v += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return v + "'";
}

// The text of the document in reading order, pages separated by form feeds
// (UTF-8, as pdftotext writes it).
inline std::string testoPdf(const std::string& percorso) {
  return uscitaComando("pdftotext -layout -enc UTF-8 " + virgolette(percorso) + " - 2>/dev/null");
}
inline std::string testoPdfRaw(const std::string& percorso) {
  return uscitaComando("pdftotext -raw -enc UTF-8 " + virgolette(percorso) + " - 2>/dev/null");
}

struct InfoPdf {
  int pagine = 0;
  std::string dimensione;  // "595.276 x 841.89 pts (A4)"
};
inline InfoPdf infoPdf(const std::string& percorso) {
  InfoPdf info;
  std::istringstream righe(uscitaComando("pdfinfo " + virgolette(percorso) + " 2>/dev/null"));
  std::string riga;
  while (std::getline(righe, riga)) {
    if (riga.rfind("Pages:", 0) == 0) info.pagine = std::stoi(riga.substr(6));
    if (riga.rfind("Page size:", 0) == 0) {
      info.dimensione = riga.substr(10);
      info.dimensione.erase(0, info.dimensione.find_first_not_of(' '));
    }
  }
  return info;
}

// qpdf --check finds no problem.
inline bool pdfSano(const std::string& percorso) {
  int esito = -1;
  const std::string uscita =
      uscitaComando("qpdf --check " + virgolette(percorso) + " 2>&1", &esito);
  const bool sano =
      esito == 0 && uscita.find("No syntax or stream encoding errors") != std::string::npos;
  if (!sano) std::fprintf(stderr, "qpdf --check %s:\n%s\n", percorso.c_str(), uscita.c_str());
  return sano;
}

// One word of `pdftotext -bbox`, with the baseline and left edge in PDF
// coordinates (origin bottom left).
struct ParolaPdf {
  int pagina = 0;
  std::string testo;
  double xMin = 0, xMax = 0, yMinAlto = 0, yMaxAlto = 0;
  double sinistra() const { return xMin; }
  double destra() const { return xMax; }
  double baseline(double altezzaPagina, double dimensione) const {
    return altezzaPagina - (yMaxAlto - 0.207 * dimensione);
  }
};

inline std::vector<ParolaPdf> paroleConPosizione(const std::string& percorso) {
  std::vector<ParolaPdf> parole;
  const std::string html =
      uscitaComando("pdftotext -bbox -enc UTF-8 " + virgolette(percorso) + " - 2>/dev/null");
  std::size_t pos = 0;
  int pagina = 0;
  auto valore = [&html](std::size_t da, const char* nome) {
    const std::size_t p = html.find(std::string(nome) + "=\"", da);
    return std::stod(html.substr(p + std::char_traits<char>::length(nome) + 2));
  };
  for (;;) {
    const std::size_t p = html.find("<page ", pos);
    const std::size_t w = html.find("<word ", pos);
    if (w == std::string::npos) break;
    if (p != std::string::npos && p < w) {
      ++pagina;
      pos = p + 1;
      continue;
    }
    ParolaPdf parola;
    parola.pagina = pagina;
    parola.xMin = valore(w, "xMin");
    parola.yMinAlto = valore(w, "yMin");
    parola.xMax = valore(w, "xMax");
    parola.yMaxAlto = valore(w, "yMax");
    const std::size_t inizio = html.find('>', w) + 1;
    const std::size_t fine = html.find("</word>", inizio);
    parola.testo = html.substr(inizio, fine - inizio);
    parole.push_back(parola);
    pos = fine;
  }
  return parole;
}

// The words of page 1 printed on the text line of that baseline and font
// size, left to right, as the page reads them (UTF-8, "&amp;" read as "&").
inline std::vector<std::string> paroleDellaRiga(const std::vector<ParolaPdf>& parole, double altezzaPagina,
                                                double baseline, double dimensione) {
  std::vector<const ParolaPdf*> sullaRiga;
  for (const ParolaPdf& p : parole)
    if (p.pagina == 1 && std::fabs(p.baseline(altezzaPagina, dimensione) - baseline) < 1) sullaRiga.push_back(&p);
  std::sort(sullaRiga.begin(), sullaRiga.end(),
            [](const ParolaPdf* a, const ParolaPdf* b) { return a->sinistra() < b->sinistra(); });
  std::vector<std::string> testi;
  for (const ParolaPdf* p : sullaRiga) {
    std::string t = p->testo;
    for (const auto& [entita, segno] : {std::pair<std::string, std::string>{"&amp;", "&"}, {"&lt;", "<"},
                                        {"&gt;", ">"}, {"&quot;", "\""}})
      for (std::size_t i = t.find(entita); i != std::string::npos; i = t.find(entita, i + 1))
        t.replace(i, entita.size(), segno);
    testi.push_back(t);
  }
  return testi;
}

// A header line printed as whole words: the words printed are the first
// words of the line (code-page bytes, split at blanks), each whole, and at
// least one. `tagliata` tells whether fewer than all were printed.
inline ::testing::AssertionResult paroleIntere(const std::vector<std::string>& stampate, const std::string& riga,
                                               bool* tagliata = nullptr) {
  std::vector<std::string> parole;
  std::istringstream in(piattaforma::cp1252InUtf8(riga));
  for (std::string parola; in >> parola;) parole.push_back(parola);
  std::string elenco;
  for (const std::string& s : stampate) elenco += "[" + s + "]";
  if (stampate.empty()) return ::testing::AssertionFailure() << "nothing printed of \"" << riga << "\"";
  if (stampate.size() > parole.size() || !std::equal(stampate.begin(), stampate.end(), parole.begin()))
    return ::testing::AssertionFailure() << elenco << " are not the first words of \"" << riga << "\"";
  if (tagliata) *tagliata = stampate.size() < parole.size();
  return ::testing::AssertionSuccess();
}

// The first word equal to the text (code-page bytes, as the program writes
// it), on the given page when it is above 0.
inline const ParolaPdf* trovaParola(const std::vector<ParolaPdf>& parole, const std::string& testo,
                                    int pagina = 0) {
  const std::string utf8 = piattaforma::cp1252InUtf8(testo);
  for (const ParolaPdf& p : parole)
    if (p.testo == utf8 && (pagina == 0 || p.pagina == pagina)) return &p;
  return nullptr;
}

// One printed line: the words of a page on one baseline at or right of a
// left edge, left to right.
struct LineaStampata {
  int pagina = 0;
  double yMaxAlto = 0;  // bottom of the words, from the page's top
  std::vector<const ParolaPdf*> parole;
  double sinistra() const { return parole.front()->sinistra(); }
  double destra() const { return parole.back()->destra(); }
};

// The document's words at or right of x (less half a point) gathered into
// printed lines, in page order and from the top down.
inline std::vector<LineaStampata> lineeStampate(const std::vector<ParolaPdf>& parole, double x) {
  std::vector<LineaStampata> linee;
  for (const ParolaPdf& p : parole) {
    if (p.sinistra() < x - 0.5) continue;
    auto linea = std::find_if(linee.begin(), linee.end(), [&p](const LineaStampata& l) {
      return l.pagina == p.pagina && std::fabs(l.yMaxAlto - p.yMaxAlto) < 1;
    });
    if (linea == linee.end()) {
      linee.push_back(LineaStampata{p.pagina, p.yMaxAlto, {}});
      linea = linee.end() - 1;
    }
    linea->parole.push_back(&p);
  }
  for (LineaStampata& l : linee)
    std::sort(l.parole.begin(), l.parole.end(),
              [](const ParolaPdf* a, const ParolaPdf* b) { return a->sinistra() < b->sinistra(); });
  std::sort(linee.begin(), linee.end(), [](const LineaStampata& a, const LineaStampata& b) {
    return a.pagina != b.pagina ? a.pagina < b.pagina : a.yMaxAlto < b.yMaxAlto;
  });
  return linee;
}

// The printed lines of page 1 at or right of x that stand below the word,
// from the top down.
inline std::vector<LineaStampata> lineeSotto(const std::vector<ParolaPdf>& parole, double x,
                                             const ParolaPdf& sopra) {
  std::vector<LineaStampata> sotto;
  for (const LineaStampata& l : lineeStampate(parole, x))
    if (l.pagina == 1 && l.yMaxAlto > sopra.yMaxAlto + 1) sotto.push_back(l);
  return sotto;
}

// A text (code-page bytes) printed whole from x on: its words, in order, are
// the words of the printed lines that start at x and follow one another
// (lines starting elsewhere between them left aside), the first found
// anywhere in the document, each ending by destra. The lines it took go to
// `prese`.
inline ::testing::AssertionResult stampataIntera(const std::vector<ParolaPdf>& parole,
                                                 const std::string& testo, double x, double destra,
                                                 std::vector<LineaStampata>* prese = nullptr) {
  std::vector<std::string> attese;
  std::istringstream in(piattaforma::cp1252InUtf8(testo));
  for (std::string parola; in >> parola;) attese.push_back(parola);
  const std::vector<LineaStampata> linee = lineeStampate(parole, x);
  auto testoDi = [](const LineaStampata& l) {
    std::string t;
    for (const ParolaPdf* p : l.parole) t += (t.empty() ? "" : " ") + p->testo;
    return t;
  };
  for (std::size_t inizio = 0; inizio < linee.size(); ++inizio) {
    if (std::fabs(linee[inizio].sinistra() - x) > 0.01 || linee[inizio].parole[0]->testo != attese[0])
      continue;
    std::vector<LineaStampata> usate;
    std::size_t k = 0;
    for (std::size_t i = inizio; i < linee.size() && k < attese.size(); ++i) {
      const LineaStampata& l = linee[i];
      // Lines of other texts (a letterhead, table cells) start elsewhere.
      if (std::fabs(l.sinistra() - x) > 0.01) continue;
      std::size_t j = 0;
      while (j < l.parole.size() && k + j < attese.size() && l.parole[j]->testo == attese[k + j]) ++j;
      if (j == 0) break;
      if (l.parole[j - 1]->destra() > destra + 0.01)
        return ::testing::AssertionFailure() << "\"" << testoDi(l) << "\" ends at " << l.destra();
      usate.push_back(l);
      k += j;
      if (j < l.parole.size()) break;
    }
    if (k < attese.size())
      return ::testing::AssertionFailure()
             << "after \"" << (usate.empty() ? "" : testoDi(usate.back())) << "\" the words from \""
             << attese[k] << "\" of \"" << testo << "\" are not printed";
    if (prese) *prese = usate;
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no line starts at " << x << " with \"" << attese[0] << "\"";
}

// Page n (from 1) as a PNG beside the given stem (pdftoppm at 72 dpi).
inline std::string paginaPng(const std::string& percorso, const std::string& radicePng, int n = 1) {
  uscitaComando("pdftoppm -png -r 72 -singlefile -f " + std::to_string(n) + " -l " +
                std::to_string(n) + " " + virgolette(percorso) + " " + virgolette(radicePng));
  return radicePng + ".png";
}

// The uncompressed page content of the document (libharu compresses nothing).
inline std::string contenutoPdf(const std::string& percorso) {
  return uscitaComando("qpdf --qdf --object-streams=disable " + virgolette(percorso) +
                       " - 2>/dev/null");
}

// The page content streams of the document, in file order, byte for byte as
// written (libharu compresses nothing); picture streams are left out.
inline std::vector<std::string> flussiDiPagina(const std::string& percorso) {
  std::vector<std::string> flussi;
  const std::string pdf = leggiTuttoIlFile(percorso);
  const std::string apertura = ">>\nstream\r\n", chiusura = "endstream";
  for (std::size_t pos = pdf.find(apertura); pos != std::string::npos;) {
    const std::size_t inizio = pos + apertura.size();
    const std::size_t fine = pdf.find(chiusura, inizio);
    if (fine == std::string::npos) break;
    const std::size_t dizionario = pdf.rfind("<<", pos);
    if (dizionario != std::string::npos &&
        pdf.substr(dizionario, pos - dizionario).find("/Subtype") == std::string::npos)
      flussi.push_back(pdf.substr(inizio, fine - inizio));
    pos = pdf.find(apertura, fine);
  }
  return flussi;
}

// The one page of the document against the page content recorded in
// tests/data/documenti: empty when they are the same byte for byte, otherwise
// what differs; a differing page is written beside the build, under the
// recorded name, for a person to compare.
inline std::string differenzaDallaPaginaRegistrata(const std::string& percorso,
                                                   const std::string& registrato) {
  const std::vector<std::string> flussi = flussiDiPagina(percorso);
  if (flussi.size() != 1) return registrato + ": " + std::to_string(flussi.size()) + " pages";
  const std::string atteso =
      leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/documenti/" + registrato);
  if (atteso.empty()) return registrato + ": nothing recorded";
  if (flussi[0] == atteso) return std::string();
  const std::string scritto = std::string(VELTARO_BINARY_DIR) + "/" + registrato;
  std::ofstream(scritto, std::ios::binary) << flussi[0];
  return registrato + " differs; written to " + scritto;
}

// Runs the function in a child process whose files may not grow beyond the
// given size; the child's exit code (-1 when it did not exit).
inline int inFiglioConLimite(std::size_t byteMassimi, const std::function<void()>& azione) {
  const pid_t figlio = fork();
  if (figlio == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{static_cast<rlim_t>(byteMassimi), static_cast<rlim_t>(byteMassimi)};
    setrlimit(RLIMIT_FSIZE, &limite);
    azione();
    _exit(0);
  }
  int stato = 0;
  waitpid(figlio, &stato, 0);
  return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

// The operands of every content operation with the given operator (one per
// line, as libharu writes them), in order: "60 700 300 20 re" gives {60, 700,
// 300, 20} for "re".
inline std::vector<std::vector<double>> operazioni(const std::string& contenuto,
                                                   const std::string& operatore) {
  std::vector<std::vector<double>> trovate;
  std::istringstream righe(contenuto);
  std::string riga;
  while (std::getline(righe, riga)) {
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    std::istringstream parole(riga);
    std::vector<std::string> pezzi;
    std::string p;
    while (parole >> p) pezzi.push_back(p);
    if (pezzi.empty() || pezzi.back() != operatore) continue;
    std::vector<double> numeri;
    bool tutti = true;
    for (std::size_t i = 0; i + 1 < pezzi.size(); ++i) {
      try {
        std::size_t usati = 0;
        numeri.push_back(std::stod(pezzi[i], &usati));
        if (usati != pezzi[i].size()) tutti = false;
      } catch (...) {
        tutti = false;
      }
    }
    if (tutti) trovate.push_back(numeri);
  }
  return trovate;
}

// True when some operation has operands all within 0.01 of the given ones.
inline bool haOperazione(const std::vector<std::vector<double>>& trovate,
                         const std::vector<double>& attesi) {
  for (const auto& op : trovate) {
    if (op.size() != attesi.size()) continue;
    bool uguale = true;
    for (std::size_t i = 0; i < op.size(); ++i)
      if (std::abs(op[i] - attesi[i]) > 0.01) uguale = false;
    if (uguale) return true;
  }
  return false;
}
