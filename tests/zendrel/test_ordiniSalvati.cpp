// The supplier orders file beside a job order in the real program: a damaged
// one is never written over, and an unreadable supplier catalogue loses no
// order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/gestoreMessaggi.h"
#include "zendrel/avvioReale.h"

namespace {

// Written by the program for the shipped catalogue: 7 boxes of TeVo128, 2 of
// TeVo45, 1 of SE40 and of SI40.
const std::string ORDINI = leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/joborder/ordiniTevo_zendrel.xml");

struct Lavori {
  CartellaTemporanea cartella;
  std::string commessa = cartella.scrivi(
      "Rossi.tsl", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Commessa versione=\"2.0\"/>\r\n");
  std::string ordini = cartella / "Rossi_zendrel.xml";
  void scriviOrdini(const std::string& contenuto) const { cartella.scrivi("Rossi_zendrel.xml", contenuto); }
};

const std::vector<std::string>& testi(const AvvioReale& p) { return p.totale->messaggi->testi; }

}  // namespace

TEST(OrdiniZendrel, FileDegliOrdiniDanneggiatoMaiSovrascritto) {
  AvvioReale p;
  ASSERT_EQ(p.totale->prodottiTevo.size(), 5u);
  p.totale->messaggi->svuotaMessaggi();
  Lavori l;
  const std::string troncato = ORDINI.substr(0, ORDINI.find("<codice>TeVo45"));
  l.scriviOrdini(troncato);

  // The job order opens; the file is named.
  p.commessa->caricaCommessa(l.commessa);
  EXPECT_EQ(p.commessa->percorso, l.commessa);
  EXPECT_EQ(testi(p), std::vector<std::string>{p.totale->traduci("COMM_ORDINI_FILE_DANN") + "\n" + l.ordini});
  EXPECT_EQ(p.commessa->scatoleOrdinate, std::vector<int>(5, 0));

  // Every save is refused with a message; the file keeps every byte.
  for (int volta = 0; volta < 2; ++volta) {
    p.totale->messaggi->svuotaMessaggi();
    p.commessa->ordinaScatole(0, 3);
    p.commessa->salvata = false;  // as an edit in the page leaves it
    EXPECT_FALSE(p.commessa->salvaCommessa());
    EXPECT_FALSE(p.commessa->salvata);
    EXPECT_EQ(leggiTuttoIlFile(l.ordini), troncato);
    EXPECT_EQ(testi(p),
              std::vector<std::string>{p.totale->traduci("COMM_ORDINI_FILE_DANN_NON_SOVRASCRITTO") + "\n" + l.ordini});
  }

  // Repaired: its orders are read before it is written, so they stay, but
  // for the 3 boxes of TeVo128 typed since.
  p.totale->messaggi->svuotaMessaggi();
  l.scriviOrdini(ORDINI);
  EXPECT_TRUE(p.commessa->salvaCommessa());
  EXPECT_TRUE(p.commessa->salvata);
  EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{3, 0, 2, 1, 1}));
  std::string atteso = ORDINI;
  const size_t tevo128 = atteso.find("<scatole>7</scatole>");
  ASSERT_NE(tevo128, std::string::npos);
  atteso.replace(tevo128, 20, "<scatole>3</scatole>");
  EXPECT_EQ(leggiTuttoIlFile(l.ordini), atteso);
  EXPECT_TRUE(testi(p).empty());

  // Removed: the next save writes the job order's own orders.
  l.scriviOrdini(troncato);
  p.commessa->caricaCommessa(l.commessa);
  std::filesystem::remove(l.ordini);
  p.commessa->scatoleOrdinate = {3, 0, 0, 0, 0};
  EXPECT_TRUE(p.commessa->salvaCommessa());
  p.commessa->caricaCommessa(l.commessa);
  EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{3, 0, 0, 0, 0}));
}

TEST(OrdiniZendrel, CatalogoIlleggibileNonTogliGliOrdini) {
  for (const char* catalogo : {"<Lista><prodottoTevo><codice>TeVo128", ""}) {
    SCOPED_TRACE(catalogo);
    // A data folder of its own, its catalogue damaged or missing.
    AvvioReale p("", [&](CartellaTemporanea& xdg) {
      std::filesystem::create_directories(xdg / "Veltaro/dati");
      if (*catalogo) xdg.scrivi("Veltaro/dati/prodottiTevo.itsl", catalogo);
    });
    ASSERT_NE(p.zendrel, nullptr);
    EXPECT_TRUE(p.totale->prodottiTevo.empty());
    // Told once, at start-up, with the file's name.
    const std::string messaggio = p.totale->traduci("PRODOTTI_TEVO_FILE_DANN") + "\n" + p.xdg.percorso() +
                                  "/Veltaro/dati/prodottiTevo.itsl";
    EXPECT_EQ(std::count(testi(p).begin(), testi(p).end(), messaggio), 1);
    p.totale->messaggi->svuotaMessaggi();

    // A sound orders file goes back as it was, save after save.
    Lavori l;
    l.scriviOrdini(ORDINI);
    p.commessa->caricaCommessa(l.commessa);
    for (int volta = 0; volta < 2; ++volta) {
      EXPECT_TRUE(p.commessa->salvaCommessa());
      EXPECT_EQ(leggiTuttoIlFile(l.ordini), ORDINI);
    }
    EXPECT_TRUE(testi(p).empty());
  }
}
