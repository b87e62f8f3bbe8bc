#include "addon/classTotale.h"

#include "app/LanciatoreAggiornamenti.h"
#include "common/funzioniTesto.h"
#include "platform/percorsi.h"

classTotale* totaleGlobale = nullptr;

namespace {
// A folder that ends with the build output folder of the Windows project
// loses it, so a developer's build finds the program folder's files.
std::string senzaBinDebug(const std::string& cartella) {
  const std::string coda = piattaforma::unisciPercorso("bin", "Debug");
  const std::string fine = std::string(1, piattaforma::SEPARATORE) + coda;
  if (cartella.size() >= fine.size() &&
      cartella.compare(cartella.size() - fine.size(), fine.size(), fine) == 0)
    return cartella.substr(0, cartella.size() - fine.size());
  return cartella;
}
}  // namespace

classTotale::classTotale() {
  versioneProgramma = "1.0";
  impostaCartelle();
  lanciatoreAggiornamenti = new LanciatoreAggiornamenti(cartellaDati, cartellaProgramma);
}

std::string nomeFileProgramma() { return piattaforma::percorsoEseguibile(); }

int versioneWindows() { return piattaforma::versioneWindowsMaggiore(); }

std::string classTotale::trovaCartellaProgramma() { return piattaforma::cartellaEseguibile(); }

std::string classTotale::trovaCartellaDati() {
  if (versioneWindows() > 5) {
    const std::string locale = piattaforma::cartellaDatiLocali();
    if (!locale.empty()) return piattaforma::unisciPercorso(locale, "Veltaro");
  }
  return trovaCartellaProgramma();
}

void classTotale::impostaCartelle() {
  cartellaProgramma = senzaBinDebug(trovaCartellaProgramma());
  cartellaDati = senzaBinDebug(trovaCartellaDati());
}

bool classTotale::esisteImpostazione(std::string nome) {
  for (const auto& i : impostazioni)
    if (i.nome == nome) return true;
  return false;
}

classImpostazione classTotale::leggiImpostazione(std::string nome) {
  for (const auto& i : impostazioni)
    if (i.nome == nome) {
      classImpostazione copia = i;
      copia.valore = sostituisciTutto("\n", "\xA7lb", copia.valore);
      return copia;
    }
  return classImpostazione();
}
