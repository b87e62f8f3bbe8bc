#pragma once
// A named measure: the size limits of hardware items, the measures of fixture
// types and the measures of a window of the job order. Crosses to and from the
// fixture-type plug-ins by value: the member order and types are fixed.
#include <string>
#include <utility>

class classMisura {
 public:
  classMisura() = default;
  classMisura(std::string nome, float valore, std::string UM)
      : nome(std::move(nome)), valore(valore), UM(std::move(UM)) {}

  std::string nome;  // "altezza", "larghezza", ...
  float valore = 0;  // mm for lengths
  std::string UM;    // unit of measure
};
