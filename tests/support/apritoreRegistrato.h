#pragma once
// A file opener for tests: records every path it is asked to open, in order,
// and opens nothing; its opener has ended well, unless it is told that no
// program could be started. Installed for its lifetime.
#include <string>
#include <vector>

#include "platform/apritoreFile.h"

class ApritoreRegistrato : public piattaforma::ApritoreFile {
 public:
  ApritoreRegistrato() { piattaforma::impostaApritoreFile(this); }
  ~ApritoreRegistrato() override { piattaforma::impostaApritoreFile(nullptr); }

  piattaforma::ProcessoOsservato apri(const std::string& percorso) override {
    aperti.push_back(percorso);
    return riesce ? piattaforma::ProcessoOsservato::concluso(true) : piattaforma::ProcessoOsservato();
  }

  std::vector<std::string> aperti;
  bool riesce = true;
};
