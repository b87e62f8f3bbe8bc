#pragma once
// One settings field of an add-on module together with its values. Crosses
// between the program and the add-on library by value: the member order is
// fixed.
#include <string>
#include <vector>

class CampoAnagrafica {
 public:
  std::string nome;       // key, unique within the module's list
  std::string etichetta;  // label shown before the control
  // 0 global; 1 per list, rows named by the node list; 2 per fixture-type
  // list, not shown in the form.
  int ambito = 0;
  std::vector<std::vector<std::string>> valori;  // one row per record
  std::vector<std::string> valoriDefault;        // every row starts as this
  // Row rule: -1 one row per node list, -2 one per fixture-type list, -3 as
  // many as the file holds, n exactly n.
  int tipoAnagrafica = 0;
  std::vector<std::string> opzioni;  // combo-box items
  std::string unita;
  std::vector<std::string> tipi;
  std::string controllo;  // "textfield", "checkbox", "combobox", "datagrid"
  std::string modulo;     // code name of the declaring module
};
