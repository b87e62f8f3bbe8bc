// Word wrap of a long text of brackets in a narrow column (a table cell a
// few characters wide), against one pass of libharu over the same text: the
// width of the whole text, every byte measured once. Both are timed in turn
// in the same run, so that the ratio ("rapporto") compares them on the same
// machine state.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_spezza_testo
//   build/bench_spezza_testo
//
// Two texts of 20,000 characters: "( ( ( ..." (brackets that close nothing)
// and "(a) (a) ..." (a bracketed group at every break).
#include <benchmark/benchmark.h>
#include <hpdf.h>

#include <chrono>
#include <string>
#include <vector>

#include "documents/strumentiPdf.h"

namespace {

constexpr std::size_t kCaratteri = 20000;
// The column: three or four brackets to a line at 10 points.
constexpr float kLarghezza = 20;

std::string testoRipetuto(const std::string& pezzo) {
  std::string testo;
  while (testo.size() < kCaratteri) testo += pezzo;
  testo.resize(kCaratteri);
  return testo;
}

void misura(benchmark::State& stato, const std::string& testo) {
  HPDF_Doc documento = pdf::nuovoDocumento();
  HPDF_Page pagina = pdf::aggiungiPagina(documento);
  HPDF_Page_SetFontAndSize(pagina, HPDF_GetFont(documento, "Helvetica", "WinAnsiEncoding"), 10);
  using orologio = std::chrono::steady_clock;
  std::chrono::duration<double> tempoACapo{0}, tempoPassata{0};
  std::size_t righe = 0;
  for (auto _ : stato) {
    const auto t0 = orologio::now();
    const std::vector<std::string> spezzate = pdf::spezzaTesto(pagina, testo, kLarghezza, 0);
    const auto t1 = orologio::now();
    benchmark::DoNotOptimize(HPDF_Page_TextWidth(pagina, testo.c_str()));
    const auto t2 = orologio::now();
    righe = spezzate.size();
    tempoACapo += t1 - t0;
    tempoPassata += t2 - t1;
  }
  if (righe < 2) stato.SkipWithError("the text was not wrapped");
  const double iterazioni = static_cast<double>(stato.iterations());
  stato.counters["rapporto"] = tempoACapo.count() / tempoPassata.count();
  stato.counters["ms_a_capo"] = tempoACapo.count() * 1000 / iterazioni;
  stato.counters["ms_passata"] = tempoPassata.count() * 1000 / iterazioni;
  stato.counters["righe"] = static_cast<double>(righe);
  pdf::liberaDocumento(documento);
}

void BM_ParentesiAperte(benchmark::State& stato) { misura(stato, testoRipetuto("( ")); }
void BM_ParentesiChiuse(benchmark::State& stato) { misura(stato, testoRipetuto("(a) ")); }

}  // namespace

BENCHMARK(BM_ParentesiAperte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParentesiChiuse)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
