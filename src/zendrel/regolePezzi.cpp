#include "zendrel/regolePezzi.h"

#include <cmath>
#include <cstddef>

namespace regoleTevo {

bool codiceABarre(const std::string& codice) {
  return codice == "TeVo128" || codice == "TeVo95" || codice == "TeVo45";
}

namespace {

// The whole millimetres of an outline value; false for what is not a length
// an int can hold with its allowance.
bool millimetri(float valore, int& risultato) {
  // 2^31 as a float: every float below it, truncated, leaves room for the
  // allowances in an int.
  constexpr float LIMITE = 2147483648.0f;
  if (!std::isfinite(valore) || valore < 0 || valore >= LIMITE) return false;
  risultato = static_cast<int>(valore);
  return true;
}

void ripeti(std::vector<int>& lista, std::initializer_list<int> valori, int volte) {
  for (int n = 0; n < volte; ++n) lista.insert(lista.end(), valori);
}

}  // namespace

void aggiungiPezzi(const std::vector<float>& ingombro, const std::vector<std::string>& codici,
                   int quartoLato, int volte, std::vector<std::vector<int>>& pezzi) {
  int m2 = 0, m3 = 0, m4 = 0, m5 = 0;
  if (ingombro.size() < 6 || !millimetri(ingombro[2], m2) || !millimetri(ingombro[3], m3) ||
      !millimetri(ingombro[4], m4) || !millimetri(ingombro[5], m5))
    return;
  for (size_t j = 0; j < codici.size() && j < pezzi.size(); ++j) {
    const std::string& codice = codici[j];
    std::vector<int>& lista = pezzi[j];
    if (codice == "TeVo128") ripeti(lista, {m4 + 30, m5 + 30, m3 + 60}, volte);
    if (codice == "TeVo45" && quartoLato == 1) ripeti(lista, {m2 + 60}, volte);
    if (codice == "SE40") ripeti(lista, {quartoLato != 0 ? 6 : 4}, volte);
    if (codice == "SI40") ripeti(lista, {2}, volte);
  }
}

}  // namespace regoleTevo
