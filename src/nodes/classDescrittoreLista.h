#pragma once
// The descriptor of a node list, which is also the fixture list of the same
// name: one copy in the node list manager, an independent one in the fixture
// list manager. The add-on library walks the fixture manager's descriptors
// through this declaration: the order and types of the members are fixed.
#include <string>
#include <utility>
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

// Changes of list name carried out all at once: each pair is a name and the
// name its lists and items take, so that a list may take a name another
// leaves in the same step.
using cambiDiNome = std::vector<std::pair<std::string, std::string>>;

// The name a list of that name takes through the changes; null when none.
inline const std::string* nomeDopo(const cambiDiNome& cambi, const std::string& nome) {
  for (const auto& c : cambi)
    if (c.first == nome) return &c.second;
  return nullptr;
}

// The changes that give the list renamed `vecchio` -> `nuovo` its old name
// back without putting it together with another list: a list that has taken
// `vecchio` meanwhile through a rename of its own goes back to its old name
// too, and so on, so that names swapped (two lists through a third) all go
// back at once. When the names reach a list that bears its name without a
// rename to give back (made under that name), only `nuovo` goes back to
// `vecchio`.
inline cambiDiNome nomiDaRendere(const std::vector<classDescrittoreLista>& descrittori, const std::string& nuovo,
                                 const std::string& vecchio) {
  cambiDiNome cambi = {{nuovo, vecchio}};
  for (std::string nome = vecchio; !nomeDopo(cambi, nome);) {
    const classDescrittoreLista* chi = nullptr;
    int quanti = 0;
    for (const classDescrittoreLista& d : descrittori)
      if (d.nome == nome) {
        chi = &d;
        ++quanti;
      }
    if (quanti == 0) break;
    if (quanti > 1 || chi->vecchioNome == chi->nome) return {{nuovo, vecchio}};
    cambi.emplace_back(nome, chi->vecchioNome);
    nome = chi->vecchioNome;
  }
  return cambi;
}
