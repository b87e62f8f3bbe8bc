#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "common/gestoreMessaggi.h"
#include "common/languageManager.h"
#include "common/xmlFile.h"
#include "support/cartellaTemporanea.h"

namespace {

// A program folder with the translation files of tests/data/lingue.
class ProgrammaConLingue {
 public:
  ProgrammaConLingue() {
    std::filesystem::copy(std::string(VELTARO_TEST_DATA) + "/lingue", cartella / "lingue",
                          std::filesystem::copy_options::recursive);
  }
  CartellaTemporanea cartella;
  gestoreMessaggi messaggi;
};

// A manager with no files, its conventions set by hand.
languageManager conDecimali(const CartellaTemporanea& t, int decimali) {
  languageManager l(t.percorso(), t.percorso(), nullptr, "IT");
  l.decimali = decimali;
  return l;
}

}  // namespace

TEST(LanguageManager, CaricaTuttiIFileDellaLingua) {
  ProgrammaConLingue p;
  languageManager l(p.cartella.percorso(), p.cartella.percorso(), &p.messaggi, "IT");
  EXPECT_EQ(l.getLingua(), "IT");

  // The first file listed wins a key both define.
  EXPECT_EQ(l.traduci("DOPPIA"), "dalla prima");
  EXPECT_EQ(l.traduci("ACCENTI"), "Perché è così: 5€");
  EXPECT_EQ(l.traduci("SECONDA"), "città");  // a UTF-8 file, trimmed
  EXPECT_EQ(l.traduci("SOTTO"), "dalla sottocartella");
  // Backslash-n pairs become line feeds, in texts and in keys shown as such.
  EXPECT_EQ(l.traduci("RIGHE"), "prima\nseconda");
  EXPECT_EQ(l.traduci("A_CAPO"), "\ninizio a capo");
  EXPECT_EQ(l.traduci("VUOTA\\nCHIAVE"), "VUOTA\nCHIAVE");
  // Keys not in the table come back unchanged.
  EXPECT_EQ(l.traduci("MANCA\\nQUI"), "MANCA\\nQUI");
  EXPECT_EQ(l.traduci("doppia"), "doppia");
  // Hidden files, the damaged file, other extensions, entries without a code
  // and other elements add nothing.
  for (const char* chiave : {"NASCOSTA", "DANNEGGIATA", "ALTRO"})
    EXPECT_EQ(l.traduci(chiave), chiave);
  EXPECT_EQ(l.chiavi.size(), 8u);
  EXPECT_EQ(l.chiavi.size(), l.testi.size());

  // The file read last has no conventions: they are the defaults again.
  EXPECT_EQ(l.decimali, 2);
  EXPECT_EQ(l.moneta, "\x80");
  EXPECT_EQ(l.migliaia, ".");
  EXPECT_EQ(l.virgola, ",");

  // The damaged file is reported once, untranslated.
  ASSERT_EQ(p.messaggi.testi.size(), 1u);
  EXPECT_EQ(p.messaggi.testi[0], "Cannot open the translation file");
  EXPECT_EQ(p.messaggi.titoli[0], "Error");
  EXPECT_EQ(p.messaggi.tipi[0], 0);

  // A table changed from outside is still searched, first row first.
  l.chiavi.push_back("NUOVA");
  l.testi.push_back("aggiunta");
  EXPECT_EQ(l.traduci("NUOVA"), "aggiunta");
  EXPECT_EQ(l.traduci("DOPPIA"), "dalla prima");
}

TEST(LanguageManager, CodiceDellaLingua) {
  ProgrammaConLingue p;
  std::filesystem::create_directories(p.cartella / "lingue/en_GB-1");
  // Anything but letters, digits, "_" and "-" never becomes a folder name.
  for (const char* codice : {"", "..", "../IT", "I T", "IT/a_sotto", "IT\\x", "it.x"}) {
    languageManager l(p.cartella.percorso(), p.cartella.percorso(), nullptr, codice);
    EXPECT_EQ(l.getLingua(), "IT") << codice;
    EXPECT_EQ(l.traduci("DOPPIA"), "dalla prima") << codice;
  }
  languageManager l(p.cartella.percorso(), p.cartella.percorso(), &p.messaggi, "en_GB-1");
  EXPECT_EQ(l.getLingua(), "en_GB-1");
  EXPECT_TRUE(l.chiavi.empty());
}

TEST(LanguageManager, CartellaMancante) {
  CartellaTemporanea t;
  gestoreMessaggi m;
  languageManager l(t.percorso(), t.percorso(), &m, "FR");
  EXPECT_EQ(l.getLingua(), "FR");
  EXPECT_TRUE(m.testi.empty());
  EXPECT_TRUE(l.chiavi.empty());
  EXPECT_EQ(l.traduci("CF_ERR"), "CF_ERR");
  // No file was read: the start values stand.
  EXPECT_EQ(l.decimali, 2);
  EXPECT_EQ(l.moneta, "");
  EXPECT_EQ(l.virgola, "");
}

TEST(LanguageManager, DecimaliFuoriMisuraLimitati) {
  CartellaTemporanea t;
  const struct {
    const char* valore;
    int decimali;
  } casi[] = {{"12", 9}, {"2147483647", 9}, {"-3", 0}, {"abc", 0}, {" 4x", 4}, {"", 0}};
  for (const auto& c : casi) {
    t.scrivi("lingue/IT/a.ltsl", std::string("<Traduzione decimali=\"") + c.valore + "\"/>");
    languageManager l(t.percorso(), t.percorso(), nullptr, "IT");
    EXPECT_EQ(l.decimali, c.decimali) << c.valore;
  }
  languageManager l = conDecimali(t, 0);
  l.setDecimali(40);
  EXPECT_EQ(l.getDecimali(), 9);
  EXPECT_EQ(l.importoInTesto(1), "0.000000001");
  EXPECT_EQ(l.testoInImporto("1"), 1000000000);
  EXPECT_EQ(l.testoInImporto("5"), INT_MAX);
  // Set directly to a value out of range, the member is still clamped in use.
  l.decimali = 1000;
  EXPECT_EQ(l.importoInTesto(7), "0.000000007");
  l.decimali = -5;
  EXPECT_EQ(l.importoInTesto(7), "7.");
}

TEST(LanguageManager, ImportiInTestoEIndietro) {
  CartellaTemporanea t;
  const struct {
    int decimali;
    int importo;
    const char* testo;
  } inTesto[] = {{2, 1234, "12.34"},
                 {2, 5, "0.05"},
                 {2, -5, "-0.05"},
                 {2, 0, "0.00"},
                 {2, -7, "-0.07"},
                 {3, 5, "0.005"},
                 {0, 1234, "1234."},
                 {0, 0, "0."},
                 {2, INT_MIN, "-21474836.48"},
                 {2, INT_MAX, "21474836.47"}};
  for (const auto& c : inTesto)
    EXPECT_EQ(conDecimali(t, c.decimali).importoInTesto(c.importo), c.testo)
        << c.importo << " con " << c.decimali;

  const struct {
    int decimali;
    const char* testo;
    int importo;
  } inImporto[] = {
      {2, "12.345", 1235},  {2, "-0.005", -1},      {2, "abc", 0},         {2, "", 0},
      {2, "0.07", 7},       {2, "1,50", 100},       {2, "1.005", 101},     {2, "  +3e1x", 3000},
      {2, "12.34", 1234},   {0, "2.5", 3},          {0, "-2.5", -3},       {3, ".5", 500},
      {2, "1e30", INT_MAX}, {2, "-1e300", INT_MIN},
      // Beyond the double range the text holds no number.
      {2, "1e400", 0},
  };
  for (const auto& c : inImporto)
    EXPECT_EQ(conDecimali(t, c.decimali).testoInImporto(c.testo), c.importo)
        << c.testo << " con " << c.decimali;
}

TEST(LanguageManager, FormatiConISeparatoriDellaLingua) {
  CartellaTemporanea t;
  languageManager l = conDecimali(t, 2);
  l.setMigliaia(".");
  l.setVirgola(",");
  l.setMoneta("\x80");
  EXPECT_EQ(l.formattaNumero(1234567.5f, 2), "1.234.567,50");
  EXPECT_EQ(l.formattaNumero(-0.001f, 2), "0,00");
  EXPECT_EQ(l.formattaNumero(-999.5f), "-1.000");
  EXPECT_EQ(l.formattaNumero(123), "123");
  EXPECT_EQ(l.formattaNumero(2000000000, 3), "2.000.000.000,000");
  EXPECT_EQ(l.formattaValuta(-123456), "-1.234,56 €");
  EXPECT_EQ(l.formattaValuta(5), "0,05 €");
  l.decimali = 0;
  EXPECT_EQ(l.formattaValuta(1234), "1.234 €");
}

TEST(LanguageManager, NomeFileLocalizzato) {
  CartellaTemporanea t;
  languageManager l(t.percorso(), t.percorso(), nullptr, "IT");
  t.scrivi("doc_IT.pdf", "x");
  EXPECT_EQ(l.nomeFileLocalizzato(t / "doc.pdf"), t / "doc_IT.pdf");
  EXPECT_EQ(l.nomeFileLocalizzato(t / "altro.pdf"), t / "altro.pdf");
  // The last dot of the whole path, even in a folder name.
  t.scrivi("car_IT.tella/leggimi", "x");
  EXPECT_EQ(l.nomeFileLocalizzato(t / "car.tella/leggimi"), t / "car_IT.tella/leggimi");
}

TEST(LanguageManager, RegistroDelleChiavi) {
  CartellaTemporanea t;
  languageManager l(t.percorso(), t.percorso(), nullptr, "IT");
  const std::string log = t / "dati/languageLog.itsl";
  // Without a log nothing starts one.
  l.aggiungiChiaveLog("K1");
  EXPECT_FALSE(std::filesystem::exists(log));
  EXPECT_FALSE(l.esisteChiaveLog("K1"));

  t.scrivi("dati/languageLog.itsl",
           "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<log/>\r\n");
  l.aggiungiChiaveLog("K1");
  l.aggiungiChiaveLog("K1");
  l.aggiungiChiaveLog("Perché");
  EXPECT_TRUE(l.esisteChiaveLog("K1"));
  EXPECT_FALSE(l.esisteChiaveLog("K2"));
  EXPECT_EQ(leggiTuttoIlFile(log),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<log>\r\n"
            "\t<code lingua=\"IT\">K1</code>\r\n\t<code lingua=\"IT\">Perché</code>\r\n</log>\r\n");
}

TEST(LanguageManager, FileItalianiDelProgramma) {
  gestoreMessaggi m;
  const std::string programma = std::string(VELTARO_TEST_DATA) + "/../../data";
  languageManager l(programma, programma, &m, "IT");
  EXPECT_TRUE(m.testi.empty());
  EXPECT_EQ(l.traduci("CF_ERR"), "Errore");
  EXPECT_EQ(l.traduci("CF_ATTENZIONE"), "Attenzione");
  EXPECT_EQ(l.traduci("CF_INFO"), "Informazione");
  EXPECT_EQ(l.moneta, "\x80");
}
