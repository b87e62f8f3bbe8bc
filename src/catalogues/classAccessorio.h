#pragma once
// The accessory items of the catalogue: the common base classAccessorio and
// the plain kinds (aluminium profiles, gaskets, hardware, handles, trims,
// other accessories); woods are classLegno (classLegno.h). Every item knows
// the catalogue that holds it and checks and assigns its code against the
// catalogue's list descriptors of its kind.
//
// Item codes: kind prefix + code of the item's list + number ("AlSt12"). The
// code check and the code assignment are operations of each kind (they hide
// those of the base): call them through a pointer of the item's own class.
#include <string>
#include <vector>

#include "catalogues/classListaAccessori.h"
#include "catalogues/classMisura.h"
#include "common/funzioniTesto.h"

class classAnagraficaAccessori;

// The kinds of accessory, in the catalogue's order.
enum class tipoAccessorio { alluminio, guarnizione, legno, ferramenta, martellina, coprifilo, altroAccessorio };
inline constexpr tipoAccessorio generiAccessorio[] = {tipoAccessorio::alluminio,  tipoAccessorio::guarnizione,
                                                      tipoAccessorio::legno,      tipoAccessorio::ferramenta,
                                                      tipoAccessorio::martellina, tipoAccessorio::coprifilo,
                                                      tipoAccessorio::altroAccessorio};

// Code prefixes of the kinds.
inline const std::string prefissoAlluminio = "Al";
inline const std::string prefissoGuarnizione = "Gu";
inline const std::string prefissoFerramenta = "Fe";
inline const std::string prefissoCoprifilo = "Co";
inline const std::string prefissoLegno = "Le";
inline const std::string prefissoMartellina = "Ma";
inline const std::string prefissoAltroAccessorio = "Aa";

// Hardness classes of woods: names (also translation keys and generic wood
// names) and codes.
inline const std::string legnoTenero = "tenero";
inline const std::string legnoDuro = "duro";
inline const std::string legnoMetallo = "metallo";
inline const std::string legnoMoltoTenero = "moltoTenero";
inline const std::string legnoSemiDuro = "semiDuro";
constexpr int tipoLegnoTenero = -1;
constexpr int tipoLegnoDuro = -2;
constexpr int tipoLegnoMetallo = -3;
constexpr int tipoLegnoMoltoTenero = -4;
constexpr int tipoLegnoSemiDuro = -5;
constexpr int tipoLegnoNonDefinito = 0;

// The code prefix of a kind.
const std::string& prefissoAccessorio(tipoAccessorio tipo);

// The translation of a key for the items of a catalogue: through the
// catalogue's model, otherwise through the application's model, otherwise the
// key itself.
std::string traduciPerCatalogo(const classAnagraficaAccessori* anagrafica, const std::string& chiave);

// Tag of the constructors the list readers use: the fields keep the defaults
// of their declarations and no default name is worked out, since the reader
// sets every field right after (a default name costs a pass over the kind's
// items, which a load of many items cannot afford).
struct perLettura {};

class classAccessorio {
 public:
  // All fields in their default state; the item is not added to any list.
  explicit classAccessorio(classAnagraficaAccessori* anagrafica);
  classAccessorio(classAnagraficaAccessori* anagrafica, perLettura) : anagrafica(anagrafica) {}

  std::string nome;
  std::string id;  // item code; empty = not yet coded
  int costo = 0;   // integer money scale
  std::string disegno;
  std::string produttore;
  std::string lista = "Standard";  // name of the list of its kind that holds it
  classAnagraficaAccessori* anagrafica = nullptr;  // the catalogue holding it (not owned)

  // Resets every field; the name is the translation of
  // "SCH_NUOVO_Accessorio" (handles, trims, other accessories).
  void impostaSegnapostoAccessorio();
  // The base has no kind: every code fits.
  bool codiceInLista() const { return true; }
  void impostaDatiAccessorio(std::string nome, std::string id, int costo, std::string disegno,
                             std::string produttore, std::string lista);

 protected:
  // The code check and the code assignment of a kind (see the kinds).
  bool codiceInListaDi(tipoAccessorio tipo) const;
  void assegnaCodiceDi(tipoAccessorio tipo, int numero);
};

// Aluminium profile types (0..9) and gasket types (0..7).
int tipoAlluminioDaNome(const std::string& testo);
std::string nomeTipoAlluminio(int tipo);
std::string nomeTipoGuarnizione(int tipo);
int tipoGuarnizioneDaNome(const std::string& testo);

class classAlluminio : public classAccessorio {
 public:
  static constexpr tipoAccessorio genere = tipoAccessorio::alluminio;
  explicit classAlluminio(classAnagraficaAccessori* anagrafica);
  classAlluminio(classAnagraficaAccessori* anagrafica, perLettura) : classAccessorio(anagrafica, perLettura{}) {}

  int tipo = -1;  // profile type, -1 not set
  float spessore = 0;
  float misura = 0;
  std::string codice;      // article code
  std::string idLegacy;    // code of older list files
  std::string tipoLegacy;  // profile type as the word of older list files

  // Default name: translation of "SCH_Alluminio_NUOVO_NODO" + first free number.
  void impostaSegnapostoAccessorio();
  // The id is longer than three characters and begins with the prefix
  // followed by the code of the item's list.
  bool codiceInLista() const { return codiceInListaDi(genere); }
  // id = prefix + list code + number; empty when the list is unknown.
  void assegnaCodice(int numero) { assegnaCodiceDi(genere, numero); }
  using classAccessorio::impostaDatiAccessorio;
  void impostaDatiAccessorio(std::string nome, std::string id, int costo, std::string disegno,
                             std::string produttore, std::string lista, int tipo, float spessore,
                             float misura, std::string codice, std::string idLegacy,
                             std::string tipoLegacy);
};

class classGuarnizione : public classAccessorio {
 public:
  static constexpr tipoAccessorio genere = tipoAccessorio::guarnizione;
  explicit classGuarnizione(classAnagraficaAccessori* anagrafica);
  classGuarnizione(classAnagraficaAccessori* anagrafica, perLettura) : classAccessorio(anagrafica, perLettura{}) {}

  int tipo = -1;  // gasket type, -1 not set
  std::string codice;
  std::string idLegacy;

  // Default name: translation of "SCH_guarnizione_NUOVO_NODO" + first free number.
  void impostaSegnapostoAccessorio();
  bool codiceInLista() const { return codiceInListaDi(genere); }
  void assegnaCodice(int numero) { assegnaCodiceDi(genere, numero); }
  using classAccessorio::impostaDatiAccessorio;
  void impostaDatiAccessorio(std::string nome, std::string id, int costo, std::string disegno,
                             std::string produttore, std::string lista, int tipo, std::string codice,
                             std::string idLegacy);
};

class classFerramenta : public classAccessorio {
 public:
  static constexpr tipoAccessorio genere = tipoAccessorio::ferramenta;
  explicit classFerramenta(classAnagraficaAccessori* anagrafica);
  classFerramenta(classAnagraficaAccessori* anagrafica, perLettura) : classAccessorio(anagrafica, perLettura{}) {}

  int ante = 1;  // sashes served
  bool perPorta = true;
  bool perFinestra = true;
  bool ribalta = false;
  // Entry 0 the width, entry 1 the height; always two entries.
  std::vector<classMisura> misureMin;
  std::vector<classMisura> misureMax;

  // Default name: translation of "SCH_ferram_NUOVO_NODO" + first free number.
  void impostaSegnapostoAccessorio();
  bool codiceInLista() const { return codiceInListaDi(genere); }
  void assegnaCodice(int numero) { assegnaCodiceDi(genere, numero); }
  using classAccessorio::impostaDatiAccessorio;
  void impostaDatiAccessorio(std::string nome, std::string id, int costo, std::string disegno,
                             std::string produttore, std::string lista, int ante, bool perPorta,
                             bool perFinestra, bool ribalta, std::vector<classMisura> misureMin,
                             std::vector<classMisura> misureMax);

  // The hardware set suits a window of the job order: same sash count as the
  // window's fixture type, and the window's width and height (its first two
  // measures, named "larghezza" and "altezza" in either order) within the
  // bounds. False for a null window or one without a fixture type.
  template <class Serramento>
  bool adattaAnta(const Serramento* serramento) const {
    if (!serramento || !serramento->tipoInfisso) return false;
    return adattaMisure(serramento->tipoInfisso->ante, serramento->misure);
  }
  // The test on a fixture type's sash count and a window's measures.
  bool adattaMisure(int anteInfisso, const std::vector<classMisura>& misure) const;
};

class classMartellina : public classAccessorio {
 public:
  static constexpr tipoAccessorio genere = tipoAccessorio::martellina;
  explicit classMartellina(classAnagraficaAccessori* anagrafica) : classAccessorio(anagrafica) {}
  classMartellina(classAnagraficaAccessori* anagrafica, perLettura) : classAccessorio(anagrafica, perLettura{}) {}
  bool codiceInLista() const { return codiceInListaDi(genere); }
  void assegnaCodice(int numero) { assegnaCodiceDi(genere, numero); }
};

class classCoprifilo : public classAccessorio {
 public:
  static constexpr tipoAccessorio genere = tipoAccessorio::coprifilo;
  explicit classCoprifilo(classAnagraficaAccessori* anagrafica) : classAccessorio(anagrafica) {}
  classCoprifilo(classAnagraficaAccessori* anagrafica, perLettura) : classAccessorio(anagrafica, perLettura{}) {}
  bool codiceInLista() const { return codiceInListaDi(genere); }
  void assegnaCodice(int numero) { assegnaCodiceDi(genere, numero); }
};

class classAltroAccessorio : public classAccessorio {
 public:
  static constexpr tipoAccessorio genere = tipoAccessorio::altroAccessorio;
  explicit classAltroAccessorio(classAnagraficaAccessori* anagrafica);
  classAltroAccessorio(classAnagraficaAccessori* anagrafica, perLettura) : classAccessorio(anagrafica, perLettura{}) {}

  int tipoUnitaMisura = -1;  // unit of measure code, -1 not set
  float superficieMinima = 0;

  void impostaSegnapostoAccessorio();
  bool codiceInLista() const { return codiceInListaDi(genere); }
  void assegnaCodice(int numero) { assegnaCodiceDi(genere, numero); }
  using classAccessorio::impostaDatiAccessorio;
  void impostaDatiAccessorio(std::string nome, std::string id, int costo, std::string disegno,
                             std::string produttore, std::string lista, int tipoUnitaMisura,
                             float superficieMinima);
};
