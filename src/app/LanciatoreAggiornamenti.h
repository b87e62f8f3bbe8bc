#pragma once
// Knows where the updater and the updates folder are, tells from the command
// line whether the updater started the program, and starts the updater.
#include <string>

class LanciatoreAggiornamenti {
 public:
  std::string parametri;              // handed to the launcher executable
  std::string cartellaUpdater;        // <parent of the program folder>/morvaxUpdater
  std::string cartellaAggiornamenti;  // <data root>/Aggiornamenti
  std::string nomeCartellaProgramma;  // the program folder's own name
  bool avviatoDaUpdater = false;
  bool cloudRestore = false;

  LanciatoreAggiornamenti(const std::string& cartellaDati, const std::string& cartellaProgramma);

  // Strips a leading "updater" and then a leading "cloudRestore" from the
  // command-line text and remembers which were there.
  void analizzaRigaComando(std::string& rigaComando);

  // Writes the launcher's note and starts the launcher; true when it started.
  bool avviaAggiornamento();

  bool getCloudRestore() const { return cloudRestore; }
  static bool isFileAggiornamento(const std::string& percorso);

  // The launcher executable's full path.
  std::string percorsoLauncher() const;
};

// The job-order path named by what is left of the command line: after the
// updater's key " commessa=" when it is there, a quoted path up to its closing
// quote, otherwise the whole text. Empty when the text names nothing.
std::string percorsoCommessaDaRigaComando(const std::string& resto);
