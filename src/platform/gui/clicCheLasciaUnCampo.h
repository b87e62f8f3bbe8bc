#pragma once
// A click that takes the keys from a field being edited. Qt gives the focus
// to the control clicked before it hands it the press, so the field stores
// its text (PerditaFuoco) while the press is on its way:
// - When the field refuses its value, that press stops there: a button does
//   not start its command, and the user acts on the message first. Only that
//   press is held back, and only before it reaches its control: the hold-back
//   ends with it, at any release in its window or at the next press there,
//   whichever comes first. A refusal raised otherwise (Tab, a page hidden by
//   a click on its tab, a command that stores the field itself) holds back
//   nothing: such a command compares the refusals itself.
// - When the store rebuilt the panel that held the control clicked, the
//   press, and the moves and the release that follow it, go to the control
//   that took its place at that point (the same control of the new panel),
//   so one click does its job. A control gone with nothing in its place
//   takes the press as before: nothing happens.

namespace piattaforma {

// Puts both rules in place for the whole program, once; asking again does
// nothing.
void seguiIClicCheLascianoUnCampo();

// A field refused its value. Inside the field's handler run by a click's
// focus change, the press of that click reaches no button; elsewhere it
// does nothing.
void fermaIlClicCheHaLasciatoIlCampo();

}  // namespace piattaforma
