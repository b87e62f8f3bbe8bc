#pragma once
// The job order: one customer's order with its windows and doors, its
// climatic zone and transmittance limits and the supplier boxes per catalogue
// product. One exists for the whole run (classTotale::commessa).
//
// The add-on library reads this declaration in place (committente,
// scatoleOrdinate, numero, percorso, serramenti): the number, the order and
// the types of the members, the sixteen members of the PDF writing state
// first, are fixed.
#include <hpdf.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "joborder/zonaClimatica.h"

class classSerramento;
class classTotale;

class classCommessa {
 public:
  explicit classCommessa(classTotale* totale);
  ~classCommessa();
  classCommessa(const classCommessa&) = delete;
  classCommessa& operator=(const classCommessa&) = delete;

  // PDF writing state: set up by every document builder before use; the
  // constructor and reimposta leave it alone.
  HPDF_Doc documento;
  HPDF_Page pagina;
  HPDF_Font font;
  std::int32_t riservatoPdf1;
  std::int32_t riservatoPdf2;
  float altezzaPagina;
  float larghezzaPagina;
  float margineSinistro;
  float margineDestro;
  float larghezzaArea;
  float altezzaArea;
  float rientro;
  float x;
  float y;
  float dimensioneFont;
  float interlinea;

  // The job order's own members.
  bool archiviata = false;
  // Customer text, lines separated by line feeds.
  std::string committente;
  // Per supplier catalogue product, in catalogue order.
  std::vector<int> scatoleOrdinate;
  std::vector<int> scatoleProposte;
  std::vector<float> quantitaProposte;
  // The name the page shows; not stored.
  std::string nome;
  std::string testoRiservato;
  // Billing date; -1 when a file held an invalid date.
  std::time_t dataFatturazione = -1;
  std::string numero;
  zonaClimatica zona;
  limiteTrasmittanza limite;
  limiteTrasmittanza limiteVetri;
  limiteTrasmittanza limite55;
  int interoRiservato = 0;
  bool salvata = true;
  classTotale* totale = nullptr;
  // Path of the job-order file; empty while never saved or opened.
  std::string percorso;
  // The windows and doors, owned.
  std::vector<classSerramento*> serramenti;

  // Empty job order with this name and path.
  void reimposta(std::string nome, std::string percorso);

  // Windows. An index names a position in serramenti; -2 names none.
  void aggiungiSerramento();
  void eliminaSerramento(int indice);
  void duplicaSerramento(int indice);
  bool indiceNonValido(int indice);
  int normalizzaIndice(int indice);

  // Supplier boxes.
  std::vector<int> getScatoleOrdinate();
  std::vector<int> getScatoleProposte();
  std::vector<float> getQuantitaProposte();
  void confermaProposta();

  // Area-weighted mean transmittance of all pieces (0 without area).
  float trasmittanzaMedia();
  float trasmittanzaMediaConOscuranti();
  // Drops every fixture type whose nodes are no longer complete.
  void rimuoviTipiInfissoNonValidi();

  // The job-order file. salvaCommessa reports a failed write (queued message,
  // false, salvata unchanged, the old file whole).
  bool salvaCommessa();
  void caricaCommessa(std::string percorso);
  // The job-order path without its ".tsl" extension: the base of the files
  // beside it.
  std::string percorsoBase() const;

  // Supplier orders file and order proposal.
  void aggiornaPropostaOrdine();
  bool salvaOrdini();
  void caricaOrdini(std::string percorso);

  // Climatic zone and limits (only while zone checks are on).
  void cercaZonaClimatica();
  limiteTrasmittanza leggiLimiteTrasmittanza();
  limiteTrasmittanza leggiLimiteTrasmittanzaVetri();
  limiteTrasmittanza leggiLimiteTrasmittanza55();
  void verificaTrasmittanza();

 private:
  bool zoneAttive() const;
  // The job-order number is kept (setting "usaNCommessa" "1").
  bool usaNumeroCommessa() const;
  limiteTrasmittanza leggiLimite(const char* nomeFile, const char* normaPredefinita);

 public:
  // PDF documents (src/documents/)
};

// The code name of the supplier order module.
inline constexpr const char* NOME_MODULO_ORDINI = "Zendrel";

// A job-order path without its extension when that is ".tsl" (in any case);
// any other path whole.
std::string percorsoBaseCommessa(const std::string& percorso);

// Kept from the job-order module's interface; nothing calls it.
double valoreCommessaNullo();
