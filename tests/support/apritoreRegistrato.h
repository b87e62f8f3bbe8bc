#pragma once
// A file opener for tests: records every path it is asked to open, in order,
// and opens nothing: its opener is a program that ends well at once
// (/bin/true), unless it is told that no program could be started. Installed
// for its lifetime.
#include <string>
#include <vector>

#include "platform/apritoreFile.h"

class ApritoreRegistrato : public piattaforma::ApritoreFile {
 public:
  ApritoreRegistrato() { piattaforma::impostaApritoreFile(this); }
  ~ApritoreRegistrato() override { piattaforma::impostaApritoreFile(nullptr); }

  piattaforma::ProcessoOsservato apri(const std::string& percorso) override {
    aperti.push_back(percorso);
    return riesce ? piattaforma::avviaOsservato("/bin/true", {}) : piattaforma::ProcessoOsservato();
  }

  std::vector<std::string> aperti;
  bool riesce = true;
};
