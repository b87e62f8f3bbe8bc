#pragma once
// The mouse wheel and the controls whose value it turns (a drop-down list, a
// spin box, a slider, the tabs of a tab sheet): such a control takes the
// wheel only while it holds the keyboard focus and the user's own last click
// or key went to it: a click on it or on its drop-down list, the Tab the
// user pressed that brought it the keys (tabs take the focus from Tab only),
// a key pressed while it had them. A focus that Qt or the program hands over
// never counts: the keys a window hands its first control as it comes up,
// those moved on from a page hidden or a panel rebuilt (which Qt gives with
// the reason of Tab), those given back after a pop-up or another window.
// Otherwise the wheel goes on to what holds the control (its panel, the page,
// a scroll area, which scrolls), as over a label, and turning it never gives
// the control the focus. Left to Qt, a list or a spin box takes the focus
// from the wheel and turns with it: a user scrolling past it changed the
// value it stores without meaning to; tabs turned under the wheel changed the
// page and hid the field being typed into. A scroll bar keeps the wheel: it
// moves only the view. A drop-down list that runs a command never turns with
// the wheel (tendinaDiComando.h).

namespace piattaforma {

// Puts the rule in place for the whole program, once: every such control of
// every window, those built already and those built later. The main window
// asks for it when it is built; asking again does nothing.
void rotellaSoloConIlFuoco();

}  // namespace piattaforma
