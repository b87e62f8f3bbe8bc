// Loading the accessory catalogue: a data folder with 10,000 accessories over
// the seven kinds (two lists per kind, the first aluminium list as a blocked
// ".ttsl" list with its cost-only ".xtsl" file), loaded with
// caricaAnagraficaAccessori against pugixml parsing the same files bare.
// The loader frees the items it replaces. BM_Rapporto times both in turn and
// reports the ratio and the page faults per load; it must stay below 3.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_accessori_caricamento
//   build/bench_accessori_caricamento
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "cartellaDelBenchmark.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "common/gestoreMessaggi.h"
#include "confrontoNudo.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAccessori = 10000;

struct datiBench {
  fs::path radice;
  classTotale* totale = nullptr;
  classAnagraficaAccessori* anagrafica = nullptr;
  std::vector<std::string> file;  // every list file of the kind folders

  datiBench() {
    radice = cartellaDelBenchmark("veltaro_bench_accessori");
    fs::remove_all(radice);
    fs::create_directories(radice / "programma");
    setenv("XDG_DATA_HOME", (radice / "xdg").c_str(), 1);
    totale = new classTotale((radice / "programma").string());
    totale->messaggi = new gestoreMessaggi();
    totale->versioneAccessori = "1.10";
    totaleGlobale = totale;
    anagrafica = new classAnagraficaAccessori(totale);
    totale->anagraficaAccessori = anagrafica;
    genera();
  }
  ~datiBench() {
    std::error_code ec;
    fs::remove_all(radice, ec);
  }

  // Items spread over the kinds in these shares, half in "Standard", half in
  // a list of their own.
  void genera() {
    classAnagraficaAccessori& a = *anagrafica;
    a.caricaAnagraficaAccessori();
    const std::vector<std::pair<tipoAccessorio, int>> quote = {
        {tipoAccessorio::alluminio, 2000},  {tipoAccessorio::guarnizione, 1500}, {tipoAccessorio::legno, 500},
        {tipoAccessorio::ferramenta, 2000}, {tipoAccessorio::martellina, 1000},  {tipoAccessorio::coprifilo, 1000},
        {tipoAccessorio::altroAccessorio, 2000}};
    int totaleVoci = 0;
    for (const auto& [tipo, quanti] : quote) {
      a.liste(tipo).push_back(classListaAccessori("Profili", "Pr", tipo == tipoAccessorio::alluminio));
      for (int i = 0; i < quanti; ++i) {
        a.nuovoAccessorio(tipo);
        classAccessorio* v = a.accessorio(tipo, i);
        const std::string n = std::to_string(i);
        v->impostaDatiAccessorio("Articolo " + n + " è di prova", "", 1000 + i, "disegno_" + n + ".dxf",
                                 "Produttore & figli", i % 2 ? "Profili" : "Standard");
      }
      totaleVoci += quanti;
    }
    if (totaleVoci != kAccessori) std::abort();
    for (classAlluminio* al : a.allumini) {
      al->codice = "ALV-" + al->nome;
      al->tipo = 3;
      al->spessore = 68.5f;
      al->misura = 45;
    }
    for (classLegno* l : a.legni) {
      l->sezioni = {{68, 80, 1850}, {68, 120, 2650}};
      l->tipo = -4;
    }
    for (classFerramenta* f : a.ferramenta) {
      f->misureMin = {{"", 400, ""}, {"", 500, ""}};
      f->misureMax = {{"", 1300, ""}, {"", 2400, ""}};
    }
    // Every list written whole first (codes assigned), then the blocked
    // aluminium list becomes a ".ttsl" list with its cost-only file.
    for (const auto& q : quote) {
      const std::vector<classListaAccessori> liste = a.liste(q.first);
      for (const classListaAccessori& l : liste) {
        std::string percorso;
        a.percorsoLista(q.first, l.nome, percorso);
        a.scriviListaAccessori(percorso, l);
      }
    }
    std::string profili;
    a.percorsoLista(tipoAccessorio::alluminio, "Profili", profili);
    fs::rename(profili, fs::path(profili).replace_extension(".ttsl"));
    a.scriviCostiLista(profili, a.listeAllumini[1]);

    for (const auto& q : quote)
      for (const auto& e : fs::recursive_directory_iterator(a.cartella(q.first)))
        if (e.is_regular_file()) file.push_back(e.path().string());

    a.caricaAnagraficaAccessori();
    if (a.allumini.size() + a.guarnizioni.size() + a.legni.size() + a.ferramenta.size() + a.martelline.size() +
            a.coprifili.size() + a.altriAccessori.size() !=
        static_cast<size_t>(kAccessori))
      std::abort();
  }
};

datiBench& dati() {
  static datiBench d;
  return d;
}

void caricaCatalogo() { dati().anagrafica->caricaAnagraficaAccessori(); }

void BM_CaricaAnagraficaAccessori(benchmark::State& stato) {
  dati();
  misuraCarica(stato, caricaCatalogo, nienteDaLiberare);
}

void BM_PugixmlNudo(benchmark::State& stato) {
  misuraNudo(stato, dati().file);
}

// Both in turn, so that they see the same machine state.
void BM_Rapporto(benchmark::State& stato) {
  dati();
  misuraRapporto(stato, caricaCatalogo, nienteDaLiberare, dati().file);
}

}  // namespace

BENCHMARK(BM_CaricaAnagraficaAccessori)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlNudo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rapporto)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
