/*
 * Setup helpers put fixture folders and catalogue entries into a NodiProva model, handing each new
 * entry to the catalogue's own vectors without keeping it anywhere else. The descrivi overloads
 * flatten families, node types, transmittance records and nodes into pipe-separated text, so a
 * test can compare whole objects with one EXPECT_EQ on strings or vectors of strings. Floats are
 * written by floatToString and booleans as 1 or 0, so any expected text must use those forms.
 */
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

// Every list text the tests build starts with this; its CRLF ending matters wherever a test
// compares a saved file byte for byte.
inline const std::string kDichiarazione = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
inline const std::string kSimboli = "\n~  #  %  &  *  {  }  \\   :  <  >  ?  /  +  |  \"";

// VELTARO_TEST_DATA must be defined as a macro by the build, otherwise this header does not
// compile.
inline std::string datiProva(const std::string& relativo) {
  return std::string(VELTARO_TEST_DATA) + "/nodes/" + relativo;
}

// Copies a fixture folder of tests/data/nodes into the node folder.
inline void copiaInCartellaNodi(NodiProva& p, const std::string& fixture) {
  // Creates the whole folder chain first, because a recursive copy makes at most the last level of
  // its target; overwrite_existing lets a second fixture be copied over a first, with the later
  // file winning instead of copy throwing.
  std::filesystem::create_directories(p.nodi->cartella);
  std::filesystem::copy(datiProva(fixture), p.nodi->cartella,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// Each call adds a new wood even when the name or id repeats; the returned pointer lets a test set
// further fields on the entry the catalogue now holds.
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
  // Ids LeSt1 to LeSt4 follow the order of insertion; Abete and Abete rosso share a prefix, and
  // only Quercia has tipo -2.
  aggiungiLegno(p, "Abete", "LeSt1", -1);
  aggiungiLegno(p, "Abete rosso", "LeSt2", -1);
  aggiungiLegno(p, "Quercia", "LeSt3", -2);
  aggiungiLegno(p, "Pino", "LeSt4", -1);
}

// Works for any entry type built from (accessori, perLettura) that has nome, id, idLegacy and
// tipo; the name joins both codes, so id A1 gives "voce A1" and id A1 with idLegacy 7 gives "voce
// A17".
template <class Voce>
Voce* aggiungiVoce(NodiProva& p, std::vector<Voce*>& voci, const std::string& id, const std::string& idLegacy,
                   int tipo) {
  auto* voce = new Voce(p.accessori, perLettura{});
  voce->nome = "voce " + id + idLegacy;
  voce->id = id;
  voce->idLegacy = idLegacy;
  voce->tipo = tipo;
  voci.push_back(voce);
  return voce;
}
inline classAlluminio* aggiungiAlluminio(NodiProva& p, const std::string& id, const std::string& idLegacy = "",
                                         int tipo = 2) {
  return aggiungiVoce(p, p.accessori->allumini, id, idLegacy, tipo);
}
inline classGuarnizione* aggiungiGuarnizione(NodiProva& p, const std::string& id, const std::string& idLegacy = "",
                                             int tipo = 1) {
  return aggiungiVoce(p, p.accessori->guarnizioni, id, idLegacy, tipo);
}

// The name is set after the base constructor has run, so it replaces whatever name the base may
// have given.
class moduloNominato : public moduloAggiuntivo {
 public:
  moduloNominato(classTotale* t, const std::string& n) : moduloAggiuntivo(t) { nome = n; }
};

// Floats appear as floatToString writes them, so expected values must be written in the same form.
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
  // Only the number of node types goes in, so two families whose node types differ but are equally
  // many describe alike; the types themselves need the classTipoNodo overload.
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
  // The overlap flag and its two values share one pipe field, separated by spaces, as do the
  // post-overlap flag and value and the four thickness limits.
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
  // quantita is appended as it is and so must already be text, while ruolo goes through to_string.
  for (const Requisito& r : requisiti) d.push_back(std::to_string(r.ruolo) + "|" + r.quantita + "|" + unite(r.idAmmessi));
  return d;
}

// nome|id|stored kind|list|misura (esterna, non-symmetric)|a1 a2 t mm|
// sa st sm|rails|drawing
inline std::string descrivi(classNodo& n) {
  std::vector<std::string> zoccoli;
  for (float z : n.misura_zoccoli) zoccoli.push_back(f(z));
  return n.nome + "|" + std::to_string(n.id) + "|" + std::to_string(n.leggiTipo(false)) + "|" + n.nomeLista + "|" +
         f(n.valoreMisura) + " " + f(n.valoreMisuraEsterna) + " " + b(n.nonSimmetrico) + "|" + f(n.misura_anta1) +
         " " + f(n.misura_anta2) + " " + f(n.misura_telaio) + " " + f(n.misura_montantino) + "|" +
         f(n.spessore_anta) + " " + f(n.spessore_telaio) + " " + f(n.spessore_montantino) + "|" + unite(zoccoli) +
         "|" + n.disegno;
}

// The four class records (metodo/valore/lab), then the further ones.
inline std::string descriviTrasmittanze(const classNodo& n) {
  // Records come in the fixed order soft, hard, very soft, semi-hard, each followed by a space, so
  // the text always ends in a space.
  std::string s;
  for (const classValoreTrasmittanza* v :
       {&n.trasmittanzaTenero, &n.trasmittanzaDuro, &n.trasmittanzaMoltoTenero, &n.trasmittanzaSemiDuro})
    s += std::to_string(v->metodo) + "/" + f(v->valore) + "/" + v->lab + " ";
  for (const classValoreTrasmittanza& v : n.trasmittanzeAltriLegni)
    s += unite(v.legni) + ":" + std::to_string(v.metodo) + "/" + f(v.valore) + "/" + v.lab + " ";
  return s;
}

// A: role/item/quantity ... G: role/item/quantity ...
inline std::string descriviVoci(const classNodo& n) {
  std::string s = "A:";
  // An entry without an accessory pointer shows "-" in place of its id.
  for (const alluminioPerNodo& a : n.alluminiPerNodo)
    s += " " + std::to_string(a.ruolo) + "/" + (a.alluminio ? a.alluminio->id : "-") + "/" + std::to_string(a.quantita);
  s += " G:";
  for (const guarnizionePerNodo& g : n.guarnizioniPerNodo)
    s += " " + std::to_string(g.ruolo) + "/" + (g.guarnizione ? g.guarnizione->id : "-") + "/" +
         std::to_string(g.quantita);
  return s;
}

// Every node of the manager, all three descriptions on one line each.
inline std::vector<std::string> descriviNodi(const classAnagraficaNodi& a) {
  std::vector<std::string> d;
  // The trailing space of the transmittance text supplies the space before the second "||", so the
  // three parts read "a || b || c".
  for (classNodo* n : a.nodi) d.push_back(descrivi(*n) + " || " + descriviTrasmittanze(*n) + "|| " + descriviVoci(*n));
  return d;
}

}  // namespace famiglieProva
