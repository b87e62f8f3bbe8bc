#pragma once
// Helpers of the accessory list tests: list files written as bytes, and the
// catalogue's lists and items told as short texts.
#include <string>
#include <vector>

#include "catalogues/classAnagraficaAccessori.h"

namespace accessoriProva {

inline const std::vector<tipoAccessorio> kGeneri = {
    tipoAccessorio::alluminio,  tipoAccessorio::guarnizione, tipoAccessorio::legno,
    tipoAccessorio::ferramenta, tipoAccessorio::martellina,  tipoAccessorio::coprifilo,
    tipoAccessorio::altroAccessorio};

inline const std::string kDichiarazione = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
inline const std::string kListaVuota = kDichiarazione + "<Lista versione=\"1.10\"/>\r\n";

// A list file: root "Lista" with the attributes given as written, then the
// items as given.
inline std::string listaXml(const std::string& attributi, const std::string& voci) {
  std::string s = kDichiarazione + "<Lista";
  if (!attributi.empty()) s += " " + attributi;
  return s + ">\r\n" + voci + "</Lista>\r\n";
}

// "nome/cod/b" per list (b: 1 blocked, 0 not).
inline std::vector<std::string> descrivi(const std::vector<classListaAccessori>& liste) {
  std::vector<std::string> d;
  for (const classListaAccessori& l : liste) d.push_back(l.nome + "/" + l.cod + "/" + (l.bloccata ? "1" : "0"));
  return d;
}

// "nome|id|costo|lista" per item.
template <class T>
std::vector<std::string> descrivi(const std::vector<T*>& voci) {
  std::vector<std::string> d;
  for (const T* v : voci) d.push_back(v->nome + "|" + v->id + "|" + std::to_string(v->costo) + "|" + v->lista);
  return d;
}

}  // namespace accessoriProva
