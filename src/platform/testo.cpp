#include "platform/testo.h"

namespace piattaforma {

namespace {
// 0x80 to 0x9F of Windows-1252; 0 marks the undefined bytes.
const char32_t kAlti[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void aggiungiUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}
}  // namespace

char32_t unicodeDaCp1252(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) {
    char32_t u = kAlti[c - 0x80];
    return u ? u : static_cast<char32_t>(c);
  }
  return c;
}

bool cp1252DaUnicode(char32_t u, unsigned char& c) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
    c = static_cast<unsigned char>(u);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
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
  out.reserve(testo.size() + testo.size() / 8);
  for (unsigned char c : testo) {
    if (c < 0x80)
      out += static_cast<char>(c);
    else
      aggiungiUtf8(out, unicodeDaCp1252(c));
  }
  return out;
}

std::string utf8InCp1252(const std::string& testo) {
  std::string out;
  out.reserve(testo.size());
  const size_t n = testo.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(testo[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    int seguenti = 0;
    char32_t u = 0;
    char32_t minimo = 0;
    if ((c & 0xE0) == 0xC0) {
      seguenti = 1; u = c & 0x1F; minimo = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      seguenti = 2; u = c & 0x0F; minimo = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      seguenti = 3; u = c & 0x07; minimo = 0x10000;
    } else {
      out += '?';
      ++i;
      continue;
    }
    bool valido = i + static_cast<size_t>(seguenti) < n;
    for (int k = 1; valido && k <= seguenti; ++k) {
      unsigned char d = static_cast<unsigned char>(testo[i + k]);
      if ((d & 0xC0) != 0x80)
        valido = false;
      else
        u = (u << 6) | (d & 0x3F);
    }
    if (!valido || u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
      out += '?';
      ++i;
      continue;
    }
    unsigned char b;
    out += cp1252DaUnicode(u, b) ? static_cast<char>(b) : '?';
    i += seguenti + 1;
  }
  return out;
}

}  // namespace piattaforma
