// Writing and reading a job order of 500 windows and doors of the sample
// fixture types: salvaCommessa (written straight from the job order) against
// pugixml's bare serialisation of the same document (saved plainly, and
// written as the program writes every file), with their ratios,
// the two serialisations alone (text in memory), caricaCommessa (every
// window resolved against the master data) against pugixml's bare parse of
// the same file.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_commessa_file
//   build/bench_commessa_file
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "addon/classTotale.h"
#include "cartellaDelBenchmark.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classAnagraficaVetri.h"
#include "catalogues/classLegno.h"
#include "catalogues/classOscurante.h"
#include "catalogues/classVetro.h"
#include "common/gestoreFile.h"
#include "common/gestoreMessaggi.h"
#include "common/xmlFile.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "platform/percorsi.h"

namespace {

constexpr int SERRAMENTI = 500;

struct Ambiente {
  std::filesystem::path cartella;
  classTotale* modello = nullptr;
  std::string percorso;

  Ambiente() {
    cartella = cartellaDelBenchmark("veltaro_bench_commessa");
    std::filesystem::create_directories(cartella / "xdg");
    setenv("XDG_DATA_HOME", (cartella / "xdg").c_str(), 1);
    // The program folder the build assembles beside the benchmarks.
    modello = new classTotale(piattaforma::unisciPercorso(piattaforma::cartellaEseguibile(), "veltaro"));
    modello->messaggi = new gestoreMessaggi();
    modello->gestioneFile = new gestoreFile();
    modello->linguaItaliana = true;
    modello->versioneCommessa = "2.0";
    modello->caricaTipiInfissi();
    auto* nodi = modello->anagraficaNodi = new classAnagraficaNodi(modello);
    auto* infissi = modello->anagraficaInfissi = new classAnagraficaInfissi(modello);
    modello->anagraficaVetri = new classAnagraficaVetri(modello);
    modello->anagraficaOscuranti = new classAnagraficaOscuranti(modello);
    modello->anagraficaAccessori = new classAnagraficaAccessori(modello);
    std::vector<classNodo*> nodiAmmessi;
    for (int tipo : {1, 0}) {
      auto* n = new classNodo(nodi);
      n->tipo = tipo;
      n->id = tipo;
      n->nome = "nodo" + std::to_string(tipo);
      n->nomeLista = "standard";
      n->spessore_anta = n->spessore_telaio = 68;
      nodi->nodi.push_back(n);
      nodiAmmessi.push_back(n);
    }
    int id = 1;
    for (const char* tipo : {"finestra", "porta"}) {
      auto* f = new classInfisso(infissi);
      f->impostaDatiInfisso(tipo, "", "standard", id++, 1, true, {}, {}, 68, 68, tipo, "", 0, {}, {});
      for (unsigned p = 0; p < f->nodi.size(); ++p)
        for (unsigned i = 0; i < f->nodi[p].size(); ++i)
          for (classNodo* n : nodiAmmessi)
            if (!f->nodi[p][i]) f->impostaNodo(p, i, n);
      infissi->infissi.push_back(f);
    }
    for (int v = 0; v < 20; ++v) {
      auto* vetro = new classVetro(modello->anagraficaVetri);
      vetro->id = v;
      modello->anagraficaVetri->vetri.push_back(vetro);
    }
    for (int o = 1; o <= 5; ++o) {
      auto* oscurante = new classOscurante(modello->anagraficaOscuranti);
      oscurante->id = o;
      modello->anagraficaOscuranti->oscuranti.push_back(oscurante);
    }
    for (int l = 0; l < 10; ++l) {
      auto* legno = new classLegno(modello->anagraficaAccessori);
      legno->id = "L" + std::to_string(l);
      modello->anagraficaAccessori->legni.push_back(legno);
    }

    auto* commessa = modello->commessa = new classCommessa(modello);
    percorso = (cartella / "cinquecento.tsl").string();
    commessa->reimposta("Prova", percorso);
    commessa->committente = "Rossi Mario\nVia Roma 1\n00100 Roma";
    for (int i = 0; i < SERRAMENTI; ++i) {
      commessa->aggiungiSerramento();
      const bool porta = i % 3 == 2;
      const bool risolto = commessa->serramenti.back()->impostaDati(
          "Serramento " + std::to_string(i), 68, {i % 20}, porta ? 2 : 1, i % 6,
          i % 4 == 0 ? "tenero" : "L" + std::to_string(i % 10), "Larice", "verso destra", i % 2 == 0,
          i % 5 == 0, {{"", 1000.0f + i, ""}, {"", 600.0f + i / 2.0f, ""}}, 1 + i % 3);
      if (!risolto) std::abort();
    }
    if (!commessa->salvaCommessa()) std::abort();
  }
  ~Ambiente() {
    std::error_code ec;
    std::filesystem::remove_all(cartella, ec);
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

void BM_SalvaCommessa(benchmark::State& stato) {
  classCommessa* commessa = ambiente().modello->commessa;
  for (auto _ : stato) benchmark::DoNotOptimize(commessa->salvaCommessa());
}

void BM_PugixmlSalva(benchmark::State& stato) {
  pugi::xml_document doc;
  doc.load_file(ambiente().percorso.c_str());
  const std::string uscita = (ambiente().cartella / "pugixml.tsl").string();
  for (auto _ : stato)
    benchmark::DoNotOptimize(
        doc.save_file(uscita.c_str(), "\t", pugi::format_default, pugi::encoding_latin1));
}

// pugixml's output collected in memory, with no stream in between.
struct testoPugixml : pugi::xml_writer {
  std::string testo;
  void write(const void* dati, size_t n) override {
    testo.append(static_cast<const char*>(dati), n);
  }
};

// The same serialisation written as the program writes every file: into a
// temporary file beside it, flushed to disk and renamed into place.
void BM_PugixmlSalvaSostituendo(benchmark::State& stato) {
  pugi::xml_document doc;
  doc.load_file(ambiente().percorso.c_str());
  const std::string uscita = (ambiente().cartella / "pugixml.tsl").string();
  for (auto _ : stato) {
    testoPugixml testo;
    doc.save(testo, "\t", pugi::format_default, pugi::encoding_latin1);
    benchmark::DoNotOptimize(scriviFileSostituendo(uscita, testo.testo));
  }
}

// The ratios in one loop, each save timed in turn with the others so that
// they see the same machine state: "salva" is salvaCommessa over pugixml's
// save_file, "sostituendo" salvaCommessa over pugixml's text written the safe
// way; "_cpu" the same in process CPU time.
double tempoCpu() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RapportiScrittura(benchmark::State& stato) {
  using orologio = std::chrono::steady_clock;
  classCommessa* commessa = ambiente().modello->commessa;
  pugi::xml_document doc;
  doc.load_file(ambiente().percorso.c_str());
  const std::string uscita = (ambiente().cartella / "pugixml.tsl").string();
  double muro[3] = {0, 0, 0}, cpu[3] = {0, 0, 0};
  const auto misura = [&](int i, auto&& fai) {
    const auto m0 = orologio::now();
    const double c0 = tempoCpu();
    fai();
    cpu[i] += tempoCpu() - c0;
    muro[i] += std::chrono::duration<double>(orologio::now() - m0).count();
  };
  for (auto _ : stato) {
    misura(0, [&] { benchmark::DoNotOptimize(commessa->salvaCommessa()); });
    misura(1, [&] {
      benchmark::DoNotOptimize(
          doc.save_file(uscita.c_str(), "\t", pugi::format_default, pugi::encoding_latin1));
    });
    misura(2, [&] {
      testoPugixml testo;
      doc.save(testo, "\t", pugi::format_default, pugi::encoding_latin1);
      benchmark::DoNotOptimize(scriviFileSostituendo(uscita, testo.testo));
    });
  }
  stato.counters["salva"] = muro[0] / muro[1];
  stato.counters["salva_cpu"] = cpu[0] / cpu[1];
  stato.counters["sostituendo"] = muro[0] / muro[2];
  stato.counters["sostituendo_cpu"] = cpu[0] / cpu[2];
}

// The serialisation alone, no disk: the program's text of the job order's
// tree against pugixml's text of the same tree.
void BM_TestoAlbero(benchmark::State& stato) {
  const elementoXml radice = apriFileXml(ambiente().percorso, "Commessa");
  for (auto _ : stato) benchmark::DoNotOptimize(testoFileXml(radice));
}

void BM_PugixmlTesto(benchmark::State& stato) {
  pugi::xml_document doc;
  doc.load_file(ambiente().percorso.c_str());
  for (auto _ : stato) {
    testoPugixml testo;
    doc.save(testo, "\t", pugi::format_default, pugi::encoding_latin1);
    benchmark::DoNotOptimize(testo.testo);
  }
}

void BM_CaricaCommessa(benchmark::State& stato) {
  Ambiente& a = ambiente();
  const std::string copia = (a.cartella / "letta.tsl").string();
  std::filesystem::copy_file(a.percorso, copia, std::filesystem::copy_options::overwrite_existing);
  classCommessa lettore(a.modello);
  for (auto _ : stato) {
    lettore.caricaCommessa(copia);
    benchmark::DoNotOptimize(lettore.serramenti.size());
  }
  if (lettore.serramenti.size() != SERRAMENTI || !lettore.salvata)
    stato.SkipWithError("the job order was not read whole");
}

void BM_PugixmlNudo(benchmark::State& stato) {
  for (auto _ : stato) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_file(ambiente().percorso.c_str()));
  }
}

}  // namespace

BENCHMARK(BM_SalvaCommessa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlSalva)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlSalvaSostituendo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapportiScrittura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestoAlbero)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlTesto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaricaCommessa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlNudo)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
