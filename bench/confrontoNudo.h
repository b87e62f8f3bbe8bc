#pragma once
// What the load benchmarks share: the bare pugixml parse of the same files,
// and the ratio of a load to that parse, both timed in turn so that they see
// the same machine state.
//
// A load is measured as the program pays it: what one load keeps is freed
// (untimed) before the next, so that each load, like the bare parse, works in
// memory the process already has. A benchmark that kept every load would time
// the first touch of fresh pages instead, which costs more than the parse on
// a virtual machine. The page faults of each side are counted per load, so
// that a load that still claims fresh memory shows it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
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

// The page faults of the process so far: minor (a page touched the first
// time) and major (a page read from disk).
struct faultDiPagina {
  long minori = 0;
  long maggiori = 0;
};
inline faultDiPagina faultFinora() {
  struct rusage uso {};
  getrusage(RUSAGE_SELF, &uso);
  return {uso.ru_minflt, uso.ru_majflt};
}

// The faults of one side summed over the iterations, reported per iteration
// as "<nome>_minflt" and "<nome>_majflt".
class contaFault {
 public:
  void inizia() { inizio_ = faultFinora(); }
  void ferma() {
    const faultDiPagina ora = faultFinora();
    minori_ += ora.minori - inizio_.minori;
    maggiori_ += ora.maggiori - inizio_.maggiori;
  }
  void riporta(benchmark::State& stato, const std::string& nome) const {
    const double iterazioni = static_cast<double>(stato.iterations());
    stato.counters[nome + "_minflt"] = static_cast<double>(minori_) / iterazioni;
    stato.counters[nome + "_majflt"] = static_cast<double>(maggiori_) / iterazioni;
  }

 private:
  faultDiPagina inizio_;
  long minori_ = 0, maggiori_ = 0;
};

// What a load frees stays with the process, as the memory of a process that
// loads once is its own: the C library would otherwise hand the top of the
// heap back to the system after a large free (and the next load would touch
// it anew), whenever nothing happens to lie above it. Large blocks (a file
// read whole) come from the heap too, as they do once the library has seen
// one freed. Both sides run so.
inline void memoriaTenutaDalProcesso() {
  static const bool fatto = [] {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
  }();
  (void)fatto;
}

// What nothing is left to free: a loader that frees what it replaces.
inline void nienteDaLiberare() {}

// The loads alone, each after freeing (untimed) what the one before kept.
template <class Carica, class Libera>
void misuraCarica(benchmark::State& stato, Carica carica, Libera libera) {
  memoriaTenutaDalProcesso();
  contaFault fault;
  for (auto _ : stato) {
    stato.PauseTiming();
    libera();
    stato.ResumeTiming();
    fault.inizia();
    carica();
    fault.ferma();
  }
  fault.riporta(stato, "carica");
}

// The bare parse alone.
inline void misuraNudo(benchmark::State& stato, const std::vector<std::string>& file) {
  memoriaTenutaDalProcesso();
  contaFault fault;
  for (auto _ : stato) {
    fault.inizia();
    parseNudo(file);
    fault.ferma();
  }
  fault.riporta(stato, "nudo");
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
// alone: writing it once, as a loader that fills its objects writes them. The
// memory is the process's already (kept from one call to the next, grown
// untimed), as the memory a load reuses is.
class memoriaDelPavimento {
 public:
  // Called untimed: the memory is there before it is written.
  void prepara(size_t byte) {
    if (blocco_.size() < byte) blocco_.resize(byte);
  }
  void scrivi(size_t byte) {
    if (byte == 0) return;
    std::memset(blocco_.data(), static_cast<int>(++giro_), byte);
    benchmark::ClobberMemory();
  }

 private:
  std::vector<unsigned char> blocco_;
  unsigned char giro_ = 0;
};

// Reports the counter "rapporto": time of carica over time of the bare parse;
// and each time per iteration ("ms_carica", "ms_nudo"), since either side can
// be slowed by what the other leaves in the heap. Before each load, libera
// frees (untimed) what the load before kept. Beside them, the page faults of
// each side per load ("carica_minflt", "carica_majflt", "nudo_minflt",
// "nudo_majflt"), and the floor that no loader keeping what carica keeps can
// go under: the bare parse plus writing as much memory once ("kb_tenuti" per
// load, "ms_memoria"), and carica's ratio to that floor
// ("rapporto_pavimento").
template <class Carica, class Libera>
void misuraRapporto(benchmark::State& stato, Carica carica, Libera libera, const std::vector<std::string>& file) {
  memoriaTenutaDalProcesso();
  using orologio = std::chrono::steady_clock;
  std::chrono::duration<double> tempoCarica{0}, tempoNudo{0}, tempoMemoria{0};
  size_t tenuti = 0;
  contaFault faultCarica, faultNudo;
  memoriaDelPavimento memoria;
  for (auto _ : stato) {
    libera();
    faultCarica.inizia();
    auto t0 = orologio::now();
    tenuti = heapTenuto(carica);
    auto t1 = orologio::now();
    faultCarica.ferma();
    faultNudo.inizia();
    auto t2 = orologio::now();
    parseNudo(file);
    auto t3 = orologio::now();
    faultNudo.ferma();
    memoria.prepara(tenuti);
    auto t4 = orologio::now();
    memoria.scrivi(tenuti);
    auto t5 = orologio::now();
    tempoCarica += t1 - t0;
    tempoNudo += t3 - t2;
    tempoMemoria += t5 - t4;
  }
  stato.counters["rapporto"] = tempoCarica.count() / tempoNudo.count();
  stato.counters["rapporto_pavimento"] = tempoCarica.count() / (tempoNudo.count() + tempoMemoria.count());
  const double iterazioni = static_cast<double>(stato.iterations());
  stato.counters["ms_carica"] = tempoCarica.count() * 1000 / iterazioni;
  stato.counters["ms_nudo"] = tempoNudo.count() * 1000 / iterazioni;
  stato.counters["ms_memoria"] = tempoMemoria.count() * 1000 / iterazioni;
  stato.counters["kb_tenuti"] = static_cast<double>(tenuti) / 1024;
  faultCarica.riporta(stato, "carica");
  faultNudo.riporta(stato, "nudo");
}
