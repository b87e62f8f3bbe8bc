#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/processi.h"
#include "support/apritoreScript.h"
#include "support/cartellaTemporanea.h"
#include "support/processiProva.h"

using namespace piattaforma;

namespace {
// The condition turns true within that many milliseconds.
template <typename F>
bool entro(int ms, F condizione) {
  for (int i = 0; i < ms / 10; ++i) {
    if (condizione()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condizione();
}

bool attendiFile(const std::string& percorso) {
  return entro(2000, [&] { return std::filesystem::exists(percorso) && std::filesystem::file_size(percorso) > 0; });
}

pid_t pidScritto(const std::string& percorso) {
  return attendiFile(percorso) ? static_cast<pid_t>(std::stol(leggiTuttoIlFile(percorso))) : -1;
}

// The watch channel turns readable within that many milliseconds.
bool pronto(const ProcessoOsservato& p, int ms) {
  pollfd f = {p.canale(), POLLIN, 0};
  return poll(&f, 1, ms) == 1;
}

// Both ways of watching: through a pidfd, and through a waiting thread as on
// a kernel without pidfds.
class Osservazione : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { usaPidfd(GetParam()); }
  void TearDown() override { usaPidfd(true); }
};

std::string nomeOsservazione(const testing::TestParamInfo<bool>& p) { return p.param ? "pidfd" : "thread"; }
}  // namespace

INSTANTIATE_TEST_SUITE_P(Processi, Osservazione, testing::Bool(), nomeOsservazione);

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
  // Started detached, and reaped once it has ended.
  EXPECT_TRUE(entro(2000, nessunFiglio));
}

TEST(Processi, ProgrammaMancante) {
  EXPECT_FALSE(avviaProgramma("/non/esiste/programma", {}));
  CartellaTemporanea t;
  const std::string nonEseguibile = t.scrivi("testo.txt", "x");
  EXPECT_FALSE(avviaProgramma(nonEseguibile, {}));
  EXPECT_TRUE(nessunFiglio());
}

// A watched program is started without waiting for its end, and its end is
// told only when it comes: a failure after a while as well as one at once; a
// program ended by a signal was ended from outside and is no failure.
// Nothing is left behind.
TEST_P(Osservazione, FinoAllaFine) {
  CartellaTemporanea t;
  const std::string via = t / "via";
  // The slow ones end when the test lets them, after every start, and not
  // before: a start that waited for its program would find it ended. Left
  // alone, they give up after 3000 rounds (a minute at the least), so that
  // such a start fails here instead of hanging.
  const std::string attesa =
      "n=0; while [ ! -e '" + via + "' ] && [ $n -lt 3000 ]; do sleep 0.02; n=$((n + 1)); done; ";
  const struct {
    std::string corpo;  // empty: a program that does not exist
    bool lento;
    bool fallito;
  } casi[] = {{"exit 0", false, false},         {"exit 3", false, true},
              {attesa + "exit 1", true, true},  {attesa + "exit 0", true, false},
              {"kill -TERM $$", false, false},  {attesa + "kill -KILL $$", true, false},
              {"", false, true}};
  std::vector<ProcessoOsservato> processi;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.corpo);
    const std::string programma =
        c.corpo.empty() ? t / "manca" : scriviScript(t, "p" + std::to_string(processi.size()), c.corpo);
    processi.push_back(avviaOsservato(programma, {t / "documento.pdf"}));
    // A program that does not exist was not started, and that is its failure.
    EXPECT_EQ(processi.back().avviato(), !c.corpo.empty());
    // The start returned while its program runs on.
    if (c.lento) {
      EXPECT_FALSE(pronto(processi.back(), 0));
    }
  }
  for (size_t i = 0; i < processi.size(); ++i)
    if (casi[i].lento) {
      EXPECT_FALSE(pronto(processi[i], 0)) << casi[i].corpo;
    }
  t.scrivi("via", "");
  for (size_t i = 0; i < processi.size(); ++i) {
    SCOPED_TRACE(casi[i].corpo);
    if (processi[i].avviato()) {
      ASSERT_TRUE(pronto(processi[i], 5000));
    }
    EXPECT_EQ(processi[i].leggiFallimento(), casi[i].fallito);
    EXPECT_FALSE(processi[i].avviato());
  }
  EXPECT_TRUE(nessunFiglio());
  EXPECT_TRUE(ProcessoOsservato().leggiFallimento());
}

// A program still running is not told as ended, however long it runs. A
// watch dropped before the end leaves the program running, and its end is
// reaped when it comes.
TEST_P(Osservazione, AncoraInCorso) {
  CartellaTemporanea t;
  const std::string pid = t / "pid";
  ProcessoOsservato p =
      avviaOsservato(scriviScript(t, "visore", "echo $$ > '" + pid + "'; exec sleep 30"), {t / "a.pdf"});
  const pid_t visore = pidScritto(pid);
  ASSERT_GT(visore, 0);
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
        ASSERT_GT(pidScritto(pid), 0);
      }
    }
    const pid_t visore2 = pidScritto(pid);
    ASSERT_GT(visore2, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(processiProva::inCorso(visore2));
    kill(visore2, SIGKILL);
    EXPECT_TRUE(entro(2000, nessunFiglio));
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
    if (p.avviato()) {
      ASSERT_TRUE(pronto(p, 5000));
    }
    EXPECT_EQ(p.leggiFallimento(), c.fallito) << (c.script ? c.script : "no xdg-open");
  }
  EXPECT_EQ(leggiTuttoIlFile(file + ".arg"), file + "|");
}

// No process of the program's executable stays behind an opener: not while
// the opener runs, not once its watch is dropped, not once the process that
// asked for it has ended without any clean-up. The opener holds only the
// descriptors 0 to 2, and runs on; so does a program started detached. A
// failure that comes late is still told.
TEST_P(Osservazione, NessunaCopiaDelProgramma) {
  CartellaTemporanea t;
  // Orphans of our descendants become our children, so none can leave the
  // tree looked at below.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  // A descriptor of the program that is not close-on-exec, as a library may
  // leave one open.
  const int aperto = fcntl(open((t / "aperto").c_str(), O_CREAT | O_WRONLY, 0600), F_DUPFD, 50);
  ASSERT_GE(aperto, 50);
  std::filesystem::create_directories(t / "bin");
  // The slow opener becomes a shell of a name of its own, so that /proc tells
  // the program it runs at last from the shell that runs the script.
  const std::string attesa = t / "bin/attesa";
  std::filesystem::copy_file(std::filesystem::canonical("/bin/sh"), attesa);
  scriviScript(t, "bin/xdg-open",
               "echo $$ > \"$1.pid\"\n"
               "case \"$1\" in *lento*) exec '" + attesa + "' -c "
               "'while [ ! -e \"$0.via\" ]; do /bin/sleep 0.02; done; exit 4' \"$1\";; esac\n"
               "exec /bin/sleep 30");
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (t / "bin").c_str(), 1);

  ProcessoOsservato tenuto = apriConApplicazionePredefinita(t / "tenuto.pdf");
  ProcessoOsservato lento = apriConApplicazionePredefinita(t / "lento.pdf");
  apriConApplicazionePredefinita(t / "lasciato.pdf");
  // A program started detached (the support tool, the updater) likewise.
  ASSERT_TRUE(avviaProgramma(t / "bin/xdg-open", {t / "staccato.pdf"}));
  const pid_t chiede = fork();
  if (chiede == 0) {
    ProcessoOsservato orfano = apriConApplicazionePredefinita(t / "orfano.pdf");
    _exit(attendiFile(t / "orfano.pdf.pid") ? 0 : 1);
  }
  int stato = -1;
  waitpid(chiede, &stato, 0);
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(stato, 0);

  // Each opener is looked at once it runs the program it ends in: before,
  // the shell running its script holds the script open.
  const std::string dorme = std::filesystem::canonical("/bin/sleep");
  std::vector<pid_t> apritori;
  for (const char* nome : {"tenuto", "lento", "lasciato", "orfano", "staccato"}) {
    const pid_t pid = pidScritto(t / (std::string(nome) + ".pdf.pid"));
    ASSERT_GT(pid, 0) << nome;
    const std::string atteso = std::string(nome) == "lento" ? std::filesystem::canonical(attesa).string() : dorme;
    EXPECT_TRUE(entro(10000, [&] { return processiProva::eseguibile(pid) == atteso; }))
        << nome << " runs " << processiProva::eseguibile(pid);
    apritori.push_back(pid);
  }
  const std::string programma = processiProva::eseguibile(getpid());
  for (const pid_t pid : processiProva::discendenti(getpid())) {
    const auto argomenti = processiProva::argomenti(pid);
    EXPECT_NE(processiProva::eseguibile(pid), programma) << pid << " " << (argomenti.empty() ? "" : argomenti[0]);
  }
  // Right after the exec the dynamic loader holds the libraries it maps open
  // for a moment: the descriptors are read until they settle. One the opener
  // was handed stays open for good and is still seen.
  for (const pid_t pid : apritori) {
    EXPECT_TRUE(processiProva::inCorso(pid)) << pid;
    const std::set<int> soli{0, 1, 2};
    entro(10000, [&] { return processiProva::descrittori(pid) == soli; });
    EXPECT_EQ(processiProva::descrittori(pid), soli) << pid;
  }
  t.scrivi("lento.pdf.via", "");
  ASSERT_TRUE(pronto(lento, 5000));
  EXPECT_TRUE(lento.leggiFallimento());

  // Clean-up: the viewers end; the orphan is ours to reap.
  for (const pid_t pid : apritori) kill(pid, SIGKILL);
  ASSERT_TRUE(pronto(tenuto, 5000));
  EXPECT_FALSE(tenuto.leggiFallimento());
  waitpid(apritori[3], nullptr, 0);
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  close(aperto);
  EXPECT_TRUE(entro(2000, nessunFiglio));
}

// Looking for children reaps none: a child that has ended is still there to
// be reaped by its owner after any number of looks.
TEST(Processi, GuardareIFigliNonLiMiete) {
  const pid_t figlio = fork();
  if (figlio == 0) _exit(0);
  ASSERT_GT(figlio, 0);
  EXPECT_TRUE(entro(2000, [&] { return !processiProva::inCorso(figlio); }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(nessunFiglio());
    EXPECT_FALSE(nessunoZombie());
  }
  EXPECT_EQ(waitpid(figlio, nullptr, WNOHANG), figlio);
  EXPECT_TRUE(nessunFiglio());
  EXPECT_TRUE(nessunoZombie());
}
