#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "catalogues/catalogoProva.h"
#include "catalogues/classLegno.h"

using Sezioni = std::vector<std::vector<int>>;

TEST(Legni, NuovoLegno) {
  CatalogoProva c;
  classLegno legno(c.a);
  EXPECT_EQ(legno.nome, "Legno1");
  EXPECT_EQ(legno.tipo, -2);
  EXPECT_EQ(legno.lista, "Standard");
  EXPECT_TRUE(legno.sezioni.empty());
  EXPECT_EQ(legno.idLegacy, "");
  // Without an owner catalogue the wood translates through the application's
  // model.
  classLegno staccato(nullptr);
  EXPECT_EQ(staccato.nome, "Legno1");
}

TEST(Legni, SezioneAdatta) {
  struct Caso {
    Sezioni sezioni;
    int spessore, misura;
    int atteso;
  };
  const std::vector<Caso> casi = {
      {{}, 40, 80, -1},
      {{{50, 100}, {60, 110}}, 40, 80, 0},
      {{{50, 100}, {60, 90}}, 40, 80, 1},
      {{{50, 100}, {40, 120}}, 40, 80, 1},
      {{{50, 100}, {50, 100}}, 40, 80, 1},
      {{{40, 80}}, 40, 80, 0},
      {{{39, 200}, {200, 79}}, 40, 80, -1},
      // The result is not always the smallest fitting section.
      {{{45, 90}, {70, 200}, {60, 85}}, 40, 80, 2},
      {{{30, 30}, {50, 100, 7}, {20, 20}}, 40, 80, 1},
      // A section without a second value never fits.
      {{{90}}, 40, 80, -1},
  };
  CatalogoProva c;
  for (const Caso& caso : casi) {
    classLegno legno(c.a);
    legno.sezioni = caso.sezioni;
    EXPECT_EQ(legno.sezioneAdatta(caso.spessore, caso.misura), caso.atteso);
  }
}

TEST(Legni, PrezzoSezione) {
  struct Caso {
    Sezioni sezioni;
    int costo;
    float spessore, misura;
    int atteso;
  };
  const std::vector<Caso> casi = {
      {{}, 300, 40, 80, 300},
      {{{40, 80, 500}, {50, 100, 700}}, 300, 40, 80, 500},
      {{{40, 80, 500}, {50, 100, 700}}, 300, 45, 80, 700},
      // 39.5 asks for thickness 40, which the section of 39 cannot give.
      {{{39, 80, 400}}, 900, 39.5f, 80, 900},
      {{{39, 80, 400}}, 900, 39.4f, 80, 400},
      // -0.5 asks for thickness -1.
      {{{-1, 0, 100}}, 900, -0.5f, 0, 100},
      // No section fits: the highest of the cost and the section prices.
      {{{10, 10, 700}, {20, 20, 800}}, 300, 50, 50, 800},
      {{{10, 10, 700}, {20, 20, 800}}, 900, 50, 50, 900},
      // The chosen section has no price: the same fallback.
      {{{40, 80}, {10, 10, 600}}, 300, 40, 80, 600},
  };
  CatalogoProva c;
  for (size_t i = 0; i < casi.size(); ++i) {
    classLegno legno(c.a);
    legno.sezioni = casi[i].sezioni;
    legno.costo = casi[i].costo;
    EXPECT_EQ(legno.prezzoSezione(casi[i].spessore, casi[i].misura), casi[i].atteso) << "caso " << i;
  }
}

TEST(Legni, NomiECodiciDiDurezza) {
  CatalogoProva c;
  struct Caso {
    int tipo;
    std::string nome;
  };
  // The fixture translates tenero, duro and semiDuro but not moltoTenero.
  const std::vector<Caso> nomi = {{-1, "Tenero"}, {-2, "Duro"}, {-4, "moltoTenero"}, {-5, "Semi duro"},
                                  {-3, ""},       {0, ""},      {1, ""}};
  for (const Caso& caso : nomi) EXPECT_EQ(nomeTipoLegno(caso.tipo), caso.nome) << caso.tipo;
  const std::vector<Caso> codici = {{-1, "Tenero"}, {-2, "Duro"},    {-4, "moltoTenero"}, {-5, "Semi duro"},
                                    {0, "metallo"}, {0, "tenero"},   {0, "duro"},         {0, ""}};
  for (const Caso& caso : codici) EXPECT_EQ(tipoLegnoDaNome(caso.nome), caso.tipo) << caso.nome;
}

TEST(Legni, CercaLegno) {
  CatalogoProva c;
  c.a->nuovoLegno();
  c.a->nuovoLegno();
  c.a->nuovoLegno();
  c.a->legni[0]->id = "LeSt1";
  c.a->legni[1]->id = "LeSt2";
  c.a->legni[2]->id = "LeSt1";
  c.a->legni[2]->costo = 50;

  struct Caso {
    std::string id, nome;
    std::string nomeAtteso;
    int tipo;
  };
  const std::vector<Caso> segnaposti = {
      {"metallo", "Ferro", "metallo senza taglio termico", -3},
      {"tenero", "Abete", "Abete", -1},
      {"moltoTenero", "Balsa", "Balsa", -4},
      {"semiDuro", "Pino", "Pino", -5},
      {"duro", "Rovere", "Rovere", -2},
      {"LeSt9", "Noce", "Noce", -2},
      {"Tenero", "", "", -2},
  };
  for (const Caso& caso : segnaposti) {
    classLegno* l = c.t.cercaLegno(caso.id, caso.nome);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->nome, caso.nomeAtteso) << caso.id;
    EXPECT_EQ(l->tipo, caso.tipo) << caso.id;
    EXPECT_EQ(l->costo, 0);
    EXPECT_EQ(l->anagrafica, c.a);
  }
  // Placeholders join no list.
  EXPECT_EQ(c.a->legni.size(), 3u);
  // The last wood with the id.
  EXPECT_EQ(c.t.cercaLegno("LeSt1", "x"), c.a->legni[2]);
  EXPECT_EQ(c.t.cercaLegno("LeSt2", "x"), c.a->legni[1]);
}
