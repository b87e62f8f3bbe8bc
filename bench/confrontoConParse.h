#pragma once
// A loader measured against pugixml parsing the same files bare: the loader
// alone, the bare parse alone, and both in turn (so that they see the same
// machine state) with the ratio of their processor times as the counter
// "rapporto".
#include <benchmark/benchmark.h>

#include <ctime>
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
    // The thread's processor time, which other work on the machine disturbs
    // less than the wall clock.
    auto adesso = [] {
      timespec t{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    double caricamento = 0, nudo = 0;
    for (auto _ : stato) {
      const double t0 = adesso();
      carica();
      const double t1 = adesso();
      parseNudo(file);
      const double t2 = adesso();
      caricamento += t1 - t0;
      nudo += t2 - t1;
    }
    stato.counters["rapporto"] = caricamento / nudo;
  })->Unit(benchmark::kMillisecond);
}

}  // namespace confronto
