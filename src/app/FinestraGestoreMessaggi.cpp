#include "app/FinestraGestoreMessaggi.h"

#include <string>
#include <utility>

#include "addon/classTotale.h"
#include "app/FinestraTotale.h"
#include "app/aperturaFile.h"
#include "common/gestoreMessaggi.h"
#include "platform/apritoreFile.h"
#include "platform/dialoghi.h"
#include "platform/gui/osservatoreProcesso.h"

FinestraGestoreMessaggi::FinestraGestoreMessaggi(FinestraTotale* finestra)
    : finestraPrincipale(finestra), messaggi(finestra->modello->messaggi) {}

void FinestraGestoreMessaggi::mostraMessaggi() { mostra(false); }

void FinestraGestoreMessaggi::mostraMessaggiSenzaFuoco() { mostra(true); }

void FinestraGestoreMessaggi::mostra(bool senzaFuoco) {
  if (!messaggi || mostrando_) return;
  mostrando_ = true;
  // The length is read again before every box; the texts are copied, because
  // a message queued meanwhile may move the lists.
  for (size_t i = 0; i < messaggi->testi.size(); ++i) {
    const std::string testo = messaggi->testi[i];
    const std::string titolo = i < messaggi->titoli.size() ? messaggi->titoli[i] : std::string();
    if (senzaFuoco)
      piattaforma::dialoghi().avvisoSenzaFuoco(testo, titolo, piattaforma::Icona::Informazione);
    else
      piattaforma::dialoghi().messaggio(testo, titolo, piattaforma::Pulsanti::Ok, piattaforma::Icona::Informazione);
  }
  svuota();
  mostrando_ = false;
}

void FinestraGestoreMessaggi::apriFileSegnalando(const std::string& percorso, const std::string& nome) {
  piattaforma::ProcessoOsservato apritore = piattaforma::apritoreFile().apri(percorso);
  if (!apritore.avviato()) {
    // Told in answer to the click, as any command's messages are.
    segnalaAperturaNonRiuscita(finestraPrincipale->modello, percorso, nome);
    mostraMessaggi();
    return;
  }
  // Told from the event loop whenever the opener ends: the user may be
  // typing elsewhere by then.
  piattaforma::OsservatoreProcesso::osserva(std::move(apritore), finestraPrincipale,
                                          [this, percorso, nome](bool fallito) {
    if (!fallito) return;
    segnalaAperturaNonRiuscita(finestraPrincipale->modello, percorso, nome);
    mostraMessaggiSenzaFuoco();
  });
}

void FinestraGestoreMessaggi::svuota() {
  if (!messaggi) return;
  messaggi->testi.clear();
  messaggi->titoli.clear();
  messaggi->tipi.clear();
}
