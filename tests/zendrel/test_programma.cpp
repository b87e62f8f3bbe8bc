// The library in the real program: the host's order proposal and the host's
// report printer, with the module loaded from the build's program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "documents/letturaPdf.h"
#include "documents/misureTesto.h"
#include "platform/testo.h"
#include "zendrel/avvioReale.h"
#include "zendrel/comandi.h"

namespace {

// The file titles of the three documents, in the order of the "az" list.
const std::string TITOLI[] = {"Taglio_barre_TeVo", "Montaggio_TeVo", "Distinta_d'ordine_TeVo"};

// A job order of the two sample plug-ins: window "Cucina" 1200 x 800 twice,
// door "Ingresso" 2200 x 900 once, and a new window without a fixture type.
struct Programma : AvvioReale {
  CartellaTemporanea lavori;
  Programma() {
    aggiungiFinestra(commessa, "Cucina", tipo("finestra"), 2, 1200, 800);
    aggiungiFinestra(commessa, "Ingresso", tipo("porta"), 1, 2200, 900);
    aggiungiFinestra(commessa, "Nuovo", nullptr, 3, 0, 0);
  }
  // The job order saved as "Rossi.tsl" with the order proposal confirmed.
  bool salvaConOrdine(const std::string& committente) {
    commessa->committente = committente;
    commessa->percorso = lavori / "Rossi.tsl";
    commessa->aggiornaPropostaOrdine();
    commessa->confermaProposta();
    return commessa->salvaCommessa();
  }
  std::string base() const { return lavori / "Rossi"; }
  // The module's report r of the "az" list printed by the host: its file,
  // which must be there and sound.
  std::string stampa(int r) {
    commessa->stampaReportModulo(posizione, r, "az");
    const std::string pdf = base() + "MA_" + TITOLI[r] + ".pdf";
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    EXPECT_TRUE(pdfSano(pdf)) << pdf;
    return pdf;
  }
};

}  // namespace

TEST(ProgrammaZendrel, PropostaDOrdineDelProgramma) {
  Programma p;
  ASSERT_NE(p.zendrel, nullptr);
  ASSERT_EQ(p.totale->prodottiTevo.size(), 5u);
  p.commessa->aggiornaPropostaOrdine();
  // TeVo128: 2 x (1230, 1230, 860) + (2230, 2230, 960) = 12060 mm; TeVo45:
  // 2 x 860 + 960 = 2680 mm; SE40 3 x 6, SI40 3 x 2 pieces.
  const std::vector<float> quantita = p.commessa->getQuantitaProposte();
  ASSERT_EQ(quantita.size(), 5u);
  EXPECT_FLOAT_EQ(quantita[0], 12.1f);  // metres, 2 significant digits above 1
  EXPECT_FLOAT_EQ(quantita[1], 0);
  EXPECT_FLOAT_EQ(quantita[2], 2.7f);
  EXPECT_FLOAT_EQ(quantita[3], 18);
  EXPECT_FLOAT_EQ(quantita[4], 6);
  EXPECT_EQ(p.commessa->getScatoleProposte(), (std::vector<int>{1, 0, 1, 1, 1}));

  // The counts in bars, through the loaded library: nine TeVo128 pieces in
  // three 6000 mm bars (12087 mm with the cuts), TeVo45 in one.
  std::vector<std::string> codici;
  std::vector<int> numeri;
  p.zendrel->calcolaNumeroPezzi(codici, numeri);
  EXPECT_EQ(codici, (std::vector<std::string>{"TeVo128", "TeVo95", "TeVo45", "SE40", "SI40"}));
  EXPECT_EQ(numeri, (std::vector<int>{3, 0, 1, 18, 6}));
}

TEST(ProgrammaZendrel, DocumentiStampatiDalProgramma) {
  Programma p;
  ASSERT_NE(p.zendrel, nullptr);
  ASSERT_TRUE(p.salvaConOrdine("Mario Rossi\n\nVia Roma 1, Città"));

  const std::string base = p.base();
  std::string testi[3];
  for (int r = 0; r < 3; ++r) {
    p.commessa->stampaReportModulo(p.posizione, r, "az");
    const std::string pdf = base + "MA_" + TITOLI[r] + ".pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    int esito = -1;
    esegui("qpdf --check " + citato(pdf), &esito);
    EXPECT_EQ(esito, 0) << pdf;
    testi[r] = esegui("pdftotext -layout " + citato(pdf) + " - | iconv -f UTF-8 -t CP1252");
  }

  const std::string& taglio = testi[0];
  EXPECT_NE(taglio.find("Taglio delle barre TeVo"), std::string::npos) << taglio;
  for (const std::string riga : {"Mario Rossi", "Via Roma 1, Città", "Totale barre tagliate TeVo128: 3",
                                  "Totale barre tagliate TeVo45: 1"})
    EXPECT_NE(taglio.find(riga), std::string::npos) << riga << "\n" << taglio;
  EXPECT_EQ(taglio.find("TeVo95:"), std::string::npos);
  // Every piece of every bar, as the rows list them.
  for (const rigaReport& r : p.zendrel->creaReport("az", 0)) {
    if (r.tipo != 't' || r.celle.size() != 12 || r.celle[0] == "N" || r.celle[0] == "20") continue;
    std::string attesa = r.celle[0] + " " + r.celle[1];
    for (size_t k = 2; k < 12; ++k)
      if (!r.celle[k].empty()) attesa += " " + r.celle[k];
    std::string riga;  // the PDF line with its blanks squeezed
    for (size_t inizio = 0, fine; inizio < taglio.size(); inizio = fine + 1) {
      fine = taglio.find('\n', inizio);
      if (fine == std::string::npos) fine = taglio.size();
      std::string l;
      for (char ch : taglio.substr(inizio, fine - inizio))
        if (ch != ' ' || (!l.empty() && l.back() != ' ')) l += ch;
      while (!l.empty() && l.back() == ' ') l.pop_back();
      if (l == attesa) riga = l;
    }
    EXPECT_EQ(riga, attesa);
  }

  const std::string& montaggio = testi[1];
  for (const std::string riga : {"Montaggio controtelai", "Mario Rossi", "Cucina ( quantità: 2 )",
                                  "Ingresso ( quantità: 1 )", "Nuovo ( quantità: 3 )", "TeVo128",
                                  "2230", "SE40"})
    EXPECT_NE(montaggio.find(riga), std::string::npos) << riga << "\n" << montaggio;

  const std::string& ordine = testi[2];
  for (const std::string& riga : std::vector<std::string>
       {"Composizione dell'ordine", "Prodotto TeVo", "Quantità scatole", "ordini.veltaro.example/aziende",
        "modalità 'caricamento del file'", base + "_zendrel.xml"})
    EXPECT_NE(ordine.find(riga), std::string::npos) << riga << "\n" << ordine;
  const std::vector<int> scatole = p.commessa->getScatoleOrdinate();
  ASSERT_EQ(scatole.size(), 5u);
  for (size_t i = 0; i < scatole.size(); ++i) {
    const std::string codice = p.totale->prodottiTevo[i].codice;
    const size_t dove = ordine.find(codice + " ");
    ASSERT_NE(dove, std::string::npos) << codice;
    const size_t a = ordine.find_first_not_of(' ', dove + codice.size());
    EXPECT_EQ(ordine.substr(a, ordine.find_first_of(" \n", a) - a), std::to_string(scatole[i]))
        << codice;
  }
  EXPECT_TRUE(std::filesystem::exists(base + "_zendrel.xml"));

  // The first page of each, and of the job-order summary with the same
  // drawings, for a person to look at.
  for (const std::string& titolo : TITOLI)
    esegui("pdftoppm -png -r 70 -f 1 -l 1 " + citato(base + "MA_" + titolo + ".pdf") + " " +
           citato(std::string(VELTARO_BINARY_DIR) + "/zendrel_" + titolo));
  EXPECT_TRUE(std::filesystem::exists(std::string(VELTARO_BINARY_DIR) + "/zendrel_Montaggio_TeVo-1.png"));
  p.commessa->generaRiepilogoCommessa(false);
  esegui("pdftoppm -png -r 80 -f 1 -l 1 " + citato(base + "_Comm.pdf") + " " +
         citato(std::string(VELTARO_BINARY_DIR) + "/zendrel_riepilogo"));
  EXPECT_TRUE(std::filesystem::exists(std::string(VELTARO_BINARY_DIR) + "/zendrel_riepilogo-1.png"));
}

// A tab in a header line, in the customer text or in a window/door's name
// prints as a blank in the module's three documents.
TEST(ProgrammaZendrel, TabStampatoComeUnoSpazio) {
  Programma p;
  ASSERT_NE(p.zendrel, nullptr);
  std::ofstream(p.totale->cartellaDatiInUso() + "/intestazione1.txt", std::ios::binary) << "Rossi\tSerramenti";
  p.commessa->serramenti[0]->nome = "Cucina\tbagno";
  ASSERT_TRUE(p.salvaConOrdine("Mario\tRossi"));
  const std::vector<std::vector<std::string>> attesi = {
      {"Rossi Serramenti", "Mario Rossi"},
      {"Rossi Serramenti", "Mario Rossi", "Cucina bagno ( quantità: 2 )"},
      {"Rossi Serramenti"}};
  for (int r = 0; r < 3; ++r) {
    p.commessa->stampaReportModulo(p.posizione, r, "az");
    const std::string pdf = p.base() + "MA_" + TITOLI[r] + ".pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const std::string testo = esegui("pdftotext -layout " + citato(pdf) + " - | iconv -f UTF-8 -t CP1252");
    for (const std::string& atteso : attesi[static_cast<size_t>(r)])
      EXPECT_NE(testo.find(atteso), std::string::npos) << TITOLI[r] << ": " << atteso << "\n" << testo;
    EXPECT_EQ(testo.find("RossiSerramenti"), std::string::npos) << TITOLI[r];
  }
  // The assembly list's first page, for a person to look at.
  esegui("pdftoppm -png -r 70 -f 1 -l 1 " + citato(p.base() + "MA_Montaggio_TeVo.pdf") + " " +
         citato(std::string(VELTARO_BINARY_DIR) + "/zendrel_tab_montaggio"));
}

// A soft hyphen (0xAD) in a header line, in the customer text or in a
// window/door's name prints as nothing in the module's three documents and
// in the job-order summary, while the job-order file keeps it as typed.
TEST(ProgrammaZendrel, TrattinoMorbidoNonStampato) {
  Programma p;
  ASSERT_NE(p.zendrel, nullptr);
  std::ofstream(p.totale->cartellaDatiInUso() + "/intestazione1.txt", std::ios::binary)
      << conTrattiniMorbidi("Ros|si Serra|menti");
  p.commessa->serramenti[0]->nome = conTrattiniMorbidi("Fi|nestra cu|cina");
  ASSERT_TRUE(p.salvaConOrdine(conTrattiniMorbidi("Ma|rio Ros|si")));
  const std::string salvata = leggiTuttoIlFile(p.base() + ".tsl");
  EXPECT_NE(salvata.find(conTrattiniMorbidi("Fi|nestra cu|cina")), std::string::npos);
  EXPECT_NE(salvata.find(conTrattiniMorbidi("Ma|rio Ros|si")), std::string::npos);
  p.commessa->generaRiepilogoCommessa(false);
  const std::vector<std::pair<std::string, std::vector<std::string>>> documenti = {
      {"MA_" + TITOLI[0], {"Rossi Serramenti", "Mario Rossi"}},
      {"MA_" + TITOLI[1], {"Rossi Serramenti", "Mario Rossi", "Finestra cucina ( quantità: 2 )"}},
      {"MA_" + TITOLI[2], {"Rossi Serramenti"}},
      {"_Comm", {"Rossi Serramenti", "Mario Rossi", "Finestra cucina (Quantità: 2)"}}};
  for (std::size_t r = 0; r < documenti.size(); ++r) {
    const std::string pdf = p.base() + documenti[r].first + ".pdf";
    if (r < 3) p.commessa->stampaReportModulo(p.posizione, static_cast<int>(r), "az");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const std::string testo = esegui("pdftotext -layout " + citato(pdf) + " - | iconv -f UTF-8 -t CP1252");
    for (const std::string& atteso : documenti[r].second)
      EXPECT_NE(testo.find(atteso), std::string::npos) << pdf << ": " << atteso << "\n" << testo;
    for (const char* stampato : {"Ros-si", "Ma-rio", "Fi-nestra", "\xAD"})
      EXPECT_EQ(testo.find(stampato), std::string::npos) << pdf << ": " << stampato << "\n" << testo;
  }
}

// A customer line and a window/door's name too long for one line print
// whole in the two documents that show them: each goes on, at whole words,
// on further lines from where it starts (the name beside the door's
// drawing, inside the room the drawing leaves), and a customer text that
// runs past the bottom of the page goes on on the next one, under its
// letterhead.
TEST(ProgrammaZendrel, RigheLungheStampateIntere) {
  Programma p;
  ASSERT_NE(p.zendrel, nullptr);
  std::ofstream(p.totale->cartellaDatiInUso() + "/intestazione0.txt", std::ios::binary) << "Serramenti Esempio";
  const std::string cliente =
      "Condominio Le Betulle, via Giuseppe Garibaldi 123, scala B, interno 7, 20100 Milano - "
      "citofono Rossi, telefonare prima al 333 1234567";
  const std::string nome =
      "Portoncino di ingresso a una anta con sopraluce fisso, serratura a tre punti e spioncino largo";
  p.commessa->serramenti[1]->nome = nome;  // the door, quantity 1
  // After five short lines, the 14th numbered copy starts on the last line
  // of page 1.
  std::string committente = "Mario Rossi\n" + cliente + "\nPiano 2\nScala B\nInterno 7\nMilano\nItalia";
  for (int i = 1; i <= 24; ++i) committente += "\n" + std::to_string(i) + " " + cliente;
  ASSERT_TRUE(p.salvaConOrdine(committente));

  const double margine = 595.276 - 50;
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(TITOLI[r]);
    const std::string pdf = p.stampa(r);
    const std::vector<ParolaPdf> parole = paroleConPosizione(pdf);
    std::vector<LineaStampata> linee;
    ASSERT_TRUE(stampataIntera(parole, cliente, 50, margine, &linee));
    EXPECT_EQ(linee.size(), 2u);
    // The line that fits is where it always was: under the label, one row
    // of two 10-point steps down.
    const ParolaPdf* etichetta = trovaParola(parole, "committente:");
    const ParolaPdf* mario = trovaParola(parole, "Mario");
    ASSERT_TRUE(etichetta && mario);
    EXPECT_NEAR(mario->sinistra(), 50, 0.01);
    EXPECT_NEAR(mario->yMaxAlto - etichetta->yMaxAlto, 20, 0.01);
    EXPECT_NEAR(linee[0].yMaxAlto - mario->yMaxAlto, 20, 0.01);
    EXPECT_NEAR(linee[1].yMaxAlto - linee[0].yMaxAlto, 10, 0.01);
    // Every numbered copy whole; the 14th across the page break, its second
    // line at the top of page 2, under the letterhead.
    for (int i = 1; i <= 24; ++i) {
      ASSERT_TRUE(stampataIntera(parole, std::to_string(i) + " " + cliente, 50, margine, &linee)) << i;
      if (i != 14) continue;
      ASSERT_EQ(linee.size(), 2u);
      EXPECT_EQ(linee[0].pagina, 1);
      EXPECT_EQ(linee[1].pagina, 2);
      EXPECT_NEAR(linee[1].parole[0]->baseline(841.89, 10), 841.89 - 100, 0.01);
    }
    EXPECT_NE(trovaParola(parole, "Esempio", 2), nullptr);
    if (r == 1) {
      // Beside the door's drawing (160 wide at the margin), with its
      // quantity, lines one step of 20 points apart.
      ASSERT_TRUE(stampataIntera(parole, nome + " ( quantità: 1 )", 210, margine, &linee));
      ASSERT_GE(linee.size(), 2u);
      for (std::size_t i = 1; i < linee.size(); ++i)
        EXPECT_NEAR(linee[i].yMaxAlto - linee[i - 1].yMaxAlto, 20, 0.01);
      EXPECT_TRUE(stampataIntera(parole, "Cucina ( quantità: 2 )", 210, margine));
    }
  }
}

// Blanks where a customer line breaks, in the two documents that print the
// customer text (10 points, leading 0: 10 points a step, two steps a row):
// an address pasted with a blank before it starts on its row's own line,
// set in by its blank, and goes on under its first letter; a run of blanks
// at a break goes whole, so the next line starts at its word; a line of
// blanks alone wider than the page takes one line; blanks before a line's
// text set in every line of it, unless they take more than half the page,
// when every line starts at the margin.
TEST(ProgrammaZendrel, BlanchiDelCommittenteAGliACapo) {
  Programma p;
  ASSERT_NE(p.zendrel, nullptr);
  const double x = 50, margine = 595.276 - 50;
  const double blanco = larghezzaStampata(" ", 10);
  const std::string prima = paroleFinoAlMargine(static_cast<float>(margine - x), 10);
  ASSERT_LE(larghezzaStampata(prima, 10), margine - x);
  ASSERT_GT(larghezzaStampata(prima + " ", 10), margine - x);
  const std::string cliente =
      "Condominio Le Betulle, via Giuseppe Garibaldi 123, scala B, interno 7, 20100 Milano - "
      "citofono Rossi, telefonare prima al 333 1234567";
  ASSERT_TRUE(p.salvaConOrdine("Mario Rossi\n " + INDIRIZZO_LUNGO + "\n" + prima +
                               "   Seguito dopo tre blanchi\n" + std::string(300, ' ') +
                               "\nSotto i blanchi\n" + std::string(6, ' ') + cliente + "\n" +
                               std::string(200, ' ') + cliente));
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(TITOLI[r]);
    const std::string pdf = p.stampa(r);
    const std::vector<ParolaPdf> parole = paroleConPosizione(pdf);
    const ParolaPdf* mario = trovaParola(parole, "Mario");
    ASSERT_NE(mario, nullptr);

    // The address: one row below, every piece from the blank's width on,
    // one step apart, no letter lost.
    const std::vector<LineaStampata> sotto = lineeSotto(parole, x, *mario);
    std::size_t i = 0;
    std::string indirizzo;
    for (; i < sotto.size() && sotto[i].parole[0]->testo.rfind("1234", 0) != 0; ++i) {
      ASSERT_EQ(sotto[i].parole.size(), 1u) << i;
      EXPECT_NEAR(sotto[i].sinistra(), x + blanco, 0.01) << i;
      EXPECT_LE(sotto[i].destra(), margine + 0.01) << i;
      EXPECT_NEAR(sotto[i].yMaxAlto - (i == 0 ? mario->yMaxAlto : sotto[i - 1].yMaxAlto),
                  i == 0 ? 20 : 10, 0.01)
          << i;
      indirizzo += sotto[i].parole[0]->testo;
    }
    EXPECT_EQ(indirizzo, INDIRIZZO_LUNGO);
    ASSERT_GE(i, 2u);

    // The words up to one blank before the margin, then the rest of the
    // line from the margin, one step lower.
    ASSERT_LT(i + 2, sotto.size());
    EXPECT_NEAR(sotto[i].yMaxAlto - sotto[i - 1].yMaxAlto, 20, 0.01);
    EXPECT_EQ(sotto[i].parole.back()->testo, prima.substr(prima.rfind(' ') + 1));
    const LineaStampata& seguito = sotto[i + 1];
    EXPECT_EQ(seguito.parole[0]->testo, "Seguito");
    EXPECT_NEAR(seguito.sinistra(), x, 0.01);
    EXPECT_NEAR(seguito.yMaxAlto - sotto[i].yMaxAlto, 10, 0.01);

    // The line of blanks: one line, so the next row is two rows down.
    const LineaStampata& dopoBlanchi = sotto[i + 2];
    EXPECT_EQ(dopoBlanchi.parole[0]->testo, "Sotto");
    EXPECT_NEAR(dopoBlanchi.yMaxAlto - seguito.yMaxAlto, 40, 0.01);

    // Six blanks before the text: every line under its first word. Two
    // hundred: every line from the margin, the first on its row's line.
    std::vector<LineaStampata> rientrata, intera;
    ASSERT_TRUE(stampataIntera(parole, cliente, x + 6 * blanco, margine, &rientrata));
    ASSERT_GE(rientrata.size(), 2u);
    EXPECT_NEAR(rientrata[0].yMaxAlto - dopoBlanchi.yMaxAlto, 20, 0.01);
    ASSERT_TRUE(stampataIntera(parole, cliente, x, margine, &intera));
    ASSERT_GE(intera.size(), 2u);
    EXPECT_NEAR(intera[0].yMaxAlto - rientrata.back().yMaxAlto, 20, 0.01);
  }
}

// A window/door's quantity note beside its drawing in the assembly list is
// never parted from its bracket: after a name that leaves room up to the
// note's "1" but not for its ")", the whole note goes on the next line.
TEST(ProgrammaZendrel, NotaDellaQuantitaIntera) {
  Programma p;
  ASSERT_NE(p.zendrel, nullptr);
  const std::string nome = "Finestra a due ante con anta ribalta e sopraluce fisso in rovere";
  // Beside the 160 points of the drawing, at the margin of 50.
  const double spazio = 595.276 - 50 - 210;
  ASSERT_LE(larghezzaStampata(nome + " ( quantità: 1", 10), spazio);
  ASSERT_GT(larghezzaStampata(nome + " ( quantità: 1 )", 10), spazio);
  p.commessa->serramenti[1]->nome = nome;  // the door, quantity 1
  ASSERT_TRUE(p.salvaConOrdine("Mario Rossi"));
  const std::string pdf = p.stampa(1);
  // The lines point into the words: they are kept for as long.
  const std::vector<ParolaPdf> parole = paroleConPosizione(pdf);
  std::vector<LineaStampata> linee;
  ASSERT_TRUE(stampataIntera(parole, nome + " ( quantità: 1 )", 210, 595.276 - 50, &linee));
  ASSERT_EQ(linee.size(), 2u);
  std::vector<std::string> nota;
  for (const ParolaPdf* parola : linee[1].parole) nota.push_back(parola->testo);
  EXPECT_EQ(nota, (std::vector<std::string>{"(", piattaforma::cp1252InUtf8("quantità:"), "1", ")"}));
  EXPECT_NEAR(linee[1].yMaxAlto - linee[0].yMaxAlto, 20, 0.01);
}

TEST(ProgrammaZendrel, IntestazioneConLogoLargoRestaNellaPagina) {
  // A logo three times as wide as high (180 points in the letterhead) and a
  // long address line: every header line, on every page of the three
  // documents and of the job-order summary, ends before the program logo.
  Programma p;
  ASSERT_NE(p.zendrel, nullptr);
  const std::string dati = p.totale->cartellaDatiInUso();
  scriviJpeg(dati + "/logo.jpg", 300, 100);
  const std::string righe[] = {
      "Serramenti Esempio S.r.l.",
      "Via dei Mille 12 - 40100 Bologna - P.IVA 01234567890 - tel 051 123456 - "
      "info@esempio.example - www.esempio.example",
      "Finestre e porte in legno su misura dal 1962 - preventivi gratuiti - consegna in tutta "
      "Italia"};
  for (int i = 0; i < 3; ++i)
    std::ofstream(dati + "/intestazione" + std::to_string(i) + ".txt", std::ios::binary) << righe[i];
  ASSERT_TRUE(p.salvaConOrdine("Mario Rossi"));
  const std::string base = p.base();
  std::vector<std::string> documenti;
  for (int r = 0; r < 3; ++r) {
    p.commessa->stampaReportModulo(p.posizione, r, "az");
    documenti.push_back(base + "MA_" + TITOLI[r] + ".pdf");
  }
  p.commessa->generaRiepilogoCommessa(false);
  documenti.push_back(base + "_Comm.pdf");

  const double W = 595.276, H = 841.89;
  for (const std::string& pdf : documenti) {
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    EXPECT_TRUE(pdfSano(pdf));
    // The customer logo 180 x 60 at (50, H - 70), the program logo 35 x 35 at
    // (W - 88, H - 72): the header lines start at 240 and must end by W - 88.
    const auto immagini = operazioni(contenutoPdf(pdf), "cm");
    EXPECT_TRUE(haOperazione(immagini, {180, 0, 0, 60, 50, H - 70})) << pdf;
    ASSERT_TRUE(haOperazione(immagini, {35, 0, 0, 35, W - 88, H - 72})) << pdf;
    const std::vector<ParolaPdf> parole = paroleConPosizione(pdf);
    const int pagine = infoPdf(pdf).pagine;
    ASSERT_GE(pagine, 1) << pdf;
    for (int pagina = 1; pagina <= pagine; ++pagina) {
      // Each line is there, from its first word on.
      for (const char* primaParola : {"Serramenti", "Via", "Finestre"}) {
        const ParolaPdf* prima = trovaParola(parole, primaParola, pagina);
        ASSERT_NE(prima, nullptr) << pdf << " page " << pagina << " " << primaParola;
        EXPECT_NEAR(prima->sinistra(), 240, 0.01) << pdf << " " << primaParola;
      }
      // Every word above the letterhead's rule (H - 75) belongs to a header
      // line.
      for (const ParolaPdf& parola : parole) {
        if (parola.pagina == pagina && parola.yMaxAlto < 75) {
          EXPECT_LE(parola.destra(), W - 88 + 0.01)
              << pdf << " page " << pagina << " \"" << parola.testo << "\"";
        }
      }
    }
  }
  // The summary's and the assembly list's first pages, for a person to look at.
  esegui("pdftoppm -png -r 60 -f 1 -l 1 " + citato(base + "_Comm.pdf") + " " +
         citato(std::string(VELTARO_BINARY_DIR) + "/intestazione_logo_largo_riepilogo"));
  esegui("pdftoppm -png -r 60 -f 1 -l 1 " + citato(base + "MA_Montaggio_TeVo.pdf") + " " +
         citato(std::string(VELTARO_BINARY_DIR) + "/intestazione_logo_largo_montaggio"));
}

TEST(ProgrammaZendrel, NumeriDelleBarreInteri) {
  // One window 1200 x 800 at quantity 2,000: well over a thousand bars of
  // TeVo128, whose numbers must each print as one word.
  AvvioReale p;
  ASSERT_NE(p.zendrel, nullptr);
  CartellaTemporanea lavori;
  aggiungiFinestra(p.commessa, "Cucina", p.tipo("finestra"), 2000, 1200, 800);
  p.commessa->percorso = lavori / "Grande.tsl";
  p.commessa->stampaReportModulo(p.posizione, 0, "az");
  const std::string pdf = lavori / "GrandeMA_Taglio_barre_TeVo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));

  // The bars of each code as the rows number them, and the widths row.
  const std::vector<rigaReport> righe = p.zendrel->creaReport("az", 0);
  std::map<std::string, int> barre;
  for (const rigaReport& r : righe)
    if (r.tipo == 't' && r.celle.size() == 12 && r.celle[1].rfind("TeVo", 0) == 0)
      barre[r.celle[1]] = std::max(barre[r.celle[1]], std::stoi(r.celle[0]));
  ASSERT_GE(barre["TeVo128"], 1000);
  int larghezze = 0;
  for (const std::string& l : righe.front().celle) larghezze += std::stoi(l);
  EXPECT_EQ(larghezze, 490);  // the table keeps its width

  // Read back, every bar line starts with its whole number and the code, in
  // order, and no line holds the rest of a cut number.
  std::map<std::string, int> letti;
  const std::string tutto = esegui("pdftotext -layout " + citato(pdf) + " -");
  std::istringstream testo(tutto);
  std::string linea;
  while (std::getline(testo, linea)) {
    std::istringstream parole(linea);
    std::string numero, codice;
    parole >> numero >> codice;
    if (numero.empty() || numero.find_first_not_of("0123456789") != std::string::npos) continue;
    ASSERT_TRUE(barre.count(codice)) << "cut number: " << linea;
    EXPECT_EQ(std::stoi(numero), ++letti[codice]) << linea;
  }
  EXPECT_EQ(letti, barre);
  // The page of bar 1000, for a person to look at.
  const std::string pagina = std::to_string(
      1 + std::count(tutto.begin(), tutto.begin() + static_cast<long>(tutto.find("\n1000 ")), '\f'));
  esegui("pdftoppm -png -r 60 -f " + pagina + " -l " + pagina + " " + citato(pdf) + " " +
         citato(std::string(VELTARO_BINARY_DIR) + "/zendrel_barre_oltre_mille"));
}
