// A window or door of the job order: new-item defaults, the fixture type and
// the resolution of its parts against the master data, and the geometry the
// fixture type's plug-in computes from its measures.
#include "joborder/classSerramento.h"

#include <algorithm>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classAnagraficaVetri.h"
#include "catalogues/classLegno.h"
#include "catalogues/classOscurante.h"
#include "catalogues/classVetro.h"
#include "common/funzioni.h"
#include "common/nomiLiberi.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "fixtures/classMarcatura.h"
#include "joborder/classCommessa.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classDescrittoreLista.h"

namespace {

// With no job order there is no model, so every master-data lookup below finds nothing.
classTotale* modelloDi(const classCommessa* commessa) { return commessa ? commessa->totale : nullptr; }

}  // namespace

// Without a job order both catalogue pointers stay null: impostaTipoInfisso then finds no fixture
// type and impostaDati resolves no glass.
classSerramento::classSerramento(classCommessa* commessa, int) : commessa(commessa) {
  if (classTotale* totale = modelloDi(commessa)) {
    anagraficaInfissi = totale->anagraficaInfissi;
    anagraficaVetri = totale->anagraficaVetri;
  }
  impostaNuovoSerramento();
}

void classSerramento::impostaNuovoSerramento() {
  classTotale* totale = modelloDi(commessa);
  const std::string base =
      traduciCon(totale, "SCH_SERR_NUOVO_SERR");
  // With a job order the name is chosen against its existing windows; without one it is the base
  // text with 1 appended.
  nome = commessa ? primoNomeLiberoTra(base, commessa->serramenti) : base + intToString(1);
  // Only the fields below are reset; vetri, misure and the tenon values are left as they were.
  tipoInfisso = nullptr;
  oscurante = nullptr;
  nomeLegnoAggiuntivo.clear();
  legno.clear();
  apertura = traduciCon(totale, "SCH_SERR_DS");
  quantita = 1;
  spessoreTelaio = 0;
  zanzariera = false;
  ribalta = false;
}

void classSerramento::impostaTipoInfisso(int id) {
  classInfisso* trovato = nullptr;
  if (anagraficaInfissi) {
    for (classInfisso* infisso : anagraficaInfissi->infissi) {
      // An entry with the id but incomplete nodes is passed over, and the search goes on to the
      // next one.
      if (infisso->id == id && infisso->nodiCompleti()) {
        trovato = infisso;
        break;
      }
    }
  }
  // Nothing found: the window keeps what it has, values included.
  if (!trovato || !trovato->tipoInfisso) return;
  tipoInfisso = trovato;
  idInfissoNonTrovato = -1;
  // Resizing keeps entries by position. A window with 2 infills given a type with 3 keeps both and
  // gets a null third; one with 3 given a type with 2 drops the last.
  vetri.resize(trovato->tipoInfisso->posizioniVetro().size(), nullptr);
  idVetriNonTrovati.resize(vetri.size(), -1);
  const std::vector<classMisura> misureTipo = trovato->tipoInfisso->misureTipo();
  misure.resize(misureTipo.size(), classMisura("", 0, ""));
  // Matched by position: each entry takes the plug-in's name and unit and
  // keeps its value.
  for (size_t j = 0; j < misureTipo.size(); ++j) {
    misure[j].nome = misureTipo[j].nome;
    misure[j].UM = misureTipo[j].UM;
  }
}

bool classSerramento::impostaDati(std::string nome, float spessoreTelaio, std::vector<int> idVetri,
                                  int idInfisso, int idOscurante, std::string legno,
                                  std::string nomeLegnoAggiuntivo, std::string apertura,
                                  bool ribalta, bool zanzariera, std::vector<classMisura> misure,
                                  int quantita) {
  this->nome = std::move(nome);
  this->quantita = quantita;
  this->spessoreTelaio = spessoreTelaio;
  this->ribalta = ribalta;
  this->zanzariera = zanzariera;
  this->apertura = std::move(apertura);
  // The measures are stored before impostaTipoInfisso runs, so it can rename them by position
  // while their values survive.
  this->misure = std::move(misure);
  this->nomeLegnoAggiuntivo = std::move(nomeLegnoAggiuntivo);

  impostaTipoInfisso(idInfisso);
  // A fixture type that is not found loses nothing: the infills keep their
  // positions as given, the measures their names and values, and shutter
  // and wood are resolved as usual, so that a type chosen later takes them
  // over by position.
  idInfissoNonTrovato = tipoInfisso ? -1 : idInfisso;
  if (!tipoInfisso) vetri.assign(idVetri.size(), nullptr);

  // The result is already false without a fixture type or with fewer ids than infill positions.
  // Ids beyond the positions are skipped by the loop bound.
  bool risultato = tipoInfisso && idVetri.size() >= vetri.size();
  // This is reset after impostaTipoInfisso's resize, so only the ids missed in this call remain
  // recorded.
  idVetriNonTrovati.assign(vetri.size(), -1);
  for (size_t i = 0; i < idVetri.size() && i < vetri.size(); ++i) {
    // -1: the position has no infill, as the window had it; nothing to find.
    if (idVetri[i] == -1) continue;
    // The last glass of the list with the id wins.
    if (anagraficaVetri)
      for (classVetro* vetro : anagraficaVetri->vetri)
        if (vetro->id == idVetri[i]) vetri[i] = vetro;
    if (!vetri[i]) {
      idVetriNonTrovati[i] = idVetri[i];
      risultato = false;
    }
  }

  classTotale* totale = modelloDi(commessa);
  // The last shutter with the id wins. idOscuranteNonTrovato keeps the id only when the window
  // ends up with no shutter.
  if (totale && totale->anagraficaOscuranti)
    for (classOscurante* o : totale->anagraficaOscuranti->oscuranti)
      if (o->id == idOscurante) oscurante = o;
  idOscuranteNonTrovato = oscurante ? -1 : idOscurante;

  this->legno = std::move(legno);
  // No wood is what a window has until one is chosen.
  bool legnoTrovato = this->legno.empty() || this->legno == "tenero" || this->legno == "duro";
  // A specific wood is looked up only when the model and its accessory lists exist. Without them
  // it counts as not found, though it has already been stored.
  if (!legnoTrovato && totale && totale->anagraficaAccessori)
    for (const classLegno* l : totale->anagraficaAccessori->legni)
      if (l->id == this->legno) legnoTrovato = true;
  if (!legnoTrovato) risultato = false;
  return risultato;
}

float classSerramento::calcolaArea(bool conOscurante) {
  // The fixture type and its plug-in are both needed; without either the area is 0.
  if (!tipoInfisso || !tipoInfisso->tipoInfisso) return 0;
  TipoInfisso* plugin = tipoInfisso->tipoInfisso;
  float quota = 0;
  // With a shutter, its box area for the plug-in's width is added to the plug-in's surface.
  if (conOscurante && oscurante) quota = oscurante->areaCassonetto(plugin->larghezza(misure));
  const float superficie = plugin->superficie(misure) + quota;
  return static_cast<float>(arrotonda(superficie, 2));
}

float classSerramento::calcolaPerimetro() {
  if (!tipoInfisso || !tipoInfisso->tipoInfisso) return 0;
  TipoInfisso* plugin = tipoInfisso->tipoInfisso;
  const float altezza = plugin->altezza(misure);
  const float larghezza = plugin->larghezza(misure);
  // Measures are in mm, so the sum is divided by 1000: a 1200 by 800 window gives 4000 mm, that is
  // 4 m.
  return static_cast<float>(arrotonda((2 * altezza + 2 * larghezza) / 1000, 2));
}

bool classSerramento::vetriCompleti() { return true; }

bool classSerramento::tipoInfissoValido() {
  if (!tipoInfisso || !anagraficaInfissi) return false;
  const std::vector<classInfisso*>& infissi = anagraficaInfissi->infissi;
  // This compares pointers, not ids: a fixture type object no longer in the current list fails
  // even when an entry with its id is there.
  return std::find(infissi.begin(), infissi.end(), tipoInfisso) != infissi.end();
}

bool classSerramento::legniCompleti() { return true; }

classMarcatura classSerramento::classePermeabilitaAria() { return classMarcatura(); }
classMarcatura classSerramento::classeTenutaAcqua() { return classMarcatura(); }
classMarcatura classSerramento::classeResistenzaVento() { return classMarcatura(); }

int classSerramento::valoreLimitatoPerModo(int valore, int modo) {
  // Without a fixture type there is no threshold kind: the value stays.
  if (!tipoInfisso || !tipoInfisso->tipoInfisso) return valore;
  const bool ridotte = tipoInfisso->tipoInfisso->soglieRidotte();
  // For example, 40 in mode 0 becomes 30 with reduced thresholds and 38 without. In mode 2 it
  // becomes 28 or 34, and any other mode leaves it unchanged.
  if (modo == 0) return std::min(valore, ridotte ? 30 : 38);
  if (modo == 2) return std::min(valore, ridotte ? 28 : 34);
  return valore;
}

int classSerramento::valoreRidottoPerArea(int valore) {
  // Without a fixture type the area is 0, so the value is unchanged. An area of 3000000 lowers it
  // by 1, and one above 4600000 lowers it by 3.
  const float area = calcolaArea(false);
  if (area <= 2700000) return valore;
  if (area <= 3600000) return valore - 1;
  if (area <= 4600000) return valore - 2;
  return valore - 3;
}

bool classSerramento::isLegnoAlluminio() {
  if (!tipoInfisso) return false;
  classTotale* totale = modelloDi(commessa);
  if (!totale || !totale->anagraficaNodi) return false;
  // The fixture type's list name picks the family; a name not found, or an index outside the
  // families, gives false.
  const int indice = totale->anagraficaNodi->cercaLista(tipoInfisso->nomeLista);
  if (indice < 0 || indice >= static_cast<int>(totale->anagraficaNodi->famiglie.size()))
    return false;
  return totale->anagraficaNodi->famiglie[indice].legnoAlluminio;
}

float classSerramento::lunghezzaTotalePezzi() {
  if (!tipoInfisso || !tipoInfisso->nodiCompleti()) return 0;
  // This sets the tenon values and flags first, because the plug-in piece calls below take them as
  // arguments.
  impostaTenonaturaAperta();
  float somma = 0;
  auto aggiungi = [&somma](const std::vector<float>& lunghezze) {
    for (float l : lunghezze) somma += l;
  };
  // Each node, by row p and column k, adds the lengths from the four piece calls of the plug-in
  // type.
  for (unsigned p = 0; p < tipoInfisso->nodi.size(); ++p) {
    for (unsigned k = 0; k < tipoInfisso->nodi[p].size(); ++k) {
      std::vector<float> lunghezze, misureNodo, spessori;
      tipoInfisso->pezziAnta(lunghezze, misureNodo, spessori, p, k, misure, tenonatura4,
                             tenonatura5, tenonatura6, opzioneTenonatura1, opzioneTenonatura4,
                             opzioneTenonatura5);
      aggiungi(lunghezze);
      // The vectors are cleared between calls so that lengths already summed are not counted again
      // if the next call appends.
      lunghezze.clear(), misureNodo.clear(), spessori.clear();
      tipoInfisso->pezzoMontantino(lunghezze, misureNodo, spessori, p, k, misure, tenonatura4,
                                   tenonatura5, tenonatura6, opzioneTenonatura1,
                                   opzioneTenonatura4, opzioneTenonatura5);
      aggiungi(lunghezze);
      lunghezze.clear(), misureNodo.clear(), spessori.clear();
      tipoInfisso->pezziZoccoli(lunghezze, spessori, misureNodo, p, k, misure, tenonatura4,
                                tenonatura5, tenonatura6, opzioneTenonatura1, opzioneTenonatura4,
                                opzioneTenonatura5);
      aggiungi(lunghezze);
      lunghezze.clear(), misureNodo.clear(), spessori.clear();
      tipoInfisso->pezzoTelaio(lunghezze, misureNodo, spessori, p, k, misure, opzioneTenonatura2,
                               opzioneTenonatura3);
      aggiungi(lunghezze);
    }
  }
  // A negative total is reported as 0.
  return somma < 0 ? 0 : somma;
}
