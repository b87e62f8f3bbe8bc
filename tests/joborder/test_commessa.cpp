// The job order: reset, the list of windows with its names and indices, the
// supplier boxes and the mean transmittances.
#include <gtest/gtest.h>

#include <limits>

#include "joborder/ambienteCommessa.h"
#include "joborder/moduloFinto.h"

using V = std::vector<std::string>;

namespace {

std::vector<std::string> nomi(const classCommessa& c) {
  std::vector<std::string> r;
  for (const classSerramento* s : c.serramenti) r.push_back(s->nome);
  return r;
}

void prodotti(classTotale* modello, int numero) {
  for (int i = 0; i < numero; ++i) {
    classProdottoTevo p;
    p.codice = "P" + std::to_string(i);
    modello->prodottiTevo.push_back(p);
  }
}

}  // namespace

TEST(Commessa, NuovaCommessa) {
  CommessaProva p;
  const std::time_t prima = std::time(nullptr);
  classCommessa c(p.modello);
  EXPECT_TRUE(c.serramenti.empty());
  EXPECT_EQ(c.percorso, "");
  EXPECT_EQ(c.nome, "COMMESSA");
  EXPECT_TRUE(c.salvata);
  EXPECT_FALSE(c.archiviata);
  EXPECT_GE(c.dataFatturazione, prima);
  EXPECT_TRUE(c.scatoleOrdinate.empty());
  EXPECT_EQ(c.totale, p.modello);
}

TEST(Commessa, ScatoleOrdinateSoloConIlModuloZendrel) {
  for (const char* nome : {"Zendrel", "Altro"}) {
    SCOPED_TRACE(nome);
    CommessaProva p;
    prodotti(p.modello, 3);
    p.modello->moduliAggiuntivi.push_back(new moduloFinto(p.modello, nome));
    p.commessa->reimposta("x", "");
    EXPECT_EQ(p.commessa->scatoleOrdinate,
              std::string(nome) == "Zendrel" ? std::vector<int>(3, 0) : std::vector<int>{});
    EXPECT_TRUE(p.commessa->scatoleProposte.empty());
    EXPECT_TRUE(p.commessa->quantitaProposte.empty());
  }
}

TEST(Commessa, ReimpostaConControlliDiZonaAccesiESpenti) {
  for (bool zone : {true, false}) {
    SCOPED_TRACE(zone);
    CommessaProva p(zone);
    classCommessa& c = *p.commessa;
    c.aggiungiSerramento();
    c.archiviata = true;
    c.committente = "Rossi";
    c.numero = "12";
    c.dataFatturazione = 1000;
    c.interoRiservato = 4;
    c.zona.comune = "Roma";
    c.zona.lettera = 'D';
    c.zona.impostata = true;
    c.limite.valore = c.limiteVetri.norma = "1";
    c.limite55.impostato = true;
    c.scatoleProposte = {1};
    c.quantitaProposte = {1.5f};
    c.salvata = false;
    c.reimposta("Nuova", "/tmp/nuova.tsl");
    EXPECT_EQ(c.nome, "Nuova");
    EXPECT_EQ(c.percorso, "/tmp/nuova.tsl");
    EXPECT_TRUE(c.serramenti.empty());
    EXPECT_FALSE(c.archiviata);
    EXPECT_EQ(c.committente, "");
    EXPECT_EQ(c.numero, "");
    EXPECT_GT(c.dataFatturazione, 1000);
    EXPECT_EQ(c.interoRiservato, 0);
    EXPECT_TRUE(c.scatoleProposte.empty());
    EXPECT_TRUE(c.quantitaProposte.empty());
    EXPECT_FALSE(c.salvata);  // left as it was
    EXPECT_EQ(c.zona.comune, zone ? "" : "Roma");
    EXPECT_EQ(c.zona.lettera, zone ? ' ' : 'D');
    EXPECT_EQ(c.zona.impostata, !zone);
    EXPECT_EQ(c.limite.valore, zone ? "" : "1");
    EXPECT_EQ(c.limiteVetri.norma, zone ? "" : "1");
    EXPECT_EQ(c.limite55.impostato, !zone);
  }
}

TEST(Commessa, NomiDeiNuoviSerramenti) {
  CommessaProva p;
  classCommessa& c = *p.commessa;
  c.aggiungiSerramento();
  EXPECT_FALSE(c.salvata);
  c.aggiungiSerramento();
  EXPECT_EQ(nomi(c), (V{"SCH_SERR_NUOVO_SERR1", "SCH_SERR_NUOVO_SERR2"}));
  // A freed name is taken again.
  c.serramenti[0]->nome = "Porta";
  c.aggiungiSerramento();
  EXPECT_EQ(c.serramenti[2]->nome, "SCH_SERR_NUOVO_SERR1");
  const classSerramento& s = *c.serramenti[2];
  EXPECT_EQ(s.commessa, &c);
  EXPECT_EQ(s.quantita, 1);
  EXPECT_EQ(s.apertura, "SCH_SERR_DS");
  EXPECT_EQ(s.tipoInfisso, nullptr);
  EXPECT_EQ(s.oscurante, nullptr);
  EXPECT_EQ(s.legno, "");
  EXPECT_EQ(s.spessoreTelaio, 0);
  EXPECT_FALSE(s.ribalta || s.zanzariera);
  EXPECT_TRUE(s.vetri.empty() && s.misure.empty());
}

TEST(Commessa, NomiDelleCopie) {
  CommessaProva p;
  classCommessa& c = *p.commessa;
  c.aggiungiSerramento();
  c.serramenti[0]->nome = "Finestra";
  c.duplicaSerramento(0);
  c.duplicaSerramento(0);
  c.duplicaSerramento(1);
  // Past the last window: a copy of the first.
  c.duplicaSerramento(9);
  EXPECT_EQ(nomi(c), (V{"Finestra", "Finestra_1", "Finestra_2", "Finestra_1_1", "Finestra_3"}));
}

TEST(Commessa, IndiciCheNonNominanoUnSerramento) {
  CommessaProva p;
  classCommessa& c = *p.commessa;
  // An empty job order has no first window to copy.
  for (int indice : {-2, 0, 3, -1}) {
    c.duplicaSerramento(indice);
    c.eliminaSerramento(indice);
  }
  EXPECT_TRUE(c.serramenti.empty());
  EXPECT_TRUE(c.salvata);

  c.aggiungiSerramento();
  c.aggiungiSerramento();
  c.salvata = true;
  for (int indice : {-2, -1, 2, 7}) c.eliminaSerramento(indice);
  c.duplicaSerramento(-2);
  c.duplicaSerramento(-1);
  EXPECT_EQ(nomi(c), (V{"SCH_SERR_NUOVO_SERR1", "SCH_SERR_NUOVO_SERR2"}));
  EXPECT_TRUE(c.salvata);
  c.eliminaSerramento(0);
  EXPECT_EQ(nomi(c), V{"SCH_SERR_NUOVO_SERR2"});
  EXPECT_TRUE(c.salvata);  // the page clears it

  const struct {
    int indice;
    bool nonValido;
    int normalizzato;
  } casi[] = {{-2, true, -2}, {-1, false, -1}, {0, false, 0}, {1, false, 0}, {5, false, 0}};
  for (const auto& caso : casi) {
    EXPECT_EQ(c.indiceNonValido(caso.indice), caso.nonValido) << caso.indice;
    EXPECT_EQ(c.normalizzaIndice(caso.indice), caso.normalizzato) << caso.indice;
  }
}

TEST(Commessa, PropostaDiUnModuloCheLancia) {
  // The module throws from its second operation: the proposal stays empty,
  // one message, and the job order goes on.
  struct moduloCheLancia : moduloFinto {
    using moduloFinto::moduloFinto;
    void calcolaNumeroPezzi(std::vector<std::string>&, std::vector<int>&) override {
      throw std::bad_alloc();
    }
  };
  CommessaProva p;
  prodotti(p.modello, 2);
  moduloCheLancia modulo(p.modello, "Zendrel");
  modulo.codici = {"P0", "P1"};
  modulo.quantita = {1, 2};
  p.modello->moduliAggiuntivi.push_back(&modulo);
  classCommessa& c = *p.commessa;
  c.scatoleProposte = {3, 4};
  c.quantitaProposte = {0.5f, 1};
  c.aggiornaPropostaOrdine();
  EXPECT_TRUE(c.getScatoleProposte().empty());
  EXPECT_TRUE(c.getQuantitaProposte().empty());
  EXPECT_EQ(p.testi(), V{"COMM_PROPOSTA_NON_CALCOLATA"});
  EXPECT_EQ(p.titoli(), V{"Errore"});
}

TEST(Commessa, PropostaConfermataEGetter) {
  CommessaProva p;
  classCommessa& c = *p.commessa;
  c.scatoleOrdinate = {1, 2};
  c.scatoleProposte = {3, 4, 5};
  c.quantitaProposte = {0.5f};
  c.salvata = true;
  EXPECT_EQ(c.getScatoleOrdinate(), (std::vector<int>{1, 2}));
  EXPECT_EQ(c.getQuantitaProposte(), std::vector<float>{0.5f});
  c.confermaProposta();
  EXPECT_EQ(c.getScatoleOrdinate(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(c.getScatoleProposte(), (std::vector<int>{3, 4, 5}));
  EXPECT_TRUE(c.salvata);
}

TEST(Commessa, CopiaDiUnSerramento) {
  AmbienteCommessa a;
  a.infisso("finestra", 4);
  a.vetro(7);
  a.oscurante(3);
  a.legno("L1");
  classSerramento* s = a.nuovo();
  ASSERT_TRUE(s->impostaDati("Cucina", 70, {7}, 4, 3, "L1", "", "verso sinistra", true, false,
                             {{"", 1200, ""}, {"", 800, ""}}, 2));
  s->tenonatura1 = 9;
  a.commessa->salvata = true;
  a.commessa->duplicaSerramento(0);
  EXPECT_FALSE(a.commessa->salvata);
  ASSERT_EQ(a.commessa->serramenti.size(), 2u);
  const classSerramento* d = a.commessa->serramenti[1];
  EXPECT_EQ(d->nome, "Cucina_1");
  EXPECT_EQ(d->spessoreTelaio, 70);
  EXPECT_EQ(d->tipoInfisso, s->tipoInfisso);
  EXPECT_EQ(d->vetri, s->vetri);
  EXPECT_EQ(d->oscurante, s->oscurante);
  EXPECT_EQ(d->legno, "L1");
  EXPECT_EQ(d->apertura, "verso sinistra");
  EXPECT_TRUE(d->ribalta);
  EXPECT_FALSE(d->zanzariera);
  EXPECT_EQ(d->quantita, 2);
  ASSERT_EQ(d->misure.size(), 2u);
  EXPECT_EQ(d->misure[0].nome, "altezza");
  EXPECT_EQ(d->misure[1].valore, 800);
  EXPECT_NE(d->tenonatura1, 9);

  // A fixture type that no longer resolves: a copy without it, with every
  // other value of the source and the source's fixture-type id; a copy of
  // that copy keeps them too.
  a.nodi->nodi.clear();
  for (int sorgente : {0, 2}) {
    a.commessa->duplicaSerramento(sorgente);
    const classSerramento* e = a.commessa->serramenti.back();
    EXPECT_EQ(e->nome, sorgente == 0 ? "Cucina_2" : "Cucina_2_1");
    EXPECT_EQ(e->tipoInfisso, nullptr);
    EXPECT_EQ(e->idInfissoNonTrovato, 4);
    EXPECT_EQ(e->vetri, s->vetri);
    ASSERT_EQ(e->misure.size(), 2u);
    EXPECT_EQ(e->misure[0].nome, "altezza");
    EXPECT_EQ(e->misure[0].valore, 1200);
    EXPECT_EQ(e->misure[1].valore, 800);
    EXPECT_EQ(e->oscurante, s->oscurante);
    EXPECT_EQ(e->legno, "L1");
  }
}

TEST(Commessa, TipiInfissoNonPiuValidi) {
  AmbienteCommessa a;
  a.infisso("finestra", 1);
  classSerramento* s = a.nuovo();
  s->impostaDati("A", 0, {-1}, 1, -1, "duro", "", "", false, false, {{"", 1000, ""}, {"", 900, ""}}, 1);
  classSerramento* senza = a.nuovo();
  ASSERT_NE(s->tipoInfisso, nullptr);
  a.commessa->salvata = true;
  a.nodi->nodi.clear();
  a.commessa->rimuoviTipiInfissoNonValidi();
  EXPECT_EQ(s->tipoInfisso, nullptr);
  EXPECT_EQ(s->misure.size(), 2u);
  EXPECT_EQ(s->vetri.size(), 1u);
  EXPECT_EQ(senza->tipoInfisso, nullptr);
  EXPECT_TRUE(a.commessa->salvata);
}

TEST(Commessa, TrasmittanzeMedie) {
  AmbienteCommessa a;
  a.infisso("finestra", 1);
  classCommessa& c = *a.commessa;
  // No window, or no area: 0, never NaN.
  EXPECT_EQ(c.trasmittanzaMedia(), 0.0f);
  EXPECT_EQ(c.trasmittanzaMediaConOscuranti(), 0.0f);
  classSerramento* s = a.nuovo();
  s->impostaDati("A", 0, {}, 1, -1, "duro", "", "", false, false, {{"", 1200, ""}, {"", 1000, ""}}, 0);
  EXPECT_EQ(c.trasmittanzaMediaConOscuranti(), 0.0f);

  // Every window's transmittance is 0; with shutter 0.005, but in single
  // precision 3 x (1.2 x 0.005) / 3.6 is 0.0049999994: rounded to 2 decimals
  // the mean is 0, not 0.01. The window of quantity 0 weighs nothing.
  s->quantita = 3;
  classSerramento* t = a.nuovo();
  t->impostaDati("B", 0, {}, 1, -1, "duro", "", "", false, false, {{"", 500, ""}, {"", 400, ""}}, 0);
  EXPECT_EQ(c.trasmittanzaMedia(), 0.0f);
  EXPECT_EQ(c.trasmittanzaMediaConOscuranti(), 0.0f);
}

TEST(Commessa, MediaConOscurantiInSingolaPrecisione) {
  // Each window's 0.005 is a float: summed and divided in single precision
  // the mean of some areas lands one step above 0.005 and rounds to 0.01,
  // of others one step below and rounds to 0; in double precision every one
  // would be 0. The mean without shutters is 0 in every case.
  const struct {
    float altezza, larghezza;  // mm: the area is their product in m2
    int quantita;
    float media;
  } casi[] = {{1200, 1000, 3, 0.0f}, {500, 200, 1, 0.01f}, {500, 200, 2, 0.01f},
              {300, 100, 1, 0.0f},   {300, 100, 3, 0.01f}, {400, 300, 1, 0.0f},
              {400, 300, 3, 0.01f}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(std::to_string(caso.altezza) + " x " + std::to_string(caso.larghezza) + " x " +
                 std::to_string(caso.quantita));
    AmbienteCommessa a;
    a.infisso("finestra", 1);
    classSerramento* s = a.nuovo();
    s->impostaDati("A", 0, {}, 1, -1, "duro", "", "", false, false,
                   {{"", caso.altezza, ""}, {"", caso.larghezza, ""}}, caso.quantita);
    EXPECT_EQ(a.commessa->trasmittanzaMediaConOscuranti(), caso.media);
    EXPECT_EQ(a.commessa->trasmittanzaMedia(), 0.0f);
  }
}

TEST(Commessa, MediaConLaQuantitaMassima) {
  // A window of 0.01 m2 before one of 0.08 m2 in 1000 pieces: in single
  // precision the mean with shutters lands on either side of 0.005 by the
  // pieces of the first, 0 with 1000 of them, 0.01 with 100000 and 0 again
  // with 200000. Beyond the largest quantity no piece counts, so every
  // larger quantity gives the mean of the largest. The plug-in is asked once
  // per window, and the windows keep their quantities.
  struct TipoContato : TipoProva {
    int superfici = 0;
    float superficie(std::vector<classMisura> m) override {
      ++superfici;
      return TipoProva::superficie(m);
    }
  };
  TipoContato tipo;
  AmbienteCommessa a;
  a.infisso(&tipo, 7);
  classSerramento* s = a.nuovo();
  s->impostaDati("A", 0, {}, 7, -1, "duro", "", "", false, false, {{"", 100, ""}, {"", 100, ""}}, 1);
  classSerramento* t = a.nuovo();
  t->impostaDati("B", 0, {}, 7, -1, "duro", "", "", false, false, {{"", 100, ""}, {"", 800, ""}}, 1000);
  const struct {
    int quantita;
    float media;
  } casi[] = {{1000, 0.0f},
              {classSerramento::QUANTITA_MASSIMA, 0.01f},
              {2 * classSerramento::QUANTITA_MASSIMA, 0.01f},
              {std::numeric_limits<int>::max(), 0.01f}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.quantita);
    s->quantita = caso.quantita;
    tipo.superfici = 0;
    EXPECT_EQ(a.commessa->trasmittanzaMediaConOscuranti(), caso.media);
    EXPECT_EQ(tipo.superfici, 2);
    EXPECT_EQ(s->quantita, caso.quantita);
    EXPECT_EQ(t->quantita, 1000);
  }
}
