#pragma once
// A second, simpler form of an add-on module's settings fields, owned by the
// main window: the per-list text fields only, without values, and no
// picture. Nothing in the program creates it: it keeps no values, so its
// edits would go nowhere. A text field still refuses a text its field cannot
// take, as the settings form does.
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

class FinestraModuloAggiuntivo : public QWidget {
  Q_OBJECT

 public:
  FinestraModuloAggiuntivo(FinestraTotale* finestraTotale, const std::string& testo);
  // A form going away refuses nothing, wherever the focus is.
  ~FinestraModuloAggiuntivo() override;

  void setCampi(const std::vector<CampoAnagrafica>& nuoviCampi);
  void ricreaCampi();
  void creaCampi();
  void disponiCampi();
  // A text field left: a text its field cannot take gives way to the last
  // one it took.
  void modificaTesto(QLineEdit* campo);
  // Handlers that do nothing.
  void cambiaLista();
  void operazioneVuota1();
  void operazioneVuota2();
  void operazioneVuota3();
  void operazioneVuota4();
  void operazioneVuota5();

  std::vector<QLabel*> etichette;
  std::vector<QLabel*> etichetteUnita;
  std::vector<QLineEdit*> campiTesto;
  std::vector<QCheckBox*> caselle;
  std::vector<QComboBox*> comboCampi;
  QLabel* etichettaLista = nullptr;
  QComboBox* comboLista = nullptr;
  QGroupBox* gruppoAnagrafica = nullptr;
  QWidget* pannello = nullptr;
  std::vector<CampoAnagrafica> campi;
  FinestraTotale* finestraTotale = nullptr;
  std::string testo;

 private:
  // For each text field, its field in campi and the last text it took.
  std::vector<size_t> indiciCampi_;
  std::vector<std::string> testiPresi_;
};
