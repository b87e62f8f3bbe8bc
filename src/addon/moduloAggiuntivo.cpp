/*
 * Gives the base add-on module its defaults: a generic name, title and version, no reports, order
 * proposals that add nothing, and settings-field lists handed out by copy. A module library
 * derives from this class and overrides only what it fills. Two free helpers let the host pick a
 * module by code name and read report names without an exception from module code escaping.
 */
#include "addon/moduloAggiuntivo.h"

// totale is kept but not owned; the default name, title and version stand until a derived module
// sets its own.
moduloAggiuntivo::moduloAggiuntivo(classTotale* totale)
    : totale(totale), nome("moduloAggiuntivo"), titolo("Modulo aggiuntivo generico"), versione("1.0") {}

// Empty, so a module that needs no setup need not override it.
void moduloAggiuntivo::initialize() {}

std::string moduloAggiuntivo::getNome() { return nome; }
std::string moduloAggiuntivo::getTitolo() { return titolo; }
std::string moduloAggiuntivo::getVersione() { return versione; }
std::vector<std::string> moduloAggiuntivo::getReportAzienda() { return reportAzienda; }
std::vector<std::string> moduloAggiuntivo::getReportCliente() { return reportCliente; }

// No rows for any group or index, matching the empty report name lists of the base module.
std::vector<rigaReport> moduloAggiuntivo::creaReport(std::string, int) { return {}; }

// The order-proposal hooks leave the caller's lists untouched, so a module without supplier orders
// adds nothing.
void moduloAggiuntivo::calcolaQuantita(std::vector<std::string>&, std::vector<int>&) {}
void moduloAggiuntivo::calcolaNumeroPezzi(std::vector<std::string>&, std::vector<int>&) {}
void moduloAggiuntivo::calcolaScatole(std::vector<std::string>&, std::vector<int>&,
                                      std::vector<int>&) {}

// Each haCampiN answers from its own list, so a derived module that fills campiN gets true without
// overriding it.
bool moduloAggiuntivo::haCampi0() { return !campi0.empty(); }
bool moduloAggiuntivo::haCampi1() { return !campi1.empty(); }
bool moduloAggiuntivo::haCampi2() { return !campi2.empty(); }
bool moduloAggiuntivo::haCampi3() { return !campi3.empty(); }
bool moduloAggiuntivo::haCampi4() { return !campi4.empty(); }
bool moduloAggiuntivo::haCampi5() { return !campi5.empty(); }
bool moduloAggiuntivo::haCampi6() { return !campi6.empty(); }
bool moduloAggiuntivo::haCampi7() { return !campi7.empty(); }
bool moduloAggiuntivo::haCampi8() { return !campi8.empty(); }
bool moduloAggiuntivo::haCampi9() { return !campi9.empty(); }
bool moduloAggiuntivo::haCampi10() { return !campi10.empty(); }
bool moduloAggiuntivo::haCampi11() { return !campi11.empty(); }
bool moduloAggiuntivo::haCampi12() { return !campi12.empty(); }
bool moduloAggiuntivo::haCampi13() { return !campi13.empty(); }

// Returns a copy: changes made by the caller never reach the module's list.
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi0() { return campi0; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi1() { return campi1; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi2() { return campi2; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi3() { return campi3; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi4() { return campi4; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi5() { return campi5; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi6() { return campi6; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi7() { return campi7; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi8() { return campi8; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi9() { return campi9; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi10() { return campi10; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi11() { return campi11; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi12() { return campi12; }
std::vector<CampoAnagrafica> moduloAggiuntivo::getCampi13() { return campi13; }

moduloAggiuntivo* ultimoModuloAggiuntivo(const std::vector<moduloAggiuntivo*>& moduli,
                                         const std::string& nome) {
  // Walks backwards, so with modules A, B, C where A and C are both named "x", C is returned; null
  // entries are skipped.
  for (auto it = moduli.rbegin(); it != moduli.rend(); ++it)
    if (*it && (*it)->getNome() == nome) return *it;
  return nullptr;
}

bool nomiReportModulo(moduloAggiuntivo* modulo, const std::string& gruppo, std::vector<std::string>& nomi) {
  // The call may run another library's override; catching everything keeps its failure inside the
  // module boundary.
  try {
    // Any group other than "az", an empty one included, reads the customer list.
    nomi = gruppo == "az" ? modulo->getReportAzienda() : modulo->getReportCliente();
    return true;
  } catch (...) {
    // Cleared so the list the caller passed in is never taken as an answer.
    nomi.clear();
    return false;
  }
}
