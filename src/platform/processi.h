#pragma once
// Starting other programs: always directly, with an argument list, never
// through a shell, so no text can become a command.
#include <sys/types.h>

#include <string>
#include <vector>

namespace piattaforma {

// Starts the program at an absolute path with the given arguments, detached
// (the program does not wait for it and leaves no zombie behind). True when
// the program was started.
bool avviaProgramma(const std::string& eseguibile, const std::vector<std::string>& argomenti);

// A program started in the background and watched to its end without anyone
// waiting for it: a watcher process, a child of ours, waits for the program
// and reports how it ended through a pipe. The read end (canale) becomes
// readable once the program has ended or could not be started; an event loop
// watches it and then calls leggiFallimento. Move-only; owns the pipe and the
// watcher.
class ProcessoOsservato {
 public:
  // Nothing started: counts as failed.
  ProcessoOsservato() = default;
  // Takes over the read end of the report pipe and the watcher's process id.
  ProcessoOsservato(int canale, pid_t sorvegliante) : canale_(canale), sorvegliante_(sorvegliante) {}
  ProcessoOsservato(ProcessoOsservato&& altro) noexcept;
  ProcessoOsservato& operator=(ProcessoOsservato&& altro) noexcept;
  ProcessoOsservato(const ProcessoOsservato&) = delete;
  ProcessoOsservato& operator=(const ProcessoOsservato&) = delete;
  // Dropped before its end is read: the watcher is ended (once it has
  // started the program) and reaped; the program itself goes on.
  ~ProcessoOsservato();

  // A program that has already ended, well or not; for openers that start
  // nothing.
  static ProcessoOsservato concluso(bool riuscito);

  // False when nothing could be started at all.
  bool avviato() const { return canale_ >= 0; }
  // The descriptor to watch for reading; -1 when nothing was started.
  int canale() const { return canale_; }

  // Once the channel is readable (it blocks until then): reads the report,
  // reaps the watcher and closes the channel. True when the program ended
  // with a status other than 0 or could not be started (also when nothing
  // was started). A program ended by a signal was ended from outside and does
  // not count as failed, nor does a watcher that ended without a report.
  bool leggiFallimento();

 private:
  // Reaps the watcher (ending it first when `termina`) and closes the channel.
  void chiudi(bool termina);

  int canale_ = -1;
  pid_t sorvegliante_ = -1;
};

// Starts the program at an absolute path with the given arguments and
// watches it to its end. Returns at once.
ProcessoOsservato avviaOsservato(const std::string& eseguibile, const std::vector<std::string>& argomenti);

// Opens a file or folder with the user's default application: xdg-open, found
// on the PATH, with the path as its one argument, watched to its end. Returns
// at once; xdg-open ends with an error when it finds no application for the
// file, and may keep running as long as the viewer it started.
ProcessoOsservato apriConApplicazionePredefinita(const std::string& percorso);

}  // namespace piattaforma
