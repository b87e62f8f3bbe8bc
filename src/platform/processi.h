#pragma once
// Starting other programs: always directly, with an argument list, never
// through a shell, so no text can become a command. A program started here
// is a new process of its own from its first instruction (posix_spawn): it
// never runs as a copy of this program, it leads a session of its own, and
// it inherits no descriptor beyond 0, 1 and 2 and no blocked or ignored
// signal. It outlives this program; no process of ours stays behind to wait
// for it, and once it ends it leaves no zombie.
#include <sys/types.h>

#include <string>
#include <vector>

namespace piattaforma {

// Starts the program at an absolute path with the given arguments, detached
// (nothing waits for it here). True when the program was started.
bool avviaProgramma(const std::string& eseguibile, const std::vector<std::string>& argomenti);

// A program started in the background and watched to its end without anyone
// waiting for it. The channel becomes readable once the program has ended;
// an event loop watches it and then calls leggiFallimento. Move-only.
//
// The program is a child of ours. The channel is a pidfd of it (Linux 5.3
// and later); on a kernel without pidfds a thread of ours waits for the child
// and reports its end through a socket, which then is the channel.
class ProcessoOsservato {
 public:
  // Nothing started: counts as failed.
  ProcessoOsservato() = default;
  ProcessoOsservato(ProcessoOsservato&& altro) noexcept;
  ProcessoOsservato& operator=(ProcessoOsservato&& altro) noexcept;
  ProcessoOsservato(const ProcessoOsservato&) = delete;
  ProcessoOsservato& operator=(const ProcessoOsservato&) = delete;
  // Dropped before its end was read: the program goes on, nothing reports
  // its end, and it is reaped when it comes.
  ~ProcessoOsservato();

  // False when nothing could be started at all.
  bool avviato() const { return canale_ >= 0; }
  // The descriptor to watch for reading; -1 when nothing was started.
  int canale() const { return canale_; }

  // Once the channel is readable (it blocks until then): reaps the program
  // and closes the channel. True when the program ended with a status other
  // than 0, and when nothing was started. A program ended by a signal was
  // ended from outside and does not count as failed.
  bool leggiFallimento();

 private:
  friend ProcessoOsservato avviaOsservato(const std::string&, const std::vector<std::string>&);
  friend ProcessoOsservato apriConApplicazionePredefinita(const std::string&);
  ProcessoOsservato(pid_t pid, int canale, bool pidfd) : pid_(pid), canale_(canale), pidfd_(pidfd) {}
  static ProcessoOsservato avvia(const std::string& eseguibile, const std::vector<std::string>& argomenti,
                                 bool cercaNelPath);
  // Leaves the program to end on its own: nothing will read its end.
  void lascia();

  pid_t pid_ = -1;
  int canale_ = -1;
  bool pidfd_ = false;
};

// Starts the program at an absolute path with the given arguments and
// watches it to its end. Returns at once.
ProcessoOsservato avviaOsservato(const std::string& eseguibile, const std::vector<std::string>& argomenti);

// Opens a file or folder with the user's default application: xdg-open, found
// on the PATH, with the path as its one argument, watched to its end. Returns
// at once; xdg-open ends with an error when it finds no application for the
// file, and may keep running as long as the viewer it started.
ProcessoOsservato apriConApplicazionePredefinita(const std::string& percorso);

// Watch programs started from now on as on a kernel without pidfds (false),
// or with them when the kernel has them (true, the default). For tests of
// the other way of watching.
void usaPidfd(bool usa);

}  // namespace piattaforma
