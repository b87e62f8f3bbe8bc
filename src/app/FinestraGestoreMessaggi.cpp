#include "app/FinestraGestoreMessaggi.h"

#include <string>

#include "addon/classTotale.h"
#include "app/FinestraTotale.h"
#include "app/aperturaFile.h"
#include "common/gestoreMessaggi.h"
#include "platform/apritoreFile.h"
#include "platform/dialoghi.h"
#include "platform/gui/osservatoreProcesso.h"

FinestraGestoreMessaggi::FinestraGestoreMessaggi(FinestraTotale* finestra)
    : finestraPrincipale(finestra), messaggi(finestra->modello->messaggi) {}

void FinestraGestoreMessaggi::mostraMessaggi() {
  if (!messaggi || mostrando_) return;
  mostrando_ = true;
  // The length is read again before every box; the texts are copied, because
  // a message queued meanwhile may move the lists.
  for (size_t i = 0; i < messaggi->testi.size(); ++i) {
    const std::string testo = messaggi->testi[i];
    const std::string titolo = i < messaggi->titoli.size() ? messaggi->titoli[i] : std::string();
    piattaforma::dialoghi().messaggio(testo, titolo, piattaforma::Pulsanti::Ok, piattaforma::Icona::Informazione);
  }
  svuota();
  mostrando_ = false;
}

void FinestraGestoreMessaggi::apriFileSegnalando(const std::string& percorso) {
  piattaforma::OsservatoreProcesso::osserva(piattaforma::apritoreFile().apri(percorso), finestraPrincipale,
                                            [this, percorso](bool fallito) {
                                              if (!fallito) return;
                                              segnalaAperturaNonRiuscita(finestraPrincipale->modello, percorso);
                                              mostraMessaggi();
                                            });
}

void FinestraGestoreMessaggi::svuota() {
  if (!messaggi) return;
  messaggi->testi.clear();
  messaggi->titoli.clear();
  messaggi->tipi.clear();
}
