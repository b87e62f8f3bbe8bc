// One full refresh of the order proposal (quantities, counts, boxes: the three
// calls the host makes) for a job order of 500 windows of the sample plug-in.
#include <benchmark/benchmark.h>

#include "zendrel/commessaProva.h"
#include "zendrel/commesseRealistiche.h"

namespace {

void Proposta500(benchmark::State& stato) {
  CommessaProva c;
  c.prodotto("TeVo128", 6000, 6, "barra");
  c.prodotto("TeVo95", 6000, 6, "barra");
  c.prodotto("TeVo45", 6000, 6, "barra");
  c.prodotto("SE40", 0, 100);
  c.prodotto("SI40", 0, 50);
  TipoInfisso* finestra = pluginCampione("finestra");
  if (!finestra) {
    stato.SkipWithError("sample plug-in missing");
    return;
  }
  classInfisso* tipo = c.tipo("Lista A", finestra);
  for (const SerramentoCampione& s : commessaRealistica(500, 11))
    c.finestra("F", tipo, s.quantita, s.altezza, s.larghezza);
  std::vector<std::string> codici;
  std::vector<int> quantita, numeri, scatole;
  for (auto _ : stato) {
    c.zendrel->calcolaQuantita(codici, quantita);
    c.zendrel->calcolaNumeroPezzi(codici, numeri);
    c.zendrel->calcolaScatole(codici, numeri, scatole);
    benchmark::DoNotOptimize(scatole.data());
  }
  stato.counters["barreTeVo128"] = numeri.empty() ? 0 : numeri[0];
}
BENCHMARK(Proposta500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
