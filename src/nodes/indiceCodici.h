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
#include <string>
#include <string_view>
#include <vector>

// The code a node entry names its item by: the item's code, or the legacy
// code of an old list's item that has only that one (as the list file writes
// it, and as a copy of the node must carry it).
template <class Articolo>
std::string codiceVoce(const Articolo* articolo) {
  if (!articolo) return std::string();
  return articolo->id.empty() ? articolo->idLegacy : articolo->id;
}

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

  // Fetches the place of a code ahead of its look-up, so that work done in
  // between hides the wait.
  void preannuncia(const std::string& codice) {
    if (codice.empty() || !catalogo_) return;
    if (!pronto_) costruisci();
    prendiPosto(hashDi(codice));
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

  // Codes are short: eight bytes at a time, mixed, then the whole mixed
  // again so that the low bits (the place) depend on every byte.
  static std::uint32_t hashDi(std::string_view codice) {
    constexpr std::uint64_t kMescola = 0xff51afd7ed558ccdULL;
    std::uint64_t h = codice.size() * 0x9e3779b97f4a7c15ULL;
    size_t i = 0;
    for (; i + 8 <= codice.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, codice.data() + i, 8);
      h = (h ^ w) * kMescola;
      h ^= h >> 32;
    }
    if (i < codice.size()) {
      std::uint64_t w = 0;
      std::memcpy(&w, codice.data() + i, codice.size() - i);
      h = (h ^ w) * kMescola;
      h ^= h >> 32;
    }
    h ^= h >> 29;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
  }
  static size_t lunghezzaCorta(const posto& p) { return (p.voce >> kSpostaLunghezza) & 0xfu; }
  Articolo* articolo(const posto& p) const { return (*catalogo_)[(p.voce & kPosizione) - 1]; }
  bool stessoCodice(const posto& p, std::string_view codice) const {
    if (codice.size() <= kCorto) {
      // A place holds its short code padded with zeros (places start out
      // zeroed and are written once), so eight bytes compare at once.
      std::uint64_t cercato = 0, tenuto;
      std::memcpy(&cercato, codice.data(), codice.size());
      std::memcpy(&tenuto, p.codice, kCorto);
      return lunghezzaCorta(p) == codice.size() && cercato == tenuto;
    }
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
  void aggiungi(const std::string& codice, std::uint32_t h, std::uint32_t voce) {
    if (codice.empty()) return;
    posto& p = trova(codice, h);
    if (p.voce != 0) return;
    p.hash = h;
    p.voce = voce;
    if (codice.size() <= kCorto) {
      p.voce |= static_cast<std::uint32_t>(codice.size()) << kSpostaLunghezza;
      std::memcpy(p.codice, codice.data(), codice.size());
    }
  }

  // The items and the places of their codes lie apart in memory: the items
  // are added in three steps, each some items behind the one before, so
  // that what a step needs has been fetched while the others ran. An item
  // is fetched, then its codes are hashed and their places fetched, then
  // its codes are added.
  struct inArrivo {
    const Articolo* articolo;
    std::uint32_t hashId, hashLegacy;
  };
  static constexpr size_t kPasso = 16;

  const Articolo* articoloAl(size_t k) const {
    return (*catalogo_)[dalFondo_ ? dimensione_ - 1 - k : k];
  }
  std::uint32_t voceAl(size_t k) const {
    return static_cast<std::uint32_t>((dalFondo_ ? dimensione_ - 1 - k : k) + 1);
  }
  void prendiPosto(std::uint32_t h) { __builtin_prefetch(&posti_[h & (posti_.size() - 1)]); }

  void costruisci() {
    pronto_ = true;
    dimensione_ = catalogo_->size();
    size_t capacita = 16;
    while (capacita < 3 * dimensione_) capacita *= 2;  // two codes per item: two thirds full at most
    posti_.assign(capacita, posto{});
    inArrivo coda[kPasso];
    for (size_t k = 0; k < dimensione_ + kPasso; ++k) {
      if (k + 2 * kPasso < dimensione_)
        if (const Articolo* b = articoloAl(k + 2 * kPasso)) {
          __builtin_prefetch(&b->id);
          __builtin_prefetch(&b->idLegacy);
        }
      if (k >= kPasso) {
        const inArrivo& a = coda[k % kPasso];
        if (a.articolo) {
          const std::uint32_t voce = voceAl(k - kPasso);
          aggiungi(a.articolo->id, a.hashId, voce);
          aggiungi(a.articolo->idLegacy, a.hashLegacy, voce | kLegacy);
        }
      }
      if (k < dimensione_) {
        inArrivo& a = coda[k % kPasso];
        a.articolo = articoloAl(k);
        if (a.articolo) {
          a.hashId = hashDi(a.articolo->id);
          a.hashLegacy = hashDi(a.articolo->idLegacy);
          prendiPosto(a.hashId);
          prendiPosto(a.hashLegacy);
        }
      }
    }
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
  void preannunciaPrimo(const std::string& codice) { primi_.preannuncia(codice); }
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
