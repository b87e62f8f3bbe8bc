#pragma once
// The climatic zone of the job order's commune and one transmittance limit of
// the job order. Both are read by the add-on library in place, as members of
// classCommessa: the order and the types of the fields are fixed.
#include <string>

// The climatic zone of a commune.
class zonaClimatica {
 public:
  // The commune as the job order holds it; after a successful lookup spelled
  // as the zone file writes it.
  std::string comune;
  // The region of the zone file; empty while the commune is not found.
  std::string regione;
  // The zone letter (first character of the zone file's "zona", or the
  // user's letter); ' ' while no zone is set.
  char lettera = ' ';
  // The letter was given by the user (only such a letter is stored).
  bool impostata = false;
};

// One limit of the job order, in W/(m2K).
class limiteTrasmittanza {
 public:
  // The value exactly as the limit file writes it; empty when there is none.
  std::string valore;
  // The regulation the value comes from.
  std::string norma;
  // The limit was given by the user (only such a limit is stored).
  bool impostato = false;
};
