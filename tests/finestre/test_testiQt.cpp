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
