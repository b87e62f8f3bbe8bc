// Every writer of the model (job order, orders file, summary PDF, settings,
// module settings, each family of lists) against every state the file it
// replaces may be in: written through with mode, owner and links kept, or
// refused with the file named and nothing written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <cstring>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "common/xmlFile.h"
#include "joborder/ambienteCommessa.h"
#include "joborder/moduloFinto.h"
#include "support/statiDeiFile.h"

namespace fs = std::filesystem;
using namespace statiDeiFile;

namespace {

struct AmbienteStati : AmbienteCommessa {
  AmbienteStati() {
    infisso("finestra", 1);
    vetro(3);
    oscurante(2);
    legno("L1");
    modello->cartellaDati = prova.datiRoot();
    fs::create_directories(prova.dati());
    fs::create_directories(prova.radice / "lavori");
    commessa->reimposta("Cliente", prova.radice / "lavori/cliente.tsl");
  }
};

struct scrittore {
  const char* nome;
  // The end of the name of the file it writes (found by a first save).
  const char* finale;
  std::function<void(AmbienteStati&)> prepara;
  std::function<void(AmbienteStati&)> salva;
  // A folder in the file's place is told by the writer's own message, which
  // does not name the file (the document writer tells every failure alike).
  bool cartellaNonNominata = false;
  // A state this writer refuses, naming the file, where others write.
  const char* rifiutaAncora = "";
};

const std::vector<scrittore>& scrittori() {
  static const std::vector<scrittore> tutti = {
      // The files beside a job order are named from the file its links lead
      // to: one whose name the code page cannot hold leaves them without a
      // name, and the save is refused, naming the link, before anything is
      // written.
      {"job order", "cliente.tsl", [](AmbienteStati&) {}, [](AmbienteStati& a) { a.commessa->salvaCommessa(); },
       false, "link to a name the code page lacks"},
      {"orders file", "cliente_zendrel.xml",
       [](AmbienteStati& a) { a.modello->moduliAggiuntivi.push_back(new moduloFinto(a.modello, "Zendrel")); },
       // The orders are read before they are written: a link that leads to
       // nothing is a file that cannot be read, never written over.
       [](AmbienteStati& a) { a.commessa->salvaCommessa(); }, false, "dangling link"},
      {"summary PDF", "cliente_Comm.pdf", [](AmbienteStati&) {},
       [](AmbienteStati& a) { a.commessa->generaRiepilogoCommessa(false); }, true},
      {"settings", "impostazioni.itsl", [](AmbienteStati&) {}, [](AmbienteStati& a) { a.modello->salvaImpostazioni(); }},
      {"module settings", "Zendrel.itsl",
       [](AmbienteStati& a) {
         a.modello->moduliAggiuntivi.push_back(new moduloFinto(a.modello, "Zendrel"));
         a.modello->campiModuli.resize(1);
       },
       [](AmbienteStati& a) { a.modello->salvaImpostazioni(); }},
      {"glass list", "vetri.xtsl", [](AmbienteStati&) {}, [](AmbienteStati& a) { a.modello->anagraficaVetri->scriviLista(); }},
      {"shutter list", "oscuranti.xtsl", [](AmbienteStati&) {},
       [](AmbienteStati& a) { a.modello->anagraficaOscuranti->scriviLista(); }},
      {"wood list", "legnistandard.xtsl",
       [](AmbienteStati& a) { a.modello->anagraficaAccessori->listeLegni.emplace_back("standard", "ST", false); },
       [](AmbienteStati& a) { a.modello->anagraficaAccessori->salvaLegni(); }},
      {"hardware list", "ferramentastandard.xtsl",
       [](AmbienteStati& a) { a.modello->anagraficaAccessori->listeFerramenta.emplace_back("standard", "FS", false); },
       [](AmbienteStati& a) { a.modello->anagraficaAccessori->salvaAccessori(tipoAccessorio::ferramenta); }},
      {"node list", ".xtsl",
       [](AmbienteStati& a) { fs::create_directories(a.modello->cartellaDatiInUso() + "/nodi"); }, [](AmbienteStati& a) { a.nodi->salvaListe(); }},
      {"fixture list", ".xtsl",
       [](AmbienteStati& a) { fs::create_directories(a.modello->cartellaDatiInUso() + "/infissi"); }, [](AmbienteStati& a) { a.infissi->salvaListe(); }},
  };
  return tutti;
}

// Regular files under the folder, with their bytes.
std::map<std::string, std::string> fileSotto(const std::string& cartella) {
  std::map<std::string, std::string> f;
  for (const auto& v : fs::recursive_directory_iterator(cartella))
    if (v.is_regular_file()) f[v.path().string()] = leggiTuttoIlFile(v.path().string());
  return f;
}

}  // namespace

TEST(StatiDeiFile, OgniScrittoreControOgniStatoDelFile) {
  const bool root = ::geteuid() == 0;
  for (const scrittore& s : scrittori()) {
    for (const stato& st : tutti()) {
      if (st.soloRoot && !root) continue;
      SCOPED_TRACE(std::string(s.nome) + ", " + st.nome);
      AmbienteStati a;
      s.prepara(a);
      // A first save finds the file the writer writes.
      const auto primaDelPrimo = fileSotto(a.prova.radice.percorso());
      s.salva(a);
      std::string percorso;
      for (const auto& [p, contenuto] : fileSotto(a.prova.radice.percorso())) {
        const auto q = primaDelPrimo.find(p);
        if ((q == primaDelPrimo.end() || q->second != contenuto) && p.size() >= std::strlen(s.finale) &&
            p.compare(p.size() - std::strlen(s.finale), std::string::npos, s.finale) == 0) {
          ASSERT_TRUE(percorso.empty()) << "two files written: " << percorso << ", " << p;
          percorso = p;
        }
      }
      ASSERT_FALSE(percorso.empty()) << "the first save wrote nothing" << (a.testi().empty() ? std::string() : ": " + a.testi().front());
      
      // A new file gets the usual mode.
      struct stat nuovo;
      ASSERT_EQ(::lstat(percorso.c_str(), &nuovo), 0);
      const mode_t maschera = ::umask(0);
      ::umask(maschera);
      EXPECT_EQ(nuovo.st_mode & 07777, 0666 & ~maschera) << "new file " << percorso;
      // The state, with old bytes no save writes (a comment after the
      // file's own end, so that a writer that reads the file first finds it
      // sound).
      a.prova.radice.scrivi(fs::path(percorso).lexically_relative(a.prova.radice.percorso()).string(),
                            leggiTuttoIlFile(percorso) + "<!-- vecchio -->\r\n");
      const std::string fuori = a.prova.radice / "fuori";
      fs::create_directories(fuori);
      st.prepara(percorso, fuori);
      const std::vector<std::string> cartelle = {fs::path(percorso).parent_path().string(), fuori};
      const fotografia prima = fotografa(cartelle);
      a.svuota();
      s.salva(a);
      std::vector<std::string> messaggi = a.testi();
      if (s.cartellaNonNominata && std::string(st.nome) == "folder" && messaggi.size() == 1)
        messaggi[0] += "\n" + percorso;
      const esito atteso = std::string(st.nome) == s.rifiutaAncora ? esito::rifiutato : st.atteso;
      EXPECT_EQ(verifica(atteso, percorso, prima, fotografa(cartelle), messaggi), "");
    }
  }
}

// Run as another user (nobody, when root runs the tests), a file of that
// user's own is written with its mode kept, and a file of another user that
// the folder would let anyone replace (a folder everyone may write, without
// the sticky bit) is refused and keeps its owner and bytes.
TEST(StatiDeiFile, FileDiUnAltroUtenteRifiutato) {
  AmbienteStati a;
  a.commessa->reimposta("Cliente", a.prova.radice / "comune/cliente.tsl");
  fs::create_directories(a.prova.radice / "comune");
  ASSERT_TRUE(a.commessa->salvaCommessa());
  const std::string percorso = a.prova.radice / "comune/cliente.tsl";
  const std::string proprio = a.prova.radice / "comune/proprio.tsl";
  ::chmod((a.prova.radice / "comune").c_str(), 0777);
  ::chmod(a.prova.radice.percorso().c_str(), 0755);
  ::chmod(percorso.c_str(), 0644);
  const std::string vecchio = leggiTuttoIlFile(percorso);
  struct stat prima;
  ASSERT_EQ(::lstat(percorso.c_str(), &prima), 0);
  const int esito = comeAltroUtente([&] {
    if (::geteuid() == prima.st_uid) return 124;  // no other user to be
    // A file of this user: written, mode kept.
    if (!scriviFileSostituendo(proprio, "mio") || ::chmod(proprio.c_str(), 0604) != 0) return 2;
    if (!scriviFileSostituendo(proprio, "ancora mio")) return 3;
    struct stat st;
    if (::lstat(proprio.c_str(), &st) != 0 || (st.st_mode & 07777) != 0604) return 4;
    a.svuota();
    a.commessa->committente = "Bianchi";
    if (a.commessa->salvaCommessa()) return 5;
    if (a.testi() != std::vector<std::string>{"FILE_SOLA_LETTURA\n" + percorso}) return 6;
    if (!fileSolaLettura(percorso)) return 7;
    return 0;
  });
  if (esito == 124 || esito == 125) GTEST_SKIP() << "no other user to run as";
  EXPECT_EQ(esito, 0);
  struct stat dopo;
  ASSERT_EQ(::lstat(percorso.c_str(), &dopo), 0);
  EXPECT_EQ(dopo.st_uid, prima.st_uid);
  EXPECT_EQ(dopo.st_ino, prima.st_ino);
  EXPECT_EQ(leggiTuttoIlFile(percorso), vecchio);
}
