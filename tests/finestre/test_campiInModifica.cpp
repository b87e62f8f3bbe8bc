// What the user typed into a field of the job-order page or of the card is
// what is kept: a text changed and typed back is stored as typed back, and
// nothing rebuilds the page or reads the job order while a field holds a
// text not yet stored (the settings window's Save, the mouse wheel over a
// drop-down list, the main window closed while another window has the
// keys).
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "common/funzioniData.h"
#include "common/funzioniTesto.h"
#include "finestre/attesa.h"
#include "finestre/documentiRegistrati.h"
#include "finestre/paginaProva.h"
#include "finestre/rotellaProva.h"
#include "finestre/zendrelProva.h"
#include "settings_ui/Finestraimpostazioni.h"
#include "support/cartellaTemporanea.h"
#include "support/tempoLocale.h"

using piattaforma::Risposta;

namespace {

// A saved job order "Rossi.tsl" with the number field on, the supplier order
// module, and two windows/doors of the type "Finestra 68": "Cucina", 3 pieces,
// frame 68, 1200 x 800, and "Bagno".
struct CampiProva : PaginaProva<> {
  CartellaTemporanea cartella;
  DocumentiRegistrati documenti;
  classInfisso* finestraTipo = nullptr;
  classInfisso* portaTipo = nullptr;

  CampiProva() {
    caricaPluginCampione(modello());
    finestraTipo = tipoDiProva(modello(), "Finestra 68", 11, "finestra");
    portaTipo = tipoDiProva(modello(), "Porta 68", 12, "porta");
    modello().scriviImpostazione("usaNCommessa", "1");
    ZendrelProva::installa(modello());
    for (const char* nome : {"Cucina", "Bagno"}) {
      commessa->aggiungiSerramento();
      classSerramento* s = commessa->serramenti.back();
      s->nome = nome;
      s->impostaTipoInfisso(11);
    }
    classSerramento* s = serramento();
    s->quantita = 3;
    s->spessoreTelaio = 68;
    s->misure[0].valore = 1200;
    s->misure[1].valore = 800;
    commessa->committente = "Bologna";
    commessa->numero = "17";
    commessa->dataFatturazione = locale(2026, 3, 5, 10, 30);
    commessa->aggiornaPropostaOrdine();
    commessa->scatoleOrdinate = {2, 0};
    commessa->percorso = cartella / "Rossi.tsl";
    commessa->salvata = true;
    pagina->aggiornaTutto();
  }
  classSerramento* serramento() { return commessa->serramenti[0]; }

  // Saved from the toolbar, then read back from its file into a job order
  // of its own.
  std::unique_ptr<classCommessa> salvaERileggi() {
    clicca(pagina->azione(FinestraCliente::SALVA));
    EXPECT_TRUE(commessa->salvata);
    auto letta = std::make_unique<classCommessa>(&modello());
    letta->caricaCommessa(commessa->percorso);
    return letta;
  }
};

// What a job order holds in a field's place, as the field would show it.
using Valore = std::function<std::string(classCommessa&)>;

std::string nome(classCommessa& c) { return c.serramenti.at(0)->nome; }
std::string quantita(classCommessa& c) { return intToString(c.serramenti.at(0)->quantita); }
std::string spessore(classCommessa& c) { return floatToString(c.serramenti.at(0)->spessoreTelaio); }
std::string altezza(classCommessa& c) { return floatToString(c.serramenti.at(0)->misure.at(0).valore); }
std::string committente(classCommessa& c) { return c.committente; }
std::string numero(classCommessa& c) { return c.numero; }
std::string data(classCommessa& c) { return formattaData(c.dataFatturazione, false, true); }
std::string scatole(classCommessa& c) { return intToString(c.scatoleOrdinate.at(0)); }

// A field of the card (the first window/door selected) or of the data panel.
struct Campo {
  const char* nome;
  bool scheda;
  bool ordine;  // on the order page of the data panel
  Valore valore;
};

const Campo kCampi[] = {
    {"campoNome", true, false, nome},
    {"campoQuantita", true, false, quantita},
    {"campoSpessoreTelaio", true, false, spessore},
    {"campoMisura0", true, false, altezza},
    {"campoCommittente", false, false, committente},
    {"campoNumero", false, false, numero},
    {"campoData", false, false, data},
    {"campoScatoleOrdinate0", false, true, scatole},
};

const Campo& campo(const std::string& n) {
  for (const Campo& c : kCampi)
    if (n == c.nome) return c;
  throw std::invalid_argument(n);
}

// The field shown, its page brought forward.
QWidget* mostra(CampiProva& t, const Campo& c) {
  t.clicca(c.scheda ? 0 : -2);
  if (!c.scheda) t.pagina->schedeDati->setCurrentIndex(c.ordine ? 1 : 0);
  QCoreApplication::processEvents();
  auto* w = t.pagina->findChild<QWidget*>(c.nome);
  EXPECT_NE(w, nullptr) << c.nome;
  return w;
}

QAction* voceMenu(FinestraTotale* f, int id) { return f->findChild<QAction*>(QString("voceMenu%1").arg(id)); }

bool attiva(QWidget* w) {
  w->activateWindow();
  return aspettaChe([w] { return QApplication::activeWindow() == w; });
}

}  // namespace

// Every field of the page and of the card: changed and left, then typed back
// to its first text and left, saves its first text. So does a field whose
// change was refused or shown normalised before it was typed back.
TEST(CampiInModifica, CampoCambiatoERiportatoSalvaIlTestoRiportato) {
  const struct {
    const char* campo;
    std::vector<std::string> digitati;  // each typed and left
  } casi[] = {
      {"campoNome", {"Cucina X", "Cucina"}},
      {"campoNome", {"Bagno", "Cucina X", "Cucina"}},  // the first one refused
      {"campoQuantita", {"4", "3"}},
      {"campoQuantita", {"abc", "5", "3"}},
      {"campoQuantita", {"2.7", "3"}},
      {"campoSpessoreTelaio", {"70", "68"}},
      {"campoSpessoreTelaio", {"70.50", "68"}},
      {"campoMisura0", {"1250", "1200"}},
      {"campoMisura0", {"x", "1250", "1200"}},
      {"campoCommittente", {"Bologna X", "Bologna"}},
      {"campoNumero", {"18", "17"}},
      {"campoData", {"06/03/2026", "05/03/2026"}},
      {"campoData", {"31-12-2026", "06/03/2026", "05/03/2026"}},
      {"campoScatoleOrdinate0", {"3", "2"}},
  };
  for (const auto& c : casi) {
    std::string traccia = c.campo;
    for (const std::string& d : c.digitati) traccia += " '" + d + "'";
    SCOPED_TRACE(traccia);
    CampiProva t;
    const Campo& k = campo(c.campo);
    const std::string prima = k.valore(*t.commessa);
    // One field, visited again and again: no rebuild fills it anew.
    QPointer<QWidget> w = mostra(t, k);
    for (const std::string& d : c.digitati) {
      ASSERT_FALSE(w.isNull());
      t.scriviETab(w, d);
    }
    EXPECT_EQ(k.valore(*t.commessa), prima);
    EXPECT_FALSE(t.commessa->salvata);
    ASSERT_FALSE(w.isNull());
    const std::string mostrato = [&w] {
      if (auto* riga = qobject_cast<QLineEdit*>(w)) return piattaforma::cp(riga->text());
      return piattaforma::cp(qobject_cast<QTextEdit*>(w)->toPlainText());
    }();
    EXPECT_EQ(mostrato, prima);
    auto letta = t.salvaERileggi();
    EXPECT_EQ(k.valore(*letta), prima);
  }
}

// The settings window's Save while a field of the job-order page holds a
// text not yet stored: the window opened from the menu with the text typed,
// or open already while the user typed in the main window. The text is
// stored before the page is rebuilt, the job order counts as unsaved and the
// text reaches the saved file.
TEST(CampiInModifica, SalvaDelleImpostazioniMemorizzaIlCampoInModifica) {
  const struct {
    const char* campo;
    std::string digitato;
  } casi[] = {
      {"campoCommittente", "Bologna X"},
      {"campoNumero", "18"},
      {"campoMisura0", "1234"},
      {"campoNome", "Cucina X"},
      {"campoQuantita", "4"},
  };
  for (const bool giaAperta : {false, true}) {
    for (const auto& c : casi) {
      SCOPED_TRACE(std::string(c.campo) + (giaAperta ? ", finestra gia' aperta" : ", dal menu"));
      CampiProva t;
      FinestraTotale* f = t.finestra;
      const Campo& k = campo(c.campo);
      if (giaAperta) {
        voceMenu(f, FinestraTotale::MENU_IMPOSTAZIONI)->trigger();
        ASSERT_TRUE(f->finestraImpostazioni);
        // Come up (a window manager may give it the keys a while later),
        // then left for the main window.
        EXPECT_TRUE(aspettaChe([f] { return QApplication::activeWindow() == f->finestraImpostazioni; }));
        ASSERT_TRUE(attiva(f));
      }
      t.scrivi(mostra(t, k), c.digitato);
      if (!giaAperta) voceMenu(f, FinestraTotale::MENU_IMPOSTAZIONI)->trigger();
      QPointer<Finestraimpostazioni> impostazioni = f->finestraImpostazioni;
      ASSERT_FALSE(impostazioni.isNull());
      ASSERT_TRUE(attiva(impostazioni));
      QTest::mouseClick(impostazioni->findChild<QPushButton*>("bottoneSalva"), Qt::LeftButton);
      QCoreApplication::processEvents();
      EXPECT_TRUE(impostazioni.isNull() || !impostazioni->isVisible());
      EXPECT_EQ(k.valore(*t.commessa), c.digitato);
      EXPECT_FALSE(t.commessa->salvata);
      // The page, rebuilt, shows it, and quitting would ask.
      QWidget* w = mostra(t, k);
      ASSERT_NE(w, nullptr);
      auto* riga = qobject_cast<QLineEdit*>(w);
      EXPECT_EQ(piattaforma::cp(riga ? riga->text() : qobject_cast<QTextEdit*>(w)->toPlainText()), c.digitato);
      EXPECT_NE(f->elencoNonSalvati().find(t.tr("CHIUS_PR_COMM_NO_SALV")), std::string::npos);
      ASSERT_TRUE(attiva(f));
      auto letta = t.salvaERileggi();
      EXPECT_EQ(k.valore(*letta), c.digitato);
    }
  }
}

// The mouse wheel over a drop-down list of the page while a field of the
// card is being typed into. The list has not the focus: it stays as it was,
// and the field keeps its text and the keys, nothing stored yet. Once a
// click has given the list the focus (the field, left, has stored its text
// for the window/door it was typed for), the wheel turns "Tipo di infisso",
// which changes the type and rebuilds the card; "Aggiungi", a command, adds
// nothing by the wheel, and adds a window/door by a choice in its open list.
// The text reaches the saved file.
TEST(CampiInModifica, RotellaSuUnElencoMemorizzaIlCampoInModifica) {
  const struct {
    const char* campo;
    std::string digitato;
  } casi[] = {
      {"campoMisura0", "1234"},
      {"campoNome", "Cucina X"},
      {"campoQuantita", "4"},
      {"campoSpessoreTelaio", "70"},
  };
  for (const char* nomeElenco : {"comboTipoInfisso", "comboAggiungi"}) {
    const std::string elenco = nomeElenco;
    for (const auto& c : casi) {
      SCOPED_TRACE(std::string(c.campo) + ", " + elenco);
      CampiProva t;
      const Campo& k = campo(c.campo);
      QWidget* w = mostra(t, k);
      const std::string prima = k.valore(*t.commessa);
      t.scrivi(w, c.digitato);
      auto lista = [&t, &elenco] { return t.pagina->findChild<QComboBox*>(elenco.c_str()); };
      ASSERT_NE(lista(), nullptr);
      const int scelta = lista()->currentIndex();
      const size_t serramenti = t.commessa->serramenti.size();

      rotellaSopra(lista(), -1);
      EXPECT_EQ(lista()->currentIndex(), scelta);
      EXPECT_EQ(t.serramento()->tipoInfisso, t.finestraTipo);
      EXPECT_EQ(t.commessa->serramenti.size(), serramenti);
      EXPECT_EQ(QApplication::focusWidget(), w);
      EXPECT_EQ(t.testo(qobject_cast<QLineEdit*>(w)), c.digitato);
      EXPECT_EQ(k.valore(*t.commessa), prima);
      EXPECT_TRUE(t.commessa->salvata);

      // A click on the list gives it the focus: the field, left, stores its
      // text.
      clicSu(lista());
      EXPECT_EQ(k.valore(*t.commessa), c.digitato);
      ASSERT_EQ(QApplication::focusWidget(), lista());
      rotellaSopra(lista(), -1);
      if (elenco == "comboTipoInfisso") {
        EXPECT_EQ(t.serramento()->tipoInfisso, t.portaTipo);
      } else {
        EXPECT_EQ(t.commessa->serramenti.size(), serramenti);
        t.scegliNellaLista(lista(), 1);
        ASSERT_EQ(t.commessa->serramenti.size(), serramenti + 1);
        // The new one is given a type, for the job order to be saved.
        t.commessa->serramenti.back()->impostaTipoInfisso(11);
      }
      EXPECT_EQ(k.valore(*t.commessa), c.digitato);
      EXPECT_FALSE(t.commessa->salvata);
      auto letta = t.salvaERileggi();
      EXPECT_EQ(k.valore(*letta), c.digitato);
    }
  }
}

// The main window closed while another window (the settings window) has the
// keys: the text typed in the page and not left counts, and closing asks.
TEST(CampiInModifica, ChiusuraDaAltraFinestraContaIlCampoInModifica) {
  CampiProva t;
  FinestraTotale* f = t.finestra;
  t.scrivi(mostra(t, campo("campoMisura0")), "1234");
  voceMenu(f, FinestraTotale::MENU_IMPOSTAZIONI)->trigger();
  QPointer<Finestraimpostazioni> impostazioni = f->finestraImpostazioni;
  ASSERT_FALSE(impostazioni.isNull());
  ASSERT_TRUE(attiva(impostazioni));
  t.dialoghi.rispondi(Risposta::No);
  f->close();
  QCoreApplication::processEvents();
  ASSERT_EQ(t.dialoghi.domande.size(), 1u);
  EXPECT_EQ(t.dialoghi.domande[0].titolo, t.tr("CHIUS_PR_CHIUSURA"));
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(altezza(*t.commessa), "1234");
  EXPECT_FALSE(t.commessa->salvata);
  if (impostazioni) impostazioni->close();
}
