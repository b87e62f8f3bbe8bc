#pragma once
// A scripted dialog implementation for tests: answers from a queue, records
// every question in order; a question without a queued answer fails the test
// instead of blocking it.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/dialoghi.h"
#include "platform/percorsi.h"

class DialoghiScriptati : public piattaforma::Dialoghi {
 public:
  struct Domanda {
    // "messaggio", "avvisoSenzaFuoco", "apriFile", "salvaFile", "scegliCartella"
    std::string tipo;
    std::string testo;
    std::string titolo;
    piattaforma::Pulsanti pulsanti = piattaforma::Pulsanti::Ok;
    piattaforma::Icona icona = piattaforma::Icona::Nessuna;
    std::vector<piattaforma::FiltroFile> filtri;
    std::string cartella;  // the folder a file or folder dialog starts in
  };

  DialoghiScriptati() { piattaforma::impostaDialoghi(this); }
  ~DialoghiScriptati() override { piattaforma::impostaDialoghi(nullptr); }

  void rispondi(piattaforma::Risposta r) { risposte.push_back({false, r, {}}); }
  void rispondi(const std::string& percorso) { risposte.push_back({true, piattaforma::Risposta::Ok, percorso}); }
  // The path a file or folder dialog returns, as the system gives it (UTF-8):
  // one the code page cannot hold ("Łódź.tsl") comes back as the real
  // dialogs give it.
  void rispondiDiSistema(const std::string& percorsoSistema) {
    risposte.push_back({true, piattaforma::Risposta::Ok, percorsoSistema, true});
  }

  piattaforma::Risposta messaggio(const std::string& testo, const std::string& titolo,
                                  piattaforma::Pulsanti pulsanti, piattaforma::Icona icona) override {
    domande.push_back({"messaggio", testo, titolo, pulsanti, icona, {}, {}});
    // A plain notice needs no scripted answer: OK is its only button.
    if (pulsanti == piattaforma::Pulsanti::Ok && (risposte.empty() || !prossimaERisposta()))
      return piattaforma::Risposta::Ok;
    if (risposte.empty() || !prossimaERisposta()) {
      ADD_FAILURE() << "unexpected question: " << testo;
      return piattaforma::Risposta::Annulla;
    }
    auto r = risposte.front().risposta;
    risposte.pop_front();
    return r;
  }
  // A notice that takes no answer and blocks nothing: recorded only.
  void avvisoSenzaFuoco(const std::string& testo, const std::string& titolo, piattaforma::Icona icona) override {
    domande.push_back({"avvisoSenzaFuoco", testo, titolo, piattaforma::Pulsanti::Ok, icona, {}, {}});
  }
  std::string apriFile(const std::vector<piattaforma::FiltroFile>& filtri,
                       const std::string& cartella) override {
    domande.push_back(
        {"apriFile", "", "", piattaforma::Pulsanti::Ok, piattaforma::Icona::Nessuna, filtri, cartella});
    return percorso();
  }
  std::string salvaFile(const std::vector<piattaforma::FiltroFile>& filtri, const std::string& cartella,
                        const std::string&) override {
    domande.push_back(
        {"salvaFile", "", "", piattaforma::Pulsanti::Ok, piattaforma::Icona::Nessuna, filtri, cartella});
    return percorso();
  }
  std::string scegliCartella(const std::string& cartella) override {
    domande.push_back(
        {"scegliCartella", "", "", piattaforma::Pulsanti::Ok, piattaforma::Icona::Nessuna, {}, cartella});
    return percorso();
  }

  // A queued answer: a button, or the path a file or folder dialog returns.
  struct Attesa {
    bool percorso;
    piattaforma::Risposta risposta;
    std::string testo;
    bool diSistema = false;
  };
  std::vector<Domanda> domande;
  std::deque<Attesa> risposte;

 private:
  bool prossimaERisposta() const { return !risposte.front().percorso; }
  std::string percorso() {
    if (risposte.empty() || prossimaERisposta()) {
      ADD_FAILURE() << "unexpected file or folder dialog: " << domande.back().tipo;
      return std::string();
    }
    auto p = risposte.front().testo;
    const bool diSistema = risposte.front().diSistema;
    risposte.pop_front();
    // A path given in the program's code page holds every letter.
    return percorsoScelto(diSistema ? p : piattaforma::percorsoDiSistema(p));
  }
};
