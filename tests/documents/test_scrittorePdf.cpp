// The page writer and its tables: real PDF files read back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "common/funzioniListe.h"
#include "documents/ScrittorePdf.h"
#include "documents/tabellaPdf.h"
#include "documents/letturaPdf.h"
#include "support/cartellaTemporanea.h"

namespace {

// Builds whole documents with the page writer in a temporary folder and reads each saved file
// back, checking the page count and size, word positions and baselines, the operands of raw
// drawing operators (moves, lines, rectangles, image matrices, fill colours) and that the PDF is
// sound. The fixture gives each test its own folder, builds file paths in it and writes JPEG
// images of a chosen pixel size there. Every writer follows the same order: construct it with the
// orientation, optionally set the letterhead, call inizia, write, then salva. Most tests close the
// writer in an inner block before reading the file. A4_W and A4_H are the portrait A4 page in
// points; landscape pages swap them.
const double A4_W = 595.276, A4_H = 841.89;

// pdf returns a path inside the test's folder; immagine writes a JPEG of w by h pixels there and
// returns its path; cartellaBuild is the folder named by VELTARO_BINARY_DIR, where rendered pages
// are left outside the temporary folder.
struct ProvaScrittore : ::testing::Test {
  CartellaTemporanea cartella;
  std::string pdf(const std::string& nome) { return cartella / nome; }
  std::string immagine(const std::string& nome, int w, int h) {
    return scriviJpeg(cartella / nome, w, h);
  }
  static std::string cartellaBuild() { return VELTARO_BINARY_DIR; }
};

// The boxed letterhead (type 2) on a landscape page: the page is 841.89 wide and 595.276 high,
// with a box of three texts near the right margin.
TEST_F(ProvaScrittore, PaginaOrizzontaleConIntestazioneARiquadro) {
  const std::string logo = immagine("logo.jpg", 200, 100);
  const std::string file = pdf("orizzontale.pdf");
  {
    // true selects landscape, as the size check below confirms.
    ScrittorePdf s(true);
    // The letterhead is set before inizia so that the first page already draws it.
    s.impostaIntestazione(2, logo, "", {"Falegnameria Rossi", "Via Roma 1", "Città"},
                          {"Ordine", "N.", "Data"});
    s.inizia();
    s.scriviTesto("Primo");
    // The table of joined cells on the same page, for the picture.
    std::unique_ptr<tabellaPdf> t(s.creaTabella());
    t->impostaIntestazione({100, 100, 100}, {"Voce", "Colonna2", "Colonna3"});
    // The third vector marks cells joined into the one before them: cells 1 and 2 fold into cell
    // 0, which then spans all 300 points.
    t->aggiungiRiga({"Unita", "Nascosto2", "Nascosto3"}, {'c', 'l', 'l'}, {false, true, true});
    t->aggiungiRiga({"a", "b", "c"}, {'l', 'l', 'l'});
    // aCapo moves below "Primo" first, so the table starts on the next line.
    s.aCapo();
    t->disegna();
    // Saving inside the block ends the writer's life before the file is read back.
    s.salva(file);
  }
  const InfoPdf info = infoPdf(file);
  EXPECT_EQ(info.pagine, 1);
  // The size string begins with width x height, so a landscape A4 starts with 841.89.
  EXPECT_EQ(info.dimensione.substr(0, 16), "841.89 x 595.276");
  EXPECT_TRUE(pdfSano(file));
  paginaPng(file, cartellaBuild() + "/scrittore_orizzontale");

  const auto parole = paroleConPosizione(file);
  // H is the landscape page height, and R is the right text limit, 60 points in from the right
  // edge.
  const double H = 595.276, R = 841.89 - 60;
  struct Caso { const char* testo; double x, baseline, dimensione; };
  // The logo of 200 x 100 pixels is drawn 120 points wide, so the header lines start at 60 + 120 +
  // 10. The box texts sit at R - 145 and R - 95, with the title row above the other two.
  const Caso casi[] = {
      {"Primo", 60, H - 148, 12},          // 130 of letterhead, one 18-point line
      {"Falegnameria", 60 + 120 + 10, H - 52, 24},
      {"Via", 190, H - 72, 11},
      {"Città", 190, H - 88, 11},
      {"Ordine", R - 145, H - 45, 11},
      {"N.", R - 145, H - 80, 11},
      {"Data", R - 95, H - 80, 11},
  };
  for (const Caso& c : casi) {
    const ParolaPdf* p = trovaParola(parole, c.testo);
    ASSERT_NE(p, nullptr) << c.testo;
    EXPECT_NEAR(p->sinistra(), c.x, 0.01) << c.testo;
    // baseline recovers the baseline from the page height and the font size, for comparison with
    // PDF coordinates measured from the bottom.
    EXPECT_NEAR(p->baseline(H, c.dimensione), c.baseline, 0.01) << c.testo;
  }
  // The joined cells' own texts are not drawn; the spanning cell is centred
  // over the three columns.
  EXPECT_EQ(trovaParola(parole, "Nascosto2"), nullptr);
  EXPECT_EQ(trovaParola(parole, "Nascosto3"), nullptr);
  const ParolaPdf* unita = trovaParola(parole, "Unita");
  ASSERT_NE(unita, nullptr);
  // The centre of the spanning cell is the left margin 60 plus half of 300.
  EXPECT_NEAR((unita->sinistra() + unita->destra()) / 2, 60 + 150, 0.5);
}

TEST_F(ProvaScrittore, RigaConCelleUniteHaUnaSolaLineaDiColonna) {
  const std::string file = pdf("unite.pdf");
  float yRiga = 0, h = 0;
  {
    ScrittorePdf s(false);
    s.inizia();
    std::unique_ptr<tabellaPdf> t(s.creaTabella());
    t->impostaIntestazione({100, 80, 70}, {"A", "B", "C"});
    t->aggiungiRiga({"Tutta", "x", "y"}, {'l', 'l', 'l'}, {false, true, true});
    // Row 0, column 0 spans the three widths, 100 + 80 + 70 = 250; row -1 (the header) keeps its
    // own unjoined 100.
    EXPECT_FLOAT_EQ(t->larghezzaCella(0, 0), 250);
    EXPECT_FLOAT_EQ(t->larghezzaCella(-1, 0), 100);
    EXPECT_FLOAT_EQ(t->larghezzaTotale(), 250);
    // Without the header drawn, row 0 starts right at s.y, so yRiga - h is the bottom of that row.
    t->impostaConIntestazione(false);
    yRiga = s.y;
    h = t->altezzaRiga(0);
    t->disegna();
    s.salva(file);
  }
  // operazioni collects the operands of each "m" (move) operator in the page content.
  const auto linee = operazioni(contenutoPdf(file), "m");
  // One column line at the end of the spanning cell, none inside it.
  EXPECT_TRUE(haOperazione(linee, {60 + 250, yRiga - h}));
  EXPECT_FALSE(haOperazione(linee, {60 + 100, yRiga - h}));
  EXPECT_FALSE(haOperazione(linee, {60 + 180, yRiga - h}));
  EXPECT_TRUE(pdfSano(file));
}

TEST_F(ProvaScrittore, RigheDiTabellaDaUnBordoAllAltroDellaPagina) {
  const std::string file = pdf("righe.pdf");
  float yTitolo = 0, yRiga = 0, larghezzaB = 0;
  {
    ScrittorePdf s(false);
    s.inizia();
    yTitolo = s.y;
    // A row across the page width, drawn with a grey header fill, whose widths are counted from
    // the table edge at 50.
    s.rigaTabellaSemplice({100, 200}, {"Titolo", "Valore"}, true, true, true, true);
    yRiga = s.y;
    // The width of "b" at the current 12-point font predicts where the right-aligned cell text
    // starts.
    larghezzaB = HPDF_Page_TextWidth(s.pagina, "b");
    s.rigaTabella({100, 200}, {"a", "b"}, false, true, true, true, false, {true, false, true},
                  {'l', 'r'});
    // The row leaves x at the left margin.
    EXPECT_FLOAT_EQ(s.x, 60);
    s.y = 70;  // 18 + 55 >= 70: the row opens page 2
    s.rigaTabellaSemplice({100, 200}, {"nuova"}, false, true, true, true);
    s.salva(file);
  }
  EXPECT_TRUE(pdfSano(file));
  EXPECT_EQ(infoPdf(file).pagine, 2);
  // The row height for a 12-point font is 12 + 2 + 4 = 18.
  const float h = 12 + 2 + 4;
  const std::string contenuto = contenutoPdf(file);
  // The header's grey rectangle spans the page between 50 and W - 50.
  EXPECT_TRUE(haOperazione(operazioni(contenuto, "re"), {50, yTitolo - h, A4_W - 100, h}));
  // The body row: left edge, no bottom line, right edge at W - 50; column
  // lines counted from 50, the first one a move only.
  const auto mosse = operazioni(contenuto, "m");
  const auto linee = operazioni(contenuto, "l");
  EXPECT_TRUE(haOperazione(linee, {50, yRiga - h}));
  EXPECT_TRUE(haOperazione(mosse, {A4_W - 50, yRiga - h}));
  EXPECT_TRUE(haOperazione(linee, {A4_W - 50, yRiga}));
  // The first column line at 150 (50 + 100) begins with a move and is never drawn to, while the
  // one at 350 (150 + 200) is reached by a line.
  EXPECT_TRUE(haOperazione(mosse, {150, yRiga}));
  EXPECT_FALSE(haOperazione(linee, {150, yRiga}));
  EXPECT_TRUE(haOperazione(linee, {350, yRiga}));
  // The text colour is never set: the only fill colour is the header's grey.
  EXPECT_EQ(operazioni(contenuto, "rg"), (std::vector<std::vector<double>>{{0.8, 0.8, 0.8}}));
  const auto parole = paroleConPosizione(file);
  struct Caso { const char* testo; int pagina; double x, baseline; };
  // Cell texts sit 2 points inside their cell: 50 + 2 on the left; a right-aligned text ends 2
  // points before 350. Baselines are 15 below the row top. On page 2, the row starts 30 points
  // below the page top.
  const Caso casi[] = {
      {"Titolo", 1, 52, yTitolo - 15},
      {"a", 1, 52, yRiga - 15},
      {"b", 1, 150 + 200 - 2 - larghezzaB, yRiga - 15},
      {"nuova", 2, 52, A4_H - 30 - 15},
  };
  for (const Caso& c : casi) {
    const ParolaPdf* p = trovaParola(parole, c.testo, c.pagina);
    ASSERT_NE(p, nullptr) << c.testo;
    EXPECT_NEAR(p->sinistra(), c.x, 0.01) << c.testo;
    EXPECT_NEAR(p->baseline(A4_H, 12), c.baseline, 0.01) << c.testo;
  }
}

TEST_F(ProvaScrittore, TabellaCheNonEntraProsegueConLIntestazioneDiNuovo) {
  const std::string file = pdf("lunga.pdf");
  {
    ScrittorePdf s(false);
    // A simple letterhead (type 1) with one line and no images, which must repeat on page 2.
    s.impostaIntestazione(1, "", "", {"Intestazione"}, {});
    s.inizia();
    std::unique_ptr<tabellaPdf> t(s.creaTabella());
    t->impostaIntestazione({200, 200}, {"Titolo", "Valore"});
    for (int i = 0; i < 60; ++i) t->aggiungiRiga({"riga" + std::to_string(i), "v"}, {'l', 'r'});
    // disegna returns the count of rows drawn, here all 60, across both pages.
    EXPECT_EQ(t->disegna(), 60);
    s.salva(file);
  }
  const InfoPdf info = infoPdf(file);
  EXPECT_EQ(info.pagine, 2);
  const auto parole = paroleConPosizione(file);
  ASSERT_NE(trovaParola(parole, "Titolo", 1), nullptr);
  const ParolaPdf* titolo2 = trovaParola(parole, "Titolo", 2);
  ASSERT_NE(titolo2, nullptr);
  // The header opens page 2, above its first row.
  const ParolaPdf* primaRiga2 = nullptr;
  for (const ParolaPdf& p : parole)
    if (p.pagina == 2 && p.testo.rfind("riga", 0) == 0) {
      primaRiga2 = &p;
      break;
    }
  ASSERT_NE(primaRiga2, nullptr);
  // yMaxAlto grows downward from the page top, so a smaller value means higher on the page.
  EXPECT_LT(titolo2->yMaxAlto, primaRiga2->yMaxAlto);
  EXPECT_NE(trovaParola(parole, "Intestazione", 2), nullptr);
  EXPECT_TRUE(pdfSano(file));
}

TEST_F(ProvaScrittore, ScriviADestraFinisceAlMargineETieneIlRientro) {
  const std::string file = pdf("destra.pdf");
  {
    ScrittorePdf s(false);
    s.inizia();
    // rientra sets an indent of 20, so the next text starts at 60 + 20 = 80.
    s.rientra(20);
    s.scriviADestra("Destra");
    EXPECT_FLOAT_EQ(s.rientro, 20);
    EXPECT_FLOAT_EQ(s.x, 80);
    s.scriviTesto("Dopo");
    s.salva(file);
  }
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* destra = trovaParola(parole, "Destra");
  ASSERT_NE(destra, nullptr);
  // The right end of "Destra" lies within one point left of the right margin A4_W - 60.
  EXPECT_LE(destra->destra(), A4_W - 60 + 0.01);
  EXPECT_GT(destra->destra(), A4_W - 60 - 1);
  const ParolaPdf* dopo = trovaParola(parole, "Dopo");
  ASSERT_NE(dopo, nullptr);
  EXPECT_NEAR(dopo->sinistra(), 80, 0.01);
  // "Dopo" is on the line after "Destra": 30 from the top, plus one 18-point step to the first
  // baseline, plus one more.
  EXPECT_NEAR(dopo->baseline(A4_H, 12), A4_H - 30 - 18 - 18, 0.01);
}

TEST_F(ProvaScrittore, IntestazioneSempliceConLogoESecondaImmagine) {
  const std::string logo = immagine("logo.jpg", 200, 100);
  const std::string seconda = immagine("seconda.jpg", 50, 50);
  const std::string file = pdf("semplice.pdf");
  std::string lunga;
  for (int i = 0; i < 40; ++i) lunga += "Parola" + std::to_string(i) + " ";
  {
    ScrittorePdf s(false);
    // The third header line, 40 words long, is too wide for its room and must be cut.
    s.impostaIntestazione(1, logo, seconda, {"Ditta", "Seconda", lunga}, {});
    // The simple letterhead takes 100 points of height.
    EXPECT_EQ(s.altezzaIntestazione, 100);
    s.inizia();
    s.scriviTesto("Corpo");
    s.salva(file);
  }
  const auto parole = paroleConPosizione(file);
  struct Caso { const char* testo; double x, baseline, dimensione; };
  // Text starts at 190, which is 60 + 120 + 10, after the 120-point logo. The three lines use
  // sizes 16, 10 and 8. "Corpo" falls 100 of letterhead plus one 18-point line below the top.
  const Caso casi[] = {
      {"Ditta", 190, A4_H - 32, 16},
      {"Seconda", 190, A4_H - 45, 10},
      {"Parola0", 190, A4_H - 55, 8},
      {"Corpo", 60, A4_H - 118, 12},
  };
  for (const Caso& c : casi) {
    const ParolaPdf* p = trovaParola(parole, c.testo);
    ASSERT_NE(p, nullptr) << c.testo;
    EXPECT_NEAR(p->sinistra(), c.x, 0.01) << c.testo;
    EXPECT_NEAR(p->baseline(A4_H, c.dimensione), c.baseline, 0.01) << c.testo;
  }
  // The third line is cut to the page width less 205 points.
  double destraMassima = 0;
  for (const ParolaPdf& p : parole)
    if (p.testo.rfind("Parola", 0) == 0) destraMassima = std::max(destraMassima, p.destra());
  EXPECT_LE(destraMassima, 190 + A4_W - 205 + 0.01);
  // ... and ends before the second image.
  EXPECT_LE(destraMassima, A4_W - 98 + 0.01);
  // The cut drops at least the last word.
  EXPECT_EQ(trovaParola(parole, "Parola39"), nullptr);
  const auto immagini = operazioni(contenutoPdf(file), "cm");
  // A "cm" matrix is {width, 0, 0, height, x, y}: the logo is 120 x 60 at the left margin, and the
  // 50 x 50 pixel image is drawn 35 x 35 at A4_W - 98.
  EXPECT_TRUE(haOperazione(immagini, {120, 0, 0, 60, 60, A4_H - 70}));
  EXPECT_TRUE(haOperazione(immagini, {35, 0, 0, 35, A4_W - 98, A4_H - 72}));
}

TEST_F(ProvaScrittore, RigheDellIntestazioneConLogoLargoNellaPagina) {
  // Logos three, five and eight times as wide as high and long header lines:
  // the logo keeps its proportions and takes at most half of the room
  // between the left margin and the second image (simple letterhead) or the
  // box (boxed letterhead), centred on the band of a 60-point logo; each line
  // starts 10 points after the logo and ends before the second image, or
  // before the right rule without one, or before the box.
  const std::string seconda = immagine("seconda.jpg", 50, 50);
  const std::vector<std::string> righe = {
      "Serramenti Esempio S.r.l. - finestre e porte",
      "Via dei Mille 12 - 40100 Bologna - P.IVA 01234567890 - tel 051 123456 - "
      "info@esempio.example - www.esempio.example",
      "Finestre e porte in legno su misura dal 1962 - preventivi gratuiti - consegna in tutta "
      "Italia"};
  struct Caso {
    const char* nome;
    bool orizzontale;
    int tipo;
    std::string seconda;
    int larghezzaImmagine;   // pixels, for 100 pixels of height
    double larghezzaLogo;    // points
    double fine, altezza;    // where the lines must end; page height
  };
  // R and RO are the right text limits of portrait and landscape pages.
  const double R = A4_W - 60, RO = 841.89 - 60;
  // Half the room left of the second image (at W - 98) and of the box.
  const double metaSemplice = std::floor((A4_W - 98 - 60) / 2);          // 218
  const double metaRiquadro = std::floor((R - 150 - 60) / 2);            // 162
  const double metaRiquadroOrizzontale = std::floor((RO - 150 - 60) / 2);  // 285
  // A 3-to-1 logo fits at 180 x 60, so it keeps its natural width. Wider logos are clamped to the
  // half-room widths above. For example, an 8-to-1 logo in the simple letterhead is 218 wide and
  // 218 * 100 / 800 = 27.25 high.
  const Caso casi[] = {
      {"semplice", false, 1, seconda, 300, 180, A4_W - 98, A4_H},
      {"semplice senza seconda immagine", false, 1, "", 300, 180, A4_W - 60, A4_H},
      {"semplice 5 a 1", false, 1, seconda, 500, metaSemplice, A4_W - 98, A4_H},
      {"semplice 8 a 1", false, 1, seconda, 800, metaSemplice, A4_W - 98, A4_H},
      {"a riquadro", false, 2, "", 300, metaRiquadro, R - 150, A4_H},
      {"a riquadro 8 a 1", false, 2, "", 800, metaRiquadro, R - 150, A4_H},
      {"a riquadro orizzontale", true, 2, "", 300, 180, RO - 150, 595.276},
      {"a riquadro orizzontale 5 a 1", true, 2, "", 500, metaRiquadroOrizzontale, RO - 150,
       595.276},
      {"a riquadro orizzontale 8 a 1", true, 2, "", 800, metaRiquadroOrizzontale, RO - 150,
       595.276},
  };
  for (const Caso& caso : casi) {
    const std::string logo = immagine("logo.jpg", caso.larghezzaImmagine, 100);
    const std::string file = pdf(std::string(caso.nome) + ".pdf");
    {
      ScrittorePdf s(caso.orizzontale);
      s.impostaIntestazione(caso.tipo, logo, caso.seconda, righe, {"Ordine", "N.", "Data"});
      s.inizia();
      s.scriviTesto("Corpo");
      s.salva(file);
    }
    EXPECT_TRUE(pdfSano(file)) << caso.nome;
    // The logo height follows from its width and the pixel ratio.
    const double altezzaLogo = caso.larghezzaLogo * 100 / caso.larghezzaImmagine;
    // The 60-point band starts 70 (simple) or 90 (boxed) below the page top, and a shorter logo is
    // raised by half the spare height. For 27.25 points high, base = altezza - 70 + 16.375.
    const double baseLogo = caso.altezza - (caso.tipo == 1 ? 70 : 90) + (60 - altezzaLogo) / 2;
    EXPECT_TRUE(haOperazione(operazioni(contenutoPdf(file), "cm"),
                             {caso.larghezzaLogo, 0, 0, altezzaLogo, 60, baseLogo}))
        << caso.nome;
    const auto parole = paroleConPosizione(file);
    for (const char* primaParola : {"Serramenti", "Via", "Finestre"}) {
      const ParolaPdf* p = trovaParola(parole, primaParola);
      ASSERT_NE(p, nullptr) << caso.nome << " " << primaParola;
      // Each line starts 10 points after the logo's actual width.
      EXPECT_NEAR(p->sinistra(), 60 + caso.larghezzaLogo + 10, 0.01) << caso.nome << " " << primaParola;
    }
    // Every word of the header lines (above the letterhead's bottom line,
    // the box texts aside) ends in time.
    const std::set<std::string> testiRiquadro = {"Ordine", "N.", "Data"};
    int contate = 0;
    for (const ParolaPdf& p : parole)
      if (p.yMaxAlto < 95 && !testiRiquadro.count(p.testo)) {
        ++contate;
        EXPECT_LE(p.destra(), caso.fine + 0.01) << caso.nome << " \"" << p.testo << "\"";
      }
    // More than ten words must be checked, so the bound is not met by an empty selection.
    EXPECT_GT(contate, 10) << caso.nome;
    // A line too long for its room ends at a whole word: no piece of a word
    // or of a number (the VAT number) is printed as if it were whole.
    struct Riga { double baseline, dimensione; };
    // Baseline depth below the top and font size of each of the three lines, for the simple and
    // the boxed letterhead.
    const Riga semplice[] = {{32, 16}, {45, 10}, {55, 8}};
    const Riga riquadro[] = {{52, 24}, {72, 11}, {88, 11}};
    int tagliate = 0;
    for (size_t i = 0; i < 3; ++i) {
      const Riga& r = caso.tipo == 1 ? semplice[i] : riquadro[i];
      bool tagliata = false;
      // paroleDellaRiga picks the words on one line's baseline. paroleIntere checks that each
      // printed word is whole in the source line, and sets tagliata when the line was shortened.
      EXPECT_TRUE(paroleIntere(paroleDellaRiga(parole, caso.altezza, caso.altezza - r.baseline, r.dimensione),
                               righe[i], &tagliata))
          << caso.nome;
      tagliate += tagliata;
    }
    // At least one of the three lines must be cut in every case.
    EXPECT_GT(tagliate, 0) << caso.nome;
    // The picture's name encodes the letterhead type, landscape or no second image, and the logo's
    // ratio.
    paginaPng(file, cartellaBuild() + "/intestazione_logo_largo_" + std::to_string(caso.tipo) +
                        (caso.orizzontale ? "_orizzontale" : caso.seconda.empty() ? "_sola" : "") +
                        "_" + std::to_string(caso.larghezzaImmagine / 100) + "_a_1");
  }
}

TEST_F(ProvaScrittore, IntestazioneConLogoCheEntraScrittaComeSempre) {
  // A logo three times as wide as high fits the simple letterhead and the
  // landscape boxed one: the first page's content is compared byte for byte
  // with the one recorded.
  const std::string logo = immagine("logo.jpg", 300, 100);
  const std::string seconda = immagine("seconda.jpg", 50, 50);
  struct Caso { const char* registrato; bool orizzontale; int tipo; std::string seconda; };
  const Caso casi[] = {
      {"scrittore_semplice_logo_3_a_1.txt", false, 1, seconda},
      {"scrittore_riquadro_orizzontale_logo_3_a_1.txt", true, 2, ""},
  };
  for (const Caso& caso : casi) {
    const std::string file = pdf("consueta.pdf");
    {
      ScrittorePdf s(caso.orizzontale);
      s.impostaIntestazione(caso.tipo, logo, caso.seconda,
                            {"Falegnameria Rossi", "Via Roma 1 - 40100 Bologna", "tel 051 123456"},
                            {"Ordine", "N.", "Data"});
      s.inizia();
      s.scriviTesto("Corpo");
      s.salva(file);
    }
    // An empty result means the first page's content equals the recorded one.
    EXPECT_EQ(differenzaDallaPaginaRegistrata(file, caso.registrato), "");
  }
}

// A tab prints as a blank in every text the page writer and its tables
// write: header lines and box texts, table cells, lines beside a picture.
TEST_F(ProvaScrittore, TabStampatoComeUnoSpazio) {
  const std::string foto = immagine("foto.jpg", 200, 100);
  // Both letterhead types, since only the boxed one draws the box texts.
  for (int tipo : {1, 2}) {
    SCOPED_TRACE(tipo);
    const std::string file = pdf("tab" + std::to_string(tipo) + ".pdf");
    {
      ScrittorePdf s(false);
      // The program folder is set inside the temporary folder, where the writer looks for img/
      // fallbacks.
      s.cartellaProgramma = cartella / "programma";
      s.impostaIntestazione(tipo, "", "", {"Rossi\tSerramenti", "Via\tRoma", "Forli\tCesena"},
                            {"Ordine\tnumero", "N.\tuno", "Data\toggi"});
      s.inizia();
      s.scriviTesto("Testo\tcorrente");
      s.aCapo();
      std::unique_ptr<tabellaPdf> t(s.creaTabella());
      t->impostaIntestazione({150, 150}, {"Titolo\tcolonna", "Due"});
      t->aggiungiRiga({"Cella\tuno", "Cella\tdue"}, {'l', 'r'});
      t->disegna();
      float altezza = 0;
      // Arguments as the image test below shows: the path, a maximum height, the height written
      // back, a width, x and y, then lines written beside the picture.
      s.immagine(foto, 100, altezza, 100, 60, s.y, {"Accanto\tfoto"}, false, false);
      s.salva(file);
    }
    EXPECT_TRUE(pdfSano(file));
    const std::string testo = testoPdfRaw(file);
    std::vector<std::string> attesi = {"Rossi Serramenti", "Via Roma", "Forli Cesena", "Testo corrente",
                                       "Titolo colonna", "Cella uno", "Cella due", "Accanto foto"};
    // The box texts are expected only in the boxed letterhead.
    if (tipo == 2) attesi.insert(attesi.end(), {"Ordine numero", "N. uno", "Data oggi"});
    for (const std::string& atteso : attesi)
      EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    // The tab must become a blank and not be dropped.
    EXPECT_EQ(testo.find("RossiSerramenti"), std::string::npos) << testo;
  }
}

TEST_F(ProvaScrittore, SegniQuadratoNelleCelleERettangoloColorato) {
  const std::string file = pdf("segni.pdf");
  float yRiga = 0;
  {
    ScrittorePdf s(false);
    s.inizia();
    std::unique_ptr<tabellaPdf> t(s.creaTabella());
    t->impostaIntestazione({100, 100, 100}, {"L", "R", "C"});
    t->impostaConIntestazione(false);
    // "$c" draws a square in place of text, placed by each cell's alignment: left, right and
    // centre.
    t->aggiungiRiga({"$c", "$c", "$c"}, {'l', 'r', 'c'});
    yRiga = s.y;
    t->disegna();
    s.rettangoloColorato(1, 0, 0, 5, -5, 40, 20);
    s.scriviTesto("Dopo");
    s.salva(file);
  }
  const float fs = 12;
  // The square's bottom lies 1 point below the row top plus the line height of fs + 2.
  const double yt = yRiga - 1 - (fs + 2);
  const auto rettangoli = operazioni(contenutoPdf(file), "re");
  // Left: 2 in from 60. Right: 160 + 100 - 2 - 16 = 242. Centred: 260 + (100 - 16) / 2 = 302. Each
  // square is 12 x 12.
  EXPECT_TRUE(haOperazione(rettangoli, {60 + 2, yt, fs, fs}));
  EXPECT_TRUE(haOperazione(rettangoli, {160 + 100 - 2 - (fs + 4), yt, fs, fs}));
  EXPECT_TRUE(haOperazione(rettangoli, {260 + (100 - (fs + 4)) / 2, yt, fs, fs}));
  // After the 18-point row, the rectangle is placed from the current position, offset by 5 and -5.
  const float yDopo = yRiga - ((fs + 2) + 4);
  EXPECT_TRUE(haOperazione(rettangoli, {60 + 5, yDopo - 5, 40, 20}));
  EXPECT_TRUE(haOperazione(operazioni(contenutoPdf(file), "rg"), {1, 0, 0}));
  EXPECT_TRUE(pdfSano(file));
}

TEST_F(ProvaScrittore, PassoACapoTroncatoEDimensioniMaiSottoUnPunto) {
  const std::string file = pdf("dimensioni.pdf");
  {
    ScrittorePdf s(false);
    s.inizia();
    s.impostaDimensioneFont(12);
    s.interlinea = 6.9f;  // 18.9 truncated to 18
    const float y = s.y;
    s.aCapo();
    // The line step is the font size plus interlinea, truncated to whole points.
    EXPECT_FLOAT_EQ(s.y, y - 18);
    s.interlinea = 6;

    // Largest size that fits, down to 1 point; 0 when not even 1 fits.
    struct Caso { const char* testo; float larghezza; int atteso; };
    // a12 is the text width at 12 points; the width scales with the size.
    const float a12 = HPDF_Page_TextWidth(s.pagina, "abcdef");
    // At a12 / 2 - 0.5, size 6 would need a12 / 2 and no longer fits, so 5 is expected. 26 letters
    // in 2 points fit at no size.
    const Caso casi[] = {
        {"abcdef", a12 + 1, 12},
        {"abcdef", a12 / 2 - 0.5f, 5},
        {"abcdefghijklmnopqrstuvwxyz", 2, 0},
    };
    for (const Caso& c : casi) {
      EXPECT_EQ(s.dimensioneCheEntra(c.testo, c.larghezza), c.atteso) << c.testo;
      // Each probe restores the page's font size to 12.
      EXPECT_FLOAT_EQ(HPDF_Page_GetCurrentFontSize(s.pagina), 12);
    }
    // A text too long for its box and a small text of a 3-point font leave
    // the document sound.
    s.scriviInRettangolo("un testo che non entra in due punti", 100, 500, 102, 490);
    s.scriviCentrato("Centrato");
    s.impostaDimensioneFont(3);
    s.scriviPiccolo("piccolo");
    s.salva(file);
  }
  EXPECT_TRUE(pdfSano(file));
  EXPECT_NE(testoPdf(file).find("Centrato"), std::string::npos);
}

TEST_F(ProvaScrittore, ImmagineAdattataConRigheAccanto) {
  const std::string foto = immagine("foto.jpg", 200, 100);
  const std::string file = pdf("immagine.pdf");
  float altezza = -1;
  float yPrima = 0;
  {
    ScrittorePdf s(false);
    s.cartellaProgramma = cartella / "programma";
    s.inizia();
    yPrima = s.y;
    // A 200 x 100 pixel image in a width of 100 comes out 100 x 50, well under the height limit of
    // 200. The height is written back, and the indent is left at 0.
    s.immagine(foto, 200, altezza, 100, 60, s.y, {"Prima riga", "Seconda riga"}, false, false);
    EXPECT_FLOAT_EQ(altezza, 50);
    EXPECT_FLOAT_EQ(s.rientro, 0);
    // Limited by the height: 200 x 100 pixels into at most 20 points high.
    float h2 = 0;
    // With a maximum height of 20, the 2-to-1 image shrinks to 40 x 20.
    s.immagine(foto, 20, h2, 100, 300, s.y, {}, false, false);
    EXPECT_FLOAT_EQ(h2, 20);
    // Too tall for what is left of the page: a new page first.
    s.y = 150;
    float h3 = 0;
    s.immagine(foto, 200, h3, 100, 60, 150, {"Nuova"}, false, false);
    s.scriviTesto("Fine");
    s.salva(file);
  }
  EXPECT_EQ(infoPdf(file).pagine, 2);
  EXPECT_TRUE(pdfSano(file));
  const auto trasformazioni = operazioni(contenutoPdf(file), "cm");
  // Each image's top sits 10 points below the y it is given.
  EXPECT_TRUE(haOperazione(trasformazioni, {100, 0, 0, 50, 60, yPrima - 10 - 50}));
  EXPECT_TRUE(haOperazione(trasformazioni, {40, 0, 0, 20, 300, yPrima - 10 - 36 - 20}));
  EXPECT_TRUE(haOperazione(trasformazioni, {100, 0, 0, 50, 60, A4_H - 30 - 50}));
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* prima = trovaParola(parole, "Prima");
  ASSERT_NE(prima, nullptr);
  // The lines beside the picture start 18 points after its right edge at 160.
  EXPECT_NEAR(prima->sinistra(), 60 + 100 + 18, 0.01);
  EXPECT_NEAR(prima->baseline(A4_H, 12), yPrima - 10 - 18, 0.01);
  EXPECT_NE(trovaParola(parole, "Nuova", 2), nullptr);
}

TEST_F(ProvaScrittore, ImmagineMancanteOIlleggibile) {
  const std::string nonJpeg = cartella.scrivi("testo.jpg", "non sono una foto");
  struct Caso {
    const char* nome;
    std::string percorso;
    bool vuoto;
    const char* riserva;  // fallback laid out in img/, or none
    bool lancia;
  };
  // Each case pairs a missing or unreadable image with the fallback file present in img/, and with
  // whether the call is expected to throw.
  const Caso casi[] = {
      {"mancante, riserva vuoto.jpg presente", cartella / "manca.jpg", true, "vuoto.jpg", true},
      {"mancante, riserva non_disp.jpg presente", cartella / "manca.jpg", false, "non_disp.jpg",
       true},
      {"mancante, riserva dell'altro tipo", cartella / "manca.jpg", true, "non_disp.jpg", false},
      {"mancante, nessuna riserva", cartella / "manca.jpg", false, nullptr, false},
      {"non JPEG", nonJpeg, false, nullptr, true},
  };
  for (const Caso& c : casi) {
    CartellaTemporanea prog;
    std::filesystem::create_directories(prog / "img");
    // A 4 x 4 JPEG stands under img/ with the case's fallback name.
    if (c.riserva) scriviJpeg(prog / (std::string("img/") + c.riserva), 4, 4);
    const std::string file = pdf("riserva.pdf");
    ScrittorePdf s(false);
    s.cartellaProgramma = prog.percorso();
    s.inizia();
    float altezza = -1;
    bool lanciata = false;
    try {
      s.immagine(c.percorso, 100, altezza, 100, 60, s.y, {"riga"}, false, c.vuoto);
    } catch (const std::exception&) {
      lanciata = true;
    }
    EXPECT_EQ(lanciata, c.lancia) << c.nome;
    // Whether or not it throws, the written-back height is 0.
    EXPECT_FLOAT_EQ(altezza, 0) << c.nome;
    // The writer goes on and saves a sound document.
    s.scriviTesto("Dopo");
    EXPECT_NO_THROW(s.salva(file)) << c.nome;
    EXPECT_TRUE(pdfSano(file)) << c.nome;
  }
}

TEST_F(ProvaScrittore, SalvataggioFallitoLanciaETieneIlFileVecchio) {
  const std::string file = pdf("vecchio.pdf");
  cartella.scrivi("vecchio.pdf", "versione precedente");
  // The save runs in a child process under the limit given to inFiglioConLimite. The child exits 0
  // only when salva threw, and 3 otherwise.
  const int esito = inFiglioConLimite(200, [&] {
    bool lanciata = false;
    try {
      ScrittorePdf s(false);
      s.inizia();
      for (int i = 0; i < 50; ++i) s.scriviTesto("testo che riempie il documento ");
      s.salva(file);
    } catch (const std::exception&) {
      lanciata = true;
    }
    _exit(lanciata ? 0 : 3);
  });
  EXPECT_EQ(esito, 0);
  // The failed save leaves the earlier file untouched.
  EXPECT_EQ(leggiTuttoIlFile(file), "versione precedente");

  // A folder of that name, and a second save of the same writer.
  std::filesystem::create_directories(cartella / "cartella.pdf");
  ScrittorePdf s(false);
  s.inizia();
  // A folder at the target path makes salva throw.
  EXPECT_THROW(s.salva(cartella / "cartella.pdf"), std::exception);
  // A second salva of the same writer also throws, and creates no file.
  EXPECT_THROW(s.salva(pdf("dopo.pdf")), std::exception);
  EXPECT_FALSE(std::filesystem::exists(pdf("dopo.pdf")));
}

TEST_F(ProvaScrittore, PaginaOltreIlLimiteDiLibharuLancia) {
  // libharu adds no page past 32,767: the writer throws instead of drawing
  // on a null page.
  ScrittorePdf s(false);
  s.inizia();
  // inizia opens page 1, and the loop brings the document to 32,767 pages.
  for (int pagine = 1; pagine < 32767; ++pagine) s.nuovaPagina();
  EXPECT_THROW(s.nuovaPagina(), std::exception);
}

TEST_F(ProvaScrittore, ApriAvviaLApplicazioneColPercorsoSalvato) {
  const std::string registro = cartella / "registro.txt";
  const std::string opener = cartella.scrivi(
      "bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > '" + registro + "'\n");
  chmod(opener.c_str(), 0755);
  const std::string vecchioPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", ((cartella / "bin") + ":" + vecchioPath).c_str(), 1);
  // The name holds spaces and a semicolon; a log of exactly the path plus one "|" shows it arrived
  // as a single argument.
  const std::string file = pdf("da aprire; rm -rf x.pdf");
  ScrittorePdf s(false);
  s.inizia();
  s.salva(file);
  piattaforma::ProcessoOsservato apertura = s.apri();
  // PATH is restored right after apri returns.
  setenv("PATH", vecchioPath.c_str(), 1);
  EXPECT_FALSE(apertura.leggiFallimento());
  EXPECT_EQ(leggiTuttoIlFile(registro), file + "|");
}

TEST_F(ProvaScrittore, PaginaVerticaleA4) {
  const std::string file = pdf("verticale.pdf");
  {
    ScrittorePdf s(false);
    s.inizia();
    s.scriviTesto("Testo");
    s.salva(file);
  }
  const InfoPdf info = infoPdf(file);
  EXPECT_EQ(info.pagine, 1);
  EXPECT_EQ(info.dimensione.substr(0, 16), "595.276 x 841.89");
  EXPECT_TRUE(pdfSano(file));
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* p = trovaParola(parole, "Testo");
  ASSERT_NE(p, nullptr);
  // The first baseline sits 30 points below the top plus one 18-point line step.
  EXPECT_NEAR(p->baseline(A4_H, 12), A4_H - 48, 0.01);
}

}  // namespace
