#pragma once
// One stored setting of the settings store. A line break in valore is stored
// as the marker "§lb", never as a carriage return.
#include <string>

class classImpostazione {
 public:
  std::string nome;
  std::string nomeParametro;
  std::string valore;
  std::string valoreParametro;
};
