#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classAnagraficaVetri.h"
#include "common/gestoreMessaggi.h"
#include "support/cartellaTemporanea.h"

namespace fs = std::filesystem;

// A new user's first start with the program folder the build lays out: the
// shipped data is copied into the data root and every list loads cleanly.
TEST(PrimoAvvio, DatiSpeditiCaricatiSenzaMessaggi) {
  CartellaTemporanea xdg;
  setenv("XDG_DATA_HOME", xdg.percorso().c_str(), 1);
  classTotale* t = new classTotale(VELTARO_PROGRAM_DIR);
  totaleGlobale = t;
  ASSERT_TRUE(t->inizializza(""));
  const std::string dati = xdg / "Veltaro/dati";
  EXPECT_TRUE(fs::exists(dati + "/legni/legniStandard.xtsl"));
  EXPECT_TRUE(fs::exists(dati + "/vetri.xtsl"));
  EXPECT_TRUE(t->linguaItaliana);
  EXPECT_EQ(t->traduci("CF_ERR"), "Errore");
  EXPECT_EQ(t->anagraficaAccessori->legni.size(), 7u);
  EXPECT_FALSE(t->anagraficaAccessori->allumini.empty());
  EXPECT_FALSE(t->anagraficaVetri->vetri.empty());
  EXPECT_FALSE(t->anagraficaOscuranti->oscuranti.empty());
  EXPECT_TRUE(t->anagraficaAccessori->accessoriSalvati());
  EXPECT_TRUE(t->messaggi->testi.empty()) << t->messaggi->testi.front();
  unsetenv("XDG_DATA_HOME");
}
