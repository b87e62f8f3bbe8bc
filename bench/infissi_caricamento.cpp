// Loading the fixture master data: 500 and 5,000 fixture types in 10 lists
// (plus the standard list file), bound to the sample plug-ins "finestra" and
// "porta", with 1,000 nodes in the node master data, loaded with
// caricaAnagrafica against pugixml parsing the same files bare. The fixture
// types of one load, with their plug-in objects, are freed (untimed) before
// the next. BM_Rapporto times both in turn and reports the ratio and the page
// faults per load; the target is a ratio below 3 at both sizes.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_infissi_caricamento
//   build/bench_infissi_caricamento
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "cartellaDelBenchmark.h"
#include "common/eliminaOggetto.h"
#include "common/gestoreFile.h"
#include "common/gestoreMessaggi.h"
#include "confrontoNudo.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "platform/percorsi.h"

namespace fs = std::filesystem;

namespace {

constexpr int kListe = 10;
constexpr int kNodi = 1000;

struct datiBench {
  int quanti;  // fixture types
  fs::path radice;
  classTotale* totale = nullptr;
  classAnagraficaInfissi* infissi = nullptr;
  std::vector<std::string> file;  // every list and descriptor file

  explicit datiBench(int numeroInfissi) : quanti(numeroInfissi) {
    radice = cartellaDelBenchmark("veltaro_bench_infissi");
    fs::remove_all(radice);
    setenv("XDG_DATA_HOME", (radice / "xdg").c_str(), 1);
    // The program folder of the build, with the sample plug-ins.
    totale = new classTotale(piattaforma::unisciPercorso(piattaforma::cartellaEseguibile(), "veltaro"));
    totale->messaggi = new gestoreMessaggi();
    totale->gestioneFile = new gestoreFile();
    totale->versioneInfissi = "1.8";
    totaleGlobale = totale;
    totale->caricaTipiInfissi();
    if (totale->nomiTipiInfissi.size() < 2) interrompi("the sample plug-ins are not in the program folder");
    totale->anagraficaNodi = new classAnagraficaNodi(totale);
    infissi = totale->anagraficaInfissi = new classAnagraficaInfissi(totale);
    // The data folder is made from the program folder's, with the sample
    // fixture types: the folder holds only the lists made here.
    fs::remove_all(infissi->cartella);
    fs::create_directories(infissi->cartella);
    genera();
  }
  ~datiBench() {
    std::error_code ec;
    fs::remove_all(radice, ec);
  }

  // Per list 100 nodes: sash-and-frame nodes, two-sash nodes, added
  // mullions and door sashes with base rails; 50 fixture types per list,
  // windows and doors of one and two sashes with every slot filled.
  void genera() {
    classAnagraficaNodi& nodi = *totale->anagraficaNodi;
    const int tipiNodo[] = {11, 12, 7, 19};
    for (int l = 0; l < kListe; ++l) {
      classDescrittoreLista d;
      d.nome = d.vecchioNome = "Lista" + std::to_string(l);
      nodi.famiglie.push_back(d);
      infissi->descrittori.push_back(d);
      for (int i = 0; i < kNodi / kListe; ++i) {
        nodi.nuovoNodo();
        classNodo* n = nodi.nodi.back();
        n->nomeLista = d.nome;
        n->tipo = tipiNodo[i % 4];
        n->spessore_anta = n->spessore_telaio = 68;
        if (n->tipo == 19) n->misura_zoccoli = {180};
      }
    }
    for (int k = 0; k < quanti; ++k) {
      const int l = k % kListe;
      const int base = l * (kNodi / kListe) + (k / kListe) % 25 * 4;  // ids of a group of four
      const bool porta = k % 2;
      const int ante = 1 + (k / 2) % 2;
      std::vector<std::vector<int>> ids = {{base}, {base, base}, {porta ? base + 3 : base}, {}};
      if (ante == 2) ids[3] = {porta ? base + 2 : base + 1};
      infissi->nuovoInfisso();
      classInfisso* f = infissi->infissi.back();
      f->impostaDatiInfisso("Infisso " + std::to_string(k), "Descrizione\ndi prova", "Lista" + std::to_string(l),
                            f->id, ante, true, ids, {}, 68, 68, porta ? "porta" : "finestra", "", 0, {}, {});
      if (!f->nodiCompleti()) interrompi("a fixture type without its nodes");
    }
    if (!infissi->salvaAnagrafica()) interrompi("the fixture lists were not saved");
    for (const auto& e : fs::recursive_directory_iterator(infissi->cartella))
      if (e.is_regular_file()) file.push_back(e.path().string());
    infissi->caricaAnagrafica();
    if (infissi->infissi.size() != static_cast<size_t>(quanti) || !totale->messaggi->testi.empty())
      interrompi("the fixture lists did not load back as saved, or a message was queued");
  }

  void caricaInfissi() { infissi->caricaAnagrafica(); }
  // The fixture types of the load before, deleted as the program would delete
  // them when no window points at them any more (none does here). Their
  // plug-in objects have no virtual destructor and the program never
  // destroys one: the sample plug-ins' objects own no memory (their lists
  // stay empty; they answer from their library's one description), so their
  // storage alone is released, as a new process would start without them.
  void liberaInfissi() {
    for (classInfisso* f : infissi->infissi) {
      if (TipoInfisso* tipo = f->tipoInfisso) ::operator delete(static_cast<void*>(tipo));
      eliminaOggetto(f);
    }
    infissi->infissi.clear();
  }
};

datiBench& dati(const benchmark::State& stato) { return datiDellaMisura<datiBench>(stato); }

void BM_CaricaAnagraficaInfissi(benchmark::State& stato) {
  datiBench& d = dati(stato);
  misuraCarica(stato, [&d] { d.caricaInfissi(); }, [&d] { d.liberaInfissi(); });
}

void BM_PugixmlNudo(benchmark::State& stato) { misuraNudo(stato, dati(stato).file); }

// Both in turn, so that they see the same machine state.
void BM_Rapporto(benchmark::State& stato) {
  datiBench& d = dati(stato);
  misuraRapporto(stato, [&d] { d.caricaInfissi(); }, [&d] { d.liberaInfissi(); }, d.file);
}

}  // namespace

BENCHMARK(BM_CaricaAnagraficaInfissi)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlNudo)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rapporto)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
