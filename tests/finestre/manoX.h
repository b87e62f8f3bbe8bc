#pragma once
// The user's hand through the X server. The pointer's moves, the presses and
// releases of its buttons, the wheel (buttons 4 and 5) and the keys are made
// up by the XTest extension on a connection of this object's own to
// $DISPLAY: the X server routes them to the program's windows as it routes a
// real hand's (the window under the pointer, the grab of a press or of an
// open drop-down, the window with the input focus), and Qt takes them from
// the server as it takes any. Nothing is handed to a widget in the process.
//
// Every step waits until Qt has handed what was sent to one of the
// program's windows and the events pending are handled, or fails the test
// once a generous limit has passed: it never waits for a time alone. A
// test then waits for the state it expects with aspetta().
//
// Only on Qt's X platform, built with XTest: a test starts with
// MANO_X_O_SALTA(), which skips it elsewhere (on the headless platform it is
// reported skipped; the X runs fail on a skip).
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QWidget>
#include <Qt>
#include <functional>
#include <memory>
#include <string>

#include "finestre/attesa.h"

class ManoX {
 public:
  // How long a step, or a state a test waits for, may take before it fails.
  static constexpr int kLimiteMs = kLimiteAttesaMs;

  // Whether the hand can be used here; otherwise why not.
  static bool disponibile(std::string* perche);

  ManoX();
  ~ManoX();
  ManoX(const ManoX&) = delete;
  ManoX& operator=(const ManoX&) = delete;

  // Whether the connection to the X server is open (a failure says why not).
  bool pronta() const;

  // The window shown, placed, known to the X server where Qt knows it, and
  // with the X input focus, as after the user's click on its title.
  ::testing::AssertionResult davanti(QWidget* finestra);

  // The pointer over a point of a widget (by default its centre).
  ::testing::AssertionResult muovi(QWidget* w);
  ::testing::AssertionResult muovi(QWidget* w, QPoint locale);
  // A button pressed, or released, where the pointer is.
  ::testing::AssertionResult premi(Qt::MouseButton pulsante = Qt::LeftButton);
  ::testing::AssertionResult rilascia(Qt::MouseButton pulsante = Qt::LeftButton);
  // The pointer moved there, then a press and a release sent together.
  ::testing::AssertionResult clic(QWidget* w);
  ::testing::AssertionResult clic(QWidget* w, QPoint locale);
  // Press, release, press, release, sent to the server at once: well
  // within the double-click time, however busy the machine.
  ::testing::AssertionResult doppioClic(QWidget* w, QPoint locale);
  // The wheel turned by notches over the centre of a widget (negative:
  // towards the user, down a list).
  ::testing::AssertionResult rotella(QWidget* w, int scatti);

  // A key pressed and released, with its modifiers held down meanwhile:
  // Tab, Backtab, Return, Enter, Escape, Space, Delete, Backspace, the
  // arrows, Home, End, PageUp, PageDown, F1 to F12, letters and digits.
  ::testing::AssertionResult tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
  // Typed key by key: letters, digits and the signs of the keyboard (",",
  // ".", "-", "/" ...), with Shift where the keyboard needs it.
  ::testing::AssertionResult scrivi(const QString& testo);
  // A field clicked, its text selected whole (Ctrl+A) and typed over, the
  // keys left in it.
  ::testing::AssertionResult sostituisci(QWidget* campo, const QString& testo);

  // aspettaChe (attesa.h).
  static bool aspetta(const std::function<bool()>& condizione, int limiteMs = kLimiteMs);

 private:
  ::testing::AssertionResult clic(QWidget* w, QPoint locale, int volte);
  struct Stato;
  std::unique_ptr<Stato> s_;
};

// At the start of a test that uses the hand: skipped where it cannot be used.
#define MANO_X_O_SALTA()                                      \
  do {                                                        \
    std::string perche_;                                      \
    if (!ManoX::disponibile(&perche_)) GTEST_SKIP() << perche_; \
  } while (0)
