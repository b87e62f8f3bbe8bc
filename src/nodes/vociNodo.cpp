// Profile and gasket entries of a node: building them from code lists, the
// items a node may take, adding and removing pieces, and the completeness
// test against the node type's requirements. Aluminium profiles and gaskets
// follow the same rules on their own catalogue list, requirements and type
// range; both go through the one generic set below.
#include <algorithm>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "catalogues/classAccessorio.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "common/funzioniListe.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "nodes/indiceCodici.h"

namespace {

// One kind of entry as the generic operations see it: the node's entries,
// the catalogue items of the kind, the node type's requirements (null in an
// open family), whether the requirement codes are item ids (family version
// 1.5 or later) or legacy ids, and the kind's type range and names. While
// node lists are loaded, codes are looked up through the load's index of the
// catalogue list (null otherwise).
template <class Voce, class Articolo, class Requisito>
struct genereVoci {
  std::vector<Voce>& voci;
  const std::vector<Articolo*>& catalogo;
  const std::vector<Requisito>* richiesti;
  bool codiciNuovi;
  Articolo* Voce::*articolo;
  int numeroTipi;
  std::string (*nomeTipo)(int);
  codiciDelCatalogo<Articolo>* indice;
};

// An empty code names no item: matching it would bind whichever item has an
// empty code.
bool stessoCodice(const std::string& codiceArticolo, const std::string& codice) {
  return !codice.empty() && codiceArticolo == codice;
}

template <class Articolo>
bool articoloHaCodice(const Articolo* a, const std::string& codice) {
  return a && (stessoCodice(a->id, codice) || stessoCodice(a->idLegacy, codice));
}

const std::vector<classAlluminio*>& alluminiDelCatalogo(classAnagraficaNodi* anagrafica) {
  static const std::vector<classAlluminio*> vuoto;
  if (!anagrafica || !anagrafica->totale || !anagrafica->totale->anagraficaAccessori) return vuoto;
  return anagrafica->totale->anagraficaAccessori->allumini;
}

const std::vector<classGuarnizione*>& guarnizioniDelCatalogo(classAnagraficaNodi* anagrafica) {
  static const std::vector<classGuarnizione*> vuoto;
  if (!anagrafica || !anagrafica->totale || !anagrafica->totale->anagraficaAccessori) return vuoto;
  return anagrafica->totale->anagraficaAccessori->guarnizioni;
}

// The first and the last item of the catalogue whose id or legacy id is the
// code.
template <class V, class A, class R>
A* primoConCodice(const genereVoci<V, A, R>& g, const std::string& codice) {
  if (g.indice) return g.indice->primo(codice);
  for (A* a : g.catalogo)
    if (articoloHaCodice(a, codice)) return a;
  return nullptr;
}

template <class V, class A, class R>
A* ultimoConCodice(const genereVoci<V, A, R>& g, const std::string& codice) {
  if (g.indice) return g.indice->ultimo(codice);
  A* trovato = nullptr;
  for (A* a : g.catalogo)
    if (articoloHaCodice(a, codice)) trovato = a;
  return trovato;
}

// Requirements in item ids take the code itself; in legacy ids, the legacy
// id of the last item with that code.
template <class V, class A, class R>
bool ammesso(const genereVoci<V, A, R>& g, const std::string& codice) {
  if (!g.richiesti) return true;
  std::string legacy;
  if (!g.codiciNuovi) {
    const A* trovato = ultimoConCodice(g, codice);
    if (trovato) legacy = trovato->idLegacy;
  }
  for (const R& r : *g.richiesti)
    for (const std::string& k : r.idAmmessi)
      if (stessoCodice(g.codiciNuovi ? codice : legacy, k)) return true;
  return false;
}

// The code, role and quantity lists are read up to the shortest of them.
template <class V, class A, class R>
void imposta(const genereVoci<V, A, R>& g, const std::vector<std::string>& codici, const std::vector<int>& ruoli,
             const std::vector<int>& quantita) {
  g.voci.clear();
  const size_t n = std::min({codici.size(), ruoli.size(), quantita.size()});
  g.voci.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    if (!ammesso(g, codici[i])) continue;
    if (A* a = primoConCodice(g, codici[i])) {
      V voce;
      voce.ruolo = ruoli[i];
      voce.*g.articolo = a;
      voce.quantita = quantita[i];
      g.voci.push_back(voce);
    }
  }
}

template <class V, class A, class R>
std::vector<A*> candidati(const genereVoci<V, A, R>& g, int indice) {
  std::vector<A*> trovati;
  if (g.richiesti) {
    if (indice < 0 || static_cast<size_t>(indice) >= g.richiesti->size()) return trovati;
    for (const std::string& k : (*g.richiesti)[static_cast<size_t>(indice)].idAmmessi)
      for (A* a : g.catalogo)
        if (a && stessoCodice(g.codiciNuovi ? a->id : a->idLegacy, k)) trovati.push_back(a);
    return trovati;
  }
  for (A* a : g.catalogo)
    if (a && a->tipo == indice) trovati.push_back(a);
  return trovati;
}

template <class V, class A, class R>
std::vector<std::string> nomiTipi(const genereVoci<V, A, R>& g) {
  std::vector<std::string> nomi;
  if (g.richiesti) {
    for (const R& r : *g.richiesti) nomi.push_back(g.nomeTipo(r.ruolo));
    return nomi;
  }
  for (int t = 0; t < g.numeroTipi; ++t) nomi.push_back(g.nomeTipo(t));
  return nomi;
}

// A candidate or requirement index past its list adds nothing.
template <class V, class A, class R>
bool aggiungi(const genereVoci<V, A, R>& g, int candidato, int indice, int quantita) {
  if (candidato == -1 || indice == -1) return false;
  int ruolo = indice;
  if (g.richiesti) {
    if (indice < 0 || static_cast<size_t>(indice) >= g.richiesti->size()) return false;
    ruolo = (*g.richiesti)[static_cast<size_t>(indice)].ruolo;
  }
  const std::vector<A*> scelta = candidati(g, indice);
  if (candidato < 0 || static_cast<size_t>(candidato) >= scelta.size()) return false;
  const std::string codice = scelta[static_cast<size_t>(candidato)]->id;
  for (V& voce : g.voci)
    if (voce.ruolo == ruolo && voce.*g.articolo && stessoCodice((voce.*g.articolo)->id, codice)) {
      voce.quantita += quantita;
      return true;
    }
  for (A* a : g.catalogo)
    if (a && stessoCodice(a->id, codice)) {
      V voce;
      voce.ruolo = ruolo;
      voce.*g.articolo = a;
      voce.quantita = quantita;
      g.voci.push_back(voce);
      return true;
    }
  return false;
}

template <class V, class A, class R>
bool togli(const genereVoci<V, A, R>& g, const V* voce, int quantita) {
  for (size_t i = 0; i < g.voci.size(); ++i)
    if (&g.voci[i] == voce) {
      g.voci[i].quantita -= quantita;
      if (g.voci[i].quantita <= 0) g.voci.erase(g.voci.begin() + static_cast<long>(i));
      return true;
    }
  return false;
}

template <class V, class A, class R>
bool complete(const genereVoci<V, A, R>& g) {
  if (!g.richiesti) return true;
  size_t contate = 0;
  for (const R& r : *g.richiesti) {
    int somma = 0;
    for (const V& voce : g.voci)
      if (voce.ruolo == r.ruolo) {
        somma += voce.quantita;
        ++contate;
      }
    if (!verificaMolteplicita(somma, r.quantita)) return false;
  }
  return contate == g.voci.size();
}

// Whether a family's requirements name items by id. Nodes of one family
// follow one another in a load: the answer for the last version text is kept.
bool codiciNuovi(const classDescrittoreLista* f) {
  if (!f) return false;
  static thread_local std::string ultimaVersione;
  static thread_local bool ultimaRisposta = false;
  static thread_local bool calcolata = false;
  if (!calcolata || f->versione != ultimaVersione) {
    ultimaVersione = f->versione;
    ultimaRisposta = confrontaVersioni(f->versione, "1.5") >= 0;
    calcolata = true;
  }
  return ultimaRisposta;
}

// The load's index of a catalogue list, when a load is running and the index
// was made for that list.
template <class A>
codiciDelCatalogo<A>* indiceValido(codiciDelCatalogo<A>* indice, const std::vector<A*>& catalogo) {
  return indice && indice->valePer(catalogo) ? indice : nullptr;
}

}  // namespace

using genereAllumini = genereVoci<alluminioPerNodo, classAlluminio, classAlluminioTipoNodo>;
using genereGuarnizioni = genereVoci<guarnizionePerNodo, classGuarnizione, classGuarnizioneTipoNodo>;

namespace {

indiciCatalogo* indiciDelNodo(const classNodo& n) { return n.anagrafica ? n.anagrafica->indiciInCaricamento() : nullptr; }

genereAllumini allumini(classNodo& n, classDescrittoreLista* f) {
  const classTipoNodo* t = n.tipoNodo(f);
  const std::vector<classAlluminio*>& catalogo = alluminiDelCatalogo(n.anagrafica);
  indiciCatalogo* indici = indiciDelNodo(n);
  return {n.alluminiPerNodo, catalogo, t ? &t->alluminiRichiesti : nullptr,
          codiciNuovi(f), &alluminioPerNodo::alluminio, 10, nomeTipoAlluminio,
          indiceValido(indici ? &indici->allumini : nullptr, catalogo)};
}

genereGuarnizioni guarnizioni(classNodo& n, classDescrittoreLista* f) {
  const classTipoNodo* t = n.tipoNodo(f);
  const std::vector<classGuarnizione*>& catalogo = guarnizioniDelCatalogo(n.anagrafica);
  indiciCatalogo* indici = indiciDelNodo(n);
  return {n.guarnizioniPerNodo, catalogo, t ? &t->guarnizioniRichieste : nullptr,
          codiciNuovi(f), &guarnizionePerNodo::guarnizione, 8, nomeTipoGuarnizione,
          indiceValido(indici ? &indici->guarnizioni : nullptr, catalogo)};
}

genereAllumini allumini(classNodo& n) { return allumini(n, n.famiglia()); }
genereGuarnizioni guarnizioni(classNodo& n) { return guarnizioni(n, n.famiglia()); }

// Without codes there is nothing to look up: the entries are only emptied.
// While the node's position has no node type, every entry of a catalogue
// item is kept, as read: position 0's node type stands in for lookups only.
template <class V, class Genere>
void impostaSeCodici(std::vector<V>& voci, Genere genere, bool posizioneSenzaTipo,
                     const std::vector<std::string>& codici, const std::vector<int>& ruoli,
                     const std::vector<int>& quantita) {
  if (codici.empty() || ruoli.empty() || quantita.empty()) {
    voci.clear();
    return;
  }
  auto g = genere();
  if (posizioneSenzaTipo) g.richiesti = nullptr;
  imposta(g, codici, ruoli, quantita);
}

}  // namespace

void classNodo::impostaAlluminiPerNodo(const std::vector<std::string>& codici, const std::vector<int>& ruoli,
                                       const std::vector<int>& quantita) {
  impostaAlluminiPerNodo(famiglia(), codici, ruoli, quantita);
}
void classNodo::impostaAlluminiPerNodo(classDescrittoreLista* famiglia, const std::vector<std::string>& codici,
                                       const std::vector<int>& ruoli, const std::vector<int>& quantita) {
  impostaSeCodici(alluminiPerNodo, [this, famiglia] { return allumini(*this, famiglia); },
                  posizioneSenzaTipo(famiglia), codici, ruoli, quantita);
}
bool classNodo::alluminioAmmesso(std::string codice) { return ammesso(allumini(*this), codice); }
std::vector<classAlluminio*> classNodo::alluminiCandidati(int indice) { return candidati(allumini(*this), indice); }
std::vector<std::string> classNodo::nomiTipiAlluminio() { return nomiTipi(allumini(*this)); }
bool classNodo::aggiungiAlluminio(int candidato, int ruolo, int quantita) {
  return aggiungi(allumini(*this), candidato, ruolo, quantita);
}
bool classNodo::togliAlluminio(const alluminioPerNodo* voce, int quantita) {
  return togli(allumini(*this), voce, quantita);
}
bool classNodo::alluminiCompleti() { return complete(allumini(*this)); }

void classNodo::impostaGuarnizioniPerNodo(const std::vector<std::string>& codici, const std::vector<int>& ruoli,
                                          const std::vector<int>& quantita) {
  impostaGuarnizioniPerNodo(famiglia(), codici, ruoli, quantita);
}
void classNodo::impostaGuarnizioniPerNodo(classDescrittoreLista* famiglia, const std::vector<std::string>& codici,
                                          const std::vector<int>& ruoli, const std::vector<int>& quantita) {
  impostaSeCodici(guarnizioniPerNodo, [this, famiglia] { return guarnizioni(*this, famiglia); },
                  posizioneSenzaTipo(famiglia), codici, ruoli, quantita);
}
bool classNodo::guarnizioneAmmessa(std::string codice) { return ammesso(guarnizioni(*this), codice); }
std::vector<classGuarnizione*> classNodo::guarnizioniCandidate(int indice) {
  return candidati(guarnizioni(*this), indice);
}
std::vector<std::string> classNodo::nomiTipiGuarnizione() { return nomiTipi(guarnizioni(*this)); }
bool classNodo::aggiungiGuarnizione(int candidato, int ruolo, int quantita) {
  return aggiungi(guarnizioni(*this), candidato, ruolo, quantita);
}
bool classNodo::togliGuarnizione(const guarnizionePerNodo* voce, int quantita) {
  return togli(guarnizioni(*this), voce, quantita);
}
bool classNodo::guarnizioniComplete() { return complete(guarnizioni(*this)); }
