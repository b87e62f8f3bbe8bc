// Opening a job order with the module loaded: the program started from the
// build's program folder (the module loaded from dll/moduliAggiuntivi and the
// shipped supplier catalogue read), one window of the sample plug-in
// "finestra" whose quantity is the argument, read by caricaCommessa, which
// also refreshes the order proposal (every bar product packed twice by each
// heuristic). Peer in the same loop: the same job order with quantity 1 (the
// cost of opening that does not grow with the pieces), counter rapporto.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_zendrel_apertura
//   build/src/zendrel/bench_zendrel_apertura
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "zendrel/avvioReale.h"

namespace {

struct Apertura : AvvioReale {
  CartellaTemporanea lavori;

  Apertura() {
    // A fixture type of the sample plug-in with every node in place.
    auto* nodo = new classNodo(totale->anagraficaNodi);
    nodo->nome = "nodo";
    nodo->nomeLista = "standard";
    nodo->spessore_anta = nodo->spessore_telaio = 68;
    totale->anagraficaNodi->nodi.push_back(nodo);
    auto* f = new classInfisso(totale->anagraficaInfissi);
    f->impostaDatiInfisso("finestra", "", "standard", 1, 1, true, {}, {}, 68, 68, "finestra", "",
                          0, {}, {});
    for (unsigned p = 0; p < f->nodi.size(); ++p)
      for (unsigned i = 0; i < f->nodi[p].size(); ++i) f->impostaNodo(p, i, nodo);
    totale->anagraficaInfissi->infissi.push_back(f);
  }

  // The job-order file of one window 1200 x 800 of that quantity.
  std::string file(int quantita) const {
    return lavori.scrivi(
        "q" + std::to_string(quantita) + ".tsl",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Commessa versione=\"2.0\" "
        "archiviata=\"false\">\r\n\t<serramento nome=\"Cucina\">\r\n\t\t<infisso>1</infisso>\r\n"
        "\t\t<quantita>" +
            std::to_string(quantita) +
            "</quantita>\r\n\t\t<misura nome=\"altezza\">1200</misura>\r\n"
            "\t\t<misura nome=\"larghezza\">800</misura>\r\n\t\t<legno>tenero</legno>\r\n"
            "\t</serramento>\r\n</Commessa>\r\n");
  }
};

Apertura& apertura() {
  static Apertura a;
  return a;
}

void AperturaCommessa(benchmark::State& stato) {
  using orologio = std::chrono::steady_clock;
  Apertura& a = apertura();
  if (!a.zendrel) {
    stato.SkipWithError("module Zendrel not loaded");
    return;
  }
  const int quantita = static_cast<int>(stato.range(0));
  const std::string grande = a.file(quantita), uno = a.file(1);
  std::chrono::duration<double> tempoGrande{0}, tempoUno{0};
  for (auto _ : stato) {
    auto t0 = orologio::now();
    a.commessa->caricaCommessa(grande);
    auto t1 = orologio::now();
    a.commessa->caricaCommessa(uno);
    tempoGrande += t1 - t0;
    tempoUno += orologio::now() - t1;
  }
  a.commessa->caricaCommessa(grande);
  if (a.commessa->serramenti.size() != 1 || a.commessa->serramenti[0]->quantita != quantita ||
      !a.commessa->serramenti[0]->tipoInfisso)
    stato.SkipWithError("the job order was not read whole");
  const std::vector<int> scatole = a.commessa->getScatoleProposte();
  const double iterazioni = static_cast<double>(stato.iterations());
  stato.counters["scatoleTeVo128"] = scatole.empty() ? 0 : scatole[0];
  stato.counters["ms_apertura"] = 1000 * tempoGrande.count() / iterazioni;
  stato.counters["ms_quantita1"] = 1000 * tempoUno.count() / iterazioni;
  stato.counters["rapporto"] = tempoGrande.count() / tempoUno.count();
}
BENCHMARK(AperturaCommessa)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
