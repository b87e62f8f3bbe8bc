#pragma once
// The program settings window: a general page (program options, the three
// document header lines, the company logo) and one page per add-on module
// that has settings fields, with Save and Cancel. The window edits copies
// (the settings list, the woods, the working copies of logo.jpg, firma.jpg
// and manuale.doc, the header lines) and hands them to the model and the
// data folder only on Save. The working copies bear a mark of this process
// in their names and are removed when the program ends.
//
// The class also carries the operations of a wood page, of the quote
// options, of the signature and the manual and of the data-folder commands.
// Their controls are members created on no page: no control of the window
// leads to them.
#include <QWidget>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "addon/classImpostazione.h"
#include "common/firmaFile.h"
#include "platform/dialoghi.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class FinestraTotale;
class FinestraImpostazioniModuloAggiuntivo;
class classLegno;
class classTotale;

class Finestraimpostazioni : public QWidget {
  Q_OBJECT

 public:
  // Builds and shows the window over the main window's client area.
  explicit Finestraimpostazioni(FinestraTotale* finestraTotale);
  ~Finestraimpostazioni() override;

  void creaControlliImpostazioni();
  void disponiControlliImpostazioni();
  // Puts the stored values into the controls. The header lines are read from
  // their files when the window opens; later refreshes keep the lines typed.
  void caricaValoriImpostazioni();

  // The pending settings list.
  bool esisteValoreInSospeso(const std::string& chiave) const;
  // The first record with the key, line-break markers as line feeds; an
  // empty record when none has the key.
  classImpostazione leggiValoreInSospeso(const std::string& chiave) const;
  bool impostaValoreInSospeso(const std::string& chiave, const std::string& valore);

  // The file part of Save: working copies and header lines. False when a file
  // could not be written (the failure is queued, the old file stays whole).
  bool confermaFileTemporanei();

  bool consentiCambioPagina();
  void cambioPagina(int indice);
  // Save and Cancel; both close the window.
  void applicaImpostazioni();
  void annullaImpostazioni();

  // ---- Program options and text files
  void impostaUsaNCommessa(QCheckBox* casella);
  void impostaAggiornamentiAutomatici(QCheckBox* casella);
  void impostaAlberiAnagraficheAperte(QCheckBox* casella);
  void impostaUsaDataDE(QCheckBox* casella);
  void impostaUsaDataDC(QCheckBox* casella);
  void impostaNomeLegaleRappresentante(QPlainTextEdit* casella);
  void impostaMisuraFirma(QLineEdit* casella);
  // Written only when their text was set during this opening.
  void scriviUlterioriControlli();
  void scriviVerniciature();

  // ---- Woods
  // Hands the wood copies back to the catalogue and writes the wood lists.
  void confermaLegni();
  void aggiungiTipoLegno();
  void selezionaLegno(QTreeWidget* griglia);
  void aggiornaGrigliaLegni();

  // ---- Quote options
  void impostaModoPrevCliente(QComboBox* scelta);
  void impostaModoCompatto(QComboBox* scelta);
  void impostaVisualizzaDescrizione(QComboBox* scelta);
  void impostaTipoCostoVerniciatura(QComboBox* scelta);
  void impostaModoCalcoloSconto(QComboBox* scelta);
  void impostaVisualizzaRiassunto(QCheckBox* casella);
  void impostaVisualizzaCondVend(QCheckBox* casella);
  void impostaVisualizzaPrestSerr(QCheckBox* casella);
  void impostaUsaFirmaLegale(QCheckBox* casella);
  void impostaSuperMinimaVerniciatura(QLineEdit* casella);
  void impostaLunghezzaMinimaLegno(QLineEdit* casella);
  void impostaPercentualePosa(QLineEdit* casella);
  void impostaSpeseGenerali(QLineEdit* casella);
  void impostaPercentualeUtile(QLineEdit* casella);
  void impostaPercentualeLavorazione(QLineEdit* casella);
  void impostaForoPosa(QLineEdit* casella);
  void impostaCostoOraLavorazione(QLineEdit* casella);
  void impostaGiorniConsegna(QLineEdit* casella);
  void impostaValiditaPreventivo(QLineEdit* casella);
  void impostaCondizioniVendita(QPlainTextEdit* casella);
  void aggiornaSuperMinimaVerniciatura();
  void mostraCondizioniVendita();
  void azzeraModoPrevCliente();
  void disattivaModoPrevCliente();
  static void infoLunghezzaMinimaLegno();
  void aggiungiVerniciatura();
  void aggiornaTestoVerniciature();
  void verniciatureModificate();
  bool consentiCambioPannello();
  void cambioPannello(QTabWidget* schede);

  // ---- Logo, signature, manual and header texts
  bool logoPresente() const;
  bool firmaPresente() const;
  bool manualePresente() const;
  void gestisciLogo();
  void eliminaLogo();
  void gestisciFirma();
  void eliminaFirma();
  void gestisciManuale();
  void eliminaManuale();
  void impostaPrelevaManuale(QCheckBox* casella);
  void impostaIntestazione0(QLineEdit* casella);
  void impostaIntestazione1(QLineEdit* casella);
  void impostaIntestazione2(QLineEdit* casella);
  void impostaUlterioriControlli(QPlainTextEdit* casella);

  // ---- Data-folder commands
  void spostaCartellaDati();
  void backupCartellaDati();
  void restoreCartellaDati();
  void aiutoBackupRestore();
  void apriLogBackup();

  // ---- Helpers
  classTotale* modello() const;
  std::string traduci(const std::string& chiave) const;
  // The data folder in use and a file in it.
  std::string percorsoDati() const;
  std::string percorsoFileDati(const std::string& nome) const;
  // Shows the queued messages through the main window's message window.
  void mostraMessaggi();
  // The sibling product's manual that the manual-source option looks for.
  std::string percorsoManualeProdottoFratello() const;

  // ---- Controls
  QTabWidget* schedeImpostazioni = nullptr;
  QPushButton* bottoneLogo = nullptr;
  QPushButton* bottoneEliminaLogo = nullptr;
  QPushButton* bottoneSalva = nullptr;
  QPushButton* bottoneAnnulla = nullptr;
  QLineEdit* casellaIntestazione0 = nullptr;
  QLineEdit* casellaIntestazione1 = nullptr;
  QLineEdit* casellaIntestazione2 = nullptr;
  // Wood page inputs (on no page).
  QLineEdit* casellaNomeLegno = nullptr;
  QLineEdit* casellaCostoLegno = nullptr;
  QComboBox* sceltaTipoLegno = nullptr;
  // The pending wood whose values are in the wood page's inputs; null when none.
  classLegno* legnoInModifica = nullptr;
  QTreeWidget* grigliaLegni = nullptr;
  QGroupBox* gruppoProgramma = nullptr;
  QGroupBox* gruppoIntestazione = nullptr;
  QCheckBox* spuntaNumeroCommessa = nullptr;
  QCheckBox* spuntaAggiornamentiAutomatici = nullptr;
  QWidget* paginaGenerale = nullptr;
  // Quote options (on no page): drop-downs, check boxes and text boxes of
  // the "PREVENTIVI_" settings, the sale-conditions block (the text, the
  // validity, the delivery days and four captions, shown or hidden
  // together), the paint-finish list and its inputs, the two panels and the
  // tabs that switch them.
  QComboBox* sceltaModoPrevCliente = nullptr;
  QComboBox* sceltaModoCompatto = nullptr;
  QComboBox* sceltaVisualizzaDescrizione = nullptr;
  QComboBox* sceltaTipoCostoVerniciatura = nullptr;
  QComboBox* sceltaModoCalcoloSconto = nullptr;
  QCheckBox* spuntaVisualizzaRiassunto = nullptr;
  QCheckBox* spuntaVisualizzaCondVend = nullptr;
  QCheckBox* spuntaVisualizzaPrestSerr = nullptr;
  QCheckBox* spuntaUsaFirmaLegale = nullptr;
  QLineEdit* casellaSuperMinimaVerniciatura = nullptr;
  QLineEdit* casellaLunghezzaMinimaLegno = nullptr;
  QLineEdit* casellaPercentualePosa = nullptr;
  QLineEdit* casellaSpeseGenerali = nullptr;
  QLineEdit* casellaPercentualeUtile = nullptr;
  QLineEdit* casellaPercentualeLavorazione = nullptr;
  QLineEdit* casellaForoPosa = nullptr;
  QLineEdit* casellaCostoOraLavorazione = nullptr;
  QPlainTextEdit* casellaCondizioniVendita = nullptr;
  QLineEdit* casellaValiditaPreventivo = nullptr;
  QLineEdit* casellaGiorniConsegna = nullptr;
  std::vector<QWidget*> bloccoCondizioniVendita;
  QTreeWidget* listaVerniciature = nullptr;
  QLineEdit* casellaNomeVerniciatura = nullptr;
  QLineEdit* casellaCostoVerniciatura = nullptr;
  QTabWidget* schedePreventivi = nullptr;
  QWidget* pannelloPreventivi1 = nullptr;
  QWidget* pannelloPreventivi2 = nullptr;
  // Signature, manual and further checks (on no page).
  QCheckBox* spuntaPrelevaManuale = nullptr;
  QPlainTextEdit* casellaUlterioriControlli = nullptr;
  QPlainTextEdit* casellaNomeLegaleRappresentante = nullptr;
  QLineEdit* casellaMisuraFirma = nullptr;
  QCheckBox* spuntaAlberiAnagraficheAperte = nullptr;
  QCheckBox* spuntaUsaDataDE = nullptr;
  QCheckBox* spuntaUsaDataDC = nullptr;
  // The parent of the controls that lie on no page; never shown.
  QWidget* controlliSenzaPagina = nullptr;

  // ---- Texts
  std::string testoVerniciature;
  std::string condizioniVendita;
  std::string testoIntestazione0;
  std::string testoIntestazione1;
  std::string testoIntestazione2;
  std::string testoUlterioriControlli;
  // Set when the text was set during this opening: only then Save writes its
  // file.
  bool verniciatureImpostate = false;
  bool ulterioriControlliImpostati = false;

  // ---- Pending lists and owner
  std::vector<classImpostazione> impostazioniInSospeso;
  // The window's own copies of the catalogue's woods, and for each the
  // catalogue wood it was copied from (null for a wood added here).
  std::vector<classLegno*> legniInSospeso;
  std::vector<classLegno*> originiLegni;
  std::vector<FinestraImpostazioniModuloAggiuntivo*> pagineModuli;
  std::vector<FinestraImpostazioniModuloAggiuntivo*> pagineModuliSecondarie;
  FinestraTotale* finestraTotale = nullptr;

 public:
  // The name this copy of the program gives a working copy of the data
  // folder: the name with a mark of this process before its extension.
  static std::string nomeCopiaDiLavoro(const std::string& nome);
  // Removes the working copies this process made; run when the program
  // ends.
  static void eliminaCopieDiLavoro();

 protected:
  // The close box destroys the window like Cancel, without showing the queue.
  void closeEvent(QCloseEvent* evento) override;

 private:
  // Copies a real file of the data folder over its working copy (an empty
  // working copy when the real file is missing).
  void preparaCopiaDiLavoro(const std::string& reale, const std::string& copia);
  bool copiaPresente(const std::string& copia) const;
  // View or load of a working copy; the filter names the file kind, whose
  // open dialog starts in the folder last used for it. A picture (the
  // Immagini kind) that the documents cannot print is refused with a message.
  void gestisciCopia(const std::string& copia, const char* descrizioneFiltro, const char* modello,
                     bool avviso, piattaforma::TipoDialogo tipo);
  void svuotaCopia(const std::string& copia);
  // Writes a text file of the data folder through a temporary file; a
  // failure is queued.
  bool scriviFileDati(const std::string& nome, const std::string& contenuto);
  // Number and money checks of the quote options.
  void impostaNumero(QLineEdit* casella, const char* chiave, bool importo);
  void impostaSceltaOSpunta(const char* chiave, const std::string& valore, bool mostra);
  // The text of a box (a line or a text area) in the code page. A text with
  // letters the code page cannot hold is refused with a message naming them,
  // and the box shows the value held (tenuto) again.
  bool testoDellaCasella(QWidget* casella, const std::string& tenuto, std::string& risultato);
  // A header line typed into its box; a refused one keeps the line held.
  void impostaIntestazione(QLineEdit* casella, std::string& testo);
  // The value pending for a setting; empty when there is none.
  std::string valoreInSospeso(const char* chiave) const;
  // The text typed into the box that has the focus (a header line, a field of
  // a module page), as its loss of focus would take it. False when the box
  // refused it (letters the files cannot hold, a number not written as the
  // field takes it): the button's command does not run, nothing is written,
  // and the user sees the message and what the box holds now.
  bool prendiTestoInModifica();
  // The controls of the operations that no page shows.
  void creaControlliSenzaPagina();
  // After a move: the working copies go along, and the folders of the
  // catalogue and of the list managers follow the data folder.
  void seguiCartellaDati(const std::string& vecchiaCartella);
  // The catalogue's language manager for money amounts.
  int testoInImporto(const std::string& testo) const;
  std::string importoInTesto(int importo) const;
  void chiudi();
  // The job-order page and the supplier order proposal follow the model's
  // settings and woods.
  void aggiornaPaginaCommessa();
  // Where the general page and the module pages lie, in window coordinates.
  QRect rettangoloPagina() const;

  bool intestazioniLette_ = false;
  // The working copies loaded or emptied during this opening.
  std::vector<std::string> copieModificate_;
  // Each working copy as the window made it at opening, by its name: one
  // that differs at Save (a picture the user cropped and saved in the
  // viewer) is copied over its real file like one changed in the window.
  std::map<std::string, firmaFile> firmeCopie_;
  // The working copy differs from what the window made or was changed in it.
  bool copiaCambiata(const std::string& copia) const;

  // The settings as the window took them, and the header lines as read.
  std::vector<classImpostazione> impostazioniAllApertura_;
  std::array<std::string, 3> intestazioniOriginali_;
  // The files of the data folder a Save may write (header lines, woods
  // lists, text files, real files of the working copies), as the window read
  // them, by full path.
  std::map<std::string, firmaFile> firmeLette_;
  // Every working copy this process made, by full path.
  static std::set<std::string> copieFatte;
  void ricordaFirma(const std::string& percorso);
  // True when the files may be written: each is as the window read it (a
  // file it read none of: still missing); or, when the window changed what
  // they hold, the user, asked with the names of the others, lets them be
  // written over. Files the window left as they were are then left alone.
  bool scrivibili(const std::vector<std::string>& percorsi, bool cambiatiQui);
  // The files of the woods lists now.
  std::vector<std::string> fileLegni() const;
  // The pending settings, where the key of every check box that ends as it
  // began keeps the records the window found: a box shows "1" ticked, and
  // any other value or no entry clear.
  std::vector<classImpostazione> impostazioniCambiate() const;
  // A check box of the window names the setting it sets, and its click runs
  // the setter; each box is made through this, so that the check above
  // knows every box.
  void collegaSpunta(QCheckBox* casella, const char* impostazione, void (Finestraimpostazioni::*gestore)(QCheckBox*));

 public:
  // The setting a check box of the window sets; empty for any other box.
  static std::string chiaveDellaSpunta(const QCheckBox* casella);

 private:
};
