#pragma once
// A fixture-type plug-in of the tests that answers from the members of its
// base class: a test plug-in sets them when it is made (and a test may change
// them on the bound object).
#include <string>
#include <vector>

#include "fixtures/TipoInfisso.h"

class TipoDaiMembri : public TipoInfisso {
 public:
  std::string nomeTipo() override { return nomeTipoInfisso; }
  std::string nomeVisualizzato() override { return nomeVisualizzatoInfisso; }
  std::vector<std::string> posizioniVetro() override { return nomiVetri; }
  std::vector<std::string> posizioniNodi() override { return nomiPosizioni; }
  std::vector<std::string> formuleNumeroNodi() override { return formuleNodi; }
  std::vector<std::string> formuleConteggioAusiliarie() override { return formuleAusiliarie; }
  std::vector<std::vector<int>> tipiNodoAmmessi() override { return tipiAmmessi; }
  std::vector<std::vector<classMisura>> misurePosizioniPredefinite() override {
    return misurePredefinite;
  }
  std::vector<classMisura> misureTipo() override { return misureDelTipo; }
};
