#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "addon/classTotale.h"
#include "app/GestoreCartellaDati.h"
#include "app/LanciatoreAggiornamenti.h"
#include "common/gestoreFile.h"
#include "common/gestoreMessaggi.h"
#include "common/languageManager.h"
#include "common/xmlFile.h"
#include "support/cartellaTemporanea.h"
#include "support/mascheraProva.h"
#include "support/tempoLocale.h"
#include "support/dialoghiScriptati.h"

namespace fs = std::filesystem;

namespace {

// Everything below a folder: relative path -> content ("<cartella>" for a
// folder, "-> target" for a link).
std::map<std::string, std::string> fotografia(const std::string& cartella) {
  std::map<std::string, std::string> r;
  for (auto it = fs::recursive_directory_iterator(cartella); it != fs::recursive_directory_iterator(); ++it) {
    const std::string rel = fs::relative(it->path(), cartella).string();
    if (it->is_symlink())
      r[rel] = "-> " + fs::read_symlink(it->path()).string();
    else if (it->is_directory())
      r[rel] = "<cartella>";
    else
      r[rel] = leggiTuttoIlFile(it->path().string());
  }
  return r;
}

std::string pacchetto(std::initializer_list<std::pair<const char*, const char*>> voci) {
  std::string x = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Aggiornamento>\r\n";
  for (const auto& v : voci)
    x += std::string("\t<fileContenuto>\r\n\t\t<percorso>") + v.first + "</percorso>\r\n\t\t<nome>" +
         v.second + "</nome>\r\n\t</fileContenuto>\r\n";
  return x + "</Aggiornamento>\r\n";
}

class CartellaDati : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "Europe/Rome", 1);
    tzset();
  }

  void SetUp() override {
    setenv("XDG_DATA_HOME", (t / "xdg").c_str(), 1);
    t.scrivi("prog/dati/GestoreCartellaDati.itsl",
             leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/cartellaDati/GestoreCartellaDati.itsl"));
    totale = std::make_unique<classTotale>(t / "prog");
    totale->messaggi = new gestoreMessaggi();
    radice = totale->cartellaDati;
    dati = radice + "/dati";
    ASSERT_EQ(radice, t / "xdg/Veltaro");
    ASSERT_TRUE(fs::is_directory(dati));
    // A user's data folder: the entries of the description and one file of
    // the user's own that no operation may touch.
    t.scrivi("xdg/Veltaro/dati/impostazioni.itsl",
             "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Impostazioni/>\r\n");
    t.scrivi("xdg/Veltaro/dati/legni/legniStandard.xtsl", "abete");
    t.scrivi("xdg/Veltaro/dati/legni/vecchi/rovere.xtsl", "rovere");
    t.scrivi("xdg/Veltaro/dati/sub/nota.txt", "nota");
    t.scrivi("xdg/Veltaro/dati/logo.jpg", "logo");
    t.scrivi("xdg/Veltaro/dati/mio.txt", "mio");
  }

  GestoreCartellaDati& crea() {
    gestore = std::make_unique<GestoreCartellaDati>(totale.get(), "dati");
    gestore->orologio = [] { return locale(2024, 3, 5, 9, 7); };
    totale->gestoreCartellaDati = gestore.get();
    return *gestore;
  }

  const std::vector<std::string>& testi() const { return totale->messaggi->testi; }

  CartellaTemporanea t;
  std::unique_ptr<classTotale> totale;
  std::unique_ptr<GestoreCartellaDati> gestore;
  std::string radice, dati;
};

}  // namespace

TEST_F(CartellaDati, VociDellaDescrizioneEFileDelPercorso) {
  GestoreCartellaDati& g = crea();
  // Backslashes of the stored entries become separators; entries that would
  // reach the whole data folder or leave it are refused and noted in the log.
  EXPECT_EQ(g.fileDaSpostare, (std::vector<std::string>{"impostazioni.itsl", "legni/", "sub/nota.txt",
                                                        "logo.jpg", "logBackup.txt"}));
  EXPECT_EQ(g.percorsoDati, dati);
  EXPECT_NE(leggiTuttoIlFile(radice + "/gestoreFile1.log").find("voce non valida"), std::string::npos);
  EXPECT_TRUE(g.appartieneAiDati("dati/legni/x.xtsl"));
  EXPECT_TRUE(g.appartieneAiDati("dati/logo.jpg"));
  EXPECT_FALSE(g.appartieneAiDati("dati/mio.txt"));
  EXPECT_FALSE(g.appartieneAiDati("legni/x.xtsl"));
  EXPECT_TRUE(testi().empty());
  EXPECT_FALSE(fs::exists(g.percorsoFileCartellaDati()));

  // A location file names the folder in use; one naming a folder that is not
  // there is used, with a warning instead of silently empty data.
  g.percorsoDati = t / "altrove/dati";
  ASSERT_TRUE(g.salvaPercorsoCartellaDati());
  EXPECT_EQ(g.percorsoFileCartellaDati(), dati + "/PercorsoCartellaDati.itsl");
  EXPECT_EQ(apriFileXml(g.percorsoFileCartellaDati(), "Impostazioni").figlio("percorsoCartellaDati").testo(),
            t / "altrove/dati");
  crea();
  EXPECT_EQ(gestore->percorsoDati, t / "altrove/dati");
  ASSERT_EQ(testi().size(), 1u);
  EXPECT_EQ(testi()[0], "CARTELLA_DATI_NON_TROVATA\n" + t / "altrove/dati");
  EXPECT_EQ(totale->messaggi->tipi[0], 1);

  // An unreadable location file leaves the default folder, without a message
  // and without being rewritten.
  totale->messaggi->svuotaMessaggi();
  t.scrivi("xdg/Veltaro/dati/PercorsoCartellaDati.itsl", "<Impostazioni>");
  crea();
  EXPECT_EQ(gestore->percorsoDati, dati);
  EXPECT_TRUE(testi().empty());
  EXPECT_EQ(leggiTuttoIlFile(dati + "/PercorsoCartellaDati.itsl"), "<Impostazioni>");
}

TEST_F(CartellaDati, PercorsoPredefinitoDellaDescrizione) {
  t.scrivi("prog/dati/GestoreCartellaDati.itsl",
           "<Impostazioni><percorsoCartellaDati>" + t / "condivisa/dati" +
               "/</percorsoCartellaDati><fileDaSpostare>logo.jpg</fileDaSpostare></Impostazioni>");
  fs::create_directories(t / "condivisa/dati");
  crea();
  EXPECT_EQ(gestore->percorsoDati, t / "condivisa/dati");
  EXPECT_TRUE(testi().empty());
  // Written for the next start, which keeps it even when the description
  // names another folder.
  t.scrivi("prog/dati/GestoreCartellaDati.itsl",
           "<Impostazioni><percorsoCartellaDati>/altro</percorsoCartellaDati></Impostazioni>");
  crea();
  EXPECT_EQ(gestore->percorsoDati, t / "condivisa/dati");
}

TEST_F(CartellaDati, PacchettiDiAggiornamento) {
  const std::string temp = radice + "/Aggiornamenti/temp";
  ASSERT_EQ(totale->lanciatoreAggiornamenti->cartellaAggiornamenti, radice + "/Aggiornamenti");
  t.scrivi("prog/dati/legni/x.xtsl", "nuovo legno");
  t.scrivi("prog/dati/logo.jpg", "nuovo logo");
  t.scrivi("prog/dati/Thumbs.db", "miniature");
  t.scrivi("prog/dati/mio.txt", "non dei dati");
  t.scrivi("prog/img/6/logo.bmp", "bitmap");
  fs::remove_all(dati + "/legni");
  // Applied: the folder legni is created again; Thumbs.db, files outside the
  // entries and program files are left out; the package goes.
  t.scrivi("xdg/Veltaro/Aggiornamenti/temp/a.xml", pacchetto({{"dati\\legni\\", "x.xtsl"},
                                                              {"dati\\", "logo.jpg"},
                                                              {"dati\\", "Thumbs.db"},
                                                              {"dati\\", "mio.txt"},
                                                              {"programma\\", "veltaro"}}));
  // Refused whole: a path leading out of the data folder, an absolute path,
  // an empty component. Nothing of them is copied, and they stay.
  const struct {
    const char* nome;
    const char* percorso;
    const char* file;
  } rifiutati[] = {
      {"b.xml", "dati\\legni\\..\\..\\", "x"},
      {"c.xml", "\\etc\\", "passwd"},
      {"d.xml", "dati\\\\legni\\", "y.xtsl"},
  };
  for (const auto& r : rifiutati)
    t.scrivi(std::string("xdg/Veltaro/Aggiornamenti/temp/") + r.nome,
             pacchetto({{"dati\\", "logo.jpg"}, {r.percorso, r.file}}));
  t.scrivi("prog/x", "fuori");
  // A copy that fails keeps the package; the other entries are copied.
  t.scrivi("xdg/Veltaro/Aggiornamenti/temp/e.xml",
           pacchetto({{"dati\\legni\\", "manca.xtsl"}, {"dati\\sub\\", "nota.txt"}}));
  t.scrivi("prog/dati/sub/nota.txt", "nota nuova");
  // Unreadable: left for the next start; other extensions are not packages.
  t.scrivi("xdg/Veltaro/Aggiornamenti/temp/f.xml", "<Aggiornamento>");
  t.scrivi("xdg/Veltaro/Aggiornamenti/temp/g.XML", pacchetto({{"dati\\", "mio.txt"}}));

  crea();
  EXPECT_EQ(leggiTuttoIlFile(dati + "/legni/x.xtsl"), "nuovo legno");
  EXPECT_EQ(leggiTuttoIlFile(dati + "/logo.jpg"), "nuovo logo");
  EXPECT_EQ(leggiTuttoIlFile(dati + "/sub/nota.txt"), "nota nuova");
  EXPECT_EQ(leggiTuttoIlFile(dati + "/mio.txt"), "mio");
  EXPECT_FALSE(fs::exists(dati + "/Thumbs.db"));
  EXPECT_FALSE(fs::exists(radice + "/x"));
  EXPECT_FALSE(fs::exists(dati + "/legni/y.xtsl"));
  EXPECT_FALSE(fs::exists(temp + "/a.xml"));
  for (const char* resta : {"b.xml", "c.xml", "d.xml", "e.xml", "f.xml", "g.XML"})
    EXPECT_TRUE(fs::exists(temp + "/" + resta)) << resta;
  const std::string log = leggiTuttoIlFile(radice + "/gestoreFile1.log");
  EXPECT_NE(log.find(" pacchetto di aggiornamento " + temp +
                     "/b.xml rifiutato: percorso non valido \"dati\\legni\\..\\..\\x\""),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(temp + "/c.xml rifiutato"), std::string::npos);
  EXPECT_NE(log.find(temp + "/d.xml rifiutato"), std::string::npos);
  // The program's pictures reach the data root.
  EXPECT_EQ(leggiTuttoIlFile(radice + "/img/6/logo.bmp"), "bitmap");
  EXPECT_TRUE(testi().empty());
}

TEST_F(CartellaDati, Backup) {
  GestoreCartellaDati& g = crea();
  const std::string scelta = t / "chiavetta";
  fs::create_directories(scelta);
  const std::string copia = scelta + "/20240305_backupVeltaro";
  ASSERT_TRUE(g.eseguiBackup(scelta));
  EXPECT_TRUE(testi().empty());
  auto attesa = fotografia(dati);
  for (const char* fuori : {"mio.txt", "GestoreCartellaDati.itsl", "logBackup.txt", "impostazioni.itsl"})
    attesa.erase(fuori);
  auto fatta = fotografia(copia + "/dati");
  // The settings were saved after the copy, with the stamp of the backup.
  EXPECT_EQ(fatta.count("impostazioni.itsl"), 1u);
  fatta.erase("impostazioni.itsl");
  EXPECT_EQ(fatta, attesa);
  EXPECT_EQ(leggiTuttoIlFile(dati + "/logBackup.txt"),
            "In data 05/03/2024 9:07 eseguito Backup su percorso \"" + copia + "\"\r\n");
  EXPECT_EQ(
      g.leggiLogBackup(),
      (std::vector<std::string>{"In data 05/03/2024 9:07 eseguito Backup su percorso \"" + copia + "\""}));
  EXPECT_EQ(totale->leggiImpostazione("ultimoBackup").valore, "202403050907");
  EXPECT_NE(leggiTuttoIlFile(dati + "/impostazioni.itsl").find("202403050907"), std::string::npos);

  // A second backup on the same day is refused before anything is written.
  EXPECT_FALSE(g.eseguiBackup(scelta));
  ASSERT_EQ(testi().size(), 1u);
  EXPECT_EQ(testi()[0], "Impossibile esportare i dati:\nesiste gia la cartella " + copia + "/dati");

  // Into the data folder or anything below it: refused, nothing created.
  for (const std::string& dentro :
       {dati, dati + "/", dati + "/legni", t / "chiavetta/../xdg/Veltaro/dati/sub"}) {
    totale->messaggi->svuotaMessaggi();
    const auto prima = fotografia(dati);
    EXPECT_FALSE(g.eseguiBackup(dentro)) << dentro;
    ASSERT_EQ(testi().size(), 1u) << dentro;
    EXPECT_EQ(testi()[0], "Impossibile esportare i dati:\nCARTELLA_DENTRO_DATI " + dati);
    EXPECT_EQ(fotografia(dati), prima) << dentro;
  }
  // Beside it is fine.
  EXPECT_TRUE(g.eseguiBackup(radice));
}

// Another copy of the program saved its settings after this copy read them:
// the backup's stamp goes over them, and nothing of theirs is undone.
TEST_F(CartellaDati, BackupNonDisfaLeImpostazioniDiUnAltraCopia) {
  GestoreCartellaDati& g = crea();
  totale->caricaImpostazioni();
  const std::string altra =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Impostazioni>\r\n"
      "\t<impostazione nome=\"usaNCommessa\">1</impostazione>\r\n</Impostazioni>\r\n";
  t.scrivi("xdg/Veltaro/dati/impostazioni.itsl", altra);
  const std::string scelta = t / "chiavetta";
  fs::create_directories(scelta);
  ASSERT_TRUE(g.eseguiBackup(scelta));
  EXPECT_EQ(leggiTuttoIlFile(dati + "/impostazioni.itsl"),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Impostazioni>\r\n"
            "\t<impostazione nome=\"usaNCommessa\">1</impostazione>\r\n"
            "\t<impostazione nome=\"ultimoBackup\">202403050907</impostazione>\r\n</Impostazioni>\r\n");
}

TEST_F(CartellaDati, BackupNonRiuscito) {
  GestoreCartellaDati& g = crea();
  fs::create_symlink(t / "manca", dati + "/legni/rotto.xtsl");
  const std::string scelta = t / "chiavetta";
  fs::create_directories(scelta);
  EXPECT_FALSE(g.eseguiBackup(scelta));
  ASSERT_GE(testi().size(), 2u);
  EXPECT_EQ(testi()[0], "Impossibile copiare la cartella dati");
  EXPECT_EQ(totale->messaggi->titoli[0], "GESTORE_CARTELLE_MESS");
  EXPECT_NE(testi()[1].find("rotto.xtsl"), std::string::npos);
  // Nothing is left behind, so the backup can be tried again the same day.
  EXPECT_TRUE(fs::is_empty(scelta));
  EXPECT_FALSE(fs::exists(dati + "/logBackup.txt"));
  EXPECT_FALSE(totale->esisteImpostazione("ultimoBackup"));
  EXPECT_TRUE(g.gestioneFile->errori.empty());
}

TEST_F(CartellaDati, Restore) {
  GestoreCartellaDati& g = crea();
  const std::string backup = t / "backup";
  t.scrivi("backup/dati/legni/legniStandard.xtsl", "abete del backup");
  t.scrivi("backup/dati/legni/nuovo.xtsl", "pino");
  t.scrivi("backup/dati/logo.jpg", "logo del backup");
  t.scrivi("backup/dati/estraneo.txt", "non una voce");
  ASSERT_TRUE(g.eseguiRestore(backup));
  EXPECT_TRUE(testi().empty());
  EXPECT_EQ(leggiTuttoIlFile(dati + "/legni/legniStandard.xtsl"), "abete del backup");
  EXPECT_EQ(leggiTuttoIlFile(dati + "/legni/nuovo.xtsl"), "pino");
  EXPECT_EQ(leggiTuttoIlFile(dati + "/logo.jpg"), "logo del backup");
  // What the backup lacks stays; what is no entry is not taken.
  EXPECT_EQ(leggiTuttoIlFile(dati + "/legni/vecchi/rovere.xtsl"), "rovere");
  EXPECT_EQ(leggiTuttoIlFile(dati + "/sub/nota.txt"), "nota");
  EXPECT_FALSE(fs::exists(dati + "/estraneo.txt"));
  EXPECT_FALSE(fs::exists(dati + "/.ripristinoInCorso"));
  EXPECT_EQ(leggiTuttoIlFile(dati + "/logBackup.txt"),
            "In data 05/03/2024 9:07 eseguito Restore su percorso \"" + backup + "\"\r\n");

  // A folder without dati is refused.
  EXPECT_FALSE(g.eseguiRestore(t / "vuota"));
  ASSERT_EQ(testi().size(), 1u);
  EXPECT_EQ(testi()[0], "Impossibile importare i dati:\nla cartella " + t / "vuota/dati" + " non esiste!");
}

TEST_F(CartellaDati, RestoreNonRiuscitoLasciaLaCartellaComEra) {
  GestoreCartellaDati& g = crea();
  const std::string backup = t / "backup";
  // The copy replaces impostazioni.itsl and part of legni before it fails on
  // a link that leads nowhere.
  t.scrivi("backup/dati/impostazioni.itsl", "impostazioni del backup");
  t.scrivi("backup/dati/legni/a.xtsl", "nuovo");
  t.scrivi("backup/dati/legni/legniStandard.xtsl", "abete del backup");
  fs::create_symlink(t / "manca", backup + "/dati/legni/z.xtsl");
  t.scrivi("backup/dati/logo.jpg", "logo del backup");
  const auto prima = fotografia(dati);
  EXPECT_FALSE(g.eseguiRestore(backup));
  EXPECT_EQ(fotografia(dati), prima);
  ASSERT_GE(testi().size(), 3u);
  EXPECT_EQ(testi()[0], "Impossibile copiare la cartella dati");
  EXPECT_NE(testi()[1].find("z.xtsl"), std::string::npos);
  EXPECT_EQ(testi()[2], "RIPRISTINO_ANNULLATO");
}

// Private files and folders stay private wherever a copy makes them anew:
// in a backup, in the put-back after a restore that failed, in the data
// folder moved.
TEST_F(CartellaDati, CopieNuoveTengonoIPermessi) {
  GestoreCartellaDati& g = crea();
  const auto permessi = [](const std::string& percorso) {
    return static_cast<unsigned>(fs::status(percorso).permissions() & fs::perms::mask);
  };
  fs::permissions(dati + "/logo.jpg", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(dati + "/legni/legniStandard.xtsl", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(dati + "/legni", fs::perms::owner_all);
  fs::permissions(dati, fs::perms::owner_all);
  const auto privati = [&](const std::string& cartella) {
    SCOPED_TRACE(cartella);
    EXPECT_EQ(permessi(cartella), 0700u);
    EXPECT_EQ(permessi(cartella + "/logo.jpg"), 0600u);
    EXPECT_EQ(permessi(cartella + "/legni/legniStandard.xtsl"), 0600u);
    EXPECT_EQ(permessi(cartella + "/legni"), 0700u);
  };

  const std::string chiavetta = t / "chiavetta";
  fs::create_directories(chiavetta);
  ASSERT_TRUE(g.eseguiBackup(chiavetta));
  privati(chiavetta + "/20240305_backupVeltaro/dati");

  // The restore replaces the files, then fails on a link that leads nowhere:
  // what it had replaced is put back from the copy aside, each file and
  // folder with the mode it had, a read-only file or one its group may
  // write included.
  const MascheraProva maschera(022);
  fs::permissions(dati + "/legni/vecchi/rovere.xtsl", fs::perms::owner_read | fs::perms::group_read);
  fs::permissions(dati + "/legni/vecchi", fs::perms::owner_all | fs::perms::group_all);
  t.scrivi("backup/dati/logo.jpg", "logo del backup");
  t.scrivi("backup/dati/legni/legniStandard.xtsl", "abete del backup");
  fs::create_symlink(t / "manca", t / "backup/dati/legni/z.xtsl");
  EXPECT_FALSE(g.eseguiRestore(t / "backup"));
  ASSERT_EQ(testi().back(), "RIPRISTINO_ANNULLATO");
  EXPECT_EQ(leggiTuttoIlFile(dati + "/logo.jpg"), "logo");
  privati(dati);
  EXPECT_EQ(permessi(dati + "/legni/vecchi/rovere.xtsl"), 0440u);
  EXPECT_EQ(permessi(dati + "/legni/vecchi"), 0770u);

  const std::string nuova = t / "nuova";
  fs::create_directories(nuova);
  ASSERT_TRUE(g.cambiaCartellaDati(nuova));
  privati(nuova + "/dati");
}

// Whatever medium the files come from (a disc that shows every file as
// 0444 and every folder as 0555, a stick that shows everything as 0777), a
// new copy gives nobody a permission its source does not give, is always its
// owner's to read and write (and enter, for a folder), and takes the umask.
// A file replaced keeps its own mode. Through restore, backup and move,
// under two umasks.
TEST_F(CartellaDati, CopieNuoveSeguonoLaSorgenteELaMaschera) {
  GestoreCartellaDati& g = crea();
  struct Caso {
    const char* nome;  // below legni/<tag>/; a folder holds the file dentro.txt of mode 0444
    bool cartella;
    unsigned sorgente;
    unsigned con022, con077;
  };
  const Caso casi[] = {
      {"f0444.xtsl", false, 0444, 0644, 0600}, {"f0777.xtsl", false, 0777, 0755, 0700},
      {"f0600.xtsl", false, 0600, 0600, 0600}, {"f0640.xtsl", false, 0640, 0640, 0600},
      {"c0555", true, 0555, 0755, 0700},       {"c0777", true, 0777, 0755, 0700},
      {"c0700", true, 0700, 0700, 0700},
  };
  const auto scrivi = [&](const std::string& percorso, const std::string& testo) {
    t.scrivi(fs::relative(percorso, t.percorso()).string(), testo);
  };
  // The cases below <cartella>/legni/<tag>, folders closed last.
  const auto scriviAlbero = [&](const std::string& cartella, const std::string& tag) {
    const std::string base = cartella + "/legni/" + tag;
    for (const Caso& c : casi)
      scrivi(c.cartella ? base + "/" + c.nome + "/dentro.txt" : base + "/" + c.nome, c.nome);
    for (const Caso& c : casi) {
      if (c.cartella) impostaPermessi(base + "/" + c.nome + "/dentro.txt", 0444);
      impostaPermessi(base + "/" + c.nome, c.sorgente);
    }
  };
  const auto controllaAlbero = [&](const std::string& cartella, const std::string& tag, unsigned maschera) {
    const std::string base = cartella + "/legni/" + tag;
    for (const Caso& c : casi) {
      SCOPED_TRACE(base + "/" + c.nome);
      EXPECT_EQ(permessiDi(base + "/" + c.nome), maschera == 022 ? c.con022 : c.con077);
      if (c.cartella) {
        EXPECT_EQ(permessiDi(base + "/" + c.nome + "/dentro.txt"), maschera == 022 ? 0644u : 0600u);
        EXPECT_EQ(leggiTuttoIlFile(base + "/" + c.nome + "/dentro.txt"), c.nome);
      } else {
        EXPECT_EQ(leggiTuttoIlFile(base + "/" + c.nome), c.nome);
      }
    }
  };

  for (const unsigned maschera : {022u, 077u}) {
    const MascheraProva m(static_cast<mode_t>(maschera));
    const std::string tag = maschera == 022 ? "u022" : "u077";
    SCOPED_TRACE(tag);
    totale->messaggi->svuotaMessaggi();

    // Restore from a disc: its folders closed to writing, the logo read-only
    // over a logo of the data folder that only its owner and group read.
    const std::string disco = t / ("disco" + tag);
    scriviAlbero(disco + "/dati", tag);
    scrivi(disco + "/dati/logo.jpg", "logo del disco " + tag);
    impostaPermessi(disco + "/dati/logo.jpg", 0444);
    impostaPermessi(disco + "/dati/legni", 0555);
    impostaPermessi(disco + "/dati", 0555);
    impostaPermessi(g.percorsoDati + "/logo.jpg", 0640);
    ASSERT_TRUE(g.eseguiRestore(disco)) << (testi().empty() ? "" : testi()[0]);
    controllaAlbero(g.percorsoDati, tag, maschera);
    EXPECT_EQ(leggiTuttoIlFile(g.percorsoDati + "/logo.jpg"), "logo del disco " + tag);
    EXPECT_EQ(permessiDi(g.percorsoDati + "/logo.jpg"), 0640u);

    // Backup of a data folder open to everybody, onto a stick; the folder of
    // the entry sub\nota.txt is its owner's alone, and so is its copy.
    impostaPermessi(g.percorsoDati, 0777);
    impostaPermessi(g.percorsoDati + "/sub", 0700);
    scriviAlbero(g.percorsoDati, "b" + tag);
    const std::string chiavetta = t / ("chiavetta" + tag);
    fs::create_directories(chiavetta);
    ASSERT_TRUE(g.eseguiBackup(chiavetta)) << (testi().empty() ? "" : testi()[0]);
    const std::string copia = chiavetta + "/20240305_backupVeltaro/dati";
    controllaAlbero(copia, "b" + tag, maschera);
    EXPECT_EQ(permessiDi(copia), maschera == 022 ? 0755u : 0700u);
    EXPECT_EQ(permessiDi(copia + "/sub"), 0700u);

    // The data folder moved.
    const std::string altrove = t / ("altrove" + tag);
    fs::create_directories(altrove);
    ASSERT_TRUE(g.cambiaCartellaDati(altrove)) << (testi().empty() ? "" : testi()[0]);
    ASSERT_EQ(g.percorsoDati, altrove + "/dati");
    controllaAlbero(g.percorsoDati, "b" + tag, maschera);
    EXPECT_EQ(permessiDi(g.percorsoDati), maschera == 022 ? 0755u : 0700u);
    EXPECT_EQ(permessiDi(g.percorsoDati + "/logo.jpg"), maschera == 022 ? 0640u : 0600u);
    EXPECT_EQ(permessiDi(g.percorsoDati + "/sub"), 0700u);
  }
}

TEST_F(CartellaDati, SpostamentoDellaCartella) {
  GestoreCartellaDati& g = crea();
  const std::string scelta = t / "nuova";
  fs::create_directories(scelta);
  const auto prima = fotografia(dati);
  ASSERT_TRUE(g.cambiaCartellaDati(scelta));
  EXPECT_TRUE(testi().empty());
  EXPECT_EQ(g.percorsoDati, scelta + "/dati");
  // The entries moved; the user's own file, the description copy and the
  // location file stay in the old folder, which the refused entries ("\",
  // ".\") would have deleted whole.
  auto spostata = fotografia(scelta + "/dati");
  EXPECT_EQ(spostata["logBackup.txt"],
            "In data 05/03/2024 9:07 eseguito Modifica Percorso su percorso \"" + scelta + "\"\r\n");
  spostata.erase("logBackup.txt");
  auto attesa = prima;
  attesa.erase("mio.txt");
  attesa.erase("GestoreCartellaDati.itsl");
  EXPECT_EQ(spostata, attesa);
  EXPECT_EQ(fotografia(dati),
            (std::map<std::string, std::string>{
                {"GestoreCartellaDati.itsl", prima.at("GestoreCartellaDati.itsl")},
                {"PercorsoCartellaDati.itsl", leggiTuttoIlFile(dati + "/PercorsoCartellaDati.itsl")},
                {"mio.txt", "mio"},
                {"sub", "<cartella>"}}));
  // The next start finds the moved folder.
  crea();
  EXPECT_EQ(gestore->percorsoDati, scelta + "/dati");
  EXPECT_TRUE(testi().empty());
}

TEST_F(CartellaDati, SpostamentoRifiutato) {
  GestoreCartellaDati& g = crea();
  fs::create_directories(t / "occupata/dati");
  const auto prima = fotografia(dati);
  const struct {
    std::string scelta;
    std::string messaggio;
  } casi[] = {
      {t / "occupata", "Esiste gia la cartella " + t / "occupata/dati"},
      {dati, "Impossibile cambiare la cartella dati:\nCARTELLA_DENTRO_DATI " + dati},
      {dati + "/legni", "Impossibile cambiare la cartella dati:\nCARTELLA_DENTRO_DATI " + dati},
      {dati + "/legni/../sub/.", "Impossibile cambiare la cartella dati:\nCARTELLA_DENTRO_DATI " + dati},
  };
  for (const auto& c : casi) {
    totale->messaggi->svuotaMessaggi();
    EXPECT_FALSE(g.cambiaCartellaDati(c.scelta)) << c.scelta;
    ASSERT_EQ(testi().size(), 1u) << c.scelta;
    EXPECT_EQ(testi()[0], c.messaggio);
    EXPECT_EQ(g.percorsoDati, dati);
    EXPECT_EQ(fotografia(dati), prima) << c.scelta;
  }
  EXPECT_FALSE(fs::exists(dati + "/PercorsoCartellaDati.itsl"));
}

TEST_F(CartellaDati, SpostamentoNonRiuscitoTornaIndietro) {
  GestoreCartellaDati& g = crea();
  fs::create_symlink(t / "manca", dati + "/legni/rotto.xtsl");
  const std::string scelta = t / "nuova";
  fs::create_directories(scelta);
  const auto prima = fotografia(dati);
  EXPECT_FALSE(g.cambiaCartellaDati(scelta));
  EXPECT_EQ(g.percorsoDati, dati);
  EXPECT_EQ(fotografia(dati), prima);
  EXPECT_TRUE(fs::is_empty(scelta));
  ASSERT_GE(testi().size(), 2u);
  EXPECT_EQ(testi()[0], "Impossibile copiare la cartella dati");
  EXPECT_NE(testi()[1].find("rotto.xtsl"), std::string::npos);
  crea();
  EXPECT_EQ(gestore->percorsoDati, dati);
}

TEST_F(CartellaDati, ScadenzaDelBackup) {
  GestoreCartellaDati& g = crea();
  EXPECT_TRUE(g.backupScaduto());
  EXPECT_TRUE(g.backupDaRicordare());
  const struct {
    const char* ultimo;
    bool scaduto;
  } casi[] = {
      {"202403050907", false}, {"202402040908", false}, {"202402040906", true},
      {"20240204", true},      {"20240205", false},     {"rotto", true},
  };
  for (const auto& c : casi) {
    totale->scriviImpostazione("ultimoBackup", c.ultimo);
    EXPECT_EQ(g.backupScaduto(), c.scaduto) << c.ultimo;
  }
  totale->scriviImpostazione("ricordaBackup", "0");
  EXPECT_FALSE(g.backupDaRicordare());
  totale->scriviImpostazione("ricordaBackup", "1");
  EXPECT_TRUE(g.backupDaRicordare());
}

// A new user with the shipped description and the Italian texts: backs up,
// damages a file, restores the backup, and the file is back.
TEST_F(CartellaDati, BackupDannoRestore) {
  const std::string datiProgramma = std::string(VELTARO_TEST_DATA) + "/../../data";
  t.scrivi("prog/dati/GestoreCartellaDati.itsl",
           leggiTuttoIlFile(datiProgramma + "/dati/GestoreCartellaDati.itsl"));
  totale->gestoreLingua = new languageManager(datiProgramma, radice, totale->messaggi, "IT");
  GestoreCartellaDati& g = crea();
  EXPECT_EQ(g.fileDaSpostare.size(), 23u);
  EXPECT_FALSE(fs::exists(radice + "/gestoreFile1.log"));  // no entry refused

  DialoghiScriptati dialoghi;
  const std::string chiavetta = t / "chiavetta";
  fs::create_directories(chiavetta);
  dialoghi.rispondi(chiavetta);
  ASSERT_TRUE(g.eseguiBackup(piattaforma::dialoghi().scegliCartella(t.percorso())));
  t.scrivi("xdg/Veltaro/dati/legni/legniStandard.xtsl", "rovinato");
  fs::remove(dati + "/logo.jpg");
  dialoghi.rispondi(chiavetta + "/20240305_backupVeltaro");
  ASSERT_TRUE(g.eseguiRestore(piattaforma::dialoghi().scegliCartella(t.percorso())));
  EXPECT_EQ(leggiTuttoIlFile(dati + "/legni/legniStandard.xtsl"), "abete");
  EXPECT_EQ(leggiTuttoIlFile(dati + "/logo.jpg"), "logo");
  EXPECT_EQ(g.leggiLogBackup().size(), 2u);

  // A picker closed without a folder: neither command does anything, and
  // says nothing.
  const auto chiavettaPrima = fotografia(chiavetta);
  const auto datiPrima = fotografia(dati);
  dialoghi.rispondi(std::string());
  EXPECT_FALSE(g.eseguiBackup(piattaforma::dialoghi().scegliCartella(t.percorso())));
  dialoghi.rispondi(std::string());
  EXPECT_FALSE(g.eseguiRestore(piattaforma::dialoghi().scegliCartella(t.percorso())));
  EXPECT_EQ(fotografia(chiavetta), chiavettaPrima);
  EXPECT_EQ(fotografia(dati), datiPrima);
  EXPECT_EQ(g.leggiLogBackup().size(), 2u);
  EXPECT_TRUE(testi().empty());

  // The messages read in Italian, each piece with its blank.
  dialoghi.rispondi(chiavetta);
  EXPECT_FALSE(g.eseguiRestore(piattaforma::dialoghi().scegliCartella(t.percorso())));
  dialoghi.rispondi(chiavetta);
  EXPECT_FALSE(g.eseguiBackup(piattaforma::dialoghi().scegliCartella(t.percorso())));
  ASSERT_EQ(testi().size(), 2u);
  EXPECT_EQ(testi()[0], "Impossibile importare i dati:\nla cartella " + chiavetta + "/dati non esiste!");
  EXPECT_EQ(testi()[1], "Impossibile esportare i dati:\nesiste gi\xE0 la cartella " + chiavetta +
                            "/20240305_backupVeltaro/dati");
  for (const char* chiave : {"GESTORE_CARTELLE_MESS", "CARTELLA_DATI_NON_TROVATA", "CARTELLA_DENTRO_DATI",
                             "FILE_PERCORSO_NON_SCRITTO", "RIPRISTINO_RISERVA_NON_RIUSCITA",
                             "RIPRISTINO_ANNULLATO", "RIPRISTINO_NON_ANNULLATO", " non e' raggiungibile"})
    EXPECT_NE(totale->traduci(chiave), chiave);
}
