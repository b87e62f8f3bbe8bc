// Loading the node lists: 1,000, 4,000 and 16,000 nodes in 20 lists (each
// list with its open family), each node with two profile and two gasket
// entries resolved against a catalogue of 10,000 accessories, loaded with
// caricaNodi against pugixml parsing the same list files bare. The nodes of
// one load are deleted (untimed) before the next. BM_Rapporto times both in
// turn and reports the ratio and the page faults per load; the target is a
// ratio below 3 at every size.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_nodi_caricamento
//   build/bench_nodi_caricamento
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "cartellaDelBenchmark.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "common/eliminaOggetto.h"
#include "common/gestoreMessaggi.h"
#include "confrontoNudo.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"

namespace fs = std::filesystem;

namespace {

constexpr int kProfili = 5000;
constexpr int kGuarnizioni = 4980;
constexpr int kLegni = 20;
constexpr int kListe = 20;

struct datiBench {
  int quanti;  // nodes
  fs::path radice;
  classTotale* totale = nullptr;
  classAnagraficaNodi* nodi = nullptr;
  std::vector<std::string> file;  // the node list files

  explicit datiBench(int numeroNodi) : quanti(numeroNodi) {
    radice = cartellaDelBenchmark("veltaro_bench_nodi");
    fs::remove_all(radice);
    fs::create_directories(radice / "programma");
    setenv("XDG_DATA_HOME", (radice / "xdg").c_str(), 1);
    totale = new classTotale((radice / "programma").string());
    totale->messaggi = new gestoreMessaggi();
    totale->versioneNodi = "2.0";
    totaleGlobale = totale;
    totale->anagraficaAccessori = new classAnagraficaAccessori(totale);
    nodi = new classAnagraficaNodi(totale);
    totale->anagraficaNodi = nodi;
    totale->anagraficaInfissi = new classAnagraficaInfissi(totale);
    genera();
  }
  ~datiBench() {
    std::error_code ec;
    fs::remove_all(radice, ec);
  }

  template <class Voce>
  static void riempi(classAnagraficaAccessori* a, std::vector<Voce*>& voci, const char* prefisso, int quanti) {
    for (int i = 0; i < quanti; ++i) {
      auto* v = new Voce(a, perLettura{});
      v->nome = std::string("Articolo ") + prefisso + std::to_string(i);
      v->id = prefisso + std::to_string(i + 1);
      v->idLegacy = "L-" + v->id;
      v->tipo = i % 8;
      voci.push_back(v);
    }
  }

  void genera() {
    classAnagraficaAccessori* a = totale->anagraficaAccessori;
    riempi(a, a->allumini, "AlPr", kProfili);
    riempi(a, a->guarnizioni, "GuPr", kGuarnizioni);
    for (int i = 0; i < kLegni; ++i) {
      auto* l = new classLegno(a, perLettura{});
      l->nome = "Legno " + std::to_string(i);
      l->id = "LePr" + std::to_string(i + 1);
      l->tipo = -1 - i % 2;
      a->legni.push_back(l);
    }

    // Families and nodes built in memory, then written by the program itself.
    for (int f = 0; f < kListe; ++f) {
      classDescrittoreLista d;
      d.nome = d.vecchioNome = "Serie" + std::to_string(f);
      d.versione = "2.0";
      d.canaleVetro = 15;
      nodi->famiglie.push_back(d);
    }
    for (int i = 0; i < quanti; ++i) {
      nodi->nuovoNodo();
      classNodo* n = nodi->nodi.back();
      n->nome = "Nodo " + std::to_string(i);
      n->nomeLista = "Serie" + std::to_string(i % kListe);
      n->tipo = 11;
      n->valoreMisura = 110;
      n->spessore_anta = n->spessore_telaio = 68;
      n->misura_anta1 = 78;
      n->misura_telaio = 58;
      n->misura_montantino = 20;
      n->trasmittanzaTenero.metodo = n->trasmittanzaDuro.metodo = 1;
      n->trasmittanzaTenero.valore = 1.4f;
      n->trasmittanzaDuro.valore = 1.6f;
      // Entries spread over the whole catalogue.
      for (int k = 0; k < 2; ++k) {
        n->alluminiPerNodo.push_back({2 + k, a->allumini[static_cast<size_t>((i * 7 + k * 2503) % kProfili)], 1});
        n->guarnizioniPerNodo.push_back({k, a->guarnizioni[static_cast<size_t>((i * 11 + k * 2477) % kGuarnizioni)], 2});
      }
    }
    fs::create_directories(nodi->cartella);
    if (!nodi->salvaDescrittori() || !nodi->salvaListe()) std::abort();
    for (int f = 0; f < kListe; ++f) file.push_back(nodi->cartella + "/nodiSerie" + std::to_string(f) + ".xtsl");

    nodi->caricaFamiglie();
    nodi->caricaNodi();
    size_t voci = 0;
    for (classNodo* n : nodi->nodi) voci += n->alluminiPerNodo.size() + n->guarnizioniPerNodo.size();
    if (nodi->nodi.size() != static_cast<size_t>(quanti) || voci != 4u * static_cast<size_t>(quanti) ||
        !totale->messaggi->testi.empty())
      interrompi("the node lists did not load back as saved, or a message was queued");
  }

  void caricaNodi() { nodi->caricaNodi(); }
  // The nodes of the load before, deleted as the program would delete them
  // when nothing points at them any more (nothing does here).
  void liberaNodi() {
    for (classNodo* n : nodi->nodi) eliminaOggetto(n);
    nodi->nodi.clear();
  }
};

datiBench& dati(const benchmark::State& stato) { return datiDellaMisura<datiBench>(stato); }

void BM_CaricaNodi(benchmark::State& stato) {
  datiBench& d = dati(stato);
  misuraCarica(stato, [&d] { d.caricaNodi(); }, [&d] { d.liberaNodi(); });
}

void BM_PugixmlNudo(benchmark::State& stato) { misuraNudo(stato, dati(stato).file); }

// Both in turn, so that they see the same machine state.
void BM_Rapporto(benchmark::State& stato) {
  datiBench& d = dati(stato);
  misuraRapporto(stato, [&d] { d.caricaNodi(); }, [&d] { d.liberaNodi(); }, d.file);
}

}  // namespace

BENCHMARK(BM_CaricaNodi)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlNudo)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rapporto)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
