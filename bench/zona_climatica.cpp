// One climatic-zone lookup on the shipped zone file (every commune, the file
// read anew as every lookup does, then the three limit files) against
// pugixml's bare parse of the same zone file.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_zona_climatica
//   build/bench_zona_climatica
#include <benchmark/benchmark.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "addon/classTotale.h"
#include "common/gestoreMessaggi.h"
#include "joborder/classCommessa.h"
#include "platform/percorsi.h"

namespace {

// The program folder the build assembles beside the benchmark.
const std::string& cartellaProgramma() {
  static const std::string c = piattaforma::unisciPercorso(piattaforma::cartellaEseguibile(), "veltaro");
  return c;
}

void BM_PugixmlNudo(benchmark::State& stato) {
  const std::string percorso = cartellaProgramma() + "/dati/ZoneClimatiche.xtsl";
  for (auto _ : stato) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_file(percorso.c_str()));
  }
}

void BM_CercaZonaClimatica(benchmark::State& stato, const char* comune) {
  static classTotale* modello = [] {
    auto* m = new classTotale(cartellaProgramma());
    m->messaggi = new gestoreMessaggi();
    m->linguaItaliana = true;
    return m;
  }();
  classCommessa commessa(modello);
  for (auto _ : stato) {
    commessa.zona = zonaClimatica();
    commessa.limite = commessa.limiteVetri = commessa.limite55 = limiteTrasmittanza();
    commessa.zona.comune = comune;
    commessa.cercaZonaClimatica();
    benchmark::DoNotOptimize(commessa.zona.lettera);
    modello->messaggi->svuotaMessaggi();
  }
  if (commessa.zona.regione.empty()) stato.SkipWithError("commune not found");
}

}  // namespace

BENCHMARK(BM_PugixmlNudo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CercaZonaClimatica, Roma, "Roma")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CercaZonaClimatica, CittaSantAngelo, "citta sant angelo")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
