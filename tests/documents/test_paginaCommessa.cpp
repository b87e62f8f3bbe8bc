// The job order's page primitives, table rows, drawings and file names,
// written by a small builder and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "addon/classTotale.h"
#include "common/gestoreMessaggi.h"
#include "documents/documentoCommessa.h"
#include "documents/letturaPdf.h"
#include "documents/misureTesto.h"
#include "documents/strumentiPdf.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "support/modelloProva.h"

namespace {

const double A4_W = 595.276, A4_H = 841.89;
const float INF = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

// A plug-in object that gives a window's overall width and height.
class TipoConMisure : public TipoInfisso {
 public:
  float l = NaN, a = NaN;
  float larghezza(std::vector<classMisura>) override { return l; }
  float altezza(std::vector<classMisura>) override { return a; }
};

struct ProvaPagina : ::testing::Test {
  ModelloProva m;
  classCommessa c{nullptr};
  std::string file;

  ProvaPagina() : c(nullptr) {}
  void SetUp() override {
    m.modello->cartellaDati = m.datiRoot();
    std::filesystem::create_directories(m.dati());
    c.totale = m.modello;
    c.percorso = m.radice / "lavori/rossi.tsl";
    std::filesystem::create_directories(m.radice / "lavori");
    file = c.nomeFilePdf("riass");
  }
  // A small builder: set-up with 14-point text, the body, the save.
  bool scrivi(const std::function<void(classCommessa&)>& corpo, float dimensione = 14) {
    if (!pdf::iniziaDocumento(c, 60, dimensione)) return false;
    corpo(c);
    return pdf::chiudiDocumento(c, file);
  }
  void documentoSano() {
    EXPECT_TRUE(pdfSano(file));
    EXPECT_TRUE(m.messaggi().testi.empty());
    EXPECT_EQ(infoPdf(file).dimensione.substr(0, 16), "595.276 x 841.89");
  }
  static std::string build(const std::string& nome) {
    return std::string(VELTARO_BINARY_DIR) + "/" + nome;
  }
  // A document of 10-point text whose drawing box, 150 points wide at the
  // margin of 60, has these lines beside it; the space it used.
  float righeAccantoAlDisegno(const std::vector<std::string>& righe) {
    float altezza = 20;
    EXPECT_TRUE(scrivi(
        [&](classCommessa& c) {
          HPDF_Page_EndText(c.pagina);
          c.disegnaPrimitive({{0, 10, 0, 0, 100, 20}}, 60, 150, altezza, righe);
          HPDF_Page_BeginText(c.pagina);
        },
        10));
    documentoSano();
    return altezza;
  }
};

// A line of a window's description too long for the room beside its drawing.
const std::string LUNGA_ACCANTO =
    "Finestra a due ante con anta ribalta, sopraluce fisso e traverso intermedio in legno "
    "lamellare di abete";

TEST_F(ProvaPagina, TestoInOrdineEPassoACapo) {
  float passo131 = 1, passo130 = 1, y130 = 0;
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    c.scriviTesto("Primo ");
    c.scriviIntero(-42);
    c.scriviTesto(" ");
    c.scriviNumero(1234567.0f);
    c.y += c.aCapo();
    c.scriviADestra("Destra");
    c.y = 131;
    passo131 = c.aCapo();
    c.y = 130;
    passo130 = c.aCapo();
    y130 = c.y;
    c.scriviTesto("Secondo");
  }));
  EXPECT_FLOAT_EQ(passo131, -20);
  EXPECT_FLOAT_EQ(passo130, 0);
  EXPECT_FLOAT_EQ(y130, A4_H - 100);
  documentoSano();
  EXPECT_EQ(infoPdf(file).pagine, 2);
  const std::string testo = testoPdfRaw(file);
  EXPECT_NE(testo.find("Primo -42 1.23457e+06\nDestra\n\fSecondo"), std::string::npos) << testo;
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* primo = trovaParola(parole, "Primo");
  ASSERT_NE(primo, nullptr);
  EXPECT_NEAR(primo->sinistra(), 60, 0.01);
  EXPECT_NEAR(primo->baseline(A4_H, 14), A4_H - 100, 0.01);
  const ParolaPdf* destra = trovaParola(parole, "Destra");
  ASSERT_NE(destra, nullptr);
  EXPECT_LE(destra->destra(), A4_W - 60 - 1 + 0.01);
  EXPECT_GT(destra->destra(), A4_W - 60 - 2);
}

TEST_F(ProvaPagina, IntestazioneConESenzaLogo) {
  std::string lunga;
  for (int i = 0; i < 30; ++i) lunga += "Parola" + std::to_string(i) + " ";
  m.scriviDati("intestazione0.txt", "Falegnameria\r\nseconda riga");
  m.scriviDati("intestazione1.txt", "Via Città 3\n");
  m.scriviDati("intestazione2.txt", lunga);
  std::filesystem::create_directories(m.programma + "/dati");
  scriviJpeg(m.programma + "/dati/logo_programma.jpg", 50, 50);
  struct Caso { const char* nome; int w, h; double x; };
  const Caso casi[] = {{"senza logo", 0, 0, 60},
                       {"logo 200 x 100", 200, 100, 180},
                       {"logo 300 x 100", 300, 100, 240}};
  for (const Caso& caso : casi) {
    std::filesystem::remove(m.dati("logo.jpg"));
    if (caso.w) scriviJpeg(m.dati("logo.jpg"), caso.w, caso.h);
    ASSERT_TRUE(scrivi([](classCommessa& c) { c.scriviTesto("Corpo"); })) << caso.nome;
    documentoSano();
    const auto parole = paroleConPosizione(file);
    struct Riga { const char* testo; double baseline, dimensione; };
    const Riga righe[] = {{"Falegnameria", A4_H - 32, 16}, {"Via", A4_H - 45, 10},
                          {"Parola0", A4_H - 55, 8}};
    for (const Riga& r : righe) {
      const ParolaPdf* p = trovaParola(parole, r.testo);
      ASSERT_NE(p, nullptr) << caso.nome << r.testo;
      EXPECT_NEAR(p->sinistra(), caso.x, 0.01) << caso.nome << r.testo;
      EXPECT_NEAR(p->baseline(A4_H, r.dimensione), r.baseline, 0.01) << caso.nome << r.testo;
    }
    EXPECT_NE(trovaParola(parole, "Città"), nullptr);
    EXPECT_EQ(trovaParola(parole, "seconda"), nullptr);
    // The long line is cut, without wrap, to W - 195 points.
    EXPECT_EQ(trovaParola(parole, "Parola29"), nullptr) << caso.nome;
    double destra = 0;
    for (const ParolaPdf& p : parole)
      if (p.testo.rfind("Parola", 0) == 0) destra = std::max(destra, p.destra());
    EXPECT_LE(destra, caso.x + A4_W - 195 + 0.01);
    // Nor does any header line run under the program logo.
    for (const ParolaPdf& p : parole) {
      if (p.yMaxAlto < 75) {
        EXPECT_LE(p.destra(), A4_W - 88 + 0.01) << caso.nome << " " << p.testo;
      }
    }
    // The customer logo 60 high at (50, H - 70), the program logo 35 x 35 at
    // (W - 88, H - 72), the two rules in dark red.
    const std::string contenuto = contenutoPdf(file);
    const auto immagini = operazioni(contenuto, "cm");
    const double larghezzaLogo = caso.h ? caso.w * 60 / caso.h : 0;
    EXPECT_EQ(haOperazione(immagini, {larghezzaLogo, 0, 0, 60, 50, A4_H - 70}), caso.w != 0)
        << caso.nome;
    EXPECT_TRUE(haOperazione(immagini, {35, 0, 0, 35, A4_W - 88, A4_H - 72})) << caso.nome;
    EXPECT_TRUE(haOperazione(operazioni(contenuto, "RG"), {0.4, 0, 0}));
    const auto mosse = operazioni(contenuto, "m");
    const auto linee = operazioni(contenuto, "l");
    EXPECT_TRUE(haOperazione(mosse, {50, A4_H - 75}));
    EXPECT_TRUE(haOperazione(linee, {A4_W - 50, A4_H - 75}));
    EXPECT_TRUE(haOperazione(linee, {A4_W - 50, A4_H - 5}));
    EXPECT_TRUE(haOperazione(mosse, {50, 50}));
    EXPECT_TRUE(haOperazione(linee, {A4_W - 50, 50}));
  }
}

TEST_F(ProvaPagina, LogoCheNonSiLeggeNonGuastaIlDocumento) {
  struct Caso { const char* nome; std::function<void()> prepara; };
  const Caso casi[] = {
      {"cartella", [&] { std::filesystem::create_directories(m.dati("logo.jpg")); }},
      {"non JPEG", [&] { m.scriviDati("logo.jpg", "testo"); }},
  };
  for (const Caso& caso : casi) {
    std::filesystem::remove_all(m.dati("logo.jpg"));
    caso.prepara();
    m.scriviDati("intestazione0.txt", "Ditta");
    ASSERT_TRUE(scrivi([](classCommessa& c) { c.scriviTesto("Corpo"); })) << caso.nome;
    documentoSano();
    const auto parole = paroleConPosizione(file);
    const ParolaPdf* p = trovaParola(parole, "Ditta");
    ASSERT_NE(p, nullptr) << caso.nome;
    EXPECT_NEAR(p->sinistra(), 60, 0.01) << caso.nome;
  }
}

TEST_F(ProvaPagina, IntestazioneConsuetaScrittaComeSempre) {
  // Headers whose lines end well before the program logo: without a logo,
  // lines cut at their last whole word within W - 195 points; with a square
  // logo or one three times as wide as high, lines that fit. The first
  // page's content is compared byte for byte with the one recorded.
  std::filesystem::create_directories(m.programma + "/dati");
  scriviJpeg(m.programma + "/dati/logo_programma.jpg", 50, 50);
  std::string lunga;
  for (int i = 0; i < 30; ++i) lunga += "Parola" + std::to_string(i) + " ";
  struct Caso { const char* registrato; int larghezza, altezza; const char* righe[3]; };
  const Caso casi[] = {
      {"intestazione_senza_logo.txt", 0, 0,
       {"Falegnameria Rossi & Figli - serramenti in legno dal 1962",
        "Via dei Mille 12 - 40100 Bologna - P.IVA 01234567890 - tel 051 123456 - "
        "info@esempio.example - www.esempio.example",
        lunga.c_str()}},
      {"intestazione_logo_quadrato.txt", 100, 100,
       {"Falegnameria Rossi", "Via Roma 1 - 40100 Bologna", "tel 051 123456"}},
      {"intestazione_logo_3_a_1.txt", 300, 100,
       {"Falegnameria Rossi", "Via Roma 1 - 40100 Bologna", "tel 051 123456"}},
  };
  for (const Caso& caso : casi) {
    std::filesystem::remove(m.dati("logo.jpg"));
    if (caso.larghezza) scriviJpeg(m.dati("logo.jpg"), caso.larghezza, caso.altezza);
    for (int i = 0; i < 3; ++i)
      m.scriviDati("intestazione" + std::to_string(i) + ".txt", caso.righe[i]);
    ASSERT_TRUE(scrivi([](classCommessa& c) { c.scriviTesto("Corpo"); })) << caso.registrato;
    documentoSano();
    EXPECT_EQ(differenzaDallaPaginaRegistrata(file, caso.registrato), "");
  }
}

TEST_F(ProvaPagina, LogoLargoLasciaPostoAlleRighe) {
  // A logo much wider than high keeps its proportions and takes at most half
  // of the room between the left rule and the program logo: it never covers
  // the program logo, and every header line prints beside it.
  std::filesystem::create_directories(m.programma + "/dati");
  scriviJpeg(m.programma + "/dati/logo_programma.jpg", 50, 50);
  m.scriviDati("intestazione0.txt", "Falegnameria Rossi");
  m.scriviDati("intestazione1.txt", "Via Roma 1 - 40100 Bologna");
  m.scriviDati("intestazione2.txt", "tel 051 123456");
  const double xProgramma = A4_W - 88;
  const double larghezzaMassima = std::floor((xProgramma - 50) / 2);  // 228
  struct Caso { const char* nome; int w, h; };
  const Caso casi[] = {{"8_a_1", 800, 100}, {"5_a_1", 500, 100}};
  for (const Caso& caso : casi) {
    scriviJpeg(m.dati("logo.jpg"), caso.w, caso.h);
    ASSERT_TRUE(scrivi([](classCommessa& c) { c.scriviTesto("Corpo"); })) << caso.nome;
    documentoSano();
    paginaPng(file, build(std::string("intestazione_logo_") + caso.nome));

    // The logo: as wide as allowed, as high as its proportions make it,
    // centred on the band of a 60-point logo at (50, H - 70).
    const double altezza = larghezzaMassima * caso.h / caso.w;
    const auto immagini = operazioni(contenutoPdf(file), "cm");
    EXPECT_TRUE(haOperazione(
        immagini, {larghezzaMassima, 0, 0, altezza, 50, A4_H - 70 + (60 - altezza) / 2}))
        << caso.nome;
    EXPECT_TRUE(haOperazione(immagini, {35, 0, 0, 35, xProgramma, A4_H - 72})) << caso.nome;

    // Every word of the three lines, from 10 points after the logo to the
    // program logo.
    const auto parole = paroleConPosizione(file);
    const double inizio = 50 + larghezzaMassima + 10;
    for (const char* testo : {"Falegnameria", "Rossi", "Via", "Roma", "1", "-", "40100",
                              "Bologna", "tel", "051", "123456"}) {
      const ParolaPdf* p = trovaParola(parole, testo);
      ASSERT_NE(p, nullptr) << caso.nome << " " << testo;
      EXPECT_GE(p->sinistra(), inizio - 0.01) << caso.nome << " " << testo;
      EXPECT_LE(p->destra(), xProgramma + 0.01) << caso.nome << " " << testo;
    }
    const ParolaPdf* prima = trovaParola(parole, "Falegnameria");
    EXPECT_NEAR(prima->sinistra(), inizio, 0.01) << caso.nome;
  }
}

TEST_F(ProvaPagina, SpezzaTesto) {
  struct Caso {
    const char* nome;
    std::string testo;
    float larghezza, primaRiga;
    std::vector<std::string> righe;
  };
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    HPDF_Page_SetFontAndSize(c.pagina, c.font, 10);
    const float uno = HPDF_Page_TextWidth(c.pagina, "uno");
    const float unoDue = HPDF_Page_TextWidth(c.pagina, "uno due");
    const Caso casi[] = {
        {"entra", "uno due", 100, 0, {"uno due"}},
        {"spezza allo spazio", "uno due tre", unoDue + 1, 0, {"uno due", "tre"}},
        {"prima parola sulla riga dopo", "unodue tre", 50, 30, {"", "unodue tre"}},
        // One letter would fit the rest of the line: the word is not cut.
        {"parola sola sulla riga dopo", "unodue", 50, 44, {"", "unodue"}},
        {"parola sola tagliata solo se piu lunga della riga", "unodue", uno, 0,
         {"uno", "due"}},
        {"parola troppo lunga tagliata", "0123456789", HPDF_Page_TextWidth(c.pagina, "0123") + 0.1f,
         0, {"0123", "4567", "89"}},
        {"vuoto", "", 100, 0, {""}},
        {"solo marcatori", "§lb§lb", 100, 0, {}},
        {"a, due marcatori, b", "a§lb§lbb", 100, 0, {"a", "b"}},
        {"marcatore in testa", "§lba", 100, 0, {"a"}},
        {"colonna di 3 punti", "abc", 3, 0, {"a", "b", "c"}},
        {"larghezza negativa", "ab", -4, 0, {"a", "b"}},
        {"larghezza non finita", "ab c", NaN, 0, {"a", "b", "", "c"}},
        {"prima riga stretta", "uno due", uno + 1, 0, {"uno", "due"}},
    };
    for (const Caso& caso : casi)
      EXPECT_EQ(c.spezzaTesto(caso.testo, caso.larghezza, caso.primaRiga), caso.righe) << caso.nome;
  }));
  documentoSano();
}

// Where the blanks go when a text breaks: a break never falls on blanks
// with nothing before them on the line, and the whole run of blanks goes; a
// bracketed group that fits a line of its own is not broken. A line (of a
// report, beside a drawing) keeps its leading blanks on every further line,
// unless they are wider than half the room.
TEST_F(ProvaPagina, SpezzaTestoAiBlanchiEAlleParentesi) {
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    HPDF_Page_SetFontAndSize(c.pagina, c.font, 10);
    auto w = [&c](const std::string& t) { return pdf::larghezzaTesto(c.pagina, t); };
    struct Caso {
      const char* nome;
      std::string testo;
      float larghezza, primaRiga;
      std::vector<std::string> righe;
    };
    const Caso casi[] = {
        {"tre blanchi al taglio", "uno   due", w("uno ") + 0.1f, 0, {"uno", "due"}},
        {"blanchi in coda", "uno due   ", w("uno due ") + 0.1f, 0, {"uno due"}},
        {"blanco prima di una parola troppo lunga", " 0123456789", w(" 0123") + 0.1f, 0,
         {" 0123", "4567", "89"}},
        {"solo blanchi", std::string(10, ' '), w("   ") + 0.1f, 0, {""}},
        {"blanchi piu larghi della riga prima di una parola", std::string(10, ' ') + "uno",
         w("uno") + 1, 0, {"uno"}},
        {"blanchi dopo il testo gia sulla riga", "   unodue", 50, 45, {"", "unodue"}},
        {"nota fra parentesi intera", "Cucina ( quantità: 1 )", w("Cucina ( quantità: 1") + 0.1f,
         0, {"Cucina", "( quantità: 1 )"}},
        {"nota intera sulla riga dopo il testo gia scritto", "( quantità: 1 )",
         w("( quantità: 1 )") + 10, 11, {"", "( quantità: 1 )"}},
        {"parentesi piu larga di una riga", "Nota (uno due tre quattro)", w("Nota (uno due") + 0.1f,
         0, {"Nota (uno due", "tre quattro)"}},
        {"parentesi dentro parentesi", "a (b [c d] e)", w("a (b [c d] e") + 0.1f, 0,
         {"a", "(b [c d] e)"}},
        {"parentesi attaccata alla parola", "uno due(tre quattro)", w("due(tre quattro)") + 0.1f, 0,
         {"uno", "due(tre quattro)"}},
        {"parentesi in testa", "(uno due) tre", w("(uno") + 0.1f, 0, {"(uno", "due)", "tre"}},
        {"parentesi senza chiusura", "uno (due tre", w("uno (due") + 0.1f, 0, {"uno (due", "tre"}},
        {"colonna di zero punti", "ab  c", 0, 0, {"a", "b", "", "c"}},
    };
    for (const Caso& caso : casi)
      EXPECT_EQ(c.spezzaTesto(caso.testo, caso.larghezza, caso.primaRiga), caso.righe) << caso.nome;

    struct CasoRiga {
      const char* nome;
      std::string riga;
      float larghezza;
      std::vector<std::string> righe;
    };
    const std::string venti(20, ' ');
    const CasoRiga righe[] = {
        {"entra com'e", "  a   b  ", 100, {"  a   b  "}},
        {"rientro su ogni riga", "   uno due tre", w("   uno due") + 0.1f, {"   uno due", "   tre"}},
        {"tab in testa come un blanco", "\tuno due", w(" uno") + 0.1f, {" uno", " due"}},
        {"rientro piu largo di mezza riga", venti + "uno due tre", w(venti + "uno") + 0.1f,
         {"uno due tre"}},
        {"solo blanchi", std::string(30, ' '), 10, {""}},
        {"blanco prima di una parola troppo lunga", " 0123456789", w(" 0123") + 0.1f,
         {" 0123", " 4567", " 89"}},
    };
    for (const CasoRiga& caso : righe)
      EXPECT_EQ(pdf::spezzaRiga(c.pagina, caso.riga, caso.larghezza), caso.righe) << caso.nome;
  }));
  documentoSano();
}

// A header line is cut at its last whole word that fits, the blanks before
// the cut left out; only a first word wider than the whole room is cut
// inside. A line that fits is kept byte for byte, blanks and all.
TEST_F(ProvaPagina, RigaDiIntestazioneFinisceAParolaIntera) {
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    HPDF_Page_SetFontAndSize(c.pagina, c.font, 10);
    // Widths as the line prints: a tab as a blank.
    auto w = [&c](const char* t) { return pdf::larghezzaTesto(c.pagina, t); };
    struct Caso { const char* nome; std::string riga; float larghezza; std::string attesa; };
    const Caso casi[] = {
        {"entra", "P.IVA 0123 ", w("P.IVA 0123 ") + 1, "P.IVA 0123 "},
        {"vuota", "", 100, ""},
        {"taglio dentro un numero", "P.IVA 01234567890", w("P.IVA 012345"), "P.IVA"},
        {"taglio sul blank", "Via Roma 1", w("Via Roma") + 0.5f, "Via Roma"},
        {"taglio dopo il blank", "Via Roma 1", w("Via Roma ") + 0.5f, "Via Roma"},
        {"piu blank prima del taglio", "Via   Roma", w("Via  R"), "Via"},
        {"parola piu larga di tutto", "info@esempio.example", w("info@es") + 0.1f, "info@es"},
        {"blank in testa e parola troppo larga", "  esempio", w("  esem") + 0.1f, "  esem"},
        // A tab parts words as a blank does.
        {"tab fra due parole", "Tel\t051123456789", w("Tel\t0511"), "Tel"},
        {"taglio sul tab", "Tel\tRoma", w("Tel") + 0.01f, "Tel"},
        {"blank e tab prima del taglio", "Tel \t\t0511234567", w("Tel \t\t05"), "Tel"},
        {"tab in testa e parola troppo larga", "\tesempio", w("\tesem") + 0.1f, "\tesem"},
    };
    for (const Caso& caso : casi)
      EXPECT_EQ(pdf::rigaCheEntra(c.pagina, caso.riga, caso.larghezza), caso.attesa) << caso.nome;
  }));
  documentoSano();
}

// A tab (as a cell pasted from a spreadsheet brings) prints as a blank
// wherever a text reaches the page, and a line may break there; other
// control characters print as blanks too, never as nothing.
TEST_F(ProvaPagina, TabStampatoComeUnoSpazio) {
  m.scriviDati("intestazione0.txt", "Rossi\tSerramenti\r\n");
  const std::string foto = scriviJpeg(m.radice / "foto.jpg", 200, 100);
  std::vector<std::string> righeSpezzate;
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    c.scriviTesto("Testo\tcorrente");
    c.y += c.aCapo();
    c.scriviADestra("A\tdestra");
    c.scriviCentrato("Centrato\tqui");
    c.scriviTesto("Riga\vverticale\fpagina\r\nfine");
    c.y += c.aCapo();
    c.rigaTabellaSemplice({200, 200}, {"Titolo\tcolonna", "Due"}, true, true, true, true);
    c.rigaTabellaSemplice({200, 200}, {"Cella\tuno", "Cella\t\tdue"}, false, true, true, true);
    HPDF_Page_EndText(c.pagina);
    float altezza = 40;
    c.disegnaPrimitive({{0, 10, 0, 0, 40, 30}}, 60, 100, altezza, {"Accanto\tdisegno"});
    std::string percorso = foto;
    float altezzaFoto = 0;
    c.immagineSerramento(percorso, 100, altezzaFoto, 100, 60, c.y, {"Accanto\tfoto"}, false, 0, false, true);
    HPDF_Page_BeginText(c.pagina);
    righeSpezzate = c.spezzaTesto("uno\tdue", HPDF_Page_TextWidth(c.pagina, "uno") + 1, 0);
  }));
  documentoSano();
  const std::string testo = testoPdfRaw(file);
  for (const char* atteso : {"Rossi Serramenti", "Testo corrente", "A destra", "Centrato qui",
                             "Riga verticale pagina", "Titolo colonna", "Cella uno", "Cella due",
                             "Accanto disegno", "Accanto foto"})
    EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
  for (const char* incollato : {"RossiSerramenti", "Testocorrente", "Adestra", "Cellauno", "Accantodisegno"})
    EXPECT_EQ(testo.find(incollato), std::string::npos) << incollato << "\n" << testo;
  // The tab parts the words of a line too long for its width.
  EXPECT_EQ(righeSpezzate, (std::vector<std::string>{"uno", "due"}));
}

// A soft hyphen (0xAD, as text pasted from a web page or a word processor
// brings) prints as nothing wherever a text reaches the page: the word is
// whole, with no hyphen in it; a centred text is as large as it is without
// the soft hyphen.
TEST_F(ProvaPagina, TrattinoMorbidoNonStampato) {
  m.scriviDati("intestazione0.txt", conTrattiniMorbidi("Serra|menti Rossi\r\n"));
  const std::string foto = scriviJpeg(m.radice / "foto.jpg", 200, 100);
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    c.scriviTesto(conTrattiniMorbidi("Testo cor|rente"));
    c.y += c.aCapo();
    c.scriviADestra(conTrattiniMorbidi("A de|stra"));
    c.scriviCentrato(conTrattiniMorbidi("Cen|trato"));
    c.rigaTabellaSemplice({200, 200}, {conTrattiniMorbidi("Titolo co|lonna"), "Due"}, true, true, true,
                          true);
    c.rigaTabellaSemplice({200, 200}, {conTrattiniMorbidi("Cella u|no"), conTrattiniMorbidi("Cel|la| due")},
                          false, true, true, true);
    HPDF_Page_EndText(c.pagina);
    float altezza = 40;
    c.disegnaPrimitive({{0, 10, 0, 0, 40, 30}}, 60, 100, altezza, {conTrattiniMorbidi("Accanto di|se|gno")});
    std::string percorso = foto;
    float altezzaFoto = 0;
    c.immagineSerramento(percorso, 100, altezzaFoto, 100, 60, c.y, {conTrattiniMorbidi("Accanto fo|to")}, false,
                         0, false, true);
    HPDF_Page_BeginText(c.pagina);
  }));
  documentoSano();
  const std::string testo = testoPdfRaw(file);
  for (const char* atteso : {"Serramenti Rossi", "Testo corrente", "A destra", "Centrato", "Titolo colonna",
                             "Cella uno", "Cella due", "Accanto disegno", "Accanto foto"})
    EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
  EXPECT_EQ(testo.find('-'), std::string::npos) << testo;
  EXPECT_EQ(testo.find("\xC2\xAD"), std::string::npos) << testo;
  // The centred text at the running size, 14 points.
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* centrato = trovaParola(parole, "Centrato");
  ASSERT_NE(centrato, nullptr);
  EXPECT_GT(centrato->yMaxAlto - centrato->yMinAlto, 10);
}

TEST_F(ProvaPagina, RigheDiTabella) {
  float yRiga = 0, yDopo106 = 0, yDopo108 = 0, yCorte = 0;
  int pagina106 = 0;
  std::vector<float> wUno;
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    wUno = {HPDF_Page_TextWidth(c.pagina, "uno"), HPDF_Page_TextWidth(c.pagina, "due")};
    c.rigaTabellaSemplice({100, 200}, {"Colonna", "Valore"}, true, true, true, true);
    yRiga = c.y;
    c.rigaTabellaSemplice({100, 200}, {"uno§lbdue§lbtre", "x", "ignorata"}, false, true, true,
                          true);
    c.rigaTabella({100, 100}, {"uno§cdue", "§c"}, false, true, true, true, false,
                  {false, true, true}, {'l', 'c'}, {"rosso", "altro"});
    // Lists shorter than the columns: every border, alignment 'l', the
    // colour as it was.
    yCorte = c.y;
    c.rigaTabella({100, 100}, {"corta", "lista"}, false, true, true, true, true, {}, {}, {});
    c.y = 108;
    c.rigaTabellaSemplice({100, 200}, {"a§lbb§lbc"}, false, true, true, true);
    yDopo108 = c.y;
    c.y = 106;
    c.rigaTabellaSemplice({100, 200}, {"d§lbe§lbf"}, false, true, true, true);
    yDopo106 = c.y;
    pagina106 = 2;
  }));
  documentoSano();
  EXPECT_FLOAT_EQ(yDopo108, 108 - 52);
  EXPECT_FLOAT_EQ(yDopo106, A4_H - 100 - 52);
  EXPECT_EQ(infoPdf(file).pagine, pagina106);
  const auto parole = paroleConPosizione(file);
  struct Caso { const char* testo; double x, baseline; };
  const Caso casi[] = {
      {"uno", 62, yRiga - 17}, {"due", 62, yRiga - 33}, {"tre", 62, yRiga - 49},
      {"x", 162, yRiga - 17}, {"d", 62, A4_H - 100 - 17},
      {"corta", 62, yCorte - 17}, {"lista", 162, yCorte - 17},
  };
  for (const Caso& caso : casi) {
    const ParolaPdf* p = trovaParola(parole, caso.testo);
    ASSERT_NE(p, nullptr) << caso.testo;
    EXPECT_NEAR(p->sinistra(), caso.x, 0.01) << caso.testo;
    EXPECT_NEAR(p->baseline(A4_H, 14), caso.baseline, 0.01) << caso.testo;
  }
  EXPECT_EQ(trovaParola(parole, "ignorata"), nullptr);
  // The square row: 52 below the first row; the first word, its square, the
  // second word 4 points after the square; a centred square in column 2.
  const float yQ = yRiga - 52;
  const float yt = yQ - 1 - 16;
  const float dopoUno = 60 + std::ceil(wUno[0]);
  const auto contenuto = contenutoPdf(file);
  const auto rettangoli = operazioni(contenuto, "re");
  EXPECT_TRUE(haOperazione(rettangoli, {dopoUno + 2, yt, 14, 14}));
  EXPECT_TRUE(haOperazione(rettangoli, {160 + (100 - 14) / 2.0, yt, 14, 14}));
  const ParolaPdf* secondo = nullptr;
  for (const ParolaPdf& p : parole)
    if (p.testo == "due" && std::abs(p.baseline(A4_H, 14) - yt) < 0.01) secondo = &p;
  ASSERT_NE(secondo, nullptr);
  EXPECT_NEAR(secondo->sinistra(), dopoUno + 14 + 4 + 2, 0.01);
  // The red text colour; the header's grey fill; no left edge where the
  // first border flag is false.
  EXPECT_TRUE(haOperazione(operazioni(contenuto, "rg"), {0.75, 0, 0}));
  EXPECT_TRUE(haOperazione(operazioni(contenuto, "rg"), {0.8, 0.8, 0.8}));
  EXPECT_TRUE(haOperazione(rettangoli, {60, yRiga, 300, 20}));
  const auto linee = operazioni(contenuto, "l");
  for (const std::vector<double>& punto : std::vector<std::vector<double>>{
           {60, yCorte - 20}, {260, yCorte - 20}, {260, yCorte}, {160, yCorte}})
    EXPECT_TRUE(haOperazione(linee, punto)) << punto[0] << " " << punto[1];
}

// A line beside a drawing that would pass the right margin goes on, at whole
// words, on further lines one step apart: from the box's right edge, or,
// for a line that starts with blanks, under its first word. The space used
// counts every line printed.
TEST_F(ProvaPagina, RigheAccantoAlDisegnoVannoACapo) {
  const std::string& lunga = LUNGA_ACCANTO;
  const float altezza = righeAccantoAlDisegno({"corta", lunga, std::string(10, ' ') + lunga});
  paginaPng(file, build("pagina_righe_accanto_lunghe"));
  const auto parole = paroleConPosizione(file);
  std::vector<LineaStampata> dalBordo, rientrate;
  ASSERT_TRUE(stampataIntera(parole, lunga, 210, A4_W - 60, &dalBordo));
  // Ten blanks of 2.78 points at 10 points.
  ASSERT_TRUE(stampataIntera(parole, lunga, 210 + 27.8, A4_W - 60, &rientrate));
  ASSERT_GE(dalBordo.size(), 2u);
  ASSERT_GE(rientrate.size(), 2u);
  const ParolaPdf* corta = trovaParola(parole, "corta");
  ASSERT_NE(corta, nullptr);
  std::vector<double> fondi{corta->yMaxAlto};
  for (const auto* linee : {&dalBordo, &rientrate})
    for (const LineaStampata& l : *linee) fondi.push_back(l.yMaxAlto);
  for (std::size_t i = 1; i < fondi.size(); ++i) EXPECT_NEAR(fondi[i] - fondi[i - 1], 16, 0.01) << i;
  EXPECT_FLOAT_EQ(altezza, 16 * static_cast<float>(fondi.size()));
}

// Lines beside a drawing break by the rule of a report's text lines: an
// address pasted with a blank before it starts on its own line, set in by
// its blank, and goes on under its first letter; a line of blanks alone
// wider than the room takes one line; blanks wider than half the room set
// in no line. The space used counts every line printed.
TEST_F(ProvaPagina, BlanchiAccantoAlDisegno) {
  const std::string& lunga = LUNGA_ACCANTO;
  const float altezza = righeAccantoAlDisegno({"Sopra", " " + INDIRIZZO_LUNGO, std::string(300, ' '),
                                               std::string(150, ' ') + lunga, "Sotto"});
  paginaPng(file, build("pagina_blanchi_accanto"));
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* sopra = trovaParola(parole, "Sopra");
  ASSERT_NE(sopra, nullptr);
  const std::vector<LineaStampata> sotto = lineeSotto(parole, 210, *sopra);
  std::size_t i = 0;
  std::string indirizzo;
  for (; i < sotto.size() && sotto[i].parole[0]->testo != "Finestra"; ++i) {
    EXPECT_NEAR(sotto[i].sinistra(), 210 + larghezzaStampata(" ", 10), 0.01) << i;
    EXPECT_NEAR(sotto[i].yMaxAlto - (i == 0 ? sopra->yMaxAlto : sotto[i - 1].yMaxAlto), 16, 0.01)
        << i;
    indirizzo += sotto[i].parole[0]->testo;
  }
  EXPECT_EQ(indirizzo, INDIRIZZO_LUNGO);
  ASSERT_GE(i, 2u);
  std::vector<LineaStampata> intera;
  ASSERT_TRUE(stampataIntera(parole, lunga, 210, A4_W - 60, &intera));
  ASSERT_GE(intera.size(), 2u);
  EXPECT_NEAR(intera[0].yMaxAlto - sotto[i - 1].yMaxAlto, 32, 0.01);
  const ParolaPdf* ultima = trovaParola(parole, "Sotto");
  ASSERT_NE(ultima, nullptr);
  EXPECT_NEAR(ultima->yMaxAlto - intera.back().yMaxAlto, 16, 0.01);
  EXPECT_FLOAT_EQ(altezza, 16 * static_cast<float>(i + intera.size() + 3));
}

TEST_F(ProvaPagina, DisegnoDiOgniPrimitivaEDelleRighe) {
  const std::vector<std::vector<float>> tutte = {
      {0, 10, 0, 0, 140, 150},                        // rectangle
      {0, 12, 10, 10, 30, 20},                        // white code on a rectangle: red
      {1, 10, 0, 0, 140, 150},                        // black line
      {1, 12, 0, 150, 140, 0},                        // white line
      {1, 11, 70, 0, 70, 150},                        // red line
      {3, 10, 20, 80, 1200, 90},                      // number at 90 degrees
      {3, 11, 40, 80, 0.5f, 0},                       // red number
      {4, 10, 0, 0, 100, 0, 100, 50, 0, 0},           // triangle
      {6, 10, 100, 100, 20, 10},                      // ellipse
      {7, 11, 50, 120, 15, 0, 180},                   // arc
      {2, 10, 0, 0, 0, 0},                            // nothing
      {5, 10, 0, 0, 0, 0},                            // nothing
  };
  float altezza2 = 160, altezza12 = 160, y270 = 0, y271 = 0, yPrima = 0, base = 0;
  int pagine270 = 0;
  scriviJpeg(m.dati("logo.jpg"), 200, 100);
  m.scriviDati("intestazione0.txt", "Falegnameria Rossi");
  m.scriviDati("intestazione1.txt", "Via Roma 1");
  ASSERT_TRUE(scrivi(
      [&](classCommessa& c) {
        c.rigaTabellaSemplice({100, 200}, {"Tabella", "di prova"}, true, true, true, true);
        c.y += c.aCapo();
        HPDF_Page_EndText(c.pagina);
        c.rientro = 30;
        yPrima = c.y;
        base = c.y - 160;
        c.disegnaPrimitive(tutte, 60, 150, altezza2, {"riga uno", "riga due"});
        // Twelve lines are taller than the box.
        std::vector<std::string> dodici(12, "riga");
        c.y = 600;
        c.disegnaPrimitive({}, 60, 150, altezza12, dodici);
        y271 = 271;
        c.y = 271;
        float h = 160;
        c.disegnaPrimitive({}, 60, 150, h, {});
        y271 = c.y;
        c.y = 270;
        h = 160;
        c.disegnaPrimitive({}, 60, 150, h, {});
        y270 = c.y;
        pagine270 = 2;
        HPDF_Page_BeginText(c.pagina);
      },
      10));
  documentoSano();
  paginaPng(file, build("pagina_commessa"));
  EXPECT_FLOAT_EQ(altezza2, 175);
  EXPECT_FLOAT_EQ(altezza12, 192);
  EXPECT_FLOAT_EQ(c.rientro, 0);
  EXPECT_FLOAT_EQ(y271, 271 - 175);
  EXPECT_FLOAT_EQ(y270, A4_H - 100 - 175);
  EXPECT_EQ(infoPdf(file).pagine, pagine270);

  const std::string contenuto = contenutoPdf(file);
  // The triangle closes on its first vertex; the final pair is not read.
  const auto mosse = operazioni(contenuto, "m");
  const auto linee = operazioni(contenuto, "l");
  EXPECT_TRUE(haOperazione(mosse, {60, base}));
  EXPECT_TRUE(haOperazione(linee, {160, base}));
  EXPECT_TRUE(haOperazione(linee, {160, base + 50}));
  // 1200 turned a quarter turn anticlockwise, at 5 points.
  const auto matrici = operazioni(contenuto, "Tm");
  bool girato = false;
  for (const auto& m : matrici)
    if (m.size() == 6 && std::abs(m[0]) < 1e-3 && std::abs(m[1] - 1) < 1e-3 &&
        std::abs(m[2] + 1) < 1e-3 && std::abs(m[4] - 80) < 0.01 && std::abs(m[5] - (base + 80)) < 0.01)
      girato = true;
  EXPECT_TRUE(girato);
  EXPECT_NE(contenuto.find("(1200) Tj"), std::string::npos);
  EXPECT_NE(contenuto.find("(0.5) Tj"), std::string::npos);
  // The red of the drawing outlines the rectangle of colour code 12.
  EXPECT_TRUE(haOperazione(operazioni(contenuto, "RG"), {1, 0, 0.2}));
  EXPECT_TRUE(haOperazione(operazioni(contenuto, "RG"), {1, 1, 1}));
  // Text beside the box: one line below its top, at the box's right.
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* uno = trovaParola(parole, "riga");
  ASSERT_NE(uno, nullptr);
  EXPECT_NEAR(uno->sinistra(), 60 + 150, 0.01);
  EXPECT_NEAR(uno->baseline(A4_H, 10), yPrima - 16, 0.01);
}

TEST_F(ProvaPagina, ValoriCheLibharuRifiutaNonGuastanoIlDocumento) {
  const std::vector<std::vector<float>> primitive = {
      {7, 10, 50, 50, 20, 0, 360},      // a whole turn: the circle
      {7, 10, 50, 50, 20, -720, 10},    // more than a turn
      {7, 10, 50, 50, 20, 0, INF},      // infinite angle
      {7, 10, 50, 50, 20, -1e30f, -1e30f + 10},
      {7, 10, 50, 50, 20, -30, 30},
      {7, 10, 50, 50, 20, 45, 45},      // no angle
      {0, 10, NaN, 0, 10, 10},
      {1, 10, 0, 0, 1e30f, 5},
      {3, 10, 0, 0, INF, 45},
      {4, 10},                          // shorter than its code needs
      {0, 10, 1, 2},
      {6},
      {},
      {1e30f, 10, 0, 0, 0, 0},
  };
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    HPDF_Page_EndText(c.pagina);
    float h = INF;
    c.disegnaPrimitive(primitive, 60, NaN, h, {"accanto"});
    HPDF_Page_BeginText(c.pagina);
    c.rigaTabellaSemplice({3, 2}, {"una colonna di tre punti", "x"}, false, true, true, true);
    c.rigaTabellaSemplice({NaN, INF, 100}, {"a", "b", "c"}, false, true, true, true);
    c.scriviInRettangolo("troppo lungo per due punti", 100, 400, 102, 390);
    c.dimensioneFont = 3;
    c.scriviPiccolo("piccolo");
    c.dimensioneFont = 14;
  }));
  documentoSano();
  const auto cerchi = operazioni(contenutoPdf(file), "c");
  EXPECT_FALSE(cerchi.empty());
}

TEST_F(ProvaPagina, SalvataggioFallitoTieneIlFileVecchio) {
  m.scriviDati("intestazione0.txt", "Ditta");
  const std::string vecchio = "versione precedente";
  m.radice.scrivi("lavori/rossi_Comm.pdf", vecchio);
  // The file may not grow past 300 bytes: the save fails, is reported once,
  // and the older file stays.
  const int esito = inFiglioConLimite(300, [&] {
    const bool ok = scrivi([](classCommessa& c) {
      for (int i = 0; i < 40; ++i) c.scriviTesto("testo che riempie il documento ");
    });
    const gestoreMessaggi& q = m.messaggi();
    const bool segnalato = q.testi.size() == 1 && q.testi[0] == "DE_IMP_PDF" &&
                           q.titoli[0] == "Errore" && q.tipi[0] == 0;
    _exit(!ok && segnalato ? 0 : 3);
  });
  EXPECT_EQ(esito, 0);
  EXPECT_EQ(leggiTuttoIlFile(file), vecchio);

  // A libharu call that failed (a font size it refuses): the document is
  // not written.
  m.scriviDati("intestazione0.txt", "Ditta");
  EXPECT_FALSE(scrivi([](classCommessa& c) { HPDF_Page_SetFontAndSize(c.pagina, c.font, 1000); }));
  ASSERT_EQ(m.messaggi().testi, std::vector<std::string>{"DE_IMP_PDF"});
  EXPECT_EQ(leggiTuttoIlFile(file), vecchio);
  m.modello->messaggi->svuotaMessaggi();

  // A folder in the way: the message, the folder untouched.
  std::filesystem::remove_all(file);
  std::filesystem::create_directories(file);
  EXPECT_FALSE(scrivi([](classCommessa& c) { c.scriviTesto("testo"); }));
  EXPECT_TRUE(std::filesystem::is_directory(file));
  ASSERT_EQ(m.messaggi().testi.size(), 1u);
  EXPECT_EQ(m.messaggi().testi[0], "DE_IMP_PDF");
  EXPECT_EQ(m.messaggi().titoli[0], "Errore");
  EXPECT_EQ(c.documento, nullptr);
}

TEST_F(ProvaPagina, SenzaPercorsoNessunDocumento) {
  c.percorso.clear();
  EXPECT_FALSE(scrivi([](classCommessa&) { ADD_FAILURE(); }));
  ASSERT_EQ(m.messaggi().testi.size(), 1u);
  EXPECT_EQ(m.messaggi().testi[0], "DE_IMP_PDF");
  EXPECT_EQ(m.messaggi().tipi[0], 0);
}

TEST_F(ProvaPagina, NomiDeiFilePdf) {
  struct Caso { const char* percorso; const char* tipo; const char* atteso; };
  const Caso casi[] = {
      {"/lavori/rossi.tsl", "ift", "/lavori/rossi_IFT.pdf"},
      {"/lavori/rossi.tsl", "ce", "/lavori/rossi_CE.pdf"},
      {"/lavori/rossi.tsl", "ceDich", "/lavori/rossi_CEDich.pdf"},
      {"/lavori/rossi.tsl", "riass", "/lavori/rossi_Comm.pdf"},
      {"/lavori/rossi.tsl", "dichEn", "/lavori/rossi_Dich_En.pdf"},
      {"/lavori/rossi.tsl", "fc", "/lavori/rossi_FC.pdf"},
      {"/lavori/rossi.tsl", "ldt", "/lavori/rossi_LdT.pdf"},
      {"/lavori/rossi.tsl", "lv", "/lavori/rossi_LV.pdf"},
      {"/lavori/rossi.tsl", "lda", "/lavori/rossi_LdA.pdf"},
      {"/lavori/rossi.tsl", "prev", "/lavori/rossi_Prev.pdf"},
      {"/lavori/rossi.tsl", "prevCompl", "/lavori/rossi_PrevCompl.pdf"},
      {"/lavori/rossi.tsl", "coFin", "/lavori/rossi_CO_FIN.pdf"},
      {"/lavori/rossi.tsl", "modOrdAll", "/lavori/rossi_MOD_ORD_ALL.pdf"},
      {"/lavori/rossi.tsl", "pdfZizaraduzo", "/lavori/rossi_MOD_PROGETTO.pdf"},
      {"/lavori/rossi.tsl", "MA_Montaggio_TeVo", "/lavori/rossiMA_Montaggio_TeVo.pdf"},
      {"/lavori/rossi.tsl", "Riass", "/lavori/rossiRiass.pdf"},
      {"/lavori/rossi.tsl", "", "/lavori/rossi.pdf"},
      {"/lavori/rossi.TSL", "ceDich", "/lavori/rossi_CEDich.pdf"},
      {"/lavori/ab", "riass", "/lavori/ab_Comm.pdf"},
      {"/lavori/rossi.xml", "lv", "/lavori/rossi.xml_LV.pdf"},
  };
  for (const Caso& caso : casi) {
    c.percorso = caso.percorso;
    EXPECT_EQ(c.nomeFilePdf(caso.tipo), caso.atteso) << caso.percorso << " " << caso.tipo;
  }
}

TEST_F(ProvaPagina, RientriESpaziEquivalenti) {
  float larghezzaFine = 0;
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    EXPECT_EQ(c.rientra(2.2f), 3);
    EXPECT_EQ(c.rientraDiTesto("Etichetta: "), static_cast<int>(std::ceil(
                                                   HPDF_Page_TextWidth(c.pagina, "Etichetta: "))));
    const float r = c.rientro;
    EXPECT_EQ(c.azzeraRientro(), -static_cast<int>(std::ceil(r)));
    EXPECT_FLOAT_EQ(c.rientro, 0);
    const std::string spazi = c.spaziEquivalenti("Etichetta: ");
    EXPECT_GE(HPDF_Page_TextWidth(c.pagina, spazi.c_str()), HPDF_Page_TextWidth(c.pagina, "Etichetta: "));
    EXPECT_LT(HPDF_Page_TextWidth(c.pagina, spazi.substr(1).c_str()),
              HPDF_Page_TextWidth(c.pagina, "Etichetta: "));
    EXPECT_EQ(c.spaziEquivalenti(""), "");
    const float y = c.y;
    c.scendi(7);
    EXPECT_FLOAT_EQ(c.y, y - 7);
    c.rientra(20);
    c.y += c.aCapo();
    larghezzaFine = HPDF_Page_TextWidth(c.pagina, "Fine");
    c.scriviADestra("Fine");
    EXPECT_FLOAT_EQ(c.rientro, 20);
    EXPECT_FLOAT_EQ(c.x, 80);
    c.scriviTesto("Dopo");
  }));
  documentoSano();
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* dopo = trovaParola(parole, "Dopo");
  ASSERT_NE(dopo, nullptr);
  EXPECT_NEAR(dopo->sinistra(), 80, 0.01);
  // With an indent of 20 the text starts at the margin plus the whole
  // points that leave it ending 1 point before the right margin.
  const ParolaPdf* fine = trovaParola(parole, "Fine");
  ASSERT_NE(fine, nullptr);
  EXPECT_NEAR(fine->sinistra(), 60 + std::trunc(A4_W - 60 - 60 - larghezzaFine - 1), 0.01);
}

TEST_F(ProvaPagina, OperazioniCheNessunoChiama) {
  m.scriviDati("intestazione0.txt", "Ditta");
  float w14 = 0, yCentrato = 0, yDopoCentrato = 0;
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    c.scriviTesto("Caff");
    c.scriviCarattere(0x1E9);  // the low byte: 0xE9
    c.scriviTesto(" ");
    c.scriviDecimale(2.5);
    c.scriviTesto(" ");
    c.scriviDecimale(1234567.0);
    c.y += c.aCapo();
    w14 = HPDF_Page_TextWidth(c.pagina, "abcdef");
    EXPECT_EQ(c.dimensioneCheEntra("abcdef", w14 + 1), 14);
    EXPECT_EQ(c.dimensioneCheEntra("abcdef", w14 / 2 - 0.5f), 6);
    EXPECT_EQ(c.dimensioneCheEntra("abcdefghijklmnopqrstuvwxyz", 2), 0);
    EXPECT_FLOAT_EQ(HPDF_Page_GetCurrentFontSize(c.pagina), 14);
    c.rientra(50);
    EXPECT_EQ(c.togliRientroDiTesto("abc"),
              -static_cast<int>(std::ceil(HPDF_Page_TextWidth(c.pagina, "abc"))));
    EXPECT_FLOAT_EQ(c.rientro, 50 - std::ceil(HPDF_Page_TextWidth(c.pagina, "abc")));
    c.azzeraRientro();
    yCentrato = c.y;
    c.scriviCentrato("Centrato");
    yDopoCentrato = c.y;
    EXPECT_FLOAT_EQ(HPDF_Page_GetCurrentFontSize(c.pagina), 14);
    c.scriviTesto("Dopo");
    // Pages without the letterhead: by the flag of a new page and of a line
    // break that opens one.
    c.nuovaPagina(false);
    c.scriviTesto("Seconda");
    c.y = 111;
    EXPECT_FLOAT_EQ(c.aCapo(false), 0);
    c.scriviTesto("Terza");
    EXPECT_FLOAT_EQ(c.aCapo(true), -20);
  }));
  documentoSano();
  EXPECT_EQ(infoPdf(file).pagine, 3);
  EXPECT_EQ(testoPdfRaw(file).find("Ditta", 1), std::string::npos);
  EXPECT_EQ(testoPdfRaw(file).rfind("Ditta", 0), 0u);
  EXPECT_FLOAT_EQ(yDopoCentrato, yCentrato - 20);
  const std::string testo = testoPdfRaw(file);
  EXPECT_NE(testo.find("Caff\xC3\xA9 2.5 1.23457e+06"), std::string::npos) << testo;
  const auto parole = paroleConPosizione(file);
  const ParolaPdf* centrato = trovaParola(parole, "Centrato");
  ASSERT_NE(centrato, nullptr);
  EXPECT_NEAR((centrato->sinistra() + centrato->destra()) / 2, A4_W / 2, 0.5);
}

TEST_F(ProvaPagina, AdattaImmagineSerramento) {
  TipoConMisure tipo;
  classInfisso infisso(nullptr);
  infisso.tipoInfisso = &tipo;
  c.serramenti.push_back(new classSerramento(&c, 0));
  c.serramenti.back()->tipoInfisso = &infisso;
  struct Caso {
    const char* nome;
    int pw, ph;        // the picture in pixels
    float l, a;        // the window's width and height from its plug-in
    int indice;        // the window
    float massima, larghezza;
    float altezzaAttesa, larghezzaAttesa;
  };
  // 300 x 200 pixels for a window twice as wide as high: inside the 50-pixel
  // border it is 200 x 100, so the picture counts as 300 x 800.
  const Caso casi[] = {
      {"proporzioni del serramento", 300, 200, 2000, 1000, 0, 1000, 100, 100 * 800 / 300.0f, 100},
      {"limitata in altezza", 300, 200, 2000, 1000, 0, 200, 100, 200, 200 * 300 / 800.0f},
      {"100 pixel o meno: come ogni immagine", 100, 80, 2000, 1000, 0, 1000, 100, 80, 100},
      {"serramento senza proporzioni", 300, 200, NaN, NaN, 0, 1000, 100, 200 * 100 / 300.0f, 100},
      {"serramento che non c'e", 300, 200, 2000, 1000, 5, 1000, 100, 200 * 100 / 300.0f, 100},
  };
  ASSERT_TRUE(scrivi([&](classCommessa& c) {
    for (const Caso& caso : casi) {
      tipo.l = caso.l;
      tipo.a = caso.a;
      const std::string foto = scriviJpeg(
          m.radice / (std::to_string(caso.pw) + "x" + std::to_string(caso.ph) + ".jpg"), caso.pw,
          caso.ph);
      HPDF_Image immagine = pdf::immagineFacoltativa(c.documento, foto);
      ASSERT_NE(immagine, nullptr);
      float altezza = 0, larghezza = caso.larghezza;
      c.adattaImmagineSerramento(altezza, caso.massima, larghezza, immagine, caso.indice);
      EXPECT_NEAR(altezza, caso.altezzaAttesa, 0.01) << caso.nome;
      EXPECT_NEAR(larghezza, caso.larghezzaAttesa, 0.01) << caso.nome;
    }
    // The plain fit: to the width, then to the height limit.
    HPDF_Image foto = pdf::immagineFacoltativa(c.documento, scriviJpeg(m.radice / "f.jpg", 200, 100));
    float altezza = 0, larghezza = 100;
    c.adattaImmagine(altezza, 200, larghezza, foto);
    EXPECT_FLOAT_EQ(altezza, 50);
    EXPECT_FLOAT_EQ(larghezza, 100);
    c.adattaImmagine(altezza, 20, larghezza, foto);
    EXPECT_FLOAT_EQ(altezza, 20);
    EXPECT_FLOAT_EQ(larghezza, 40);
  }));
  documentoSano();
}

TEST_F(ProvaPagina, ImmagineSerramentoConRigheAccanto) {
  const std::string foto = scriviJpeg(m.radice / "foto.jpg", 200, 100);
  const std::string nonJpeg = m.radice.scrivi("testo.jpg", "non sono una foto");
  const std::string manca = m.radice / "manca.jpg";
  const std::string riserva = m.programma + "/img/non_disp.jpg";
  struct Caso {
    const char* nome;
    std::string percorso;
    bool conRiserva, senzaImmagine, silenzioso;
    std::string percorsoDopo;  // the path given back
    bool disegnata;            // a picture is drawn, its lines beside it
    std::vector<std::string> messaggi;
  };
  const Caso casi[] = {
      {"immagine presente", foto, true, false, false, foto, true, {}},
      {"mancante: la riserva", manca, true, false, false, riserva, true, {"CF_NO_DISEGNO"}},
      {"mancante, in silenzio", manca, true, false, true, riserva, true, {}},
      {"mancante e senza riserva", manca, false, false, false, manca, false, {}},
      {"non JPEG", nonJpeg, true, false, false, nonJpeg, false,
       {"CF_NO_SUPP1 " + nonJpeg + " CF_NO_SUPP2"}},
  };
  for (const Caso& caso : casi) {
    std::filesystem::remove_all(m.programma + "/img");
    if (caso.conRiserva) {
      std::filesystem::create_directories(m.programma + "/img");
      scriviJpeg(riserva, 40, 20);
    }
    m.modello->messaggi->svuotaMessaggi();
    std::string percorso = caso.percorso;
    float altezza = -1, yPrima = 0;
    ASSERT_TRUE(scrivi([&](classCommessa& c) {
      HPDF_Page_EndText(c.pagina);
      yPrima = c.y;
      c.immagineSerramento(percorso, 200, altezza, 100, 80, c.y, {"Accanto"}, false, 0,
                           caso.senzaImmagine, caso.silenzioso);
      HPDF_Page_BeginText(c.pagina);
    }, 10)) << caso.nome;
    EXPECT_TRUE(pdfSano(file)) << caso.nome;
    EXPECT_EQ(percorso, caso.percorsoDopo) << caso.nome;
    EXPECT_EQ(m.messaggi().testi, caso.messaggi) << caso.nome;
    for (std::size_t i = 0; i < m.messaggi().testi.size(); ++i) {
      EXPECT_EQ(m.messaggi().titoli[i], "Errore") << caso.nome;
      EXPECT_EQ(m.messaggi().tipi[i], 1) << caso.nome;
    }
    const auto parole = paroleConPosizione(file);
    const ParolaPdf* accanto = trovaParola(parole, "Accanto");
    if (!caso.disegnata) {
      EXPECT_EQ(accanto, nullptr) << caso.nome;
      continue;
    }
    // The picture fits the width (100 points) under y less 10; the lines
    // start 24 points after the reserved width, one line below its top.
    const float h = 50;  // 200 x 100 and 40 x 20 pixels alike
    EXPECT_TRUE(haOperazione(operazioni(contenutoPdf(file), "cm"), {100, 0, 0, h, 80, yPrima - 10 - h}))
        << caso.nome;
    EXPECT_FLOAT_EQ(altezza, h + 15) << caso.nome;
    ASSERT_NE(accanto, nullptr) << caso.nome;
    EXPECT_NEAR(accanto->sinistra(), 80 + 100 + 24, 0.01) << caso.nome;
    EXPECT_NEAR(accanto->baseline(A4_H, 10), yPrima - 10 - 16, 0.01) << caso.nome;
  }
}

}  // namespace
