#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalogues/fileLista.h"
#include "nodes/famiglieProva.h"
#include "support/temporaneiRifiutati.h"
#include "support/cartellaTemporanea.h"

using namespace famiglieProva;
namespace fs = std::filesystem;

TEST(FamiglieNodi, CartellaDelleFamiglie) {
  // Read in listing order: nodiAltro (another root), nodiDoppia, nodiLegno4,
  // nodiRotta (damaged), nodiSenzaNome (named and left unread), nodiSerie11,
  // nodiSerie12, nodiSerie20, its set-aside copy (never read), the front-door
  // family, sotto/famiglia (a second "Doppia": named and left unread).
  for (const bool conModulo : {false, true}) {
    NodiProva p;
    legniDiProva(p);
    if (conModulo) p.t.moduliAggiuntivi.push_back(new moduloNominato(&p.t, "Zizaraduzo"));
    copiaInCartellaNodi(p, "famiglie");
    p.nodi->nodi.push_back(new classNodo(p.nodi));
    p.infissi->descrittori.push_back(classDescrittoreLista());
    p.nodi->caricaFamiglie();

    std::vector<std::string> attese = {
        "Doppia|2.0|2.1||1|10|12|18|0|0|Doppia|0",
        "Legno4|2.0|2.1||0|15|4|15|0|0|Legno4|0",
        "Serie11|1.1|2.1||1|15|12|18|0|0|Serie11|2",
        "Serie12|1.2|2.1||0|15|12|18|1|0|Serie12|2",
        "Serie20|2.0|3.0|Istituto Prove|1|12.5|4|15|1|1|Serie20|2",
    };
    if (conModulo)
      attese.push_back("ZizaraduzoCascadingSelvint|2.0|2.1||1|15|12|18|0|0|ZizaraduzoCascadingSelvint|0");
    EXPECT_EQ(descrivi(p.nodi->famiglie), attese) << conModulo;
    // The fixture manager holds its own copy of each, in the same order.
    EXPECT_EQ(descrivi(p.infissi->descrittori), attese);
    EXPECT_TRUE(p.nodi->nodi.empty());
    EXPECT_EQ(p.nodi->cercaLista("Doppia"), 0);

    const std::string c = p.nodi->cartella + "/";
    EXPECT_EQ(p.m.messaggi().testi,
              (std::vector<std::string>{"ANAGR_NODI_FILE_DANN_AP\n" + c + "nodiAltro.ttsl",
                                        "ANAGR_NODI_FILE_DANN_AP\n" + c + "nodiRotta.ttsl",
                                        "ANAGR_FILE_LISTA_SENZA_NOME\n" + c + "nodiSenzaNome.ttsl",
                                        "ANAGR_FILE_LISTA_DOPPIO\n" + c + "sotto/famiglia.ttsl\n" + c + "nodiDoppia.ttsl"}));
    EXPECT_EQ(p.m.messaggi().titoli,
              (std::vector<std::string>{"COMM_ERR", "COMM_ERR", "CF_ATTENZIONE", "CF_ATTENZIONE"}));
    EXPECT_EQ(p.m.messaggi().tipi, (std::vector<int>{0, 0, 1, 1}));
  }
}

TEST(FamiglieNodi, TipiDiNodo) {
  NodiProva p;
  legniDiProva(p);
  copiaInCartellaNodi(p, "famiglie");
  p.nodi->caricaFamiglie();
  const auto famiglia = [&](const std::string& nome) -> const classDescrittoreLista& {
    return p.nodi->famiglie[static_cast<size_t>(p.nodi->cercaLista(nome))];
  };

  // Old families: added mullions by name, one thickness range for both.
  struct Caso {
    std::string famiglia;
    size_t indice;
    std::string atteso;
  };
  const std::vector<Caso> casi = {
      {"Serie11", 0, "Montante agg. 60|0|7|0|0 0 0|0 0|0|56.5 80 56.5 80|0 0|8||0"},
      {"Serie11", 1, "Due ante|1|2|1|0 0 0|0 0|0|0 72 0 72|0 0|0||0"},
      {"Serie12", 0, "mont. agg destro|0|7|1|0 0 0|0 0|0|0 0 0 0|0 0|0||0"},
      {"Serie12", 1, "Montantino agg|1|12|1|0 0 0|0 0|0|0 0 0 0|0 0|0||0"},
      {"Serie20", 0, "Montante agg|0|2|1|1 10 0|1 6|1|68 92 58 80|0.2 0.1|4|montante.png|0"},
      {"Serie20", 1, "Anta telaio|1|11|1|0 0 0|0 0|0|0 0 0 0|0 0|0||0"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(descrivi(famiglia(c.famiglia).tipiNodo.at(c.indice)), c.atteso) << c.famiglia << " " << c.indice;

  const classTipoNodo& montante = famiglia("Serie20").tipiNodo[0];
  // Records: class words as they stand, wood names against the catalogue
  // (equal or containing, blanks kept; the empty text matches every wood);
  // no woods, the value 0 or a second "trasmittanza" give nothing.
  EXPECT_EQ(descrivi(montante.trasmittanze), (std::vector<std::string>{
                                                 "1|Lab A|1|68 68 80 70 60 20 78|1.3|tenero",
                                                 "2||0|0 0 0 0 0 0 0|1.4|LeSt1,LeSt2",
                                                 "1||0|0 0 0 0 0 0 0|1.9|LeSt1,LeSt2,LeSt3,LeSt4",
                                             }));
  // Requirements: an entry without role or rule starts afresh.
  EXPECT_EQ(descriviRequisiti(montante.alluminiRichiesti),
            (std::vector<std::string>{"2|2|AlSt3,AlSt9", "-1||AlSt4"}));
  EXPECT_EQ(descriviRequisiti(montante.guarnizioniRichieste), (std::vector<std::string>{"1|+|GuSt1", "-1|?|"}));
  EXPECT_EQ(descriviRequisiti(famiglia("Serie20").tipiNodo[1].alluminiRichiesti),
            (std::vector<std::string>{"3|1|AlSt4"}));
  EXPECT_TRUE(famiglia("Serie11").tipiNodo[0].trasmittanze.empty());
}

TEST(FamiglieNodi, CartellaMancanteOVuota) {
  NodiProva p;
  p.nodi->caricaFamiglie();
  EXPECT_TRUE(p.nodi->famiglie.empty());
  fs::create_directories(p.nodi->cartella);
  p.nodi->caricaFamiglie();
  EXPECT_TRUE(p.nodi->famiglie.empty());
  EXPECT_TRUE(p.m.messaggi().testi.empty());
}

TEST(FamiglieNodi, Estensioni) {
  NodiProva p;
  legniDiProva(p);
  copiaInCartellaNodi(p, "estensioni");
  // The front door's family is there only with its module: so is its patch.
  p.m.scriviDati("nodi/portoncino.ptsl", "<Lista nome=\"ZizaraduzoCascadingSelvint\" aria=\"4\"/>");
  p.nodi->caricaFamiglie();

  ASSERT_EQ(p.nodi->famiglie.size(), 1u);
  const classDescrittoreLista& d = p.nodi->famiglie[0];
  EXPECT_EQ(descrivi(d), "Bloccata|2.0|2.1|Istituto Prove|1|13|4|15|1|0|Bloccata|5");
  const std::vector<std::string> tipi = {
      "Anta|0|0|1|0 0 0|0 0|0|0 0 0 0|0 0|0||0",
      "Anta telaio|1|11|1|0 0 0|0 0|0|0 0 0 0|0 0|4||0",
      // Changed by position: its own name and kind stay; the mark of an
      // untested type stays through a later patch.
      "Due ante|2|12|0|1 12 4|1 5|1|56 80 58 78|0 0|6|dueAnteNuovo.png|3",
      // Added at the end whatever its id, then changed by the next patch.
      "Nuovo|9|4|1|1 9 0|0 0|0|0 0 0 0|0.2 0.1|0|nuovo.png|1",
      "Negativo|-1|5|1|0 0 0|0 0|0|0 0 0 0|0 0|0||1",
  };
  std::vector<std::string> letti;
  for (const classTipoNodo& t : d.tipiNodo) letti.push_back(descrivi(t));
  EXPECT_EQ(letti, tipi);
  // Records come only with an added type; its woods are names equal to the
  // text with blanks ignored (containment is not enough).
  EXPECT_EQ(descrivi(d.tipiNodo[2].trasmittanze),
            (std::vector<std::string>{"1||0|0 0 0 0 0 0 0|1.4|tenero"}));
  EXPECT_EQ(descrivi(d.tipiNodo[3].trasmittanze), (std::vector<std::string>{
                                                       "1||0|0 0 0 0 0 0 0|1.2|LeSt2",
                                                       "1||0|0 0 0 0 0 0 0|1.25|LeSt1",
                                                       "1|Lab B|0|0 0 0 0 0 0 0|1.5|semiDuro",
                                                   }));

  // The fixture manager's copy keeps the family file's values.
  ASSERT_EQ(p.infissi->descrittori.size(), 1u);
  EXPECT_EQ(descrivi(p.infissi->descrittori[0]), "Bloccata|2.0|2.1|Primo|1|15|12|18|0|0|Bloccata|3");
  EXPECT_EQ(descrivi(p.infissi->descrittori[0].tipiNodo[2]),
            "Due ante|2|12|1|0 0 0|0 0|0|0 0 0 0|0 0|0|dueAnte.png|0");

  // The patch with node types it cannot apply (no id; new without a name)
  // is named; the patch of an unknown family, the damaged one and the one
  // without a name change nothing, and each is named; the front door's is
  // not.
  const std::string c = p.nodi->cartella + "/";
  EXPECT_EQ(p.m.messaggi().testi,
            (std::vector<std::string>{"ANAGR_FILE_LISTA_LETTO_IN_PARTE\n" + c + "estensione1.ptsl",
                                      "ANAGR_NODI_ESTENSIONE_SENZA_FAMIGLIA\n" + c + "estensione3.ptsl",
                                      "ANAGR_NODI_FILE_DANN_AP\n" + c + "estensioneRotta.ptsl",
                                      "ANAGR_FILE_LISTA_SENZA_NOME\n" + c + "estensioneSenzaNome.ptsl"}));
  EXPECT_EQ(p.m.messaggi().titoli,
            (std::vector<std::string>{"CF_ATTENZIONE", "CF_ATTENZIONE", "COMM_ERR", "CF_ATTENZIONE"}));
}

TEST(FamiglieNodi, CopiaDiUnEstensioneNominataENonApplicata) {
  // A plain copy of a patch is named and not applied: applied again, it
  // would add its node types a second time. A copy has the same bytes, or
  // the same file name in a sub-folder, or its name with a copy mark. Of a
  // patch and its copies the patch's own file is the one applied, otherwise
  // the one with no copy mark in the node folder itself. Every
  // other patch applies in full, one after the other, even one that adds a
  // node type another patch adds: nodes find their node type by position.
  const std::string decl = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
  const std::string famiglia = decl + "<Lista versione=\"2.0\" nome=\"legno\" listaBloccata=\"true\">\r\n"
                                      "\t<tipoNodo nome=\"Anta\" id=\"0\" tipo=\"0\"/>\r\n</Lista>\r\n";
  const auto estensione = [&decl](const std::string& tipoNodo, const std::string& aria = "13") {
    return decl + "<Lista nome=\"legno\" aria=\"" + aria + "\">\r\n\t" + tipoNodo + "\r\n</Lista>\r\n";
  };
  struct Caso {
    std::string caso;
    std::vector<std::pair<std::string, std::string>> file;  // under the node folder
    std::vector<std::string> tipi;                           // the family's node types after the load
    std::vector<std::pair<std::string, std::string>> copie;  // file left, file applied
  };
  const std::string nuovo =
      estensione("<tipoNodo nome=\"Nuovo\" id=\"9\" tipo=\"4\"><disegno>a.png</disegno></tipoNodo>");
  const std::string modificata =
      estensione("<tipoNodo nome=\"Nuovo\" id=\"9\" tipo=\"4\"><disegno>b.png</disegno></tipoNodo>", "4");
  const std::string nuovoEAltro = estensione("<tipoNodo nome=\"Nuovo\" id=\"9\" tipo=\"4\"/>\r\n\t"
                                            "<tipoNodo nome=\"Altro\" id=\"10\" tipo=\"4\"/>");
  const std::string altro = estensione("<tipoNodo nome=\"Altro\" id=\"10\" tipo=\"4\"/>");
  const std::vector<Caso> casi = {
      {"una copia accanto", {{"nodilegno.ptsl", nuovo}, {"nodilegno - copia.ptsl", nuovo}}, {"Anta|", "Nuovo|a.png"},
       {{"nodilegno - copia.ptsl", "nodilegno.ptsl"}}},
      {"una copia in una sottocartella", {{"nodilegno.ptsl", nuovo}, {"vecchi/nodilegno.ptsl", nuovo}},
       {"Anta|", "Nuovo|a.png"}, {{"vecchi/nodilegno.ptsl", "nodilegno.ptsl"}}},
      {"la copia elencata prima", {{"a.ptsl", nuovo}, {"nodilegno.ptsl", nuovo}}, {"Anta|", "Nuovo|a.png"},
       {{"a.ptsl", "nodilegno.ptsl"}}},
      {"due copie, nessuna del suo nome", {{"a.ptsl", nuovo}, {"b.ptsl", nuovo}, {"sotto/c.ptsl", nuovo}},
       {"Anta|", "Nuovo|a.png"}, {{"b.ptsl", "a.ptsl"}, {"sotto/c.ptsl", "a.ptsl"}}},
      {"una copia modificata", {{"nodilegno.ptsl", nuovo}, {"nodilegno - copia.ptsl", modificata}},
       {"Anta|", "Nuovo|a.png"}, {{"nodilegno - copia.ptsl", "nodilegno.ptsl"}}},
      {"due copie, una modificata, elencate prima",
       {{"nodilegno - Copia (2).ptsl", modificata}, {"nodilegno - copia.ptsl", nuovo}, {"nodilegno.ptsl", nuovo}},
       {"Anta|", "Nuovo|a.png"},
       {{"nodilegno - Copia (2).ptsl", "nodilegno.ptsl"}, {"nodilegno - copia.ptsl", "nodilegno.ptsl"}}},
      {"una copia modificata in una sottocartella", {{"nodilegno.ptsl", nuovo}, {"vecchi/nodilegno.ptsl", modificata}},
       {"Anta|", "Nuovo|a.png"}, {{"vecchi/nodilegno.ptsl", "nodilegno.ptsl"}}},
      // A patch of another name than the family's: of it and its copy, the
      // file with no copy mark, in the node folder itself, is applied
      // wherever the listing puts it (a blank sorts before a dot).
      {"la copia di un'estensione elencata prima, l'estensione modificata poi",
       {{"nodilegno_2024 - copia.ptsl", nuovo}, {"nodilegno_2024.ptsl", nuovoEAltro}},
       {"Anta|", "Nuovo|", "Altro|"}, {{"nodilegno_2024 - copia.ptsl", "nodilegno_2024.ptsl"}}},
      {"la vecchia copia in una sottocartella elencata prima",
       {{"backup/nodilegno_2024.ptsl", nuovo}, {"nodilegno_2024.ptsl", nuovoEAltro}},
       {"Anta|", "Nuovo|", "Altro|"}, {{"backup/nodilegno_2024.ptsl", "nodilegno_2024.ptsl"}}},
      {"la copia accanto elencata prima di quella in una sottocartella",
       {{"a - copia.ptsl", nuovo}, {"a.ptsl", nuovoEAltro}, {"b/a.ptsl", nuovo}},
       {"Anta|", "Nuovo|", "Altro|"}, {{"a - copia.ptsl", "a.ptsl"}, {"b/a.ptsl", "a.ptsl"}}},
      {"solo copie: la prima elencata",
       {{"a - copia.ptsl", nuovo}, {"sotto/a.ptsl", nuovoEAltro}},
       {"Anta|", "Nuovo|a.png"}, {{"sotto/a.ptsl", "a - copia.ptsl"}}},
      // A file is a copy only of a patch applied: not of a copy left out,
      // nor of what that copy is a copy of.
      {"una copia modificata, salvata anche con un nome suo",
       {{"nodilegno.ptsl", nuovo}, {"nodilegno - copia.ptsl", nuovoEAltro}, {"nodilegno_altro.ptsl", nuovoEAltro}},
       {"Anta|", "Nuovo|a.png", "Nuovo|", "Altro|"}, {{"nodilegno - copia.ptsl", "nodilegno_altro.ptsl"}}},
      {"la copia di una copia lasciata, in una sottocartella",
       {{"nodilegno.ptsl", nuovo}, {"nodilegno - copia.ptsl", altro}, {"vecchi/altro.ptsl", altro}},
       {"Anta|", "Nuovo|a.png", "Altro|"}, {{"nodilegno - copia.ptsl", "nodilegno.ptsl"}}},
      {"una copia modificata del suo nome e una copia dei suoi byte, senza l'estensione",
       {{"a - copia.ptsl", nuovoEAltro}, {"b.ptsl", nuovo}, {"sotto/a.ptsl", nuovo}},
       {"Anta|", "Nuovo|", "Altro|", "Nuovo|a.png"}, {{"sotto/a.ptsl", "b.ptsl"}}},
      {"due estensioni che aggiungono lo stesso tipo",
       {{"nodilegno.ptsl", nuovo}, {"nodilegno_2024.ptsl", nuovoEAltro}},
       {"Anta|", "Nuovo|a.png", "Nuovo|", "Altro|"}, {}},
      {"un nome che comincia come un altro, senza segno di copia",
       {{"nodilegno.ptsl", nuovo}, {"nodilegno - copiatura.ptsl", modificata}},
       {"Anta|", "Nuovo|b.png", "Nuovo|a.png"}, {}},
      {"due estensioni diverse", {{"nodilegno.ptsl", nuovo}, {"nodilegno2.ptsl", altro}},
       {"Anta|", "Nuovo|a.png", "Altro|"}, {}},
      {"un'estensione cambia il tipo aggiunto da un'altra",
       {{"nodilegno.ptsl", nuovo},
        {"nodilegno2.ptsl",
         estensione("<tipoNodo nome=\"Nuovo\" id=\"1\" tipo=\"4\"><disegno>c.png</disegno></tipoNodo>")}},
       {"Anta|", "Nuovo|c.png"}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.caso);
    NodiProva p;
    p.m.scriviDati("nodi/nodilegno.ttsl", famiglia);
    std::map<std::string, std::string> scritti;
    for (const auto& f : c.file) scritti[f.first] = p.m.scriviDati("nodi/" + f.first, f.second);
    p.nodi->caricaFamiglie();
    ASSERT_EQ(p.nodi->famiglie.size(), 1u);
    std::vector<std::string> tipi;
    for (const classTipoNodo& t : p.nodi->famiglie[0].tipiNodo) tipi.push_back(t.nome + "|" + t.disegno);
    EXPECT_EQ(tipi, c.tipi);
    EXPECT_EQ(p.nodi->famiglie[0].aria, 13.0f);
    std::vector<std::string> attesi;
    for (const auto& copia : c.copie)
      attesi.push_back("ANAGR_NODI_ESTENSIONE_COPIA\n" + scritti[copia.first] + "\n" + scritti[copia.second]);
    EXPECT_EQ(p.m.messaggi().testi, attesi);
    for (const auto& f : c.file) EXPECT_EQ(leggiTuttoIlFile(scritti[f.first]), f.second) << f.first;
  }
}

TEST(FamiglieNodi, EstensioniDistinteTengonoLePosizioniDeiTipi) {
  // Two patches that both add "Nuovo" (id 9), the second also "Altro": each
  // applies in full, so the node types sit where the node lists expect them,
  // and a node of the blocked family at the last position keeps its node
  // type through a load and a save.
  NodiProva p;
  const std::string decl = kDichiarazione;
  p.m.scriviDati("nodi/nodilegno.ttsl", decl + "<Lista versione=\"2.0\" nome=\"legno\" listaBloccata=\"true\">\r\n"
                                             "\t<tipoNodo nome=\"Anta\" id=\"0\" tipo=\"0\"/>\r\n</Lista>\r\n");
  p.m.scriviDati("nodi/nodilegno.ptsl", decl + "<Lista nome=\"legno\">\r\n"
                                             "\t<tipoNodo nome=\"Nuovo\" id=\"9\" tipo=\"4\"/>\r\n</Lista>\r\n");
  p.m.scriviDati("nodi/nodilegno_2024.ptsl", decl + "<Lista nome=\"legno\">\r\n"
                                                  "\t<tipoNodo nome=\"Nuovo\" id=\"9\" tipo=\"4\"/>\r\n"
                                                  "\t<tipoNodo nome=\"Altro\" id=\"10\" tipo=\"5\"/>\r\n</Lista>\r\n");
  const std::string lista =
      p.m.scriviDati("nodi/nodilegno.xtsl", decl + "<Lista versione=\"2.0\" nome=\"legno\">\r\n"
                                                 "\t<nodo nome=\"Montante\" id=\"1\">\r\n\t\t<misura>80</misura>\r\n"
                                                 "\t\t<tipo>3</tipo>\r\n\t</nodo>\r\n</Lista>\r\n");
  for (int giro = 0; giro < 2; ++giro) {
    SCOPED_TRACE(giro == 0 ? "letto" : "salvato e riletto");
    p.nodi->caricaFamiglie();
    p.nodi->caricaNodi();
    ASSERT_EQ(p.nodi->famiglie.size(), 1u);
    std::vector<std::string> tipi;
    for (const classTipoNodo& t : p.nodi->famiglie[0].tipiNodo)
      tipi.push_back(t.nome + "|" + std::to_string(t.id) + "|" + std::to_string(t.tipo));
    EXPECT_EQ(tipi, (std::vector<std::string>{"Anta|0|0", "Nuovo|9|4", "Nuovo|9|4", "Altro|10|5"}));
    EXPECT_TRUE(p.m.messaggi().testi.empty());
    ASSERT_EQ(p.nodi->nodi.size(), 1u);
    classNodo* nodo = p.nodi->nodi[0];
    ASSERT_NE(nodo->tipoNodo(), nullptr);
    EXPECT_EQ(nodo->tipoNodo()->nome, "Altro");
    EXPECT_EQ(nodo->getTipo(), 5);
    EXPECT_TRUE(p.nodi->salvaListe());
    EXPECT_NE(leggiTuttoIlFile(lista).find("<tipo>3</tipo>"), std::string::npos);
  }
}

TEST(FamiglieNodi, PosizioneSenzaTipoRestaNelFile) {
  // The copy of a patch is named and skipped, so the family lacks the node
  // type it adds. A node stored at that position keeps it, with the measure
  // and the symmetry it was read with, its profile entries (position 0's
  // node type admits another profile) and without the mullion measure its
  // file did not hold, through every save; so does its duplicate, written
  // as the node is. Meanwhile it counts as position 0, and the load names
  // it once. With the patch saved under a name of its own too, that one is
  // applied and the copy named with it: the nodes have that node type, and
  // the mullion measure it gives.
  NodiProva p;
  const std::string decl = kDichiarazione;
  p.m.scriviDati("nodi/nodilegno.ttsl", decl + "<Lista versione=\"2.0\" nome=\"legno\" listaBloccata=\"true\">\r\n"
                                             "\t<tipoNodo nome=\"Anta\" id=\"0\" tipo=\"0\">"
                                             "<sormonto>10</sormonto><nonSimmetrico/><alluminioPerNodo "
                                             "ruolo=\"anta\" quantita=\"1\"><id>A1</id></alluminioPerNodo>"
                                             "</tipoNodo>\r\n</Lista>\r\n");
  aggiungiAlluminio(p, "A1");
  aggiungiAlluminio(p, "A2");
  const std::string patch = p.m.scriviDati(
      "nodi/nodilegno.ptsl", decl + "<Lista nome=\"legno\">\r\n\t<tipoNodo nome=\"Nuovo\" id=\"9\" tipo=\"4\"/>\r\n"
                                    "</Lista>\r\n");
  const std::string copia = p.m.scriviDati(
      "nodi/nodilegno - copia.ptsl", decl + "<Lista nome=\"legno\">\r\n\t<tipoNodo nome=\"Altro\" id=\"10\" "
                                            "tipo=\"5\"><sormontoMontantino>5</sormontoMontantino></tipoNodo>\r\n"
                                            "</Lista>\r\n");
  const std::string lista = p.m.scriviDati(
      "nodi/nodilegno.xtsl", decl + "<Lista versione=\"2.0\" nome=\"legno\">\r\n"
                                    "\t<nodo nome=\"Montante\" id=\"1\">\r\n\t\t<misura>80</misura>\r\n"
                                    "\t\t<misura_anta1>60</misura_anta1>\r\n\t\t<tipo>2</tipo>\r\n"
                                    "\t\t<alluminioPerNodo ruolo=\"2\" quantita=\"1\">A2</alluminioPerNodo>\r\n"
                                    "\t</nodo>\r\n"
                                    "\t<nodo nome=\"Anta\" id=\"2\">\r\n\t\t<misura>70</misura>\r\n"
                                    "\t\t<misura_anta1>60</misura_anta1>\r\n\t\t<tipo>1</tipo>\r\n\t</nodo>\r\n"
                                    "</Lista>\r\n");
  const auto carica = [&p]() {
    const size_t prima = p.m.messaggi().testi.size();
    p.nodi->caricaFamiglie();
    p.nodi->caricaNodi();
    const std::vector<std::string>& tutti = p.m.messaggi().testi;
    return std::vector<std::string>(tutti.begin() + static_cast<std::ptrdiff_t>(prima), tutti.end());
  };
  const auto nodoDelFile = [&lista](const std::string& nome) {
    const std::string testo = leggiTuttoIlFile(lista);
    const size_t inizio = testo.find("<nodo nome=\"" + nome + "\"");
    return inizio == std::string::npos ? std::string() : testo.substr(inizio, testo.find("</nodo>", inizio) - inizio);
  };
  for (int giro = 0; giro < 2; ++giro) {
    SCOPED_TRACE(giro == 0 ? "letto" : "salvato e riletto");
    EXPECT_EQ(carica(), (std::vector<std::string>{"ANAGR_NODI_ESTENSIONE_COPIA\n" + copia + "\n" + patch,
                                                  "ANAGR_NODI_POSIZIONE_SENZA_TIPO\n" + lista + "\nMontante: 2"}));
    ASSERT_EQ(p.nodi->nodi.size(), 2u);
    classNodo* montante = p.nodi->nodi[0];
    ASSERT_NE(montante->tipoNodo(), nullptr);
    EXPECT_EQ(montante->tipoNodo()->nome, "Anta");
    EXPECT_EQ(montante->getTipo(), 0);
    EXPECT_EQ(montante->leggiTipo(false), 2);
    EXPECT_TRUE(montante->isNonSimmetrico());
    EXPECT_EQ(montante->misura(), 50.0f);
    EXPECT_EQ(p.nodi->nodi[1]->tipoNodo()->nome, "Nuovo");
    ASSERT_TRUE(p.nodi->salvaListe());
    const std::string scritto = nodoDelFile("Montante");
    EXPECT_NE(scritto.find("<tipo>2</tipo>"), std::string::npos) << scritto;
    EXPECT_NE(scritto.find("<misura>80</misura>"), std::string::npos) << scritto;
    EXPECT_EQ(scritto.find("nonSimmetrico"), std::string::npos) << scritto;
    EXPECT_EQ(scritto.find("misura_montantino"), std::string::npos) << scritto;
    EXPECT_NE(scritto.find(">A2</alluminioPerNodo>"), std::string::npos) << scritto;
    EXPECT_NE(nodoDelFile("Anta").find("<tipo>1</tipo>"), std::string::npos);
  }
  // A duplicate keeps the position too, and is written as the node is, but
  // for its name and id.
  p.nodi->duplicaNodo(0);
  ASSERT_EQ(p.nodi->nodi.size(), 3u);
  classNodo* duplicato = p.nodi->nodi[2];
  EXPECT_EQ(duplicato->leggiTipo(false), 2);
  ASSERT_TRUE(p.nodi->salvaListe());
  const auto contenuto = [](const std::string& nodo) { return nodo.substr(nodo.find('>')); };
  EXPECT_EQ(contenuto(nodoDelFile(duplicato->nome)), contenuto(nodoDelFile("Montante")));

  // The edit of the copy is saved under a name of its own too.
  const std::string altro = p.nodi->cartella + "/nodilegno_altro.ptsl";
  std::filesystem::copy_file(copia, altro);
  EXPECT_EQ(carica(), std::vector<std::string>{"ANAGR_NODI_ESTENSIONE_COPIA\n" + copia + "\n" + altro});
  ASSERT_EQ(p.nodi->nodi.size(), 3u);
  for (size_t i : {0u, 2u}) {
    classNodo* nodo = p.nodi->nodi[i];
    ASSERT_NE(nodo->tipoNodo(), nullptr);
    EXPECT_EQ(nodo->tipoNodo()->nome, "Altro");
    EXPECT_EQ(nodo->getTipo(), 5);
    EXPECT_FALSE(nodo->isNonSimmetrico());
    EXPECT_EQ(nodo->misura(), 80.0f);
    // 80 − 2 × 0 − (60 + 0 − 80) − 5
    EXPECT_EQ(nodo->misura_montantino, 95.0f);
  }
}

TEST(FamiglieNodi, FileScrittoERiletto) {
  NodiProva p;
  fs::create_directories(p.nodi->cartella);
  classDescrittoreLista d;
  d.nome = "Serie \xE8 & <68>";
  d.vecchioNome = "Vecchia";
  d.versione = "1.1";
  d.versioneDati = "3.0";
  d.responsabileEstensioni = "Istituto";
  d.canaleVetro = 12.5f;
  d.aria = 4;
  d.battutaAnta = 15;
  d.legnoAlluminio = true;
  d.presenzaGuarnizioneContinua = true;
  d.tipiNodo.push_back(classTipoNodo());
  const std::string percorso = p.nodi->cartella + "/nodiScritta.ttsl";
  ASSERT_TRUE(p.nodi->scriviDescrittore(percorso, d));
  EXPECT_EQ(leggiTuttoIlFile(percorso), leggiTuttoIlFile(datiProva("scrittura/nodiScritta.ttsl")));

  // Without the wood-aluminium mark the attribute is left out.
  d.legnoAlluminio = false;
  d.listaBloccata = true;
  d.presenzaGuarnizioneContinua = false;
  d.aria = 12;
  ASSERT_TRUE(p.nodi->scriviDescrittore(percorso, d));
  EXPECT_EQ(leggiTuttoIlFile(percorso),
            kDichiarazione +
                "<Lista versione=\"2.0\" nome=\"Serie \xE8 &amp; &lt;68&gt;\" listaBloccata=\"true\" "
                "vecchioNome=\"Vecchia\" aria=\"12\" battutaAnta=\"15\" canaleVetro=\"12.5\" "
                "presenzaGuarnizioneContinua=\"false\"/>\r\n");

  // Read back: the format version, the default data version, no node types.
  p.nodi->leggiDescrittore(datiProva("scrittura/nodiScritta.ttsl"));
  ASSERT_EQ(p.nodi->famiglie.size(), 1u);
  EXPECT_EQ(descrivi(p.nodi->famiglie[0]),
            "Serie \xE8 & <68>|2.0|2.1||0|12.5|4|15|1|1|Serie \xE8 & <68>|0");
  EXPECT_TRUE(p.m.messaggi().testi.empty());
}

TEST(FamiglieNodi, SalvataggioERinomine) {
  NodiProva p;
  const std::string cartella = p.nodi->cartella;
  fs::create_directories(cartella);
  // A rename needs the fixture folder too: the list goes there under its
  // new name as well.
  fs::create_directories(fs::path(cartella).parent_path() / "infissi");
  const std::string vecchioTtsl = p.m.scriviDati("nodi/nodiVecchia.ttsl", "famiglia di prima");
  const std::string vecchioXtsl = p.m.scriviDati("nodi/nodiVecchia.xtsl", "nodi di prima");

  classDescrittoreLista& bloccata = p.famiglia("Bloccata", true);
  bloccata.vecchioNome = "AltroNome";
  classDescrittoreLista& aperta = p.famiglia("Aperta", false);
  aperta.aria = 12;
  classDescrittoreLista& rinominata = p.famiglia("Nuova", false);
  rinominata.vecchioNome = "Vecchia";
  classNodo* nodo = p.nodo("Nuova");

  EXPECT_TRUE(p.nodi->salvaDescrittori());
  // The files of the old name stay until the list is written under the new.
  EXPECT_EQ(leggiTuttoIlFile(vecchioTtsl), "famiglia di prima");
  EXPECT_EQ(leggiTuttoIlFile(vecchioXtsl), "nodi di prima");
  EXPECT_EQ(p.nodi->famiglie[2].vecchioNome, "Vecchia");
  EXPECT_TRUE(p.m.messaggi().testi.empty());
  EXPECT_TRUE(p.nodi->salvaListe());
  EXPECT_FALSE(fs::exists(cartella + "/nodiBloccata.ttsl"));
  EXPECT_FALSE(fs::exists(cartella + "/nodiAltroNome.ttsl"));
  EXPECT_TRUE(fs::exists(cartella + "/nodiAperta.ttsl"));
  // The renamed list is written under its new name; its old files are set
  // aside, and the name it was written under is remembered.
  EXPECT_EQ(leggiTuttoIlFile(cartella + "/nodiNuova.ttsl"),
            kDichiarazione +
                "<Lista versione=\"2.0\" nome=\"Nuova\" listaBloccata=\"false\" vecchioNome=\"Vecchia\" aria=\"0\" "
                "battutaAnta=\"0\" canaleVetro=\"15\" presenzaGuarnizioneContinua=\"false\"/>\r\n");
  EXPECT_FALSE(fs::exists(vecchioTtsl));
  EXPECT_FALSE(fs::exists(vecchioXtsl));
  EXPECT_EQ(leggiTuttoIlFile(cartella + "/nodiVecchia.ttsl_deleted1.ttsl"), "famiglia di prima");
  EXPECT_EQ(leggiTuttoIlFile(cartella + "/nodiVecchia.xtsl_deleted1.xtsl"), "nodi di prima");
  EXPECT_EQ(p.nodi->famiglie[2].vecchioNome, "Nuova");
  EXPECT_EQ(nodo->nomeLista, "Nuova");
  EXPECT_EQ(p.nodi->famiglie[0].vecchioNome, "AltroNome");
}

TEST(FamiglieNodi, VecchiFileFinoAllaListaScritta) {
  // The rename was allowed and the family written under the new name, but
  // the node list then cannot be written there: the files of the old name
  // still hold the list, and stay as they are.
  NodiProva p;
  const std::string cartella = p.nodi->cartella;
  fs::create_directories(cartella);
  fs::create_directories(fs::path(cartella).parent_path() / "infissi");
  const std::string vecchioTtsl = p.m.scriviDati("nodi/nodiVecchia.ttsl", "famiglia di prima");
  const std::string vecchioXtsl = p.m.scriviDati("nodi/nodiVecchia.xtsl", "nodi di prima");
  p.famiglia("Nuova", false).vecchioNome = "Vecchia";
  p.nodo("Nuova");
  ASSERT_TRUE(p.nodi->salvaDescrittori());
  TemporaneiRifiutati rifiutati{cartella + "/nodiNuova.xtsl"};
  EXPECT_FALSE(p.nodi->salvaListe());
  EXPECT_EQ(leggiTuttoIlFile(vecchioTtsl), "famiglia di prima");
  EXPECT_EQ(leggiTuttoIlFile(vecchioXtsl), "nodi di prima");
  for (const auto& e : fs::recursive_directory_iterator(cartella))
    EXPECT_EQ(e.path().string().find("_deleted"), std::string::npos) << e.path();
  EXPECT_EQ(p.nodi->famiglie[0].vecchioNome, "Vecchia");
}

TEST(FamiglieNodi, RinominaRifiutata) {
  // Names no file may carry: the old name comes back for the family and its
  // nodes, the invalid-name message is queued once, nothing is written.
  for (const std::string& nome : std::vector<std::string>{"Serie?", "Serie/68", "..", "a:b", "a\tb"}) {
    NodiProva p;
    fs::create_directories(p.nodi->cartella);
    classDescrittoreLista& d = p.famiglia(nome, false);
    d.vecchioNome = "Vecchia";
    p.m.scriviDati("nodi/nodiVecchia.ttsl", "famiglia di prima");
    classNodo* nodo = p.nodo(nome);

    EXPECT_FALSE(p.nodi->salvaDescrittori()) << nome;
    EXPECT_EQ(p.nodi->famiglie[0].nome, "Vecchia");
    EXPECT_EQ(p.nodi->famiglie[0].vecchioNome, "Vecchia");
    EXPECT_EQ(nodo->nomeLista, "Vecchia");
    EXPECT_EQ(p.m.messaggi().testi, (std::vector<std::string>{"NOME_ANAGR_ERRATTO_PRESENZA_SIMBOLI_SPECIALI" + kSimboli}));
    EXPECT_EQ(p.m.messaggi().titoli, (std::vector<std::string>{"Errore"}));
    std::vector<std::string> file;
    for (const auto& e : fs::recursive_directory_iterator(p.nodi->cartella)) file.push_back(e.path().filename().string());
    EXPECT_EQ(file, (std::vector<std::string>{"nodiVecchia.ttsl"})) << nome;
    EXPECT_EQ(leggiTuttoIlFile(p.nodi->cartella + "/nodiVecchia.ttsl"), "famiglia di prima");
  }
}

TEST(FamiglieNodi, ScritturaNonRiuscita) {
  NodiProva p;
  const std::string cartella = p.nodi->cartella;
  const std::string esistente = p.m.scriviDati("nodi/nodiAperta.ttsl", "famiglia di prima");
  p.famiglia("Aperta", false);
  p.famiglia("Rinominata", false).vecchioNome = "Prima";
  // The folder takes no new file: read-only, and (for a user who may write
  // anyway) the temporary files cannot be made.
  TemporaneiRifiutati rifiutati{cartella + "/nodiAperta.ttsl", cartella + "/nodiRinominata.ttsl"};
  fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec);

  EXPECT_FALSE(p.nodi->salvaDescrittori());
  fs::permissions(cartella, fs::perms::owner_all);
  EXPECT_EQ(leggiTuttoIlFile(esistente), "famiglia di prima");
  EXPECT_FALSE(fs::exists(cartella + "/nodiRinominata.ttsl"));
  // A rename whose file cannot be written is refused before anything is
  // written, naming the file.
  EXPECT_EQ(p.nodi->famiglie[1].nome, "Prima");
  EXPECT_EQ(p.m.messaggi().testi,
            (std::vector<std::string>{"ANAGR_FILE_LISTA_NON_SCRITTO\n" + esistente,
                                      "ANAGR_LISTA_NON_RINOMINATA_NON_SCRIVIBILE\nPrima\n" + cartella +
                                          "/nodiRinominata.ttsl"}));
  EXPECT_EQ(p.m.messaggi().titoli, (std::vector<std::string>{"CF_ERR", "CF_ERR"}));
}

TEST(FamiglieNodi, NomiDiListaValidi) {
  struct Caso {
    std::string nome;
    bool valido;
  };
  const std::vector<Caso> casi = {
      {"Serie 68 \xE8", true}, {"a.b", true},    {"#%&{}+~", true},      {"x..y", false},
      {"Serie?", false},       {"a/b", false},   {"a\\b", false},        {"a:b", false},
      {"a*b", false},          {"a\"b", false},  {"a<b", false},         {"a>b", false},
      {"a|b", false},          {"a\x1F" "b", false}, {std::string("a\0b", 3), false}, {"\x7F\x80\xFF", true},
  };
  for (const Caso& c : casi) EXPECT_EQ(nomeListaValido(c.nome), c.valido) << c.nome;
}
