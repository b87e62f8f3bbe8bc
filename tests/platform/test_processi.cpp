#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/processi.h"
#include "support/cartellaTemporanea.h"

using namespace piattaforma;

namespace {
bool attendiFile(const std::string& percorso) {
  for (int i = 0; i < 200; ++i) {
    if (std::filesystem::exists(percorso) && std::filesystem::file_size(percorso) > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}
}  // namespace

TEST(Processi, ArgomentiPassatiSenzaShell) {
  CartellaTemporanea t;
  const std::string uscita = t / "uscita.txt";
  // The arguments reach the program unchanged: a shell would have run the
  // second command and expanded $HOME.
  const std::string pericoloso = "a; touch " + (t / "iniettato") + " $HOME";
  ASSERT_TRUE(avviaProgramma("/bin/sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "sh", pericoloso, uscita}));
  ASSERT_TRUE(attendiFile(uscita));
  EXPECT_EQ(leggiTuttoIlFile(uscita), pericoloso);
  EXPECT_FALSE(std::filesystem::exists(t / "iniettato"));
}

TEST(Processi, ProgrammaMancante) {
  EXPECT_FALSE(avviaProgramma("/non/esiste/programma", {}));
  CartellaTemporanea t;
  const std::string nonEseguibile = t.scrivi("testo.txt", "x");
  EXPECT_FALSE(avviaProgramma(nonEseguibile, {}));
}
