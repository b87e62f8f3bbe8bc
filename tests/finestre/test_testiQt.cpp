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
