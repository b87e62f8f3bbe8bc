/*
 * Tests reading and writing accessory list files through the catalogue: root attributes of .xtsl
 * and .ttsl lists, the item element chosen by version, repair of item codes on save, a full write
 * and reload of every kind, failed saves, and files lying outside the kind folders. Lists are
 * written with listaXml into the fixture's data folder. They are read with leggiListaAccessori,
 * leggiListaTtsl or a full caricaAnagraficaAccessori, then compared through descrivi strings or
 * the raw file text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogues/accessoriProva.h"
#include "catalogues/catalogoProva.h"
#include "support/cartellaTemporanea.h"

namespace fs = std::filesystem;
using namespace accessoriProva;
using V = std::vector<std::string>;

TEST(FileListaAccessori, AttributiDellaRadice) {
  struct Caso {
    std::string attributi;
    std::string atteso;  // nome/cod/bloccata
  };
  // For .xtsl, a missing name gives Standard/St unlocked whatever cod and listaBloccata say. A
  // given name without cod takes a code from it, as FE from "Ferramenta EXtra" and ex from
  // "extra". Any list other than Standard stays locked unless listaBloccata is "false", while
  // Standard locks only when the attribute is there and not "false", the empty value included.
  const std::vector<Caso> xtsl = {
      {"versione=\"1.10\"", "Standard/St/0"},
      {"cod=\"XX\" listaBloccata=\"false\"", "Standard/St/0"},
      {"nome=\"Ferramenta EXtra\"", "Ferramenta EXtra/FE/1"},
      {"nome=\"extra\"", "extra/ex/1"},
      {"nome=\"Extra\"", "Extra/Ex/1"},
      {"nome=\"X\"", "X/X/1"},
      {"nome=\"Extra\" cod=\"Zz\" listaBloccata=\"false\"", "Extra/Zz/0"},
      {"nome=\"Extra\" listaBloccata=\"no\"", "Extra/Ex/1"},
      {"nome=\"Standard\"", "Standard/St/0"},
      {"nome=\"Standard\" listaBloccata=\"true\"", "Standard/St/1"},
      {"nome=\"Standard\" listaBloccata=\"\"", "Standard/St/1"},
  };
  CatalogoProva c;
  const std::string percorso = c.m.dati("coprifili/coprifiliProva.xtsl");
  for (const Caso& caso : xtsl) {
    // Cleared so each case shows only the list its own file adds.
    c.a->listeCoprifili.clear();
    c.m.scriviDati("coprifili/coprifiliProva.xtsl", listaXml(caso.attributi, ""));
    ASSERT_TRUE(c.a->leggiListaAccessori(percorso)) << caso.attributi;
    EXPECT_EQ(descrivi(c.a->listeCoprifili), V{caso.atteso}) << caso.attributi;
  }

  // .ttsl lists take no defaults: no name or code is filled in, and only the exact text "true"
  // locks.
  const std::vector<Caso> ttsl = {
      {"", "//0"},
      {"nome=\"Profili\" cod=\"Pr\"", "Profili/Pr/0"},
      {"nome=\"Profili\" listaBloccata=\"true\"", "Profili//1"},
      {"nome=\"Profili\" listaBloccata=\"TRUE\"", "Profili//0"},
  };
  const std::string ttslPercorso = c.m.dati("guarnizioni/guarnizioniProva.ttsl");
  for (const Caso& caso : ttsl) {
    c.a->listeGuarnizioni.clear();
    c.m.scriviDati("guarnizioni/guarnizioniProva.ttsl", listaXml(caso.attributi, ""));
    ASSERT_TRUE(c.a->leggiListaTtsl(ttslPercorso));
    EXPECT_EQ(descrivi(c.a->listeGuarnizioni), V{caso.atteso}) << caso.attributi;
  }
  EXPECT_TRUE(c.messaggi().testi.empty());
}

TEST(FileListaAccessori, VersioniVecchieENuove) {
  struct Caso {
    const char* versione;  // null: no attribute
    const char* letto;     // the item element read
  };
  // Versions from 1.9 on read accessorio elements; older, missing or non two-part versions read
  // the alluminio elements instead.
  const std::vector<Caso> casi = {
      {"1.10", "Nuovo"}, {"1.9", "Nuovo"}, {"1.8", "Vecchio"}, {nullptr, "Vecchio"}, {"2", "Vecchio"}, {"1.9.1", "Vecchio"},
  };
  CatalogoProva c;
  for (const Caso& caso : casi) {
    const std::string versione = caso.versione ? std::string("versione=\"") + caso.versione + "\" " : "";
    c.m.scriviDati("allumini/alluminiProva.xtsl",
                   listaXml(versione + "nome=\"Prova\"", "<alluminio nome=\"Vecchio\"/><accessorio nome=\"Nuovo\"/>"));
    // A full reload replaces the previous case's items, so exactly one is expected each time.
    c.a->caricaAnagraficaAccessori();
    ASSERT_EQ(c.a->allumini.size(), 1u) << (caso.versione ? caso.versione : "-");
    EXPECT_EQ(c.a->allumini[0]->nome, caso.letto) << (caso.versione ? caso.versione : "-");
  }
}

TEST(FileListaAccessori, ScritturaRiparaICodici) {
  CatalogoProva c;
  c.a->caricaAnagraficaAccessori();
  // Two empty codes and one of another list, Xx, must be renumbered, while St1 and St7 are kept.
  const std::vector<std::string> codici = {"FeSt1", "", "FeSt7", "", "FeXx3"};
  for (const std::string& id : codici) {
    c.a->nuovoAccessorio(tipoAccessorio::ferramenta);
    c.a->ferramenta.back()->id = id;
  }
  // A nine-digit cost checks that the number is written and read back whole.
  c.a->ferramenta[3]->costo = 123456789;
  // An item of another list is not written here.
  c.a->nuovoAccessorio(tipoAccessorio::ferramenta);
  c.a->ferramenta.back()->lista = "Altra";

  ASSERT_TRUE(c.a->salvaAccessori(tipoAccessorio::ferramenta));
  EXPECT_TRUE(c.a->ferramentaSalvata);
  V id;
  for (const classFerramenta* f : c.a->ferramenta) id.push_back(f->id);
  // New numbers follow the highest kept St number, 7, in list order: 8, 9 and 10; the item of
  // Altra keeps its empty id.
  EXPECT_EQ(id, (V{"FeSt1", "FeSt8", "FeSt7", "FeSt9", "FeSt10", ""}));

  const std::string file = leggiTuttoIlFile(c.m.dati("ferramenta/ferramentaStandard.xtsl"));
  // The expected block for the fourth item, with its default name, its repaired id and an empty
  // element for each unset field.
  const std::string voce4 =
      "\t<accessorio nome=\"Ferramenta4\" id=\"FeSt9\">\r\n"
      "\t\t<costo>123456789</costo>\r\n"
      "\t\t<disegno/>\r\n"
      "\t\t<produttore/>\r\n"
      "\t\t<ante>1</ante>\r\n"
      "\t\t<perPorta/>\r\n"
      "\t\t<perFinestra/>\r\n"
      "\t\t<misureMin misuraL=\"0\" misuraA=\"0\"/>\r\n"
      "\t\t<misureMax misuraL=\"0\" misuraA=\"0\"/>\r\n"
      "\t</accessorio>\r\n";
  EXPECT_EQ(file.rfind(kDichiarazione + "<Lista versione=\"1.10\" nome=\"Standard\" cod=\"St\">\r\n", 0), 0u);
  EXPECT_NE(file.find(voce4), std::string::npos) << file;
  EXPECT_EQ(file.find("Altra"), std::string::npos);

  // Reading back gives five items, as the one of Altra was not written to this file.
  c.a->caricaAnagraficaAccessori();
  ASSERT_EQ(c.a->ferramenta.size(), 5u);
  EXPECT_EQ(c.a->ferramenta[3]->costo, 123456789);
}

TEST(FileListaAccessori, OgniGenereRiscrittoERiletto) {
  CatalogoProva c;
  c.a->caricaAnagraficaAccessori();
  c.a->listeAllumini.push_back({"Extra", "Ex", false});
  c.a->nuovoAccessorio(tipoAccessorio::alluminio);
  // The name holds XML special characters, so reading it back shows they are escaped and restored.
  c.a->allumini[0]->impostaDatiAccessorio("Telaio <68> & \"co\"", "", 98765432, "t.dxf", "Alpa", "Extra", 3, 68.5f,
                                          0.125f, "T68", "12", "telaio");
  c.a->nuovoAccessorio(tipoAccessorio::guarnizione);
  c.a->guarnizioni[0]->impostaDatiAccessorio("Battuta", "", 90, "", "Brenz", "Standard", 0, "G9", "4");
  c.a->nuovoLegno();
  // Of the three sections only the two with at least two values are written, and the one without a
  // cost reads back with cost 0.
  c.a->legni[0]->impostaDatiAccessorio("Rovere è", "", 150, "", "", "Standard", {{68, 80, 1500}, {90, 100}, {5}}, -5,
                                       "3");
  c.a->nuovoAccessorio(tipoAccessorio::ferramenta);
  c.a->ferramenta[0]->impostaDatiAccessorio("Cerniera", "", 5, "", "", "Standard", 2, false, true, true,
                                            {{"", 400, ""}, {"", 500.5f, ""}}, {{"", 1200, ""}, {"", 1600, ""}});
  c.a->nuovoAccessorio(tipoAccessorio::martellina);
  c.a->martelline[0]->produttore = "Hoppe";
  c.a->nuovoAccessorio(tipoAccessorio::coprifilo);
  c.a->nuovoAccessorio(tipoAccessorio::altroAccessorio);
  c.a->altriAccessori[0]->impostaDatiAccessorio("Silicone", "", 7, "", "", "Standard", 2, 0.5f);

  // Woods are saved through salvaLegni, every other kind through salvaAccessori.
  for (tipoAccessorio t : kGeneri) ASSERT_TRUE(t == tipoAccessorio::legno ? c.a->salvaLegni() : c.a->salvaAccessori(t));
  EXPECT_TRUE(c.a->accessoriSalvati());
  EXPECT_EQ(leggiTuttoIlFile(c.m.dati("legni/legniStandard.xtsl")),
            kDichiarazione +
                "<Lista versione=\"1.10\" nome=\"Standard\" cod=\"St\">\r\n"
                "\t<accessorio nome=\"Rovere è\" id=\"LeSt1\">\r\n"
                "\t\t<costo>150</costo>\r\n"
                "\t\t<disegno/>\r\n"
                "\t\t<produttore/>\r\n"
                "\t\t<idLegacy>3</idLegacy>\r\n"
                "\t\t<sezione spessore=\"68\" misura=\"80\" costo=\"1500\"/>\r\n"
                "\t\t<sezione spessore=\"90\" misura=\"100\"/>\r\n"
                "\t\t<tipo>-5</tipo>\r\n"
                "\t</accessorio>\r\n"
                "</Lista>\r\n");

  c.a->caricaAnagraficaAccessori();
  ASSERT_EQ(c.a->allumini.size(), 1u);
  const classAlluminio& al = *c.a->allumini[0];
  EXPECT_EQ(descrivi(c.a->allumini), V{"Telaio <68> & \"co\"|AlEx1|98765432|Extra"});
  // Five string fields are joined to check them in one comparison.
  EXPECT_EQ(al.disegno + al.produttore + al.codice + al.idLegacy + al.tipoLegacy, "t.dxfAlpaT6812telaio");
  EXPECT_EQ(al.tipo, 3);
  EXPECT_FLOAT_EQ(al.spessore, 68.5f);
  EXPECT_FLOAT_EQ(al.misura, 0.125f);
  EXPECT_EQ(descrivi(c.a->guarnizioni), V{"Battuta|GuSt1|90|Standard"});
  EXPECT_EQ(c.a->guarnizioni[0]->codice + c.a->guarnizioni[0]->idLegacy + c.a->guarnizioni[0]->produttore, "G94Brenz");
  EXPECT_EQ(c.a->guarnizioni[0]->tipo, 0);
  EXPECT_EQ(descrivi(c.a->legni), V{"Rovere è|LeSt1|150|Standard"});
  EXPECT_EQ(c.a->legni[0]->sezioni, (std::vector<std::vector<int>>{{68, 80, 1500}, {90, 100, 0}}));
  EXPECT_EQ(c.a->legni[0]->tipo, -5);
  const classFerramenta& fe = *c.a->ferramenta[0];
  EXPECT_EQ(fe.id, "FeSt1");
  EXPECT_EQ(fe.ante, 2);
  EXPECT_FALSE(fe.perPorta);
  EXPECT_TRUE(fe.perFinestra && fe.ribalta);
  EXPECT_FLOAT_EQ(fe.misureMin[1].valore, 500.5f);
  EXPECT_FLOAT_EQ(fe.misureMax[0].valore, 1200);
  EXPECT_EQ(descrivi(c.a->martelline), V{"Nuovo accessorio|MaSt1|0|Standard"});
  EXPECT_EQ(c.a->martelline[0]->produttore, "Hoppe");
  EXPECT_EQ(descrivi(c.a->coprifili), V{"Nuovo accessorio|CoSt1|0|Standard"});
  EXPECT_EQ(c.a->altriAccessori[0]->tipoUnitaMisura, 2);
  EXPECT_FLOAT_EQ(c.a->altriAccessori[0]->superficieMinima, 0.5f);
  EXPECT_TRUE(c.messaggi().testi.empty());
}

TEST(FileListaAccessori, SalvataggioNonRiuscito) {
  CatalogoProva c;
  c.a->caricaAnagraficaAccessori();
  c.a->nuovoLegno();
  // A list name leading out of the folder, added while the legni folder is also removed, so both
  // the Standard write and the name fail.
  c.a->listeLegni.push_back({"../fuori", "Fu", false});
  fs::remove_all(c.m.dati("legni"));
  EXPECT_FALSE(c.a->salvaLegni());
  EXPECT_FALSE(c.a->legniSalvati);
  // One message for the Standard list that could not be written and one for the refused name;
  // nothing appears outside the folder.
  ASSERT_EQ(c.messaggi().testi.size(), 2u);
  EXPECT_EQ(c.messaggi().testi[0], "lista non scritta:\n" + c.m.dati("legni/legniStandard.xtsl"));
  EXPECT_EQ(c.messaggi().testi[1].rfind("nome non valido", 0), 0u);
  EXPECT_FALSE(fs::exists(c.m.dati("fuori.xtsl")));

  // Once the folder is back the save goes through.
  fs::create_directories(c.m.dati("legni"));
  // Both causes of failure are removed before retrying.
  c.a->listeLegni.pop_back();
  EXPECT_TRUE(c.a->salvaLegni());
  EXPECT_TRUE(c.a->legniSalvati);
}

TEST(FileListaAccessori, FileFuoriDalleCartelleDeiGeneri) {
  CatalogoProva c;
  c.a->caricaAnagraficaAccessori();
  c.a->nuovoLegno();
  // A writer in no kind folder writes the root alone.
  const std::string fuori = c.m.dati("legni/sotto/legniStandard.xtsl");
  fs::create_directories(c.m.dati("legni/sotto"));
  // The path lies in a subfolder of legni, which is no kind folder, so the file holds the root
  // only, with no items even though a wood exists.
  ASSERT_TRUE(c.a->scriviListaAccessori(fuori, {"Standard", "St", false}));
  EXPECT_EQ(leggiTuttoIlFile(fuori), kDichiarazione + "<Lista versione=\"1.10\" nome=\"Standard\" cod=\"St\"/>\r\n");
  // A reader adds nothing from there.
  c.m.scriviDati("legni/sotto/legniAltri.xtsl", listaXml("nome=\"Altri\"", "<accessorio nome=\"Olmo\"/>"));
  // Reading succeeds but adds neither the list nor its item.
  EXPECT_TRUE(c.a->leggiListaAccessori(c.m.dati("legni/sotto/legniAltri.xtsl")));
  EXPECT_EQ(c.a->listeLegni.size(), 1u);
  EXPECT_EQ(c.a->legni.size(), 1u);
}
