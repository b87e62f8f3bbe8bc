#pragma once
// The dialogs of the program on Qt: message boxes, Qt's file dialogs and
// folder picker, each owned by the window whose command asks (the window the
// user is working in: the settings window, help, the main window) and modal,
// giving the keys back to that window when it closes; and notices that come
// up beside the field being typed into without taking the keyboard.
#include <QPointer>
#include <QWidget>

#include "platform/dialoghi.h"

namespace piattaforma {

// Marks a control that the user is about to use (the document buttons of
// the job-order page, which are clicked one after the other): no message box
// or notice of its window is placed over the area of the controls so marked
// while a place beside it on the screen is free.
void lasciaLiberoDaiMessaggi(QWidget* w);

class DialoghiQt : public Dialoghi {
 public:
  // The owner of a dialog asked while no window of the program is active,
  // and of a late notice whose window closed; the main window sets itself
  // here. A late notice belongs to the window in front when it comes.
  void impostaProprietario(QWidget* proprietario) { proprietario_ = proprietario; }

  Risposta messaggio(const std::string& testo, const std::string& titolo, Pulsanti pulsanti,
                     Icona icona) override;
  void avvisoSenzaFuoco(const std::string& testo, const std::string& titolo, Icona icona) override;
  std::string apriFile(const std::vector<FiltroFile>& filtri, const std::string& cartella) override;
  std::string salvaFile(const std::vector<FiltroFile>& filtri, const std::string& cartella,
                        const std::string& estensionePredefinita) override;
  std::string scegliCartella(const std::string& cartella) override;

 private:
  // The window whose command asks: the active window of the program, else
  // the main window.
  QWidget* proprietarioDelComando() const;

  QPointer<QWidget> proprietario_;
};

}  // namespace piattaforma
