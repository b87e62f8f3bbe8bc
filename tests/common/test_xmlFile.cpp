#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/funzioniTesto.h"
#include "common/xmlFile.h"
#include "support/temporaneiRifiutati.h"
#include "support/cartellaTemporanea.h"

namespace {

const std::string kDati = std::string(VELTARO_TEST_DATA) + "/xml/";
const std::string kProlog = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

// The tree of tests/data/xml/scritto.xml, built as a writer builds it.
elementoXml alberoScritto() {
  elementoXml lista = elementoXml::nuovaRadice("Lista");
  lista.aggiungiAttributo("versione", "3").aggiungiAttributo("titolo", "Prova & <co> \"x\" 'y'");
  lista.aggiungiFiglio("vuoto").aggiungiAttributo("a", "1").aggiungiAttributo("b", "");
  lista.aggiungiFiglio("nudo");
  lista.aggiungiFiglio("voce")
      .aggiungiAttributo("codice", "Niccolò")
      .aggiungiTesto("Tom & Jerry <\"virgolette\"> 'apici' costa 5€");
  elementoXml gruppo = lista.aggiungiFiglio("gruppo");
  gruppo.aggiungiFiglio("voce").aggiungiAttributo("codice", "x").aggiungiTesto("uno");
  gruppo.aggiungiFiglio("sotto").aggiungiFiglio("località").aggiungiTesto("Città");
  return lista;
}

elementoXml leggiTesto(const CartellaTemporanea& t, const std::string& contenuto,
                       const std::string& radice = "Lista") {
  return apriFileXml(t.scrivi("f.xml", contenuto), radice);
}

}  // namespace

TEST(FileXml, ScritturaEsattaByteERiletturaIdentica) {
  const std::string atteso = leggiTuttoIlFile(kDati + "scritto.xml");
  ASSERT_FALSE(atteso.empty());
  // The accented name and the euro sign are single bytes of the code page.
  ASSERT_NE(atteso.find("Niccol\xF2"), std::string::npos);
  ASSERT_NE(atteso.find("5\x80<"), std::string::npos);

  EXPECT_EQ(testoFileXml(alberoScritto()), atteso);

  CartellaTemporanea t;
  const std::string percorso = t / "scritto.xml";
  ASSERT_TRUE(scriviFileXml(percorso, alberoScritto()));
  EXPECT_EQ(leggiTuttoIlFile(percorso), atteso);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.percorso()),
                          std::filesystem::directory_iterator()),
            1);

  const elementoXml letto = apriFileXml(kDati + "scritto.xml", "Lista");
  EXPECT_EQ(testoFileXml(letto), atteso);
  EXPECT_EQ(letto.attributo("titolo"), "Prova & <co> \"x\" 'y'");
  EXPECT_EQ(letto.figlio("voce").attributo("codice"), "Niccolò");
  EXPECT_EQ(letto.figlio("voce").testo(), "Tom & Jerry <\"virgolette\"> 'apici' costa 5€");
  EXPECT_EQ(letto.figlio("gruppo").figlio("sotto").figlio("località").testo(), "Città");
}

TEST(FileXml, FormaSenzaDichiarazione) {
  elementoXml r = elementoXml::nuovaRadice("R");
  r.aggiungiAttributo("a", "1");
  r.aggiungiFiglio("vuoto");
  r.aggiungiFiglio("pieno").aggiungiTesto("x");
  EXPECT_EQ(testoXml(r), "<R a=\"1\">\n\t<vuoto/>\n\t<pieno>x</pieno>\n</R>\n");
  // Several texts, or texts beside elements, go on lines of their own.
  elementoXml misto = elementoXml::nuovaRadice("M");
  misto.aggiungiTesto("uno").aggiungiFiglio("e");
  misto.aggiungiTesto("due");
  EXPECT_EQ(testoXml(misto), "<M>\n\tuno\n\t<e/>\n\tdue\n</M>\n");
  EXPECT_EQ(testoXml(elementoXml()), "");
}

// Every byte a text may hold in an XML file comes back as it was written. A
// control character XML 1.0 forbids never reaches the file, whatever the text
// holds (one read from a file written by hand): a vertical tab or a form feed
// is written as a line break, every other one is left out.
TEST(FileXml, OgniByteSopravviveAScritturaELettura) {
  std::string tutti;
  std::string tenuti;
  for (int c = 1; c < 256; ++c) {
    tutti += static_cast<char>(c);
    if (c == '\v' || c == '\f')
      tenuti += '\n';
    else if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
      tenuti += static_cast<char>(c);
  }
  elementoXml r = elementoXml::nuovaRadice("Lista");
  r.aggiungiFiglio("v").aggiungiAttributo("tutti", tutti).aggiungiTesto("[" + tutti + "]");
  CartellaTemporanea t;
  ASSERT_TRUE(scriviFileXml(t / "b.xml", r));
  const elementoXml letto = apriFileXml(t / "b.xml", "Lista");
  EXPECT_EQ(letto.figlio("v").attributo("tutti"), tenuti);
  EXPECT_EQ(letto.figlio("v").testo(), "[" + tenuti + "]");
  // Line ends in the file are CRLF; a carriage return of the text is kept
  // apart from them.
  const std::string file = leggiTuttoIlFile(t / "b.xml");
  EXPECT_NE(file.find("&#13;"), std::string::npos);
  EXPECT_EQ(file.find("\r\r"), std::string::npos);
  for (const unsigned char c : file)
    EXPECT_TRUE(c >= 0x20 || c == '\t' || c == '\n' || c == '\r') << "byte " << int(c);
}

TEST(FileXml, OgniErroreDaLaStessaEccezione) {
  const char* casi[] = {"non_esiste.xml",
                        "vuoto.xml",
                        "solo_testo.xml",
                        "radice_minuscola.xml",
                        "non_chiuso.xml",
                        "entita_sconosciuta.xml",
                        "e_commerciale_nudo.xml",
                        "due_radici.xml",
                        "testo_dopo_radice.xml",
                        "entita_esterna.xml",
                        ""};  // "" is the folder itself
  for (const char* caso : casi) {
    try {
      apriFileXml(kDati + caso, "Lista");
      ADD_FAILURE() << "letto: " << caso;
    } catch (const erroreFileXml& e) {
      EXPECT_FALSE(e.esito);
    }
  }
  // The same file with the right root is fine; the name is case-sensitive.
  EXPECT_NO_THROW(apriFileXml(kDati + "radice_minuscola.xml", "lista"));
  EXPECT_THROW(apriFileXml(kDati + "scritto.xml", "lista"), erroreFileXml);
}

TEST(FileXml, TestiEntitaECommenti) {
  CartellaTemporanea t;
  const elementoXml r = leggiTesto(t,
                                   "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                   "<!-- Tom & Jerry: a comment may hold anything -->\n"
                                   "<Lista a=\"riga1\r\nriga2\tfine\" b=\" spazi \">\n"
                                   "  <t>  \t spazi attorno \r\n </t>\n"
                                   "  <t>   </t>\n"
                                   "  <t>uno<e/>due</t>\n"
                                   "  <t>&lt;&amp;&gt;&quot;&apos; &#233;&#x20AC;&#8364;</t>\n"
                                   "  <t>prima <!-- nota & altro --> dopo</t>\n"
                                   "  <t><![CDATA[ a & <b> ]]></t>\n"
                                   "</Lista>\n");
  EXPECT_EQ(r.attributo("a"), "riga1\nriga2\tfine");
  EXPECT_EQ(r.attributo("b"), " spazi ");
  EXPECT_EQ(r.numeroFigli("t"), 6);
  EXPECT_EQ(r.figlio("t", 0).testo(), "spazi attorno");
  EXPECT_EQ(r.figlio("t", 1).numeroTesti(), 0);
  EXPECT_EQ(r.figlio("t", 1).testo(), "");
  EXPECT_EQ(r.figlio("t", 2).numeroTesti(), 2);
  EXPECT_EQ(r.figlio("t", 2).testo(1), "due");
  EXPECT_EQ(r.figlio("t", 3).testo(), "<&>\"' \xE9\x80\x80");
  EXPECT_EQ(r.figlio("t", 4).numeroTesti(), 1);
  EXPECT_EQ(r.figlio("t", 4).testo(), "prima  dopo");
  EXPECT_EQ(r.figlio("t", 5).testo(), "a & <b>");
}

// leggiTesto gives what testo() gives, and tells an element with texts from
// one without, leaving the string alone then.
TEST(FileXml, LeggiTestoComeTesto) {
  CartellaTemporanea t;
  const elementoXml r = leggiTesto(t,
                                   "<Lista>\n"
                                   "  <t>semplice</t>\n"
                                   "  <t>  </t>\n"
                                   "  <t/>\n"
                                   "  <t><e>dentro</e></t>\n"
                                   "  <t><e/>dopo</t>\n"
                                   "  <t>prima<!-- nota -->dopo</t>\n"
                                   "  <t><!-- solo una nota --></t>\n"
                                   "  <t><![CDATA[ <x> ]]></t>\n"
                                   "  <t><![CDATA[]]></t>\n"
                                   "  <t>&amp;</t>\n"
                                   "  <t>0</t>\n"
                                   "</Lista>\n");
  elementoXml costruito = elementoXml::nuovaRadice("Lista");
  costruito.aggiungiFiglio("t").aggiungiTesto("").aggiungiTesto("seconda");
  costruito.aggiungiFiglio("t").aggiungiTesto("");
  std::vector<elementoXml> elementi;
  for (elementoXml e : r.figli("t")) elementi.push_back(e);
  for (elementoXml e : costruito.figli("t")) elementi.push_back(e);
  elementi.push_back(elementoXml());
  ASSERT_EQ(elementi.size(), 14u);
  for (size_t i = 0; i < elementi.size(); ++i) {
    std::string valore = "prima della lettura";
    const bool letto = elementi[i].leggiTesto(valore);
    EXPECT_EQ(letto, elementi[i].numeroTesti() > 0) << i;
    EXPECT_EQ(valore, letto ? elementi[i].testo() : "prima della lettura") << i;
  }
  std::string valore;
  EXPECT_TRUE(elementi[0].leggiTesto(valore));
  EXPECT_EQ(valore, "semplice");
  EXPECT_TRUE(elementi[5].leggiTesto(valore));
  EXPECT_EQ(valore, "primadopo");
  EXPECT_TRUE(elementi[7].leggiTesto(valore));
  EXPECT_EQ(valore, "<x>");
  EXPECT_TRUE(elementi[11].leggiTesto(valore));
  EXPECT_EQ(valore, "seconda");
  EXPECT_TRUE(elementi[12].leggiTesto(valore));
  EXPECT_EQ(valore, "");
}

TEST(FileXml, CodificheDelFile) {
  CartellaTemporanea t;
  // (bytes of the file, text of <v> in the code page)
  const std::vector<std::pair<std::string, std::string>> casi = {
      // Declared UTF-8.
      {"<?xml version=\"1.0\" "
       "encoding=\"UTF-8\"?><Lista><v>\xC3\xA8\xE2\x82\xAC\xE2\x80\x9C\xE2\x98\xBA</v></Lista>",
       "\xE8\x80\x93?"},
      // Byte-order mark, no declaration.
      {"\xEF\xBB\xBF<Lista><v>citt\xC3\xA0</v></Lista>", "citt\xE0"},
      // No declaration, single bytes.
      {"<Lista><v>citt\xE0 \x80</v></Lista>", "citt\xE0 \x80"},
      // Declared UTF-8 but single bytes: every byte kept.
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><Lista><v>citt\xE0</v></Lista>", "citt\xE0"},
      // Declared windows-1252: bytes as they are, even where they look like UTF-8.
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><Lista><v>\xC3\xA8</v></Lista>",
       "\xC3\xA8"},
      // UTF-16, little-endian with mark and big-endian without.
      {std::string("\xFF\xFE<\0L\0i\0s\0t\0a\0>\0<\0v\0>\0\xE8\0\xAC\x20<\0/\0v\0>\0<\0/"
                   "\0L\0i\0s\0t\0a\0>\0",
                   50),
       "\xE8\x80"},
      {std::string("\0<\0L\0i\0s\0t\0a\0>\0<\0v\0>\0\xE0\0<\0/\0v\0>\0<\0/\0L\0i\0s\0t\0a\0>", 46),
       "\xE0"},
  };
  for (const auto& c : casi) {
    try {
      EXPECT_EQ(leggiTesto(t, c.first).figlio("v").testo(), c.second) << c.first;
    } catch (const erroreFileXml&) {
      ADD_FAILURE() << "non letto: " << c.first;
    }
  }
  // A NUL byte never cuts a text short: the file is damaged.
  EXPECT_THROW(leggiTesto(t, std::string("<Lista><v>a\0b</v></Lista>", 25)), erroreFileXml);
}

TEST(FileXml, ElementiFigliEAttributi) {
  CartellaTemporanea t;
  elementoXml r = leggiTesto(t,
                             "<Lista><a n=\"0\"/><b/><a n=\"1\" n=\"dopo\"/><a n=\"2\">"
                             "<a n=\"interno\"/></a>  testo \r\n</Lista>");
  EXPECT_EQ(r.nome(), "Lista");
  EXPECT_EQ(r.numeroFigli(), 4);
  EXPECT_EQ(r.numeroFigli("a"), 3);
  EXPECT_EQ(r.numeroFigli("A"), 0);
  // In order, backwards and past the end.
  for (int i : {0, 1, 2, 1, 0, 2}) EXPECT_EQ(r.figlio("a", i).attributo("n"), std::to_string(i));
  EXPECT_TRUE(r.figlio("a", 3).vuoto());
  EXPECT_TRUE(r.figlio("a", -1).vuoto());
  EXPECT_EQ(r.figlio("b").nome(), "b");
  EXPECT_EQ(r.figlio("a").successivo("a").attributo("n"), "1");
  EXPECT_TRUE(r.figlio("a", 2).successivo("a").vuoto());

  std::vector<std::string> visti;
  for (elementoXml a : r.figli("a")) visti.push_back(a.attributo("n"));
  EXPECT_EQ(visti, (std::vector<std::string>{"0", "1", "2"}));
  std::vector<std::string> nomi;
  for (elementoXml e : r.figli()) nomi.push_back(e.nome());
  EXPECT_EQ(nomi, (std::vector<std::string>{"a", "b", "a", "a"}));

  // The first attribute of a name counts; a missing one is no value.
  const elementoXml a1 = r.figlio("a", 1);
  EXPECT_EQ(a1.attributo("n"), "1");
  EXPECT_EQ(a1.numeroAttributi(), 2);
  std::string valore = "prima";
  EXPECT_FALSE(a1.leggiAttributo("m", valore));
  EXPECT_EQ(valore, "prima");
  EXPECT_FALSE(a1.haAttributo("m"));
  EXPECT_EQ(a1.attributo("m"), "");
  EXPECT_EQ(r.testo(), "testo");

  // An empty handle answers everything with nothing.
  const elementoXml vuoto = r.figlio("manca");
  EXPECT_FALSE(vuoto);
  EXPECT_EQ(vuoto.numeroFigli(), 0);
  EXPECT_EQ(vuoto.numeroTesti(), 0);
  EXPECT_EQ(vuoto.nome(), "");
  EXPECT_TRUE(vuoto.figlio("a").vuoto());
  EXPECT_FALSE(vuoto.haAttributo("n"));
  EXPECT_TRUE(vuoto.figli().begin() == vuoto.figli().end());

  // A handle keeps its tree alive after the root's handle is gone.
  elementoXml interno;
  {
    const elementoXml radice = leggiTesto(t, "<Lista><a><b>dentro</b></a></Lista>");
    interno = radice.figlio("a");
  }
  EXPECT_EQ(interno.figlio("b").testo(), "dentro");
}

TEST(FileXml, CostruzioneInCoda) {
  elementoXml r = elementoXml::nuovaRadice("R");
  r.aggiungiFiglio("a").aggiungiAttributo("k", "1");
  EXPECT_EQ(r.figlio("a", 0).attributo("k"), "1");  // the index is remembered ...
  r.aggiungiFiglio("a").aggiungiAttributo("k", "2");
  r.aggiungiFiglio("b");
  r.aggiungiFiglio("a").aggiungiAttributo("k", "3").aggiungiAttributo("k", "doppio");
  EXPECT_EQ(r.figlio("a", 2).attributo("k"), "3");  // ... and stays right as the tree grows
  EXPECT_EQ(r.figlio("a", 1).attributo("k"), "2");
  EXPECT_EQ(testoXml(r),
            "<R>\n\t<a k=\"1\"/>\n\t<a k=\"2\"/>\n\t<b/>\n\t<a k=\"3\" k=\"doppio\"/>\n</R>\n");
  elementoXml nessuno;
  EXPECT_TRUE(nessuno.aggiungiFiglio("x").vuoto());
  EXPECT_FALSE(scriviFileXml("/non/esiste/affatto.xml", r));
}

TEST(FileXml, ScritturaFallitaLasciaIlFileIntero) {
  CartellaTemporanea t;
  const std::string percorso = t.scrivi("dati.xml", "vecchio contenuto");
  // The temporary file cannot be made.
  {
    TemporaneiRifiutati rifiutati{percorso};
    EXPECT_FALSE(scriviFileXml(percorso, alberoScritto()));
  }
  EXPECT_EQ(leggiTuttoIlFile(percorso), "vecchio contenuto");

  // The target is a folder: nothing is written over it.
  std::filesystem::create_directory(t / "cartella.xml");
  EXPECT_FALSE(scriviFileXml(t / "cartella.xml", alberoScritto()));
  EXPECT_TRUE(std::filesystem::is_directory(t / "cartella.xml"));

  // A write that fails part way (the system takes no file of more than 64
  // bytes) leaves no temporary file of its own behind.
  {
    rlimit prima;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
    rlimit piccolo = prima;
    piccolo.rlim_cur = 64;
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    const bool scritto = scriviFileXml(percorso, alberoScritto());
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, segnale);
    EXPECT_FALSE(scritto);
  }
  EXPECT_EQ(leggiTuttoIlFile(percorso), "vecchio contenuto");
  std::vector<std::string> nomi;
  for (const auto& voce : std::filesystem::directory_iterator(t.percorso())) nomi.push_back(voce.path().filename().string());
  std::sort(nomi.begin(), nomi.end());
  EXPECT_EQ(nomi, (std::vector<std::string>{"cartella.xml", "dati.xml"}));
}

// Both writers (the XML files and the plain ones: settings, lists, job
// orders, documents, the text files of the settings window) refuse a file
// read-only by its mode bits, whoever runs them, write through a symbolic
// link, and leave any other temporary file beside the target as it is.
TEST(FileXml, SolaLetturaCollegamentiETemporaneiAltrui) {
  namespace fs = std::filesystem;
  const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> scrittori = {
      {"xml", [](const std::string& p) { return scriviFileXml(p, alberoScritto()); }},
      {"testo", [](const std::string& p) { return scriviFileSostituendo(p, "nuovo\r\n"); }}};
  const fs::perms lettura = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const auto& [nome, scrivi] : scrittori) {
    SCOPED_TRACE(nome);
    CartellaTemporanea t;
    const std::string protetto = t.scrivi("protetto.xml", "vecchio");
    fs::permissions(protetto, lettura);
    EXPECT_TRUE(fileSolaLettura(protetto));
    EXPECT_FALSE(fileScrivibile(protetto));
    EXPECT_FALSE(scrivi(protetto));
    EXPECT_EQ(leggiTuttoIlFile(protetto), "vecchio");
    EXPECT_EQ(fs::status(protetto).permissions() & fs::perms::all, lettura);
    // Through a link the file it leads to is what is read-only.
    fs::create_symlink("protetto.xml", t / "versoProtetto.xml");
    EXPECT_TRUE(fileSolaLettura(t / "versoProtetto.xml"));
    EXPECT_FALSE(scrivi(t / "versoProtetto.xml"));
    EXPECT_EQ(leggiTuttoIlFile(protetto), "vecchio");

    // A chain of links, relative and absolute, to a file in another folder,
    // and a link to a file not there yet.
    const std::string vero = t.scrivi("altrove/vero.xml", "vecchio");
    fs::create_symlink(t / "altrove/vero.xml", t / "secondo.xml");
    fs::create_symlink("secondo.xml", t / "primo.xml");
    fs::create_symlink("altrove/nuovo.xml", t / "versoNuovo.xml");
    const std::string altrui = t.scrivi("altrove/.vero.xml.tmp", "di un altro");
    for (const char* l : {"primo.xml", "versoNuovo.xml"}) {
      EXPECT_FALSE(fileSolaLettura(t / l));
      EXPECT_TRUE(fileScrivibile(t / l));
      EXPECT_TRUE(scrivi(t / l)) << l;
      EXPECT_TRUE(fs::is_symlink(t / l)) << l;
    }
    EXPECT_EQ(fs::read_symlink(t / "primo.xml"), "secondo.xml");
    EXPECT_TRUE(fs::is_symlink(t / "secondo.xml"));
    EXPECT_EQ(leggiTuttoIlFile(vero), leggiTuttoIlFile(t / "altrove/nuovo.xml"));
    EXPECT_NE(leggiTuttoIlFile(vero), "vecchio");
    EXPECT_EQ(leggiTuttoIlFile(altrui), "di un altro");
    std::vector<std::string> nascosti;
    for (const auto& voce : fs::recursive_directory_iterator(t.percorso()))
      if (voce.path().filename().string()[0] == '.') nascosti.push_back(voce.path().filename().string());
    EXPECT_EQ(nascosti, std::vector<std::string>{".vero.xml.tmp"});

    // Links that lead round in a circle are no file to write.
    fs::create_symlink("giro2.xml", t / "giro1.xml");
    fs::create_symlink("giro1.xml", t / "giro2.xml");
    EXPECT_FALSE(scrivi(t / "giro1.xml"));
    EXPECT_TRUE(fs::is_symlink(t / "giro1.xml"));
  }
}

TEST(FileXml, FileGrandiEOstili) {
  const int livelli = 200000;
  std::string testo = "<Lista>";
  for (int i = 0; i < livelli; ++i) testo += "<a>";
  testo += "\xE9";
  for (int i = 0; i < livelli; ++i) testo += "</a>";
  testo += "</Lista>";
  CartellaTemporanea t;
  // Read as UTF-8 (no declaration, ASCII start), so the whole tree is walked
  // to bring its texts to the code page; the lone byte is kept.
  const elementoXml r = leggiTesto(t, testo);
  elementoXml e = r;
  for (int i = 0; i < livelli; ++i) e = e.figlio("a");
  EXPECT_EQ(e.testo(), "\xE9");

  // One text cut by very many comments is joined in one go.
  std::string pezzi = "<Lista>";
  for (int i = 0; i < livelli; ++i) pezzi += "a<!---->";
  pezzi += "</Lista>";
  EXPECT_EQ(leggiTesto(t, pezzi).testo(), std::string(livelli, 'a'));
}

namespace {

// One step of building a document: an element opened, an attribute, a text,
// an element closed.
struct passo {
  passo(char t, std::string n = {}, std::string v = {}) : tipo(t), nome(std::move(n)), valore(std::move(v)) {}
  char tipo;  // 'e', 'a', 't', 'c'
  std::string nome, valore;
};

// The same steps as a tree and straight through the writer.
elementoXml comeAlbero(const std::vector<passo>& passi) {
  elementoXml radice;
  std::vector<elementoXml> aperti;
  for (const passo& p : passi) {
    if (p.tipo == 'e') {
      aperti.push_back(aperti.empty() ? (radice = elementoXml::nuovaRadice(p.nome))
                                      : aperti.back().aggiungiFiglio(p.nome));
    } else if (p.tipo == 'a') {
      aperti.back().aggiungiAttributo(p.nome, p.valore);
    } else if (p.tipo == 't') {
      aperti.back().aggiungiTesto(p.valore);
    } else {
      aperti.pop_back();
    }
  }
  return radice;
}

void scriviPassi(scrittoreXml& x, const std::vector<passo>& passi) {
  for (const passo& p : passi) {
    if (p.tipo == 'e') x.apri(p.nome);
    else if (p.tipo == 'a') x.attributo(p.nome, p.valore);
    else if (p.tipo == 't') x.testo(p.valore);
    else x.chiudi();
  }
}

}  // namespace

TEST(FileXml, ScritturaDirettaComeLAlbero) {
  const std::string nul("a\0b", 3);
  const struct {
    std::vector<passo> passi;
    std::string atteso;
  } casi[] = {
      {{{'e', "R"}, {'c'}}, "<R/>\n"},
      {{{'e', "R"}, {'a', "a", "1"}, {'a', "b", ""}, {'c'}}, "<R a=\"1\" b=\"\"/>\n"},
      // An empty text is a content: the element is not closed by "/>".
      {{{'e', "R"}, {'t', "", ""}, {'c'}}, "<R></R>\n"},
      {{{'e', "R"}, {'e', "p"}, {'t', "", "x"}, {'c'}, {'e', "v"}, {'c'}, {'c'}},
       "<R>\n\t<p>x</p>\n\t<v/>\n</R>\n"},
      // A text followed by an element or by another text goes on its own line.
      {{{'e', "M"}, {'t', "", "uno"}, {'e', "e"}, {'c'}, {'t', "", "due"}, {'c'}},
       "<M>\n\tuno\n\t<e/>\n\tdue\n</M>\n"},
      {{{'e', "R"}, {'e', "a"}, {'a', "k", "v"}, {'t', "", "uno"}, {'t', "", "due"}, {'c'}, {'c'}},
       "<R>\n\t<a k=\"v\">\n\t\tuno\n\t\tdue\n\t</a>\n</R>\n"},
      {{{'e', "R"}, {'e', "a"}, {'t', "", "x"}, {'e', "b"}, {'t', "", "y"}, {'c'}, {'c'}, {'c'}},
       "<R>\n\t<a>\n\t\tx\n\t\t<b>y</b>\n\t</a>\n</R>\n"},
      // Every special byte, in attributes and texts; a NUL ends the text.
      {{{'e', "R"}, {'a', "v", "&<>\"'\r\nz"}, {'t', "", "<&>'\"\r\n"}, {'c'}},
       "<R v=\"&amp;&lt;&gt;&quot;&apos;&#13;\nz\">&lt;&amp;&gt;&apos;&quot;&#13;\n</R>\n"},
      {{{'e', "R"}, {'a', "v", nul}, {'t', "", nul}, {'c'}}, "<R v=\"a\">a</R>\n"},
      // Control characters XML forbids: a line break for a vertical tab or a
      // form feed, nothing for the others.
      {{{'e', "R"}, {'a', "v", "a\x01\vb\x1F"}, {'t', "", "Via\x0B" "Forl\xEC\x0C\x02" "1"}, {'c'}},
       "<R v=\"a\nb\">Via\nForl\xEC\n1</R>\n"},
      {{{'e', "R"}, {'t', "", "città 5€"}, {'c'}}, "<R>città 5€</R>\n"},
  };
  for (const auto& caso : casi) {
    scrittoreXml x;
    scriviPassi(x, caso.passi);
    EXPECT_EQ(x.testoScritto(), caso.atteso);
    EXPECT_EQ(testoXml(comeAlbero(caso.passi)), caso.atteso);
  }
  // Numbers as intToString writes them; elements left open are closed.
  scrittoreXml x;
  x.apri("R").apri("n").testo(-2147483647 - 1).chiudi().apri("m").testo(0);
  x.chiudiTutti();
  EXPECT_EQ(x.testoScritto(), "<R>\n\t<n>-2147483648</n>\n\t<m>0</m>\n</R>\n");
}

TEST(FileXml, NumeriDecimaliComeFloatToString) {
  std::vector<float> numeri = {0.0f,      -0.0f,     0.5f,       -0.5f,     0.0625f,   -0.0625f,
                               0.1f,      1.0f / 3,  68.0f,      1000.5f,   600.25f,   -12.75f,
                               99999.5f,  12345.25f, 12345.125f, 1234.0625f, 999999.0f, 999999.5f,
                               123456.5f, 1e6f,      1e7f,       16777216.0f, 1e-5f,    3e38f,
                               1.5e-45f,  1.0f / 0.0f, -1.0f / 0.0f};
  for (int i = -2000; i <= 2000; ++i) numeri.push_back(static_cast<float>(i) / 16 + 1000.0f * i);
  for (float n : numeri) {
    scrittoreXml x;
    x.apri("n").testo(n).chiudi();
    EXPECT_EQ(x.testoScritto(), "<n>" + floatToString(n) + "</n>\n") << n;
  }
}

TEST(FileXml, ScritturaDirettaInUnFileGrande) {
  // Far more than one block, with single texts and texts beside elements
  // falling across the block ends.
  std::vector<passo> passi = {{'e', "Lista"}, {'a', "versione", "3"}};
  for (int i = 0; i < 6000; ++i) {
    passi.push_back({'e', "voce"});
    passi.push_back({'a', "codice", "c&" + std::to_string(i)});
    passi.push_back({'t', "", std::string(static_cast<size_t>(i % 97), 'x') + "\n<y>"});
    if (i % 3 == 0) passi.push_back({'e', "sotto"});
    if (i % 3 == 0) passi.push_back({'c'});
    if (i % 5 == 0) passi.push_back({'t', "", "altro"});
    passi.push_back({'c'});
  }
  passi.push_back({'c'});
  const elementoXml albero = comeAlbero(passi);
  const std::string atteso = testoFileXml(albero);
  ASSERT_GT(atteso.size(), 4u << 16);
  ASSERT_EQ(atteso.compare(0, kProlog.size(), kProlog), 0);

  CartellaTemporanea t;
  ASSERT_TRUE(scriviFileXml(t / "diretto.xml", [&passi](scrittoreXml& x) { scriviPassi(x, passi); }));
  EXPECT_EQ(leggiTuttoIlFile(t / "diretto.xml"), atteso);
  ASSERT_TRUE(scriviFileXml(t / "albero.xml", albero));
  EXPECT_EQ(leggiTuttoIlFile(t / "albero.xml"), atteso);

  // A failed write leaves the old file as it was.
  TemporaneiRifiutati rifiutati{t / "diretto.xml"};
  EXPECT_FALSE(scriviFileXml(t / "diretto.xml", [](scrittoreXml& x) { x.apri("Lista"); }));
  EXPECT_EQ(leggiTuttoIlFile(t / "diretto.xml"), atteso);
}
