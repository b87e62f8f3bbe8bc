#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/processi.h"
#include "support/apritoreScript.h"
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

// The watch channel turns readable within that many milliseconds.
bool pronto(const ProcessoOsservato& p, int ms) {
  pollfd f = {p.canale(), POLLIN, 0};
  return poll(&f, 1, ms) == 1;
}

using Orologio = std::chrono::steady_clock;
constexpr auto kSubito = std::chrono::milliseconds(300);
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

// A watched program is started at once and its end is told only when it
// comes: a failure after a while as well as one at once; a program ended by
// a signal was ended from outside and is no failure. Nothing is left behind.
TEST(Processi, OsservatoFinoAllaFine) {
  CartellaTemporanea t;
  const struct {
    const char* corpo;  // null: a program that does not exist
    bool fallito;
  } casi[] = {{"exit 0", false}, {"exit 3", true}, {"sleep 0.4; exit 1", true}, {"sleep 0.4", false},
              {"kill -TERM $$", false}, {nullptr, true}};
  std::vector<ProcessoOsservato> processi;
  for (const auto& c : casi) {
    const std::string programma =
        c.corpo ? scriviScript(t, "p" + std::to_string(processi.size()), c.corpo) : t / "manca";
    const auto inizio = Orologio::now();
    processi.push_back(avviaOsservato(programma, {t / "documento.pdf"}));
    EXPECT_LT(Orologio::now() - inizio, kSubito) << (c.corpo ? c.corpo : "missing");
    EXPECT_TRUE(processi.back().avviato());
  }
  // The slow ones are still running.
  EXPECT_FALSE(pronto(processi[2], 0));
  EXPECT_FALSE(pronto(processi[3], 0));
  for (size_t i = 0; i < processi.size(); ++i) {
    SCOPED_TRACE(casi[i].corpo ? casi[i].corpo : "missing");
    ASSERT_TRUE(pronto(processi[i], 5000));
    EXPECT_EQ(processi[i].leggiFallimento(), casi[i].fallito);
    EXPECT_FALSE(processi[i].avviato());
  }
  EXPECT_TRUE(nessunFiglio());

  // Nothing started counts as failed; an opener that started nothing tells
  // its outcome through the same channel.
  EXPECT_TRUE(ProcessoOsservato().leggiFallimento());
  ProcessoOsservato riuscito = ProcessoOsservato::concluso(true);
  ProcessoOsservato fallito = ProcessoOsservato::concluso(false);
  ASSERT_TRUE(pronto(riuscito, 0));
  EXPECT_FALSE(riuscito.leggiFallimento());
  EXPECT_TRUE(fallito.leggiFallimento());
}

// A program still running is not told as ended, however long it runs. A
// watch dropped before the end leaves no child behind and the program running.
TEST(Processi, OsservatoAncoraInCorso) {
  CartellaTemporanea t;
  const std::string pid = t / "pid";
  ProcessoOsservato p =
      avviaOsservato(scriviScript(t, "visore", "echo $$ > '" + pid + "'; exec sleep 30"), {t / "a.pdf"});
  ASSERT_TRUE(attendiFile(pid));
  const pid_t visore = std::stoi(leggiTuttoIlFile(pid));
  EXPECT_FALSE(pronto(p, 300));
  kill(visore, SIGTERM);
  ASSERT_TRUE(pronto(p, 5000));
  EXPECT_FALSE(p.leggiFallimento());
  EXPECT_TRUE(nessunFiglio());

  // Dropped at once, and once it has started the program.
  for (const bool subito : {true, false}) {
    SCOPED_TRACE(subito);
    std::filesystem::remove(pid);
    {
      ProcessoOsservato lasciato =
          avviaOsservato(scriviScript(t, "visore2", "echo $$ > '" + pid + "'; exec sleep 30"), {t / "a.pdf"});
      if (!subito) {
        ASSERT_TRUE(attendiFile(pid));
      }
    }
    EXPECT_TRUE(nessunFiglio());
    ASSERT_TRUE(attendiFile(pid));
    const pid_t visore2 = std::stoi(leggiTuttoIlFile(pid));
    EXPECT_EQ(kill(visore2, 0), 0);
    kill(visore2, SIGKILL);
  }
}

// The opener is the xdg-open the PATH gives, with the file as its one
// argument: a missing one, or one that ends with an error, opened nothing.
TEST(Processi, ApritoreDelSistema) {
  CartellaTemporanea t;
  const char* const vecchioPath = std::getenv("PATH");
  const std::string path = vecchioPath ? vecchioPath : "";
  const std::string file = t / "documento; rm -rf x.pdf";
  const struct {
    const char* script;  // body of xdg-open; null: there is none
    bool fallito;
  } casi[] = {{nullptr, true}, {"exit 3", true}, {"printf '%s|' \"$@\" > \"$1.arg\"", false}};
  int n = 0;
  for (const auto& c : casi) {
    const std::string cartella = "bin" + std::to_string(n++);
    std::filesystem::create_directories(t / cartella);
    if (c.script) scriviScript(t, cartella + "/xdg-open", c.script);
    setenv("PATH", (t / cartella).c_str(), 1);
    ProcessoOsservato p = apriConApplicazionePredefinita(file);
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(pronto(p, 5000));
    EXPECT_EQ(p.leggiFallimento(), c.fallito) << (c.script ? c.script : "no xdg-open");
  }
  EXPECT_EQ(leggiTuttoIlFile(file + ".arg"), file + "|");
}
