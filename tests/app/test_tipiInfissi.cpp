// The TipoInfisso base class and the sample fixture-type plug-ins, loaded from
// the program folder as the program loads them.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "common/funzioniTesto.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "platform/libreria.h"
#include "platform/testo.h"

namespace {

using Disegno = std::vector<std::vector<float>>;

// A plug-in that overrides nothing.
struct TipoVuoto : TipoInfisso {};

// A fixture type of no model bound by hand to a plug-in object made by crea,
// with that sash count: the owner the plug-in calls back.
struct InfissoDiProva : classInfisso {
  // Makes the plug-in object with this as its owner and keeps it in both tipo and the base's
  // tipoInfisso. ante is set only after crea returns, so it is the count the plug-in sees in later
  // calls, not during its creation.
  InfissoDiProva(TipoInfisso* (*crea)(classInfisso*), int ante) : classInfisso(nullptr) {
    tipo = tipoInfisso = crea(this);
    this->ante = ante;
  }
  // This nullptr default runs before the constructor body, which then replaces it.
  TipoInfisso* tipo = nullptr;
};

// Loads <program folder>/dll/tipiInfissi/<nome>.so and looks up the factory by the shared symbol
// name. The library is not closed here, so the objects it makes stay usable for the rest of the
// run.
FabbricaTipoInfisso fabbrica(const std::string& nome) {
  void* libreria = piattaforma::caricaLibreria(std::string(VELTARO_PROGRAM_DIR) +
                                               "/dll/tipiInfissi/" + nome + ".so");
  return piattaforma::funzioneLibreria<FabbricaTipoInfisso>(libreria, NOME_FABBRICA_TIPO_INFISSO);
}

// Height first, then width, both in mm, as the sample plug-ins' misureTipo declares them.
std::vector<classMisura> misure(float altezza, float larghezza) {
  return {{"altezza", altezza, "mm"}, {"larghezza", larghezza, "mm"}};
}

// Extent of a primitive: min x, min y, max x, max y. Texts are 5 points high
// and as wide as the dimension estimate, turned by their angle (0 or 90).
bool estensione(const std::vector<float>& p, float e[4]) {
  // Widens the box e to include (x, y).
  auto punto = [&](float x, float y) {
    e[0] = std::min(e[0], x), e[1] = std::min(e[1], y);
    e[2] = std::max(e[2], x), e[3] = std::max(e[3], y);
  };
  // The box starts inverted so the first point sets all four bounds.
  e[0] = e[1] = INFINITY;
  e[2] = e[3] = -INFINITY;
  // p[0] is the kind and p[1] a colour code, with coordinates from p[2] on. The result says
  // whether the length fits the kind; unknown kinds give false.
  switch (static_cast<int>(p[0])) {
    // Rectangle with corner (p[2], p[3]), width p[4] and height p[5].
    case 0:
      punto(p[2], p[3]), punto(p[2] + p[4], p[3] + p[5]);
      return p.size() == 6;
    // Line from (p[2], p[3]) to (p[4], p[5]).
    case 1:
      punto(p[2], p[3]), punto(p[4], p[5]);
      return p.size() == 6;
    // Text at (p[2], p[3]) showing the number p[4] at angle p[5]. At 0 it runs right and 5 up; at
    // 90 it runs up from the anchor and reaches 5 to its left.
    case 3: {
      const float w = larghezzaTestoQuota(p[4]);
      if (p[5] == 0)
        punto(p[2], p[3]), punto(p[2] + w, p[3] + 5);
      else
        punto(p[2] - 5, p[3]), punto(p[2], p[3] + w);
      return p.size() == 6 && (p[5] == 0 || p[5] == 90);
    }
    // Polygon given as x, y pairs from p[2]; it needs at least two pairs and an even length.
    case 4:
      for (size_t k = 2; k + 1 < p.size(); k += 2) punto(p[k], p[k + 1]);
      return p.size() >= 6 && p.size() % 2 == 0;
    // Ellipse with centre (p[2], p[3]) and radii p[4] and p[5].
    case 6:
      punto(p[2] - p[4], p[3] - p[5]), punto(p[2] + p[4], p[3] + p[5]);
      return p.size() == 6;
    // Part of a circle with centre (p[2], p[3]) and radius p[4], with two angles in p[5] and p[6].
    // Its extent is taken as the whole circle.
    case 7:
      punto(p[2] - p[4], p[3] - p[4]), punto(p[2] + p[4], p[3] + p[4]);
      return p.size() == 7;
    default:
      return false;
  }
}

// Counts the primitives whose kind is tipo.
int conta(const Disegno& d, int tipo) {
  int n = 0;
  for (const auto& p : d) n += static_cast<int>(p[0]) == tipo;
  return n;
}

}  // namespace

// The base class answers with empty lists, NaN measures, 1 to 10 sashes and -1 as reference node,
// so a plug-in must override whatever it uses.
TEST(TipoInfissoBase, UnPluginCheNonRidefinisceNulla) {
  TipoVuoto tipo;
  const auto m = misure(1400, 1200);
  EXPECT_TRUE(tipo.posizioniNodi().empty());
  EXPECT_TRUE(tipo.formuleNumeroNodi().empty());
  EXPECT_TRUE(tipo.formuleConteggioAusiliarie().empty());
  EXPECT_TRUE(tipo.tipiNodoAmmessi().empty());
  EXPECT_TRUE(tipo.misurePosizioniPredefinite().empty());
  EXPECT_TRUE(tipo.posizioniVetro().empty());
  EXPECT_TRUE(tipo.misureTipo().empty());
  EXPECT_TRUE(tipo.elencoTipo4().empty() && tipo.elencoTipo8().empty());
  EXPECT_TRUE(tipo.elencoTipo11(m).empty() && tipo.elencoTipo31().empty());
  EXPECT_EQ(tipo.anteMinime(), 1);
  EXPECT_EQ(tipo.anteMassime(), 10);
  EXPECT_FALSE(tipo.soglieRidotte());
  EXPECT_EQ(tipo.valoreTipo27(), 1);
  EXPECT_EQ(tipo.nodoRiferimento(0, 0), -1);
  EXPECT_TRUE(tipo.nomeTipo().empty());
  EXPECT_TRUE(tipo.nomeVisualizzato().empty());
  // NaN stands for a value the base cannot compute; NaN never compares equal, hence std::isnan.
  for (float v : {tipo.superficie(m), tipo.altezza(m), tipo.larghezza(m), tipo.valoreTipo10(m),
                  tipo.valoreTipo12(m), tipo.valoreTipo13(m), tipo.valoreTipo14(m),
                  tipo.lunghezzaPezzoTelaio(0, 0, m, false, false, 4, 15),
                  tipo.valoreTipo20(0, 0, m, false, false, 4, 15)})
    EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(tipo.lunghezzePezzi(0, 0, m, 0, 0, 0, false, false, false).empty());
  float altezzaDisegno = 7;
  EXPECT_TRUE(tipo.disegno(m, 150, 160, &altezzaDisegno, true, 0, 1, "", false).empty());

  // Outline measures from the first two measures, 0 for a missing one.
  EXPECT_EQ(tipo.misureIngombro(m), (std::vector<float>{1400, 1400, 1200, 1200, 1400, 1400}));
  // The first measure fills slots 0, 1, 4 and 5 and the second fills slots 2 and 3. They are taken
  // by position, not by name, so a lone "larghezza" of 900 lands where a height would.
  EXPECT_EQ(tipo.misureIngombro({{"larghezza", 900, "mm"}}),
            (std::vector<float>{900, 900, 0, 0, 900, 900}));
  EXPECT_EQ(tipo.misureIngombro({}), (std::vector<float>(6, 0.0f)));
}

TEST(TipoInfissoBase, ProporzioniEPosizioni) {
  TipoVuoto tipo;
  struct {
    float d, attesoA, attesoB;
  } casi[] = {{40, 80, 40}, {60, 100, 50}};
  for (const auto& c : casi) {
    float a = -1, b = -1;
    // Expected: with d 40, b takes d and a twice it, 80. With d 60, twice would pass 100, so a
    // stops at 100 and b is half of it, 50.
    tipo.adattaRiquadro(2, 1, a, 100, b, c.d);
    EXPECT_FLOAT_EQ(a, c.attesoA) << "d = " << c.d;
    EXPECT_FLOAT_EQ(b, c.attesoB) << "d = " << c.d;
  }
  EXPECT_EQ(tipo.scalaProporzione(0, 5, 10), 0);
  EXPECT_EQ(tipo.scalaProporzione(-2, 5, 10), 0);
  // 10 × 3 / 4 = 7.5; a first argument of 0 or less gives 0 instead of dividing by it.
  EXPECT_FLOAT_EQ(tipo.scalaProporzione(4, 3, 10), 7.5f);

  tipo.nomiPosizioni = {"superiore", "divisorio", "divisorio"};
  // The first of equal names wins, so "divisorio" is 1. An unknown name also gives 0, the same as
  // the first position.
  EXPECT_EQ(tipo.indicePosizione("divisorio"), 1);
  EXPECT_EQ(tipo.indicePosizione("superiore"), 0);
  EXPECT_EQ(tipo.indicePosizione("inesistente"), 0);
}

// Each helper appends primitives to the list passed in; outline strokes carry colour code 10 and
// dimension strokes 11.
TEST(TipoInfissoBase, PrimitiveDegliAiutiDiDisegno) {
  TipoVuoto t;
  struct Caso {
    const char* nome;
    Disegno ottenuto;
    Disegno atteso;
  };
  auto disegna = [](auto funzione) {
    Disegno d;
    funzione(&d);
    return d;
  };
  const Caso casi[] = {
      {"freccia a destra", disegna([&](Disegno* d) { t.aggiungiFreccia(d, 10, 20, 8, true); }),
       {{1, 10, 10, 18, 10, 20}, {1, 10, 10, 20, 18, 20}, {1, 10, 16, 19, 18, 20},
        {1, 10, 16, 21, 18, 20}}},
      {"freccia a sinistra", disegna([&](Disegno* d) { t.aggiungiFreccia(d, 10, 20, 8, false); }),
       {{1, 10, 10, 18, 10, 20}, {1, 10, 10, 20, 2, 20}, {1, 10, 4, 19, 2, 20},
        {1, 10, 4, 21, 2, 20}}},
      {"rombo", disegna([&](Disegno* d) { t.aggiungiRombo(d, 0, 0, 10, 20); }),
       {{1, 10, 0, 10, 5, 0}, {1, 10, 5, 0, 10, 10}, {1, 10, 10, 10, 5, 20},
        {1, 10, 5, 20, 0, 10}}},
      {"apertura a sinistra",
       disegna([&](Disegno* d) { t.aggiungiAperturaLaterale(d, 1, 2, 10, 20, true); }),
       {{1, 10, 11, 2, 1, 12}, {1, 10, 1, 12, 11, 22}}},
      {"apertura a destra",
       disegna([&](Disegno* d) { t.aggiungiAperturaLaterale(d, 1, 2, 10, 20, false); }),
       {{1, 10, 1, 2, 11, 12}, {1, 10, 11, 12, 1, 22}}},
      {"ribalta", disegna([&](Disegno* d) { t.aggiungiAperturaRibalta(d, 1, 2, 10, 20); }),
       {{1, 10, 1, 2, 6, 22}, {1, 10, 6, 22, 11, 2}}},
      {"barra superiore",
       disegna([&](Disegno* d) { t.aggiungiRettangoloBarraSuperiore(d, 10, 20, 30, 5); }),
       {{0, 10, 9, 42, 7, 10}, {0, 10, 10, 20, 5, 30}}},
      {"barra laterale",
       disegna([&](Disegno* d) { t.aggiungiRettangoloBarraLaterale(d, 10, 20, 5, 30); }),
       {{0, 10, 32, 19, 10, 7}, {0, 10, 10, 20, 30, 5}}},
      // "1200" has 4 characters: text width 3 * 4 + 0.5 * 3 = 13.5; "0.5" 10.
      {"quota sopra",
       disegna([&](Disegno* d) { t.aggiungiQuota(d, 0, 40, 100, 50, 2, true, true, 1200, 1); }),
       {{1, 11, 0, 38, 0, 60}, {1, 11, 100, 48, 100, 60}, {1, 11, 0, 55, 100, 55},
        {3, 11, 43.25f, 60, 1200, 0}}},
      {"quota sotto",
       disegna([&](Disegno* d) { t.aggiungiQuota(d, 0, 40, 100, 50, 2, true, false, 1200, 2); }),
       {{1, 11, 0, 42, 0, 20}, {1, 11, 100, 52, 100, 20}, {1, 11, 0, 25, 100, 25},
        {3, 11, 43.25f, 20, 1200, 0}}},
      {"quota a sinistra",
       disegna([&](Disegno* d) { t.aggiungiQuota(d, 30, 0, 20, 100, 2, false, true, 1200, 1); }),
       {{1, 11, 32, 0, 10, 0}, {1, 11, 22, 100, 10, 100}, {1, 11, 15, 0, 15, 100},
        {3, 11, 10, 43.25f, 1200, 90}}},
      {"quota a destra",
       disegna([&](Disegno* d) { t.aggiungiQuota(d, 30, 0, 20, 100, 2, false, false, 0.5f, 1); }),
       {{1, 11, 28, 0, 40, 0}, {1, 11, 18, 100, 40, 100}, {1, 11, 35, 0, 35, 100},
        {3, 11, 40, 45, 0.5f, 90}}},
  };
  // In the dimension cases the number is centred on the measured side: (100 - 13.5) / 2 = 43.25
  // for 1200 and (100 - 10) / 2 = 45 for 0.5.
  for (const auto& c : casi) EXPECT_EQ(c.ottenuto, c.atteso) << c.nome;
  // The width is 3 per character plus 0.5 between characters, so "1200" gives 12 + 1.5 = 13.5.
  EXPECT_FLOAT_EQ(larghezzaTestoQuota(1200), 13.5f);
  // The 11 characters give 33 + 10 × 0.5 = 38.
  EXPECT_FLOAT_EQ(larghezzaTestoQuota(1234567), 3 * 11 + 5.0f);  // "1.23457e+06"
}

// ---------------------------------------------------------------------------
// The sample plug-ins.

struct Campione {
  const char* libreria;
  const char* nomeVisualizzato;
  int anteMinime, anteMassime;
  const char* vetro;
};
const Campione CAMPIONI[] = {{"finestra", "Finestra", 1, 4, "vetro"},
                             {"porta", "Porta", 1, 2, "pannello"}};

TEST(PluginCampione, DescrizioneDelTipo) {
  for (const Campione& c : CAMPIONI) {
    SCOPED_TRACE(c.libreria);
    const FabbricaTipoInfisso crea = fabbrica(c.libreria);
    ASSERT_NE(crea, nullptr);
    // Even without an owner, the probe must describe its type fully.
    TipoInfisso* sonda = crea(nullptr);  // a probe has no owner
    ASSERT_NE(sonda, nullptr);
    EXPECT_EQ(sonda->nomeTipo(), c.libreria);
    EXPECT_EQ(sonda->nomeVisualizzato(), c.nomeVisualizzato);
    EXPECT_EQ(sonda->anteMinime(), c.anteMinime);
    EXPECT_EQ(sonda->anteMassime(), c.anteMassime);
    EXPECT_EQ(sonda->posizioniVetro(), std::vector<std::string>{c.vetro});

    const auto misureTipo = sonda->misureTipo();
    ASSERT_EQ(misureTipo.size(), 2u);
    EXPECT_EQ(misureTipo[0].nome, "altezza");
    EXPECT_EQ(misureTipo[1].nome, "larghezza");
    EXPECT_EQ(misureTipo[0].UM, "mm");
    EXPECT_EQ(misureTipo[1].UM, "mm");

    // The node positions are described alike by every list, and "divisorio"
    // holds one node fewer than the sashes.
    const auto posizioni = sonda->posizioniNodi();
    const auto formule = sonda->formuleNumeroNodi();
    const auto ammessi = sonda->tipiNodoAmmessi();
    ASSERT_FALSE(posizioni.empty());
    EXPECT_EQ(formule.size(), posizioni.size());
    EXPECT_EQ(sonda->formuleConteggioAusiliarie().size(), posizioni.size());
    EXPECT_EQ(ammessi.size(), posizioni.size());
    EXPECT_EQ(sonda->misurePosizioniPredefinite().size(), posizioni.size());
    // indicePosizione gives 0 for an unknown name, so the assert checks the name at that index
    // rather than trusting the index.
    const int divisorio = sonda->indicePosizione("divisorio");
    ASSERT_EQ(posizioni[divisorio], "divisorio");
    EXPECT_EQ(formule[divisorio], "ante-1");
    for (size_t p = 0; p < posizioni.size(); ++p) {
      // Node-count formulas are "ante", "ante-1" or a whole number, and allowed node types are
      // numbered 0 to 21.
      EXPECT_TRUE(formule[p] == "ante" || formule[p] == "ante-1" || isIntero(formule[p]));
      EXPECT_FALSE(ammessi[p].empty()) << posizioni[p];
      for (int k : ammessi[p]) EXPECT_TRUE(k >= 0 && k <= 21) << posizioni[p];
    }
    // Asked again, the same answers.
    EXPECT_EQ(sonda->posizioniNodi(), posizioni);
    EXPECT_EQ(sonda->tipiNodoAmmessi(), ammessi);
  }
}

TEST(PluginCampione, MisureSuperficieEPezzi) {
  for (const Campione& c : CAMPIONI) {
    SCOPED_TRACE(c.libreria);
    const FabbricaTipoInfisso crea = fabbrica(c.libreria);
    ASSERT_NE(crea, nullptr);
    TipoInfisso* tipo = crea(nullptr);
    const auto m = misure(2100, 900);
    EXPECT_EQ(tipo->altezza(m), 2100);
    EXPECT_EQ(tipo->larghezza(m), 900);
    // 2100 × 900 mm² = 1 890 000 mm² = 1.89 m².
    EXPECT_FLOAT_EQ(tipo->superficie(m), 1.89f);  // m2
    EXPECT_EQ(tipo->misureIngombro(m), (std::vector<float>{2100, 2100, 900, 900, 2100, 2100}));
    // Measures are found by name, whatever their order.
    const std::vector<classMisura> invertite = {{"larghezza", 900, "mm"}, {"altezza", 2100, "mm"}};
    // Unlike the base class's misureIngombro, the plug-ins are expected to find measures by name.
    EXPECT_EQ(tipo->altezza(invertite), 2100);
    EXPECT_FLOAT_EQ(tipo->superficie(invertite), 1.89f);
    EXPECT_TRUE(std::isnan(tipo->superficie({})));

    const int superiore = tipo->indicePosizione("superiore");
    const int laterale = tipo->indicePosizione("laterale");
    // The top frame piece takes the width, 900, and a side piece takes the height, 2100.
    EXPECT_EQ(tipo->lunghezzaPezzoTelaio(superiore, 0, m, false, false, 4, 15), 900);
    EXPECT_EQ(tipo->lunghezzaPezzoTelaio(laterale, 1, m, false, false, 4, 15), 2100);

    // One top rail per sash, all alike, narrower together than the window.
    for (int ante = c.anteMinime; ante <= c.anteMassime; ++ante) {
      // An owner with the sash count is needed here: the pieces are expected one per sash.
      InfissoDiProva infisso(crea, ante);
      const auto pezzi =
          infisso.tipo->lunghezzePezzi(superiore, 0, m, 0, 0, 0, false, false, false);
      ASSERT_EQ(pezzi.size(), static_cast<size_t>(ante));
      float somma = 0;
      for (float l : pezzi) {
        EXPECT_EQ(l, pezzi[0]);
        somma += l;
      }
      EXPECT_GT(somma, 0);
      EXPECT_LT(somma, 900);
    }
    // With no measures there are no pieces.
    EXPECT_TRUE(tipo->lunghezzePezzi(superiore, 0, {}, 0, 0, 0, false, false, false).empty());
  }
}

// Every primitive must be a known kind of the right length and lie in the box from (0, 0) to
// (riquadroW, altezzaDisegno), with 0.01 of slack for float rounding.
TEST(PluginCampione, IlDisegnoStaNelRiquadro) {
  struct Caso {
    const char* libreria;
    int ante;
    float altezza, larghezza, riquadroW, riquadroH;
    bool conQuote;
    const char* apertura;
    bool ribalta;
  } casi[] = {
      {"finestra", 1, 1400, 1200, 150, 160, true, "verso sinistra", false},
      {"finestra", 2, 1400, 1200, 150, 160, true, "verso destra", true},
      {"finestra", 3, 1500, 2400, 150, 120, true, "", false},
      {"finestra", 4, 600, 3600, 150, 160, true, "", true},
      {"finestra", 2, 1400, 1200, 80, 90, false, "", true},
      {"finestra", 1, 2400, 300, 150, 160, true, "verso destra", false},
      {"finestra", 1, 400, 400, 40, 40, true, "", false},
      {"porta", 1, 2100, 900, 150, 160, true, "verso sinistra", false},
      {"porta", 2, 2200, 1400, 150, 120, true, "", false},
      {"porta", 2, 2100, 1600, 80, 90, false, "", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.libreria) + " " + std::to_string(c.ante) + " ante " +
                 std::to_string(c.riquadroW) + "x" + std::to_string(c.riquadroH));
    const FabbricaTipoInfisso crea = fabbrica(c.libreria);
    ASSERT_NE(crea, nullptr);
    InfissoDiProva infisso(crea, c.ante);
    float altezzaDisegno = 0;
    const Disegno d =
        infisso.tipo->disegno(misure(c.altezza, c.larghezza), c.riquadroW, c.riquadroH,
                              &altezzaDisegno, c.conQuote, 0, 1, c.apertura, c.ribalta);
    ASSERT_FALSE(d.empty());
    // altezzaDisegno is an output: the height the drawing actually uses, positive and at most
    // riquadroH.
    EXPECT_GT(altezzaDisegno, 0);
    EXPECT_LE(altezzaDisegno, c.riquadroH);
    for (const auto& p : d) {
      float e[4];
      ASSERT_TRUE(estensione(p, e)) << "primitive of kind " << p[0] << ", " << p.size() << " values";
      EXPECT_GE(e[0], -0.01f) << p[0];
      EXPECT_GE(e[1], -0.01f) << p[0];
      EXPECT_LE(e[2], c.riquadroW + 0.01f) << p[0];
      EXPECT_LE(e[3], altezzaDisegno + 0.01f) << p[0];
    }
    // Dimensions, in the full layout only: the width below the outline (what
    // is drawn in black) and the height left of it, drawn in strokes of the
    // dimension colour, figures and arrows at least 7 points across; no
    // number primitive, which the documents print at 5 points.
    EXPECT_EQ(conta(d, 3), 0);
    auto unisci = [](float g[4], const float e[4]) {
      for (int k = 0; k < 2; ++k) g[k] = std::min(g[k], e[k]), g[k + 2] = std::max(g[k + 2], e[k + 2]);
    };
    float contorno[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    float sotto[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    float sinistra[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const auto& p : d) {
      float e[4];
      // Outline primitives are those with colour code 10; their joint box is the reference for
      // placing every other primitive.
      if (p[1] == 10 && estensione(p, e)) unisci(contorno, e);
    }
    int tratti = 0;
    for (const auto& p : d) {
      if (p[1] == 10) continue;
      ASSERT_EQ(p[0], 1) << "dimensions are strokes";
      ++tratti;
      float e[4];
      estensione(p, e);
      // With y upwards, a stroke whose top is at or under the outline's bottom goes in sotto. One
      // whose right edge is at or left of the outline's left edge goes in sinistra. Any other
      // stroke fails.
      float* gruppo = e[3] <= contorno[1] + 0.01f ? sotto : e[2] <= contorno[0] + 0.01f ? sinistra : nullptr;
      ASSERT_NE(gruppo, nullptr) << "a dimension stroke over the outline";
      unisci(gruppo, e);
    }
    // Only with dimensions and a box at least 150 wide: each group must be at least 11 deep and
    // span 99% of the outline side it measures, and there must be more than 22 strokes.
    if (c.conQuote && c.riquadroW >= 150) {
      EXPECT_GE(sotto[3] - sotto[1], 7 + 4);
      EXPECT_GE(sotto[2] - sotto[0], 0.99f * (contorno[2] - contorno[0]));
      EXPECT_GE(sinistra[2] - sinistra[0], 7 + 4);
      EXPECT_GE(sinistra[3] - sinistra[1], 0.99f * (contorno[3] - contorno[1]));
      // Each figure takes more than one stroke.
      EXPECT_GT(tratti, 6 + 4 * 2 + 8);
    }
    if (!c.conQuote) {
      // Without dimensions, only outline primitives may remain.
      EXPECT_EQ(tratti, 0);
    }
  }

  // Without an owner (a probe) the drawing has the smallest sash count; with
  // more sashes there is more to draw.
  for (const Campione& c : CAMPIONI) {
    const FabbricaTipoInfisso crea = fabbrica(c.libreria);
    ASSERT_NE(crea, nullptr);
    float altezzaDisegno = 0;
    const Disegno sonda =
        crea(nullptr)->disegno(misure(1400, 1200), 150, 160, &altezzaDisegno, true, 0, 1, "", false);
    EXPECT_GT(altezzaDisegno, 0) << c.libreria;
    InfissoDiProva minimo(crea, c.anteMinime), massimo(crea, c.anteMassime);
    const Disegno dMinimo =
        minimo.tipo->disegno(misure(1400, 1200), 150, 160, nullptr, true, 0, 1, "", false);
    const Disegno dMassimo =
        massimo.tipo->disegno(misure(1400, 1200), 150, 160, nullptr, true, 0, 1, "", false);
    EXPECT_EQ(sonda, dMinimo) << c.libreria;
    EXPECT_GT(conta(dMassimo, 0), conta(dMinimo, 0)) << c.libreria;
  }

  // Measures that make no window: nothing drawn, no height.
  const FabbricaTipoInfisso crea = fabbrica("finestra");
  ASSERT_NE(crea, nullptr);
  // Starting at 5 shows that the call resets the height to 0 when the height measure is zero.
  float altezzaDisegno = 5;
  EXPECT_TRUE(crea(nullptr)->disegno(misure(0, 1200), 150, 160, &altezzaDisegno, true, 0, 1, "",
                                     false).empty());
  EXPECT_EQ(altezzaDisegno, 0);
}

// ---------------------------------------------------------------------------
// A picture of a drawing for a person to look at.

namespace {

// Drawing text with Qt needs an application object. "offscreen" is chosen only when no platform is
// already set, so the test runs without a display.
QGuiApplication& applicazioneGrafica() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // argc and argv are static because QGuiApplication keeps references to them for its whole life.
  static int argc = 1;
  static char nome[] = "test_app";
  static char* argv[] = {nome, nullptr};
  // An application object made elsewhere is reused instead of creating a second one.
  if (auto* esistente = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return *esistente;
  // Made on the first call that finds none, and never deleted.
  static QGuiApplication* applicazione = new QGuiApplication(argc, argv);
  return *applicazione;
}

// Draws the primitives as the documents do, scale pixels per point, y upwards
// from the bottom of the picture.
QImage immagineDelDisegno(const Disegno& d, float larghezza, float altezza, float scala) {
  // The size in pixels is the drawing size times scala, cut to whole pixels.
  QImage immagine(static_cast<int>(larghezza * scala), static_cast<int>(altezza * scala),
                  QImage::Format_RGB32);
  immagine.fill(Qt::white);
  QPainter pittore(&immagine);
  pittore.setRenderHint(QPainter::Antialiasing);
  // Moving the origin to the bottom and scaling y by -scala makes y run upwards, as the primitives
  // assume.
  pittore.translate(0, altezza * scala);
  pittore.scale(scala, -scala);
  const QColor evidenza = QColor::fromRgbF(1, 0, 0.2f);
  for (const auto& p : d) {
    const int tipo = static_cast<int>(p[0]);
    // Colour code 10 draws black and everything else red, except lines with colour code 12, which
    // are drawn white.
    QColor colore = p[1] == 10 ? QColor(Qt::black) : evidenza;
    if (tipo == 1 && p[1] == 12) colore = Qt::white;
    pittore.setPen(QPen(colore, 0.3));
    // A white brush fills rectangles, polygons, ellipses and chords, so a filled shape drawn later
    // hides whatever lies beneath it.
    pittore.setBrush(Qt::white);
    switch (tipo) {
      case 0:
        pittore.drawRect(QRectF(p[2], p[3], p[4], p[5]));
        break;
      case 1:
        pittore.drawLine(QPointF(p[2], p[3]), QPointF(p[4], p[5]));
        break;
      case 3: {
        pittore.save();
        pittore.translate(p[2], p[3]);
        pittore.rotate(-p[5]);  // counter-clockwise with y upwards
        // Flips y back locally so the glyphs are not mirrored.
        pittore.scale(1, -1);
        QFont carattere("Helvetica");
        carattere.setPixelSize(5);
        pittore.setFont(carattere);
        pittore.setPen(colore);
        pittore.drawText(QPointF(0, 0),
                         QString::fromStdString(piattaforma::cp1252InUtf8(floatToString(p[4]))));
        pittore.restore();
        break;
      }
      case 4: {
        QPolygonF poligono;
        for (size_t k = 2; k + 1 < p.size() - 1; k += 2) poligono << QPointF(p[k], p[k + 1]);
        pittore.drawPolygon(poligono);
        break;
      }
      case 6:
        pittore.drawEllipse(QPointF(p[2], p[3]), p[4], p[5]);
        break;
      case 7:
        // Qt takes angles in sixteenths of a degree and a span rather than an end angle, hence
        // (p[6] - p[5]) * 16.
        pittore.drawChord(QRectF(p[2] - p[4], p[3] - p[4], 2 * p[4], 2 * p[4]),
                          static_cast<int>(p[5] * 16), static_cast<int>((p[6] - p[5]) * 16));
        break;
      default:
        break;
    }
  }
  return immagine;
}

}  // namespace

// Saves two drawings as PNG files in the build folder for a person to look at, then reads each
// back and counts its pixels.
TEST(PluginCampione, DisegniInPng) {
  applicazioneGrafica();
  struct {
    const char* libreria;
    int ante;
    float altezza, larghezza;
    const char* file;
  } casi[] = {{"finestra", 2, 1400, 1200, "finestra_2_ante.png"},
              {"porta", 2, 2100, 1400, "porta_2_ante.png"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.file);
    const FabbricaTipoInfisso crea = fabbrica(c.libreria);
    ASSERT_NE(crea, nullptr);
    InfissoDiProva infisso(crea, c.ante);
    float altezzaDisegno = 0;
    const Disegno d = infisso.tipo->disegno(misure(c.altezza, c.larghezza), 150, 160,
                                            &altezzaDisegno, true, 0, 1, "verso destra", true);
    ASSERT_GT(altezzaDisegno, 0);
    // At 4 pixels per point, the 150-point-wide box becomes a 600-pixel-wide image.
    const QImage immagine = immagineDelDisegno(d, 150, altezzaDisegno, 4);
    const QString percorso = QString::fromUtf8(VELTARO_BINARY_DIR) + "/" + c.file;
    ASSERT_TRUE(immagine.save(percorso, "PNG"));

    QImage letta(percorso);
    ASSERT_FALSE(letta.isNull());
    EXPECT_EQ(letta.size(), immagine.size());
    int scuri = 0, rossi = 0;
    for (int y = 0; y < letta.height(); ++y)
      for (int x = 0; x < letta.width(); ++x) {
        const QColor colore = letta.pixelColor(x, y);
        // Dark pixels come from the black outline. Strongly red pixels with little green come from
        // the dimension colour (1, 0, 0.2).
        if (colore.red() < 80 && colore.green() < 80 && colore.blue() < 80) ++scuri;
        if (colore.red() > 200 && colore.green() < 120) ++rossi;  // the dimensions
      }
    EXPECT_GT(scuri, 500);
    EXPECT_GT(rossi, 50);
  }
}
