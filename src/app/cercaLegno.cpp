// The wood lookup of the model: a job-order window, a node or a wood panel
// names its wood by the wood's code or by a hardness name.
#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classLegno.h"

namespace {

// A wood that belongs to no list, with its defaults, then the name, no cost
// and the hardness given. The catalogue keeps it; without a catalogue it is
// never freed, as every placeholder lives until the process ends.
classLegno* segnaposto(classAnagraficaAccessori* anagrafica, const std::string& nome, int tipo) {
  classLegno* legno = anagrafica ? anagrafica->nuovoAccessorioStaccato<classLegno>() : new classLegno(nullptr);
  legno->nome = nome;
  legno->costo = 0;
  legno->tipo = tipo;
  return legno;
}

}  // namespace

classLegno* classTotale::cercaLegno(std::string id, std::string nome) {
  if (id == legnoMetallo) return segnaposto(anagraficaAccessori, "metallo senza taglio termico", tipoLegnoMetallo);
  if (id == legnoSemiDuro) return segnaposto(anagraficaAccessori, nome, tipoLegnoSemiDuro);
  if (id == legnoMoltoTenero) return segnaposto(anagraficaAccessori, nome, tipoLegnoMoltoTenero);
  if (id == legnoTenero) return segnaposto(anagraficaAccessori, nome, tipoLegnoTenero);
  if (anagraficaAccessori) {
    classLegno* trovato = nullptr;
    for (classLegno* legno : anagraficaAccessori->legni)
      if (legno && legno->id == id) trovato = legno;
    if (trovato) return trovato;
  }
  return segnaposto(anagraficaAccessori, nome, tipoLegnoDuro);
}
