#pragma once
// One frame transmittance (Uf) record of a node type or of a node: a value
// for the woods it lists, or a request to compute it from the node's wood
// thickness. A plain value: copies carry every member, the woods included.
#include <string>
#include <vector>

class classValoreTrasmittanza {
 public:
  // 0: computed from the node's wood thickness (valore unused); any other
  // value: valore holds it (-1: computed once by the conversion of old lists).
  int metodo = 0;
  std::string lab;  // laboratory or source; a transferred value gets a note
  bool estensione = false;  // the value applies beyond the tested measures
  float misura_anta = 0;    // tested measures and thicknesses (mm)
  float misura_anta2 = 0;
  float misura_telaio = 0;
  float spessore_montantino = 0;
  float spessore_anta = 0;    // a node needs at least this sash thickness
  float spessore_telaio = 0;  // and at least this frame thickness
  float valore = 0;           // W/(m²K)
  float misuraTotale = 0;     // tested measure of the whole node
  // Wood ids of the woods list, or the class words "tenero", "duro",
  // "moltoTenero", "semiDuro".
  std::vector<std::string> legni;
};

// The text is one of the four wood class words.
inline bool parolaDiClasse(const std::string& testo) {
  return testo == "tenero" || testo == "duro" || testo == "moltoTenero" || testo == "semiDuro";
}

// A record of a wood class word with every value 0: the start of each of a
// node's four fixed records.
inline classValoreTrasmittanza recordDiClasse(const std::string& classe) {
  classValoreTrasmittanza r;
  r.legni.push_back(classe);
  return r;
}
