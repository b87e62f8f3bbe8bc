// The add-on modules' reports: text and table reports, read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>

#include "documents/commessaDocumenti.h"
#include "documents/letturaPdf.h"
#include "documents/misureTesto.h"
#include "platform/testo.h"

namespace {

const double A4_H = 841.89;
const double TOP = A4_H - 100;

struct ProvaReport : ::testing::Test {
  CommessaDocumenti d;
  moduloReport* modulo = nullptr;
  void SetUp() override { modulo = d.modulo("Zendrel"); }
  std::string file(const std::string& titolo) const { return d.base() + "MA_" + titolo + ".pdf"; }
  void sano(const std::string& f) {
    EXPECT_TRUE(pdfSano(f));
    EXPECT_TRUE(d.messaggi().testi.empty());
    EXPECT_EQ(infoPdf(f).dimensione.substr(0, 16), "595.276 x 841.89");
  }
};

struct Posizione {
  const char* testo;
  int pagina;
  double x, baseline, dimensione;
};
void controllaPosizioni(const std::string& f, const std::vector<Posizione>& attese) {
  const auto parole = paroleConPosizione(f);
  for (const Posizione& p : attese) {
    const ParolaPdf* w = trovaParola(parole, p.testo, p.pagina);
    ASSERT_NE(w, nullptr) << p.testo;
    EXPECT_NEAR(w->sinistra(), p.x, 0.01) << p.testo;
    EXPECT_NEAR(w->baseline(A4_H, p.dimensione), p.baseline, 0.01) << p.testo;
  }
}

TEST_F(ProvaReport, ReportDiTesto) {
  modulo->reportAzienda = {"txtTesto di prova"};
  modulo->righeAzienda = {{
      riga('l', {"Prima ", "riga"}),
      riga('t', {"Rientrata"}, 20, 10),
      riga('l', {"Salto"}, 20, 0, 6, true),
      riga('l', {"Dopo"}, 0, 150),
      riga('l', {"Stretta"}, 0, 10, -4),
      riga('l', {"Fine"}, 0, 10, -4),
  }};
  d.c->stampaReportModulo(0, 0, "az");
  const std::string f = file("Testo_di_prova");
  sano(f);
  EXPECT_EQ(infoPdf(f).pagine, 2);
  // Cells continue one another; a size of 0 or 150 keeps the size in force;
  // the line after a new page stands one line below the page's first line;
  // a negative leading shortens the step (10 - 4 = 6).
  controllaPosizioni(f, {
      {"Prima", 1, 60, TOP, 14},
      {"riga", 1, 60 + 2.889 * 14, TOP, 14},  // after "Prima " (Helvetica widths)
      {"Rientrata", 1, 80, TOP - 20, 10},
      {"Salto", 1, 80, TOP - 36, 10},
      {"Dopo", 2, 60, TOP - 16, 10},
      {"Stretta", 2, 60, TOP - 32, 10},
      {"Fine", 2, 60, TOP - 38, 10},
  });
}

TEST_F(ProvaReport, ReportATabellaConTitoliEDisegni) {
  modulo->reportAzienda = {"tblTaglio barre"};
  modulo->righeAzienda = {{
      riga('t', {"100", "200"}),
      riga('t', {"Colonna", "Seconda"}),
      riga('t', {"a1", "b1"}),
      riga('t', {"a2"}),
      riga('l', {"Libero", "Sovrapposto"}, 10),
      riga('t', {"a3", "b3", "oltre"}),
      riga('i', {"0", "10", "0", "0", "50", "40"}),
      riga('i', {"1", "11", "0", "0", "50", "40"}),
      riga('i', {"6", "10", "25", "20", "10", "5"}, 120, 100),
      riga('t', {"accanto", "x"}),
  }};
  d.c->stampaReportModulo(0, 0, "az");
  const std::string f = file("Taglio_barre");
  sano(f);
  paginaPng(f, std::string(VELTARO_BINARY_DIR) + "/report_tabella");
  // Title row at the top, rows of 14 + 6 points; a text line between rows
  // brings the title row back; a text line's cells share one point.
  const double r1 = TOP, r2 = TOP - 20, r3 = TOP - 40, r4 = TOP - 60;
  const double testo = r4 - 20;
  const double titolo2 = testo - 20;
  controllaPosizioni(f, {
      {"Colonna", 1, 52, r1 - 17, 14},
      {"Seconda", 1, 152, r1 - 17, 14},
      {"a1", 1, 52, r2 - 17, 14},
      {"b1", 1, 152, r2 - 17, 14},
      {"a2", 1, 52, r3 - 17, 14},
      {"Libero", 1, 60, testo, 14},
      {"Sovrapposto", 1, 60, testo, 14},
      {"a3", 1, 52, titolo2 - 20 - 17, 14},
  });
  const auto parole = paroleConPosizione(f);
  int titoli = 0;
  for (const ParolaPdf& p : parole)
    if (p.testo == "Colonna") ++titoli;
  EXPECT_EQ(titoli, 3);  // before a1, before a3 and before the row after the drawing
  EXPECT_EQ(trovaParola(parole, "oltre"), nullptr);
  // The three drawing rows are one drawing, 100 high and 120 wide, at the left
  // margin; the next table row starts at its top, to its right.
  const double cimaDisegno = titolo2 - 40;
  const std::string contenuto = contenutoPdf(f);
  EXPECT_TRUE(haOperazione(operazioni(contenuto, "re"), {50, cimaDisegno - 100, 50, 40}));
  const ParolaPdf* accanto = trovaParola(parole, "accanto");
  ASSERT_NE(accanto, nullptr);
  EXPECT_NEAR(accanto->sinistra(), 50 + 120 + 2, 0.01);
  EXPECT_NEAR(accanto->baseline(A4_H, 14), cimaDisegno - 20 - 17, 0.01);
}

// A tab in a report's texts (a window/door's name, a header line) prints as
// a blank, in a text report and in each row kind of a table report.
TEST_F(ProvaReport, TabStampatoComeUnoSpazio) {
  d.m.scriviDati("intestazione1.txt", "Rossi\tSerramenti");
  modulo->reportAzienda = {"txtTesto", "tblTabella"};
  modulo->righeAzienda = {
      {riga('l', {"Mario\tRossi"}), riga('l', {"Cucina\tbagno"})},
      {riga('t', {"200", "200"}), riga('t', {"Titolo\tuno", "Pezzi"}), riga('t', {"Porta\tingresso", "1"}),
       riga('l', {"Cucina\tbagno ( quantita: 2 )"})},
  };
  for (int r = 0; r < 2; ++r) {
    d.c->stampaReportModulo(0, r, "az");
    const std::string f = file(r == 0 ? "Testo" : "Tabella");
    sano(f);
    const std::string testo = testoPdfRaw(f);
    std::vector<std::string> attesi = {"Rossi Serramenti", "Cucina bagno"};
    if (r == 0) attesi.push_back("Mario Rossi");
    if (r == 1) attesi.insert(attesi.end(), {"Titolo uno", "Porta ingresso"});
    for (const std::string& atteso : attesi) EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    EXPECT_EQ(testo.find("Cucinabagno"), std::string::npos) << testo;
  }
}

// Text lines of a table report that fit the room to the right margin print
// as they always did, byte for byte: alone or beside a drawing, two cells at
// one point, an empty cell, a negative indent and leading, a tab, the
// line-break sign (no line break in a table report's line).
TEST_F(ProvaReport, RigheDiTestoCheEntranoComePrima) {
  modulo->reportAzienda = {"tblCorte"};
  modulo->righeAzienda = {{
      riga('t', {"190", "140"}),
      riga('t', {"Codice", "Misura"}),
      riga('l', {"Montaggio controtelai"}, 0, 18, 10),
      riga('l', {"Dati del committente: "}, 0, 10, 0),
      riga('l', {"Mario Rossi, via Garibaldi 12, 20100 Milano (MI) - citofono Rossi, secondo piano"}, 0, 10, 0),
      riga('l', {""}, 0, 10, 0),
      riga('l', {"Cella", "Sovrapposta"}, 0, 10, 0),
      riga('i', {"0", "10", "2", "2", "146.5", "100"}, 160, 150),
      riga('l', {"Finestra della cucina a due ante ( quantità: 3 )"}, 0, 10, 10),
      riga('t', {"TeVo128", "780"}, 0, 10, 7),
      riga('l', {"Per eseguire l'ordine accedere alla piattaforma ordini.veltaro.example/aziende con "
                 "le credenziali fornite, "}, -160, 10, -4),
      riga('l', {"Tab\tqui"}, 0, 10, -4),
      riga('l', {"Segno a capo §lb stampato com'è"}, 0, 10, -4),
  }};
  d.c->stampaReportModulo(0, 0, "az");
  const std::string f = file("Corte");
  sano(f);
  EXPECT_EQ(differenzaDallaPaginaRegistrata(f, "report_righe_che_entrano.txt"), "");
}

// Lines that fit, with blanks where a line that does not fit breaks
// differently now, print as they always did, byte for byte: blanks before
// the text, runs of blanks inside, after it and alone, a bracketed note,
// words up to the margin alone and with a blank past it (libharu counts a
// last blank as fitting), table cells that start with blanks, a line beside
// a drawing; and the same in a text report.
TEST_F(ProvaReport, RigheConBlanchiCheEntranoComePrima) {
  const std::string finoAlMargine = paroleFinoAlMargine(595.276f - 50 - 50, 10);
  modulo->reportAzienda = {"tblBlanchi", "txtBlanchi nel testo"};
  modulo->righeAzienda = {
      {
          riga('t', {"190", "140"}),
          riga('t', {"Codice", "Misura"}),
          riga('l', {"   Rientrata di tre blanchi"}, 0, 10, 0),
          riga('l', {"Due   parole     distanti"}, 0, 10, 0),
          riga('l', {std::string(60, ' ')}, 0, 10, 0),
          riga('l', {"Cucina ( quantità: 1 )"}, 0, 10, 0),
          riga('l', {"Blanchi in coda   "}, 0, 10, 0),
          riga('l', {finoAlMargine}, 0, 10, 0),
          riga('l', {finoAlMargine + " "}, 0, 10, 0),
          riga('t', {" 128", "  780"}, 0, 10, 7),
          riga('i', {"0", "10", "0", "0", "150", "100"}, 160, 100),
          riga('l', {"  Accanto al disegno ( quantità: 2 )"}, 0, 10, 10),
      },
      {
          riga('l', {"   Testo rientrato"}, 0, 10, 6),
          riga('l', {"Due   parole", "   e una cella"}, 0, 10, 6),
          riga('l', {std::string(30, ' ')}, 0, 10, 6),
          riga('l', {"Coda   "}, 0, 10, 6),
      }};
  const struct {
    int report;
    const char* file;
    const char* registrato;
  } documenti[] = {{0, "Blanchi", "report_blanchi_che_entrano.txt"},
                   {1, "Blanchi_nel_testo", "report_testo_blanchi_che_entrano.txt"}};
  for (const auto& documento : documenti) {
    d.c->stampaReportModulo(0, documento.report, "az");
    sano(file(documento.file));
    EXPECT_EQ(differenzaDallaPaginaRegistrata(file(documento.file), documento.registrato), "");
  }
}

// A customer line too long for one line of the page.
const std::string LUNGA =
    "Condominio Le Betulle, via Giuseppe Garibaldi 123, scala B, interno 7 - citofono Rossi, "
    "telefonare prima al 333 1234567";

// The words of a text, in order, as pdftotext reads them.
std::vector<std::string> paroleDi(const std::string& testo) {
  std::vector<std::string> parole;
  std::istringstream in(piattaforma::cp1252InUtf8(testo));
  for (std::string p; in >> p;) parole.push_back(p);
  return parole;
}

// A text line that would pass the right margin goes on, at whole words, on
// further lines from the same point, one line step apart: alone, as the
// first of two cells, beside a drawing (inside the width the drawing leaves),
// at a negative leading (then a font size apart, never over one another); a
// word longer than the whole line is cut where it must, no byte lost.
TEST_F(ProvaReport, RigheDiTestoLungheVannoACapo) {
  const std::string cifre = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
  modulo->reportAzienda = {"tblLunghe"};
  modulo->righeAzienda = {{
      riga('t', {"190", "140"}),
      riga('t', {"Codice", "Misura"}),
      riga('l', {LUNGA}),
      riga('l', {"Sopra", "Seconda cella " + LUNGA}),
      riga('l', {cifre}),
      riga('l', {"ultima prima del disegno"}, 0, 10, -4),
      riga('l', {LUNGA}, 0, 10, -4),
      riga('i', {"0", "10", "0", "0", "150", "100"}, 200, 100),
      riga('l', {LUNGA}, 0, 10, 10),
  }};
  d.c->stampaReportModulo(0, 0, "az");
  const std::string f = file("Lunghe");
  sano(f);
  EXPECT_EQ(infoPdf(f).pagine, 1);
  paginaPng(f, std::string(VELTARO_BINARY_DIR) + "/report_righe_lunghe");
  const auto parole = paroleConPosizione(f);
  const double margine = 595.276 - 50;
  // Each line's bottom lies one step below the one before.
  auto passi = [](const std::vector<LineaStampata>& linee, double passo) {
    for (std::size_t i = 1; i < linee.size(); ++i)
      EXPECT_NEAR(linee[i].yMaxAlto - linee[i - 1].yMaxAlto, passo, 0.01) << i;
  };
  std::vector<LineaStampata> linee;
  // Alone: from the margin, 14 + 6 points a line; the first line where a
  // line that fits would stand.
  ASSERT_TRUE(stampataIntera(parole, LUNGA, 50, margine, &linee));
  ASSERT_GE(linee.size(), 2u);
  passi(linee, 20);
  EXPECT_NEAR(linee[0].parole[0]->baseline(A4_H, 14), TOP - 20, 0.01);
  const double dopoLunga = TOP - 20 - 20 * static_cast<double>(linee.size());

  // Two cells: both from the same point and the same first baseline; the
  // second one's further lines under it, one step apart, up to the digits.
  controllaPosizioni(f, {{"Sopra", 1, 50, dopoLunga - 20, 14}});
  const std::vector<LineaStampata> tutte = lineeStampate(parole, 50);
  auto dopo = [&tutte](double yMaxAlto) {
    std::vector<LineaStampata> seguenti;
    for (const LineaStampata& l : tutte)
      if (l.yMaxAlto > yMaxAlto + 1 && std::fabs(l.sinistra() - 50) < 0.01) seguenti.push_back(l);
    return seguenti;
  };
  const ParolaPdf* sopra = trovaParola(parole, "Sopra");
  ASSERT_NE(sopra, nullptr);
  std::vector<LineaStampata> sotto;
  std::vector<std::string> lette;
  for (const LineaStampata& l : dopo(sopra->yMaxAlto)) {
    if (l.parole[0]->testo.find_first_not_of("0123456789") == std::string::npos) break;
    sotto.push_back(l);
    for (const ParolaPdf* p : l.parole) lette.push_back(p->testo);
  }
  ASSERT_FALSE(sotto.empty());
  EXPECT_NEAR(sotto[0].yMaxAlto - sopra->yMaxAlto, 20, 0.01);
  passi(sotto, 20);
  const std::vector<std::string> seconda = paroleDi("Seconda cella " + LUNGA);
  ASSERT_LT(lette.size(), seconda.size());
  EXPECT_EQ(lette, std::vector<std::string>(seconda.end() - static_cast<long>(lette.size()), seconda.end()));

  // A word wider than the line: cut, every digit printed, from the margin.
  std::string letto;
  for (const LineaStampata& l : tutte)
    if (l.parole.size() == 1 && l.parole[0]->testo.find_first_not_of("0123456789") == std::string::npos &&
        l.parole[0]->testo.size() > 10) {
      EXPECT_NEAR(l.sinistra(), 50, 0.01);
      EXPECT_LE(l.destra(), margine + 0.01);
      letto += l.parole[0]->testo;
    }
  EXPECT_EQ(letto, cifre);

  // Size 10, leading -4: the row's steps are 6 points, its further lines 10
  // points apart.
  const ParolaPdf* ultima = trovaParola(parole, "ultima");
  ASSERT_NE(ultima, nullptr);
  std::vector<LineaStampata> stretta;
  lette.clear();
  for (const LineaStampata& l : dopo(ultima->yMaxAlto))
    if (l.yMaxAlto < ultima->yMaxAlto + 40) {
      stretta.push_back(l);
      for (const ParolaPdf* p : l.parole) lette.push_back(p->testo);
    }
  ASSERT_GE(stretta.size(), 2u);
  EXPECT_NEAR(stretta[0].yMaxAlto - ultima->yMaxAlto, 12, 0.01);
  passi(stretta, 10);
  EXPECT_EQ(lette, paroleDi(LUNGA));

  // Beside the drawing (200 wide at the margin): from 250, inside the
  // margin, 10 + 10 points a line.
  ASSERT_TRUE(stampataIntera(parole, LUNGA, 250, margine, &linee));
  EXPECT_GE(linee.size(), 2u);
  passi(linee, 20);
}

// The same fault where a table cell and a text report's running text wrap:
// a text that starts with a blank before a word wider than the room starts
// on its own first line, not one line lower.
TEST_F(ProvaReport, CellaETestoCheInizianoConUnBlanco) {
  const std::string cifre(40, '7');
  modulo->reportAzienda = {"tblCella", "txtTesto"};
  modulo->righeAzienda = {
      {riga('t', {"190", "140"}), riga('t', {"Codice", "Misura"}),
       riga('t', {" " + cifre, "780"}, 0, 10, 7)},
      {riga('l', {"Prima"}, 0, 10, 6), riga('l', {" " + INDIRIZZO_LUNGO}, 0, 10, 6)}};

  d.c->stampaReportModulo(0, 0, "az");
  sano(file("Cella"));
  auto parole = paroleConPosizione(file("Cella"));
  const ParolaPdf* misura = trovaParola(parole, "780");
  ASSERT_NE(misura, nullptr);
  const std::vector<LineaStampata> cella = lineeStampate(parole, 52);
  std::string letto;
  for (const LineaStampata& l : cella)
    if (l.sinistra() < 240 && l.parole[0]->testo.find_first_not_of('7') == std::string::npos) {
      if (letto.empty()) {
        EXPECT_NEAR(l.yMaxAlto, misura->yMaxAlto, 0.01);
      }
      letto += l.parole[0]->testo;
    }
  EXPECT_EQ(letto, cifre);

  d.c->stampaReportModulo(0, 1, "az");
  sano(file("Testo"));
  parole = paroleConPosizione(file("Testo"));
  const ParolaPdf* prima = trovaParola(parole, "Prima");
  ASSERT_NE(prima, nullptr);
  const std::vector<LineaStampata> sotto = lineeSotto(parole, 60, *prima);
  ASSERT_FALSE(sotto.empty());
  EXPECT_NEAR(sotto[0].yMaxAlto - prima->yMaxAlto, 16, 0.01);
  EXPECT_EQ(INDIRIZZO_LUNGO.rfind(sotto[0].parole[0]->testo, 0), 0u) << sotto[0].parole[0]->testo;
}

// A text line whose first line is the last one of a page goes on at the top
// of a new page with its letterhead, from the same point, and the rows after
// it follow there.
TEST_F(ProvaReport, RigaDiTestoLungaOltreIlFondoDellaPagina) {
  d.m.scriviDati("intestazione0.txt", "Serramenti Esempio");
  std::vector<rigaReport> righe = {riga('t', {"100"}), riga('t', {"T"})};
  // Fifteen rows of two steps of 20 points each leave the cursor 600 points
  // below the top: one more line fits above the bottom limit (110).
  for (int i = 0; i < 15; ++i) righe.push_back(riga('l', {"riga" + std::to_string(i)}));
  righe.push_back(riga('l', {LUNGA}));
  righe.push_back(riga('l', {"dopo"}));
  modulo->reportAzienda = {"tblFondo pagina"};
  modulo->righeAzienda = {righe};
  d.c->stampaReportModulo(0, 0, "az");
  const std::string f = file("Fondo_pagina");
  sano(f);
  ASSERT_EQ(infoPdf(f).pagine, 2);
  const auto parole = paroleConPosizione(f);
  std::vector<LineaStampata> linee;
  ASSERT_TRUE(stampataIntera(parole, LUNGA, 50, 595.276 - 50, &linee));
  ASSERT_EQ(linee.size(), 2u);
  EXPECT_EQ(linee[0].pagina, 1);
  EXPECT_NEAR(linee[0].parole[0]->baseline(A4_H, 14), TOP - 620, 0.01);
  EXPECT_EQ(linee[1].pagina, 2);
  EXPECT_NEAR(linee[1].parole[0]->baseline(A4_H, 14), TOP, 0.01);
  controllaPosizioni(f, {{"riga14", 1, 50, TOP - 580, 14}, {"dopo", 2, 50, TOP - 40, 14}});
  for (int pagina = 1; pagina <= 2; ++pagina)
    EXPECT_NE(trovaParola(parole, "Esempio", pagina), nullptr) << pagina;
}

TEST_F(ProvaReport, FondoDelDisegnoOltreIlSaltoPagina) {
  std::vector<rigaReport> righe = {riga('t', {"100"}), riga('t', {"T"}),
                                   riga('i', {"0", "10", "0", "0", "20", "20"}, 100, 600)};
  // Text lines beside the tall drawing run onto page 2 before the cursor
  // passes the drawing's bottom.
  for (int i = 0; i < 20; ++i) righe.push_back(riga('l', {"testo" + std::to_string(i)}));
  righe.push_back(riga('i', {"0", "10", "0", "0", "50", "5"}, 60, 10));
  modulo->reportAzienda = {"tblFondo"};
  modulo->righeAzienda = {righe};
  d.c->stampaReportModulo(0, 0, "az");
  const std::string f = file("Fondo");
  sano(f);
  EXPECT_EQ(infoPdf(f).pagine, 2);
  // The first drawing's bottom: the top less 600 and its 15 points.
  const double fondo = TOP - 615;
  bool trovato = false;
  for (const auto& r : operazioni(contenutoPdf(f), "re"))
    if (r.size() == 4 && r[2] == 50 && r[3] == 5 && r[1] > fondo - 10 - 1 && r[1] <= fondo - 10 + 0.01)
      trovato = true;
  EXPECT_TRUE(trovato) << "the second drawing goes down to the first one's bottom";
}

TEST_F(ProvaReport, NomiDeiReport) {
  modulo->reportAzienda = {"txtTesto di prova", "tblTabella/Uno\\Due", "txt", "tb", "xyzAltro",
                           "tbl"};
  modulo->reportCliente = {"txtCliente"};
  modulo->righeAzienda = {{riga('l', {"uno"})}, {riga('t', {"50"}), riga('t', {"T"}),
                                                 riga('t', {"x"})},
                          {riga('l', {"tre"})}, {}, {riga('l', {"x"})}, {riga('t', {"80"})}};
  modulo->righeCliente = {{riga('l', {"cliente"})}};
  struct Caso {
    int modulo, report;
    const char* gruppo;
    const char* file;  // null: no file and nothing asked
  };
  const Caso casi[] = {
      {0, 0, "az", "Testo_di_prova"}, {0, 1, "az", "Tabella_Uno_Due"}, {0, 2, "az", ""},
      {0, 3, "az", nullptr},          {0, 4, "az", nullptr},           {0, 5, "az", "tbl"},
      {0, 0, "xx", "Cliente"},        {0, 1, "cl", nullptr},           {1, 0, "az", nullptr},
      {-1, 0, "az", nullptr},         {0, -1, "az", nullptr},
  };
  for (const Caso& caso : casi) {
    for (const auto& e : std::filesystem::directory_iterator(d.m.radice / "lavori"))
      std::filesystem::remove(e.path());
    modulo->chieste.clear();
    d.c->stampaReportModulo(caso.modulo, caso.report, caso.gruppo);
    std::vector<std::string> scritti;
    for (const auto& e : std::filesystem::directory_iterator(d.m.radice / "lavori"))
      scritti.push_back(e.path().filename().string());
    const std::string quale = std::string(caso.gruppo) + std::to_string(caso.report);
    if (!caso.file) {
      EXPECT_TRUE(scritti.empty()) << quale;
      continue;
    }
    const std::string atteso =
        std::string(caso.file) == "tbl" ? "rossiMA_.pdf" : "rossiMA_" + std::string(caso.file) + ".pdf";
    ASSERT_EQ(scritti, std::vector<std::string>{atteso}) << quale;
    sano(d.m.radice / ("lavori/" + atteso));
    EXPECT_EQ(modulo->chieste.size(), 1u) << quale;
  }
  // A table report of fewer than two rows writes its first page only.
  d.c->stampaReportModulo(0, 5, "az");
  EXPECT_EQ(infoPdf(d.base() + "MA_.pdf").pagine, 1);
}

TEST_F(ProvaReport, TuttiIReportInOrdine) {
  std::vector<std::string> registro;
  moduloReport* secondo = d.modulo("Altro");
  for (moduloReport* m : {modulo, secondo}) {
    m->registro = &registro;
    m->reportAzienda = {"txtA " + m->nome, "tblB " + m->nome};
    m->reportCliente = {"txtC " + m->nome};
    m->righeAzienda = {{riga('l', {"a"})}, {riga('t', {"40"}), riga('t', {"T"})}};
    m->righeCliente = {{riga('l', {"c"})}};
  }
  d.c->stampaTuttiReportModuli();
  EXPECT_EQ(registro, (std::vector<std::string>{"Zendrel:az0", "Zendrel:az1", "Zendrel:cl0",
                                                 "Altro:az0", "Altro:az1", "Altro:cl0"}));
  for (const char* nome : {"A_Zendrel", "B_Zendrel", "C_Zendrel", "A_Altro", "B_Altro", "C_Altro"})
    sano(file(nome));
  // Printing again overwrites the same files.
  d.c->stampaTuttiReportModuli();
  EXPECT_TRUE(d.messaggi().testi.empty());
}

TEST_F(ProvaReport, ModuloCheLanciaNonFermaGliAltriReport) {
  // Zendrel's second report and the other module's "cl" names throw; an
  // older file of the failing report is there.
  moduloReport* altro = d.modulo("Altro");
  modulo->reportAzienda = {"txtA", "tblB"};
  modulo->righeAzienda = {{riga('l', {"a"})}, {riga('t', {"40"}), riga('t', {"T"})}};
  modulo->lancia = {"az1"};
  altro->reportAzienda = {"txtC"};
  altro->righeAzienda = {{riga('l', {"c"})}};
  altro->reportCliente = {"txtD"};
  altro->nomiClienteLanciano = true;
  d.m.radice.scrivi("lavori/rossiMA_B.pdf", "report precedente");

  d.c->stampaReportModulo(0, 1, "az");
  ASSERT_EQ(d.messaggi().testi, std::vector<std::string>{"DE_IMP_PDF"});
  EXPECT_EQ(d.messaggi().tipi[0], 0);
  EXPECT_EQ(leggiTuttoIlFile(file("B")), "report precedente");

  // Archiving prints them all: every other report is written, one message
  // for each failure, the older file untouched.
  d.m.modello->messaggi->svuotaMessaggi();
  d.c->stampaTuttiReportModuli();
  EXPECT_EQ(d.messaggi().testi, (std::vector<std::string>{"DE_IMP_PDF", "DE_IMP_PDF"}));
  EXPECT_EQ(modulo->chieste, (std::vector<std::string>{"az1", "az0", "az1"}));
  EXPECT_EQ(altro->chieste, std::vector<std::string>{"az0"});
  d.m.modello->messaggi->svuotaMessaggi();
  for (const char* nome : {"A", "C"}) sano(file(nome));
  EXPECT_EQ(leggiTuttoIlFile(file("B")), "report precedente");
  EXPECT_FALSE(std::filesystem::exists(file("D")));
}

TEST_F(ProvaReport, PiuPagineDiQuanteLibharuNeAmmette) {
  // An indent past the right margin leaves room for one byte per line after
  // the first, and a leading of 800 points puts every line on a page of its
  // own: 33,000 bytes ask for some 32,900 pages, more than libharu's 32,767.
  modulo->reportAzienda = {"txtMolte pagine"};
  modulo->righeAzienda = {{riga('l', {std::string(33000, 'x')}, 600, 0, 800)}};
  d.m.radice.scrivi("lavori/rossiMA_Molte_pagine.pdf", "report precedente");
  d.c->stampaReportModulo(0, 0, "az");
  EXPECT_EQ(d.messaggi().testi, std::vector<std::string>{"DE_IMP_PDF"});
  EXPECT_EQ(d.c->documento, nullptr);
  EXPECT_TRUE(leggiTuttoIlFile(file("Molte_pagine")) == "report precedente");
}

TEST_F(ProvaReport, NumeriEstremiDelModulo) {
  // Indents, sizes and leadings at the ends of the int range: every amount
  // is held within what a page can show, no int overflows and no
  // conversion leaves its range (the sanitizer build checks it).
  const int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
  modulo->reportAzienda = {"txtEstremi", "tblEstremi disegni"};
  modulo->righeAzienda = {
      {riga('l', {"a"}, MAX), riga('l', {"b"}, MIN, MAX, MIN), riga('l', {"c"}, MAX, MIN, MAX),
       riga('l', {"d"}, 0)},
      {riga('t', {"100"}), riga('t', {"T"}),
       riga('i', {"0", "10", "0", "0", "10", "10"}, MIN, MAX),
       riga('t', {"dopo il disegno"}),
       riga('i', {"0", "10", "0", "0", "10", "10"}, MAX, MIN),
       riga('l', {"riga"}, MIN, 0, MAX), riga('t', {"fine"})}};
  d.c->stampaReportModulo(0, 0, "az");
  d.c->stampaReportModulo(0, 1, "az");
  for (const char* nome : {"Estremi", "Estremi_disegni"}) {
    SCOPED_TRACE(nome);
    EXPECT_TRUE(pdfSano(file(nome)));
  }
  EXPECT_TRUE(d.messaggi().testi.empty());
}

TEST_F(ProvaReport, Fallimenti) {
  modulo->reportAzienda = {"txtTesto"};
  modulo->righeAzienda = {{riga('l', {"uno"})}};
  // No path: one message, nothing asked of the module, no file.
  d.c->percorso.clear();
  d.c->stampaReportModulo(0, 0, "az");
  ASSERT_EQ(d.messaggi().testi.size(), 1u);
  EXPECT_EQ(d.messaggi().testi[0], "DE_IMP_PDF");
  EXPECT_EQ(d.messaggi().titoli[0], "Errore");
  EXPECT_TRUE(modulo->chieste.empty());
  EXPECT_TRUE(std::filesystem::is_empty(d.m.radice / "lavori"));

  // A folder in the way.
  d.c->percorso = d.m.radice / "lavori/rossi.tsl";
  d.m.modello->messaggi->svuotaMessaggi();
  std::filesystem::create_directories(file("Testo"));
  d.c->stampaReportModulo(0, 0, "az");
  ASSERT_EQ(d.messaggi().testi.size(), 1u);
  EXPECT_EQ(d.messaggi().testi[0], "DE_IMP_PDF");
  EXPECT_TRUE(std::filesystem::is_directory(file("Testo")));

  // Numbers that are not finite: widths and drawing cells.
  d.m.modello->messaggi->svuotaMessaggi();
  modulo->reportAzienda = {"tblInfiniti"};
  modulo->righeAzienda = {{riga('t', {"1e999", "100"}), riga('t', {"A", "B"}),
                           riga('t', {"a", "b"}),
                           riga('i', {"7", "10", "10", "10", "5", "0", "1e999"}, 40, 40),
                           riga('i', {"0", "10", "nan", "0", "5", "5"}, 40, 40)}};
  d.c->stampaReportModulo(0, 0, "az");
  sano(file("Infiniti"));

  // A file-size limit in a child process: the save fails, the older file
  // stays.
  d.m.radice.scrivi("lavori/rossiMA_Infiniti.pdf", "report precedente");
  const int esito = inFiglioConLimite(300, [&] {
    d.c->stampaReportModulo(0, 0, "az");
    const auto& q = d.messaggi();
    _exit(q.testi.size() == 1 && q.testi[0] == "DE_IMP_PDF" && q.tipi[0] == 0 ? 0 : 3);
  });
  EXPECT_EQ(esito, 0);
  EXPECT_EQ(leggiTuttoIlFile(file("Infiniti")), "report precedente");
}

}  // namespace

