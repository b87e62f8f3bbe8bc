#pragma once
// A job order on a test model: the program folder holds the small zone and
// limit files of tests/data/joborder/dati, and zone checks are on unless the
// test turns them off.
#include <filesystem>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "common/gestoreMessaggi.h"
#include "joborder/classCommessa.h"
#include "support/modelloProva.h"

struct CommessaProva {
  ModelloProva prova;
  classTotale* modello = prova.modello;
  classCommessa* commessa = nullptr;

  // Zone checks on or off; the sample fixture-type plug-ins named are laid
  // out in the program folder's dll/tipiInfissi (not loaded).
  explicit CommessaProva(bool zoneAttive = true, const std::vector<std::string>& plugin = {})
      : prova([&](ModelloProva& p) {
          std::filesystem::copy(std::string(VELTARO_TEST_DATA) + "/joborder/dati",
                                p.programma + "/dati", std::filesystem::copy_options::recursive);
          const std::string campioni = std::string(VELTARO_PROGRAM_DIR) + "/dll/tipiInfissi/";
          std::filesystem::create_directories(p.programma + "/dll/tipiInfissi");
          for (const std::string& nome : plugin)
            std::filesystem::copy_file(campioni + nome + ".so",
                                       p.programma + "/dll/tipiInfissi/" + nome + ".so");
        }) {
    modello->linguaItaliana = zoneAttive;
    commessa = new classCommessa(modello);
    modello->commessa = commessa;
  }
  ~CommessaProva() { delete commessa; }

  // Replaces a file of the program folder's "dati" (an empty text removes it).
  void fileDati(const std::string& nome, const std::string& contenuto) {
    const std::string percorso = prova.programma + "/dati/" + nome;
    std::filesystem::remove(percorso);
    if (!contenuto.empty()) prova.scriviProgramma("dati/" + nome, contenuto);
  }
  const std::vector<std::string>& testi() const { return modello->messaggi->testi; }
  const std::vector<std::string>& titoli() const { return modello->messaggi->titoli; }
  const std::vector<int>& tipi() const { return modello->messaggi->tipi; }
  void svuota() { modello->messaggi->svuotaMessaggi(); }
  // The setting "usaNCommessa" with that value.
  void numeroCommessa(const std::string& valore) {
    classImpostazione i;
    i.nome = "usaNCommessa";
    i.valore = valore;
    modello->impostazioni.push_back(i);
  }
};

// A limit file holding these "zona" elements.
inline std::string fileLimiti(const std::string& zone) {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<document>\r\n" + zone +
         "</document>\r\n";
}
