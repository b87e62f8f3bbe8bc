#pragma once
// Look-up of catalogue items by code for the time of one load of node lists.
// A node entry names its item by `id` or `idLegacy`; a pass over the whole
// kind for every entry is what a load of many nodes cannot afford. The index
// answers exactly as that pass does: the first item (in catalogue order)
// whose `id` or `idLegacy` is the code, or the last one, and nothing for the
// empty code.
//
// The index is a snapshot of the catalogue list it was built from: it is
// only built while a load runs (the catalogue does not change meanwhile) and
// thrown away at its end, and it is consulted only for that very list at the
// size it had.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

template <class Articolo>
class indiceCodici {
 public:
  explicit indiceCodici(const std::vector<Articolo*>* catalogo) : catalogo_(catalogo) {}

  // Whether the index may answer for that list: the one it was made for,
  // with the items it had.
  bool valePer(const std::vector<Articolo*>& catalogo) const {
    return catalogo_ == &catalogo && (!pronto_ || dimensione_ == catalogo.size());
  }
  Articolo* primo(const std::string& codice) { return cerca(codice, &posto::primo); }
  Articolo* ultimo(const std::string& codice) { return cerca(codice, &posto::ultimo); }

 private:
  // One code: its hash and the positions + 1 of its first and last item;
  // primo 0 marks a free place.
  struct posto {
    std::uint32_t hash = 0;
    std::uint32_t primo = 0;
    std::uint32_t ultimo = 0;
  };

  static std::uint32_t hashDi(std::string_view codice) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(codice));
  }
  static bool haCodice(const Articolo* a, std::string_view codice) {
    return a && (a->id == codice || a->idLegacy == codice);
  }

  // The place of a code: the one holding it, or the free one where it goes.
  posto& trova(std::string_view codice, std::uint32_t h) {
    const size_t maschera = posti_.size() - 1;
    for (size_t i = h & maschera;; i = (i + 1) & maschera) {
      posto& p = posti_[i];
      if (p.primo == 0 || (p.hash == h && haCodice((*catalogo_)[p.primo - 1], codice))) return p;
    }
  }

  void aggiungi(std::string_view codice, std::uint32_t posizione) {
    if (codice.empty()) return;
    const std::uint32_t h = hashDi(codice);
    posto& p = trova(codice, h);
    if (p.primo == 0) {
      p.hash = h;
      p.primo = posizione;
    }
    p.ultimo = posizione;
  }

  // Built on the first look-up: a load that resolves no code pays nothing.
  void costruisci() {
    pronto_ = true;
    dimensione_ = catalogo_->size();
    size_t capacita = 16;
    while (capacita < 3 * dimensione_) capacita *= 2;  // two codes per item: two thirds full at most
    posti_.assign(capacita, posto());
    for (size_t i = 0; i < dimensione_; ++i) {
      const Articolo* a = (*catalogo_)[i];
      if (!a) continue;
      aggiungi(a->id, static_cast<std::uint32_t>(i + 1));
      aggiungi(a->idLegacy, static_cast<std::uint32_t>(i + 1));
    }
  }

  Articolo* cerca(const std::string& codice, std::uint32_t posto::*quale) {
    if (codice.empty() || !catalogo_) return nullptr;
    if (!pronto_) costruisci();
    const posto& p = trova(codice, hashDi(codice));
    return p.primo == 0 ? nullptr : (*catalogo_)[p.*quale - 1];
  }

  const std::vector<Articolo*>* catalogo_;
  bool pronto_ = false;
  size_t dimensione_ = 0;
  std::vector<posto> posti_;
};

class classAlluminio;
class classGuarnizione;

// The indexes of the two kinds node entries name, for one load.
struct indiciCatalogo {
  indiceCodici<classAlluminio> allumini;
  indiceCodici<classGuarnizione> guarnizioni;
};
