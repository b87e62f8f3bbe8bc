#pragma once
// A shutter of the shutter list: its type (which gives its thermal
// resistance and air-permeability class), its marking and its roller box
// with height and transmittance. Windows of the job order store a shutter by
// its id and add the roller box's area to their own.
#include <string>

class classAnagraficaOscuranti;

// Stored roller-box transmittance that was never set.
constexpr float trasmittanzaCassonettoNonDefinita = -1.0f;

class classOscurante {
 public:
  // Owner set, then the new-item reset (which clears the owner's saved
  // flag). The caller adds the item to the owner's list.
  explicit classOscurante(classAnagraficaOscuranti* anagrafica);

  classAnagraficaOscuranti* anagrafica = nullptr;  // the list that owns the item (not owned)
  float trasmittanzaCassonetto = trasmittanzaCassonettoNonDefinita;  // stored; -1 = not set
  std::string nome;
  int id = -1;
  std::string disegno;
  std::string descrizione;
  int tipo = 0;  // shutter type 1 to 5; 0 = none
  std::string provaVento;   // wind test result of the marking
  std::string laboratorio;  // laboratory of the marking
  bool self = false;        // marking declared by the maker itself
  int tipoMarcatura = 0;    // 0 = no marking
  int costo = 0;
  float superficieMinima = 0.5f;
  bool presenzaCassonetto = false;
  int tipoCassonetto = 0;  // 0 none; 1 and 2 have default transmittances
  float altezzaCassonetto = 0;

  // Resets the item to a new item: the translation of "SCH_OSC_NUOVO_OSC"
  // followed by the first number no item of the owner bears, id -1, minimum
  // area 0.5, no box (transmittance -1), everything else 0 or empty. Clears
  // the owner's saved flag.
  void impostaNuovoOscurante();
  // Stores every value; the saved flag is left alone.
  void impostaDatiOscurante(std::string nome, std::string descrizione, int tipo, int id, std::string provaVento,
                            int tipoMarcatura, bool self, std::string laboratorio, int costo,
                            float superficieMinima, bool presenzaCassonetto, int tipoCassonetto,
                            float altezzaCassonetto, float trasmittanzaCassonetto, std::string disegno);

  // Thermal resistance R of the shutter's type, m2 K/W.
  float resistenzaOscurante() const;
  // Air-permeability class of the shutter's type (0 without a type).
  int classePermeabilitaOscurante() const;
  // Additional thermal resistance of a window with the shutter closed.
  float resistenzaAggiuntivaOscurante() const;

  // The roller-box transmittance: -1 without a box. With soloValoreMemorizzato
  // the stored value (possibly -1); otherwise an unset value becomes the box
  // type's default (1.0 for type 1, 6.0 for type 2; -1, unknown, for others).
  float getTrasmittanzaCassonetto(bool soloValoreMemorizzato) const;
  // A box is present and its transmittance was never set.
  bool cassonettoNonDefinito() const;
  // true: the transmittance becomes unset. false: a positive stored value
  // stays, anything else becomes 0.
  void impostaTrasmittanzaCassonetto(bool nonDefinita);
  // true: the transmittance becomes unset. false: valore is stored.
  void impostaTrasmittanzaCassonetto(bool nonDefinita, float valore);
  // The roller box's area for a window measure: height x measure when there
  // is a box of a type other than 0, else 0.
  float areaCassonetto(float misura) const;

  // Queue an information message explaining the shutter types
  // ("OSC_SPIEGAZIONE_TIPI") or the roller-box types
  // ("OSC_SPIEGAZIONE_TIPI_CASSONETTO").
  void spiegazioneTipi() const;
  void spiegazioneTipiCassonetto() const;
};
