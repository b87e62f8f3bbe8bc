#include "catalogues/classAnagraficaAccessori.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "addon/classTotale.h"
#include "catalogues/fileLista.h"
#include "common/funzioniTesto.h"

namespace {

// Calls f with the item list of the kind.
template <class F>
decltype(auto) conVoci(classAnagraficaAccessori& a, tipoAccessorio tipo, F&& f) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return f(a.allumini);
    case tipoAccessorio::guarnizione: return f(a.guarnizioni);
    case tipoAccessorio::legno: return f(a.legni);
    case tipoAccessorio::ferramenta: return f(a.ferramenta);
    case tipoAccessorio::martellina: return f(a.martelline);
    case tipoAccessorio::coprifilo: return f(a.coprifili);
    case tipoAccessorio::altroAccessorio: break;
  }
  return f(a.altriAccessori);
}

template <class F>
decltype(auto) conVoci(const classAnagraficaAccessori& a, tipoAccessorio tipo, F&& f) {
  return conVoci(const_cast<classAnagraficaAccessori&>(a), tipo, std::forward<F>(f));
}

// Copies the fields of a source item into a new item of the same kind.
void copiaCampi(classAlluminio& d, const classAlluminio& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.tipo, s.spessore,
                          s.misura, s.codice, "", "");
}
void copiaCampi(classGuarnizione& d, const classGuarnizione& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.tipo, s.codice, "");
}
void copiaCampi(classLegno& d, const classLegno& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.sezioni, s.tipo, "");
}
void copiaCampi(classFerramenta& d, const classFerramenta& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.ante, s.perPorta,
                          s.perFinestra, s.ribalta, s.misureMin, s.misureMax);
}
void copiaCampi(classAccessorio& d, const classAccessorio& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista);
}
void copiaCampi(classAltroAccessorio& d, const classAltroAccessorio& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.tipoUnitaMisura,
                          s.superficieMinima);
}

// The item list of an item class.
std::vector<classAlluminio*>& vociDi(classAnagraficaAccessori& a, classAlluminio*) { return a.allumini; }
std::vector<classGuarnizione*>& vociDi(classAnagraficaAccessori& a, classGuarnizione*) { return a.guarnizioni; }
std::vector<classLegno*>& vociDi(classAnagraficaAccessori& a, classLegno*) { return a.legni; }
std::vector<classFerramenta*>& vociDi(classAnagraficaAccessori& a, classFerramenta*) { return a.ferramenta; }
std::vector<classMartellina*>& vociDi(classAnagraficaAccessori& a, classMartellina*) { return a.martelline; }
std::vector<classCoprifilo*>& vociDi(classAnagraficaAccessori& a, classCoprifilo*) { return a.coprifili; }
std::vector<classAltroAccessorio*>& vociDi(classAnagraficaAccessori& a, classAltroAccessorio*) {
  return a.altriAccessori;
}

template <class T>
bool nomePreso(const std::vector<T*>& voci, const std::string& nome) {
  for (const T* v : voci)
    if (v && v->nome == nome) return true;
  return false;
}

}  // namespace

classAnagraficaAccessori::classAnagraficaAccessori(classTotale* totale) : totale(totale) {}

classAnagraficaAccessori::~classAnagraficaAccessori() {
  for (tipoAccessorio t : {tipoAccessorio::alluminio, tipoAccessorio::guarnizione, tipoAccessorio::legno,
                           tipoAccessorio::ferramenta, tipoAccessorio::martellina, tipoAccessorio::coprifilo,
                           tipoAccessorio::altroAccessorio})
    conVoci(*this, t, [](auto& voci) {
      for (auto* v : voci) delete v;
      voci.clear();
    });
}

std::string& classAnagraficaAccessori::cartella(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return cartellaAllumini;
    case tipoAccessorio::guarnizione: return cartellaGuarnizioni;
    case tipoAccessorio::legno: return cartellaLegni;
    case tipoAccessorio::ferramenta: return cartellaFerramenta;
    case tipoAccessorio::martellina: return cartellaMartelline;
    case tipoAccessorio::coprifilo: return cartellaCoprifili;
    case tipoAccessorio::altroAccessorio: break;
  }
  return cartellaAltriAccessori;
}

std::vector<classListaAccessori>& classAnagraficaAccessori::liste(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return listeAllumini;
    case tipoAccessorio::guarnizione: return listeGuarnizioni;
    case tipoAccessorio::legno: return listeLegni;
    case tipoAccessorio::ferramenta: return listeFerramenta;
    case tipoAccessorio::martellina: return listeMartelline;
    case tipoAccessorio::coprifilo: return listeCoprifili;
    case tipoAccessorio::altroAccessorio: break;
  }
  return listeAltriAccessori;
}

const std::vector<classListaAccessori>& classAnagraficaAccessori::liste(tipoAccessorio tipo) const {
  return const_cast<classAnagraficaAccessori*>(this)->liste(tipo);
}

bool& classAnagraficaAccessori::salvati(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return alluminiSalvati;
    case tipoAccessorio::guarnizione: return guarnizioniSalvate;
    case tipoAccessorio::legno: return legniSalvati;
    case tipoAccessorio::ferramenta: return ferramentaSalvata;
    case tipoAccessorio::martellina: return martellineSalvate;
    case tipoAccessorio::coprifilo: return coprifiliSalvati;
    case tipoAccessorio::altroAccessorio: break;
  }
  return altriAccessoriSalvati;
}

const char* classAnagraficaAccessori::nomeCartella(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return "allumini";
    case tipoAccessorio::guarnizione: return "guarnizioni";
    case tipoAccessorio::legno: return "legni";
    case tipoAccessorio::ferramenta: return "ferramenta";
    case tipoAccessorio::martellina: return "martelline";
    case tipoAccessorio::coprifilo: return "coprifili";
    case tipoAccessorio::altroAccessorio: break;
  }
  return "altriAccessori";
}

int classAnagraficaAccessori::numeroAccessori(tipoAccessorio tipo) const {
  return conVoci(*this, tipo, [](const auto& voci) { return static_cast<int>(voci.size()); });
}

classAccessorio* classAnagraficaAccessori::accessorio(tipoAccessorio tipo, int indice) const {
  return conVoci(*this, tipo, [indice](const auto& voci) -> classAccessorio* {
    if (indice < 0 || indice >= static_cast<int>(voci.size())) return nullptr;
    return voci[static_cast<size_t>(indice)];
  });
}

int classAnagraficaAccessori::cercaListaAccessori(tipoAccessorio tipo, const std::string& nome) const {
  const std::vector<classListaAccessori>& l = liste(tipo);
  for (int i = static_cast<int>(l.size()) - 1; i >= 0; --i)
    if (l[static_cast<size_t>(i)].nome == nome) return i;
  return -1;
}

void classAnagraficaAccessori::nuovoAccessorio(tipoAccessorio tipo) {
  conVoci(*this, tipo, [this](auto& voci) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(voci)>::value_type>;
    // The new item is built before it joins the list, so its default name
    // never collides with itself.
    T* nuovo = new T(this);
    voci.push_back(nuovo);
  });
  salvati(tipo) = false;
}

void classAnagraficaAccessori::eliminaAccessorio(tipoAccessorio tipo, int indice) {
  const bool tolto = conVoci(*this, tipo, [this, indice](auto& voci) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(voci)>::value_type>;
    if (indice < 0 || indice >= static_cast<int>(voci.size())) return false;
    T* voce = voci[static_cast<size_t>(indice)];
    voci.erase(voci.begin() + indice);
    // Windows of the job order may still point at it: it lives on, set aside.
    if (voce) staccati_.push_back(std::shared_ptr<T>(voce));
    return true;
  });
  if (tolto) salvati(tipo) = false;
}

void classAnagraficaAccessori::duplicaAccessorio(tipoAccessorio tipo, int indice, bool dallaAnagraficaGenerale) {
  classAnagraficaAccessori* generale = this;
  if (dallaAnagraficaGenerale) {
    classTotale* modello = totale ? totale : totaleGlobale;
    generale = modello ? modello->anagraficaAccessori : nullptr;
    if (!generale) return;
  }
  conVoci(*this, tipo, [&](auto& voci) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(voci)>::value_type>;
    // A copy of the source list: appending to our own list must not disturb it.
    const std::vector<T*> sorgenti = vociDi(*generale, static_cast<T*>(nullptr));
    if (indice < 0 || indice >= static_cast<int>(sorgenti.size()) || !sorgenti[static_cast<size_t>(indice)])
      return;
    const auto& sorgente = *sorgenti[static_cast<size_t>(indice)];
    std::string nome = sorgente.nome;
    if (!dallaAnagraficaGenerale)
      for (int n = 1;; ++n) {
        const std::string candidato = sorgente.nome + "_" + intToString(n);
        if (!nomePreso(voci, candidato)) {
          nome = candidato;
          break;
        }
      }
    const std::string id = dallaAnagraficaGenerale ? sorgente.id : std::string();
    nuovoAccessorio(tipo);
    copiaCampi(*voci.back(), sorgente, nome, id);
  });
}

int classAnagraficaAccessori::prossimoNumeroCodice(tipoAccessorio tipo, const classListaAccessori& lista) const {
  const std::string inizio = prefissoAccessorio(tipo) + lista.cod;
  int massimo = 0;
  conVoci(*this, tipo, [&](const auto& voci) {
    for (const auto* v : voci) {
      if (!v || v->lista != lista.nome) continue;
      // The number follows the prefix and the list code, whatever its length.
      if (v->id.size() <= inizio.size() || v->id.compare(0, inizio.size(), inizio) != 0) continue;
      const int numero = stringToInt(v->id.substr(inizio.size()));
      if (numero > massimo) massimo = numero;
    }
  });
  return massimo + 1;
}

bool classAnagraficaAccessori::percorsoLista(tipoAccessorio tipo, const std::string& nomeLista,
                                             std::string& percorso) {
  return percorsoFileLista(totale, cartella(tipo), nomeCartella(tipo), nomeLista, ".xtsl", percorso);
}

bool classAnagraficaAccessori::creaListaVuota(const std::string& percorso) {
  return ::creaListaVuota(totale, famigliaLista::accessori, percorso);
}
