#pragma once
// A second, simpler form of an add-on module's settings fields, owned by the
// main window: the per-list text fields only, without values, and no
// picture. Nothing in the program creates it: it keeps no values, so its
// edits would go nowhere.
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

  void setCampi(const std::vector<CampoAnagrafica>& nuoviCampi);
  void ricreaCampi();
  void creaCampi();
  void disponiCampi();
  // Handlers that do nothing.
  void cambiaLista();
  void modificaTesto();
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
};
