#pragma once
// MD5 digests (RFC 1321) of texts and files as 32 lower-case hex digits.
#include <cstdint>
#include <memory>
#include <string>

class md5Core;

class md5Digest {
 public:
  md5Digest();
  ~md5Digest();
  md5Digest(const md5Digest&) = delete;
  md5Digest& operator=(const md5Digest&) = delete;

  std::string md5Testo(const std::string& testo);
  // "-1" when the file cannot be opened.
  std::string md5File(const std::string& percorso);
  // The first n hex digits of md5Testo read as a signed 32-bit number, in
  // decimal (longer prefixes keep their low 32 bits).
  std::string md5Numerico(const std::string& testo, int n);

 private:
  std::unique_ptr<md5Core> core;
};
