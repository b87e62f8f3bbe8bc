#pragma once
// The main window with the job-order page shown, and the steps a user takes
// on it: choosing from a drop-down list, typing into a field and leaving it,
// clicking an item of the list.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <string>

#include "addon/classTotale.h"
#include "finestre/ambienteFinestre.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "joborder_ui/FinestraCliente.h"
#include "joborder_ui/FinestraSerramento.h"
#include "platform/gui/perditaFuoco.h"
#include "platform/gui/testiQt.h"

template <typename T = FinestraTotale>
struct PaginaProva : FinestraProva<T> {
  FinestraCliente* pagina = nullptr;
  classCommessa* commessa = nullptr;

  PaginaProva() { mostraPagina(); }
  // On a model laid out otherwise (a program folder with more libraries).
  explicit PaginaProva(std::unique_ptr<ModelloProva> modello) : FinestraProva<T>(std::move(modello)) {
    mostraPagina();
  }

  void mostraPagina() {
    pagina = this->finestra->finestraCommessa;
    commessa = this->modello().commessa;
    this->finestra->mostraScheda(1);
    this->finestra->activateWindow();
    QApplication::setActiveWindow(this->finestra);
    EXPECT_TRUE(QTest::qWaitForWindowActive(this->finestra));
    QCoreApplication::processEvents();
  }

  template <typename W>
  W* trova(const char* nome) const {
    return pagina->findChild<W*>(nome);
  }
  FinestraSerramento* scheda() const { return pagina->schedaSerramento; }

  // The user's choice of entry i of a drop-down list: one keystroke from the
  // entry beside it (the choice may rebuild the panel the list lies on).
  static void scegli(QComboBox* combo, int i) {
    combo->setFocus(Qt::TabFocusReason);
    if (i > 0 || combo->count() == 1) {
      combo->setCurrentIndex(i - 1);
      QTest::keyClick(combo, Qt::Key_Down);
    } else {
      combo->setCurrentIndex(1);
      QTest::keyClick(combo, Qt::Key_Up);
    }
    QCoreApplication::processEvents();
  }
  // Letters outside ASCII have no key of their own: they come as text.
  // sostituisci: the field's text selected first, so the typing replaces it.
  static void scrivi(QWidget* campo, const std::string& testo, bool sostituisci = true) {
    campo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), campo) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() + " in " + QApplication::focusWidget()->window()->objectName().toStdString() : std::string("none")) << " active " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none") << " visible " << campo->isVisible();
    if (sostituisci) {
      if (auto* riga = qobject_cast<QLineEdit*>(campo)) riga->selectAll();
      if (auto* testoRicco = qobject_cast<QTextEdit*>(campo)) testoRicco->selectAll();
      if (testo.empty()) QTest::keyClick(campo, Qt::Key_Delete);
    }
    digita(campo, piattaforma::qs(testo));
  }
  // Typed at the cursor, letter by letter, whatever the code page holds.
  static void digita(QWidget* campo, const QString& testo) {
    for (QChar c : testo) {
      if (c.unicode() < 128) {
        QTest::keyClick(campo, c.toLatin1());
      } else {
        QKeyEvent premuto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(campo, &premuto);
      }
    }
  }
  // Typed, then left by a click on an empty part of the page.
  void scriviEEsci(QWidget* campo, const std::string& testo, bool sostituisci = true) {
    scrivi(campo, testo, sostituisci);
    pagina->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
  }
  // Typed, then left by Tab to the next field.
  static void scriviETab(QWidget* campo, const std::string& testo) {
    scrivi(campo, testo);
    QTest::keyClick(campo, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  // The user's choice of entry i of a drop-down list in its open list: the
  // keys open it, go to the entry and choose it with Enter.
  static void scegliNellaLista(QComboBox* combo, int i) {
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_F4);
    QCoreApplication::processEvents();
    QAbstractItemView* vista = combo->view();
    ASSERT_TRUE(vista->isVisible());
    // One key an entry at most: a list that does not move fails the test
    // instead of holding it.
    for (int passi = combo->count(); passi > 0 && vista->currentIndex().row() != i; --passi)
      QTest::keyClick(vista, vista->currentIndex().row() < i ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(vista->currentIndex().row(), i);
    QTest::keyClick(vista, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // "Aggiungi:" adds one window/door only by a choice in its open list.
  void aggiungi() { scegliNellaLista(pagina->comboAggiungi, 1); }
  // A click on the list item of a value (-2 the heading).
  void clicca(int valore) {
    QTreeWidget* albero = pagina->alberoSerramenti;
    QTreeWidgetItem* voce = valore == -2 ? pagina->radiceAlbero : pagina->vociSerramenti[static_cast<size_t>(valore)];
    albero->scrollToItem(voce);
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, albero->visualItemRect(voce).center());
    QCoreApplication::processEvents();
  }
  void clicca(QAction* a) {
    a->trigger();
    QCoreApplication::processEvents();
  }
  std::string testo(QLineEdit* campo) const { return piattaforma::cp(campo->text()); }
};

// Selected whole and typed over; the keys stay in the field.
inline void sostituisci(QWidget* campo, const QString& testo) {
  campo->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), campo);
  if (auto* riga = qobject_cast<QLineEdit*>(campo)) riga->selectAll();
  if (auto* ricco = qobject_cast<QTextEdit*>(campo)) ricco->selectAll();
  QTest::keyClick(campo, Qt::Key_Delete);
  PaginaProva<>::digita(campo, testo);
  ASSERT_EQ(piattaforma::testoScritto(campo), testo);
}

// A key as the window system hands it: to the window, which gives it to the
// control that holds its keys, wherever that is.
inline void tasto(QWidget* finestra, Qt::Key k, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
  QTest::keyClick(finestra->windowHandle(), k, modificatori);
  QCoreApplication::processEvents();
}

// Who holds the keys, for a failure.
inline std::string nomeDelFuoco() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toStdString() : std::string("nobody");
}

// The sample fixture-type plug-ins of the built program folder, loaded into
// the model as start-up loads them, and fixture types bound to them by hand.
#include <filesystem>

#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"

// The shipped fixture types are left out: the test's own are the only ones.
inline void caricaPluginCampione(classTotale& modello) {
  std::filesystem::copy(std::string(VELTARO_PROGRAM_DIR) + "/dll",
                        std::filesystem::path(modello.cartellaProgramma) / "dll",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
  if (modello.nomiTipiInfissi.empty()) modello.caricaTipiInfissi();
  modello.anagraficaInfissi->infissi.clear();
}

// A fixture type of the master data bound to the plug-in named tipo. Its node
// positions hold no slot, so its nodes are complete; incomplete, one slot of
// the first position is empty.
inline classInfisso* tipoDiProva(classTotale& modello, const std::string& nome, int id, const std::string& tipo,
                                 bool inUso = true, bool completo = true) {
  auto* i = new classInfisso(modello.anagraficaInfissi);
  i->caricaTipoInfissoPerNome(tipo);
  i->nome = nome;
  i->id = id;
  i->inUso = inUso;
  i->nodi.clear();
  if (!completo) i->nodi = {{nullptr}};
  modello.anagraficaInfissi->infissi.push_back(i);
  return i;
}
