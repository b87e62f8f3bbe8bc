// Fixture-type plug-ins for the loading tests. TIPO_VARIANTE chooses the
// library: 0 a working plug-in named after TIPO_NOME, 1 no factory, 2 a
// factory that returns null, 3 a factory that throws.
#include <stdexcept>
#include <string>

#include "fixtures/TipoInfisso.h"

namespace {

class TipoProva : public TipoInfisso {
 public:
  explicit TipoProva(classInfisso* proprietario) : proprietario(proprietario) {}
  std::string nomeTipo() override { return std::string("tipo") + TIPO_NOME; }
  // The probe (no owner) tells so in its display name.
  std::string nomeVisualizzato() override {
    return std::string("Tipo ") + TIPO_NOME + (proprietario ? "" : " (sonda)");
  }

 private:
  classInfisso* proprietario;
};

}  // namespace

#if TIPO_VARIANTE == 0
extern "C" TipoInfisso* CreateTipoInfisso(classInfisso* proprietario) {
  return new TipoProva(proprietario);
}
#elif TIPO_VARIANTE == 2
extern "C" TipoInfisso* CreateTipoInfisso(classInfisso*) { return nullptr; }
#elif TIPO_VARIANTE == 3
extern "C" TipoInfisso* CreateTipoInfisso(classInfisso*) {
  throw std::runtime_error("tipo guasto");
}
#else
TipoInfisso* tipoIrraggiungibile(classInfisso* proprietario) { return new TipoProva(proprietario); }
#endif
