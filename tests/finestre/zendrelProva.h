#pragma once
// A stand-in for the supplier order module: named "Zendrel", the module's
// three company reports, and a proposal that counts the windows/doors of the job order
// (product "TV1": their quantities in metres, as millimetres; product "TV2":
// one box per piece). Installed with two catalogue products.
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"

class ZendrelProva : public moduloAggiuntivo {
 public:
  explicit ZendrelProva(classTotale* t) : moduloAggiuntivo(t) {
    nome = "Zendrel";
    titolo = "Zendrel";
    reportAzienda = {"tblTaglio barre TeVo", "tblMontaggio TeVo", "tblDistinta d'ordine TeVo"};
  }
  int calcoli = 0;

  // The bar-cutting table: column widths, titles, one row per window/door.
  std::vector<rigaReport> creaReport(std::string gruppo, int indice) override {
    std::vector<rigaReport> righe;
    if (gruppo != "az" || indice != 0) return righe;
    auto riga = [&](std::vector<std::string> celle) {
      rigaReport r;
      r.tipo = 't';
      r.celle = std::move(celle);
      righe.push_back(r);
    };
    riga({"150", "150"});
    riga({"Serramento", "Pezzi"});
    for (classSerramento* s : totale->commessa->serramenti) riga({s->nome, std::to_string(s->quantita)});
    return righe;
  }

  void calcolaQuantita(std::vector<std::string>& codici, std::vector<int>& quantita) override {
    ++calcoli;
    codici = {"TV1", "TV2"};
    quantita = {1500 * pezzi(), pezzi()};
  }
  void calcolaNumeroPezzi(std::vector<std::string>& codici, std::vector<int>& numero) override {
    codici = {"TV1", "TV2"};
    numero = {pezzi(), pezzi()};
  }
  void calcolaScatole(std::vector<std::string>& codici, std::vector<int>& numero,
                      std::vector<int>& scatole) override {
    codici = {"TV1", "TV2"};
    scatole = numero;
  }

  // Installs the module and its catalogue in the model.
  static ZendrelProva* installa(classTotale& modello) {
    auto* m = new ZendrelProva(&modello);
    modello.moduliAggiuntivi.push_back(m);
    classProdottoTevo barra;
    barra.nome = "Telaio TeVo";
    barra.codice = "TV1";
    barra.tipo = "barra";
    classProdottoTevo angolari;
    angolari.nome = "Angolari";
    angolari.codice = "TV2";
    modello.prodottiTevo = {barra, angolari};
    modello.commessa->scatoleOrdinate.assign(2, 0);
    return m;
  }

 private:
  int pezzi() {
    int n = 0;
    for (classSerramento* s : totale->commessa->serramenti) n += s->quantita;
    return n;
  }
};
