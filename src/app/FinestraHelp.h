#pragma once
// The assistance window: one help entry (a title and the text of a file of
// the program folder) and a button that starts the remote-support tool
// shipped in the program's "dati" folder. Every help command opens a new one.
#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;
class FinestraTotale;

// One help entry.
class classVoceGuida {
 public:
  int indice = 0;
  std::string titolo;  // shown untranslated
  std::string file;    // relative to the program folder
};

// The text of a help file with every line end as CR LF, as the text box of
// the Windows program held it (CR LF and LF files give the same text); false
// when the file cannot be opened.
bool leggiTestoGuida(const std::string& percorso, std::string& testo);

class FinestraHelp : public QWidget {
  Q_OBJECT

 public:
  explicit FinestraHelp(FinestraTotale* finestraPrincipale);

  void impostaVoceDefault();
  void creaControlli();
  // Puts the text of the file into testoGuida; an empty path changes nothing.
  void caricaVoceGuida(const std::string& percorso);
  void avviaSupporto();
  // Lays the controls out in the client area.
  void disponi();

  // The support tool started by the button.
  std::string percorsoSupporto() const;

  FinestraTotale* finestraPrincipale = nullptr;
  classVoceGuida voceGuida;
  QPlainTextEdit* testoGuida = nullptr;
  QLabel* etichettaTitolo = nullptr;
  QPushButton* pulsanteSupporto = nullptr;
  // The text last loaded, with CR LF line ends.
  std::string testoCaricato;

 protected:
  void resizeEvent(QResizeEvent* evento) override;
};
