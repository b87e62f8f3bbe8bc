// Frame transmittance of a node: the computed value, the record chosen for a
// wood, its transfer to the node's measure and the records taken over from
// the node type of a blocked family.
#include <gtest/gtest.h>

#include <vector>

#include "catalogues/classLegno.h"
#include "nodes/nodiProva.h"

namespace {

classValoreTrasmittanza record(std::vector<std::string> legni, float valore, int metodo = 1) {
  classValoreTrasmittanza r;
  r.legni = std::move(legni);
  r.valore = valore;
  r.metodo = metodo;
  return r;
}

void aggiungiLegno(NodiProva& p, const std::string& id, int tipo) {
  classLegno* l = new classLegno(p.accessori);
  l->id = id;
  l->tipo = tipo;
  p.accessori->legni.push_back(l);
}

}  // namespace

TEST(Trasmittanza, TelaioCalcolato) {
  struct Caso {
    const char* descrizione;
    int tipo;
    float anta, telaio;
    const char* legno;
    float atteso;
  };
  const std::vector<Caso> casi = {
      {"soft 68", 1, 68, 68, "tenero", 1.8f},       // u = 1.7984
      {"hard 68", 1, 68, 68, "duro", 2.1f},         // u = 2.1233
      {"mean 84", 1, 92, 76, "tenero", 1.6f},       // u = 1.6273
      {"soft 200", 1, 200, 200, "tenero", 0.92f},   // u = 0.919: two decimals
      {"soft 190", 1, 190, 190, "tenero", 0.96f},   // u = 0.9561
      {"soft 170", 1, 170, 170, "tenero", 1.0f},    // u = 1.0387: one decimal
      {"hard 236", 1, 236, 236, "duro", 0.99f},     // u = 0.9909
      {"hard 220", 1, 220, 220, "duro", 1.0f},      // u = 1.0015
      {"metal", 1, 68, 68, "metallo", 5.9f},
      {"metal without sections", 8, 0, 0, "metallo", 5.9f},
      {"semi-hard is hard", 1, 68, 68, "semiDuro", 2.1f},
      {"very soft is soft", 1, 68, 68, "moltoTenero", 1.8f},
      {"soft wood of the list", 1, 68, 68, "LeSt1", 1.8f},
      {"very soft wood of the list", 1, 68, 68, "LeSt2", 1.8f},
      {"semi-hard wood of the list", 1, 68, 68, "LeSt3", 2.1f},
      {"unknown wood is hard", 1, 68, 68, "LeZZ", 2.1f},
      {"two sashes", 2, 68, 10, "tenero", 1.8f},
      {"frame only", 5, 10, 68, "duro", 2.1f},
      {"sash and frame differ", 11, 60, 76, "duro", 2.1f},  // t = 68
      {"no sash and no frame", 8, 68, 68, "tenero", 0},
      {"kind out of range", 30, 68, 68, "duro", 0},
  };
  NodiProva p;
  aggiungiLegno(p, "LeSt1", -1);
  aggiungiLegno(p, "LeSt2", -4);
  aggiungiLegno(p, "LeSt3", -5);
  for (const Caso& c : casi) {
    classNodo* n = p.nodo("standard", c.tipo);
    n->spessore_anta = c.anta;
    n->spessore_telaio = c.telaio;
    EXPECT_FLOAT_EQ(n->trasmittanzaTelaio(c.legno), c.atteso) << c.descrizione;
  }

  // A record with a method other than 0 gives its value; a very soft or
  // semi-hard record without value gives the soft or hard one.
  classNodo* n = p.nodo("standard", 1);
  n->spessore_anta = n->spessore_telaio = 68;
  n->trasmittanzaDuro = record({"duro"}, 1.4f);
  EXPECT_FLOAT_EQ(n->trasmittanzaTelaio("duro"), 1.4f);
  EXPECT_FLOAT_EQ(n->trasmittanzaTelaio("semiDuro"), 1.4f);
  EXPECT_FLOAT_EQ(n->trasmittanzaTelaio("LeZZ"), 1.4f);
  EXPECT_FLOAT_EQ(n->trasmittanzaTelaio("tenero"), 1.8f);
  EXPECT_FLOAT_EQ(n->trasmittanzaTelaio("metallo"), 5.9f);
  EXPECT_EQ(n->metodoTrasmittanza("duro"), 1);
  EXPECT_EQ(n->metodoTrasmittanza("tenero"), 0);
}

TEST(Trasmittanza, RecordPerLegno) {
  NodiProva p;
  aggiungiLegno(p, "LeSt2", -4);
  classNodo* n = p.nodo("standard", 1);
  n->trasmittanzaTenero = record({"tenero"}, 1.5f);
  n->trasmittanzaTenero.lab = "Lab T";
  n->trasmittanzaDuro = record({"duro"}, 1.7f);
  struct Caso {
    const char* legno;
    float atteso;
  };
  auto verifica = [&](const std::vector<Caso>& casi) {
    for (const Caso& c : casi) EXPECT_FLOAT_EQ(n->valoreTrasmittanza(c.legno).valore, c.atteso) << c.legno;
  };
  // Very soft and semi-hard records with value 0 fall back.
  verifica({{"tenero", 1.5f}, {"moltoTenero", 1.5f}, {"LeSt2", 1.5f}, {"semiDuro", 1.7f}, {"duro", 1.7f},
            {"LeZZ", 1.7f}});
  EXPECT_EQ(n->laboratorioTrasmittanza("moltoTenero"), "Lab T");
  n->trasmittanzaMoltoTenero = record({"moltoTenero"}, 1.2f);
  n->trasmittanzaSemiDuro = record({"semiDuro"}, 1.6f);
  verifica({{"moltoTenero", 1.2f}, {"LeSt2", 1.2f}, {"semiDuro", 1.6f}});
  // A further record that lists the wood's id wins; the first one that lists
  // it counts.
  n->trasmittanzeAltriLegni = {record({"LeAA", "LeSt2"}, 1.1f), record({"LeSt2"}, 1.0f)};
  verifica({{"LeSt2", 1.1f}, {"moltoTenero", 1.2f}, {"LeAA", 1.1f}});
  // A further record may name a class word too.
  n->trasmittanzeAltriLegni.push_back(record({"duro"}, 0.9f));
  verifica({{"duro", 0.9f}, {"semiDuro", 1.6f}});
}

TEST(Trasmittanza, Trasferimento) {
  NodiProva p;
  classTipoNodo t = tipoNodoDi(1);
  t.aumentoTTSeRimpicciolito = 0.1f;
  t.aumentoTTSeIngrandito = 0.3f;
  p.famiglia("B", true, {t}).responsabileEstensioni = "Istituto";
  p.famiglia("A", false);
  struct Caso {
    const char* lista;
    float misuraTotale;
    float valore;
    const char* lab;
  };
  const std::vector<Caso> casi = {
      {"B", 78, 1.5f, "Lab (esteso da Istituto)"},
      {"B", 70, 1.4f, "Lab"},
      {"B", 60, 1.7f, "Lab (esteso da Istituto)"},
      {"A", 78, 1.4f, "Lab"},
      {"nessuna", 78, 1.4f, "Lab"},
  };
  for (const Caso& c : casi) {
    classNodo* n = p.nodo(c.lista, 0);
    n->valoreMisura = 70;
    n->trasmittanzaTenero = record({"tenero"}, 1.4f);
    n->trasmittanzaTenero.lab = "Lab";
    n->trasmittanzaTenero.misuraTotale = c.misuraTotale;
    for (int volta = 0; volta < 2; ++volta) {
      const classValoreTrasmittanza v = n->valoreTrasmittanza("tenero");
      EXPECT_FLOAT_EQ(v.valore, c.valore) << c.lista << c.misuraTotale;
      EXPECT_EQ(v.lab, c.lab) << c.lista << c.misuraTotale;
      EXPECT_EQ(n->laboratorioTrasmittanza("tenero"), c.lab);
    }
    // The node's own record is never changed.
    EXPECT_FLOAT_EQ(n->trasmittanzaTenero.valore, 1.4f);
    EXPECT_EQ(n->trasmittanzaTenero.lab, "Lab");
  }
  // A transferred value with a method is what the frame value gives.
  classNodo* n = p.nodo("B", 0);
  n->valoreMisura = 70;
  n->trasmittanzaDuro = record({"duro"}, 2.0f);
  n->trasmittanzaDuro.misuraTotale = 80;
  EXPECT_FLOAT_EQ(n->trasmittanzaTelaio("duro"), 2.1f);
}

TEST(Trasmittanza, ValoriDalTipoNodo) {
  NodiProva p;
  classTipoNodo t = tipoNodoDi(1);
  t.disegno = "tipo.bmp";
  auto provato = [](std::vector<std::string> legni, float valore, float anta, float telaio) {
    classValoreTrasmittanza r = record(std::move(legni), valore);
    r.spessore_anta = anta;
    r.spessore_telaio = telaio;
    return r;
  };
  classValoreTrasmittanza esatto = provato({"duro"}, 1.6f, 68, 78);
  esatto.misura_anta = 60;
  esatto.misura_telaio = 50;
  t.trasmittanze = {
      provato({"tenero"}, 1.4f, 68, 68),
      provato({"tenero"}, 1.3f, 60, 78),
      provato({"tenero"}, 1.0f, 80, 68),  // sash thicker than the node's: ignored
      provato({"tenero"}, 0.9f, 68, 90),  // frame thicker than the node's: ignored
      provato({"tenero"}, 1.35f, 68, 68), // does not improve: passed over
      esatto,
      provato({"semiDuro"}, 1.5f, 0, 0),
      provato({"LeA", "LeB"}, 1.5f, 68, 68),
      provato({"LeA", "LeB"}, 1.2f, 60, 60),
      provato({"LeA", "LeB"}, 1.25f, 60, 60),
      provato({"LeB", "LeA"}, 1.1f, 60, 60),
      provato({"LeC"}, 0, 60, 60),
  };
  p.famiglia("B", true, {tipoNodoDi(2), t});
  classNodo* n = p.nodo();
  // The given records, further records and drawing are replaced.
  n->impostaDatiNodo("N", 1, "", "B", record({"tenero"}, 9), record({"duro"}, 9), record({"moltoTenero"}, 9), {},
                     0, false, 0, "mio.bmp", 68, 78, 0, 60, 0, 50, 0, {}, 1, {record({"LeX"}, 9)}, {}, {}, {}, {},
                     {}, {});
  EXPECT_EQ(n->disegno, "tipo.bmp");
  EXPECT_FLOAT_EQ(n->trasmittanzaTenero.valore, 1.3f);
  EXPECT_TRUE(n->trasmittanzaTenero.estensione);
  EXPECT_FLOAT_EQ(n->trasmittanzaDuro.valore, 1.6f);
  EXPECT_FALSE(n->trasmittanzaDuro.estensione);  // tested on the node's own measures
  EXPECT_FLOAT_EQ(n->trasmittanzaMoltoTenero.valore, 0);
  EXPECT_EQ(n->trasmittanzaMoltoTenero.legni, std::vector<std::string>{"moltoTenero"});
  EXPECT_FLOAT_EQ(n->trasmittanzaSemiDuro.valore, 1.5f);
  ASSERT_EQ(n->trasmittanzeAltriLegni.size(), 3u);
  EXPECT_EQ(n->trasmittanzeAltriLegni[0].legni, (std::vector<std::string>{"LeA", "LeB"}));
  EXPECT_FLOAT_EQ(n->trasmittanzeAltriLegni[0].valore, 1.2f);
  EXPECT_TRUE(n->trasmittanzeAltriLegni[0].estensione);
  EXPECT_EQ(n->trasmittanzeAltriLegni[1].legni, (std::vector<std::string>{"LeB", "LeA"}));
  // A copy just appended keeps the record's own mark.
  EXPECT_FALSE(n->trasmittanzeAltriLegni[1].estensione);
  EXPECT_EQ(n->trasmittanzeAltriLegni[2].legni, std::vector<std::string>{"LeC"});
  EXPECT_FLOAT_EQ(n->trasmittanzeAltriLegni[2].valore, 0);
  EXPECT_FALSE(n->trasmittanzeAltriLegni[2].estensione);

  // In an open family the given values stay.
  p.famiglia("A", false);
  n->impostaDatiNodo("N", 1, "", "A", record({"tenero"}, 9), {}, {}, {}, 0, false, 0, "mio.bmp", 68, 78, 0, 60, 0,
                     50, 0, {}, 1, {record({"LeX"}, 9)}, {}, {}, {}, {}, {}, {});
  EXPECT_EQ(n->disegno, "mio.bmp");
  EXPECT_FLOAT_EQ(n->trasmittanzaTenero.valore, 9);
  ASSERT_EQ(n->trasmittanzeAltriLegni.size(), 1u);
}

TEST(Trasmittanza, MisureDellaProva) {
  NodiProva p;
  classNodo* n = p.nodo("standard", 1);
  n->misura_anta1 = 60;
  n->misura_telaio = 50;
  n->spessore_anta = 68;
  n->spessore_telaio = 78;
  classValoreTrasmittanza r;
  r.misura_anta = 60;
  r.misura_telaio = 50;
  r.spessore_anta = 68;
  r.spessore_telaio = 78;
  r.misura_anta2 = 99;  // one sash: not compared
  EXPECT_TRUE(n->misureDellaProva(r));
  n->tipo = 2;  // two sashes, no frame: the second sash counts, the frame not
  n->misura_anta2 = 99;
  r.misura_telaio = 1;
  EXPECT_TRUE(n->misureDellaProva(r));
  r.misura_anta2 = 98;
  EXPECT_FALSE(n->misureDellaProva(r));
  n->tipo = 5;  // frame only
  r.misura_anta = 0;
  EXPECT_FALSE(n->misureDellaProva(r));
  r.misura_telaio = 50;
  EXPECT_TRUE(n->misureDellaProva(r));
}
