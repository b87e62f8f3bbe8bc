#pragma once
// An add-on module of the test itself: a code name and the lists its three
// proposal operations return.
#include <string>
#include <vector>

#include "addon/moduloAggiuntivo.h"

class moduloFinto : public moduloAggiuntivo {
 public:
  moduloFinto(classTotale* totale, const std::string& nomeModulo) : moduloAggiuntivo(totale) {
    nome = nomeModulo;
  }
  std::string getNome() override { return nome; }
  void calcolaQuantita(std::vector<std::string>& c, std::vector<int>& q) override {
    c = codici;
    q = quantita;
    ++chiamate;
  }
  void calcolaNumeroPezzi(std::vector<std::string>& c, std::vector<int>& p) override {
    c = codici;
    p = pezzi;
    ++chiamate;
  }
  void calcolaScatole(std::vector<std::string>& c, std::vector<int>& p,
                      std::vector<int>& s) override {
    c = codici;
    // The piece counts arrive from calcolaNumeroPezzi.
    pezziRicevuti = p;
    s = scatole;
    ++chiamate;
  }

  std::vector<std::string> codici;
  std::vector<int> quantita, pezzi, scatole, pezziRicevuti;
  int chiamate = 0;
};
