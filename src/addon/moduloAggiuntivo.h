#pragma once
// The add-on module interface, compiled into the program and into every
// add-on library. The program talks to a module only through the virtual
// operations below; their order and the order and types of the members are
// the contract between the two sides, down to the memory layout.
//
// A module library derives its class from moduloAggiuntivo, overrides what it
// needs and exports one factory, CreateModuloAggiuntivo. Module objects are
// made by that factory and never destroyed (no virtual destructor).
#include <string>
#include <vector>

#include "addon/CampoAnagrafica.h"
#include "addon/rigaReport.h"
#include "platform/libreria.h"

class classTotale;

class moduloAggiuntivo {
 public:
  explicit moduloAggiuntivo(classTotale* totale);

  virtual void initialize();
  virtual std::string getNome();
  virtual std::string getTitolo();
  virtual std::string getVersione();
  virtual std::vector<std::string> getReportAzienda();
  virtual std::vector<std::string> getReportCliente();
  // Rows of report number indice of the group "az" (reportAzienda) or "cl"
  // (reportCliente), in print order.
  virtual std::vector<rigaReport> creaReport(std::string gruppo, int indice);
  // Supplier order proposal: each fills its lists in step with codici.
  virtual void calcolaQuantita(std::vector<std::string>& codici, std::vector<int>& quantita);
  virtual void calcolaNumeroPezzi(std::vector<std::string>& codici, std::vector<int>& pezzi);
  virtual void calcolaScatole(std::vector<std::string>& codici, std::vector<int>& pezzi,
                              std::vector<int>& scatole);
  virtual bool haCampi0();
  virtual bool haCampi1();
  virtual bool haCampi2();
  virtual bool haCampi3();
  virtual bool haCampi4();
  virtual bool haCampi5();
  virtual bool haCampi6();
  virtual bool haCampi7();
  virtual bool haCampi8();
  virtual bool haCampi9();
  virtual bool haCampi10();
  virtual bool haCampi11();
  virtual bool haCampi12();
  virtual bool haCampi13();
  virtual std::vector<CampoAnagrafica> getCampi0();
  virtual std::vector<CampoAnagrafica> getCampi1();
  virtual std::vector<CampoAnagrafica> getCampi2();
  virtual std::vector<CampoAnagrafica> getCampi3();
  virtual std::vector<CampoAnagrafica> getCampi4();
  virtual std::vector<CampoAnagrafica> getCampi5();
  virtual std::vector<CampoAnagrafica> getCampi6();
  virtual std::vector<CampoAnagrafica> getCampi7();
  virtual std::vector<CampoAnagrafica> getCampi8();
  virtual std::vector<CampoAnagrafica> getCampi9();
  virtual std::vector<CampoAnagrafica> getCampi10();
  virtual std::vector<CampoAnagrafica> getCampi11();
  virtual std::vector<CampoAnagrafica> getCampi12();
  virtual std::vector<CampoAnagrafica> getCampi13();

  classTotale* totale;   // the host model, not owned
  std::string nome;      // code name; the host finds the module by it
  std::string titolo;    // display name
  std::string versione;
  std::vector<std::string> reportAzienda;  // "tbl"/"txt" + title, group "az"
  std::vector<std::string> reportCliente;  // the same, group "cl"
  // Lists kept for the modules' own use; the program never reads them.
  std::vector<std::string> elencoModulo1;
  std::vector<std::string> elencoModulo2;
  std::vector<std::string> elencoModulo3;
  std::vector<std::string> elencoModulo4;
  std::vector<std::string> elencoModulo5;
  std::vector<std::string> elencoModulo6;
  std::vector<std::string> elencoModulo7;
  // Settings fields; campi0 is the list the host copies at start.
  std::vector<CampoAnagrafica> campi0;
  std::vector<CampoAnagrafica> campi1;
  std::vector<CampoAnagrafica> campi2;
  std::vector<CampoAnagrafica> campi3;
  std::vector<CampoAnagrafica> campi4;
  std::vector<CampoAnagrafica> campi5;
  std::vector<CampoAnagrafica> campi6;
  std::vector<CampoAnagrafica> campi7;
  std::vector<CampoAnagrafica> campi8;
  std::vector<CampoAnagrafica> campi9;
  std::vector<CampoAnagrafica> campi10;
  std::vector<CampoAnagrafica> campi11;
  std::vector<CampoAnagrafica> campi12;
  std::vector<CampoAnagrafica> campi13;
};

// The factory every add-on library exports under this plain name: a new
// module for the host model, with its initialize done.
using FabbricaModuloAggiuntivo = moduloAggiuntivo* (*)(classTotale*);
extern "C" VELTARO_ESPORTA moduloAggiuntivo* CreateModuloAggiuntivo(classTotale* totale);
constexpr const char* NOME_FABBRICA_MODULO = "CreateModuloAggiuntivo";

// The last module of the list whose code name is nome, null when none: where
// two loaded modules share a code name, the later one serves.
moduloAggiuntivo* ultimoModuloAggiuntivo(const std::vector<moduloAggiuntivo*>& moduli,
                                         const std::string& nome);

// The names of one of the module's report groups ("az", any other group
// "cl"). A module is another library: when it throws instead of giving them,
// the exception stops here, nomi is empty and the answer is false.
bool nomiReportModulo(moduloAggiuntivo* modulo, const std::string& gruppo, std::vector<std::string>& nomi);
