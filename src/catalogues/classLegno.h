#pragma once
// Woods: the accessory kind "Le", with its hardness class and the stock
// sections it is sold in.
#include <string>
#include <vector>

#include "catalogues/classAccessorio.h"

class classLegno final : public classAccessorio {
 public:
  static constexpr tipoAccessorio genere = tipoAccessorio::legno;
  // Empty sections, then the reset; the wood is not added to any list.
  explicit classLegno(classAnagraficaAccessori* anagrafica);
  classLegno(classAnagraficaAccessori* anagrafica, perLettura) : classAccessorio(anagrafica, perLettura{}) {}

  // Stock sections in file order: spessore, misura, costo (integer money
  // scale). A section with fewer than three numbers has no price.
  std::vector<std::vector<int>> sezioni;
  int tipo = tipoLegnoDuro;  // hardness code
  std::string idLegacy;      // code of older woods files; stored, never searched

  // Default name: translation of "SCH_legno_NUOVO_NODO" + first free number;
  // list "Standard", no sections, hardness "duro".
  void impostaSegnapostoAccessorio();
  bool codiceInLista() const { return codiceInListaDi(genere); }
  void assegnaCodice(int numero) { assegnaCodiceDi(genere, numero); }
  using classAccessorio::impostaDatiAccessorio;
  void impostaDatiAccessorio(std::string nome, std::string id, int costo, std::string disegno,
                             std::string produttore, std::string lista,
                             std::vector<std::vector<int>> sezioni, int tipo, std::string idLegacy);

  // Index of the stock section chosen for a piece, -1 when none is large
  // enough. A later fitting section replaces the current choice unless the
  // current one is strictly smaller in both values.
  virtual int sezioneAdatta(int spessore, int misura);
  // Price of a piece: the chosen section's price, otherwise the highest of the
  // wood's own cost and the section prices. The sizes are rounded half away
  // from zero.
  int prezzoSezione(float spessore, float misura);
};

// Translated hardness name of a code (-1, -2, -4, -5); empty for others.
std::string nomeTipoLegno(int tipo);
// Hardness code of a translated name; 0 when none matches.
int tipoLegnoDaNome(const std::string& nome);
