#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "common/funzioniListe.h"
#include "common/gestoreMessaggi.h"
#include "fixtures/TipoInfisso.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "platform/libreria.h"
#include "support/cartellaTemporanea.h"

// A first start with the program folder the build lays out: the shipped
// standard node list loads without a message, every node is of a kind some
// sample plug-in admits at some position, and saving it writes the shipped
// file back unchanged (no entry was dropped), without warnings.
TEST(ListaSpedita, CaricataSenzaMessaggiEUgualeDopoIlSalvataggio) {
  CartellaTemporanea xdg;
  setenv("XDG_DATA_HOME", xdg.percorso().c_str(), 1);
  classTotale* t = new classTotale(VELTARO_PROGRAM_DIR);
  totaleGlobale = t;
  ASSERT_TRUE(t->inizializza(""));
  EXPECT_TRUE(t->messaggi->testi.empty()) << t->messaggi->testi.front();
  classAnagraficaNodi& a = *t->anagraficaNodi;
  EXPECT_TRUE(a.salvata);
  ASSERT_EQ(a.nodi.size(), 8u);

  std::vector<std::vector<int>> ammessi;
  for (const char* nome : {"finestra", "porta"}) {
    void* libreria = piattaforma::caricaLibreria(std::string(VELTARO_PROGRAM_DIR) + "/dll/tipiInfissi/" + nome + ".so");
    auto fabbrica = piattaforma::funzioneLibreria<FabbricaTipoInfisso>(libreria, NOME_FABBRICA_TIPO_INFISSO);
    ASSERT_NE(fabbrica, nullptr) << nome;
    for (const std::vector<int>& tipi : fabbrica(nullptr)->tipiNodoAmmessi()) ammessi.push_back(tipi);
  }
  for (classNodo* n : a.nodi) {
    EXPECT_EQ(n->nomeLista, "standard");
    bool ammesso = false;
    for (const std::vector<int>& tipi : ammessi) ammesso = ammesso || contieneIntero(n->getTipo(), tipi);
    EXPECT_TRUE(ammesso) << n->nome;
  }

  const std::string spedito = leggiTuttoIlFile(std::string(VELTARO_PROGRAM_DIR) + "/dati/nodi/nodi.xtsl");
  EXPECT_EQ(leggiTuttoIlFile(a.percorsoStandard), spedito);
  EXPECT_TRUE(a.salvaListe());
  EXPECT_EQ(leggiTuttoIlFile(a.percorsoStandard), spedito);
  EXPECT_TRUE(t->messaggi->testi.empty()) << t->messaggi->testi.front();
  unsetenv("XDG_DATA_HOME");
}
