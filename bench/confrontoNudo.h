#pragma once
// What the load benchmarks share: the bare pugixml parse of the same files,
// and the ratio of a load to that parse, both timed in turn so that they see
// the same machine state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

// Stops the benchmark, saying why: its data did not come out as it expects.
[[noreturn]] inline void interrompi(const char* motivo) {
  std::fprintf(stderr, "benchmark stopped: %s\n", motivo);
  std::abort();
}

// The data of a benchmark of several sizes, one size at a time: Dati is made
// from the size (stato.range(0)) and keeps it in quanti; a benchmark of
// another size makes its own, the model of the size before being left, as the
// program never frees one.
template <class Dati>
Dati& datiDellaMisura(const benchmark::State& stato) {
  static std::unique_ptr<Dati> dati;
  const int quanti = static_cast<int>(stato.range(0));
  if (!dati || dati->quanti != quanti) {
    dati.reset();
    dati = std::make_unique<Dati>(quanti);
  }
  return *dati;
}

inline void parseNudo(const std::vector<std::string>& file) {
  for (const std::string& f : file) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_file(f.c_str()));
  }
}

// Reports the counter "rapporto": time of carica over time of the bare parse;
// and each time per iteration ("ms_carica", "ms_nudo"), since either side can
// be slowed by what the other leaves in the heap.
template <class Carica>
void misuraRapporto(benchmark::State& stato, Carica carica, const std::vector<std::string>& file) {
  using orologio = std::chrono::steady_clock;
  std::chrono::duration<double> tempoCarica{0}, tempoNudo{0};
  for (auto _ : stato) {
    auto t0 = orologio::now();
    carica();
    auto t1 = orologio::now();
    parseNudo(file);
    auto t2 = orologio::now();
    tempoCarica += t1 - t0;
    tempoNudo += t2 - t1;
  }
  stato.counters["rapporto"] = tempoCarica.count() / tempoNudo.count();
  const double iterazioni = static_cast<double>(stato.iterations());
  stato.counters["ms_carica"] = tempoCarica.count() * 1000 / iterazioni;
  stato.counters["ms_nudo"] = tempoNudo.count() * 1000 / iterazioni;
}
