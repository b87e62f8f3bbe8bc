/*
 * Converts text between Windows-1252 and UTF-8 and reports the code points that the code page
 * cannot hold. At the bottom are the byte-level helpers: sequenzaUtf8 decodes one UTF-8 sequence
 * and aggiungiUtf8 encodes one code point. The two code-page mappings share the table of the
 * 0x80–0x9F range. The whole-text converters are built on these helpers. The two reporting
 * functions go through one per-letter walk that yields each code point with its code-page byte, or
 * -1.
 */
#include "platform/testo.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace piattaforma {

namespace {
// 0x80 to 0x9F of Windows-1252; 0 marks the undefined bytes.
const char32_t kAlti[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

char32_t unicodeDaCp1252(unsigned char c) {
  // Only 0x80–0x9F differ from Latin-1; every other byte maps to the code point of the same value.
  if (c >= 0x80 && c <= 0x9F) {
    char32_t u = kAlti[c - 0x80];
    // A zero entry falls back to the byte's own value, so 0x81 gives U+0081.
    return u ? u : static_cast<char32_t>(c);
  }
  return c;
}

bool cp1252DaUnicode(char32_t u, unsigned char& c) {
  // Below 0x80 and in 0xA0–0xFF the byte equals the code point.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
    c = static_cast<unsigned char>(u);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    // A zero entry counts as the byte's own value, mirroring unicodeDaCp1252, so U+0081 gives back
    // 0x81 and every byte round-trips.
    char32_t k = kAlti[i] ? kAlti[i] : static_cast<char32_t>(0x80 + i);
    if (k == u) {
      c = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

std::string cp1252InUtf8(const std::string& testo) {
  std::string out;
  // One eighth extra is reserved for multi-byte output; a longer result only makes the string
  // grow.
  out.reserve(testo.size() + testo.size() / 8);
  for (unsigned char c : testo) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    // Four bytes is the most that aggiungiUtf8 ever writes.
    char utf8[4];
    char* fine = utf8;
    aggiungiUtf8(fine, unicodeDaCp1252(c));
    out.append(utf8, fine);
  }
  return out;
}

std::string utf8InCp1252(const std::string& testo) {
  std::string out;
  out.reserve(testo.size());
  const unsigned char* p = reinterpret_cast<const unsigned char*>(testo.data());
  const size_t n = testo.size();
  size_t i = 0;
  while (i < n) {
    if (p[i] < 0x80) {
      out += static_cast<char>(p[i++]);
      continue;
    }
    char32_t u;
    const int l = sequenzaUtf8(p + i, n - i, u);
    // An invalid sequence (0) and one cut at the end (-1) both yield one '?' and advance a single
    // byte, so the next bytes are tried again as fresh sequences.
    if (l <= 0) {
      out += '?';
      ++i;
      continue;
    }
    unsigned char b;
    // A valid code point outside the code page also becomes one '?'.
    out += cp1252DaUnicode(u, b) ? static_cast<char>(b) : '?';
    i += static_cast<size_t>(l);
  }
  return out;
}

namespace {
// Calls f(code point, byte) for each letter of a UTF-8 text: the byte is the
// letter's in the code page, or -1 when the code page has none (a byte that
// is not valid UTF-8 counts as U+FFFD).
template <typename F>
void perOgniLettera(const std::string& utf8, F f) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  for (size_t i = 0; i < n;) {
    char32_t u;
    const int l = sequenzaUtf8(p + i, n - i, u);
    unsigned char b;
    if (l <= 0) u = 0xFFFD;
    i += l <= 0 ? 1 : static_cast<size_t>(l);
    // b is read only when l > 0 and cp1252DaUnicode succeeded; otherwise the short-circuit passes
    // -1 and b is never used.
    f(u, l > 0 && cp1252DaUnicode(u, b) ? int{b} : -1);
  }
}

std::string numeroUnicode(char32_t u) {
  char numero[16];
  // Pads to at least four hex digits: U+41 prints as "U+0041", U+1F600 as "U+1F600".
  std::snprintf(numero, sizeof numero, "U+%04X", static_cast<unsigned>(u));
  return numero;
}
}  // namespace

std::string leggibileInCp1252(const std::string& utf8) {
  std::string out;
  perOgniLettera(utf8, [&out](char32_t u, int b) {
    // Any letter that has a code-page byte, ASCII included, is copied as that single byte.
    out += b >= 0 ? std::string(1, static_cast<char>(b)) : "[" + numeroUnicode(u) + "]";
  });
  return out;
}

std::string lettereSenzaCp1252(const std::string& utf8) {
  std::vector<char32_t> lettere;
  perOgniLettera(utf8, [&lettere](char32_t u, int b) {
    // The linear search keeps first-seen order and drops repeats; its cost grows with the number
    // of distinct missing letters.
    if (b < 0 && std::find(lettere.begin(), lettere.end(), u) == lettere.end()) lettere.push_back(u);
  });
  std::string testo;
  // Puts ", " only between entries; no missing letter gives the empty string.
  for (char32_t u : lettere) testo += (testo.empty() ? "" : ", ") + numeroUnicode(u);
  return testo;
}

int sequenzaUtf8(const unsigned char* p, size_t n, char32_t& cp) {
  const unsigned char c = p[0];
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  int lunghezza;
  // minimo and massimo bound only the second byte: E0 and F0 raise its floor to reject overlong
  // forms, ED caps it to exclude surrogates, and F4 caps it to stay at or below U+10FFFF.
  unsigned char minimo = 0x80, massimo = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    lunghezza = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    lunghezza = 3;
    cp = c & 0x0F;
    if (c == 0xE0) minimo = 0xA0;
    if (c == 0xED) massimo = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    lunghezza = 4;
    cp = c & 0x07;
    if (c == 0xF0) minimo = 0x90;
    if (c == 0xF4) massimo = 0x8F;
  } else {
    // C0, C1, F5–FF and a lone continuation byte 80–BF are rejected with 0.
    return 0;
  }
  for (int i = 1; i < lunghezza; ++i) {
    // Running out of bytes before any bad byte is seen means a cut sequence, -1.
    if (static_cast<size_t>(i) >= n) return -1;
    const unsigned char k = p[i];
    // Every later byte must be 80–BF and adds six bits, e.g. C3 A9: 0x03 << 6 = 0xC0, | 0x29 =
    // 0xE9.
    if (k < (i == 1 ? minimo : 0x80) || k > (i == 1 ? massimo : 0xBF)) return 0;
    cp = (cp << 6) | (k & 0x3F);
  }
  return lunghezza;
}

void aggiungiUtf8(char*& q, char32_t u) {
  // The range picks the length: 1 byte below 0x80, 2 below 0x800, 3 below 0x10000, else 4; the
  // caller needs that much room at q.
  if (u < 0x80) {
    *q++ = static_cast<char>(u);
  } else if (u < 0x800) {
    *q++ = static_cast<char>(0xC0 | (u >> 6));
    *q++ = static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    *q++ = static_cast<char>(0xE0 | (u >> 12));
    *q++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    *q++ = static_cast<char>(0x80 | (u & 0x3F));
  } else {
    *q++ = static_cast<char>(0xF0 | (u >> 18));
    *q++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    *q++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    *q++ = static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace piattaforma
