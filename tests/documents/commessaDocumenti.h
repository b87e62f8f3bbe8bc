#pragma once
// A job order on a test model for the documents: windows whose fixture types
// hold a plug-in object of the test, and add-on modules of the test.
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "catalogues/classOscurante.h"
#include "common/gestoreMessaggi.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "support/modelloProva.h"

// A plug-in object with a fixed drawing and height; it records the box and
// the flag it was asked with, and throws when told to.
class TipoDisegnoFisso : public TipoInfisso {
 public:
  std::vector<std::vector<float>> primitive;
  float altezza = 160;
  bool lancia = false;
  float larghezzaChiesta = 0, altezzaChiesta = 0;
  bool conQuoteChiesto = false;

  std::vector<std::vector<float>> disegno(std::vector<classMisura>, float larghezzaRiquadro,
                                          float altezzaRiquadro, float* altezzaDisegno,
                                          bool conQuote, int, int, std::string, bool) override {
    if (lancia) throw std::runtime_error("disegno non riuscito");
    larghezzaChiesta = larghezzaRiquadro;
    altezzaChiesta = altezzaRiquadro;
    conQuoteChiesto = conQuote;
    if (altezzaDisegno) *altezzaDisegno = altezza;
    return primitive;
  }
};

// A module of the test: a code name, report names and the rows of each
// report; it records every report asked for, and throws for the reports named
// in lancia (group and index, "az1") and for its "cl" names when told to.
class moduloReport : public moduloAggiuntivo {
 public:
  moduloReport(classTotale* totale, const std::string& nomeModulo) : moduloAggiuntivo(totale) {
    nome = nomeModulo;
  }
  std::string getNome() override { return nome; }
  std::vector<std::string> getReportAzienda() override { return reportAzienda; }
  std::vector<std::string> getReportCliente() override {
    if (nomiClienteLanciano) throw std::runtime_error("nomi non disponibili");
    return reportCliente;
  }
  std::vector<rigaReport> creaReport(std::string gruppo, int indice) override {
    chieste.push_back(gruppo + std::to_string(indice));
    if (registro) registro->push_back(nome + ":" + gruppo + std::to_string(indice));
    if (lancia.count(gruppo + std::to_string(indice))) throw std::runtime_error("report non riuscito");
    const auto& righe = gruppo == "az" ? righeAzienda : righeCliente;
    return static_cast<std::size_t>(indice) < righe.size() ? righe[static_cast<std::size_t>(indice)]
                                                            : std::vector<rigaReport>();
  }
  std::vector<std::vector<rigaReport>> righeAzienda, righeCliente;
  std::vector<std::string> chieste;
  std::vector<std::string>* registro = nullptr;  // shared by several modules
  std::set<std::string> lancia;
  bool nomiClienteLanciano = false;
};

inline rigaReport riga(char tipo, std::vector<std::string> celle, int rientro = 0,
                       int dimensione = 0, int interlinea = 6, bool saltoPagina = false) {
  rigaReport r;
  r.celle = std::move(celle);
  r.tipo = tipo;
  r.rientro = rientro;
  r.dimensione = dimensione;
  r.interlinea = interlinea;
  r.saltoPagina = saltoPagina;
  return r;
}

struct CommessaDocumenti {
  ModelloProva m;
  classCommessa* c = nullptr;
  std::vector<std::unique_ptr<TipoDisegnoFisso>> tipi;
  std::vector<std::unique_ptr<classInfisso>> infissi;
  std::vector<std::unique_ptr<classOscurante>> oscuranti;
  std::vector<std::unique_ptr<moduloReport>> moduli;

  CommessaDocumenti() {
    m.modello->cartellaDati = m.datiRoot();
    std::filesystem::create_directories(m.dati());
    std::filesystem::create_directories(m.radice / "lavori");
    c = new classCommessa(m.modello);
    m.modello->commessa = c;
    c->percorso = m.radice / "lavori/rossi.tsl";
  }
  ~CommessaDocumenti() { delete c; }

  // A fixture type with its plug-in object.
  TipoDisegnoFisso* tipo(const std::string& nome, const std::string& descrizione,
                         classInfisso** infisso = nullptr) {
    tipi.push_back(std::make_unique<TipoDisegnoFisso>());
    infissi.push_back(std::make_unique<classInfisso>(nullptr));
    infissi.back()->nome = nome;
    infissi.back()->descrizione = descrizione;
    infissi.back()->id = static_cast<int>(infissi.size());
    infissi.back()->tipoInfisso = tipi.back().get();
    if (infisso) *infisso = infissi.back().get();
    return tipi.back().get();
  }
  classSerramento* serramento(const std::string& nome, classInfisso* infisso, int quantita = 1) {
    classSerramento* s = new classSerramento(c, 0);
    s->nome = nome;
    s->tipoInfisso = infisso;
    s->quantita = quantita;
    s->legno = "tenero";
    s->nomeLegnoAggiuntivo = "Abete";
    s->apertura = "a battente";
    c->serramenti.push_back(s);
    return s;
  }
  classOscurante* oscurante(const std::string& nome, int id) {
    oscuranti.push_back(std::make_unique<classOscurante>(nullptr));
    oscuranti.back()->nome = nome;
    oscuranti.back()->id = id;
    return oscuranti.back().get();
  }
  moduloReport* modulo(const std::string& nome) {
    moduli.push_back(std::make_unique<moduloReport>(m.modello, nome));
    m.modello->moduliAggiuntivi.push_back(moduli.back().get());
    return moduli.back().get();
  }
  const gestoreMessaggi& messaggi() const { return m.messaggi(); }
  std::string base() const { return m.radice / "lavori/rossi"; }
};
