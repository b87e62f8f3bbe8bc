#pragma once
// The descriptor of a node list, which is also the fixture list of the same
// name: one copy in the node list manager, an independent one in the fixture
// list manager. The add-on library walks the fixture manager's descriptors
// through this declaration: the order and types of the members are fixed.
#include <string>
#include <vector>

#include "nodes/classProvaTipo.h"
#include "nodes/classTipoNodo.h"

class classDescrittoreLista {
 public:
  std::string nome;         // the list's identity; files "nodi"/"infissi" + nome
  std::string versioneDati; // data version the family file states
  std::vector<classTipoNodo> tipiNodo;   // node types, in file order
  std::vector<classProvaTipo> proveTipo; // type tests (fixture manager's copy only)
  float canaleVetro = 0;  // glass channel depth, mm
  float aria = 0;         // air gap between sash and frame, mm
  float battutaAnta = 0;  // sash rebate, mm
  std::string versione;   // format version of the family file
  std::string responsabileEstensioni;  // cited by transferred values
  bool listaBloccata = false;  // read-only, never written back
  bool presenzaGuarnizioneContinua = false;
  bool legnoAlluminio = false;
  std::string vecchioNome;  // the name the list's files were last read or written under
};

// Index of the last descriptor whose name equals the given one exactly, -1
// when none: the lookup of a list by name in both list managers.
inline int cercaDescrittore(const std::vector<classDescrittoreLista>& descrittori, const std::string& nome) {
  for (size_t i = descrittori.size(); i-- > 0;)
    if (descrittori[i].nome == nome) return static_cast<int>(i);
  return -1;
}

// Whether a list is leaving that name through a change of name not yet
// carried out (its files still bear the name): the files of the name hold
// that list until then, and no other list is written to them. Asked alike of
// both list managers' descriptors.
inline bool nomeLasciato(const std::vector<classDescrittoreLista>& descrittori, const std::string& nome) {
  for (const classDescrittoreLista& d : descrittori)
    if (d.vecchioNome == nome && d.nome != nome) return true;
  return false;
}
