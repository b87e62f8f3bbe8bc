/*
 * Converts between local calendar dates and time values, in a display form D/M/YYYY and a compact
 * form YYYYMMDD. Both readers take one path: the text is split into day, month and year, checked
 * against the same limits, and handed to giornoAllOra, which borrows the time of day from a given
 * moment and lets mktime build the value. The month and year shifts start from the other end: they
 * format the time as padded display text, take its three numbers back, adjust and clamp them, and
 * rebuild the value through leggiData, so their result carries the clock's current time of day.
 */
#include "common/funzioniData.h"

#include <cmath>
#include <vector>

#include "common/funzioniTesto.h"

namespace {

// Pads only 0 to 9; a negative number keeps its sign and gets no padding.
std::string dueCifre(int n) {
  std::string s = intToString(n);
  return (n >= 0 && n < 10) ? "0" + s : s;
}

bool oraLocale(std::time_t t, std::tm& tm) { return localtime_r(&t, &tm) != nullptr; }

bool limitiValidi(int giorno, int mese, int anno) {
  return giorno >= 1 && giorno <= 31 && mese >= 1 && mese <= 12 && anno >= 1900;
}

bool partiData(const std::string& testo, int& giorno, int& mese, int& anno) {
  std::vector<std::string> parti;
  // Empty parts are skipped, so "1//2/2020" still gives three parts.
  dividiCarattere(testo, parti, '/', true);
  if (parti.size() != 3) return false;
  for (const auto& p : parti)
    if (!isIntero(p)) return false;
  giorno = stringToInt(parti[0]);
  mese = stringToInt(parti[1]);
  anno = stringToInt(parti[2]);
  return limitiValidi(giorno, mese, anno);
}

bool partiDataCompatta(const std::string& testo, int& giorno, int& mese, int& anno) {
  // Fixed positions: "20240315" gives year 2024, month 03, day 15.
  if (testo.size() != 8 || !isIntero(testo)) return false;
  anno = stringToInt(testo.substr(0, 4));
  mese = stringToInt(testo.substr(4, 2));
  giorno = stringToInt(testo.substr(6, 2));
  return limitiValidi(giorno, mese, anno);
}

// The given day at the time of day of `ora`. Whether daylight saving is in
// force is settled for the day itself, not taken from `ora`: a summer day
// read in winter keeps its time of day and its date.
std::time_t giornoAllOra(int giorno, int mese, int anno, std::time_t ora) {
  std::tm tm{};
  if (!oraLocale(ora, tm)) return -1;
  tm.tm_year = anno - 1900;
  tm.tm_mon = mese - 1;
  tm.tm_mday = giorno;
  tm.tm_isdst = -1;
  // mktime normalizes a day past the month's end, so 31/4 becomes 1 May; it gives -1 when the
  // result cannot be represented.
  return std::mktime(&tm);
}

}  // namespace

std::string formattaData(std::time_t t, bool conOra, bool conZeri) {
  std::tm tm{};
  // Empty text here makes giornoMeseAnno find fewer than three parts and fail.
  if (t == -1 || !oraLocale(t, tm)) return std::string();
  auto campo = [conZeri](int n) { return conZeri ? dueCifre(n) : intToString(n); };
  std::string r = campo(tm.tm_mday) + "/" + campo(tm.tm_mon + 1) + "/" +
                  intToString(tm.tm_year + 1900);
  // The hour is never padded; the minutes follow conZeri.
  if (conOra) r += " " + intToString(tm.tm_hour) + ":" + campo(tm.tm_min);
  return r;
}

std::string formattaDataFile(std::time_t t, bool conOra, bool conZeri) {
  return formattaData(t, conOra, conZeri);
}

std::string formattaDataCompatta(std::time_t t, bool conOra, bool conSecondi) {
  std::tm tm{};
  if (t == -1 || !oraLocale(t, tm)) return std::string();
  std::string r = intToString(tm.tm_year + 1900) + dueCifre(tm.tm_mon + 1) + dueCifre(tm.tm_mday);
  if (conOra) {
    r += dueCifre(tm.tm_hour) + dueCifre(tm.tm_min);
    if (conSecondi) r += dueCifre(tm.tm_sec);
  }
  return r;
}

bool isDataValida(const std::string& testo) {
  int g, m, a;
  return partiData(testo, g, m, a);
}

bool isDataCompattaValida(const std::string& testo) {
  int g, m, a;
  return partiDataCompatta(testo, g, m, a);
}

std::time_t leggiData(const std::string& testo) { return leggiData(testo, std::time(nullptr)); }

std::time_t leggiData(const std::string& testo, std::time_t ora) {
  int g, m, a;
  if (!partiData(testo, g, m, a)) return -1;
  return giornoAllOra(g, m, a, ora);
}

std::time_t leggiDataCompatta(const std::string& testo) {
  return leggiDataCompatta(testo, std::time(nullptr));
}

std::time_t leggiDataCompatta(const std::string& testo, std::time_t ora) {
  int g, m, a;
  if (!partiDataCompatta(testo, g, m, a)) return -1;
  return giornoAllOra(g, m, a, ora);
}

namespace {
bool giornoMeseAnno(std::time_t t, int& giorno, int& mese, int& anno) {
  std::vector<std::string> parti;
  dividiCarattere(formattaData(t, false, true), parti, '/', true);
  if (parti.size() != 3) return false;
  giorno = stringToInt(parti[0]);
  mese = stringToInt(parti[1]);
  anno = stringToInt(parti[2]);
  return true;
}

std::time_t dataDaParti(int giorno, int mese, int anno) {
  // Reading the date with the clock's time puts the result at the current time of day, not at that
  // of the value it came from.
  return leggiData(intToString(giorno) + "/" + intToString(mese) + "/" + intToString(anno));
}
}  // namespace

std::time_t aggiungiMesi(std::time_t t, int mesi) {
  int g, m, a;
  if (t == -1 || !giornoMeseAnno(t, g, m, a)) return -1;
  // b counts months from January of year a. For month 11 plus 3 months, b is 14, giving month 2 of
  // year a + 1. For month 1 minus 1, b is 0, giving month 12 of year a - 1.
  const long long b = static_cast<long long>(m) + mesi;
  long long nuovoMese = b % 12;
  if (nuovoMese <= 0) nuovoMese += 12;
  const long long nuovoAnno =
      a + static_cast<long long>(std::ceil(static_cast<double>(b) / 12.0)) - 1;
  // Keeps the year within what the casts to int below can hold.
  if (nuovoAnno < 1900 || nuovoAnno > 2147483647LL) return -1;
  if (nuovoMese == 2) {
    const bool bisestile =
        nuovoAnno % 4 == 0 && (nuovoAnno % 100 != 0 || nuovoAnno % 400 == 0);
    const int massimo = bisestile ? 29 : 28;
    // For example, 31 January plus one month becomes 29 February in a leap year and 28 February
    // otherwise.
    if (g > massimo) g = massimo;
  } else if ((nuovoMese == 4 || nuovoMese == 6 || nuovoMese == 9 || nuovoMese == 11) && g > 30) {
    g = 30;
  }
  return dataDaParti(g, static_cast<int>(nuovoMese), static_cast<int>(nuovoAnno));
}

std::time_t aggiungiAnni(std::time_t t, int anni) {
  int g, m, a;
  if (t == -1 || !giornoMeseAnno(t, g, m, a)) return -1;
  const long long nuovoAnno = static_cast<long long>(a) + anni;
  if (nuovoAnno < 1900 || nuovoAnno > 2147483647LL) return -1;
  // A 29 February moved to a common year is not clamped; mktime in leggiData rolls it on to 1
  // March.
  return dataDaParti(g, m, static_cast<int>(nuovoAnno));
}
