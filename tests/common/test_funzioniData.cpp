/*
 * Checks the date helpers of common/funzioni.h under one fixed time zone: writing a time value as
 * slashed or compact text, checking and reading such text, and adding months or years. The fixture
 * sets the zone once for the suite, so every expected local hour and daylight-saving case depends
 * on it. The value -1 means no date both going in and coming out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "common/funzioni.h"
#include "support/tempoLocale.h"

namespace {

class Date : public ::testing::Test {
 protected:
  // Runs once before the suite; tzset makes the new TZ take effect at once, so local conversions
  // here follow that zone and not the machine's.
  static void SetUpTestSuite() {
    setenv("TZ", "Europe/Rome", 1);
    tzset();
  }
};

std::tm parti(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

// Day, month, year, hour and minute of a time value in local time.
std::string completa(std::time_t t) {
  // 32 bytes hold the 16 characters of dd/mm/yyyy hh:mm and the terminator.
  char buf[32];
  std::tm tm = parti(t);
  std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M", &tm);
  return buf;
}

}  // namespace

// The first flag adds the time and the second pads with zeros, though the hour stays unpadded
// (9:07). The compact form always pads and gains seconds only when both flags are set.
TEST_F(Date, FormeDiScrittura) {
  const std::time_t t = locale(2024, 3, 5, 9, 7);
  EXPECT_EQ(formattaData(t, true, false), "5/3/2024 9:7");
  EXPECT_EQ(formattaData(t, true, true), "05/03/2024 9:07");
  EXPECT_EQ(formattaData(t, false, false), "5/3/2024");
  EXPECT_EQ(formattaData(t, false, true), "05/03/2024");
  EXPECT_EQ(formattaData(locale(2024, 12, 25, 23, 59), true, true), "25/12/2024 23:59");
  EXPECT_EQ(formattaDataFile(t, true, true), "05/03/2024 9:07");

  EXPECT_EQ(formattaDataCompatta(t, false, false), "20240305");
  EXPECT_EQ(formattaDataCompatta(t, true, false), "202403050907");
  EXPECT_EQ(formattaDataCompatta(t, true, true), "20240305090700");
  EXPECT_EQ(formattaDataCompatta(t, false, true), "20240305");

  for (bool a : {false, true})
    for (bool b : {false, true}) {
      EXPECT_EQ(formattaData(-1, a, b), "");
      EXPECT_EQ(formattaDataFile(-1, a, b), "");
      EXPECT_EQ(formattaDataCompatta(-1, a, b), "");
    }
}

// The slashed form accepts 31 February, an empty field and one trailing slash. It refuses month
// 13, day 0 or 32, years before 1900 and other separators.
TEST_F(Date, Controlli) {
  for (const char* s : {"1/1/1900", "31/2/2024", "1//1/2024", "1/1/2024/", "05/03/2024"})
    EXPECT_TRUE(isDataValida(s)) << s;
  for (const char* s : {"1/13/2024", "0/1/2024", "1/1/1899", "1/1", "1/1/2024/5", "32/1/2024",
                        "a/1/2024", "1/1/20x4", "", "1/1/-2024", "1.1.2024"})
    EXPECT_FALSE(isDataValida(s)) << s;

  for (const char* s : {"20240305", "19000101", "20240231"}) EXPECT_TRUE(isDataCompattaValida(s)) << s;
  for (const char* s : {"2024030", "2024-305", "202403050907", "18991231", "20241301", "20240300", ""})
    EXPECT_FALSE(isDataCompattaValida(s)) << s;
  // Text that does not pass the checks reads as -1.
  EXPECT_EQ(leggiDataCompatta("202403050907"), -1);
  EXPECT_EQ(leggiData("1/13/2024"), -1);
}

// A reference time supplies the time of day, so 14:35:12 on 20 January carries into 5 March,
// seconds included.
TEST_F(Date, LetturaAllOraDelGiorno) {
  const std::time_t ora = locale(2024, 1, 20, 14, 35, 12);
  EXPECT_EQ(completa(leggiData("5/3/2024", ora)), "05/03/2024 14:35");
  EXPECT_EQ(parti(leggiData("5/3/2024", ora)).tm_sec, 12);
  EXPECT_EQ(completa(leggiDataCompatta("20240305", ora)), "05/03/2024 14:35");
  // A day past the end of its month rolls over.
  EXPECT_EQ(completa(leggiData("31/2/2024", ora)), "02/03/2024 14:35");

  // Without a given time, the clock's time of day.
  const std::time_t prima = std::time(nullptr);
  // A round trip through the real clock keeps the date, and the time read lies within 5 seconds of
  // the clock's.
  const std::time_t letta = leggiData(formattaData(prima, false, true));
  EXPECT_EQ(formattaData(letta, false, true), formattaData(prima, false, true));
  EXPECT_LE(std::llabs(static_cast<long long>(letta - prima)), 5);
}

// Local wall time is kept across a daylight-saving change: 23:30 in January placed on 15 July
// stays 23:30 and does not move into the next day.
TEST_F(Date, OraLegaleDecisaDalGiornoLetto) {
  struct Caso {
    std::time_t ora;
    const char* testo;
    const char* compatta;
    const char* atteso;
  } casi[] = {
      // A summer day read in winter, late in the evening and just after midnight.
      {locale(2024, 1, 15, 23, 30), "15/7/2024", "20240715", "15/07/2024 23:30"},
      {locale(2024, 1, 15, 0, 30), "15/7/2024", "20240715", "15/07/2024 00:30"},
      // A winter day read in summer.
      {locale(2024, 7, 15, 0, 30), "15/1/2024", "20240115", "15/01/2024 00:30"},
      {locale(2024, 7, 15, 23, 30), "15/1/2024", "20240115", "15/01/2024 23:30"},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(completa(leggiData(c.testo, c.ora)), c.atteso) << c.testo;
    EXPECT_EQ(completa(leggiDataCompatta(c.compatta, c.ora)), c.atteso) << c.compatta;
  }
  // The hour that the spring change skips still gives that day.
  const std::time_t saltata = leggiData("31/3/2024", locale(2024, 1, 10, 2, 30));
  EXPECT_EQ(formattaData(saltata, false, true), "31/03/2024");
}

// Months add with the day clamped to the target month, so 31 January plus one is 29 February in
// 2024 and 28 in 2023. Years carry both ways, and 2100 is no leap year, so 31 December 2099 plus
// two months is 28 February.
TEST_F(Date, AggiuntaDiMesiEAnni) {
  struct Caso {
    std::time_t da;
    int mesi;
    const char* atteso;
  } casi[] = {
      {locale(2024, 1, 31, 10), 1, "29/02/2024"},  {locale(2023, 1, 31, 10), 1, "28/02/2023"},
      {locale(2024, 3, 31, 10), 1, "30/04/2024"},  {locale(2024, 3, 15, 10), -3, "15/12/2023"},
      {locale(2024, 3, 15, 10), 10, "15/01/2025"}, {locale(2024, 3, 15, 10), -15, "15/12/2022"},
      {locale(2024, 3, 15, 10), 9, "15/12/2024"},  {locale(2024, 3, 15, 10), 0, "15/03/2024"},
      {locale(2024, 3, 15, 10), -4, "15/11/2023"}, {locale(1999, 12, 31, 10), 2, "29/02/2000"}, {locale(2099, 12, 31, 10), 2, "28/02/2100"},
  };
  for (const auto& c : casi)
    EXPECT_EQ(formattaData(aggiungiMesi(c.da, c.mesi), false, true), c.atteso)
        << formattaData(c.da, false, true) << " + " << c.mesi;

  // Years add without clamping: 29 February 2024 plus one year rolls over to 1 March 2025.
  EXPECT_EQ(formattaData(aggiungiAnni(locale(2024, 2, 29, 10), 1), false, true), "01/03/2025");
  EXPECT_EQ(formattaData(aggiungiAnni(locale(2024, 7, 15, 10), -2), false, true), "15/07/2022");
  EXPECT_EQ(aggiungiMesi(-1, 3), -1);
  EXPECT_EQ(aggiungiAnni(-1, 3), -1);
  // Before 1900 there is no valid date to read back.
  EXPECT_EQ(aggiungiAnni(locale(1901, 1, 1, 10), -2), -1);
}
