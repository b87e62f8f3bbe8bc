#pragma once
// A click that takes the keys from a field being edited. Qt gives the focus
// to the control clicked before it hands it the press, so the field stores
// its text (PerditaFuoco) while the press is on its way. When the field
// refuses its value, that press stops there: a button does not start its
// command, a drop-down list does not open, and the user acts on the message
// first. Only that press is held back, and only before it reaches its
// control: the hold-back ends with it, at any release in its window or at
// the next press the window system hands that window, whichever comes
// first. A refusal raised otherwise (Tab, a page hidden by a click on its
// tab, a command that stores the field itself) holds back nothing: such a
// command compares the refusals itself. Once the message is answered, the
// keys come back to the field that refused
// (PerditaFuoco::riportaITastiAlCampo).
// Every press, its moves and its release reach the control the user pressed,
// as Qt delivers them: a field's store never rebuilds what lies under a
// click (a name renames its entry of the list where it stands, the other
// stores refill the controls they show).

namespace piattaforma {

// Puts the rule in place for the whole program, once; asking again does
// nothing.
void seguiIClicCheLascianoUnCampo();

// A field refused its value. Inside the field's handler run by a click's
// focus change, the press of that click reaches no button and no drop-down
// list; elsewhere it does nothing.
void fermaIlClicCheHaLasciatoIlCampo();

}  // namespace piattaforma
