#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogues/accessoriProva.h"
#include "catalogues/catalogoProva.h"
#include "support/cartellaTemporanea.h"

namespace fs = std::filesystem;
using namespace accessoriProva;
using V = std::vector<std::string>;

TEST(AnagraficaAccessori, PrimoAvvioCreaLeCartelleEGliStandard) {
  CatalogoProva c;
  for (tipoAccessorio t : kGeneri) {
    const std::string nome = classAnagraficaAccessori::nomeCartella(t);
    EXPECT_EQ(c.a->cartella(t), c.m.dati(nome));
    ASSERT_TRUE(fs::is_directory(c.m.dati(nome))) << nome;
    EXPECT_EQ(leggiTuttoIlFile(c.m.dati(nome + "/" + nome + "Standard.xtsl")), kListaVuota) << nome;
  }
  c.a->caricaAnagraficaAccessori();
  for (tipoAccessorio t : kGeneri) {
    EXPECT_EQ(descrivi(c.a->liste(t)), V{"Standard/St/0"});
    EXPECT_EQ(c.a->numeroAccessori(t), 0);
  }
  EXPECT_TRUE(c.a->accessoriSalvati());
  EXPECT_TRUE(c.messaggi().testi.empty());
}

TEST(AnagraficaAccessori, CartelleGiaPresenti) {
  const std::string guarnizioni = listaXml("versione=\"1.10\" nome=\"Standard\" cod=\"St\"",
                                           "\t<accessorio nome=\"Battuta\" id=\"GuSt1\"/>\r\n");
  CatalogoProva c([&](ModelloProva& m) {
    fs::create_directories(m.dati("legni"));
    fs::create_directories(m.dati("allumini"));
    m.scriviDati("ferramenta/ferramentaAltra.xtsl", listaXml("versione=\"1.10\" nome=\"Altra\"", ""));
    m.scriviDati("guarnizioni/guarnizioniStandard.xtsl", guarnizioni);
  });
  // Woods and hardware keep their folders as they are; aluminium and gasket
  // folders always get their standard list.
  EXPECT_FALSE(fs::exists(c.m.dati("legni/legniStandard.xtsl")));
  EXPECT_FALSE(fs::exists(c.m.dati("ferramenta/ferramentaStandard.xtsl")));
  EXPECT_EQ(leggiTuttoIlFile(c.m.dati("allumini/alluminiStandard.xtsl")), kListaVuota);
  EXPECT_EQ(leggiTuttoIlFile(c.m.dati("guarnizioni/guarnizioniStandard.xtsl")), guarnizioni);
  EXPECT_EQ(leggiTuttoIlFile(c.m.dati("martelline/martellineStandard.xtsl")), kListaVuota);

  c.a->caricaAnagraficaAccessori();
  EXPECT_TRUE(c.a->listeLegni.empty());
  EXPECT_EQ(descrivi(c.a->listeFerramenta), V{"Altra/Al/1"});
  EXPECT_EQ(descrivi(c.a->guarnizioni), V{"Battuta|GuSt1|0|Standard"});
}

TEST(AnagraficaAccessori, CaricaOgniGenere) {
  CatalogoProva c([](ModelloProva& m) {
    const std::string st = "versione=\"1.10\" nome=\"Standard\" cod=\"St\"";
    m.scriviDati("allumini/alluminiStandard.xtsl",
                 listaXml(st,
                          "<accessorio nome=\"Telaio 68\" id=\"AlSt1\"><costo>1250</costo><disegno>t68.dxf</disegno>"
                          "<produttore>Alpa</produttore><codice>T68</codice><idLegacy>12</idLegacy>"
                          "<tipoLegacy>telaio</tipoLegacy><tipo>3</tipo><spessore>68.5</spessore><misura>45</misura>"
                          "</accessorio><accessorio id=\"AlSt2\"><costo>12abc</costo><tipo>x</tipo></accessorio>"));
    m.scriviDati("guarnizioni/guarnizioniStandard.xtsl",
                 listaXml(st, "<accessorio nome=\"Vetro\" id=\"GuSt1\"><costo>90</costo><codice>G9</codice>"
                              "<idLegacy>4</idLegacy><tipo>1</tipo></accessorio>"));
    m.scriviDati("legni/legniStandard.xtsl",
                 listaXml(st, "<accessorio nome=\"Abete\" id=\"LeSt1\"><costo>120</costo><idLegacy>7</idLegacy>"
                              "<sezione spessore=\"68\" misura=\"80\" costo=\"1500\"/><sezione spessore=\"90\" "
                              "misura=\"100\"/><tipo>-4</tipo></accessorio>"
                              "<accessorio nome=\"Rovere\" id=\"LeSt2\"><tipo>-2</tipo></accessorio>"));
    m.scriviDati("ferramenta/ferramentaStandard.xtsl",
                 listaXml(st, "<accessorio nome=\"Anta ribalta\" id=\"FeSt1\"><ante>2</ante><perFinestra/>"
                              "<ribalta/><misureMin misuraL=\"400\" misuraA=\"500.5\"/>"
                              "<misureMax misuraL=\"1200\" misuraA=\"1600\"/></accessorio>"
                              "<accessorio nome=\"Nuda\" id=\"FeSt2\"/>"));
    m.scriviDati("martelline/martellineStandard.xtsl",
                 listaXml(st, "<accessorio nome=\"Hoppe\" id=\"MaSt1\"><produttore>Hoppe</produttore></accessorio>"));
    m.scriviDati("coprifili/coprifiliStandard.xtsl", listaXml(st, "<accessorio nome=\"Piatto\" id=\"CoSt1\"/>"));
    m.scriviDati("altriAccessori/altriAccessoriStandard.xtsl",
                 listaXml(st, "<accessorio nome=\"Silicone\" id=\"AaSt1\"><tipoUnitaMisura>2</tipoUnitaMisura>"
                              "<superficieMinima>0.5</superficieMinima></accessorio>"
                              "<accessorio nome=\"Vite\" id=\"AaSt2\"/>"));
  });
  c.a->caricaAnagraficaAccessori();
  EXPECT_TRUE(c.messaggi().testi.empty());
  EXPECT_TRUE(c.a->accessoriSalvati());

  ASSERT_EQ(descrivi(c.a->allumini), (V{"Telaio 68|AlSt1|1250|Standard", "accessorio_AlSt2|AlSt2|12|Standard"}));
  const classAlluminio& al = *c.a->allumini[0];
  EXPECT_EQ(al.disegno, "t68.dxf");
  EXPECT_EQ(al.produttore, "Alpa");
  EXPECT_EQ(al.codice, "T68");
  EXPECT_EQ(al.idLegacy, "12");
  EXPECT_EQ(al.tipoLegacy, "telaio");
  EXPECT_EQ(al.tipo, 3);
  EXPECT_FLOAT_EQ(al.spessore, 68.5f);
  EXPECT_FLOAT_EQ(al.misura, 45);
  EXPECT_EQ(c.a->allumini[1]->tipo, 0);  // not a number
  EXPECT_EQ(c.a->allumini[1]->anagrafica, c.a);

  ASSERT_EQ(c.a->guarnizioni.size(), 1u);
  EXPECT_EQ(c.a->guarnizioni[0]->codice, "G9");
  EXPECT_EQ(c.a->guarnizioni[0]->idLegacy, "4");
  EXPECT_EQ(c.a->guarnizioni[0]->tipo, 1);

  ASSERT_EQ(descrivi(c.a->legni), (V{"Abete|LeSt1|120|Standard", "Rovere|LeSt2|0|Standard"}));
  EXPECT_EQ(c.a->legni[0]->sezioni, (std::vector<std::vector<int>>{{68, 80, 1500}, {90, 100, 0}}));
  EXPECT_EQ(c.a->legni[0]->tipo, -4);
  EXPECT_EQ(c.a->legni[0]->idLegacy, "7");
  EXPECT_EQ(c.a->legni[1]->idLegacy, "1");  // its place in the file

  ASSERT_EQ(c.a->ferramenta.size(), 2u);
  const classFerramenta& fe = *c.a->ferramenta[0];
  EXPECT_EQ(fe.ante, 2);
  EXPECT_FALSE(fe.perPorta);
  EXPECT_TRUE(fe.perFinestra);
  EXPECT_TRUE(fe.ribalta);
  ASSERT_EQ(fe.misureMin.size(), 2u);
  ASSERT_EQ(fe.misureMax.size(), 2u);
  EXPECT_FLOAT_EQ(fe.misureMin[0].valore, 400);
  EXPECT_FLOAT_EQ(fe.misureMin[1].valore, 500.5f);
  EXPECT_FLOAT_EQ(fe.misureMax[0].valore, 1200);
  EXPECT_FLOAT_EQ(fe.misureMax[1].valore, 1600);
  const classFerramenta& nuda = *c.a->ferramenta[1];
  EXPECT_EQ(nuda.ante, 1);
  EXPECT_FALSE(nuda.perPorta || nuda.perFinestra || nuda.ribalta);
  ASSERT_EQ(nuda.misureMin.size(), 2u);
  EXPECT_EQ(nuda.misureMin[0].valore + nuda.misureMin[1].valore + nuda.misureMax[0].valore, 0);

  EXPECT_EQ(descrivi(c.a->martelline), V{"Hoppe|MaSt1|0|Standard"});
  EXPECT_EQ(c.a->martelline[0]->produttore, "Hoppe");
  EXPECT_EQ(descrivi(c.a->coprifili), V{"Piatto|CoSt1|0|Standard"});
  ASSERT_EQ(c.a->altriAccessori.size(), 2u);
  EXPECT_EQ(c.a->altriAccessori[0]->tipoUnitaMisura, 2);
  EXPECT_FLOAT_EQ(c.a->altriAccessori[0]->superficieMinima, 0.5f);
  EXPECT_EQ(c.a->altriAccessori[1]->tipoUnitaMisura, 0);

  // Loading again gives the same, nothing held twice.
  c.a->caricaAnagraficaAccessori();
  for (tipoAccessorio t : kGeneri) EXPECT_EQ(descrivi(c.a->liste(t)), V{"Standard/St/0"});
  EXPECT_EQ(c.a->allumini.size(), 2u);
  EXPECT_EQ(c.a->legni.size(), 2u);
  EXPECT_EQ(c.a->altriAccessori.size(), 2u);
}

TEST(AnagraficaAccessori, ListeVecchie) {
  CatalogoProva c([](ModelloProva& m) {
    m.scriviDati("allumini/alluminiVecchi.xtsl",
                 listaXml("versione=\"1.8\" nome=\"Vecchi\" cod=\"Ve\"",
                          "<alluminio nome=\"Soglia 20\" id=\"S20\"><costo>300</costo><tipo>soglia</tipo>"
                          "<spessore>20</spessore><codice>ignorato</codice></alluminio>"
                          "<alluminio nome=\"Trav\" id=\"TR1\"><tipo>traverso</tipo></alluminio>"
                          "<alluminio nome=\"Altro\" id=\"X1\"><tipo>Traverso orizzontale</tipo></alluminio>"
                          "<alluminio nome=\"Strano\" id=\"Y1\"><tipo>boh</tipo></alluminio>"
                          "<alluminio id=\"\"/><alluminio/>"
                          "<accessorio nome=\"non letto\" id=\"Z\"/>"));
    // Gaskets of three producers move to lists of their own, from the first
    // item of each producer on.
    m.scriviDati("guarnizioni/guarnizioniVecchie.xtsl",
                 listaXml("versione=\"1.8\" nome=\"Vecchie\" cod=\"Vc\"",
                          "<guarnizione nome=\"accessorio_G1\" id=\"G1\"><produttore>Alpa</produttore>"
                          "<tipo>1</tipo></guarnizione>"
                          "<guarnizione id=\"G2\"><produttore>Brenz</produttore></guarnizione>"
                          "<guarnizione nome=\"Battuta\" id=\"G3\"><produttore>Alpa</produttore></guarnizione>"
                          "<guarnizione nome=\"V\" id=\"G4\"><produttore>Varbeck</produttore></guarnizione>"
                          "<guarnizione nome=\"W\" id=\"G5\"><produttore>brenz</produttore></guarnizione>"
                          "<guarnizione nome=\"C\" id=\"G6\"><produttore>Corvane</produttore></guarnizione>"
                          "<guarnizione nome=\"D\" id=\"G7\"/>"));
  });
  c.a->caricaAnagraficaAccessori();
  EXPECT_TRUE(c.messaggi().testi.empty());

  // Old profiles: the id becomes article code and legacy code, the type word
  // gives the type; items without a code each stay an item of their own.
  EXPECT_EQ(descrivi(c.a->listeAllumini), (V{"Standard/St/0", "Vecchi/Ve/1"}));
  ASSERT_EQ(descrivi(c.a->allumini),
            (V{"Soglia 20||300|Vecchi", "Trav||0|Vecchi", "Altro||0|Vecchi", "Strano||0|Vecchi", "accessorio_||0|Vecchi",
               "accessorio_||0|Vecchi"}));
  struct Atteso {
    std::string codice, tipoLegacy;
    int tipo;
  };
  const std::vector<Atteso> attesi = {
      {"S20", "soglia", 0}, {"TR1", "traverso", 5}, {"X1", "Traverso orizzontale", 5}, {"Y1", "boh", -1}, {"", "", -1}};
  for (size_t i = 0; i < attesi.size(); ++i) {
    EXPECT_EQ(c.a->allumini[i]->codice, attesi[i].codice) << i;
    EXPECT_EQ(c.a->allumini[i]->idLegacy, attesi[i].codice) << i;
    EXPECT_EQ(c.a->allumini[i]->tipoLegacy, attesi[i].tipoLegacy) << i;
    EXPECT_EQ(c.a->allumini[i]->tipo, attesi[i].tipo) << i;
  }
  EXPECT_FLOAT_EQ(c.a->allumini[0]->spessore, 20);

  EXPECT_EQ(descrivi(c.a->listeGuarnizioni),
            (V{"Standard/St/0", "Vecchie/Vc/1", "Brenz/Br/1", "Varbeck/Va/1", "Corvane/Co/1"}));
  EXPECT_EQ(descrivi(c.a->guarnizioni),
            (V{"guarnizione G1||0|Vecchie", "guarnizione G2||0|Brenz", "Battuta||0|Brenz", "V||0|Varbeck",
               "W||0|Varbeck", "C||0|Corvane", "D||0|Corvane"}));
  EXPECT_EQ(c.a->guarnizioni[0]->codice, "G1");
  EXPECT_EQ(c.a->guarnizioni[0]->idLegacy, "G1");
  EXPECT_EQ(c.a->guarnizioni[0]->tipo, 1);
  EXPECT_EQ(c.a->guarnizioni[1]->tipo, -1);

  // The next save codes them in their lists; the old profiles list, read
  // from no ".ttsl" file, is written whole although blocked.
  ASSERT_TRUE(c.a->salvaAccessori(tipoAccessorio::alluminio));
  ASSERT_TRUE(c.a->salvaAccessori(tipoAccessorio::guarnizione));
  EXPECT_EQ(c.a->allumini[0]->id, "AlVe1");
  EXPECT_EQ(c.a->allumini[5]->id, "AlVe6");
  EXPECT_EQ(c.a->guarnizioni[6]->id, "GuCo2");
  c.a->caricaAnagraficaAccessori();
  ASSERT_EQ(c.a->allumini.size(), 6u);
  EXPECT_EQ(c.a->allumini[0]->id, "AlVe1");
  EXPECT_EQ(c.a->allumini[0]->codice, "S20");
  EXPECT_EQ(c.a->allumini[1]->tipo, 5);
  EXPECT_EQ(c.a->allumini[1]->tipoLegacy, "traverso");
  const V guarnizioni = descrivi(c.a->guarnizioni);
  EXPECT_EQ(guarnizioni.size(), 7u);
  EXPECT_NE(std::find(guarnizioni.begin(), guarnizioni.end(), "D|GuCo2|0|Corvane"), guarnizioni.end());
  EXPECT_TRUE(fs::exists(c.m.dati("guarnizioni/guarnizioniVarbeck.xtsl")));
}

TEST(AnagraficaAccessori, ListaTtslBloccataConFileDeiCosti) {
  CatalogoProva c([](ModelloProva& m) {
    m.scriviDati("allumini/alluminiProfili.ttsl",
                 listaXml("nome=\"Profili\" cod=\"Pr\" listaBloccata=\"true\"",
                          "<accessorio nome=\"Anta\" id=\"AlPr1\"><costo>100</costo><codice>A1</codice><tipo>2</tipo>"
                          "<spessore>78</spessore></accessorio>"
                          "<accessorio nome=\"Telaio\" id=\"AlPr2\"><costo>200</costo></accessorio>"
                          "<accessorio nome=\"Senza codice\"><costo>5</costo></accessorio>"));
    m.scriviDati("allumini/alluminiProfili.xtsl",
                 listaXml("versione=\"1.10\" nome=\"Profili\" cod=\"Pr\"",
                          "<accessorio id=\"AlPr1\"><costo>999</costo></accessorio>"
                          "<accessorio id=\"AlPr9\"><costo>50</costo></accessorio>"));
    m.scriviDati("guarnizioni/guarnizioniLibere.ttsl", listaXml("nome=\"Libere\" cod=\"Li\"", ""));
  });
  c.a->caricaAnagraficaAccessori();
  EXPECT_EQ(descrivi(c.a->listeAllumini), (V{"Profili/Pr/1", "Standard/St/0"}));
  EXPECT_EQ(descrivi(c.a->listeGuarnizioni), (V{"Libere/Li/0", "Standard/St/0"}));
  const V attesi = {"Anta|AlPr1|999|Profili", "Telaio|AlPr2|200|Profili", "Senza codice||5|Profili",
                    "accessorio_AlPr9|AlPr9|50|Profili"};
  ASSERT_EQ(descrivi(c.a->allumini), attesi);
  EXPECT_EQ(c.a->allumini[0]->codice, "A1");
  EXPECT_FLOAT_EQ(c.a->allumini[0]->spessore, 78);

  // Saved, the blocked list keeps only codes and costs in its ".xtsl" file.
  c.a->allumini[1]->costo = 250;
  c.a->alluminiSalvati = false;
  ASSERT_TRUE(c.a->salvaAccessori(tipoAccessorio::alluminio));
  EXPECT_TRUE(c.a->alluminiSalvati);
  EXPECT_EQ(leggiTuttoIlFile(c.m.dati("allumini/alluminiProfili.xtsl")),
            kDichiarazione +
                "<Lista versione=\"1.10\" nome=\"Profili\" cod=\"Pr\">\r\n"
                "\t<accessorio id=\"AlPr1\">\r\n\t\t<costo>999</costo>\r\n\t</accessorio>\r\n"
                "\t<accessorio id=\"AlPr2\">\r\n\t\t<costo>250</costo>\r\n\t</accessorio>\r\n"
                "\t<accessorio id=\"AlPr9\">\r\n\t\t<costo>50</costo>\r\n\t</accessorio>\r\n"
                "</Lista>\r\n");
  c.a->caricaAnagraficaAccessori();
  // The item without a code is not in the cost file: it comes back once.
  EXPECT_EQ(descrivi(c.a->allumini), (V{"Anta|AlPr1|999|Profili", "Telaio|AlPr2|250|Profili",
                                        "Senza codice||5|Profili", "accessorio_AlPr9|AlPr9|50|Profili"}));
  EXPECT_EQ(c.a->allumini[0]->codice, "A1");
}

TEST(AnagraficaAccessori, VociSenzaCodiceNonSiFondono) {
  CatalogoProva c([](ModelloProva& m) {
    m.scriviDati("allumini/alluminiStandard.xtsl",
                 listaXml("versione=\"1.10\"", "<accessorio nome=\"Primo\"><costo>1</costo></accessorio>"
                                                "<accessorio nome=\"Secondo\"><costo>2</costo></accessorio>"
                                                "<accessorio nome=\"Terzo\" id=\"AlSt4\"><costo>3</costo></accessorio>"
                                                "<accessorio nome=\"Doppio\" id=\"AlSt4\"><costo>4</costo></accessorio>"));
    m.scriviDati("guarnizioni/guarnizioniStandard.xtsl",
                 listaXml("versione=\"1.10\"", "<accessorio nome=\"A\"/><accessorio nome=\"B\" id=\"\"/>"));
  });
  c.a->caricaAnagraficaAccessori();
  // The same code updates the cost of the first item; no code merges nothing.
  EXPECT_EQ(descrivi(c.a->allumini), (V{"Primo||1|Standard", "Secondo||2|Standard", "Terzo|AlSt4|4|Standard"}));
  EXPECT_EQ(descrivi(c.a->guarnizioni), (V{"A||0|Standard", "B||0|Standard"}));
}

TEST(AnagraficaAccessori, LegniSenzaTipoDiventanoDuri) {
  CatalogoProva c([](ModelloProva& m) {
    m.scriviDati("legni/legniStandard.xtsl",
                 listaXml("versione=\"1.10\" nome=\"Standard\" cod=\"St\"",
                          "<accessorio nome=\"Noce\" id=\"LeSt1\"/>"
                          "<accessorio nome=\"Pino\" id=\"LeSt2\"><idLegacy>x5</idLegacy><tipo>-1</tipo></accessorio>"
                          "<nota/><accessorio nome=\"Ciliegio\" id=\"LeSt3\"><idLegacy>12</idLegacy></accessorio>"));
  });
  c.a->caricaAnagraficaAccessori();
  ASSERT_EQ(c.messaggi().testi, V{"legni senza tipo: \nNoce, \nCiliegio"});
  EXPECT_EQ(c.messaggi().titoli[0], "Errore!");
  EXPECT_EQ(c.messaggi().tipi[0], 0);
  ASSERT_EQ(c.a->legni.size(), 3u);
  EXPECT_EQ(c.a->legni[0]->tipo, -2);
  EXPECT_EQ(c.a->legni[1]->tipo, -1);
  EXPECT_EQ(c.a->legni[2]->tipo, -2);
  EXPECT_EQ(c.a->legni[0]->idLegacy, "0");
  EXPECT_EQ(c.a->legni[1]->idLegacy, "1");
  EXPECT_EQ(c.a->legni[2]->idLegacy, "12");
  EXPECT_FALSE(c.a->legniSalvati);
  EXPECT_FALSE(c.a->accessoriSalvati());
  EXPECT_TRUE(c.a->alluminiSalvati && c.a->ferramentaSalvata);

  ASSERT_TRUE(c.a->salvaLegni());
  EXPECT_TRUE(c.a->accessoriSalvati());
}

// The woods count as saved only when every list the load or an edit changed
// was written: writing one list of two the load changed leaves them unsaved,
// writing the other saves them; a list written that nothing changed saves
// nothing else. An added or removed wood makes its list one to write.
TEST(AnagraficaAccessori, LegniSalvatiSoloConOgniListaCambiataScritta) {
  CatalogoProva c([](ModelloProva& m) {
    m.scriviDati("legni/legniStandard.xtsl", listaXml("versione=\"1.10\" nome=\"Standard\" cod=\"St\"",
                                                      "<accessorio nome=\"Noce\" id=\"LeSt1\"/>"));
    m.scriviDati("legni/legniEsotici.xtsl", listaXml("versione=\"1.10\" nome=\"Esotici\" cod=\"Es\"",
                                                     "<accessorio nome=\"Teak\"/>"));
    m.scriviDati("legni/legniAlpini.xtsl", listaXml("versione=\"1.10\" nome=\"Alpini\" cod=\"Al\"",
                                                    "<accessorio nome=\"Larice\" id=\"LeAl1\"><tipo>-5</tipo></accessorio>"));
  });
  c.a->caricaAnagraficaAccessori();
  using V = std::vector<std::string>;
  EXPECT_EQ(c.a->listeNonSalvate(tipoAccessorio::legno), (V{"Esotici", "Standard"}));
  EXPECT_FALSE(c.a->legniSalvati);
  EXPECT_TRUE(c.a->salvaLegni({"Alpini"}));
  EXPECT_FALSE(c.a->legniSalvati);
  EXPECT_TRUE(c.a->salvaLegni({"Standard"}));
  EXPECT_FALSE(c.a->legniSalvati);
  EXPECT_EQ(c.a->listeNonSalvate(tipoAccessorio::legno), V{"Esotici"});
  EXPECT_TRUE(c.a->salvaLegni({"Esotici"}));
  EXPECT_TRUE(c.a->legniSalvati);
  // The wood without a code got its code in the file written.
  EXPECT_EQ(c.a->legni[1]->id, "LeEs1");

  c.a->eliminaLegno(0);
  EXPECT_EQ(c.a->listeNonSalvate(tipoAccessorio::legno), V{"Alpini"});
  c.a->nuovoLegno();
  EXPECT_EQ(c.a->listeNonSalvate(tipoAccessorio::legno), (V{"Alpini", "Standard"}));
  EXPECT_TRUE(c.a->salvaLegni({"Standard"}));
  EXPECT_FALSE(c.a->legniSalvati);
  EXPECT_TRUE(c.a->salvaLegni());
  EXPECT_TRUE(c.a->legniSalvati);
  EXPECT_TRUE(c.a->listeNonSalvate(tipoAccessorio::legno).empty());
}

// A copy of an item, or a new item made in a list, changes that list alone:
// writing it saves the kind, and writing another list leaves the kind
// unsaved with that list still to write. For every kind.
TEST(AnagraficaAccessori, NuovaVoceSegnaSoloLaListaInCuiFinisce) {
  using V = std::vector<std::string>;
  const tipoAccessorio tipi[] = {tipoAccessorio::alluminio,  tipoAccessorio::guarnizione, tipoAccessorio::legno,
                                 tipoAccessorio::ferramenta, tipoAccessorio::martellina,  tipoAccessorio::coprifilo,
                                 tipoAccessorio::altroAccessorio};
  for (const tipoAccessorio tipo : tipi) {
    SCOPED_TRACE(classAnagraficaAccessori::nomeCartella(tipo));
    CatalogoProva c;
    c.a->liste(tipo).push_back({"X", "Xx", false});
    c.a->nuovoAccessorio(tipo);
    c.a->accessorio(tipo, 0)->lista = "X";
    ASSERT_TRUE(c.a->salvaAccessori(tipo));
    ASSERT_TRUE(c.a->salvati(tipo));

    // Duplicated, then only its list written.
    c.a->duplicaAccessorio(tipo, 0, false);
    EXPECT_EQ(c.a->accessorio(tipo, 1)->lista, "X");
    EXPECT_EQ(c.a->listeNonSalvate(tipo), V{"X"});
    EXPECT_TRUE(c.a->salvaAccessori(tipo, {"X"}));
    EXPECT_TRUE(c.a->salvati(tipo));
    EXPECT_TRUE(c.a->listeNonSalvate(tipo).empty());

    // Duplicated, then another list written.
    c.a->duplicaAccessorio(tipo, 0, false);
    EXPECT_TRUE(c.a->salvaAccessori(tipo, {"Standard"}));
    EXPECT_FALSE(c.a->salvati(tipo));
    EXPECT_EQ(c.a->listeNonSalvate(tipo), V{"X"});
    ASSERT_TRUE(c.a->salvaAccessori(tipo, {"X"}));

    // Made in the list.
    c.a->nuovoAccessorio(tipo, "X");
    EXPECT_EQ(c.a->accessorio(tipo, c.a->numeroAccessori(tipo) - 1)->lista, "X");
    EXPECT_TRUE(c.a->salvaAccessori(tipo, {"Standard"}));
    EXPECT_FALSE(c.a->salvati(tipo));
    EXPECT_EQ(c.a->listeNonSalvate(tipo), V{"X"});
    EXPECT_TRUE(c.a->salvaAccessori(tipo, {"X"}));
    EXPECT_TRUE(c.a->salvati(tipo));
  }
}

TEST(AnagraficaAccessori, FileMessiDaParteESottocartelleNonSiLeggono) {
  const std::string legni = listaXml("versione=\"1.10\" nome=\"Vecchi\"", "<accessorio nome=\"Teak\"><tipo>-5</tipo></accessorio>");
  const std::string profili = listaXml("versione=\"1.10\" nome=\"Altri\"", "<accessorio nome=\"Clip\"/>");
  CatalogoProva c([&](ModelloProva& m) {
    m.scriviDati("legni/legniVecchi.xtsl_deleted1.xtsl", legni);
    m.scriviDati("legni/legniVecchi_deleted2", legni);
    m.scriviDati("legni/archivio/legniVecchi.xtsl", legni);
    m.scriviDati("allumini/allumini.xtsl", profili);
    m.scriviDati("allumini/sotto/alluminiAltri.ttsl", profili);
    m.scriviDati("allumini/sotto/alluminiAltri.xtsl", profili);
    m.scriviDati("allumini/alluminiAltri.ttsl_deleted1.ttsl", profili);
    m.scriviDati("coprifili/coprifiliAltri.xtsl_deleted3.xtsl", "danneggiato");
  });
  c.a->caricaAnagraficaAccessori();
  // Set-aside files are the program's own; a file of a sub-folder is named.
  const std::string sotto = "ANAGR_FILE_LISTA_IN_SOTTOCARTELLA\n";
  EXPECT_EQ(c.messaggi().testi, (V{sotto + c.m.dati("allumini/sotto/alluminiAltri.ttsl"),
                                   sotto + c.m.dati("allumini/sotto/alluminiAltri.xtsl"),
                                   sotto + c.m.dati("legni/archivio/legniVecchi.xtsl")}));
  EXPECT_TRUE(c.a->listeLegni.empty());
  EXPECT_TRUE(c.a->legni.empty());
  EXPECT_EQ(descrivi(c.a->listeAllumini), V{"Standard/St/0"});
  EXPECT_TRUE(c.a->allumini.empty());
  EXPECT_TRUE(c.a->listeCoprifili.empty());
}

TEST(AnagraficaAccessori, ListaDanneggiataSegnalataEMaiSovrascritta) {
  const std::string danneggiato = kDichiarazione + "<Lista versione=\"1.10\" nome=\"Standard\"><accessorio";
  CatalogoProva c([&](ModelloProva& m) {
    m.scriviDati("legni/legniStandard.xtsl", danneggiato);
    // Another file naming the same list: the list is read from it, and saved
    // back to it.
    m.scriviDati("legni/legniCopia.xtsl", listaXml("versione=\"1.10\" nome=\"Standard\" cod=\"St\"",
                                                  "<accessorio nome=\"Larice\" id=\"LeSt1\"><tipo>-1</tipo></accessorio>"));
    m.scriviDati("ferramenta/ferramentaA.xtsl", listaXml("nome=\"A\"", "<accessorio nome=\"Uno\"/>"));
    m.scriviDati("ferramenta/ferramentaB.xtsl", "<Lista versione=\"1.10\"/>");
    m.scriviDati("ferramenta/ferramentaC.xtsl", "<lista versione=\"1.10\"/>");
    m.scriviDati("ferramenta/ferramentaD.xtsl", listaXml("nome=\"D\"", "<accessorio nome=\"Due\"/>"));
  });
  c.a->caricaAnagraficaAccessori();
  // One message per damaged file; the lists before and after it stay.
  EXPECT_EQ(c.messaggi().testi, (V{"accessori danneggiati\n" + c.m.dati("legni/legniStandard.xtsl"),
                                   "accessori danneggiati\n" + c.m.dati("ferramenta/ferramentaC.xtsl")}));
  EXPECT_EQ(descrivi(c.a->listeFerramenta), (V{"A/A/1", "Standard/St/0", "D/D/1"}));
  EXPECT_EQ(descrivi(c.a->ferramenta), (V{"Uno||0|A", "Due||0|D"}));
  EXPECT_EQ(descrivi(c.a->listeLegni), V{"Standard/St/0"});
  ASSERT_EQ(c.a->legni.size(), 1u);

  c.t.messaggi->svuotaMessaggi();
  c.a->nuovoLegno();
  EXPECT_TRUE(c.a->salvaLegni());
  EXPECT_TRUE(c.a->legniSalvati);
  EXPECT_EQ(leggiTuttoIlFile(c.m.dati("legni/legniStandard.xtsl")), danneggiato);
  EXPECT_NE(leggiTuttoIlFile(c.m.dati("legni/legniCopia.xtsl")).find("Larice"), std::string::npos);
  EXPECT_TRUE(c.messaggi().testi.empty());
  // The damaged file itself is never written.
  EXPECT_FALSE(c.a->scriviListaAccessori(c.m.dati("legni/legniStandard.xtsl"), c.a->listeLegni[0]));
  EXPECT_EQ(leggiTuttoIlFile(c.m.dati("legni/legniStandard.xtsl")), danneggiato);
  ASSERT_EQ(c.messaggi().testi.size(), 1u);
  EXPECT_EQ(c.messaggi().testi[0], "file danneggiato non sovrascritto:\n" + c.m.dati("legni/legniStandard.xtsl"));
  EXPECT_EQ(c.messaggi().titoli[0], "Errore!");

  // Nor does a new catalogue write its standard list over it.
  classAnagraficaAccessori seconda(&c.t);
  EXPECT_EQ(leggiTuttoIlFile(c.m.dati("legni/legniStandard.xtsl")), danneggiato);
}

TEST(AnagraficaAccessori, ListeStandardSpediteColProgramma) {
  const std::string spedite = std::string(VELTARO_TEST_DATA) + "/../../data/dati";
  CatalogoProva c([&](ModelloProva& m) {
    for (tipoAccessorio t : kGeneri) {
      const std::string nome = classAnagraficaAccessori::nomeCartella(t);
      fs::copy(spedite + "/" + nome, m.dati(nome), fs::copy_options::recursive);
    }
  });
  c.a->caricaAnagraficaAccessori();
  EXPECT_TRUE(c.messaggi().testi.empty());
  EXPECT_TRUE(c.a->accessoriSalvati());
  V legni;
  for (const classLegno* l : c.a->legni) legni.push_back(l->nome + " " + std::to_string(l->tipo));
  EXPECT_EQ(legni, (V{"Abete -4", "Pino -4", "Larice -1", "Rovere -2", "Castagno -5", "Meranti -5", "Iroko -5"}));
  for (tipoAccessorio t : kGeneri) {
    EXPECT_EQ(descrivi(c.a->liste(t)), V{"Standard/St/0"});
    EXPECT_GE(c.a->numeroAccessori(t), 3);
  }
  // They are in the writer's own form: saving them again changes no byte.
  for (tipoAccessorio t : kGeneri) {
    ASSERT_TRUE(c.a->salvaAccessori(t));
    const std::string nome = classAnagraficaAccessori::nomeCartella(t);
    const std::string file = "/" + nome + "/" + nome + "Standard.xtsl";
    EXPECT_EQ(leggiTuttoIlFile(c.m.dati() + file), leggiTuttoIlFile(spedite + file)) << nome;
  }
}

TEST(AnagraficaAccessori, CopiaDiUnaListaLettaUnaVolta) {
  // A copy of the wood list beside it (as a file manager makes it) and a
  // list living under another file name: each list is read from one file
  // and saved back to it, however many loads and saves follow; the copy is
  // named at every load and stays as it is.
  const std::string standard = listaXml("versione=\"1.10\" nome=\"Standard\" cod=\"St\"",
                                        "<accessorio nome=\"Larice\" id=\"LeSt1\"><tipo>-1</tipo></accessorio>");
  const std::string altra = listaXml("versione=\"1.10\" nome=\"Altra\" cod=\"Al\"",
                                     "<accessorio nome=\"Noce\" id=\"LeAl1\"><tipo>-2</tipo></accessorio>");
  CatalogoProva c([&](ModelloProva& m) {
    m.scriviDati("legni/legniStandard.xtsl", standard);
    m.scriviDati("legni/legniStandard - copia.xtsl", standard);
    m.scriviDati("legni/vecchia.xtsl", altra);
  });
  for (int giro = 0; giro < 3; ++giro) {
    c.t.messaggi->svuotaMessaggi();
    c.a->caricaAnagraficaAccessori();
    V legni;
    for (const classLegno* l : c.a->legni) legni.push_back(l->lista + "/" + l->nome);
    EXPECT_EQ(legni, (V{"Standard/Larice", "Altra/Noce"})) << giro;
    EXPECT_EQ(c.messaggi().testi.size(), 1u) << giro;
    EXPECT_EQ(leggiTuttoIlFile(c.m.dati("legni/legniStandard - copia.xtsl")), standard);
    if (giro < 2) {
      EXPECT_TRUE(c.a->salvaLegni());
    }
  }
  EXPECT_FALSE(fs::exists(c.m.dati("legni/legniAltra.xtsl")));
}

TEST(AnagraficaAccessori, CodiceAlLimiteDegliInteri) {
  // A wood whose code number is the largest int: a new wood gets the first
  // free number of its list, and the one after it the next.
  CatalogoProva c([&](ModelloProva& m) {
    m.scriviDati("legni/legniStandard.xtsl",
                 listaXml("versione=\"1.10\" nome=\"Standard\" cod=\"St\"",
                          "<accessorio nome=\"Ultimo\" id=\"LeSt2147483647\"><tipo>-1</tipo></accessorio>"
                          "<accessorio nome=\"Primo\" id=\"LeSt1\"><tipo>-1</tipo></accessorio>"));
  });
  c.a->caricaAnagraficaAccessori();
  c.a->nuovoLegno();
  c.a->nuovoLegno();
  EXPECT_TRUE(c.a->salvaLegni());
  V codici;
  for (const classLegno* l : c.a->legni) codici.push_back(l->id);
  EXPECT_EQ(codici, (V{"LeSt2147483647", "LeSt1", "LeSt2", "LeSt3"}));
}

TEST(AnagraficaAccessori, CopiaDiOgniFormatoLettaUnaVolta) {
  // A copy beside a list file of every format the catalogue reads (as a file
  // manager names it, so that it is listed before the list's own file): the
  // list and its item are read once, from the own file; the copy is named at
  // every load and left as it is; a changed cost survives save and load.
  struct caso {
    tipoAccessorio tipo;
    std::string estensione;
  };
  std::vector<caso> casi;
  for (tipoAccessorio t : kGeneri) casi.push_back({t, "xtsl"});
  casi.push_back({tipoAccessorio::alluminio, "ttsl"});
  casi.push_back({tipoAccessorio::guarnizione, "ttsl"});
  for (const caso& k : casi) {
    const std::string cartella = classAnagraficaAccessori::nomeCartella(k.tipo);
    const std::string codice = prefissoAccessorio(k.tipo) + "Pr1";
    // A blocked ".ttsl" list keeps its costs in its cost-only ".xtsl" file.
    const std::string lista =
        listaXml("versione=\"1.10\" nome=\"Profili\" cod=\"Pr\" listaBloccata=\"true\"",
                 "<accessorio nome=\"Uno\" id=\"" + codice + "\"><costo>100</costo><tipo>-1</tipo></accessorio>");
    const std::string propria = cartella + "/" + cartella + "Profili." + k.estensione;
    const std::string copia = cartella + "/" + cartella + "Profili - copia." + k.estensione;
    CatalogoProva c([&](ModelloProva& m) {
      m.scriviDati(propria, lista);
      m.scriviDati(copia, lista);
    });
    const std::string traccia = copia;
    for (int giro = 0; giro < 3; ++giro) {
      c.t.messaggi->svuotaMessaggi();
      c.a->caricaAnagraficaAccessori();
      EXPECT_EQ(c.messaggi().testi, V{"ANAGR_FILE_LISTA_DOPPIO\n" + c.m.dati(copia) + "\n" + c.m.dati(propria)})
          << traccia << " " << giro;
      // The aluminium and gasket folders always get their standard list.
      const bool conStandard = k.tipo == tipoAccessorio::alluminio || k.tipo == tipoAccessorio::guarnizione;
      EXPECT_EQ(descrivi(c.a->liste(k.tipo)), (conStandard ? V{"Profili/Pr/1", "Standard/St/0"} : V{"Profili/Pr/1"}))
          << traccia << " " << giro;
      V voci;
      for (int i = 0; i < c.a->numeroAccessori(k.tipo); ++i) {
        const classAccessorio* v = c.a->accessorio(k.tipo, i);
        voci.push_back(v->nome + "|" + v->id + "|" + std::to_string(v->costo) + "|" + v->lista);
      }
      EXPECT_EQ(voci, V{"Uno|" + codice + "|" + (giro == 0 ? "100" : "150") + "|Profili"}) << traccia << " " << giro;
      EXPECT_EQ(leggiTuttoIlFile(c.m.dati(copia)), lista) << traccia;
      if (c.a->numeroAccessori(k.tipo) > 0) c.a->accessorio(k.tipo, 0)->costo = 150;
      EXPECT_TRUE(c.a->salvaAccessori(k.tipo)) << traccia;
    }
    if (k.estensione == "ttsl") {
      // The ".ttsl" file itself is never written; the cost file holds one row.
      EXPECT_EQ(leggiTuttoIlFile(c.m.dati(propria)), lista);
      EXPECT_EQ(leggiTuttoIlFile(c.m.dati(cartella + "/" + cartella + "Profili.xtsl")),
                kDichiarazione + "<Lista versione=\"1.10\" nome=\"Profili\" cod=\"Pr\">\r\n\t<accessorio id=\"" +
                    codice + "\">\r\n\t\t<costo>150</costo>\r\n\t</accessorio>\r\n</Lista>\r\n");
    }
  }
}

TEST(AnagraficaAccessori, ListeTtslSenzaNomeLetteTutte) {
  // ".ttsl" files that name no list (no "nome", or an empty one) are each a
  // list of their own, never copies of one another; a named list still has
  // its copies named. Lists sharing a name cannot be written apart (their
  // items are told apart by the list name alone), nor can a list whose own
  // file is one the loader never reads: such a save writes nothing, says so
  // and leaves the kind unsaved. Over three loads and saves every item is
  // there once and every file given stays as it was.
  const auto ttsl = [](const std::string& attributi, const std::string& nome, const std::string& id) {
    return listaXml(attributi, "<accessorio nome=\"" + nome + "\" id=\"" + id + "\"><costo>10</costo></accessorio>");
  };
  struct Caso {
    std::string caso;
    tipoAccessorio tipo;
    std::vector<std::pair<std::string, std::string>> file;  // relative to the data folder
    V liste, voci;
    V avvisi;     // the keys of one load's messages
    bool salvata;  // the kind's save writes every list
  };
  const std::vector<Caso> casi = {
      {"due profili senza nome",
       tipoAccessorio::alluminio,
       {{"allumini/alluminiProfili.ttsl", ttsl("cod=\"Pa\"", "Anta", "AlPa1")},
        {"allumini/alluminiVecchi.ttsl", ttsl("cod=\"Vb\"", "Soglia", "AlVb1")}},
       {"/Pa/0", "/Vb/0", "Standard/St/0"},
       {"Anta|AlPa1|10|", "Soglia|AlVb1|10|"},
       {},
       false},
      {"due guarnizioni senza nome",
       tipoAccessorio::guarnizione,
       {{"guarnizioni/guarnizioniProfili.ttsl", ttsl("cod=\"Pa\"", "Battuta", "GuPa1")},
        {"guarnizioni/guarnizioniVecchie.ttsl", ttsl("cod=\"Vb\"", "Vetro", "GuVb1")}},
       {"/Pa/0", "/Vb/0", "Standard/St/0"},
       {"Battuta|GuPa1|10|", "Vetro|GuVb1|10|"},
       {},
       false},
      {"senza nome e con nome vuoto",
       tipoAccessorio::alluminio,
       {{"allumini/allumini.ttsl", ttsl("cod=\"Pa\"", "Anta", "AlPa1")},
        {"allumini/alluminiVecchi.ttsl", ttsl("nome=\"\" cod=\"Vb\"", "Soglia", "AlVb1")}},
       {"/Pa/0", "/Vb/0", "Standard/St/0"},
       {"Anta|AlPa1|10|", "Soglia|AlVb1|10|"},
       {},
       false},
      {"un profilo senza nome: allumini.xtsl non si rilegge",
       tipoAccessorio::alluminio,
       {{"allumini/alluminiVecchi.ttsl", ttsl("cod=\"Vb\"", "Soglia", "AlVb1")}},
       {"/Vb/0", "Standard/St/0"},
       {"Soglia|AlVb1|10|"},
       {},
       false},
      {"una guarnizione senza nome accanto a una lista con la sua copia",
       tipoAccessorio::guarnizione,
       {{"guarnizioni/guarnizioniAltre - copia.ttsl", ttsl("nome=\"Altre\" cod=\"Al\"", "Battuta", "GuAl1")},
        {"guarnizioni/guarnizioniAltre.ttsl", ttsl("nome=\"Altre\" cod=\"Al\"", "Battuta", "GuAl1")},
        {"guarnizioni/guarnizioniVecchie.ttsl", ttsl("cod=\"Vb\"", "Vetro", "GuVb1")}},
       {"Altre/Al/0", "/Vb/0", "Standard/St/0"},
       {"Battuta|GuAl1|10|Altre", "Vetro|GuVb1|10|"},
       {"ANAGR_FILE_LISTA_DOPPIO"},
       true},
  };
  for (const Caso& k : casi) {
    CatalogoProva c([&](ModelloProva& m) {
      for (const auto& [nome, contenuto] : k.file) m.scriviDati(nome, contenuto);
    });
    for (int giro = 0; giro < 3; ++giro) {
      SCOPED_TRACE(k.caso + ", load " + std::to_string(giro));
      c.t.messaggi->svuotaMessaggi();
      c.a->caricaAnagraficaAccessori();
      V avvisi;
      for (const std::string& testo : c.messaggi().testi) avvisi.push_back(testo.substr(0, testo.find('\n')));
      EXPECT_EQ(avvisi, k.avvisi);
      EXPECT_EQ(descrivi(c.a->liste(k.tipo)), k.liste);
      V voci;
      for (int i = 0; i < c.a->numeroAccessori(k.tipo); ++i) {
        const classAccessorio* v = c.a->accessorio(k.tipo, i);
        voci.push_back(v->nome + "|" + v->id + "|" + std::to_string(v->costo) + "|" + v->lista);
      }
      EXPECT_EQ(voci, k.voci);
      for (const auto& [nome, contenuto] : k.file) EXPECT_EQ(leggiTuttoIlFile(c.m.dati(nome)), contenuto) << nome;

      c.t.messaggi->svuotaMessaggi();
      EXPECT_EQ(c.a->salvaAccessori(k.tipo), k.salvata);
      EXPECT_EQ(c.a->salvati(k.tipo), k.salvata);
      // Every list left unwritten is named once.
      const size_t nonScritte = k.salvata ? 0 : k.liste.size() - 1;
      EXPECT_EQ(c.messaggi().testi.size(), nonScritte) << ::testing::PrintToString(c.messaggi().testi);
      for (const std::string& testo : c.messaggi().testi)
        EXPECT_EQ(testo.rfind("ANAGR_LISTA_SENZA_FILE_PROPRIO\n", 0), 0u) << testo;
    }
    // Nothing was written where the loader does not read it back.
    EXPECT_FALSE(fs::exists(c.m.dati("allumini/allumini.xtsl"))) << k.caso;
  }
}

TEST(AnagraficaAccessori, ListaStandardInUnAltroFile) {
  // The aluminium or gasket standard list kept in a file of another name
  // (naming no list, or naming "Standard"): no empty standard file is
  // written beside it, which would be taken for the list's own file and hide
  // its items; the list is read from its file and saved back to it, without
  // a message, load after load.
  for (tipoAccessorio tipo : {tipoAccessorio::alluminio, tipoAccessorio::guarnizione})
    for (const std::string attributi : {"versione=\"1.10\"", "versione=\"1.10\" nome=\"Standard\" cod=\"St\""}) {
      const std::string cartella = classAnagraficaAccessori::nomeCartella(tipo);
      const std::string codice = prefissoAccessorio(tipo) + "St1";
      SCOPED_TRACE(cartella + " " + attributi);
      CatalogoProva c([&](ModelloProva& m) {
        m.scriviDati(cartella + "/" + cartella + "Vecchi.xtsl",
                     listaXml(attributi, "<accessorio nome=\"Anta\" id=\"" + codice + "\"><costo>10</costo></accessorio>"));
      });
      for (int giro = 0; giro < 3; ++giro) {
        c.t.messaggi->svuotaMessaggi();
        c.a->caricaAnagraficaAccessori();
        EXPECT_TRUE(c.messaggi().testi.empty()) << ::testing::PrintToString(c.messaggi().testi);
        EXPECT_EQ(descrivi(c.a->liste(tipo)), V{"Standard/St/0"});
        ASSERT_EQ(c.a->numeroAccessori(tipo), 1) << giro;
        EXPECT_EQ(c.a->accessorio(tipo, 0)->id, codice);
        EXPECT_TRUE(c.a->salvaAccessori(tipo));
      }
      EXPECT_FALSE(fs::exists(c.m.dati(cartella + "/" + cartella + "Standard.xtsl")));
    }
}
