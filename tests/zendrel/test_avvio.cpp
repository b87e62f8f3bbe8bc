// The real program folder of the build: start-up loads Zendrel.so and its
// settings, and the module reads them at its next calculation.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "common/gestoreMessaggi.h"
#include "support/cartellaTemporanea.h"

namespace {

const std::string PROGRAMMA = VELTARO_PROGRAM_DIR;
const std::string LIBRERIA = PROGRAMMA + "/dll/moduliAggiuntivi/Zendrel.so";

// The output of a command without a shell between.
std::string esegui(const std::string& comando) {
  std::string uscita;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
  if (!p) return uscita;
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), p.get())) uscita += buffer.data();
  return uscita;
}

// A model started from the build's program folder on a fresh data root.
struct AvvioReale {
  CartellaTemporanea xdg;
  classTotale* totale = nullptr;

  explicit AvvioReale(const std::string& impostazioniZendrel = "") {
    setenv("XDG_DATA_HOME", xdg.percorso().c_str(), 1);
    if (!impostazioniZendrel.empty()) {
      // The first run copies the shipped data; a data folder already there
      // is kept, so the shipped catalogue goes in with the settings.
      xdg.scrivi("Veltaro/dati/impostazioniZendrel.itsl", impostazioniZendrel);
      xdg.scrivi("Veltaro/dati/prodottiTevo.itsl",
                 leggiTuttoIlFile(PROGRAMMA + "/dati/prodottiTevo.itsl"));
    }
    totale = new classTotale(PROGRAMMA);
    totale->inizializza("");
  }
  ~AvvioReale() { unsetenv("XDG_DATA_HOME"); }

  int posizione(const std::string& nome) const {
    for (size_t i = 0; i < totale->moduliAggiuntivi.size(); ++i)
      if (totale->moduliAggiuntivi[i]->getNome() == nome) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace

TEST(AvvioZendrel, LaLibreriaEsportaSoloLaFabbrica) {
  const std::string simboli = esegui("nm -D --defined-only '" + LIBRERIA + "'");
  EXPECT_NE(simboli.find(" T CreateModuloAggiuntivo\n"), std::string::npos) << simboli;
  std::vector<std::string> righe;
  size_t inizio = 0;
  for (size_t fine; (fine = simboli.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
    righe.push_back(simboli.substr(inizio, fine - inizio));
  EXPECT_EQ(righe.size(), 1u) << simboli;
  // Nothing of the program is imported.
  const std::string indefiniti = esegui("nm -D --undefined-only '" + LIBRERIA + "'");
  for (const char* nome : {"classTotale", "classCommessa", "classSerramento", "classInfisso",
                           "gestoreMessaggi", "languageManager"})
    EXPECT_EQ(indefiniti.find(nome), std::string::npos) << nome;
}

TEST(AvvioZendrel, CaricataDallaCartellaDelProgramma) {
  AvvioReale avvio;
  classTotale& t = *avvio.totale;
  ASSERT_TRUE(t.moduloCaricato("Zendrel"));
  const int i = avvio.posizione("Zendrel");
  moduloAggiuntivo* z = t.moduliAggiuntivi[static_cast<size_t>(i)];
  EXPECT_EQ(z->getTitolo(), "Ordini TeVo");
  EXPECT_EQ(z->getVersione(), "1.1");
  EXPECT_EQ(z->getReportAzienda(), (std::vector<std::string>{"tblTaglio barre TeVo", "tblMontaggio TeVo",
                                                             "tblDistinta d'ordine TeVo"}));
  ASSERT_GT(t.campiModuli.size(), static_cast<size_t>(i));
  const std::vector<CampoAnagrafica>& campi = t.campiModuli[static_cast<size_t>(i)];
  ASSERT_EQ(campi.size(), 2u);
  EXPECT_EQ(campi[0].nome, "QL");
  EXPECT_EQ(campi[1].nome, "LT");
  const size_t liste = t.nomiListeNodi().size();
  for (const CampoAnagrafica& c : campi) {
    ASSERT_EQ(c.valori.size(), liste) << c.nome;
    for (const auto& riga : c.valori) EXPECT_EQ(riga, c.valoriDefault) << c.nome;
  }
  // The shipped supplier catalogue is read with the module.
  std::vector<std::string> codici;
  for (const classProdottoTevo& p : t.prodottiTevo) codici.push_back(p.codice);
  EXPECT_EQ(codici, (std::vector<std::string>{"TeVo128", "TeVo95", "TeVo45", "SE40", "SI40"}));
  for (const classProdottoTevo& p : t.prodottiTevo) {
    EXPECT_EQ(p.tipo == "barra", p.lunghezzaBarra > 0) << p.codice;
    EXPECT_GT(p.quantitaPezzi, 0) << p.codice;
  }
}
