/*
 * Finds the updates folder under the data root and the updater folder beside the program folder,
 * reads the updater's markers off the front of the command line, and starts the launcher after
 * leaving it a note with the launcher's own path and parameters. The constructor sets the folders
 * that the other methods read. analizzaRigaComando sets avviatoDaUpdater, and while that is set
 * avviaAggiornamento starts nothing.
 */
#include "app/LanciatoreAggiornamenti.h"

#include <cstdio>

#include "common/funzioniTesto.h"
#include "platform/file.h"
#include "platform/percorsi.h"
#include "platform/processi.h"

LanciatoreAggiornamenti::LanciatoreAggiornamenti(const std::string& cartellaDati,
                                                 const std::string& cartellaProgramma) {
  cartellaAggiornamenti = piattaforma::unisciPercorso(cartellaDati, "Aggiornamenti");
  // The last separator splits the program folder: with separator \, C:\Prog\Veltaro gives the
  // parent C:\Prog and the own name Veltaro, and a path without a separator is used as both.
  const size_t p = cartellaProgramma.find_last_of(piattaforma::SEPARATORE);
  const std::string genitore = p == std::string::npos ? cartellaProgramma : cartellaProgramma.substr(0, p);
  cartellaUpdater = piattaforma::unisciPercorso(genitore, "morvaxUpdater");
  nomeCartellaProgramma = p == std::string::npos ? cartellaProgramma : cartellaProgramma.substr(p + 1);
}

void LanciatoreAggiornamenti::analizzaRigaComando(std::string& rigaComando) {
  const std::string updater = "updater";
  const std::string ripristino = "cloudRestore";
  // Only the very start counts: "updatercloudRestore x" loses both words and leaves " x", and
  // "cloudRestore" alone also marks the start as the updater's.
  avviatoDaUpdater = rigaComando.size() >= updater.size() && rigaComando.compare(0, updater.size(), updater) == 0;
  if (avviatoDaUpdater) rigaComando.erase(0, updater.size());
  cloudRestore = rigaComando.size() >= ripristino.size() &&
                 rigaComando.compare(0, ripristino.size(), ripristino) == 0;
  if (cloudRestore) {
    avviatoDaUpdater = true;
    rigaComando.erase(0, ripristino.size());
  }
}

std::string LanciatoreAggiornamenti::percorsoLauncher() const {
  return piattaforma::unisciPercorso(cartellaUpdater, "morvaxLauncher.exe");
}

bool LanciatoreAggiornamenti::avviaAggiornamento() {
  const std::string launcher = percorsoLauncher();
  // When the updater started the program or no launcher file is there, nothing is written or
  // started.
  if (avviatoDaUpdater || !piattaforma::isFile(launcher)) return false;
  // The note for the updater: the launcher's path followed by its parameters.
  const std::string nota = piattaforma::unisciPercorso(cartellaAggiornamenti, "gestoreFile.log");
  // A note that cannot be opened is skipped, and the launcher is still started.
  if (FILE* f = std::fopen(piattaforma::percorsoDiSistema(nota).c_str(), "wb")) {
    const std::string testo = launcher + parametri;
    std::fwrite(testo.data(), 1, testo.size(), f);
    std::fclose(f);
  }
  // The parameter text is a command line for the launcher: its blank-separated
  // words are its arguments.
  std::vector<std::string> argomenti;
  dividiCarattere(parametri, argomenti, ' ', true);
  return piattaforma::avviaProgramma(launcher, argomenti);
}

bool LanciatoreAggiornamenti::isFileAggiornamento(const std::string& percorso) {
  return piattaforma::nomeDi(percorso).rfind("aggiornamento_", 0) == 0;
}

std::string percorsoCommessaDaRigaComando(const std::string& resto) {
  std::string testo = resto;
  const std::string chiave = " commessa=";
  // Both " commessa=" and "commessa=" without its blank are removed: ' commessa="C:\a b\x.vcm" z'
  // leaves '"C:\a b\x.vcm" z', which gives C:\a b\x.vcm.
  if (testo.compare(0, chiave.size(), chiave) == 0)
    testo.erase(0, chiave.size());
  else if (testo.compare(0, chiave.size() - 1, chiave.substr(1)) == 0)
    testo.erase(0, chiave.size() - 1);
  if (!testo.empty() && testo[0] == '"') {
    const size_t chiusa = testo.find('"', 1);
    // Without a closing quote the path runs to the end of the text, and the text after a closing
    // quote is dropped.
    return testo.substr(1, chiusa == std::string::npos ? std::string::npos : chiusa - 1);
  }
  eliminaSpaziEsterni(testo);
  return testo;
}
