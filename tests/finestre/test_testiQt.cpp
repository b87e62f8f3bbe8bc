#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/testiQt.h"

using piattaforma::cp;
using piattaforma::qs;

TEST(TestiQt, Cp1252EQString) {
  // The euro sign, an a-grave and a curly quote keep their meaning.
  const QString q = qs("1 \x80 Citt\xE0 \x93x\x94");
  EXPECT_EQ(q, QString::fromUtf8("1 \xE2\x82\xAC Citt\xC3\xA0 \xE2\x80\x9Cx\xE2\x80\x9D"));
  EXPECT_EQ(cp(q), "1 \x80 Citt\xE0 \x93x\x94");
  std::string tutti;
  for (int c = 1; c < 256; ++c) tutti += static_cast<char>(c);
  EXPECT_EQ(cp(qs(tutti)), tutti);
  EXPECT_EQ(cp(QString::fromUtf8("\xE4\xB8\xAD")), "?");
  // An accent after its letter is the letter with it.
  EXPECT_EQ(cp(QString::fromUtf16(u"Citta\u0300 E\u0301")), "Citt\xE0 \xC9");
}

// A text the code page holds whole comes back converted; one it cannot hold
// does not, and its letters are named once each in the order they come, a
// letter beyond the first 65536 as one letter, a lone half of a pair as the
// replacement sign.
TEST(TestiQt, CpSenzaPerdite) {
  const struct {
    QString testo;
    bool tenuto;
    std::string atteso;  // the text, or the letters named
  } casi[] = {
      {QString::fromUtf16(u"Città € ?"), true, "Citt\xE0 \x80 ?"},
      {QString::fromUtf16(u"Citta\u0300, perche\u0301"), true, "Citt\xE0, perch\xE9"},
      {QString::fromUtf16(u"q\u0301"), false, "U+0301"},
      {QString(), true, ""},
      {QString::fromUtf16(u"Łódź ź Ł"), false, "U+0141, U+017A"},
      {QString::fromUtf16(u"ș ț ă ș"), false, "U+0219, U+021B, U+0103"},
      {QString::fromUtf16(u"a \U0001F600 b"), false, "U+1F600"},
      {QString(QChar(0xD83D)) + "x", false, "U+FFFD"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.testo.toStdString());
    std::string risultato = "prima";
    std::string lettere;
    EXPECT_EQ(piattaforma::cpSenzaPerdite(c.testo, risultato, lettere), c.tenuto);
    EXPECT_EQ(c.tenuto ? risultato : lettere, c.atteso);
    EXPECT_EQ(c.tenuto ? lettere : risultato, c.tenuto ? "" : "prima");
  }
}

// The nearest text the code page holds: a space for a space of another kind,
// "-" for a dash or minus, nothing for an invisible sign or a lone accent, the
// letter without the accent the code page lacks (keeping one it holds), and
// nothing for a letter with no near form; each letter named once with its
// places, counted in the composed text.
TEST(TestiQt, TestoPiuVicino) {
  using piattaforma::GenereLettera;
  std::vector<piattaforma::LetteraNonTenuta> lettere;
  EXPECT_EQ(piattaforma::testoPiuVicino(QString::fromUtf16(u"Città"), lettere), "Citt\xE0");
  EXPECT_TRUE(lettere.empty());
  const QString testo =
      QString::fromUtf16(u"a\u0300\u200Bb\u202Fc\u2212d\u2011ź\uFB01ǘắŁ\u4E2Dq\u0301\u2028\U0001F600\u200B");
  EXPECT_EQ(piattaforma::testoPiuVicino(testo, lettere), "\xE0" "b c-d-zfi\xFC" "aLq ");
  const struct {
    char32_t codice;
    GenereLettera genere;
    std::vector<int> posti;
    std::string inVece;
  } attese[] = {
      {0x200B, GenereLettera::Invisibile, {2, 19}, ""}, {0x202F, GenereLettera::Spazio, {4}, " "},
      {0x2212, GenereLettera::Trattino, {6}, "-"},      {0x2011, GenereLettera::Trattino, {8}, "-"},
      {0x017A, GenereLettera::Lettera, {9}, "z"},       {0xFB01, GenereLettera::Lettera, {10}, "fi"},
      {0x01D8, GenereLettera::Lettera, {11}, "\xFC"},   {0x1EAF, GenereLettera::Lettera, {12}, "a"},
      {0x0141, GenereLettera::Lettera, {13}, "L"},      {0x4E2D, GenereLettera::Altra, {14}, ""},
      {0x0301, GenereLettera::Accento, {16}, ""},       {0x2028, GenereLettera::ACapo, {17}, " "},
      {0x1F600, GenereLettera::Altra, {18}, ""},
  };
  ASSERT_EQ(lettere.size(), std::size(attese));
  for (size_t i = 0; i < lettere.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lettere[i].codice, attese[i].codice);
    EXPECT_EQ(lettere[i].genere, attese[i].genere);
    EXPECT_EQ(lettere[i].posti, attese[i].posti);
    EXPECT_EQ(lettere[i].inVece, attese[i].inVece);
  }
}
