// The dated transmittance limits of the job order's zone and the per-window
// check.
#include <gtest/gtest.h>

#include "joborder/commessaProva.h"
#include "support/tempoLocale.h"

using V = std::vector<std::string>;

namespace {

std::string voce(const std::string& data, const std::string& valore, const std::string& altro = "") {
  return "\t\t<valoreLimite data=\"" + data + "\" trasmittanza=\"" + valore + "\"" + altro + "/>\r\n";
}
std::string zona(const std::string& nome, const std::string& voci) {
  return "\t<zona nome=\"" + nome + "\">\r\n" + voci + "\t</zona>\r\n";
}

}  // namespace

TEST(LimiteTrasmittanza, SceltaDellaVoceInVigore) {
  struct Caso {
    const char* descrizione;
    std::string zone;
    std::time_t fatturazione;
    const char* valore;
    const char* norma;
  };
  const std::time_t d2012 = locale(2012, 6, 1, 9);
  const Caso casi[] = {
      {"dated on the billing day", zona("E", voce("15/03/2012", "2.0")), locale(2012, 3, 15, 0, 0, 1),
       "2.0", "DL 311/2006"},
      {"dated the next day", zona("E", voce("15/03/2012", "2.0")), locale(2012, 3, 14, 23, 59),
       "", ""},
      {"the last in file order not after the billing date",
       zona("E", voce("01/01/2008", "2.2") + voce("01/01/2006", "3.0")), d2012, "3.0",
       "DL 311/2006"},
      {"only the identical date text competes",
       zona("E", voce("01/01/2010", "1.5") + voce("1/1/2010", "2.0")), d2012, "2.0", "DL 311/2006"},
      {"an invalid date is before every billing date",
       zona("E", voce("01/01/2010", "1.5") + voce("31/13/2010", "2.5")), d2012, "2.5",
       "DL 311/2006"},
      {"a communal entry wins when lower",
       zona("E", voce("01/01/2010", "2.0") +
                     voce("01/01/2010", "1.8", " scope=\"Comune\" Comune=\"Roma\" norma=\"Locale\"")),
       d2012, "1.8", "Locale"},
      {"a communal entry of another commune",
       zona("E", voce("01/01/2010", "2.0") +
                     voce("01/01/2010", "1.8", " scope=\"Comune\" Comune=\"Milano\"")),
       d2012, "2.0", "DL 311/2006"},
      {"a regional entry does not override a lower value",
       zona("E", voce("01/01/2010", "1.8") +
                     voce("01/01/2010", "2.0", " scope=\"Regione\" Regione=\"Lazio\" norma=\"R\"")),
       d2012, "1.8", "DL 311/2006"},
      {"a regional entry of the region, first in file",
       zona("E", voce("01/01/2010", "1.7", " scope=\"Regione\" Regione=\"Lazio\" norma=\"R\"") +
                     voce("01/01/2010", "2.0")),
       d2012, "1.7", "R"},
      {"another scope never applies",
       zona("E", voce("01/01/2010", "1.7", " scope=\"Provincia\"") + voce("01/01/2010", "2.0")),
       d2012, "2.0", "DL 311/2006"},
      {"of equal values the earlier stays",
       zona("E", voce("01/01/2010", "2.0", " norma=\"A\"") + voce("01/01/2010", "2.0", " norma=\"B\"")),
       d2012, "2.0", "A"},
      {"a value that is no number reads as 0",
       zona("E", voce("01/01/2010", "2.0") + voce("01/01/2010", "n.d.")), d2012, "n.d.",
       "DL 311/2006"},
      {"a zone named by more than its letter",
       zona("D", voce("01/01/2010", "9.9")) + zona("Ezona", voce("01/01/2010", "1.9")), d2012, "1.9",
       "DL 311/2006"},
      {"the letter is case-sensitive", zona("e", voce("01/01/2010", "1.9")), d2012, "", ""},
      {"a later zone element replaces the result whatever its value",
       zona("E", voce("01/01/2010", "1.5")) + zona("E", voce("01/01/2010", "2.0")), d2012, "2.0",
       "DL 311/2006"},
      {"a later zone element with nothing in force leaves the result",
       zona("E", voce("01/01/2011", "1.5")) + zona("E", voce("01/01/2013", "2.5")), d2012, "1.5",
       "DL 311/2006"},
      {"elements without their names, date or value are skipped",
       "\t<zona>\r\n" + voce("01/01/2010", "0.1") + "\t</zona>\r\n" +
           zona("E", "\t\t<valoreLimite trasmittanza=\"0.2\"/>\r\n"
                     "\t\t<valoreLimite data=\"01/01/2011\"/>\r\n" +
                         voce("01/01/2010", "1.9")),
       d2012, "1.9", "DL 311/2006"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.descrizione);
    CommessaProva p;
    p.fileDati("TrasmittanzaZoneClimatiche.xtsl", fileLimiti(caso.zone));
    p.commessa->zona.comune = "Roma";
    p.commessa->zona.regione = "Lazio";
    p.commessa->zona.lettera = 'E';
    p.commessa->dataFatturazione = caso.fatturazione;
    const limiteTrasmittanza l = p.commessa->leggiLimiteTrasmittanza();
    EXPECT_EQ(l.valore, caso.valore);
    EXPECT_EQ(l.norma, caso.norma);
    EXPECT_FALSE(l.impostato);
    EXPECT_TRUE(p.testi().empty());
  }
}

TEST(LimiteTrasmittanza, NessunaZonaNessunLimite) {
  CommessaProva p;
  p.fileDati("TrasmittanzaZoneClimatiche.xtsl", fileLimiti(zona("E", voce("01/01/2010", "1.9"))));
  EXPECT_EQ(p.commessa->zona.lettera, ' ');
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanza().valore, "");
}

TEST(LimiteTrasmittanza, TreFileETreNormePredefinite) {
  CommessaProva p;
  const std::string senzaNorma = fileLimiti(zona("E", voce("01/01/2010", "1.5")));
  p.fileDati("TrasmittanzaZoneClimatiche.xtsl", senzaNorma);
  p.fileDati("TrasmittanzaVetriZoneClimatiche.xtsl",
             fileLimiti(zona("E", voce("01/01/2010", "1.1"))));
  p.fileDati("Trasmittanza55ZoneClimatiche.xtsl", fileLimiti(zona("E", voce("01/01/2010", "1.3"))));
  p.commessa->zona.lettera = 'E';
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanza().norma, "DL 311/2006");
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanzaVetri().valore, "1.1");
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanzaVetri().norma, "DL 311/2006");
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanza55().valore, "1.3");
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanza55().norma, "DM 11/03/2008");
}

TEST(LimiteTrasmittanza, TreFileIlleggibiliTreErrori) {
  CommessaProva p;
  p.fileDati("TrasmittanzaZoneClimatiche.xtsl", "");
  p.fileDati("TrasmittanzaVetriZoneClimatiche.xtsl", "<document><zona");
  p.fileDati("Trasmittanza55ZoneClimatiche.xtsl", "<Italia/>");
  p.commessa->zona.comune = "Roma";
  p.commessa->cercaZonaClimatica();
  EXPECT_EQ(p.testi(), (V{"COMM_ZON_CLIM_DANN", "COMM_ZON_CLIM_DANN", "COMM_ZON_CLIM_DANN",
                          p.testi().back()}));
  EXPECT_EQ(p.titoli(), (V{"CF_ERR", "CF_ERR", "CF_ERR", "Attenzione"}));
  EXPECT_EQ(p.commessa->limite.valore, "");
  EXPECT_EQ(p.commessa->zona.lettera, 'D');
}

TEST(LimiteTrasmittanza, ControlliDiZonaSpenti) {
  CommessaProva p(false);
  p.fileDati("TrasmittanzaZoneClimatiche.xtsl", "");
  p.commessa->zona.lettera = 'D';
  p.commessa->limite.valore = "1.0";
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanza().valore, "");
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanza55().norma, "");
  p.commessa->verificaTrasmittanza();
  EXPECT_TRUE(p.testi().empty());
}

TEST(LimiteTrasmittanza, VerificaPerSerramento) {
  // Every window is within its limit in this program: no warning, with or
  // without a window limit.
  for (const char* valore : {"", "1.3"}) {
    CommessaProva p;
    p.commessa->aggiungiSerramento();
    p.commessa->aggiungiSerramento();
    p.commessa->limite.valore = valore;
    p.commessa->verificaTrasmittanza();
    EXPECT_TRUE(p.testi().empty());
  }
}
