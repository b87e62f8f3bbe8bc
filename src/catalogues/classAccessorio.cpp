/*
 * Holds the catalogue's accessories: a common base with name, code, cost, drawing, producer and
 * list, and the aluminium, gasket, hardware and other kinds, each adding its own fields. Each
 * kind's constructor runs after the base one, so the base placeholder reset runs first and the
 * kind's own reset then runs it again before setting its own fields. The matching data setters
 * hand the shared fields to the base setter and then assign the kind's own. Codes are built from
 * the type's prefix, the code of the item's list and a number. The type tables turn a type index
 * into a translated name and back.
 */
#include "catalogues/classAccessorio.h"

#include <utility>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/listaAnagrafica.h"
#include "common/funzioniTesto.h"

namespace {

// Aluminium profile types: key and the word of older list files.
struct rigaTipo {
  // Translation key; the type's index is its position in the table.
  const char* chiave;
  const char* parolaLegacy;  // null: none
};
// Lookups that miss or indexes out of range fall back to the last entry, the "other" type.
const rigaTipo kTipiAlluminio[] = {
    {"TIPO_ALL_SOGLIA", "soglia"},
    {"TIPO_ALL_GOCCIOLATOIO", "gocciolatoio"},
    {"TIPO_ALL_PROFILO_ANTA", "anta"},
    {"TIPO_ALL_PROFILO_TELAIO", "telaio"},
    {"TIPO_ALL_MONTANTE_CENTRALE", "montante centrale"},
    {"TIPO_ALL_TRAVERSO", "traverso"},
    {"TIPO_ALL_GUIDE_PER_AVVOLGIBILI", nullptr},
    {"TIPO_ALL_CLIP", nullptr},
    {"TIPO_ALL_ZOCCOLO", "zoccolo"},
    {"TIPO_ALL_ALTRO", nullptr},
};
// Table size taken from the array itself, so adding a row needs no other change.
constexpr int kNumeroTipiAlluminio = sizeof(kTipiAlluminio) / sizeof(kTipiAlluminio[0]);

// Gasket types; as with aluminium, the index is the position and the last entry is the fallback.
const char* const kTipiGuarnizione[] = {
    "TIPO_GUAR_PER_BATTUTA",
    "TIPO_GUAR_PER_VETRO",
    "TIPO_GUAR_LATO_ANUBA",
    "TIPO_GUAR_SOGLIA",
    "TIPO_GUAR_GOCCIOLATOIO",
    "TIPO_GUAR_PRINCIPALE_ALLUMINiO",
    "TIPO_GUAR_PER_ALLUMINIO",
    "TIPO_GUAR_ALTRO",
};
constexpr int kNumeroTipiGuarnizione = sizeof(kTipiGuarnizione) / sizeof(kTipiGuarnizione[0]);

// Translates without passing any catalogue.
std::string traduciGlobale(const std::string& chiave) { return traduciPerCatalogo(nullptr, chiave); }

}  // namespace

// Types that have no case of their own, the "other" accessory among them, end at the final return.
const std::string& prefissoAccessorio(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return prefissoAlluminio;
    case tipoAccessorio::guarnizione: return prefissoGuarnizione;
    case tipoAccessorio::legno: return prefissoLegno;
    case tipoAccessorio::ferramenta: return prefissoFerramenta;
    case tipoAccessorio::martellina: return prefissoMartellina;
    case tipoAccessorio::coprifilo: return prefissoCoprifilo;
    case tipoAccessorio::altroAccessorio: break;
  }
  return prefissoAltroAccessorio;
}

std::string traduciPerCatalogo(const classAnagraficaAccessori* anagrafica, const std::string& chiave) {
  return listaAnagrafica::traduci(anagrafica, chiave);
}


// ---------------------------------------------------------------------------
// classAccessorio

classAccessorio::classAccessorio(classAnagraficaAccessori* anagrafica) : anagrafica(anagrafica) {
  // Starts every accessory as a placeholder; the owning catalogue is stored before this runs, so
  // the name can be translated for it.
  impostaSegnapostoAccessorio();
}

void classAccessorio::impostaSegnapostoAccessorio() {
  nome = traduciPerCatalogo(anagrafica, "SCH_NUOVO_Accessorio");
  id.clear();
  costo = 0;
  disegno.clear();
  produttore.clear();
  lista = "Standard";
}

void classAccessorio::impostaDatiAccessorio(std::string nome, std::string id, int costo,
                                            std::string disegno, std::string produttore,
                                            std::string lista) {
  this->nome = std::move(nome);
  this->id = std::move(id);
  this->costo = costo;
  this->disegno = std::move(disegno);
  this->produttore = std::move(produttore);
  this->lista = std::move(lista);
}

// True when the code begins with the type's prefix followed by the code of the item's own list. It
// is false for codes of three characters or fewer, for a missing catalogue and for a list that
// type does not have.
bool classAccessorio::codiceInListaDi(tipoAccessorio tipo) const {
  if (id.size() <= 3 || !anagrafica) return false;
  const int indice = anagrafica->cercaListaAccessori(tipo, lista);
  if (indice < 0) return false;
  // The list code is compared at its own length: lists whose code is not two
  // letters long keep their codes too.
  const std::string inizio = prefissoAccessorio(tipo) + anagrafica->liste(tipo)[indice].cod;
  return id.compare(0, inizio.size(), inizio) == 0;
}

// The code is prefix, list code and number in that order, so codiceInListaDi accepts what this
// builds as long as the result is longer than three characters. With no catalogue, or a list not
// found, the code is emptied.
void classAccessorio::assegnaCodiceDi(tipoAccessorio tipo, int numero) {
  const int indice = anagrafica ? anagrafica->cercaListaAccessori(tipo, lista) : -1;
  if (indice < 0) {
    id.clear();
    return;
  }
  id = prefissoAccessorio(tipo) + anagrafica->liste(tipo)[indice].cod + intToString(numero);
}

// ---------------------------------------------------------------------------
// Type tables

int tipoAlluminioDaNome(const std::string& testo) {
  // Each entry is checked in order against its translated name first and then its older word. The
  // first match gives the index, for example the word "zoccolo" gives 8; -1 when nothing matches.
  for (int i = 0; i < kNumeroTipiAlluminio; ++i) {
    if (testo == traduciGlobale(kTipiAlluminio[i].chiave)) return i;
    if (kTipiAlluminio[i].parolaLegacy && testo == kTipiAlluminio[i].parolaLegacy) return i;
  }
  return -1;
}

std::string nomeTipoAlluminio(int tipo) {
  // Clamps before indexing: -1 (the placeholder's type) or 12 both give index 9, the "other" name.
  if (tipo < 0 || tipo >= kNumeroTipiAlluminio) tipo = kNumeroTipiAlluminio - 1;
  return traduciGlobale(kTipiAlluminio[tipo].chiave);
}

std::string nomeTipoGuarnizione(int tipo) {
  // Same clamp: anything outside 0 to 7 names type 7.
  if (tipo < 0 || tipo >= kNumeroTipiGuarnizione) tipo = kNumeroTipiGuarnizione - 1;
  return traduciGlobale(kTipiGuarnizione[tipo]);
}

// Only translated names match here; gaskets have no older words.
int tipoGuarnizioneDaNome(const std::string& testo) {
  for (int i = 0; i < kNumeroTipiGuarnizione; ++i)
    if (testo == traduciGlobale(kTipiGuarnizione[i])) return i;
  return -1;
}

// ---------------------------------------------------------------------------
// Kinds

classAlluminio::classAlluminio(classAnagraficaAccessori* anagrafica) : classAccessorio(anagrafica) {
  impostaSegnapostoAccessorio();
}

void classAlluminio::impostaSegnapostoAccessorio() {
  classAccessorio::impostaSegnapostoAccessorio();
  // The placeholder name is numbered against the aluminium items already in the catalogue, or
  // against none when there is no catalogue.
  nome = listaAnagrafica::nomeNumerato(traduciPerCatalogo(anagrafica, "SCH_Alluminio_NUOVO_NODO"),
                                       anagrafica ? &anagrafica->allumini : nullptr);
  // -1 marks no type; nomeTipoAlluminio shows it as "other".
  tipo = -1;
  spessore = 0;
  misura = 0;
  codice.clear();
  idLegacy.clear();
  tipoLegacy.clear();
}

void classAlluminio::impostaDatiAccessorio(std::string nome, std::string id, int costo,
                                           std::string disegno, std::string produttore,
                                           std::string lista, int tipo, float spessore, float misura,
                                           std::string codice, std::string idLegacy,
                                           std::string tipoLegacy) {
  classAccessorio::impostaDatiAccessorio(std::move(nome), std::move(id), costo, std::move(disegno),
                                         std::move(produttore), std::move(lista));
  this->tipo = tipo;
  this->spessore = spessore;
  this->misura = misura;
  this->codice = std::move(codice);
  this->idLegacy = std::move(idLegacy);
  this->tipoLegacy = std::move(tipoLegacy);
}

classGuarnizione::classGuarnizione(classAnagraficaAccessori* anagrafica) : classAccessorio(anagrafica) {
  impostaSegnapostoAccessorio();
}

void classGuarnizione::impostaSegnapostoAccessorio() {
  classAccessorio::impostaSegnapostoAccessorio();
  nome = listaAnagrafica::nomeNumerato(traduciPerCatalogo(anagrafica, "SCH_guarnizione_NUOVO_NODO"),
                                       anagrafica ? &anagrafica->guarnizioni : nullptr);
  tipo = -1;
  codice.clear();
  idLegacy.clear();
}

void classGuarnizione::impostaDatiAccessorio(std::string nome, std::string id, int costo,
                                             std::string disegno, std::string produttore,
                                             std::string lista, int tipo, std::string codice,
                                             std::string idLegacy) {
  classAccessorio::impostaDatiAccessorio(std::move(nome), std::move(id), costo, std::move(disegno),
                                         std::move(produttore), std::move(lista));
  this->tipo = tipo;
  this->codice = std::move(codice);
  this->idLegacy = std::move(idLegacy);
}

classFerramenta::classFerramenta(classAnagraficaAccessori* anagrafica) : classAccessorio(anagrafica) {
  impostaSegnapostoAccessorio();
}

void classFerramenta::impostaSegnapostoAccessorio() {
  classAccessorio::impostaSegnapostoAccessorio();
  nome = listaAnagrafica::nomeNumerato(traduciPerCatalogo(anagrafica, "SCH_ferram_NUOVO_NODO"),
                                       anagrafica ? &anagrafica->ferramenta : nullptr);
  // Placeholder hardware: one leaf, for doors and windows, no tilt. It has two minimum and two
  // maximum measures, so adattaMisure can index them; with all four at zero it fits only
  // zero-sized frames.
  ante = 1;
  perPorta = true;
  perFinestra = true;
  ribalta = false;
  misureMin.assign(2, classMisura("", 0, ""));
  misureMax.assign(2, classMisura("", 0, ""));
}

void classFerramenta::impostaDatiAccessorio(std::string nome, std::string id, int costo,
                                            std::string disegno, std::string produttore,
                                            std::string lista, int ante, bool perPorta,
                                            bool perFinestra, bool ribalta,
                                            std::vector<classMisura> misureMin,
                                            std::vector<classMisura> misureMax) {
  classAccessorio::impostaDatiAccessorio(std::move(nome), std::move(id), costo, std::move(disegno),
                                         std::move(produttore), std::move(lista));
  this->ante = ante;
  this->perPorta = perPorta;
  this->perFinestra = perFinestra;
  this->ribalta = ribalta;
  this->misureMin = std::move(misureMin);
  this->misureMax = std::move(misureMax);
}

// Fits when the leaf count matches and both measures fall within the bounds. Bound 0 is the width
// range and bound 1 the height range. The frame's measures may come in either order and are
// matched by name. Example: one leaf, width 500 to 1200, height 600 to 1500, m = {altezza 1400,
// larghezza 800}. The first test fails on the names; the second finds 800 and 1400 within the
// bounds and returns true.
bool classFerramenta::adattaMisure(int anteInfisso, const std::vector<classMisura>& m) const {
  if (anteInfisso != ante || m.size() < 2 || misureMin.size() < 2 || misureMax.size() < 2) return false;
  // Inclusive bounds; a value that is not a number fails every comparison.
  auto entro = [](float v, const classMisura& minimo, const classMisura& massimo) {
    return v >= minimo.valore && v <= massimo.valore;
  };
  if (m[0].nome == "larghezza" && entro(m[0].valore, misureMin[0], misureMax[0]) &&
      m[1].nome == "altezza" && entro(m[1].valore, misureMin[1], misureMax[1]))
    return true;
  return m[1].nome == "larghezza" && entro(m[1].valore, misureMin[0], misureMax[0]) &&
         m[0].nome == "altezza" && entro(m[0].valore, misureMin[1], misureMax[1]);
}

classAltroAccessorio::classAltroAccessorio(classAnagraficaAccessori* anagrafica)
    : classAccessorio(anagrafica) {
  impostaSegnapostoAccessorio();
}

void classAltroAccessorio::impostaSegnapostoAccessorio() {
  classAccessorio::impostaSegnapostoAccessorio();
  // -1: no unit of measure chosen yet.
  tipoUnitaMisura = -1;
  superficieMinima = 0;
}

void classAltroAccessorio::impostaDatiAccessorio(std::string nome, std::string id, int costo,
                                                 std::string disegno, std::string produttore,
                                                 std::string lista, int tipoUnitaMisura,
                                                 float superficieMinima) {
  classAccessorio::impostaDatiAccessorio(std::move(nome), std::move(id), costo, std::move(disegno),
                                         std::move(produttore), std::move(lista));
  this->tipoUnitaMisura = tipoUnitaMisura;
  this->superficieMinima = superficieMinima;
}
