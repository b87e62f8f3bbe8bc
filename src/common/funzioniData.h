#pragma once
// Date and time helpers. A time value is calendar time in seconds since
// 1 January 1970 UTC; -1 means no date. Local time follows the machine's time
// zone and daylight-saving rules.
//
// Display form: D/M/YYYY, optionally followed by a blank and H:MM; with
// padding the day, the month and the minutes have two digits (never the
// hour). Compact form: YYYYMMDD, optionally followed by hhmm and then ss.
#include <ctime>
#include <string>

std::string formattaData(std::time_t t, bool conOra, bool conZeri);
// The same text for a file time (on this system a file time is a time
// value).
std::string formattaDataFile(std::time_t t, bool conOra, bool conZeri);
// YYYYMMDD, YYYYMMDDhhmm with conOra, YYYYMMDDhhmmss with conOra and
// conSecondi (conSecondi alone adds nothing).
std::string formattaDataCompatta(std::time_t t, bool conOra, bool conSecondi);

// Day 1-31, month 1-12, year 1900 or later; the length of the month is not
// looked at. Empty parts between the "/" are dropped.
bool isDataValida(const std::string& testo);
// Exactly eight digits YYYYMMDD with the same limits.
bool isDataCompattaValida(const std::string& testo);

// The day of the text at the time of day of now (a day past the end of its
// month rolls into the next one); -1 for a text that fails its check. The
// second form takes the time of day from `ora` instead of the clock.
std::time_t leggiData(const std::string& testo);
std::time_t leggiData(const std::string& testo, std::time_t ora);
std::time_t leggiDataCompatta(const std::string& testo);
std::time_t leggiDataCompatta(const std::string& testo, std::time_t ora);

// The date moved by whole months or years; the day is clamped to the end of
// a shorter month (29 or 28 February by the Gregorian rule). The result
// carries the current time of day; -1 gives -1.
std::time_t aggiungiMesi(std::time_t t, int mesi);
std::time_t aggiungiAnni(std::time_t t, int anni);
