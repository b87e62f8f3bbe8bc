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

// A text the files hold whole comes back converted; one they cannot hold
// does not, and leaves the result as it was: a letter the code page lacks, a
// letter beyond the first 65536, a lone half of a pair (the replacement sign),
// and a control character XML forbids, though the code page has it.
TEST(TestiQt, CpSenzaPerdite) {
  const struct {
    QString testo;
    const char* atteso;  // null when the files cannot hold it
  } casi[] = {
      {QString::fromUtf16(u"Città € ?"), "Citt\xE0 \x80 ?"},
      {QString::fromUtf16(u"Citta\u0300, perche\u0301"), "Citt\xE0, perch\xE9"},
      {QString::fromUtf16(u"q\u0301"), nullptr},
      {QString(), ""},
      {QString::fromUtf16(u"Łódź ź Ł"), nullptr},
      {QString::fromUtf16(u"ș ț ă ș"), nullptr},
      {QString::fromUtf16(u"a \U0001F600 b"), nullptr},
      {QString(QChar(0xD83D)) + "x", nullptr},
      {QString::fromUtf16(u"Rossi\tSerramenti\r\nVia Roma\u00A0"), "Rossi\tSerramenti\r\nVia Roma\xA0"},
      {QString::fromUtf16(u"Via Roma\u000BForl\u00EC"), nullptr},
      {QString::fromUtf16(u"Via Roma\u000C"), nullptr},
      {QString::fromUtf16(u"a\u0001b"), nullptr},
      {QString::fromUtf16(u"a\u001Fb"), nullptr},
      {QString::fromUtf16(u"a\uFFFEb"), nullptr},
      {QString::fromUtf16(u"a\uFFFF"), nullptr},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.testo.toStdString());
    std::string risultato = "prima";
    EXPECT_EQ(piattaforma::cpSenzaPerdite(c.testo, risultato), c.atteso != nullptr);
    EXPECT_EQ(risultato, c.atteso ? c.atteso : "prima");
  }
}

// The nearest text the code page holds: a no-break space for a narrow one,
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
  // The separator's space goes with the unknown letter after it at the end.
  EXPECT_EQ(piattaforma::testoPiuVicino(testo, lettere), "\xE0" "b\xA0" "c-d-zfi\xFC" "aLq");
  const struct {
    char32_t codice;
    GenereLettera genere;
    std::vector<int> posti;
    std::string inVece;
  } attese[] = {
      {0x200B, GenereLettera::Invisibile, {2, 19}, ""}, {0x202F, GenereLettera::Spazio, {4}, "\xA0"},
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

// A look-alike becomes the code page's sign of the same meaning, not nothing;
// a letter left out leaves no blank astray at either end of the text, nor a
// doubled one between two words. A proposal that leaves out a letter the user
// sees says so.
TEST(TestiQt, TestoPiuVicinoSegniSimiliEBianchi) {
  const struct {
    const char16_t* testo;
    const char* vicino;
    bool perde;  // leaves out a letter the user sees
  } casi[] = {
      {u"5 \u03BCm", "5 \xB5m", false},
      {u"1\u20442 e 3\u22154", "1/2 e 3/4", false},
      {u"2\u2032 3\u2033", "2' 3\"", false},
      {u"l\u02BCacqua, Hawai\u02BBi", "l'acqua, Hawai'i", false},
      {u"Tel.\u202F0541 \u2014 1\u2007000", "Tel.\xA0" "0541 \x97 1\xA0" "000", false},
      {u"a\u2009b\u2002c", "a b c", false},
      {u"12\u2010B 12\u2011C 1\u20245", "12-B 12-C 1.5", false},
      {u"W/(m\u00B2\u22C5K) 10\u22361 2\u2A2F3", "W/(m\xB2\xB7K) 10:1 2\xD7" "3", false},
      {u"\u0141\u00F3d\u017A \u03A9", "L\xF3" "dz", true},
      {u"\u03A9 \u03A9 Roma", "Roma", true},
      {u"Via \u03A9 Roma", "Via Roma", true},
      {u"Via\u03A9 Roma", "Via Roma", true},
      {u"Via \u03A9\u4E2D  Roma", "Via Roma", true},
      {u"\u4E2D", "", true},
      {u"Roma q\u0301", "Roma q", true},
      // Only a letter left out moves a blank: the user's own stay.
      {u" Roma\u200B ", " Roma ", false},
      {u"Rossi\u0001 Mario\u001F", "Rossi Mario", false},
  };
  for (const auto& c : casi) {
    const QString testo = QString::fromUtf16(c.testo);
    SCOPED_TRACE(testo.toStdString());
    std::vector<piattaforma::LetteraNonTenuta> lettere;
    EXPECT_EQ(piattaforma::testoPiuVicino(testo, lettere), c.vicino);
    EXPECT_EQ(piattaforma::perdeLettereVisibili(lettere), c.perde);
  }
  std::vector<piattaforma::LetteraNonTenuta> lettere;
  piattaforma::testoPiuVicino(QString::fromUtf16(u"a\u0001b\u000B"), lettere);
  ASSERT_EQ(lettere.size(), 2u);
  EXPECT_EQ(lettere[0].genere, piattaforma::GenereLettera::Controllo);
  EXPECT_EQ(lettere[1].posti, std::vector<int>{4});
}
