// The job order built at start-up and its saved flag in the main window's
// close check.
#include <gtest/gtest.h>

#include "finestre/ambienteFinestre.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"

TEST(FinestraTotale, ChiusuraConLaCommessa) {
  FinestraProva<> p;
  classCommessa* commessa = p.modello().commessa;
  ASSERT_NE(commessa, nullptr);
  EXPECT_EQ(commessa->nome, "Commessa");  // translated at start-up
  EXPECT_EQ(commessa->totale, &p.modello());
  EXPECT_TRUE(commessa->serramenti.empty());
  EXPECT_EQ(p.finestra->elencoNonSalvati(), "");
  commessa->aggiungiSerramento();
  EXPECT_EQ(commessa->serramenti[0]->nome, "Serramento1");
  EXPECT_EQ(p.finestra->elencoNonSalvati(), p.tr("CHIUS_PR_COMM_NO_SALV") + "\n");
}
