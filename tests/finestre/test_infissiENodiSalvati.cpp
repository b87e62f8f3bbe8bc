// The shipped fixture types and nodes at start-up, and the main window's
// close check and save-and-exit on the fixture and node master data.
#include <gtest/gtest.h>

#include <set>

#include "common/gestoreMessaggi.h"
#include "finestre/ambienteFinestre.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "platform/dialoghi.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::Risposta;

TEST(InfissiENodiSalvati, AvvioSuiDatiSpediti) {
  FinestraProva<> p;
  EXPECT_TRUE(p.domandeAvvio.empty()) << p.domandeAvvio[0].testo;
  const classAnagraficaInfissi& infissi = *p.modello().anagraficaInfissi;
  EXPECT_EQ(infissi.titolo, p.tr("Anagrafica_Infissi"));
  ASSERT_GE(infissi.infissi.size(), 2u);
  std::set<std::string> tipi;
  for (classInfisso* f : infissi.infissi) {
    ASSERT_NE(f->tipoInfisso, nullptr) << f->nome;
    tipi.insert(f->tipoInfisso->nomeTipo());
    EXPECT_TRUE(f->nodiCompleti()) << f->nome;
    EXPECT_TRUE(f->inUso) << f->nome;
  }
  EXPECT_EQ(tipi, (std::set<std::string>{"finestra", "porta"}));
  EXPECT_TRUE(infissi.salvata);
  EXPECT_TRUE(p.modello().anagraficaNodi->salvata);
  EXPECT_EQ(p.finestra->elencoNonSalvati(), "");
}

TEST(InfissiENodiSalvati, ControlloChiusuraESalvaEdEsci) {
  FinestraProva<> p;
  classAnagraficaInfissi& infissi = *p.modello().anagraficaInfissi;
  classAnagraficaNodi& nodi = *p.modello().anagraficaNodi;
  infissi.duplicaInfisso(0);
  nodi.duplicaNodo(0);
  ASSERT_FALSE(infissi.salvata);
  ASSERT_FALSE(nodi.salvata);
  const std::string elenco =
      p.tr("CHIUS_PR_INF_NO_SALV") + "\n" + p.tr("CHIUS_PR_NODI_NO_SALV") + "\n";
  EXPECT_EQ(p.finestra->elencoNonSalvati(), elenco);

  // Closing asks; No keeps the window open.
  p.dialoghi.rispondi(Risposta::No);
  EXPECT_FALSE(p.finestra->close());
  ASSERT_EQ(p.dialoghi.domande.size(), 1u);
  EXPECT_EQ(p.dialoghi.domande[0].testo, elenco + p.tr("CHIUS_PR_DATI_PERSI"));
  p.dialoghi.domande.clear();

  // Save and exit: No for the fixture types, Yes for the nodes; then the
  // close check still lists the fixture types, and Yes closes.
  p.dialoghi.rispondi(Risposta::No);
  p.dialoghi.rispondi(Risposta::Si);
  p.dialoghi.rispondi(Risposta::Si);
  p.finestra->salvaEdEsci();
  const auto& q = p.dialoghi.domande;
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].testo, p.tr("ANAGR_INF_AN_NO_SALV"));
  EXPECT_EQ(q[0].pulsanti, Pulsanti::SiNoAnnulla);
  EXPECT_EQ(q[1].testo, p.tr("ANAGR_NODI_NO_SALV"));
  EXPECT_EQ(q[2].testo, p.tr("CHIUS_PR_INF_NO_SALV") + "\n" + p.tr("CHIUS_PR_DATI_PERSI"));
  EXPECT_TRUE(nodi.salvata);
  EXPECT_FALSE(infissi.salvata);
  EXPECT_FALSE(p.finestra->isVisible());
  EXPECT_NE(leggiTuttoIlFile(p.m->dati("nodi/nodiCampione.xtsl")).find(nodi.nodi.back()->nome),
            std::string::npos);

  // Yes for the fixture types writes them.
  p.dialoghi.domande.clear();
  p.finestra->show();
  p.dialoghi.rispondi(Risposta::Si);
  p.finestra->salvaEdEsci();
  EXPECT_EQ(p.dialoghi.domande.size(), 1u);
  EXPECT_TRUE(infissi.salvata);
  EXPECT_FALSE(p.finestra->isVisible());
  EXPECT_NE(leggiTuttoIlFile(p.m->dati("infissi/infissiCampione.xtsl")).find(infissi.infissi.back()->nome),
            std::string::npos);
  EXPECT_TRUE(p.modello().messaggi->testi.empty());
}
