// The pieces of the job order's windows, read in place from the host's job
// order, fixture types and fixture-type plug-ins.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "addon/classTotale.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "zendrel/maZendrel.h"
#include "zendrel/regolePezzi.h"

namespace {

// The job order's window at that position, null past either end.
classSerramento* serramento(classTotale* totale, int indice) {
  // A host without a job order gives null for every index. The index is checked against both ends
  // before the cast to size_t, so a negative index never turns into a huge position.
  const classCommessa* commessa = totale->commessa;
  if (!commessa || indice < 0 || static_cast<size_t>(indice) >= commessa->serramenti.size())
    return nullptr;
  return commessa->serramenti[static_cast<size_t>(indice)];
}

// Gives 0 without a job order, so the loops over windows below then run no times.
int numeroSerramenti(classTotale* totale) {
  return totale->commessa ? static_cast<int>(totale->commessa->serramenti.size()) : 0;
}

}  // namespace

// The scan does not stop at the first match, so if two fixture-type lists share a name, the later
// position wins. A window without a fixture type, or a host without the fixture-type registry,
// gives -1, which analizzaImpostazioni takes as no list.
int maZendrel::getIdAnagrafica(int indiceSerramento) {
  const classSerramento* s = serramento(totaleModulo, indiceSerramento);
  if (!s || !s->tipoInfisso || !totaleModulo->anagraficaInfissi) return -1;
  const std::string& lista = s->tipoInfisso->nomeLista;
  const auto& descrittori = totaleModulo->anagraficaInfissi->descrittori;
  int risultato = -1;
  for (size_t k = 0; k < descrittori.size(); ++k)
    if (descrittori[k].nome == lista) risultato = static_cast<int>(k);
  return risultato;
}

void maZendrel::calcolaPezziTevoSerramento(int indiceSerramento, std::vector<std::string> codici,
                                           std::vector<std::vector<int>>& pezzi,
                                           bool perQuantita) {
  // Every list is reset to empty, one per code, before any early return. A caller reading pezzi[0]
  // therefore always finds a list, even for a window that gives nothing.
  pezzi.assign(codici.size(), {});
  // Settings are reloaded for each window because quartoLato depends on that window's fixture-type
  // list. This must happen before aggiungiPezzi reads quartoLato.
  analizzaImpostazioni(getIdAnagrafica(indiceSerramento));
  classSerramento* s = serramento(totaleModulo, indiceSerramento);
  if (!s || !s->tipoInfisso || !s->tipoInfisso->tipoInfisso) return;
  const std::vector<float> ingombro = s->tipoInfisso->tipoInfisso->misureIngombro(s->misure);
  // Never more units than a window/door can hold, whatever the host holds.
  const int volte = perQuantita ? std::min(s->quantita, classSerramento::QUANTITA_MASSIMA) : 1;
  // A quantity of 0 or below makes volte below 1, so nothing is appended for that window.
  regoleTevo::aggiungiPezzi(ingombro, codici, quartoLato, volte, pezzi);
}

void maZendrel::calcolaPezziTevoPortoncino(int indiceSerramento, std::vector<std::string> codici,
                                           std::vector<std::vector<int>>& pezzi, bool) {
  pezzi.assign(codici.size(), {});
  // A door gives no pieces but still reloads the settings for its own list.
  analizzaImpostazioni(getIdAnagrafica(indiceSerramento));
}

void maZendrel::calcolaPezziTevoAltroSerramento(int, std::vector<std::string> codici,
                                                std::vector<std::vector<int>>& pezzi, bool) {
  pezzi.assign(codici.size(), {});
  // No list is passed, so quartoLato keeps its default of 1.
  analizzaImpostazioni(-1);
}

int maZendrel::calcolaQuantitaSommate(std::string codiceProdotto) {
  const std::vector<std::string> codici{codiceProdotto};
  std::vector<std::vector<int>> pezzi;
  // Summed wide and held at the int's largest value: no overflow however
  // large the windows.
  std::int64_t somma = 0;
  const int n = numeroSerramenti(totaleModulo);
  for (int i = 0; i < n; ++i) {
    // Each call runs analizzaImpostazioni, so after the loop quartoLato and larghezzaTaglio hold
    // the last window's values.
    calcolaPezziTevoSerramento(i, codici, pezzi, true);
    for (int v : pezzi[0]) somma += v;
    // The clamp runs after every window. For example, with a running sum of 2147483000 and a
    // window adding 1000, the sum is set to 2147483647.
    if (somma > std::numeric_limits<int>::max()) somma = std::numeric_limits<int>::max();
  }
  return static_cast<int>(somma);
}

std::vector<float> maZendrel::raccogliPezziBarra(std::string codiceProdotto) {
  const std::vector<std::string> codici{codiceProdotto};
  std::vector<std::vector<int>> pezzi;
  std::vector<float> tutti;
  const int n = numeroSerramenti(totaleModulo);
  for (int i = 0; i < n; ++i) {
    calcolaPezziTevoSerramento(i, codici, pezzi, true);
    // Pieces keep window order and, within a window, the order in which the rules appended them.
    // Nothing is sorted here.
    for (int v : pezzi[0]) tutti.push_back(static_cast<float>(v));
  }
  return tutti;
}
