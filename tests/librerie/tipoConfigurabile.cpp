// A fixture-type plug-in for the fixture-type tests: it answers from the
// members of its base class, which a test may change on the bound object.
// TIPO_NOME is its type name, TIPO_MINIME and TIPO_MASSIME its sash range.
#include <charconv>
#include <string>
#include <vector>

#include "fixtures/TipoInfisso.h"
#include "tipoDaiMembri.h"

namespace {

class TipoConfigurabile : public TipoDaiMembri {
 public:
  TipoConfigurabile() {
    codiceTipo = -1;  // nodoRiferimento
    nomeTipoInfisso = nomeVisualizzatoInfisso = TIPO_NOME;
    nomiPosizioni = {"superiore", "divisorio", "inferiore"};
    formuleNodi = {"1", "ante-1", "2"};
    formuleAusiliarie = {"ante", "", "x"};
    tipiAmmessi = {{1, 3, 5}, {2, 7}, {0, 10}};
    misurePredefinite = {{{"A", 50, "mm"}, {"C", 60, "mm"}, {"D", 70, "mm"}}, {}, {}};
    misureDelTipo = {{"altezza", 0, "mm"}, {"larghezza", 0, "mm"}, {"profondita", 0, "cm"}};
    elencoLibero = {"1000", "1000", "1200"};  // piece lengths
  }
  int anteMinime() override { return TIPO_MINIME; }
  int anteMassime() override { return TIPO_MASSIME; }
  std::vector<float> lunghezzePezzi(int, int, std::vector<classMisura>, float, float, float, bool,
                                    bool, bool) override {
    std::vector<float> lunghezze;
    for (const std::string& l : elencoLibero) {
      float v = 0;
      std::from_chars(l.data(), l.data() + l.size(), v);
      lunghezze.push_back(v);
    }
    return lunghezze;
  }
  // Tells the air gap and the sash rebate it was given.
  float lunghezzaPezzoTelaio(int, int, std::vector<classMisura>, bool, bool, float aria,
                             float battutaAnta) override {
    return aria * 100 + battutaAnta;
  }
  int nodoRiferimento(int, int) override { return codiceTipo; }
};

}  // namespace

extern "C" TipoInfisso* CreateTipoInfisso(classInfisso*) { return new TipoConfigurabile(); }
