#pragma once
// A page writer that owns its PDF document: A4 portrait or landscape, one of
// three letterheads, running text with word wrap and page breaks, table rows,
// pictures with text beside them, and the save. It writes through the same
// steps as the job order's documents (documents/strumentiPdf.h).
//
// Every failure is thrown as std::exception; nothing is queued. The document
// is freed exactly once: by salva, or by the destructor of a writer that was
// never saved.
#include <hpdf.h>

#include <string>
#include <vector>

#include "documents/strumentiPdf.h"
#include "platform/processi.h"

class tabellaPdf;

class ScrittorePdf {
 public:
  explicit ScrittorePdf(bool orizzontale);
  ~ScrittorePdf();
  ScrittorePdf(const ScrittorePdf&) = delete;
  ScrittorePdf& operator=(const ScrittorePdf&) = delete;

  // The first page: 12-point text, leading 6, the cursor on its first line.
  void inizia();
  // Letterhead kind 0 none, 1 simple, 2 boxed; the pictures are JPEG files;
  // the first three entries of each list are taken.
  void impostaIntestazione(int tipo, const std::string& logo, const std::string& secondaImmagine,
                           const std::vector<std::string>& righe,
                           const std::vector<std::string>& testiRiquadro);
  void disegnaIntestazione();

  void nuovaPagina();
  void nuovaPagina(bool conIntestazione, bool conIntestazione2, bool nonUsato);
  void aCapo();
  void aCapo(bool conIntestazione);

  std::vector<std::string> spezzaTesto(const std::string& testo, float larghezza,
                                       float primaRiga);
  void scriviTesto(const std::string& testo);
  void scriviTesto(const char* testo);
  void scriviCarattere(int valore);
  void scriviIntero(int valore);
  void scriviNumero(float valore);
  void scriviDecimale(double valore);
  void scriviPiccolo(const std::string& testo);
  void scriviCentrato(const std::string& testo);
  void scriviInRettangolo(const std::string& testo, float sinistra, float alto, float destra,
                          float basso);
  int dimensioneCheEntra(const std::string& testo, float larghezza);
  // The text ending at the right margin, then a line break; the indent stays.
  void scriviADestra(const std::string& testo);

  void scendi(int punti);
  int rientra(int punti);
  int rientra(float punti);
  int togliRientro(int punti);
  int togliRientro(float punti);
  int azzeraRientro();
  int rientraDiTesto(const std::string& testo);
  int togliRientroDiTesto(const std::string& testo);

  // One table row across the page, from x 50 to the page width less 50.
  void rigaTabella(const std::vector<float>& larghezze, const std::vector<std::string>& celle,
                   bool intestazione, bool conIntestazione1, bool conIntestazione2, bool nonUsato,
                   bool bordoInferiore, const std::vector<bool>& bordi,
                   const std::vector<char>& allineamenti);
  void rigaTabellaSemplice(const std::vector<float>& larghezze,
                           const std::vector<std::string>& celle, bool intestazione,
                           bool conIntestazione1, bool conIntestazione2, bool nonUsato);

  void adattaImmagine(float& altezza, float altezzaMassima, float& larghezza,
                      HPDF_Image immagine);
  // A JPEG picture at (x, y - 10 - its height), fitted to the width and the
  // height limit, with the lines beside it. A missing picture throws when its
  // fallback (img/vuoto.jpg or img/non_disp.jpg of the program folder) exists,
  // and draws nothing when that is missing too.
  void immagine(const std::string& percorso, float altezzaMassima, float& altezza,
                float larghezza, float x, float y, const std::vector<std::string>& righe,
                bool nonUsato, bool vuoto);

  bool staNellaPagina(float altezza);
  float larghezzaSegno(const std::string& segno);
  void disegnaSegno(const std::string& segno, float x, float y);
  void rettangoloColorato(float r, float g, float b, float dx, float dy, float larghezza,
                          float altezza);
  void impostaDimensioneFont(int dimensione);

  // Saves to the path (the older file stays whole when anything fails) and
  // frees the document; throws on failure.
  void salva(const std::string& percorso);
  // Starts opening the saved file with the user's default application
  // (through the installed opener) and returns at once with the opener, for
  // the caller to watch to its end.
  piattaforma::ProcessoOsservato apri();
  // A table drawn by this writer; the caller owns it.
  tabellaPdf* creaTabella();

  HPDF_Doc documento = nullptr;
  HPDF_Page pagina = nullptr;
  float rientro = 0;
  float x = 0;
  float y = -10000;
  float dimensioneFont = 0;
  float interlinea = 0;
  float margineSinistro = 60;
  float margineDestro = 60;
  float larghezzaPagina = 0;
  float altezzaPagina = 0;
  bool orizzontale = false;
  int tipoIntestazione = 0;
  int altezzaIntestazione = 30;
  std::string righeIntestazione[3];
  std::string testiRiquadro[3];
  std::string percorsoLogo;
  std::string percorsoSecondaImmagine;
  std::string percorsoFile;
  HPDF_Font font = nullptr;
  // Where the fallback pictures img/vuoto.jpg and img/non_disp.jpg lie: the
  // program folder.
  std::string cartellaProgramma;

 private:
  pdf::Stato stato();
  void intestazioneRiquadro();
};
