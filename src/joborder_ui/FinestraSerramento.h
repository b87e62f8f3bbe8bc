#pragma once
// The editing card of the selected window/door: name, quantity, fixture type,
// frame thickness and one field per measure of its fixture type. Each field
// is checked and stored when it loses the focus; the card is rebuilt from the
// model whenever the page applies a selection or the fixture type changes.
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class classSerramento;
class FinestraCliente;

class FinestraSerramento : public QWidget {
  Q_OBJECT

 public:
  explicit FinestraSerramento(FinestraCliente* pagina);
  ~FinestraSerramento() override;

  QWidget* pannelloEsterno = nullptr;
  QWidget* pannelloInterno = nullptr;
  std::vector<QLabel*> etichetteMisure;
  // Position j edits measure j of the selected window/door.
  std::vector<QLineEdit*> campiMisure;
  QLineEdit* campoNome = nullptr;
  QLineEdit* campoQuantita = nullptr;
  QLineEdit* campoSpessoreTelaio = nullptr;
  QLabel* etichettaQuantita = nullptr;
  QLabel* etichettaTipoInfisso = nullptr;
  QLabel* etichettaSpessoreTelaio = nullptr;
  QComboBox* comboTipoInfisso = nullptr;
  FinestraCliente* finestraCliente = nullptr;

  void ricostruisciScheda();
  void creaControlli();
  void disponiControlli();
  void mostraDatiSerramento();
  void aggiornaValori();
  // The selected window/door; null while the page has no valid selection.
  classSerramento* serramentoCorrente();

  void modificaNome();
  void modificaQuantita();
  void modificaSpessoreTelaio();
  void modificaMisura(QLineEdit* campo);
  void modificaTipoInfisso();

 private:
  bool selezioneValida() const;
  // A refusal: the box owned by the card, the field given back its value.
  void rifiuta(QLineEdit* campo, const std::string& valore, const char* chiave);
};
