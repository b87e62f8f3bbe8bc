/*
 * Woods are accessories that add a hardness code and a list of stock sections to the base
 * accessory. They can be reset to a numbered default, filled from stored values and priced for a
 * piece of given size. The choice of section feeds the price. Free functions convert between
 * hardness codes and their translated names.
 */
#include "catalogues/classLegno.h"

#include <algorithm>
#include <utility>

#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/listaAnagrafica.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"

classLegno::classLegno(classAnagraficaAccessori* anagrafica) : classAccessorio(anagrafica) {
  // The reset runs in the constructor, so a new wood already has a numbered default name and no
  // sections.
  impostaSegnapostoAccessorio();
}

void classLegno::impostaSegnapostoAccessorio() {
  // The base reset runs first; the wood's own fields are set after it.
  classAccessorio::impostaSegnapostoAccessorio();
  // The number is chosen against the catalogue's woods; with no catalogue a null list is passed.
  nome = listaAnagrafica::nomeNumerato(traduciPerCatalogo(anagrafica, "SCH_legno_NUOVO_NODO"),
                                       anagrafica ? &anagrafica->legni : nullptr);
  sezioni.clear();
  tipo = tipoLegnoDuro;
  idLegacy.clear();
}

void classLegno::impostaDatiAccessorio(std::string nome, std::string id, int costo,
                                       std::string disegno, std::string produttore,
                                       std::string lista, std::vector<std::vector<int>> sezioni,
                                       int tipo, std::string idLegacy) {
  classAccessorio::impostaDatiAccessorio(std::move(nome), std::move(id), costo, std::move(disegno),
                                         std::move(produttore), std::move(lista));
  this->sezioni = std::move(sezioni);
  this->tipo = tipo;
  this->idLegacy = std::move(idLegacy);
}

// Example: sections {20,50}, {30,60}, {25,70} and piece 20x50. All fit. {30,60} is skipped because
// {20,50} is smaller in both values. {25,70} is skipped for the same reason, so the result is 0.
// Had the current choice been {30,60}, {25,70} would replace it, since 30 is not below 25.
int classLegno::sezioneAdatta(int spessore, int misura) {
  int scelta = -1;
  for (size_t i = 0; i < sezioni.size(); ++i) {
    const std::vector<int>& s = sezioni[i];
    // A section with fewer than two numbers is never chosen.
    if (s.size() < 2 || s[0] < spessore || s[1] < misura) continue;
    if (scelta >= 0) {
      const std::vector<int>& c = sezioni[static_cast<size_t>(scelta)];
      if (c[0] < s[0] && c[1] < s[1]) continue;
    }
    scelta = static_cast<int>(i);
  }
  return scelta;
}

int classLegno::prezzoSezione(float spessore, float misura) {
  const int i = sezioneAdatta(arrotondaIntero(spessore), arrotondaIntero(misura));
  // A chosen section with only two numbers falls through to the fallback below.
  if (i >= 0 && i < static_cast<int>(sezioni.size()) && sezioni[static_cast<size_t>(i)].size() >= 3)
    return sezioni[static_cast<size_t>(i)][2];
  // Example: cost 5 and section prices 10 and 15, with no section chosen, gives 15.
  int prezzo = costo;
  for (const std::vector<int>& s : sezioni)
    if (s.size() >= 3) prezzo = std::max(prezzo, s[2]);
  return prezzo;
}

std::string nomeTipoLegno(int tipo) {
  switch (tipo) {
    case tipoLegnoTenero: return traduciPerCatalogo(nullptr, legnoTenero);
    case tipoLegnoDuro: return traduciPerCatalogo(nullptr, legnoDuro);
    case tipoLegnoMoltoTenero: return traduciPerCatalogo(nullptr, legnoMoltoTenero);
    case tipoLegnoSemiDuro: return traduciPerCatalogo(nullptr, legnoSemiDuro);
    default: return std::string();
  }
}

int tipoLegnoDaNome(const std::string& nome) {
  // The names are compared in this order; the first match wins.
  if (nome == traduciPerCatalogo(nullptr, legnoTenero)) return tipoLegnoTenero;
  if (nome == traduciPerCatalogo(nullptr, legnoDuro)) return tipoLegnoDuro;
  if (nome == traduciPerCatalogo(nullptr, legnoMoltoTenero)) return tipoLegnoMoltoTenero;
  if (nome == traduciPerCatalogo(nullptr, legnoSemiDuro)) return tipoLegnoSemiDuro;
  return tipoLegnoNonDefinito;
}
