#pragma once
// The job-order page, tab 1 of the main window: a toolbar of six commands, the
// list of windows/doors on the left and, on the right, the job-order data
// panel while nothing is selected or the editing card of the selected
// window/door. One instance for the whole run; the list panel and the data
// panel are destroyed and built anew at each rebuild.
#include <QWidget>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class classCommessa;
class classTotale;
class FinestraSerramento;
class FinestraTotale;

class FinestraCliente : public QWidget {
  Q_OBJECT

 public:
  // Toolbar command ids.
  enum : int { HOME = 0, SALVA = 1, APRI = 2, ELIMINA = 3, DUPLICA = 4, ARCHIVIA = 5 };
  // Commands of eseguiSalvataggio: the main window's save and save-as ids.
  enum : int { COMANDO_SALVA = 1003, COMANDO_SALVA_CON_NOME = 1004 };

  explicit FinestraCliente(FinestraTotale* proprietario);
  ~FinestraCliente() override;

  bool listaEspansa = false;
  QToolBar* barraStrumenti = nullptr;
  QPushButton* pulsanteEspandi = nullptr;
  QLabel* etichettaAggiungi = nullptr;
  QComboBox* comboAggiungi = nullptr;
  std::vector<QPushButton*> pulsantiDocumenti;
  QLabel* etichettaCommittente = nullptr;
  QLabel* etichettaTitolo = nullptr;
  QLabel* etichettaData = nullptr;
  QLabel* etichettaPuntini = nullptr;
  QLabel* etichettaPercorsoFine = nullptr;
  QLabel* etichettaPercorso = nullptr;
  QTextEdit* campoCommittente = nullptr;
  QLineEdit* campoNumero = nullptr;
  // Never created: only operations that nothing calls write to them.
  QLineEdit* campoLimite = nullptr;
  QLineEdit* campoLimiteVetri = nullptr;
  QLineEdit* campoLimite55 = nullptr;
  QLineEdit* campoData = nullptr;
  QGroupBox* gruppoDocumenti = nullptr;
  QWidget* paginaCommittente = nullptr;
  QTabWidget* schedeDati = nullptr;
  std::vector<QLabel*> etichetteProdotti;
  std::vector<QLabel*> etichetteQuantita;
  std::vector<QLabel*> etichetteScatoleProposte;
  std::vector<QLineEdit*> campiScatoleOrdinate;
  QWidget* paginaOrdine = nullptr;
  QPushButton* pulsanteConferma = nullptr;
  QLabel* intestazioneQuantita = nullptr;
  QLabel* intestazioneScatole = nullptr;
  QLabel* intestazioneOrdine = nullptr;
  // Index of the selected window/door; -2 = none.
  int selezione = -2;
  FinestraTotale* finestraTotale = nullptr;
  classCommessa* commessa = nullptr;
  FinestraSerramento* schedaSerramento = nullptr;
  QTreeWidget* alberoSerramenti = nullptr;
  QTreeWidgetItem* radiceAlbero = nullptr;
  std::vector<QTreeWidgetItem*> vociSerramenti;
  QWidget* pannelloLista = nullptr;
  QWidget* finestraDatiCommittente = nullptr;
  QWidget* pannelloDati = nullptr;

  // The toolbar's action of a command id.
  QAction* azione(int id) const { return azioni_[id]; }

  // --- Page: toolbar, selection, work area, refreshes
  void aggiornaPulsanti();
  void selezionaSerramento(int indice);
  void aggiornaSchedaSerramento();
  void visualizzaScheda(bool mostra);
  void riapplicaSelezione();
  void aggiornaTutto();
  void ricostruisciLista();
  void ricostruisciPannelloDati();
  void ricostruisciTutto();
  void espandiLista();
  void riduciLista();
  void dimensionaBarra();
  void aggiornaValoriScheda();
  // The work area's part on the right (or left) f of its width, truncated to
  // whole pixels.
  QRect parteDestra(double f) const;
  QRect parteSinistra(double f) const;
  // The field being edited stores its value, also while another window has
  // the keys; the page takes the focus. False when the field refused the
  // value it was given (letters the files cannot hold, a number or a date
  // not written as one, a name in use): the command then stops, and the user
  // sees the message and what the field holds now before giving it again.
  bool prendiFuoco();
  // Shows and empties the queued messages.
  void mostraMessaggi();

  // --- List of windows/doors and selection commands
  void creaListaSerramenti();
  void disponiLista();
  void mostraPrimoSerramento();
  // The entry of a window/door shows its name as stored, in the list as it
  // stands (its scroll, selection and open heading kept). The data panel,
  // hidden while the card shows, is refreshed when it comes back.
  void rinominaInLista(int indice);
  // Selection handler of the list's tree.
  void selezioneDaLista(QTreeWidget* albero);
  void sceltaAggiunta();
  void aggiungiSerramentoDaLista();
  void mostraHomeCommessa();
  void eliminaSelezionato();
  void duplicaSelezionato();

  // --- Data panel, supplier order section and document buttons
  void creaPannelloDati();
  void disponiPannelloDati();
  void disponiPercorso();
  void aggiornaPannelloDati();
  void aggiornaRigheOrdine();
  // The supplier order proposal of the job order recomputed (module Zendrel
  // loaded) and the order rows showing it.
  void ricalcolaPropostaOrdine();
  void bloccaCommessaArchiviata();
  void impostaNumero(QLineEdit* campo);
  void impostaCommittente(QTextEdit* campo);
  void impostaDataFatturazione(QLineEdit* campo);
  void segnalaDataErrata();
  void impostaScatoleOrdinate(QLineEdit* campo);
  void confermaPropostaOrdine();
  void apriDocumento(QPushButton* pulsante);
  void cambioSchedaDati();
  void impostaZonaClimatica(QLineEdit* campo);
  void impostaLimite(QLineEdit* campo);
  void impostaLimiteVetri(QLineEdit* campo);
  void impostaLimite55(QLineEdit* campo);
  void impostaComune(QLineEdit* campo);
  void mostraDatiCommittente();
  void chiudiDatiCommittente();
  void apriRiepilogo();
  // The numbering setting "usaNCommessa" is exactly "1".
  bool numerazioneAttiva() const;
  bool zendrelCaricato() const;

  // --- Job-order file commands
  bool eseguiSalvataggio(int comando);
  bool fileArchiviato(const std::string& percorso);
  void nuovaCommessa();
  void apriCommessa(const std::string& percorso);
  void chiudiCommessa();
  void pulsanteSalva();
  void pulsanteApri();
  void archiviaCommessa();

  classTotale& modello() const;
  std::string traduci(const std::string& chiave) const;

 private:
  // The unsaved prompt of new, open and close: true when the command goes on;
  // annullato tells a Cancel.
  bool chiediSalvataggio(bool* annullato = nullptr);
  // The document buttons on or off for the job order as it stands.
  void aggiornaPulsantiDocumenti();
  QAction* azioni_[6] = {};
  // Whether to write the job order, not archived, over the file this copy's
  // own archive left archived halfway; the user is told what happened and
  // asked. An archive under way asks nothing: it goes on over its own file.
  bool sopraArchiviazioneInterrotta();
  // The last eseguiSalvataggio wrote the job-order file.
  bool fileScritto_ = false;
  // Archive is saving the job order.
  bool archiviando_ = false;
  // The data panel is locked for an archived job order: its customer fields
  // are read-only and the order tab was brought forward once.
  bool pannelloDatiBloccato_ = false;
};
