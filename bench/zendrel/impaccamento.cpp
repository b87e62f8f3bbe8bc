// Bar packing: bars of both heuristics against the lower bound on realistic
// job orders and on a known hard case, and the packing time by piece count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "zendrel/commesseRealistiche.h"
#include "zendrel/impaccamento.h"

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

void Impacca(benchmark::State& stato, bool modificato) {
  std::vector<float> pezzi = pezziRealistici(static_cast<size_t>(stato.range(0)), 7);
  std::sort(pezzi.begin(), pezzi.end());
  impaccamento::Barre barre;
  std::vector<float> residui;
  for (auto _ : stato) {
    if (modificato)
      impaccamento::MFFD(BARRA, TAGLIO, pezzi, barre, residui);
    else
      impaccamento::FFD(BARRA, TAGLIO, pezzi, barre, residui);
    benchmark::DoNotOptimize(residui.data());
  }
  stato.counters["barre"] = static_cast<double>(barre.size());
}

void FFD(benchmark::State& stato) { Impacca(stato, false); }
void MFFD(benchmark::State& stato) { Impacca(stato, true); }
BENCHMARK(FFD)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(MFFD)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
