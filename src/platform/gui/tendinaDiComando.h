#pragma once
// A drop-down list whose choice runs a command (adds a window/door) rather
// than setting a value. It runs only by a choice the user makes in its open
// list: a click on an entry, or Enter on the entry highlighted there. The
// wheel over it chooses nothing, whatever came before: the wheel goes on to
// what holds it. A key on the closed box chooses nothing either: Down,
// Alt+Down, Alt+Up, F4 and Space open the list; the keys that would step
// through its entries or find one by its letters do nothing. Left to Qt, one
// notch or one arrow key on the closed box runs the command.

class QComboBox;

namespace piattaforma {

// Gives the list that rule; the rule goes with it.
void tendinaDiComando(QComboBox* tendina);

}  // namespace piattaforma
