#pragma once
// Turns the message queue into message boxes. Loaders, writers and checks only
// queue what the user must see; after each command the acting window asks
// this object to show the whole queue. It has no window of its own: its boxes
// belong to the main window and are modal to it, so no second command can
// start while a box is open.
class FinestraTotale;
class gestoreMessaggi;

class FinestraGestoreMessaggi {
 public:
  explicit FinestraGestoreMessaggi(FinestraTotale* finestraPrincipale);

  // One box per queued message, in arrival order (text, caption, OK button,
  // information icon, whatever the kind), then the queue is emptied. A
  // message queued while a box is open is shown in the same call.
  void mostraMessaggi();
  // Empties the texts, captions and kinds of the queue.
  void svuota();

  FinestraTotale* finestraPrincipale = nullptr;
  gestoreMessaggi* messaggi = nullptr;
};
