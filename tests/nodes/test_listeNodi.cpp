#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "nodes/famiglieProva.h"
#include "support/temporaneiRifiutati.h"
#include "support/cartellaTemporanea.h"

using namespace famiglieProva;
namespace fs = std::filesystem;

namespace {

// The catalogue the version fixtures name: legacy codes, G-3.
void catalogoVersioni(NodiProva& p) {
  aggiungiAlluminio(p, "AlSt1", "A-100", 2);
  aggiungiAlluminio(p, "AlSt2", "A-200", 3);
  aggiungiAlluminio(p, "AlSt3", "", 0);
  aggiungiGuarnizione(p, "GuSt1", "G-1");
  aggiungiGuarnizione(p, "GuSt2", "G-2");
  aggiungiGuarnizione(p, "GuSt3", "G-3");
}

}  // namespace

TEST(ListeNodi, VersioniPrecedenti) {
  // One file per version, the same three nodes in each: a kind 15 and a
  // kind 12 with frame measures, a kind 0 with legacy entries and Uf records
  // of method 0; the family's node type 0 has requirements.
  struct Caso {
    std::string file;
    bool misure, alluminioDalTipo, guarnizioniDalTipo, codiciVecchi, trasmittanzaCalcolata;
  };
  const std::vector<Caso> casi = {
      {"lista1.6.xtsl", true, true, true, true, true},
      {"lista1.7.xtsl", true, false, true, true, true},
      {"lista1.8.xtsl", true, false, false, true, true},
      {"lista1.9.xtsl", false, false, false, true, false},
      {"lista2.0.xtsl", false, false, false, false, false},
      {"lista1.9.1.xtsl", false, false, false, true, true},
      {"lista2.xtsl", false, false, false, true, true},
      {"listaSenzaVersione.xtsl", true, true, true, true, true},
  };
  for (const Caso& c : casi) {
    NodiProva p;
    catalogoVersioni(p);
    copiaInCartellaNodi(p, "versioni");
    p.nodi->caricaFamiglie();
    p.nodi->leggiLista(datiProva("versioni/" + c.file));

    const std::string nulli = "0/0/ 0/0/ 0/0/ 0/0/ ";
    std::vector<std::string> attesi = {
        // Kind 15: sash from the frame, frame from the outer frame.
        c.misure ? "Quindici|1|15|Vecchie|100 0 0|80 0 45 140|68 58 68||"
                 : "Quindici|1|15|Vecchie|100 0 0|0 0 80 300|0 68 0||",
        nulli,
        "A: G:",
        // Kind 12: second sash from the frame, no outer frame given.
        c.misure ? "Dodici|2|12|Vecchie|90 0 0|60 70 0 -110|68 0 68||" : "Dodici|2|12|Vecchie|90 0 0|60 0 70 150|68 0 68||",
        "1/1.4/Lab 1/1.6/Lab 1/1.4/Lab 1/1.6/Lab ",
        "A: G:",
        "Zero|3|0|Vecchie|60 0 0|60 0 0 60|68 0 68||",
        // Thickness 68 gives 1.8 (soft) and 2.1 (hard), then the margin.
        c.trasmittanzaCalcolata ? "-1/2.3/ -1/2.6/ 0/0/ 0/0/ " : nulli,
        std::string("A:") + (c.alluminioDalTipo ? " 2/AlSt1/2" : "") +
            (c.codiciVecchi ? " 3/AlSt2/1 -1/AlSt1/2" : " 0/AlSt2/1 0/AlSt1/2 0/AlSt3/3") + " G:" +
            (c.guarnizioniDalTipo ? " 2/GuSt2/1 3/GuSt3/3" : "") + " 5/GuSt3/2",
    };
    std::vector<std::string> letti;
    for (classNodo* n : p.nodi->nodi) {
      letti.push_back(descrivi(*n));
      letti.push_back(descriviTrasmittanze(*n));
      letti.push_back(descriviVoci(*n));
    }
    EXPECT_EQ(letti, attesi) << c.file;
    EXPECT_TRUE(p.m.messaggi().testi.empty()) << c.file;

    // Saved in the current version and read again, the converted nodes keep
    // every value; the unset very soft and medium-hard records then take the
    // computed soft and hard ones, which they stood for already.
    const std::string percorso = p.nodi->cartella + "/nodiVecchie.xtsl";
    EXPECT_TRUE(p.nodi->scriviLista(percorso));
    p.nodi->nodi.clear();
    p.nodi->leggiLista(percorso);
    std::vector<std::string> riletti;
    for (classNodo* n : p.nodi->nodi) {
      riletti.push_back(descrivi(*n));
      riletti.push_back(descriviTrasmittanze(*n));
      riletti.push_back(descriviVoci(*n));
    }
    if (c.trasmittanzaCalcolata) attesi[7] = "-1/2.3/ -1/2.6/ -1/2.3/ -1/2.6/ ";
    EXPECT_EQ(riletti, attesi) << c.file;
  }
}

TEST(ListeNodi, PosizioneSenzaTipoNonPrendeNullaDalSostituto) {
  // A node at a position of its blocked family that has no node type (a
  // patch is missing) takes nothing from position 0's node type, which
  // stands in for lookups only. In a very old list: no entries of its
  // requirements, no conversion of measures by its kind, no mullion measure
  // worked out, and its own entries, which that node type does not admit,
  // stay. Its list is not written at all: it would lose what the version
  // still takes from the node type. A node of a current list whose stand-in
  // is an added mullion is saved with the second sash measure its file
  // held, which the mullion's overlap makes 0 in effect.
  NodiProva p;
  catalogoVersioni(p);
  p.m.scriviDati("nodi/nodiMontante.ttsl",
                 kDichiarazione + "<Lista nome=\"Montante\" versione=\"2.0\" listaBloccata=\"true\">\r\n"
                                  "\t<tipoNodo nome=\"Aggiunto\" id=\"0\" tipo=\"7\"/>\r\n</Lista>\r\n");
  const std::string montante =
      p.m.scriviDati("nodi/nodiMontante.xtsl",
                     kDichiarazione + "<Lista versione=\"2.0\" nome=\"Montante\">\r\n"
                                      "\t<nodo nome=\"Quattro\" id=\"2\">\r\n\t\t<misura>80</misura>\r\n"
                                      "\t\t<misura_anta1>60</misura_anta1>\r\n\t\t<misura_anta2>30</misura_anta2>\r\n"
                                      "\t\t<misura_montantino>10</misura_montantino>\r\n\t\t<tipo>4</tipo>\r\n"
                                      "\t</nodo>\r\n</Lista>\r\n");
  p.m.scriviDati("nodi/nodiBloccata.ttsl",
                 kDichiarazione + "<Lista nome=\"Bloccata\" versione=\"2.0\" listaBloccata=\"true\">\r\n"
                                  "\t<tipoNodo nome=\"Dodici\" id=\"0\" tipo=\"12\">\r\n"
                                  "\t\t<alluminioPerNodo ruolo=\"anta\" quantita=\"2\"><id>AlSt1</id></alluminioPerNodo>\r\n"
                                  "\t\t<guarnizionePerNodo ruolo=\"2\" quantita=\"+\"><id>GuSt2</id></guarnizionePerNodo>\r\n"
                                  "\t</tipoNodo>\r\n</Lista>\r\n");
  const std::string lista =
      p.m.scriviDati("nodi/nodiBloccata.xtsl",
                     kDichiarazione + "<Lista versione=\"1.6\" nome=\"Bloccata\">\r\n"
                                      "\t<nodo nome=\"Tre\" id=\"1\">\r\n\t\t<misura>90</misura>\r\n"
                                      "\t\t<spessore_anta>68</spessore_anta>\r\n"
                                      "\t\t<misura_anta1>60</misura_anta1>\r\n"
                                      "\t\t<misura_telaio>70</misura_telaio>\r\n\t\t<tipo>3</tipo>\r\n"
                                      "\t\t<alluminioPerNodo ruolo=\"telaio\" quantita=\"1\">A-200</alluminioPerNodo>\r\n"
                                      "\t</nodo>\r\n</Lista>\r\n");
  p.nodi->caricaFamiglie();
  p.nodi->caricaNodi();
  ASSERT_EQ(p.nodi->nodi.size(), 2u);
  const auto nodo = [&p](const std::string& nome) {
    for (classNodo* n : p.nodi->nodi)
      if (n->nome == nome) return n;
    return static_cast<classNodo*>(nullptr);
  };
  ASSERT_NE(nodo("Tre"), nullptr);
  ASSERT_NE(nodo("Quattro"), nullptr);
  EXPECT_EQ(nodo("Quattro")->misuraAnta2(), 0.0f);
  const classNodo& n = *nodo("Tre");
  EXPECT_EQ(n.misura_anta2, 0.0f);
  EXPECT_EQ(n.misura_telaio, 70.0f);
  EXPECT_EQ(descriviVoci(*nodo("Tre")), "A: 3/AlSt2/1 G:");
  const std::string letta = leggiTuttoIlFile(lista);
  EXPECT_FALSE(p.nodi->salvaListe());
  EXPECT_NE(leggiTuttoIlFile(montante).find("<misura_anta2>30</misura_anta2>"), std::string::npos)
      << leggiTuttoIlFile(montante);
  EXPECT_EQ(leggiTuttoIlFile(lista), letta);
}

TEST(ListeNodi, ListaVecchiaNonRiscrittaFinoAlRitornoDelTipoDiNodo) {
  // A "1.6" list of a blocked family holds a node at position 1, which only
  // a patch gives (kind 12): its frame measure is read as the second sash's.
  // Read while the patch is missing, the node waits for that conversion, and
  // a save keeps the file as it is and names the list, so that with the
  // patch back the node reads as before. The other lists are saved. With
  // the patch there, the save writes the list converted.
  NodiProva p;
  p.m.scriviDati("nodi/nodiBloccata.ttsl",
                 kDichiarazione + "<Lista nome=\"Bloccata\" versione=\"2.0\" listaBloccata=\"true\">\r\n"
                                  "\t<tipoNodo nome=\"Zero\" id=\"0\" tipo=\"0\"/>\r\n</Lista>\r\n");
  const std::string estensione =
      p.m.scriviDati("nodi/nodiBloccata.ptsl", kDichiarazione + "<Lista nome=\"Bloccata\">\r\n"
                                                                "\t<tipoNodo nome=\"Dodici\" id=\"1\" tipo=\"12\"/>\r\n"
                                                                "</Lista>\r\n");
  const std::string lista =
      p.m.scriviDati("nodi/nodiBloccata.xtsl",
                     kDichiarazione + "<Lista versione=\"1.6\" nome=\"Bloccata\">\r\n"
                                      "\t<nodo nome=\"Dodici\" id=\"1\">\r\n\t\t<misura>90</misura>\r\n"
                                      "\t\t<spessore_anta>68</spessore_anta>\r\n"
                                      "\t\t<misura_anta1>60</misura_anta1>\r\n"
                                      "\t\t<misura_telaio>70</misura_telaio>\r\n\t\t<tipo>1</tipo>\r\n"
                                      "\t</nodo>\r\n</Lista>\r\n");
  const std::string standard = p.m.scriviDati(
      "nodi/nodi.xtsl", kDichiarazione + "<Lista versione=\"1.8\">\r\n\t<nodo nome=\"Uno\" id=\"2\">\r\n"
                                         "\t\t<misura>50</misura>\r\n\t\t<tipo>1</tipo>\r\n\t</nodo>\r\n</Lista>\r\n");
  const std::string lettaStandard = leggiTuttoIlFile(standard);
  const std::string letta = leggiTuttoIlFile(lista);
  const std::string via = estensione + ".via";
  // The second sash and frame measures of the node, after a load.
  const auto misure = [&p] {
    p.nodi->caricaFamiglie();
    p.nodi->caricaNodi();
    for (classNodo* n : p.nodi->nodi)
      if (n->nome == "Dodici") return f(n->getMisuraAnta2()) + " " + f(n->misura_telaio);
    return std::string("nessun nodo");
  };
  EXPECT_EQ(misure(), "70 0");

  fs::rename(estensione, via);
  EXPECT_EQ(misure(), "0 70");
  p.m.modello->messaggi->svuotaMessaggi();
  p.nodi->salvata = false;
  EXPECT_FALSE(p.nodi->salvaAnagrafica());
  EXPECT_FALSE(p.nodi->salvata);
  EXPECT_EQ(leggiTuttoIlFile(lista), letta);
  EXPECT_EQ(p.m.messaggi().testi,
            (std::vector<std::string>{"ANAGR_NODI_LISTA_DA_CONVERTIRE\nBloccata\n" + lista}));
  EXPECT_NE(leggiTuttoIlFile(standard), lettaStandard);
  // A copy of the node waits as the node does: with the node itself gone,
  // the save still keeps the file as it is.
  for (size_t i = 0; i < p.nodi->nodi.size(); ++i)
    if (p.nodi->nodi[i]->nome == "Dodici") {
      p.nodi->duplicaNodo(static_cast<int>(i));
      p.nodi->eliminaNodo(static_cast<unsigned>(i));
      break;
    }
  p.m.modello->messaggi->svuotaMessaggi();
  EXPECT_FALSE(p.nodi->salvaAnagrafica());
  EXPECT_EQ(leggiTuttoIlFile(lista), letta);

  fs::rename(via, estensione);
  EXPECT_EQ(misure(), "70 0");
  p.m.modello->messaggi->svuotaMessaggi();
  p.nodi->salvata = false;
  EXPECT_TRUE(p.nodi->salvaAnagrafica());
  EXPECT_TRUE(p.m.messaggi().testi.empty()) << p.m.messaggi().testi.front();
  EXPECT_NE(leggiTuttoIlFile(lista).find("versione=\"2.0\""), std::string::npos);
  EXPECT_EQ(misure(), "70 0");
}

TEST(ListeNodi, CaricamentoDellaCartella) {
  for (const bool conModulo : {false, true}) {
    NodiProva p;
    legniDiProva(p);
    // A wood named as a class: its value goes to both records.
    aggiungiLegno(p, "duro", "LeSt8");
    if (conModulo) p.t.moduliAggiuntivi.push_back(new moduloNominato(&p.t, "Zizaraduzo"));
    copiaInCartellaNodi(p, "lettura");
    const std::string rotta = leggiTuttoIlFile(p.nodi->cartella + "/nodiRotta.xtsl");
    p.nodi->caricaFamiglie();
    p.nodi->caricaNodi();

    std::vector<std::string> attesi = {
        "Di B|20|4|B|0 0 0|0 0 0 0|0 0 0|| || 0/0/ 0/0/ 0/0/ 0/0/ || A: G:",
        // Two sashes 20 mm apart are an added mullion; 10 mm apart they stay.
        "Montante|5|7|Aperta|100 0 0|600 580 0 -3220|0 0 0||montante.png || 0/0/ 0/0/ 0/0/ 0/0/ || A: G:",
        "Due ante|6|2|Aperta|100 0 0|600 590 0 0|0 0 0|| || 0/0/ 0/0/ 0/0/ 0/0/ || A: G:",
        // Records without a method other than 0 keep no value; the unset
        // very soft and medium-hard records take the soft and hard ones; a
        // wood is taken once, by its exact name.
        "Legni|7|0|Aperta|70 0 0|80 0 0 50|68 0 20|100,60| || 1/1.35/T 2/1.7/L 1/1.35/T 2/1.7/L LeSt8:2/1.7/L "
        "LeSt1:1/1.2/Prova LeSt3:0/0/ || A: G:",
        "Senza tipo|9|0|Aperta|50 0 0|0 0 0 150|0 0 0|| || 0/0/ 0/0/ 0/0/ 0/0/ || A: G:",
        "Doppio|5|1|Aperta|0 0 0|0 0 0 0|0 0 0|| || 0/0/ 0/0/ 0/0/ 0/0/ || A: G:",
        // A blocked list: records and drawing of the node type, not of the file.
        "Bloccato|30|2|Bloccata|100 0 0|600 580 0 10|0 0 0||tipo.png || 1/1.2/ 1/1.5/ 0/0/ 0/0/ || A: G:",
        "Standard|2|1|standard|0 0 0|0 0 0 0|0 0 0|| || 0/0/ 0/0/ 0/0/ 0/0/ || A: G:",
    };
    if (conModulo) attesi.insert(attesi.end() - 1, "Portoncino|40|1|ZizaraduzoCascadingSelvint|0 0 0|0 0 0 0|0 0 0|| || 0/0/ 0/0/ 0/0/ 0/0/ || A: G:");
    EXPECT_EQ(descriviNodi(*p.nodi), attesi);
    EXPECT_EQ(p.nodi->prossimoId, conModulo ? 41 : 31);
    EXPECT_TRUE(p.nodi->salvata);
    // The damaged file is named once, and so is every file whose nodes
    // belong to no family (they are never written), and the file with a node
    // without an id. The standard list lives in the sub-folder's file: no
    // empty standard file is made beside it.
    std::vector<std::string> messaggi = {"ANAGR_NODI_FILE_DANN_AP\n" + p.nodi->cartella + "/nodiRotta.xtsl"};
    for (const char* senzaFamiglia : {"nodiA.xtsl", "nodiAperta.xtsl", "nodiZizaraduzoCascadingSelvint.xtsl"}) {
      if (std::string(senzaFamiglia) == "nodiAperta.xtsl")
        messaggi.push_back("ANAGR_FILE_LISTA_LETTO_IN_PARTE\n" + p.nodi->cartella + "/" + senzaFamiglia);
      if (conModulo || std::string(senzaFamiglia) != "nodiZizaraduzoCascadingSelvint.xtsl")
        messaggi.push_back("ANAGR_NODI_LISTA_SENZA_FAMIGLIA\n" + p.nodi->cartella + "/" + senzaFamiglia);
    }
    EXPECT_EQ(p.m.messaggi().testi, messaggi);
    EXPECT_EQ(p.m.messaggi().titoli[1], "CF_ATTENZIONE");
    EXPECT_FALSE(fs::exists(p.nodi->percorsoStandard));

    // The next save writes the other lists but never over the damaged file.
    p.m.modello->messaggi->svuotaMessaggi();
    EXPECT_FALSE(p.nodi->salvaListe());
    EXPECT_FALSE(p.nodi->salvata);
    EXPECT_EQ(leggiTuttoIlFile(p.nodi->cartella + "/nodiRotta.xtsl"), rotta);
    EXPECT_EQ(p.m.messaggi().testi, (std::vector<std::string>{"ANAGR_NODI_FILE_DANN_NON_SOVRASCRITTO\n" +
                                                              p.nodi->cartella + "/nodiRotta.xtsl"}));
    EXPECT_TRUE(fs::exists(p.nodi->cartella + "/nodiBloccata.xtsl"));
  }
}

TEST(ListeNodi, CartellaSenzaListe) {
  // A node folder without list files gets the empty standard file; a data
  // folder without a node folder loads nothing, silently.
  for (const bool conCartella : {true, false}) {
    NodiProva p;
    if (conCartella) fs::create_directories(p.nodi->cartella);
    p.nodi->salvata = false;
    p.nodi->caricaNodi();
    EXPECT_TRUE(p.nodi->salvata);
    EXPECT_TRUE(p.nodi->nodi.empty());
    EXPECT_TRUE(p.m.messaggi().testi.empty());
    if (conCartella)
      EXPECT_EQ(leggiTuttoIlFile(p.nodi->percorsoStandard), kDichiarazione + "<Lista versione=\"2.0\"/>\r\n");
    else
      EXPECT_FALSE(fs::exists(p.nodi->cartella));
  }
}

TEST(ListeNodi, FileScrittiConAvvisi) {
  NodiProva p;
  legniDiProva(p);
  classAlluminio* profilo = aggiungiAlluminio(p, "AlSt1", "", 2);
  classGuarnizione* guarnizione = aggiungiGuarnizione(p, "", "G-7");
  fs::create_directories(p.nodi->cartella);
  classTipoNodo richiede = tipoNodoDi(11, "Anta telaio");
  classAlluminioTipoNodo requisito;
  requisito.ruolo = 3;
  requisito.quantita = "1";
  requisito.idAmmessi = {"AlSt1"};
  richiede.alluminiRichiesti.push_back(requisito);
  p.famiglia("Bloccata", true, {richiede});

  classNodo* anta = p.nodo("standard", 11);
  anta->nome = "Anta & telaio";
  anta->id = 3;
  anta->nonSimmetrico = true;
  anta->valoreMisura = 80;
  anta->valoreMisuraEsterna = 70.5f;
  anta->spessore_anta = anta->spessore_telaio = 68;
  anta->misura_anta1 = 60;
  anta->misura_telaio = 50;
  anta->misura_zoccoli = {80, 60};
  anta->disegno = "at.png";
  anta->trasmittanzaTenero.metodo = 1;
  anta->trasmittanzaTenero.lab = "Lab <1>";
  anta->trasmittanzaTenero.valore = 1.3f;
  anta->trasmittanzaDuro.metodo = 1;
  anta->trasmittanzaDuro.valore = 1.5f;
  classValoreTrasmittanza altri;
  altri.metodo = 2;
  altri.lab = "X";
  altri.valore = 1.1f;
  // Woods of the catalogue are written by name; others cannot be read back.
  altri.legni = {"LeSt2", "LeSt9", "tenero", "LeSt3"};
  anta->trasmittanzeAltriLegni = {altri};
  anta->alluminiPerNodo = {{2, profilo, 1}};
  anta->guarnizioniPerNodo = {{1, guarnizione, 2}};

  // An added mullion whose effective second sash is not 0 keeps "0".
  classNodo* montante = p.nodo("standard", 7);
  montante->nome = "Montante";
  montante->id = 4;
  montante->misura_anta1 = 60;
  montante->misura_montantino = 20;
  montante->spessore_montantino = 20;

  classNodo* zoccolo = p.nodo("standard", 0);
  zoccolo->nome = "Zoccolo";
  zoccolo->id = 5;
  zoccolo->trasmittanzaTenero.valore = 1.4f;

  classNodo* bloccato = p.nodo("Bloccata", 0);
  bloccato->nome = "Bloccato";
  bloccato->id = 6;
  bloccato->valoreMisura = 90;

  EXPECT_TRUE(p.nodi->scriviLista(p.nodi->percorsoStandard));
  EXPECT_EQ(leggiTuttoIlFile(p.nodi->percorsoStandard), leggiTuttoIlFile(datiProva("scrittura/nodi.xtsl")));
  EXPECT_EQ(p.m.messaggi().testi, (std::vector<std::string>{"SEG_NODI_NON_DEF_VAL_TRASM:\nZoccolo"}));

  p.m.modello->messaggi->svuotaMessaggi();
  const std::string lista = p.nodi->cartella + "/nodiBloccata.xtsl";
  EXPECT_TRUE(p.nodi->scriviLista(lista));
  EXPECT_EQ(leggiTuttoIlFile(lista), leggiTuttoIlFile(datiProva("scrittura/nodiBloccata.xtsl")));
  EXPECT_EQ(p.m.messaggi().testi, (std::vector<std::string>{"SEG_NODI_NON_DEF_VAL_TRASM:\nBloccato",
                                                            "SEG_NODI_NON_DEF_ALLUMINI NECESSARI:\nBloccato"}));
  EXPECT_EQ(p.m.messaggi().titoli, (std::vector<std::string>{"CF_ERR", "CF_ERR"}));

  // Two names in one message, one per line.
  p.m.modello->messaggi->svuotaMessaggi();
  montante->tipo = 0;
  EXPECT_TRUE(p.nodi->scriviLista(p.nodi->percorsoStandard));
  EXPECT_EQ(p.m.messaggi().testi, (std::vector<std::string>{"SEG_NODI_NON_DEF_VAL_TRASM:\nMontante,\nZoccolo"}));
}

TEST(ListeNodi, AndataERitorno) {
  // Read, saved and read again: every value the file holds comes back, the
  // further Uf records of named woods included, and the file is the same.
  NodiProva p;
  legniDiProva(p);
  aggiungiAlluminio(p, "AlSt1", "", 2);
  aggiungiAlluminio(p, "AlSt2", "", 3);
  aggiungiGuarnizione(p, "GuSt1");
  copiaInCartellaNodi(p, "giro");
  p.nodi->caricaFamiglie();
  p.nodi->caricaNodi();
  const std::vector<std::string> letti = descriviNodi(*p.nodi);
  ASSERT_EQ(letti.size(), 3u);
  EXPECT_TRUE(p.m.messaggi().testi.empty());

  EXPECT_TRUE(p.nodi->salvaListe());
  EXPECT_TRUE(p.nodi->salvata);
  EXPECT_EQ(leggiTuttoIlFile(p.nodi->cartella + "/nodiGiro.xtsl"), leggiTuttoIlFile(datiProva("giro/nodiGiro.xtsl")));
  EXPECT_EQ(leggiTuttoIlFile(p.nodi->percorsoStandard), kDichiarazione + "<Lista versione=\"2.0\"/>\r\n");

  p.nodi->caricaFamiglie();
  p.nodi->caricaNodi();
  EXPECT_EQ(descriviNodi(*p.nodi), letti);
  EXPECT_TRUE(p.m.messaggi().testi.empty());
}

TEST(ListeNodi, MontantinoAZeroRestaAZero) {
  // A mullion's measure and thickness of 0 come back as 0, though a file
  // without them gives the sash thickness and a measure worked out from the
  // others; zeros that a file without them gives as 0 are left out, as
  // before.
  NodiProva p;
  fs::create_directories(p.nodi->cartella);
  classNodo* zeri = p.nodo("standard", 2);
  zeri->nome = "Zeri";
  zeri->valoreMisura = 60.5f;
  zeri->spessore_anta = 68.5f;
  zeri->misura_anta1 = 40.5f;
  zeri->misura_anta2 = 30.25f;
  classNodo* nuovo = p.nodo("standard", 2);
  nuovo->nome = "Nuovo";
  ASSERT_TRUE(p.nodi->salvaListe());
  const std::string scritto = leggiTuttoIlFile(p.nodi->percorsoStandard);
  EXPECT_EQ(scritto.find("montantino", scritto.find("\"Nuovo\"")), std::string::npos);

  p.nodi->caricaFamiglie();
  p.nodi->caricaNodi();
  ASSERT_EQ(p.nodi->nodi.size(), 2u);
  for (const classNodo* n : p.nodi->nodi) {
    SCOPED_TRACE(n->nome);
    EXPECT_EQ(n->misura_montantino, 0.0f);
    EXPECT_EQ(n->spessore_montantino, 0.0f);
  }
  EXPECT_EQ(p.nodi->nodi[0]->spessore_anta, 68.5f);
}

TEST(ListeNodi, LegnoChiamatoComeUnaClasse) {
  // A wood named as a class word: in the file its further record could not
  // be told from the class record, and read back it would replace the class
  // value. The class record keeps its own value; the wood takes it too.
  NodiProva p;
  aggiungiLegno(p, "duro", "LeSt8");
  aggiungiLegno(p, "Quercia", "LeSt3");
  fs::create_directories(p.nodi->cartella);
  classNodo* n = p.nodo("standard", 1);
  n->trasmittanzaDuro.metodo = 1;
  n->trasmittanzaDuro.valore = 1.5f;
  classValoreTrasmittanza altro;
  altro.metodo = 2;
  altro.valore = 1.7f;
  altro.legni = {"LeSt8", "LeSt3"};
  n->trasmittanzeAltriLegni = {altro};
  ASSERT_TRUE(p.nodi->salvaListe());

  p.nodi->caricaFamiglie();
  p.nodi->caricaNodi();
  ASSERT_EQ(p.nodi->nodi.size(), 1u);
  const classNodo* letto = p.nodi->nodi[0];
  EXPECT_EQ(letto->trasmittanzaDuro.metodo, 1);
  EXPECT_FLOAT_EQ(letto->trasmittanzaDuro.valore, 1.5f);
  ASSERT_EQ(letto->trasmittanzeAltriLegni.size(), 2u);
  EXPECT_EQ(letto->trasmittanzeAltriLegni[0].legni, std::vector<std::string>{"LeSt8"});
  EXPECT_FLOAT_EQ(letto->trasmittanzeAltriLegni[0].valore, 1.5f);
  EXPECT_EQ(letto->trasmittanzeAltriLegni[1].legni, std::vector<std::string>{"LeSt3"});
  EXPECT_EQ(letto->trasmittanzeAltriLegni[1].metodo, 2);
  EXPECT_FLOAT_EQ(letto->trasmittanzeAltriLegni[1].valore, 1.7f);
  EXPECT_TRUE(p.m.messaggi().testi.empty());
}

TEST(ListeNodi, ScritturaNonRiuscita) {
  NodiProva p;
  const std::string cartella = p.nodi->cartella;
  const std::string esistente = p.m.scriviDati("nodi/nodiAperta.xtsl", "nodi di prima");
  p.famiglia("Aperta", false);
  p.famiglia("Nome?", false);
  TemporaneiRifiutati rifiutati{cartella + "/nodi.xtsl", cartella + "/nodiAperta.xtsl"};
  fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec);
  const bool scritte = p.nodi->salvaListe();
  fs::permissions(cartella, fs::perms::owner_all);

  EXPECT_FALSE(scritte);
  EXPECT_FALSE(p.nodi->salvata);
  EXPECT_EQ(leggiTuttoIlFile(esistente), "nodi di prima");
  ASSERT_EQ(p.m.messaggi().testi.size(), 3u);
  EXPECT_EQ(p.m.messaggi().testi[0], "ANAGR_FILE_LISTA_NON_SCRITTO\n" + p.nodi->percorsoStandard);
  EXPECT_EQ(p.m.messaggi().testi[1], "ANAGR_FILE_LISTA_NON_SCRITTO\n" + esistente);
  EXPECT_EQ(p.m.messaggi().testi[2], "NOME_ANAGR_ERRATTO_PRESENZA_SIMBOLI_SPECIALI" + kSimboli);
}

TEST(ListeNodi, CodiciDelleVociAlCaricamento) {
  // A code names the first item, in catalogue order, whose id or legacy id
  // it is; an old blocked family's requirements see the legacy id of the
  // last such item. Items added to the catalogue between two loads count at
  // the next one, wherever they stand.
  NodiProva p;
  aggiungiAlluminio(p, "P1", "K");
  aggiungiAlluminio(p, "K", "Q0");
  aggiungiAlluminio(p, "D", "OLD1");
  aggiungiAlluminio(p, "D", "OLD2");
  aggiungiAlluminio(p, "", "E-1");
  // Long codes, compared otherwise than short ones.
  aggiungiAlluminio(p, "PROFILO-LUNGO-1", "VECCHIO-LUNGO-1")->nome = "lungo 1";
  aggiungiAlluminio(p, "PROFILO-LUNGO-2", "PROFILO-LUNGO-1")->nome = "lungo 2";
  aggiungiGuarnizione(p, "G");
  aggiungiGuarnizione(p, "G", "G2");
  classTipoNodo t = tipoNodoDi(0);
  classAlluminioTipoNodo r;
  r.ruolo = 3;
  r.quantita = "*";
  r.idAmmessi = {"OLD2", "NUOVO", "PROFILO-LUNGO-1"};
  t.alluminiRichiesti = {r};
  p.famiglia("Vecchia", true, {t}, "1.4");
  p.famiglia("Codici", false);
  copiaInCartellaNodi(p, "codici");

  // Entries as role/item name/quantity, per node name.
  const auto voci = [&p] {
    std::map<std::string, std::string> d;
    for (const classNodo* n : p.nodi->nodi) {
      std::string s;
      for (const alluminioPerNodo& a : n->alluminiPerNodo) s += std::to_string(a.ruolo) + "/" + a.alluminio->nome + " ";
      for (const guarnizionePerNodo& g : n->guarnizioniPerNodo) s += "G" + std::to_string(g.ruolo) + "/" + g.guarnizione->nome + " ";
      d[n->nome] = s;
    }
    return d;
  };
  p.nodi->caricaNodi();
  EXPECT_EQ(voci(), (std::map<std::string, std::string>{
                        {"Aperto", "1/voce P1K 2/voce DOLD1 3/voce E-1 4/voce KQ0 6/lungo 1 7/lungo 1 G1/voce G "},
                        {"Bloccato", "3/voce DOLD1 3/voce DOLD2 3/lungo 1 "},
                    }));

  // New items at the head of both lists.
  p.accessori->allumini.insert(p.accessori->allumini.begin(), new classAlluminio(p.accessori, perLettura{}));
  p.accessori->allumini.front()->nome = "nuova D";
  p.accessori->allumini.front()->id = "D";
  p.accessori->allumini.front()->idLegacy = "NUOVO";
  p.accessori->guarnizioni.insert(p.accessori->guarnizioni.begin(), new classGuarnizione(p.accessori, perLettura{}));
  p.accessori->guarnizioni.front()->nome = "nuova G";
  p.accessori->guarnizioni.front()->id = "X";
  p.accessori->guarnizioni.front()->idLegacy = "G";
  p.nodi->nodi.clear();
  p.nodi->caricaNodi();
  EXPECT_EQ(voci(), (std::map<std::string, std::string>{
                        {"Aperto", "1/voce P1K 2/nuova D 3/voce E-1 4/voce KQ0 5/nuova D 6/lungo 1 7/lungo 1 G1/nuova G "},
                        {"Bloccato", "3/nuova D 3/voce DOLD2 3/nuova D 3/lungo 1 "},
                    }));
  // An item's code changed in place; one list read by itself, and entries
  // set after the load.
  p.accessori->allumini[1]->idLegacy.clear();
  p.nodi->nodi.clear();
  p.nodi->leggiLista(p.nodi->cartella + "/nodiCodici.xtsl");
  EXPECT_EQ(voci(), (std::map<std::string, std::string>{
                        {"Aperto", "1/voce KQ0 2/nuova D 3/voce E-1 4/voce KQ0 5/nuova D 6/lungo 1 7/lungo 1 G1/nuova G "}}));
  aggiungiAlluminio(p, "TARDI");
  p.nodi->nodi[0]->impostaAlluminiPerNodo({"TARDI", "K"}, {1, 2}, {1, 1});
  EXPECT_EQ(voci(), (std::map<std::string, std::string>{{"Aperto", "1/voce TARDI 2/voce KQ0 G1/nuova G "}}));
  EXPECT_TRUE(p.m.messaggi().testi.empty());
}
