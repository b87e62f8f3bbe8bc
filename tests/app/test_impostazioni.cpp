/*
 * Tests how classTotale keeps its settings: the in-memory list of named entries, the
 * impostazioni.itsl file it saves and reloads, the merge of nuoveImpostazioni.itsl, and each
 * add-on module's own impostazioni file whose rows come from CampoAnagrafica rules. Each test
 * builds a fresh ModelloProva, reaches the model through m.modello, prepares files under the data
 * root with scriviDati, and checks the files with leggiTuttoIlFile and the messages the model
 * collected. Missing, damaged, unwritable and read-only files are covered. So is a save that finds
 * the file changed by another copy since the read, where only this copy's own changes go over what
 * is on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "common/gestoreMessaggi.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "nodes/classAnagraficaNodi.h"
#include "support/modelloProva.h"

namespace fs = std::filesystem;

namespace {
// Every settings file written in these tests starts with this exact declaration, CRLF included, so
// expected texts are built as kProlog plus the body.
const std::string kProlog = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

// Builds a settings entry directly, so a test can fill t.impostazioni without going through
// scriviImpostazione; the two parameter fields default to empty.
classImpostazione record(const std::string& nome, const std::string& valore,
                         const std::string& nomeParametro = "", const std::string& valoreParametro = "") {
  classImpostazione i;
  i.nome = nome;
  i.valore = valore;
  i.nomeParametro = nomeParametro;
  i.valoreParametro = valoreParametro;
  return i;
}

// The smallest add-on module: its nome gives the module file name seen in the tests,
// impostazioniProva.itsl, and its titolo is the text quoted in the damaged-file message.
class ModuloProva : public moduloAggiuntivo {
 public:
  explicit ModuloProva(classTotale* t) : moduloAggiuntivo(t) {
    nome = "Prova";
    titolo = "Modulo di prova";
  }
};

// Builds a module field; regola lands in tipoAnagrafica. In the tests a positive rule n yields n
// rows of the defaults, -3 one row per element found in the file, and -1 or -2 one row per list,
// chosen by ambito.
CampoAnagrafica campo(const std::string& nome, int regola, std::vector<std::string> predefiniti, int ambito = 0) {
  CampoAnagrafica c;
  c.nome = nome;
  c.ambito = ambito;
  c.tipoAnagrafica = regola;
  c.valoriDefault = std::move(predefiniti);
  return c;
}
}  // namespace

TEST(Impostazioni, LetturaEScritturaInMemoria) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // Two entries share the name "a" on purpose, to show which one is read and which ones are
  // written.
  t.impostazioni = {record("a", "1"), record("b", "x"), record("a", "2")};
  EXPECT_TRUE(t.esisteImpostazione("a"));
  // Names are matched with case, so "A" does not find "a".
  EXPECT_FALSE(t.esisteImpostazione("A"));
  // With duplicates, reading returns the first match.
  EXPECT_EQ(t.leggiImpostazione("a").valore, "1");
  EXPECT_TRUE(t.scriviImpostazione("a", "3"));
  EXPECT_EQ(t.impostazioni[0].valore, "3");
  // Writing changes every entry with that name, not only the first one.
  EXPECT_EQ(t.impostazioni[2].valore, "3");

  t.scriviImpostazione("k", "x\r\ny");
  // In memory a line break is held as the marker shown here; a CRLF pair collapses into one
  // marker, so reading it back gives only "\n".
  EXPECT_EQ(t.impostazioni.back().valore, "x\xA7lby");
  EXPECT_EQ(t.leggiImpostazione("k").valore, "x\ny");
  t.scriviImpostazione("inizio", "\nriga");
  // The marker also replaces a break at the very start of the value.
  EXPECT_EQ(t.impostazioni.back().valore, "\xA7lbriga");
  EXPECT_EQ(t.leggiImpostazione("inizio").valore, "\nriga");
  // A missing name gives an empty record rather than failing, so callers test nome against "".
  EXPECT_EQ(t.leggiImpostazione("manca").nome, "");
}

TEST(Impostazioni, FileScrittoERiletto) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // The set covers a plain value, a value with leading spaces and a parameter, an empty value with
  // a parameter, and text with XML special characters next to the line-break marker.
  t.impostazioni = {record("lingua", "IT"), record("spessore", "  25 mm", "misura", "vp"),
                    record("vuoto", "", "p"), record("testo", "a & <b> \xE8\xA7lbc")};
  t.salvaImpostazioni();
  // The expected text shows that the parametro attribute is filled with 25, the leading number of
  // "  25 mm", and not with the held "vp". An empty value is written as a self-closing element,
  // and &, < and > are escaped while the marker bytes are written as they are.
  EXPECT_EQ(leggiTuttoIlFile(m.dati("impostazioni.itsl")),
            kProlog +
                "<Impostazioni>\r\n"
                "\t<impostazione nome=\"lingua\">IT</impostazione>\r\n"
                "\t<impostazione nome=\"spessore\" nomeParametro=\"misura\" parametro=\"25\">  25 mm</impostazione>\r\n"
                "\t<impostazione nome=\"vuoto\" nomeParametro=\"p\" parametro=\"\"/>\r\n"
                "\t<impostazione nome=\"testo\">a &amp; &lt;b&gt; \xE8\xA7lbc</impostazione>\r\n"
                "</Impostazioni>\r\n");
  t.caricaImpostazioni();
  ASSERT_EQ(t.impostazioni.size(), 4u);
  EXPECT_EQ(t.impostazioni[1].nomeParametro, "misura");
  // The reader takes the parameter from a valoreParametro attribute, while the writer writes
  // parametro, so after a round trip the parameter is empty.
  EXPECT_EQ(t.impostazioni[1].valoreParametro, "");  // never written
  EXPECT_EQ(t.impostazioni[1].valore, "25 mm");      // texts are read trimmed
  // Reading turns the stored marker back into "\n".
  EXPECT_EQ(t.leggiImpostazione("testo").valore, "a & <b> \xE8\nc");
}

TEST(Impostazioni, LetturaSaltaSenzaNomeELeggeValoreParametro) {
  ModelloProva m;
  // The first entry has no nome, the second has a valoreParametro attribute and the third has no
  // text at all.
  m.scriviDati("impostazioni.itsl", kProlog +
                                        "<Impostazioni><impostazione>orfana</impostazione>"
                                        "<impostazione nome=\"a\" valoreParametro=\"7\">x</impostazione>"
                                        "<impostazione nome=\"b\"/></Impostazioni>");
  classTotale& t = *m.modello;
  t.caricaImpostazioni();
  // The entry without a name is skipped silently, with no message.
  ASSERT_EQ(t.impostazioni.size(), 2u);
  EXPECT_EQ(t.impostazioni[0].valoreParametro, "7");
  EXPECT_EQ(t.impostazioni[1].valore, "");
  EXPECT_TRUE(m.messaggi().testi.empty());
}

TEST(Impostazioni, FileMancanteCreatoVuoto) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // The entry set here shows that a failed load still empties the list held in memory.
  t.impostazioni = {record("x", "1")};
  t.caricaImpostazioni();
  EXPECT_TRUE(t.impostazioni.empty());
  // The missing file is created at once, holding only an empty root.
  EXPECT_EQ(leggiTuttoIlFile(m.dati("impostazioni.itsl")), kProlog + "<Impostazioni/>\r\n");
  EXPECT_TRUE(m.messaggi().testi.empty());
}

TEST(Impostazioni, FileDanneggiatoMessoDaParte) {
  ModelloProva m;
  // The file is cut off in the middle of a closing tag, so it cannot be parsed.
  const std::string danneggiato = kProlog + "<Impostazioni><impostazione nome=\"a\">1</impost";
  m.scriviDati("impostazioni.itsl", danneggiato);
  classTotale& t = *m.modello;
  t.caricaImpostazioni();
  EXPECT_TRUE(t.impostazioni.empty());
  // Exactly one message of kind 1 reports the damaged file, and the list held in memory stays
  // empty.
  ASSERT_EQ(m.messaggi().testi.size(), 1u);
  EXPECT_EQ(m.messaggi().tipi[0], 1);
  // What the damaged file held is still on disk after the next save.
  t.scriviImpostazione("nuova", "1");
  t.salvaImpostazioni();
  // The set-aside copy is named after the file plus _deleted1.itsl and keeps the damaged bytes
  // unchanged.
  EXPECT_EQ(leggiTuttoIlFile(m.dati("impostazioni.itsl_deleted1.itsl")), danneggiato);
}

TEST(Impostazioni, ScritturaImpossibileSegnalata) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // A directory with the file's name makes the save fail without relying on file permissions.
  fs::create_directories(m.dati("impostazioni.itsl"));  // a folder where the file should be
  t.scriviImpostazione("a", "1");
  t.salvaImpostazioni();
  ASSERT_EQ(m.messaggi().testi.size(), 1u);
  // A failed write is reported with one message of kind 0, while a damaged file gives kind 1.
  EXPECT_EQ(m.messaggi().tipi[0], 0);
}

// A read-only settings file is not replaced, and the message says what the
// user can do about it: a settings file has no other name to be saved
// under.
TEST(Impostazioni, FileDiSolaLetturaSegnalato) {
  ModelloProva m;
  classTotale& t = *m.modello;
  t.scriviImpostazione("a", "1");
  // The first save makes the file exist, so its permissions can be narrowed afterwards.
  t.salvaImpostazioni();
  const std::string file = m.dati("impostazioni.itsl");
  const std::string prima = leggiTuttoIlFile(file);
  // Only read bits are left, so the owner can no longer write the file.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  // Messages of the first save are cleared, so the check below sees only the second save.
  t.messaggi->svuotaMessaggi();
  t.scriviImpostazione("a", "2");
  t.salvaImpostazioni();
  // The message is the translated text followed by a newline and the full path of the file.
  EXPECT_EQ(m.messaggi().testi, std::vector<std::string>{t.traduci("FILE_SOLA_LETTURA_RIFARE") + "\n" + file});
  EXPECT_EQ(leggiTuttoIlFile(file), prima);
}

TEST(Impostazioni, NuoveImpostazioniUnite) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // "a" already exists here with its own value, so the new file's "a" must not override it.
  t.impostazioni = {record("a", "vecchio")};
  // "b" carries a messaggio attribute and a value with a line-break marker, while "c" has no text
  // at all.
  m.scriviDati("nuoveImpostazioni.itsl",
               kProlog +
                   "<Impostazioni>"
                   "<impostazione nome=\"a\">nuovo</impostazione>"
                   "<impostazione nome=\"b\" nomeParametro=\"p\" messaggio=\"Nuova opzione b\">2\xA7lb" "3</impostazione>"
                   "<impostazione nome=\"c\"/>"
                   "</Impostazioni>");
  t.applicaNuoveImpostazioni();
  ASSERT_EQ(t.impostazioni.size(), 2u);
  // An existing entry keeps its value.
  EXPECT_EQ(t.impostazioni[0].valore, "vecchio");
  EXPECT_EQ(t.impostazioni[1].nome, "b");
  // The merged value is kept in its stored form, marker included.
  EXPECT_EQ(t.impostazioni[1].valore, "2\xA7lb" "3");
  ASSERT_EQ(m.messaggi().testi.size(), 1u);
  EXPECT_EQ(m.messaggi().testi[0], "Nuova opzione b");
  // The messaggio attribute of an added entry is shown to the user as a message of kind 1.
  EXPECT_EQ(m.messaggi().tipi[0], 1);
  // The merge also saves impostazioni.itsl, which now holds "b".
  EXPECT_NE(leggiTuttoIlFile(m.dati("impostazioni.itsl")).find("nome=\"b\""), std::string::npos);
  // After entries were added the new-settings file is reset to an empty root, so a second call
  // adds nothing.
  EXPECT_EQ(leggiTuttoIlFile(m.dati("nuoveImpostazioni.itsl")), kProlog + "<Impostazioni/>\r\n");
  t.applicaNuoveImpostazioni();
  EXPECT_EQ(t.impostazioni.size(), 2u);

  // An entry without text adds nothing and the file stays as it is.
  const std::string senzaTesto = kProlog + "<Impostazioni><impostazione nome=\"z\"/></Impostazioni>";
  m.scriviDati("nuoveImpostazioni.itsl", senzaTesto);
  t.applicaNuoveImpostazioni();
  EXPECT_EQ(t.impostazioni.size(), 2u);
  EXPECT_EQ(leggiTuttoIlFile(m.dati("nuoveImpostazioni.itsl")), senzaTesto);
}

TEST(Impostazioni, RigheDeiModuli) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // The module and the list of fields pushed next both sit at index 0, which is what
  // caricaImpostazioniModulo(0) reads.
  t.moduliAggiuntivi.push_back(new ModuloProva(&t));
  // Four rules: 2 rows of defaults, -3 rows only from the file, -1 one row per node list, and -7,
  // a rule that gives no rows in either load below.
  t.campiModuli.push_back({campo("due", 2, {"a", "b"}), campo("file", -3, {"d"}), campo("liste", -1, {"1"}),
                           campo("nessuna", -7, {"x"})});
  // No file: written empty; rule -3 gives no rows.
  t.caricaImpostazioniModulo(0);
  EXPECT_EQ(leggiTuttoIlFile(m.dati("impostazioniProva.itsl")), kProlog + "<Impostazioni/>\r\n");
  auto& campi = t.campiModuli[0];
  // With no file, rule 2 gives two rows, each a copy of the defaults {"a","b"}.
  EXPECT_EQ(campi[0].valori, (std::vector<std::vector<std::string>>{{"a", "b"}, {"a", "b"}}));
  EXPECT_TRUE(campi[1].valori.empty());
  // No classAnagraficaNodi is set on this model, so rule -1 has no lists to give rows for.
  EXPECT_TRUE(campi[2].valori.empty());  // no node lists
  EXPECT_TRUE(campi[3].valori.empty());

  // "due" has three values for two defaults, "file" includes an empty element, "liste" names an
  // unknown list, and "ignoto" matches no field.
  m.scriviDati("impostazioniProva.itsl",
               kProlog +
                   "<Impostazioni>"
                   "<due><valore>x</valore><valore/><valore>z</valore></due>"
                   "<file><valore>1</valore></file><file/><file><valore>3</valore></file>"
                   "<liste anagrafica=\"Sconosciuta\"><valore>9</valore></liste>"
                   "<ignoto><valore>1</valore></ignoto>"
                   "</Impostazioni>");
  t.caricaImpostazioniModulo(0);
  // A row is cut to the length of the defaults: x, the empty value, and z dropped. The row missing
  // from the file keeps the defaults.
  EXPECT_EQ(campi[0].valori, (std::vector<std::vector<std::string>>{{"x", ""}, {"a", "b"}}));
  // Rule -3 gives one row per element in file order, and an element with no values takes the
  // defaults.
  EXPECT_EQ(campi[1].valori, (std::vector<std::vector<std::string>>{{"1"}, {"d"}, {"3"}}));
  // An anagrafica name the model does not know yields no rows.
  EXPECT_TRUE(campi[2].valori.empty());

  // Written back: one element per row, one "valore" per value.
  t.salvaImpostazioni();
  // The reload after the save must give the same rows, which shows the write and read formats
  // match.
  t.caricaImpostazioniModulo(0);
  EXPECT_EQ(campi[1].valori, (std::vector<std::vector<std::string>>{{"1"}, {"d"}, {"3"}}));
  EXPECT_TRUE(m.messaggi().testi.empty());
}

TEST(Impostazioni, FileDelModuloDanneggiato) {
  ModelloProva m;
  classTotale& t = *m.modello;
  t.moduliAggiuntivi.push_back(new ModuloProva(&t));
  t.campiModuli.push_back({campo("due", 1, {"a"})});
  // The file is cut off inside an open element.
  m.scriviDati("impostazioniProva.itsl", "<Impostazioni><due>");
  t.caricaImpostazioniModulo(0);
  // A damaged module file leaves the defaults in place.
  EXPECT_EQ(t.campiModuli[0][0].valori, (std::vector<std::vector<std::string>>{{"a"}}));
  ASSERT_EQ(m.messaggi().testi.size(), 1u);
  EXPECT_EQ(m.messaggi().testi[0],
            "Il file delle impostazioni del modulo Modulo di prova è danneggiato e non può essere aperto");
  // The module case reports kind 0 and names the module by its titolo, while the main settings
  // file reports kind 1.
  EXPECT_EQ(m.messaggi().tipi[0], 0);
  EXPECT_TRUE(fs::exists(m.dati("impostazioniProva.itsl_deleted1.itsl")));
}

// Another copy of the program on the same data root saves the settings
// between this copy's reading and its save: only what this copy changed goes
// over the file.
TEST(Impostazioni, SalvataggioNonDisfaQuelloDiUnAltraCopia) {
  ModelloProva m;
  m.scriviDati("impostazioni.itsl", kProlog +
                                        "<Impostazioni>"
                                        "<impostazione nome=\"lingua\">IT</impostazione>"
                                        "<impostazione nome=\"usaNCommessa\">0</impostazione>"
                                        "<impostazione nome=\"misuraFirma\">40</impostazione>"
                                        "<impostazione nome=\"vecchia\">v</impostazione>"
                                        "</Impostazioni>");
  classTotale& t = *m.modello;
  // This read is the baseline used to tell which entries this copy changed.
  t.caricaImpostazioni();
  // The other copy turns numbering on, adds a key and changes the signature
  // size; all in place, within the same tick.
  m.scriviDati("impostazioni.itsl", kProlog +
                                        "<Impostazioni>"
                                        "<impostazione nome=\"lingua\">IT</impostazione>"
                                        "<impostazione nome=\"usaNCommessa\">1</impostazione>"
                                        "<impostazione nome=\"misuraFirma\">45</impostazione>"
                                        "<impostazione nome=\"vecchia\">v</impostazione>"
                                        "<impostazione nome=\"altra\">b</impostazione>"
                                        "</Impostazioni>");
  // This copy adds a new key, changes a key the other copy also changed, and removes another key
  // below.
  t.scriviImpostazione("aggiornamentiAutomatici", "1");
  t.scriviImpostazione("misuraFirma", "50");
  // Index 3 is still "vecchia", because the new key above was appended at the end.
  t.impostazioni.erase(t.impostazioni.begin() + 3);  // "vecchia"
  t.salvaImpostazioni();
  // The other copy's usaNCommessa and "altra" survive. This copy's misuraFirma wins over the
  // other's 45, "vecchia" stays removed, and the key this copy added comes after those already in
  // the file.
  const std::string atteso = kProlog +
                             "<Impostazioni>\r\n"
                             "\t<impostazione nome=\"lingua\">IT</impostazione>\r\n"
                             "\t<impostazione nome=\"usaNCommessa\">1</impostazione>\r\n"
                             "\t<impostazione nome=\"misuraFirma\">50</impostazione>\r\n"
                             "\t<impostazione nome=\"altra\">b</impostazione>\r\n"
                             "\t<impostazione nome=\"aggiornamentiAutomatici\">1</impostazione>\r\n"
                             "</Impostazioni>\r\n";
  EXPECT_EQ(leggiTuttoIlFile(m.dati("impostazioni.itsl")), atteso);
  // This copy now holds what the file holds.
  EXPECT_EQ(t.leggiImpostazione("usaNCommessa").valore, "1");
  // A second save with nothing changed keeps a later change of the other
  // copy as well.
  m.scriviDati("impostazioni.itsl", kProlog +
                                        "<Impostazioni>"
                                        "<impostazione nome=\"usaNCommessa\">0</impostazione>"
                                        "</Impostazioni>");
  t.salvaImpostazioni();
  // With no change of its own, this copy writes the file as it found it, dropping keys the other
  // copy removed.
  EXPECT_EQ(leggiTuttoIlFile(m.dati("impostazioni.itsl")),
            kProlog + "<Impostazioni>\r\n\t<impostazione nome=\"usaNCommessa\">0</impostazione>\r\n</Impostazioni>\r\n");
}

// The same for a module's settings file: a row this copy left as it read it
// takes the other copy's values.
TEST(Impostazioni, RigheDelModuloDiUnAltraCopiaRestano) {
  ModelloProva m;
  classTotale& t = *m.modello;
  t.moduliAggiuntivi.push_back(new ModuloProva(&t));
  t.campiModuli.push_back({campo("quarto", 2, {"presente"}), campo("taglio", 1, {"3"})});
  m.scriviDati("impostazioniProva.itsl", kProlog +
                                             "<Impostazioni><quarto><valore>presente</valore></quarto>"
                                             "<quarto><valore>assente</valore></quarto>"
                                             "<taglio><valore>3</valore></taglio></Impostazioni>");
  // This read sets the baseline rows for the comparison made at the save.
  t.caricaImpostazioniModulo(0);
  m.scriviDati("impostazioniProva.itsl", kProlog +
                                             "<Impostazioni><quarto><valore>assente</valore></quarto>"
                                             "<quarto><valore>presente</valore></quarto>"
                                             "<taglio><valore>4</valore></taglio></Impostazioni>");
  // Only row 1 of "quarto" is changed by this copy.
  t.campiModuli[0][0].valori[1] = {"nessuno"};
  t.salvaImpostazioni();
  t.caricaImpostazioniModulo(0);
  // Rows are compared by position: row 0, left as read, takes the file's new value, while row 1
  // keeps this copy's value.
  EXPECT_EQ(t.campiModuli[0][0].valori, (std::vector<std::vector<std::string>>{{"assente"}, {"nessuno"}}));
  // "taglio" was not touched here, so the other copy's 4 is kept.
  EXPECT_EQ(t.campiModuli[0][1].valori, (std::vector<std::vector<std::string>>{{"4"}}));
}

// A module's settings file holds rows this copy does not read: the rows of a
// list another copy has and this one has not, rows past those this copy's
// rule gives, keys of no field here. This copy's save writes them back as
// they are on disk, and only its own rows as it holds them.
TEST(Impostazioni, RigheCheQuestaCopiaNonLeggeRestano) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // Both registries hold one list, "Standard", so rows for "Estesa" belong to no list this copy
  // knows.
  t.anagraficaNodi = new classAnagraficaNodi(&t);
  t.anagraficaInfissi = new classAnagraficaInfissi(&t);
  classDescrittoreLista standard;
  // The descriptor gets the same name and old name, so it matches the anagrafica attribute
  // "Standard" in the file.
  standard.nome = standard.vecchioNome = "Standard";
  t.anagraficaNodi->famiglie.push_back(standard);
  t.anagraficaInfissi->descrittori.push_back(standard);
  t.moduliAggiuntivi.push_back(new ModuloProva(&t));
  // "perInfisso" uses rule -2 with ambito 2 and "perNodo" rule -1 with ambito 1. "perPosizione"
  // uses rule -1 with the default ambito, and "fisso" has a single row while the file holds two.
  t.campiModuli.push_back({campo("perInfisso", -2, {"0"}, 2), campo("perNodo", -1, {"1"}, 1),
                           campo("perPosizione", -1, {"5"}), campo("fisso", 1, {"f"})});
  // Written by a copy that has the lists "Standard" and "Estesa", and a
  // field more.
  m.scriviDati("impostazioniProva.itsl",
               kProlog +
                   "<Impostazioni>"
                   "<perInfisso anagrafica=\"Estesa\"><valore>7</valore></perInfisso>"
                   "<perInfisso anagrafica=\"Standard\"><valore>2</valore></perInfisso>"
                   "<perNodo anagrafica=\"Standard\"><valore>3</valore></perNodo>"
                   "<perNodo anagrafica=\"Estesa\"><valore>4</valore></perNodo>"
                   "<perPosizione><valore>6</valore></perPosizione>"
                   "<perPosizione><valore>8</valore></perPosizione>"
                   "<fisso><valore>g</valore></fisso>"
                   "<fisso><valore>h</valore></fisso>"
                   "<nuovoCampo versione=\"2\"><valore>x</valore><valore/></nuovoCampo>"
                   "</Impostazioni>");
  t.caricaImpostazioniModulo(0);
  auto& campi = t.campiModuli[0];
  // Only the "Standard" row of "perInfisso" is read, and its value comes from the file.
  ASSERT_EQ(campi[0].valori, (std::vector<std::vector<std::string>>{{"2"}}));
  campi[0].valori[0] = {"9"};
  t.salvaImpostazioni();
  // The row this copy holds is written first, ahead of the Estesa row that came first on disk.
  // Extra "fisso" rows and the unknown "nuovoCampo", with its attribute and empty value, are
  // written back unchanged.
  EXPECT_EQ(leggiTuttoIlFile(m.dati("impostazioniProva.itsl")),
            kProlog +
                "<Impostazioni>\r\n"
                "\t<perInfisso anagrafica=\"Standard\">\r\n\t\t<valore>9</valore>\r\n\t</perInfisso>\r\n"
                "\t<perInfisso anagrafica=\"Estesa\">\r\n\t\t<valore>7</valore>\r\n\t</perInfisso>\r\n"
                "\t<perNodo anagrafica=\"Standard\">\r\n\t\t<valore>3</valore>\r\n\t</perNodo>\r\n"
                "\t<perNodo anagrafica=\"Estesa\">\r\n\t\t<valore>4</valore>\r\n\t</perNodo>\r\n"
                "\t<perPosizione>\r\n\t\t<valore>6</valore>\r\n\t</perPosizione>\r\n"
                "\t<perPosizione>\r\n\t\t<valore>8</valore>\r\n\t</perPosizione>\r\n"
                "\t<fisso>\r\n\t\t<valore>g</valore>\r\n\t</fisso>\r\n"
                "\t<fisso>\r\n\t\t<valore>h</valore>\r\n\t</fisso>\r\n"
                "\t<nuovoCampo versione=\"2\">\r\n\t\t<valore>x</valore>\r\n\t\t<valore/>\r\n\t</nuovoCampo>\r\n"
                "</Impostazioni>\r\n");
  EXPECT_TRUE(m.messaggi().testi.empty());
}

// A settings file damaged on disk after this copy read it (by another
// program, or a disk that failed) is set aside at the next save, as the
// start sets one aside, and the save says so; what this copy holds is
// written in its place.
TEST(Impostazioni, FileDanneggiatoDopoLaLetturaMessoDaParteAlSalvataggio) {
  // Each case damages one of the two files, paired with the message key its save must report.
  const struct {
    const char* file;
    const char* chiave;
  } casi[] = {{"impostazioni.itsl", "IMPOSTAZIONI_FILE_DANN_SOSTITUITO"},
              {"impostazioniProva.itsl", "IMPOSTAZIONI_MODULO_FILE_DANN_SOSTITUITO"}};
  for (const auto& c : casi) {
    // Tags a failure with the file of the case, since both cases run in one test.
    SCOPED_TRACE(c.file);
    // A fresh model per case keeps the files and messages of the first case out of the second.
    ModelloProva m;
    classTotale& t = *m.modello;
    t.moduliAggiuntivi.push_back(new ModuloProva(&t));
    t.campiModuli.push_back({campo("taglio", 1, {"3"})});
    m.scriviDati("impostazioni.itsl",
                 kProlog + "<Impostazioni><impostazione nome=\"lingua\">IT</impostazione></Impostazioni>");
    m.scriviDati("impostazioniProva.itsl", kProlog + "<Impostazioni><taglio><valore>4</valore></taglio></Impostazioni>");
    t.caricaImpostazioni();
    t.caricaImpostazioniModulo(0);
    // Both files read without complaint, so the only message later comes from the save.
    ASSERT_TRUE(m.messaggi().testi.empty());
    // The damaged text even names usaNCommessa with value 1, to show that none of it is merged in.
    const std::string danneggiato = kProlog + "<Impostazioni><impostazione nome=\"usaNCommessa\">1</imp";
    m.scriviDati(c.file, danneggiato);
    t.scriviImpostazione("usaNCommessa", "0");
    t.salvaImpostazioni();
    const std::string percorso = m.dati(c.file);
    // The damaged file is set aside under the same _deleted1.itsl name used at load time.
    EXPECT_EQ(leggiTuttoIlFile(percorso + "_deleted1.itsl"), danneggiato);
    ASSERT_EQ(m.messaggi().testi.size(), 1u);
    EXPECT_EQ(m.messaggi().testi[0], t.traduci(c.chiave) + "\n" + percorso);
    // The save reports the replaced file once, as a message of kind 1, with the path after the
    // translated text.
    EXPECT_EQ(m.messaggi().tipi[0], 1);
    // The main file holds this copy's value 0, whichever file was damaged.
    EXPECT_NE(leggiTuttoIlFile(m.dati("impostazioni.itsl")).find("<impostazione nome=\"usaNCommessa\">0<"),
              std::string::npos);
    // The module file keeps the value 4 this copy read, whether it was rewritten or left as it
    // was.
    EXPECT_NE(leggiTuttoIlFile(m.dati("impostazioniProva.itsl")).find("<valore>4</valore>"), std::string::npos);
  }
}
