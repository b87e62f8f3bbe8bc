#pragma once
// The program's one top-level window: a tab sheet with the cover page (tab 0)
// and the job-order page (tab 1), the menu bar, the message window through
// which every window shows the queued messages, six shared fonts and the
// toolbar picture of the job-order page. It answers the menu commands and the
// cover page's buttons and guards closing with a check of unsaved data.
#include <QFont>
#include <QMainWindow>
#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/testiQt.h"

class QApplication;
class QCloseEvent;
class QMenuBar;
class QTabWidget;
class classTotale;
class FinestraCliente;
class Finestracopertina;
class FinestraGestoreMessaggi;
class FinestraHelp;
class Finestraimpostazioni;

class FinestraTotale : public QMainWindow {
  Q_OBJECT

 public:
  // Menu ids.
  enum : int {
    MENU_IMPOSTAZIONI = 1,
    MENU_SALVA_ED_ESCI = 2,
    MENU_ESCI = 3,
    MENU_NUOVA_COMMESSA = 1001,
    MENU_APRI_COMMESSA = 1002,
    MENU_SALVA = 1003,
    MENU_SALVA_CON_NOME = 1004,
    MENU_CREDITI = 4001,
    MENU_HELP = 4002,
    MENU_AGGIORNAMENTI = 4003,
  };

  explicit FinestraTotale(classTotale* modello);

  // The message window, the tab sheet, the cover page and the job-order page.
  void creaFinestre();
  // Builds and attaches the menu bar.
  void creaMenu();

  // The closing event: true lets the window close.
  bool confermaChiusura();
  void esci();
  void salvaEdEsci();
  void apriImpostazioni();
  FinestraHelp* apriHelp();
  void mostraCrediti();
  void mostraAggiornamenti();
  void nuovaCommessa();
  void apriCommessa();
  void apriCommessaDaPercorso(const std::string& percorso);
  // A job order named on the command line.
  void apriCommessaDaRigaComando(const std::string& percorso);
  // Selects a tab and shows its page.
  void mostraScheda(int indice);
  void cambioScheda();
  // The tab sheet shown again with the page of its selected tab.
  void mostraSchede();
  // Runs the command of a menu id; an unknown id does nothing.
  void eseguiComando(int id);

  // The unsaved parts, each a translated line, in the order the close check
  // lists them; empty when everything is saved.
  std::string elencoNonSalvati();

  // Saved flags and saves of the parts of the model. A part the model does not
  // hold yet has nothing unsaved.
  virtual bool commessaSalvata();
  virtual bool infissiSalvati();
  virtual bool nodiSalvati();
  virtual bool vetriSalvati();
  virtual bool oscurantiSalvati();
  virtual bool legniSalvati();
  virtual bool accessoriSalvati();
  virtual void salvaCommessa();
  virtual void salvaInfissi();
  virtual void salvaNodi();
  virtual void salvaVetri();
  virtual void salvaOscuranti();

  // Notices shown at once instead of queued.
  virtual void mostraMessaggio(const std::string& testo);
  virtual void mostraMessaggio(const std::string& testo, const std::string& titolo);
  virtual void mostraMessaggio(int valore);
  virtual void mostraMessaggio(float valore);
  // Entries appended to "log.itsl" of the data root's "dati" folder, only
  // when that file exists and can be read.
  virtual void scriviLog(const std::string& testo);
  virtual void scriviLog(const std::string& nome, const std::string& testo);
  virtual void scriviLog(const std::string& nome, int valore);
  virtual void scriviLog(const std::string& nome, float valore);

  // The client area: the window without its menu bar.
  QSize dimensioniClient() const;
  // A bitmap of the program folder's img/<Windows major version>; empty when
  // the file is missing or unreadable.
  QPixmap caricaBitmap(const std::string& nome) const;
  // The translation of a key.
  std::string traduci(const std::string& chiave) const;
  // After a file dialog or the folder picker that gave nothing: tells the
  // letters of a chosen name that the code page cannot hold, when that is
  // why (written with "?" in their place the name would name another file).
  void avvisaLettereNonTenute();
  // The text of a text field in the code page, composed (an accent pasted
  // apart from its letter is one letter with it). A text with letters the
  // files cannot hold (the code page lacks it, or it is a control character)
  // is not taken as it stands: a question under the caption's key names each
  // such letter, in words when it is invisible or looks like another sign,
  // and by its place in the text, and offers the nearest text the files hold.
  // Enter answers Yes, or No when that text leaves out a letter the user
  // sees; Escape answers No. Yes: the field shows that text, which
  // comes back as risultato, and true. No: rimetti puts the value held back in
  // the field, and false. Either way it is a refusal (rifiutaValore).
  bool testoDelCampo(QWidget* campo, std::string& risultato, const std::function<void()>& rimetti,
                     const std::string& titolo = "CF_ERR");
  // The question of testoDelCampo: the letters, then the nearest text.
  std::string descriviLettereNonTenute(const std::vector<piattaforma::LetteraNonTenuta>& lettere,
                                       const std::string& proposta) const;
  // How many values the fields have refused since the window was built: the
  // texts testoDelCampo refused, and the values a field check refused (a
  // number, a date, a name in use). A command that stores the field being
  // edited first stops when this count grew, so the user can act on the
  // message.
  unsigned valoriRifiutati() const { return valoriRifiutati_; }
  // A field refused its value; every check calls it where it puts the value
  // held back. The refusal is counted (contaRifiuto), and once the field's
  // handler is over the keys come back to the field, its value selected
  // (PerditaFuoco::riportaITastiAlCampo): the correction the user types
  // next goes where the message asked for it.
  void rifiutaValore();

  classTotale* modello = nullptr;
  FinestraCliente* finestraCommessa = nullptr;
  Finestracopertina* copertina = nullptr;
  QPixmap bitmapToolbar;
  QFont caratteri[6];
  QMenuBar* barraMenu = nullptr;
  FinestraGestoreMessaggi* finestraMessaggi = nullptr;
  QTabWidget* schede = nullptr;
  // The settings window while it is open; null once it is closed.
  Finestraimpostazioni* finestraImpostazioni = nullptr;
  // The parent of the pages: the client area below the menu bar.
  QWidget* areaClient = nullptr;
  // The job-order path named on the command line.
  std::string percorsoCommessaRigaComando;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  // A text not taken as it stands: the refusal is counted (valoriRifiutati),
  // and when a click's press took the focus from the field, that press
  // reaches no button and opens no list
  // (piattaforma::fermaIlClicCheHaLasciatoIlCampo): what the click meant to
  // start is no command given after the message.
  void contaRifiuto();
  unsigned valoriRifiutati_ = 0;
};

// The one main window, set right after it is built.
extern FinestraTotale* finestraTotaleGlobale;

// The program: builds the model in the given program folder (the executable's
// folder when empty), strips the updater's prefixes from the command line,
// runs the start-up sequence, builds the main window, shows the queued
// messages and runs the message loop. Returns the exit code: 0 at once when
// start-up handed over to the updater.
int eseguiProgramma(QApplication& applicazione, std::string rigaComando,
                    const std::string& cartellaEseguibile = std::string());
