// The real program folder of the build: start-up loads Zendrel.so and its
// settings, and the module reads them at its next calculation.
#include <gtest/gtest.h>

#include "zendrel/avvioReale.h"
#include "zendrel/comandi.h"

namespace {

const std::string LIBRERIA = std::string(VELTARO_PROGRAM_DIR) + "/dll/moduliAggiuntivi/Zendrel.so";

}  // namespace

TEST(AvvioZendrel, LaLibreriaEsportaSoloLaFabbrica) {
  const std::string simboli = esegui("nm -D --defined-only " + citato(LIBRERIA));
  EXPECT_NE(simboli.find(" T CreateModuloAggiuntivo\n"), std::string::npos) << simboli;
  std::vector<std::string> righe;
  size_t inizio = 0;
  for (size_t fine; (fine = simboli.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
    righe.push_back(simboli.substr(inizio, fine - inizio));
  EXPECT_EQ(righe.size(), 1u) << simboli;
  // Nothing of the program is imported.
  const std::string indefiniti = esegui("nm -D --undefined-only " + citato(LIBRERIA));
  for (const char* nome : {"classTotale", "classCommessa", "classSerramento", "classInfisso",
                           "gestoreMessaggi", "languageManager"})
    EXPECT_EQ(indefiniti.find(nome), std::string::npos) << nome;
}

TEST(AvvioZendrel, CaricataDallaCartellaDelProgramma) {
  AvvioReale avvio;
  classTotale& t = *avvio.totale;
  ASSERT_TRUE(t.moduloCaricato("Zendrel"));
  const int i = avvio.posizione;
  moduloAggiuntivo* z = avvio.zendrel;
  EXPECT_EQ(z->getTitolo(), "Ordini TeVo");
  EXPECT_EQ(z->getVersione(), "1.1");
  EXPECT_EQ(z->getReportAzienda(), (std::vector<std::string>{"tblTaglio barre TeVo", "tblMontaggio TeVo",
                                                             "tblDistinta d'ordine TeVo"}));
  ASSERT_GT(t.campiModuli.size(), static_cast<size_t>(i));
  const std::vector<CampoAnagrafica>& campi = t.campiModuli[static_cast<size_t>(i)];
  ASSERT_EQ(campi.size(), 2u);
  EXPECT_EQ(campi[0].nome, "QL");
  EXPECT_EQ(campi[1].nome, "LT");
  // One row each for the shipped list, with the shipped values: the fourth
  // side present, 3 mm per cut.
  ASSERT_EQ(t.nomiListeNodi(), std::vector<std::string>{"Campione"});
  using Righe = std::vector<std::vector<std::string>>;
  EXPECT_EQ(campi[0].valori, (Righe{{"presente"}}));
  EXPECT_EQ(campi[1].valori, (Righe{{"3"}}));
  // The shipped settings file is what the program writes for them.
  const std::string file = "/dati/impostazioniZendrel.itsl";
  t.salvaImpostazioni();
  EXPECT_EQ(leggiTuttoIlFile(avvio.xdg / ("Veltaro" + file)), leggiTuttoIlFile(VELTARO_PROGRAM_DIR + file));
  // The shipped supplier catalogue is read with the module.
  std::vector<std::string> codici;
  for (const classProdottoTevo& p : t.prodottiTevo) codici.push_back(p.codice);
  EXPECT_EQ(codici, (std::vector<std::string>{"TeVo128", "TeVo95", "TeVo45", "SE40", "SI40"}));
  for (const classProdottoTevo& p : t.prodottiTevo) {
    EXPECT_EQ(p.tipo == "barra", p.lunghezzaBarra > 0) << p.codice;
    EXPECT_GT(p.quantitaPezzi, 0) << p.codice;
  }
}

TEST(AvvioZendrel, LeImpostazioniDelFileArrivanoAlCalcolo) {
  // QL "assente" for the first list, LT 5 for all.
  AvvioReale avvio(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Impostazioni>"
      "<QL><valore>assente</valore></QL><QL><valore>1</valore></QL>"
      "<LT><valore>5</valore></LT><LT><valore>5</valore></LT></Impostazioni>\r\n");
  classTotale& t = *avvio.totale;
  ASSERT_EQ(t.nomiListeNodi(), (std::vector<std::string>{"Prima", "Seconda"}));
  ASSERT_EQ(t.nomiListeInfissi(), (std::vector<std::string>{"Prima", "Seconda"}));
  const int i = avvio.posizione;
  ASSERT_GE(i, 0);
  moduloAggiuntivo* z = avvio.zendrel;
  const std::vector<CampoAnagrafica>& campi = t.campiModuli[static_cast<size_t>(i)];
  ASSERT_EQ(campi.size(), 2u);
  using Righe = std::vector<std::vector<std::string>>;
  EXPECT_EQ(campi[0].valori, (Righe{{"assente"}, {"1"}}));
  EXPECT_EQ(campi[1].valori, (Righe{{"5"}, {"5"}}));

  // A window of each list, of the sample plug-in "finestra", 1200 x 800.
  for (const char* lista : {"Prima", "Seconda"})
    aggiungiFinestra(t.commessa, lista, avvio.tipo("finestra", lista), 1, 1200, 800);

  // The assembly list: no fourth side (SE40 4) for the first list only.
  std::vector<std::string> pezzi;
  const std::vector<rigaReport> montaggio = z->creaReport("az", 1);
  for (size_t k = 2; k < montaggio.size(); ++k)  // after the widths and titles
    if (const rigaReport& r = montaggio[k]; r.tipo == 't')
      pezzi.push_back(r.celle[0] + " " + r.celle[1]);
  EXPECT_EQ(pezzi, (std::vector<std::string>{"TeVo128 1230", "TeVo128 1230", "TeVo128 860", "SE40 4",
                                             "SI40 2", "TeVo128 1230", "TeVo128 1230",
                                             "TeVo128 860", "TeVo45 860", "SE40 6", "SI40 2"}));

  // The bar cutting charges 5 mm per piece: 6000 - 4 x 1230 - 860 - 5 x 5 =
  // 195 left in the first bar.
  std::vector<std::string> righe;
  const std::vector<rigaReport> taglio = z->creaReport("az", 0);
  for (size_t k = 2; k < taglio.size(); ++k)
    if (const rigaReport& r = taglio[k]; r.tipo == 't')
      righe.push_back(r.celle[0] + ":" + r.celle[2] + "," + r.celle[3] + "," + r.celle[4] + "," +
                      r.celle[5] + "," + r.celle[6] + "=" + r.celle[11]);
  EXPECT_EQ(righe, (std::vector<std::string>{"1:1230,1230,1230,1230,860=195", "2:860,,,,=5135",
                                             "1:860,,,,=5135"}));
}
