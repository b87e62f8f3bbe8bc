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

#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classAnagraficaVetri.h"
#include "catalogues/classOscurante.h"
#include "catalogues/classVetro.h"
#include "common/funzioniTesto.h"
#include "common/gestoreFile.h"
#include "fixtures/classInfisso.h"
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

namespace {

// Every file under the folder, by relative path, with its bytes.
std::map<std::string, std::string> contenuti(const std::string& cartella) {
  std::map<std::string, std::string> c;
  for (const auto& voce : fs::recursive_directory_iterator(cartella))
    if (voce.is_regular_file()) c[fs::relative(voce.path(), cartella).string()] = leggiTuttoIlFile(voce.path().string());
  return c;
}

// The accessories of a kind, each as list/name: an item read without a code
// gets one at the first save.
template <class Voce>
void aggiungiVoci(std::vector<std::string>& v, const std::vector<Voce*>& voci, const std::string& genere) {
  for (const Voce* x : voci) v.push_back(genere + ":" + x->lista + "/" + x->nome);
}

}  // namespace

// Every folder of the test data that holds master-data lists, as a data
// folder's list folder: load, save, load, save gives the same items, each
// once, and the second save writes the same bytes as the first.
TEST(CartellaListeNodi, OgniCartellaDiDatiDiProvaSiRisalvaUguale) {
  enum class area { nodi, infissi, accessori, vetri };
  struct caso {
    std::string cartella;  // under tests/data
    std::string dove;      // where it goes in the data folder
    area quale;
    std::string nome = "";  // the name its one list file takes there, when another
    // Files the second save writes otherwise than the first: each is written
    // alike from the second save on.
    std::set<std::string> rivisti = {};
  };
  const std::vector<caso> casi = {
      {"nodes/codici", "nodi", area::nodi},           {"nodes/estensioni", "nodi", area::nodi},
      {"nodes/famiglie", "nodi", area::nodi},         {"nodes/giro", "nodi", area::nodi},
      {"nodes/lettura", "nodi", area::nodi},          {"nodes/scrittura", "nodi", area::nodi},
      // The node read from version 1.6 with a computed transmittance: its first
      // save writes the very soft and semi-hard records unset, standing for the
      // soft and hard ones; the next load fills them in with those values, and
      // every wood class still gives the same Uf.
      {"nodes/versioni", "nodi", area::nodi, "", {"nodi/lista1.6.xtsl"}},         {"infissi", "infissi", area::infissi},
      {"cataloghi", "ferramenta", area::accessori, "ferramentaStandard.xtsl"},
      {"impostazioni", "legni", area::accessori},
      {"vetri", "", area::vetri},
  };
  for (const caso& c : casi) {
    NodiProva p;
    p.t.gestioneFile = new gestoreFile();
    classAnagraficaVetri vetri(&p.t);
    classAnagraficaOscuranti oscuranti(&p.t);
    const std::string cartella = c.dove.empty() ? p.m.dati() : p.m.dati(c.dove);
    fs::create_directories(cartella);
    fs::create_directories(p.m.dati("infissi"));
    for (const auto& voce : fs::directory_iterator(std::string(VELTARO_TEST_DATA) + "/" + c.cartella)) {
      // Translations of the test data are no lists.
      if (voce.path().filename() == "lingue") continue;
      // Over the standard list the catalogue writes when it is missing.
      fs::copy(voce.path(), cartella + "/" + (c.nome.empty() ? voce.path().filename().string() : c.nome),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    const auto carica = [&] {
      p.m.modello->messaggi->svuotaMessaggi();
      std::vector<std::string> v;
      switch (c.quale) {
        case area::nodi:
        case area::infissi:
          p.nodi->reimpostaAnagrafica("");
          p.nodi->caricaFamiglie();
          p.nodi->caricaNodi();
          p.infissi->caricaAnagrafica();
          for (const classDescrittoreLista& d : p.nodi->famiglie) v.push_back("famiglia:" + d.nome);
          // With the frame Uf each wood class gives: a record a save writes
          // otherwise must still give the same value.
          for (classNodo* n : p.nodi->nodi) {
            std::string uf;
            for (const std::string& classe : {legnoTenero, legnoMoltoTenero, legnoDuro, legnoSemiDuro})
              uf += " " + floatToString(n->trasmittanzaTelaio(classe));
            v.push_back("nodo:" + n->nomeLista + "/" + n->nome + "/" + std::to_string(n->id) + uf);
          }
          for (const classInfisso* i : p.infissi->infissi)
            v.push_back("infisso:" + i->nomeLista + "/" + i->nome + "/" + std::to_string(i->id));
          break;
        case area::accessori:
          p.accessori->caricaAnagraficaAccessori();
          aggiungiVoci(v, p.accessori->allumini, "Al");
          aggiungiVoci(v, p.accessori->guarnizioni, "Gu");
          aggiungiVoci(v, p.accessori->legni, "Le");
          aggiungiVoci(v, p.accessori->ferramenta, "Fe");
          aggiungiVoci(v, p.accessori->martelline, "Ma");
          aggiungiVoci(v, p.accessori->coprifili, "Co");
          aggiungiVoci(v, p.accessori->altriAccessori, "Aa");
          break;
        case area::vetri:
          vetri.leggiLista();
          oscuranti.leggiLista();
          for (const classVetro* x : vetri.vetri) v.push_back("vetro:" + x->nome + "/" + std::to_string(x->id));
          for (const classOscurante* x : oscuranti.oscuranti)
            v.push_back("oscurante:" + x->nome + "/" + std::to_string(x->id));
          break;
      }
      return v;
    };
    const auto salva = [&] {
      switch (c.quale) {
        case area::nodi: p.nodi->salvaAnagrafica(); break;
        case area::infissi: p.infissi->salvaAnagrafica(); break;
        case area::accessori:
          for (tipoAccessorio t : {tipoAccessorio::alluminio, tipoAccessorio::guarnizione, tipoAccessorio::legno,
                                   tipoAccessorio::ferramenta, tipoAccessorio::martellina, tipoAccessorio::coprifilo,
                                   tipoAccessorio::altroAccessorio})
            p.accessori->salvaAccessori(t);
          break;
        case area::vetri:
          vetri.scriviLista();
          oscuranti.scriviLista();
          break;
      }
      return contenuti(p.m.dati());
    };
    const std::vector<std::string> voci = carica();
    EXPECT_FALSE(voci.empty()) << c.cartella;
    // Each item once: no list and no item was read twice.
    EXPECT_EQ(std::set<std::string>(voci.begin(), voci.end()).size(), voci.size()) << c.cartella;
    const auto primo = salva();
    EXPECT_EQ(carica(), voci) << c.cartella;
    const auto secondo = salva();
    EXPECT_EQ(carica(), voci) << c.cartella;
    const auto terzo = salva();
    for (const auto& [nome, testo] : secondo) {
      const bool rivisto = c.rivisti.count(nome) > 0;
      const auto& prima = rivisto ? secondo : primo;
      const auto& dopo = rivisto ? terzo : secondo;
      const auto trovato = prima.find(nome);
      EXPECT_TRUE(trovato != prima.end() && dopo.count(nome)) << c.cartella << ": " << nome;
      if (trovato != prima.end() && dopo.count(nome)) {
        EXPECT_EQ(dopo.at(nome), trovato->second) << c.cartella << ": " << nome;
      }
    }
    EXPECT_EQ(secondo.size(), primo.size()) << c.cartella;
    EXPECT_EQ(terzo.size(), primo.size()) << c.cartella;
    EXPECT_EQ(carica(), voci) << c.cartella;
  }
}
