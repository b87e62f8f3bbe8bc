// The start-up sequence of the model on a temporary program folder and data
// root: what each step leaves behind, in which order problems are queued, the
// credits and updates texts, and the automatic update.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "addon/classTotale.h"
#include "common/funzioniTesto.h"
#include "addon/moduloAggiuntivo.h"
#include "app/GestoreCartellaDati.h"
#include "app/LanciatoreAggiornamenti.h"
#include "common/gestoreMessaggi.h"
#include "common/languageManager.h"
#include "support/modelloProva.h"

namespace fs = std::filesystem;

namespace {

// Every XML text the tests write starts with this declaration and a CRLF line end.
const std::string kProlog = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
// Built test plug-ins are copied from this folder into the program folder.
const std::string LIBRERIE_PROVA = std::string(VELTARO_BINARY_DIR) + "/librerieProva";

// Translations of the codes that start-up uses for captions, credits and update texts. The
// expected credits and updates strings below are assembled from these values.
const std::string kTraduzioni = kProlog +
                                "<Traduzione>"
                                "<voce codice=\"CF_ERR\">Errore</voce>"
                                "<voce codice=\"CF_ATTENZIONE\">Attenzione</voce>"
                                "<voce codice=\"MOD_AGG\">Moduli:</voce>"
                                "<voce codice=\"CREDITS_Tevo_Express\">Veltaro</voce>"
                                "<voce codice=\"CREDITS_TT_VERS_2\">Rev.</voce>"
                                "<voce codice=\"CREDITS_TT_VERS_3\">Diritti</voce>"
                                "<voce codice=\"CREDITS_CODE\">Fine</voce>"
                                "<voce codice=\"UPDATE_1\">U1</voce>"
                                "<voce codice=\"UPDATE_2\">U2</voce>"
                                "<voce codice=\"UPDATE_3\">U3</voce>"
                                "</Traduzione>";

// Wraps the given setting entries in a complete settings document with the prolog.
std::string impostazioni(const std::string& voci) { return kProlog + "<Impostazioni>" + voci + "</Impostazioni>"; }

// Copies a built library under a chosen file name. The tests pick the names (a.so, b.so) to set
// which module comes first.
void installaModulo(ModelloProva& p, const std::string& libreria, const std::string& nome) {
  const fs::path arrivo = fs::path(p.programma) / "dll/moduliAggiuntivi" / nome;
  fs::create_directories(arrivo.parent_path());
  // With default options copy_file throws if the target already exists, so each module name can be
  // used only once per model.
  fs::copy_file(LIBRERIE_PROVA + "/" + libreria + ".so", arrivo);
}

// A launcher beside the program folder that notes its argument.
std::string launcherProva(const std::string& cartellaProgramma) {
  // The script is placed in morvaxUpdater, in the folder that holds the program folder.
  const fs::path launcher = fs::path(cartellaProgramma).parent_path() / "morvaxUpdater/morvaxLauncher.exe";
  fs::create_directories(launcher.parent_path());
  // It records its arguments, each followed by "|".
  std::ofstream(launcher) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/avviato\"\n";
  // Without the execute bit the script could not be started as the launcher.
  chmod(launcher.c_str(), 0755);
  // Returns the path of the note file the script writes; the caller checks or polls it.
  return (launcher.parent_path() / "avviato").string();
}

}  // namespace

// Runs one full start-up with a broken translation file, a new merged setting and a damaged module
// settings file. It checks what each step leaves behind and the order of the three queued
// messages.
TEST(Avvio, PassiNellOrdine) {
  ModelloProva m([](ModelloProva& p) {
    p.scriviProgramma("lingue/IT/a.ltsl", kTraduzioni);
    p.scriviProgramma("lingue/IT/b_rotto.ltsl", "<Traduzione><voce");
    installaModulo(p, "modulo_valido", "a.so");
    // Settings first, with a damaged settings file of the module.
    p.scriviDati("impostazioni.itsl", impostazioni("<impostazione nome=\"x\">1</impostazione>"));
    p.scriviDati("nuoveImpostazioni.itsl",
                 impostazioni("<impostazione nome=\"n\" messaggio=\"Nuova opzione\">2</impostazione>"));
    p.scriviDati("impostazioniModuloProva.itsl", "<Impostazioni");
    p.scriviDati("ulterioriControlli.txt", "primo\r\n\r\nsecondo\r\n");
    p.scriviDati("verniciature.txt", "Laccato bianco c=1250\r\n");
    p.scriviDati("prodottiTevo.itsl", kProlog + "<Lista><prodottoTevo><codice>T1</codice></prodottoTevo></Lista>");
  });
  classTotale& t = *m.modello;
  ASSERT_TRUE(t.inizializza(""));

  EXPECT_EQ(t.versioneSecondaria, "1");
  EXPECT_EQ(t.versioneCommessa, "2.0");
  EXPECT_EQ(t.versioneInfissi, "1.8");
  EXPECT_EQ(t.versioneVetri, "1.4");
  EXPECT_EQ(t.versioneOscuranti, "1.2");
  EXPECT_EQ(t.versioneNodi, "2.0");
  EXPECT_EQ(t.versioneAccessori, "1.10");
  EXPECT_TRUE(t.inizializzato);
  ASSERT_NE(t.gestoreCartellaDati, nullptr);
  EXPECT_EQ(t.gestoreCartellaDati->percorsoDati, m.dati());
  EXPECT_NE(t.gestioneFile, nullptr);
  ASSERT_NE(t.gestoreLingua, nullptr);
  EXPECT_EQ(t.gestoreLingua->getLingua(), "IT");
  EXPECT_TRUE(t.linguaItaliana);
  // x comes from the settings file and n from the new settings merged into it.
  EXPECT_TRUE(t.esisteImpostazione("x"));
  EXPECT_TRUE(t.esisteImpostazione("n"));
  EXPECT_FALSE(t.lanciatoreAggiornamenti->parametri.empty());
  // The empty line between the two CRLF-ended lines is dropped.
  EXPECT_EQ(t.ulterioriControlli, (std::vector<std::string>{"primo", "secondo"}));
  ASSERT_EQ(t.verniciature.size(), 1u);
  // The cost is taken from the c= part of the paint line.
  EXPECT_EQ(t.verniciature[0].costo, 1250);
  // Without the supplier order module the catalogue is not read.
  EXPECT_TRUE(t.prodottiTevo.empty());
  // The glass and shutter lists are read (a missing file is written empty).
  ASSERT_NE(t.anagraficaVetri, nullptr);
  ASSERT_NE(t.anagraficaOscuranti, nullptr);
  EXPECT_TRUE(fs::exists(m.dati("vetri.xtsl")));
  EXPECT_TRUE(fs::exists(m.dati("oscuranti.xtsl")));

  // The module's fields at the module's index, with their defaults.
  ASSERT_EQ(t.moduliAggiuntivi.size(), 1u);
  ASSERT_EQ(t.campiModuli.size(), 1u);
  ASSERT_EQ(t.campiModuli[0].size(), 1u);
  EXPECT_EQ(t.campiModuli[0][0].nome, "QL");

  // Queued in step order: the translation file (6), the merged setting (8,
  // caption already translated), the module settings (21, translated).
  const gestoreMessaggi& q = *t.messaggi;
  // The translation file's message keeps its English text and caption. The captions of the later
  // two come from the Italian file.
  ASSERT_EQ(q.testi.size(), 3u);
  EXPECT_EQ(q.testi[0], "Cannot open the translation file");
  EXPECT_EQ(q.titoli[0], "Error");
  EXPECT_EQ(q.testi[1], "Nuova opzione");
  EXPECT_EQ(q.titoli[1], "Attenzione");
  EXPECT_NE(q.testi[2].find("Modulo di prova"), std::string::npos);
  EXPECT_EQ(q.titoli[2], "Errore");
  // Type 0 goes with the two error captions and 1 with the warning.
  EXPECT_EQ(q.tipi, (std::vector<int>{0, 1, 0}));
}

// A local application-data folder whose path holds letters the code page
// cannot hold ("Łódź") is not used under another name: nothing is made there
// or under a name with those letters made "?". The data root is the program
// folder, and start-up says which folder it could not use, with the letters,
// and which data folder it uses.
TEST(Avvio, CartellaLocaleConLettereCheIlCodiceNonTiene) {
  CartellaTemporanea r;
  const std::string programma = r / "programma";
  r.scrivi("programma/lingue/IT/a.ltsl",
           kProlog + "<Traduzione><voce codice=\"GESTORE_CARTELLE_MESS\">Cartella dati</voce>"
                     "<voce codice=\"CARTELLA_DATI_LETTERE_NON_TENUTE\">Non usata:</voce>"
                     "<voce codice=\"CARTELLA_DATI_USATA\">Usata:</voce></Traduzione>");
  // The variable is set only around inizializza, so later tests see the usual data root.
  setenv("XDG_DATA_HOME", (r.percorso() + "/\xC5\x81\xC3\xB3""d\xC5\xBA/x").c_str(), 1);
  classTotale* t = new classTotale(programma);
  const bool avviato = t->inizializza("");
  // It is unset before any ASSERT, so a failing check cannot leave it set for the tests that
  // follow.
  unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(avviato);
  EXPECT_EQ(t->cartellaDati, programma);
  EXPECT_EQ(t->gestoreCartellaDati->percorsoDati, programma + "/dati");
  EXPECT_TRUE(fs::exists(programma + "/dati/vetri.xtsl"));
  std::vector<std::string> nomi;
  // The root must hold only the program folder: no data folder was made under the given name or
  // under a variant with question marks.
  for (const auto& e : fs::directory_iterator(r.percorso())) nomi.push_back(e.path().filename().string());
  EXPECT_EQ(nomi, std::vector<std::string>{"programma"});
  const gestoreMessaggi& q = *t->messaggi;
  ASSERT_EQ(q.testi.size(), 1u);
  // Letters the code page cannot hold appear in U+ notation inside the path and are listed again
  // on their own line. The data folder actually used follows.
  EXPECT_EQ(q.testi[0], "Non usata:\n" + r.percorso() + "/[U+0141]\xF3""d[U+017A]/x\nU+0141, U+017A\nUsata:\n" +
                            programma + "/dati");
  EXPECT_EQ(q.titoli[0], "Cartella dati");
}

// The language comes from the lingua setting, with IT when that setting is missing. The credits
// heading, Moduli: or Add-ons:, shows which language file was used.
TEST(Avvio, LinguaDalleImpostazioni) {
  const struct {
    const char* impostazione;  // nullptr: no setting "lingua"
    const char* lingua;
    bool italiana;
  } casi[] = {{nullptr, "IT", true}, {"IT", "IT", true}, {"EN", "EN", false}};
  for (const auto& c : casi) {
    // A fresh model is built for each case, so no files carry over from one case to the next.
    ModelloProva m([&](ModelloProva& p) {
      p.scriviProgramma("lingue/IT/a.ltsl", kTraduzioni);
      p.scriviProgramma("lingue/EN/a.ltsl",
                        kProlog + "<Traduzione><voce codice=\"MOD_AGG\">Add-ons:</voce></Traduzione>");
      if (c.impostazione)
        p.scriviDati("impostazioni.itsl", impostazioni(std::string("<impostazione nome=\"lingua\">") +
                                                       c.impostazione + "</impostazione>"));
    });
    classTotale& t = *m.modello;
    ASSERT_TRUE(t.inizializza(""));
    EXPECT_EQ(t.gestoreLingua->getLingua(), c.lingua);
    EXPECT_EQ(t.linguaItaliana, c.italiana);
    EXPECT_NE(t.testoCrediti.find(c.italiana ? "Moduli:" : "Add-ons:"), std::string::npos);
  }
}

TEST(Avvio, TestiCreditiEAggiornamenti) {
  ModelloProva senza([](ModelloProva& p) { p.scriviProgramma("lingue/IT/a.ltsl", kTraduzioni); });
  ASSERT_TRUE(senza.modello->inizializza(""));
  // With no modules, nothing but a blank line stands between the Moduli: heading and the closing
  // text.
  EXPECT_EQ(senza.modello->testoCrediti, "Veltaro 1.0\nRev. 1\nDiritti\n \n\nModuli:\n \n\nFine");
  EXPECT_EQ(senza.modello->testoAggiornamenti, "U1\n\nU2\nU3\n\n");

  // Modules in load order, the supplier catalogue read with "Zendrel".
  ModelloProva con([](ModelloProva& p) {
    p.scriviProgramma("lingue/IT/a.ltsl", kTraduzioni);
    installaModulo(p, "modulo_valido", "a.so");
    installaModulo(p, "modulo_zendrel_primo", "b.so");
    p.scriviDati("prodottiTevo.itsl", kProlog + "<Lista><prodottoTevo><codice>T1</codice></prodottoTevo></Lista>");
  });
  ASSERT_TRUE(con.modello->inizializza(""));
  EXPECT_EQ(con.modello->testoCrediti,
            "Veltaro 1.0\nRev. 1\nDiritti\n \n\nModuli:\n"
            "- Modulo di prova ( versione 2.5 )\n"
            "- Zendrel primo ( versione 2.5 )\n"
            " \n\nFine");
  // The catalogue is read here because a module whose name holds Zendrel is loaded.
  ASSERT_EQ(con.modello->prodottiTevo.size(), 1u);
  EXPECT_EQ(con.modello->prodottiTevo[0].codice, "T1");
  // Each loaded module gets its own field list.
  EXPECT_EQ(con.modello->campiModuli.size(), 2u);
}

// The launcher starts only for the exact setting value 1 with an empty command line. The values 0,
// 10 and true, a missing setting, and the command lines updater and cloudRestore all leave it
// unstarted.
TEST(Avvio, AggiornamentoAutomatico) {
  const struct {
    const char* valore;  // nullptr: no setting
    const char* rigaComando;
    bool avviato;
  } casi[] = {
      {"1", "", true},       {nullptr, "", false}, {"0", "", false},
      {"10", "", false},     {"true", "", false},  {"1", "updater", false},
      {"1", "cloudRestore", false},
  };
  for (const auto& c : casi) {
    std::string nota;
    ModelloProva m([&](ModelloProva& p) {
      nota = launcherProva(p.programma);
      if (c.valore)
        p.scriviDati("impostazioni.itsl", impostazioni(std::string("<impostazione nome=\"aggiornamentiAutomatici\">") +
                                                       c.valore + "</impostazione>"));
    });
    std::string riga = c.rigaComando;
    m.modello->lanciatoreAggiornamenti->analizzaRigaComando(riga);
    // inizializza returns false when it has started the launcher and true otherwise; the assertion
    // checks this for each case.
    EXPECT_EQ(m.modello->inizializza(riga), !c.avviato) << (c.valore ? c.valore : "(none)") << " " << c.rigaComando;
    if (c.avviato) {
      // The script runs on its own, so the test polls up to 2000 times at 10 ms, about 20 seconds,
      // for the note to appear.
      for (int i = 0; i < 2000 && leggiTuttoIlFile(nota).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Compares the arguments the script recorded, with their separators turned into spaces,
      // against the launcher's parameter string.
      EXPECT_EQ(" " + sostituisciTutto(" ", "|", leggiTuttoIlFile(nota)),
                m.modello->lanciatoreAggiornamenti->parametri + " ");
    } else {
      // A missing note means the script never ran.
      EXPECT_FALSE(fs::exists(nota));
    }
  }
}

// The setting asks for automatic updates, yet a program started from a bin/Debug folder must not
// start the launcher placed next to x.
TEST(Avvio, DaBinDebugNessunAggiornamento) {
  CartellaTemporanea r;
  fs::create_directories(r / "x/bin/Debug");
  launcherProva(r / "x");
  setenv("XDG_DATA_HOME", (r / "xdg").c_str(), 1);
  r.scrivi("xdg/Veltaro/dati/impostazioni.itsl",
           impostazioni("<impostazione nome=\"aggiornamentiAutomatici\">1</impostazione>"));
  classTotale t(r / "x/bin/Debug");
  EXPECT_TRUE(t.inizializza(""));
  EXPECT_FALSE(fs::exists(r / "morvaxUpdater/avviato"));
  // This line comes after EXPECT checks only, so it always runs and the variable never leaks into
  // other tests.
  unsetenv("XDG_DATA_HOME");
}

// What steps 3 to 5 queue before the language exists reaches the user
// translated all the same: each line of the text, and the caption.
TEST(Avvio, MessaggiPrimaDellaLinguaTradotti) {
  ModelloProva m([](ModelloProva& p) {
    p.scriviProgramma("lingue/IT/a.ltsl",
                      kProlog + "<Traduzione><voce codice=\"CF_ATTENZIONE\">Attenzione</voce>"
                                "<voce codice=\"IMPOSTAZIONI_FILE_DANN_MESSO_DA_PARTE\">Impostazioni danneggiate:"
                                "</voce></Traduzione>");
    // The damaged settings file queues its message before any language is loaded.
    p.scriviDati("impostazioni.itsl", "<Impostazioni");
  });
  ASSERT_TRUE(m.modello->inizializza(""));
  const gestoreMessaggi& q = *m.modello->messaggi;
  ASSERT_EQ(q.testi.size(), 1u);
  // The translated text is followed, on its own line, by the path of the damaged file.
  EXPECT_EQ(q.testi[0], "Impostazioni danneggiate:\n" + m.dati("impostazioni.itsl"));
  EXPECT_EQ(q.titoli[0], "Attenzione");
}
