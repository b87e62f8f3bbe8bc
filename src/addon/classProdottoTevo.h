#pragma once
// One product of the subframe supplier's catalogue ("prodottiTevo.itsl").
// The add-on library reads these in place: the member order is fixed.
#include <string>

class classProdottoTevo {
 public:
  std::string nome;
  std::string codice;
  std::string disegno;
  std::string tipo;
  int spalla = 0;
  int spessore = 0;
  int lunghezzaBarra = 0;  // mm, 0 when the catalogue gives none
  int quantitaPezzi = 0;   // pieces per box
};
