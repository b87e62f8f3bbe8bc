#pragma once
// The build's program folder started as a user starts it, on a fresh data
// root: the library is loaded from dll/moduliAggiuntivi and the shipped
// supplier catalogue is read (TeVo128, TeVo95, TeVo45 of 6000 mm in bundles
// of 6, SE40 by 100, SI40 by 50).
#include <cstdlib>
#include <functional>
#include <string>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "support/cartellaTemporanea.h"
#include "zendrel/commessaProva.h"

struct AvvioReale {
  CartellaTemporanea xdg;
  classTotale* totale = nullptr;
  classCommessa* commessa = nullptr;
  moduloAggiuntivo* zendrel = nullptr;  // the last module named "Zendrel"
  int posizione = -1;                   // its place in the module list

  // With settings, the data folder also holds two node lists, "Prima" and
  // "Seconda", which name the rows of the per-list settings. prepara lays
  // out files of the data root before the start.
  explicit AvvioReale(const std::string& impostazioniZendrel = "",
                      const std::function<void(CartellaTemporanea&)>& prepara = nullptr) {
    const std::string programma = VELTARO_PROGRAM_DIR;
    setenv("XDG_DATA_HOME", xdg.percorso().c_str(), 1);
    if (prepara) prepara(xdg);
    if (!impostazioniZendrel.empty()) {
      for (const char* lista : {"Prima", "Seconda"})
        xdg.scrivi(std::string("Veltaro/dati/nodi/nodi") + lista + ".ttsl",
                   std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Lista nome=\"") +
                       lista + "\" versione=\"1.1\"/>\r\n");
      // The first run copies the shipped data; a data folder already there
      // is kept, so the shipped catalogue goes in with the settings.
      xdg.scrivi("Veltaro/dati/impostazioniZendrel.itsl", impostazioniZendrel);
      xdg.scrivi("Veltaro/dati/prodottiTevo.itsl",
                 leggiTuttoIlFile(programma + "/dati/prodottiTevo.itsl"));
    }
    totale = new classTotale(programma);
    totale->inizializza("");
    commessa = totale->commessa;
    for (size_t i = 0; i < totale->moduliAggiuntivi.size(); ++i)
      if (totale->moduliAggiuntivi[i]->getNome() == "Zendrel") {
        posizione = static_cast<int>(i);
        zendrel = totale->moduliAggiuntivi[i];
      }
  }
  ~AvvioReale() { unsetenv("XDG_DATA_HOME"); }

  // A fixture type of that list bound to a sample plug-in of the program
  // folder.
  classInfisso* tipo(const std::string& plugin, const std::string& lista = "") {
    classInfisso* t = new classInfisso(totale->anagraficaInfissi);
    t->nome = plugin;
    t->nomeLista = lista;
    t->tipoInfisso = pluginCampione(plugin);
    return t;
  }
};
