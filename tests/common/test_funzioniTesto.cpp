/*
 * Checks the text helpers of common/funzioni.h: numbers to text and back, amounts in hundredths,
 * angles, numeric checks, replacing, splitting, joining, case and loose comparison. Conversions
 * use a dot and six significant digits whatever the process locale. Reading takes the leading
 * number and gives 0 when there is none or it leaves the type's range. The widest test compares
 * stringToDouble bit for bit with std::from_chars over pseudo-random decimal texts.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "common/funzioni.h"

// Six significant digits with trailing zeros dropped, switching to an exponent below 1e-4 or from
// seven integer digits, as printf's %g does.
TEST(Conversioni, FloatToString) {
  const struct {
    float v;
    const char* atteso;
  } casi[] = {{0.1f, "0.1"},      {2.5f, "2.5"},       {100.0f, "100"},   {1234567.0f, "1.23457e+06"},
              {1e-5f, "1e-05"},   {0.0001f, "0.0001"}, {-3.75f, "-3.75"}, {123456.0f, "123456"},
              {0.0f, "0"},        {1.0f / 3, "0.333333"}};
  for (const auto& c : casi) EXPECT_EQ(floatToString(c.v), c.atteso) << c.v;
  EXPECT_EQ(doubleToString(1234567.0), "1.23457e+06");
  EXPECT_EQ(intToString(-42), "-42");
  EXPECT_EQ(intToString(std::numeric_limits<int>::min()), "-2147483648");
}

// Leading whitespace and one sign are skipped and reading stops at the first non-digit, so "0x1A"
// and "- 5" give 0. Values out of range clamp to the int limits.
TEST(Conversioni, StringToIntComeAtoiMaLimitato) {
  const struct {
    const char* testo;
    int atteso;
  } casi[] = {{"12abc", 12},           {"abc", 0},           {"  -7", -7},
              {"+5", 5},               {"", 0},              {"- 5", 0},
              {"0x1A", 0},             {"\t\n 33 4", 33},    {"99999999999", 2147483647},
              {"-99999999999", -2147483647 - 1},              {"-2147483648", -2147483647 - 1}};
  for (const auto& c : casi) EXPECT_EQ(stringToInt(c.testo), c.atteso) << c.testo;
}

// Only decimal forms are read: a comma ends the number, an "e" without digits is ignored, hex, inf
// and nan give 0, and 1e-400 underflows to 0.
TEST(Conversioni, StringToFloatSoloFormeDecimali) {
  const struct {
    const char* testo;
    float atteso;
  } casi[] = {{"3,5", 3.0f},  {"3.5", 3.5f},    {" -2.25x", -2.25f}, {"1e3", 1000.0f},
              {"1e", 1.0f},   {".5", 0.5f},     {"5.", 5.0f},        {"abc", 0.0f},
              {"0x10", 0.0f}, {"inf", 0.0f},    {"nan", 0.0f},       {"+1.5E-2", 0.015f},
              {"1e-400", 0.0f}, {"", 0.0f},
              // Beyond the range of the type: read as a text without a
              // number, never as infinity.
              {"1e400", 0.0f}, {"1e309", 0.0f}, {"-1e39", 0.0f}, {"1e39", 0.0f},
              {"3.4e38", 3.4e38f}};
  for (const auto& c : casi) EXPECT_FLOAT_EQ(stringToFloat(c.testo), c.atteso) << c.testo;
  // Doubles follow the same rule at their own limit, which 1e309 passes.
  EXPECT_EQ(stringToDouble("1e309"), 0.0);
  EXPECT_EQ(stringToDouble("-1e308"), -1e308);
}

// Every decimal text reads, bit for bit, as the full conversion reads it:
// texts of 1 to 19 digits with the point anywhere (or none), signs, leading
// zeros and exponents, from a fixed sequence of pseudo-random digits.
TEST(Conversioni, StringToDoubleComeLaConversioneCompleta) {
  // An xorshift64 generator with a fixed seed, so every run tests the same texts.
  std::uint64_t stato = 0x9e3779b97f4a7c15ULL;
  const auto prossimo = [&stato] {
    stato ^= stato << 13;
    stato ^= stato >> 7;
    stato ^= stato << 17;
    return stato;
  };
  for (int prova = 0; prova < 200000; ++prova) {
    // 1 to 19 digits. The point goes before any digit or after the last, and is left out in one of
    // the size + 2 choices.
    const int cifre = 1 + static_cast<int>(prossimo() % 19);
    std::string numero;
    for (int i = 0; i < cifre; ++i) numero += static_cast<char>('0' + prossimo() % 10);
    const size_t punto = prossimo() % (numero.size() + 2);
    if (punto <= numero.size()) numero.insert(punto, ".");
    if (numero == ".") numero = "0.";
    // One text in eight gets an exponent from -20 to 19.
    if (prossimo() % 8 == 0) numero += "e" + std::to_string(static_cast<int>(prossimo() % 40) - 20);
    double atteso = 0;
    std::from_chars(numero.data(), numero.data() + numero.size(), atteso, std::chars_format::general);
    const double letto = stringToDouble(numero);
    // memcmp compares the bits, so rounding must match to the last bit.
    ASSERT_EQ(std::memcmp(&letto, &atteso, sizeof letto), 0) << numero;
    // The negative form must be the exact negation, down to the sign of a zero.
    const double negativo = stringToDouble("-" + numero);
    ASSERT_EQ(negativo, -atteso) << numero;
    ASSERT_EQ(std::signbit(negativo), !std::signbit(atteso)) << numero;
    // The float read must equal the double result rounded to float.
    ASSERT_EQ(stringToFloat(numero), static_cast<float>(atteso)) << numero;
  }
}

TEST(Conversioni, OgniNumeroScrittoSiRilegge) {
  // What is not finite is written as what it would read back as.
  const double infinito = std::numeric_limits<double>::infinity();
  for (double v : {infinito, -infinito, std::nan("")}) {
    EXPECT_EQ(floatToString(static_cast<float>(v)), "0") << v;
    EXPECT_EQ(doubleToString(v), "0") << v;
  }
  // The largest and the smallest: their six digits read back, and stay.
  for (float v : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::denorm_min(), 1200.5f}) {
    // The largest float writes as 3.40282e+38, which lies below the maximum and so reads back
    // without overflowing.
    const float letto = stringToFloat(floatToString(v));
    EXPECT_NE(letto, 0.0f) << v;
    EXPECT_EQ(floatToString(letto), floatToString(v)) << v;
  }

  // An entry field takes a number only when a float holds it.
  const struct {
    const char* testo;
    bool accettato;
  } casi[] = {{"1200.5", true}, {"", true}, {"-", true}, {".", true}, {"1e5", false},
              {"340000000000000000000000000000000000000", true},
              {"350000000000000000000000000000000000000", false},
              {"-99999999999999999999999999999999999999999", false}};
  // Partial entries such as "", "-" and "." are accepted so typing can continue, and an exponent
  // is refused. Plain digits pass up to the float range: 3.4e38 is accepted and 3.5e38 is not.
  for (const auto& c : casi) EXPECT_EQ(isNumeroInIntervallo(c.testo), c.accettato) << c.testo;
}

// The locale name is copied because the next setlocale call may overwrite the returned string. It
// is restored at the end so later tests run under the old locale.
TEST(Conversioni, NessunaDipendenzaDalLocale) {
  const char* prima = std::setlocale(LC_ALL, nullptr);
  std::string salvato = prima ? prima : "C";
  const char* italiano = std::setlocale(LC_ALL, "it_IT.UTF-8");
  if (!italiano) italiano = std::setlocale(LC_ALL, "it_IT.utf8");
  if (!italiano) GTEST_SKIP() << "no Italian locale installed";
  // Under the Italian locale the runtime itself would read "3.5" as 3.
  EXPECT_EQ(std::atof("3.5"), 3.0);
  EXPECT_FLOAT_EQ(stringToFloat("3.5"), 3.5f);
  EXPECT_EQ(floatToString(3.5f), "3.5");
  EXPECT_EQ(floatToString(1234567.0f), "1.23457e+06");
  EXPECT_EQ(stringToInt("1234"), 1234);
  EXPECT_EQ(testoInCentesimi("12.34"), 1234);
  EXPECT_EQ(stringToDouble("0.125"), 0.125);
  std::setlocale(LC_ALL, salvato.c_str());
}

// Hundredths are written with two decimals and a minus for any negative amount, the int minimum
// included. Reading rounds the third decimal, so 12.345 gives 1235. The formatted amount uses a
// comma and ends with a space and a fixed symbol.
TEST(Conversioni, ImportiEAngoli) {
  EXPECT_EQ(centesimiInTesto(5), "0.05");
  EXPECT_EQ(centesimiInTesto(0), "0.00");
  EXPECT_EQ(centesimiInTesto(-1234), "-12.34");
  EXPECT_EQ(centesimiInTesto(-7), "-0.07");
  EXPECT_EQ(centesimiInTesto(std::numeric_limits<int>::min()), "-21474836.48");
  EXPECT_EQ(testoInCentesimi("12.345"), 1235);
  EXPECT_EQ(formattaImporto(123456), "1234,56 \x80");
  EXPECT_EQ(formattaImporto(-7), "-0,07 \x80");
  std::string t = "-0,00";
  // The minus goes only when the text is zero to the given two decimals; "-0,0" has one decimal
  // and keeps it.
  correggiMenoZero(t, 2);
  EXPECT_EQ(t, "0,00");
  t = "-0,0";
  correggiMenoZero(t, 2);
  EXPECT_EQ(t, "-0,0");
  // The angle is in radians, written as degrees and minutes. 0.5 is 28.648 degrees, so 28 and 38.9
  // minutes, rounded to 39. -0.5 takes the lower degree, -29, plus 21 positive minutes.
  EXPECT_EQ(angoloInTesto(0.5f), "28\xB0 39'");
  EXPECT_EQ(angoloInTesto(-0.5f), "-29\xB0 21'");
  EXPECT_EQ(angoloInTesto(0.0f), "0\xB0 0'");
}

// A number is digits with an optional leading minus and any dots, so "", "-" and "." pass. An
// integer further has no dot. Plus signs, spaces, exponents and commas fail both.
TEST(Test, NumeroEIntero) {
  const struct {
    const char* testo;
    bool numero;
    bool intero;
  } casi[] = {{"", true, true},        {"-", true, true},       {"-1.5", true, false},
              {"1-5", false, false},   {"1.2.3", true, false},  {".", true, false},
              {"1.0", true, false},    {"+1", false, false},    {" 1", false, false},
              {"12", true, true},      {"1e3", false, false},   {"3,5", false, false}};
  for (const auto& c : casi) {
    EXPECT_EQ(isNumero(c.testo), c.numero) << c.testo;
    EXPECT_EQ(isIntero(c.testo), c.intero) << c.testo;
  }
}

// Arguments are the replacement, the pattern, then the text. Inserted text is not scanned again,
// so replacing "a" with "aa" ends.
TEST(Testi, SostituisciTutto) {
  const struct {
    const char* sostituto;
    const char* modello;
    const char* testo;
    const char* atteso;
  } casi[] = {
      {"\xA7lb", "\n", "\nuno\ndue", "\xA7lbuno\xA7lb" "due"},
      {"\n", "\xA7lb", "\xA7lbuno", "\nuno"},
      {"**", "4", "4x4", "**x**"},
      {"aa", "a", "a", "aa"},
      {"x", "a", "", ""},
      {"", "\r", "a\r\nb\r", "a\nb"},
      {"_", " ", "due parole qui", "due_parole_qui"},
      {"x", "", "testo", "testo"},  // an empty pattern leaves the text alone
  };
  for (const auto& c : casi)
    EXPECT_EQ(sostituisciTutto(c.sostituto, c.modello, c.testo), c.atteso) << c.testo;
}

// Spaces, tabs, CR and LF go from both ends only, and inner runs stay.
TEST(Testi, EliminaSpaziEsterni) {
  std::string t = " \t\r\n ";
  eliminaSpaziEsterni(t);
  EXPECT_EQ(t, "");
  t = "  a  b \r\n";
  eliminaSpaziEsterni(t);
  EXPECT_EQ(t, "a  b");
}

// Each list starts filled to show that dividi replaces its content. With salta set, empty pieces
// are dropped and an empty text gives none; without it, an empty text gives one empty piece. A
// separator can be several bytes.
TEST(Testi, Dividi) {
  using V = std::vector<std::string>;
  const struct {
    const char* testo;
    const char* separatore;
    bool salta;
    V atteso;
  } casi[] = {
      {"a//b", "/", true, V{"a", "b"}},
      {"a//b", "/", false, V{"a", "", "b"}},
      {"a/", "/", true, V{"a"}},
      {"a/", "/", false, V{"a", ""}},
      {"", "/", true, V{}},
      {"", "/", false, V{""}},
      {"1..2", ".", true, V{"1", "2"}},
      {"1..2", ".", false, V{"1", "", "2"}},
      {"x\xA7lby\xA7lb", "\xA7lb", true, V{"x", "y"}},
      {"a\xA7" "c" "b", "\xA7" "c", true, V{"a", "b"}},
      {"intero", "", true, V{"intero"}},  // an empty separator gives the whole text
      {"", "", true, V{}},
  };
  for (const auto& c : casi) {
    V parti{"vecchio"};
    dividi(c.testo, parti, c.separatore, c.salta);
    EXPECT_EQ(parti, c.atteso) << c.testo << " / " << c.separatore;
  }
  // dividiCarattere follows the same rules with one character as separator.
  V parti{"vecchio"};
  dividiCarattere("", parti, '/', false);
  EXPECT_EQ(parti, V{""});
  dividiCarattere("", parti, '/', true);
  EXPECT_EQ(parti, V{});
  dividiCarattere("a\nb\n\nc", parti, '\n', true);
  EXPECT_EQ(parti, (V{"a", "b", "c"}));
}

// Joining replaces the output, and an empty list gives an empty text. Case changes touch only
// ASCII letters and leave bytes above 127 as they are.
TEST(Testi, UnisciEMaiuscolo) {
  std::string r = "vecchio";
  unisci(r, {}, ", ");
  EXPECT_EQ(r, "");
  unisci(r, {"a", "b", "c"}, ", ");
  EXPECT_EQ(r, "a, b, c");
  unisciCarattere(r, {"a", "b"}, '/');
  EXPECT_EQ(r, "a/b");
  EXPECT_EQ(maiuscolo("abc \xE0z"), "ABC \xE0Z");
  EXPECT_EQ(minuscolo("ABC \xC0Z"), "abc \xC0z");
}

// The result is 1 when the texts match, ignoring case, punctuation and the folded letters. It is 0
// when the first is a leading part of the second, empty text included, and -1 otherwise. The flag
// also makes spaces ignored.
TEST(Testi, ConfrontaSenzaAccenti) {
  const struct {
    const char* a;
    const char* b;
    bool spazi;
    int atteso;
  } casi[] = {
      {"\xC9lite", "ELITE", true, 1},
      {"porta", "portafinestra", true, 0},
      {"porta finestra", "portafinestra", false, -1},
      {"porta finestra", "portafinestra", true, 1},
      {"Citt\xE0", "CITTA", true, 1},
      {"l'anta.", "LANTA", true, 1},
      {"\xD4", "O", true, -1},  // not among the folded letters
      {"", "abc", true, 0},
      {"abc", "xyz", true, -1},
  };
  for (const auto& c : casi)
    EXPECT_EQ(confrontaSenzaAccenti(c.a, c.b, c.spazi), c.atteso) << c.a << " ~ " << c.b;
}

// s is read backwards from index n - 1 against t from its start, and a null s or a zero n gives
// false.
TEST(Testi, ConfrontaDalFondo) {
  EXPECT_FALSE(confrontaDalFondo("abc", 0, "cba"));
  EXPECT_FALSE(confrontaDalFondo(nullptr, 0, "x"));
  EXPECT_TRUE(confrontaDalFondo("cba", 3, "abc"));
  EXPECT_TRUE(confrontaDalFondo("cbx", 3, "abc"));  // t[0] is below the last character
  EXPECT_FALSE(confrontaDalFondo("cbx", 3, "zbc"));
  EXPECT_FALSE(confrontaDalFondo("cba", 3, "axc"));
  // A text longer than the characters: the rest compares with the last one.
  EXPECT_TRUE(confrontaDalFondo("ba", 2, "aab"));
  EXPECT_FALSE(confrontaDalFondo("ba", 2, "bab"));
}
