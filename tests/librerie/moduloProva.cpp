// Add-on modules for the loading tests. MODULO_VARIANTE chooses the library:
// 0 a working module, 1 no factory, 2 a factory that returns null, 3 a factory
// that throws.
#include <stdexcept>
#include <string>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"

namespace {

class moduloProva : public moduloAggiuntivo {
 public:
  explicit moduloProva(classTotale* totale) : moduloAggiuntivo(totale) {
    nome = MODULO_NOME;
    titolo = MODULO_TITOLO;
    versione = "2.5";
    initialize();
  }

  void initialize() override {
    reportAzienda = {"tblProva"};
    reportCliente = {"txtRiepilogo"};
    CampoAnagrafica campo;
    campo.nome = "QL";
    campo.ambito = 0;
    campo.tipoAnagrafica = -1;
    campo.valoriDefault = {"1"};
    campo.controllo = "combobox";
    campo.opzioni = {"assente", "presente"};
    campo.modulo = nome;
    campi0.push_back(campo);
  }

  // One text line for each thing read from the host: the program folder, read
  // in place, and the setting "prova", through the model's own operations.
  std::vector<rigaReport> creaReport(std::string gruppo, int indice) override {
    std::vector<rigaReport> righe;
    rigaReport riga;
    riga.tipo = 'l';
    riga.celle = {gruppo + std::to_string(indice), totale->cartellaProgramma};
    if (totale->esisteImpostazione("prova"))
      riga.celle.push_back(totale->leggiImpostazione("prova").valore);
    righe.push_back(riga);
    return righe;
  }

  void calcolaQuantita(std::vector<std::string>& codici, std::vector<int>& quantita) override {
    codici = {"TV01", "TV02"};
    quantita = {3, 5};
  }
};

}  // namespace

#if MODULO_VARIANTE == 0
extern "C" moduloAggiuntivo* CreateModuloAggiuntivo(classTotale* totale) {
  return new moduloProva(totale);
}
#elif MODULO_VARIANTE == 2
extern "C" moduloAggiuntivo* CreateModuloAggiuntivo(classTotale*) { return nullptr; }
#elif MODULO_VARIANTE == 3
extern "C" moduloAggiuntivo* CreateModuloAggiuntivo(classTotale*) {
  throw std::runtime_error("modulo guasto");
}
#else
// No factory: a module object that nothing can reach.
moduloAggiuntivo* moduloIrraggiungibile(classTotale* totale) { return new moduloProva(totale); }
#endif
