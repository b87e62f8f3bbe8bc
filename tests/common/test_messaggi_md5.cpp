/*
 * Checks that the message store keeps every entry in the order added, with title and type in
 * parallel vectors, and that svuotaMessaggi empties all three. The MD5 tests match the RFC 1321
 * text vectors, check that a file's digest equals both the digest of its bytes and the output of
 * md5sum, that a missing path or a folder gives "-1", and that md5Numerico reads a prefix of the
 * hex digest as a number.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "common/gestoreMessaggi.h"
#include "common/md5Digest.h"
#include "support/cartellaTemporanea.h"

TEST(GestoreMessaggi, TieneOrdineTitoliETipi) {
  gestoreMessaggi m;
  EXPECT_TRUE(m.testi.empty());
  m.aggiungiMessaggio("errore", "CF_ERR", 0);
  m.aggiungiMessaggio("", "", 1);
  m.aggiungiMessaggio("nota", "CF_INFO", 7);
  m.aggiungiMessaggio("nota", "CF_INFO", 7);
  ASSERT_EQ(m.testi.size(), 4u);
  EXPECT_EQ(m.titoli.size(), 4u);
  EXPECT_EQ(m.tipi, (std::vector<int>{0, 1, 7, 7}));
  EXPECT_EQ(m.testi[0], "errore");
  EXPECT_EQ(m.testi[1], "");
  EXPECT_EQ(m.titoli[2], "CF_INFO");
  m.svuotaMessaggi();
  EXPECT_TRUE(m.testi.empty() && m.titoli.empty() && m.tipi.empty());
}

TEST(Md5, VettoriRfc1321) {
  const struct {
    const char* testo;
    const char* digest;
  } casi[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  md5Digest md5;
  for (const auto& c : casi) EXPECT_EQ(md5.md5Testo(c.testo), c.digest) << c.testo;
  // Texts with NUL bytes are digested by length.
  EXPECT_EQ(md5.md5Testo(std::string("\0", 1)), "93b885adfe0da089cdf634904fd59f71");
}

TEST(Md5, FileUgualeAMd5sum) {
  CartellaTemporanea t;
  md5Digest md5;
  EXPECT_EQ(md5.md5File(t.scrivi("vuoto", "")), md5.md5Testo(""));

  std::string grande;
  // Fills 5000 bytes of varied value; for example i = 1 gives 7919 & 0xFF = 239.
  for (int i = 0; i < 5000; ++i) grande += static_cast<char>((i * 7919) & 0xFF);
  const std::string percorso = t.scrivi("grande.bin", grande);
  const std::string digest = md5.md5File(percorso);
  EXPECT_EQ(digest, md5.md5Testo(grande));

  // md5sum prints the 32 hex digits first, so reading 32 bytes is enough. pclose runs when p
  // leaves scope.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("md5sum '" + percorso + "'").c_str(), "r"), pclose);
  ASSERT_TRUE(p);
  char buf[33] = {};
  ASSERT_EQ(fread(buf, 1, 32, p.get()), 32u);
  EXPECT_EQ(digest, std::string(buf, 32));
}

TEST(Md5, FileMancanteOCartella) {
  CartellaTemporanea t;
  md5Digest md5;
  EXPECT_EQ(md5.md5File(t / "manca"), "-1");
  EXPECT_EQ(md5.md5File(t.percorso()), "-1");
}

TEST(Md5, Numerico) {
  md5Digest md5;
  // md5("abc") begins with 9001509 8...
  EXPECT_EQ(md5.md5Numerico("abc", 4), std::to_string(0x9001));
  // Seven hex digits still fit in an int32_t.
  EXPECT_EQ(md5.md5Numerico("abc", 7), std::to_string(0x9001509));
  // With eight digits, 0x90015098 exceeds INT32_MAX, so the expected value is the negative number
  // it wraps to.
  EXPECT_EQ(md5.md5Numerico("abc", 8), std::to_string(static_cast<int32_t>(0x90015098u)));
  EXPECT_EQ(md5.md5Numerico("abc", 0), "0");
}
