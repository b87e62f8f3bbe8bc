/*
 * Tests the file manager gestoreFile against real files in a fresh temporary folder. The
 * operations covered are setting files aside under numbered "_deleted" names, failed deletions,
 * choosing the numbered log file by size, log lines written with a fixed clock, copies that keep
 * or renew modification times, comparing files, deleting read-only trees, copying folders without
 * following links, and listing. Each test gets its own folder t and manager g. Failures gather as
 * text in g.errori, which most tests check at the end. The time zone is fixed once for the suite,
 * before any test runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "common/funzioni.h"
#include "common/gestoreFile.h"
#include "platform/file.h"
#include "support/cartellaTemporanea.h"
#include "support/tempoLocale.h"

namespace fs = std::filesystem;

namespace {

// Reads a modification time for the assertions. The result starts at -1, so a read that never
// writes it gives -1, which no expected time in these tests equals.
piattaforma::IstanteFile dataDi(const std::string& percorso) {
  piattaforma::IstanteFile t = -1;
  piattaforma::leggiDataModifica(percorso, t);
  return t;
}

// Times are in nanoseconds, as the comparison with std::time times 10^9 shows. The extra 500 ns
// lets the copy tests prove that sub-second precision survives, not just whole seconds.
const piattaforma::IstanteFile GENNAIO_2020 = 1580000000LL * 1000000000 + 500;
const piattaforma::IstanteFile MARZO_2021 = 1615000000LL * 1000000000;

class GestoreFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The fixed zone keeps local-time conversion of the clock used in the log test the same on
    // every machine.
    setenv("TZ", "Europe/Rome", 1);
    tzset();
  }
  // A new folder and manager per test, so set-aside numbers, errors and log state never carry over
  // between tests.
  CartellaTemporanea t;
  gestoreFile g;
};

}  // namespace

// The first deletion gives a.txt_deleted1.txt ("primo"). The second finds 1 taken and uses 2
// ("secondo"). Deleting a.txt_deleted1.txt then goes back to base a.txt, and the first free number
// is 3. That is why "primo" ends in _deleted3.
TEST_F(GestoreFile, MessaDaParteConIlPrimoNumeroLibero) {
  t.scrivi("nodi/a.txt", "primo");
  ASSERT_TRUE(g.eliminaFile(t / "nodi/a.txt", false, false));
  t.scrivi("nodi/a.txt", "secondo");
  ASSERT_TRUE(g.eliminaFile(t / "nodi/a.txt", false, false));
  // Setting aside a set-aside copy numbers it after the same base.
  ASSERT_TRUE(g.eliminaFile(t / "nodi/a.txt_deleted1.txt", false, false));

  EXPECT_FALSE(fs::exists(t / "nodi/a.txt"));
  EXPECT_FALSE(fs::exists(t / "nodi/a.txt_deleted1.txt"));
  EXPECT_EQ(leggiTuttoIlFile(t / "nodi/a.txt_deleted2.txt"), "secondo");
  EXPECT_EQ(leggiTuttoIlFile(t / "nodi/a.txt_deleted3.txt"), "primo");
  EXPECT_TRUE(g.errori.empty());
}

// The suffix goes after the whole file name, then the last extension is repeated. A name already
// ending in "_deleted1" keeps its base and takes the next free number, here 2.
TEST_F(GestoreFile, MessaDaParteGuardaSoloIlNomeDelFile) {
  // A dot or "_deleted" in a folder name changes nothing; a name without a
  // dot gets the number at its end.
  struct Caso {
    const char* file;
    const char* messoDaParte;
  } casi[] = {
      {"versione.2/LEGGIMI", "versione.2/LEGGIMI_deleted1"},
      {"versione.2/a.txt", "versione.2/a.txt_deleted1.txt"},
      {"vecchio_deleted/nodiX.ttsl", "vecchio_deleted/nodiX.ttsl_deleted1.ttsl"},
      {"x.y/LEGGIMI_deleted1", "x.y/LEGGIMI_deleted2"},
  };
  for (const auto& c : casi) {
    t.scrivi(c.file, c.file);
    EXPECT_TRUE(g.eliminaFile(t / c.file, false, false)) << c.file;
    EXPECT_FALSE(fs::exists(t / c.file)) << c.file;
    EXPECT_EQ(leggiTuttoIlFile(t / c.messoDaParte), c.file);
  }
  EXPECT_TRUE(g.errori.empty());

  // As the cases show, the suffix must be in the last path component, follow a non-empty base and
  // carry digits. After it comes either nothing or the extension the base already ends with: ".gz"
  // for a.tar.gz, nothing for a.
  for (const char* s : {"/d/a.txt_deleted1.txt", "/d/LEGGIMI_deleted12", "a.tar.gz_deleted3.gz"})
    EXPECT_TRUE(isFileMessoDaParte(s)) << s;
  for (const char* s : {"/d/a.txt", "/vecchio_deleted1/a.txt", "/d/a_deleted.txt", "_deleted1",
                        "/d/a_deleted1.b.c", "/d/a_deleted1x"})
    EXPECT_FALSE(isFileMessoDaParte(s)) << s;
}

// With either second argument, a missing file fails with the same message carrying error 2. A
// folder's error number is not fixed, so only the message prefix is compared via rfind at position
// 0.
TEST_F(GestoreFile, EliminaFallitoLasciaIlTesto) {
  t.scrivi("cartella/x", "");
  EXPECT_FALSE(g.eliminaFile(t / "manca.txt", true, false));
  EXPECT_FALSE(g.eliminaFile(t / "manca.txt", false, false));
  EXPECT_FALSE(g.eliminaFile(t / "cartella", true, false));
  // Exactly three failures are counted. An index past the end, as getErrore(3) shows, returns an
  // empty string.
  ASSERT_EQ(g.numeroErrori(), 3);
  EXPECT_EQ(g.getErrore(0), "impossibile cancellare il file " + (t / "manca.txt") + " (error 2)");
  EXPECT_EQ(g.getErrore(1), g.getErrore(0));
  EXPECT_EQ(g.getErrore(2).rfind("impossibile cancellare il file " + (t / "cartella") + " (error ", 0),
            0u);
  EXPECT_EQ(g.getErrore(3), "");
  // The failed attempt on the folder leaves its contents in place.
  EXPECT_TRUE(fs::exists(t / "cartella/x"));
}

// The first numbered log whose size is at most 1048576 bytes, or that does not exist, is chosen.
// In {2000000, 10}, file 1 is too large and file 2 is used. In {1048577, 1048577}, both are full
// and the missing file 3 is picked. Exactly 1048576 bytes still counts as room.
TEST_F(GestoreFile, FileDiLogNumerato) {
  struct Caso {
    std::vector<std::uintmax_t> dimensioni;  // of gestoreFile1.log, 2, ...
    const char* atteso;
  } casi[] = {
      {{}, "gestoreFile1.log"},
      {{1048576}, "gestoreFile1.log"},
      {{1048577}, "gestoreFile2.log"},
      {{2000000, 10}, "gestoreFile2.log"},
      {{1048577, 1048577}, "gestoreFile3.log"},
  };
  for (const auto& c : casi) {
    // A separate folder per case, so files sized for one case cannot change the choice in the
    // next.
    CartellaTemporanea cartella;
    for (size_t i = 0; i < c.dimensioni.size(); ++i) {
      const std::string p = cartella.scrivi("gestoreFile" + std::to_string(i + 1) + ".log", "");
      fs::resize_file(p, c.dimensioni[i]);
    }
    gestoreFile log;
    log.impostaFileLog(cartella / "gestoreFile.log");
    EXPECT_EQ(log.fileLog, cartella / c.atteso) << c.dimensioni.size();
  }
}

// Fixing the clock makes every line start with the same text. The format shown is day/month/year
// and an unpadded hour, with lines ending in CRLF.
TEST_F(GestoreFile, RigheDiLogConOraFissa) {
  g.orologio = [] { return locale(2024, 3, 5, 9, 7); };
  g.impostaFileLog(t / "gestoreFile.log");
  const std::string data = "05/03/2024 9:07";
  const std::string s = t.scrivi("s.txt", "abc");
  t.scrivi("vuota/.gitkeep", "");
  // Writing then removing the placeholder leaves an existing but empty folder for
  // eliminaCartellaVuota.
  fs::remove(t / "vuota/.gitkeep");
  t.scrivi("albero/a/b.txt", "b");

  EXPECT_TRUE(g.creaCartella(t / "A", true));
  EXPECT_TRUE(g.copiaFile(s, t / "A/s.txt", false, true));
  // Same time: nothing copied, nothing written.
  EXPECT_TRUE(g.copiaFileSePiuNuovo(s, t / "A/s.txt", false, true));
  EXPECT_TRUE(g.eliminaFile(t / "A/s.txt", false, true));
  EXPECT_TRUE(g.eliminaCartellaVuota(t / "vuota", true));
  EXPECT_TRUE(g.copiaCartellaSePiuNuova(t / "albero", t / "copia", false, false, true));
  // This call writes no line, as the expected text below has no entry for it.
  EXPECT_TRUE(g.copiaCartella(t / "albero", t / "copia2", true, false, true));
  EXPECT_TRUE(g.cancellaCartella(t / "albero", true));
  // A missing destination counts as older, so this copy happens and is logged.
  EXPECT_TRUE(g.copiaFileSePiuNuovo(s, t / "nuovo.txt", false, true));
  // A failure writes its line whatever the log flag.
  EXPECT_FALSE(g.creaCartella(t / "manca/x", false));

  const std::string atteso =
      data + " creaCartella(" + (t / "A") + ")\r\n" +
      data + " copiaFile(" + s + "," + (t / "A/s.txt") + ")\r\n" +
      data + " eliminaFile(" + (t / "A/s.txt") + ",false)\r\n" +
      data + " eliminaCartellaVuota(" + (t / "vuota") + ")\r\n" +
      data + " copiaCartellaSePiuNuova(" + (t / "albero") + "," + (t / "copia") + ", false)\r\n" +
      data + " cancellaCartella(" + (t / "albero") + ")\r\n" +
      data + " copiaFileSePiuNuovo(" + s + "," + (t / "nuovo.txt") + ")\r\n" +
      data + " impossibile creare la cartella " + (t / "manca/x") + "\r\n";
  // The log lands in gestoreFile1.log because impostaFileLog picks the numbered name, not the one
  // given.
  EXPECT_EQ(leggiTuttoIlFile(t / "gestoreFile1.log"), atteso);
  // Logged operations are not errors; only the failure is kept in errori.
  EXPECT_EQ(g.errori, (std::vector<std::string>{"impossibile creare la cartella " + (t / "manca/x")}));
}

// No log file was set, so the log flags write nothing anywhere.
TEST_F(GestoreFile, SenzaLogNonScriveNulla) {
  const std::string s = t.scrivi("s.txt", "abc");
  EXPECT_TRUE(g.copiaFile(s, t / "d.txt", false, true));
  // With the second argument true the file is removed outright; the listing below finds no
  // set-aside copy.
  EXPECT_TRUE(g.eliminaFile(t / "d.txt", true, true));
  EXPECT_FALSE(g.eliminaCartellaVuota(t / "manca", true));
  EXPECT_EQ(g.errori, (std::vector<std::string>{"impossibile cancellare la cartella " + (t / "manca")}));
  std::vector<std::string> tutti;
  elencaFile(tutti, t.percorso(), "*", true);
  // Only the source remains, proving neither a log nor a _deleted copy was created.
  EXPECT_EQ(tutti, (std::vector<std::string>{s}));
}

// A copy happens only when the destination is strictly older or missing. Equal or newer times
// leave it alone, and the call still returns true.
TEST_F(GestoreFile, CopiaSePiuNuovo) {
  const std::string s = t.scrivi("s.txt", "sorgente");
  ASSERT_TRUE(piattaforma::impostaDataModifica(s, MARZO_2021));
  struct Caso {
    const char* nome;
    piattaforma::IstanteFile dataDestinazione;  // -1: no destination
    bool copiato;
  } casi[] = {
      {"uguale", MARZO_2021, false},
      {"piuVecchia", GENNAIO_2020, true},
      {"piuNuova", MARZO_2021 + 1, false},
      {"mancante", -1, true},
  };
  for (const auto& c : casi) {
    const std::string d = t / c.nome;
    if (c.dataDestinazione != -1) {
      t.scrivi(c.nome, "destinazione");
      ASSERT_TRUE(piattaforma::impostaDataModifica(d, c.dataDestinazione));
    }
    EXPECT_TRUE(g.copiaFileSePiuNuovo(s, d, false, false)) << c.nome;
    EXPECT_EQ(leggiTuttoIlFile(d), c.copiato ? "sorgente" : "destinazione") << c.nome;
    if (c.copiato) {
      // A copied file takes the source's time, not the time of the copy.
      EXPECT_EQ(dataDi(d), MARZO_2021) << c.nome;
    }
  }
  // "Thumbs.db" is never copied.
  const std::string pollici = t.scrivi("img/Thumbs.db", "x");
  // Skipping this name still counts as success, and no error is recorded.
  EXPECT_TRUE(g.copiaFileSePiuNuovo(pollici, t / "Thumbs.db", false, false));
  EXPECT_FALSE(fs::exists(t / "Thumbs.db"));
  EXPECT_TRUE(g.errori.empty());

  // A missing source is tried, and its failure is reported.
  EXPECT_FALSE(g.copiaFileSePiuNuovo(t / "manca.txt", t / "uguale", false, false));
  // The message joins source and destination with "->" and ends with the error number, 2 for a
  // missing source.
  EXPECT_EQ(g.errori, (std::vector<std::string>{(t / "manca.txt") + "->" + (t / "uguale") + " - 2"}));
  EXPECT_EQ(leggiTuttoIlFile(t / "uguale"), "destinazione");
}

// With the third argument false the source time is kept to the nanosecond. With true the
// destination gets the current time, checked within 5 seconds.
TEST_F(GestoreFile, CopiaVerificataEData) {
  const std::string s = t.scrivi("s.txt", "abc");
  ASSERT_TRUE(piattaforma::impostaDataModifica(s, GENNAIO_2020));
  EXPECT_TRUE(g.copiaFile(s, t / "d.txt", false, false));
  EXPECT_EQ(dataDi(t / "d.txt"), GENNAIO_2020);
  EXPECT_TRUE(g.copiaFile(s, t / "d.txt", true, false));
  const piattaforma::IstanteFile adesso = static_cast<piattaforma::IstanteFile>(std::time(nullptr)) * 1000000000;
  EXPECT_LT(std::llabs(dataDi(t / "d.txt") - adesso), 5LL * 1000000000);
  EXPECT_TRUE(g.errori.empty());

  EXPECT_FALSE(g.copiaFile(s, t / "manca/d.txt", false, false));
  // A missing destination folder fails with error 2.
  EXPECT_EQ(g.errori.back(), s + "->" + (t / "manca/d.txt") + " - 2");
  // A twice set-aside copy that cannot be placed is let go.
  const std::string doppio = t.scrivi("a_deleted_deleted.txt", "x");
  EXPECT_TRUE(g.copiaFile(doppio, t / "manca/a_deleted_deleted.txt", false, false));
  EXPECT_EQ(g.errori.size(), 1u);

  // aggiornaDataFile returns false on a missing file but adds nothing to errori, as the unchanged
  // count of 1 shows.
  EXPECT_FALSE(g.aggiornaDataFile(t / "manca.txt"));
  EXPECT_TRUE(g.aggiornaDataFile(s));
  EXPECT_EQ(g.errori.size(), 1u);
}

// Equal content only counts when both sides can be read as files. Two missing paths or two folders
// are never identical.
TEST_F(GestoreFile, FileIdenticiSoloSeEntrambiLeggibili) {
  const std::string a = t.scrivi("a", "stesso");
  const std::string b = t.scrivi("b", "stesso");
  const std::string c = t.scrivi("c", "altro");
  t.scrivi("d1/x", "");
  t.scrivi("d2/x", "");
  EXPECT_TRUE(g.fileIdentici(a, b));
  EXPECT_FALSE(g.fileIdentici(a, c));
  EXPECT_FALSE(g.fileIdentici(t / "manca1", t / "manca2"));
  EXPECT_FALSE(g.fileIdentici(t / "d1", t / "d2"));
  EXPECT_FALSE(g.fileIdentici(a, t / "manca"));
}

// The tree mixes read-only files, folders without write permission (0555), a hidden file and links
// inside. Deletion must still remove all of it while leaving what the links lead to.
TEST_F(GestoreFile, CancellaAlberiDiSolaLettura) {
  CartellaTemporanea fuori;
  const std::string fuoriFile = fuori.scrivi("tieni.txt", "resta");
  t.scrivi("albero/uno.txt", "1");
  t.scrivi("albero/.nascosto", "h");
  t.scrivi("albero/sotto/due.txt", "2");
  t.scrivi("albero/sotto/piu/tre.txt", "3");
  ASSERT_EQ(symlink(fuori.percorso().c_str(), (t / "albero/sotto/aCartella").c_str()), 0);
  ASSERT_EQ(symlink(fuoriFile.c_str(), (t / "albero/aFile").c_str()), 0);
  for (const char* f : {"albero/uno.txt", "albero/sotto/due.txt", "albero/sotto/piu/tre.txt"})
    ASSERT_TRUE(piattaforma::impostaSolaLettura(t / f, true));
  ASSERT_EQ(chmod((t / "albero/sotto/piu").c_str(), 0555), 0);
  ASSERT_EQ(chmod((t / "albero/sotto").c_str(), 0555), 0);
  EXPECT_TRUE(g.isSolaLettura(t / "albero/uno.txt"));

  // Success here means every read-only entry was removed, and the link aCartella was removed
  // without entering fuori.
  EXPECT_TRUE(g.cancellaCartella(t / "albero", false));
  EXPECT_FALSE(fs::exists(t / "albero"));
  EXPECT_EQ(leggiTuttoIlFile(fuoriFile), "resta");
  EXPECT_TRUE(g.errori.empty());

  // A link given as the folder goes itself; what it leads to stays.
  ASSERT_EQ(symlink(fuori.percorso().c_str(), (t / "collegamento").c_str()), 0);
  EXPECT_TRUE(g.cancellaCartella(t / "collegamento", false));
  EXPECT_FALSE(piattaforma::esiste(t / "collegamento"));
  EXPECT_EQ(leggiTuttoIlFile(fuoriFile), "resta");

  // A missing folder fails and is reported by name.
  EXPECT_FALSE(g.cancellaCartella(t / "manca", false));
  EXPECT_EQ(g.errori, (std::vector<std::string>{"impossibile cancellare la cartella " + (t / "manca")}));
}

// The copy-if-newer pass copies subfolders and keeps source times. It skips "Thumbs.db" and hidden
// files.
TEST_F(GestoreFile, CopiaDiCartelle) {
  t.scrivi("img/a.bmp", "a");
  t.scrivi("img/Thumbs.db", "t");
  t.scrivi("img/.nascosto", "h");
  t.scrivi("img/6/toolbar.bmp", "tb");
  ASSERT_TRUE(piattaforma::impostaDataModifica(t / "img/a.bmp", GENNAIO_2020));

  EXPECT_TRUE(g.copiaCartellaSePiuNuova(t / "img", t / "copia", false, false, false));
  EXPECT_EQ(leggiTuttoIlFile(t / "copia/a.bmp"), "a");
  EXPECT_EQ(leggiTuttoIlFile(t / "copia/6/toolbar.bmp"), "tb");
  EXPECT_EQ(dataDi(t / "copia/a.bmp"), GENNAIO_2020);
  EXPECT_FALSE(fs::exists(t / "copia/Thumbs.db"));
  EXPECT_FALSE(fs::exists(t / "copia/.nascosto"));

  // A destination of the same time is left alone; copiaCartella overwrites
  // everything and copies "Thumbs.db" too.
  t.scrivi("copia/a.bmp", "cambiato");
  ASSERT_TRUE(piattaforma::impostaDataModifica(t / "copia/a.bmp", GENNAIO_2020));
  EXPECT_TRUE(g.copiaCartellaSePiuNuova(t / "img", t / "copia", false, false, false));
  EXPECT_EQ(leggiTuttoIlFile(t / "copia/a.bmp"), "cambiato");
  EXPECT_TRUE(g.copiaCartella(t / "img", t / "copia", false, false, false));
  EXPECT_EQ(leggiTuttoIlFile(t / "copia/a.bmp"), "a");
  EXPECT_EQ(leggiTuttoIlFile(t / "copia/Thumbs.db"), "t");

  // Empty first: what the source lacks goes.
  t.scrivi("copia/vecchio.bmp", "v");
  // The third argument true empties the destination before copying.
  EXPECT_TRUE(g.copiaCartella(t / "img", t / "copia", true, false, false));
  EXPECT_FALSE(fs::exists(t / "copia/vecchio.bmp"));
  EXPECT_TRUE(g.errori.empty());
}

// Copies read through links to files, but never descend through links to folders, whether those
// links sit in the source or the destination.
TEST_F(GestoreFile, CopiaDiCartelleNonSegueCollegamenti) {
  CartellaTemporanea fuori;
  fuori.scrivi("segreto/dentro.txt", "s");
  const std::string fuoriFile = fuori.scrivi("file.txt", "contenuto");

  // A link to a file is copied as a file, with its content.
  t.scrivi("s1/a.txt", "a");
  ASSERT_EQ(symlink(fuoriFile.c_str(), (t / "s1/l.txt").c_str()), 0);
  EXPECT_TRUE(g.copiaCartella(t / "s1", t / "d1", false, false, false));
  EXPECT_FALSE(piattaforma::isCollegamento(t / "d1/l.txt"));
  EXPECT_EQ(leggiTuttoIlFile(t / "d1/l.txt"), "contenuto");

  // A link to a folder is not entered: its copy fails and nothing of it
  // arrives.
  t.scrivi("s2/a.txt", "a");
  ASSERT_EQ(symlink((fuori / "segreto").c_str(), (t / "s2/link").c_str()), 0);
  // The link to a folder gives exactly one error and returns false, while the plain file beside it
  // is still handled.
  EXPECT_FALSE(g.copiaCartellaSePiuNuova(t / "s2", t / "d2", false, false, false));
  EXPECT_FALSE(fs::exists(t / "d2/link/dentro.txt"));
  EXPECT_EQ(g.errori.size(), 1u);

  // A link inside the destination is never copied into.
  t.scrivi("s3/sotto/x.txt", "x");
  t.scrivi("d3/.gitkeep", "");
  ASSERT_EQ(symlink((fuori / "segreto").c_str(), (t / "d3/sotto").c_str()), 0);
  // A link already standing where a subfolder must be created makes creation fail. Nothing is
  // written into the folder it points to.
  EXPECT_FALSE(g.copiaCartella(t / "s3", t / "d3", false, false, false));
  EXPECT_FALSE(fs::exists(fuori / "segreto/x.txt"));
  EXPECT_EQ(g.errori.back(), "impossibile creare la cartella " + (t / "d3/sotto"));

  // The folders the caller names may be links.
  ASSERT_EQ(symlink((t / "s1").c_str(), (t / "sorgenteCollegata").c_str()), 0);
  // Only the top-level source named by the caller is followed through its link.
  EXPECT_TRUE(g.copiaCartella(t / "sorgenteCollegata", t / "d4", false, false, false));
  EXPECT_EQ(leggiTuttoIlFile(t / "d4/a.txt"), "a");
}

// Listing skips hidden files and hidden folders and does not enter linked folders. The extension
// match is case-sensitive, since B.XTSL is left out. Results are appended to the vector given.
TEST_F(GestoreFile, EsistenzaEdElenchi) {
  t.scrivi("dati/a.xtsl", "");
  t.scrivi("dati/B.XTSL", "");
  t.scrivi("dati/.c.xtsl", "");
  t.scrivi("dati/LEGGIMI", "");
  t.scrivi("dati/sotto/d.xtsl", "");
  t.scrivi("dati/.nascosta/e.xtsl", "");
  ASSERT_EQ(symlink((t / "dati/sotto").c_str(), (t / "dati/collegata").c_str()), 0);

  std::vector<std::string> lista;
  EXPECT_EQ(g.elencaFileCartella(lista, t / "dati", "xtsl", true), 0);
  EXPECT_EQ(lista, (std::vector<std::string>{t / "dati/a.xtsl", t / "dati/sotto/d.xtsl"}));
  lista.clear();
  // A pattern without a dot matches a whole file name.
  EXPECT_EQ(g.elencaFileCartella(lista, t / "dati", "LEGGIMI", false), 0);
  EXPECT_EQ(lista, (std::vector<std::string>{t / "dati/LEGGIMI"}));
  lista = {"prima"};
  EXPECT_EQ(g.elencaSottocartelle(lista, t / "dati"), 0);
  // Subfolders are appended after existing entries. The hidden folder and the link to a folder are
  // left out.
  EXPECT_EQ(lista, (std::vector<std::string>{"prima", t / "dati/sotto"}));
  lista.clear();
  // A missing folder adds nothing to the list.
  EXPECT_EQ(g.elencaSottocartelle(lista, t / "manca"), 0);
  EXPECT_EQ(g.elencaFileCartella(lista, t / "manca", "*", true), 0);
  EXPECT_TRUE(lista.empty());

  EXPECT_TRUE(g.esisteFile(t / "dati/a.xtsl"));
  EXPECT_FALSE(g.esisteFile(t / "dati/sotto"));
  // A link to a folder is not a file, yet esisteCartella accepts it as a folder.
  EXPECT_FALSE(g.esisteFile(t / "dati/collegata"));
  EXPECT_TRUE(g.esisteCartella(t / "dati/collegata"));
  EXPECT_FALSE(g.esisteCartella(t / "dati/a.xtsl"));
  EXPECT_FALSE(g.esisteFile(t / "manca"));
  EXPECT_FALSE(g.esisteCartella(t / "manca"));
}
