// The list of windows/doors walked with the keys: a choice made in the list
// leaves the keys there, so the arrows, Page Up/Down, Home, End and letters
// go on choosing entries and the card follows; a field of the card being
// edited stores its value for the window/door it was typed for first.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <utility>

#include "finestre/attesa.h"
#include "finestre/listaLunga.h"
#include "finestre/manoX.h"

namespace {

// The long list, walked with the keys.
struct ListaNeiTasti : ListaLunga {
  // A key as the window system hands it: to the control that holds the keys.
  void tasto(Qt::Key k) { ::tasto(finestra, k); }
  // The list holds the keys, the window/door of its current entry is chosen
  // and the card shows it (the heading: the job order's data).
  ::testing::AssertionResult seguita() const {
    if (QApplication::focusWidget() != albero())
      return ::testing::AssertionFailure() << "keys in " << nomeDelFuoco();
    QTreeWidgetItem* voce = albero()->currentItem();
    if (!voce || !voce->isSelected()) return ::testing::AssertionFailure() << "no entry chosen";
    const int valore = voce->data(0, Qt::UserRole).toInt();
    if (pagina->selezione != valore)
      return ::testing::AssertionFailure() << "entry " << valore << ", chosen " << pagina->selezione;
    if (valore == -2) {
      if (!pagina->pannelloDati->isVisible()) return ::testing::AssertionFailure() << "no job-order data";
    } else if (!scheda()->isVisible() || piattaforma::cp(scheda()->campoNome->text()) !=
                                             commessa->serramenti[static_cast<size_t>(valore)]->nome) {
      return ::testing::AssertionFailure() << "the card does not show entry " << valore;
    }
    return ::testing::AssertionSuccess();
  }
};

}  // namespace

// A click on an entry, then each key: it chooses the entry it moves to, the
// card follows, and the keys stay in the list for the next key.
TEST(FrecceNellaLista, DopoUnClicITastiScelgonoLaVoce) {
  const struct {
    const char* nome;
    Qt::Key tasto;
    int atteso;  // -1: any other entry, -2 the heading
  } casi[] = {
      {"Down", Qt::Key_Down, 11}, {"Up", Qt::Key_Up, 9},        {"Page Down", Qt::Key_PageDown, -1},
      {"Page Up", Qt::Key_PageUp, -1}, {"Home", Qt::Key_Home, -2}, {"End", Qt::Key_End, ListaNeiTasti::kQuanti - 1},
      {"S", Qt::Key_S, 11},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ListaNeiTasti t;
    t.clicca(10);
    ASSERT_TRUE(t.seguita());
    t.tasto(c.tasto);
    EXPECT_TRUE(t.seguita());
    if (c.atteso == -1)
      EXPECT_NE(t.pagina->selezione, 10);
    else
      EXPECT_EQ(t.pagina->selezione, c.atteso);
    // And the next key too.
    const int prima = t.pagina->selezione;
    t.tasto(prima == -2 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_TRUE(t.seguita());
    EXPECT_NE(t.pagina->selezione, prima);
  }
}

// The list reached by Tab from "Aggiungi:", and walked by Down to the tenth
// entry, one entry a key.
TEST(FrecceNellaLista, RaggiuntaColTabEPercorsaFinoAllaDecima) {
  ListaNeiTasti t;
  t.pagina->comboAggiungi->setFocus(Qt::TabFocusReason);
  // A Tab chain that never reaches the list fails the test instead of
  // holding it.
  for (int volte = 0; volte < 5 && QApplication::focusWidget() != t.albero(); ++volte) t.tasto(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), t.albero());
  int passi = 0;
  for (int atteso = 0; atteso < 10 && passi < 12; ++passi) {
    t.tasto(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), t.albero()) << "after " << passi + 1 << " Down";
    if (t.pagina->selezione == -2) continue;  // the heading, on the way in
    ASSERT_EQ(t.pagina->selezione, atteso);
    ASSERT_TRUE(t.seguita());
    ++atteso;
  }
  EXPECT_EQ(t.pagina->selezione, 9);
  EXPECT_EQ(piattaforma::cp(t.scheda()->campoNome->text()), "S10");
}

// A name being typed, then a click on an entry: the name is stored for the
// window/door it was typed for, the card shows the entry clicked, and Down
// goes on from it.
TEST(FrecceNellaLista, NomeInCorsoPoiClicPoiFrecce) {
  ListaNeiTasti t;
  t.clicca(3);
  ListaNeiTasti::scrivi(t.scheda()->campoNome, "Bagno");
  t.clicca(20);
  EXPECT_EQ(t.commessa->serramenti[3]->nome, "Bagno");
  EXPECT_EQ(t.pagina->vociSerramenti[3]->text(0), "Bagno");
  EXPECT_EQ(t.commessa->serramenti[20]->nome, "S21");
  ASSERT_TRUE(t.seguita());
  EXPECT_EQ(t.pagina->selezione, 20);
  t.tasto(Qt::Key_Down);
  EXPECT_TRUE(t.seguita());
  EXPECT_EQ(t.pagina->selezione, 21);
  EXPECT_EQ(t.commessa->serramenti[3]->nome, "Bagno");
  EXPECT_EQ(t.commessa->serramenti[21]->nome, "S22");
}

// "Aggiungi:": Enter on its empty entry adds nothing and leaves the keys on
// it; on "Serramento" it adds one, and the keys come back to it.
TEST(FrecceNellaLista, AggiungiTieneITasti) {
  for (int voce : {0, 1}) {
    SCOPED_TRACE(voce);
    ListaNeiTasti t;
    t.clicca(4);
    ListaNeiTasti::scegliNellaLista(t.pagina->comboAggiungi, voce);
    EXPECT_EQ(t.commessa->serramenti.size(), static_cast<size_t>(ListaNeiTasti::kQuanti + voce));
    EXPECT_TRUE(aspettaChe([&] { return QApplication::focusWidget() == t.pagina->comboAggiungi; }));
  }
}

// Through the X server, as the user's hand: a click on an entry, then Down,
// Down and Up choose the next, the next and the previous; a name typed, a
// click on an entry far below stores it first, and Down goes on from the
// entry clicked.
TEST(FrecceNellaLista, FrecceConLaManoSottoX) {
  MANO_X_O_SALTA();
  ManoX mano;
  ListaNeiTasti t;
  ASSERT_TRUE(mano.davanti(t.finestra));
  QWidget* vista = t.albero()->viewport();
  ASSERT_TRUE(mano.clic(vista, t.puntoDi(10)));
  ASSERT_TRUE(ManoX::aspetta([&] { return t.pagina->selezione == 10; }));
  for (const auto& [tasto, atteso] : {std::pair{Qt::Key_Down, 11}, {Qt::Key_Down, 12}, {Qt::Key_Up, 11}}) {
    ASSERT_TRUE(mano.tasto(tasto));
    EXPECT_TRUE(ManoX::aspetta([&] { return t.pagina->selezione == atteso; })) << "chosen " << t.pagina->selezione;
    EXPECT_TRUE(t.seguita());
  }
  ASSERT_TRUE(mano.sostituisci(t.scheda()->campoNome, "Bagno"));
  ASSERT_TRUE(mano.clic(vista, t.puntoDi(20)));
  ASSERT_TRUE(ManoX::aspetta([&] { return t.pagina->selezione == 20; }));
  EXPECT_EQ(t.commessa->serramenti[11]->nome, "Bagno");
  ASSERT_TRUE(mano.tasto(Qt::Key_Down));
  EXPECT_TRUE(ManoX::aspetta([&] { return t.pagina->selezione == 21; })) << "chosen " << t.pagina->selezione;
  EXPECT_TRUE(t.seguita());
  EXPECT_EQ(t.commessa->serramenti[20]->nome, "S21");
}
