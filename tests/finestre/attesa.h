#pragma once
// Waiting in a window test for a state, never for a time alone: the pending
// events are handled until the condition holds, and the wait fails once a
// limit has passed that no machine, however busy, comes near.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>
#include <functional>

// How long a state a test waits for may take to come.
constexpr int kLimiteAttesaMs = 20000;

// Handles the pending events until the condition holds; false once the
// limit has passed without it.
inline bool aspettaChe(const std::function<bool()>& condizione, int limiteMs = kLimiteAttesaMs) {
  const QDeadlineTimer scadenza(limiteMs);
  for (;;) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (condizione()) return true;
    if (scadenza.hasExpired()) return false;
    // Lets timers come due and other threads post what they have.
    QTest::qWait(2);
  }
}
