// The node: its kinds, the measures derived from the kind, the family and the
// node type, the new-node defaults and the setting of a node from data.
#include "nodes/classNodo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "addon/CampoAnagrafica.h"
#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "catalogues/classAccessorio.h"
#include "common/nomiLiberi.h"
#include "nodes/classAnagraficaNodi.h"

namespace {

// How a kind's overlap (without a node-type value) and its measure (with a
// node-type overlap S) are made of the joined measures: a1, a2 the sash
// sections, t the frame section, Z the first sash with its base rails.
enum class somma {
  // Kinds 4 and 6 use it; sormonto() gives 0 for it, whether or not the node type has an overlap
  // value.
  nessuna,   // kinds without overlap: 0, and the measure a1
  niente,    // kinds 8 and 9: no value; both give 0
  z,         // Z
  a1,        // a1 (overlap), Z (measure)
  a1t,       // a1 + t
  a1a2,      // a1 + a2
  zt,        // Z + t
  t          // no overlap; the measure t − S
};

// One row per kind, looked up through genere(); the ante and telai counts are what numeroAnte and
// numeroTelai return.
struct genereNodo {
  int ante;
  int telai;
  bool esente;        // needs no Uf values of its own
  bool guarnizioni;   // counted for gasket quantities
  bool zoccoli;       // has base rails
  somma forma;
};

// Kinds 0..21.
constexpr genereNodo kGeneri[] = {
    {1, 0, false, true, true, somma::z},       // 0
    {1, 1, true, true, false, somma::a1t},     // 1
    {2, 0, true, true, false, somma::a1a2},    // 2
    {1, 1, true, true, false, somma::a1t},     // 3
    {1, 0, true, false, false, somma::nessuna},// 4
    {0, 1, true, false, false, somma::t},      // 5
    {1, 0, true, false, false, somma::nessuna},// 6
    {2, 0, true, true, false, somma::a1a2},    // 7: added mullion
    {0, 0, true, false, false, somma::niente}, // 8
    {0, 0, true, false, false, somma::niente}, // 9
    {1, 1, true, true, true, somma::zt},       // 10
    {1, 1, false, true, false, somma::a1t},    // 11
    {2, 0, false, true, false, somma::a1a2},   // 12
    {1, 0, false, true, false, somma::a1},     // 13
    {1, 1, false, true, false, somma::a1t},    // 14
    {1, 1, true, false, false, somma::a1t},    // 15
    {1, 1, true, false, false, somma::a1t},    // 16
    {1, 0, true, false, false, somma::a1},     // 17
    {2, 0, false, true, false, somma::a1a2},   // 18
    {1, 0, false, true, true, somma::z},       // 19
    {1, 1, true, true, false, somma::a1t},     // 20
    {1, 1, true, true, false, somma::a1t},     // 21
};

// Kinds outside 0..21 behave like kinds 8 and 9.
const genereNodo& genere(int tipo) {
  // Row 8 has no sashes, no frames and shape niente, so an unknown kind counts for no gaskets and
  // both sormonto() and a node-type-derived misura() give 0.
  if (tipo < 0 || tipo > 21) return kGeneri[8];
  return kGeneri[tipo];
}

// The integer part of a float as a wide integer; 0 for a value that is not a
// number, limited to the int range.
long long parteIntera(float x) {
  // Only NaN compares unequal to itself.
  if (!(x == x)) return 0;
  // The float literal rounds up to 2^31, so anything at or above it is clamped; the static_cast
  // below then only sees values inside the int range.
  if (x >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (x <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<long long>(x);
}

// The thicknesses from the minimum to the maximum by the step, integer parts
// only. A step below 1 gives the minimum alone (when it is not above the
// maximum), so the list always ends.
std::vector<float> spessoriConScalino(float minimo, float massimo, float scalino) {
  std::vector<float> spessori;
  // The loop counter is long long, so i += passo cannot overflow even at fine = INT_MAX with a
  // large step. Example: minimum 40.7, maximum 60, step 10 gives 40, 50, 60; a step of 0.5
  // truncates to 0 and gives 40 alone; a minimum above the maximum gives an empty list.
  const long long fine = parteIntera(massimo);
  const long long passo = parteIntera(scalino);
  for (long long i = parteIntera(minimo); fine >= i; i += passo) {
    spessori.push_back(static_cast<float>(i));
    // A zero or negative step would never pass the maximum, so it stops after the first thickness.
    if (passo <= 0) break;
  }
  return spessori;
}

}  // namespace

// nuovoNodo relies on this to get a complete new node, and then sets its id.
classNodo::classNodo(classAnagraficaNodi* anagrafica) : anagrafica(anagrafica) { impostaNuovoNodo(); }
// The reading constructor skips impostaNuovoNodo, so it neither marks the manager unsaved nor
// picks a free name.
classNodo::classNodo(classAnagraficaNodi* anagrafica, perLettura) : anagrafica(anagrafica) {}

// ---- Family and node type

classDescrittoreLista* classNodo::famiglia() {
  const int f = indiceFamiglia();
  if (f < 0) return nullptr;
  // The pointer is into famiglie itself: it becomes invalid when that vector reallocates, for
  // example after a push_back in nuovaAnagrafica.
  return &anagrafica->famiglie[static_cast<size_t>(f)];
}

// A blocked family without node types behaves as an open one.
classTipoNodo* classNodo::tipoNodo() { return tipoNodo(famiglia()); }

classTipoNodo* classNodo::tipoNodo(classDescrittoreLista* f) {
  const int posizione = posizioneTipoNodo(f);
  if (posizione < 0) return nullptr;
  return &f->tipiNodo[static_cast<size_t>(posizione)];
}

int classNodo::posizioneTipoNodo(const classDescrittoreLista* f) const { return posizioneTipoNodo(f, tipo); }

int classNodo::posizioneTipoNodo(const classDescrittoreLista* f, int tipo) {
  // Only a blocked family that has node types gives a position. Any other family, or none, leaves
  // the node on its own stored values.
  if (!f || !f->listaBloccata || f->tipiNodo.empty()) return -1;
  // A kind with no node type of its own falls back to the first one. Example: three types and tipo
  // 5 give position 0.
  if (tipo < 0 || static_cast<size_t>(tipo) >= f->tipiNodo.size()) return 0;
  return tipo;
}

bool classNodo::posizioneSenzaTipo() { return posizioneSenzaTipo(famiglia()); }

bool classNodo::posizioneSenzaTipo(const classDescrittoreLista* f) const {
  const int posizione = posizioneTipoNodo(f);
  // True exactly in that fallback case, where the node type used is not the one of the node's
  // kind.
  return posizione >= 0 && posizione != tipo;
}

// In the fallback case misura() and the others would be derived from another kind's node type.
// These give back the stored values instead, which are the ones the list file holds.
float classNodo::misuraDelFile() { return posizioneSenzaTipo() ? valoreMisura : misura(); }
float classNodo::misuraEsternaDelFile() { return posizioneSenzaTipo() ? valoreMisuraEsterna : misuraEsterna(); }
bool classNodo::nonSimmetricoDelFile() { return posizioneSenzaTipo() ? nonSimmetricoLetto : isNonSimmetrico(); }
// The mullion measure is missing only when it was not read and the position has no node type of
// its own.
bool classNodo::montantinoDelFile() { return !montantinoNonLetto || !posizioneSenzaTipo(); }

int classNodo::indiceFamiglia() {
  if (!anagrafica) return -1;
  const int f = anagrafica->cercaLista(nomeLista);
  // cercaLista gives the last family bearing the list's name.
  if (f < 0 || static_cast<size_t>(f) >= anagrafica->famiglie.size()) return -1;
  return f;
}

void classNodo::allineaTipoNodo() { allineaTipoNodo(famiglia()); }

void classNodo::allineaTipoNodo(classDescrittoreLista* f) {
  // Without a node type the node keeps its own flag.
  if (const classTipoNodo* t = tipoNodo(f)) nonSimmetrico = t->nonSimmetrico;
}

// ---- Kinds

int classNodo::numeroAnte() { return genere(getTipo()).ante; }
int classNodo::numeroTelai() { return genere(getTipo()).telai; }
bool classNodo::isMontanteAggiunto() { return getTipo() == 7; }
bool classNodo::esenteDaTrasmittanza() { return genere(getTipo()).esente; }
bool classNodo::contaPerGuarnizioni() { return genere(getTipo()).guarnizioni; }
bool classNodo::haZoccoli() { return genere(getTipo()).zoccoli; }

int classNodo::leggiTipo(bool dalTipoNodo) {
  // With a node type the kind comes from it. So in the fallback case getTipo gives the kind of
  // type 0, not the node's own.
  if (dalTipoNodo) {
    const classTipoNodo* t = tipoNodo();
    if (t) return t->tipo;
  }
  return tipo;
}

int classNodo::getTipo() { return leggiTipo(true); }

// ---- Measures

float classNodo::getMisuraAnta1() { return misura_anta1; }
float classNodo::getMisuraAnta2() { return misura_anta2; }
bool classNodo::isNonSimmetrico() { return nonSimmetrico; }

float classNodo::misuraAnta1ConZoccoli() {
  float totale = misura_anta1;
  if (!haZoccoli()) return totale;
  const float canale = canaleVetro();
  for (float zoccolo : misura_zoccoli) {
    // Each base rail adds only the part beyond the glass channel. Example: sash 60, rails {100,
    // 80}, channel 15 give 60 + 85 + 65 = 210.
    const float parte = zoccolo - canale;
    totale = totale + parte;
  }
  return totale;
}

float classNodo::misuraAnta2() {
  if (getTipo() != 7) return misura_anta2;
  // Example for kind 7 without a node-type overlap: sashes 60 and 70 and mullion 90 give an
  // overlap of 60 + 90 − 70 = 80, and a result of 70 − 90 + 80 = 60.
  const float differenza = misura_anta2 - misura_montantino;
  return differenza + sormontoMontantino();
}

float classNodo::sormontoMontantino() {
  if (getTipo() != 7) return 0;
  // tipoNodo() is not null here, since haSormontoMontantino found it.
  if (haSormontoMontantino()) return tipoNodo()->sormontoMontantino;
  const float minimo = std::min(misura_anta1, misura_anta2);
  const float massimo = std::max(misura_anta1, misura_anta2);
  const float somma = minimo + misura_montantino;
  return somma - massimo;
}

bool classNodo::haSormonto() {
  const classTipoNodo* t = tipoNodo();
  return t && t->haSormonto;
}

bool classNodo::haSormontoMontantino() {
  const classTipoNodo* t = tipoNodo();
  return t && t->haSormontoMontantino;
}

float classNodo::sormonto() {
  if (haSormonto()) return tipoNodo()->sormonto;
  const genereNodo& g = genere(getTipo());
  float unite = 0;
  switch (g.forma) {
    case somma::nessuna:
    case somma::niente:
    case somma::t:
      return 0;
    case somma::z: unite = misuraAnta1ConZoccoli(); break;
    case somma::a1: unite = misura_anta1; break;
    case somma::a1t: unite = misura_anta1 + misura_telaio; break;
    case somma::a1a2: unite = misura_anta1 + misura_anta2; break;
    case somma::zt: unite = misuraAnta1ConZoccoli() + misura_telaio; break;
  }
  // Without a node-type value, the overlap is what the joined sections exceed the largest measure
  // by. Example for kind 1: sash 60, frame 50, symmetric measure 80 give 110 − 80 = 30.
  return unite - misuraMassima();
}

float classNodo::misura() {
  // Without a node-type overlap the stored value is the measure, and impostaMisura changes it
  // directly.
  if (!haSormonto()) return valoreMisura;
  const classTipoNodo* t = tipoNodo();
  const float s = t->sormonto;
  float unite = 0;
  // The row comes from the node type's kind, which getTipo would also give, since a node type
  // exists here.
  switch (genere(t->tipo).forma) {
    case somma::niente: return 0;
    case somma::nessuna: return misura_anta1;
    // Example: frame 70 and overlap S 20 give a measure of 50.
    case somma::t: return misura_telaio - s;
    case somma::z:
    case somma::a1: unite = misuraAnta1ConZoccoli(); break;
    case somma::a1t: unite = misura_anta1 + misura_telaio; break;
    case somma::a1a2: unite = misura_anta1 + misura_anta2; break;
    case somma::zt: unite = misuraAnta1ConZoccoli() + misura_telaio; break;
  }
  return unite - s;
}

float classNodo::misuraEsterna() {
  // With a node-type overlap, the outer measure follows the derived inner one, and
  // impostaMisuraEsterna has no effect on it.
  if (haSormonto()) return misura() - tipoNodo()->differenzaInternoEsterno;
  return valoreMisuraEsterna;
}

float classNodo::differenzaInternoEsterno() {
  if (haSormonto()) return tipoNodo()->differenzaInternoEsterno;
  // Without an overlap, the difference comes from the two stored measures.
  return misura() - misuraEsterna();
}

float classNodo::misuraMassima() {
  // A symmetric node has a single measure, so maximum and minimum are both the inner one.
  if (!isNonSimmetrico()) return misura();
  return std::max(misura(), misuraEsterna());
}

float classNodo::misuraMinima() {
  if (!isNonSimmetrico()) return misura();
  return std::min(misura(), misuraEsterna());
}

// The glass channel of the family, switched off per node list by the cutting
// list module's "Zoccoli_CS" setting. A setting without a row or a cell for
// the family leaves the switch as it was.
float classNodo::canaleVetro() {
  const int f = indiceFamiglia();
  // A node whose list has no family gets a fixed 15 mm channel.
  if (f < 0) return 15.0f;
  bool attivo = true;
  classTotale* totale = anagrafica->totale;
  if (totale) {
    for (size_t m = 0; m < totale->moduliAggiuntivi.size() && m < totale->campiModuli.size(); ++m) {
      moduloAggiuntivo* modulo = totale->moduliAggiuntivi[m];
      // Modules and their fields are matched by position, and the walk goes only as far as the
      // shorter of the two vectors.
      if (!modulo || modulo->getNome() != "ListaDiTaglio") continue;
      for (const CampoAnagrafica& campo : totale->campiModuli[m]) {
        if (campo.nome != "Zoccoli_CS") continue;
        if (static_cast<size_t>(f) >= campo.valori.size() || campo.valori[static_cast<size_t>(f)].empty()) continue;
        // The loop goes on after a match, so the last matching cell wins. Any text other than
        // exactly "true" switches the channel off.
        attivo = campo.valori[static_cast<size_t>(f)][0] == "true";
      }
    }
  }
  // A switched-off channel adds the full height of each base rail in misuraAnta1ConZoccoli.
  if (!attivo) return 0;
  return anagrafica->famiglie[static_cast<size_t>(f)].canaleVetro;
}

void classNodo::impostaMisura(float valore) { valoreMisura = valore; }
void classNodo::impostaMisuraEsterna(float valore) { valoreMisuraEsterna = valore; }
void classNodo::impostaMisuraAnta1(float valore) { misura_anta1 = valore; }
void classNodo::impostaMisuraAnta2(float valore) { misura_anta2 = valore; }

float classNodo::superficie(float a, float b) {
  const float minima = misuraMinima();
  const float primo = minima * a;
  const float secondo = minima * b;
  // The halving happens in double because 2.0 is a double. Example: minimum 50, a 4, b 2 give 200
  // − 50 = 150.
  return static_cast<float>(primo - secondo / 2.0);
}

// The family at the given index of the manager; null when there is none.
static classDescrittoreLista* famigliaAllIndice(classAnagraficaNodi* anagrafica, int indice) {
  // The index is a family index in the manager, not the node's own family.
  if (!anagrafica || indice < 0 || static_cast<size_t>(indice) >= anagrafica->famiglie.size()) return nullptr;
  return &anagrafica->famiglie[static_cast<size_t>(indice)];
}

std::vector<float> classNodo::spessoriAnta(int indice) {
  // The node's own kind picks the node type within that family. A family that is not blocked, or
  // has no types, gives an empty list.
  const classTipoNodo* t = tipoNodo(famigliaAllIndice(anagrafica, indice));
  if (!t) return {};
  return spessoriConScalino(t->spessoreMinimoAnta, t->spessoreMassimoAnta, t->scalino);
}

std::vector<float> classNodo::spessoriTelaio(int indice) {
  const classTipoNodo* t = tipoNodo(famigliaAllIndice(anagrafica, indice));
  if (!t) return {};
  return spessoriConScalino(t->spessoreMinimoTelaio, t->spessoreMassimoTelaio, t->scalino);
}

classNodo* classNodo::nodoConId(int cercato) {
  // -1 is the id impostaNuovoNodo gives, so a node without an id is never found.
  if (cercato == -1 || !anagrafica) return nullptr;
  // The first node with that id wins.
  for (classNodo* n : anagrafica->nodi)
    if (n && n->id == cercato) return n;
  return nullptr;
}

// ---- New node and setting from data

void classNodo::impostaNuovoNodo() {
  // Even the constructor of a new node leaves the manager with unsaved changes.
  if (anagrafica) anagrafica->salvata = false;
  const std::string base =
      traduciCon(anagrafica ? anagrafica->totale : nullptr, "SCH_NODO_NUOVO_NODO");
  // Without a manager there are no names to avoid.
  nome = anagrafica ? primoNomeLiberoTra(base, anagrafica->nodi) : base + intToString(1);
  // The id stays -1 until the caller assigns one, as nuovoNodo does.
  id = -1;
  fileLista = anagrafica ? anagrafica->percorsoStandard : std::string();
  nomeLista = "standard";
  azzeraTrasmittanze();
  valoreMisura = valoreMisuraEsterna = misura_anta1 = misura_anta2 = misura_telaio = misura_montantino = 0;
  spessore_anta = spessore_telaio = spessore_montantino = 0;
  nonSimmetrico = nonSimmetricoLetto = montantinoNonLetto = daConvertire = false;
  disegno.clear();
  misura_zoccoli.clear();
  alluminiPerNodo.clear();
  guarnizioniPerNodo.clear();
  tipo = 0;
}

void classNodo::impostaDatiNodo(std::string nome, int id, std::string fileLista, std::string nomeLista,
                                classValoreTrasmittanza trasmittanzaTenero, classValoreTrasmittanza trasmittanzaDuro,
                                classValoreTrasmittanza trasmittanzaMoltoTenero,
                                classValoreTrasmittanza trasmittanzaSemiDuro, float misura, bool nonSimmetrico,
                                float misuraEsterna, std::string disegno, float spessore_anta,
                                float spessore_telaio, float spessore_montantino, float misura_anta1,
                                float misura_anta2, float misura_telaio, float misura_montantino,
                                std::vector<float> misura_zoccoli, int tipo,
                                std::vector<classValoreTrasmittanza> trasmittanzeAltriLegni,
                                const std::vector<std::string>& codiciAllumini, const std::vector<int>& ruoliAllumini,
                                const std::vector<int>& quantitaAllumini,
                                const std::vector<std::string>& codiciGuarnizioni,
                                const std::vector<int>& ruoliGuarnizioni, const std::vector<int>& quantitaGuarnizioni,
                                std::optional<classDescrittoreLista*> famigliaNota) {
  classDescrittoreLista* famiglia = nullptr;
  // An engaged optional is taken as it is, even when it holds null: the caller has already decided
  // the family, and no lookup by name happens.
  if (famigliaNota) {
    famiglia = *famigliaNota;
  } else if (anagrafica) {
    // The lookup uses the parameter, so it must come before the parameter is moved into the member
    // below.
    const int indice = anagrafica->cercaLista(nomeLista);
    if (indice >= 0) famiglia = &anagrafica->famiglie[static_cast<size_t>(indice)];
  }
  this->nome = std::move(nome);
  this->id = id;
  this->fileLista = std::move(fileLista);
  this->nomeLista = std::move(nomeLista);
  this->trasmittanzaTenero = std::move(trasmittanzaTenero);
  this->trasmittanzaDuro = std::move(trasmittanzaDuro);
  this->trasmittanzaMoltoTenero = std::move(trasmittanzaMoltoTenero);
  this->trasmittanzaSemiDuro = std::move(trasmittanzaSemiDuro);
  valoreMisura = misura;
  this->nonSimmetrico = nonSimmetrico;
  // The value as read is kept apart, because allineaTipoNodo below may overwrite nonSimmetrico
  // from the node type, and nonSimmetricoDelFile has to give back the file's value.
  nonSimmetricoLetto = nonSimmetrico;
  valoreMisuraEsterna = misuraEsterna;
  this->disegno = std::move(disegno);
  this->spessore_anta = spessore_anta;
  this->spessore_telaio = spessore_telaio;
  this->spessore_montantino = spessore_montantino;
  this->misura_anta1 = misura_anta1;
  this->misura_anta2 = misura_anta2;
  this->misura_telaio = misura_telaio;
  this->misura_montantino = misura_montantino;
  // duplicaNodo sets these two again after this call, so that a copy carries the source's values.
  montantinoNonLetto = daConvertire = false;
  this->misura_zoccoli = std::move(misura_zoccoli);
  this->tipo = tipo;
  this->trasmittanzeAltriLegni = std::move(trasmittanzeAltriLegni);

  // Every node-type step gets the family already found, so the name is looked up at most once.
  allineaTipoNodo(famiglia);
  applicaValoriTipoNodo(famiglia);
  impostaAlluminiPerNodo(famiglia, codiciAllumini, ruoliAllumini, quantitaAllumini);
  impostaGuarnizioniPerNodo(famiglia, codiciGuarnizioni, ruoliGuarnizioni, quantitaGuarnizioni);
}
