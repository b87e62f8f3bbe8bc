// A fixture-type plug-in whose objects describe their fixture type by the
// owner each was made for: an owner whose list has a fixture list
// descriptor gets three node positions, one default measure at each and
// three measures of the type; any other owner, and the loader's probe, one
// position with two default measures and two measures of the type. Each
// object decides once, when it is made, and answers alike ever after.

#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "tipoDaiMembri.h"

namespace {

class TipoPerProprietario : public TipoDaiMembri {
 public:
  explicit TipoPerProprietario(classInfisso* proprietario) {
    nomeTipoInfisso = nomeVisualizzatoInfisso = "proprietario";
    if (proprietario && proprietario->indiceLista() >= 0) {
      nomiPosizioni = {"superiore", "laterale", "inferiore"};
      formuleNodi = {"1", "2", "1"};
      formuleAusiliarie = {"1", "2", "1"};
      tipiAmmessi = {{1}, {1}, {1}};
      misurePredefinite = {{{"A", 10, "mm"}}, {{"B", 20, "mm"}}, {{"C", 30, "mm"}}};
      misureDelTipo = {{"altezza", 0, "mm"}, {"larghezza", 0, "mm"}, {"profondita", 0, "mm"}};
    } else {
      nomiPosizioni = {"superiore"};
      formuleNodi = {"1"};
      formuleAusiliarie = {"1"};
      tipiAmmessi = {{3}};
      misurePredefinite = {{{"A", 1, "mm"}, {"B", 2, "mm"}}};
      misureDelTipo = {{"altezza", 0, "mm"}, {"larghezza", 0, "mm"}};
    }
  }
};

}  // namespace

extern "C" TipoInfisso* CreateTipoInfisso(classInfisso* proprietario) {
  return new TipoPerProprietario(proprietario);
}
