#pragma once
// A loader measured against pugixml parsing the same files bare: the loader
// alone, the bare parse alone, and both in turn (so that they see the same
// machine state) with their ratio as the counter "rapporto".
#include <benchmark/benchmark.h>

#include <chrono>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace confronto {

inline void parseNudo(const std::vector<std::string>& file) {
  for (const std::string& f : file) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_file(f.c_str()));
  }
}

// prepara() sets the data up once and returns the files to parse bare;
// carica() runs the loader.
template <class Prepara, class Carica>
void registra(const char* nomeCaricamento, Prepara prepara, Carica carica) {
  benchmark::RegisterBenchmark(nomeCaricamento, [=](benchmark::State& stato) {
    prepara();
    for (auto _ : stato) carica();
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PugixmlNudo", [=](benchmark::State& stato) {
    const std::vector<std::string>& file = prepara();
    for (auto _ : stato) parseNudo(file);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_Rapporto", [=](benchmark::State& stato) {
    const std::vector<std::string>& file = prepara();
    using orologio = std::chrono::steady_clock;
    std::chrono::duration<double> caricamento{0}, nudo{0};
    for (auto _ : stato) {
      auto t0 = orologio::now();
      carica();
      auto t1 = orologio::now();
      parseNudo(file);
      auto t2 = orologio::now();
      caricamento += t1 - t0;
      nudo += t2 - t1;
    }
    stato.counters["rapporto"] = caricamento.count() / nudo.count();
  })->Unit(benchmark::kMillisecond);
}

}  // namespace confronto
