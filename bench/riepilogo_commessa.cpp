// The job-order summary of 500 windows with drawings (30 primitives of every
// code each), customer, limits, both logos and three header lines, against a
// bare libharu function in the same binary writing the same pages: the same
// letterhead with both pictures, text lines and primitives, saved to a file.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_riepilogo_commessa
//   build/bench_riepilogo_commessa
#include <benchmark/benchmark.h>
#include <hpdf.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "cartellaDelBenchmark.h"
#include "common/funzioniTesto.h"
#include "common/gestoreMessaggi.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "platform/percorsi.h"

namespace {

// Window count shared by the program's job order and by libharuNudo, so both sides write the same
// number of window blocks.
constexpr int kFinestre = 500;

// The program folder the build assembles beside the benchmark.
std::string cartellaProgramma() { return piattaforma::unisciPercorso(piattaforma::cartellaEseguibile(), "veltaro"); }

// Returns one folder for the whole run. The function-local static is built on the first call only,
// and later calls from commessaDiProva, libharuNudo and the benchmarks get the same path. The
// folder holds the program logo copied as dati/logo.jpg and three one-line letterhead files,
// intestazione0 to intestazione2.
std::string cartellaLavoro() {
  // Made on first use, removed when the benchmark ends.
  struct cartella {
    std::filesystem::path p = cartellaDelBenchmark("veltaro_bench_riepilogo");
    cartella() {
      std::filesystem::create_directories(p / "dati");
      // overwrite_existing keeps copy_file from throwing when a logo.jpg is already there.
      std::filesystem::copy_file(cartellaProgramma() + "/dati/logo_programma.jpg", p / "dati/logo.jpg",
                                 std::filesystem::copy_options::overwrite_existing);
      const char* righe[] = {"Falegnameria Rossi & figli", "Via Roma 1, 10100 Torino",
                             "Tel. 011 123456 - P.IVA 01234567890"};
      // These are the same three strings libharuNudo draws in its letterhead, and each file ends
      // in CR LF.
      for (int i = 0; i < 3; ++i)
        std::ofstream(p / ("dati/intestazione" + std::to_string(i) + ".txt")) << righe[i] << "\r\n";
    }
    ~cartella() {
      std::error_code ec;
      // The error_code overload swallows failures, so removal at program exit cannot throw from
      // the destructor.
      std::filesystem::remove_all(p, ec);
    }
  };
  static const cartella c;
  return c.p.string();
}

// Builds the fixed drawing both sides use: five rounds of six primitives, 30 in all. Each is a
// vector whose first value is the code and second a colour value, followed by coordinates from x
// and y on. For round i = 2, d = 10, so the rectangle is {0, 10, 10, 10, 120, 130}: inset by 10
// and 20 smaller each way.
std::vector<std::vector<float>> primitive() {
  std::vector<std::vector<float>> p;
  for (int i = 0; i < 5; ++i) {
    const float d = static_cast<float>(i) * 5;
    p.push_back({0, 10, d, d, 140 - 2 * d, 150 - 2 * d});
    p.push_back({1, 11, d, 0, 140 - d, 150});
    p.push_back({3, 10, 20 + d, 10, 1200 + d, 90});
    p.push_back({4, 10, d, d, 60, d, 60, 40, d, d});
    p.push_back({6, 10, 70, 75, 20 - d, 10});
    p.push_back({7, 11, 70, 120, 15, d, 180 + d});
  }
  return p;
}

// Fixture type whose drawing ignores every argument. It reports a height of 160 when asked and
// returns the same primitives, so each window costs only the writing. That height matches the 160
// libharuNudo leaves under each number line.
class TipoBench : public TipoInfisso {
 public:
  std::vector<std::vector<float>> disegno(std::vector<classMisura>, float, float, float* altezza,
                                          bool, int, int, std::string, bool) override {
    // A null altezza is accepted; the height is then simply not reported.
    if (altezza) *altezza = 160;
    return primitive();
  }
};

// Builds the job order once through a static lambda and returns the same object to every caller;
// nothing built here is freed. All 500 windows point at one classInfisso whose type is TipoBench.
classCommessa* commessaDiProva() {
  static classCommessa* c = [] {
    auto* modello = new classTotale(cartellaProgramma());
    // BM_RiepilogoCommessa reads this handler's texts after each run and treats any text as a
    // failed write.
    modello->messaggi = new gestoreMessaggi();
    // The program's data folder is the working folder, which holds the copied logo and the
    // letterhead files.
    modello->cartellaDati = cartellaLavoro();
    modello->linguaItaliana = true;
    auto* commessa = new classCommessa(modello);
    commessa->percorso = cartellaLavoro() + "/rossi.tsl";
    commessa->committente = "Mario Rossi\nVia Città 3\n10100 Torino";
    commessa->limite = {"1.3", "DM 26/06/2015", true};
    commessa->limiteVetri = {"1.1", "DM 26/06/2015", true};
    commessa->limite55 = {"1.4", "DM 06/08/2020", true};
    auto* infisso = new classInfisso(nullptr);
    infisso->nome = "Finestra a due ante";
    infisso->descrizione = "Legno lamellare\r\ncon vetrocamera basso emissiva";
    infisso->tipoInfisso = new TipoBench();
    for (int i = 0; i < kFinestre; ++i) {
      auto* s = new classSerramento(commessa, 0);
      s->nome = "Finestra " + std::to_string(i + 1);
      s->tipoInfisso = infisso;
      s->apertura = "a battente";
      commessa->serramenti.push_back(s);
    }
    return commessa;
  }();
  return c;
}

// The same pages written with libharu alone: the letterhead with both
// pictures (loaded once), the summary lines, every window's number line,
// drawing, thirteen description lines and rule.
int libharuNudo(const std::string& file) {
  // No error handler is given, so libharu errors are not reported here; the function returns the
  // count of pages that pagina started.
  HPDF_Doc doc = HPDF_New(nullptr, nullptr);
  HPDF_Font font = HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding");
  HPDF_Image logo = HPDF_LoadJpegImageFromFile(doc, (cartellaLavoro() + "/dati/logo.jpg").c_str());
  HPDF_Image programma =
      HPDF_LoadJpegImageFromFile(doc, (cartellaProgramma() + "/dati/logo_programma.jpg").c_str());
  // A4 in points.
  const float W = 595.276f, H = 841.89f;
  HPDF_Page p = nullptr;
  float y = 0;
  int pagine = 0;
  // Starts a page. It closes the text object the caller left open, draws the letterhead and rules,
  // and leaves a new text object open at 10 points with y at H - 100. Every caller after the first
  // must therefore be in text mode when it calls this.
  auto pagina = [&] {
    if (p) HPDF_Page_EndText(p);
    p = HPDF_AddPage(doc);
    ++pagine;
    HPDF_Page_SetWidth(p, W);
    HPDF_Page_SetHeight(p, H);
    HPDF_Page_SetLineWidth(p, 1);
    // Logo width for a height of 60 with its aspect kept. The integer product and division
    // truncate, so a 301 x 150 image gives 18060 / 150 = 120.
    const float lw = static_cast<float>(HPDF_Image_GetWidth(logo) * 60 / HPDF_Image_GetHeight(logo));
    HPDF_Page_DrawImage(p, logo, 50, H - 70, lw, 60);
    HPDF_Page_DrawImage(p, programma, W - 88, H - 72, 35, 35);
    // One stroke draws the dark red line under the header, its rise up the right edge, and the
    // footer line at y = 50.
    HPDF_Page_SetRGBStroke(p, 0.4f, 0, 0);
    HPDF_Page_MoveTo(p, 50, H - 75);
    HPDF_Page_LineTo(p, W - 50, H - 75);
    HPDF_Page_LineTo(p, W - 50, H - 5);
    HPDF_Page_MoveTo(p, 50, 50);
    HPDF_Page_LineTo(p, W - 50, 50);
    HPDF_Page_Stroke(p);
    HPDF_Page_BeginText(p);
    const char* righe[] = {"Falegnameria Rossi & figli", "Via Roma 1, 10100 Torino",
                           "Tel. 011 123456 - P.IVA 01234567890"};
    const float dimensioni[] = {16, 10, 8}, discese[] = {0, 13, 10};
    // The first line starts right of the logo. With drops of 0, 13 and 10, the baselines fall at H
    // - 32, H - 45 and H - 55.
    HPDF_Page_MoveTextPos(p, 60 + lw, H - 32);
    for (int i = 0; i < 3; ++i) {
      HPDF_Page_SetFontAndSize(p, font, dimensioni[i]);
      HPDF_Page_MoveTextPos(p, 0, -discese[i]);
      HPDF_Page_ShowText(p, righe[i]);
    }
    HPDF_Page_EndText(p);
    HPDF_Page_BeginText(p);
    HPDF_Page_SetFontAndSize(p, font, 10);
    y = H - 100;
  };
  // Writes one line at (x, y) inside the open text object and moves y down by the size plus 6, so
  // a 10-point line takes 16 points.
  auto riga = [&](float x, float dimensione, const std::string& testo) {
    HPDF_Page_SetFontAndSize(p, font, dimensione);
    HPDF_Page_TextOut(p, x, y, testo.c_str());
    y -= dimensione + 6;
  };
  pagina();
  // After the title (20), eight 10-point lines (128) and the 36 below, y is 841.89 - 100 - 20 -
  // 128 - 36 = 557.89 when the first window starts.
  riga(60, 14, "RC_RIEPILOGO ");
  for (const char* t : {"DE_COMMITT: Mario Rossi", "Via Città 3", "10100 Torino",
                        "DE_VAL_MED_TT: Non disponibile", "DATA_presunta_FATTURAZIONE: 12/12/2026",
                        "valore limite: 1.3 W/(m²K)", "valore limite: 1.1 W/(m²K)",
                        "valore limite: 1.4 W/(m²K)"})
    riga(60, 10, t);
  y -= 36;
  const auto disegno = primitive();
  for (int n = 1; n <= kFinestre; ++n) {
    // Each window takes 219 points: 16 for its number line, 189 down to the rule and 14 after it.
    // Starting from 320, the rule ends at 115, above the footer line at 50. Pages therefore hold
    // two windows (741.89, then 522.89, then 303.89 starts a new page), giving 250 pages for 500
    // windows.
    if (y < 320) pagina();
    riga(60, 10, intToString(n) + ") Finestra " + intToString(n) + " (Quantita: 1) ");
    // Path operators are not allowed inside a text object, so the text object is closed before
    // drawing and reopened for the description.
    HPDF_Page_EndText(p);
    // Drawing bottom, 160 below the number line to match the height TipoBench reports.
    const float base = y - 160;
    HPDF_Page_SetLineWidth(p, 0.3f);
    for (const auto& d : disegno) {
      const float X = 60 + d[2], Y = base + d[3];
      HPDF_Page_SetRGBFill(p, 1, 1, 1);
      // Colour value 10 strokes black, and any other value (11 here) strokes red with a little
      // blue; the fill is white for every shape.
      HPDF_Page_SetRGBStroke(p, d[1] == 10 ? 0 : 1, 0, d[1] == 10 ? 0 : 0.2f);
      switch (static_cast<int>(d[0])) {
        case 0: HPDF_Page_Rectangle(p, X, Y, d[4], d[5]); HPDF_Page_FillStroke(p); break;
        case 1: HPDF_Page_MoveTo(p, X, Y); HPDF_Page_LineTo(p, 60 + d[4], base + d[5]); HPDF_Page_Stroke(p); break;
        case 3: {
          HPDF_Page_BeginText(p);
          HPDF_Page_SetFontAndSize(p, font, 5);
          // Code 3 is a number drawn at d[5] degrees, converted to radians for the rotation
          // matrix. At 90 the text runs upward, showing d[4], which here ranges from 1200 to 1220.
          const float a = d[5] * 3.141592f / 180;
          HPDF_Page_SetTextMatrix(p, std::cos(a), std::sin(a), -std::sin(a), std::cos(a), X, Y);
          HPDF_Page_ShowText(p, floatToString(d[4]).c_str());
          HPDF_Page_EndText(p);
          break;
        }
        case 4:
          HPDF_Page_MoveTo(p, X, Y);
          // For the ten values here, k takes 4 and 6, so lines go to (60, d) and (60, 40). The
          // last pair repeats the start (d, d), and the LineTo back to (X, Y) closes that side.
          for (std::size_t k = 4; k + 1 < d.size() - 1; k += 2) HPDF_Page_LineTo(p, 60 + d[k], base + d[k + 1]);
          HPDF_Page_LineTo(p, X, Y);
          HPDF_Page_FillStroke(p);
          break;
        case 6: HPDF_Page_Ellipse(p, X, Y, d[4], d[5]); HPDF_Page_FillStroke(p); break;
        // Arc of radius d[4] from d[5] to d[6] degrees.
        case 7: HPDF_Page_Arc(p, X, Y, d[4], d[5], d[6]); HPDF_Page_FillStroke(p); break;
      }
    }
    // Text is painted with the fill colour, which the shapes left white.
    HPDF_Page_SetRGBFill(p, 0, 0, 0);
    HPDF_Page_SetRGBStroke(p, 0, 0, 0);
    HPDF_Page_BeginText(p);
    // Kept so the rule goes 175 + 14 below the number line, however far the ten description lines
    // moved y.
    const float cima = y;
    for (const char* t : {"DE_ESS: Abete", "DE_INFISSO: Finestra a due ante", "DE_DESCR: Legno lamellare",
                          "con vetrocamera basso emissiva", "SCH_SERR_AP a battente",
                          "DE_PRESTAZIONI: FC_TT: Non disponibile", "DE_ISOLAM_AC: npd", "DE_TEN_ACQ",
                          "DE_RES_VENT", "DE_PERM_ARIA"})
      riga(210, 8, t);
    y = cima - 175 - 14;
    HPDF_Page_EndText(p);
    HPDF_Page_SetLineWidth(p, 0.5f);
    HPDF_Page_MoveTo(p, 60, y);
    HPDF_Page_LineTo(p, W - 60, y);
    HPDF_Page_Stroke(p);
    HPDF_Page_BeginText(p);
    y -= 14;
  }
  // Closes the text object opened after the last window before saving.
  HPDF_Page_EndText(p);
  // The save result is not checked.
  HPDF_SaveToFile(doc, file.c_str());
  HPDF_Free(doc);
  return pagine;
}

// Counts page objects in a written PDF by the text "/Type /Page" followed by a newline, which the
// "/Type /Pages" node does not match. An unreadable file gives 0.
int pagineDi(const std::string& file) {
  std::ifstream f(file, std::ios::binary);
  const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  int pagine = 0;
  for (std::size_t p = testo.find("/Type /Page\n"); p != std::string::npos;
       p = testo.find("/Type /Page\n", p + 1))
    ++pagine;
  return pagine;
}

void BM_LibharuNudo(benchmark::State& stato) {
  const std::string file = cartellaLavoro() + "/nudo.pdf";
  int pagine = 0;
  // Each iteration rewrites the same file, and the counter keeps the last run's page count.
  for (auto _ : stato) pagine = libharuNudo(file);
  stato.counters["pagine"] = pagine;
}

void BM_RiepilogoCommessa(benchmark::State& stato) {
  classCommessa* c = commessaDiProva();
  for (auto _ : stato) {
    // Writes the summary of the same job order on every iteration.
    c->generaRiepilogoCommessa(false);
    if (!c->totale->messaggi->testi.empty()) stato.SkipWithError("document not written");
  }
  // Pages are counted in the PDF named by nomeFilePdf("riass"), for comparison with the libharu
  // counter.
  stato.counters["pagine"] = pagineDi(c->nomeFilePdf("riass"));
}

}  // namespace

BENCHMARK(BM_LibharuNudo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiepilogoCommessa)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
