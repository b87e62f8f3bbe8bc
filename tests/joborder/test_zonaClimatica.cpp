// The climatic zone of the job order's commune: the accent-insensitive
// search, the proposal of the limits and every message, byte for byte.
#include <gtest/gtest.h>

#include "joborder/commessaProva.h"
#include "support/tempoLocale.h"

using V = std::vector<std::string>;

namespace {

// The message for a name that matches no commune, compared byte for byte, including the space
// before its first line break.
const std::string NESSUNO =
    "Non è possibile determinare la zona climatica in quanto \n"
    "nessun comune corrisponde al nome immesso.\n\n"
    "Il nome potrebbe non essere corretto\n"
    "o il comune potrebbe non essere disciplinato\n"
    "dal D.P.R. n. 412 del 26 agosto 1993 bensì da\n"
    "apposito provvedimento del Sindaco.";

// The head of the message for several possible matches; each test appends one " - name\n" line per
// candidate, in the order the search finds them.
const std::string SIMILI =
    "Non è possibile determinare la zona climatica\n"
    "Alcuni comuni potrebbero corrispondere al nome immesso.\n"
    "I comuni con nome simile sono:\n";

// A limit marked as given by the user (impostato true, norm "mia"), so a test can tell whether the
// search keeps it or clears it.
limiteTrasmittanza limiteUtente(const std::string& valore) {
  limiteTrasmittanza l;
  l.valore = valore;
  l.norma = "mia";
  l.impostato = true;
  return l;
}

}  // namespace

// Each search text differs from the stored name only in case, accents, apostrophes, dots, hyphens
// or spaces. The search puts the stored spelling into zona.comune, fills region and letter, leaves
// impostata false, and shows one warning.
TEST(ZonaClimatica, NomiUgualiSenzaMaiuscoleAccentiApostrofiPuntiESpazi) {
  struct Caso {
    const char* cercato;
    const char* comune;
    const char* regione;
    char lettera;
  };
  const Caso casi[] = {
      {"roma", "Roma", "Lazio", 'D'},
      {"CITTA SANTANGELO", "Città Sant'Angelo", "Abruzzo", 'D'},
      {"città sant' angelo", "Città Sant'Angelo", "Abruzzo", 'D'},
      {"Ponte-nelle-Alpi", "Ponte nelle Alpi", "Abruzzo", 'E'},
      {"Pontenelle alpi", "Ponte nelle Alpi", "Abruzzo", 'E'},
      {"S. Stefano", "S.Stefano", "Abruzzo", 'E'},
      // Only the first character of the zone counts.
      {"sestriere", "Sestriere", "Puglia", 'F'},
      // A name in two regions: the later region wins, no list of names.
      {"Castro", "Castro", "Puglia", 'C'},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.cercato);
    // A fresh job order per case, so the messages and zone of one case never reach the next.
    CommessaProva p;
    p.commessa->zona.comune = caso.cercato;
    p.commessa->cercaZonaClimatica();
    EXPECT_EQ(p.commessa->zona.comune, caso.comune);
    EXPECT_EQ(p.commessa->zona.regione, caso.regione);
    EXPECT_EQ(p.commessa->zona.lettera, caso.lettera);
    EXPECT_FALSE(p.commessa->zona.impostata);
    // Exactly one message, of type 1; the table of types is checked before its title is read.
    ASSERT_EQ(p.tipi(), std::vector<int>{1});
    EXPECT_EQ(p.titoli()[0], "Attenzione");
  }
}

// Proposed limits fill the fields but stay unset (impostato false), and one message lists each
// value with its norm so the user can check them.
TEST(ZonaClimatica, PropostaDeiLimiti) {
  CommessaProva p;
  // The billing date chooses which limits are in force: with this 2012 date, zone D gets 2.40 and
  // 1.90 under DL 311/2006 and 2.00 under DM 26/01/2010.
  p.commessa->dataFatturazione = locale(2012, 5, 4, 10);
  p.commessa->zona.comune = "ROMA";
  p.commessa->cercaZonaClimatica();
  EXPECT_EQ(p.commessa->limite.valore, "2.40");
  EXPECT_EQ(p.commessa->limite.norma, "DL 311/2006");
  EXPECT_FALSE(p.commessa->limite.impostato);
  EXPECT_EQ(p.commessa->limiteVetri.valore, "1.90");
  EXPECT_EQ(p.commessa->limite55.norma, "DM 26/01/2010");
  ASSERT_EQ(p.testi(),
            V{"Per il comune di\nRoma\nvengono proposti i seguenti valori:"
              "\n- zona climatica: D"
              "\n- valore limite per la trasmittanza termica: 2.40 (DL 311/2006)"
              "\n- valore limite per i vetri: 1.90 (DL 311/2006)"
              "\n- valore limite per le agevolazioni fiscali: 2.00 (DM 26/01/2010)"
              "\nControllare tali valori ed eventualmente modificarli "
              "\nnegli appositi spazi in questa pagina."
              "\nIl programma potrebbe infatti non essere aggiornato con "
              "\ngli ultimi interventi legislativi o non essere a conoscenza"
              "\ndi eventuali ulteriori limitazioni di carattere locale."
              "\nLa responsabilità ultima dei valori comunicati al cliente"
              "\nè in ogni caso del serramentista."});
  EXPECT_EQ(p.titoli(), V{"Attenzione"});
}

// With a 2009 date the zone has no transmittance limit, yet the proposal is still shown, its value
// and norm empty, giving "  ()".
TEST(ZonaClimatica, ZonaSenzaLimiteInVigoreDaComunqueLaProposta) {
  CommessaProva p;
  p.commessa->dataFatturazione = locale(2009, 1, 1, 10);
  p.commessa->zona.comune = "Castro";
  p.commessa->cercaZonaClimatica();
  EXPECT_EQ(p.commessa->limite.valore, "");
  ASSERT_EQ(p.testi().size(), 1u);
  EXPECT_NE(p.testi()[0].find("\n- valore limite per la trasmittanza termica:  ()\n"),
            std::string::npos);
}

// A user-given letter C for Roma yields 2.60 where the proposed D would give 2.40, and the region
// is still filled.
TEST(ZonaClimatica, LetteraELimiteDellUtente) {
  // A user-given letter stays and selects the limits; no proposal.
  CommessaProva p;
  p.commessa->dataFatturazione = locale(2012, 5, 4, 10);
  p.commessa->zona.comune = "Roma";
  p.commessa->zona.lettera = 'C';
  p.commessa->zona.impostata = true;
  p.commessa->cercaZonaClimatica();
  EXPECT_EQ(p.commessa->zona.lettera, 'C');
  EXPECT_TRUE(p.commessa->zona.impostata);
  EXPECT_EQ(p.commessa->zona.regione, "Lazio");
  EXPECT_EQ(p.commessa->limite.valore, "2.60");
  EXPECT_EQ(p.commessa->limite.norma, "DL 311/2006");
  EXPECT_TRUE(p.testi().empty());

  // A user-given limit stays; the others are looked up; no proposal.
  CommessaProva q;
  q.commessa->dataFatturazione = locale(2012, 5, 4, 10);
  q.commessa->zona.comune = "Roma";
  q.commessa->limiteVetri = limiteUtente("9.9");
  q.commessa->cercaZonaClimatica();
  EXPECT_EQ(q.commessa->limiteVetri.valore, "9.9");
  EXPECT_TRUE(q.commessa->limiteVetri.impostato);
  EXPECT_EQ(q.commessa->limite.valore, "2.40");
  EXPECT_TRUE(q.testi().empty());
}

// On failure the typed name stays, but region, letter (set to a space), impostata and all three
// limits are cleared, even those the user set, and one error of type 0 is shown.
TEST(ZonaClimatica, ComuneNonTrovatoCancellaZonaELimiti) {
  struct Caso {
    const char* cercato;
    std::string testo;
  };
  const Caso casi[] = {
      {"Milano", NESSUNO},
      // Names of incomplete elements are not searched.
      {"Senzazona", NESSUNO},
      {"Orfano", NESSUNO},
      // Every name that contains the text, or that the text contains.
      {"San Casciano in", SIMILI + " - San Casciano in Val di Pesa\n - Casciano\n"},
      {"ascian", SIMILI + " - San Casciano dei Bagni\n - San Casciano in Val di Pesa\n - Casciano\n"},
      {"Castro del Capo", SIMILI + " - Castro\n - Castro\n"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.cercato);
    CommessaProva p;
    p.commessa->zona.comune = caso.cercato;
    p.commessa->zona.regione = "Vecchia";
    p.commessa->zona.lettera = 'E';
    p.commessa->zona.impostata = true;
    p.commessa->limite = limiteUtente("1.1");
    p.commessa->limite55 = limiteUtente("1.2");
    p.commessa->cercaZonaClimatica();
    EXPECT_EQ(p.testi(), V{caso.testo});
    EXPECT_EQ(p.titoli(), V{"Errore"});
    EXPECT_EQ(p.tipi(), std::vector<int>{0});
    EXPECT_EQ(p.commessa->zona.comune, caso.cercato);
    EXPECT_EQ(p.commessa->zona.regione, "");
    EXPECT_EQ(p.commessa->zona.lettera, ' ');
    EXPECT_FALSE(p.commessa->zona.impostata);
    for (const limiteTrasmittanza* l :
         {&p.commessa->limite, &p.commessa->limiteVetri, &p.commessa->limite55}) {
      EXPECT_EQ(l->valore, "");
      EXPECT_EQ(l->norma, "");
      EXPECT_FALSE(l->impostato);
    }
  }
}

// With no commune the data file is never read, so an empty one gives no error; only a letter the
// user did not set is cleared, and the limit is left alone.
TEST(ZonaClimatica, ComuneVuotoToglieSoloLaLetteraNonDellUtente) {
  for (bool impostata : {false, true}) {
    CommessaProva p;
    p.fileDati("ZoneClimatiche.xtsl", "");  // not even looked for
    p.commessa->zona.lettera = 'E';
    p.commessa->zona.impostata = impostata;
    p.commessa->limite.valore = "2.2";
    p.commessa->cercaZonaClimatica();
    EXPECT_EQ(p.commessa->zona.lettera, impostata ? 'E' : ' ');
    EXPECT_EQ(p.commessa->limite.valore, "2.2");
    EXPECT_TRUE(p.testi().empty());
  }
}

// An empty, truncated or wrongly rooted data file gives two errors in this order: the damaged-file
// key, then the no-commune message.
TEST(ZonaClimatica, FileIlleggibileDaDueErroriInOrdine) {
  for (const char* contenuto : {"", "<Italia><regione nome=\"Lazio\">", "<Francia/>"}) {
    CommessaProva p;
    p.fileDati("ZoneClimatiche.xtsl", contenuto);
    p.commessa->zona.comune = "Roma";
    p.commessa->cercaZonaClimatica();
    EXPECT_EQ(p.testi(), (V{"COMM_ZON_CLIM_DANN", NESSUNO}));
    EXPECT_EQ(p.titoli(), (V{"Errore", "Errore"}));
    EXPECT_EQ(p.commessa->zona.lettera, ' ');
  }
}

// With the zone checks off, as the test's name has it, the search changes nothing: even an unknown
// letter 'X' stays and no region is filled.
TEST(ZonaClimatica, ControlliDiZonaSpenti) {
  CommessaProva p(false);
  p.commessa->zona.comune = "Roma";
  p.commessa->zona.lettera = 'X';
  p.commessa->cercaZonaClimatica();
  EXPECT_EQ(p.commessa->zona.lettera, 'X');
  EXPECT_EQ(p.commessa->zona.regione, "");
  EXPECT_TRUE(p.testi().empty());
}
