// The module object: what it declares, its settings and its catalogue
// lookups.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>

#include "zendrel/moduloProva.h"

// Defaults: fourth side present, 3 mm cut, no rows; both totals point at the model. The company
// report lists the three documents in the order creaReport indexes them; the customer list is
// empty, and only field group 0 exists.
TEST(Modulo, DichiaraNomiCampiEReport) {
  ModuloProva p;
  maZendrel& z = *p.zendrel;
  EXPECT_EQ(z.getNome(), "Zendrel");
  EXPECT_EQ(z.getTitolo(), "Ordini TeVo");
  EXPECT_EQ(z.getVersione(), "1.1");
  EXPECT_EQ(z.totale, &p.totale);
  EXPECT_EQ(z.totaleModulo, &p.totale);
  EXPECT_EQ(z.quartoLato, 1);
  EXPECT_EQ(z.larghezzaTaglio, 3);
  EXPECT_TRUE(z.righeReport.empty());
  EXPECT_EQ(z.getReportAzienda(), (std::vector<std::string>{"tblTaglio barre TeVo", "tblMontaggio TeVo",
                                                            "tblDistinta d'ordine TeVo"}));
  EXPECT_TRUE(z.getReportCliente().empty());
  EXPECT_TRUE(z.haCampi0());
  EXPECT_FALSE(z.haCampi1());
  EXPECT_FALSE(z.haCampi7());

  // Two fields: QL, a combobox whose two options map to 0 and 1, default "1"; LT, a millimetre
  // text field, default "3".
  const std::vector<CampoAnagrafica> campi = z.getCampi0();
  ASSERT_EQ(campi.size(), 2u);
  const CampoAnagrafica& ql = campi[0];
  EXPECT_EQ(ql.nome, "QL");
  EXPECT_EQ(ql.etichetta, "Quarto lato");
  EXPECT_EQ(ql.ambito, 0);
  EXPECT_EQ(ql.valoriDefault, std::vector<std::string>{"1"});
  EXPECT_EQ(ql.tipoAnagrafica, -1);
  EXPECT_EQ(ql.opzioni, (std::vector<std::string>{"assente", "presente"}));
  EXPECT_EQ(ql.unita, "");
  EXPECT_EQ(ql.tipi, std::vector<std::string>{"int"});
  EXPECT_EQ(ql.controllo, "combobox");
  EXPECT_EQ(ql.modulo, "Zendrel");
  EXPECT_TRUE(ql.valori.empty());
  const CampoAnagrafica& lt = campi[1];
  EXPECT_EQ(lt.nome, "LT");
  EXPECT_EQ(lt.etichetta, "Larghezza taglio");
  EXPECT_EQ(lt.ambito, 0);
  EXPECT_EQ(lt.valoriDefault, std::vector<std::string>{"3"});
  EXPECT_EQ(lt.tipoAnagrafica, -1);
  EXPECT_TRUE(lt.opzioni.empty());
  EXPECT_EQ(lt.unita, "mm");
  EXPECT_EQ(lt.tipi, std::vector<std::string>{"int"});
  EXPECT_EQ(lt.controllo, "textfield");
  EXPECT_EQ(lt.modulo, "Zendrel");
}

// The width read as atoi reads it; an empty text, as a missing row, leaves
// the module's own 3 mm.
TEST(Modulo, LarghezzaTaglio) {
  struct Caso {
    std::vector<std::vector<std::string>> righe;
    int atteso;
  };
  // Leading spaces and trailing text are ignored, "abc" and "-5" give 0, and an overlong number
  // gives INT_MAX. Only the first row counts, whatever the list. A blank text, an empty row or no
  // rows leaves 3.
  const Caso casi[] = {
      {{{"5"}}, 5},          {{{" 5mm"}}, 5},  {{{"abc"}}, 0},   {{{"-5"}}, 0},
      {{{""}}, 3},           {{{"  "}}, 3},    {{{"7"}, {"9"}}, 7}, {{{}}, 3}, {{}, 3},
      {{{"99999999999"}}, INT_MAX},
  };
  for (const Caso& c : casi) {
    ModuloProva p;
    p.imposta("LT", c.righe);
    // Set to 11 first, so each case shows the width is set anew and not kept.
    p.zendrel->larghezzaTaglio = 11;
    p.zendrel->analizzaImpostazioni(2);
    EXPECT_EQ(p.zendrel->larghezzaTaglio, c.atteso) << ::testing::PrintToString(c.righe);
    p.zendrel->analizzaImpostazioni(-1);
    EXPECT_EQ(p.zendrel->larghezzaTaglio, c.atteso);
  }
}

TEST(Modulo, QuartoLatoPerLista) {
  ModuloProva p;
  maZendrel& z = *p.zendrel;
  p.imposta("QL", {{"assente"}, {"1"}, {"presente"}, {}, {"Assente"}});
  struct Caso {
    int lista;
    int atteso;
  };
  // Each call starts from the fourth side present, whatever came before.
  const Caso casi[] = {{0, 0}, {1, 1}, {0, 0}, {3, 1}, {0, 0}, {-1, 1}, {0, 0}, {2, 1},
                       {0, 0}, {4, 1}, {0, 0}, {5, 1}, {0, 0}, {99, 1}};
  for (const Caso& c : casi) {
    z.analizzaImpostazioni(c.lista);
    EXPECT_EQ(z.quartoLato, c.atteso) << "list " << c.lista;
  }
}

TEST(Modulo, ImpostazioniLetteDallaCopiaDelModello) {
  // A later module of the same name overrides; a module list longer than the
  // field table is not read past.
  ModuloProva p;
  maZendrel& z = *p.zendrel;
  maZendrel* secondo = new maZendrel(&p.totale);
  // A second module of the same name, so that a second copy of the fields can be read.
  p.totale.moduliAggiuntivi.push_back(secondo);
  p.imposta("LT", {{"4"}});
  z.analizzaImpostazioni(0);
  EXPECT_EQ(z.larghezzaTaglio, 4);

  // The second module's fields serve as the later copy in campiModuli; its "assente" and "8"
  // override the first copy.
  std::vector<CampoAnagrafica> campi = secondo->getCampi0();
  campi[0].valori = {{"assente"}};
  campi[1].valori = {{"8"}};
  p.totale.campiModuli.push_back(campi);
  z.analizzaImpostazioni(0);
  EXPECT_EQ(z.larghezzaTaglio, 8);
  EXPECT_EQ(z.quartoLato, 0);

  // A field missing from the later copy: the earlier one's value stands, and
  // the default without any.
  p.totale.campiModuli[1].pop_back();
  z.analizzaImpostazioni(0);
  EXPECT_EQ(z.larghezzaTaglio, 4);
  EXPECT_EQ(z.quartoLato, 0);
  p.totale.campiModuli[0].pop_back();
  z.analizzaImpostazioni(0);
  EXPECT_EQ(z.larghezzaTaglio, 3);
  EXPECT_EQ(z.quartoLato, 0);

  // The module's own fields are not its settings: only the model's copy is.
  p.totale.campiModuli.clear();
  // Filled only in the module's own fields, so the value is ignored: width 3 and fourth side 1.
  z.campi0[1].valori = {{"9"}};
  z.analizzaImpostazioni(0);
  EXPECT_EQ(z.larghezzaTaglio, 3);
  EXPECT_EQ(z.quartoLato, 1);
}

// Codes come in catalogue order with repeats. The bar length comes from the last entry with the
// exact code; a code that is missing, in other letter case, or without a length gives 0.
TEST(Modulo, Catalogo) {
  ModuloProva p;
  maZendrel& z = *p.zendrel;
  EXPECT_TRUE(z.tuttiICodici().empty());
  EXPECT_EQ(z.leggiLunghezzaBarra("TeVo128"), 0.0f);
  p.prodotto("TeVo128", 6000, 6);
  p.prodotto("SE40", 0, 10);
  p.prodotto("TeVo128", 6500, 4);
  EXPECT_EQ(z.tuttiICodici(), (std::vector<std::string>{"TeVo128", "SE40", "TeVo128"}));
  EXPECT_EQ(z.leggiLunghezzaBarra("TeVo128"), 6500.0f);
  EXPECT_EQ(z.leggiLunghezzaBarra("SE40"), 0.0f);
  EXPECT_EQ(z.leggiLunghezzaBarra("TeVo95"), 0.0f);
  EXPECT_EQ(z.leggiLunghezzaBarra("tevo128"), 0.0f);
}

TEST(Modulo, ImpaccamentoColTaglioDelleImpostazioni) {
  struct Caso {
    const char* taglio;
    std::vector<float> pezzi;
    std::vector<std::vector<float>> barre;
    std::vector<float> residui;
  };
  // With 5 mm, 495 fits the 495 residue and ends at −5; a second 500 does not fit, so it opens a
  // new bar at 495.
  const Caso casi[] = {
      {"0", {500, 500}, {{500, 500}}, {0}},
      {"5", {495, 500}, {{500, 495}}, {-5}},
      {"5", {500, 500}, {{500}, {500}}, {495, 495}},
  };
  for (const Caso& c : casi) {
    ModuloProva p;
    maZendrel& z = *p.zendrel;
    p.imposta("QL", {{"assente"}});
    p.imposta("LT", {{c.taglio}});
    for (bool modificato : {false, true}) {
      // Set to 0 before each call; after the call it is 1 even though QL says absent.
      z.quartoLato = 0;
      std::vector<std::vector<float>> barre;
      std::vector<float> residui;
      if (modificato)
        z.MFFD(1000, barre, residui, c.pezzi, false);
      else
        z.FFD(1000, barre, residui, c.pezzi, false);
      EXPECT_EQ(barre, c.barre) << c.taglio << (modificato ? " MFFD" : " FFD");
      EXPECT_EQ(residui, c.residui);
      EXPECT_EQ(z.quartoLato, 1);
    }
  }
}

TEST(Modulo, ReportFuoriElenco) {
  ModuloProva p;
  // Indexes outside 0 to 2 give no rows; "cl" with index 1 gives the assembly document, whose
  // title is row 2 when no customer is set.
  EXPECT_TRUE(p.zendrel->creaReport("az", 3).empty());
  EXPECT_TRUE(p.zendrel->creaReport("az", -1).empty());
  const std::vector<rigaReport> montaggio = p.zendrel->creaReport("cl", 1);
  ASSERT_GE(montaggio.size(), 3u);
  EXPECT_EQ(montaggio[2].celle, std::vector<std::string>{"Montaggio controtelai"});
}

TEST(Modulo, DocumentiDopoLeOperazioniDellInterfaccia) {
  // The slot of a virtual operation, from the member pointer's value in the
  // Itanium C++ ABI (offset in the table + 1; even values are not virtual).
  auto slot = [](auto puntatore) {
    std::uintptr_t valore;
    static_assert(sizeof(puntatore) >= sizeof valore, "member function pointer layout");
    std::memcpy(&valore, &puntatore, sizeof valore);
    return (valore & 1) ? static_cast<long>((valore - 1) / sizeof(void*)) : -1L;
  };
  EXPECT_EQ(slot(&maZendrel::initialize), 0);
  EXPECT_EQ(slot(&maZendrel::creaReport), 6);
  EXPECT_EQ(slot(&maZendrel::calcolaScatole), 9);
  EXPECT_EQ(slot(&maZendrel::getCampi13), 37);
  EXPECT_EQ(slot(&maZendrel::creaMontaggio), 38);
  EXPECT_EQ(slot(&maZendrel::creaTaglioBarre), 39);
  EXPECT_EQ(slot(&maZendrel::creaOrdine), 40);
  // −1: analizzaImpostazioni is not virtual.
  EXPECT_EQ(slot(&maZendrel::analizzaImpostazioni), -1);
}

TEST(Modulo, ChiamateAttraversoLaTabellaVirtuale) {
  // A module whose builders and counts are replaced: creaReport and
  // calcolaScatole reach the replacements.
  struct Spia : maZendrel {
    using maZendrel::maZendrel;
    std::vector<rigaReport> riga(const char* testo) {
      rigaReport r;
      r.celle = {testo};
      return {r};
    }
    std::vector<rigaReport> creaTaglioBarre() override { return riga("taglio"); }
    std::vector<rigaReport> creaMontaggio() override { return riga("montaggio"); }
    std::vector<rigaReport> creaOrdine() override { return riga("ordine"); }
    void calcolaNumeroPezzi(std::vector<std::string>& codici, std::vector<int>& numeri) override {
      codici = {"SE40", "SI40"};
      numeri = {12, 7};
    }
  };
  ModuloProva p;
  Spia spia(&p.totale);
  const char* attesi[] = {"taglio", "montaggio", "ordine"};
  for (int i = 0; i < 3; ++i) {
    // Index 1 with "cl", and 0 and 2 with "az", each reach the replacement builder.
    const std::vector<rigaReport> righe = spia.creaReport(i == 1 ? "cl" : "az", i);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].celle[0], attesi[i]);
  }
  p.prodotto("SE40", 0, 10);
  p.prodotto("SI40", 0, 3);
  p.prodotto("SE40", 0, 4);
  std::vector<std::string> codici;
  std::vector<int> numeri, scatole;
  spia.calcolaScatole(codici, numeri, scatole);
  EXPECT_EQ(numeri, (std::vector<int>{12, 7}));
  // Box sizes come from the last catalogue entry of each code: SE40 uses 4, so 12 pieces need 3
  // boxes; SI40 uses 3, so 7 pieces need 3 boxes.
  EXPECT_EQ(scatole, (std::vector<int>{3, 3}));
}

TEST(Modulo, ScatoleDelConteggioMassimo) {
  // A count at the int's largest value, one piece per box: its ceiling in
  // single precision is 2^31, which no int holds.
  struct Spia : maZendrel {
    using maZendrel::maZendrel;
    void calcolaNumeroPezzi(std::vector<std::string>& codici, std::vector<int>& numeri) override {
      codici = {"SE40", "SI40"};
      numeri = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    }
  };
  ModuloProva p;
  Spia spia(&p.totale);
  p.prodotto("SE40", 0, 1);
  p.prodotto("SI40", 0, 2);
  std::vector<std::string> codici;
  std::vector<int> numeri, scatole;
  spia.calcolaScatole(codici, numeri, scatole);
  // With one piece per box the count stays at INT_MAX. With two, INT_MAX becomes 2^31 in float,
  // halved to 1073741824.
  EXPECT_EQ(scatole, (std::vector<int>{std::numeric_limits<int>::max(), 1073741824}));
}
