// Frame transmittance of a node: the records per wood class and for named
// woods, the choice of a record for a wood, its transfer to the node's
// measure, the value computed from the wood thickness and the taking over of
// the node type's records in a blocked family.
#include <string>

#include "addon/classTotale.h"
#include "catalogues/classAccessorio.h"
#include "catalogues/classLegno.h"
#include "common/funzioniListe.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"

namespace {

// The hardness code of a wood id or class word, through the model's lookup;
// "duro" without a model.
int codiceLegno(classAnagraficaNodi* anagrafica, const std::string& legno) {
  // Without a model or its total, only the soft-wood class word gives the soft code. Every other
  // text, the very soft and semi-hard words included, gives the hard code.
  if (!anagrafica || !anagrafica->totale) return legno == legnoTenero ? tipoLegnoTenero : tipoLegnoDuro;
  return anagrafica->totale->cercaLegno(legno, "")->tipo;
}

}  // namespace

// Each class record restarts from recordDiClasse for its class word, and the named-wood records
// are dropped. applicaValoriTipoNodo starts its search for the lowest values from this state.
void classNodo::azzeraTrasmittanze() {
  trasmittanzaTenero = recordDiClasse(legnoTenero);
  trasmittanzaDuro = recordDiClasse(legnoDuro);
  trasmittanzaMoltoTenero = recordDiClasse(legnoMoltoTenero);
  trasmittanzaSemiDuro = recordDiClasse(legnoSemiDuro);
  trasmittanzeAltriLegni.clear();
}

// Order of lookup: the first named-wood record whose list holds this exact id wins. Otherwise the
// wood's hardness code picks a class record.
classValoreTrasmittanza classNodo::valoreTrasmittanza(std::string legno) {
  for (const classValoreTrasmittanza& r : trasmittanzeAltriLegni)
    for (const std::string& l : r.legni)
      if (l == legno) return applicaTrasferimento(r);
  // Very soft falls back to the soft record, and semi-hard to the hard one, when their own
  // record's value is 0; any other code takes the hard record. For example, a semi-hard wood whose
  // semi-hard value is 0 and whose hard value is 1.4 gets the hard record, transferred.
  switch (codiceLegno(anagrafica, legno)) {
    case tipoLegnoMoltoTenero:
      return applicaTrasferimento(trasmittanzaMoltoTenero.valore != 0 ? trasmittanzaMoltoTenero : trasmittanzaTenero);
    case tipoLegnoTenero: return applicaTrasferimento(trasmittanzaTenero);
    case tipoLegnoSemiDuro:
      return applicaTrasferimento(trasmittanzaSemiDuro.valore != 0 ? trasmittanzaSemiDuro : trasmittanzaDuro);
    default: return applicaTrasferimento(trasmittanzaDuro);
  }
}

// The record works on a copy: the note is added anew on every call.
classValoreTrasmittanza classNodo::applicaTrasferimento(classValoreTrasmittanza valore) {
  // Without a node type the record comes back untouched. A record measured on a larger total than
  // the node's minimum measure gets the increase for a reduced node; a smaller one gets the
  // increase for an enlarged node. For example, misuraTotale 120 against a minimum of 100 adds
  // aumentoTTSeRimpicciolito. Equal measures pass with no note.
  const classTipoNodo* t = tipoNodo();
  if (!t) return valore;
  const float minima = misuraMinima();
  if (valore.misuraTotale == minima) return valore;
  if (valore.misuraTotale > minima)
    valore.valore += t->aumentoTTSeRimpicciolito;
  else
    valore.valore += t->aumentoTTSeIngrandito;
  const std::string nota = traduciCon(anagrafica->totale, "SCH_NODO_TRASFERITO");
  // The lab text gains, in parentheses, the translated transfer note and the family's person
  // responsible for extensions.
  valore.lab += " (" + nota + " " + famiglia()->responsabileEstensioni + ")";
  return valore;
}

// The method and the lab both come from the chosen, transferred record that valoreTrasmittanza
// returns.
int classNodo::metodoTrasmittanza(std::string legno) { return valoreTrasmittanza(std::move(legno)).metodo; }

std::string classNodo::laboratorioTrasmittanza(std::string legno) {
  return valoreTrasmittanza(std::move(legno)).lab;
}

// A kind without sash and frame sections has no mean thickness: 0.
float classNodo::trasmittanzaTelaio(std::string legno) {
  // Metal gets a fixed value before any lookup. A chosen record with a nonzero method gives its
  // transferred value directly; method 0 means the value is computed from thickness.
  if (legno == legnoMetallo) return 5.9f;
  const classValoreTrasmittanza scelto = valoreTrasmittanza(legno);
  if (scelto.metodo != 0) return scelto.valore;
  const int ante = numeroAnte();
  const int telai = numeroTelai();
  if (ante + telai == 0) return 0;
  const float parteAnte = static_cast<float>(ante) * spessore_anta;
  const float parteTelai = static_cast<float>(telai) * spessore_telaio;
  const float somma = parteAnte + parteTelai;
  // Mean thickness weighted by the number of parts: one sash of 68 and one frame of 78 give 73.
  const float t = somma / static_cast<float>(ante + telai);
  const double s = t;
  const int codice = codiceLegno(anagrafica, legno);
  float u;
  // Soft and very soft woods use the cubic curve; every other code uses the quadratic one. For a
  // hard wood, s = 73 gives u ≈ 2.057, which takes the second branch of the rounding.
  if (codice == tipoLegnoTenero || codice == tipoLegnoMoltoTenero)
    u = static_cast<float>(-0.0000001 * s * s * s + 0.00007 * s * s - 0.0196 * s + 2.839);
  else
    u = static_cast<float>(0.00004 * s * s - 0.0189 * s + 3.2235);
  return static_cast<float>(u < 1 ? arrotonda(u, 2) : arrotonda(u, 1));
}

void classNodo::applicaValoriTipoNodo() { applicaValoriTipoNodo(famiglia()); }

void classNodo::applicaValoriTipoNodo(classDescrittoreLista* f) {
  const classTipoNodo* tipoDellaFamiglia = tipoNodo(f);
  // Without a node type for the family nothing is reset: the current records and the drawing stay.
  if (!tipoDellaFamiglia) return;
  azzeraTrasmittanze();
  const classTipoNodo& t = *tipoDellaFamiglia;
  disegno = t.disegno;
  // The thickness filters below apply only to the parts the node has.
  const bool conAnte = numeroAnte() != 0;
  const bool conTelai = numeroTelai() != 0;
  // Each entry binds a class word to a reference to the node's own record, so assigning through it
  // fills that member.
  struct classe {
    const std::string& parola;
    classValoreTrasmittanza& record;
  };
  const classe classi[] = {{legnoTenero, trasmittanzaTenero},
                           {legnoDuro, trasmittanzaDuro},
                           {legnoMoltoTenero, trasmittanzaMoltoTenero},
                           {legnoSemiDuro, trasmittanzaSemiDuro}};
  for (const classValoreTrasmittanza& r : t.trasmittanze) {
    // A test record counts only when the node's thickness is at least the tested one. Written
    // negated, the check also skips a NaN comparison.
    if (conAnte && !(spessore_anta >= r.spessore_anta)) continue;
    if (conTelai && !(spessore_telaio >= r.spessore_telaio)) continue;
    const classe* fissa = nullptr;
    if (r.legni.size() == 1)
      for (const classe& c : classi)
        if (r.legni[0] == c.parola) fissa = &c;
    if (fissa) {
      // The lowest value is kept: a record replaces one whose value is 0 (unset) or higher. It is
      // flagged as an extension when the test measures differ from the node's.
      if (fissa->record.valore == 0 || fissa->record.valore > r.valore) {
        fissa->record = r;
        if (!misureDellaProva(r)) fissa->record.estensione = true;
      }
      continue;
    }
    // aggiunto is the index a newly pushed copy of r will take, so the loop below skips that copy
    // instead of comparing it with itself.
    size_t aggiunto = trasmittanzeAltriLegni.size();
    bool presente = false;
    for (const classValoreTrasmittanza& altro : trasmittanzeAltriLegni)
      if (altro.legni == r.legni) presente = true;
    if (!presente) trasmittanzeAltriLegni.push_back(r);
    for (size_t i = 0; i < trasmittanzeAltriLegni.size(); ++i) {
      classValoreTrasmittanza& altro = trasmittanzeAltriLegni[i];
      if (!presente && i == aggiunto) continue;
      // Only an entry with the identical wood list and a value of 0 or higher is replaced.
      if (altro.legni != r.legni || !(altro.valore == 0 || altro.valore > r.valore)) continue;
      altro = r;
      if (!misureDellaProva(r)) altro.estensione = true;
    }
  }
}

// A test matches only when every measure and thickness of the parts the node has equals the
// record's. The second sash counts only with two or more sashes. A node with neither sashes nor
// frames matches any record.
bool classNodo::misureDellaProva(const classValoreTrasmittanza& valore) {
  const int ante = numeroAnte();
  const int telai = numeroTelai();
  if (ante > 0 && !(misuraAnta1ConZoccoli() == valore.misura_anta)) return false;
  if (ante > 1 && !(misura_anta2 == valore.misura_anta2)) return false;
  if (telai > 0 && !(misura_telaio == valore.misura_telaio)) return false;
  if (ante > 0 && !(spessore_anta == valore.spessore_anta)) return false;
  if (telai > 0 && !(spessore_telaio == valore.spessore_telaio)) return false;
  return true;
}
