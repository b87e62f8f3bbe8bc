// The shipped climatic-zone and limit files of the program folder.
#include <gtest/gtest.h>

#include "common/funzioni.h"
#include "common/xmlFile.h"
#include "joborder/commessaProva.h"
#include "support/tempoLocale.h"

namespace {

struct CommessaSpedita : CommessaProva {
  CommessaSpedita() { modello->cartellaProgramma = VELTARO_PROGRAM_DIR; }
};

}  // namespace

TEST(FileZoneSpediti, ComuniNoti) {
  struct Caso {
    const char* comune;
    const char* regione;
    char lettera;
  };
  const Caso casi[] = {{"Roma", "Lazio", 'D'},
                       {"milano", "Lombardia", 'E'},
                       {"Napoli", "Campania", 'C'},
                       {"Palermo", "Sicilia", 'B'},
                       {"Sestriere", "Piemonte", 'F'},
                       {"Citta Sant Angelo", "Abruzzo", 'D'}};
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.comune);
    CommessaSpedita p;
    p.commessa->zona.comune = caso.comune;
    p.commessa->cercaZonaClimatica();
    EXPECT_EQ(p.commessa->zona.regione, caso.regione);
    EXPECT_EQ(p.commessa->zona.lettera, caso.lettera);
    ASSERT_EQ(p.tipi(), std::vector<int>{1});  // the proposal, no error
  }
}

TEST(FileZoneSpediti, LimitiPiuRecentiInZonaE) {
  CommessaSpedita p;
  p.commessa->zona.comune = "Milano";
  p.commessa->cercaZonaClimatica();
  EXPECT_EQ(p.commessa->limite.valore, "1.40");
  EXPECT_EQ(p.commessa->limite.norma, "DM 26/06/2015");
  EXPECT_EQ(p.commessa->limiteVetri.valore, "1.70");
  EXPECT_EQ(p.commessa->limiteVetri.norma, "DL 311/2006");
  EXPECT_EQ(p.commessa->limite55.valore, "1.30");
  EXPECT_EQ(p.commessa->limite55.norma, "DM 06/08/2020");

  // Before the first glass limit there is none.
  p.commessa->dataFatturazione = locale(2010, 6, 30, 12);
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanzaVetri().valore, "");
  EXPECT_EQ(p.commessa->leggiLimiteTrasmittanza().valore, "2.20");
}

TEST(FileZoneSpediti, FileLeggibiliEVociInOrdineDiData) {
  const std::string dati = std::string(VELTARO_PROGRAM_DIR) + "/dati/";
  EXPECT_NO_THROW(apriFileXml(dati + "ZoneClimatiche.xtsl", "Italia"));
  for (const char* nome : {"TrasmittanzaZoneClimatiche.xtsl", "TrasmittanzaVetriZoneClimatiche.xtsl",
                           "Trasmittanza55ZoneClimatiche.xtsl"}) {
    SCOPED_TRACE(nome);
    elementoXml documento;
    ASSERT_NO_THROW(documento = apriFileXml(dati + nome, "document"));
    std::string lettere;
    for (elementoXml zona : documento.figli("zona")) {
      lettere += zona.attributo("nome");
      std::time_t precedente = 0;
      for (elementoXml voce : zona.figli("valoreLimite")) {
        const std::time_t data = leggiData(voce.attributo("data"));
        ASSERT_NE(data, -1) << voce.attributo("data");
        EXPECT_GT(data, precedente) << zona.attributo("nome") << " " << voce.attributo("data");
        precedente = data;
      }
    }
    EXPECT_EQ(lettere, "ABCDEF");
  }
}
