#pragma once
// Waiting for a state of the windows: the pending events are handled until
// the state comes, never for a time alone. The deadline only ends a wait for
// a state that never comes, which fails the test that asked for it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

// Handles the events until stato() holds: true when it does, false when it
// still does not at the deadline.
template <typename Stato>
bool attendi(Stato stato, int limiteMs = 20000) {
  QDeadlineTimer scadenza(limiteMs);
  QCoreApplication::processEvents();
  while (!stato()) {
    if (scadenza.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}
