#pragma once
// Look-up of catalogue items by code for the time of one load of node lists.
// A node entry names its item by `id` or `idLegacy`; a pass over the whole
// kind for every entry is what a load of many nodes cannot afford. The index
// answers exactly as that pass does: the first item (in catalogue order)
// whose `id` or `idLegacy` is the code, or the last one, and nothing for the
// empty code.
//
// The index is a snapshot of the catalogue list it was built from: it is
// built anew for every load (the catalogue does not change while a load
// runs), is consulted only during that load, and only for that very list at
// the size it had. Only its memory is kept from one load to the next.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One way of looking up one catalogue list: the first item of each code, or
// (dalFondo) the last one. Built on its first look-up, so that a load that
// never asks pays nothing.
template <class Articolo>
class indiceCodici {
 public:
  explicit indiceCodici(bool dalFondo) : dalFondo_(dalFondo) {}

  // Empties the index for a new load of that list (null: none).
  void rinnova(const std::vector<Articolo*>* catalogo) {
    catalogo_ = catalogo;
    pronto_ = false;
  }

  // Whether the index may answer for that list: the one it was made for,
  // with the items it had.
  bool valePer(const std::vector<Articolo*>& catalogo) const {
    return catalogo_ == &catalogo && catalogo.size() < kPosizione && (!pronto_ || dimensione_ == catalogo.size());
  }

  Articolo* cerca(const std::string& codice) {
    if (codice.empty() || !catalogo_) return nullptr;
    if (!pronto_) costruisci();
    const posto& p = trova(codice, hashDi(codice));
    return p.voce == 0 ? nullptr : articolo(p);
  }

 private:
  // One code: its hash, its item and, when it is short, the code itself, so
  // that a look-up need not reach the item to compare it. The item is kept
  // as its position + 1 (0 marks a free place), with the length of a short
  // code (0 for a longer one) and whether the code is the item's legacy id.
  struct posto {
    std::uint32_t hash;
    std::uint32_t voce;
    char codice[8];
  };
  static constexpr std::uint32_t kPosizione = 0x07ffffffu;
  static constexpr int kSpostaLunghezza = 27;
  static constexpr std::uint32_t kLegacy = 0x80000000u;
  static constexpr size_t kCorto = sizeof(posto::codice);

  static std::uint32_t hashDi(std::string_view codice) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(codice));
  }
  static size_t lunghezzaCorta(const posto& p) { return (p.voce >> kSpostaLunghezza) & 0xfu; }
  Articolo* articolo(const posto& p) const { return (*catalogo_)[(p.voce & kPosizione) - 1]; }
  bool stessoCodice(const posto& p, std::string_view codice) const {
    if (codice.size() <= kCorto)
      return lunghezzaCorta(p) == codice.size() && std::memcmp(p.codice, codice.data(), codice.size()) == 0;
    if (lunghezzaCorta(p) != 0) return false;
    const Articolo* a = articolo(p);
    return ((p.voce & kLegacy) ? a->idLegacy : a->id) == codice;
  }

  // The place of a code: the one holding it, or the free one where it goes.
  posto& trova(std::string_view codice, std::uint32_t h) {
    const size_t maschera = posti_.size() - 1;
    for (size_t i = h & maschera;; i = (i + 1) & maschera) {
      posto& p = posti_[i];
      if (p.voce == 0 || (p.hash == h && stessoCodice(p, codice))) return p;
    }
  }

  // A code already held keeps the item it has: the items come in the order
  // whose first one wins.
  void aggiungi(const std::string& codice, std::uint32_t voce) {
    if (codice.empty()) return;
    const std::uint32_t h = hashDi(codice);
    posto& p = trova(codice, h);
    if (p.voce != 0) return;
    p.hash = h;
    p.voce = voce;
    if (codice.size() <= kCorto) {
      p.voce |= static_cast<std::uint32_t>(codice.size()) << kSpostaLunghezza;
      std::memcpy(p.codice, codice.data(), codice.size());
    }
  }

  void aggiungiVoce(size_t i, size_t prossimo) {
    // The items lie apart in memory: the codes of one a few steps ahead are
    // fetched while this one is added.
    if (prossimo < dimensione_)
      if (const Articolo* b = (*catalogo_)[prossimo]) {
        __builtin_prefetch(&b->id);
        __builtin_prefetch(&b->idLegacy);
      }
    const Articolo* a = (*catalogo_)[i];
    if (!a) return;
    const auto voce = static_cast<std::uint32_t>(i + 1);
    aggiungi(a->id, voce);
    aggiungi(a->idLegacy, voce | kLegacy);
  }

  void costruisci() {
    pronto_ = true;
    dimensione_ = catalogo_->size();
    size_t capacita = 16;
    while (capacita < 3 * dimensione_) capacita *= 2;  // two codes per item: two thirds full at most
    posti_.assign(capacita, posto{});
    constexpr size_t kAvanti = 8;
    if (dalFondo_)
      for (size_t i = dimensione_; i-- > 0;) aggiungiVoce(i, i >= kAvanti ? i - kAvanti : dimensione_);
    else
      for (size_t i = 0; i < dimensione_; ++i) aggiungiVoce(i, i + kAvanti);
  }

  const std::vector<Articolo*>* catalogo_ = nullptr;
  bool dalFondo_;
  bool pronto_ = false;
  size_t dimensione_ = 0;
  std::vector<posto> posti_;
};

// Both ways of looking up one catalogue list.
template <class Articolo>
class codiciDelCatalogo {
 public:
  void rinnova(const std::vector<Articolo*>* catalogo) {
    primi_.rinnova(catalogo);
    ultimi_.rinnova(catalogo);
  }
  bool valePer(const std::vector<Articolo*>& catalogo) const {
    return primi_.valePer(catalogo) && ultimi_.valePer(catalogo);
  }
  Articolo* primo(const std::string& codice) { return primi_.cerca(codice); }
  Articolo* ultimo(const std::string& codice) { return ultimi_.cerca(codice); }

 private:
  indiceCodici<Articolo> primi_{false}, ultimi_{true};
};

class classAlluminio;
class classGuarnizione;

// The indexes of the two kinds node entries name, for one load.
struct indiciCatalogo {
  codiciDelCatalogo<classAlluminio> allumini;
  codiciDelCatalogo<classGuarnizione> guarnizioni;
};
