// Bar packing and the proposal's quantities, counts and boxes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "addon/classTotale.h"
#include "zendrel/impaccamento.h"
#include "zendrel/maZendrel.h"
#include "zendrel/regolePezzi.h"

// The pieces come by value, so the sort changes only this copy. analizzaImpostazioni(-1) runs
// before larghezzaTaglio is read as the cut width.
void maZendrel::FFD(float lunghezza, std::vector<std::vector<float>>& barre,
                    std::vector<float>& residui, std::vector<float> pezzi, bool ordinati) {
  if (!ordinati) std::sort(pezzi.begin(), pezzi.end());
  analizzaImpostazioni(-1);
  impaccamento::FFD(lunghezza, static_cast<float>(larghezzaTaglio), pezzi, barre, residui);
}

void maZendrel::MFFD(float lunghezza, std::vector<std::vector<float>>& barre,
                     std::vector<float>& residui, std::vector<float> pezzi, bool ordinati) {
  analizzaImpostazioni(-1);
  if (!ordinati) std::sort(pezzi.begin(), pezzi.end());
  impaccamento::MFFD(lunghezza, static_cast<float>(larghezzaTaglio), pezzi, barre, residui);
}

// Packs the code's pieces both ways and keeps MFFD's bars unless FFD needs strictly fewer. For
// example, 5 MFFD bars against 4 FFD bars keeps FFD's; on a tie MFFD's stay.
void maZendrel::impaccaPezziBarra(const std::string& codiceProdotto,
                                  std::vector<std::vector<float>>& barre,
                                  std::vector<float>& residui) {
  const std::vector<float> pezzi = raccogliPezziBarra(codiceProdotto);
  const float lunghezza = leggiLunghezzaBarra(codiceProdotto);
  std::vector<std::vector<float>> barreFFD;
  std::vector<float> residuiFFD;
  MFFD(lunghezza, barre, residui, pezzi, false);
  FFD(lunghezza, barreFFD, residuiFFD, pezzi, false);
  // The residues are swapped together with the bars, so residui[b] stays the waste of barre[b].
  if (barreFFD.size() < barre.size()) {
    barre.swap(barreFFD);
    residui.swap(residuiFFD);
  }
}

// The count is the number of bars the better packing uses.
int maZendrel::calcolaPezziBarra(std::string codiceProdotto) {
  std::vector<std::vector<float>> barre;
  std::vector<float> residui;
  impaccaPezziBarra(codiceProdotto, barre, residui);
  return static_cast<int>(barre.size());
}

// Both lists are emptied first and then filled in tuttiICodici() order, so the same index refers
// to the same code in each.
void maZendrel::calcolaQuantita(std::vector<std::string>& codici, std::vector<int>& quantita) {
  codici.clear();
  quantita.clear();
  for (const std::string& codice : tuttiICodici()) {
    codici.push_back(codice);
    quantita.push_back(calcolaQuantitaSommate(codice));
  }
}

void maZendrel::calcolaNumeroPezzi(std::vector<std::string>& codici, std::vector<int>& numeri) {
  codici.clear();
  numeri.clear();
  for (const std::string& codice : tuttiICodici()) {
    codici.push_back(codice);
    // Bar codes count bars to buy; every other code counts its summed quantity.
    numeri.push_back(regoleTevo::codiceABarre(codice) ? calcolaPezziBarra(codice)
                                                      : calcolaQuantitaSommate(codice));
  }
}

// Codes with no catalogue entry keep 0 boxes. The catalogue loop does not stop at a match, so a
// later entry with the same code overwrites an earlier one.
void maZendrel::calcolaScatole(std::vector<std::string>& codici, std::vector<int>& numeri,
                               std::vector<int>& scatole) {
  scatole.clear();
  calcolaNumeroPezzi(codici, numeri);
  scatole.assign(codici.size(), 0);
  const std::vector<classProdottoTevo>& catalogo = totaleModulo->prodottiTevo;
  for (size_t i = 0; i < codici.size() && i < numeri.size(); ++i) {
    for (const classProdottoTevo& p : catalogo) {
      if (p.codice != codici[i]) continue;
      if (p.quantitaPezzi > 0) {
        // For example, 25 pieces at 10 per box gives 2.5, and the ceiling below makes it 3 boxes.
        const float rapporto = static_cast<float>(static_cast<double>(numeri[i]) / p.quantitaPezzi);
        // Near the int's largest count the single-precision ceiling is 2^31:
        // held at the int's largest value.
        const float tetto = std::ceil(rapporto);
        scatole[i] = tetto < 2147483648.0f ? static_cast<int>(tetto) : std::numeric_limits<int>::max();
      } else {
        // No pieces per box in the catalogue: one piece per box, so a need
        // is never proposed as no box at all.
        scatole[i] = numeri[i];
      }
    }
  }
}
