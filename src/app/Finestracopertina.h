#pragma once
// The cover page, tab 0 of the main window: the program's pictures, title and
// version and two groups of buttons, one for the program (updates, credits,
// help, settings) and one for job orders (new, open). Every button only runs
// a command of the main window.
#include <QWidget>

class FinestraTotale;

class Finestracopertina : public QWidget {
  Q_OBJECT

 public:
  explicit Finestracopertina(FinestraTotale* finestraPrincipale);

  FinestraTotale* finestraPrincipale = nullptr;
};
