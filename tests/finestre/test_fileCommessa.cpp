// The job-order file commands of the page and the main window: save, save
// as, the unsaved prompt of new and open, archive, the menu, the close box,
// the command line and the whole road from a new job order to its file.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <variant>

#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classAnagraficaVetri.h"
#include "catalogues/classLegno.h"
#include "catalogues/classOscurante.h"
#include "catalogues/classVetro.h"
#include "common/funzioniData.h"
#include "common/funzioniTesto.h"
#include "common/xmlFile.h"
#include "documents/letturaPdf.h"
#include "finestre/paginaProva.h"
#include "finestre/zendrelProva.h"
#include "finestre/documentiRegistrati.h"
#include "settings_ui/Finestraimpostazioni.h"
#include "platform/file.h"
#include "platform/percorsi.h"
#include "support/apritoreRegistrato.h"
#include "support/cartellaTemporanea.h"
#include "support/casaProva.h"

namespace fs = std::filesystem;
using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::Risposta;

namespace {

// The orders of an orders file, as "CODE=boxes " each.
std::string ordiniNelFile(const std::string& percorso) {
  std::string codici;
  for (const elementoXml o : apriFileXml(percorso, "Zendrel").figli("ordine"))
    codici += o.figlio("codice").testo() + "=" + o.figlio("scatole").testo() + " ";
  return codici;
}

// The page with two fixture types bound to the sample plug-ins; the
// documents are the real ones.
struct StradaProva : PaginaProva<> {
  CartellaTemporanea cartella;
  classInfisso* finestraTipo = nullptr;
  classInfisso* portaTipo = nullptr;
  StradaProva() {
    caricaPluginCampione(modello());
    finestraTipo = tipoDiProva(modello(), "Finestra 68", 11, "finestra");
    portaTipo = tipoDiProva(modello(), "Porta 68", 12, "porta");
  }
  int indiceOfferto(const std::string& nome) {
    return scheda()->comboTipoInfisso->findText(piattaforma::qs(nome));
  }
  // Opens the job order with the menu's open command and shows the supplier
  // order tab; false unless it holds the path and one field per product.
  bool apriConGliOrdini(const std::string& percorso) {
    dialoghi.rispondi(percorso);
    finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
    pagina->schedeDati->setCurrentIndex(1);
    return commessa->percorso == percorso && pagina->campiScatoleOrdinate.size() == 2;
  }
};

// The same, the documents recorded.
struct FileProva : StradaProva {
  DocumentiRegistrati documenti;
  // A window/door of the job order with a fixture type.
  classSerramento* serramentoConTipo(int id = 11) {
    commessa->aggiungiSerramento();
    classSerramento* s = commessa->serramenti.back();
    s->impostaTipoInfisso(id);
    pagina->aggiornaTutto();
    return s;
  }
  std::vector<std::string> tipi() const {
    std::vector<std::string> r;
    for (const auto& d : dialoghi.domande) r.push_back(d.tipo == "messaggio" ? d.testo : d.tipo);
    return r;
  }
  std::string rifiuto(const char* chiave) { return tr("COMM_IMP_SALV") + "\n" + tr(chiave); }
  // Queues the answers; a path that begins with "#" lies in the folder.
  void rispondi(const std::vector<std::variant<Risposta, std::string>>& risposte) {
    for (const auto& r : risposte) {
      if (auto* p = std::get_if<std::string>(&r))
        dialoghi.rispondi(!p->empty() && (*p)[0] == '#' ? cartella.percorso() + p->substr(1) : *p);
      else
        dialoghi.rispondi(std::get<Risposta>(r));
    }
  }
  // With the module Zendrel, the job order of those bytes opened from
  // "Rossi.tsl" of the folder; its path.
  std::string apriRossiConZendrel(const std::string& byte) {
    ZendrelProva::installa(modello());
    const std::string file = cartella.scrivi("Rossi.tsl", byte);
    pagina->apriCommessa(file);
    return file;
  }
  // One window/door with a fixture type, saved in "Rossi.tsl", selected.
  void salvataESelezionata() {
    serramentoConTipo();
    commessa->percorso = cartella / "Rossi.tsl";
    commessa->salvata = true;
    pagina->aggiornaTutto();
    clicca(0);
  }
};

}  // namespace

TEST(FileCommessa, Salvataggi) {
  struct Caso {
    const char* nome;
    std::function<void(FileProva&)> prepara;
    int comando;
    std::vector<std::variant<Risposta, std::string>> risposte;  // "#" stands for the folder
    std::vector<std::string> domande;                             // texts, or dialog kinds
    std::string scritto;                                          // file expected, "" none
    bool esito;
    std::vector<std::string> documenti;
  };
  auto archiviato = [](FileProva& t) {
    t.cartella.scrivi("A.tsl", "<?xml version=\"1.0\"?><Commessa archiviata=\"true\"/>");
  };
  auto ordinario = [](FileProva& t) { t.cartella.scrivi("B.tsl", "<Commessa archiviata=\"false\"/>"); };
  const std::vector<Caso> casi = {
      {"nome vuoto", [](FileProva& t) { t.commessa->nome.clear(); }, 1003, {}, {"!COMM_IMP_SALV_NOME"}, "", false, {}},
      {"nome vuoto e senza tipo",
       [](FileProva& t) {
         t.commessa->nome.clear();
         t.commessa->aggiungiSerramento();
         t.commessa->serramenti.back()->nome = "Cucina";
       },
       1003, {}, {"!COMM_IMP_SALV_NOME", "!COMM_IMP_SALV_NO_INF\nCucina"}, "", false, {}},
      {"tipo tolto dall'anagrafica",
       [](FileProva& t) {
         t.serramentoConTipo(12)->nome = "Porta";
         t.serramentoConTipo(11)->nome = "Sala";
         t.serramentoConTipo(12)->nome = "Bagno";
         auto& infissi = t.modello().anagraficaInfissi->infissi;
         infissi.erase(std::find(infissi.begin(), infissi.end(), t.portaTipo));
       },
       1003, {}, {"!COMM_IMP_SALV_NO_INF\nPorta\nBagno"}, "", false, {}},
      {"con percorso",
       [](FileProva& t) {
         t.serramentoConTipo();
         t.commessa->percorso = t.cartella / "Esistente.tsl";
       },
       1003, {}, {}, "Esistente.tsl", true, {"riepilogo"}},
      {"salva con nome", [](FileProva& t) { t.commessa->percorso = t.cartella / "Esistente.tsl"; }, 1004,
       {std::string("#/Nuova.tsl")}, {"salvaFile"}, "Nuova.tsl", true, {}},
      {"senza estensione", nullptr, 1003, {std::string("#/Rossi")}, {"salvaFile"}, "Rossi.tsl", true, {}},
      {"estensione maiuscola", nullptr, 1003, {std::string("#/ROSSI.TSL")}, {"salvaFile"}, "ROSSI.TSL.tsl", true,
       {}},
      {"archiviata esistente", archiviato, 1003, {std::string("#/A.tsl")},
       {"salvaFile", "NON_POSSIBILE_SOVRASCR_ARCHIVIATA"}, "", false, {}},
      {"ordinaria esistente, no", ordinario, 1003, {std::string("#/B"), Risposta::No},
       {"salvaFile", "COMM_SOVRASCR_COMM"}, "", false, {}},
      {"ordinaria esistente, sì", ordinario, 1003, {std::string("#/B"), Risposta::Si},
       {"salvaFile", "COMM_SOVRASCR_COMM"}, "B.tsl", true, {}},
      {"annullato", nullptr, 1004, {std::string()}, {"salvaFile"}, "", false, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    FileProva t;
    t.commessa->salvata = false;
    if (c.prepara) c.prepara(t);
    std::map<std::string, std::string> prima;
    for (const auto& e : fs::directory_iterator(t.cartella.percorso()))
      prima[e.path().filename().string()] = leggiTuttoIlFile(e.path().string());
    t.rispondi(c.risposte);
    const bool esito = t.pagina->eseguiSalvataggio(c.comando);
    EXPECT_EQ(esito, c.esito);
    std::vector<std::string> attese;
    // A refusal: its key, then the lines that follow it ("!KEY\nname...").
    for (const std::string& d : c.domande) {
      const size_t righe = std::min(d.find('\n'), d.size());
      attese.push_back(d == "salvaFile"  ? d
                       : d[0] == '!' ? t.rifiuto(d.substr(1, righe - 1).c_str()) + d.substr(righe)
                                     : t.tr(d));
    }
    EXPECT_EQ(t.tipi(), attese);
    for (const auto& d : t.dialoghi.domande) {
      if (d.tipo == "salvaFile") {
        EXPECT_EQ(d.filtri, (std::vector<piattaforma::FiltroFile>{{"archivi TSL", "*.tsl"}}));
      }
      if (d.testo.rfind(t.tr("COMM_IMP_SALV"), 0) == 0) {
        EXPECT_EQ(d.titolo, t.tr("COMM_IMP_SALV"));
      }
    }
    // Only the expected file is new or changed; the others keep their bytes.
    for (const auto& e : fs::directory_iterator(t.cartella.percorso())) {
      const std::string nome = e.path().filename().string();
      const bool cambiato = !prima.count(nome) || prima[nome] != leggiTuttoIlFile(e.path().string());
      EXPECT_EQ(cambiato, nome == c.scritto) << nome;
    }
    if (!c.scritto.empty()) {
      EXPECT_EQ(t.commessa->percorso, t.cartella / c.scritto);
      EXPECT_TRUE(t.commessa->salvata);
    }
    EXPECT_EQ(t.documenti.chiamate, c.documenti);
  }
}

TEST(FileCommessa, DomandaSulleModificheNonSalvate) {
  struct Caso {
    const char* nome;
    Risposta risposta;
    bool nomeVuoto;  // Yes then meets a refused save
    bool cambia;
  };
  const Caso casi[] = {
      {"annulla", Risposta::Annulla, false, false},
      {"no", Risposta::No, false, true},
      {"sì con salvataggio rifiutato", Risposta::Si, true, false},
  };
  const std::string fileRossi = std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl";
  for (const bool apri : {false, true}) {
    for (const Caso& c : casi) {
      SCOPED_TRACE(std::string(apri ? "apri, " : "nuova, ") + c.nome);
      FileProva t;
      t.aggiungi();
      t.clicca(0);
      if (c.nomeVuoto) t.commessa->nome.clear();
      ASSERT_FALSE(t.commessa->salvata);
      t.dialoghi.rispondi(c.risposta);
      // Open shows the queue whatever the answer.
      t.modello().accoda("in coda", "", 2);
      if (apri)
        t.finestra->apriCommessaDaPercorso(fileRossi);
      else
        t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
      ASSERT_GE(t.dialoghi.domande.size(), 1u);
      EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("COMM_NON_SALV"));
      EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("COMM_SALV_AN_SERR"));
      EXPECT_EQ(t.dialoghi.domande[0].pulsanti, Pulsanti::SiNoAnnulla);
      EXPECT_EQ(t.dialoghi.domande.back().testo == "in coda", apri);
      EXPECT_EQ(t.commessa->serramenti.empty(), c.cambia);
      if (c.cambia) {
        EXPECT_EQ(t.pagina->selezione, -2);
        EXPECT_FALSE(t.pagina->azione(FinestraCliente::ELIMINA)->isEnabled());
        EXPECT_FALSE(t.pagina->azione(FinestraCliente::DUPLICA)->isEnabled());
        EXPECT_TRUE(t.pagina->pannelloDati->isVisible());
        EXPECT_EQ(t.commessa->committente, apri ? "Rossi Mario" : "");
        EXPECT_EQ(t.commessa->percorso, apri ? fileRossi : "");
        EXPECT_EQ(t.pagina->etichettaTitolo->text().toStdString(), "Commessa");
      }
    }
  }
}

TEST(FileCommessa, Archiviazione) {
  FileProva t;
  ZendrelProva::installa(t.modello());
  t.serramentoConTipo();
  t.commessa->percorso = t.cartella / "Rossi.tsl";
  t.commessa->salvata = false;
  t.pagina->aggiornaTutto();

  // No: nothing happens.
  t.dialoghi.rispondi(Risposta::No);
  t.clicca(t.pagina->azione(FinestraCliente::ARCHIVIA));
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("Sei_sicuro_di_voler_archiviare_la_commessa?"));
  EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("ATTENZIONE"));
  EXPECT_EQ(t.dialoghi.domande[0].pulsanti, Pulsanti::SiNoAnnulla);
  EXPECT_FALSE(fs::exists(t.commessa->percorso));

  t.dialoghi.rispondi(Risposta::Si);
  t.clicca(t.pagina->azione(FinestraCliente::ARCHIVIA));
  EXPECT_TRUE(t.commessa->archiviata);
  EXPECT_EQ(t.documenti.chiamate, (std::vector<std::string>{"riepilogo", "riepilogo", "tutti"}));
  EXPECT_NE(leggiTuttoIlFile(t.commessa->percorso).find("archiviata=\"true\""), std::string::npos);
  EXPECT_FALSE(t.pagina->azione(FinestraCliente::ARCHIVIA)->isEnabled());
  EXPECT_FALSE(t.pagina->comboAggiungi->isEnabled());
  EXPECT_EQ(t.pagina->schedeDati->currentIndex(), 1);

  // Toolbar Save: its own file again, then a new name; the copy is not
  // archived and the page unlocks.
  const std::string archiviato = t.commessa->percorso;
  t.documenti.chiamate.clear();
  t.dialoghi.domande.clear();
  t.dialoghi.rispondi(t.cartella / "Copia");
  t.clicca(t.pagina->azione(FinestraCliente::SALVA));
  EXPECT_EQ(t.documenti.chiamate, std::vector<std::string>{"riepilogo"});
  EXPECT_EQ(t.tipi(), std::vector<std::string>{"salvaFile"});
  EXPECT_EQ(t.commessa->percorso, t.cartella / "Copia.tsl");
  EXPECT_FALSE(t.commessa->archiviata);
  EXPECT_NE(leggiTuttoIlFile(archiviato).find("archiviata=\"true\""), std::string::npos);
  EXPECT_NE(leggiTuttoIlFile(t.cartella / "Copia.tsl").find("archiviata=\"false\""), std::string::npos);
  EXPECT_TRUE(t.pagina->azione(FinestraCliente::ARCHIVIA)->isEnabled());
  EXPECT_TRUE(t.pagina->comboAggiungi->isEnabled());
}

TEST(FileCommessa, ArchiviazioneNonRiuscita) {
  // A job order flagged saved without a file (as at start-up), the dialog
  // cancelled: nothing is written, so it is not archived.
  {
    FileProva t;
    ASSERT_TRUE(t.commessa->salvata);
    t.dialoghi.rispondi(Risposta::Si);
    t.dialoghi.rispondi(std::string());
    t.clicca(t.pagina->azione(FinestraCliente::ARCHIVIA));
    EXPECT_FALSE(t.commessa->archiviata);
    EXPECT_EQ(t.dialoghi.domande.back().testo, t.tr("ARCHIV_NON_BUON_FINE"));
    EXPECT_EQ(t.dialoghi.domande.back().titolo, t.tr("ATTENZIONE"));
    EXPECT_TRUE(t.documenti.chiamate.empty());
    EXPECT_TRUE(t.pagina->azione(FinestraCliente::ARCHIVIA)->isEnabled());
  }
  // The second write fails (a folder took the file's place): not archived,
  // no reports.
  {
    FileProva t;
    t.commessa->percorso = t.cartella / "Rossi.tsl";
    t.commessa->salvata = false;
    t.documenti.dopoRiepilogo = [&] {
      t.documenti.dopoRiepilogo = nullptr;
      fs::remove(t.commessa->percorso);
      fs::create_directories(fs::path(t.commessa->percorso) / "occupato");
    };
    t.dialoghi.rispondi(Risposta::Si);
    // The folder changed what lay at the path since the first save: Yes to
    // writing over it.
    t.dialoghi.rispondi(Risposta::Si);
    t.clicca(t.pagina->azione(FinestraCliente::ARCHIVIA));
    EXPECT_FALSE(t.commessa->archiviata);
    EXPECT_EQ(t.dialoghi.domande.back().testo, t.tr("ARCHIV_NON_BUON_FINE"));
    EXPECT_EQ(std::count(t.documenti.chiamate.begin(), t.documenti.chiamate.end(), "tutti"), 0);
    EXPECT_TRUE(t.pagina->azione(FinestraCliente::ARCHIVIA)->isEnabled());
    EXPECT_TRUE(t.pagina->comboAggiungi->isEnabled());
  }
}

// An archive that stops halfway: the job-order file is written archived,
// then its orders file is refused. The warning says so and how to end the
// archive; the next Save tells the file as this copy's own half-done archive
// (never "another program") and asks whether to write the job order, not
// archived, over it; Archive, once the cause is gone, ends the archive.
TEST(FileCommessa, ArchiviazioneFermataAMeta) {
  for (const std::string fine : {"archivia di nuovo", "salva", "salva con nome"}) {
    SCOPED_TRACE(fine);
    const bool archiviaDiNuovo = fine == "archivia di nuovo";
    FileProva t;
    ZendrelProva::installa(t.modello());
    t.serramentoConTipo();
    const std::string percorso = t.cartella / "Rossi.tsl";
    const std::string ordini = t.cartella / "Rossi_zendrel.xml";
    t.commessa->percorso = percorso;
    t.commessa->salvata = false;
    t.pagina->aggiornaTutto();
    // Between the two saves of the archive the orders file gets damaged.
    t.documenti.dopoRiepilogo = [&] {
      t.documenti.dopoRiepilogo = nullptr;
      t.cartella.scrivi("Rossi_zendrel.xml", "<Zendrel><ordine>");
    };
    t.rispondi({Risposta::Si, Risposta::Si});
    t.clicca(t.pagina->azione(FinestraCliente::ARCHIVIA));
    EXPECT_FALSE(t.commessa->archiviata);
    EXPECT_NE(leggiTuttoIlFile(percorso).find("archiviata=\"true\""), std::string::npos);
    EXPECT_EQ(t.dialoghi.domande.back().testo,
              t.tr("ARCHIV_NON_BUON_FINE") + "\n" + t.tr("COMM_ARCHIVIAZIONE_A_META") + "\n" + percorso);
    EXPECT_EQ(std::count(t.documenti.chiamate.begin(), t.documenti.chiamate.end(), "tutti"), 0);

    // Save (toolbar, menu, or Save as over its own file): what happened and
    // the question; No leaves the file archived.
    const std::string domanda =
        t.tr("COMM_ARCHIVIAZIONE_A_META") + "\n" + percorso + "\n\n" + t.tr("COMM_SALVARE_NON_ARCHIVIATA");
    const std::string archiviato = leggiTuttoIlFile(percorso);
    t.dialoghi.domande.clear();
    t.rispondi({Risposta::No, Risposta::No, percorso, Risposta::No});
    t.clicca(t.pagina->azione(FinestraCliente::SALVA));
    t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
    t.finestra->eseguiComando(FinestraTotale::MENU_SALVA_CON_NOME);
    EXPECT_EQ(t.tipi(), (std::vector<std::string>{domanda, domanda, "salvaFile", domanda}));
    EXPECT_EQ(t.dialoghi.domande[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(leggiTuttoIlFile(percorso), archiviato);
    EXPECT_FALSE(t.commessa->salvata);

    t.dialoghi.domande.clear();
    if (archiviaDiNuovo) {
      // The cause gone, Archive ends the archive without asking about it
      // (only about the orders file, changed on disk since).
      t.cartella.scrivi("Rossi_zendrel.xml", "<Zendrel/>");
      t.rispondi({Risposta::Si, Risposta::Si});
      t.clicca(t.pagina->azione(FinestraCliente::ARCHIVIA));
      EXPECT_TRUE(t.commessa->archiviata);
      EXPECT_NE(leggiTuttoIlFile(percorso).find("archiviata=\"true\""), std::string::npos);
      EXPECT_EQ(ordiniNelFile(ordini), "TV1=0 TV2=0 ");
    } else {
      // Yes writes the job order, not archived, over it; the orders file,
      // damaged since, is asked about (and refused).
      if (fine == "salva") {
        t.rispondi({Risposta::Si, Risposta::Si});
        t.clicca(t.pagina->azione(FinestraCliente::SALVA));
      } else {
        t.rispondi({percorso, Risposta::Si, Risposta::Si});
        t.finestra->eseguiComando(FinestraTotale::MENU_SALVA_CON_NOME);
      }
      std::vector<std::string> domande = t.tipi();
      if (fine != "salva") domande.erase(domande.begin());
      ASSERT_GE(domande.size(), 2u);
      EXPECT_EQ(domande[0], domanda);
      EXPECT_EQ(domande[1].rfind(t.tr("COMM_FILE_CAMBIATO_SUL_DISCO") + "\n" + ordini, 0), 0u) << domande[1];
      EXPECT_NE(leggiTuttoIlFile(percorso).find("archiviata=\"false\""), std::string::npos);
      EXPECT_FALSE(t.commessa->archiviata);
    }
    for (const auto& d : t.dialoghi.domande) {
      EXPECT_EQ(d.testo.find(t.tr("COMM_ARCHIVIATA_DA_ALTRO")), std::string::npos) << d.testo;
      if (archiviaDiNuovo) {
        EXPECT_EQ(d.testo.find(t.tr("COMM_ARCHIVIAZIONE_A_META")), std::string::npos) << d.testo;
      }
    }
  }
}

TEST(FileCommessa, MenuEChiusuraMemorizzanoIlCampoInModifica) {
  FileProva t;
  t.salvataESelezionata();

  // Save: the name typed and not left is in the file.
  t.scrivi(t.scheda()->campoNome, "Soggiorno");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  EXPECT_NE(leggiTuttoIlFile(t.commessa->percorso).find("Soggiorno"), std::string::npos);
  EXPECT_TRUE(t.commessa->salvata);

  // The close box: the typed quantity counts as unsaved; No keeps the window.
  t.clicca(0);
  t.scrivi(t.scheda()->campoQuantita, "6");
  t.dialoghi.domande.clear();
  t.dialoghi.rispondi(Risposta::No);
  t.finestra->close();
  EXPECT_EQ(t.commessa->serramenti[0]->quantita, 6);
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("CHIUS_PR_COMM_NO_SALV") + "\n" + t.tr("CHIUS_PR_DATI_PERSI"));
  EXPECT_TRUE(t.finestra->isVisible());

  // Save and exit: the job order's question, Yes saves the typed thickness.
  t.clicca(0);
  t.scrivi(t.scheda()->campoSpessoreTelaio, "68");
  t.dialoghi.domande.clear();
  t.dialoghi.rispondi(Risposta::Si);
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA_ED_ESCI);
  EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("CHIUS_PR_SALV?"));
  EXPECT_NE(leggiTuttoIlFile(t.commessa->percorso).find("<spessoreTelaio>68</spessoreTelaio>"), std::string::npos);
  EXPECT_FALSE(t.finestra->isVisible());
}

TEST(FileCommessa, MenuNuovaApriSalvaConNomeMemorizzanoIlCampoInModifica) {
  // A quantity typed and not left counts before the menu command runs: New
  // and Open ask about it (Cancel keeps it), Save as writes it.
  const std::string fileRossi = std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl";
  struct Caso {
    int comando;
    std::vector<std::variant<Risposta, std::string>> risposte;  // "#" stands for the folder
    std::vector<std::string> domande;
    bool scritto;
  };
  const Caso casi[] = {
      {FinestraTotale::MENU_NUOVA_COMMESSA, {Risposta::Annulla}, {"COMM_NON_SALV"}, false},
      {FinestraTotale::MENU_APRI_COMMESSA, {fileRossi, Risposta::Annulla}, {"apriFile", "COMM_NON_SALV"}, false},
      {FinestraTotale::MENU_SALVA_CON_NOME, {std::string("#/Copia")}, {"salvaFile"}, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.comando);
    FileProva t;
    t.salvataESelezionata();
    t.scrivi(t.scheda()->campoQuantita, "6");
    t.rispondi(c.risposte);
    t.finestra->eseguiComando(c.comando);
    std::vector<std::string> attese;
    for (const std::string& d : c.domande) attese.push_back(d == "apriFile" || d == "salvaFile" ? d : t.tr(d));
    EXPECT_EQ(t.tipi(), attese);
    ASSERT_EQ(t.commessa->serramenti.size(), 1u);
    EXPECT_EQ(t.commessa->serramenti[0]->quantita, 6);
    if (c.scritto) {
      EXPECT_NE(leggiTuttoIlFile(t.cartella / "Copia.tsl").find("<quantita>6</quantita>"), std::string::npos);
    }
  }
}

TEST(FileCommessa, DialoghiPartonoDallUltimaCartellaUsata) {
  // Open and save as start in the home folder while there is no documents
  // folder, then in the documents folder, then where the last job-order file
  // was chosen, never in the folder the program was started from.
  FileProva t;
  const std::string casa = t.cartella / "casa", lavori = t.cartella / "lavori";
  CasaProva ambiente(casa);
  fs::create_directories(casa);
  fs::create_directories(lavori);
  fs::copy_file(std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl", lavori + "/Rossi.tsl");
  struct Passo {
    int comando;
    std::string risposta;
    std::string cartella;  // where the dialog is asked to start
  };
  const Passo passi[] = {
      {FinestraTotale::MENU_APRI_COMMESSA, "", casa},
      {-1, "", ""},  // the documents folder comes into being
      {FinestraTotale::MENU_APRI_COMMESSA, "", casa + "/Documents"},
      {FinestraTotale::MENU_APRI_COMMESSA, lavori + "/Rossi.tsl", casa + "/Documents"},
      {FinestraTotale::MENU_SALVA_CON_NOME, t.cartella / "Copia", lavori},
      {FinestraTotale::MENU_APRI_COMMESSA, "", t.cartella.percorso()},
  };
  for (const Passo& p : passi) {
    if (p.comando < 0) {
      fs::create_directories(casa + "/Documents");
      continue;
    }
    SCOPED_TRACE(p.comando);
    t.dialoghi.domande.clear();
    t.dialoghi.rispondi(p.risposta);
    t.finestra->eseguiComando(p.comando);
    ASSERT_EQ(t.dialoghi.domande.size(), 1u);
    EXPECT_EQ(t.dialoghi.domande[0].cartella, p.cartella);
  }
  EXPECT_EQ(t.commessa->percorso, t.cartella / "Copia.tsl");
}

TEST(FileCommessa, DopoIlSalvataggioLaListaRiscegliePrimoSelezionato) {
  // A save to the file shows the data panel and keeps the list: the window/
  // door chosen before is no longer shown as chosen, so a click on it opens
  // its card again.
  FileProva t;
  t.serramentoConTipo();
  t.serramentoConTipo();
  t.commessa->percorso = t.cartella / "Rossi.tsl";
  t.pagina->aggiornaTutto();
  t.clicca(1);
  ASSERT_EQ(t.pagina->selezione, 1);
  t.clicca(t.pagina->azione(FinestraCliente::SALVA));
  ASSERT_TRUE(t.commessa->salvata);
  EXPECT_EQ(t.pagina->selezione, -2);
  EXPECT_TRUE(t.pagina->alberoSerramenti->selectedItems().isEmpty());
  t.clicca(1);
  EXPECT_EQ(t.pagina->selezione, 1);
  EXPECT_TRUE(t.scheda()->isVisible());
  // The heading stays shown as chosen when it is the one clicked.
  t.clicca(-2);
  EXPECT_EQ(t.pagina->selezione, -2);
  EXPECT_EQ(t.pagina->alberoSerramenti->selectedItems().value(0), t.pagina->radiceAlbero);
}

TEST(FileCommessa, RigaDiComando) {
  const std::string fileRossi = std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl";
  struct Caso {
    std::string percorso;
    bool letto;
  };
  for (const Caso& c : {Caso{fileRossi, true}, Caso{"/non/esiste/Bianchi.tsl", false}}) {
    SCOPED_TRACE(c.percorso);
    StradaProva t;
    t.finestra->mostraScheda(0);
    t.finestra->apriCommessaDaRigaComando(c.percorso);
    EXPECT_EQ(t.finestra->schede->currentIndex(), 1);
    EXPECT_TRUE(t.pagina->isVisible());
    EXPECT_EQ(t.commessa->percorso, c.letto ? c.percorso : "");
    EXPECT_EQ(t.commessa->committente, c.letto ? "Rossi Mario" : "");
    if (c.letto) {
      EXPECT_TRUE(t.dialoghi.domande.empty());
      EXPECT_EQ(formattaData(t.commessa->dataFatturazione, false, true), "01/02/2010");
      EXPECT_EQ(t.pagina->campoData->text(), "01/02/2010");
    } else {
      ASSERT_EQ(t.dialoghi.domande.size(), 1u);
      EXPECT_EQ(t.dialoghi.domande[0].testo, t.tr("COMM_FILE_DANN"));
    }
  }
}

TEST(FileCommessa, DaNuovaAlFileERitorno) {
  StradaProva t;
  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  EXPECT_TRUE(t.dialoghi.domande.empty());
  t.aggiungi();
  t.aggiungi();
  struct Valori {
    std::string nome, tipo, quantita, spessore, altezza, larghezza;
  };
  const Valori valori[] = {{"Cucina", "Finestra 68", "2", "68", "1200", "800.5"},
                           {"Ingresso", "Porta 68", "1", "80", "2100", "900"}};
  for (int i = 0; i < 2; ++i) {
    const Valori& v = valori[i];
    t.clicca(i);
    t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto(v.tipo));
    t.scriviEEsci(t.scheda()->campoNome, v.nome);
    t.scriviEEsci(t.scheda()->campoQuantita, v.quantita);
    t.scriviEEsci(t.scheda()->campoSpessoreTelaio, v.spessore);
    t.scriviEEsci(t.scheda()->campiMisure[0], v.altezza);
    t.scriviEEsci(t.scheda()->campiMisure[1], v.larghezza);
  }
  const std::string percorso = t.cartella / "Rossi.tsl";
  t.dialoghi.rispondi(t.cartella / "Rossi");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  ASSERT_TRUE(std::filesystem::exists(percorso));
  const std::string scritto = leggiTuttoIlFile(percorso);

  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  EXPECT_TRUE(t.commessa->serramenti.empty());
  t.dialoghi.rispondi(percorso);
  t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
  EXPECT_EQ(t.commessa->percorso, percorso);
  ASSERT_EQ(t.commessa->serramenti.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Valori& v = valori[i];
    SCOPED_TRACE(v.nome);
    t.clicca(i);
    FinestraSerramento* s = t.scheda();
    EXPECT_EQ(t.testo(s->campoNome), v.nome);
    EXPECT_EQ(piattaforma::cp(s->comboTipoInfisso->currentText()), v.tipo);
    EXPECT_EQ(t.testo(s->campoQuantita), v.quantita);
    EXPECT_EQ(t.testo(s->campoSpessoreTelaio), v.spessore);
    EXPECT_EQ(t.testo(s->campiMisure[0]), v.altezza);
    EXPECT_EQ(t.testo(s->campiMisure[1]), v.larghezza);
  }
  const std::string cartellaSchermate = std::string(VELTARO_BINARY_DIR) + "/schermate";
  std::filesystem::create_directories(cartellaSchermate);
  QCoreApplication::processEvents();
  EXPECT_TRUE(t.finestra->grab().save(QString::fromStdString(cartellaSchermate + "/pagina_riaperta.png")));

  // Saved again to its file: the same bytes, and the summary beside it.
  t.dialoghi.domande.clear();
  t.clicca(t.pagina->azione(FinestraCliente::SALVA));
  EXPECT_TRUE(t.dialoghi.domande.empty());
  EXPECT_EQ(leggiTuttoIlFile(percorso), scritto);
  const std::string riepilogo = testoPdf(t.cartella / "Rossi_Comm.pdf");
  EXPECT_NE(riepilogo.find("Cucina"), std::string::npos) << riepilogo;
  EXPECT_NE(riepilogo.find("Ingresso"), std::string::npos);
}

// Texts pasted from spreadsheet cells keep their tab as typed; the job-order
// summary written at Save and a document of the supplier order module print
// the tab as a blank, so the words on either side stay apart.
TEST(FileCommessa, TabIncollatoStampatoComeUnoSpazio) {
  StradaProva t;
  ZendrelProva::installa(t.modello());
  t.pagina->aggiornaTutto();
  ApritoreRegistrato apritore;
  t.m->scriviDati("intestazione0.txt", "Rossi\tSerramenti\r\n");
  auto incolla = [](QWidget* campo, const char* testo) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(testo));
    campo->setFocus(Qt::TabFocusReason);
    QTest::keySequence(campo, QKeySequence::SelectAll);
    QTest::keySequence(campo, QKeySequence::Paste);
  };
  t.aggiungi();
  t.clicca(0);
  t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  incolla(t.scheda()->campoNome, "Cucina\tbagno");
  t.clicca(-2);
  incolla(t.pagina->campoCommittente, "Mario\tRossi");
  t.dialoghi.rispondi(t.cartella / "Rossi");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  t.clicca(t.pagina->azione(FinestraCliente::SALVA));
  ASSERT_EQ(t.commessa->serramenti.size(), 1u);
  EXPECT_EQ(t.commessa->serramenti[0]->nome, "Cucina\tbagno");
  EXPECT_EQ(t.commessa->committente, "Mario\tRossi");
  for (const auto& d : t.dialoghi.domande)
    if (d.tipo == "messaggio") ADD_FAILURE() << d.testo;

  const std::string riepilogo = testoPdf(t.cartella / "Rossi_Comm.pdf");
  for (const char* atteso : {"Rossi Serramenti", "Mario Rossi", "Cucina bagno"})
    EXPECT_NE(riepilogo.find(atteso), std::string::npos) << atteso << "\n" << riepilogo;
  QPushButton* taglio = nullptr;
  for (QPushButton* b : t.pagina->pulsantiDocumenti)
    if (b->text() == "Taglio barre TeVo") taglio = b;
  ASSERT_TRUE(taglio && taglio->isEnabled());
  QTest::mouseClick(taglio, Qt::LeftButton);
  const std::string pdf = t.cartella / "RossiMA_Taglio_barre_TeVo.pdf";
  ASSERT_EQ(apritore.aperti, std::vector<std::string>{pdf});
  const std::string documento = testoPdf(pdf);
  for (const char* atteso : {"Rossi Serramenti", "Cucina bagno"})
    EXPECT_NE(documento.find(atteso), std::string::npos) << atteso << "\n" << documento;
  paginaPng(t.cartella / "Rossi_Comm.pdf", std::string(VELTARO_BINARY_DIR) + "/riepilogo_tab");
}

TEST(FileCommessa, FattaNellaPaginaSiRiapreSalvata) {
  FileProva t;
  ZendrelProva::installa(t.modello());
  t.pagina->aggiornaTutto();
  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  // Two windows/doors as the card makes them: no infill, no wood.
  t.aggiungi();
  t.aggiungi();
  for (int i = 0; i < 2; ++i) {
    t.clicca(i);
    t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto(i == 0 ? "Finestra 68" : "Porta 68"));
    t.scriviEEsci(t.scheda()->campiMisure[0], i == 0 ? "1200" : "2100");
    t.scriviEEsci(t.scheda()->campiMisure[1], i == 0 ? "800.5" : "900");
  }
  // Boxes ordered, so that every document button can be enabled.
  t.clicca(-2);
  t.pagina->schedeDati->setCurrentIndex(1);
  QTest::mouseClick(t.pagina->pulsanteConferma, Qt::LeftButton);
  ASSERT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{2, 2}));
  const std::string percorso = t.cartella / "Rossi.tsl";
  t.dialoghi.rispondi(t.cartella / "Rossi");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  ASSERT_TRUE(t.commessa->salvata);
  const std::string scritto = leggiTuttoIlFile(percorso);
  auto pulsantiAttivi = [&t] {
    std::vector<bool> attivi;
    for (const QPushButton* b : t.pagina->pulsantiDocumenti) attivi.push_back(b->isEnabled());
    return attivi;
  };
  EXPECT_EQ(pulsantiAttivi(), std::vector<bool>(3, true));

  // Closed and opened again: nothing is asked, it is saved as it was.
  t.dialoghi.domande.clear();
  t.pagina->chiudiCommessa();
  t.finestra->mostraScheda(1);
  t.dialoghi.rispondi(percorso);
  t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
  EXPECT_EQ(t.tipi(), std::vector<std::string>{"apriFile"});
  EXPECT_TRUE(t.commessa->salvata);
  ASSERT_EQ(t.commessa->serramenti.size(), 2u);
  EXPECT_EQ(t.commessa->serramenti[1]->misure[1].valore, 900);
  EXPECT_EQ(pulsantiAttivi(), std::vector<bool>(3, true));
  EXPECT_EQ(t.finestra->elencoNonSalvati(), "");
  // A document button writes its report and opens it.
  ApritoreRegistrato apritore;
  t.documenti.chiamate.clear();
  t.pagina->schedeDati->setCurrentIndex(0);
  QTest::mouseClick(t.pagina->pulsantiDocumenti[0], Qt::LeftButton);
  EXPECT_EQ(t.documenti.chiamate, std::vector<std::string>{"report 0 0 az"});
  EXPECT_EQ(apritore.aperti, std::vector<std::string>{t.cartella / "RossiMA_Taglio_barre_TeVo.pdf"});

  // An infill id or a wood that names nothing still opens it unsaved, its
  // documents disabled.
  const auto sostituisci = [&](const std::string& da, const std::string& fine, const std::string& con) {
    std::string testo = scritto;
    const size_t inizio = testo.find(da);
    testo.replace(inizio, testo.find(fine, inizio) + fine.size() - inizio, con);
    return t.cartella.scrivi("Modificata.tsl", testo);
  };
  for (const std::string& modificata : {sostituisci("<vetro nome=\"", "/>", "<vetro nome=\"vetro\">99</vetro>"),
                                        sostituisci("<legno", "</legno>", "<legno>ZZ</legno>")}) {
    t.dialoghi.domande.clear();
    t.dialoghi.rispondi(modificata);
    t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
    EXPECT_EQ(t.tipi(), std::vector<std::string>{"apriFile"});
    EXPECT_EQ(t.commessa->serramenti.size(), 2u);
    EXPECT_FALSE(t.commessa->salvata);
    EXPECT_EQ(pulsantiAttivi(), std::vector<bool>(3, false));
    t.commessa->salvata = true;  // the next open asks nothing
  }

  // The original again: leaving the program asks nothing.
  t.dialoghi.rispondi(percorso);
  t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
  t.dialoghi.domande.clear();
  EXPECT_TRUE(t.finestra->close());
  EXPECT_TRUE(t.dialoghi.domande.empty());
}

TEST(FileCommessa, DuplicaConRiferimentiNonTrovati) {
  // A window/door whose glass 99 and shutter 98 are in no list, duplicated
  // on the page: the copy is saved with both ids, as its source is.
  FileProva t;
  t.salvataESelezionata();
  t.commessa->salvata = false;
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  std::string testo = leggiTuttoIlFile(t.commessa->percorso);
  const size_t vetro = testo.find("<vetro nome=\"");
  ASSERT_NE(vetro, std::string::npos) << testo;
  const size_t fineVetro = testo.find("/>", vetro);
  testo.replace(fineVetro, 2, ">99</vetro>");
  const size_t infisso = testo.find("</infisso>");
  ASSERT_NE(infisso, std::string::npos) << testo;
  testo.insert(infisso + 10, "<oscurante>98</oscurante>");
  const std::string percorso = t.cartella.scrivi("Riferimenti.tsl", testo);
  t.commessa->salvata = true;
  t.dialoghi.rispondi(percorso);
  t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
  ASSERT_EQ(t.commessa->serramenti.size(), 1u);
  EXPECT_FALSE(t.commessa->salvata);

  t.clicca(0);
  t.clicca(t.pagina->azione(FinestraCliente::DUPLICA));
  ASSERT_EQ(t.commessa->serramenti.size(), 2u);
  t.dialoghi.domande.clear();
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  EXPECT_TRUE(t.dialoghi.domande.empty());
  EXPECT_TRUE(t.commessa->salvata);
  const std::string scritto = leggiTuttoIlFile(percorso);
  const size_t copia = scritto.find("<serramento nome=\"" + t.commessa->serramenti[1]->nome + "\">");
  ASSERT_NE(copia, std::string::npos) << scritto;
  for (const std::string& parte : {scritto.substr(0, copia), scritto.substr(copia)}) {
    EXPECT_NE(parte.find(">99</vetro>"), std::string::npos) << scritto;
    EXPECT_NE(parte.find("<oscurante>98</oscurante>"), std::string::npos) << scritto;
  }
}

TEST(FileCommessa, ChiusuraEApriDallaBarra) {
  FileProva t;
  t.aggiungi();
  // Cancel at the unsaved prompt keeps the page and the job order.
  t.dialoghi.rispondi(Risposta::Annulla);
  t.pagina->chiudiCommessa();
  EXPECT_EQ(t.finestra->schede->currentIndex(), 1);
  EXPECT_EQ(t.commessa->serramenti.size(), 1u);
  // No: emptied, nameless, and the cover page comes back.
  t.dialoghi.rispondi(Risposta::No);
  t.pagina->chiudiCommessa();
  EXPECT_EQ(t.finestra->schede->currentIndex(), 0);
  EXPECT_TRUE(t.commessa->serramenti.empty());
  EXPECT_TRUE(t.commessa->nome.empty());
  EXPECT_EQ(t.pagina->selezione, -2);

  // The toolbar's Open is the main window's open dialog; the emptied job
  // order keeps its unsaved flag, so the prompt comes again.
  t.finestra->mostraScheda(1);
  t.dialoghi.domande.clear();
  t.dialoghi.rispondi(std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl");
  t.dialoghi.rispondi(Risposta::No);
  t.clicca(t.pagina->azione(FinestraCliente::APRI));
  EXPECT_EQ(t.tipi(), (std::vector<std::string>{"apriFile", t.tr("COMM_NON_SALV")}));
  EXPECT_EQ(t.commessa->committente, "Rossi Mario");
  EXPECT_EQ(t.finestra->schede->currentIndex(), 1);
}

// The orders file damaged when the job order opens: the save is refused. A
// count typed in the order page and typed back to the 0 it showed is the
// user's; once the file is repaired outside the program, the next save
// writes it, and the product left alone takes the repaired file's count.
TEST(FileCommessa, ScatoleDigitateSulFileDegliOrdiniRiparato) {
  FileProva t;
  ZendrelProva::installa(t.modello());
  t.pagina->aggiornaTutto();
  const std::string prologo = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
  const std::string percorso = t.cartella.scrivi("Rossi.tsl", prologo + "<Commessa versione=\"2.0\"/>");
  const std::string ordini = t.cartella.scrivi("Rossi_zendrel.xml", "<Zendrel><ordine>");
  ASSERT_TRUE(t.apriConGliOrdini(percorso));
  FinestraCliente* p = t.pagina;
  t.scriviEEsci(p->campiScatoleOrdinate[0], "4");
  t.clicca(p->azione(FinestraCliente::SALVA));
  EXPECT_EQ(leggiTuttoIlFile(ordini), "<Zendrel><ordine>");
  t.scriviEEsci(p->campiScatoleOrdinate[0], "0");
  t.scriviEEsci(p->campiScatoleOrdinate[1], "0");

  t.cartella.scrivi("Rossi_zendrel.xml", prologo + "<Zendrel><ordine><codice>TV1</codice><scatole>5</scatole></ordine>"
                                                   "<ordine><codice>TV2</codice><scatole>7</scatole></ordine></Zendrel>");
  t.dialoghi.domande.clear();
  t.clicca(p->azione(FinestraCliente::SALVA));
  EXPECT_TRUE(t.commessa->salvata);
  EXPECT_TRUE(t.dialoghi.domande.empty());
  EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{0, 7}));
  EXPECT_EQ(ordiniNelFile(ordini), "TV1=0 TV2=7 ");
}

// Another copy of the program on the same data saves the job order (or its
// orders file) between this copy's opening and its Save: Save names the file
// and asks; No leaves the file as the other copy wrote it, the job order
// unsaved and no summary written. A file nobody changed asks nothing, also
// at the next Save.
TEST(FileCommessa, FileCambiatoDaUnAltraCopia) {
  const std::string rossi = leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl");
  const std::string ordiniB =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Zendrel>\r\n\t<ordine>\r\n\t\t<codice>TV1</codice>\r\n"
      "\t\t<scatole>7</scatole>\r\n\t</ordine>\r\n</Zendrel>\r\n";
  enum class Altro { nessuno, commessaSulPosto, commessaRinominata, ordiniApparsi };
  const struct Caso {
    const char* nome;
    Altro altro;
    std::optional<Risposta> risposta;
  } casi[] = {
      {"nessuno", Altro::nessuno, std::nullopt},
      {"commessa sul posto, no", Altro::commessaSulPosto, Risposta::No},
      {"commessa rinominata, no", Altro::commessaRinominata, Risposta::No},
      {"commessa rinominata, sì", Altro::commessaRinominata, Risposta::Si},
      {"ordini apparsi, no", Altro::ordiniApparsi, Risposta::No},
      {"ordini apparsi, sì", Altro::ordiniApparsi, Risposta::Si},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    FileProva t;
    const std::string file = t.apriRossiConZendrel(rossi);
    const std::string ordini = t.cartella / "Rossi_zendrel.xml";
    ASSERT_EQ(t.commessa->percorso, file);
    ASSERT_TRUE(t.dialoghi.domande.empty());

    // The other copy's save: the same size in place (within one tick), or a
    // new file renamed into place.
    std::string commessaB = rossi;
    commessaB.replace(commessaB.find("Rossi Mario"), 11, "Rossi Maria");
    std::vector<std::string> cambiati;
    if (c.altro == Altro::commessaSulPosto) t.cartella.scrivi("Rossi.tsl", commessaB);
    if (c.altro == Altro::commessaRinominata) {
      commessaB.replace(commessaB.find("Rossi Maria"), 11, "Rossi Mario & Figli");
      fs::rename(t.cartella.scrivi(".Rossi.tsl.altra", commessaB), file);
    }
    if (c.altro == Altro::commessaSulPosto || c.altro == Altro::commessaRinominata) cambiati.push_back(file);
    if (c.altro == Altro::ordiniApparsi) {
      t.cartella.scrivi("Rossi_zendrel.xml", ordiniB);
      cambiati.push_back(ordini);
    }
    const std::string suDisco = leggiTuttoIlFile(file);
    const bool ordiniPrima = fs::exists(ordini);

    t.serramentoConTipo();
    t.commessa->salvata = false;
    if (c.risposta) t.dialoghi.rispondi(*c.risposta);
    t.clicca(t.pagina->azione(FinestraCliente::SALVA));

    if (cambiati.empty()) {
      EXPECT_TRUE(t.dialoghi.domande.empty());
    } else {
      std::string testo = t.tr("COMM_FILE_CAMBIATO_SUL_DISCO");
      for (const std::string& f : cambiati) testo += "\n" + f;
      testo += "\n\n" + t.tr("COMM_FILE_CAMBIATO_SOVRASCRIVERE");
      EXPECT_EQ(t.tipi(), std::vector<std::string>{testo});
      for (const auto& d : t.dialoghi.domande) {
        EXPECT_EQ(d.titolo, t.tr("COMM_SALV_COMM"));
        EXPECT_EQ(d.pulsanti, Pulsanti::SiNo);
      }
    }
    if (c.risposta == Risposta::No) {
      EXPECT_EQ(leggiTuttoIlFile(file), suDisco);
      EXPECT_EQ(fs::exists(ordini), ordiniPrima);
      if (ordiniPrima) {
        EXPECT_EQ(leggiTuttoIlFile(ordini), ordiniB);
      }
      EXPECT_FALSE(t.commessa->salvata);
      EXPECT_TRUE(t.documenti.chiamate.empty());
      continue;
    }
    EXPECT_NE(leggiTuttoIlFile(file).find("<serramento"), std::string::npos);
    EXPECT_TRUE(fs::exists(ordini));
    EXPECT_NE(leggiTuttoIlFile(ordini), ordiniB);
    EXPECT_TRUE(t.commessa->salvata);
    EXPECT_EQ(t.documenti.chiamate, std::vector<std::string>{"riepilogo"});

    // The files are now this copy's own: the next Save asks nothing.
    t.dialoghi.domande.clear();
    t.commessa->serramenti[0]->quantita = 3;
    t.commessa->salvata = false;
    t.clicca(t.pagina->azione(FinestraCliente::SALVA));
    EXPECT_TRUE(t.dialoghi.domande.empty());
    EXPECT_NE(leggiTuttoIlFile(file).find("<quantita>3</quantita>"), std::string::npos);
    EXPECT_TRUE(t.commessa->salvata);
  }
}

// Another copy archives the job order, or saves it, between this copy's
// opening and its save. Salva never writes over the archived file: it says
// so, naming the file, and the job order stays unsaved. Save as onto the job
// order's own file asks what Salva asks when a file changed on disk, naming
// the files; No leaves them as the other copy wrote them.
TEST(FileCommessa, SalvataggioDopoUnAltraCopia) {
  const std::string rossi = leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl");
  const std::string ordiniB =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Zendrel>\r\n\t<ordine>\r\n\t\t<codice>TV1</codice>\r\n"
      "\t\t<scatole>3</scatole>\r\n\t</ordine>\r\n</Zendrel>\r\n";
  std::string archiviata = rossi;
  archiviata.replace(archiviata.find("archiviata=\"false\""), 18, "archiviata=\"true\"");
  std::string cambiata = rossi;
  cambiata.replace(cambiata.find("Rossi Mario"), 11, "Rossi Maria");
  enum class Altro { nessuno, archivia, cambiaCommessa, cambiaOrdini };
  const struct Caso {
    const char* nome;
    Altro altro;
    int comando;
    std::optional<Risposta> risposta;
  } casi[] = {
      {"archiviata, salva", Altro::archivia, FinestraCliente::COMANDO_SALVA, std::nullopt},
      {"commessa cambiata, salva con nome, no", Altro::cambiaCommessa, FinestraCliente::COMANDO_SALVA_CON_NOME,
       Risposta::No},
      {"ordini cambiati, salva con nome, no", Altro::cambiaOrdini, FinestraCliente::COMANDO_SALVA_CON_NOME,
       Risposta::No},
      {"commessa cambiata, salva con nome, sì", Altro::cambiaCommessa, FinestraCliente::COMANDO_SALVA_CON_NOME,
       Risposta::Si},
      {"nessuno, salva con nome, sì", Altro::nessuno, FinestraCliente::COMANDO_SALVA_CON_NOME, Risposta::Si},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    FileProva t;
    const std::string file = t.apriRossiConZendrel(rossi);
    const std::string ordini = t.cartella / "Rossi_zendrel.xml";
    ASSERT_EQ(t.commessa->percorso, file);
    t.serramentoConTipo();
    t.commessa->salvata = false;
    std::vector<std::string> cambiati;
    if (c.altro == Altro::archivia) t.cartella.scrivi("Rossi.tsl", archiviata);
    if (c.altro == Altro::cambiaCommessa) {
      t.cartella.scrivi("Rossi.tsl", cambiata);
      cambiati.push_back(file);
    }
    if (c.altro == Altro::cambiaOrdini) {
      t.cartella.scrivi("Rossi_zendrel.xml", ordiniB);
      cambiati.push_back(ordini);
    }
    const std::string suDisco = leggiTuttoIlFile(file);
    const bool ordiniPrima = fs::exists(ordini);
    const std::string ordiniSuDisco = ordiniPrima ? leggiTuttoIlFile(ordini) : std::string();
    t.dialoghi.domande.clear();
    if (c.comando == FinestraCliente::COMANDO_SALVA_CON_NOME) t.dialoghi.rispondi(file);
    if (c.risposta) t.dialoghi.rispondi(*c.risposta);
    const bool salvata = t.pagina->eseguiSalvataggio(c.comando);

    std::vector<std::string> attese;
    if (c.comando == FinestraCliente::COMANDO_SALVA_CON_NOME) attese.push_back("salvaFile");
    if (c.altro == Altro::archivia) attese.push_back(t.tr("COMM_ARCHIVIATA_DA_ALTRO") + "\n" + file);
    if (!cambiati.empty()) {
      std::string testo = t.tr("COMM_FILE_CAMBIATO_SUL_DISCO");
      for (const std::string& f : cambiati) testo += "\n" + f;
      attese.push_back(testo + "\n\n" + t.tr("COMM_FILE_CAMBIATO_SOVRASCRIVERE"));
    }
    if (c.altro == Altro::nessuno) attese.push_back(t.tr("COMM_SOVRASCR_COMM"));
    EXPECT_EQ(t.tipi(), attese);
    EXPECT_EQ(t.commessa->percorso, file);
    if (c.risposta != Risposta::Si) {
      EXPECT_FALSE(salvata);
      EXPECT_FALSE(t.commessa->salvata);
      EXPECT_EQ(leggiTuttoIlFile(file), suDisco);
      EXPECT_EQ(fs::exists(ordini), ordiniPrima);
      if (ordiniPrima) {
        EXPECT_EQ(leggiTuttoIlFile(ordini), ordiniSuDisco);
      }
      EXPECT_TRUE(t.documenti.chiamate.empty());
      continue;
    }
    EXPECT_TRUE(salvata);
    EXPECT_NE(leggiTuttoIlFile(file).find("<serramento"), std::string::npos);
    EXPECT_NE(leggiTuttoIlFile(file).find("archiviata=\"false\""), std::string::npos);
    EXPECT_TRUE(fs::exists(ordini));
  }
}

namespace {

// The files of a folder and their bytes.
std::map<std::string, std::string> fileDellaCartella(const std::string& cartella) {
  std::map<std::string, std::string> file;
  for (const auto& e : fs::directory_iterator(cartella))
    file[e.path().filename().string()] = leggiTuttoIlFile(e.path().string());
  return file;
}

bool solaLettura(const std::string& percorso) {
  return (fs::status(percorso).permissions() & fs::perms::all) ==
         (fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace

namespace {

// The root of a written job-order or orders file and its "serramento" of
// that name (null when there is none).
elementoXml serramentoNelFile(const elementoXml& radice, const std::string& nome) {
  for (const elementoXml s : radice.figli("serramento"))
    if (s.attributo("nome") == nome) return s;
  return elementoXml();
}

}  // namespace

// Files the user made read-only (the job order, its orders file, the summary
// and a module's document) are never replaced, whoever runs the program:
// Salva (which also writes the summary) and a document button name the file,
// write nothing in its place, and a job order not written stays unsaved.
TEST(FileCommessa, FileDiSolaLetturaRestanoComeSono) {
  StradaProva t;
  ZendrelProva::installa(t.modello());
  ApritoreRegistrato apritore;
  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  t.aggiungi();
  t.clicca(0);
  t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  t.scriviEEsci(t.scheda()->campoNome, "Cucina");
  t.dialoghi.rispondi(t.cartella / "Rossi");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  ASSERT_TRUE(t.commessa->salvata);
  FinestraCliente* p = t.pagina;
  t.clicca(p->azione(FinestraCliente::SALVA));
  ASSERT_FALSE(p->pulsantiDocumenti.empty());
  QTest::mouseClick(p->pulsantiDocumenti[0], Qt::LeftButton);
  QCoreApplication::processEvents();
  const std::string commessa = t.cartella / "Rossi.tsl", ordini = t.cartella / "Rossi_zendrel.xml",
                    riepilogo = t.cartella / "Rossi_Comm.pdf";
  std::string documento;
  for (const auto& [nome, byte] : fileDellaCartella(t.cartella.percorso()))
    if (nome.rfind("RossiMA_", 0) == 0) documento = t.cartella / nome;
  ASSERT_FALSE(documento.empty());
  const auto rendiSolaLettura = [](const std::string& f) {
    fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  };
  for (const std::string& f : {commessa, ordini, riepilogo, documento}) ASSERT_TRUE(fs::exists(f)) << f;
  for (const std::string& f : {commessa, ordini, documento}) rendiSolaLettura(f);
  const std::map<std::string, std::string> prima = fileDellaCartella(t.cartella.percorso());

  // Each press names the read-only file that stopped it; the job order is
  // not written while it or its orders file is read-only, and neither is its
  // summary, which may be written: it stays the summary of the file.
  const auto errori = [&] {
    std::vector<std::string> r;
    for (const auto& d : t.dialoghi.domande)
      if (d.testo.rfind(t.tr("FILE_SOLA_LETTURA") + "\n", 0) == 0) {
        std::string resto = d.testo.substr(t.tr("FILE_SOLA_LETTURA").size() + 1);
        for (size_t a; (a = resto.find('\n')) != std::string::npos; resto.erase(0, a + 1)) r.push_back(resto.substr(0, a));
        r.push_back(resto);
      }
    t.dialoghi.domande.clear();
    return r;
  };
  t.dialoghi.domande.clear();
  t.clicca(0);
  t.scriviEEsci(t.scheda()->campoNome, "Sala");
  t.clicca(p->azione(FinestraCliente::SALVA));
  EXPECT_FALSE(t.commessa->salvata);
  EXPECT_EQ(errori(), (std::vector<std::string>{commessa, ordini}));
  EXPECT_EQ(fileDellaCartella(t.cartella.percorso()), prima);
  fs::permissions(commessa, fs::perms::owner_write, fs::perm_options::add);
  t.clicca(p->azione(FinestraCliente::SALVA));
  EXPECT_FALSE(t.commessa->salvata);
  EXPECT_EQ(errori(), (std::vector<std::string>{ordini}));
  EXPECT_EQ(fileDellaCartella(t.cartella.percorso()), prima);
  for (const std::string& f : {ordini, documento}) EXPECT_TRUE(solaLettura(f)) << f;

  // Once the job order and its orders file may be written, Salva writes them;
  // a read-only summary stays as it was, and is named.
  rendiSolaLettura(riepilogo);
  fs::permissions(ordini, fs::perms::owner_write, fs::perm_options::add);
  t.clicca(p->azione(FinestraCliente::SALVA));
  EXPECT_TRUE(t.commessa->salvata);
  EXPECT_EQ(errori(), std::vector<std::string>{riepilogo});
  EXPECT_NE(leggiTuttoIlFile(commessa).find("<serramento nome=\"Sala\""), std::string::npos);
  EXPECT_EQ(leggiTuttoIlFile(riepilogo), prima.at("Rossi_Comm.pdf"));
  EXPECT_TRUE(solaLettura(riepilogo));

  // The saved job order's document button: the read-only document is named
  // and kept.
  t.clicca(-2);
  ASSERT_TRUE(p->pulsantiDocumenti[0]->isEnabled());
  QTest::mouseClick(p->pulsantiDocumenti[0], Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(errori(), std::vector<std::string>{documento});
  EXPECT_EQ(leggiTuttoIlFile(documento), prima.at(fs::path(documento).filename().string()));
  EXPECT_TRUE(solaLettura(documento));
}

// A job order opened through a symbolic link is saved into the file the link
// leads to; the link stays a link.
TEST(FileCommessa, ApertaDaUnCollegamento) {
  StradaProva t;
  const std::string vera = t.cartella.scrivi("vere/Rossi.tsl", "");
  fs::remove(vera);
  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  t.aggiungi();
  t.clicca(0);
  t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  t.scriviEEsci(t.scheda()->campoNome, "Cucina");
  t.dialoghi.rispondi(vera);
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  ASSERT_TRUE(fs::exists(vera));
  const std::string collegamento = t.cartella / "Rossi.tsl";
  fs::create_symlink("vere/Rossi.tsl", collegamento);

  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  t.dialoghi.rispondi(collegamento);
  t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
  ASSERT_EQ(t.commessa->percorso, collegamento);
  t.clicca(0);
  t.scriviEEsci(t.scheda()->campoNome, "Sala");
  t.clicca(t.pagina->azione(FinestraCliente::SALVA));
  EXPECT_TRUE(t.commessa->salvata);
  EXPECT_TRUE(fs::is_symlink(collegamento));
  EXPECT_EQ(fs::read_symlink(collegamento), "vere/Rossi.tsl");
  EXPECT_NE(leggiTuttoIlFile(vera).find("<serramento nome=\"Sala\""), std::string::npos);
}

namespace {

// Every file under a folder (links as "-> target"), by path inside it.
std::map<std::string, std::string> alberoDellaCartella(const std::string& cartella) {
  std::map<std::string, std::string> file;
  for (const auto& e : fs::recursive_directory_iterator(cartella)) {
    const std::string nome = fs::relative(e.path(), cartella).string();
    file[nome] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string()
                                : (e.is_regular_file() ? leggiTuttoIlFile(e.path().string()) : std::string("/"));
  }
  return file;
}

}  // namespace

// A job order opened through a symbolic link (in another folder, through a
// chain of relative links, or an absolute one) reads and writes the orders
// file beside the file the links lead to, and its summary goes there too;
// nothing named after the link is made. The job order keeps the link's
// path.
TEST(FileCommessa, FileAccantoAlFileACuiPortaIlCollegamento) {
  const std::string rossi = leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl");
  const std::string ordini4 =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Zendrel><ordine><codice>TV1</codice><scatole>4</scatole>"
      "</ordine></Zendrel>\r\n";
  const struct Caso {
    const char* nome;
    // Links made in order: path inside the folder, target ("#" the folder).
    std::vector<std::pair<std::string, std::string>> collegamenti;
  } casi[] = {
      {"in un'altra cartella", {{"link.tsl", "sub/L.tsl"}}},
      {"catena relativa", {{"b/c/mezzo.tsl", "../../sub/L.tsl"}, {"a/link.tsl", "../b/c/mezzo.tsl"}}},
      {"assoluto", {{"link.tsl", "#/sub/L.tsl"}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    StradaProva t;
    ZendrelProva::installa(t.modello());
    t.pagina->aggiornaTutto();
    const std::string vera = t.cartella.scrivi("sub/L.tsl", rossi);
    const std::string ordini = t.cartella.scrivi("sub/L_zendrel.xml", ordini4);
    std::string collegamento;
    for (const auto& [percorso, destinazione] : c.collegamenti) {
      collegamento = t.cartella / percorso;
      fs::create_directories(fs::path(collegamento).parent_path());
      fs::create_symlink(destinazione[0] == '#' ? t.cartella.percorso() + destinazione.substr(1) : destinazione,
                         collegamento);
    }
    ASSERT_TRUE(t.apriConGliOrdini(collegamento));
    FinestraCliente* p = t.pagina;
    EXPECT_EQ(t.testo(p->campiScatoleOrdinate[0]), "4");
    EXPECT_EQ(t.dialoghi.domande.size(), 1u);  // the open dialog
    t.dialoghi.domande.clear();
    t.scriviEEsci(p->campiScatoleOrdinate[1], "6");
    t.clicca(p->azione(FinestraCliente::SALVA));
    EXPECT_TRUE(t.commessa->salvata);
    EXPECT_TRUE(t.dialoghi.domande.empty());
    EXPECT_EQ(ordiniNelFile(ordini), "TV1=4 TV2=6 ");
    EXPECT_TRUE(fs::exists(t.cartella / "sub/L_Comm.pdf"));
    EXPECT_TRUE(fs::is_symlink(collegamento));
    // Nothing beside a link but the link.
    for (const auto& [nome, byte] : alberoDellaCartella(t.cartella.percorso()))
      EXPECT_TRUE(nome.rfind("sub", 0) == 0 || byte.rfind("-> ", 0) == 0 || byte == "/") << nome;

    // The orders file another copy saves meanwhile is the one Salva asks
    // about; No leaves it as that copy wrote it.
    t.cartella.scrivi("sub/L_zendrel.xml", ordini4);
    t.dialoghi.rispondi(Risposta::No);
    t.clicca(p->azione(FinestraCliente::SALVA));
    ASSERT_EQ(t.dialoghi.domande.size(), 1u);
    EXPECT_NE(t.dialoghi.domande[0].testo.find("\n" + fs::canonical(ordini).string() + "\n"), std::string::npos)
        << t.dialoghi.domande[0].testo;
    EXPECT_EQ(leggiTuttoIlFile(ordini), ordini4);
  }
}

// A link to a file whose name holds letters the code page cannot hold
// ("Łódź.tsl"): the files beside it cannot be named. Opening and saving name
// the link and the letters; the save writes nothing, neither there nor
// beside the link.
TEST(FileCommessa, CollegamentoAUnNomeCheIlCodiceNonTiene) {
  FileProva t;
  ZendrelProva::installa(t.modello());
  t.pagina->aggiornaTutto();
  const std::string lodz = "\xC5\x81\xC3\xB3" "d\xC5\xBA";
  const std::string cartellaSistema = piattaforma::percorsoDiSistema(t.cartella.percorso());
  t.cartella.scrivi("sub/" + lodz + ".tsl", leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl"));
  t.cartella.scrivi("sub/" + lodz + "_zendrel.xml", "<Zendrel/>");
  const std::string collegamento = t.cartella / "link.tsl";
  fs::create_symlink("sub/" + lodz + ".tsl", collegamento);
  const std::map<std::string, std::string> prima = alberoDellaCartella(cartellaSistema);
  const std::string rifiuto = t.tr("COMM_FILE_ACCANTO_SENZA_NOME") + "\n" + collegamento + "\nU+0141, U+017A";

  ASSERT_TRUE(t.apriConGliOrdini(collegamento));
  EXPECT_EQ(t.tipi(), (std::vector<std::string>{"apriFile", rifiuto}));
  t.dialoghi.domande.clear();
  // A document button writes and opens nothing.
  ApritoreRegistrato apritore;
  ASSERT_FALSE(t.pagina->pulsantiDocumenti.empty());
  ASSERT_TRUE(t.pagina->pulsantiDocumenti[0]->isEnabled());
  QTest::mouseClick(t.pagina->pulsantiDocumenti[0], Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(t.tipi(), std::vector<std::string>{rifiuto});
  EXPECT_TRUE(t.documenti.chiamate.empty());
  EXPECT_TRUE(apritore.aperti.empty());
  t.dialoghi.domande.clear();
  t.scriviEEsci(t.pagina->campiScatoleOrdinate[0], "3");
  t.clicca(t.pagina->azione(FinestraCliente::SALVA));
  EXPECT_FALSE(t.commessa->salvata);
  EXPECT_EQ(t.tipi(), std::vector<std::string>{rifiuto});
  EXPECT_EQ(alberoDellaCartella(cartellaSistema), prima);
}

// The refusal tells where the letters are that no file name can hold: in the
// name of the file the link leads to, or only in the name of its folder.
TEST(FileCommessa, RifiutoDelCollegamentoDiceSeNomeOCartella) {
  const std::string lodz = "\xC5\x81\xC3\xB3" "d\xC5\xBA";
  const struct {
    std::string file;
    const char* chiave;
  } casi[] = {
      {"sub/" + lodz + ".tsl", "COMM_FILE_ACCANTO_SENZA_NOME"},
      {lodz + "/Rossi.tsl", "COMM_CARTELLA_ACCANTO_SENZA_NOME"},
      {lodz + "/" + lodz + ".tsl", "COMM_FILE_ACCANTO_SENZA_NOME"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.chiave);
    FileProva t;
    ZendrelProva::installa(t.modello());
    t.pagina->aggiornaTutto();
    t.cartella.scrivi(c.file, leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl"));
    const std::string collegamento = t.cartella / "link.tsl";
    fs::create_symlink(c.file, collegamento);
    ASSERT_TRUE(t.apriConGliOrdini(collegamento));
    EXPECT_EQ(t.tipi(), (std::vector<std::string>{"apriFile", t.tr(c.chiave) + "\n" + collegamento +
                                                                  "\nU+0141, U+017A"}));
  }
}

// A Save as that writes nothing, whatever stops it, leaves the job order
// where it was: its path, its archived mark and its saved flag. The next
// Salva writes its own file and asks nothing about the file refused.
TEST(FileCommessa, SalvaConNomeCheNonScriveLasciaLaCommessaDovEra) {
  std::string archiviata = leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/finestre/Rossi.tsl");
  archiviata.replace(archiviata.find("archiviata=\"false\""), 18, "archiviata=\"true\"");
  // Line ends the writer does not write: a file written again differs.
  archiviata = sostituisciTutto("\n", "\r\n", archiviata);
  const auto sola = [](const std::string& f) {
    fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  };
  const struct Caso {
    const char* nome;
    std::function<void(FileProva&)> prepara;
    std::vector<std::variant<Risposta, std::string>> risposte;  // "#" stands for the folder
    std::vector<std::string> domande;  // the translated key each text begins with, or dialog kinds
    std::string nominato;              // a file the last text names
  } casi[] = {
      {"commessa di sola lettura",
       [&](FileProva& t) { sola(t.cartella.scrivi("Bianchi.tsl", "<Commessa archiviata=\"false\"/>")); },
       {std::string("#/Bianchi"), Risposta::Si},
       {"salvaFile", "COMM_SOVRASCR_COMM", "FILE_SOLA_LETTURA"},
       "Bianchi.tsl"},
      {"cartella che rifiuta",
       [](FileProva&) {
         piattaforma::impostaTemporaneiRifiutati(
             [](const std::string& d) { return d.find("Bianchi") != std::string::npos; });
       },
       {std::string("#/Bianchi")},
       {"salvaFile", "COMM_FILE_NON_SCRITTO"},
       "Bianchi.tsl"},
      {"ordini di sola lettura", [&](FileProva& t) { sola(t.cartella.scrivi("Bianchi_zendrel.xml", "<Zendrel/>")); },
       {std::string("#/Bianchi"), Risposta::Si},
       {"salvaFile", "COMM_SOVRASCR_FILE", "FILE_SOLA_LETTURA"},
       "Bianchi_zendrel.xml"},
      {"sovrascrittura negata", [](FileProva& t) { t.cartella.scrivi("Bianchi.tsl", "<Commessa/>"); },
       {std::string("#/Bianchi"), Risposta::No},
       {"salvaFile", "COMM_SOVRASCR_COMM"},
       ""},
      {"archiviata", [&](FileProva& t) { t.cartella.scrivi("Bianchi.tsl", archiviata); },
       {std::string("#/Bianchi")},
       {"salvaFile", "NON_POSSIBILE_SOVRASCR_ARCHIVIATA"},
       ""},
      {"lettere che il codice non tiene", nullptr, {}, {"salvaFile", "NOME_LETTERE_NON_TENUTE"}, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    FileProva t;
    ZendrelProva::installa(t.modello());
    const std::string rossi = t.cartella.scrivi("Rossi.tsl", archiviata);
    t.dialoghi.rispondi(rossi);
    t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
    ASSERT_EQ(t.commessa->percorso, rossi);
    ASSERT_TRUE(t.commessa->archiviata);
    const bool salvata = t.commessa->salvata;
    if (c.prepara) c.prepara(t);
    const std::map<std::string, std::string> prima = alberoDellaCartella(t.cartella.percorso());
    t.dialoghi.domande.clear();
    if (c.risposte.empty())
      t.dialoghi.rispondiDiSistema(piattaforma::percorsoDiSistema(t.cartella.percorso()) + "/\xC5\x81\xC3\xB3""d\xC5\xBA");
    t.rispondi(c.risposte);
    t.finestra->eseguiComando(FinestraTotale::MENU_SALVA_CON_NOME);
    piattaforma::impostaTemporaneiRifiutati(nullptr);

    std::vector<std::string> chiesto;
    for (const auto& d : t.dialoghi.domande) {
      std::string chiave = d.tipo;
      for (const std::string& k : c.domande)
        if (d.tipo == "messaggio" && d.testo.rfind(t.tr(k), 0) == 0) chiave = k;
      chiesto.push_back(chiave);
    }
    EXPECT_EQ(chiesto, c.domande);
    if (!c.nominato.empty()) {
      EXPECT_NE(t.dialoghi.domande.back().testo.find(t.cartella / c.nominato), std::string::npos)
          << t.dialoghi.domande.back().testo;
    }
    EXPECT_EQ(alberoDellaCartella(t.cartella.percorso()), prima);
    EXPECT_EQ(t.commessa->percorso, rossi);
    EXPECT_TRUE(t.commessa->archiviata);
    EXPECT_EQ(t.commessa->salvata, salvata);

    t.dialoghi.domande.clear();
    t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
    EXPECT_TRUE(t.dialoghi.domande.empty());
    EXPECT_NE(leggiTuttoIlFile(rossi), archiviata);
    EXPECT_EQ(apriFileXml(rossi, "Commessa").attributo("archiviata"), "true");
    EXPECT_EQ(t.documenti.chiamate, std::vector<std::string>{"riepilogo"});
  }
}

// Save as onto a name whose orders file is there asks before replacing it,
// naming it (and the job-order file too, when that is there): No keeps the
// orders file byte for byte and the job order where it was; Yes writes both.
TEST(FileCommessa, SalvaConNomeSuUnFileDegliOrdiniEsistente) {
  const std::string ordini3 =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Zendrel><ordine><codice>TV1</codice><scatole>3</scatole>"
      "</ordine></Zendrel>\r\n";
  const struct Caso {
    const char* nome;
    bool commessaEsiste;
    Risposta risposta;
  } casi[] = {
      {"solo gli ordini, no", false, Risposta::No},
      {"solo gli ordini, sì", false, Risposta::Si},
      {"tutti e due, no", true, Risposta::No},
      {"tutti e due, sì", true, Risposta::Si},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    FileProva t;
    ZendrelProva::installa(t.modello());
    t.salvataESelezionata();
    t.commessa->ordinaScatole(0, 2);
    t.commessa->salvata = false;
    const std::string rossi = t.commessa->percorso;
    const std::string verdi = t.cartella / "Verdi.tsl";
    const std::string ordini = t.cartella.scrivi("Verdi_zendrel.xml", ordini3);
    if (c.commessaEsiste) t.cartella.scrivi("Verdi.tsl", "<Commessa/>");
    const std::map<std::string, std::string> prima = alberoDellaCartella(t.cartella.percorso());
    t.dialoghi.domande.clear();
    t.rispondi({std::string("#/Verdi.tsl"), c.risposta});
    t.finestra->eseguiComando(FinestraTotale::MENU_SALVA_CON_NOME);
    ASSERT_EQ(t.dialoghi.domande.size(), 2u);
    const auto& domanda = t.dialoghi.domande[1];
    EXPECT_EQ(domanda.testo, t.tr("COMM_SOVRASCR_FILE") + (c.commessaEsiste ? "\n" + verdi : "") + "\n" + ordini);
    EXPECT_EQ(domanda.titolo, t.tr("COMM_SALV_COMM"));
    EXPECT_EQ(domanda.pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(domanda.icona, Icona::Domanda);
    if (c.risposta == Risposta::No) {
      EXPECT_EQ(alberoDellaCartella(t.cartella.percorso()), prima);
      EXPECT_EQ(t.commessa->percorso, rossi);
      EXPECT_FALSE(t.commessa->salvata);
      continue;
    }
    EXPECT_EQ(t.commessa->percorso, verdi);
    EXPECT_TRUE(t.commessa->salvata);
    EXPECT_NE(leggiTuttoIlFile(verdi).find("<serramento"), std::string::npos);
    EXPECT_EQ(ordiniNelFile(ordini), "TV1=2 TV2=0 ");
  }
}

// A name with letters the code page cannot hold ("Łódź") is refused in the
// save dialog with a message naming them, and nothing is written: not
// "?ód?.tsl", not its orders file, not a document.
TEST(FileCommessa, NomeConLettereCheIlCodiceNonTiene) {
  StradaProva t;
  ZendrelProva::installa(t.modello());
  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  t.aggiungi();
  t.clicca(0);
  t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  t.scriviEEsci(t.scheda()->campoNome, "Cucina");
  const std::map<std::string, std::string> prima = fileDellaCartella(t.cartella.percorso());
  t.dialoghi.domande.clear();
  t.dialoghi.rispondiDiSistema(piattaforma::percorsoDiSistema(t.cartella.percorso()) + "/\xC5\x81\xC3\xB3""d\xC5\xBA");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  EXPECT_FALSE(t.commessa->salvata);
  EXPECT_TRUE(t.commessa->percorso.empty());
  EXPECT_EQ(fileDellaCartella(t.cartella.percorso()), prima);
  ASSERT_EQ(t.dialoghi.domande.size(), 2u);
  EXPECT_EQ(t.dialoghi.domande[1].testo, t.tr("NOME_LETTERE_NON_TENUTE") + "\nU+0141, U+017A");

  // A name the code page holds ("Città") is saved under that name.
  t.dialoghi.rispondi(t.cartella / "Citt\xE0");
  t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
  EXPECT_TRUE(t.commessa->salvata);
  EXPECT_TRUE(fs::exists(piattaforma::percorsoDiSistema(t.cartella / "Citt\xE0.tsl")));
}

// A file chosen in a folder whose name holds letters the code page cannot
// hold ("Łódź") is refused with a message that names the folder and the
// letters, not the name typed; nothing is written or read, there or in a
// folder named with those letters made "?".
TEST(FileCommessa, CartellaConLettereCheIlCodiceNonTiene) {
  StradaProva t;
  ZendrelProva::installa(t.modello());
  CartellaTemporanea altrove;
  const std::string lodz = "\xC5\x81\xC3\xB3""d\xC5\xBA";
  const std::string cartella = altrove / lodz;
  fs::create_directories(cartella);
  std::ofstream(cartella + "/Rossi.tsl") << "<Commessa archiviata=\"false\"/>";
  t.finestra->eseguiComando(FinestraTotale::MENU_NUOVA_COMMESSA);
  t.aggiungi();
  t.clicca(0);
  t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  t.scriviEEsci(t.scheda()->campoNome, "Cucina");
  const std::map<std::string, std::string> prima = fileDellaCartella(t.cartella.percorso()),
                                           primaLodz = fileDellaCartella(cartella);
  const std::string messaggio = t.tr("CARTELLA_LETTERE_NON_TENUTE") + "\n" + altrove.percorso() +
                                "/[U+0141]\xF3""d[U+017A]\nU+0141, U+017A";
  struct caso {
    int comando;
    const char* nome;
  };
  for (const caso& c :
       {caso{FinestraTotale::MENU_SALVA, "Cucina"}, caso{FinestraTotale::MENU_APRI_COMMESSA, "Rossi.tsl"}}) {
    SCOPED_TRACE(c.nome);
    t.dialoghi.domande.clear();
    t.dialoghi.rispondiDiSistema(cartella + "/" + c.nome);
    t.finestra->eseguiComando(c.comando);
    EXPECT_FALSE(t.commessa->salvata);
    EXPECT_TRUE(t.commessa->percorso.empty());
    ASSERT_EQ(t.dialoghi.domande.size(), 2u);
    EXPECT_EQ(t.dialoghi.domande[1].testo, messaggio);
    EXPECT_EQ(fileDellaCartella(t.cartella.percorso()), prima);
    EXPECT_EQ(fileDellaCartella(cartella), primaLodz);
    std::vector<std::string> voci;
    for (const auto& e : fs::directory_iterator(altrove.percorso())) voci.push_back(e.path().filename());
    EXPECT_EQ(voci, std::vector<std::string>{lodz});
  }
}

// "Cucina" of the fixture has the fixture type 99, which the master data does
// not hold, with glass 1, shutter 2, wood LeSt2 and 1200 x 800: it opens with
// all of them and a message naming it (not "Sala", whose type is there). The
// save is refused naming it, and writes nothing; once "Finestra 68" is chosen
// in its card, the save writes its values with the new type, the measures and
// the glass taken over by position.
TEST(FileCommessa, TipoInfissoNonTrovatoConservaIValori) {
  FileProva t;
  auto* vetro = new classVetro(t.modello().anagraficaVetri);
  vetro->id = 1;
  t.modello().anagraficaVetri->vetri.push_back(vetro);
  auto* oscurante = new classOscurante(t.modello().anagraficaOscuranti);
  oscurante->id = 2;
  t.modello().anagraficaOscuranti->oscuranti.push_back(oscurante);
  auto* legno = new classLegno(t.modello().anagraficaAccessori);
  legno->id = "LeSt2";
  t.modello().anagraficaAccessori->legni.push_back(legno);

  const std::string letto = leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/finestre/Cucina.tsl");
  const std::string percorso = t.cartella.scrivi("Cucina.tsl", letto);
  t.dialoghi.rispondi(percorso);
  t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
  ASSERT_EQ(t.commessa->percorso, percorso);
  EXPECT_EQ(t.tipi(), (std::vector<std::string>{"apriFile", t.tr("COMM_TIPO_INFISSO_NON_TROVATO") + "\nCucina"}));
  ASSERT_EQ(t.commessa->serramenti.size(), 2u);
  const classSerramento& cucina = *t.commessa->serramenti[0];
  EXPECT_EQ(cucina.tipoInfisso, nullptr);
  ASSERT_EQ(cucina.misure.size(), 2u);
  EXPECT_EQ(cucina.misure[0].valore, 1200);
  EXPECT_EQ(cucina.misure[1].valore, 800);
  EXPECT_EQ(cucina.vetri, (std::vector<classVetro*>{vetro}));
  EXPECT_EQ(cucina.oscurante, oscurante);
  EXPECT_EQ(cucina.legno, "LeSt2");

  // The card shows no fixture type and the measures kept.
  t.clicca(0);
  FinestraSerramento* scheda = t.scheda();
  EXPECT_EQ(scheda->comboTipoInfisso->currentIndex(), -1);
  ASSERT_EQ(scheda->campiMisure.size(), 2u);
  EXPECT_EQ(t.testo(scheda->campiMisure[0]), "1200");
  EXPECT_EQ(t.testo(scheda->campiMisure[1]), "800");

  t.dialoghi.domande.clear();
  t.clicca(t.pagina->azione(FinestraCliente::SALVA));
  EXPECT_EQ(t.tipi(), (std::vector<std::string>{t.rifiuto("COMM_IMP_SALV_NO_INF") + "\nCucina"}));
  EXPECT_EQ(leggiTuttoIlFile(percorso), letto);

  t.clicca(0);
  t.scegli(t.scheda()->comboTipoInfisso, t.indiceOfferto("Finestra 68"));
  EXPECT_EQ(cucina.tipoInfisso, t.finestraTipo);
  t.dialoghi.domande.clear();
  t.clicca(t.pagina->azione(FinestraCliente::SALVA));
  EXPECT_TRUE(t.dialoghi.domande.empty()) << t.tipi().front();
  EXPECT_TRUE(t.commessa->salvata);
  const elementoXml radice = apriFileXml(percorso, "Commessa");
  const elementoXml scritto = serramentoNelFile(radice, "Cucina");
  ASSERT_TRUE(scritto) << leggiTuttoIlFile(percorso);
  EXPECT_EQ(scritto.figlio("infisso").testo(), "11");
  EXPECT_EQ(scritto.figlio("quantita").testo(), "2");
  EXPECT_EQ(scritto.figlio("vetro").testo(), "1");
  EXPECT_EQ(scritto.figlio("oscurante").testo(), "2");
  EXPECT_EQ(scritto.figlio("legno").testo(), "LeSt2");
  std::vector<std::string> misure;
  for (const elementoXml m : scritto.figli("misura")) misure.push_back(m.attributo("nome") + "=" + m.testo());
  EXPECT_EQ(misure, (std::vector<std::string>{"altezza=1200", "larghezza=800"}));
  EXPECT_EQ(serramentoNelFile(radice, "Sala").figlio("infisso").testo(), "11");
}

// The job order's number is the file's whatever the numbering setting: a
// numbered job order opened and saved with numbering off (setting "0" or
// missing) keeps its number in the job-order file and in the orders file,
// though the page shows no number field; one without a number is written
// without; with numbering on the number is written, also when empty.
TEST(FileCommessa, NumeroConservatoConONumerazioneSpenta) {
  struct Caso {
    const char* impostazione;  // nullptr: no such setting
    const char* numero;        // in the file opened, nullptr: none
    const char* scritto;       // in both files written, nullptr: none
  };
  const Caso casi[] = {
      {"0", "17", "17"}, {nullptr, "17", "17"}, {"0", nullptr, nullptr}, {"1", "17", "17"}, {"1", nullptr, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << (c.impostazione ? c.impostazione : "-") << " "
                                    << (c.numero ? c.numero : "-"));
    FileProva t;
    ZendrelProva::installa(t.modello());
    if (c.impostazione) t.modello().scriviImpostazione("usaNCommessa", c.impostazione);
    const std::string numero = c.numero ? std::string(" numero=\"") + c.numero + "\"" : std::string();
    const std::string percorso = t.cartella.scrivi(
        "Numerata.tsl", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Commessa versione=\"2.0\"" + numero +
                            " archiviata=\"false\"><dataFatturazione>01/02/2010</dataFatturazione></Commessa>");
    t.cartella.scrivi("Numerata_zendrel.xml",
                      "<Zendrel" + (c.numero ? std::string(" commessa=\"") + c.numero + "\"" : std::string()) +
                          "><ordine><codice>TV1</codice><scatole>3</scatole></ordine></Zendrel>");
    t.dialoghi.rispondi(percorso);
    t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA);
    ASSERT_EQ(t.commessa->percorso, percorso);
    EXPECT_EQ(t.pagina->campoNumero != nullptr, c.impostazione && std::string(c.impostazione) == "1");
    t.clicca(t.pagina->azione(FinestraCliente::SALVA));
    EXPECT_TRUE(t.commessa->salvata);
    auto attributo = [](const std::string& file, const char* radice, const char* nome) {
      std::string valore;
      return apriFileXml(file, radice).leggiAttributo(nome, valore) ? valore : std::string("(nessuno)");
    };
    const std::string atteso = c.scritto ? c.scritto : "(nessuno)";
    EXPECT_EQ(attributo(percorso, "Commessa", "numero"), atteso);
    EXPECT_EQ(attributo(t.cartella / "Numerata_zendrel.xml", "Zendrel", "commessa"), atteso);
    EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{3, 0}));
  }
}

// The user on the "Ordine TeVo" tab saves (menu, toolbar, save as), opens
// the job order again or saves the settings: the page is rebuilt on the tab
// the user was on, so
// the next click meant for a box count lands on the box count, never in the
// customer field.
TEST(FileCommessa, LaSchedaDellUtenteRestaDopoIComandi) {
  struct Caso {
    const char* nome;
    std::vector<std::variant<Risposta, std::string>> risposte;  // "#" stands for the folder
    std::function<void(FileProva&)> comando;
  };
  const Caso casi[] = {
      {"salva", {}, [](FileProva& t) { t.finestra->eseguiComando(FinestraTotale::MENU_SALVA); }},
      {"dischetto", {}, [](FileProva& t) { t.clicca(t.pagina->azione(FinestraCliente::SALVA)); }},
      {"salva con nome",
       {std::string("#/Copia")},
       [](FileProva& t) { t.finestra->eseguiComando(FinestraTotale::MENU_SALVA_CON_NOME); }},
      {"riaperta",
       {std::string("#/Rossi.tsl")},
       [](FileProva& t) { t.finestra->eseguiComando(FinestraTotale::MENU_APRI_COMMESSA); }},
      {"salva delle impostazioni",
       {},
       [](FileProva& t) {
         t.finestra->findChild<QAction*>("voceMenu1")->trigger();
         ASSERT_NE(t.finestra->finestraImpostazioni, nullptr);
         t.finestra->finestraImpostazioni->findChild<QPushButton*>("bottoneSalva")->click();
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    FileProva t;
    ZendrelProva::installa(t.modello());
    t.serramentoConTipo();
    t.commessa->committente = "Bianchi";
    FinestraCliente* p = t.pagina;
    p->aggiornaTutto();
    p->schedeDati->setCurrentIndex(1);
    t.scriviEEsci(p->campiScatoleOrdinate[0], "3");
    t.dialoghi.rispondi(t.cartella / "Rossi.tsl");
    t.finestra->eseguiComando(FinestraTotale::MENU_SALVA);
    ASSERT_TRUE(t.commessa->salvata);
    p->schedeDati->setCurrentIndex(1);
    t.dialoghi.domande.clear();
    t.rispondi(c.risposte);
    c.comando(t);
    for (const auto& d : t.dialoghi.domande)
      if (d.tipo == "messaggio") ADD_FAILURE() << d.testo;
    EXPECT_EQ(p->schedeDati->currentIndex(), 1);
    EXPECT_TRUE(p->paginaOrdine->isVisible());
    EXPECT_FALSE(p->paginaCommittente->isVisible());
    // The click meant for the second box count.
    ASSERT_EQ(p->campiScatoleOrdinate.size(), 2u);
    QLineEdit* campo = p->campiScatoleOrdinate[1];
    EXPECT_TRUE(campo->isVisible());
    if (!campo->isVisible()) continue;
    t.scriviEEsci(campo, "4");
    EXPECT_EQ(t.commessa->scatoleOrdinate, (std::vector<int>{3, 4}));
    EXPECT_EQ(t.commessa->committente, "Bianchi");
  }
}
