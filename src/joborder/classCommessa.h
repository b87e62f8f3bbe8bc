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
#include <utility>
#include <vector>

#include "common/firmaFile.h"
#include "joborder/zonaClimatica.h"

class classSerramento;
class classTotale;

class classCommessa {
 public:
  explicit classCommessa(classTotale* totale);
  ~classCommessa();
  classCommessa(const classCommessa&) = delete;
  classCommessa& operator=(const classCommessa&) = delete;

  // PDF writing state: set up by every document builder before use; it starts
  // with no document and zero measures, and reimposta leaves it alone.
  HPDF_Doc documento = nullptr;
  HPDF_Page pagina = nullptr;
  HPDF_Font font = nullptr;
  std::int32_t riservatoPdf1 = 0;
  std::int32_t riservatoPdf2 = 0;
  float altezzaPagina = 0;
  float larghezzaPagina = 0;
  float margineSinistro = 0;
  float margineDestro = 0;
  float larghezzaArea = 0;
  float altezzaArea = 0;
  float rientro = 0;
  float x = 0;
  float y = 0;
  float dimensioneFont = 0;
  float interlinea = 0;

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
  // Billing date. A file's date that cannot be read leaves the reset's date
  // (today), with a message, and the job order unsaved.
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

  // The program's own, after every member the add-on library reads.
  // Orders of the supplier orders file whose code no catalogue product has
  // (the catalogue could not be read, or no longer holds the product), in
  // file order: kept as read and written back after the catalogue's.
  std::vector<std::pair<std::string, int>> ordiniFuoriCatalogo;
  // The supplier orders file found damaged when the job order was opened:
  // never written over while it stays so (caricaOrdini, salvaOrdini).
  std::string fileOrdiniDanneggiato;
  // Per catalogue product: its ordered boxes were typed by the user, or set
  // by confirming the proposal, since the job order was opened or last
  // saved. Where that file is read again at a save, these keep what was
  // typed and the other products take the file's counts.
  std::vector<bool> scatoleDigitate;
  // The job-order file and the supplier orders file as this copy of the
  // program last read or wrote them.
  firmaFile firmaCommessa;
  firmaFile firmaOrdini;
  // The job-order file as this copy last read or wrote it is archived. With
  // the job order not archived and the file unchanged since, that file is
  // this copy's own archive stopped halfway (written archived, then its
  // orders file refused), not another copy's.
  bool archiviataSulDisco = false;

  // Empty job order with this name and path.
  void reimposta(std::string nome, std::string percorso);
  // The file at the job order's path is archived because this copy's own
  // archive of the job order stopped halfway (see archiviataSulDisco).
  bool archiviazioneInterrotta() const;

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
  // The boxes the user ordered of a catalogue product (a position past the
  // list changes nothing); an entry that changes the count is recorded as
  // typed, one that leaves it as it was (a field left unchanged) is not.
  void ordinaScatole(size_t prodotto, int scatole);
  // The proposal becomes the order, 0 for a product it has no entry for;
  // every product counts as typed.
  void confermaProposta();
  // The ordered boxes hold at least one entry per catalogue product (0 for
  // the ones added).
  void ordinaScatolePerCatalogo();

  // Area-weighted mean transmittance of all pieces (0 without area).
  float trasmittanzaMedia();
  float trasmittanzaMediaConOscuranti();
  // Drops every fixture type whose nodes are no longer complete.
  void rimuoviTipiInfissoNonValidi();

  // The job-order file. salvaCommessa reports a failed write (queued message,
  // false, salvata unchanged, the old file whole).
  bool salvaCommessa();
  void caricaCommessa(std::string percorso);
  // The files a save to the job order's path would overwrite that changed on
  // disk since this copy read or wrote them (another copy of the program
  // saved them), or that appeared where this copy wrote none.
  std::vector<std::string> fileCambiatiSulDisco();
  // The base of the files that go with the job-order file (baseDeiFileAccanto
  // of percorso). When they cannot be named, the refusal naming the
  // job-order file and the letters is queued and the result is false.
  bool baseFileAccanto(std::string& base);

  // Supplier orders file and order proposal. fileOrdiniAccanto names the
  // orders file beside the job-order file, or queues the refusal as
  // baseFileAccanto does; salvaOrdini writes it (the file named once by the
  // caller, or named here).
  void aggiornaPropostaOrdine();
  bool fileOrdiniAccanto(std::string& ordini);
  bool salvaOrdini();
  bool salvaOrdini(const std::string& file);
  void caricaOrdini(std::string percorso);

  // Climatic zone and limits (only while zone checks are on).
  void cercaZonaClimatica();
  limiteTrasmittanza leggiLimiteTrasmittanza();
  limiteTrasmittanza leggiLimiteTrasmittanzaVetri();
  limiteTrasmittanza leggiLimiteTrasmittanza55();
  void verificaTrasmittanza();

 private:
  bool zoneAttive() const;
  // The job-order number is shown and printed (setting "usaNCommessa" "1");
  // a number is read and written back either way.
  bool usaNumeroCommessa() const;
  limiteTrasmittanza leggiLimite(const char* nomeFile, const char* normaPredefinita);

 public:
  // PDF documents (src/documents/)
  // Page primitives on the writing state above. While a page exists and no
  // operation runs, a text object is open on it at `font`, `dimensioneFont`.
  void intestazionePagina();
  void nuovaPagina();
  void nuovaPagina(bool conIntestazione);
  // The letterhead only when the first two flags are true; the third is not
  // read.
  void nuovaPagina(bool conIntestazione1, bool conIntestazione2, bool nonUsato);
  // The step to the next line, which the caller adds to y; 0 after a new page
  // (when the next line would fall to 110 points or lower).
  float aCapo();
  float aCapo(bool conIntestazione);
  // The same for a line passo points away (passo below 0 goes down), whatever
  // the leading in force.
  float passoACapo(float passo, bool conIntestazione);
  std::vector<std::string> spezzaTesto(std::string testo, float larghezza, float primaRiga);
  void scriviTesto(std::string testo);
  void scriviTesto(const char* testo);
  void scriviCarattere(int valore);
  void scriviIntero(int valore);
  void scriviNumero(float valore);
  void scriviDecimale(double valore);
  void scriviPiccolo(std::string testo);
  void scriviAllineatoA(std::string testo, float distanza);
  void scriviADestra(std::string testo);
  void scriviCentrato(std::string testo);
  void scriviInRettangolo(std::string testo, float sinistra, float alto, float destra,
                          float basso);
  int dimensioneCheEntra(std::string testo, float larghezza);
  void scendi(int punti);
  int rientra(int punti);
  int rientra(float punti);
  int togliRientro(int punti);
  int togliRientro(float punti);
  int azzeraRientro();
  int rientraDiTesto(std::string testo);
  int togliRientroDiTesto(std::string testo);
  std::string spaziEquivalenti(std::string testo);

  // Table rows: widths, cells, header row, the three page-break flags, bottom
  // line, n + 1 border flags, an alignment ('l', 'r', 'c') and a colour
  // ("nero", "rosso") per column.
  void rigaTabella(std::vector<float> larghezze, std::vector<std::string> celle,
                   bool intestazione, bool conIntestazione1, bool conIntestazione2,
                   bool nonUsato, bool bordoInferiore, std::vector<bool> bordi,
                   std::vector<char> allineamenti, std::vector<std::string> colori);
  void rigaTabellaSemplice(std::vector<float> larghezze, std::vector<std::string> celle,
                           bool intestazione, bool conIntestazione1, bool conIntestazione2,
                           bool nonUsato);

  // Drawings: the primitives in a box at the cursor (entered and left with no
  // text object open), the lines beside it; altezza gives back the space used.
  void disegnaPrimitive(const std::vector<std::vector<float>>& primitive, float sinistra,
                        float larghezzaRiquadro, float& altezza, std::vector<std::string> righe);
  // The room the lines beside a drawing box have: from the box's right edge
  // to the right margin.
  float larghezzaAccantoAlDisegno(float sinistra, float larghezzaRiquadro) const;
  // A rule across the text width, then the step to the next line.
  float lineaOrizzontale();
  void immagineSerramento(std::string& percorso, float altezzaMassima, float& altezza,
                          float larghezza, float x, float y, std::vector<std::string> righe,
                          bool proporzioniSerramento, int indiceSerramento, bool senzaImmagine,
                          bool silenzioso);
  void adattaImmagine(float& altezza, float altezzaMassima, float& larghezza,
                      HPDF_Image immagine);
  void adattaImmagineSerramento(float& altezza, float altezzaMassima, float& larghezza,
                                HPDF_Image immagine, int indiceSerramento);

  // The PDF file of a document kind beside the job-order file (see
  // baseDeiFileAccanto); empty when it cannot be named.
  std::string nomeFilePdf(std::string tipo);

  // Documents: the job-order summary ("_Comm.pdf"; the quote "_Prev.pdf") and
  // the reports of the add-on modules ("MA_" + title + ".pdf"). Failures are
  // queued.
  void generaRiepilogoCommessa(bool preventivo);
  // The window's description lines, for a block of that width beside a
  // drawing that leaves larghezzaAccanto up to the right margin.
  void descrizioneSerramento(classSerramento* serramento, std::vector<std::string>& righe,
                             float larghezza, bool preventivo, float larghezzaAccanto);
  void stampaReportModulo(int modulo, int report, std::string gruppo);
  void stampaReportTesto(std::string titolo, std::vector<class rigaReport> righe);
  void stampaReportTabella(std::string titolo, std::vector<float> larghezzeColonne,
                           std::vector<std::string> titoliColonne,
                           std::vector<class rigaReport> righe);
  void stampaTuttiReportModuli();
};

// The code name of the supplier order module.
inline constexpr const char* NOME_MODULO_ORDINI = "Zendrel";

// A job-order path without its extension when that is ".tsl" (in any case);
// any other path whole.
std::string percorsoBaseCommessa(const std::string& percorso);
// The base of the files that go with a job-order file (its orders file, its
// summary, the modules' documents): they lie beside the file the path leads
// to through the symbolic links at its end, and bear its name without
// ".tsl". False when that file's path (its name, or the folders it lies in)
// holds letters the code page cannot hold, which go to `lettere` ("U+0141,
// U+017A"): no such file can be named. `soloNellaCartella` tells that the
// file's own name holds none of them, only its folders do. Links that never
// end lead to no file: the path itself names them.
bool baseDeiFileAccanto(const std::string& percorso, std::string& base, std::string* lettere = nullptr,
                        bool* soloNellaCartella = nullptr);
// The supplier orders file of a job order's file; false as above.
bool percorsoOrdiniCommessa(const std::string& percorso, std::string& ordini);

// Kept from the job-order module's interface; nothing calls it.
double valoreCommessaNullo();
