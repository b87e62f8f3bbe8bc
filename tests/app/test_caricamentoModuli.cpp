// Loading add-on modules and fixture-type plug-ins from the program folder,
// with real libraries built for the tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "fixtures/TipoInfisso.h"
#include "platform/libreria.h"
#include "support/cartellaTemporanea.h"

namespace fs = std::filesystem;

namespace {

// Build folder of the test libraries; installa appends ".so" to a name and copies the file from
// here.
const std::string LIBRERIE_PROVA = std::string(VELTARO_BINARY_DIR) + "/librerieProva";
// The program's own fixture-type libraries, loaded by absolute path in the Librerie tests, which
// use no fixture.
const std::string TIPI_INFISSI = std::string(VELTARO_PROGRAM_DIR) + "/dll/tipiInfissi";

// A model whose data root lies in a temporary folder and whose program folder
// is another one.
class Caricamento : public ::testing::Test {
 protected:
  // XDG_DATA_HOME is pointed at datiLocali before the model is constructed, so the data root lands
  // in the temporary folder; the program folder is set on the built model, and the loaders then
  // look below its dll subfolders.
  void SetUp() override {
    // When the variable was unset, vecchioXdg stays empty and TearDown unsets it again.
    if (const char* valore = std::getenv("XDG_DATA_HOME")) vecchioXdg = valore;
    setenv("XDG_DATA_HOME", datiLocali.percorso().c_str(), 1);
    totale = std::make_unique<classTotale>();
    totale->cartellaProgramma = programma.percorso();
  }
  // Restores the variable for later tests in the same process; an empty saved value is taken to
  // mean it was unset.
  void TearDown() override {
    if (vecchioXdg.empty())
      unsetenv("XDG_DATA_HOME");
    else
      setenv("XDG_DATA_HOME", vecchioXdg.c_str(), 1);
  }

  // Copies a test library into the program folder under a relative name.
  void installa(const std::string& libreria, const std::string& destinazione) {
    // The destination is relative to the program folder, so "dll/tipiInfissi/sotto/F.so" lands two
    // folders deep; create_directories makes any that are missing.
    const fs::path arrivo = fs::path(programma.percorso()) / destinazione;
    fs::create_directories(arrivo.parent_path());
    // copy_file with default options throws if the destination exists, so each test installs under
    // distinct names.
    fs::copy_file(LIBRERIE_PROVA + "/" + libreria + ".so", arrivo);
  }

  // Value of XDG_DATA_HOME before SetUp, empty when it had none.
  std::string vecchioXdg;
  // Both folders are declared before totale, so the model is destroyed before either temporary
  // folder goes.
  CartellaTemporanea datiLocali, programma;
  std::unique_ptr<classTotale> totale;
};

// Names probed with moduloCaricato when nothing is installed, the empty one included.
const char* const NOMI_DI_MODULI[] = {"Zendrel",        "Preventivi",
                                      "ListaDiTaglio",  "ListaMaterialiAccessori",
                                      "Zizaraduzo",     "moduloAggiuntivo",
                                      "ModuloProva",    ""};

}  // namespace

// Without a dll folder in the program folder, both loaders leave every list empty and no name
// counts as loaded.
TEST_F(Caricamento, SenzaCartellaDllNienteDaCaricare) {
  totale->caricaModuliAggiuntivi();
  totale->caricaTipiInfissi();
  EXPECT_TRUE(totale->moduliAggiuntivi.empty());
  EXPECT_TRUE(totale->nomiTipiInfissi.empty());
  EXPECT_TRUE(totale->moduliTipiInfissi.empty());
  EXPECT_TRUE(totale->nomiVisualizzatiTipiInfissi.empty());
  for (const char* nome : NOMI_DI_MODULI) EXPECT_FALSE(totale->moduloCaricato(nome)) << nome;
}

// Of nine files only four load: b lacks the factory, c and d export it yet add nothing, g's
// extension is upper case, h is not a library. The expected titles put E_zendrel after a_valido,
// so the order is not plain byte order (where "E" sorts before "a"), and sotto/z_valido shows
// subfolders are searched.
TEST_F(Caricamento, ModuliAggiuntiviInOrdineDiElenco) {
  const std::string dll = "dll/moduliAggiuntivi/";
  installa("modulo_valido", dll + "a_valido.so");
  installa("modulo_senza_fabbrica", dll + "b_senzaFabbrica.so");
  installa("modulo_nullo", dll + "c_nullo.so");
  installa("modulo_eccezione", dll + "d_eccezione.so");
  installa("modulo_zendrel_primo", dll + "E_zendrel.so");
  installa("modulo_zendrel_secondo", dll + "f_zendrel.so");
  installa("modulo_valido", dll + "g_maiuscolo.SO");  // not a ".so" name
  programma.scrivi(dll + "h_rotto.so", "non una libreria");
  installa("modulo_valido", dll + "sotto/z_valido.so");

  totale->caricaModuliAggiuntivi();

  std::vector<std::string> titoli;
  // Each loaded module gets its totale pointer set to the model that loaded it.
  for (moduloAggiuntivo* modulo : totale->moduliAggiuntivi) {
    titoli.push_back(modulo->getTitolo());
    EXPECT_EQ(modulo->totale, totale.get());
  }
  EXPECT_EQ(titoli, (std::vector<std::string>{"Modulo di prova", "Zendrel primo",
                                              "Zendrel secondo", "Modulo di prova"}));
  EXPECT_TRUE(totale->moduloCaricato("Zendrel"));
  EXPECT_TRUE(totale->moduloCaricato("ModuloProva"));
  // Names are compared case-sensitively: "zendrel" does not match the loaded "Zendrel".
  EXPECT_FALSE(totale->moduloCaricato("zendrel"));
  EXPECT_FALSE(totale->moduloCaricato("Preventivi"));
  // Two modules named "Zendrel": both loaded, the later one serves.
  ASSERT_NE(ultimoModuloAggiuntivo(totale->moduliAggiuntivi, "Zendrel"), nullptr);
  // Both Zendrel libraries report the same name; the lookup returns the later one in the list,
  // f_zendrel.
  EXPECT_EQ(ultimoModuloAggiuntivo(totale->moduliAggiuntivi, "Zendrel")->getTitolo(),
            "Zendrel secondo");
  // Index 1 is E_zendrel, the first of the two, whose own version is read back.
  EXPECT_EQ(totale->moduliAggiuntivi[1]->getVersione(), "2.5");
}

// Values cross the boundary both ways: lists by value, the host's members read
// in place, the model's own operations called back.
TEST_F(Caricamento, UnModuloCaricatoLavoraColModello) {
  installa("modulo_valido", "dll/moduliAggiuntivi/valido.so");
  totale->caricaModuliAggiuntivi();
  ASSERT_EQ(totale->moduliAggiuntivi.size(), 1u);
  moduloAggiuntivo* modulo = totale->moduliAggiuntivi[0];

  EXPECT_EQ(modulo->getReportAzienda(), std::vector<std::string>{"tblProva"});
  EXPECT_EQ(modulo->getReportCliente(), std::vector<std::string>{"txtRiepilogo"});
  ASSERT_TRUE(modulo->haCampi0());
  const std::vector<CampoAnagrafica> campi = modulo->getCampi0();
  ASSERT_EQ(campi.size(), 1u);
  EXPECT_EQ(campi[0].nome, "QL");
  EXPECT_EQ(campi[0].tipoAnagrafica, -1);
  EXPECT_EQ(campi[0].opzioni, (std::vector<std::string>{"assente", "presente"}));
  EXPECT_EQ(campi[0].modulo, "ModuloProva");

  // With no settings in the model the row has two cells: the prefix with the number appended ("az"
  // and 0 give "az0") and the host's program folder, read from the model.
  std::vector<rigaReport> righe = modulo->creaReport("az", 0);
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0].tipo, 'l');
  EXPECT_EQ(righe[0].celle, (std::vector<std::string>{"az0", programma.percorso()}));

  // Once a setting exists the same report gains a third cell: the setting's value run through the
  // model, which turns the marker between the two lines into a newline.
  classImpostazione impostazione;
  impostazione.nome = "prova";
  impostazione.valore = "riga1\xA7lbriga2";
  totale->impostazioni.push_back(impostazione);
  righe = modulo->creaReport("cl", 3);
  ASSERT_EQ(righe.size(), 1u);
  EXPECT_EQ(righe[0].celle,
            (std::vector<std::string>{"cl3", programma.percorso(), "riga1\nriga2"}));

  // calcolaQuantita overwrites both outputs: quantita starts with three 9s and ends with two
  // values, one per returned code.
  std::vector<std::string> codici;
  std::vector<int> quantita = {9, 9, 9};
  modulo->calcolaQuantita(codici, quantita);
  EXPECT_EQ(codici, (std::vector<std::string>{"TV01", "TV02"}));
  EXPECT_EQ(quantita, (std::vector<int>{3, 5}));
}

// Nine files, seven names: x.SO and portaBalcone2Ante.so get none, while F from the subfolder is
// listed by its bare name in sorted position. Every other file keeps its name even when loading
// fails, with a null handle at the same index, so names and handles stay parallel; display names
// exist only for the three non-null handles.
TEST_F(Caricamento, TipiInfissiConNomiEManiglieParallele) {
  const std::string dll = "dll/tipiInfissi/";
  installa("tipo_a", dll + "A.so");
  installa("tipo_b", dll + "B.so");  // no CreateTipoInfisso
  installa("tipo_c", dll + "C.so");
  installa("tipo_nullo", dll + "D_nullo.so");
  installa("tipo_eccezione", dll + "E_eccezione.so");
  installa("tipo_a", dll + "portaBalcone2Ante.so");
  installa("tipo_c", dll + "sotto/F.so");
  installa("tipo_a", dll + "x.SO");
  programma.scrivi(dll + "Z_rotto.so", "non una libreria");

  totale->caricaTipiInfissi();

  EXPECT_EQ(totale->nomiTipiInfissi,
            (std::vector<std::string>{"A", "B", "C", "D_nullo", "E_eccezione", "F", "Z_rotto"}));
  ASSERT_EQ(totale->moduliTipiInfissi.size(), totale->nomiTipiInfissi.size());
  const auto& maniglie = totale->moduliTipiInfissi;
  // Null at 1 (no factory), 3 and 4 (factory exported but nothing usable), 6 (not a library).
  for (size_t i : {1, 3, 4, 6}) EXPECT_EQ(maniglie[i], nullptr) << totale->nomiTipiInfissi[i];
  for (size_t i : {0, 2, 5}) ASSERT_NE(maniglie[i], nullptr) << totale->nomiTipiInfissi[i];
  // A and C come from different files, so their handles differ.
  EXPECT_NE(maniglie[0], maniglie[2]);
  // The probe is made without an owner, and the plug-ins accept it.
  EXPECT_EQ(totale->nomiVisualizzatiTipiInfissi,
            (std::vector<std::string>{"Tipo A (sonda)", "Tipo C (sonda)", "Tipo C (sonda)"}));

  // Each handle is its own library: binding through C's handle gives C's type.
  const std::vector<std::pair<size_t, std::string>> attesi = {{0, "tipoA"}, {2, "tipoC"}};
  for (const auto& [i, nomeTipo] : attesi) {
    auto crea = piattaforma::funzioneLibreria<FabbricaTipoInfisso>(maniglie[i],
                                                                    NOME_FABBRICA_TIPO_INFISSO);
    ASSERT_NE(crea, nullptr);
    // Called with nullptr as owner, like the loader's probe.
    TipoInfisso* tipo = crea(nullptr);
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->nomeTipo(), nomeTipo);
  }

  // Nothing is unloaded: the libraries stay usable.
  EXPECT_EQ(totale->liberaTipiInfissi(), 7);
  auto crea = piattaforma::funzioneLibreria<FabbricaTipoInfisso>(maniglie[5],
                                                                  NOME_FABBRICA_TIPO_INFISSO);
  ASSERT_NE(crea, nullptr);
  EXPECT_EQ(crea(nullptr)->nomeVisualizzato(), "Tipo C (sonda)");
}

// Relative names and the empty string give no handle, and a symbol lookup on a null handle gives
// null rather than failing.
TEST(Librerie, SoloUnPercorsoAssolutoECaricato) {
  EXPECT_EQ(piattaforma::caricaLibreria("finestra.so"), nullptr);
  EXPECT_EQ(piattaforma::caricaLibreria("veltaro/dll/tipiInfissi/finestra.so"), nullptr);
  EXPECT_EQ(piattaforma::caricaLibreria(""), nullptr);
  EXPECT_EQ(piattaforma::simboloLibreria(nullptr, NOME_FABBRICA_TIPO_INFISSO), nullptr);
  void* libreria = piattaforma::caricaLibreria(TIPI_INFISSI + "/finestra.so");
  ASSERT_NE(libreria, nullptr);
  EXPECT_NE(piattaforma::simboloLibreria(libreria, NOME_FABBRICA_TIPO_INFISSO), nullptr);
  // A fixture-type library has no module factory, so that lookup returns null.
  EXPECT_EQ(piattaforma::simboloLibreria(libreria, NOME_FABBRICA_MODULO), nullptr);
}

// Every library built to be loaded exports its factory and nothing else.
TEST(Librerie, EsportanoSoloLaFabbrica) {
  const std::vector<std::pair<std::string, std::string>> librerie = {
      {TIPI_INFISSI + "/finestra.so", "CreateTipoInfisso"},
      {TIPI_INFISSI + "/porta.so", "CreateTipoInfisso"},
      {LIBRERIE_PROVA + "/modulo_valido.so", "CreateModuloAggiuntivo"},
      {LIBRERIE_PROVA + "/modulo_senza_fabbrica.so", ""},
      {LIBRERIE_PROVA + "/modulo_nullo.so", "CreateModuloAggiuntivo"},
      {LIBRERIE_PROVA + "/modulo_eccezione.so", "CreateModuloAggiuntivo"},
      {LIBRERIE_PROVA + "/modulo_zendrel_primo.so", "CreateModuloAggiuntivo"},
      {LIBRERIE_PROVA + "/modulo_zendrel_secondo.so", "CreateModuloAggiuntivo"},
      {LIBRERIE_PROVA + "/tipo_a.so", "CreateTipoInfisso"},
      {LIBRERIE_PROVA + "/tipo_b.so", ""},
      {LIBRERIE_PROVA + "/tipo_c.so", "CreateTipoInfisso"},
      {LIBRERIE_PROVA + "/tipo_nullo.so", "CreateTipoInfisso"},
      {LIBRERIE_PROVA + "/tipo_eccezione.so", "CreateTipoInfisso"}};
  // The check shells out to nm; without it the test is skipped, not failed.
  if (std::system("nm --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "nm is not installed";
  for (const auto& [percorso, fabbrica] : librerie) {
    ASSERT_TRUE(fs::exists(percorso)) << percorso;
    // -D lists the dynamic symbol table and --defined-only drops symbols the library imports,
    // leaving only what it exports; the path is single-quoted for the shell.
    FILE* uscita = popen(("nm -D --defined-only '" + percorso + "'").c_str(), "r");
    ASSERT_NE(uscita, nullptr);
    std::string testo;
    char blocco[512];
    size_t letti;
    while ((letti = std::fread(blocco, 1, sizeof blocco, uscita)) > 0) testo.append(blocco, letti);
    // A nonzero status means nm could not read the file, which would otherwise pass as an empty
    // export list.
    ASSERT_EQ(pclose(uscita), 0) << percorso;
    std::set<std::string> simboli;
    std::istringstream righe(testo);
    std::string riga;
    // Each line reads "address type name"; a line that does not split into three fields adds
    // nothing.
    while (std::getline(righe, riga)) {
      std::istringstream campi(riga);
      std::string indirizzo, tipo, nome;
      if (campi >> indirizzo >> tipo >> nome) simboli.insert(nome);
    }
    // An empty expected name means the library must export nothing at all.
    const std::set<std::string> attesi =
        fabbrica.empty() ? std::set<std::string>{} : std::set<std::string>{fabbrica};
    EXPECT_EQ(simboli, attesi) << percorso << ":\n" << testo;
  }
}
