#pragma once
// A node type of a node family, with the profile and gasket requirements of
// its nodes. Node types are read for every family and consulted only in
// blocked ones; a node names its node type by its position in the family.
#include <string>
#include <vector>

#include "nodes/classValoreTrasmittanza.h"

// An aluminium-profile requirement: the role, a multiplicity rule for the
// total quantity ("*", "?", "+", "n", "n+") and the item codes allowed
// (item ids from family version 1.5, legacy ids before).
class classAlluminioTipoNodo {
 public:
  int ruolo = 0;  // profile type 0..9, -1 for a role text of no type
  std::string quantita;
  std::vector<std::string> idAmmessi;
};

// A gasket requirement: same members as the aluminium one.
class classGuarnizioneTipoNodo {
 public:
  int ruolo = 0;  // gasket type
  std::string quantita;
  std::vector<std::string> idAmmessi;
};

class classTipoNodo {
 public:
  std::string nome;
  int id = 0;    // number the file gives; equals the position in its family
  int tipo = 0;  // node kind 0..21 of the nodes of this type
  std::string disegno;
  bool haSormonto = false;            // sormonto is carried
  bool haSormontoMontantino = false;  // sormontoMontantino is carried
  float sormontoMontantino = 0;
  float sormonto = 0;
  float differenzaInternoEsterno = 0;
  int nGuarnizioni = 0;  // set by patches only, read by nothing
  float spessoreMinimoAnta = 0;
  float spessoreMassimoAnta = 0;
  float spessoreMinimoTelaio = 0;
  float spessoreMassimoTelaio = 0;
  float aumentoTTSeRimpicciolito = 0;  // W/(m²K) added when the node is smaller
  float aumentoTTSeIngrandito = 0;     // W/(m²K) added when the node is larger
  float scalino = 0;                   // step between the allowed thicknesses
  bool nonSimmetrico = false;
  bool testato = false;
  std::vector<classValoreTrasmittanza> trasmittanze;
  std::vector<classAlluminioTipoNodo> alluminiRichiesti;
  std::vector<classGuarnizioneTipoNodo> guarnizioniRichieste;
};
