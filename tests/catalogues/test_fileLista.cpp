/*
 * Tests the shared list-file helpers: creating an empty list per family, reporting writes that
 * cannot be done, opening lists and reporting unreadable ones, reading item fields and versions,
 * comparing versions and turning list names into paths. Each test uses a CatalogoProva for its
 * data folder, model and message log. It checks both the files left on disk and the messages as
 * text, title and type.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogues/catalogoProva.h"
#include "catalogues/fileLista.h"
#include "support/temporaneiRifiutati.h"
#include "support/cartellaTemporanea.h"

namespace fs = std::filesystem;

namespace {
// Every written list begins with this declaration, and lines end in CRLF.
const std::string kDichiarazione = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
// The forbidden symbols appended to the invalid-name message.
const std::string kSimboli = "\n~  #  %  &  *  {  }  \\   :  <  >  ?  /  +  |  \"";
}  // namespace

TEST(FileLista, ListaVuotaPerFamiglia) {
  struct Caso {
    famigliaLista famiglia;
    std::string atteso;
  };
  // Each family writes its own version on an empty root.
  const std::vector<Caso> casi = {
      {famigliaLista::accessori, kDichiarazione + "<Lista versione=\"1.10\"/>\r\n"},
      {famigliaLista::vetri, kDichiarazione + "<Lista versione=\"1.4\"/>\r\n"},
      {famigliaLista::oscuranti, kDichiarazione + "<Lista versione=\"1.2\"/>\r\n"},
      {famigliaLista::nodi, kDichiarazione + "<Lista versione=\"2.0\"/>\r\n"},
      {famigliaLista::infissi, kDichiarazione + "<Lista versione=\"1.8\"/>\r\n"},
  };
  CatalogoProva c;
  // All cases reuse one path, so each call has to overwrite the previous file.
  for (const Caso& caso : casi) {
    const std::string percorso = c.m.dati("vuota.xtsl");
    ASSERT_TRUE(creaListaVuota(&c.t, caso.famiglia, percorso));
    EXPECT_EQ(leggiTuttoIlFile(percorso), caso.atteso);
  }
  // The catalogue's own empty list.
  const std::string percorso = c.m.dati("legniStandard.xtsl");
  ASSERT_TRUE(c.a->creaListaVuota(percorso));
  EXPECT_EQ(leggiTuttoIlFile(percorso), casi[0].atteso);
  EXPECT_TRUE(c.messaggi().testi.empty());

  // The version written is the model's.
  c.t.versioneVetri = "1.5";
  // versioneVetri is read at write time, so changing it changes the next file written.
  ASSERT_TRUE(creaListaVuota(&c.t, famigliaLista::vetri, percorso));
  EXPECT_EQ(leggiTuttoIlFile(percorso), kDichiarazione + "<Lista versione=\"1.5\"/>\r\n");
}

TEST(FileLista, ScritturaNonRiuscitaSegnalata) {
  CatalogoProva c;
  const std::string esistente = c.m.scriviDati("allumini/alluminiStandard.xtsl", "contenuto di prima");
  const std::string cartella = c.m.dati("allumini/alluminiCartella.xtsl");
  fs::create_directories(cartella + "/dentro");
  const std::string senzaCartella = c.m.dati("mancante/alluminiStandard.xtsl");
  // The temporary file beside the old one cannot be made.
  auto rifiutati = std::make_unique<TemporaneiRifiutati>(std::initializer_list<std::string>{esistente});

  // An existing file whose temporary sibling is refused, a path that is a folder with content, and
  // a path whose folder is missing: each must fail with one error message naming the path.
  for (const std::string& percorso : {esistente, cartella, senzaCartella}) {
    c.t.messaggi->svuotaMessaggi();
    EXPECT_FALSE(c.a->creaListaVuota(percorso)) << percorso;
    ASSERT_EQ(c.messaggi().testi.size(), 1u) << percorso;
    EXPECT_EQ(c.messaggi().testi[0], "lista non scritta:\n" + percorso);
    EXPECT_EQ(c.messaggi().titoli[0], "Errore!");
    EXPECT_EQ(c.messaggi().tipi[0], 0);
  }
  // A failed write leaves the old content, the folder and the missing parent exactly as they were.
  EXPECT_EQ(leggiTuttoIlFile(esistente), "contenuto di prima");
  EXPECT_TRUE(fs::is_directory(cartella + "/dentro"));
  EXPECT_FALSE(fs::exists(c.m.dati("mancante")));

  // Once the way is free the file is replaced and nothing is left beside it.
  rifiutati.reset();
  EXPECT_TRUE(c.a->creaListaVuota(esistente));
  EXPECT_EQ(leggiTuttoIlFile(esistente), kDichiarazione + "<Lista versione=\"1.10\"/>\r\n");
  // Checked by requiring that no name left in the folder starts with a dot.
  for (const auto& voce : fs::directory_iterator(c.m.dati("allumini")))
    EXPECT_NE(voce.path().filename().string()[0], '.') << voce.path();
}

TEST(FileLista, LetturaNonRiuscita) {
  struct Caso {
    const char* contenuto;  // null: no file
    famigliaLista famiglia;
    std::string messaggio;
  };
  // Cases: a missing file, a truncated document, a root named with the wrong case, a root of
  // another name, and an empty file for the oscuranti family.
  const std::vector<Caso> casi = {
      {nullptr, famigliaLista::accessori, "accessori danneggiati"},
      {"<Lista versione=\"1.10\"><accessorio", famigliaLista::accessori, "accessori danneggiati"},
      {"<lista versione=\"1.10\"/>", famigliaLista::accessori, "accessori danneggiati"},
      {"<Traduzione/>", famigliaLista::vetri, "vetri danneggiati"},
      {"", famigliaLista::oscuranti, "ANAGR_OSCUR_FILE_DANN_AP"},
  };
  for (const Caso& caso : casi) {
    CatalogoProva c;
    const std::string percorso =
        caso.contenuto ? c.m.scriviDati("lista.xtsl", caso.contenuto) : c.m.dati("manca.xtsl");
    // The root starts non-empty so the test can see a failed open clear it.
    elementoXml radice = elementoXml::nuovaRadice("Lista");
    EXPECT_FALSE(apriFileLista(&c.t, caso.famiglia, percorso, radice));
    EXPECT_TRUE(radice.vuoto());
    ASSERT_EQ(c.messaggi().testi.size(), 1u);
    // The message names the file.
    EXPECT_EQ(c.messaggi().testi[0], caso.messaggio + "\n" + percorso);
    EXPECT_EQ(c.messaggi().titoli[0], "Errore!");
    EXPECT_EQ(c.messaggi().tipi[0], 0);
  }
  // A reader of another family names its own key and caption.
  CatalogoProva c;
  elementoXml radice;
  // This overload takes the message key and the title directly instead of a family.
  EXPECT_FALSE(apriFileLista(&c.t, c.m.dati("manca.xtsl"), "ANAGR_NODI_FILE_DANN_AP", radice, "COMM_ERR"));
  EXPECT_EQ(c.messaggi().testi, (std::vector<std::string>{"ANAGR_NODI_FILE_DANN_AP\n" + c.m.dati("manca.xtsl")}));
  EXPECT_EQ(c.messaggi().titoli, (std::vector<std::string>{"COMM_ERR"}));
}

TEST(FileLista, LetturaDelleVoci) {
  CatalogoProva c;
  elementoXml radice;
  ASSERT_TRUE(apriFileLista(&c.t, famigliaLista::accessori,
                            std::string(VELTARO_TEST_DATA) + "/cataloghi/listaMista.xtsl", radice));
  EXPECT_TRUE(c.messaggi().testi.empty());
  EXPECT_EQ(versioneFileLista(radice, "1.0"), "1.10");
  // Only the item elements count; elements of other names are skipped.
  const char* elemento = descrizione(famigliaLista::accessori).elementoVoce;
  // Two items are expected, read back in file order as Primo then Secondo.
  ASSERT_EQ(radice.numeroFigli(elemento), 2);
  std::vector<std::string> nomi;
  for (elementoXml voce : radice.figli(elemento)) nomi.push_back(voce.attributo("nome"));
  EXPECT_EQ(nomi, (std::vector<std::string>{"Primo", "Secondo"}));

  // A field in a child is taken only from a child with a text.
  std::string costo = "0", disegno = "x", produttore = "y";
  const elementoXml secondo = radice.figlio(elemento, 1);
  // costo is read; for disegno and produttore the calls return false and the preset values
  // survive, and the integer reader behaves the same way.
  EXPECT_TRUE(leggiFiglioTesto(secondo, "costo", costo));
  EXPECT_FALSE(leggiFiglioTesto(secondo, "disegno", disegno));
  EXPECT_FALSE(leggiFiglioTesto(secondo, "produttore", produttore));
  EXPECT_EQ(costo, "1500");
  EXPECT_EQ(disegno, "x");
  EXPECT_EQ(produttore, "y");
  int costoIntero = -1, disegnoIntero = -1;
  EXPECT_TRUE(leggiFiglioIntero(secondo, "costo", costoIntero));
  EXPECT_FALSE(leggiFiglioIntero(secondo, "disegno", disegnoIntero));
  EXPECT_EQ(costoIntero, 1500);
  EXPECT_EQ(disegnoIntero, -1);

  // A list without a version counts as the reader's default.
  EXPECT_EQ(versioneFileLista(elementoXml::nuovaRadice("Lista"), "1.0"), "1.0");
}

// Two-part versions compare part by part as numbers, so "1.10" is not before "1.9"; the cases show
// "2", "1.9.1" and the empty string all counting as earlier.
TEST(FileLista, ConfrontoDelleVersioni) {
  struct Caso {
    std::string versione;
    bool precedente;  // than "1.9"
  };
  const std::vector<Caso> casi = {{"1.10", false}, {"1.9", false}, {"1.8", true},  {"1.0", true},
                                  {"2", true},     {"1.9.1", true}, {"2.0", false}, {"", true}};
  for (const Caso& caso : casi) EXPECT_EQ(versionePrecedente(caso.versione, "1.9"), caso.precedente) << caso.versione;
}

TEST(FileLista, NomiDiListaCheEsconoDallaCartella) {
  struct Caso {
    std::string nome;
    bool valido;
  };
  // Names holding "..", a slash or a backslash are refused; the empty name is accepted and gives
  // legni.xtsl.
  const std::vector<Caso> casi = {
      {"Standard", true},   {"Serie 68 è", true}, {"a.b", true},      {"", true},
      {"../../x", false},   {"..", false},        {"x..y", false},    {"a/b", false},
      {"/etc/x", false},    {"a\\b", false},      {"..\\..\\x", false},
  };
  for (const Caso& caso : casi) {
    CatalogoProva c;
    c.a->cartellaLegni = c.m.dati("legni");
    // Preset so that a refused name can be seen to leave the output untouched.
    std::string percorso = "prima";
    EXPECT_EQ(c.a->percorsoLista(tipoAccessorio::legno, caso.nome, percorso), caso.valido) << caso.nome;
    if (caso.valido) {
      EXPECT_EQ(percorso, c.m.dati("legni/legni" + caso.nome + ".xtsl"));
      EXPECT_TRUE(c.messaggi().testi.empty());
    } else {
      EXPECT_EQ(percorso, "prima");
      EXPECT_EQ(c.messaggi().testi, (std::vector<std::string>{"nome non valido" + kSimboli}));
      EXPECT_EQ(c.messaggi().titoli, (std::vector<std::string>{"Errore"}));
      EXPECT_EQ(c.messaggi().tipi, (std::vector<int>{0}));
    }
  }
}
