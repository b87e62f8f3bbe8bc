/*
 * Tests the platform layer: joining and splitting paths, converting text between Windows-1252 and
 * UTF-8, decoding single UTF-8 sequences, listing folders, finding the executable and local data
 * folders, and choosing a dialog's starting folder. Folder tests work inside CartellaTemporanea
 * folders. The data folder test changes XDG_DATA_HOME and puts back its old value or absence. The
 * dialog test calls impostaDialoghi(nullptr) first, to start from no remembered choices.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/cartelle.h"
#include "platform/dialoghi.h"
#include "platform/percorsi.h"
#include "platform/testo.h"
#include "support/cartellaTemporanea.h"

using namespace piattaforma;

TEST(Percorsi, UnisciUsaUnSoloSeparatore) {
  struct Caso {
    const char* a;
    const char* b;
    const char* atteso;
  } casi[] = {
      {"/dati", "legni", "/dati/legni"},     {"/dati/", "legni", "/dati/legni"},
      {"/dati//", "/legni", "/dati/legni"},  {"", "legni", "legni"},
      {"/dati", "", "/dati"},                {"/", "x", "/x"},
  };
  // Trailing separators of the first part and leading ones of the second collapse into one; an
  // empty part yields the other part unchanged.
  for (const auto& c : casi) EXPECT_EQ(unisciPercorso(c.a, c.b), c.atteso) << c.a << " + " << c.b;
  EXPECT_EQ(unisciPercorso("/a", "b", "c.xtsl"), "/a/b/c.xtsl");
}

TEST(Percorsi, FormaWindowsCartellaENome) {
  // Backslashes become slashes; cartellaDi gives "" for a bare name and keeps "/" for a name at
  // the root.
  EXPECT_EQ(percorsoNativo("dll\\moduliAggiuntivi"), "dll/moduliAggiuntivi");
  EXPECT_EQ(cartellaDi("/a/b/c.tsl"), "/a/b");
  EXPECT_EQ(cartellaDi("c.tsl"), "");
  EXPECT_EQ(cartellaDi("/c.tsl"), "/");
  EXPECT_EQ(nomeDi("/a/b/c.tsl"), "c.tsl");
  EXPECT_EQ(nomeDi("c.tsl"), "c.tsl");
}

TEST(Testo, Cp1252EUtf8) {
  // "Città" with the Windows-1252 a-grave, the euro sign and a quote mark.
  const std::string cp = "Citt\xE0 \x80 \x93x\x94";
  const std::string utf8 = cp1252InUtf8(cp);
  // Each byte from 0x80 up becomes a multi-byte UTF-8 sequence, and converting back gives the
  // exact input.
  EXPECT_EQ(utf8, "Citt\xC3\xA0 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
  EXPECT_EQ(utf8InCp1252(utf8), cp);
  // Every byte survives the round trip, the undefined ones included.
  std::string tutti;
  // Byte 0 is left out; every value from 1 to 255 must come back unchanged.
  for (int c = 1; c < 256; ++c) tutti += static_cast<char>(c);
  EXPECT_EQ(utf8InCp1252(cp1252InUtf8(tutti)), tutti);
  // What the code page lacks, and broken UTF-8, become "?".
  EXPECT_EQ(utf8InCp1252("\xE4\xB8\xAD"), "?");  // a CJK ideograph
  // A sequence cut short by the end gives one "?", while the overlong form gives one "?" per byte.
  EXPECT_EQ(utf8InCp1252("a\xC3"), "a?");
  EXPECT_EQ(utf8InCp1252("\xC0\xAF"), "??");     // overlong form
}

TEST(Testo, SequenzaUtf8) {
  const struct {
    const char* byte;
    size_t n;
    int lunghezza;
    char32_t cp;
  } casi[] = {
      {"A", 1, 1, U'A'},
      {"\xC3\xA0", 2, 2, 0xE0},
      {"\xF0\x9F\x98\x80", 4, 4, 0x1F600},
      {"\xE2\x82", 2, -1, 0},          // cut by the end of the bytes
      {"\xC0\xAF", 2, 0, 0},           // overlong form
      {"\xED\xA0\x80", 3, 0, 0},       // surrogate
      {"\xF4\x90\x80\x80", 4, 0, 0},   // beyond U+10FFFF
      {"\x80", 1, 0, 0},
  };
  for (const auto& c : casi) {
    char32_t cp = 0;
    // The result is the number of bytes used, with cp set; -1 when the bytes end inside a
    // sequence; 0 when the sequence is invalid. cp is checked only on success.
    EXPECT_EQ(sequenzaUtf8(reinterpret_cast<const unsigned char*>(c.byte), c.n, cp), c.lunghezza) << c.byte;
    if (c.lunghezza > 0) {
      EXPECT_EQ(cp, c.cp) << c.byte;
    }
  }
  char utf8[4];
  char* fine = utf8;
  // aggiungiUtf8 writes at fine and advances it, so the range from utf8 to fine is exactly what it
  // wrote.
  aggiungiUtf8(fine, 0x1F600);
  EXPECT_EQ(std::string(utf8, fine), "\xF0\x9F\x98\x80");
}

TEST(Testo, TabellaAlta) {
  EXPECT_EQ(unicodeDaCp1252(0x80), U'\u20ac');
  EXPECT_EQ(unicodeDaCp1252(0x9F), U'\u0178');
  // A byte with no entry in the high table maps to the code point of the same value, as 0xE0 does
  // too.
  EXPECT_EQ(unicodeDaCp1252(0x81), char32_t(0x81));
  EXPECT_EQ(unicodeDaCp1252(0xE0), char32_t(0xE0));
  unsigned char c = 0;
  EXPECT_TRUE(cp1252DaUnicode(U'\u2122', c));
  EXPECT_EQ(c, 0x99);
  // cp1252DaUnicode returns false for a character the code page lacks.
  EXPECT_FALSE(cp1252DaUnicode(U'\u4e2d', c));
}

TEST(Cartelle, OrdineSenzaMaiuscoleENessunCollegamentoSeguito) {
  CartellaTemporanea t;
  t.scrivi("b.txt", "");
  t.scrivi("A.txt", "");
  t.scrivi("a.txt", "");
  t.scrivi("C/x", "");
  CartellaTemporanea fuori;
  fuori.scrivi("segreto.txt", "");
  ASSERT_EQ(symlink(fuori.percorso().c_str(), (t / "link").c_str()), 0);

  std::vector<VoceCartella> voci;
  ASSERT_TRUE(elencaCartella(t.percorso(), voci));
  std::vector<std::string> nomi;
  for (const auto& v : voci) nomi.push_back(v.nome);
  // Names sort without regard to case, with A.txt before a.txt. The link to a folder is reported
  // as a link and not as a folder, so a walk over these entries does not enter fuori.
  EXPECT_EQ(nomi, (std::vector<std::string>{"A.txt", "a.txt", "b.txt", "C", "link"}));
  EXPECT_TRUE(voci[3].cartella);
  EXPECT_FALSE(voci[4].cartella);
  EXPECT_TRUE(voci[4].collegamento);
}

TEST(Cartelle, NomiInCp1252) {
  CartellaTemporanea t;
  t.scrivi(u8"Citt\u00e0.tsl", "x");
  std::vector<VoceCartella> voci;
  ASSERT_TRUE(elencaCartella(t.percorso(), voci));
  ASSERT_EQ(voci.size(), 1u);
  // Names come back in Windows-1252; percorsoDiSistema turns such a path back into the name stored
  // on disk.
  EXPECT_EQ(voci[0].nome, "Citt\xE0.tsl");
  EXPECT_TRUE(std::filesystem::exists(percorsoDiSistema(unisciPercorso(t.percorso(), voci[0].nome))));
}

TEST(Cartelle, CartellaMancante) {
  std::vector<VoceCartella> voci{{"x", false, false}};
  // A failed listing also empties voci, so no stale entry is left.
  EXPECT_FALSE(elencaCartella("/non/esiste/proprio", voci));
  EXPECT_TRUE(voci.empty());
}

TEST(Cartelle, EseguibileDatiLocaliVersione) {
  const std::string cartella = cartellaEseguibile();
  ASSERT_FALSE(cartella.empty());
  EXPECT_TRUE(std::filesystem::is_directory(cartella));
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
  ASSERT_GT(n, 0);
  // The executable's folder joined with its own name must give the path /proc/self/exe points to.
  EXPECT_EQ(unisciPercorso(cartella, nomeDi(std::string(buf, n))), std::string(buf, n));

  const char* vecchioXdg = std::getenv("XDG_DATA_HOME");
  std::string salvato = vecchioXdg ? vecchioXdg : "";
  CartellaTemporanea t;
  setenv("XDG_DATA_HOME", (t / "nuova/share").c_str(), 1);
  // The folder named by XDG_DATA_HOME is returned and created, with its missing parents.
  EXPECT_EQ(cartellaDatiLocali(), t / "nuova/share");
  EXPECT_TRUE(std::filesystem::is_directory(t / "nuova/share"));
  // A folder the code page cannot name ("Łódź") is neither given nor made,
  // under its name or with those letters made "?".
  const std::string lodz = t / "\xC5\x81\xC3\xB3""d\xC5\xBA/x";
  setenv("XDG_DATA_HOME", lodz.c_str(), 1);
  EXPECT_EQ(cartellaDatiLocali(), "");
  // The system-form lookup still returns the path as given.
  EXPECT_EQ(cartellaDatiLocaliDiSistema(), lodz);
  size_t voci = 0;
  // Counts the entries of t other than nuova, showing that nothing was created for the path the
  // code page cannot name.
  for (const auto& e : std::filesystem::directory_iterator(t.percorso())) voci += e.path().filename() != "nuova";
  EXPECT_EQ(voci, 0u);
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home) {
    // With XDG_DATA_HOME unset, the fallback is $HOME/.local/share.
    EXPECT_EQ(cartellaDatiLocaliSenzaCrearla(), std::string(home) + "/.local/share");
  }
  if (vecchioXdg) setenv("XDG_DATA_HOME", salvato.c_str(), 1);

  EXPECT_EQ(versioneWindowsMaggiore(), 6);
}

TEST(CartelleDeiDialoghi, UltimaUsataPoiDocumentiPoiCasa) {
  using piattaforma::TipoDialogo;
  CartellaTemporanea t;
  const std::string documenti = t / "Documenti", casa = t / "casa", lavori = t / "lavori";
  std::filesystem::create_directories(casa);
  std::filesystem::create_directories(lavori + "/vecchi");
  piattaforma::impostaDialoghi(nullptr);  // a new session
  // The documents and home folders are passed as arguments, so the test controls both.
  auto partenza = [&](TipoDialogo tipo) { return piattaforma::cartellaDiPartenza(tipo, documenti, casa); };

  // No documents folder yet: home; then the documents folder.
  EXPECT_EQ(partenza(TipoDialogo::Commesse), casa);
  std::filesystem::create_directories(documenti);
  EXPECT_EQ(partenza(TipoDialogo::Commesse), documenti);
  // A cancelled dialog remembers nothing; a chosen file its folder, for its
  // own kind only; a chosen folder itself.
  piattaforma::ricordaScelta(TipoDialogo::Commesse, "", false);
  EXPECT_EQ(partenza(TipoDialogo::Commesse), documenti);
  piattaforma::ricordaScelta(TipoDialogo::Commesse, lavori + "/Rossi.tsl", false);
  // true marks the path as a chosen folder, remembered as it is; false marks a file, whose folder
  // is remembered.
  piattaforma::ricordaScelta(TipoDialogo::CartellaDati, lavori + "/vecchi", true);
  EXPECT_EQ(partenza(TipoDialogo::Commesse), lavori);
  EXPECT_EQ(partenza(TipoDialogo::CartellaDati), lavori + "/vecchi");
  EXPECT_EQ(partenza(TipoDialogo::Immagini), documenti);
  // A remembered folder that is gone gives way to the documents folder.
  std::filesystem::remove(lavori + "/vecchi");
  EXPECT_EQ(partenza(TipoDialogo::CartellaDati), documenti);
  // Installing the dialogs starts a new session.
  piattaforma::impostaDialoghi(nullptr);
  EXPECT_EQ(partenza(TipoDialogo::Commesse), documenti);
}
