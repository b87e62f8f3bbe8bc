// The signature of a file as this copy of the program read or wrote it, and
// the ways another writer can change the file behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/firmaFile.h"
#include "support/cartellaTemporanea.h"

namespace fs = std::filesystem;

TEST(FirmaFile, CambiamentiDiUnAltroScrittore) {
  struct Caso {
    const char* nome;
    std::function<void(const CartellaTemporanea&, const std::string&)> scrittore;
    bool cambiato;
  };
  const std::vector<Caso> casi = {
      {"nessuno", [](const CartellaTemporanea&, const std::string&) {}, false},
      // The same bytes written again (even renamed into place) undo nothing.
      {"stessi byte rinominati",
       [](const CartellaTemporanea& c, const std::string& f) {
         c.scrivi("nuovo.tmp", "Rossi 17");
         fs::rename(c / "nuovo.tmp", f);
       },
       false},
      // In place, same size, within the same tick of the clock.
      {"stessa misura sul posto",
       [](const CartellaTemporanea&, const std::string& f) { std::ofstream(f, std::ios::binary) << "Rossi 18"; },
       true},
      {"altro file rinominato",
       [](const CartellaTemporanea& c, const std::string& f) {
         c.scrivi("nuovo.tmp", "Bianchi");
         fs::rename(c / "nuovo.tmp", f);
       },
       true},
      {"eliminato", [](const CartellaTemporanea&, const std::string& f) { fs::remove(f); }, true},
  };
  for (const Caso& caso : casi) {
    CartellaTemporanea c;
    const std::string file = c.scrivi("Rossi.tsl", "Rossi 17");
    const firmaFile firma = firmaFile::di(file);
    caso.scrittore(c, file);
    EXPECT_EQ(firma.cambiatoSulDisco(file), caso.cambiato) << caso.nome;
  }
}

TEST(FirmaFile, FileMancanteEPercorsoMaiLetto) {
  CartellaTemporanea c;
  const std::string file = c / "Rossi.tsl";
  const firmaFile mancante = firmaFile::di(file);
  EXPECT_FALSE(mancante.cambiatoSulDisco(file));
  EXPECT_FALSE(firmaFile().cambiatoSulDisco(file));
  c.scrivi("Rossi.tsl", "");
  // A file appeared, even an empty one.
  EXPECT_TRUE(mancante.cambiatoSulDisco(file));
  EXPECT_TRUE(firmaFile().cambiatoSulDisco(file));
  // A signature of another path knows nothing of this one.
  EXPECT_TRUE(firmaFile::di(c / "Bianchi.tsl").cambiatoSulDisco(file));
  EXPECT_FALSE(firmaFile::di(file).cambiatoSulDisco(file));
}

// A file of several read blocks changed in place, one byte, the size kept:
// in the first block, in one in the middle, in the last.
TEST(FirmaFile, CambiamentoInOgniBlocco) {
  const std::string contenuto(3 * 65536 + 100, 'x');
  for (const size_t posizione : {size_t{0}, size_t{65536 + 7}, contenuto.size() - 1}) {
    CartellaTemporanea c;
    const std::string file = c.scrivi("Rossi.tsl", contenuto);
    const firmaFile firma = firmaFile::di(file);
    std::string cambiato = contenuto;
    cambiato[posizione] = 'y';
    std::ofstream(file, std::ios::binary) << cambiato;
    EXPECT_TRUE(firma.cambiatoSulDisco(file)) << posizione;
  }
}
