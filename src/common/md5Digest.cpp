/*
 * Computes MD5 digests of a text and of a file, and a decimal number taken from a digest's leading
 * hex digits. Each public method builds its own Contesto, calls inizia, feeds bytes through
 * aggiorna and finishes with termina. aggiorna keeps a partial block in the context buffer and
 * hands every full 64-byte block to trasforma. termina pads the data, appends the bit length and
 * writes the four state words as hex. md5Numerico builds on md5Testo.
 */
#include "common/md5Digest.h"

#include <cstdio>
#include <cstring>

#include "platform/percorsi.h"

// The MD5 algorithm of RFC 1321. The core holds no state between digests:
// each one runs in a fresh context.
class md5Core {
 public:
  struct Contesto {
    uint32_t stato[4];
    // Bits fed so far; (bit >> 3) & 63 is the number of bytes waiting in buffer.
    uint64_t bit;
    unsigned char buffer[64];
  };

  static void inizia(Contesto& c) {
    c.stato[0] = 0x67452301u;
    c.stato[1] = 0xefcdab89u;
    c.stato[2] = 0x98badcfeu;
    c.stato[3] = 0x10325476u;
    c.bit = 0;
  }

  static void aggiorna(Contesto& c, const unsigned char* dati, size_t n) {
    // After 70 bytes, bit is 560 and usati is 6.
    size_t usati = static_cast<size_t>((c.bit >> 3) & 63);
    c.bit += static_cast<uint64_t>(n) << 3;
    size_t i = 0;
    if (usati) {
      size_t libero = 64 - usati;
      // Bytes that do not complete the waiting block are only stored, so no block is transformed
      // yet.
      if (n < libero) {
        std::memcpy(c.buffer + usati, dati, n);
        return;
      }
      std::memcpy(c.buffer + usati, dati, libero);
      trasforma(c.stato, c.buffer);
      i = libero;
    }
    // Whole blocks are transformed straight from the caller's bytes, without a copy.
    for (; i + 64 <= n; i += 64) trasforma(c.stato, dati + i);
    if (i < n) std::memcpy(c.buffer, dati + i, n - i);
  }

  static std::string termina(Contesto& c) {
    unsigned char lunghezza[8];
    // The length is taken before padding, because the aggiorna calls below raise bit; it is stored
    // low byte first.
    for (int k = 0; k < 8; ++k) lunghezza[k] = static_cast<unsigned char>(c.bit >> (8 * k));
    static const unsigned char imbottitura[64] = {0x80};
    size_t usati = static_cast<size_t>((c.bit >> 3) & 63);
    // Padding brings the count to 56 mod 64 so the 8 length bytes end a block: usati 60 gives pad
    // 60, and 60 + 60 + 8 = 128. The first padding byte is 0x80, the rest zero.
    size_t pad = usati < 56 ? 56 - usati : 120 - usati;
    aggiorna(c, imbottitura, pad);
    aggiorna(c, lunghezza, 8);
    static const char cifre[] = "0123456789abcdef";
    std::string r;
    r.reserve(32);
    for (int k = 0; k < 4; ++k)
      for (int b = 0; b < 4; ++b) {
        // Each state word is written low byte first.
        unsigned v = (c.stato[k] >> (8 * b)) & 0xFF;
        r += cifre[v >> 4];
        r += cifre[v & 15];
      }
    return r;
  }

 private:
  static uint32_t ruota(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

  static void trasforma(uint32_t s[4], const unsigned char blocco[64]) {
    static const uint32_t K[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
        0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
        0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
        0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
        0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
        0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
        0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
        0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
        0xeb86d391};
    static const int R[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                              5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                              4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                              6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    uint32_t x[16];
    // Block bytes are read into 16 words, low byte first.
    for (int i = 0; i < 16; ++i)
      x[i] = static_cast<uint32_t>(blocco[4 * i]) | (static_cast<uint32_t>(blocco[4 * i + 1]) << 8) |
             (static_cast<uint32_t>(blocco[4 * i + 2]) << 16) |
             (static_cast<uint32_t>(blocco[4 * i + 3]) << 24);
    uint32_t a = s[0], b = s[1], c = s[2], d = s[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      uint32_t t = d;
      d = c;
      c = b;
      b = b + ruota(a + f + K[i] + x[g], R[i]);
      a = t;
    }
    s[0] += a;
    s[1] += b;
    s[2] += c;
    s[3] += d;
  }
};

md5Digest::md5Digest() : core(new md5Core()) {}
md5Digest::~md5Digest() = default;

std::string md5Digest::md5Testo(const std::string& testo) {
  md5Core::Contesto c;
  md5Core::inizia(c);
  md5Core::aggiorna(c, reinterpret_cast<const unsigned char*>(testo.data()), testo.size());
  return md5Core::termina(c);
}

std::string md5Digest::md5File(const std::string& percorso) {
  FILE* f = std::fopen(piattaforma::percorsoDiSistema(percorso).c_str(), "rb");
  // A file that cannot be opened gives "-1", as does a failed read below.
  if (!f) return "-1";
  md5Core::Contesto c;
  md5Core::inizia(c);
  unsigned char blocco[1024];
  size_t letti;
  while ((letti = std::fread(blocco, 1, sizeof blocco, f)) > 0) md5Core::aggiorna(c, blocco, letti);
  // A read that fails (a folder, an I/O error) is no digest of the file.
  const bool errore = std::ferror(f) != 0;
  std::fclose(f);
  return errore ? "-1" : md5Core::termina(c);
}

std::string md5Digest::md5Numerico(const std::string& testo, int n) {
  std::string cifre = md5Testo(testo);
  if (n < 0) n = 0;
  // n is clipped to 0..32; with n = 0 the loop is skipped and the result is "0".
  if (static_cast<size_t>(n) < cifre.size()) cifre.resize(static_cast<size_t>(n));
  uint32_t v = 0;
  for (char ch : cifre) {
    unsigned d = (ch >= '0' && ch <= '9') ? static_cast<unsigned>(ch - '0')
                                          : static_cast<unsigned>(ch - 'a' + 10);
    // Past eight digits the high ones shift out, keeping the low 32 bits; "ffffffff" gives
    // 4294967295, which the int32_t cast prints as -1.
    v = (v << 4) | d;
  }
  return std::to_string(static_cast<int32_t>(v));
}
