// The job order: reset, its list of windows and doors, the supplier boxes and
// the mean transmittances.
#include "joborder/classCommessa.h"

#include <algorithm>
#include <cctype>

#include "addon/classTotale.h"
#include "common/funzioni.h"
#include "joborder/classSerramento.h"

namespace {

// The order module's code name.
constexpr const char* MODULO_ORDINI = "Zendrel";

}  // namespace

classCommessa::classCommessa(classTotale* totale) : totale(totale) {
  salvata = true;
  reimposta(totale ? totale->traduci("COMMESSA") : std::string("COMMESSA"), "");
}

classCommessa::~classCommessa() {
  for (classSerramento* s : serramenti) delete s;
}

bool classCommessa::zoneAttive() const { return totale && totale->linguaItaliana; }

void classCommessa::reimposta(std::string nome, std::string percorso) {
  this->nome = std::move(nome);
  this->percorso = std::move(percorso);
  archiviata = false;
  for (classSerramento* s : serramenti) delete s;
  serramenti.clear();
  interoRiservato = 0;
  committente.clear();
  numero.clear();
  dataFatturazione = std::time(nullptr);
  if (zoneAttive()) {
    zona = zonaClimatica();
    limite = limiteTrasmittanza();
    limiteVetri = limiteTrasmittanza();
    limite55 = limiteTrasmittanza();
  }
  scatoleOrdinate.clear();
  scatoleProposte.clear();
  quantitaProposte.clear();
  if (totale && totale->moduloCaricato(MODULO_ORDINI))
    scatoleOrdinate.assign(totale->prodottiTevo.size(), 0);
}

bool classCommessa::indiceNonValido(int indice) { return indice == -2; }

int classCommessa::normalizzaIndice(int indice) {
  if (indice == -2) return -2;
  if (indice >= static_cast<int>(serramenti.size())) return 0;
  return indice;
}

std::vector<int> classCommessa::getScatoleOrdinate() { return scatoleOrdinate; }
std::vector<int> classCommessa::getScatoleProposte() { return scatoleProposte; }
std::vector<float> classCommessa::getQuantitaProposte() { return quantitaProposte; }
void classCommessa::confermaProposta() { scatoleOrdinate = scatoleProposte; }

std::string percorsoBaseCommessa(const std::string& percorso) {
  if (percorso.size() < 4) return percorso;
  std::string estensione = percorso.substr(percorso.size() - 4);
  for (char& c : estensione) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return estensione == ".tsl" ? percorso.substr(0, percorso.size() - 4) : percorso;
}

std::string classCommessa::percorsoBase() const { return percorsoBaseCommessa(percorso); }

double valoreCommessaNullo() { return 0.0; }
