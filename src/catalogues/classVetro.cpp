/*
 * Glass and panel infills are reset to a numbered new item or filled from stored values. The
 * infill kind (TBE) decides three things: whether the Ug is stored or computed from a wood panel's
 * thickness and hardness, which default linear transmittance applies, and the glass/panel short
 * code. Hardness comes from the owning list's model when there is one, else from the hardness word
 * passed in.
 */
#include "catalogues/classVetro.h"

#include <utility>

#include "addon/classTotale.h"
#include "catalogues/classAccessorio.h"
#include "catalogues/classAnagraficaVetri.h"
#include "catalogues/classLegno.h"
#include "catalogues/listaAnagrafica.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"

namespace {

using listaAnagrafica::modelloDi;
using listaAnagrafica::traduci;

// Hardness code of the wood of a panel: the model's wood look-up, or the
// hardness word itself without a model.
int durezzaLegno(const classAnagraficaVetri* anagrafica, const std::string& legno) {
  // With a model the wood is looked up by name and its hardness code used.
  if (classTotale* totale = modelloDi(anagrafica)) return totale->cercaLegno(legno, "")->tipo;
  if (legno == legnoTenero) return tipoLegnoTenero;
  if (legno == legnoMoltoTenero) return tipoLegnoMoltoTenero;
  // Without a model only the soft and very soft words are recognised; anything else counts as
  // hard.
  return tipoLegnoDuro;
}

}  // namespace

classVetro::classVetro(classAnagraficaVetri* anagrafica) : anagrafica(anagrafica) { impostaNuovoVetro(); }

void classVetro::impostaNuovoVetro() {
  // Resetting changes the item, so the owning list must be saved again.
  if (anagrafica) anagrafica->salvata = false;
  nome = listaAnagrafica::nomeNumerato(traduci(anagrafica, "SCH_VETRO_NUOVO"),
                                       anagrafica ? &anagrafica->vetri : nullptr);
  id = -1;
  trasmittanza = 0;
  trasmittanza_lineare_pers = 0;
  siglaTipo = "g";
  Rw = 0;
  C = 0;
  Ctr = 0;
  TBE = tipoVetroTrattato;
  ingles = 0;
  spessore = 0;
  metodoTrasmittanzaLineare = 0;
  costo = 0;
  superficieMinima = 0.5f;
  allegato.clear();
}

void classVetro::impostaDatiVetro(std::string nome, int id, int ingles, float trasmittanza, int Rw, int C,
                                  int Ctr, int TBE, std::string allegato, float spessore,
                                  float trasmittanza_lineare_pers, int metodoTrasmittanzaLineare, int costo,
                                  float superficieMinima) {
  this->nome = std::move(nome);
  this->id = id;
  this->ingles = ingles;
  this->trasmittanza = trasmittanza;
  this->Rw = Rw;
  this->C = C;
  this->Ctr = Ctr;
  this->TBE = TBE;
  this->allegato = std::move(allegato);
  this->spessore = spessore;
  this->trasmittanza_lineare_pers = trasmittanza_lineare_pers;
  this->metodoTrasmittanzaLineare = metodoTrasmittanzaLineare;
  this->costo = costo;
  this->superficieMinima = superficieMinima;
  // The short code is derived, not stored: kinds 2 and 3 give "p", kinds 0 and 1 give "g".
  siglaTipo = TBE > 1 ? "p" : "g";
}

bool classVetro::isVetro() const { return TBE != tipoPannelloLegno && TBE != tipoAltroPannello; }

float classVetro::trasmittanzaVetro(std::string legno) const {
  // Only the wood panel computes its Ug; kind 3 panels use the stored value.
  if (TBE != tipoPannelloLegno) return trasmittanza;
  const int durezza = durezzaLegno(anagrafica, legno);
  // Soft and very soft woods use conductivity 0.13, every other hardness 0.18.
  const double lambda = durezza == tipoLegnoTenero || durezza == tipoLegnoMoltoTenero ? 0.13 : 0.18;
  // The thickness in mm becomes metres, plus 0.17 of surface resistances. Example: 20 mm of soft
  // wood gives 1 / (0.02 / 0.13 + 0.17) = 3.088, rounded to 3.09; hard wood gives 3.56.
  const float u = static_cast<float>(1.0 / (spessore * 0.001 / lambda + 0.17));
  return static_cast<float>(arrotonda(u, 2));
}

classTrasmittanzaLineare classVetro::trasmittanzaLineare() const {
  classTrasmittanzaLineare risultato;
  if (trasmittanza_lineare_pers != 0) {  // a NaN counts as a value of its own
    risultato.descrizione = traduci(anagrafica, "DE_COMUN_FORN");
    risultato.valore = trasmittanza_lineare_pers;
  } else if (TBE == tipoVetroTrattato) {
    risultato.descrizione = traduci(anagrafica, "FC_TR_LIN");
    risultato.valore = 80.0f;
  } else if (TBE == tipoPannelloLegno || TBE == tipoAltroPannello) {
    risultato.descrizione = traduci(anagrafica, "FC_TR_LIN_PANNELLO");
    risultato.valore = 0;
  } else {
    risultato.descrizione = traduci(anagrafica, "FC_TR_LIN");
    risultato.valore = 60.0f;
  }
  return risultato;
}
