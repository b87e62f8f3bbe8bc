#pragma once
// A window the user asked for comes up in front and takes the keyboard.
class QWidget;

namespace piattaforma {

// Shows the window, brings it to the front and activates it: its focus
// widget (else the first control of its tab chain) gets the keys. The
// activation is asked for after the showing, because a window manager maps a
// new tool window without activating it.
void mostraInPrimoPiano(QWidget* finestra);

}  // namespace piattaforma
