#pragma once
// One window or door of the job order. The add-on library reads it in place
// through this declaration (nome, misure, tipoInfisso, ribalta, apertura,
// quantita): the order and the types of the members are fixed.
#include <string>
#include <vector>

#include "catalogues/classMisura.h"

class classAnagraficaInfissi;
class classAnagraficaVetri;
class classCommessa;
class classInfisso;
class classMarcatura;
class classOscurante;
class classVetro;

class classSerramento {
 public:
  // The integer argument is not used.
  classSerramento(classCommessa* commessa, int n);
  classSerramento(const classSerramento&) = delete;
  classSerramento& operator=(const classSerramento&) = delete;

  // The largest quantity of one window/door: far beyond any workshop's order,
  // and small enough that what is computed per unit (pieces, bars, the means
  // over the job order) stays within memory and time. The editing card
  // refuses more, a job-order file holding more is damaged there, and every
  // computation per unit stops at it.
  static constexpr int QUANTITA_MASSIMA = 100000;

  classAnagraficaInfissi* anagraficaInfissi = nullptr;
  classAnagraficaVetri* anagraficaVetri = nullptr;
  // Open-tenon values and flags, set by impostaTenonaturaAperta only.
  float tenonatura1 = 0;
  float tenonatura2 = 0;
  float tenonatura3 = 0;
  float tenonatura4 = 0;
  float tenonatura5 = 0;
  float tenonatura6 = 0;
  bool opzioneTenonatura1 = false;
  bool opzioneTenonatura2 = false;
  bool opzioneTenonatura3 = false;
  bool opzioneTenonatura4 = false;
  bool opzioneTenonatura5 = false;
  classCommessa* commessa = nullptr;
  std::string nome;
  // One entry per infill position of the fixture type; null: no infill.
  std::vector<classVetro*> vetri;
  // The fixture type's measures: name and unit from the plug-in, value (mm)
  // from the user.
  std::vector<classMisura> misure;
  classInfisso* tipoInfisso = nullptr;
  classOscurante* oscurante = nullptr;
  // A wood id of the woods list, or "tenero" / "duro".
  std::string legno;
  bool ribalta = false;
  bool zanzariera = false;
  float spessoreTelaio = 0;
  std::string apertura;
  // The user's own wood, with "tenero" or "duro".
  std::string nomeLegnoAggiuntivo;
  int quantita = 1;

  // The program's own, after every member the add-on library reads: the ids
  // impostaDati was given that name nothing in the glass or shutter list
  // (per infill position, -1 where there is none; -1 for no shutter). The
  // job-order file keeps them, so that a save loses nothing that a list
  // which could not be read would have resolved.
  std::vector<int> idVetriNonTrovati;
  int idOscuranteNonTrovato = -1;
  // The fixture-type id impostaDati was given when it named no fixture type
  // (-1 when it named one, or none was given): kept with the window's other
  // values until a fixture type is chosen.
  int idInfissoNonTrovato = -1;

  // New-item defaults: a free name, quantity 1, no fixture type.
  void impostaNuovoSerramento();
  // The first fixture type with this id whose nodes are complete; infills and
  // measures are sized to its plug-in by position. None: the fixture type,
  // the infills and the measures stay as they are.
  void impostaTipoInfisso(int id);
  // Sets everything and resolves fixture type, infills, shutter and wood;
  // false when something did not resolve: an infill id (-1: no infill at
  // that position) or a wood (empty: none chosen) that names nothing, fewer
  // ids than infill positions, no fixture type. Without a fixture type the
  // window keeps one infill position per id given and the measures as given,
  // its shutter and its wood, until one is chosen.
  bool impostaDati(std::string nome, float spessoreTelaio, std::vector<int> idVetri,
                   int idInfisso, int idOscurante, std::string legno,
                   std::string nomeLegnoAggiuntivo, std::string apertura, bool ribalta,
                   bool zanzariera, std::vector<classMisura> misure, int quantita);

  // Geometry from the plug-in (0 without fixture type): m2 and m.
  float calcolaArea(bool conOscurante);
  float calcolaPerimetro();

  // The page's save check.
  bool vetriCompleti();
  bool tipoInfissoValido();
  bool legniCompleti();

  // Thermal values: fixed in this program (the transmittance is not
  // computed, see trasmittanzaCalcolata).
  float calcolaTrasmittanza(bool conVetri);
  float trasmittanza();
  float trasmittanzaArrotondata();
  float trasmittanzaConOscurante();
  // False: the values above are fixed, not computed from the window's parts;
  // documents state a transmittance and its compliance only when true.
  bool trasmittanzaCalcolata() const;
  bool rispettaLimite();
  bool rispettaLimite55();

  // CE marking.
  std::string classeIsolamentoAcustico();
  classMarcatura classePermeabilitaAria();
  classMarcatura classeTenutaAcqua();
  classMarcatura classeResistenzaVento();

  // Thresholds by mode (0, 2) for the plug-in's threshold kind; needs a
  // fixture type.
  int valoreLimitatoPerModo(int valore, int modo);
  int valoreRidottoPerArea(int valore);
  bool isLegnoAlluminio();
  void impostaTenonaturaAperta();
  // Total length of the profile pieces, mm.
  float lunghezzaTotalePezzi();

  // Operations with fixed results that nothing calls.
  int valoreFissoMenoUno();
  int valoreFissoZeroA();
  int valoreFissoZeroB();
  std::vector<int> elencoFissoA();
  int valoreFissoZeroC();
  std::vector<int> elencoFissoB();
  int valoreFissoUno();
};

// Class comparisons: 0 equal, 1 a is the better class, 2 b is.
int confrontaClasseTenutaAcqua(std::string a, std::string b);
int confrontaClasseNumerica(std::string a, std::string b);
