#pragma once
// Row placement of the controls of a panel: items go left to right from a
// start point near the panel's top-left corner, one gap between the items of
// a row and one between rows; a row is as tall as its tallest item. An item
// whose right edge would come closer than the item gap to the panel's right
// edge starts a new row, unless it is wider than the panel (then it stays
// where the row has got to). The data panel, the list panel, the editing card
// and the add-on settings forms place their controls with it.
#include <QPoint>
#include <QRect>

class QWidget;

namespace piattaforma {

class DisposizioneRighe {
 public:
  // larghezzaPannello: the client width of the panel the items lie on.
  DisposizioneRighe(int larghezzaPannello, int inizioX, int inizioY, int spazioVoci, int spazioRighe);

  // The cell of an item of the given size, placed in the current row or at
  // the start of the next one; the row advances past it.
  QRect cella(int larghezza, int altezza);

  // Places a control in the next cell of the given size. The control's own
  // window may be taller than its cell (altezzaFinestra > 0, e.g. a drop-down
  // list with its list) and may be moved right of its cell by spostamentoX;
  // neither changes where the following items go. A null control only takes
  // its cell. Returns the cell.
  QRect colloca(QWidget* controllo, int larghezza, int altezza, int altezzaFinestra = 0, int spostamentoX = 0);

  // Ends the current row: the next item starts a new row. An empty row ends
  // nothing.
  void nuovaRiga();

  // Where the next item of a new row would start (its y includes the row gap
  // after the current row when that row holds items).
  int yProssimaRiga() const;
  // The bottom edge of everything placed so far.
  int fondo() const { return fondo_; }

 private:
  int larghezza_;
  int inizioX_;
  int spazioVoci_;
  int spazioRighe_;
  int x_;
  int y_;
  int altezzaRiga_ = 0;
  bool rigaVuota_ = true;
  int fondo_;
};

}  // namespace piattaforma
