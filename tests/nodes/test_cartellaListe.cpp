// Whatever else lies in the node folder (copies of a list, files in
// sub-folders, a file whose list name is not its file's, files set aside by
// a delete), loading, saving and loading again gives the same nodes, each
// once; every file not read, or whose nodes have no file of their own, stays
// as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/gestoreFile.h"
#include "nodes/famiglieProva.h"
#include "support/cartellaTemporanea.h"

using namespace famiglieProva;
namespace fs = std::filesystem;

namespace {

std::string lista(const std::string& attributi, const std::vector<std::pair<std::string, int>>& nodi) {
  std::string s = kDichiarazione + "<Lista versione=\"2.0\"" + attributi + ">\r\n";
  for (const auto& n : nodi)
    s += "\t<nodo nome=\"" + n.first + "\" id=\"" + std::to_string(n.second) + "\">\r\n\t\t<tipo>1</tipo>\r\n\t</nodo>\r\n";
  return s + "</Lista>\r\n";
}
std::string famiglia(const std::string& nome) {
  return kDichiarazione + "<Lista versione=\"2.0\" nome=\"" + nome + "\" listaBloccata=\"false\"/>\r\n";
}

struct Disposizione {
  std::string caso;
  std::map<std::string, std::string> file;  // relative path, content
  std::vector<std::string> nodi;             // list/name of every node read, in order
  std::vector<std::string> intatti;          // files that stay byte for byte
  size_t avvisi;                             // warnings of one load
};

// list/name of every node, in order.
std::vector<std::string> nomi(const classAnagraficaNodi& a) {
  std::vector<std::string> v;
  for (const classNodo* n : a.nodi) v.push_back(n->nomeLista + "/" + n->nome);
  return v;
}

}  // namespace

TEST(CartellaListeNodi, CaricaSalvaCarica) {
  const auto uno = lista("", {{"uno", 1}, {"due", 2}});
  const auto listaA = lista(" nome=\"A\"", {{"tre", 3}});
  const auto diB = lista(" nome=\"B\"", {{"quattro", 4}});
  const std::vector<Disposizione> casi = {
      {"copia della lista standard",
       {{"nodi.xtsl", uno}, {"nodi - copia.xtsl", uno}},
       {"standard/uno", "standard/due"},
       {"nodi - copia.xtsl"},
       1},
      {"copia di una lista con nome",
       {{"nodiA.ttsl", famiglia("A")}, {"nodiA.xtsl", listaA}, {"nodiA - copia.xtsl", listaA}, {"nodi.xtsl", uno}},
       {"standard/uno", "standard/due", "A/tre"},
       {"nodiA - copia.xtsl"},
       1},
      {"lista in una sottocartella",
       {{"nodiA.ttsl", famiglia("A")}, {"vecchi/nodiA.xtsl", listaA}, {"vecchi/nodi.xtsl", uno}},
       {"standard/uno", "standard/due", "A/tre"},
       {},
       0},
      {"copie in una sottocartella",
       {{"nodiA.ttsl", famiglia("A")}, {"nodiA.xtsl", listaA}, {"nodi.xtsl", uno},
        {"vecchi/nodiA.xtsl", listaA}, {"vecchi/nodi.xtsl", uno}, {"vecchi/nodiA.ttsl", famiglia("A")}},
       {"standard/uno", "standard/due", "A/tre"},
       {"vecchi/nodiA.xtsl", "vecchi/nodi.xtsl", "vecchi/nodiA.ttsl"},
       3},
      {"nome diverso dal file, famiglia del file",
       {{"nodiA.ttsl", famiglia("A")}, {"nodiA.xtsl", diB}, {"nodi.xtsl", uno}},
       {"standard/uno", "standard/due", "B/quattro"},
       {"nodiA.xtsl"},
       1},
      {"nome diverso dal file, famiglia del nome",
       {{"nodiB.ttsl", famiglia("B")}, {"nodiA.xtsl", diB}},
       {"B/quattro"},
       {},
       0},
      {"nome diverso dal file, senza famiglia",
       {{"nodiA.xtsl", diB}, {"nodi.xtsl", uno}},
       {"standard/uno", "standard/due", "B/quattro"},
       {"nodiA.xtsl"},
       1},
      {"file messi da parte",
       {{"nodiA.ttsl", famiglia("A")}, {"nodiA.xtsl", listaA}, {"nodi.xtsl", uno},
        {"nodiA.xtsl_deleted1.xtsl", listaA}, {"nodiA.ttsl_deleted1.ttsl", famiglia("A")},
        {"nodi.xtsl_deleted2.xtsl", uno}},
       {"standard/uno", "standard/due", "A/tre"},
       {"nodiA.xtsl_deleted1.xtsl", "nodiA.ttsl_deleted1.ttsl", "nodi.xtsl_deleted2.xtsl"},
       0},
  };
  for (const Disposizione& c : casi) {
    NodiProva p;
    p.t.gestioneFile = new gestoreFile();
    for (const auto& [nome, contenuto] : c.file) p.m.scriviDati("nodi/" + nome, contenuto);
    fs::create_directories(p.m.dati("infissi"));  // the fixture list descriptors go there

    for (int giro = 0; giro < 3; ++giro) {
      p.m.modello->messaggi->svuotaMessaggi();
      p.nodi->caricaFamiglie();
      p.nodi->caricaNodi();
      EXPECT_EQ(nomi(*p.nodi), c.nodi) << c.caso << " " << giro;
      std::set<int> id;
      for (const classNodo* n : p.nodi->nodi) id.insert(n->id);
      EXPECT_EQ(id.size(), p.nodi->nodi.size()) << c.caso;
      // One family per name, in both managers.
      std::set<std::string> famiglie;
      for (const classDescrittoreLista& d : p.nodi->famiglie) famiglie.insert(d.nome);
      EXPECT_EQ(famiglie.size(), p.nodi->famiglie.size()) << c.caso;
      EXPECT_EQ(p.infissi->descrittori.size(), p.nodi->famiglie.size()) << c.caso;
      EXPECT_EQ(p.m.messaggi().testi.size(), c.avvisi) << c.caso << " " << giro;
      for (const std::string& nome : c.intatti)
        EXPECT_EQ(leggiTuttoIlFile(p.m.dati("nodi/" + nome)), c.file.at(nome)) << c.caso << ": " << nome;
      if (giro < 2) {
        p.m.modello->messaggi->svuotaMessaggi();
        EXPECT_TRUE(p.nodi->salvaAnagrafica()) << c.caso << ": " << unite(p.m.messaggi().testi);
      }
    }
    // Nothing was set aside, and no list file appeared beside the ones read
    // (but the empty standard file of a folder without one).
    for (const auto& voce : fs::recursive_directory_iterator(p.nodi->cartella)) {
      const std::string nome = fs::relative(voce.path(), p.nodi->cartella).string();
      if (voce.is_regular_file() && voce.path().extension() != ".ttsl" && nome != "nodi.xtsl") {
        EXPECT_EQ(c.file.count(nome), 1u) << c.caso << ": " << nome;
      }
    }
  }
}

TEST(CartellaListeNodi, ListaSenzaFamigliaNonOccupaIlFileDiUnAltra) {
  // nodiA.xtsl holds the list B; the family A has nodes of its own in memory:
  // they cannot go to nodiA.xtsl, which keeps B's nodes, and are named.
  NodiProva p;
  const std::string diB = lista(" nome=\"B\"", {{"quattro", 4}});
  const std::string file = p.m.scriviDati("nodi/nodiA.xtsl", diB);
  p.m.scriviDati("nodi/nodiA.ttsl", famiglia("A"));
  p.nodi->caricaFamiglie();
  p.nodi->caricaNodi();
  p.nodo("A")->nome = "nuovo";
  p.m.modello->messaggi->svuotaMessaggi();
  EXPECT_FALSE(p.nodi->salvaListe());
  EXPECT_FALSE(p.nodi->salvata);
  EXPECT_EQ(leggiTuttoIlFile(file), diB);
  EXPECT_EQ(p.m.messaggi().testi, std::vector<std::string>{"ANAGR_FILE_LISTA_OCCUPATO\nA\n" + file});
}

TEST(CartellaListeNodi, IdAlLimiteDegliInteri) {
  const int massimo = std::numeric_limits<int>::max();
  NodiProva p;
  p.m.scriviDati("nodi/nodi.xtsl", lista("", {{"basso", 0}, {"penultimo", massimo - 1}}));
  p.nodi->caricaFamiglie();
  p.nodi->caricaNodi();
  EXPECT_EQ(p.nodi->prossimoId, massimo);
  // The largest id is still free: it is given, then the first gap.
  ASSERT_TRUE(p.nodi->nuovoNodo());
  EXPECT_EQ(p.nodi->nodi.back()->id, massimo);
  ASSERT_TRUE(p.nodi->nuovoNodo());
  EXPECT_EQ(p.nodi->nodi.back()->id, 1);
  ASSERT_TRUE(p.nodi->nuovoNodo());
  EXPECT_EQ(p.nodi->nodi.back()->id, 2);

  // Read with the largest id: the next one is the first free from 0.
  p.m.scriviDati("nodi/nodi.xtsl", lista("", {{"ultimo", massimo}, {"zero", 0}, {"uno", 1}}));
  p.nodi->reimpostaAnagrafica("");
  p.nodi->caricaFamiglie();
  p.nodi->caricaNodi();
  EXPECT_EQ(p.nodi->prossimoId, massimo);
  p.nodi->duplicaNodo(0);
  EXPECT_EQ(p.nodi->nodi.back()->id, 2);
  EXPECT_EQ(p.nodi->nodi.back()->nome, "ultimo_1");
  EXPECT_TRUE(p.m.messaggi().testi.empty());
}

TEST(CartellaListeNodi, IlFileDiUnAltraListaNonVaMaiDaParte) {
  // nodiA.ttsl holds the family C; the list A has no file of its own. Neither
  // deleting A nor renaming it sets aside the family file of C.
  // As the writer writes it, so that a save gives it back byte for byte.
  const std::string diC = kDichiarazione +
                          "<Lista versione=\"2.0\" nome=\"C\" listaBloccata=\"false\" vecchioNome=\"C\" aria=\"12\" "
                          "battutaAnta=\"18\" canaleVetro=\"15\" presenzaGuarnizioneContinua=\"false\"/>\r\n";
  for (const bool elimina : {true, false}) {
    NodiProva p;
    p.t.gestioneFile = new gestoreFile();
    const std::string file = p.m.scriviDati("nodi/nodiA.ttsl", diC);
    p.m.scriviDati("nodi/nodiC.xtsl", lista(" nome=\"C\"", {{"uno", 1}}));
    fs::create_directories(p.m.dati("infissi"));
    p.nodi->caricaFamiglie();
    p.nodi->caricaNodi();
    p.famiglia("A", false);
    if (elimina) {
      p.nodi->eliminaLista("A");
    } else {
      p.nodi->rinominaRiferimenti("A", "B");
      EXPECT_TRUE(p.nodi->salvaAnagrafica()) << unite(p.m.messaggi().testi);
      EXPECT_EQ(p.nodi->famiglie.back().vecchioNome, "B");
      p.nodi->caricaFamiglie();
      p.nodi->caricaNodi();
    }
    EXPECT_EQ(leggiTuttoIlFile(file), diC) << elimina;
    ASSERT_GE(p.nodi->cercaLista("C"), 0) << elimina;
    EXPECT_EQ(nomi(*p.nodi), std::vector<std::string>{"C/uno"}) << elimina;
  }
}
