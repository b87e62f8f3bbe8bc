#pragma once
// The default names of new nodes and node lists: a translated text followed
// directly by the first number from 1 that gives a name not yet taken.
#include <string>

#include "common/funzioniTesto.h"

template <class Preso>
std::string primoNomeLibero(const std::string& base, Preso preso) {
  for (int n = 1;; ++n) {
    std::string candidato = base + intToString(n);
    if (!preso(candidato)) return candidato;
  }
}
