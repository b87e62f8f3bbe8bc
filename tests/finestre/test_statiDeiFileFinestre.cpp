// The writers the settings window alone reaches (a header line, and the
// logo's copy) against every state the file they replace may be in, as the
// model's writers are: written through with mode, owner and links kept, or
// refused with the file named and nothing written.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "finestre/ambienteImpostazioni.h"
#include "support/immaginiProva.h"
#include "support/statiDeiFile.h"

namespace fs = std::filesystem;
using namespace statiDeiFile;

namespace {

struct scrittoreFinestra {
  const char* nome;
  const char* file;        // in the data folder
  const char* vecchio;     // its bytes before the window opens
  // What the user does before Save.
  std::function<void(ImpostazioniProva&, Finestraimpostazioni*)> cambia;
};

}  // namespace

TEST(StatiDeiFileFinestre, TestiECopieControOgniStatoDelFile) {
  const bool root = ::geteuid() == 0;
  const std::vector<scrittoreFinestra> scrittori = {
      {"header line", "intestazione0.txt", "Vecchia riga",
       [](ImpostazioniProva&, Finestraimpostazioni* w) {
         w->casellaIntestazione0->setFocus();
         QTest::keyClicks(w->casellaIntestazione0, " nuova");
       }},
      {"logo copy", "logo.jpg", "\xFF\xD8 vecchio",
       [](ImpostazioniProva& p, Finestraimpostazioni* w) {
         if (w->bottoneEliminaLogo->isEnabled()) w->bottoneEliminaLogo->click();
         p.dialoghi.rispondi(scriviJpeg(p.m->radice / "scelto/logo.jpg", 30, 10));
         w->bottoneLogo->click();
       }},
  };
  for (const scrittoreFinestra& s : scrittori) {
    for (const stato& st : tutti()) {
      if (st.soloRoot && !root) continue;
      SCOPED_TRACE(std::string(s.nome) + ", " + st.nome);
      ImpostazioniProva p;
      const std::string percorso = p.m->scriviDati(s.file, s.vecchio);
      const std::string fuori = p.m->radice / "fuori";
      fs::create_directories(fuori);
      st.prepara(percorso, fuori);
      Finestraimpostazioni* w = p.apri();
      ASSERT_NE(w, nullptr);
      s.cambia(p, w);
      // The file and whatever a save might leave beside it; the window's
      // working copies and other files are not this table's.
      const std::string nome = fs::path(percorso).filename().string();
      const auto tieni = [&](const std::string& q) {
        const std::string n = fs::path(q).filename().string();
        return q.rfind(fuori, 0) == 0 || n == nome || n[0] == '.' || n.find('?') != std::string::npos;
      };
      const std::vector<std::string> cartelle = {p.m->dati(), fuori};
      const fotografia prima = fotografa(cartelle, tieni);
      p.dialoghi.domande.clear();
      w->bottoneSalva->click();
      std::vector<std::string> messaggi;
      for (const auto& d : p.dialoghi.domande) messaggi.push_back(d.testo);
      EXPECT_EQ(verifica(st.atteso, percorso, prima, fotografa(cartelle, tieni), messaggi), "");
    }
  }
}
