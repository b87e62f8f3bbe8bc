#pragma once
// Turns the message queue into message boxes. Loaders, writers and checks only
// queue what the user must see; after each command the acting window asks
// this object to show the whole queue. It has no window of its own: its boxes
// belong to the main window and are modal to it, so no second command can
// start while a box is open.
#include <string>

class FinestraTotale;
class gestoreMessaggi;

class FinestraGestoreMessaggi {
 public:
  explicit FinestraGestoreMessaggi(FinestraTotale* finestraPrincipale);

  // One box per queued message, in arrival order (text, caption, OK button,
  // information icon, whatever the kind), then the queue is emptied. A
  // message queued while a box is open is shown in the same call; a call
  // made while a box is open (from that box's event loop) leaves the queue
  // to the running one.
  void mostraMessaggi();
  // Opens the file with the installed opener and returns at once. When the
  // opener cannot be started, at once, or ends with an error, whenever that
  // is, the warning that names the file is queued and the queue shown. The
  // watch belongs to the main window.
  void apriFileSegnalando(const std::string& percorso);
  // Empties the texts, captions and kinds of the queue.
  void svuota();

  FinestraTotale* finestraPrincipale = nullptr;
  gestoreMessaggi* messaggi = nullptr;

 private:
  bool mostrando_ = false;
};
