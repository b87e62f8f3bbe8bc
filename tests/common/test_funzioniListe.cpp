/*
 * Checks list searches, rounding, version comparison, multiplicity specs and file helpers from
 * common/funzioni.h. The file tests work on real trees built in a temporary directory and compare
 * the full paths it yields.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "common/funzioni.h"
#include "support/cartellaTemporanea.h"

// Searches give the last match, so 3 in {3, 5, 3} is found at 2, and -1 when absent. Floats
// compare with ==, so NaN is never found. listaInTesto writes one "index: value" line per element.
TEST(Liste, RicercheEUltimoIndice) {
  EXPECT_EQ(indiceIntero(3, std::vector<int>{3, 5, 3}), 2);
  EXPECT_EQ(indiceIntero(4, std::vector<int>{3, 5, 3}), -1);
  EXPECT_EQ(indiceIntero(7u, std::vector<unsigned>{7, 7}), 1);
  EXPECT_TRUE(contieneIntero(5, std::vector<int>{3, 5}));
  EXPECT_FALSE(contieneIntero(2u, std::vector<unsigned>{}));
  EXPECT_FALSE(contieneFloat(std::nanf(""), std::vector<float>{std::nanf("")}));
  EXPECT_TRUE(contieneFloat(0.5f, std::vector<float>{0.5f}));
  EXPECT_EQ(indiceTesto("b", {"a", "b", "b"}), 2);
  EXPECT_FALSE(contieneTesto("B", {"a", "b"}));
  EXPECT_EQ(listaInTesto(std::vector<int>{}), "");
  EXPECT_EQ(listaInTesto(std::vector<float>{1.5f, 100}), "0: 1.5\n1: 100\n");
  EXPECT_EQ(listaInTesto(std::vector<std::string>{"x"}), "0: x\n");
}

// Halves round away from zero, 1.25 to 1.3 and -1.25 to -1.3.
TEST(Arrotondamenti, Tabella) {
  EXPECT_DOUBLE_EQ(arrotonda(1.25, 1), 1.3);
  EXPECT_DOUBLE_EQ(arrotonda(-1.25, 1), -1.3);
  EXPECT_EQ(arrotonda(0, 2), 0);
  // Never a negative zero.
  for (double x : {-0.3, -0.0, -0.004}) {
    double r = arrotonda(x, x == -0.004 ? 2 : 0);
    EXPECT_EQ(r, 0.0);
    EXPECT_FALSE(std::signbit(r)) << x;
  }
  // Integer rounding also rounds halves away from zero, and 3e9 saturates at the int maximum.
  EXPECT_EQ(arrotondaIntero(0.5f), 1);
  EXPECT_EQ(arrotondaIntero(-0.5f), -1);
  EXPECT_EQ(arrotondaIntero(0.49f), 0);
  EXPECT_EQ(arrotondaIntero(2.5f), 3);
  EXPECT_EQ(arrotondaIntero(-2.5f), -3);
  EXPECT_EQ(arrotondaIntero(3e9f), 2147483647);
  // Values from 1 up keep two decimals here (123.456 gives 123.46), while 0.012345 keeps three
  // digits after its leading zeros, 0.0123. 1e-12 falls to 0.
  EXPECT_DOUBLE_EQ(arrotondaCifreSignificative(123.456, 3), 123.46);
  EXPECT_DOUBLE_EQ(arrotondaCifreSignificative(1.0, 3), 1.0);
  EXPECT_DOUBLE_EQ(arrotondaCifreSignificative(1.00049, 3), 1.0);
  EXPECT_DOUBLE_EQ(arrotondaCifreSignificative(0.012345, 3), 0.0123);
  EXPECT_EQ(arrotondaCifreSignificative(1e-12, 3), 0);
  EXPECT_EQ(arrotondaCifreSignificative(0, 3), 0);
}

// Parts compare as numbers, so 1.8 is below 1.10. A differing part gives -1 or 1, and -2 appears
// where the part counts differ, as with "2" against "1.9". An empty or non-numeric part changes
// nothing here.
TEST(Versioni, Confronto) {
  const struct {
    const char* a;
    const char* b;
    int atteso;
  } casi[] = {{"1.8", "1.10", -1}, {"1.10", "1.9", 1}, {"2", "1.9", -2}, {"1..8", "1.8", 0},
              {"1.0", "1.0.0", -2}, {"", "", 0},     {"1.x", "1.0", 0}, {"2.0", "2.0", 0}};
  for (const auto& c : casi) EXPECT_EQ(confrontaVersioni(c.a, c.b), c.atteso) << c.a << " " << c.b;
}

// "?" allows 0 or 1, "+" one or more, "*" any count, "n" exactly n and "n+" at least n. Empty or
// unknown text allows nothing, and its minimum is 0, as for negatives.
TEST(Molteplicita, VerificaEMinimo) {
  const struct {
    int numero;
    const char* specifica;
    bool atteso;
  } casi[] = {{0, "?", true},  {2, "?", false}, {0, "+", false}, {3, "2+", true},
              {1, "2+", false}, {2, "2", true}, {0, "", false},  {5, "x", false},
              {0, "-", true},  {7, "*", true},  {1, "1", true},  {0, "0", true}};
  for (const auto& c : casi)
    EXPECT_EQ(verificaMolteplicita(c.numero, c.specifica), c.atteso) << c.numero << " " << c.specifica;
  const struct {
    const char* specifica;
    int minimo;
  } minimi[] = {{"*", 0}, {"?", 0}, {"0", 0}, {"+", 1}, {"3", 3}, {"3+", 3},
                {"", 0},  {"x", 0}, {"-2", 0}, {"-", 0}};
  for (const auto& m : minimi) EXPECT_EQ(minimoMolteplicita(m.specifica), m.minimo) << m.specifica;
}

// Extensions match case-sensitively after the last dot, and a name without a dot is taken whole.
// Hidden files and dot-directories are skipped. Results come sorted by path ignoring case and are
// appended to what the list holds; a missing folder adds nothing and still returns 0.
TEST(ElencaFile, AlberoConCartellaPuntoEstensioni) {
  CartellaTemporanea t;
  t.scrivi("b.ltsl", "");
  t.scrivi("a.b.dll", "");
  t.scrivi("A.DLL", "");
  t.scrivi("x", "");
  t.scrivi(".nascosto.dll", "");
  t.scrivi(".svn/c.dll", "");
  t.scrivi("sotto/d.dll", "");
  t.scrivi("sotto/profondo/e.dll", "");
  t.scrivi("Z.dll", "");

  std::vector<std::string> l;
  EXPECT_EQ(elencaFile(l, t.percorso(), "dll", true), 0);
  EXPECT_EQ(l, (std::vector<std::string>{t / "a.b.dll", t / "sotto/d.dll", t / "sotto/profondo/e.dll",
                                         t / "Z.dll"}));
  l.clear();
  EXPECT_EQ(elencaFile(l, t.percorso(), "x", true), 0);
  EXPECT_EQ(l, std::vector<std::string>{t / "x"});
  l.clear();
  EXPECT_EQ(elencaFile(l, t.percorso(), "dll", false), 0);
  EXPECT_EQ(l, (std::vector<std::string>{t / "a.b.dll", t / "Z.dll"}));
  l = {"prima"};
  EXPECT_EQ(elencaFile(l, t.percorso(), "*", false), 0);
  EXPECT_EQ(l, (std::vector<std::string>{"prima", t / "a.b.dll", t / "A.DLL", t / "b.ltsl", t / "x",
                                         t / "Z.dll"}));
  l = {"prima"};
  EXPECT_EQ(elencaFile(l, t / "manca", "*", true), 0);
  EXPECT_EQ(l, std::vector<std::string>{"prima"});
}

// A symbolic link to a directory is not descended into, so the file behind it is not listed.
TEST(ElencaFile, NonSegueCollegamentiACartelle) {
  CartellaTemporanea t, fuori;
  fuori.scrivi("f.dll", "");
  ASSERT_EQ(symlink(fuori.percorso().c_str(), (t / "link").c_str()), 0);
  std::vector<std::string> l;
  EXPECT_EQ(elencaFile(l, t.percorso(), "dll", true), 0);
  EXPECT_TRUE(l.empty());
}

// An existing file counts as readable whatever its bytes, NUL and CR included.
TEST(File, Leggibile) {
  CartellaTemporanea t;
  EXPECT_TRUE(isFileLeggibile(t.scrivi("src.bin", std::string("a\0\x80\r\n", 5))));
  EXPECT_FALSE(isFileLeggibile(t / "manca"));
}

// Only CR LF pairs become LF, and a lone CR stays. On failure the output is emptied before false
// is returned.
TEST(File, LeggiFileTesto) {
  CartellaTemporanea t;
  std::string testo = "x";
  EXPECT_TRUE(leggiFileTesto(t.scrivi("a.txt", "uno\r\ndue\rtre\n\r"), testo));
  EXPECT_EQ(testo, "uno\ndue\rtre\n\r");
  EXPECT_FALSE(leggiFileTesto(t / "manca", testo));
  EXPECT_EQ(testo, "");
}
