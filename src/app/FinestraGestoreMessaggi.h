#pragma once
// Turns the message queue into message boxes. Loaders, writers and checks only
// queue what the user must see; after each command the acting window asks
// this object to show the whole queue. It has no window of its own: its boxes
// belong to the main window and are modal to it, so no second command can
// start while a box is open. Messages that come when the user did not just
// act are notices beside the main window instead, which block nothing and
// take no keys.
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
  // The same for messages that come when the user did not just act (an
  // opener that failed a while after the click): each is a notice that takes
  // neither the keyboard nor the focus and stays until the user closes it, so
  // what the user is typing goes on into its field. While the boxes of
  // mostraMessaggi are open, the queue is left to them.
  void mostraMessaggiSenzaFuoco();
  // Opens the file with the installed opener and returns at once. When the
  // opener cannot be started, the warning that names the file is queued and
  // the queue shown, as after any command; when the opener ends with an
  // error, whenever that is, the warning is queued and the queue shown
  // without taking the keyboard. The warning names the file by nome when
  // one is given (see segnalaAperturaNonRiuscita). The watch belongs to the
  // main window.
  void apriFileSegnalando(const std::string& percorso, const std::string& nome = std::string());
  // Empties the texts, captions and kinds of the queue.
  void svuota();

  FinestraTotale* finestraPrincipale = nullptr;
  gestoreMessaggi* messaggi = nullptr;

 private:
  void mostra(bool senzaFuoco);

  bool mostrando_ = false;
};
