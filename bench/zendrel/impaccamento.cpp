// Bar packing: bars of both heuristics against the lower bound on realistic
// job orders and on a known hard case, and the packing time by piece count
// (10,000 to 1,000,000 pieces) against two peers timed in the same loop:
//  - "ordina": the pieces sorted and summed in one pass (what any packing
//    costs at least), counter rapportoOrdina = packing time / that time;
//  - the linear scan the packing was first written with (reference of the
//    tests), where it ends in reasonable time (up to 100,000 pieces),
//    counter rapportoScansione = scan time / packing time.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_zendrel_impaccamento
//   build/src/zendrel/bench_zendrel_impaccamento
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "zendrel/commesseRealistiche.h"
#include "zendrel/impaccamento.h"
#include "zendrel/impaccamentoRiferimento.h"

namespace {

constexpr float BARRA = 6000;
constexpr float TAGLIO = 3;

// ceil(sum(p + k) / (L + k)): no plan needs fewer bars.
int limiteInferiore(const std::vector<float>& pezzi, float lunghezza, float taglio) {
  double somma = 0;
  for (float p : pezzi) somma += p + taglio;
  return static_cast<int>(std::ceil(somma / (lunghezza + taglio)));
}

void confronta(const char* nome, std::vector<float> pezzi) {
  std::sort(pezzi.begin(), pezzi.end());
  impaccamento::Barre barre;
  std::vector<float> residui;
  impaccamento::MFFD(BARRA, TAGLIO, pezzi, barre, residui);
  const size_t mffd = barre.size();
  impaccamento::FFD(BARRA, TAGLIO, pezzi, barre, residui);
  const size_t ffd = barre.size();
  std::printf("%-28s pezzi %6zu  MFFD %5zu  FFD %5zu  scelte %5zu  limite %5d\n", nome,
              pezzi.size(), mffd, ffd, std::min(mffd, ffd), limiteInferiore(pezzi, BARRA, TAGLIO));
}

using Impacca = void (*)(float, float, const std::vector<float>&, impaccamento::Barre&,
                         std::vector<float>&);

// The peer "ordina": a copy of the unsorted pieces sorted, then one pass.
int ordinaESomma(std::vector<float> pezzi) {
  std::sort(pezzi.begin(), pezzi.end());
  return limiteInferiore(pezzi, BARRA, TAGLIO);
}

// Packs the sorted pieces as the module does (sorting its own copy) and
// times each peer in the same iteration.
void Misura(benchmark::State& stato, Impacca nostro, Impacca scansione) {
  using orologio = std::chrono::steady_clock;
  const size_t n = static_cast<size_t>(stato.range(0));
  const std::vector<float> pezzi = pezziRealistici(n, 7);
  const bool conScansione = n <= 100000;
  impaccamento::Barre barre;
  std::vector<float> residui;
  std::chrono::duration<double> tempoNostro{0}, tempoOrdina{0}, tempoScansione{0};
  for (auto _ : stato) {
    auto t0 = orologio::now();
    std::vector<float> copia = pezzi;
    std::sort(copia.begin(), copia.end());
    nostro(BARRA, TAGLIO, copia, barre, residui);
    benchmark::DoNotOptimize(residui.data());
    auto t1 = orologio::now();
    benchmark::DoNotOptimize(ordinaESomma(pezzi));
    auto t2 = orologio::now();
    tempoNostro += t1 - t0;
    tempoOrdina += t2 - t1;
    if (conScansione) {
      impaccamento::Barre barreScansione;
      std::vector<float> residuiScansione;
      auto t3 = orologio::now();
      scansione(BARRA, TAGLIO, copia, barreScansione, residuiScansione);
      tempoScansione += orologio::now() - t3;
      if (barreScansione != barre || residuiScansione != residui)
        stato.SkipWithError("the plans differ from the scan's");
    }
  }
  const double iterazioni = static_cast<double>(stato.iterations());
  stato.counters["barre"] = static_cast<double>(barre.size());
  stato.counters["ms_nostro"] = 1000 * tempoNostro.count() / iterazioni;
  stato.counters["ms_ordina"] = 1000 * tempoOrdina.count() / iterazioni;
  stato.counters["rapportoOrdina"] = tempoNostro.count() / tempoOrdina.count();
  if (conScansione) {
    stato.counters["ms_scansione"] = 1000 * tempoScansione.count() / iterazioni;
    stato.counters["rapportoScansione"] = tempoScansione.count() / tempoNostro.count();
  }
}

void FFD(benchmark::State& stato) { Misura(stato, impaccamento::FFD, riferimento::FFD); }
void MFFD(benchmark::State& stato) { Misura(stato, impaccamento::MFFD, riferimento::MFFD); }
BENCHMARK(FFD)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MFFD)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  confronta("caso noto", {2998, 2398, 1798, 1798, 1798, 1198});
  const unsigned semi[] = {1, 2, 3};
  const size_t dimensioni[] = {10, 40, 150};
  for (unsigned seme : semi) {
    for (size_t n : dimensioni) {
      const std::vector<SerramentoCampione> commessa = commessaRealistica(n, seme);
      for (const char* codice : {"TeVo128", "TeVo45"}) {
        char nome[64];
        std::snprintf(nome, sizeof nome, "%zu serramenti/%u %s", n, seme, codice);
        confronta(nome, pezziDelCodice(commessa, codice));
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
