#pragma once
// A local time built from its parts, daylight saving settled for that day.
#include <ctime>

inline std::time_t locale(int anno, int mese, int giorno, int ora = 0, int minuto = 0, int secondo = 0) {
  std::tm tm{};
  tm.tm_year = anno - 1900;
  tm.tm_mon = mese - 1;
  tm.tm_mday = giorno;
  tm.tm_hour = ora;
  tm.tm_min = minuto;
  tm.tm_sec = secondo;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}
