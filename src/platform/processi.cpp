#include "platform/processi.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/percorsi.h"

extern char** environ;

namespace piattaforma {

namespace {

// What a watch reports besides an exit status (0 to 255): ended by a signal,
// or its end was lost.
constexpr int kInterrotto = -1;

std::atomic<bool> pidfdAmmessi{true};

// A pidfd of a process, close-on-exec; -1 when the kernel has none (before
// Linux 5.3) or no descriptor is left.
int apriPidfd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  errno = ENOSYS;
  return -1;
#endif
}

bool kernelConPidfd() {
  static const bool presente = [] {
    const int prova = apriPidfd(getpid());
    if (prova < 0) return false;
    close(prova);
    return true;
  }();
  return presente;
}

// Waits for the end of a child of ours and reaps it, through its pidfd when
// there is one. With `bloccante` false it only looks. True when it reaped
// the child; then `esito` is its exit status or kInterrotto.
bool miete(pid_t pid, int pidfd, bool bloccante, int* esito) {
  const int opzioni = WEXITED | (bloccante ? 0 : WNOHANG);
  siginfo_t info;
  for (;;) {
    info = {};
    const int r = pidfd >= 0 ? waitid(P_PIDFD, static_cast<id_t>(pidfd), &info, opzioni)
                             : waitid(P_PID, static_cast<id_t>(pid), &info, opzioni);
    if (r == 0) break;
    if (errno == EINVAL && pidfd >= 0) {
      pidfd = -1;  // Linux 5.3 opens pidfds but cannot wait on one
      continue;
    }
    if (errno != EINTR) return false;
  }
  if (info.si_pid == 0) return false;
  *esito = info.si_code == CLD_EXITED ? info.si_status : kInterrotto;
  return true;
}

// Leaves a child of ours to end on its own: it is reaped when it ends, by a
// thread that waits only for it; its pidfd, if any, is closed then.
void lasciaAlMietitore(pid_t pid, int pidfd) {
  int esito = 0;
  if (!miete(pid, pidfd, false, &esito)) {
    try {
      std::thread([pid, pidfd] {
        int fine = 0;
        miete(pid, pidfd, true, &fine);
        if (pidfd >= 0) close(pidfd);
      }).detach();
      return;
    } catch (const std::system_error&) {
      // No thread to spare: its end stays unreaped until this program ends.
    }
  }
  if (pidfd >= 0) close(pidfd);
}

// A command line as posix_spawn takes it: the texts and pointers into them.
class RigaComando {
 public:
  RigaComando(const std::string& eseguibile, const std::vector<std::string>& argomenti) {
    testi_.push_back(percorsoDiSistema(eseguibile));
    for (const auto& a : argomenti) testi_.push_back(percorsoDiSistema(a));
    for (auto& t : testi_) argv_.push_back(t.data());
    argv_.push_back(nullptr);
  }
  // argv points into the texts: a copy would point into the original's.
  RigaComando(const RigaComando&) = delete;
  RigaComando& operator=(const RigaComando&) = delete;
  char* const* argv() const { return argv_.data(); }

 private:
  std::vector<std::string> testi_;
  std::vector<char*> argv_;
};

// Starts the program as a new process in a session of its own, with the
// descriptors 0, 1 and 2 only, no signal blocked and every signal at its
// default action. The process id, or -1 when it could not be started (the
// program is missing or cannot be executed: posix_spawn tells the failure of
// the exec too).
pid_t avviaProcesso(const RigaComando& comando, bool cercaNelPath) {
  posix_spawnattr_t attributi;
  posix_spawn_file_actions_t azioni;
  if (posix_spawnattr_init(&attributi) != 0) return -1;
  if (posix_spawn_file_actions_init(&azioni) != 0) {
    posix_spawnattr_destroy(&attributi);
    return -1;
  }
  sigset_t nessuno;
  sigemptyset(&nessuno);
  sigset_t tutti;
  sigfillset(&tutti);
  pid_t pid = -1;
  const bool pronto =
      posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) ==
          0 &&
      posix_spawnattr_setsigmask(&attributi, &nessuno) == 0 &&
      posix_spawnattr_setsigdefault(&attributi, &tutti) == 0 &&
      posix_spawn_file_actions_addclosefrom_np(&azioni, 3) == 0;
  if (pronto) {
    const int errore = cercaNelPath
                           ? posix_spawnp(&pid, comando.argv()[0], &azioni, &attributi, comando.argv(), environ)
                           : posix_spawn(&pid, comando.argv()[0], &azioni, &attributi, comando.argv(), environ);
    if (errore != 0) pid = -1;
  }
  posix_spawn_file_actions_destroy(&azioni);
  posix_spawnattr_destroy(&attributi);
  return pid;
}

// Watches a child of ours through a thread that waits for it and writes its
// end (an int, as `miete` gives it) into the socket whose other end is the
// channel. Takes both ends.
bool osservaConThread(pid_t pid, int lettura, int scrittura) {
  try {
    std::thread([pid, scrittura] {
      int esito = kInterrotto;
      if (!miete(pid, -1, true, &esito)) esito = kInterrotto;
      // Nobody reads any longer once the watch was dropped: no SIGPIPE then.
      send(scrittura, &esito, sizeof esito, MSG_NOSIGNAL);
      close(scrittura);
    }).detach();
    return true;
  } catch (const std::system_error&) {
    close(lettura);
    close(scrittura);
    return false;
  }
}

}  // namespace

ProcessoOsservato::ProcessoOsservato(ProcessoOsservato&& altro) noexcept
    : pid_(std::exchange(altro.pid_, -1)),
      canale_(std::exchange(altro.canale_, -1)),
      pidfd_(std::exchange(altro.pidfd_, false)) {}

ProcessoOsservato& ProcessoOsservato::operator=(ProcessoOsservato&& altro) noexcept {
  if (this != &altro) {
    lascia();
    pid_ = std::exchange(altro.pid_, -1);
    canale_ = std::exchange(altro.canale_, -1);
    pidfd_ = std::exchange(altro.pidfd_, false);
  }
  return *this;
}

ProcessoOsservato::~ProcessoOsservato() { lascia(); }

void ProcessoOsservato::lascia() {
  if (canale_ < 0) return;
  if (pidfd_)
    lasciaAlMietitore(pid_, canale_);
  else
    close(canale_);  // the thread that waits for it reaps it all the same
  canale_ = -1;
  pid_ = -1;
}

ProcessoOsservato ProcessoOsservato::avvia(const std::string& eseguibile, const std::vector<std::string>& argomenti,
                                           bool cercaNelPath) {
  const RigaComando comando(eseguibile, argomenti);
  const bool conPidfd = pidfdAmmessi && kernelConPidfd();
  int coppia[2] = {-1, -1};
  if (!conPidfd && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, coppia) != 0) return {};
  const pid_t pid = avviaProcesso(comando, cercaNelPath);
  if (pid < 0) {
    if (!conPidfd) {
      close(coppia[0]);
      close(coppia[1]);
    }
    return {};
  }
  if (conPidfd) {
    const int pidfd = apriPidfd(pid);
    if (pidfd >= 0) return ProcessoOsservato(pid, pidfd, true);
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, coppia) != 0) {
      // No descriptor left to watch it with: it runs unwatched, and is told
      // as not opened.
      lasciaAlMietitore(pid, -1);
      return {};
    }
  }
  if (!osservaConThread(pid, coppia[0], coppia[1])) {
    lasciaAlMietitore(pid, -1);
    return {};
  }
  return ProcessoOsservato(pid, coppia[0], false);
}

bool ProcessoOsservato::leggiFallimento() {
  if (!avviato()) return true;
  int esito = kInterrotto;
  if (pidfd_) {
    if (!miete(pid_, canale_, true, &esito)) esito = kInterrotto;
  } else {
    ssize_t letti;
    while ((letti = read(canale_, &esito, sizeof esito)) < 0 && errno == EINTR) {
    }
    if (letti != static_cast<ssize_t>(sizeof esito)) esito = kInterrotto;
  }
  close(canale_);
  canale_ = -1;
  pid_ = -1;
  return esito != 0 && esito != kInterrotto;
}

bool avviaProgramma(const std::string& eseguibile, const std::vector<std::string>& argomenti) {
  const RigaComando comando(eseguibile, argomenti);
  const pid_t pid = avviaProcesso(comando, false);
  if (pid < 0) return false;
  // A child of ours is waited for by its id: it cannot be reused until reaped.
  lasciaAlMietitore(pid, -1);
  return true;
}

ProcessoOsservato avviaOsservato(const std::string& eseguibile, const std::vector<std::string>& argomenti) {
  return ProcessoOsservato::avvia(eseguibile, argomenti, false);
}

ProcessoOsservato apriConApplicazionePredefinita(const std::string& percorso) {
  return ProcessoOsservato::avvia("xdg-open", {percorso}, true);
}

void usaPidfd(bool usa) { pidfdAmmessi = usa; }

}  // namespace piattaforma
