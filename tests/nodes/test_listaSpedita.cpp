#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "common/funzioniListe.h"
#include "common/gestoreMessaggi.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "platform/libreria.h"
#include "support/cartellaTemporanea.h"

namespace {

// The node and fixture files the program folder ships: the sample list
// "Campione" (node family, nodes, fixture list descriptor, fixture types)
// and the empty standard lists left for the user's own.
const char* const kFileSpediti[] = {"nodi/nodiCampione.ttsl",       "nodi/nodiCampione.xtsl",
                                    "infissi/infissiCampione.ttsl", "infissi/infissiCampione.xtsl",
                                    "nodi/nodi.xtsl",               "infissi/infissi.xtsl"};

}  // namespace

// A first start with the program folder the build lays out: the shipped
// lists are copied into the data folder and load without a message; the
// sample nodes and fixture types form the named list "Campione", known to
// both list managers, every node is of a kind some sample plug-in admits and
// every fixture type is bound and complete; saving writes every shipped file
// back unchanged (nothing was dropped), without warnings.
TEST(ListaSpedita, CaricataSenzaMessaggiEUgualeDopoIlSalvataggio) {
  CartellaTemporanea xdg;
  setenv("XDG_DATA_HOME", xdg.percorso().c_str(), 1);
  classTotale* t = new classTotale(VELTARO_PROGRAM_DIR);
  totaleGlobale = t;
  ASSERT_TRUE(t->inizializza(""));
  EXPECT_TRUE(t->messaggi->testi.empty()) << t->messaggi->testi.front();
  const std::string programma = std::string(VELTARO_PROGRAM_DIR) + "/dati/";
  const std::string dati = xdg / "Veltaro/dati/";
  for (const char* file : kFileSpediti)
    EXPECT_EQ(leggiTuttoIlFile(dati + file), leggiTuttoIlFile(programma + file)) << file;

  classAnagraficaNodi& a = *t->anagraficaNodi;
  classAnagraficaInfissi& f = *t->anagraficaInfissi;
  EXPECT_EQ(t->nomiListeNodi(), std::vector<std::string>{"Campione"});
  EXPECT_EQ(t->nomiListeInfissi(), std::vector<std::string>{"Campione"});
  ASSERT_EQ(a.famiglie.size(), 1u);
  EXPECT_FALSE(a.famiglie[0].listaBloccata);
  EXPECT_TRUE(a.salvata);
  EXPECT_TRUE(f.salvata);
  ASSERT_EQ(a.nodi.size(), 8u);
  ASSERT_EQ(f.infissi.size(), 4u);

  std::vector<std::vector<int>> ammessi;
  for (const char* nome : {"finestra", "porta"}) {
    void* libreria = piattaforma::caricaLibreria(std::string(VELTARO_PROGRAM_DIR) + "/dll/tipiInfissi/" + nome + ".so");
    auto fabbrica = piattaforma::funzioneLibreria<FabbricaTipoInfisso>(libreria, NOME_FABBRICA_TIPO_INFISSO);
    ASSERT_NE(fabbrica, nullptr) << nome;
    for (const std::vector<int>& tipi : fabbrica(nullptr)->tipiNodoAmmessi()) ammessi.push_back(tipi);
  }
  for (classNodo* n : a.nodi) {
    EXPECT_EQ(n->nomeLista, "Campione");
    bool ammesso = false;
    for (const std::vector<int>& tipi : ammessi) ammesso = ammesso || contieneIntero(n->getTipo(), tipi);
    EXPECT_TRUE(ammesso) << n->nome;
  }
  for (classInfisso* i : f.infissi) {
    EXPECT_EQ(i->nomeLista, "Campione");
    EXPECT_NE(i->tipoInfisso, nullptr) << i->nome;
    EXPECT_TRUE(i->nodiCompleti()) << i->nome;
  }

  EXPECT_TRUE(a.salvaAnagrafica());
  EXPECT_TRUE(f.salvaAnagrafica());
  for (const char* file : kFileSpediti)
    EXPECT_EQ(leggiTuttoIlFile(dati + file), leggiTuttoIlFile(programma + file)) << file;
  EXPECT_TRUE(t->messaggi->testi.empty()) << t->messaggi->testi.front();
  unsetenv("XDG_DATA_HOME");
}
