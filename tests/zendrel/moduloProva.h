#pragma once
// The supplier order module on a host model of its own: the module is the
// model's only add-on module and its settings fields are the model's copy,
// as start-up leaves them.
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "support/modelloProva.h"
#include "zendrel/maZendrel.h"

struct ModuloProva {
  ModelloProva host;
  classTotale& totale = *host.modello;
  maZendrel* zendrel = new maZendrel(host.modello);

  ModuloProva() {
    totale.moduliAggiuntivi.push_back(zendrel);
    totale.campiModuli.push_back(zendrel->getCampi0());
  }

  // The value table of a settings field in the model's copy.
  void imposta(const std::string& campo, std::vector<std::vector<std::string>> righe) {
    for (CampoAnagrafica& c : totale.campiModuli[0])
      if (c.nome == campo) c.valori = righe;
  }

  // A catalogue product: code, kind, bar length and pieces per box.
  void prodotto(const std::string& codice, int lunghezzaBarra, int quantitaPezzi,
                const std::string& tipo = "") {
    classProdottoTevo p;
    p.codice = codice;
    p.nome = "Prodotto " + codice;
    p.tipo = tipo;
    p.lunghezzaBarra = lunghezzaBarra;
    p.quantitaPezzi = quantitaPezzi;
    totale.prodottiTevo.push_back(p);
  }
};
