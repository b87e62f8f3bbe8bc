#pragma once
// The descriptor of one accessory list of one kind: its name (items name it in
// their `lista`), the code that goes into the codes of its items, and whether
// the list is blocked. The catalogue keeps one vector of these per kind.
#include <string>
#include <utility>

class classListaAccessori {
 public:
  classListaAccessori() = default;
  classListaAccessori(std::string nome, std::string cod, bool bloccata)
      : nome(std::move(nome)), cod(std::move(cod)), bloccata(bloccata) {}

  std::string nome;       // list name
  std::string cod;        // list code (usually two letters; any length works)
  bool bloccata = false;  // blocked list
};
