#pragma once
// Helpers of the glass and shutter list tests: a list on a test model with
// its file, the quote module loaded into the model for a while, and the
// fixture files of tests/data/vetri.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "catalogues/catalogoProva.h"
#include "support/cartellaTemporanea.h"

// A list of type Anagrafica (items of type Voce in its member Voci) on a test
// model, its file nomeFile in the model's data folder.
template <class Anagrafica, class Voce, std::vector<Voce*> Anagrafica::*Voci>
struct ListaProva {
  CatalogoProva c;
  Anagrafica lista{&c.t};

  explicit ListaProva(std::string nomeFile) : nomeFile_(std::move(nomeFile)) {}

  std::string file() const { return c.m.dati(nomeFile_); }
  void scriviFile(const std::string& contenuto) { c.m.scriviDati(nomeFile_, contenuto); }
  // The list read again from its file by a fresh list.
  std::vector<Voce> riletti() {
    Anagrafica altra(&c.t);
    altra.leggiLista();
    std::vector<Voce> voci;
    for (const Voce* v : altra.*Voci) {
      voci.push_back(*v);
      voci.back().anagrafica = &lista;  // the reading list goes away
    }
    return voci;
  }

 private:
  std::string nomeFile_;
};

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

// The same, without the elements that are no items (an item without a name
// or an id): a file the lists read whole, and may write over.
inline std::string fileProvaIntero(const std::string& nome) {
  std::string testo = fileProva(nome);
  for (const char* riga : {"\t<vetro nome=\"Senza id\" TBE=\"1\"/>\r\n", "\t<oscurante tipo=\"4\" id=\"9\"/>\r\n"}) {
    const size_t p = testo.find(riga);
    if (p != std::string::npos) testo.erase(p, std::char_traits<char>::length(riga));
  }
  return testo;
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
