/*
 * Checks that convertiLegniTxt turns a plain-text wood file, legni.txt, into the Standard wood
 * list, and when it must leave things alone. Each case builds a CatalogoProva, writes files into
 * its data folder and runs the conversion on the model. It then reads back the files, the reloaded
 * catalogue and the collected messages. The first test runs once without and once with an add-on
 * module registered, since the module changes what each wood gets; the second walks a table of
 * starting states and what each must leave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "addon/moduloAggiuntivo.h"
#include "catalogues/accessoriProva.h"
#include "catalogues/catalogoProva.h"
#include "common/funzioniTesto.h"
#include "support/temporaneiRifiutati.h"
#include "support/cartellaTemporanea.h"

namespace fs = std::filesystem;
using namespace accessoriProva;
using V = std::vector<std::string>;

namespace {
// Mixes CRLF and LF endings with a blank line; by the expected woods, "nota senza legno" yields no
// wood, a missing c= gives cost 0, "12,50" gives 12, and a line with no name keeps its whole text
// "d=5 c=7" as the name.
const std::string kLegniTxt =
    "Pino d=1 c=30\r\n\r\nRovere lamellare d=2 c=85\r\nnota senza legno\r\nAbete Douglas d=3\n"
    "Iroko ROVERE d=4 c=12,50\nd=5 c=7\n";
}  // namespace

TEST(ConvertiLegniTxt, MigraILegniNellaListaStandard) {
  // The empty name registers no module; "ListaDiTaglio" is pushed into moduliAggiuntivi, and each
  // wood then gets one section {96, 96, cost}.
  for (const char* modulo : {"", "ListaDiTaglio"}) {
    CatalogoProva c;
    moduloAggiuntivo m(&c.t);
    m.nome = modulo;
    if (*modulo) c.t.moduliAggiuntivi.push_back(&m);
    c.m.scriviDati("legni.txt", kLegniTxt);

    c.t.convertiLegniTxt();
    EXPECT_FALSE(fs::exists(c.m.dati("legni.txt")));
    c.a->caricaAnagraficaAccessori();
    // Drops the pointer to m before the iteration ends, since m is declared after c and is
    // destroyed first.
    c.t.moduliAggiuntivi.clear();

    EXPECT_TRUE(c.messaggi().testi.empty());
    EXPECT_EQ(descrivi(c.a->listeLegni), V{"Standard/St/0"});
    ASSERT_EQ(descrivi(c.a->legni),
              (V{"Pino|LeSt1|30|Standard", "Rovere lamellare|LeSt2|85|Standard", "Abete Douglas|LeSt3|0|Standard",
                 "Iroko ROVERE|LeSt4|12|Standard", "d=5 c=7|LeSt5|7|Standard"}));
    // Hardness codes and legacy ids expected for the five woods, in file order.
    const std::vector<int> tipi = {-4, -2, -4, -2, -2};
    const V idLegacy = {"0", "1", "3", "4", "5"};
    for (size_t i = 0; i < tipi.size(); ++i) {
      EXPECT_EQ(c.a->legni[i]->tipo, tipi[i]) << i;
      EXPECT_EQ(c.a->legni[i]->idLegacy, idLegacy[i]) << i;
      if (*modulo)
        EXPECT_EQ(c.a->legni[i]->sezioni, (std::vector<std::vector<int>>{{96, 96, c.a->legni[i]->costo}})) << i;
      else
        EXPECT_TRUE(c.a->legni[i]->sezioni.empty()) << i;
    }
    EXPECT_TRUE(c.a->legniSalvati);
  }
}

TEST(ConvertiLegniTxt, QuandoNonMigra) {
  const std::string pieno = listaXml("versione=\"1.10\" nome=\"Standard\" cod=\"St\"", "<accessorio nome=\"Olmo\"/>");
  const std::string danneggiato = "<Lista versione=\"1.10\"><accessorio>";
  struct Caso {
    const char* nome;
    std::function<void(ModelloProva&)> prepara;
    V messaggi;
    std::string standard;  // what legniStandard.xtsl holds afterwards; empty: no file
    bool legniTxt;
  };
  // Set only by the failing-write case and reset after every case, so the refused temporary file
  // affects that case alone.
  std::optional<TemporaneiRifiutati> rifiutati;
  const std::vector<Caso> casi = {
      {"lista con legni",
       [&](ModelloProva& m) {
         m.scriviDati("legni/legniStandard.xtsl", pieno);
         m.scriviDati("legni.txt", kLegniTxt);
       },
       {}, pieno, true},
      {"lista danneggiata",
       [&](ModelloProva& m) {
         m.scriviDati("legni/legniStandard.xtsl", danneggiato);
         m.scriviDati("legni.txt", kLegniTxt);
       },
       {"accessori danneggiati\nlegni/legniStandard.xtsl"}, danneggiato, true},
      {"lista mancante",
       [&](ModelloProva& m) {
         // The folder exists but the list does not: this is reported as damaged, no list is
         // created and legni.txt stays.
         fs::create_directories(m.dati("legni"));
         m.scriviDati("legni.txt", kLegniTxt);
       },
       {"accessori danneggiati\nlegni/legniStandard.xtsl"}, "", true},
      {"nessun legni.txt", [](ModelloProva&) {}, {}, kListaVuota, false},
      {"scrittura non riuscita",
       [&](ModelloProva& m) {
         m.scriviDati("legni/legniStandard.xtsl", kListaVuota);
         m.scriviDati("legni.txt", kLegniTxt);
         // The temporary file cannot be made.
         rifiutati.emplace();
         rifiutati->aggiungi(m.dati("legni/legniStandard.xtsl"));
       },
       {"lista non scritta:\n"}, kListaVuota, true},
  };
  for (const Caso& caso : casi) {
    CatalogoProva c(caso.prepara);
    c.t.convertiLegniTxt();
    V messaggi = c.messaggi().testi;
    // The text after the prefix depends on the failure, so only the prefix is compared.
    if (!messaggi.empty() && messaggi[0].rfind("lista non scritta:\n", 0) == 0) messaggi[0] = "lista non scritta:\n";
    // Paths in the data folder, relative.
    for (std::string& m : messaggi) m = sostituisciTutto("", c.m.dati() + "/", m);
    EXPECT_EQ(messaggi, caso.messaggi) << caso.nome;
    const std::string standard = c.m.dati("legni/legniStandard.xtsl");
    if (caso.standard.empty())
      EXPECT_FALSE(fs::exists(standard)) << caso.nome;
    else
      EXPECT_EQ(leggiTuttoIlFile(standard), caso.standard) << caso.nome;
    // legni.txt is kept in every case that did not migrate.
    EXPECT_EQ(fs::exists(c.m.dati("legni.txt")), caso.legniTxt) << caso.nome;
    rifiutati.reset();
  }
}
