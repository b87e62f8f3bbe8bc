#pragma once
// A scripted dialog implementation for tests: answers from a queue, records
// every question in order; a question without a queued answer fails the test
// instead of blocking it.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/dialoghi.h"

class DialoghiScriptati : public piattaforma::Dialoghi {
 public:
  struct Domanda {
    std::string tipo;  // "messaggio", "apriFile", "salvaFile", "scegliCartella"
    std::string testo;
    std::string titolo;
    piattaforma::Pulsanti pulsanti = piattaforma::Pulsanti::Ok;
    piattaforma::Icona icona = piattaforma::Icona::Nessuna;
    std::vector<piattaforma::FiltroFile> filtri;
  };

  DialoghiScriptati() { piattaforma::impostaDialoghi(this); }
  ~DialoghiScriptati() override { piattaforma::impostaDialoghi(nullptr); }

  void rispondi(piattaforma::Risposta r) { risposte.push_back(r); }
  void rispondi(const std::string& percorso) { risposte.push_back(percorso); }

  piattaforma::Risposta messaggio(const std::string& testo, const std::string& titolo,
                                  piattaforma::Pulsanti pulsanti, piattaforma::Icona icona) override {
    domande.push_back({"messaggio", testo, titolo, pulsanti, icona, {}});
    // A plain notice needs no scripted answer: OK is its only button.
    if (pulsanti == piattaforma::Pulsanti::Ok && (risposte.empty() || !prossimaERisposta()))
      return piattaforma::Risposta::Ok;
    if (risposte.empty() || !prossimaERisposta()) {
      ADD_FAILURE() << "unexpected question: " << testo;
      return piattaforma::Risposta::Annulla;
    }
    auto r = std::get<piattaforma::Risposta>(risposte.front());
    risposte.pop_front();
    return r;
  }
  std::string apriFile(const std::vector<piattaforma::FiltroFile>& filtri, const std::string&) override {
    domande.push_back({"apriFile", "", "", piattaforma::Pulsanti::Ok, piattaforma::Icona::Nessuna, filtri});
    return percorso();
  }
  std::string salvaFile(const std::vector<piattaforma::FiltroFile>& filtri, const std::string&,
                        const std::string&) override {
    domande.push_back({"salvaFile", "", "", piattaforma::Pulsanti::Ok, piattaforma::Icona::Nessuna, filtri});
    return percorso();
  }
  std::string scegliCartella() override {
    domande.push_back({"scegliCartella", "", "", piattaforma::Pulsanti::Ok, piattaforma::Icona::Nessuna, {}});
    return percorso();
  }

  std::vector<Domanda> domande;
  std::deque<std::variant<piattaforma::Risposta, std::string>> risposte;

 private:
  bool prossimaERisposta() const { return std::holds_alternative<piattaforma::Risposta>(risposte.front()); }
  std::string percorso() {
    if (risposte.empty() || prossimaERisposta()) {
      ADD_FAILURE() << "unexpected file or folder dialog: " << domande.back().tipo;
      return std::string();
    }
    auto p = std::get<std::string>(risposte.front());
    risposte.pop_front();
    return p;
  }
};
