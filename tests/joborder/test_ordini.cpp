// The supplier orders file beside the job order and the order proposal of
// the supplier order module.
#include <gtest/gtest.h>

#include "common/xmlFile.h"
#include "joborder/commessaProva.h"
#include "joborder/moduloFinto.h"

namespace {

const std::string PROLOGO = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

struct OrdiniProva : CommessaProva {
  moduloFinto* modulo = nullptr;
  OrdiniProva() {
    catalogo({{"B1", "barra"}, {"B2", "barra"}, {"S1", "scatola"}});
    modulo = new moduloFinto(modello, "Zendrel");
    modello->moduliAggiuntivi.push_back(modulo);
    commessa->reimposta("c", prova.radice / "cliente.tsl");
  }
  void catalogo(const std::vector<std::pair<std::string, std::string>>& prodotti) {
    modello->prodottiTevo.clear();
    for (const auto& [codice, tipo] : prodotti) {
      classProdottoTevo p;
      p.codice = codice;
      p.tipo = tipo;
      modello->prodottiTevo.push_back(p);
    }
  }
  std::string fileOrdini() const { return prova.radice / "cliente_zendrel.xml"; }
};

}  // namespace

TEST(Ordini, PropostaDelModulo) {
  OrdiniProva p;
  p.modulo->codici = {"B1", "B2", "S1"};
  p.modulo->quantita = {12345, 800, 7};
  p.modulo->pezzi = {5, 6, 7};
  p.modulo->scatole = {2, 1, 3};
  p.commessa->salvata = true;
  p.commessa->aggiornaPropostaOrdine();
  // Bars arrive in millimetres: metres to 2 significant digits.
  EXPECT_EQ(p.commessa->quantitaProposte, (std::vector<float>{12.3f, 0.8f, 7.0f}));
  EXPECT_EQ(p.commessa->scatoleProposte, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(p.modulo->pezziRicevuti, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(p.modulo->chiamate, 3);
  EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(p.commessa->salvata);

  // Codes in another order land on their products; lists shorter than the
  // codes count 0 where they have no entry; unknown codes are ignored.
  p.modulo->codici = {"S1", "X9", "B1"};
  p.modulo->quantita = {4};
  p.modulo->scatole = {9, 8};
  p.commessa->aggiornaPropostaOrdine();
  EXPECT_EQ(p.commessa->quantitaProposte, (std::vector<float>{0.0f, 4.0f}));
  EXPECT_EQ(p.commessa->scatoleProposte, (std::vector<int>{0, 9}));
}

TEST(Ordini, QualeModulo) {
  // The last module named "Zendrel", else the first one; none: no proposal.
  OrdiniProva p;
  auto* altro = new moduloFinto(p.modello, "Altro");
  auto* ultimo = new moduloFinto(p.modello, "Zendrel");
  p.modello->moduliAggiuntivi = {altro, p.modulo, ultimo};
  for (moduloFinto* m : {altro, p.modulo, ultimo}) {
    m->codici = {"S1"};
    m->scatole = {m == ultimo ? 5 : 1};
  }
  p.commessa->aggiornaPropostaOrdine();
  EXPECT_EQ(p.commessa->scatoleProposte, std::vector<int>{5});
  EXPECT_EQ(p.modulo->chiamate, 0);

  p.modello->moduliAggiuntivi = {altro, new moduloFinto(p.modello, "Terzo")};
  p.commessa->aggiornaPropostaOrdine();
  EXPECT_EQ(p.commessa->scatoleProposte, std::vector<int>{1});
  EXPECT_EQ(altro->chiamate, 3);

  p.modello->moduliAggiuntivi.clear();
  p.commessa->aggiornaPropostaOrdine();
  EXPECT_TRUE(p.commessa->scatoleProposte.empty());
  EXPECT_TRUE(p.commessa->quantitaProposte.empty());
}

TEST(Ordini, FileScrittoERiletto) {
  for (const char* impostazione : {"1", "0"}) {
    SCOPED_TRACE(impostazione);
    OrdiniProva p;
    p.numeroCommessa(impostazione);
    p.commessa->scatoleOrdinate = {1, 2, 3};
    ASSERT_TRUE(p.commessa->salvaOrdini());
    const std::string scritto = leggiTuttoIlFile(p.fileOrdini());
    // The number goes with the setting, also when it is empty.
    EXPECT_EQ(scritto.find("<Zendrel commessa=\"\">") != std::string::npos,
              std::string(impostazione) == "1");

    // A reordered catalogue: the boxes follow their codes.
    p.catalogo({{"S1", ""}, {"NUOVO", ""}, {"B1", "barra"}, {"B2", "barra"}});
    p.commessa->scatoleOrdinate.assign(4, 0);
    p.commessa->caricaOrdini(p.commessa->percorso);
    EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{3, 0, 1, 2}));
  }
}

TEST(Ordini, LetturaDiFileParticolari) {
  OrdiniProva p;
  p.prova.radice.scrivi("cliente_zendrel.xml",
                        PROLOGO + "<Zendrel commessa=\"5\"><ordine><codice>S1</codice><scatole>4</scatole></ordine>"
                                  "<ordine><codice>S1</codice><scatole>6</scatole></ordine>"
                                  "<ordine><codice>ZZ</codice><scatole>9</scatole></ordine>"
                                  "<ordine><codice>B1</codice></ordine></Zendrel>");
  p.commessa->scatoleOrdinate = {7, 7, 7};
  p.commessa->caricaOrdini(p.commessa->percorso);
  // The later "ordine" of a code wins; one without boxes gives 0.
  EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{0, 7, 6}));
  EXPECT_EQ(p.commessa->numero, "");

  // A missing or damaged file changes nothing; a damaged one (another root
  // too) is told, with its name.
  for (const char* contenuto : {"", "<Zendrel><ordine>", "<Altro/>"}) {
    SCOPED_TRACE(contenuto);
    OrdiniProva q;
    if (*contenuto) q.prova.radice.scrivi("cliente_zendrel.xml", contenuto);
    q.commessa->caricaOrdini(q.commessa->percorso);
    EXPECT_EQ(q.commessa->scatoleOrdinate, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(q.testi(), *contenuto ? std::vector<std::string>{"COMM_ORDINI_FILE_DANN\n" + q.fileOrdini()}
                                    : std::vector<std::string>{});
  }
}

TEST(Ordini, CodiciFuoriCatalogoRiscrittiComeLetti) {
  // The golden file of three products read with no catalogue at all: every
  // order is kept and written back byte for byte.
  OrdiniProva p;
  p.numeroCommessa("1");
  p.catalogo({});
  p.commessa->reimposta("c", p.prova.radice / "cliente.tsl");
  const std::string dorato = leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/joborder/cliente_zendrel.xml");
  p.prova.radice.scrivi("cliente_zendrel.xml", dorato);
  p.commessa->caricaOrdini(p.commessa->percorso);
  EXPECT_TRUE(p.commessa->scatoleOrdinate.empty());
  p.commessa->numero = "2024/17";
  for (int volta = 0; volta < 2; ++volta) {
    ASSERT_TRUE(p.commessa->salvaOrdini());
    EXPECT_EQ(leggiTuttoIlFile(p.fileOrdini()), dorato);
  }

  // With part of the catalogue: its products first, in catalogue order, then
  // the others as the file had them (a later order of a code counting).
  p.catalogo({{"P2", ""}, {"NUOVO", ""}});
  p.commessa->reimposta("c", p.prova.radice / "cliente.tsl");
  p.prova.radice.scrivi("cliente_zendrel.xml",
                        PROLOGO + "<Zendrel><ordine><codice>P1</codice><scatole>4</scatole></ordine>"
                                  "<ordine><codice>P2</codice><scatole>2</scatole></ordine>"
                                  "<ordine><codice>X</codice><scatole>1</scatole></ordine>"
                                  "<ordine><codice>P1</codice><scatole>5</scatole></ordine></Zendrel>");
  p.commessa->caricaOrdini(p.commessa->percorso);
  EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{2, 0}));
  p.commessa->scatoleOrdinate = {6, 1};
  ASSERT_TRUE(p.commessa->salvaOrdini());
  std::string codici;
  const elementoXml radice = apriFileXml(p.fileOrdini(), "Zendrel");
  for (const elementoXml o : radice.figli("ordine"))
    codici += o.figlio("codice").testo() + "=" + o.figlio("scatole").testo() + " ";
  EXPECT_EQ(codici, "P2=6 NUOVO=1 P1=5 X=1 ");

  // A new job order has none of them.
  p.commessa->reimposta("d", p.prova.radice / "nuova.tsl");
  ASSERT_TRUE(p.commessa->salvaOrdini());
  EXPECT_EQ(leggiTuttoIlFile(p.prova.radice / "nuova_zendrel.xml").find("<codice>P1"), std::string::npos);
}

TEST(Ordini, FileDanneggiatoNonVieneSovrascritto) {
  // The golden file cut short, beside a job order that opens.
  OrdiniProva p;
  const std::string dorato = leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/joborder/cliente_zendrel.xml");
  const std::string troncato = dorato.substr(0, dorato.size() / 2);
  p.prova.radice.scrivi("cliente_zendrel.xml", troncato);
  const std::string percorso = p.prova.radice.scrivi("cliente.tsl", PROLOGO + "<Commessa versione=\"2.0\"/>");
  p.commessa->caricaCommessa(percorso);
  EXPECT_EQ(p.commessa->percorso, percorso);
  EXPECT_TRUE(p.commessa->salvata);
  EXPECT_EQ(p.testi(), std::vector<std::string>{"COMM_ORDINI_FILE_DANN\n" + p.fileOrdini()});
  EXPECT_EQ(p.titoli(), std::vector<std::string>{"Errore"});
  p.svuota();
  p.commessa->scatoleOrdinate = {1, 2, 3};
  p.commessa->salvata = false;  // as an edit in the page leaves it
  EXPECT_FALSE(p.commessa->salvaCommessa());
  EXPECT_FALSE(p.commessa->salvata);
  EXPECT_EQ(leggiTuttoIlFile(p.fileOrdini()), troncato);
  EXPECT_EQ(p.testi(), std::vector<std::string>{"COMM_ORDINI_FILE_DANN_NON_SOVRASCRITTO\n" + p.fileOrdini()});

  // Nor is one damaged after the job order was opened, or found under a
  // new name: a file that is there and cannot be read is never written.
  for (const char* nome : {"cliente", "altra"}) {
    p.svuota();
    p.prova.radice.scrivi(std::string(nome) + "_zendrel.xml", "<Zendrel>");
    p.commessa->percorso = p.prova.radice / (std::string(nome) + ".tsl");
    EXPECT_FALSE(p.commessa->salvaOrdini());
    EXPECT_EQ(leggiTuttoIlFile(p.prova.radice / (std::string(nome) + "_zendrel.xml")), "<Zendrel>");
  }
}

TEST(Ordini, FileRiparatoTieneLeScatoleScritte) {
  // Damaged at opening, the save refused, 1 box typed for B1 before it and 4
  // for B2 after it, then B2 typed back to 0; S1 entered without a change.
  // Then the file is repaired: the typed boxes are written, also the 0 typed
  // back to the count at opening; S1 and the order outside the catalogue
  // come from the repaired file, in the job order's own file and in a copy
  // saved under another name alike.
  for (const char* nome : {"cliente", "copia"}) {
    SCOPED_TRACE(nome);
    OrdiniProva p;
    p.prova.radice.scrivi("cliente_zendrel.xml", "<Zendrel><ordine>");
    const std::string percorso = p.prova.radice.scrivi("cliente.tsl", PROLOGO + "<Commessa versione=\"2.0\"/>");
    p.commessa->caricaCommessa(percorso);
    p.commessa->ordinaScatole(0, 1);
    EXPECT_FALSE(p.commessa->salvaCommessa());
    p.commessa->ordinaScatole(1, 4);
    p.commessa->ordinaScatole(1, 0);
    p.commessa->ordinaScatole(2, 0);
    p.commessa->ordinaScatole(3, 7);  // no such product
    EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{1, 0, 0}));
    p.svuota();
    const std::string riparato =
        PROLOGO + "<Zendrel><ordine><codice>B1</codice><scatole>5</scatole></ordine>"
                  "<ordine><codice>X9</codice><scatole>6</scatole></ordine>"
                  "<ordine><codice>B2</codice><scatole>8</scatole></ordine>"
                  "<ordine><codice>S1</codice><scatole>9</scatole></ordine></Zendrel>";
    p.prova.radice.scrivi("cliente_zendrel.xml", riparato);
    p.commessa->percorso = p.prova.radice / (std::string(nome) + ".tsl");
    ASSERT_TRUE(p.commessa->salvaCommessa());
    EXPECT_TRUE(p.testi().empty());
    EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{1, 0, 9}));
    const std::string scritto = p.prova.radice / (std::string(nome) + "_zendrel.xml");
    std::string codici;
    for (const elementoXml o : apriFileXml(scritto, "Zendrel").figli("ordine"))
      codici += o.figlio("codice").testo() + "=" + o.figlio("scatole").testo() + " ";
    EXPECT_EQ(codici, "B1=1 B2=0 S1=9 X9=6 ");
    if (std::string(nome) == "copia") {
      EXPECT_EQ(leggiTuttoIlFile(p.fileOrdini()), riparato);
    }

    // From then on the file is the job order's own: what it holds now is
    // written as it stands.
    p.commessa->scatoleOrdinate = {0, 8, 4};
    ASSERT_TRUE(p.commessa->salvaCommessa());
    p.commessa->caricaCommessa(p.commessa->percorso);
    EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{0, 8, 4}));
  }
}

TEST(Ordini, PropostaConfermataTieneSulFileRiparato) {
  // Confirmed while the file is damaged, the proposal is the user's order,
  // also for the products it proposes 0 boxes of.
  OrdiniProva p;
  p.modulo->codici = {"B1", "B2", "S1"};
  p.modulo->scatole = {0, 2, 0};
  p.prova.radice.scrivi("cliente_zendrel.xml", "<Zendrel><ordine>");
  p.commessa->caricaCommessa(p.prova.radice.scrivi("cliente.tsl", PROLOGO + "<Commessa versione=\"2.0\"/>"));
  p.commessa->confermaProposta();
  p.prova.radice.scrivi("cliente_zendrel.xml",
                        PROLOGO + "<Zendrel><ordine><codice>B1</codice><scatole>5</scatole></ordine>"
                                  "<ordine><codice>S1</codice><scatole>9</scatole></ordine></Zendrel>");
  ASSERT_TRUE(p.commessa->salvaCommessa());
  p.commessa->caricaCommessa(p.commessa->percorso);
  EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{0, 2, 0}));
}

TEST(Ordini, AperturaDellaCommessaConIlModulo) {
  OrdiniProva p;
  p.modulo->codici = {"S1"};
  p.modulo->scatole = {2};
  p.prova.radice.scrivi("cliente_zendrel.xml",
                        PROLOGO + "<Zendrel><ordine><codice>B2</codice><scatole>8</scatole></ordine></Zendrel>");
  const std::string percorso = p.prova.radice.scrivi("cliente.tsl", PROLOGO + "<Commessa versione=\"2.0\"/>");
  p.commessa->caricaCommessa(percorso);
  EXPECT_EQ(p.commessa->scatoleOrdinate, (std::vector<int>{0, 8, 0}));
  EXPECT_EQ(p.commessa->scatoleProposte, std::vector<int>{2});
  EXPECT_EQ(p.modulo->chiamate, 3);
}
