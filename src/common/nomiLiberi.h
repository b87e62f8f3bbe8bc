#pragma once
// Default names of new items (nodes, node lists, fixture types, windows,
// catalogue items) and of copies: a base text followed directly by the first
// number from 1 that gives a name not yet taken.
#include <cstddef>
#include <string>
#include <vector>

#include "common/funzioniTesto.h"

template <class Preso>
std::string primoNomeLibero(const std::string& base, Preso preso) {
  for (int n = 1;; ++n) {
    std::string candidato = base + intToString(n);
    if (!preso(candidato)) return candidato;
  }
}

// The n >= 1 whose name base + intToString(n) is `nome`, 0 when `nome` is no
// such name or n is above `limite`.
inline std::size_t numeroDopoBase(const std::string& nome, const std::string& base, std::size_t limite) {
  if (nome.size() <= base.size() || nome.compare(0, base.size(), base) != 0) return 0;
  if (nome[base.size()] == '0' || nome.size() - base.size() > 10) return 0;
  std::size_t n = 0;
  for (std::size_t i = base.size(); i < nome.size(); ++i) {
    if (nome[i] < '0' || nome[i] > '9') return 0;
    n = n * 10 + static_cast<std::size_t>(nome[i] - '0');
  }
  return n <= limite ? n : 0;
}

// The same name as primoNomeLibero with the names of `voci` (pointers to
// items with a `nome`, null ones skipped) taken, in one pass over them: with
// k items the first free number is at most k + 1.
template <class Voce>
std::string primoNomeLiberoTra(const std::string& base, const std::vector<Voce*>& voci) {
  std::vector<char> preso(voci.size() + 2, 0);
  for (const Voce* v : voci)
    if (v) preso[numeroDopoBase(v->nome, base, voci.size() + 1)] = 1;
  std::size_t n = 1;
  while (preso[n]) ++n;
  return base + intToString(static_cast<int>(n));
}
