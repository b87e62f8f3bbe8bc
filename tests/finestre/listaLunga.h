#pragma once
// The job-order page with a long list of windows/doors, and where its
// entries stand on the screen.
#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "finestre/paginaProva.h"

// A job order of 48 windows/doors "S01" to "S48" of the type "Finestra 68",
// more than the list shows at once.
struct ListaLunga : PaginaProva<> {
  static constexpr int kQuanti = 48;
  ListaLunga() {
    caricaPluginCampione(modello());
    tipoDiProva(modello(), "Finestra 68", 11, "finestra");
    for (int i = 1; i <= kQuanti; ++i) {
      commessa->aggiungiSerramento();
      commessa->serramenti.back()->nome = (i < 10 ? "S0" : "S") + std::to_string(i);
      commessa->serramenti.back()->impostaTipoInfisso(11);
    }
    commessa->salvata = true;
    pagina->aggiornaTutto();
  }
  QTreeWidget* albero() const { return pagina->alberoSerramenti; }
  QScrollBar* barra() const { return albero()->verticalScrollBar(); }
  // Where the entry of window/door i is on the screen now; the test fails
  // when it is not in view.
  QPoint puntoDi(int i) const {
    const QRect r = albero()->visualItemRect(pagina->vociSerramenti.at(static_cast<size_t>(i)));
    EXPECT_TRUE(albero()->viewport()->rect().contains(r)) << "S" << i + 1 << " not in view";
    return r.center();
  }
  // A click (or a double click) on the entry as the list shows it now.
  void clicSullaVoce(int i, bool doppio = false) {
    const QPoint punto = puntoDi(i);
    if (doppio)
      QTest::mouseDClick(albero()->viewport(), Qt::LeftButton, {}, punto);
    else
      QTest::mouseClick(albero()->viewport(), Qt::LeftButton, {}, punto);
    QCoreApplication::processEvents();
  }
};
