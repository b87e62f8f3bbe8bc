#pragma once
// Openers for tests that really run: shell scripts standing in for xdg-open,
// started and watched as the system's opener is, with the file as their one
// argument. Installed for its lifetime; each opening takes the next script
// of the list, the last one again when the list is over.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/apritoreFile.h"
#include "support/cartellaTemporanea.h"
#include "support/processiProva.h"

// An executable shell script under the folder, with that body.
inline std::string scriviScript(const CartellaTemporanea& cartella, const std::string& nome,
                                const std::string& corpo) {
  const std::string percorso = cartella.scrivi(nome, "#!/bin/sh\n" + corpo + "\n");
  std::filesystem::permissions(percorso, std::filesystem::perms::owner_all);
  return percorso;
}

class ApritoreScript : public piattaforma::ApritoreFile {
 public:
  explicit ApritoreScript(std::vector<std::string> script) : script_(std::move(script)) {
    piattaforma::impostaApritoreFile(this);
  }
  ~ApritoreScript() override { piattaforma::impostaApritoreFile(nullptr); }

  piattaforma::ProcessoOsservato apri(const std::string& percorso) override {
    const std::string& script = script_[std::min(aperti.size(), script_.size() - 1)];
    aperti.push_back(percorso);
    return piattaforma::avviaOsservato(script, {percorso});
  }

  std::vector<std::string> aperti;

 private:
  std::vector<std::string> script_;
};
