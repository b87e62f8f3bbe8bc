#pragma once
// Helpers of the glass and shutter list tests: the quote module loaded into
// the model for a while, and the fixture files of tests/data/vetri.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "support/cartellaTemporanea.h"

// While it lives, the model has a module named "Preventivi" loaded.
class PreventiviCaricati {
 public:
  explicit PreventiviCaricati(classTotale& t) : t_(t), modulo_(&t) {
    modulo_.nome = "Preventivi";
    t_.moduliAggiuntivi.push_back(&modulo_);
  }
  ~PreventiviCaricati() {
    auto& m = t_.moduliAggiuntivi;
    m.erase(std::remove(m.begin(), m.end(), &modulo_), m.end());
  }
  PreventiviCaricati(const PreventiviCaricati&) = delete;
  PreventiviCaricati& operator=(const PreventiviCaricati&) = delete;

 private:
  classTotale& t_;
  moduloAggiuntivo modulo_;
};

// The bytes of a fixture of tests/data/vetri.
inline std::string fileProva(const std::string& nome) {
  return leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/vetri/" + nome);
}

// The bytes of a file shipped in data/dati.
inline std::string fileDistribuito(const std::string& nome) {
  return leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/../../data/dati/" + nome);
}

inline const std::string kDichiarazioneXml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

// Lines joined with CRLF, each ending in one: the form of a written file.
inline std::string righe(std::initializer_list<const char*> elenco) {
  std::string testo;
  for (const char* r : elenco) testo += std::string(r) + "\r\n";
  return testo;
}
