// The run command of the README without a screen: it stops at once with one
// line saying what is missing and how to run it, before installing or
// building anything.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "support/cartellaTemporanea.h"
#include "zendrel/comandi.h"

TEST(ComandoAvvio, SenzaSchermoSiFermaSubitoConUnaRiga) {
  CartellaTemporanea cartella;
  const std::string build = cartella / "build";
  const std::string script = std::string(VELTARO_TEST_DATA) + "/../../scripts/avvia.sh";
  int esito = -1;
  const std::string uscita =
      esegui("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM VELTARO_BUILD_DIR=" + citato(build) + " bash " +
                 citato(script) + " 2>&1",
             &esito);
  ASSERT_TRUE(WIFEXITED(esito));
  EXPECT_NE(WEXITSTATUS(esito), 0);
  ASSERT_FALSE(uscita.empty());
  EXPECT_EQ(uscita.find('\n'), uscita.size() - 1) << uscita;
  for (const char* parola : {"DISPLAY", "desktop session", "QT_QPA_PLATFORM=offscreen"})
    EXPECT_NE(uscita.find(parola), std::string::npos) << parola << "\n" << uscita;
  // Nothing was configured or built.
  EXPECT_FALSE(std::filesystem::exists(build));
}
