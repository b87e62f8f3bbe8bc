#pragma once
// What the load benchmarks share: the bare pugixml parse of the same files,
// and the ratio of a load to that parse, both timed in turn so that they see
// the same machine state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <sys/mman.h>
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

// The heap a call keeps once it has returned, in bytes (glibc's count of the
// bytes in use, large blocks mapped on their own included).
inline size_t heapInUso() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}
template <class Azione>
size_t heapTenuto(Azione azione) {
  const size_t prima = heapInUso();
  azione();
  const size_t dopo = heapInUso();
  return dopo > prima ? dopo - prima : 0;
}

// What any loader that keeps byte bytes of objects spends on that memory
// alone: as much new memory, taken from the system (the heap grows by what a
// load keeps, since the program keeps what it loads) and written once, as a
// loader that fills its objects writes them. It is kept too.
inline void occupaMemoria(size_t byte) {
  if (byte == 0) return;
  void* blocco = mmap(nullptr, byte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (blocco == MAP_FAILED) interrompi("no memory for the floor");
  std::memset(blocco, 1, byte);
}

// Reports the counter "rapporto": time of carica over time of the bare parse;
// and each time per iteration ("ms_carica", "ms_nudo"), since either side can
// be slowed by what the other leaves in the heap. Beside them, the floor that
// no loader keeping what carica keeps can go under: the bare parse plus
// claiming and writing as much new memory ("kb_tenuti" per load, "ms_memoria"),
// and carica's ratio to that floor ("rapporto_pavimento").
template <class Carica>
void misuraRapporto(benchmark::State& stato, Carica carica, const std::vector<std::string>& file) {
  using orologio = std::chrono::steady_clock;
  std::chrono::duration<double> tempoCarica{0}, tempoNudo{0}, tempoMemoria{0};
  size_t tenuti = 0;
  for (auto _ : stato) {
    auto t0 = orologio::now();
    tenuti = heapTenuto(carica);
    auto t1 = orologio::now();
    parseNudo(file);
    auto t2 = orologio::now();
    occupaMemoria(tenuti);
    auto t3 = orologio::now();
    tempoCarica += t1 - t0;
    tempoNudo += t2 - t1;
    tempoMemoria += t3 - t2;
  }
  stato.counters["rapporto"] = tempoCarica.count() / tempoNudo.count();
  stato.counters["rapporto_pavimento"] = tempoCarica.count() / (tempoNudo.count() + tempoMemoria.count());
  const double iterazioni = static_cast<double>(stato.iterations());
  stato.counters["ms_carica"] = tempoCarica.count() * 1000 / iterazioni;
  stato.counters["ms_nudo"] = tempoNudo.count() * 1000 / iterazioni;
  stato.counters["ms_memoria"] = tempoMemoria.count() * 1000 / iterazioni;
  stato.counters["kb_tenuti"] = static_cast<double>(tenuti) / 1024;
}
