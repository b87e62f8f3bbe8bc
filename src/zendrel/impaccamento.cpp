#include "zendrel/impaccamento.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>

// Every search below is logarithmic in the number of bars or pieces, so that
// a job order of a million pieces packs in about a second. Each search finds
// exactly the bar or piece that a scan in order would find: the plans are
// those of a plain scan over the open bars and over the class lists.

namespace impaccamento {

namespace {

// The bars being filled: pieces and residues in step.
struct Piano {
  float lunghezza;
  float taglio;
  Barre& barre;
  std::vector<float>& residui;

  size_t apri(float pezzo) {
    barre.push_back({pezzo});
    residui.push_back(lunghezza - pezzo - taglio);
    return residui.size() - 1;
  }
  void metti(size_t barra, float pezzo) {
    barre[barra].push_back(pezzo);
    residui[barra] -= pezzo + taglio;
  }
};

// The smallest piece that is a number (+infinity without one): a bar whose
// residue is below it takes no piece any more.
float pezzoMinimo(const std::vector<float>& pezzi) {
  float minimo = std::numeric_limits<float>::infinity();
  for (float p : pezzi)
    if (p < minimo) minimo = p;
  return minimo;
}

// An open bar as the best fit looks it up: by residue, and on equal residues
// the later bar first.
struct BarraAperta {
  float residuo;
  size_t barra;
};
struct PrimaLaMinore {
  bool operator()(const BarraAperta& a, const BarraAperta& b) const {
    if (a.residuo < b.residuo) return true;
    if (b.residuo < a.residuo) return false;
    return a.barra > b.barra;
  }
};

// The pieces of one length class, longest first, taken out one by one. Each
// piece keeps its place in the list; the remaining ones are reached by two
// forests of skipped places (nearest remaining place at or after, and at or
// before, a place), so a lookup costs about as much as an array read.
class Classe {
 public:
  explicit Classe(std::vector<float> decrescenti)
      : pezzi(std::move(decrescenti)), dopo(pezzi.size() + 1), prima(pezzi.size() + 1),
        rimasti(pezzi.size()) {
    for (size_t i = 0; i < dopo.size(); ++i) dopo[i] = prima[i] = i;
  }

  size_t fine() const { return pezzi.size(); }
  size_t quanti() const { return rimasti; }
  float operator[](size_t i) const { return pezzi[i]; }

  // The first remaining place at or after da; fine() without one.
  size_t primoDa(size_t da) { return radice(dopo, std::min(da, fine())); }
  // The last remaining place before da; fine() without one.
  size_t ultimoPrima(size_t da) {
    const size_t r = radice(prima, std::min(da, fine()));  // 1 + the place, 0: none
    return r == 0 ? fine() : r - 1;
  }
  size_t ultimo() { return ultimoPrima(fine()); }

  // The first remaining place at or after da whose piece satisfies entra,
  // which must hold for a piece whenever it holds for a longer one.
  template <typename Entra>
  size_t primoCheEntra(size_t da, Entra entra) {
    const auto inizio = pezzi.begin() + static_cast<std::ptrdiff_t>(std::min(da, fine()));
    const auto p = std::partition_point(inizio, pezzi.end(), [&](float v) { return !entra(v); });
    return primoDa(static_cast<size_t>(p - pezzi.begin()));
  }
  // The first remaining place at or after da of a piece the residue takes.
  size_t primoPerResiduo(size_t da, float residuo) {
    return primoCheEntra(da, [residuo](float v) { return residuo >= v; });
  }

  void togli(size_t i) {
    dopo[i] = i + 1;
    prima[i + 1] = i;
    --rimasti;
  }

 private:
  static size_t radice(std::vector<size_t>& salti, size_t i) {
    while (salti[i] != i) {
      salti[i] = salti[salti[i]];
      i = salti[i];
    }
    return i;
  }

  std::vector<float> pezzi;
  std::vector<size_t> dopo;   // place i: i while remaining, else a later place
  std::vector<size_t> prima;  // entry i + 1 for place i; entry 0 stands for none
  size_t rimasti;
};

// The residues of the bars opened after the first barreFisse, in a tree of
// maxima: the first of them that takes a piece is found from the root down.
class PrimoCheEntra {
 public:
  explicit PrimoCheEntra(size_t capienza) {
    while (foglie < capienza) foglie *= 2;
    massimi.assign(2 * foglie, -std::numeric_limits<float>::infinity());
  }
  // Bar i of the tree (opening order) now has this residue; a residue that is
  // not a number takes nothing.
  void imposta(size_t i, float residuo) {
    size_t n = foglie + i;
    massimi[n] = std::isnan(residuo) ? -std::numeric_limits<float>::infinity() : residuo;
    for (n /= 2; n > 0; n /= 2) massimi[n] = std::max(massimi[2 * n], massimi[2 * n + 1]);
  }
  // The first bar whose residue is at least the piece, or npos.
  size_t primo(float pezzo) const {
    if (!(massimi[1] >= pezzo)) return npos;
    size_t n = 1;
    while (n < foglie) n = massimi[2 * n] >= pezzo ? 2 * n : 2 * n + 1;
    return n - foglie;
  }
  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  size_t foglie = 1;
  std::vector<float> massimi;
};

}  // namespace

void FFD(float lunghezza, float taglio, const std::vector<float>& crescenti, Barre& barre,
         std::vector<float>& residui) {
  barre.clear();
  residui.clear();
  Piano piano{lunghezza, taglio, barre, residui};
  // Only the bars that can still be chosen: residue at most the bar length
  // and at least the smallest piece. A bar that cannot is never chosen, so it
  // never changes again.
  const float minimo = pezzoMinimo(crescenti);
  auto sceglibile = [&](float r) { return r <= lunghezza && r >= minimo; };
  std::set<BarraAperta, PrimaLaMinore> aperte;
  for (auto it = crescenti.rbegin(); it != crescenti.rend(); ++it) {
    const float pezzo = *it;
    // The smallest residue that takes the piece, the later bar on equal ones.
    auto scelta = std::isnan(pezzo)
                      ? aperte.end()
                      : aperte.lower_bound({pezzo, std::numeric_limits<size_t>::max()});
    if (scelta != aperte.end()) {
      auto nodo = aperte.extract(scelta);
      const size_t barra = nodo.value().barra;
      piano.metti(barra, pezzo);
      nodo.value().residuo = residui[barra];
      if (sceglibile(residui[barra])) aperte.insert(std::move(nodo));
    } else {
      const size_t barra = piano.apri(pezzo);
      if (sceglibile(residui[barra])) aperte.insert({residui[barra], barra});
    }
  }
}

void MFFD(float lunghezza, float taglio, const std::vector<float>& crescenti, Barre& barre,
          std::vector<float>& residui) {
  barre.clear();
  residui.clear();
  Piano piano{lunghezza, taglio, barre, residui};

  // The four length classes, each from the longest down.
  std::vector<float> grandi, medi, piccoli, minuti;
  const float meta = lunghezza / 2, terzo = lunghezza / 3, sesto = lunghezza / 6;
  for (auto it = crescenti.rbegin(); it != crescenti.rend(); ++it) {
    if (*it > meta)
      grandi.push_back(*it);
    else if (*it > terzo)
      medi.push_back(*it);
    else if (*it > sesto)
      piccoli.push_back(*it);
    else
      minuti.push_back(*it);
  }
  Classe classeMedi(std::move(medi)), classePiccoli(std::move(piccoli)),
      classeMinuti(std::move(minuti));

  // Every large piece opens its own bar.
  for (float pezzo : grandi) piano.apri(pezzo);
  const size_t barreGrandi = barre.size();
  std::vector<bool> conMedio(barreGrandi, false);

  // Each large bar takes the longest medium piece that fits.
  for (size_t i = 0; i < barreGrandi && classeMedi.quanti() > 0; ++i) {
    const size_t j = classeMedi.primoPerResiduo(0, residui[i]);
    if (j == classeMedi.fine()) continue;
    piano.metti(i, classeMedi[j]);
    classeMedi.togli(j);
    conMedio[i] = true;
  }

  // From the last, a bar without a medium piece takes a pair of small ones:
  // the shortest and the longest that fits with it, saw cut between them
  // included.
  for (size_t i = barreGrandi; i-- > 0;) {
    if (conMedio[i] || classePiccoli.quanti() < 2) continue;
    const size_t ultimo = classePiccoli.ultimo();
    const float corto = classePiccoli[ultimo];
    if (residui[i] < corto + classePiccoli[classePiccoli.ultimoPrima(ultimo)] + taglio) continue;
    const float r = residui[i];
    const size_t j =
        classePiccoli.primoCheEntra(0, [&](float v) { return !(r < v + corto + taglio); });
    if (j >= ultimo) continue;
    const float secondo = classePiccoli[j];
    piano.metti(i, corto);
    piano.metti(i, secondo);
    classePiccoli.togli(ultimo);
    classePiccoli.togli(j);
  }

  // Fill the large bars in order, class by class.
  Classe* classi[] = {&classeMedi, &classePiccoli, &classeMinuti};
  for (size_t i = 0; i < barreGrandi; ++i) {
    for (Classe* classe : classi) {
      for (size_t j = classe->primoPerResiduo(0, residui[i]); j < classe->fine();
           j = classe->primoPerResiduo(j + 1, residui[i])) {
        piano.metti(i, (*classe)[j]);
        classe->togli(j);
      }
    }
  }

  // What is left goes first fit into new bars only.
  size_t rimasti = 0;
  for (Classe* classe : classi) rimasti += classe->quanti();
  PrimoCheEntra nuove(rimasti);
  for (Classe* classe : classi) {
    for (size_t j = classe->primoDa(0); j < classe->fine(); j = classe->primoDa(j + 1)) {
      const float pezzo = (*classe)[j];
      size_t i = nuove.primo(pezzo);
      if (i == PrimoCheEntra::npos) {
        i = piano.apri(pezzo) - barreGrandi;
      } else {
        piano.metti(barreGrandi + i, pezzo);
      }
      nuove.imposta(i, residui[barreGrandi + i]);
    }
  }
}

}  // namespace impaccamento
