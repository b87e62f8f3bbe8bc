#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>
#include <vector>

#include "ambienteFinestre.h"
#include "platform/gui/disposizioneRighe.h"

using piattaforma::DisposizioneRighe;

namespace {

// One item of a placement: its size, or a forced new row.
struct Voce {
  int larghezza;
  int altezza;
  bool nuovaRiga;
};
Voce V(int l, int a) { return {l, a, false}; }
const Voce A_CAPO{0, 0, true};

struct CasoRighe {
  const char* nome;
  int pannello, x0, y0, spazioVoci, spazioRighe;
  std::vector<Voce> voci;
  std::vector<QRect> attese;  // one per sized item
};

}  // namespace

TEST(DisposizioneRighe, CelleInRighe) {
  const std::vector<CasoRighe> casi = {
      // The list panel: label, drop-down list, forced new row, tree.
      {"lista", 300, 4, 10, 4, 10,
       {V(130, 20), V(300 - 154, 20), A_CAPO, V(280, 230)},
       {{4, 10, 130, 20}, {138, 10, 146, 20}, {4, 40, 280, 230}}},
      // The editing card: a row is as tall as its tallest item.
      {"scheda", 700, 10, 10, 10, 10,
       {V(10, 10), A_CAPO, V(500, 20), A_CAPO, V(100, 20), V(390, 25), A_CAPO, V(120, 20)},
       {{10, 10, 10, 10}, {10, 30, 500, 20}, {10, 60, 100, 20}, {120, 60, 390, 25}, {10, 95, 120, 20}}},
      // Right edge exactly one gap from the panel's edge stays; one pixel
      // more wraps.
      {"bordo", 100, 4, 4, 4, 4,
       {V(40, 20), V(48, 10), V(1, 10)},
       {{4, 4, 40, 20}, {48, 4, 48, 10}, {4, 28, 1, 10}}},
      // An item wider than the panel never wraps; the next one does.
      {"troppo largo", 100, 4, 4, 4, 4,
       {V(20, 20), V(150, 20), V(20, 20)},
       {{4, 4, 20, 20}, {28, 4, 150, 20}, {4, 28, 20, 20}}},
      // Forced new rows at the start or twice in a row add no empty row.
      {"righe vuote", 200, 10, 10, 10, 10,
       {A_CAPO, V(50, 20), A_CAPO, A_CAPO, V(50, 20)},
       {{10, 10, 50, 20}, {10, 40, 50, 20}}},
  };
  for (const auto& c : casi) {
    DisposizioneRighe d(c.pannello, c.x0, c.y0, c.spazioVoci, c.spazioRighe);
    std::vector<QRect> celle;
    for (const auto& v : c.voci) {
      if (v.nuovaRiga)
        d.nuovaRiga();
      else
        celle.push_back(d.cella(v.larghezza, v.altezza));
    }
    EXPECT_EQ(celle, c.attese) << c.nome;
  }
}

TEST(DisposizioneRighe, ControlloPiuAltoESpostatoDellaCella) {
  applicazioneQt();
  QWidget pannello;
  pannello.resize(600, 400);
  auto* etichetta = new QWidget(&pannello);
  auto* combo = new QComboBox(&pannello);
  auto* campo = new QWidget(&pannello);
  DisposizioneRighe d(600, 4, 4, 4, 4);
  d.colloca(etichetta, 100, 20, 0, 10);
  d.colloca(combo, 396, 20, 250);
  d.nuovaRiga();
  d.colloca(campo, 200, 20);
  // The window may be taller than its cell and moved right of it; the row
  // keeps the cell.
  EXPECT_EQ(etichetta->geometry(), QRect(14, 4, 100, 20));
  EXPECT_EQ(combo->geometry(), QRect(108, 4, 396, 250));
  EXPECT_EQ(campo->geometry(), QRect(4, 28, 200, 20));
  EXPECT_EQ(d.fondo(), 48);
  EXPECT_EQ(d.yProssimaRiga(), 52);
}
