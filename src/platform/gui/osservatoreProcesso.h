#pragma once
// Watching a program started in the background from the event loop: nothing
// waits for it, and its end is told whenever it comes.
#include <QObject>
#include <functional>

#include "platform/processi.h"

class QSocketNotifier;

namespace piattaforma {

class OsservatoreProcesso : public QObject {
  Q_OBJECT

 public:
  // Runs alTermine once, from the event loop, when the program has ended,
  // with true when it failed (ProcessoOsservato::leggiFallimento); at once, with
  // true, when nothing was started. The watcher is a child of padre and ends
  // with it, then without calling back (the program goes on). Null when
  // nothing was started.
  static OsservatoreProcesso* osserva(ProcessoOsservato processo, QObject* padre,
                                      std::function<void(bool fallito)> alTermine);
  ~OsservatoreProcesso() override;

 private:
  OsservatoreProcesso(ProcessoOsservato processo, QObject* padre, std::function<void(bool)> alTermine);
  void concludi();

  ProcessoOsservato processo_;
  std::function<void(bool)> alTermine_;
  QSocketNotifier* notifica_ = nullptr;
};

}  // namespace piattaforma
