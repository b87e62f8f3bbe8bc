#pragma once
// The settings form of one add-on module, shown as the module's page of the
// settings window. It edits its own copy of the module's settings fields:
// per-list fields (scope 1) inside a group box under a combo box that chooses
// the master-data list, global fields (scope 0) below; fields of other scopes
// get no control. Beside the fields a picture illustrates the field that has
// the focus.
//
// A control edits element 0 of one row of its field's value table: row 0 of
// a global field, the chosen list's row of a per-list field. Nothing outside
// the table is read or written: a missing row or element leaves the control
// empty and disabled, and stores nothing.
#include <QPixmap>
#include <QWidget>
#include <string>
#include <vector>

#include "addon/CampoAnagrafica.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class FinestraTotale;
class Finestraimpostazioni;

class FinestraImpostazioniModuloAggiuntivo : public QWidget {
  Q_OBJECT

 public:
  explicit FinestraImpostazioniModuloAggiuntivo(Finestraimpostazioni* padre);
  // A form going away stores and refuses nothing, wherever the focus is.
  ~FinestraImpostazioniModuloAggiuntivo() override;

  void setCampi(const std::vector<CampoAnagrafica>& nuoviCampi);
  std::vector<CampoAnagrafica> getCampi() const;
  // A new empty panel, then creaCampi.
  void ricreaCampi();
  void creaCampi();
  void disponiCampi();
  void mostraValori();

  // Handlers.
  void modificaTesto(QLineEdit* campo);
  void modificaCasella(QCheckBox* casella);
  void modificaCombo(QComboBox* combo);
  void lasciaCombo(QComboBox* combo);
  void cambiaLista();
  void mostraImmagineTesto(QLineEdit* campo);
  void mostraImmagineCasella(QCheckBox* casella);
  void mostraImmagineCombo(QComboBox* combo);
  void mostraImmagineVuota();

  // The picture of a field key (img/<version>/MA/<key>.bmp), and the neutral
  // picture (img/<version>/grey.bmp), its background colour transparent so
  // that it shows the page; empty when the file cannot be read.
  QPixmap immagineDelCampo(const std::string& chiave) const;
  QPixmap immagineNeutra() const;

  // The five parallel lists: one place per shown field, per-list fields
  // first, then global fields, each in field order.
  std::vector<QLabel*> etichette;
  std::vector<QLabel*> etichetteUnita;
  std::vector<QLineEdit*> campiTesto;
  std::vector<QCheckBox*> caselle;
  std::vector<QComboBox*> comboCampi;
  QLabel* etichettaLista = nullptr;
  QComboBox* comboLista = nullptr;
  QGroupBox* gruppoAnagrafica = nullptr;
  QLabel* immagineCampo = nullptr;
  std::vector<CampoAnagrafica> campi;
  QWidget* pannello = nullptr;
  Finestraimpostazioni* finestraPadre = nullptr;

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  FinestraTotale* finestraTotale() const;
  // The field index of each place.
  std::vector<int> indiciCampi_;
  // The row the per-list controls show: the list chosen when they were
  // filled, -1 while none is.
  int rigaMostrata_ = -1;
  // Element 0 of the row of field i that its control edits; null when the
  // table has no such row or element.
  std::string* valore(int indiceCampo, int riga);
  int rigaDelCampo(int indiceCampo) const;
  template <class T>
  static int postoDi(const std::vector<T*>& lista, QObject* oggetto);
  // Stores the text of a text field in the row it was typed for; a text
  // its field cannot take is refused, and the field shows the value held.
  void memorizzaTesto(QLineEdit* campo);
  void mostraImmagineDelPosto(int posto);
  void mostraMessaggi();
};

// A new empty panel inside a settings form in place of the old one, which
// may hold the control whose signal is running and so goes later.
QWidget* nuovoPannelloCampi(QWidget* modulo, QWidget* vecchio);

// The number of per-list fields (scope 1) of a settings form.
int numeroCampiPerLista(const std::vector<CampoAnagrafica>& campi);

// Whether a field can hold the text as its value: one whose value is
// declared "int" takes a whole number (digits, a minus sign before them) or
// an empty text, which leaves the module's own value as it is.
bool testoAmmessoNelCampo(const CampoAnagrafica& campo, const std::string& testo);
// Tells the user that the field takes whole numbers only, naming it, and
// counts the refusal, so the command that stored the field stops.
void rifiutaTestoNonIntero(FinestraTotale* principale, const CampoAnagrafica& campo);

// The head of a settings form on its panel: the list label (the translation
// of the key followed by ": "), the combo box of the master-data lists with
// no list chosen, and the group box of the per-list fields.
void creaTestataCampi(QWidget* pannello, FinestraTotale* principale, const char* chiaveEtichetta,
                      QLabel*& etichettaLista, QComboBox*& comboLista, QGroupBox*& gruppoAnagrafica);
