// Reading and writing a large master-data list: apriFileXml with the element
// handles against pugixml parsing the same file bare, and scriviFileXml
// against pugixml's own save_file of the same tree.
//
//   cmake -S . -B build -DVELTARO_BENCH=ON && cmake --build build --target bench_xml_lista
//   build/bench_xml_lista
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "cartellaDelBenchmark.h"
#include "common/xmlFile.h"

namespace {

// A folder of its own under the system's temporary folder, removed at exit.
struct cartellaBench {
  // Folder created by the constructor and removed, with every file written in it, by the
  // destructor.
  std::filesystem::path percorso;
  cartellaBench() {
    percorso = cartellaDelBenchmark("veltaro_bench_xml");
    std::filesystem::create_directories(percorso);
  }
  ~cartellaBench() {
    // Errors from removal are ignored so the destructor cannot throw at exit.
    std::error_code ec;
    std::filesystem::remove_all(percorso, ec);
  }
};

// Constructed on the first call only and destroyed at program exit; fileLista and the writing
// benchmarks put their files in it.
cartellaBench& cartella() {
  static cartellaBench c;
  return c;
}

// A list of accessories of about 20 MB in the program's written form.
const std::string& fileLista() {
  // The list is built and written on the first call, wherever that call happens, and later calls
  // return the stored path.
  static const std::string percorso = [] {
    elementoXml lista = elementoXml::nuovaRadice("Lista");
    lista.aggiungiAttributo("versione", "3").aggiungiAttributo("nome", "Ferramenta di prova");
    // Items until the file holds about 20 MB (measured on the first 100).
    size_t elementi = 100;
    // The bound is read again on each pass, so raising it at item 99 extends this same loop.
    for (size_t i = 0; i < elementi; ++i) {
      const std::string n = std::to_string(i);
      elementoXml a = lista.aggiungiFiglio("accessorio");
      // The values hold &, quotes, < and > as well as non-ASCII letters, so writing and reading
      // exercise escaping and the encoding conversion.
      a.aggiungiAttributo("nome", "Cerniera n. " + n + " per anta è ribalta")
          .aggiungiAttributo("id", "Fe" + n)
          .aggiungiAttributo("costo", std::to_string(i % 9000) + ".50")
          .aggiungiAttributo("disegno", "cerniera_" + n + ".jpg")
          .aggiungiAttributo("produttore", "Rossi & Figli S.p.A.");
      for (const char* misura : {"larghezza", "altezza", "spessore"})
        a.aggiungiFiglio("misura")
            .aggiungiAttributo("nome", misura)
            .aggiungiAttributo("valore", std::to_string(i % 700) + ".5")
            .aggiungiAttributo("UM", "mm");
      a.aggiungiFiglio("descrizione")
          .aggiungiTesto(
              "Cerniera a scomparsa con regolazione in tre direzioni, portata 80 kg, "
              "finitura argento \"satinata\" <cod. " +
              n + ">; prezzo in €");
      a.aggiungiFiglio("note").aggiungiTesto("Verificare la compatibilità col profilo");
      // Scales the count from the text size of the first 100 items. If they take 104,857 bytes,
      // 100 x 20,971,520 / 104,857 gives 20,000 items. If 100 items already exceeded 20 MiB, the
      // result is below 100 and the loop stops there.
      if (i == 99) elementi = 100 * (20u * 1024 * 1024) / testoFileXml(lista).size();
    }
    // Written once with the program's own writer, so every reading benchmark parses that output
    // form.
    const std::string p = (cartella().percorso / "lista.xtsl").string();
    scriviFileXml(p, lista);
    return p;
  }();
  return percorso;
}

// What a reader of the list takes from each item.
size_t leggiLista(const elementoXml& lista) {
  // Adds up the sizes of every attribute and text a reader takes, so each value is really fetched
  // and the sum can be kept from being optimized away.
  size_t totale = 0;
  for (const elementoXml a : lista.figli("accessorio")) {
    totale += a.attributo("nome").size() + a.attributo("id").size() + a.attributo("costo").size() +
              a.attributo("disegno").size() + a.attributo("produttore").size();
    for (const elementoXml m : a.figli("misura"))
      totale +=
          m.attributo("nome").size() + m.attributo("valore").size() + m.attributo("UM").size();
    totale += a.figlio("descrizione").testo().size() + a.figlio("note").testo().size();
  }
  return totale;
}

// Every benchmark, the writing ones included, counts the list file's size per iteration, so their
// byte rates compare on the same amount.
void impostaDimensione(benchmark::State& stato) {
  stato.SetBytesProcessed(static_cast<int64_t>(stato.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(fileLista())));
}

void BM_PugixmlNudo(benchmark::State& stato) {
  // As pugixml reads it by default: the declaration names ISO-8859-1, so the
  // bytes are converted on the way in.
  for (auto _ : stato) {
    pugi::xml_document doc;
    // The document is destroyed at the end of each iteration, so freeing is timed along with
    // parsing.
    benchmark::DoNotOptimize(doc.load_file(fileLista().c_str()));
  }
  impostaDimensione(stato);
}

void BM_PugixmlNudoSenzaConversione(benchmark::State& stato) {
  for (auto _ : stato) {
    pugi::xml_document doc;
    // Forcing UTF-8 takes the bytes as they are, with no conversion.
    benchmark::DoNotOptimize(
        doc.load_file(fileLista().c_str(), pugi::parse_default, pugi::encoding_utf8));
  }
  impostaDimensione(stato);
}

// The same reading on pugixml's own nodes, for comparison.
void BM_PugixmlNudoELettura(benchmark::State& stato) {
  for (auto _ : stato) {
    pugi::xml_document doc;
    doc.load_file(fileLista().c_str(), pugi::parse_default, pugi::encoding_utf8);
    size_t totale = 0;
    for (pugi::xml_node a : doc.child("Lista").children("accessorio")) {
      // Each value is copied into a string to take its size, matching the size sums of leggiLista.
      totale += std::string(a.attribute("nome").value()).size() +
                std::string(a.attribute("id").value()).size() +
                std::string(a.attribute("costo").value()).size() +
                std::string(a.attribute("disegno").value()).size() +
                std::string(a.attribute("produttore").value()).size();
      for (pugi::xml_node m : a.children("misura"))
        totale += std::string(m.attribute("nome").value()).size() +
                  std::string(m.attribute("valore").value()).size() +
                  std::string(m.attribute("UM").value()).size();
      totale += std::string(a.child("descrizione").child_value()).size() +
                std::string(a.child("note").child_value()).size();
    }
    benchmark::DoNotOptimize(totale);
  }
  impostaDimensione(stato);
}

void BM_ApriFileXml(benchmark::State& stato) {
  // Only opening is timed; the returned root is not walked.
  for (auto _ : stato) benchmark::DoNotOptimize(apriFileXml(fileLista(), "Lista"));
  impostaDimensione(stato);
}

void BM_ApriFileXmlELettura(benchmark::State& stato) {
  for (auto _ : stato) {
    const elementoXml lista = apriFileXml(fileLista(), "Lista");
    // Opening plus the same walk as leggiLista.
    benchmark::DoNotOptimize(leggiLista(lista));
  }
  impostaDimensione(stato);
}

void BM_ScriviFileXml(benchmark::State& stato) {
  // Read once outside the loop, so the iterations time only the writing of scritto.xtsl, which
  // each one overwrites.
  const elementoXml lista = apriFileXml(fileLista(), "Lista");
  const std::string uscita = (cartella().percorso / "scritto.xtsl").string();
  for (auto _ : stato) benchmark::DoNotOptimize(scriviFileXml(uscita, lista));
  impostaDimensione(stato);
}

void BM_PugixmlSaveFile(benchmark::State& stato) {
  pugi::xml_document doc;
  // Loaded with the default conversion, so saving as Latin-1 converts back and mirrors
  // BM_PugixmlNudo.
  doc.load_file(fileLista().c_str());
  const std::string uscita = (cartella().percorso / "pugixml.xtsl").string();
  for (auto _ : stato)
    benchmark::DoNotOptimize(
        doc.save_file(uscita.c_str(), "\t", pugi::format_default, pugi::encoding_latin1));
  impostaDimensione(stato);
}

void BM_PugixmlSaveFileSenzaConversione(benchmark::State& stato) {
  pugi::xml_document doc;
  // Loaded and saved as UTF-8, so no conversion happens either way; it writes the same
  // pugixml.xtsl as the converting save.
  doc.load_file(fileLista().c_str(), pugi::parse_default, pugi::encoding_utf8);
  const std::string uscita = (cartella().percorso / "pugixml.xtsl").string();
  for (auto _ : stato)
    benchmark::DoNotOptimize(
        doc.save_file(uscita.c_str(), "\t", pugi::format_default, pugi::encoding_utf8));
  impostaDimensione(stato);
}

}  // namespace

// Registered in this order; each reports milliseconds and, through impostaDimensione, a byte rate.
BENCHMARK(BM_PugixmlNudo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlNudoSenzaConversione)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlNudoELettura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApriFileXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApriFileXmlELettura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriviFileXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlSaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlSaveFileSenzaConversione)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
