#pragma once
// Helpers of the node file tests: fixture folders copied into the node
// folder, woods of the catalogue, a named add-on module, and families, node
// types and records told as short texts.
#include <filesystem>
#include <string>
#include <vector>

#include "addon/moduloAggiuntivo.h"
#include "catalogues/classLegno.h"
#include "common/funzioniTesto.h"
#include "nodes/nodiProva.h"

namespace famiglieProva {

inline const std::string kDichiarazione = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
inline const std::string kSimboli = "\n~  #  %  &  *  {  }  \\   :  <  >  ?  /  +  |  \"";

inline std::string datiProva(const std::string& relativo) {
  return std::string(VELTARO_TEST_DATA) + "/nodes/" + relativo;
}

// Copies a fixture folder of tests/data/nodes into the node folder.
inline void copiaInCartellaNodi(NodiProva& p, const std::string& fixture) {
  std::filesystem::create_directories(p.nodi->cartella);
  std::filesystem::copy(datiProva(fixture), p.nodi->cartella,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

inline classLegno* aggiungiLegno(NodiProva& p, const std::string& nome, const std::string& id, int tipo = -2) {
  auto* legno = new classLegno(p.accessori, perLettura{});
  legno->nome = nome;
  legno->id = id;
  legno->tipo = tipo;
  p.accessori->legni.push_back(legno);
  return legno;
}

// The woods the family and patch tests match names against.
inline void legniDiProva(NodiProva& p) {
  aggiungiLegno(p, "Abete", "LeSt1", -1);
  aggiungiLegno(p, "Abete rosso", "LeSt2", -1);
  aggiungiLegno(p, "Quercia", "LeSt3", -2);
  aggiungiLegno(p, "Pino", "LeSt4", -1);
}

class moduloNominato : public moduloAggiuntivo {
 public:
  moduloNominato(classTotale* t, const std::string& n) : moduloAggiuntivo(t) { nome = n; }
};

inline std::string f(float v) { return floatToString(v); }
inline std::string b(bool v) { return v ? "1" : "0"; }
inline std::string unite(const std::vector<std::string>& v) {
  std::string s;
  unisci(s, v, ",");
  return s;
}

// nome|versione|versioneDati|responsabile|bloccata|canale|aria|battuta|
// legnoAlluminio|guarnizioneContinua|vecchioNome|node types
inline std::string descrivi(const classDescrittoreLista& d) {
  return d.nome + "|" + d.versione + "|" + d.versioneDati + "|" + d.responsabileEstensioni + "|" +
         b(d.listaBloccata) + "|" + f(d.canaleVetro) + "|" + f(d.aria) + "|" + f(d.battutaAnta) + "|" +
         b(d.legnoAlluminio) + "|" + b(d.presenzaGuarnizioneContinua) + "|" + d.vecchioNome + "|" +
         std::to_string(d.tipiNodo.size());
}
inline std::vector<std::string> descrivi(const std::vector<classDescrittoreLista>& famiglie) {
  std::vector<std::string> d;
  for (const classDescrittoreLista& x : famiglie) d.push_back(descrivi(x));
  return d;
}

// nome|id|tipo|testato|haSormonto sormonto diff|haSormontoMontantino valore|
// nonSimmetrico|minA maxA minT maxT|aumentoIngrandito aumentoRimpicciolito|
// scalino|disegno|nGuarnizioni
inline std::string descrivi(const classTipoNodo& t) {
  return t.nome + "|" + std::to_string(t.id) + "|" + std::to_string(t.tipo) + "|" + b(t.testato) + "|" +
         b(t.haSormonto) + " " + f(t.sormonto) + " " + f(t.differenzaInternoEsterno) + "|" +
         b(t.haSormontoMontantino) + " " + f(t.sormontoMontantino) + "|" + b(t.nonSimmetrico) + "|" +
         f(t.spessoreMinimoAnta) + " " + f(t.spessoreMassimoAnta) + " " + f(t.spessoreMinimoTelaio) + " " +
         f(t.spessoreMassimoTelaio) + "|" + f(t.aumentoTTSeIngrandito) + " " + f(t.aumentoTTSeRimpicciolito) + "|" +
         f(t.scalino) + "|" + t.disegno + "|" + std::to_string(t.nGuarnizioni);
}

// metodo|lab|estensione|sa st ma ma2 mt sm totale|valore|woods
inline std::string descrivi(const classValoreTrasmittanza& v) {
  return std::to_string(v.metodo) + "|" + v.lab + "|" + b(v.estensione) + "|" + f(v.spessore_anta) + " " +
         f(v.spessore_telaio) + " " + f(v.misura_anta) + " " + f(v.misura_anta2) + " " + f(v.misura_telaio) + " " +
         f(v.spessore_montantino) + " " + f(v.misuraTotale) + "|" + f(v.valore) + "|" + unite(v.legni);
}
inline std::vector<std::string> descrivi(const std::vector<classValoreTrasmittanza>& valori) {
  std::vector<std::string> d;
  for (const classValoreTrasmittanza& v : valori) d.push_back(descrivi(v));
  return d;
}

// ruolo|quantita|codes
template <class Requisito>
std::vector<std::string> descriviRequisiti(const std::vector<Requisito>& requisiti) {
  std::vector<std::string> d;
  for (const Requisito& r : requisiti) d.push_back(std::to_string(r.ruolo) + "|" + r.quantita + "|" + unite(r.idAmmessi));
  return d;
}

}  // namespace famiglieProva
