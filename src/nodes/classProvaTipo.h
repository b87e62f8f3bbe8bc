#pragma once
// One type-test record of a fixture list: the fixture type it applies to and
// the tested sash count, measures, thicknesses and results.
#include <string>
#include <vector>

#include "catalogues/classMisura.h"

class classProvaTipo {
 public:
  std::string tipo;  // type name of the fixture type's plug-in
  int ante = 0;
  int inferiore = -1;
  std::vector<classMisura> misure;
  float spessore_anta = 0;
  float spessore_telaio = 0;
  std::string lab;
  std::string aria;
  std::string acqua;
  std::string vento;
  std::string isolAc1;
  std::string isolAc2;
  std::string trasmittanza;
};
