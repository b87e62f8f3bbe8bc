/*
 * Tests the shutter catalogue through ListaProva, which gives each test its own oscuranti.xtsl, a
 * CatalogoProva whose message collector records texts, titles and kinds, and a re-reader of the
 * written file. Each test calls leggiLista before it adds items or calls scriviLista. A damaged or
 * only partly read file then blocks every later write, so the file on disk stays as it was. The
 * tests cover reading a missing, damaged or partly foreign file, writing back byte for byte with
 * and without the quote module, and keeping box data only for types 1 to 3. They also cover box
 * transmittance and area, per-type thermal values, duplication, deletion and a failed write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temporaneiRifiutati.h"
#include "catalogues/catalogoProva.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classOscurante.h"
#include "catalogues/listeProva.h"

namespace fs = std::filesystem;

namespace {

// nuovo returns the item that the list's last pointer refers to, not a vector slot, so later
// additions and even removal from the list leave it readable, as NuoviEliminatiESpiegazioni relies
// on.
struct OscurantiProva : ListaProva<classAnagraficaOscuranti, classOscurante, &classAnagraficaOscuranti::oscuranti> {
  OscurantiProva() : ListaProva("oscuranti.xtsl") {}
  classOscurante& nuovo() {
    lista.nuovoOscurante();
    return *lista.oscuranti.back();
  }
};

// The fixture oscuranti.xtsl as the writer writes it back.
std::string fixtureRiscritta(bool preventivi) {
  std::string testo = kDichiarazioneXml;
  testo += righe({"<Lista versione=\"1.2\">",
                  "\t<oscurante nome=\"Avvolgibile\" tipo=\"2\" id=\"3\">",
                  "\t\t<descrizione>Avvolgibile in PVC</descrizione>"});
  // Cost and minimum surface are written only while the quote module is loaded; the other two
  // items then write 0 and 0.5.
  if (preventivi) testo += righe({"\t\t<costo>9000</costo>", "\t\t<superficieMinima>1.5</superficieMinima>"});
  testo += righe({"\t\t<marcatura self=\"1\" tipo=\"2\">",
                  "\t\t\t<prova nome=\"vento\">Classe 3</prova>",
                  "\t\t</marcatura>",
                  "\t\t<tipoCassonetto>1</tipoCassonetto>",
                  "\t\t<presenzaCassonetto/>",
                  "\t\t<altezzaCassonetto>0.25</altezzaCassonetto>",
                  "\t\t<trasmittanzaCassonetto>-1</trasmittanzaCassonetto>",
                  "\t\t<disegno>avvolgibile.bmp</disegno>",
                  "\t</oscurante>",
                  "\t<oscurante nome=\"Persiana\" tipo=\"5\" id=\"7\">",
                  "\t\t<descrizione/>"});
  if (preventivi) testo += righe({"\t\t<costo>0</costo>", "\t\t<superficieMinima>0.5</superficieMinima>"});
  // Persiana has type 5, so it gets no box elements even though it has a marking.
  testo += righe({"\t\t<marcatura self=\"0\" laboratorio=\"Istituto Giordano\" tipo=\"1\">",
                  "\t\t\t<prova nome=\"vento\">Classe C3</prova>",
                  "\t\t</marcatura>",
                  "\t\t<disegno/>",
                  "\t</oscurante>",
                  "\t<oscurante nome=\"Scuro\" tipo=\"0\" id=\"5\">",
                  "\t\t<descrizione/>"});
  if (preventivi) testo += righe({"\t\t<costo>0</costo>", "\t\t<superficieMinima>0.5</superficieMinima>"});
  // Scuro has type 0: it gets neither marking nor box, although a box type 3 was read for it.
  testo += righe({"\t\t<disegno/>", "\t</oscurante>", "</Lista>"});
  return testo;
}

}  // namespace

TEST(Oscuranti, FileMancanteCreatoVuotoSenzaMessaggi) {
  OscurantiProva p;
  EXPECT_EQ(p.lista.prossimoId, 1);
  p.lista.leggiLista();
  EXPECT_TRUE(p.c.messaggi().testi.empty());
  // A missing list is created holding only the declaration and an empty Lista element at version
  // 1.2, with CRLF at the end.
  EXPECT_EQ(leggiTuttoIlFile(p.file()), kDichiarazioneXml + "<Lista versione=\"1.2\"/>\r\n");
  EXPECT_TRUE(p.lista.oscuranti.empty());
  EXPECT_EQ(p.lista.prossimoId, 1);
  EXPECT_TRUE(p.lista.salvata);
  EXPECT_EQ(p.lista.titolo, "ANAGRAFICA_OSCURANTI");
  // Ids for shutters start at 1, and the first name key ends with 1.
  EXPECT_EQ(p.nuovo().id, 1);
  EXPECT_EQ(p.lista.oscuranti.back()->nome, "SCH_OSC_NUOVO_OSC1");
  EXPECT_FALSE(p.lista.salvata);
}

TEST(Oscuranti, FileDanneggiatoSegnalatoENonToccato) {
  for (const std::string& contenuto :
       {fileProva("danneggiato.xtsl"), kDichiarazioneXml + "<Oscuranti versione=\"1.2\"/>\r\n"}) {
    OscurantiProva p;
    p.scriviFile(contenuto);
    p.lista.leggiLista();
    ASSERT_EQ(p.c.messaggi().testi.size(), 1u);
    EXPECT_EQ(p.c.messaggi().testi[0], "ANAGR_OSCUR_FILE_DANN_AP\n" + p.file());
    EXPECT_EQ(p.c.messaggi().titoli[0], "Errore!");
    EXPECT_EQ(p.c.messaggi().tipi[0], 0);
    EXPECT_TRUE(p.lista.oscuranti.empty());
    EXPECT_TRUE(p.lista.titolo.empty());
    EXPECT_TRUE(p.lista.salvata);
    EXPECT_EQ(leggiTuttoIlFile(p.file()), contenuto);
    // A new item is not saved over it: the file waits to be repaired.
    p.lista.nuovoOscurante();
    // The refusal holds even with an unsaved new item: salvata stays false and one more message is
    // added.
    EXPECT_FALSE(p.lista.scriviLista());
    EXPECT_FALSE(p.lista.salvata);
    EXPECT_EQ(p.c.messaggi().testi.back(), "ANAGR_FILE_LISTA_DANN_NON_SOVRASCRITTO\n" + p.file());
    EXPECT_EQ(leggiTuttoIlFile(p.file()), contenuto);
  }
}

TEST(Oscuranti, LetturaDelFile) {
  OscurantiProva p;
  p.scriviFile(fileProva("oscuranti.xtsl"));
  p.lista.leggiLista();
  // The file holds an element that is no item: it is named, and never
  // written over with the items read.
  EXPECT_EQ(p.c.messaggi().testi, std::vector<std::string>{"ANAGR_FILE_LISTA_LETTO_IN_PARTE\n" + p.file()});
  // The item without a name is not an item.
  ASSERT_EQ(p.lista.oscuranti.size(), 3u);
  // A save leaves the file as it is.
  EXPECT_FALSE(p.lista.scriviLista());
  EXPECT_EQ(leggiTuttoIlFile(p.file()), fileProva("oscuranti.xtsl"));
  // The items read have ids 3, 7 and 5, and the next id is 8, one past the largest.
  EXPECT_EQ(p.lista.prossimoId, 8);

  // A type-2 shutter with a roller box of type 1, self-declared marking.
  const classOscurante& avvolgibile = *p.lista.oscuranti[0];
  EXPECT_EQ(avvolgibile.anagrafica, &p.lista);
  EXPECT_EQ(avvolgibile.nome, "Avvolgibile");
  EXPECT_EQ(avvolgibile.tipo, 2);
  EXPECT_EQ(avvolgibile.id, 3);
  EXPECT_EQ(avvolgibile.descrizione, "Avvolgibile in PVC");
  EXPECT_EQ(avvolgibile.disegno, "avvolgibile.bmp");
  EXPECT_EQ(avvolgibile.costo, 0);  // without the quote module
  EXPECT_FLOAT_EQ(avvolgibile.superficieMinima, 0.5f);
  EXPECT_EQ(avvolgibile.tipoMarcatura, 2);
  EXPECT_TRUE(avvolgibile.self);  // "self" other than "0"
  EXPECT_TRUE(avvolgibile.laboratorio.empty());
  EXPECT_EQ(avvolgibile.provaVento, "Classe 3");  // the last wind test with a text
  EXPECT_TRUE(avvolgibile.presenzaCassonetto);
  EXPECT_EQ(avvolgibile.tipoCassonetto, 1);
  EXPECT_FLOAT_EQ(avvolgibile.altezzaCassonetto, 0.25f);
  // -1 marks an undefined box transmittance. The unfiltered read (false) replaces it with the
  // default for box type 1, 1.0; the raw read (true) returns -1.
  EXPECT_EQ(avvolgibile.trasmittanzaCassonetto, -1);
  EXPECT_TRUE(avvolgibile.cassonettoNonDefinito());
  EXPECT_FLOAT_EQ(avvolgibile.getTrasmittanzaCassonetto(false), 1.0f);
  EXPECT_EQ(avvolgibile.getTrasmittanzaCassonetto(true), -1);
  // The area is width times box height: 1.2 × 0.25 = 0.3.
  EXPECT_FLOAT_EQ(avvolgibile.areaCassonetto(1.2f), 0.3f);

  const classOscurante& persiana = *p.lista.oscuranti[1];
  EXPECT_EQ(persiana.tipo, 5);
  EXPECT_FALSE(persiana.self);
  EXPECT_EQ(persiana.laboratorio, "Istituto Giordano");
  EXPECT_EQ(persiana.tipoMarcatura, 1);
  EXPECT_EQ(persiana.provaVento, "Classe C3");
  EXPECT_FALSE(persiana.presenzaCassonetto);
  EXPECT_EQ(persiana.trasmittanzaCassonetto, -1);
  EXPECT_EQ(persiana.areaCassonetto(1.2f), 0);

  const classOscurante& scuro = *p.lista.oscuranti[2];
  EXPECT_EQ(scuro.tipo, 0);
  // A box type of 3 is held in memory for a type-0 shutter, but the rewrite drops it, so it is
  // read back as 0.
  EXPECT_EQ(scuro.tipoCassonetto, 3);
  EXPECT_FALSE(scuro.presenzaCassonetto);
  EXPECT_EQ(scuro.tipoMarcatura, 0);
}

TEST(Oscuranti, ScritturaERiletturaConESenzaPreventivi) {
  for (bool preventivi : {false, true}) {
    SCOPED_TRACE(preventivi ? "con Preventivi" : "senza Preventivi");
    OscurantiProva p;
    std::unique_ptr<PreventiviCaricati> modulo;
    // The module object lives for the whole iteration, so the read, the write and the re-read all
    // see it loaded.
    if (preventivi) modulo = std::make_unique<PreventiviCaricati>(p.c.t);
    p.scriviFile(fileProvaIntero("oscuranti.xtsl"));
    p.lista.leggiLista();
    EXPECT_EQ(p.lista.oscuranti[0]->costo, preventivi ? 9000 : 0);
    EXPECT_FLOAT_EQ(p.lista.oscuranti[0]->superficieMinima, preventivi ? 1.5f : 0.5f);
    p.lista.salvata = false;
    ASSERT_TRUE(p.lista.scriviLista());
    EXPECT_TRUE(p.lista.salvata);
    EXPECT_TRUE(p.c.messaggi().testi.empty());
    const std::string scritto = leggiTuttoIlFile(p.file());
    EXPECT_EQ(scritto, fixtureRiscritta(preventivi));

    const std::vector<classOscurante> riletti = p.riletti();
    ASSERT_EQ(riletti.size(), 3u);
    EXPECT_EQ(riletti[0].costo, preventivi ? 9000 : 0);
    EXPECT_FLOAT_EQ(riletti[0].areaCassonetto(1.2f), 0.3f);
    EXPECT_FLOAT_EQ(riletti[0].getTrasmittanzaCassonetto(false), 1.0f);
    EXPECT_EQ(riletti[0].provaVento, "Classe 3");
    EXPECT_EQ(riletti[1].laboratorio, "Istituto Giordano");
    // The box of a shutter without a type is not kept.
    EXPECT_EQ(riletti[2].tipoCassonetto, 0);

    classAnagraficaOscuranti altra(&p.c.t);
    altra.leggiLista();
    ASSERT_TRUE(altra.scriviLista());
    // A second catalogue on the same context reads the written file and writes it again without
    // changing a byte, so the written form is stable.
    EXPECT_EQ(leggiTuttoIlFile(p.file()), scritto);
  }
}

TEST(Oscuranti, CassonettoSoloPerITipiDa1A3) {
  OscurantiProva p;
  p.lista.leggiLista();
  // Each of the six types is given the same full box data; after the round trip only types 1 to 3
  // keep it.
  for (int tipo : {1, 2, 3, 4, 5, 0}) {
    classOscurante& o = p.nuovo();
    o.tipo = tipo;
    o.presenzaCassonetto = true;
    o.tipoCassonetto = 2;
    o.altezzaCassonetto = 0.3f;
    o.trasmittanzaCassonetto = 1.4f;
  }
  ASSERT_TRUE(p.lista.scriviLista());
  const std::vector<classOscurante> riletti = p.riletti();
  ASSERT_EQ(riletti.size(), 6u);
  for (const classOscurante& o : riletti) {
    SCOPED_TRACE(o.tipo);
    if (o.tipo >= 1 && o.tipo <= 3) {
      EXPECT_TRUE(o.presenzaCassonetto);
      EXPECT_EQ(o.tipoCassonetto, 2);
      EXPECT_FLOAT_EQ(o.altezzaCassonetto, 0.3f);
      EXPECT_FLOAT_EQ(o.trasmittanzaCassonetto, 1.4f);
    } else {
      EXPECT_FALSE(o.presenzaCassonetto);
      EXPECT_EQ(o.tipoCassonetto, 0);
      EXPECT_EQ(o.altezzaCassonetto, 0);
      // Box data that is not kept comes back as no presence, type 0, height 0 and transmittance
      // -1, so the area is 0.
      EXPECT_EQ(o.trasmittanzaCassonetto, -1);
      EXPECT_EQ(o.areaCassonetto(1.2f), 0);
    }
  }
  // Box elements only for the three items of types 1 to 3, each with all four.
  const std::string scritto = leggiTuttoIlFile(p.file());
  for (const char* elemento : {"<tipoCassonetto>", "<presenzaCassonetto/>", "<altezzaCassonetto>",
                               "<trasmittanzaCassonetto>"}) {
    int volte = 0;
    // Each search restarts one character past the last hit, so every occurrence is counted once.
    for (size_t i = scritto.find(elemento); i != std::string::npos; i = scritto.find(elemento, i + 1)) ++volte;
    EXPECT_EQ(volte, 3) << elemento;
  }
}

TEST(Oscuranti, TrasmittanzaEAreaDelCassonetto) {
  OscurantiProva p;
  classOscurante o(&p.lista);
  // No box: -1 and no area.
  o.altezzaCassonetto = 0.25f;
  o.tipoCassonetto = 1;
  // Without presence the transmittance reads -1 and the area is 0 even with a height and a type
  // set, and the box does not count as undefined.
  EXPECT_EQ(o.getTrasmittanzaCassonetto(false), -1);
  EXPECT_EQ(o.areaCassonetto(1.2f), 0);
  EXPECT_FALSE(o.cassonettoNonDefinito());
  o.presenzaCassonetto = true;
  EXPECT_FLOAT_EQ(o.areaCassonetto(1.2f), 0.3f);
  // The box type's default for an unset value: 1.0, 6.0, otherwise unknown.
  struct Caso {
    int tipoCassonetto;
    float effettiva;
  };
  // With an unset stored value, box type 1 gives 1.0, type 2 gives 6.0, and type 3 or 0 gives -1.
  for (const Caso& caso : std::vector<Caso>{{1, 1.0f}, {2, 6.0f}, {3, -1.0f}, {0, -1.0f}}) {
    o.tipoCassonetto = caso.tipoCassonetto;
    EXPECT_FLOAT_EQ(o.getTrasmittanzaCassonetto(false), caso.effettiva) << caso.tipoCassonetto;
  }
  o.tipoCassonetto = 0;
  // Box type 0 yields no area even while presence is set.
  EXPECT_EQ(o.areaCassonetto(1.2f), 0);

  // Setting the stored value.
  o.tipoCassonetto = 2;
  // The two-argument form stores 1.7, which both reads then return unchanged.
  o.impostaTrasmittanzaCassonetto(false, 1.7f);
  EXPECT_FLOAT_EQ(o.getTrasmittanzaCassonetto(false), 1.7f);
  EXPECT_FLOAT_EQ(o.getTrasmittanzaCassonetto(true), 1.7f);
  o.impostaTrasmittanzaCassonetto(false);
  EXPECT_FLOAT_EQ(o.trasmittanzaCassonetto, 1.7f);  // a positive value stays
  // With true, the one-argument form resets the value to -1, the undefined mark. With false it
  // leaves a positive value, turns -1 into 0, and also turns a stored NaN into 0.
  o.impostaTrasmittanzaCassonetto(true);
  EXPECT_EQ(o.trasmittanzaCassonetto, -1);
  EXPECT_TRUE(o.cassonettoNonDefinito());
  o.impostaTrasmittanzaCassonetto(false);
  EXPECT_EQ(o.trasmittanzaCassonetto, 0);
  o.impostaTrasmittanzaCassonetto(false, NAN);
  o.impostaTrasmittanzaCassonetto(false);
  EXPECT_EQ(o.trasmittanzaCassonetto, 0);
  // A value that cannot be written is never handed out.
  o.trasmittanzaCassonetto = NAN;
  // A stored NaN reads as -1 either way, so no NaN reaches the file.
  EXPECT_EQ(o.getTrasmittanzaCassonetto(true), -1);
  EXPECT_EQ(o.getTrasmittanzaCassonetto(false), -1);
}

TEST(Oscuranti, ResistenzeTermichePerTipo) {
  struct Caso {
    int tipo;
    float r;
    int classe;
    float aggiuntiva;
  };
  // Types 1 to 5 each carry resistance, permeability class and additional resistance; type 2, for
  // example, gives 0.10, class 4 and 0.22. Types 0, 6 and -1 give zeros.
  const std::vector<Caso> casi = {{1, 0.01f, 4, 0.148f}, {2, 0.10f, 4, 0.22f}, {3, 0.15f, 4, 0.26f},
                                  {4, 0.20f, 4, 0.30f},  {5, 0.20f, 1, 0.08f}, {0, 0, 0, 0},
                                  {6, 0, 0, 0},          {-1, 0, 0, 0}};
  OscurantiProva p;
  classOscurante o(&p.lista);
  for (const Caso& caso : casi) {
    o.tipo = caso.tipo;
    EXPECT_FLOAT_EQ(o.resistenzaOscurante(), caso.r) << caso.tipo;
    EXPECT_EQ(o.classePermeabilitaOscurante(), caso.classe) << caso.tipo;
    EXPECT_FLOAT_EQ(o.resistenzaAggiuntivaOscurante(), caso.aggiuntiva) << caso.tipo;
  }
}

TEST(Oscuranti, DuplicatiConCassonettoNonDefinito) {
  OscurantiProva p;
  p.lista.leggiLista();
  struct Caso {
    int tipoCassonetto;
    float copiata;
  };
  const std::vector<Caso> casi = {{1, 1.0f}, {2, 6.0f}, {3, -1.0f}};
  for (const Caso& caso : casi) {
    classOscurante& o = p.nuovo();
    o.impostaDatiOscurante("Avvolgibile" + std::to_string(caso.tipoCassonetto), "d", 3, o.id, "Classe 4", 2, false,
                           "Lab", 100, 1.5f, true, caso.tipoCassonetto, 0.2f, -1, "x.bmp");
  }
  // The copies are appended and take ids 4, 5 and 6, after the sources' ids 1 to 3.
  for (size_t i = 0; i < casi.size(); ++i) p.lista.duplicaOscurante(static_cast<int>(i));
  ASSERT_EQ(p.lista.oscuranti.size(), 6u);
  for (size_t i = 0; i < casi.size(); ++i) {
    const classOscurante& copia = *p.lista.oscuranti[casi.size() + i];
    SCOPED_TRACE(copia.nome);
    EXPECT_EQ(copia.nome, p.lista.oscuranti[i]->nome + "_1");
    EXPECT_EQ(copia.id, static_cast<int>(casi.size() + i + 1));
    EXPECT_FALSE(std::isnan(copia.trasmittanzaCassonetto));
    // A source with an undefined (-1) box transmittance gives a copy holding its box type's
    // default: 1.0 for type 1, 6.0 for type 2, and -1, not NaN, for type 3.
    EXPECT_FLOAT_EQ(copia.trasmittanzaCassonetto, casi[i].copiata);
    EXPECT_EQ(copia.laboratorio, "Lab");
    EXPECT_EQ(copia.provaVento, "Classe 4");
    EXPECT_EQ(copia.costo, 100);
    EXPECT_FLOAT_EQ(copia.altezzaCassonetto, 0.2f);
    EXPECT_EQ(copia.disegno, "x.bmp");
  }
  // A second copy of the same source takes the next number.
  p.lista.duplicaOscurante(0);
  // "_1" is taken by the first copy, so the next number follows.
  EXPECT_EQ(p.lista.oscuranti.back()->nome, "Avvolgibile1_2");
  EXPECT_FALSE(p.lista.salvata);

  ASSERT_TRUE(p.lista.scriviLista());
  const std::string scritto = leggiTuttoIlFile(p.file());
  EXPECT_EQ(scritto.find("nan"), std::string::npos);
  const std::vector<classOscurante> riletti = p.riletti();
  ASSERT_EQ(riletti.size(), 7u);
  // Index 5 is the copy of the type-3 source, whose -1 survives the write and the re-read.
  EXPECT_EQ(riletti[5].trasmittanzaCassonetto, -1);
}

TEST(Oscuranti, NuoviEliminatiESpiegazioni) {
  OscurantiProva p;
  p.lista.leggiLista();
  classOscurante& primo = p.nuovo();
  p.nuovo();
  EXPECT_EQ(primo.nome, "SCH_OSC_NUOVO_OSC1");
  EXPECT_EQ(p.lista.oscuranti[1]->nome, "SCH_OSC_NUOVO_OSC2");
  EXPECT_FLOAT_EQ(primo.superficieMinima, 0.5f);
  EXPECT_EQ(primo.trasmittanzaCassonetto, -1);
  p.lista.salvata = true;
  p.lista.eliminaOscurante(0);
  // Removing an item clears salvata.
  EXPECT_FALSE(p.lista.salvata);
  EXPECT_EQ(primo.nome, "SCH_OSC_NUOVO_OSC1");  // taken out, still valid
  EXPECT_EQ(p.nuovo().nome, "SCH_OSC_NUOVO_OSC1");
  // The name number is reused because "…OSC1" is free again, but the id keeps counting and gives
  // 3.
  EXPECT_EQ(p.lista.oscuranti.back()->id, 3);

  primo.spiegazioneTipi();
  primo.spiegazioneTipiCassonetto();
  ASSERT_EQ(p.c.messaggi().testi.size(), 2u);
  EXPECT_EQ(p.c.messaggi().testi[0], "OSC_SPIEGAZIONE_TIPI");
  EXPECT_EQ(p.c.messaggi().testi[1], "OSC_SPIEGAZIONE_TIPI_CASSONETTO");
  EXPECT_EQ(p.c.messaggi().titoli[0], "Informazione");
  // Each explanation posts an information message whose kind is 2.
  EXPECT_EQ(p.c.messaggi().tipi[1], 2);
}

TEST(Oscuranti, ScritturaNonRiuscitaSegnalataFileIntatto) {
  OscurantiProva p;
  p.scriviFile(fileProvaIntero("oscuranti.xtsl"));
  p.lista.leggiLista();
  p.nuovo();
  // While the guard is alive the write fails: salvata stays false, one message names the file, and
  // the original bytes stay on disk.
  TemporaneiRifiutati rifiutati{p.file()};
  EXPECT_FALSE(p.lista.scriviLista());
  EXPECT_FALSE(p.lista.salvata);
  ASSERT_EQ(p.c.messaggi().testi.size(), 1u);
  EXPECT_EQ(p.c.messaggi().testi[0], "lista non scritta:\n" + p.file());
  EXPECT_EQ(leggiTuttoIlFile(p.file()), fileProvaIntero("oscuranti.xtsl"));
}

// The list shipped with the program reads without messages, every item has an id and a type of at
// least 1, and at least one has a box with area. Writing it back gives the same bytes.
TEST(Oscuranti, ListaDistribuita) {
  OscurantiProva p;
  const std::string distribuita = fileDistribuito("oscuranti.xtsl");
  ASSERT_FALSE(distribuita.empty());
  p.scriviFile(distribuita);
  p.lista.leggiLista();
  EXPECT_TRUE(p.c.messaggi().testi.empty());
  ASSERT_GE(p.lista.oscuranti.size(), 3u);
  int conCassonetto = 0;
  for (const classOscurante* o : p.lista.oscuranti) {
    EXPECT_GE(o->id, 1);
    EXPECT_GE(o->tipo, 1);
    if (o->areaCassonetto(1.0f) > 0) ++conCassonetto;
  }
  EXPECT_GE(conCassonetto, 1);
  ASSERT_TRUE(p.lista.scriviLista());
  EXPECT_EQ(leggiTuttoIlFile(p.file()), distribuita);
}
