#include "platform/processi.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <cerrno>
#include <cstdlib>

#include "platform/percorsi.h"

namespace piattaforma {

namespace {

// What the intermediate child reports when the program it started ended
// within the wait with a status other than 0 (no errno has this value).
constexpr int kTerminatoConErrore = -1;

// Starts the program through an intermediate child. With attesaMs above 0
// the intermediate child also waits up to that long for the program: one
// that ends within it with a status other than 0 counts as not started (an
// opener that found no application to open the file with); one still
// running, or ended with 0, as started.
bool avvia(const std::string& eseguibileSistema, const std::vector<std::string>& argomentiSistema,
           bool cercaNelPath, int attesaMs) {
  // Everything the children need is prepared before fork: after it only
  // async-signal-safe calls are made.
  std::vector<std::string> testi;
  testi.push_back(eseguibileSistema);
  testi.insert(testi.end(), argomentiSistema.begin(), argomentiSistema.end());
  std::vector<char*> argv;
  for (auto& t : testi) argv.push_back(t.data());
  argv.push_back(nullptr);

  int canale[2];
  if (pipe2(canale, O_CLOEXEC) != 0) return false;
  pid_t figlio = fork();
  if (figlio < 0) {
    close(canale[0]);
    close(canale[1]);
    return false;
  }
  if (figlio == 0) {
    // The intermediate child starts the program and ends (at once, or after
    // the wait), so the program is adopted by init and never becomes our
    // zombie.
    close(canale[0]);
    setsid();
    pid_t nipote = fork();
    if (nipote == 0) {
      if (cercaNelPath)
        execvp(argv[0], argv.data());
      else
        execv(argv[0], argv.data());
      int e = errno;
      ssize_t scritti = write(canale[1], &e, sizeof e);
      (void)scritti;
      _exit(127);
    }
    if (nipote < 0) {
      int e = errno;
      ssize_t scritti = write(canale[1], &e, sizeof e);
      (void)scritti;
      _exit(0);
    }
    // Polled in steps of 20 ms: waitpid and nanosleep are safe after fork.
    const struct timespec passo = {0, 20 * 1000 * 1000};
    for (int atteso = 0; atteso < attesaMs; atteso += 20) {
      int statoNipote = 0;
      const pid_t finito = waitpid(nipote, &statoNipote, WNOHANG);
      if (finito == nipote) {
        if (!WIFEXITED(statoNipote) || WEXITSTATUS(statoNipote) != 0) {
          int e = kTerminatoConErrore;
          ssize_t scritti = write(canale[1], &e, sizeof e);
          (void)scritti;
        }
        break;
      }
      if (finito < 0 && errno != EINTR) break;
      nanosleep(&passo, nullptr);
    }
    _exit(0);
  }
  close(canale[1]);
  int stato = 0;
  while (waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
  }
  // The write end closes on a successful exec: nothing to read means started.
  int errore = 0;
  ssize_t letti;
  while ((letti = read(canale[0], &errore, sizeof errore)) < 0 && errno == EINTR) {
  }
  close(canale[0]);
  return letti == 0;
}

}  // namespace

bool avviaProgramma(const std::string& eseguibile, const std::vector<std::string>& argomenti) {
  std::vector<std::string> sistema;
  for (const auto& a : argomenti) sistema.push_back(percorsoDiSistema(a));
  return avvia(percorsoDiSistema(eseguibile), sistema, false, 0);
}

bool apriConApplicazionePredefinita(const std::string& percorso) {
  // xdg-open ends at once with an error when it finds no application for the
  // file; a viewer it starts may keep it running.
  return avvia("xdg-open", {percorsoDiSistema(percorso)}, true, kAttesaApritoreMs);
}

}  // namespace piattaforma
