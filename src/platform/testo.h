#pragma once
// Texts at the boundary with the system: Veltaro keeps every text in the
// Windows code page (Windows-1252); the file system and the GUI speak Unicode.
#include <cstddef>
#include <string>

namespace piattaforma {

// Unicode code point of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, as Windows does, so every byte survives a round trip.
char32_t unicodeDaCp1252(unsigned char c);

// Windows-1252 byte of a code point; false when the code page has none.
bool cp1252DaUnicode(char32_t u, unsigned char& c);

// Windows-1252 text -> UTF-8.
std::string cp1252InUtf8(const std::string& testo);

// UTF-8 text -> Windows-1252. A code point the code page lacks, or a byte
// that is not valid UTF-8, becomes "?".
std::string utf8InCp1252(const std::string& testo);

// The code points of a UTF-8 text that Windows-1252 cannot hold, each once in
// the order they come, as "U+0141, U+017A"; empty when it holds them all (a
// byte that is not valid UTF-8 counts as U+FFFD).
std::string lettereSenzaCp1252(const std::string& utf8);

// UTF-8 text -> Windows-1252 for the user to read, each letter the code page
// lacks written as its Unicode number in brackets ("[U+0141]ód[U+017A]"): a
// name of the system that the program cannot use, named without changing it
// into another.
std::string leggibileInCp1252(const std::string& utf8);

// The UTF-8 sequence at p (n bytes available): its length with its code point
// in cp; 0 when the bytes are not a valid sequence; -1 when a valid beginning
// is cut by the end of the bytes.
int sequenzaUtf8(const unsigned char* p, size_t n, char32_t& cp);

// Writes the UTF-8 bytes of a code point (at most four) at q and moves q past
// them.
void aggiungiUtf8(char*& q, char32_t u);

}  // namespace piattaforma
