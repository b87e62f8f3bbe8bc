// The supplier orders file beside the job order and the order proposal of
// the supplier order module.
#include <gtest/gtest.h>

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

  // A missing or damaged file changes nothing, silently.
  for (const char* contenuto : {"", "<Zendrel><ordine>", "<Altro/>"}) {
    OrdiniProva q;
    if (*contenuto) q.prova.radice.scrivi("cliente_zendrel.xml", contenuto);
    q.commessa->caricaOrdini(q.commessa->percorso);
    EXPECT_EQ(q.commessa->scatoleOrdinate, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(q.testi().empty());
  }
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
