#pragma once
// The dialogs of the program on Qt: message boxes owned by (and modal to) the
// main window, notices that come up beside the field being typed into without
// taking the keyboard, Qt's file dialogs and folder picker.
#include <QPointer>
#include <QWidget>

#include "platform/dialoghi.h"

namespace piattaforma {

class DialoghiQt : public Dialoghi {
 public:
  // The owner of every box and dialog; the main window sets itself here.
  void impostaProprietario(QWidget* proprietario) { proprietario_ = proprietario; }

  Risposta messaggio(const std::string& testo, const std::string& titolo, Pulsanti pulsanti,
                     Icona icona) override;
  void avvisoSenzaFuoco(const std::string& testo, const std::string& titolo, Icona icona) override;
  std::string apriFile(const std::vector<FiltroFile>& filtri, const std::string& cartella) override;
  std::string salvaFile(const std::vector<FiltroFile>& filtri, const std::string& cartella,
                        const std::string& estensionePredefinita) override;
  std::string scegliCartella(const std::string& cartella) override;

 private:
  QPointer<QWidget> proprietario_;
};

}  // namespace piattaforma
