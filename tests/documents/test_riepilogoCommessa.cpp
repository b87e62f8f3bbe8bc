// The job-order summary and its quote form, read back.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <sstream>

#include "documents/commessaDocumenti.h"
#include "common/languageManager.h"
#include "documents/letturaPdf.h"
#include "documents/misureTesto.h"
#include "platform/testo.h"
#include "support/tempoLocale.h"

namespace {

const double A4_H = 841.89;

// Every expected text appears in the document's text, in this order.
void inOrdine(const std::string& testo, const std::vector<std::string>& attesi) {
  std::size_t da = 0;
  for (const std::string& a : attesi) {
    const std::size_t trovato = testo.find(piattaforma::cp1252InUtf8(a), da);
    ASSERT_NE(trovato, std::string::npos) << "\"" << a << "\" dopo la posizione " << da << " in:\n"
                                          << testo;
    da = trovato + 1;
  }
}
bool contiene(const std::string& testo, const std::string& parte) {
  return testo.find(piattaforma::cp1252InUtf8(parte)) != std::string::npos;
}

struct ProvaRiepilogo : ::testing::Test {
  CommessaDocumenti d;
  classInfisso* tipoA = nullptr;
  classInfisso* tipoB = nullptr;
  TipoDisegnoFisso* disegnoA = nullptr;

  void SetUp() override {
    disegnoA = d.tipo("Finestra a due ante", "Legno lamellare\r\ncon vetrocamera", &tipoA);
    d.tipo("Porta", "", &tipoB);
    disegnoA->primitive = {{0, 10, 0, 0, 140, 150}, {1, 11, 0, 0, 140, 150},
                           {3, 10, 20, 20, 1.5f, 0}, {4, 10, 0, 0, 50, 0, 50, 40, 0, 0},
                           {6, 10, 70, 75, 20, 10}, {7, 11, 70, 120, 15, 0, 180}};
  }
  std::string file() const { return d.base() + "_Comm.pdf"; }
  std::string testo() const { return testoPdfRaw(file()); }
  void sano(const std::string& f) {
    EXPECT_TRUE(pdfSano(f));
    EXPECT_TRUE(d.messaggi().testi.empty());
    EXPECT_EQ(infoPdf(f).dimensione.substr(0, 16), "595.276 x 841.89");
  }
};

TEST_F(ProvaRiepilogo, RiepilogoCompleto) {
  d.m.modello->linguaItaliana = true;
  d.m.modello->scriviImpostazione("usaNCommessa", "1");
  d.c->numero = "12";
  d.c->committente = "Mario Rossi\n\nVia Città 3, 10 €";
  d.c->dataFatturazione = locale(2026, 3, 5, 10, 0);
  d.c->limite = {"1.3", "DM 26/06/2015", true};
  d.c->limiteVetri = {"", "DM 26/06/2015", false};
  d.c->limite55 = {"1.4", "DM 06/08/2020", true};
  classSerramento* bagno = d.serramento("Finestra bagno", tipoA, 2);
  bagno->oscurante = d.oscurante("Persiana €", 5);
  bagno->ribalta = true;
  bagno->zanzariera = true;
  d.serramento("Porta d'ingresso", tipoB);
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  paginaPng(file(), std::string(VELTARO_BINARY_DIR) + "/riepilogo_commessa");
  inOrdine(testo(), {
      "RC_RIEPILOGO COMMESSA n. 12",
      "DE_COMMITT: Mario Rossi", "Via Città 3, 10 €",
      "DE_VAL_MED_TT: Non disponibile",
      "DE_VAL_MED_CON_SCURITT: Non disponibile",
      "DATA_presunta_FATTURAZIONE: 05/03/2026",
      "valore limite [di ogni serramento] per la zona climatica: 1.3 W/(m²K)",
      "valore limite [di ogni vetro] per la zona climatica: Non disponibile",
      "valore limite [di ogni serramento] per accedere alle agevolazioni fiscali: 1.4 W/(m²K)",
      "1) Finestra bagno (Quantita: 2)",
      "DE_ESS: Abete", "DE_INFISSO: Finestra a due ante",
      "DE_DESCR: Legno lamellare", "con vetrocamera",
      "DE_CHIU_OSC_MODELLO: Persiana €", "( DESCR_OSCUR_IN_ALLEGATO )",
      "SCH_SERR_AP a battente; SCH_SERR_RIB; DE_ZANZ",
      "DE_PRESTAZIONI: FC_TT: Non disponibile",
      "SCH_SERR_TT_CON_SCURO: Non disponibile",
      "DE_ISOLAM_AC: npd", "DE_TEN_ACQ", "DE_RES_VENT", "DE_PERM_ARIA",
      "2) Porta d'ingresso (Quantita: 1)", "DE_INFISSO: Porta",
  });
  // Compliance is stated only for computed values.
  EXPECT_FALSE(contiene(testo(), "DE_IN_REGOLA"));
  EXPECT_FALSE(contiene(testo(), "DE_PUO_ACCEDERE_AGEVOLAZIONI"));
  EXPECT_FALSE(contiene(testo(), " 0 W/"));
  // The drawing stands at the left margin, its block beside it.
  const auto parole = paroleConPosizione(file());
  const ParolaPdf* ess = trovaParola(parole, "DE_ESS:");
  ASSERT_NE(ess, nullptr);
  EXPECT_NEAR(ess->sinistra(), 60 + 150, 0.01);
  EXPECT_FLOAT_EQ(disegnoA->larghezzaChiesta, 150);
  EXPECT_FLOAT_EQ(disegnoA->altezzaChiesta, 160);
  EXPECT_TRUE(disegnoA->conQuoteChiesto);
}

TEST_F(ProvaRiepilogo, TestiItalianiDelProgramma) {
  // The texts shipped with the program translate every key the summary
  // prints; the transmittance's label reads as one.
  languageManager lingua(VELTARO_PROGRAM_DIR, d.m.datiRoot(), nullptr, "IT");
  d.m.modello->gestoreLingua = &lingua;
  d.m.modello->linguaItaliana = true;
  d.m.modello->scriviImpostazione("usaNCommessa", "1");
  d.c->numero = "12";
  d.c->committente = "Mario Rossi\nVia Città 3";
  d.c->limite = {"1.3", "DM 26/06/2015", true};
  classSerramento* s = d.serramento("Finestra bagno", tipoA, 2);
  s->oscurante = d.oscurante("Persiana", 5);
  s->ribalta = true;
  s->zanzariera = true;
  d.c->generaRiepilogoCommessa(false);
  d.m.modello->gestoreLingua = nullptr;
  sano(file());
  paginaPng(file(), std::string(VELTARO_BINARY_DIR) + "/riepilogo_italiano");
  const std::string t = testo();
  for (const char* chiave : {"RC_RIEPILOGO", "COMMESSA n.", "DE_", "DATA_presunta", "valore limite [",
                             "Non disponibile", "Quantita", "SCH_SERR", "FC_TT", "DESCR_OSCUR"})
    EXPECT_FALSE(contiene(t, chiave)) << chiave << "\n" << t;
  inOrdine(t, {"Riepilogo commessa Commessa n. 12", "(Quantità: 2)",
               "Prestazioni: Trasmittanza termica: non disponibile"});
}

TEST_F(ProvaRiepilogo, CasiDelRiepilogo) {
  struct Caso {
    const char* nome;
    std::function<void(CommessaDocumenti&, classInfisso*)> prepara;
    std::vector<std::string> presenti, assenti;
  };
  const Caso casi[] = {
      {"senza serramenti", [](CommessaDocumenti&, classInfisso*) {},
       {"RC_RIEPILOGO\n", "DE_VAL_MED_TT: Non disponibile", "DATA_presunta_FATTURAZIONE"},
       {"DE_COMMITT", "1)", "valore limite", "DE_VAL_MED_CON_SCURITT"}},
      {"committente vuoto e numero non usato",
       [](CommessaDocumenti& d, classInfisso* a) {
         d.m.modello->scriviImpostazione("usaNCommessa", "0");
         d.c->numero = "7";
         d.serramento("A", a);
       },
       {"RC_RIEPILOGO\nDE_VAL_MED_TT"}, {"DE_COMMITT", "COMMESSA n.", "DE_VAL_MED_CON_SCURITT"}},
      {"oscurante di id 0",
       [](CommessaDocumenti& d, classInfisso* a) {
         d.serramento("A", a)->oscurante = d.oscurante("Scuro", 0);
       },
       {"DE_VAL_MED_CON_SCURITT"}, {"DE_CHIU_OSC_MODELLO", "SCH_SERR_TT_CON_SCURO"}},
      {"lingua non italiana",
       [](CommessaDocumenti& d, classInfisso* a) {
         d.m.modello->linguaItaliana = false;
         d.c->limite = {"1.3", "DM", true};
         d.serramento("A", a);
       },
       {"DE_PRESTAZIONI"}, {"valore limite"}},
      {"descrizione con solo a capo",
       [](CommessaDocumenti& d, classInfisso* a) {
         a->descrizione = "prima\nseconda";
         d.serramento("A", a);
       },
       {"DE_DESCR: primaseconda"}, {}},
      {"serramento senza tipo",
       [](CommessaDocumenti& d, classInfisso*) { d.serramento("Senza tipo", nullptr); },
       {"1) Senza tipo (Quantita: 1)", "DE_INFISSO:\n"}, {}},
  };
  for (const Caso& caso : casi) {
    CommessaDocumenti d2;
    classInfisso* a = nullptr;
    d2.tipo("Tipo", "Descrizione", &a);
    caso.prepara(d2, a);
    d2.c->generaRiepilogoCommessa(false);
    const std::string f = d2.base() + "_Comm.pdf";
    EXPECT_TRUE(pdfSano(f)) << caso.nome;
    EXPECT_TRUE(d2.messaggi().testi.empty()) << caso.nome;
    const std::string t = testoPdfRaw(f);
    for (const std::string& s : caso.presenti) EXPECT_TRUE(contiene(t, s)) << caso.nome << ": " << s << "\n" << t;
    for (const std::string& s : caso.assenti) EXPECT_FALSE(contiene(t, s)) << caso.nome << ": " << s;
  }
}

// The summary's header lines too long for their room end at a whole word,
// whatever room the logo leaves: no piece of a word or of a number (the VAT
// number, a year) is printed as if it were whole. Every case cuts a line.
TEST_F(ProvaRiepilogo, RigheDiIntestazioneTagliateAParoleIntere) {
  const std::string righe[3] = {
      "Falegnameria Rossi & Figli - serramenti in legno dal 1962",
      "Via dei Mille 12 - 40100 Bologna - P.IVA 01234567890 - tel 051 123456 - "
      "info@esempio.example - www.esempio.example",
      "Finestre e porte in legno su misura - preventivi gratuiti - consegna in tutta Italia - "
      "orario 8-12 14-18 dal lunedi al venerdi"};
  for (int i = 0; i < 3; ++i) d.m.scriviDati("intestazione" + std::to_string(i) + ".txt", righe[i]);
  std::filesystem::create_directories(d.m.programma + "/dati");
  scriviJpeg(d.m.programma + "/dati/logo_programma.jpg", 50, 50);
  struct Caso { const char* nome; int larghezzaLogo; };
  for (const Caso& caso : {Caso{"senza_logo", 0}, Caso{"logo_3_a_1", 300}, Caso{"logo_8_a_1", 800}}) {
    std::filesystem::remove(d.m.dati("logo.jpg"));
    if (caso.larghezzaLogo) scriviJpeg(d.m.dati("logo.jpg"), caso.larghezzaLogo, 100);
    d.c->generaRiepilogoCommessa(false);
    sano(file());
    paginaPng(file(), std::string(VELTARO_BINARY_DIR) + "/riepilogo_intestazione_" + caso.nome);
    const auto parole = paroleConPosizione(file());
    const double baseline[3] = {A4_H - 32, A4_H - 45, A4_H - 55}, dimensione[3] = {16, 10, 8};
    int tagliate = 0;
    for (int i = 0; i < 3; ++i) {
      bool tagliata = false;
      EXPECT_TRUE(paroleIntere(paroleDellaRiga(parole, A4_H, baseline[i], dimensione[i]), righe[i], &tagliata))
          << caso.nome;
      tagliate += tagliata;
    }
    EXPECT_GT(tagliate, 0) << caso.nome;
  }
}

// A window's block whose lines all fit beside the drawing prints as it
// always did, byte for byte: also a description of two parts, the first
// ending where a long word no longer fits. The quantity note is one text.
TEST_F(ProvaRiepilogo, BloccoCheEntraComePrima) {
  d.m.modello->linguaItaliana = true;
  d.c->committente = "Mario Rossi\nVia Garibaldi 12";
  d.c->dataFatturazione = locale(2026, 3, 5, 10, 0);
  d.c->limite = {"1.3", "DM 26/06/2015", true};
  tipoA->descrizione =
      "Telaio in legno lamellare di abete a tre strati con giunti a pettine e finitura "
      "impregnante-antimuffa-certificata e vetrocamera basso emissiva\r\ncon gas argon";
  classSerramento* s = d.serramento("Finestra del bagno", tipoA, 2);
  s->oscurante = d.oscurante("Persiana alla veneta", 5);
  s->ribalta = true;
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  EXPECT_EQ(differenzaDallaPaginaRegistrata(file(), "riepilogo_blocco_che_entra.txt"), "");
}

// A line of a window's block that would pass the right margin goes on, at
// whole words, under its own text, every line ending before the margin: a
// long fixture type's name from the block's left edge, one line step apart;
// a long description under the description.
TEST_F(ProvaRiepilogo, RigheLungheDelBloccoVannoACapo) {
  const std::string nome =
      "Finestra a due ante con anta ribalta, sopraluce fisso e traverso intermedio in legno lamellare";
  const std::string descrizione =
      "Telaio in legno lamellare di abete a tre strati con giunti a pettine, finitura ad acqua e "
      "vetrocamera basso emissiva con gas argon e canalina calda";
  classInfisso* lungo = nullptr;
  d.tipo(nome, descrizione, &lungo)->primitive = disegnoA->primitive;
  d.serramento("Cucina", lungo);
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  paginaPng(file(), std::string(VELTARO_BINARY_DIR) + "/riepilogo_righe_lunghe", 1);
  const auto parole = paroleConPosizione(file());
  const double margine = 595.276 - 60;

  std::vector<LineaStampata> linee;
  ASSERT_TRUE(stampataIntera(parole, "DE_INFISSO: " + nome, 210, margine, &linee));
  ASSERT_GE(linee.size(), 2u);
  const ParolaPdf* essenza = trovaParola(parole, "DE_ESS:");
  ASSERT_NE(essenza, nullptr);
  const double passo = linee[0].yMaxAlto - essenza->yMaxAlto;
  for (std::size_t i = 1; i < linee.size(); ++i)
    EXPECT_NEAR(linee[i].yMaxAlto - linee[i - 1].yMaxAlto, passo, 0.01);

  // The description: its words in order after the label, on lines that end
  // before the margin, the further ones all from one point under the text.
  const ParolaPdf* etichetta = trovaParola(parole, "DE_DESCR:");
  ASSERT_NE(etichetta, nullptr);
  std::vector<std::string> lette;
  std::vector<double> inizi;
  for (const LineaStampata& l : lineeStampate(parole, 210)) {
    if (l.yMaxAlto < etichetta->yMaxAlto - 1) continue;
    if (l.parole[0]->testo == "SCH_SERR_AP") break;
    EXPECT_LE(l.destra(), margine + 0.01) << l.parole[0]->testo;
    const std::size_t primo = l.parole[0] == etichetta ? 1 : 0;
    ASSERT_LT(primo, l.parole.size());
    inizi.push_back(l.parole[primo]->sinistra());
    for (std::size_t i = primo; i < l.parole.size(); ++i) lette.push_back(l.parole[i]->testo);
  }
  std::vector<std::string> attese;
  std::istringstream in(descrizione);
  for (std::string p; in >> p;) attese.push_back(p);
  EXPECT_EQ(lette, attese);
  ASSERT_GE(inizi.size(), 2u);
  for (std::size_t i = 2; i < inizi.size(); ++i) EXPECT_NEAR(inizi[i], inizi[1], 0.01);
  EXPECT_NEAR(inizi[1], inizi[0], 1);
}

// The quantity note after a long name is one piece: when the name leaves
// room for its opening but not for all of it, the whole note starts the
// next line at the margin, and the drawing stays where it was.
TEST_F(ProvaRiepilogo, NotaDellaQuantitaDopoUnNomeLungo) {
  const std::string nome =
      "Finestra a due ante con anta ribalta, sopraluce fisso e traverso intermedio in legno di "
      "ontano";
  // The cursor after the number 1, ") " and the name, in whole points, and
  // what is left of the line up to the margin.
  const double resto = 595.276 - 60 - (60 + std::ceil(larghezzaStampata("1", 10)) +
                                       std::ceil(larghezzaStampata(") " + nome, 10)));
  ASSERT_LE(larghezzaStampata(" (Quantita: ", 10), resto);
  ASSERT_GT(larghezzaStampata(" (Quantita: 2)", 10), resto);
  d.serramento(nome, tipoA, 2);
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  const auto parole = paroleConPosizione(file());
  const ParolaPdf* ultima = trovaParola(parole, "ontano");
  const ParolaPdf* apertura = trovaParola(parole, "(Quantita:");
  const ParolaPdf* chiusura = trovaParola(parole, "2)");
  const ParolaPdf* essenza = trovaParola(parole, "DE_ESS:");
  ASSERT_TRUE(ultima && apertura && chiusura && essenza);
  EXPECT_NEAR(apertura->sinistra(), 60, 0.01);
  EXPECT_NEAR(apertura->yMaxAlto - ultima->yMaxAlto, 16, 0.01);
  EXPECT_NEAR(chiusura->yMaxAlto, apertura->yMaxAlto, 0.01);
  EXPECT_GT(chiusura->sinistra(), apertura->destra());
  // The number line's second line, then one line step (10 + 6) and the
  // block's first line (8 + 6) below it.
  EXPECT_NEAR(essenza->baseline(A4_H, 8) - apertura->baseline(A4_H, 10), -30, 0.01);
}

// The quantity note is never split, wherever the name ends: names one
// letter longer each, from one that leaves the note room for its opening
// to one that puts it on the next line, each note on one line, before the
// margin.
TEST_F(ProvaRiepilogo, NotaDellaQuantitaSuUnaRiga) {
  d.serramento("Finestra " + std::string(162, 'i'), tipoA, 12);
  for (std::size_t lettere = 140; lettere <= 185; ++lettere)
    d.serramento("Finestra " + std::string(lettere, 'i'), tipoA, 12);
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  const auto parole = paroleConPosizione(file());
  std::size_t note = 0;
  for (std::size_t i = 0; i + 1 < parole.size(); ++i) {
    if (parole[i].testo != "(Quantita:") continue;
    ++note;
    const ParolaPdf& numero = parole[i + 1];
    EXPECT_EQ(numero.testo, "12)") << "note " << note;
    EXPECT_EQ(numero.pagina, parole[i].pagina) << "note " << note;
    EXPECT_NEAR(numero.yMaxAlto, parole[i].yMaxAlto, 0.01) << "note " << note;
    EXPECT_LE(numero.destra(), 595.276 - 60 + 0.01) << "note " << note;
  }
  EXPECT_EQ(note, d.c->serramenti.size());
}

// A soft hyphen (0xAD) prints as nothing in the summary: in a header line,
// also one cut at its last whole word, in the customer text, a window's name
// and the lines beside its drawing.
TEST_F(ProvaRiepilogo, TrattinoMorbidoNonStampato) {
  // The soft hyphens of the first word put the stored line four bytes
  // ahead of the printed one from there on, and every further word is
  // longer than that: a cut out of step would fall inside a word.
  const std::string intestazione = conTrattiniMorbidi(
      "Fa|le|gna|me|ria Rossi: serramenti finestre persiane portoncini scuretti zanzariere "
      "tapparelle inferriate verande lucernari");
  d.m.scriviDati("intestazione1.txt", intestazione);
  d.c->committente = conTrattiniMorbidi("Ma|rio Ros|si");
  classInfisso* tipo = nullptr;
  d.tipo(conTrattiniMorbidi("Fi|nestra a due ante"), conTrattiniMorbidi("Le|gno la|mel|la|re"), &tipo)
      ->primitive = disegnoA->primitive;
  d.serramento(conTrattiniMorbidi("Fi|nestra cu|ci|na"), tipo, 2);
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  const std::string t = testo();
  for (const char* atteso : {"DE_COMMITT: Mario Rossi", "1) Finestra cucina (Quantita: 2)",
                             "DE_INFISSO: Finestra a due ante", "DE_DESCR: Legno lamellare"})
    EXPECT_TRUE(contiene(t, atteso)) << atteso << "\n" << t;
  EXPECT_FALSE(contiene(t, "\xAD")) << t;
  // The header line: cut, at whole words of the line as it prints.
  std::string stampata;
  for (char c : intestazione)
    if (c != '\xAD') stampata += c;
  bool tagliata = false;
  EXPECT_TRUE(paroleIntere(paroleDellaRiga(paroleConPosizione(file()), A4_H, A4_H - 45, 10), stampata,
                           &tagliata));
  EXPECT_TRUE(tagliata);
}

// A customer line set in by blanks goes on under its own first word: every
// further line starts with its blanks, unless they take more than half the
// line, when every line starts at the column after the label, as a line
// with no blanks does.
TEST_F(ProvaRiepilogo, RientroDelleRigheDelCommittente) {
  const std::string cliente =
      "Condominio Le Betulle, via Giuseppe Garibaldi 123, scala B, interno 7, 20100 Milano - "
      "citofono Rossi, telefonare prima al 333 1234567";
  d.c->committente = "Mario Rossi\n " + cliente + "\n" + std::string(6, ' ') + cliente + "\n" +
                     std::string(200, ' ') + cliente;
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  const auto parole = paroleConPosizione(file());
  const double colonna = 60 + std::ceil(larghezzaStampata("DE_COMMITT: ", 10));
  const double blanco = larghezzaStampata(" ", 10);
  struct Caso { const char* nome; double x; };
  for (const Caso& caso : {Caso{"un blanco", colonna + blanco}, Caso{"sei blanchi", colonna + 6 * blanco},
                           Caso{"blanchi oltre mezza riga", colonna}}) {
    std::vector<LineaStampata> linee;
    EXPECT_TRUE(stampataIntera(parole, cliente, caso.x, 595.276 - 60, &linee)) << caso.nome;
    EXPECT_GE(linee.size(), 2u) << caso.nome;
  }
}

// A line-break marker in a customer line breaks it there, as in running
// text: each piece starts a line of its own at the column after the label.
TEST_F(ProvaRiepilogo, MarcaACapoNelCommittente) {
  d.c->committente = "Mario Rossi\xA7lbvia Roma 1\xA7lb\xA7lbBologna";
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  const auto parole = paroleConPosizione(file());
  const double colonna = 60 + std::ceil(larghezzaStampata("DE_COMMITT: ", 10));
  const ParolaPdf* mario = trovaParola(parole, "Mario");
  const ParolaPdf* via = trovaParola(parole, "via");
  const ParolaPdf* bologna = trovaParola(parole, "Bologna");
  ASSERT_NE(mario, nullptr);
  ASSERT_NE(via, nullptr);
  ASSERT_NE(bologna, nullptr);
  for (const ParolaPdf* p : {mario, via, bologna}) EXPECT_NEAR(p->sinistra(), colonna, 0.5) << p->testo;
  EXPECT_NEAR(via->yMaxAlto - mario->yMaxAlto, bologna->yMaxAlto - via->yMaxAlto, 0.01);
  EXPECT_GT(via->yMaxAlto, mario->yMaxAlto + 5);
  EXPECT_EQ(trovaParola(parole, "lb"), nullptr);
}

// A description line that starts with a blank before a word wider than the
// block starts right under the line before, with no empty line between, and
// its word goes on cut, whole, under it.
TEST_F(ProvaRiepilogo, DescrizioneCheIniziaConUnBlanco) {
  classInfisso* tipo = nullptr;
  d.tipo("Finestra", "Telaio in abete\r\n " + INDIRIZZO_LUNGO, &tipo)->primitive = disegnoA->primitive;
  d.serramento("Cucina", tipo);
  d.c->generaRiepilogoCommessa(false);
  sano(file());
  paginaPng(file(), std::string(VELTARO_BINARY_DIR) + "/riepilogo_descrizione_con_blanco", 1);
  const auto parole = paroleConPosizione(file());
  const ParolaPdf* abete = trovaParola(parole, "abete");
  ASSERT_NE(abete, nullptr);
  std::string letto;
  double sopra = abete->yMaxAlto;
  for (const LineaStampata& l : lineeStampate(parole, 210)) {
    if (l.yMaxAlto <= abete->yMaxAlto + 1) continue;
    if (l.parole[0]->testo == "SCH_SERR_AP") break;
    EXPECT_NEAR(l.yMaxAlto - sopra, 14, 0.01) << l.parole[0]->testo;
    EXPECT_LE(l.destra(), 595.276 - 60 + 0.01) << l.parole[0]->testo;
    sopra = l.yMaxAlto;
    for (const ParolaPdf* p : l.parole) letto += p->testo;
  }
  EXPECT_EQ(letto, INDIRIZZO_LUNGO);
}

TEST_F(ProvaRiepilogo, PagineSecondoIlNumeroDiSerramenti) {
  // Without customer and limits the summary block leaves page 1 at
  // 741.89 - 20 (heading) - 16 (mean) - 2 x 16 (billing date, blank line)
  // - 20 (the 14-point break) = 653.89. A window needs the cursor at 160 +
  // 160 or more and takes 16 (number line) + 175 (box, longer than its eight
  // lines at 14 each) + 14 + 14 (break and rule): 219. So windows 1-2 fit on
  // page 1, then two per page.
  disegnoA->altezza = 160;
  const std::pair<int, int> casi[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 4}};
  for (const auto& [finestre, pagine] : casi) {
    for (classSerramento* s : d.c->serramenti) delete s;
    d.c->serramenti.clear();
    for (int i = 0; i < finestre; ++i) d.serramento("F" + std::to_string(i + 1), tipoA);
    d.c->generaRiepilogoCommessa(false);
    EXPECT_EQ(infoPdf(file()).pagine, pagine) << finestre << " serramenti";
    sano(file());
  }
  // The first window's number line and the third's, at the top of page 2.
  const auto parole = paroleConPosizione(file());
  const ParolaPdf* primo = trovaParola(parole, "F1");
  const ParolaPdf* terzo = trovaParola(parole, "F3");
  ASSERT_TRUE(primo && terzo);
  EXPECT_NEAR(primo->baseline(A4_H, 10), 653.89, 0.01);
  EXPECT_EQ(terzo->pagina, 2);
  EXPECT_NEAR(terzo->baseline(A4_H, 10), A4_H - 100, 0.01);
}

TEST_F(ProvaRiepilogo, NumeriColPuntoInLocaleItaliano) {
  const std::string prima = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "it_IT.utf8")) GTEST_SKIP() << "locale it_IT non installato";
  d.serramento("Finestra", tipoA);
  d.c->generaRiepilogoCommessa(false);
  std::setlocale(LC_ALL, prima.c_str());
  EXPECT_NE(contenutoPdf(file()).find("(1.5) Tj"), std::string::npos);
  sano(file());
}

TEST_F(ProvaRiepilogo, Preventivo) {
  d.c->numero = "9";
  d.c->committente = "Bianchi\nTorino";
  d.m.modello->scriviImpostazione("usaNCommessa", "1");
  classInfisso* tipoC = nullptr;
  d.tipo("Scorrevole", "Alzante", &tipoC);
  d.serramento("Uno", tipoA);
  d.serramento("Due", tipoB);
  d.serramento("Tre", tipoC);
  d.serramento("Quattro", tipoA);
  struct Caso {
    const char* nome;
    bool preventivi;
    std::vector<std::pair<const char*, const char*>> impostazioni;
    std::vector<std::string> ordine, assenti;
  };
  const Caso casi[] = {
      {"senza il modulo Preventivi", false, {},
       {"RC_RIEPILOGO COMMESSA n. 9", "1) Uno", "2) Due", "3) Tre", "4) Quattro"},
       {"Preventivo", "DE_PRESTAZIONI", "SCH_SERR_AP", "DE_DESCR"}},
      {"elenco delle descrizioni", true,
       {{"PREVENTIVI_visualizzaDescrizione", "3"}, {"PREVENTIVI_visualizzaRiassunto", "1"}},
       {"RC_RIEPILOGO", "Preventivo", "Legno lamellare", "con vetrocamera", "Alzante", "1) Uno",
        "2) Due", "3) Tre", "4) Quattro"},
       {"DE_DESCR", "DE_PRESTAZIONI"}},
      {"raggruppati, i senza descrizione dopo", true,
       {{"PREVENTIVI_visualizzaDescrizione", "2"}, {"PREVENTIVI_visualizzaPrestSerr", "1"}},
       {"Preventivo COMMESSA n. 9", "DE_COMMITT: Bianchi", "Torino", "Legno lamellare", "1) Uno",
        "2) Quattro", "Alzante", "3) Tre", "4) Due", "DE_PRESTAZIONI"},
       {"RC_RIEPILOGO"}},
      {"descrizioni senza impostazione: tutti i serramenti", true, {},
       {"Preventivo COMMESSA n. 9", "1) Uno", "2) Due", "3) Tre", "4) Quattro"},
       {"RC_RIEPILOGO", "DE_DESCR"}},
      {"descrizione nei blocchi", true, {{"PREVENTIVI_visualizzaDescrizione", "1"}},
       {"1) Uno", "DE_DESCR: Legno lamellare"}, {"SCH_SERR_AP"}},
  };
  for (const Caso& caso : casi) {
    d.m.modello->moduliAggiuntivi.clear();
    d.m.modello->impostazioni.clear();
    d.m.modello->scriviImpostazione("usaNCommessa", "1");
    if (caso.preventivi) d.modulo("Preventivi");
    for (const auto& [chiave, valore] : caso.impostazioni)
      d.m.modello->scriviImpostazione(chiave, valore);
    d.c->generaRiepilogoCommessa(true);
    const std::string f = d.base() + "_Prev.pdf";
    sano(f);
    const std::string t = testoPdfRaw(f);
    SCOPED_TRACE(caso.nome);
    inOrdine(t, caso.ordine);
    for (const std::string& s : caso.assenti) EXPECT_FALSE(contiene(t, s)) << s;
  }
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(ProvaRiepilogo, PreventivoRaggruppatoRegolaDopoLUltimoDelGruppo) {
  d.modulo("Preventivi");
  d.m.modello->scriviImpostazione("PREVENTIVI_visualizzaDescrizione", "2");
  d.serramento("Uno", tipoA);
  d.serramento("Due", tipoA);
  d.c->generaRiepilogoCommessa(true);
  const std::string f = d.base() + "_Prev.pdf";
  sano(f);
  // Each window: its number line (10 points), a line below it the box of
  // 160 + 15 beside two lines of text. The first window has no rule: the
  // second's line break follows at once; after the last one a line break,
  // then the rule.
  const auto parole = paroleConPosizione(f);
  const ParolaPdf* uno = trovaParola(parole, "Uno");
  const ParolaPdf* due = trovaParola(parole, "Due");
  ASSERT_TRUE(uno && due);
  const double yUno = uno->baseline(A4_H, 10);
  const double yDue = due->baseline(A4_H, 10);
  EXPECT_NEAR(yDue, yUno - 16 - 175 - 16, 0.01);
  const auto linee = operazioni(contenutoPdf(f), "l");
  const double regola = yDue - 16 - 175 - 16;
  EXPECT_TRUE(haOperazione(linee, {595.276 - 60, regola}));
  for (const auto& l : linee)
    EXPECT_FALSE(l.size() == 2 && std::abs(l[0] - (595.276 - 60)) < 0.01 &&
                 std::abs(l[1] - (yUno - 16 - 175 - 16)) < 0.01)
        << "no rule after the first window of the group";
}

TEST_F(ProvaRiepilogo, PreventivoCompatto) {
  d.modulo("Preventivi");
  d.m.modello->scriviImpostazione("PREVENTIVI_visualizzaModoCompatto", "1");
  d.c->committente = "Bianchi";
  d.serramento("Uno", tipoA);
  d.c->generaRiepilogoCommessa(true);
  sano(d.base() + "_Prev.pdf");
  EXPECT_FLOAT_EQ(disegnoA->larghezzaChiesta, 80);
  EXPECT_FLOAT_EQ(disegnoA->altezzaChiesta, 90);
  EXPECT_FALSE(disegnoA->conQuoteChiesto);
  // The customer label stands flush right in the compact quote heading.
  const auto parole = paroleConPosizione(d.base() + "_Prev.pdf");
  const ParolaPdf* p = trovaParola(parole, "Bianchi");
  ASSERT_NE(p, nullptr);
  EXPECT_GT(p->destra(), 595.276 - 60 - 2);
}

TEST_F(ProvaRiepilogo, Fallimenti) {
  d.serramento("Uno", tipoA);
  const std::string vecchio = "riepilogo precedente";
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    bool file;  // the older file is there and must stay
  };
  const Caso casi[] = {
      {"senza percorso", [&] { d.c->percorso.clear(); }, false},
      {"cartella al posto del file",
       [&] { std::filesystem::create_directories(file()); }, false},
      {"disegno che lancia", [&] { disegnoA->lancia = true; }, true},
  };
  for (const Caso& caso : casi) {
    d.c->percorso = d.m.radice / "lavori/rossi.tsl";
    disegnoA->lancia = false;
    std::filesystem::remove_all(file());
    if (caso.file) d.m.radice.scrivi("lavori/rossi_Comm.pdf", vecchio);
    d.m.modello->messaggi->svuotaMessaggi();
    caso.prepara();
    d.c->generaRiepilogoCommessa(false);
    ASSERT_EQ(d.messaggi().testi.size(), 1u) << caso.nome;
    EXPECT_EQ(d.messaggi().testi[0], "DE_IMP_PDF") << caso.nome;
    EXPECT_EQ(d.messaggi().titoli[0], "Errore") << caso.nome;
    EXPECT_EQ(d.messaggi().tipi[0], 0) << caso.nome;
    if (!d.c->percorso.empty()) {
      EXPECT_EQ(d.c->documento, nullptr) << caso.nome;
    }
    if (caso.file) {
      EXPECT_EQ(leggiTuttoIlFile(file()), vecchio) << caso.nome;
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(d.m.radice / "lavori/rossi_Comm.pdf") ||
              leggiTuttoIlFile(file()) == vecchio);

  // A file-size limit: the save fails, the older file stays.
  std::filesystem::remove_all(file());
  d.m.radice.scrivi("lavori/rossi_Comm.pdf", vecchio);
  d.m.modello->messaggi->svuotaMessaggi();
  const int esito = inFiglioConLimite(500, [&] {
    d.c->generaRiepilogoCommessa(false);
    const auto& q = d.messaggi();
    _exit(q.testi.size() == 1 && q.testi[0] == "DE_IMP_PDF" ? 0 : 3);
  });
  EXPECT_EQ(esito, 0);
  EXPECT_EQ(leggiTuttoIlFile(file()), vecchio);
}

}  // namespace
