// The three documents as report rows.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "support/cartellaTemporanea.h"
#include "zendrel/commessaProva.h"

namespace {

using Celle = std::vector<std::string>;

struct Attesa {
  char tipo;
  Celle celle;
  int dimensione;
  int interlinea;
  int rientro;
};

// Requires exactly da + attese.size() rows, so nothing may follow the compared ones, then checks
// each row from index da against its expectation. For example, da 6 with five expected rows needs
// eleven rows. The ASSERT leaves only this helper on a size mismatch; the calling test goes on.
// Every compared row must also have no page break.
void confronta(const std::vector<rigaReport>& righe, size_t da, const std::vector<Attesa>& attese) {
  ASSERT_EQ(righe.size(), da + attese.size());
  for (size_t i = 0; i < attese.size(); ++i) {
    const rigaReport& r = righe[da + i];
    const Attesa& a = attese[i];
    SCOPED_TRACE("row " + std::to_string(da + i));
    EXPECT_EQ(r.tipo, a.tipo);
    EXPECT_EQ(r.celle, a.celle);
    EXPECT_EQ(r.dimensione, a.dimensione);
    // Rows of type 'i' skip the line-spacing check; their expectations carry 0 there.
    if (a.tipo != 'i') {
      EXPECT_EQ(r.interlinea, a.interlinea);
    }
    EXPECT_EQ(r.rientro, a.rientro);
    EXPECT_FALSE(r.saltoPagina);
  }
}

// Appends volte copies of cella and then ultima. For example, {"20", "60"} with "40" nine times
// and "50" gives twelve cells: 20, 60, nine 40s and 50.
Celle ripeti(Celle celle, const std::string& cella, size_t volte, const std::string& ultima) {
  celle.insert(celle.end(), volte, cella);
  celle.push_back(ultima);
  return celle;
}

// A bar-cutting row: number, code, the pieces, blanks up to nine, waste.
Celle barra(int numero, const std::string& codice, std::vector<std::string> pezzi,
            const std::string& sfrido) {
  Celle c{std::to_string(numero), codice};
  // Pads the pieces to nine cells with empty strings, so the row always has twelve cells; resize
  // would also drop any piece past the ninth.
  pezzi.resize(9);
  c.insert(c.end(), pezzi.begin(), pezzi.end());
  c.push_back(sfrido);
  return c;
}

// Appends a setting named usaNCommessa with the given text. Only the exact text "1" makes the
// titles carry the job number.
void usaNumero(classTotale& t, const std::string& valore) {
  classImpostazione i;
  i.nome = "usaNCommessa";
  i.valore = valore;
  t.impostazioni.push_back(i);
}

// The blank middle line and the trailing newline give no rows: testa expects only the two
// non-empty lines.
const std::string COMMITTENTE = "Mario Rossi\n\nVia Roma 1\n";

// The head rows of the two documents that show the customer.
std::vector<Attesa> testa(Celle larghezze, Celle titoli, const std::string& titolo) {
  // Six rows: widths, column titles, the title at size 18, the label, then one row per non-empty
  // customer line.
  return {{'t', larghezze, 10, 7, 0},
          {'t', titoli, 10, 7, 0},
          {'l', {titolo}, 18, 10, 0},
          {'l', {"Dati del committente: "}, 10, 0, 0},
          {'l', {"Mario Rossi"}, 10, 0, 0},
          {'l', {"Via Roma 1"}, 10, 0, 0}};
}

// 20 + 60 + 9 × 40 + 50 = 490 points in all; TaglioBarreNumeriInteri keeps this total when the
// number column grows.
const Celle LARGHEZZE_TAGLIO = ripeti({"20", "60"}, "40", 9, "50");
const Celle TITOLI_TAGLIO = ripeti({"N", "Codice"}, "mm", 9, "Sfrido");

}  // namespace

// With no setting, "0" or "1 " the titles carry no suffix; only "1" appends the job number.
TEST(Documenti, TitoliConESenzaNumero) {
  struct Caso {
    const char* valore;  // nullptr: no setting
    const char* suffisso;
  };
  const Caso casi[] = {{nullptr, ""}, {"0", ""}, {"1 ", ""}, {"1", " della commessa n. 42/B"}};
  for (const Caso& k : casi) {
    CommessaProva c;
    c.commessa->committente = COMMITTENTE;
    c.commessa->numero = "42/B";
    if (k.valore) usaNumero(c.totale, k.valore);
    const std::string s = k.suffisso;
    maZendrel& z = *c.zendrel;
    confronta(z.creaTaglioBarre(), 0,
              testa(LARGHEZZE_TAGLIO, TITOLI_TAGLIO, "Taglio delle barre TeVo" + s));
    confronta(z.creaMontaggio(), 0,
              testa({"190", "140"}, {"Codice", "Misura"}, "Montaggio controtelai" + s));
    // The order document has no customer rows; its three head rows put spacing 7 on the title, not
    // 10.
    const std::vector<rigaReport> ordine = z.creaOrdine();
    ASSERT_GE(ordine.size(), 3u);
    confronta({ordine.begin(), ordine.begin() + 3}, 0,
              {{'t', {"200", "200"}, 10, 7, 0},
               {'t', {"Prodotto TeVo", "Quantità scatole"}, 10, 7, 0},
               {'l', {"Composizione dell'ordine" + s}, 18, 7, 0}});
    // creaOrdine also leaves its rows in righeReport, as many as it returns.
    EXPECT_EQ(z.righeReport.size(), ordine.size());
  }
}

TEST(Documenti, TaglioBarre) {
  struct Caso {
    const char* nome;
    int lunghezza;
    std::vector<float> pezzi;  // of "TeVo45", one window each
    std::vector<Attesa> righe;
  };
  const Caso casi[] = {
      {"FFD con meno barre", 1000, {170, 210, 320, 560, 770, 800, 880},
       {{'l', {"Totale barre tagliate TeVo45: 4"}, 10, 10, 0},
        {'t', barra(1, "TeVo45", {"880"}, "117"), 10, 7, 0},
        {'t', barra(2, "TeVo45", {"800", "170"}, "24"), 10, 7, 0},
        {'t', barra(3, "TeVo45", {"770", "210"}, "14"), 10, 7, 0},
        {'t', barra(4, "TeVo45", {"560", "320"}, "114"), 10, 7, 0}}},
      {"a pari barre il piano MFFD", 1000, {600, 600, 300},
       {{'l', {"Totale barre tagliate TeVo45: 2"}, 10, 10, 0},
        {'t', barra(1, "TeVo45", {"600", "300"}, "94"), 10, 7, 0},
        {'t', barra(2, "TeVo45", {"600"}, "397"), 10, 7, 0}}},
      {"dieci pezzi in una barra", 6000, std::vector<float>(10, 560),
       {{'l', {"Totale barre tagliate TeVo45: 1"}, 10, 10, 0},
        {'t', barra(1, "TeVo45", std::vector<std::string>(9, "560"), "370"), 10, 7, 0},
        {'t', barra(1, "TeVo45", {"560"}, ""), 10, 7, 0}}},
      {"ultimo pezzo a filo", 6000, {3000, 2997},
       {{'l', {"Totale barre tagliate TeVo45: 1"}, 10, 10, 0},
        {'t', barra(1, "TeVo45", {"3000", "2997"}, "0"), 10, 7, 0}}},
      {"pezzo piu lungo della barra", 1000, {1200.5f, 400},
       {{'l', {"Totale barre tagliate TeVo45: 2"}, 10, 10, 0},
        {'t', barra(1, "TeVo45", {"1200"}, "fuori misura"), 10, 7, 0},
        {'t', barra(2, "TeVo45", {"400"}, "597"), 10, 7, 0}}},
      {"prodotto senza lunghezza di barra", 0, {400},
       {{'l', {"Totale barre tagliate TeVo45: 1"}, 10, 10, 0},
        {'t', barra(1, "TeVo45", {"400"}, "fuori misura"), 10, 7, 0}}},
      {"nessun pezzo", 6000, {}, {}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    CommessaProva c;
    c.commessa->committente = COMMITTENTE;
    // SE40 has no bar length and TeVo95 has no pieces, so only the TeVo45 block follows the six
    // head rows, hence the offset 6.
    c.prodotto("SE40", 0, 100);
    c.prodotto("TeVo95", 6000, 6, "barra");  // no pieces: no block
    c.prodotto("TeVo45", k.lunghezza, 6, "barra");
    std::vector<std::unique_ptr<TipoProva>> tipi;
    for (float p : k.pezzi) {
      tipi.push_back(std::make_unique<TipoProva>());
      // Set to p − 60 so that the reported piece comes out as p.
      tipi.back()->ingombro[2] = p - 60;
      c.finestra("F", c.tipo("Lista A", tipi.back().get()), 1);
    }
    const std::vector<rigaReport> righe = c.zendrel->creaTaglioBarre();
    confronta(righe, 6, k.righe);
    // Index 0 of the company report gives the same number of rows as creaTaglioBarre.
    EXPECT_EQ(c.zendrel->creaReport("az", 0).size(), righe.size());
  }
}

// Both blocks use the later 1000 mm: 460 + 460 + 6 = 926 leaves 74, and 1000 − 463 leaves 537.
// With no customer set the head has four rows, hence the offset 4.
TEST(Documenti, TaglioBarreCodiceRipetutoNelCatalogo) {
  // A code twice in the catalogue gets its block twice, with the later bar
  // length.
  CommessaProva c;
  c.prodotto("TeVo45", 6000, 6, "barra");
  c.prodotto("SE40", 0, 100);
  c.prodotto("TeVo45", 1000, 6, "barra");
  TipoProva prova;  // TeVo45 460 per unit
  c.finestra("F", c.tipo("Lista A", &prova), 3);
  const std::vector<Attesa> blocco{{'l', {"Totale barre tagliate TeVo45: 2"}, 10, 10, 0},
                                   {'t', barra(1, "TeVo45", {"460", "460"}, "74"), 10, 7, 0},
                                   {'t', barra(2, "TeVo45", {"460"}, "537"), 10, 7, 0}};
  std::vector<Attesa> attese = blocco;
  attese.insert(attese.end(), blocco.begin(), blocco.end());
  confronta(c.zendrel->creaTaglioBarre(), 4, attese);
}

// Worked: 4 + 3 × 5.56 = 20.68 rounds up to 21, and 4 + 4 × 5.56 = 26.24 to 27. The code column
// shrinks by the same amount (59, then 53), so the first two columns stay at 80.
TEST(Documenti, TaglioBarreNumeriInteri) {
  // Bar numbers of up to two digits fit the column of 20 points; a
  // three-digit one needs 21 and bar 1000 needs 27 (digits of 5.56 points and
  // the cell's 4), which the code column gives up, since "TeVo128" needs only
  // 45 of its 60.
  struct Caso {
    int quantita;  // of one window, on bars of 1000 mm
    Celle larghezze;
  };
  const Caso casi[] = {{1, LARGHEZZE_TAGLIO},
                       {198, ripeti({"21", "59"}, "40", 9, "50")},
                       {2000, ripeti({"27", "53"}, "40", 9, "50")}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.quantita);
    CommessaProva c;
    c.prodotto("TeVo128", 1000, 6, "barra");
    c.prodotto("TeVo45", 1000, 6, "barra");
    TipoProva prova;
    c.finestra("F", c.tipo("Lista A", &prova), k.quantita);
    const std::vector<rigaReport> righe = c.zendrel->creaTaglioBarre();
    // Only the widths row, the first one, is checked.
    EXPECT_EQ(righe.front().celle, k.larghezze);
  }
}

TEST(Documenti, Montaggio) {
  CommessaProva c;
  c.commessa->committente = COMMITTENTE;
  c.prodotto("TeVo128", 6000, 6, "barra");
  c.prodotto("SE40", 0, 100);
  c.prodotto("TeVo95", 6000, 6, "barra");
  c.prodotto("TeVo45", 6000, 6, "barra");
  // Row 0 of QL, list A, says the fourth side is absent; row 1, list B, says it is present.
  c.imposta("QL", {{"assente"}, {"1"}});
  TipoProva conFigura, senzaFigura;
  senzaFigura.figura.clear();
  classSerramento* cucina = c.finestra("Cucina", c.tipo("Lista A", &conFigura), 3, 1400, 1000);
  cucina->apertura = "sinistra";
  cucina->ribalta = true;
  c.finestra("Nuovo", nullptr, 1);
  c.finestra("Senza plug-in", c.tipo("Lista A", nullptr), 2);
  c.finestra("Bagno", c.tipo("Lista B", &senzaFigura), 1);

  const std::vector<rigaReport> righe = c.zendrel->creaReport("cl", 1);
  // The two 'i' rows come first, before any window. Cucina, on list A, counts 4 SE40; Bagno, on
  // list B with the fourth side, counts 6 and adds the TeVo45 row. Windows with no type or no
  // plug-in get only their heading.
  confronta(righe, 6,
            {{'i', {"0", "10", "2", "2", "146.5", "100"}, 150, 0, 160},
             {'i', {"1", "10", "2", "2", "148", "102"}, 150, 0, 160},
             {'l', {"Cucina ( quantità: 3 )"}, 10, 10, 0},
             {'t', {"TeVo128", "780"}, 10, 7, 0},
             {'t', {"TeVo128", "779"}, 10, 7, 0},
             {'t', {"TeVo128", "510"}, 10, 7, 0},
             {'t', {"SE40", "4"}, 10, 7, 0},
             {'l', {"Nuovo ( quantità: 1 )"}, 10, 10, 0},
             {'l', {"Senza plug-in ( quantità: 2 )"}, 10, 10, 0},
             {'l', {"Bagno ( quantità: 1 )"}, 10, 10, 0},
             {'t', {"TeVo128", "780"}, 10, 7, 0},
             {'t', {"TeVo128", "779"}, 10, 7, 0},
             {'t', {"TeVo128", "510"}, 10, 7, 0},
             {'t', {"SE40", "6"}, 10, 7, 0},
             {'t', {"TeVo45", "460"}, 10, 7, 0}});

  // The plug-in with a figure is called once, with the window's measures first and the drawing
  // size of 150 by 120.
  ASSERT_EQ(conFigura.chiamate.size(), 1u);
  const TipoProva::Chiamata& ch = conFigura.chiamate[0];
  ASSERT_EQ(ch.misure.size(), 2u);
  EXPECT_EQ(ch.misure[0].valore, 1400);
  EXPECT_EQ(ch.misure[1].nome, "larghezza");
  EXPECT_EQ(ch.larghezza, 150);
  EXPECT_EQ(ch.altezza, 120);
  EXPECT_TRUE(ch.altezzaPassata);
  EXPECT_TRUE(ch.conQuote);
  EXPECT_EQ(ch.opzione1, 0);
  EXPECT_EQ(ch.opzione2, 1);
  EXPECT_EQ(ch.apertura, "sinistra");
  EXPECT_TRUE(ch.ribalta);
  // A cleared figure still gets its single call.
  EXPECT_EQ(senzaFigura.chiamate.size(), 1u);
  // The last window's list decides the settings left behind.
  EXPECT_EQ(c.zendrel->quartoLato, 1);
}

TEST(Documenti, Ordine) {
  CommessaProva c;
  c.prodotto("TeVo128", 6000, 6, "barra");
  c.prodotto("SE40", 0, 100);
  c.prodotto("SI40", 0, 50);
  // The proposal can leave more ordered entries than the catalogue has codes.
  c.commessa->scatoleOrdinate = {2, 0, 5, 7, 9};
  c.commessa->percorso = "/lavori/Rossi Città.tsl";
  c.commessa->dataFatturazione = 0;

  char oggi[16];
  const std::time_t adesso = std::time(nullptr);
  std::strftime(oggi, sizeof oggi, "%d/%m/%Y", std::localtime(&adesso));
  // Index 2 is the order. After the three head rows come the date in local dd/mm/yyyy, one row per
  // code, a blank row, and instruction rows at spacing −4. The last row is the job path with
  // ".tsl" replaced by "_zendrel.xml".
  const std::vector<rigaReport> righe = c.zendrel->creaReport("az", 2);
  confronta(righe, 3,
            {{'l', {std::string("Data: ") + oggi}, 12, 7, 0},
             {'t', {"TeVo128", "2"}, 10, 7, 0},
             {'t', {"SE40", "0"}, 10, 7, 0},
             {'t', {"SI40", "5"}, 10, 7, 0},
             {'l', {""}, 10, -4, 0},
             {'l',
              {"Per eseguire l'ordine accedere alla piattaforma ordini.veltaro.example/aziende con "
               "le credenziali fornite, "},
              10, -4, 0},
             {'l',
              {"aprire la sezione 'Ordini TeVo', creare un nuovo ordine e scegliere la modalità "
               "'caricamento del file'."},
              10, -4, 0},
             {'l', {"Il file XML richiesto per il caricamento si trova qui: "}, 10, -4, 0},
             {'l', {"/lavori/Rossi Città_zendrel.xml"}, 10, -4, 0}});

  // Fewer ordered entries than codes: only those.
  c.commessa->scatoleOrdinate = {4};
  const std::vector<rigaReport> corte = c.zendrel->creaOrdine();
  // 3 head rows + date + one code row + the blank row + four instruction rows = 10: SE40 and SI40
  // get no rows.
  ASSERT_EQ(corte.size(), 10u);
  EXPECT_EQ(corte[4].celle, (Celle{"TeVo128", "4"}));
  EXPECT_EQ(corte[5].celle, Celle{""});
}

TEST(Documenti, FileDegliOrdiniComeLoScriveIlProgramma) {
  // Only a final ".tsl", in any letter case, is replaced. Any other name, including one with a
  // trailing space or no extension, keeps all its text and gets "_zendrel.xml" appended. An empty
  // path gives "_zendrel.xml" alone.
  const std::pair<const char*, const char*> casi[] = {
      {"/lavori/Rossi.tsl", "/lavori/Rossi_zendrel.xml"},
      {"/lavori/Rossi.TSL", "/lavori/Rossi_zendrel.xml"},
      {"/lavori/Città.tSl", "/lavori/Città_zendrel.xml"},
      {"/lavori/Rossi", "/lavori/Rossi_zendrel.xml"},
      {"/lavori/Rossi.xtsl", "/lavori/Rossi.xtsl_zendrel.xml"},
      {"/lavori/Rossi.tsl.bak", "/lavori/Rossi.tsl.bak_zendrel.xml"},
      {"/lavori/Rossi.tsl ", "/lavori/Rossi.tsl _zendrel.xml"},
      {"/lavori/Rossi.ts", "/lavori/Rossi.ts_zendrel.xml"},
      {".tsl", "_zendrel.xml"},
      {"tsl", "tsl_zendrel.xml"},
      {"", "_zendrel.xml"},
  };
  // A job order opened through a link: its orders file lies beside the file
  // the link leads to.
  CartellaTemporanea t;
  std::filesystem::create_directories(t / "sub");
  t.scrivi("sub/L.tsl", "");
  // The relative target resolves from the link's own folder, so the orders file is expected in
  // sub.
  std::filesystem::create_symlink("sub/L.tsl", t / "link.tsl");
  std::vector<std::pair<std::string, std::string>> tutti(std::begin(casi), std::end(casi));
  tutti.emplace_back(t / "link.tsl", t / "sub/L_zendrel.xml");
  for (const auto& [percorso, atteso] : tutti) {
    CommessaProva c;
    c.commessa->percorso = percorso;
    // The order document's last row names the file, and percorsoOrdiniCommessa must agree with it
    // and succeed.
    EXPECT_EQ(c.zendrel->creaOrdine().back().celle, Celle{atteso}) << percorso;
    // The same name the program gives the file when it saves the job order.
    std::string ordini;
    ASSERT_TRUE(percorsoOrdiniCommessa(c.commessa->percorso, ordini)) << percorso;
    EXPECT_EQ(atteso, ordini) << percorso;
  }
  // Through a link to a file whose name, or folder, holds letters no file
  // name of the program can hold, the program names no orders file, and the
  // document names none either: never the link's own name.
  const std::string lodz = "\xC5\x81\xC3\xB3" "d\xC5\xBA";
  // The string is placed once in the file name and once in the folder name.
  for (const std::string& file : {"sub/" + lodz + ".tsl", lodz + "/Rossi.tsl"}) {
    t.scrivi(file, "");
    // The path's length keeps the two link names apart.
    const std::string collegamento = t / ("link" + std::to_string(file.size()) + ".tsl");
    std::filesystem::create_symlink(file, collegamento);
    CommessaProva c;
    c.commessa->percorso = collegamento;
    std::string ordini;
    EXPECT_FALSE(percorsoOrdiniCommessa(collegamento, ordini));
    const std::vector<rigaReport> righe = c.zendrel->creaOrdine();
    // With no name the last row is empty and the row before explains why.
    EXPECT_EQ(righe.back().celle, Celle{""}) << file;
    EXPECT_EQ(righe[righe.size() - 2].celle,
              Celle{"Il file XML richiesto per il caricamento non ha un nome: il percorso del file della "
                    "commessa contiene lettere che i nomi dei file non possono contenere."});
  }
}
