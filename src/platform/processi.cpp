#include "platform/processi.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/percorsi.h"

namespace piattaforma {

namespace {

// What a watcher reports besides an exit status (0 to 255).
constexpr int kNonAvviato = -1;  // the program's process could not be created
constexpr int kInterrotto = -2;  // ended by a signal, or its end was lost

// A command line prepared before fork: after it only async-signal-safe calls
// are made.
class RigaComando {
 public:
  RigaComando(const std::string& eseguibile, const std::vector<std::string>& argomenti, bool cercaNelPath)
      : cercaNelPath_(cercaNelPath) {
    testi_.push_back(eseguibile);
    testi_.insert(testi_.end(), argomenti.begin(), argomenti.end());
    for (auto& t : testi_) argv_.push_back(t.data());
    argv_.push_back(nullptr);
  }
  // argv points into the texts: a copy would point into the original's.
  RigaComando(const RigaComando&) = delete;
  RigaComando& operator=(const RigaComando&) = delete;
  // In a child: replaces it with the program; returns only when that fails.
  void esegui() {
    if (cercaNelPath_)
      execvp(argv_[0], argv_.data());
    else
      execv(argv_[0], argv_.data());
  }

 private:
  std::vector<std::string> testi_;
  std::vector<char*> argv_;
  bool cercaNelPath_;
};

std::vector<std::string> argomentiDiSistema(const std::vector<std::string>& argomenti) {
  std::vector<std::string> sistema;
  for (const auto& a : argomenti) sistema.push_back(percorsoDiSistema(a));
  return sistema;
}

void scriviIntero(int canale, int valore) {
  ssize_t scritti = write(canale, &valore, sizeof valore);
  (void)scritti;
}

pid_t attendi(pid_t figlio, int* stato) {
  pid_t finito;
  while ((finito = waitpid(figlio, stato, 0)) < 0 && errno == EINTR) {
  }
  return finito;
}

// Starts the program through an intermediate child that ends at once, so the
// program is adopted by init and never becomes our zombie. True when the exec
// succeeded (the pipe closes without a word).
bool avviaStaccato(RigaComando& comando) {
  int canale[2];
  if (pipe2(canale, O_CLOEXEC) != 0) return false;
  const pid_t figlio = fork();
  if (figlio < 0) {
    close(canale[0]);
    close(canale[1]);
    return false;
  }
  if (figlio == 0) {
    close(canale[0]);
    setsid();
    const pid_t nipote = fork();
    if (nipote == 0) {
      comando.esegui();
      scriviIntero(canale[1], errno);
      _exit(127);
    }
    if (nipote < 0) scriviIntero(canale[1], errno);
    _exit(0);
  }
  close(canale[1]);
  int stato = 0;
  attendi(figlio, &stato);
  int errore = 0;
  ssize_t letti;
  while ((letti = read(canale[0], &errore, sizeof errore)) < 0 && errno == EINTR) {
  }
  close(canale[0]);
  return letti == 0;
}

// Starts the program as the child of a watcher process, our child, that
// waits for it and writes one int to the pipe: its exit status, or
// kNonAvviato, or kInterrotto. A program that cannot be executed ends with 127.
// SIGTERM ends the watcher, but only once the program's process exists: it
// stays blocked until then.
ProcessoOsservato avviaConSorvegliante(RigaComando& comando) {
  sigset_t nessunSegnale;
  sigemptyset(&nessunSegnale);
  sigset_t fine;
  sigemptyset(&fine);
  sigaddset(&fine, SIGTERM);
  struct sigaction predefinita = {};
  predefinita.sa_handler = SIG_DFL;
  sigemptyset(&predefinita.sa_mask);

  int canale[2];
  if (pipe2(canale, O_CLOEXEC) != 0) return ProcessoOsservato();
  sigset_t maschera;
  pthread_sigmask(SIG_BLOCK, &fine, &maschera);
  const pid_t sorvegliante = fork();
  if (sorvegliante == 0) {
    close(canale[0]);
    // A session of its own, so the program takes no signal from the terminal
    // the program was started from; the watcher must be able to wait for its
    // child and to be ended, and the program starts with no signal blocked.
    setsid();
    sigaction(SIGCHLD, &predefinita, nullptr);
    sigaction(SIGTERM, &predefinita, nullptr);
    const pid_t programma = fork();
    if (programma == 0) {
      sigprocmask(SIG_SETMASK, &nessunSegnale, nullptr);
      comando.esegui();
      _exit(127);
    }
    sigprocmask(SIG_SETMASK, &nessunSegnale, nullptr);
    int esito = kNonAvviato;
    if (programma > 0) {
      int stato = 0;
      esito = kInterrotto;
      if (attendi(programma, &stato) == programma && WIFEXITED(stato)) esito = WEXITSTATUS(stato);
    }
    // Written at once and ended: the reader reaps this process right after
    // reading, without waiting for anything else.
    scriviIntero(canale[1], esito);
    _exit(0);
  }
  pthread_sigmask(SIG_SETMASK, &maschera, nullptr);
  close(canale[1]);
  if (sorvegliante < 0) {
    close(canale[0]);
    return ProcessoOsservato();
  }
  return ProcessoOsservato(canale[0], sorvegliante);
}

}  // namespace

ProcessoOsservato::ProcessoOsservato(ProcessoOsservato&& altro) noexcept
    : canale_(std::exchange(altro.canale_, -1)), sorvegliante_(std::exchange(altro.sorvegliante_, -1)) {}

ProcessoOsservato& ProcessoOsservato::operator=(ProcessoOsservato&& altro) noexcept {
  if (this != &altro) {
    chiudi(true);
    canale_ = std::exchange(altro.canale_, -1);
    sorvegliante_ = std::exchange(altro.sorvegliante_, -1);
  }
  return *this;
}

ProcessoOsservato::~ProcessoOsservato() { chiudi(true); }

void ProcessoOsservato::chiudi(bool termina) {
  if (sorvegliante_ > 0) {
    // The watcher only waits: ending it leaves the program running.
    if (termina) kill(sorvegliante_, SIGTERM);
    int stato = 0;
    attendi(sorvegliante_, &stato);
    sorvegliante_ = -1;
  }
  if (canale_ >= 0) {
    close(canale_);
    canale_ = -1;
  }
}

ProcessoOsservato ProcessoOsservato::concluso(bool riuscito) {
  int canale[2];
  if (pipe2(canale, O_CLOEXEC) != 0) return ProcessoOsservato();
  scriviIntero(canale[1], riuscito ? 0 : 1);
  close(canale[1]);
  return ProcessoOsservato(canale[0], -1);
}

bool ProcessoOsservato::leggiFallimento() {
  if (!avviato()) return true;
  int esito = kInterrotto;
  ssize_t letti;
  while ((letti = read(canale_, &esito, sizeof esito)) < 0 && errno == EINTR) {
  }
  // The watcher ends right after its report: reaping it takes no time.
  chiudi(letti != static_cast<ssize_t>(sizeof esito));
  if (letti != static_cast<ssize_t>(sizeof esito)) return false;
  return esito != 0 && esito != kInterrotto;
}

bool avviaProgramma(const std::string& eseguibile, const std::vector<std::string>& argomenti) {
  RigaComando comando(percorsoDiSistema(eseguibile), argomentiDiSistema(argomenti), false);
  return avviaStaccato(comando);
}

ProcessoOsservato avviaOsservato(const std::string& eseguibile, const std::vector<std::string>& argomenti) {
  RigaComando comando(percorsoDiSistema(eseguibile), argomentiDiSistema(argomenti), false);
  return avviaConSorvegliante(comando);
}

ProcessoOsservato apriConApplicazionePredefinita(const std::string& percorso) {
  RigaComando comando("xdg-open", {percorsoDiSistema(percorso)}, true);
  return avviaConSorvegliante(comando);
}

}  // namespace piattaforma
