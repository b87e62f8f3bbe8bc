/*
 * Tests what classTotale sets up when built on a program folder: the recorded folders and version,
 * the update launcher with its updates folder under the data root, and the shipped files copied
 * into the data root on first start. It also covers copying when the data and program folders
 * coincide. A last case takes the program folder from a build's bin/Debug subfolder and the data
 * root from XDG_DATA_HOME.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "addon/classTotale.h"
#include "app/LanciatoreAggiornamenti.h"
#include "common/gestoreFile.h"
#include "support/modelloProva.h"

namespace fs = std::filesystem;

TEST(Modello, CartelleEPrimoAvvio) {
  // Of these files, only the data file and the image are expected in the data root; language
  // files, libraries, the executable, Thumbs.db and help stay behind.
  ModelloProva m([](ModelloProva& p) {
    for (const char* f : {"dati/lingue/IT/a.ltsl", "dati/dll/x.dll", "dati/supporto_morvax.exe",
                          "img/5/Thumbs.db", "dati/ZoneClimatiche.xtsl", "img/5/logo.bmp", "help/intro.txt"})
      p.scriviProgramma(f, f);
  });
  classTotale& t = *m.modello;
  EXPECT_EQ(t.cartellaProgramma, m.programma);
  EXPECT_EQ(t.cartellaDati, m.datiRoot());
  EXPECT_EQ(t.versioneProgramma, "1.0");
  ASSERT_NE(t.lanciatoreAggiornamenti, nullptr);
  EXPECT_EQ(t.lanciatoreAggiornamenti->cartellaAggiornamenti, m.datiRoot() + "/Aggiornamenti");
  EXPECT_TRUE(fs::is_directory(m.datiRoot() + "/Aggiornamenti"));
  EXPECT_TRUE(fs::is_directory(m.datiRoot() + "/img"));

  std::vector<std::string> copiati;
  for (auto it = fs::recursive_directory_iterator(m.datiRoot()); it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file()) copiati.push_back(fs::relative(it->path(), m.datiRoot()).string());
  std::sort(copiati.begin(), copiati.end());
  EXPECT_EQ(copiati, (std::vector<std::string>{"dati/ZoneClimatiche.xtsl", "img/5/logo.bmp"}));
  EXPECT_EQ(leggiTuttoIlFile(m.dati("ZoneClimatiche.xtsl")), "dati/ZoneClimatiche.xtsl");

  // A second start after the user deleted a shipped file does not copy it
  // again: the data folder exists.
  fs::remove(m.dati("ZoneClimatiche.xtsl"));
  classTotale seconda(m.programma);
  EXPECT_FALSE(fs::exists(m.dati("ZoneClimatiche.xtsl")));
}

TEST(Modello, StessaCartellaNienteCopie) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // With source and destination in the same folder, copiaFileIniziali still reports success.
  t.cartellaDati = t.cartellaProgramma;
  m.scriviProgramma("dati/a.xtsl", "x");
  gestoreFile g;
  std::vector<std::string> percorsi{m.programma + "/dati/a.xtsl"};
  EXPECT_TRUE(t.copiaFileIniziali(percorsi, &g));
}

TEST(Modello, CartellaBinDebugTagliata) {
  CartellaTemporanea r;
  std::filesystem::create_directories(r / "x/bin/Debug");
  // The data root is XDG_DATA_HOME followed by "Veltaro", and the trailing bin/Debug is dropped
  // from the program folder. The variable is unset afterwards so later tests see the usual
  // environment.
  setenv("XDG_DATA_HOME", (r / "xdg").c_str(), 1);
  classTotale t(r / "x/bin/Debug");
  EXPECT_EQ(t.cartellaProgramma, r / "x");
  EXPECT_EQ(t.cartellaDati, r / "xdg/Veltaro");
  unsetenv("XDG_DATA_HOME");
}
