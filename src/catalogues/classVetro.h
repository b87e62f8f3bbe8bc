#pragma once
// A glass or panel infill of the glass list: its thermal values (the stored
// Ug, or for a wood panel its thickness, from which the Ug follows), its
// linear transmittance and the method behind it, its acoustic values, its
// infill kind, its cost and minimum area, and an attachment text. Windows of
// the job order store an infill by its id.
#include <string>

class classAnagraficaVetri;

// Infill kinds (TBE).
constexpr int tipoVetroNonTrattato = 0;  // glass unit, default linear transmittance 60
constexpr int tipoVetroTrattato = 1;     // glass unit, default linear transmittance 80
constexpr int tipoPannelloLegno = 2;     // wood panel: the Ug follows from thickness and wood
constexpr int tipoAltroPannello = 3;     // other panel

// A linear transmittance with the label saying where it comes from.
class classTrasmittanzaLineare {
 public:
  std::string descrizione;  // translated label
  float valore = 0;
};

class classVetro {
 public:
  // Owner set, then the new-item reset (which clears the owner's saved
  // flag). The item is not added to the owner's list: the caller adds it.
  explicit classVetro(classAnagraficaVetri* anagrafica);

  classAnagraficaVetri* anagrafica = nullptr;  // the list that owns the item (not owned)
  std::string nome;
  int id = -1;
  float trasmittanza = 0;               // stored Ug, W/(m2 K); every kind but the wood panel
  float trasmittanza_lineare_pers = 0;  // own linear transmittance; 0 = the kind's default
  std::string siglaTipo = "g";          // "g" glass, "p" panel (TBE above 1); not kept in the file
  int Rw = 0;
  int C = 0;
  int Ctr = 0;
  int TBE = tipoVetroTrattato;
  int ingles = 0;  // property of glass units; 0 for panels once written
  float spessore = 0;  // wood panel thickness, mm
  int metodoTrasmittanzaLineare = 0;  // 0, 1 or 2 (0 = the kind's default value)
  int costo = 0;
  float superficieMinima = 0.5f;
  std::string allegato;  // empty = none

  // Resets the item to a new item: the translation of "SCH_VETRO_NUOVO"
  // followed by the first number no item of the owner bears, id -1, kind 1,
  // minimum area 0.5, everything else 0 or empty. Clears the owner's saved
  // flag.
  void impostaNuovoVetro();
  // Stores every value; siglaTipo becomes "p" when TBE is above 1, else "g".
  // The saved flag is left alone.
  void impostaDatiVetro(std::string nome, int id, int ingles, float trasmittanza, int Rw, int C, int Ctr,
                        int TBE, std::string allegato, float spessore, float trasmittanza_lineare_pers,
                        int metodoTrasmittanzaLineare, int costo, float superficieMinima);

  // False for panels (kinds 2 and 3).
  bool isVetro() const;
  // The Ug in W/(m2 K). For a wood panel it follows from the thickness and
  // the wood (a wood id or a hardness word), rounded to 2 decimals; every
  // other kind gives the stored value.
  float trasmittanzaVetro(std::string legno) const;
  // The item's own linear transmittance ("DE_COMUN_FORN") when it has one,
  // otherwise the kind's default ("FC_TR_LIN" 80 or 60, panels
  // "FC_TR_LIN_PANNELLO" 0).
  classTrasmittanzaLineare trasmittanzaLineare() const;
};
