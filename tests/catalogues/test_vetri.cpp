#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temporaneiRifiutati.h"
#include "catalogues/catalogoProva.h"
#include "catalogues/classAnagraficaVetri.h"
#include "catalogues/classLegno.h"
#include "catalogues/classVetro.h"
#include "catalogues/listeProva.h"
#include "common/gestoreMessaggi.h"
#include "common/languageManager.h"

namespace fs = std::filesystem;

namespace {

struct VetriProva : ListaProva<classAnagraficaVetri, classVetro, &classAnagraficaVetri::vetri> {
  VetriProva() : ListaProva("vetri.xtsl") {}
};

// The fixture vetri.xtsl as the writer writes it back.
std::string fixtureRiscritta(bool preventivi) {
  std::string testo = kDichiarazioneXml;
  testo += righe({"<Lista versione=\"1.4\">",
                  "\t<vetro nome=\"Doppio 4/16/4\" id=\"3\" ingles=\"2\" TBE=\"1\">",
                  "\t\t<allegato>scheda.pdf</allegato>",
                  "\t\t<trasmittanza>1.1</trasmittanza>"});
  if (preventivi) testo += righe({"\t\t<costo>4500</costo>", "\t\t<superficieMinima>0.8</superficieMinima>"});
  testo += righe({"\t\t<isolamento_acustico Rw=\"32\" C=\"-1\" Ctr=\"-4\"/>",
                  "\t\t<trasmittanza_lineare_pers metodoTrasmittanzaLineare=\"1\">0.04</trasmittanza_lineare_pers>",
                  "\t</vetro>",
                  "\t<vetro nome=\"Pannello legno\" id=\"7\" ingles=\"0\" TBE=\"2\">",
                  "\t\t<spessore>20</spessore>"});
  if (preventivi) testo += righe({"\t\t<costo>0</costo>", "\t\t<superficieMinima>0</superficieMinima>"});
  testo += righe({"\t\t<isolamento_acustico Rw=\"0\" C=\"0\" Ctr=\"0\"/>",
                  "\t\t<trasmittanza_lineare_pers metodoTrasmittanzaLineare=\"0\">0.07</trasmittanza_lineare_pers>",
                  "\t</vetro>",
                  "\t<vetro nome=\"Vecchio\" id=\"5\" ingles=\"0\" TBE=\"0\">",
                  "\t\t<trasmittanza>2.8</trasmittanza>"});
  if (preventivi) testo += righe({"\t\t<costo>0</costo>", "\t\t<superficieMinima>0</superficieMinima>"});
  testo += righe({"\t\t<isolamento_acustico Rw=\"0\" C=\"0\" Ctr=\"0\"/>",
                  "\t\t<trasmittanza_lineare_pers metodoTrasmittanzaLineare=\"0\">0</trasmittanza_lineare_pers>",
                  "\t</vetro>",
                  "</Lista>"});
  return testo;
}

}  // namespace

TEST(Vetri, FileMancanteCreatoVuotoSenzaMessaggi) {
  VetriProva p;
  EXPECT_EQ(p.lista.prossimoId, 0);
  p.lista.leggiLista();
  EXPECT_TRUE(p.c.messaggi().testi.empty());
  EXPECT_EQ(leggiTuttoIlFile(p.file()), kDichiarazioneXml + "<Lista versione=\"1.4\"/>\r\n");
  EXPECT_TRUE(p.lista.vetri.empty());
  EXPECT_EQ(p.lista.prossimoId, 0);
  EXPECT_TRUE(p.lista.salvata);
  EXPECT_EQ(p.lista.titolo, "ANAGRAFICA_VETRI");
  EXPECT_EQ(p.lista.percorso, p.file());

  p.lista.nuovoVetro();
  ASSERT_EQ(p.lista.vetri.size(), 1u);
  EXPECT_EQ(p.lista.vetri[0]->id, 0);
  EXPECT_EQ(p.lista.prossimoId, 1);
  EXPECT_FALSE(p.lista.salvata);
}

TEST(Vetri, FileDanneggiatoSegnalatoENonToccato) {
  const std::vector<std::string> contenuti = {
      fileProva("danneggiato.xtsl"),
      kDichiarazioneXml + "<lista versione=\"1.4\"><vetro nome=\"a\" id=\"1\"/></lista>\r\n",
      "",
  };
  for (const std::string& contenuto : contenuti) {
    VetriProva p;
    p.scriviFile(contenuto);
    p.lista.leggiLista();
    ASSERT_EQ(p.c.messaggi().testi.size(), 1u) << contenuto;
    EXPECT_EQ(p.c.messaggi().testi[0], "vetri danneggiati\n" + p.file());
    EXPECT_EQ(p.c.messaggi().titoli[0], "Errore!");
    EXPECT_EQ(p.c.messaggi().tipi[0], 0);
    EXPECT_TRUE(p.lista.vetri.empty());
    EXPECT_TRUE(p.lista.titolo.empty());
    EXPECT_TRUE(p.lista.salvata);
    EXPECT_EQ(leggiTuttoIlFile(p.file()), contenuto);
    // A new item is not saved over it: the file waits to be repaired.
    p.lista.nuovoVetro();
    EXPECT_FALSE(p.lista.scriviLista());
    EXPECT_FALSE(p.lista.salvata);
    EXPECT_EQ(p.c.messaggi().testi.back(), "ANAGR_FILE_LISTA_DANN_NON_SOVRASCRITTO\n" + p.file());
    EXPECT_EQ(leggiTuttoIlFile(p.file()), contenuto);
  }
  // Something that is not a file stands where the list goes: reported, left alone.
  VetriProva p;
  fs::create_directories(p.file() + "/dentro");
  p.lista.leggiLista();
  EXPECT_EQ(p.c.messaggi().testi.size(), 1u);
  EXPECT_TRUE(fs::is_directory(p.file() + "/dentro"));
}

TEST(Vetri, LetturaDelFile) {
  VetriProva p;
  p.scriviFile(fileProva("vetri.xtsl"));
  p.lista.leggiLista();
  // The file holds an element that is no item: it is named, and never
  // written over with the items read.
  EXPECT_EQ(p.c.messaggi().testi, std::vector<std::string>{"ANAGR_FILE_LISTA_LETTO_IN_PARTE\n" + p.file()});
  EXPECT_TRUE(p.lista.salvata);
  // The element of another name and the item without an id are not items.
  ASSERT_EQ(p.lista.vetri.size(), 3u);
  // A save leaves the file as it is.
  EXPECT_FALSE(p.lista.scriviLista());
  EXPECT_EQ(leggiTuttoIlFile(p.file()), fileProva("vetri.xtsl"));

  const classVetro& doppio = *p.lista.vetri[0];
  EXPECT_EQ(doppio.anagrafica, &p.lista);
  EXPECT_EQ(doppio.nome, "Doppio 4/16/4");
  EXPECT_EQ(doppio.id, 3);
  EXPECT_EQ(doppio.ingles, 2);
  EXPECT_EQ(doppio.TBE, 1);
  EXPECT_EQ(doppio.siglaTipo, "g");
  EXPECT_EQ(doppio.allegato, "scheda.pdf");
  EXPECT_FLOAT_EQ(doppio.trasmittanza, 1.1f);
  EXPECT_EQ(doppio.Rw, 32);
  EXPECT_EQ(doppio.C, -1);
  EXPECT_EQ(doppio.Ctr, -4);
  EXPECT_FLOAT_EQ(doppio.trasmittanza_lineare_pers, 0.04f);
  EXPECT_EQ(doppio.metodoTrasmittanzaLineare, 1);
  // Without the quote module the cost values in the file are not read.
  EXPECT_EQ(doppio.costo, 0);
  EXPECT_EQ(doppio.superficieMinima, 0);

  const classVetro& pannello = *p.lista.vetri[1];
  EXPECT_EQ(pannello.id, 7);
  EXPECT_EQ(pannello.TBE, 2);
  EXPECT_EQ(pannello.siglaTipo, "p");
  EXPECT_FALSE(pannello.isVetro());
  EXPECT_EQ(pannello.spessore, 20);
  EXPECT_FLOAT_EQ(pannello.trasmittanza, 2.5f);  // read whatever the kind
  EXPECT_FLOAT_EQ(pannello.trasmittanza_lineare_pers, 0.07f);
  EXPECT_EQ(pannello.metodoTrasmittanzaLineare, 0);  // 5 is no method

  // Missing values come in as 0, not as the defaults of a new item.
  const classVetro& vecchio = *p.lista.vetri[2];
  EXPECT_EQ(vecchio.id, 5);
  EXPECT_EQ(vecchio.TBE, 0);
  EXPECT_EQ(vecchio.ingles, 0);
  EXPECT_TRUE(vecchio.allegato.empty());
  EXPECT_FLOAT_EQ(vecchio.trasmittanza, 2.8f);
  EXPECT_EQ(vecchio.Rw + vecchio.C + vecchio.Ctr, 0);
  EXPECT_EQ(vecchio.trasmittanza_lineare_pers, 0);
  EXPECT_EQ(vecchio.metodoTrasmittanzaLineare, 0);  // no text: no method either

  // Ids 3, 7, 5: the next one is 8, named with the first free number.
  EXPECT_EQ(p.lista.prossimoId, 8);
  p.lista.nuovoVetro();
  EXPECT_EQ(p.lista.vetri.back()->id, 8);
  EXPECT_EQ(p.lista.vetri.back()->nome, "SCH_VETRO_NUOVO1");
  EXPECT_EQ(p.lista.prossimoId, 9);
}

TEST(Vetri, ScritturaERiletturaConESenzaPreventivi) {
  for (bool preventivi : {false, true}) {
    SCOPED_TRACE(preventivi ? "con Preventivi" : "senza Preventivi");
    VetriProva p;
    std::unique_ptr<PreventiviCaricati> modulo;
    if (preventivi) modulo = std::make_unique<PreventiviCaricati>(p.c.t);
    p.scriviFile(fileProvaIntero("vetri.xtsl"));
    p.lista.leggiLista();
    p.lista.salvata = false;
    ASSERT_TRUE(p.lista.scriviLista());
    EXPECT_TRUE(p.lista.salvata);
    EXPECT_TRUE(p.c.messaggi().testi.empty());
    const std::string scritto = leggiTuttoIlFile(p.file());
    EXPECT_EQ(scritto, fixtureRiscritta(preventivi));
    // Writing a panel sets its ingles to 0 in memory too.
    EXPECT_EQ(p.lista.vetri[1]->ingles, 0);

    const std::vector<classVetro> riletti = p.riletti();
    ASSERT_EQ(riletti.size(), 3u);
    EXPECT_EQ(riletti[0].costo, preventivi ? 4500 : 0);
    EXPECT_FLOAT_EQ(riletti[0].superficieMinima, preventivi ? 0.8f : 0.0f);
    EXPECT_FLOAT_EQ(riletti[0].trasmittanza_lineare_pers, 0.04f);
    EXPECT_EQ(riletti[0].metodoTrasmittanzaLineare, 1);
    EXPECT_EQ(riletti[0].allegato, "scheda.pdf");
    // A panel keeps its thickness, not a stored Ug.
    EXPECT_EQ(riletti[1].spessore, 20);
    EXPECT_EQ(riletti[1].trasmittanza, 0);
    // The item's own linear transmittance survives with method 0.
    EXPECT_FLOAT_EQ(riletti[1].trasmittanza_lineare_pers, 0.07f);

    // Read and written again: the same bytes.
    ASSERT_TRUE(p.lista.scriviLista());
    classAnagraficaVetri altra(&p.c.t);
    altra.leggiLista();
    ASSERT_TRUE(altra.scriviLista());
    EXPECT_EQ(leggiTuttoIlFile(p.file()), scritto);
  }
}

TEST(Vetri, TrasmittanzaLinearePropriaODelTipo) {
  // Without an own value the kind's default applies, and a read and a write
  // keep it so, whatever the method; an own value is kept with every method.
  VetriProva p;
  p.lista.leggiLista();
  struct Caso {
    int TBE;
    int metodo;
    float propria;
    const char* descrizione;
    float valore;
  };
  const std::vector<Caso> casi = {
      {1, 0, 0, "FC_TR_LIN", 80.0f},          {0, 1, 0, "FC_TR_LIN", 60.0f},
      {2, 2, 0, "FC_TR_LIN_PANNELLO", 0},     {3, 0, 0, "FC_TR_LIN_PANNELLO", 0},
      {7, 0, 0, "FC_TR_LIN", 60.0f},          {-1, 0, 0, "FC_TR_LIN", 60.0f},
      {0, 0, 0.05f, "DE_COMUN_FORN", 0.05f},  {1, 1, 0.05f, "DE_COMUN_FORN", 0.05f},
      {2, 2, 0.05f, "DE_COMUN_FORN", 0.05f},  {3, 0, 0.05f, "DE_COMUN_FORN", 0.05f},
  };
  for (const Caso& caso : casi) {
    p.lista.nuovoVetro();
    classVetro& v = *p.lista.vetri.back();
    v.TBE = caso.TBE;
    v.metodoTrasmittanzaLineare = caso.metodo;
    v.trasmittanza_lineare_pers = caso.propria;
  }
  ASSERT_TRUE(p.lista.scriviLista());
  const std::vector<classVetro> riletti = p.riletti();
  ASSERT_EQ(riletti.size(), casi.size());
  for (size_t i = 0; i < casi.size(); ++i) {
    SCOPED_TRACE(i);
    for (const classVetro* v : {static_cast<const classVetro*>(p.lista.vetri[i]), &riletti[i]}) {
      const classTrasmittanzaLineare t = v->trasmittanzaLineare();
      EXPECT_EQ(t.descrizione, casi[i].descrizione);
      EXPECT_FLOAT_EQ(t.valore, casi[i].valore);
      EXPECT_EQ(v->metodoTrasmittanzaLineare, casi[i].metodo);
    }
  }
}

TEST(Vetri, UgPannelloDiLegno) {
  VetriProva p;
  // A catalogue wood is found by its code.
  p.c.a->nuovoLegno();
  p.c.a->legni.back()->id = "LeSt1";
  p.c.a->legni.back()->tipo = tipoLegnoTenero;
  struct Caso {
    float spessore;
    const char* legno;
    float ug;
  };
  const std::vector<Caso> casi = {
      {20, "tenero", 3.09f}, {20, "moltoTenero", 3.09f}, {20, "LeSt1", 3.09f}, {20, "duro", 3.56f},
      {20, "semiDuro", 3.56f}, {20, "metallo", 3.56f},    {20, "sconosciuto", 3.56f},
      {0, "tenero", 5.88f},  {0, "duro", 5.88f},
  };
  classVetro pannello(&p.lista);
  pannello.TBE = tipoPannelloLegno;
  pannello.trasmittanza = 1.0f;
  for (const Caso& caso : casi) {
    pannello.spessore = caso.spessore;
    EXPECT_FLOAT_EQ(pannello.trasmittanzaVetro(caso.legno), caso.ug) << caso.spessore << " " << caso.legno;
  }
  // Every other kind gives its stored Ug, whatever the wood.
  for (int tipo : {0, 1, 3, 9}) {
    pannello.TBE = tipo;
    EXPECT_FLOAT_EQ(pannello.trasmittanzaVetro("tenero"), 1.0f);
  }
}

TEST(Vetri, NuoviDuplicatiEliminati) {
  VetriProva p;
  p.lista.leggiLista();
  // New names take the first free number.
  p.lista.nuovoVetro();
  p.lista.nuovoVetro();
  EXPECT_EQ(p.lista.vetri[0]->nome, "SCH_VETRO_NUOVO1");
  EXPECT_EQ(p.lista.vetri[1]->nome, "SCH_VETRO_NUOVO2");
  p.lista.nuovoVetro();
  EXPECT_EQ(p.lista.vetri[2]->nome, "SCH_VETRO_NUOVO3");
  classVetro* primo = p.lista.vetri[0];
  p.lista.eliminaVetro(0);
  p.lista.eliminaVetro(1);
  ASSERT_EQ(p.lista.vetri.size(), 1u);
  EXPECT_EQ(p.lista.vetri[0]->nome, "SCH_VETRO_NUOVO2");
  EXPECT_EQ(primo->nome, "SCH_VETRO_NUOVO1");  // taken out, still valid
  p.lista.nuovoVetro();
  EXPECT_EQ(p.lista.vetri[1]->nome, "SCH_VETRO_NUOVO1");
  EXPECT_EQ(p.lista.vetri[1]->id, 3);

  // A new item's defaults.
  const classVetro& nuovo = *p.lista.vetri[1];
  EXPECT_EQ(nuovo.TBE, 1);
  EXPECT_EQ(nuovo.siglaTipo, "g");
  EXPECT_FLOAT_EQ(nuovo.superficieMinima, 0.5f);
  EXPECT_EQ(nuovo.trasmittanza, 0);

  // Duplicates: the source's name with "_" and a number, a fresh id, every value copied.
  classVetro& sorgente = *p.lista.vetri[0];
  sorgente.impostaDatiVetro("Triplo", 1, 3, 0.6f, 35, -2, -6, 2, "a.pdf", 44, 0.03f, 2, 9000, 1.2f);
  p.lista.salvata = true;
  p.lista.duplicaVetro(0);
  EXPECT_FALSE(p.lista.salvata);
  p.lista.duplicaVetro(0);
  ASSERT_EQ(p.lista.vetri.size(), 4u);
  const classVetro& d1 = *p.lista.vetri[2];
  const classVetro& d2 = *p.lista.vetri[3];
  EXPECT_EQ(d1.nome, "Triplo_1");
  EXPECT_EQ(d2.nome, "Triplo_2");
  EXPECT_EQ(d1.id, 4);
  EXPECT_EQ(d2.id, 5);
  EXPECT_EQ(d1.siglaTipo, "p");
  EXPECT_EQ(d1.ingles, 3);
  EXPECT_FLOAT_EQ(d1.trasmittanza, 0.6f);
  EXPECT_EQ(d1.Ctr, -6);
  EXPECT_EQ(d1.allegato, "a.pdf");
  EXPECT_EQ(d1.spessore, 44);
  EXPECT_FLOAT_EQ(d1.trasmittanza_lineare_pers, 0.03f);
  EXPECT_EQ(d1.metodoTrasmittanzaLineare, 2);
  EXPECT_EQ(d1.costo, 9000);
  EXPECT_FLOAT_EQ(d1.superficieMinima, 1.2f);

  // Setting the data leaves the saved flag alone; a reset clears it.
  p.lista.salvata = true;
  sorgente.impostaDatiVetro("Triplo", 1, 0, 0.6f, 0, 0, 0, 1, "", 0, 0, 0, 0, 0.5f);
  EXPECT_TRUE(p.lista.salvata);
  EXPECT_EQ(sorgente.siglaTipo, "g");
  sorgente.impostaNuovoVetro();
  EXPECT_FALSE(p.lista.salvata);
  EXPECT_EQ(sorgente.id, -1);
}

TEST(Vetri, ScritturaNonRiuscitaSegnalataFileIntatto) {
  VetriProva p;
  p.scriviFile(fileProvaIntero("vetri.xtsl"));
  p.lista.leggiLista();
  p.lista.nuovoVetro();
  // The temporary file beside the list cannot be made.
  TemporaneiRifiutati rifiutati{p.file()};
  EXPECT_FALSE(p.lista.scriviLista());
  EXPECT_FALSE(p.lista.salvata);
  ASSERT_EQ(p.c.messaggi().testi.size(), 1u);
  EXPECT_EQ(p.c.messaggi().testi[0], "lista non scritta:\n" + p.file());
  EXPECT_EQ(p.c.messaggi().titoli[0], "Errore!");
  EXPECT_EQ(p.c.messaggi().tipi[0], 0);
  EXPECT_EQ(leggiTuttoIlFile(p.file()), fileProvaIntero("vetri.xtsl"));
}

TEST(Vetri, ListaDistribuita) {
  VetriProva p;
  const std::string distribuita = fileDistribuito("vetri.xtsl");
  ASSERT_FALSE(distribuita.empty());
  p.scriviFile(distribuita);
  p.lista.leggiLista();
  EXPECT_TRUE(p.c.messaggi().testi.empty());
  ASSERT_GE(p.lista.vetri.size(), 4u);
  bool pannello = false;
  for (const classVetro* v : p.lista.vetri) {
    EXPECT_GE(v->id, 0);
    if (v->TBE == tipoPannelloLegno) {
      pannello = true;
      EXPECT_GT(v->trasmittanzaVetro("duro"), 0);
    } else {
      EXPECT_GT(v->trasmittanza, 0) << v->nome;
    }
  }
  EXPECT_TRUE(pannello);
  // The shipped file is in the writer's own form.
  ASSERT_TRUE(p.lista.scriviLista());
  EXPECT_EQ(leggiTuttoIlFile(p.file()), distribuita);
}

TEST(Vetri, ChiaviTradotteNeiFileDelProgramma) {
  gestoreMessaggi messaggi;
  const std::string programma = std::string(VELTARO_TEST_DATA) + "/../../data";
  languageManager lingua(programma, programma, &messaggi, "IT");
  EXPECT_TRUE(messaggi.testi.empty());
  for (const char* chiave :
       {"ANAGRAFICA_VETRI", "ANAGRAFICA_OSCURANTI", "SCH_VETRO_NUOVO", "SCH_OSC_NUOVO_OSC", "FC_TR_LIN",
        "FC_TR_LIN_PANNELLO", "DE_COMUN_FORN", "OSC_SPIEGAZIONE_TIPI", "OSC_SPIEGAZIONE_TIPI_CASSONETTO",
        "ANAGR_VETRI_FILE_DANN_AP", "ANAGR_OSCUR_FILE_DANN_AP", "ANAGR_FILE_LISTA_NON_SCRITTO",
        "ANAGR_FILE_LISTA_DANN_NON_SOVRASCRITTO"})
    EXPECT_NE(lingua.traduci(chiave), chiave) << chiave;
  EXPECT_EQ(lingua.traduci("SCH_VETRO_NUOVO"), "Nuovo vetro n.");
  EXPECT_NE(lingua.traduci("OSC_SPIEGAZIONE_TIPI").find("m\xB2K/W"), std::string::npos);
}

TEST(Vetri, IdAlLimiteDegliInteri) {
  // A list holding the largest id: new items take the free ids from 0 on,
  // never the same id twice.
  VetriProva p;
  p.scriviFile(kDichiarazioneXml + "<Lista versione=\"1.4\"><vetro nome=\"a\" id=\"2147483647\"/>"
                                   "<vetro nome=\"b\" id=\"0\"/></Lista>");
  p.lista.leggiLista();
  p.lista.nuovoVetro();
  p.lista.nuovoVetro();
  ASSERT_EQ(p.lista.vetri.size(), 4u);
  EXPECT_EQ(p.lista.vetri[2]->id, 1);
  EXPECT_EQ(p.lista.vetri[3]->id, 2);
}
