#pragma once
// Makes saves fail as a folder that takes no new file would, whoever runs the
// tests (root included): the temporary file of each file named here cannot
// be made. In force while the object lives.
#include <filesystem>
#include <set>
#include <string>

#include "platform/file.h"

class TemporaneiRifiutati {
 public:
  TemporaneiRifiutati() {
    piattaforma::impostaTemporaneiRifiutati(
        [this](const std::string& destinazione) { return rifiutati_.count(normale(destinazione)) > 0; });
  }
  explicit TemporaneiRifiutati(std::initializer_list<std::string> percorsi) : TemporaneiRifiutati() {
    for (const std::string& p : percorsi) aggiungi(p);
  }
  ~TemporaneiRifiutati() { piattaforma::impostaTemporaneiRifiutati(nullptr); }
  TemporaneiRifiutati(const TemporaneiRifiutati&) = delete;
  TemporaneiRifiutati& operator=(const TemporaneiRifiutati&) = delete;

  void aggiungi(const std::string& percorso) { rifiutati_.insert(normale(percorso)); }
  void togli(const std::string& percorso) { rifiutati_.erase(normale(percorso)); }

 private:
  static std::string normale(const std::string& p) { return std::filesystem::path(p).lexically_normal().string(); }
  std::set<std::string> rifiutati_;
};
