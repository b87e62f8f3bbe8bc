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

// The opener is the xdg-open the PATH gives: a missing one, or one that ends
// at once with an error (no application for the file), opens nothing; one
// that ends well, or is still running when the wait is over, opened it.
TEST(Processi, ApritoreDelSistema) {
  CartellaTemporanea t;
  const char* const vecchioPath = std::getenv("PATH");
  const std::string path = vecchioPath ? vecchioPath : "";
  const struct {
    const char* script;  // body of xdg-open; null: there is none
    bool aperto;
  } casi[] = {{nullptr, false}, {"exit 3", false}, {"exit 0", true}, {"exec /bin/sleep 3 >/dev/null 2>&1", true}};
  int n = 0;
  for (const auto& c : casi) {
    const std::string cartella = t / ("bin" + std::to_string(n++));
    std::filesystem::create_directories(cartella);
    if (c.script) {
      const std::string apritore = t.scrivi(cartella.substr(t.percorso().size() + 1) + "/xdg-open",
                                            std::string("#!/bin/sh\n") + c.script + "\n");
      std::filesystem::permissions(apritore, std::filesystem::perms::owner_all);
    }
    setenv("PATH", cartella.c_str(), 1);
    const auto inizio = std::chrono::steady_clock::now();
    const bool aperto = apriConApplicazionePredefinita(t / "documento.pdf");
    const auto durata = std::chrono::steady_clock::now() - inizio;
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(aperto, c.aperto) << (c.script ? c.script : "no xdg-open");
    // The wait is bounded: a viewer left running does not hold the program.
    EXPECT_LT(durata, std::chrono::milliseconds(kAttesaApritoreMs + 1500)) << (c.script ? c.script : "");
  }
}
