/*
 * Exercises the model's loaders for three side files in the data folder (paint finishes, extra
 * checks and a product catalogue) through ModelloProva, which supplies the model, writes the files
 * and collects the messages shown to the user. An absent file leaves each list empty, and the
 * checks also show which lines or products are dropped and how numbers are read.
 */
#include <gtest/gtest.h>

#include "addon/classTotale.h"
#include "support/modelloProva.h"

TEST(FileLaterali, Verniciature) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // The stale entry shows that loading without a file clears the list instead of keeping old
  // contents.
  t.verniciature.push_back({"vecchia", 1});
  t.caricaVerniciature();
  EXPECT_TRUE(t.verniciature.empty());
  // Traced: CRLF is stripped and the blank line skipped; "senza costo" has no "c=" and is dropped;
  // the bare "c=12" keeps the whole line as its name with cost 12; "12,50" gives 12, reading
  // stopping at the comma.
  m.scriviDati("verniciature.txt", "Laccato bianco c=1250\r\n\r\nsenza costo\nc=12\nGrigio c=12,50\n");
  t.caricaVerniciature();
  ASSERT_EQ(t.verniciature.size(), 3u);
  EXPECT_EQ(t.verniciature[0].nome, "Laccato bianco");
  EXPECT_EQ(t.verniciature[0].costo, 1250);
  EXPECT_EQ(t.verniciature[1].nome, "c=12");
  EXPECT_EQ(t.verniciature[1].costo, 12);
  EXPECT_EQ(t.verniciature[2].nome, "Grigio");
  EXPECT_EQ(t.verniciature[2].costo, 12);
  EXPECT_TRUE(m.messaggi().testi.empty());
}

TEST(FileLaterali, UlterioriControlli) {
  ModelloProva m;
  classTotale& t = *m.modello;
  t.caricaUlterioriControlli();
  EXPECT_TRUE(t.ulterioriControlli.empty());
  // Lines are taken whole once the CR is dropped, and the blank line adds nothing.
  m.scriviDati("ulterioriControlli.txt", "Controllo vetri\r\n\r\nSquadratura\n");
  t.caricaUlterioriControlli();
  EXPECT_EQ(t.ulterioriControlli, (std::vector<std::string>{"Controllo vetri", "Squadratura"}));
}

TEST(FileLaterali, ProdottiTevo) {
  ModelloProva m;
  classTotale& t = *m.modello;
  // Missing or damaged: an empty catalogue, told with the file's name.
  const std::string percorso = m.dati("prodottiTevo.itsl");
  t.caricaProdottiTevo();
  EXPECT_TRUE(t.prodottiTevo.empty());
  // Truncated XML also gives an empty catalogue, so two identical messages follow, one per call.
  m.scriviDati("prodottiTevo.itsl", "<Lista><prodottoTevo><codice>X</codice>");
  t.caricaProdottiTevo();
  EXPECT_TRUE(t.prodottiTevo.empty());
  const std::string messaggio = "PRODOTTI_TEVO_FILE_DANN\n" + percorso;
  EXPECT_EQ(m.messaggi().testi, (std::vector<std::string>{messaggio, messaggio}));
  EXPECT_EQ(m.messaggi().titoli, (std::vector<std::string>{"CF_ERR", "CF_ERR"}));
  // Cleared so the last check sees only what the good file produces.
  m.modello->messaggi->svuotaMessaggi();

  // Traced: TV1 keeps its first codice; "12x" reads as 12 and " 40" as 40; products without codice
  // or with an empty one are dropped; both TV2 entries stay, giving three; a missing confezione or
  // attribute reads as 0.
  m.scriviDati("prodottiTevo.itsl",
               "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
               "<Lista>"
               "<prodottoTevo><codice>TV1</codice><codice>altro</codice><nome>Falso telaio</nome>"
               "<tipo>barra</tipo><spalla>12x</spalla><spessore> 40</spessore><disegno>d1</disegno>"
               "<confezione lunghezzaBarra=\"6000\" quantitaPezzi=\"10\"/></prodottoTevo>"
               "<prodottoTevo><nome>senza codice</nome></prodottoTevo>"
               "<prodottoTevo><codice/></prodottoTevo>"
               "<prodottoTevo><codice>TV2</codice></prodottoTevo>"
               "<prodottoTevo><codice>TV2</codice><confezione quantitaPezzi=\"10\"/></prodottoTevo>"
               "</Lista>");
  t.caricaProdottiTevo();
  ASSERT_EQ(t.prodottiTevo.size(), 3u);
  const classProdottoTevo& p = t.prodottiTevo[0];
  EXPECT_EQ(p.codice, "TV1");
  EXPECT_EQ(p.nome, "Falso telaio");
  EXPECT_EQ(p.tipo, "barra");
  EXPECT_EQ(p.spalla, 12);
  EXPECT_EQ(p.spessore, 40);
  EXPECT_EQ(p.disegno, "d1");
  EXPECT_EQ(p.lunghezzaBarra, 6000);
  EXPECT_EQ(p.quantitaPezzi, 10);
  EXPECT_EQ(t.prodottiTevo[1].lunghezzaBarra, 0);
  EXPECT_EQ(t.prodottiTevo[1].quantitaPezzi, 0);
  EXPECT_EQ(t.prodottiTevo[2].lunghezzaBarra, 0);
  EXPECT_EQ(t.prodottiTevo[2].quantitaPezzi, 10);
  EXPECT_TRUE(m.messaggi().testi.empty());
}
