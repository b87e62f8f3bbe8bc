/*
 * Shutters are reset to a numbered new item or filled from stored values. Their type yields a
 * thermal resistance and an air-permeability class, and those two give the additional resistance.
 * The roller-box transmittance is stored with -1 meaning unset. It is read either raw or with the
 * box type's default, and only when a box of a non-zero type is present. The help messages go to
 * the owning list's model queue.
 */
#include "catalogues/classOscurante.h"

#include <cmath>
#include <utility>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/listaAnagrafica.h"
#include "common/funzioniTesto.h"

namespace {

using listaAnagrafica::modelloDi;
using listaAnagrafica::traduci;

void accodaInformazione(const classAnagraficaOscuranti* anagrafica, const std::string& chiave) {
  // Without an owner or model nothing is queued; the message is queued with type 2.
  if (classTotale* totale = modelloDi(anagrafica)) totale->accoda(totale->traduci(chiave), "Informazione", 2);
}

}  // namespace

classOscurante::classOscurante(classAnagraficaOscuranti* anagrafica) : anagrafica(anagrafica) {
  impostaNuovoOscurante();
}

void classOscurante::impostaNuovoOscurante() {
  // Resetting changes the item, so the owning list must be saved again.
  if (anagrafica) anagrafica->salvata = false;
  // The number is the first one no item of the owner already uses in this name.
  nome = listaAnagrafica::nomeNumerato(traduci(anagrafica, "SCH_OSC_NUOVO_OSC"),
                                       anagrafica ? &anagrafica->oscuranti : nullptr);
  trasmittanzaCassonetto = trasmittanzaCassonettoNonDefinita;
  id = -1;
  disegno.clear();
  descrizione.clear();
  tipo = 0;
  provaVento.clear();
  laboratorio.clear();
  self = false;
  tipoMarcatura = 0;
  costo = 0;
  superficieMinima = 0.5f;
  presenzaCassonetto = false;
  tipoCassonetto = 0;
  altezzaCassonetto = 0;
}

// Every field is overwritten, including id, so the caller keeps ids unique.
void classOscurante::impostaDatiOscurante(std::string nome, std::string descrizione, int tipo, int id,
                                          std::string provaVento, int tipoMarcatura, bool self,
                                          std::string laboratorio, int costo, float superficieMinima,
                                          bool presenzaCassonetto, int tipoCassonetto, float altezzaCassonetto,
                                          float trasmittanzaCassonetto, std::string disegno) {
  this->nome = std::move(nome);
  this->descrizione = std::move(descrizione);
  this->tipo = tipo;
  this->id = id;
  this->provaVento = std::move(provaVento);
  this->tipoMarcatura = tipoMarcatura;
  this->self = self;
  this->laboratorio = std::move(laboratorio);
  this->costo = costo;
  this->superficieMinima = superficieMinima;
  this->presenzaCassonetto = presenzaCassonetto;
  this->tipoCassonetto = tipoCassonetto;
  this->altezzaCassonetto = altezzaCassonetto;
  this->trasmittanzaCassonetto = trasmittanzaCassonetto;
  this->disegno = std::move(disegno);
}

// Shutter types: thermal resistance of the shutter and air-permeability
// class, from the shutter tables of EN ISO 10077-1.
float classOscurante::resistenzaOscurante() const {
  // Any type outside 1 to 5 gives 0.
  switch (tipo) {
    case 1: return 0.01f;
    case 2: return 0.10f;
    case 3: return 0.15f;
    case 4: return 0.20f;
    case 5: return 0.20f;
    default: return 0;
  }
}

// Types 1 to 4 share class 4 and type 5 is class 1.
int classOscurante::classePermeabilitaOscurante() const {
  switch (tipo) {
    case 1:
    case 2:
    case 3:
    case 4: return 4;
    case 5: return 1;
    default: return 0;
  }
}

// Example: type 3 gives R 0.15 and class 4, so 0.80 x 0.15 + 0.14 = 0.26. Type 5 gives class 1, so
// 0.08 regardless of R. Without a type both are 0.
float classOscurante::resistenzaAggiuntivaOscurante() const {
  // The formula is computed in double and narrowed to float only on return.
  const double r = resistenzaOscurante();
  switch (classePermeabilitaOscurante()) {
    case 1: return 0.08f;
    case 2: return static_cast<float>(0.25 * r + 0.09);
    case 3: return static_cast<float>(0.55 * r + 0.11);
    case 4: return static_cast<float>(0.80 * r + 0.14);
    case 5: return static_cast<float>(0.95 * r + 0.17);
    default: return 0;
  }
}

float classOscurante::getTrasmittanzaCassonetto(bool soloValoreMemorizzato) const {
  // Without a box, or with box type 0, the result is -1 even if a value is stored.
  if (!presenzaCassonetto || tipoCassonetto == 0) return trasmittanzaCassonettoNonDefinita;
  float valore = trasmittanzaCassonetto;
  // The default replaces only the -1 sentinel; a stored 0 or any other set value is returned as
  // is.
  if (!soloValoreMemorizzato && cassonettoNonDefinito()) {
    // The box type's default; a type without one stays unknown.
    if (tipoCassonetto == 1) valore = 1.0f;
    else if (tipoCassonetto == 2) valore = 6.0f;
  }
  // Never hand out a value that cannot be written and read back.
  return std::isfinite(valore) ? valore : trasmittanzaCassonettoNonDefinita;
}

bool classOscurante::cassonettoNonDefinito() const {
  // Exact equality works because only the constant itself is ever stored as the unset marker.
  return presenzaCassonetto && trasmittanzaCassonetto == trasmittanzaCassonettoNonDefinita;
}

void classOscurante::impostaTrasmittanzaCassonetto(bool nonDefinita) {
  if (nonDefinita)
    trasmittanzaCassonetto = trasmittanzaCassonettoNonDefinita;
  else if (!(trasmittanzaCassonetto > 0))
    trasmittanzaCassonetto = 0;
}

void classOscurante::impostaTrasmittanzaCassonetto(bool nonDefinita, float valore) {
  // The value is stored unchecked; getTrasmittanzaCassonetto filters non-finite values on the way
  // out.
  trasmittanzaCassonetto = nonDefinita ? trasmittanzaCassonettoNonDefinita : valore;
}

float classOscurante::areaCassonetto(float misura) const {
  // Example: height 0.2 and measure 1.5 give 0.3.
  return presenzaCassonetto && tipoCassonetto != 0 ? altezzaCassonetto * misura : 0.0f;
}

void classOscurante::spiegazioneTipi() const { accodaInformazione(anagrafica, "OSC_SPIEGAZIONE_TIPI"); }

void classOscurante::spiegazioneTipiCassonetto() const {
  accodaInformazione(anagrafica, "OSC_SPIEGAZIONE_TIPI_CASSONETTO");
}
