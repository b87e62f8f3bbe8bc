// The window/door editing card: offered fixture types, measure rows, field
// checks, fixture-type change and the supplier order proposal.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <functional>

#include "finestre/paginaProva.h"
#include "common/funzioniTesto.h"
#include "finestre/zendrelProva.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::qs;

namespace {

// Test fixture: it loads the sample plugin and four fixture types, adds two window/doors to the
// job order and selects the first, so each test starts on a card whose window/door has no type
// yet. The first test expects only "Finestra 68" and "Porta 68" to be offered; the two types built
// with an extra false argument are left out of the drop-down list.
struct SchedaProva : PaginaProva<> {
  classInfisso* finestraTipo = nullptr;
  classInfisso* portaTipo = nullptr;
  SchedaProva() {
    caricaPluginCampione(modello());
    finestraTipo = tipoDiProva(modello(), "Finestra 68", 11, "finestra");
    portaTipo = tipoDiProva(modello(), "Porta 68", 12, "porta");
    tipoDiProva(modello(), "Vecchia", 13, "finestra", false);
    tipoDiProva(modello(), "Senza nodi", 14, "porta", true, false);
    // The second window/door gives ControlliDeiCampi an existing name to clash with, through
    // serramento(1).
    aggiungi();
    aggiungi();
    clicca(0);
  }
  // Indexes the job order's list with no bounds check; the default 0 is the window/door selected
  // by clicca(0).
  classSerramento* serramento(int i = 0) { return commessa->serramenti[static_cast<size_t>(i)]; }
  // Reads the drop-down list's item texts in display order, converted to std::string with cp.
  std::vector<std::string> offerti() {
    std::vector<std::string> r;
    for (int k = 0; k < scheda()->comboTipoInfisso->count(); ++k)
      r.push_back(piattaforma::cp(scheda()->comboTipoInfisso->itemText(k)));
    return r;
  }
  // Position of a name among the offered types; a name that is not offered gives the item count,
  // e.g. 2 for "Vecchia".
  int indiceOfferto(const std::string& nome) {
    const auto o = offerti();
    return static_cast<int>(std::find(o.begin(), o.end(), nome) - o.begin());
  }
};

}  // namespace

TEST(SchedaSerramento, TipiOffertiERigheDelleMisure) {
  SchedaProva t;
  FinestraSerramento* s = t.scheda();
  // A new window/door starts without a type, so the drop-down list has no current item and the
  // card has no measure rows.
  ASSERT_EQ(t.serramento()->tipoInfisso, nullptr);
  EXPECT_EQ(t.offerti(), (std::vector<std::string>{"Finestra 68", "Porta 68"}));
  EXPECT_EQ(s->comboTipoInfisso->currentIndex(), -1);
  EXPECT_TRUE(s->campiMisure.empty());
  // The fixed layout puts rows 30 pixels apart from y=30: name at 30, quantity at 60, type list at
  // 90 (25 tall), thickness at 125; the measure rows continue the pattern at 155 and 185.
  EXPECT_EQ(s->campoNome->geometry(), QRect(10, 30, 500, 20));
  EXPECT_EQ(s->etichettaQuantita->geometry(), QRect(10, 60, 200, 20));
  EXPECT_EQ(s->campoQuantita->geometry(), QRect(220, 60, 100, 20));
  EXPECT_EQ(s->comboTipoInfisso->geometry(), QRect(120, 90, 390, 25));
  EXPECT_EQ(s->campoSpessoreTelaio->geometry(), QRect(140, 125, 50, 20));

  // The choice rebuilds the card inside the drop-down list's own signal.
  t.commessa->salvata = true;
  t.scegli(s->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  EXPECT_EQ(t.serramento()->tipoInfisso, t.finestraTipo);
  // Choosing a type counts as a change to the job order and clears its saved flag.
  EXPECT_FALSE(t.commessa->salvata);
  ASSERT_EQ(s->campiMisure.size(), 2u);
  EXPECT_EQ(s->comboTipoInfisso->currentText(), "Finestra 68");
  // Measure 1 on the first row, measure 0 on the second.
  EXPECT_EQ(s->etichetteMisure[1]->text(), "larghezza (mm):");
  // Rows are laid out in reverse index order: measure 1 takes y=155, measure 0 takes y=185.
  EXPECT_EQ(s->etichetteMisure[1]->geometry(), QRect(10, 155, 200, 20));
  EXPECT_EQ(s->campiMisure[1]->geometry(), QRect(220, 155, 100, 20));
  EXPECT_EQ(s->etichetteMisure[0]->text(), "altezza (mm):");
  EXPECT_EQ(s->campiMisure[0]->geometry(), QRect(220, 185, 100, 20));
  // Values are stored by measure index, not by row, so typing 800 in the upper row sets misure[1].
  t.scriviEEsci(s->campiMisure[1], "800");
  t.scriviEEsci(s->campiMisure[0], "1200");
  EXPECT_EQ(t.serramento()->misure[0].valore, 1200.0f);
  EXPECT_EQ(t.serramento()->misure[1].valore, 800.0f);

  // The other type keeps the measures both have; the same type again keeps
  // them too, and is no change: the job order stays saved.
  t.scegli(s->comboTipoInfisso, t.indiceOfferto("Porta 68"));
  EXPECT_EQ(t.serramento()->tipoInfisso, t.portaTipo);
  EXPECT_EQ(t.testo(s->campiMisure[0]), "1200");
  EXPECT_EQ(t.testo(s->campiMisure[1]), "800");
  t.commessa->salvata = true;
  t.scegli(s->comboTipoInfisso, t.indiceOfferto("Porta 68"));
  EXPECT_TRUE(t.commessa->salvata);
  EXPECT_EQ(t.serramento()->misure[0].valore, 1200.0f);

  // A window/door whose type is no longer offered shows no choice, but its
  // measures.
  t.portaTipo->inUso = false;
  t.pagina->riapplicaSelezione();
  EXPECT_EQ(s->comboTipoInfisso->currentIndex(), -1);
  ASSERT_EQ(s->campiMisure.size(), 2u);
  EXPECT_EQ(t.testo(s->campiMisure[0]), "1200");
  EXPECT_TRUE(t.dialoghi.domande.empty());

  // Screenshot of the rebuilt page with the type back in use, written under the build directory
  // given by VELTARO_BINARY_DIR.
  const std::string cartella = std::string(VELTARO_BINARY_DIR) + "/schermate";
  std::filesystem::create_directories(cartella);
  t.portaTipo->inUso = true;
  t.pagina->riapplicaSelezione();
  // Pending events are handled first so the grab shows the page as it is after the rebuild.
  QCoreApplication::processEvents();
  EXPECT_TRUE(t.finestra->grab().save(QString::fromStdString(cartella + "/pagina_scheda.png")));
}

// Table-driven field checks. The cases run in order on the same window/door, so each expected
// value follows from the one stored before. For example, "abc" leaves 3 because the case before
// stored 3, and "1.5.2" stores 1.5, which the later "abc" and "-" then keep.
TEST(SchedaSerramento, ControlliDeiCampi) {
  SchedaProva t;
  t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  const std::string altro = t.serramento(1)->nome;
  const std::string nome = t.serramento()->nome;
  auto nomeS = [&] { return t.serramento()->nome; };
  auto quantita = [&] { return std::to_string(t.serramento()->quantita); };
  auto spessore = [&] { return floatToString(t.serramento()->spessoreTelaio); };
  auto misura = [&] { return floatToString(t.serramento()->misure[0].valore); };
  // One case gives the field's object name, the text typed, a getter that reads the stored value
  // back as text, and the expected stored value, shown text, message key and saved flag.
  struct Caso {
    const char* campo;
    std::string digitato;
    std::function<std::string()> memorizzato;
    std::string atteso;  // what the model holds after
    std::string mostrato;
    const char* messaggio;  // the box, or none
    bool salvata;
    Caso(const char* c, std::string d, std::function<std::string()> m, std::string a, std::string v,
         const char* msg, bool s)
        : campo(c), digitato(std::move(d)), memorizzato(std::move(m)), atteso(std::move(a)), mostrato(std::move(v)),
          messaggio(msg), salvata(s) {}
  };
  // The other window/door's name with only its first letter's case swapped, e.g. "Sx" gives "sx".
  // The table expects it to be accepted, so the duplicate check compares names case-sensitively.
  const std::string serieMaiuscola = altro.substr(0, 1) == "S" ? "s" + altro.substr(1) : "S" + altro.substr(1);
  const std::vector<Caso> casi = {
      {"campoNome", nome, nomeS, nome, nome, nullptr, true},
      {"campoNome", altro, nomeS, nome, nome, "SCH_SERR_GIA_SERR", true},
      {"campoNome", serieMaiuscola, nomeS, serieMaiuscola, serieMaiuscola, nullptr, false},
      {"campoQuantita", "3", quantita, "3", "3", nullptr, false},
      {"campoQuantita", "abc", quantita, "3", "3", "La quantità deve essere un numero", true},
      // An accepted field shows what was stored, as the next rebuild would:
      // "2.000" is 2, not two thousand.
      {"campoQuantita", "2.000", quantita, "2", "2", nullptr, false},
      {"campoQuantita", "-3", quantita, "-3", "-3", nullptr, false},
      {"campoQuantita", "2.7", quantita, "2", "2", nullptr, false},
      // Nothing stored is the quantity held: no change.
      {"campoQuantita", "", quantita, "2", "2", nullptr, true},
      // Above the largest quantity, also beyond the int range: refused.
      {"campoQuantita", "100001", quantita, "2", "2", "La quantità deve essere un numero", true},
      {"campoQuantita", "99999999999", quantita, "2", "2", "La quantità deve essere un numero", true},
      {"campoQuantita", "100000.9", quantita, "100000", "100000", nullptr, false},
      {"campoSpessoreTelaio", "7.50", spessore, "7.5", "7.5", nullptr, false},
      {"campoSpessoreTelaio", "x", spessore, "7.5", "7.5", "Questa misura deve essere un numero", true},
      {"campoSpessoreTelaio", "", spessore, "0", "0", nullptr, false},
      {"campoSpessoreTelaio", "2.000", spessore, "2", "2", nullptr, false},
      {"campoMisura0", "2.000", misura, "2", "2", nullptr, false},
      {"campoMisura0", "1.5.2", misura, "1.5", "1.5", nullptr, false},
      {"campoMisura0", "abc", misura, "1.5", "1.5", "La larghezza deve essere un numero", true},
      {"campoMisura0", "-", misura, "1.5", "1.5", nullptr, true},
      {"campoMisura0", "-40", misura, "-40", "-40", nullptr, false},
  };
  // The saved flag and the recorded questions are reset for each case, so every expectation
  // reflects that case alone.
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.campo) + " '" + c.digitato + "'");
    t.commessa->salvata = true;
    t.dialoghi.domande.clear();
    QLineEdit* campo = t.trova<QLineEdit>(c.campo);
    ASSERT_NE(campo, nullptr);
    t.scriviEEsci(campo, c.digitato);
    // The field is looked up again by name, so the checks read whichever widget the card holds
    // after the commit.
    campo = t.trova<QLineEdit>(c.campo);
    EXPECT_EQ(c.memorizzato(), c.atteso);
    EXPECT_EQ(t.testo(campo), c.mostrato);
    EXPECT_EQ(t.commessa->salvata, c.salvata);
    if (!c.messaggio) {
      EXPECT_TRUE(t.dialoghi.domande.empty());
      continue;
    }
    // A refused value raises exactly one information box with only an Ok button, titled from the
    // SCH_SERR_ERR key.
    ASSERT_EQ(t.dialoghi.domande.size(), 1u);
    EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr(c.messaggio));
    EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("SCH_SERR_ERR"));
    EXPECT_EQ(t.dialoghi.domande[0].pulsanti, Pulsanti::Ok);
    EXPECT_EQ(t.dialoghi.domande[0].icona, Icona::Informazione);
  }
  // The list shows the accepted name.
  EXPECT_EQ(t.pagina->vociSerramenti[0]->text(0), qs(serieMaiuscola));
}

// A number written the Italian way ("1000,5") is refused with a message
// that says how the value is written (a point for decimals, or a whole
// number) and that the value of before stays; the field shows it, and the
// window/door keeps it. The billing date of the data panel says the same of
// itself.
TEST(SchedaSerramento, NumeroRifiutatoDiceComeScriverlo) {
  SchedaProva t;
  // Known values are stored first, so each refused input has a value of before that must stay.
  t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  t.scriviEEsci(t.trova<QLineEdit>("campoQuantita"), "2");
  t.scriviEEsci(t.trova<QLineEdit>("campoSpessoreTelaio"), "68");
  t.scriviEEsci(t.trova<QLineEdit>("campoMisura0"), "1200");
  struct Caso {
    const char* campo;
    const char* digitato;
    const char* chiave;
    std::string prima;                  // shown and kept
    std::vector<const char*> parole;    // the message says these
  };
  // Each comma-decimal input is refused. The measure messages mention "punto" and the typed value
  // written with a point; the quantity message mentions "intero" and the 100000 limit.
  const Caso casi[] = {
      {"campoMisura0", "1000,5", "La larghezza deve essere un numero", "1200", {"punto", "1000.5", "Resta"}},
      {"campoSpessoreTelaio", "68,5", "Questa misura deve essere un numero", "68", {"punto", "68.5", "Resta"}},
      {"campoQuantita", "2,5", "La quantità deve essere un numero", "2", {"intero", "100000", "Resta"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.campo);
    t.dialoghi.domande.clear();
    t.commessa->salvata = true;
    t.scriviEEsci(t.trova<QLineEdit>(c.campo), c.digitato);
    EXPECT_EQ(t.testo(t.trova<QLineEdit>(c.campo)), c.prima);
    EXPECT_TRUE(t.commessa->salvata);
    ASSERT_EQ(t.dialoghi.domande.size(), 1u);
    const std::string testo = t.dialoghi.domande[0].testo;
    EXPECT_EQ(testo, t.tr(c.chiave));
    for (const char* parola : c.parole) EXPECT_NE(testo.find(parola), std::string::npos) << parola << ": " << testo;
  }
  // The model keeps the values stored before the three refusals.
  EXPECT_EQ(t.serramento()->quantita, 2);
  EXPECT_FLOAT_EQ(t.serramento()->spessoreTelaio, 68);
  EXPECT_FLOAT_EQ(t.serramento()->misure[0].valore, 1200);

  // -2 moves the selection to the data panel, whose date field is checked the same way: dots
  // between day, month and year are refused and the message shows the slash form.
  t.clicca(-2);
  const std::string data = t.testo(t.pagina->campoData);
  t.dialoghi.domande.clear();
  t.scriviEEsci(t.pagina->campoData, "31.1.2010");
  EXPECT_EQ(t.testo(t.pagina->campoData), data);
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  for (const char* parola : {"giorno/mese/anno", "31/1/2010", "Resta"})
    EXPECT_NE(t.dialoghi.domande[0].testo.find(parola), std::string::npos) << parola;
}

TEST(SchedaSerramento, PropostaSoloConZendrel) {
  SchedaProva t;
  FinestraSerramento* s = t.scheda();
  t.scegli(s->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  t.scriviEEsci(s->campoQuantita, "2");
  t.scriviEEsci(s->campiMisure[0], "1000");
  // With no Zendrel installed, quantity and measure edits propose nothing.
  EXPECT_TRUE(t.commessa->scatoleProposte.empty());

  // From here calcoli counts the proposal recomputations made by the installed ZendrelProva.
  ZendrelProva* z = ZendrelProva::installa(t.modello());
  t.scriviEEsci(s->campoQuantita, "4");
  EXPECT_EQ(z->calcoli, 1);
  EXPECT_EQ(t.commessa->scatoleProposte, (std::vector<int>{5, 5}));
  t.scriviEEsci(s->campiMisure[1], "700");
  t.scegli(s->comboTipoInfisso, t.indiceOfferto("Porta 68"));
  // The width edit and the type change each add one recomputation, taking the count from 1 to 3.
  EXPECT_EQ(z->calcoli, 3);
  // The thickness and the name leave the proposal alone.
  t.scriviEEsci(s->campoSpessoreTelaio, "68");
  t.scriviEEsci(s->campoNome, "Bagno");
  EXPECT_EQ(z->calcoli, 3);
  // Delete and duplicate recompute it.
  t.clicca(t.pagina->azione(FinestraCliente::DUPLICA));
  EXPECT_EQ(z->calcoli, 4);
  EXPECT_EQ(t.commessa->scatoleProposte, (std::vector<int>{9, 9}));
  // A yes answer is queued for the question the deletion raises; deleting recomputes the proposal
  // again and brings back the boxes proposed before the duplicate.
  t.dialoghi.rispondi(piattaforma::Risposta::Si);
  t.clicca(t.pagina->azione(FinestraCliente::ELIMINA));
  EXPECT_EQ(z->calcoli, 5);
  EXPECT_EQ(t.commessa->scatoleProposte, (std::vector<int>{5, 5}));
}

// With no window/door selected (-2), the handlers called directly leave every window/door at its
// starting quantity of 1, although the field holds "7".
TEST(SchedaSerramento, GestoreSenzaSelezioneNonToccaNulla) {
  SchedaProva t;
  FinestraSerramento* s = t.scheda();
  QLineEdit* quantita = s->campoQuantita;
  quantita->setText("7");
  t.pagina->selezione = -2;
  s->modificaQuantita();
  s->modificaNome();
  s->modificaTipoInfisso();
  for (classSerramento* x : t.commessa->serramenti) EXPECT_EQ(x->quantita, 1);
  t.pagina->selezione = 0;
  // After reselecting, aggiornaValori refills the fields from the model, discarding the typed "7".
  t.scheda()->aggiornaValori();
  EXPECT_EQ(t.testo(s->campoQuantita), "1");
  t.pagina->aggiornaValoriScheda();
  EXPECT_TRUE(t.dialoghi.domande.empty());
}

// Return alone commits nothing. Only when the field loses focus through prendiFuoco is 5 stored
// and the saved flag cleared.
TEST(SchedaSerramento, InvioNonMemorizza) {
  SchedaProva t;
  t.commessa->salvata = true;
  t.scrivi(t.scheda()->campoQuantita, "5");
  QTest::keyClick(t.scheda()->campoQuantita, Qt::Key_Return);
  EXPECT_EQ(t.serramento()->quantita, 1);
  EXPECT_TRUE(t.commessa->salvata);
  t.pagina->prendiFuoco();
  EXPECT_EQ(t.serramento()->quantita, 5);
  EXPECT_FALSE(t.commessa->salvata);
}
