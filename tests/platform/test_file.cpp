#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>

#include "platform/cartelle.h"
#include "platform/file.h"
#include "support/cartellaTemporanea.h"
#include "support/mascheraProva.h"

using namespace piattaforma;

namespace {

// Names beginning with "." left in a folder (temporary files of a copy).
std::vector<std::string> nascosti(const std::string& cartella) {
  std::vector<VoceCartella> voci;
  elencaCartella(cartella, voci);
  std::vector<std::string> r;
  for (const auto& v : voci)
    if (v.nome[0] == '.') r.push_back(v.nome);
  return r;
}

mode_t modo(const std::string& percorso) {
  struct stat st;
  return lstat(percorso.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

const IstanteFile UN_GIORNO_DEL_2020 = 1580000000LL * 1000000000 + 123456789;

}  // namespace

TEST(File, TipiECollegamenti) {
  CartellaTemporanea t;
  t.scrivi("f.txt", "abc");
  t.scrivi("dir/x", "");
  ASSERT_EQ(symlink((t / "dir").c_str(), (t / "aCartella").c_str()), 0);
  ASSERT_EQ(symlink((t / "f.txt").c_str(), (t / "aFile").c_str()), 0);
  ASSERT_EQ(symlink((t / "manca").c_str(), (t / "rotto").c_str()), 0);

  struct Caso {
    const char* nome;
    bool esiste, cartella, file, collegamento, portaACartella;
  } casi[] = {
      {"f.txt", true, false, true, false, false},     {"dir", true, true, false, false, true},
      {"aCartella", true, false, false, true, true},  {"aFile", true, false, true, true, false},
      {"rotto", true, false, false, true, false},     {"manca", false, false, false, false, false},
  };
  for (const auto& c : casi) {
    const std::string p = t / c.nome;
    EXPECT_EQ(esiste(p), c.esiste) << c.nome;
    EXPECT_EQ(isCartella(p), c.cartella) << c.nome;
    EXPECT_EQ(isFile(p), c.file) << c.nome;
    EXPECT_EQ(isCollegamento(p), c.collegamento) << c.nome;
    EXPECT_EQ(portaACartella(p), c.portaACartella) << c.nome;
  }
  EXPECT_EQ(dimensioneFile(t / "f.txt"), 3);
  EXPECT_EQ(dimensioneFile(t / "manca"), -1);
}

TEST(File, CartelleEFileConCodiciDiErrore) {
  CartellaTemporanea t;
  int errore = 0;
  EXPECT_TRUE(creaCartella(t / "Citt\xE0"));
  EXPECT_TRUE(std::filesystem::is_directory(t / u8"Citt\u00e0"));
  EXPECT_FALSE(creaCartella(t / "Citt\xE0", &errore));
  EXPECT_EQ(errore, EEXIST);
  EXPECT_FALSE(creaCartella(t / "manca/sotto", &errore));
  EXPECT_EQ(errore, ENOENT);

  t.scrivi("piena/x", "");
  EXPECT_FALSE(eliminaCartellaVuota(t / "piena", &errore));
  EXPECT_EQ(errore, ENOTEMPTY);
  EXPECT_TRUE(eliminaCartellaVuota(t / "Citt\xE0"));
  EXPECT_FALSE(esiste(t / "Citt\xE0"));

  // Deleting a link removes the link, never what it leads to.
  ASSERT_EQ(symlink((t / "piena/x").c_str(), (t / "l").c_str()), 0);
  EXPECT_TRUE(eliminaFile(t / "l"));
  EXPECT_FALSE(esiste(t / "l"));
  EXPECT_TRUE(esiste(t / "piena/x"));
  EXPECT_FALSE(eliminaFile(t / "l", &errore));
  EXPECT_EQ(errore, ENOENT);
  EXPECT_FALSE(eliminaFile(t / "piena", &errore));
}

TEST(File, RinominaNonSovrascriveMai) {
  CartellaTemporanea t;
  t.scrivi("a", "A");
  t.scrivi("b", "B");
  t.scrivi("d/x", "X");
  int errore = 0;
  EXPECT_FALSE(rinominaSenzaSovrascrivere(t / "a", t / "b", &errore));
  EXPECT_EQ(errore, EEXIST);
  EXPECT_EQ(leggiTuttoIlFile(t / "a"), "A");
  EXPECT_EQ(leggiTuttoIlFile(t / "b"), "B");

  EXPECT_TRUE(rinominaSenzaSovrascrivere(t / "a", t / "c"));
  EXPECT_FALSE(esiste(t / "a"));
  EXPECT_EQ(leggiTuttoIlFile(t / "c"), "A");
  // Folders move too, and a missing source is an error.
  EXPECT_TRUE(rinominaSenzaSovrascrivere(t / "d", t / "e"));
  EXPECT_EQ(leggiTuttoIlFile(t / "e/x"), "X");
  EXPECT_FALSE(rinominaSenzaSovrascrivere(t / "manca", t / "z", &errore));
  EXPECT_EQ(errore, ENOENT);
}

TEST(File, CopiaTieneLaDataDiModificaESostituisceLaDestinazione) {
  CartellaTemporanea t;
  std::string grande(300000, '\0');
  for (size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>(i * 7);
  t.scrivi("s.bin", grande);
  ASSERT_TRUE(impostaDataModifica(t / "s.bin", UN_GIORNO_DEL_2020));
  t.scrivi("d.bin", "vecchio contenuto piu lungo di nulla");

  EXPECT_TRUE(copiaFile(t / "s.bin", t / "d.bin"));
  EXPECT_EQ(leggiTuttoIlFile(t / "d.bin"), grande);
  IstanteFile istante = 0;
  ASSERT_TRUE(leggiDataModifica(t / "d.bin", istante));
  EXPECT_EQ(istante, UN_GIORNO_DEL_2020);
  // A copy onto itself keeps the content.
  EXPECT_TRUE(copiaFile(t / "s.bin", t / "s.bin"));
  EXPECT_EQ(leggiTuttoIlFile(t / "s.bin"), grande);
  EXPECT_TRUE(nascosti(t.percorso()).empty());
}

// A writer whose bytes are those the file already holds writes nothing: the
// file keeps its time and its inode (its other names stay its names), and the
// write succeeds; reached through a link, the link and what it leads to stay
// as they are. One byte of difference, at the same size, is written. The
// same for a copy, whose destination then keeps its own time.
TEST(File, ByteUgualiNonRiscritti) {
  CartellaTemporanea t;
  struct Scrittore {
    const char* nome;
    std::function<bool(const std::string& percorso, const std::string& contenuto)> scrivi;
  };
  const Scrittore scrittori[] = {
      {"sostituisciScrivendo",
       [](const std::string& percorso, const std::string& contenuto) {
         return sostituisciScrivendo(percorso, [&contenuto](std::FILE* f) {
           return std::fwrite(contenuto.data(), 1, contenuto.size(), f) == contenuto.size();
         });
       }},
      {"copiaFile",
       [&t](const std::string& percorso, const std::string& contenuto) {
         const std::string sorgente = t.scrivi("sorgente.bin", contenuto);
         return impostaDataModifica(sorgente, UN_GIORNO_DEL_2020 + 1000000000) && copiaFile(sorgente, percorso);
       }},
  };
  std::string grande(200000, '\0');
  for (size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>(i * 13);
  for (const Scrittore& scrittore : scrittori) {
    SCOPED_TRACE(scrittore.nome);
    for (bool perCollegamento : {false, true}) {
      SCOPED_TRACE(perCollegamento ? "per collegamento" : "diretto");
      const std::string file = t.scrivi("dati/file.bin", grande);
      ASSERT_EQ(::link(file.c_str(), (t / "dati/altro nome.bin").c_str()), 0);
      ASSERT_TRUE(impostaDataModifica(file, UN_GIORNO_DEL_2020));
      std::string percorso = file;
      if (perCollegamento) {
        percorso = t / "collegamento.bin";
        ASSERT_EQ(symlink(file.c_str(), percorso.c_str()), 0);
      }
      struct stat prima;
      ASSERT_EQ(stat(file.c_str(), &prima), 0);

      EXPECT_TRUE(scrittore.scrivi(percorso, grande));
      struct stat dopo;
      ASSERT_EQ(stat(file.c_str(), &dopo), 0);
      EXPECT_EQ(dopo.st_ino, prima.st_ino);
      EXPECT_EQ(dopo.st_nlink, 2u);
      IstanteFile istante = 0;
      ASSERT_TRUE(leggiDataModifica(file, istante));
      EXPECT_EQ(istante, UN_GIORNO_DEL_2020);
      EXPECT_EQ(isCollegamento(percorso), perCollegamento);
      EXPECT_TRUE(nascosti(t / "dati").empty());

      std::string diverso = grande;
      diverso[150000] = static_cast<char>(diverso[150000] + 1);
      EXPECT_TRUE(scrittore.scrivi(percorso, diverso));
      EXPECT_EQ(leggiTuttoIlFile(file), diverso);
      ASSERT_TRUE(leggiDataModifica(file, istante));
      EXPECT_NE(istante, UN_GIORNO_DEL_2020);
      EXPECT_EQ(isCollegamento(percorso), perCollegamento);
      std::filesystem::remove_all(t / "dati");
      std::filesystem::remove(t / "collegamento.bin");
    }
  }
}

// A copy where no file stands (a backup, a data folder moved, a file put
// back) keeps the source's privacy: no permission for group or others that
// the source lacks, so a private file stays private. It is always its
// owner's to read and write (a file of a read-only disc is not read-only
// once copied), and the umask applies as to any new file; set-id bits are
// not copied. Under root it keeps the source's owner and group too.
TEST(File, CopiaNuovaTieneLaRiservatezzaDellaSorgente) {
  CartellaTemporanea t;
  struct Caso {
    mode_t sorgente, con022, con077;
  };
  const Caso casi[] = {{0600, 0600, 0600}, {0640, 0640, 0600}, {0755, 0755, 0700}, {0400, 0600, 0600},
                       {0444, 0644, 0600}, {0777, 0755, 0700}, {04755, 0755, 0700}};
  for (const mode_t maschera : {022, 077}) {
    const MascheraProva m(maschera);
    for (const Caso& c : casi) {
      const std::string nome = std::to_string(maschera) + "_" + std::to_string(c.sorgente);
      SCOPED_TRACE(nome);
      const std::string sorgente = t.scrivi("s" + nome, "privato");
      ASSERT_EQ(chmod(sorgente.c_str(), c.sorgente), 0);
      const std::string copia = t / ("copia" + nome);
      ASSERT_TRUE(copiaFile(sorgente, copia));
      EXPECT_EQ(modo(copia), maschera == 022 ? c.con022 : c.con077);
      EXPECT_EQ(leggiTuttoIlFile(copia), "privato");
    }
  }
  if (geteuid() == 0) {
    const std::string sorgente = t.scrivi("altrui", "privato");
    ASSERT_EQ(chown(sorgente.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(sorgente.c_str(), 0600), 0);
    ASSERT_TRUE(copiaFile(sorgente, t / "copiaAltrui"));
    struct stat st;
    ASSERT_EQ(stat((t / "copiaAltrui").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
  EXPECT_TRUE(nascosti(t.percorso()).empty());
}

TEST(File, CopiaFallitaLasciaLaDestinazioneIntatta) {
  CartellaTemporanea t;
  CartellaTemporanea fuori;
  t.scrivi("s.txt", "nuovo");
  t.scrivi("cartella/x", "");
  t.scrivi("d.txt", "vecchio");
  struct Caso {
    std::string sorgente, destinazione;
    int errore;
  } casi[] = {
      {t / "manca.txt", t / "d.txt", ENOENT},
      {t / "cartella", t / "d.txt", EISDIR},
      {t / "s.txt", t / "cartella", EISDIR},
      {t / "s.txt", t / "manca/d.txt", ENOENT},
  };
  for (const auto& c : casi) {
    int errore = 0;
    EXPECT_FALSE(copiaFile(c.sorgente, c.destinazione, &errore)) << c.sorgente;
    EXPECT_EQ(errore, c.errore) << c.sorgente << " -> " << c.destinazione;
  }
  // A read-only destination stays as it is (whoever runs the copy).
  ASSERT_TRUE(impostaSolaLettura(t / "d.txt", true));
  int errore = 0;
  EXPECT_FALSE(copiaFile(t / "s.txt", t / "d.txt", &errore));
  EXPECT_EQ(errore, EACCES);
  EXPECT_EQ(leggiTuttoIlFile(t / "d.txt"), "vecchio");
  EXPECT_TRUE(nascosti(t.percorso()).empty());

  // A destination that is a link is written through: the link stays, what
  // it leads to gets the copy and keeps its mode; through a link, a
  // read-only file stays as it is.
  const std::string bersaglio = fuori.scrivi("altrove.txt", "intatto");
  ASSERT_EQ(chmod(bersaglio.c_str(), 0640), 0);
  ASSERT_EQ(symlink(bersaglio.c_str(), (t / "l.txt").c_str()), 0);
  EXPECT_TRUE(copiaFile(t / "s.txt", t / "l.txt"));
  EXPECT_TRUE(isCollegamento(t / "l.txt"));
  EXPECT_EQ(leggiTuttoIlFile(bersaglio), "nuovo");
  struct stat st;
  ASSERT_EQ(stat(bersaglio.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(chmod(bersaglio.c_str(), 0444), 0);
  fuori.scrivi("s2.txt", "altro");
  EXPECT_FALSE(copiaFile(fuori / "s2.txt", t / "l.txt", &errore));
  EXPECT_EQ(errore, EACCES);
  EXPECT_EQ(leggiTuttoIlFile(bersaglio), "nuovo");
  EXPECT_TRUE(isCollegamento(t / "l.txt"));
  EXPECT_TRUE(nascosti(fuori.percorso()).empty());
}

TEST(File, DateDiModifica) {
  CartellaTemporanea t;
  t.scrivi("f", "x");
  t.scrivi("d/x", "");
  ASSERT_TRUE(impostaDataModifica(t / "f", UN_GIORNO_DEL_2020));
  IstanteFile istante = 0;
  ASSERT_TRUE(leggiDataModifica(t / "f", istante));
  EXPECT_EQ(istante, UN_GIORNO_DEL_2020);
  EXPECT_FALSE(leggiDataModifica(t / "manca", istante));
  EXPECT_FALSE(impostaDataModifica(t / "manca", UN_GIORNO_DEL_2020));

  EXPECT_EQ(aggiornaDataModifica(t / "f"), EsitoDataModifica::fatto);
  ASSERT_TRUE(leggiDataModifica(t / "f", istante));
  const IstanteFile adesso = static_cast<IstanteFile>(std::time(nullptr)) * 1000000000;
  EXPECT_LT(std::llabs(istante - adesso), 5LL * 1000000000);
  EXPECT_EQ(aggiornaDataModifica(t / "manca"), EsitoDataModifica::nonAperto);
  EXPECT_EQ(aggiornaDataModifica(t / "d"), EsitoDataModifica::nonAperto);
}

TEST(File, SolaLettura) {
  CartellaTemporanea t;
  t.scrivi("f", "x");
  t.scrivi("d/x", "");
  EXPECT_FALSE(isSolaLettura(t / "f"));
  ASSERT_TRUE(impostaSolaLettura(t / "f", true));
  EXPECT_TRUE(isSolaLettura(t / "f"));
  EXPECT_EQ(modo(t / "f") & 0222, 0u);
  ASSERT_TRUE(impostaSolaLettura(t / "f", false));
  EXPECT_FALSE(isSolaLettura(t / "f"));

  // Clearing it on a folder makes it listable and writable for its owner.
  ASSERT_EQ(chmod((t / "d").c_str(), 0), 0);
  EXPECT_TRUE(isSolaLettura(t / "d"));
  ASSERT_TRUE(impostaSolaLettura(t / "d", false));
  EXPECT_EQ(modo(t / "d") & 0700, 0700u);

  // A link is never read-only and never changed.
  ASSERT_TRUE(impostaSolaLettura(t / "f", true));
  ASSERT_EQ(symlink((t / "f").c_str(), (t / "l").c_str()), 0);
  EXPECT_FALSE(isSolaLettura(t / "l"));
  EXPECT_FALSE(impostaSolaLettura(t / "l", false));
  EXPECT_TRUE(isSolaLettura(t / "f"));
  EXPECT_FALSE(isSolaLettura(t / "manca"));
}

TEST(File, AccodaCreaEAggiunge) {
  CartellaTemporanea t;
  EXPECT_TRUE(accodaAFile(t / "log.txt", "uno\r\n"));
  EXPECT_TRUE(accodaAFile(t / "log.txt", "due\r\n"));
  EXPECT_EQ(leggiTuttoIlFile(t / "log.txt"), "uno\r\ndue\r\n");
  EXPECT_FALSE(accodaAFile(t / "manca/log.txt", "x"));
}
