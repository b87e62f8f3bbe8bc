/*
 * Checks that while an ApritoreRegistrato exists, piattaforma::apritoreFile() returns it and it
 * records each opened path; after its scope ends the system opener returns.
 */
#include <gtest/gtest.h>

#include "platform/apritoreFile.h"
#include "support/apritoreRegistrato.h"

TEST(ApritoreFile, RegistratoAlPostoDelSistema) {
  piattaforma::ApritoreFile* sistema = &piattaforma::apritoreFile();
  {
    ApritoreRegistrato registro;
    EXPECT_EQ(&piattaforma::apritoreFile(), &registro);
    EXPECT_FALSE(piattaforma::apritoreFile().apri("/tmp/a b/Città.pdf").leggiFallimento());
    EXPECT_EQ(registro.aperti, std::vector<std::string>{"/tmp/a b/Città.pdf"});
  }
  EXPECT_EQ(&piattaforma::apritoreFile(), sistema);
}
