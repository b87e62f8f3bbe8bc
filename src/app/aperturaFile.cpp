#include "app/aperturaFile.h"

#include "addon/classTotale.h"
#include "platform/file.h"
#include "platform/processi.h"

void segnalaAperturaNonRiuscita(classTotale* totale, const std::string& percorso) {
  if (!totale) return;
  const char* chiave = piattaforma::isFile(percorso) ? "APERTURA_FILE_NON_RIUSCITA" : "APERTURA_FILE_INESISTENTE";
  totale->accoda(totale->traduci(chiave) + "\n" + percorso, "CF_ATTENZIONE", 1);
}

bool avviaProgrammaSegnalando(classTotale* totale, const std::string& eseguibile,
                              const std::vector<std::string>& argomenti) {
  if (piattaforma::avviaProgramma(eseguibile, argomenti)) return true;
  if (totale) totale->accoda(totale->traduci("AVVIO_PROGRAMMA_NON_RIUSCITO") + "\n" + eseguibile, "CF_ATTENZIONE", 1);
  return false;
}
