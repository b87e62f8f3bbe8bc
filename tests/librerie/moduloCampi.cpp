// Add-on modules with settings fields, for the settings-window tests.
// CAMPI_VARIANTE chooses the module: 0 fields of every kind and scope, 1 no
// fields, 2 fields that the module says it does not have, 3 one global text,
// 4 fields with one row per node list.
#include <string>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"

namespace {

[[maybe_unused]] CampoAnagrafica campo(const char* nome, const char* etichetta, int ambito, int tipoAnagrafica, const char* controllo,
                      std::vector<std::string> valoriDefault, std::vector<std::string> opzioni = {},
                      const char* unita = "") {
  CampoAnagrafica c;
  c.nome = nome;
  c.etichetta = etichetta;
  c.ambito = ambito;
  c.tipoAnagrafica = tipoAnagrafica;
  c.controllo = controllo;
  c.valoriDefault = std::move(valoriDefault);
  c.opzioni = std::move(opzioni);
  c.unita = unita;
  c.tipi = {"int"};
  c.modulo = MODULO_NOME;
  return c;
}

class moduloCampi : public moduloAggiuntivo {
 public:
  explicit moduloCampi(classTotale* totale) : moduloAggiuntivo(totale) {
    nome = MODULO_NOME;
    titolo = MODULO_TITOLO;
    initialize();
  }

  void initialize() override {
#if CAMPI_VARIANTE == 0
    // Per-list fields (one row per fixture-type list), a data grid between
    // them, global fields and a field of scope 2.
    campi0.push_back(campo("SP", "Spessore", 1, -2, "textfield", {"68"}, {}, "mm"));
    campi0.push_back(campo("GR", "Griglia", 1, -2, "datagrid", {"g"}));
    campi0.push_back(campo("VE", "Verniciato", 1, -2, "checkbox", {"false"}));
    campi0.push_back(campo("FI", "Finitura", 1, -2, "combobox", {"false"}, {"naturale", "laccata"}));
    campi0.push_back(campo("QL", "Qualità", 0, 1, "combobox", {"1"}, {"assente", "presente"}));
    campi0.push_back(campo("DG", "Tabella", 0, 1, "datagrid", {"d"}));
    campi0.push_back(campo("LT", "Lunghezza di taglio", 0, 1, "textfield", {"6000"}, {}, "mm"));
    campi0.push_back(campo("CB", "Conferma ordine", 0, 1, "checkbox", {"true"}));
    campi0.push_back(campo("S2", "Per tipo", 2, -2, "textfield", {"s"}));
    campi0.push_back(campo("LG", "Lunghezza massima dei pezzi da ordinare al fornitore", 0, 1, "textfield", {"0"},
                           {}, "mm"));
    campi0.push_back(campo("LP", "Larghezza minima dei pezzi da ordinare per lista", 1, -2, "textfield", {"0"}));
#elif CAMPI_VARIANTE == 2 || CAMPI_VARIANTE == 3
    campi0.push_back(campo("NT", "Note", 0, 1, "textfield", {"nessuna"}));
#elif CAMPI_VARIANTE == 4
    // One row per node list: shown per list, and shown as a global field
    // (row 0), as the supplier order module shows its fields.
    campi0.push_back(campo("NS", "Sezione", 1, -1, "textfield", {"40"}));
    campi0.push_back(campo("NG", "Gioco", 0, -1, "textfield", {"3"}));
#endif
  }

#if CAMPI_VARIANTE == 2
  // The list is there, but the module says it has no fields.
  bool haCampi0() override { return false; }
#endif
};

}  // namespace

extern "C" moduloAggiuntivo* CreateModuloAggiuntivo(classTotale* totale) { return new moduloCampi(totale); }
