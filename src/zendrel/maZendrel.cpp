#include "zendrel/maZendrel.h"

#include <algorithm>

#include "addon/classTotale.h"
#include "common/funzioniTesto.h"

namespace {

// A settings field of the module, declared with its key, label, default,
// options and control; one row per node list, shown as a global field.
CampoAnagrafica campo(const std::string& nome, const std::string& etichetta,
                      const std::string& predefinito, std::vector<std::string> opzioni,
                      const std::string& unita, const std::string& controllo,
                      const std::string& modulo) {
  CampoAnagrafica c;
  c.nome = nome;
  c.etichetta = etichetta;
  c.ambito = 0;
  c.valoriDefault = {predefinito};
  c.tipoAnagrafica = -1;
  c.opzioni = std::move(opzioni);
  c.unita = unita;
  c.tipi = {"int"};
  c.controllo = controllo;
  c.modulo = modulo;
  return c;
}

// Element 0 of a row of the field's value table, null when the row is missing
// or empty.
const std::string* valore(const CampoAnagrafica& c, int riga) {
  if (riga < 0 || static_cast<size_t>(riga) >= c.valori.size()) return nullptr;
  const std::vector<std::string>& r = c.valori[static_cast<size_t>(riga)];
  return r.empty() ? nullptr : &r[0];
}

}  // namespace

maZendrel::maZendrel(classTotale* totale) : moduloAggiuntivo(totale), totaleModulo(totale) {
  titolo = "Ordini TeVo";
  nome = "Zendrel";
  versione = "1.1";
  maZendrel::initialize();
}

void maZendrel::initialize() {
  campi0.push_back(campo("QL", "Quarto lato", "1", {"assente", "presente"}, "", "combobox", nome));
  campi0.push_back(campo("LT", "Larghezza taglio", "3", {}, "mm", "textfield", nome));
  reportAzienda.clear();
  reportAzienda.push_back("tblTaglio barre TeVo");
  reportAzienda.push_back("tblMontaggio TeVo");
  reportAzienda.push_back("tblDistinta d'ordine TeVo");
}

std::vector<rigaReport> maZendrel::creaReport(std::string, int indice) {
  switch (indice) {
    case 0: return creaTaglioBarre();
    case 1: return creaMontaggio();
    case 2: return creaOrdine();
    default: return {};
  }
}

void maZendrel::analizzaImpostazioni(int indiceLista) {
  quartoLato = 1;
  larghezzaTaglio = 3;
  const std::vector<moduloAggiuntivo*>& moduli = totaleModulo->moduliAggiuntivi;
  const std::vector<std::vector<CampoAnagrafica>>& campi = totaleModulo->campiModuli;
  for (size_t m = 0; m < moduli.size() && m < campi.size(); ++m) {
    if (!moduli[m] || moduli[m]->getNome() != nome) continue;
    for (const CampoAnagrafica& c : campi[m]) {
      if (c.nome == "QL") {
        const std::string* v = indiceLista >= 0 ? valore(c, indiceLista) : nullptr;
        if (v && *v == "presente") quartoLato = 1;
        if (v && *v == "assente") quartoLato = 0;
      } else if (c.nome == "LT") {
        // An empty width (emptied on the settings page, or so written by an
        // earlier version) leaves the module's own, as a missing one does.
        // A negative width would let a bar hold more than its length.
        const std::string* v = valore(c, 0);
        if (v && v->find_first_not_of(" \t") != std::string::npos) larghezzaTaglio = std::max(0, stringToInt(*v));
      }
    }
  }
}

std::vector<std::string> maZendrel::tuttiICodici() {
  std::vector<std::string> codici;
  for (const classProdottoTevo& p : totaleModulo->prodottiTevo) codici.push_back(p.codice);
  return codici;
}

float maZendrel::leggiLunghezzaBarra(std::string codiceProdotto) {
  float lunghezza = 0;
  for (const classProdottoTevo& p : totaleModulo->prodottiTevo)
    if (p.codice == codiceProdotto) lunghezza = static_cast<float>(p.lunghezzaBarra);
  return lunghezza;
}

extern "C" moduloAggiuntivo* CreateModuloAggiuntivo(classTotale* totale) {
  return new maZendrel(totale);
}
