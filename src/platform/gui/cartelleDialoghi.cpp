/*
 * Gives each kind of file its own starting folder. cartellaIniziale passes cartellaDiPartenza the
 * documents folder and the home folder as fallbacks, and each chooser hands its result to
 * ricordaScelta, flagged true only for a folder pick.
 */
#include "platform/gui/cartelleDialoghi.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/gui/testiQt.h"

namespace piattaforma {

std::string cartellaIniziale(TipoDialogo tipo) {
  // Both fallback folders are converted from Qt paths on every call.
  return cartellaDiPartenza(
      tipo, percorsoDaQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
      percorsoDaQt(QDir::homePath()));
}

std::string scegliFileDaAprire(TipoDialogo tipo, const std::vector<FiltroFile>& filtri) {
  const std::string scelto = dialoghi().apriFile(filtri, cartellaIniziale(tipo));
  // This runs after the dialog closes, so the next dialog of this kind starts from the new choice.
  ricordaScelta(tipo, scelto, false);
  return scelto;
}

std::string scegliFileDaSalvare(TipoDialogo tipo, const std::vector<FiltroFile>& filtri,
                                const std::string& estensionePredefinita) {
  const std::string scelto = dialoghi().salvaFile(filtri, cartellaIniziale(tipo), estensionePredefinita);
  ricordaScelta(tipo, scelto, false);
  return scelto;
}

std::string scegliCartellaPer(TipoDialogo tipo) {
  const std::string scelta = dialoghi().scegliCartella(cartellaIniziale(tipo));
  ricordaScelta(tipo, scelta, true);
  return scelta;
}

}  // namespace piattaforma
