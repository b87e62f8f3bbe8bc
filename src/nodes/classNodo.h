#pragma once
// A profile node: one cross-section of a window or door joining up to two
// sash sections, a frame section, an added mullion and base rails. A node
// belongs to one node list, whose family decides whether the node follows a
// node type (blocked family) or carries its own kind and values (open or
// missing family). Every derived value is worked out anew on each call.
//
// The virtual operations keep their slot order (numeroAnte is slot 0,
// getTipo slot 19); nothing derives from the class and nothing deletes a
// node through it.
#include <optional>
#include <string>
#include <vector>

#include "nodes/classValoreTrasmittanza.h"

class classAnagraficaNodi;
class classAlluminio;
class classGuarnizione;
class classDescrittoreLista;
class classTipoNodo;
struct perLettura;

// An aluminium-profile entry of a node: role, catalogue item (owned by the
// catalogue), number of pieces.
class alluminioPerNodo {
 public:
  int ruolo = 0;
  classAlluminio* alluminio = nullptr;
  int quantita = 0;
};

// A gasket entry of a node.
class guarnizionePerNodo {
 public:
  int ruolo = 0;
  classGuarnizione* guarnizione = nullptr;
  int quantita = 0;
};

class classNodo {
 public:
  // Empty texts, lists and records, the owner set, then the new-node
  // defaults (which clear the manager's saved flag).
  explicit classNodo(classAnagraficaNodi* anagrafica);
  // For list readers, which set every member right after: the members keep
  // the defaults of their declarations, no default name is worked out (it
  // costs a pass over all nodes) and the manager's saved flag is left alone.
  classNodo(classAnagraficaNodi* anagrafica, perLettura);

  // ---- Members (lengths and thicknesses in mm)
  float valoreMisura = 0;          // stored measure; read through misura
  float valoreMisuraEsterna = 0;   // stored outer measure; read through misuraEsterna
  float misura_anta1 = 0;
  float misura_anta2 = 0;
  classAnagraficaNodi* anagrafica = nullptr;  // the owning manager
  // Open or missing family: the node kind 0..21; blocked family: the index
  // of the node's node type in the family.
  int tipo = 0;
  bool nonSimmetrico = false;
  std::vector<alluminioPerNodo> alluminiPerNodo;
  std::vector<guarnizionePerNodo> guarnizioniPerNodo;
  std::string fileLista;  // the list file the node was read from
  std::string nome;
  int id = -1;  // unique within the manager; -1 until assigned
  classValoreTrasmittanza trasmittanzaTenero;
  classValoreTrasmittanza trasmittanzaDuro;
  classValoreTrasmittanza trasmittanzaMoltoTenero;
  classValoreTrasmittanza trasmittanzaSemiDuro;
  std::vector<classValoreTrasmittanza> trasmittanzeAltriLegni;
  std::string disegno;
  float spessore_anta = 0;
  float spessore_telaio = 0;
  float spessore_montantino = 0;
  float misura_telaio = 0;
  float misura_montantino = 0;
  std::vector<float> misura_zoccoli;  // base rails of the sash, in order
  std::string nomeLista;  // the node list and node family
  // nonSimmetrico as read or given, before the node type's replaced it: kept
  // for the file while the node's position has no node type.
  bool nonSimmetricoLetto = false;
  // misura_montantino was worked out by the reader, the file giving none:
  // while the node's position has no node type, it is not written, so that
  // the node type back at that position works it out again.
  bool montantinoNonLetto = false;
  // Read from a list older than "1.9" while its position had no node type:
  // what that version takes from the node type (measures by its kind,
  // entries, frame Uf) is still to be done, so the list's file is kept as
  // it is until the node type is back.
  bool daConvertire = false;

  // ---- Virtual operations, in slot order
  virtual int numeroAnte();
  virtual int numeroTelai();
  virtual bool isMontanteAggiunto();
  virtual float misuraAnta1ConZoccoli();
  virtual float getMisuraAnta2();
  virtual float getMisuraAnta1();
  virtual float misuraAnta2();
  virtual bool isNonSimmetrico();
  virtual float differenzaInternoEsterno();
  virtual float sormontoMontantino();
  virtual float sormonto();
  virtual float canaleVetro();
  virtual bool haSormonto();
  virtual bool haSormontoMontantino();
  virtual float misura();
  virtual float misuraEsterna();
  virtual float misuraMassima();
  virtual float misuraMinima();
  // With dalTipoNodo set and a blocked family: the kind of the node type at
  // index tipo; otherwise the stored tipo.
  virtual int leggiTipo(bool dalTipoNodo);
  virtual int getTipo();

  // ---- Node
  // New-node defaults: first free translated "SCH_NODO_NUOVO_NODO" + n name
  // over all lists, id -1, the standard list, records reset, measures 0.
  void impostaNuovoNodo();
  // Sets every member but the owner from the given values, aligns the node
  // type, takes the node type's values (blocked family) and builds the
  // profile and gasket entries from the parallel code, role and quantity
  // lists. famiglia is the family of nomeLista (null when it has none) when
  // the caller has found it already, as a list's reader has for every node
  // of the file; otherwise it is looked up here.
  void impostaDatiNodo(std::string nome, int id, std::string fileLista, std::string nomeLista,
                       classValoreTrasmittanza trasmittanzaTenero, classValoreTrasmittanza trasmittanzaDuro,
                       classValoreTrasmittanza trasmittanzaMoltoTenero,
                       classValoreTrasmittanza trasmittanzaSemiDuro, float misura, bool nonSimmetrico,
                       float misuraEsterna, std::string disegno, float spessore_anta, float spessore_telaio,
                       float spessore_montantino, float misura_anta1, float misura_anta2, float misura_telaio,
                       float misura_montantino, std::vector<float> misura_zoccoli, int tipo,
                       std::vector<classValoreTrasmittanza> trasmittanzeAltriLegni,
                       const std::vector<std::string>& codiciAllumini, const std::vector<int>& ruoliAllumini,
                       const std::vector<int>& quantitaAllumini, const std::vector<std::string>& codiciGuarnizioni,
                       const std::vector<int>& ruoliGuarnizioni, const std::vector<int>& quantitaGuarnizioni,
                       std::optional<classDescrittoreLista*> famiglia = std::nullopt);
  // Index of the node's family in the manager (last of that name), -1 when none.
  int indiceFamiglia();
  // Blocked family: the node type's nonSimmetrico copied. A tipo that is no
  // index of a node type is kept: the node counts as position 0 until a
  // patch that adds its position is back or the node is given another type.
  void allineaTipoNodo();
  void allineaTipoNodo(classDescrittoreLista* famiglia);
  // The position of the node type the node counts as in the family: tipo,
  // or 0 when no node type has that position; -1 when the family is open or
  // missing or has no node type.
  int posizioneTipoNodo(const classDescrittoreLista* famiglia) const;
  // The same for a node stored with the kind or position tipo.
  static int posizioneTipoNodo(const classDescrittoreLista* famiglia, int tipo);
  // The node's family is blocked, has node types, and none at tipo.
  bool posizioneSenzaTipo();
  bool posizioneSenzaTipo(const classDescrittoreLista* famiglia) const;
  // What the list file holds for the node: the values in effect, or, while
  // its position has no node type, the ones it was read with.
  float misuraDelFile();
  float misuraEsternaDelFile();
  bool nonSimmetricoDelFile();
  bool montantinoDelFile();  // whether misura_montantino is the node's own, to be written
  // Kind predicates.
  bool esenteDaTrasmittanza();
  bool contaPerGuarnizioni();
  bool haZoccoli();
  void impostaMisura(float valore);
  void impostaMisuraEsterna(float valore);
  void impostaMisuraAnta1(float valore);
  void impostaMisuraAnta2(float valore);
  // misuraMinima × a − misuraMinima × b / 2.
  float superficie(float a, float b);
  // The sash (frame) thicknesses the node type allows in the blocked family
  // at the given index; empty otherwise.
  std::vector<float> spessoriAnta(int famiglia);
  std::vector<float> spessoriTelaio(int famiglia);
  // The first node of the manager with that id; null for -1 or none.
  classNodo* nodoConId(int id);

  // The family of the node (null when none) and, in a blocked family, its
  // node type (null when the family is open or has no node types; position
  // 0's when none is at tipo).
  classDescrittoreLista* famiglia();
  classTipoNodo* tipoNodo();
  // The same, in the node's family already found.
  classTipoNodo* tipoNodo(classDescrittoreLista* famiglia);

  // ---- Frame transmittance
  // The four fixed records to zero values with their own class word; the
  // further records removed.
  void azzeraTrasmittanze();
  // The record that applies to a wood (id or class word), transferred.
  classValoreTrasmittanza valoreTrasmittanza(std::string legno);
  // A copy of the record, transferred to the node's measure in a blocked
  // family.
  classValoreTrasmittanza applicaTrasferimento(classValoreTrasmittanza valore);
  int metodoTrasmittanza(std::string legno);
  std::string laboratorioTrasmittanza(std::string legno);
  // Frame Uf for a wood: "metallo" 5.9, a stored value, or computed from the
  // mean wood thickness.
  float trasmittanzaTelaio(std::string legno);
  // Blocked family: records and drawing taken from the node type.
  void applicaValoriTipoNodo();
  void applicaValoriTipoNodo(classDescrittoreLista* famiglia);
  // The node has exactly the measures and thicknesses the record was tested on.
  bool misureDellaProva(const classValoreTrasmittanza& valore);

  // ---- Profile and gasket entries
  // Each setter also in the node's family already found (null when none).
  void impostaAlluminiPerNodo(const std::vector<std::string>& codici, const std::vector<int>& ruoli,
                              const std::vector<int>& quantita);
  void impostaAlluminiPerNodo(classDescrittoreLista* famiglia, const std::vector<std::string>& codici,
                              const std::vector<int>& ruoli, const std::vector<int>& quantita);
  bool alluminioAmmesso(std::string codice);
  // Blocked family: items allowed by requirement `indice`; otherwise the
  // items of profile type `indice`.
  std::vector<classAlluminio*> alluminiCandidati(int indice);
  std::vector<std::string> nomiTipiAlluminio();
  bool aggiungiAlluminio(int candidato, int ruolo, int quantita);
  // The entry is found by identity among the node's own entries.
  bool togliAlluminio(const alluminioPerNodo* voce, int quantita);
  bool alluminiCompleti();

  void impostaGuarnizioniPerNodo(const std::vector<std::string>& codici, const std::vector<int>& ruoli,
                                 const std::vector<int>& quantita);
  void impostaGuarnizioniPerNodo(classDescrittoreLista* famiglia, const std::vector<std::string>& codici,
                                 const std::vector<int>& ruoli, const std::vector<int>& quantita);
  bool guarnizioneAmmessa(std::string codice);
  std::vector<classGuarnizione*> guarnizioniCandidate(int indice);
  std::vector<std::string> nomiTipiGuarnizione();
  bool aggiungiGuarnizione(int candidato, int ruolo, int quantita);
  bool togliGuarnizione(const guarnizionePerNodo* voce, int quantita);
  bool guarnizioniComplete();
};
