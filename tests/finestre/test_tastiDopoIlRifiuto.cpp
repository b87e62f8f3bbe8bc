// A value a field refuses: the message says so and puts the value held back
// in the field. Once the message is answered, the keys are back in that
// field with its text selected, however the user left it (Tab, Shift+Tab, a
// click on another field, a command), so the correction the user types next
// replaces the refused text there and nowhere else. A field hidden meanwhile
// gets nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "common/funzioniData.h"
#include "common/funzioniTesto.h"
#include "finestre/ambienteImpostazioni.h"
#include "finestre/attesa.h"
#include "finestre/dialoghiQtProva.h"
#include "finestre/documentiRegistrati.h"
#include "finestre/manoX.h"
#include "finestre/paginaProva.h"
#include "finestre/zendrelProva.h"
#include "platform/gui/perditaFuoco.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"
#include "support/apritoreRegistrato.h"
#include "support/cartellaTemporanea.h"

namespace {

// Typed as the window system hands the keys, into whatever holds them.
void scriviAlFuoco(QWidget* finestra, const QString& testo) {
  for (QChar c : testo) QTest::keyClick(finestra->windowHandle(), c.toLatin1());
  QCoreApplication::processEvents();
}

// The message answered with a key: Enter takes its default button (OK),
// Escape answers No to a question.
RispostaAiDialoghi::Azione conTasto(Qt::Key k, std::vector<std::string>& testi) {
  return [k, &testi](QWidget* d) {
    if (auto* box = qobject_cast<QMessageBox*>(d)) testi.push_back(piattaforma::cp(box->text()));
    QTest::keyClick(d->windowHandle(), k);
  };
}

// The text a field holds, whole and selected (an empty one has nothing to
// select).
bool tuttoSelezionato(QWidget* campo) {
  if (auto* riga = qobject_cast<QLineEdit*>(campo)) return riga->selectedText() == riga->text();
  if (auto* ricco = qobject_cast<QTextEdit*>(campo)) return ricco->textCursor().selectedText() == ricco->toPlainText();
  return false;
}

// Each way of leaving a field.
enum class Uscita { Tab, IndietroTab, ClicSuUnAltroCampo, ClicSuUnElenco };
const char* nomeUscita(Uscita u) {
  switch (u) {
    case Uscita::Tab: return "Tab";
    case Uscita::IndietroTab: return "Shift+Tab";
    case Uscita::ClicSuUnAltroCampo: return "clic su un altro campo";
    case Uscita::ClicSuUnElenco: return "clic su un elenco";
  }
  return "";
}

// The job order "Rossi.tsl" saved, with the windows/doors "Cucina" and
// "Bagno" of the type "Finestra 68" (two measures), numbered, and the
// supplier order module.
struct Commessa : PaginaProva<> {
  CartellaTemporanea cartella;
  DocumentiRegistrati documenti;
  ApritoreRegistrato apritore;
  Commessa() {
    // With its number, which the data panel shows then.
    modello().scriviImpostazione("usaNCommessa", "1");
    caricaPluginCampione(modello());
    tipoDiProva(modello(), "Finestra 68", 11, "finestra");
    ZendrelProva::installa(modello());
    for (const char* nome : {"Cucina", "Bagno"}) {
      commessa->aggiungiSerramento();
      commessa->serramenti.back()->nome = nome;
      commessa->serramenti.back()->impostaTipoInfisso(11);
      commessa->serramenti.back()->misure.at(0).valore = 1200;
      commessa->serramenti.back()->misure.at(1).valore = 1000;
    }
    commessa->committente = "Bologna";
    commessa->percorso = cartella / "Rossi.tsl";
    pagina->aggiornaTutto();
    clicca(pagina->azione(FinestraCliente::SALVA));
    EXPECT_TRUE(commessa->salvata);
    documenti.chiamate.clear();
  }
  // Everything the user can change on the page, each by its name.
  std::map<std::string, std::string> stato() const {
    std::map<std::string, std::string> v;
    for (size_t i = 0; i < commessa->serramenti.size(); ++i) {
      const classSerramento* s = commessa->serramenti[i];
      const std::string n = std::to_string(i) + ".";
      v[n + "nome"] = s->nome;
      v[n + "quantita"] = std::to_string(s->quantita);
      v[n + "spessore"] = floatToString(s->spessoreTelaio);
      for (size_t j = 0; j < s->misure.size(); ++j)
        v[n + "misura" + std::to_string(j)] = floatToString(s->misure[j].valore);
    }
    v["committente"] = commessa->committente;
    v["numero"] = commessa->numero;
    v["data"] = formattaData(commessa->dataFatturazione, false, true);
    return v;
  }
};

// The job order with the program's real message boxes, each answered with
// the key given; their texts as they came.
struct CommessaConMessaggio {
  Commessa t;
  DialoghiQtInstallati qt{t};
  std::vector<std::string> testi;
  RispostaAiDialoghi risposte;
  explicit CommessaConMessaggio(Qt::Key risposta) : risposte({conTasto(risposta, testi)}) {}
};

// A field of the page that refuses a value: where it is, the value refused,
// the key that answers its message, the correction and where the model
// keeps it.
struct CampoDellaPagina {
  const char* nome;
  std::function<QWidget*(Commessa&)> campo;
  QString rifiutato;
  Qt::Key risposta;
  QString corretto;
  const char* chiave;  // in Commessa::stato
  std::string valore;  // stored from the correction
};

QWidget* campoScheda(Commessa& t, const char* nome) {
  t.clicca(0);
  return t.scheda()->findChild<QWidget*>(nome);
}
QWidget* campoDati(Commessa& t, const char* nome) {
  t.clicca(-2);
  t.pagina->schedeDati->setCurrentIndex(0);
  QCoreApplication::processEvents();
  return t.pagina->findChild<QWidget*>(nome);
}

const std::vector<CampoDellaPagina>& campiDellaPagina() {
  static const std::vector<CampoDellaPagina> campi = {
      {"nome in uso", [](Commessa& t) { return campoScheda(t, "campoNome"); }, "Bagno", Qt::Key_Return,
       "Cucina grande", "0.nome", "Cucina grande"},
      {"nome con lettere non tenute, No", [](Commessa& t) { return campoScheda(t, "campoNome"); },
       QString::fromUtf16(u"Łódź"), Qt::Key_Escape, "Lodz", "0.nome", "Lodz"},
      {"quantita", [](Commessa& t) { return campoScheda(t, "campoQuantita"); }, "due", Qt::Key_Return, "2",
       "0.quantita", "2"},
      {"spessore telaio", [](Commessa& t) { return campoScheda(t, "campoSpessoreTelaio"); }, "68,5",
       Qt::Key_Return, "68.5", "0.spessore", "68.5"},
      {"misura 0", [](Commessa& t) { return campoScheda(t, "campoMisura0"); }, "1000,5", Qt::Key_Return,
       "1000.5", "0.misura0", "1000.5"},
      {"misura 1", [](Commessa& t) { return campoScheda(t, "campoMisura1"); }, "1200,5", Qt::Key_Return,
       "1200.5", "0.misura1", "1200.5"},
      {"data di fatturazione", [](Commessa& t) { return campoDati(t, "campoData"); }, "31/13/2020",
       Qt::Key_Return, "01/02/2021", "data", "01/02/2021"},
      {"numero con lettere non tenute, No", [](Commessa& t) { return campoDati(t, "campoNumero"); },
       QString::fromUtf16(u"Ł12"), Qt::Key_Escape, "L12", "numero", "L12"},
      {"committente, No", [](Commessa& t) { return campoDati(t, "campoCommittente"); },
       "Cliente " + QString::fromUtf16(u"Łódź"), Qt::Key_Escape, "Cliente Lodz", "committente", "Cliente Lodz"},
  };
  return campi;
}

// Another field in view on the same panel, else in the window, for the
// click that leaves the field.
QWidget* unAltroCampo(QWidget* campo) {
  for (QWidget* dove : {campo->parentWidget(), campo->window()})
    for (QWidget* altro : dove->findChildren<QWidget*>())
      if (altro != campo && (qobject_cast<QLineEdit*>(altro) || qobject_cast<QTextEdit*>(altro)) &&
          altro->isVisible() && altro->isEnabled())
        return altro;
  return nullptr;
}

}  // namespace

// Each field of the card and of the job order's data: the refused value,
// the field left by Tab, Shift+Tab or a click on another field, the message
// answered with a key; the keys are back in the field with its text
// selected, the correction typed replaces it, and Tab stores it there: that
// field holds it and nothing else changed.
TEST(TastiDopoIlRifiuto, LaCorrezioneVaNelCampoCheHaRifiutato) {
  for (const CampoDellaPagina& c : campiDellaPagina())
    for (const Uscita u : {Uscita::Tab, Uscita::IndietroTab, Uscita::ClicSuUnAltroCampo}) {
      SCOPED_TRACE(std::string(c.nome) + ", " + nomeUscita(u));
      CommessaConMessaggio m(c.risposta);
      Commessa& t = m.t;
      const std::vector<std::string>& testi = m.testi;
      QWidget* campo = c.campo(t);
      ASSERT_NE(campo, nullptr);
      std::map<std::string, std::string> atteso = t.stato();
      atteso[c.chiave] = c.valore;
      const std::string tenuto = t.stato()[c.chiave];
      sostituisci(campo, c.rifiutato);
      QWidget* altro = nullptr;
      switch (u) {
        case Uscita::Tab: tasto(t.finestra, Qt::Key_Tab); break;
        case Uscita::IndietroTab: tasto(t.finestra, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Uscita::ClicSuUnAltroCampo:
          altro = unAltroCampo(campo);
          ASSERT_NE(altro, nullptr);
          QTest::mouseClick(altro, Qt::LeftButton);
          break;
        case Uscita::ClicSuUnElenco: FAIL() << "not a way of this test";
      }
      ASSERT_EQ(testi.size(), 1u);
      EXPECT_EQ(t.stato()[c.chiave], tenuto);
      ASSERT_TRUE(aspettaChe([&] { return QApplication::focusWidget() == campo; }))
        << "keys in " << nomeDelFuoco();
      EXPECT_TRUE(tuttoSelezionato(campo)) << piattaforma::cp(piattaforma::testoScritto(campo));
      scriviAlFuoco(t.finestra, c.corretto);
      tasto(t.finestra, Qt::Key_Tab);
      EXPECT_EQ(t.stato(), atteso);
      EXPECT_EQ(testi.size(), 1u);
    }
}

// A refusal raised by a command: a button of the toolbar or a menu item
// (which take no keys: the command stores the field itself), or a button
// whose press took the keys. The command stops, the keys come back to the field for the
// correction, and the next click on the button does its job.
TEST(TastiDopoIlRifiuto, ComandoFermatoDalRifiuto) {
  auto clic = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
  const struct {
    const char* nome;
    std::function<QWidget*(Commessa&)> campo;
    QString rifiutato;
    std::function<void(Commessa&)> comando;
    std::function<bool(Commessa&)> fatto;
  } casi[] = {
      {"Duplica", [](Commessa& t) { return campoScheda(t, "campoQuantita"); }, "due",
       [&](Commessa& t) {
         clic(t.pagina->barraStrumenti->widgetForAction(t.pagina->azione(FinestraCliente::DUPLICA)));
       },
       [](Commessa& t) { return t.commessa->serramenti.size() == 3; }},
      {"Esci", [](Commessa& t) { return campoScheda(t, "campoNome"); }, "Bagno",
       [](Commessa& t) { t.finestra->findChild<QAction*>("voceMenu3")->trigger(); },
       [](Commessa& t) { return !t.finestra->isVisible(); }},
      {">", [](Commessa& t) { return campoScheda(t, "campoMisura0"); }, "1000,5",
       [&](Commessa& t) { clic(t.pagina->pulsanteEspandi); }, [](Commessa& t) { return t.pagina->listaEspansa; }},
      {"documento", [](Commessa& t) { return campoDati(t, "campoData"); }, "31/13/2020",
       [&](Commessa& t) { clic(t.pagina->pulsantiDocumenti.at(0)); },
       [](Commessa& t) { return !t.documenti.chiamate.empty(); }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    CommessaConMessaggio m(Qt::Key_Return);
    Commessa& t = m.t;
    const std::vector<std::string>& testi = m.testi;
    QWidget* campo = c.campo(t);
    sostituisci(campo, c.rifiutato);
    const auto prima = t.stato();
    c.comando(t);
    QCoreApplication::processEvents();
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_FALSE(c.fatto(t));
    ASSERT_TRUE(aspettaChe([&] { return QApplication::focusWidget() == campo; })) << "keys in " << nomeDelFuoco();
    EXPECT_TRUE(tuttoSelezionato(campo));
    EXPECT_EQ(t.stato(), prima);
    c.comando(t);
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.fatto(t));
    EXPECT_EQ(testi.size(), 1u);
  }
}

// A refusal raised by a click on a drop-down list ("Tipo di infisso",
// "Aggiungi:"): that press opens nothing, so the correction typed next goes
// into the field, not into a list left open; the next click opens the list.
TEST(TastiDopoIlRifiuto, ClicSuUnElencoNonLoApre) {
  for (const char* elenco : {"comboTipoInfisso", "comboAggiungi"}) {
    SCOPED_TRACE(elenco);
    CommessaConMessaggio m(Qt::Key_Return);
    Commessa& t = m.t;
    const std::vector<std::string>& testi = m.testi;
    QWidget* campo = campoScheda(t, "campoQuantita");
    sostituisci(campo, "due");
    auto* combo = t.finestra->findChild<QComboBox*>(elenco);
    ASSERT_NE(combo, nullptr);
    QTest::mouseClick(combo, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(testi.size(), 1u);
    ASSERT_TRUE(aspettaChe([&] { return QApplication::focusWidget() == campo; })) << "keys in " << nomeDelFuoco();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(combo->view()->isVisible());
    scriviAlFuoco(t.finestra, "3");
    tasto(t.finestra, Qt::Key_Tab);
    EXPECT_EQ(t.commessa->serramenti.at(0)->quantita, 3);
    combo = t.finestra->findChild<QComboBox*>(elenco);
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_TRUE(aspettaChe([&] { return combo->view()->isVisible(); }));
    if (QWidget* tendina = QApplication::activePopupWidget()) QTest::keyClick(tendina, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.commessa->serramenti.size(), 2u);
  }
}

// A field no longer shown gets nothing: its page hidden by a click on a tab,
// the card turned to another window/door by a click in the list.
TEST(TastiDopoIlRifiuto, CampoNonPiuMostratoNonRiprendeITasti) {
  {
    CommessaConMessaggio m(Qt::Key_Return);
    Commessa& t = m.t;
    const std::vector<std::string>& testi = m.testi;
    QWidget* campo = campoDati(t, "campoData");
    sostituisci(campo, "31/13/2020");
    QTabBar* barra = t.pagina->schedeDati->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(t.pagina->schedeDati->currentIndex(), 1);
    // The keys go nowhere hidden, now or later: the field's own events are
    // all handled by the time the window's are.
    QCoreApplication::processEvents();
    EXPECT_FALSE(campo->isVisible());
    EXPECT_NE(QApplication::focusWidget(), campo);
  }
  {
    CommessaConMessaggio m(Qt::Key_Return);
    Commessa& t = m.t;
    const std::vector<std::string>& testi = m.testi;
    sostituisci(campoScheda(t, "campoQuantita"), "due");
    t.clicca(1);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(t.pagina->selezione, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), t.pagina->alberoSerramenti);
    EXPECT_EQ(t.commessa->serramenti.at(0)->quantita, 1);
  }
}

namespace {

// The settings window with Zendrel's page, a field shown by its tab.
struct Impostazioni : ImpostazioniConZendrel {
  QWidget* campo(int scheda, const char* nome) {
    w->schedeImpostazioni->setCurrentIndex(scheda);
    QCoreApplication::processEvents();
    if (scheda == 0) return w->findChild<QWidget*>(nome);
    return w->pagineModuli.at(0)->pannello->findChild<QWidget*>(nome);
  }
};

}  // namespace

// The settings window and Zendrel's settings page: each field that refuses,
// the same steps; Save then writes the correction and nothing else.
TEST(TastiDopoIlRifiuto, ImpostazioniELoroPagineDeiModuli) {
  const struct {
    const char* nome;
    int scheda;
    QString rifiutato;
    Qt::Key risposta;
    QString corretto;
    const char* chiave;  // in impostazioni.itsl, or the file of a heading line
  } casi[] = {
      {"casellaIntestazione0", 0, QString::fromUtf16(u"Łódź"), Qt::Key_Escape, "Lodz", "intestazione0.txt"},
      {"campoTesto_LT", 1, "3,5", Qt::Key_Return, "4", nullptr},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Impostazioni s;
    QWidget* campo = s.campo(c.scheda, c.nome);
    ASSERT_NE(campo, nullptr);
    ASSERT_TRUE(campo->isVisible());
    std::map<std::string, std::string> atteso = s.nelFile();
    const std::string intestazione = leggiTuttoIlFile(s.m->dati("intestazione0.txt"));
    DialoghiQtInstallati qt(s);
    std::vector<std::string> testi;
    RispostaAiDialoghi risposte({conTasto(c.risposta, testi)});
    sostituisci(campo, c.rifiutato);
    tasto(s.w, Qt::Key_Tab);
    ASSERT_EQ(testi.size(), 1u);
    ASSERT_TRUE(aspettaChe([&] { return QApplication::focusWidget() == campo; }))
        << "keys in " << nomeDelFuoco();
    EXPECT_TRUE(tuttoSelezionato(campo));
    scriviAlFuoco(s.w, c.corretto);
    tasto(s.w, Qt::Key_Tab);
    QTest::mouseClick(s.w->bottoneSalva, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(s.finestra->finestraImpostazioni, nullptr);
    EXPECT_EQ(testi.size(), 1u);
    const bool intestato = c.chiave && std::string(c.chiave) == "intestazione0.txt";
    EXPECT_EQ(leggiTuttoIlFile(s.m->dati("intestazione0.txt")), intestato ? "Lodz" : intestazione);
    if (!c.chiave) {
      const CampoAnagrafica* lt = nullptr;
      for (const CampoAnagrafica& f : s.modello().campiModuli.at(0))
        if (f.nome == "LT") lt = &f;
      ASSERT_NE(lt, nullptr);
      EXPECT_EQ(lt->valori.at(0).at(0), piattaforma::cp(c.corretto));
    } else if (!intestato) {
      atteso[c.chiave] = piattaforma::cp(c.corretto);
    }
    EXPECT_EQ(s.nelFile(), atteso);
  }
}

namespace {

// Every control of the window, and whether it is shown.
std::vector<std::pair<QPointer<QWidget>, bool>> controlliDi(QWidget* finestra) {
  std::vector<std::pair<QPointer<QWidget>, bool>> controlli;
  for (QWidget* w : finestra->findChildren<QWidget*>()) controlli.emplace_back(w, w->isVisible());
  return controlli;
}

}  // namespace

// A field's store rebuilds nothing: every control of the window is still
// there and shown as before, so a click that took the keys from the field
// reaches the control the user pressed. Each text field of the card and of
// the job order's data, a value it takes typed and the field left.
TEST(TastiDopoIlRifiuto, UnCampoMemorizzatoNonRicostruisceNulla) {
  const struct {
    int serramento;  // whose card, or -2 the job order's data
    int schedaDati;
    const char* campo;
    const char* valore;
  } casi[] = {
      {0, 0, "campoNome", "Soggiorno"},       {0, 0, "campoQuantita", "4"},
      {0, 0, "campoSpessoreTelaio", "70"},    {0, 0, "campoMisura0", "1500"},
      {0, 0, "campoMisura1", "900"},          {-2, 0, "campoData", "01/02/2021"},
      {-2, 0, "campoCommittente", "Modena"},  {-2, 1, "campoScatoleOrdinate0", "3"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.campo);
    Commessa t;
    t.clicca(c.serramento);
    if (c.serramento == -2) {
      t.pagina->schedeDati->setCurrentIndex(c.schedaDati);
      QCoreApplication::processEvents();
    }
    QWidget* campo = t.finestra->findChild<QWidget*>(c.campo);
    ASSERT_NE(campo, nullptr);
    ASSERT_TRUE(campo->isVisible());
    const auto prima = t.stato();
    const std::vector<int> scatole = t.commessa->scatoleOrdinate;
    const auto controlli = controlliDi(t.finestra);
    Commessa::scrivi(campo, c.valore);
    t.pagina->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The value was stored: the store ran.
    EXPECT_TRUE(t.stato() != prima || t.commessa->scatoleOrdinate != scatole);
    EXPECT_TRUE(t.dialoghi.domande.empty());
    for (const auto& [controllo, mostrato] : controlli) {
      ASSERT_TRUE(controllo) << "a control was taken out";
      EXPECT_EQ(controllo->isVisible(), mostrato) << controllo->objectName().toStdString();
    }
  }
}

// Through the X server, as the user's hand: the refused value typed, the
// field left by Tab, Shift+Tab, a click on another field or on a drop-down
// list (which does not open), the real message answered with Enter; the
// correction typed next, then Tab, goes into the field that refused, and
// nothing else changes.
TEST(TastiDopoIlRifiuto, CorrezioneConLaManoSottoX) {
  MANO_X_O_SALTA();
  const struct {
    const char* campo;
    QString rifiutato, corretto;
    const char* chiave;
    std::string valore;
    Uscita uscita;
  } casi[] = {
      {"campoMisura0", "1000,5", "1000.5", "0.misura0", "1000.5", Uscita::Tab},
      {"campoMisura0", "1000,5", "1000.5", "0.misura0", "1000.5", Uscita::IndietroTab},
      {"campoMisura1", "1200,5", "1200.5", "0.misura1", "1200.5", Uscita::ClicSuUnAltroCampo},
      {"campoQuantita", "due", "2", "0.quantita", "2", Uscita::Tab},
      {"campoQuantita", "due", "2", "0.quantita", "2", Uscita::ClicSuUnElenco},
      {"campoData", "31/13/2020", "01/02/2021", "data", "01/02/2021", Uscita::Tab},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.campo) + ", " + nomeUscita(c.uscita));
    ManoX mano;
    Commessa t;
    DialoghiQtInstallati qt(t);
    std::vector<std::string> testi;
    RispostaAiDialoghi risposte({[&](QWidget* d) {
      if (auto* box = qobject_cast<QMessageBox*>(d)) testi.push_back(piattaforma::cp(box->text()));
      ASSERT_TRUE(mano.davanti(d));
      EXPECT_TRUE(mano.tasto(Qt::Key_Return));
    }});
    QWidget* campo = std::string(c.campo) == "campoData" ? campoDati(t, c.campo) : campoScheda(t, c.campo);
    ASSERT_NE(campo, nullptr);
    std::map<std::string, std::string> atteso = t.stato();
    atteso[c.chiave] = c.valore;
    ASSERT_TRUE(mano.davanti(t.finestra));
    ASSERT_TRUE(mano.sostituisci(campo, c.rifiutato));
    switch (c.uscita) {
      case Uscita::Tab: ASSERT_TRUE(mano.tasto(Qt::Key_Tab)); break;
      case Uscita::IndietroTab: ASSERT_TRUE(mano.tasto(Qt::Key_Tab, Qt::ShiftModifier)); break;
      case Uscita::ClicSuUnAltroCampo: ASSERT_TRUE(mano.clic(unAltroCampo(campo))); break;
      case Uscita::ClicSuUnElenco: ASSERT_TRUE(mano.clic(t.scheda()->comboTipoInfisso)); break;
    }
    ASSERT_TRUE(ManoX::aspetta([&] { return testi.size() == 1 && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(ManoX::aspetta([&] { return QApplication::focusWidget() == campo && t.finestra->isActiveWindow(); }))
        << "keys in " << nomeDelFuoco();
    EXPECT_TRUE(tuttoSelezionato(campo));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(mano.scrivi(c.corretto));
    ASSERT_TRUE(mano.tasto(Qt::Key_Tab));
    EXPECT_TRUE(ManoX::aspetta([&] { return t.stato() == atteso; }));
    EXPECT_EQ(t.stato(), atteso);
    EXPECT_EQ(testi.size(), 1u);
  }
}
