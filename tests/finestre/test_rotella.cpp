// The mouse wheel over a drop-down list, a spin box, a slider or the tabs of
// a tab sheet: the control turns only once the user has given it the focus
// (a click, Tab). Over a
// control without the focus the wheel goes on to what holds it, changes
// nothing stored, asks nothing and leaves the keys where they were.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QAbstractItemView>
#include <functional>
#include <memory>
#include <set>

#include "common/funzioniTesto.h"
#include "finestre/ambienteImpostazioni.h"
#include "finestre/attesa.h"
#include "finestre/manoX.h"
#include "finestre/paginaProva.h"
#include "finestre/rotellaProva.h"
#include "finestre/zendrelProva.h"
#include "fixtures/classInfisso.h"
#include "platform/gui/rotella.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"

namespace {

// A control whose value the wheel turns, as a user sees one.
bool giraConLaRotella(const QWidget* w) {
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QSlider*>(w) || qobject_cast<const QTabBar*>(w);
}

// A control of a window by its name; the tabs of a tab sheet by the sheet's.
QWidget* controlloDi(QWidget* finestra, const std::string& nome) {
  auto* w = finestra->findChild<QWidget*>(QString::fromStdString(nome));
  if (auto* schede = qobject_cast<QTabWidget*>(w)) return schede->tabBar();
  return w;
}
std::string nomeDi(const QWidget* controllo) {
  const QWidget* w = qobject_cast<const QTabBar*>(controllo) ? controllo->parentWidget() : controllo;
  return w->objectName().toStdString();
}

// The value a control shows.
int valoreDi(const QWidget* w) {
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentIndex();
  if (auto* s = qobject_cast<const QSpinBox*>(w)) return s->value();
  if (auto* d = qobject_cast<const QDoubleSpinBox*>(w)) return static_cast<int>(d->value() * 10);
  if (auto* b = qobject_cast<const QTabBar*>(w)) return b->currentIndex();
  return qobject_cast<const QSlider*>(w)->value();
}

// How the user gives a control the focus.
enum class Fuoco { Clic, Tab };

// Tab from the control before it in the keyboard order; Shift+Tab from the
// one after it when the one before takes Tab as a letter.
void tabVerso(QWidget* controllo) {
  // As Qt's own Tab: a widget that hands its focus on (a tab sheet to its
  // tabs) is passed over.
  auto raggiungibile = [controllo](QWidget* w) {
    return w->window() == controllo->window() && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
  };
  auto prendeIlTab = [](QWidget* w) {
    auto* ricco = qobject_cast<QTextEdit*>(w);
    auto* semplice = qobject_cast<QPlainTextEdit*>(w);
    return (ricco && !ricco->tabChangesFocus()) || (semplice && !semplice->tabChangesFocus());
  };
  QWidget* prima = controllo->previousInFocusChain();
  while (prima != controllo && !raggiungibile(prima)) prima = prima->previousInFocusChain();
  if (prima != controllo && !prendeIlTab(prima)) {
    prima->setFocus(Qt::TabFocusReason);
    QTest::keyClick(prima, Qt::Key_Tab);
  } else {
    QWidget* dopo = controllo->nextInFocusChain();
    while (dopo != controllo && !raggiungibile(dopo)) dopo = dopo->nextInFocusChain();
    if (dopo == controllo) ADD_FAILURE() << "nessun controllo da cui arrivare con Tab";
    dopo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dopo, Qt::Key_Backtab, Qt::ShiftModifier);
  }
  QCoreApplication::processEvents();
}

void daiIlFuoco(QWidget* controllo, Fuoco modo) {
  if (modo == Fuoco::Clic)
    clicSu(controllo);
  else
    tabVerso(controllo);
}

// A window as the user has it in front of him, the keys in one of its
// fields (or buttons).
struct Scena {
  virtual ~Scena() = default;
  virtual QWidget* finestra() = 0;
  // All that the window holds for its files, and the tabs shown, as one text.
  virtual std::string stato() = 0;
  virtual DialoghiScriptati& dialoghi() = 0;
  QWidget* campo = nullptr;
};

std::string valoriDi(const CampoAnagrafica& c) {
  std::string s = c.nome + "=";
  for (size_t r = 0; r < c.valori.size(); ++r) s += (r ? "|" : "") + (c.valori[r].empty() ? "" : c.valori[r][0]);
  return s;
}

// The main window on the cover page or on the job-order page: a job order
// with nothing to save and two windows/doors "Cucina" and "Bagno" of the type
// "Finestra 68" ("Porta 68" offered too) and the supplier order module.
struct ScenaPagina : Scena {
  enum Vista { Copertina, Dati, Ordine, Scheda };
  PaginaProva<> t;

  explicit ScenaPagina(Vista vista) {
    caricaPluginCampione(t.modello());
    tipoDiProva(t.modello(), "Finestra 68", 11, "finestra");
    tipoDiProva(t.modello(), "Porta 68", 12, "porta");
    ZendrelProva::installa(t.modello());
    for (const char* nome : {"Cucina", "Bagno"}) {
      t.commessa->aggiungiSerramento();
      t.commessa->serramenti.back()->nome = nome;
      t.commessa->serramenti.back()->impostaTipoInfisso(11);
    }
    t.commessa->aggiornaPropostaOrdine();
    t.commessa->committente = "Bologna";
    t.commessa->salvata = true;
    t.pagina->aggiornaTutto();
    switch (vista) {
      case Copertina:
        t.finestra->mostraScheda(0);
        campo = t.finestra->findChild<QWidget*>("pulsanteNuovaCommessa");
        break;
      case Dati: campo = t.trova<QWidget>("campoCommittente"); break;
      case Ordine:
        t.pagina->schedeDati->setCurrentIndex(1);
        campo = t.trova<QWidget>("campoScatoleOrdinate0");
        break;
      case Scheda:
        t.clicca(0);
        campo = t.trova<QWidget>("campoNome");
        break;
    }
    QCoreApplication::processEvents();
  }
  QWidget* finestra() override { return t.finestra; }
  std::string stato() override {
    std::string s = "scheda=" + intToString(t.finestra->schede->currentIndex()) +
                    "; dati=" + intToString(t.pagina->schedeDati->currentIndex()) + "; ";
    s += t.commessa->salvata ? "salvata" : "da salvare";
    for (classSerramento* x : t.commessa->serramenti)
      s += "; " + x->nome + ": " + (x->tipoInfisso ? x->tipoInfisso->nome : "-") + " x" + intToString(x->quantita);
    s += "; " + t.commessa->committente;
    for (int n : t.commessa->scatoleOrdinate) s += "; " + intToString(n);
    return s;
  }
  DialoghiScriptati& dialoghi() override { return t.dialoghi; }
};

// The settings window on one of its tabs, the module pages filled.
struct ScenaImpostazioni : Scena {
  ImpostazioniProva p;
  Finestraimpostazioni* w = nullptr;

  // The test module with fields of every kind: a list chosen, so that its
  // per-list fields can be used.
  static std::unique_ptr<Scena> moduloDiProva() {
    auto s = std::make_unique<ScenaImpostazioni>(modelloConDatiSpediti());
    s->p.caricaModuli({"campi_a_tutti"}, {"Standard", "Alluminio", "Lamellare", "Antico", "Sagomato"});
    s->apri(1);
    auto* lista = s->pagina()->pannello->findChild<QComboBox*>("comboLista");
    lista->setFocus(Qt::TabFocusReason);
    for (int passi = lista->count(); passi > 0 && lista->currentIndex() < 1; --passi)
      QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentIndex(), 1);
    s->campo = s->pagina()->pannello->findChild<QWidget*>("campoTesto_LT");
    return s;
  }
  // The supplier order module as it is shipped.
  static std::unique_ptr<Scena> zendrel() {
    auto s = std::make_unique<ScenaImpostazioni>(modelloConZendrel());
    s->apri(1);
    s->campo = s->pagina()->pannello->findChild<QWidget*>("campoTesto_LT");
    return s;
  }
  static std::unique_ptr<Scena> generale() {
    auto s = std::make_unique<ScenaImpostazioni>(modelloConDatiSpediti());
    s->apri(0);
    s->campo = s->w->findChild<QWidget*>("casellaIntestazione0");
    return s;
  }

  explicit ScenaImpostazioni(std::unique_ptr<ModelloProva> m) : p(std::move(m)) {}
  void apri(int scheda) {
    w = p.apri();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    w->schedeImpostazioni->setCurrentIndex(scheda);
    QCoreApplication::processEvents();
  }
  FinestraImpostazioniModuloAggiuntivo* pagina() { return w->pagineModuli.at(0); }
  QWidget* finestra() override { return w; }
  std::string stato() override {
    std::string s = "scheda=" + intToString(w->schedeImpostazioni->currentIndex()) + "; ";
    for (auto* pagina : w->pagineModuli) {
      if (!pagina) continue;
      s += "lista=" + intToString(pagina->comboLista->currentIndex());
      for (const CampoAnagrafica& c : pagina->campi) s += "; " + valoriDi(c);
    }
    for (const classImpostazione& i : w->impostazioniInSospeso) s += "; " + i.nome + "=" + i.valore;
    return s;
  }
  DialoghiScriptati& dialoghi() override { return p.dialoghi; }
};

// A list or spin box of a window, or its tabs: the notches that turn it
// (where it can turn), what the window holds before and what it holds once
// turned; whether a click gives it the focus (tabs take it from Tab only);
// whether its choice runs a command, which the wheel never runs: the
// notches go on to what holds it, the focus given or not.
struct Elenco {
  const char* nome;
  int scatti;
  std::string prima, dopo;
  bool clic = true;
  bool comando = false;
};

struct Finestra {
  const char* nome;
  std::function<std::unique_ptr<Scena>()> crea;
  // Every list, spin box and tab sheet the user can point at there.
  std::vector<Elenco> elenchi;
};

std::function<std::unique_ptr<Scena>()> pagina(ScenaPagina::Vista v) {
  return [v] { return std::make_unique<ScenaPagina>(v); };
}

// "Aggiungi:" adds a window/door only by a choice in its open list.
const Elenco kAggiungi = {"comboAggiungi", -1, "salvata; Cucina: Finestra 68 x1; Bagno: Finestra 68 x1; Bologna",
                          "salvata; Cucina: Finestra 68 x1; Bagno: Finestra 68 x1; Bologna", true, true};
// The main window's tabs, on the job-order page.
const Elenco kSchede = {"schede", 1, "scheda=1;", "scheda=0;", false};
// The settings window's tabs, on a module's page.
const Elenco kSchedeImpostazioni = {"schedeImpostazioni", 1, "scheda=1;", "scheda=0;", false};

const std::vector<Finestra>& finestre() {
  static const std::vector<Finestra> tutte = {
      {"copertina", pagina(ScenaPagina::Copertina), {{"schede", -1, "scheda=0;", "scheda=1;", false}}},
      {"dati della commessa",
       pagina(ScenaPagina::Dati),
       {kSchede, kAggiungi, {"schedeDati", -1, "dati=0;", "dati=1;", false}}},
      {"ordine della commessa",
       pagina(ScenaPagina::Ordine),
       {kSchede, kAggiungi, {"schedeDati", 1, "dati=1;", "dati=0;", false}}},
      {"scheda del serramento",
       pagina(ScenaPagina::Scheda),
       {kSchede, kAggiungi, {"comboTipoInfisso", -1, "salvata; Cucina: Finestra 68", "da salvare; Cucina: Porta 68"}}},
      // Without modules the window has one tab only.
      {"impostazioni, scheda generale", ScenaImpostazioni::generale, {}},
      {"impostazioni, pagina di un modulo",
       ScenaImpostazioni::moduloDiProva,
       {kSchedeImpostazioni,
        {"comboLista", -1, "lista=1;", "lista=2;"},
        {"combo_FI", -1, "FI=false|false|false|false|false", "FI=false|laccata|false|false|false"},
        {"combo_QL", -1, "QL=1;", "QL=assente;"}}},
      {"impostazioni, pagina di Zendrel",
       ScenaImpostazioni::zendrel,
       {kSchedeImpostazioni, {"combo_QL", 1, "QL=presente", "QL=assente"}}},
  };
  return tutte;
}

// The controls of a window that the wheel could turn and the user can point
// at: shown, enabled, with room on the screen (tabs: more than one).
std::set<std::string> elenchiVisibili(QWidget* finestra) {
  std::set<std::string> nomi;
  for (QWidget* w : finestra->findChildren<QWidget*>()) {
    const auto* schede = qobject_cast<const QTabBar*>(w);
    if (giraConLaRotella(w) && w->isVisible() && w->isEnabled() && !w->rect().isEmpty() &&
        (!schede || schede->count() > 1))
      nomi.insert(nomeDi(w));
  }
  return nomi;
}

// One list of a window, the keys in a field of the window: the wheel over
// the list changes nothing, asks nothing, leaves the keys in the field and
// reaches what holds the list; so also once the window has handed the list
// the keys. Given the focus by the user, the list turns with the wheel and
// the window holds the new choice.
void provaElenco(const Finestra& f, const Elenco& e, Fuoco modo) {
  std::unique_ptr<Scena> s = f.crea();
  QPointer<QWidget> elenco = controlloDi(s->finestra(), e.nome);
  ASSERT_FALSE(elenco.isNull());
  ASSERT_TRUE(elenco->isVisible());
  ASSERT_NE(s->campo, nullptr);
  s->campo->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), s->campo);
  const std::string prima = s->stato();
  EXPECT_NE(prima.find(e.prima), std::string::npos) << prima;
  const int valore = valoreDi(elenco);

  ContaRotella contenitore(elenco->parentWidget());
  for (int volta = 0; volta < 2; ++volta) rotellaSopra(elenco, e.scatti);
  ASSERT_FALSE(elenco.isNull());
  EXPECT_EQ(valoreDi(elenco), valore);
  EXPECT_EQ(s->stato(), prima);
  EXPECT_EQ(QApplication::focusWidget(), s->campo);
  EXPECT_TRUE(s->dialoghi().domande.empty());
  EXPECT_EQ(contenitore.volte, 2);

  // The window hands the list the keys as it comes up (its first control in
  // the keyboard order gets them): the user has not chosen it.
  elenco->setFocus(Qt::ActiveWindowFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), elenco.data());
  rotellaSopra(elenco, e.scatti);
  EXPECT_EQ(valoreDi(elenco), valore);
  EXPECT_EQ(s->stato(), prima);
  EXPECT_TRUE(s->dialoghi().domande.empty());
  EXPECT_EQ(contenitore.volte, 3);

  daiIlFuoco(elenco, modo);
  ASSERT_EQ(QApplication::focusWidget(), elenco.data());
  EXPECT_EQ(s->stato(), prima);
  rotellaSopra(elenco, e.scatti);
  const std::string dopo = s->stato();
  EXPECT_NE(dopo.find(e.dopo), std::string::npos) << dopo;
  EXPECT_EQ(contenitore.volte, e.comando ? 4 : 3);
  EXPECT_TRUE(s->dialoghi().domande.empty());
}

}  // namespace

// Every window the user works in: the lists and spin boxes it shows are
// those of the table (a control added to a window joins the table).
TEST(Rotella, OgniElencoDelleFinestreEInTabella) {
  for (const Finestra& f : finestre()) {
    SCOPED_TRACE(f.nome);
    std::unique_ptr<Scena> s = f.crea();
    std::set<std::string> attesi;
    for (const Elenco& e : f.elenchi) attesi.insert(e.nome);
    EXPECT_EQ(elenchiVisibili(s->finestra()), attesi);
  }
}

// Every list and tab sheet of every window, given the focus with a click or
// with Tab.
TEST(Rotella, ElencoSenzaFuocoNonCambiaNulla) {
  for (const Finestra& f : finestre())
    for (const Elenco& e : f.elenchi)
      for (const Fuoco modo : {Fuoco::Clic, Fuoco::Tab}) {
        if (modo == Fuoco::Clic && !e.clic) continue;
        SCOPED_TRACE(std::string(f.nome) + ", " + e.nome + (modo == Fuoco::Clic ? ", clic" : ", Tab"));
        provaElenco(f, e, modo);
      }
}

// Inside a scroll area, the wheel over a list, a spin box, a slider or tabs
// without the focus scrolls the area; with the focus the control turns and
// the area stays where it is.
TEST(Rotella, SenzaFuocoScorreLAreaCheContieneIlControllo) {
  applicazioneQt();
  piattaforma::rotellaSoloConIlFuoco();
  const struct {
    const char* tipo;
    std::function<QWidget*(QWidget*)> crea;
    bool clic = true;
  } casi[] = {
      {"QComboBox",
       [](QWidget* p) {
         auto* c = new QComboBox(p);
         c->addItems({"uno", "due", "tre"});
         return c;
       }},
      {"QSpinBox",
       [](QWidget* p) {
         auto* s = new QSpinBox(p);
         s->setValue(5);
         return s;
       }},
      {"QDoubleSpinBox",
       [](QWidget* p) {
         auto* s = new QDoubleSpinBox(p);
         s->setValue(5);
         return s;
       }},
      {"QSlider",
       [](QWidget* p) {
         auto* s = new QSlider(Qt::Horizontal, p);
         s->setValue(50);
         return s;
       }},
      {"QTabBar",
       [](QWidget* p) {
         auto* b = new QTabBar(p);
         for (const char* t : {"uno", "due", "tre"}) b->addTab(t);
         return b;
       },
       false},
  };
  for (const auto& c : casi) {
    for (const Fuoco modo : {Fuoco::Clic, Fuoco::Tab}) {
      if (modo == Fuoco::Clic && !c.clic) continue;
      SCOPED_TRACE(std::string(c.tipo) + (modo == Fuoco::Clic ? ", clic" : ", Tab"));
      QScrollArea area;
      auto* contenuto = new QWidget;
      contenuto->resize(300, 3000);
      auto* campo = new QLineEdit(contenuto);
      campo->setGeometry(10, 10, 200, 20);
      QWidget* controllo = c.crea(contenuto);
      controllo->setGeometry(10, 60, 200, 24);
      area.setWidget(contenuto);
      area.resize(320, 200);
      area.show();
      area.activateWindow();
      QApplication::setActiveWindow(&area);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
      campo->setFocus(Qt::TabFocusReason);
      const int valore = valoreDi(controllo);
      QScrollBar* barra = area.verticalScrollBar();
      ASSERT_EQ(barra->value(), 0);

      rotellaSopra(controllo, -1);
      EXPECT_EQ(valoreDi(controllo), valore);
      EXPECT_GT(barra->value(), 0);
      EXPECT_EQ(QApplication::focusWidget(), campo);

      barra->setValue(0);
      daiIlFuoco(controllo, modo);
      ASSERT_EQ(QApplication::focusWidget(), controllo);
      // A click on a slider may move it by itself.
      const int preso = valoreDi(controllo);
      rotellaSopra(controllo, -1);
      EXPECT_NE(valoreDi(controllo), preso);
      EXPECT_EQ(barra->value(), 0);
    }
  }
}

namespace {

// A choice made with the mouse: a click opens the list, a click on the entry
// chooses it.
void scegliColMouse(QComboBox* elenco, const QString& voce) {
  clicSu(elenco, false);
  QAbstractItemView* vista = elenco->view();
  ASSERT_TRUE(vista->isVisible());
  const int riga = elenco->findText(voce);
  ASSERT_GE(riga, 0);
  const QModelIndex indice = vista->model()->index(riga, 0);
  // The list takes no release as a choice for a double-click's time after
  // the click that opened it: a click on the entry that finds the list
  // still open is given again, until the list closes on the choice.
  // The choice may rebuild the panel the list lies on, list and all.
  const QRect riquadro = vista->visualRect(indice);
  const QPointer<QAbstractItemView> aperta = vista;
  EXPECT_TRUE(aspettaChe([&] {
    if (aperta && aperta->isVisible()) QTest::mouseClick(aperta->viewport(), Qt::LeftButton, {}, riquadro.center());
    return !aperta || !aperta->isVisible();
  })) << "the list never took the click on " << voce.toStdString();
  QCoreApplication::processEvents();
}

// The card on the page, a control of the card by name.
template <class W>
W* nellaScheda(ScenaPagina& s, const char* nome) {
  return s.t.scheda()->findChild<W*>(nome);
}

// Another window comes up and takes the keys; closed, the main window has
// them again.
void altraFinestraEIndietro(ScenaPagina& s) {
  QWidget altra;
  altra.resize(200, 100);
  altra.show();
  altra.activateWindow();
  QApplication::setActiveWindow(&altra);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
  altra.close();
  s.t.finestra->activateWindow();
  QApplication::setActiveWindow(s.t.finestra);
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.t.finestra));
}

// A window/door added with "Aggiungi:", named "Sala" and given the type
// "Porta 68", all with the mouse.
void aggiuntoNominatoETipo(ScenaPagina& s) {
  scegliColMouse(s.t.pagina->comboAggiungi, piattaforma::qs(s.t.tr("COMM_SERRAMENTO")));
  ASSERT_EQ(s.t.commessa->serramenti.size(), 3u);
  auto* nome = nellaScheda<QLineEdit>(s, "campoNome");
  QTest::mouseClick(nome, Qt::LeftButton);
  QTest::keySequence(nome, QKeySequence::SelectAll);
  QTest::keyClicks(nome, "Sala");
  scegliColMouse(nellaScheda<QComboBox>(s, "comboTipoInfisso"), "Porta 68");
  ASSERT_EQ(s.t.commessa->serramenti[2]->nome, "Sala");
}

// The keys handed to a control by Qt or by the program, never by the user's
// own click or key on it.
struct Passaggio {
  const char* nome;
  ScenaPagina::Vista vista;
  std::function<void(ScenaPagina&)> passi;
};

const std::vector<Passaggio>& passaggi() {
  static const std::vector<Passaggio> tutti = {
      // A window/door added with "Aggiungi:", named, given its type: the
      // card is rebuilt and the keys come back to its type list.
      {"scheda ricostruita dopo una scelta col mouse", ScenaPagina::Dati,
       aggiuntoNominatoETipo},
      // The type chosen with the keys: the card is rebuilt under them.
      {"scheda ricostruita dopo una scelta coi tasti", ScenaPagina::Scheda,
       [](ScenaPagina& s) {
         auto* tipo = nellaScheda<QComboBox>(s, "comboTipoInfisso");
         clicSu(tipo);
         QTest::keyClick(tipo, Qt::Key_Down);
         QCoreApplication::processEvents();
         ASSERT_EQ(s.t.commessa->serramenti[0]->tipoInfisso->nome, "Porta 68");
       }},
      // The job-order page hidden by the program (the cover page shown)
      // while the card's type list, clicked by the user, had the keys.
      {"pagina nascosta", ScenaPagina::Scheda,
       [](ScenaPagina& s) {
         clicSu(nellaScheda<QComboBox>(s, "comboTipoInfisso"));
         s.t.finestra->mostraScheda(0);
         QCoreApplication::processEvents();
       }},
      // A list the program gave the keys, then a pop-up menu closed over it.
      {"menu chiuso", ScenaPagina::Scheda,
       [](ScenaPagina& s) {
         nellaScheda<QComboBox>(s, "comboTipoInfisso")->setFocus(Qt::OtherFocusReason);
         QMenu menu(s.t.finestra);
         menu.addAction("Voce");
         menu.popup(s.t.finestra->mapToGlobal(QPoint(200, 200)));
         QCoreApplication::processEvents();
         ASSERT_EQ(QApplication::activePopupWidget(), &menu);
         QTest::keyClick(&menu, Qt::Key_Escape);
         QCoreApplication::processEvents();
       }},
      // A list the program gave the keys, then another window and back.
      {"finestra riattivata", ScenaPagina::Scheda,
       [](ScenaPagina& s) {
         nellaScheda<QComboBox>(s, "comboTipoInfisso")->setFocus(Qt::OtherFocusReason);
         altraFinestraEIndietro(s);
       }},
      // Tab pressed in a field as another window came up, its release lost
      // there; back in the window, the program hides the page and Qt hands
      // the keys on with the reason of Tab.
      {"Tab rilasciato altrove", ScenaPagina::Scheda,
       [](ScenaPagina& s) {
         QTest::keyPress(nellaScheda<QLineEdit>(s, "campoNome"), Qt::Key_Tab);
         QCoreApplication::processEvents();
         altraFinestraEIndietro(s);
         s.t.finestra->mostraScheda(0);
         QCoreApplication::processEvents();
       }},
  };
  return tutti;
}

// Two notches each way over a control, whichever way it could turn: the
// control shows what it showed, the window holds what it held (windows/doors
// among it) and asks nothing.
void dueScattiPerVersoNonCambianoNulla(ScenaPagina& s, QWidget* elenco) {
  const std::string prima = s.stato();
  const int valore = valoreDi(elenco);
  const QPointer<QWidget> controllo = elenco;
  for (const int scatto : {-1, -1, 1, 1}) {
    rotellaSopra(controllo, scatto);
    ASSERT_FALSE(controllo.isNull());
    EXPECT_EQ(valoreDi(controllo), valore);
    EXPECT_EQ(s.stato(), prima);
  }
  EXPECT_TRUE(s.dialoghi().domande.empty());
}

}  // namespace

// Each way the keys reach a list, a spin box or tabs without the user's own
// click or key on them: the control that has them then lets two notches go
// by, and nothing stored or shown changes.
TEST(Rotella, FuocoPassatoDaQtODalProgrammaNonConta) {
  for (const Passaggio& p : passaggi()) {
    SCOPED_TRACE(p.nome);
    ScenaPagina s(p.vista);
    p.passi(s);
    if (::testing::Test::HasFatalFailure()) return;
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    ASSERT_TRUE(giraConLaRotella(fuoco)) << fuoco->metaObject()->className() << " " << fuoco->objectName().toStdString();
    SCOPED_TRACE(nomeDi(fuoco));
    dueScattiPerVersoNonCambianoNulla(s, fuoco);
  }
}

namespace {

// The ways the keys reach "Aggiungi:" (or pass it by) before the wheel.
const std::vector<Passaggio>& versoAggiungi() {
  static const std::vector<Passaggio> tutti = {
      {"clic ed Esc", ScenaPagina::Dati, [](ScenaPagina& s) { clicSu(s.t.pagina->comboAggiungi); }},
      {"Tab", ScenaPagina::Dati, [](ScenaPagina& s) { tabVerso(s.t.pagina->comboAggiungi); }},
      // Added by a choice in the open list: the keys come back to it.
      {"aggiunto", ScenaPagina::Dati,
       [](ScenaPagina& s) {
         scegliColMouse(s.t.pagina->comboAggiungi, piattaforma::qs(s.t.tr("COMM_SERRAMENTO")));
         ASSERT_EQ(s.t.commessa->serramenti.size(), 3u);
         EXPECT_EQ(QApplication::focusWidget(), s.t.pagina->comboAggiungi);
       }},
      {"aggiunto, nominato e col suo tipo", ScenaPagina::Dati,
       aggiuntoNominatoETipo},
  };
  return tutti;
}

}  // namespace

// "Aggiungi:" runs a command: the wheel over it adds nothing, whichever way
// the keys came, nor does a key on its closed box (some open the list); a
// click on an entry of the open list adds, and so does Enter there.
TEST(Rotella, AggiungiSoloDallaListaAperta) {
  for (const Passaggio& p : versoAggiungi()) {
    SCOPED_TRACE(p.nome);
    ScenaPagina s(p.vista);
    p.passi(s);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(s.t.pagina->comboAggiungi->currentIndex(), 0);
    dueScattiPerVersoNonCambianoNulla(s, s.t.pagina->comboAggiungi);
  }

  ScenaPagina s(ScenaPagina::Dati);
  QComboBox* aggiungi = s.t.pagina->comboAggiungi;
  const std::string prima = s.stato();
  const struct {
    const char* nome;
    int tasto;
    Qt::KeyboardModifiers modificatori;
    bool apre;
  } tasti[] = {
      {"Giù", Qt::Key_Down, Qt::NoModifier, true},       {"Alt+Giù", Qt::Key_Down, Qt::AltModifier, true},
      {"F4", Qt::Key_F4, Qt::NoModifier, true},          {"Spazio", Qt::Key_Space, Qt::NoModifier, true},
      {"Alt+Su", Qt::Key_Up, Qt::AltModifier, true},
      {"Su", Qt::Key_Up, Qt::NoModifier, false},         {"Pagina giù", Qt::Key_PageDown, Qt::NoModifier, false},
      {"Pagina su", Qt::Key_PageUp, Qt::NoModifier, false}, {"Fine", Qt::Key_End, Qt::NoModifier, false},
      {"Inizio", Qt::Key_Home, Qt::NoModifier, false},   {"Destra", Qt::Key_Right, Qt::NoModifier, false},
      {"Sinistra", Qt::Key_Left, Qt::NoModifier, false}, {"S", Qt::Key_S, Qt::ShiftModifier, false},
      {"s", Qt::Key_S, Qt::NoModifier, false},
  };
  for (const auto& t : tasti) {
    SCOPED_TRACE(t.nome);
    // From the entry beside the one that adds, and from the one that adds.
    for (const int da : {0, 1}) {
      aggiungi->setCurrentIndex(da);
      aggiungi->setFocus(Qt::TabFocusReason);
      QTest::keyClick(aggiungi, static_cast<Qt::Key>(t.tasto), t.modificatori);
      QCoreApplication::processEvents();
      EXPECT_EQ(aggiungi->view()->isVisible(), t.apre);
      if (QWidget* tendina = QApplication::activePopupWidget()) {
        QTest::keyClick(tendina, Qt::Key_Escape);
        QCoreApplication::processEvents();
      }
      aggiungi->setCurrentIndex(0);
      EXPECT_EQ(s.stato(), prima);
    }
  }

  // A click on the entry of the open list adds one; so does Enter on the
  // entry highlighted there.
  scegliColMouse(aggiungi, piattaforma::qs(s.t.tr("COMM_SERRAMENTO")));
  ASSERT_EQ(s.t.commessa->serramenti.size(), 3u);
  EXPECT_EQ(s.t.commessa->serramenti[2]->nome, "Serramento1");
  aggiungi = s.t.pagina->comboAggiungi;
  EXPECT_EQ(aggiungi->currentIndex(), 0);
  clicSu(aggiungi, false);
  QAbstractItemView* vista = aggiungi->view();
  ASSERT_TRUE(vista->isVisible());
  QTest::keyClick(vista, Qt::Key_Down);
  QTest::keyClick(vista, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(s.t.commessa->serramenti.size(), 4u);
}

// A type chosen in the card rebuilds it: the keys come back to "Tipo di
// infisso" of the new card, so Tab goes on within the card. The program put
// them there: the wheel over it turns nothing until the user's next click.
TEST(Rotella, TipoSceltoRiportaITastiSulTipo) {
  const struct {
    const char* nome;
    std::function<void(QComboBox*)> scegli;
  } modi[] = {
      {"Giù", [](QComboBox* tipo) {
         clicSu(tipo);
         QTest::keyClick(tipo, Qt::Key_Down);
         QCoreApplication::processEvents();
       }},
      {"mouse", [](QComboBox* tipo) { scegliColMouse(tipo, "Porta 68"); }},
  };
  for (const auto& m : modi) {
    SCOPED_TRACE(m.nome);
    ScenaPagina s(ScenaPagina::Scheda);
    const QPointer<QComboBox> vecchio = nellaScheda<QComboBox>(s, "comboTipoInfisso");
    m.scegli(vecchio);
    ASSERT_EQ(s.t.commessa->serramenti[0]->tipoInfisso->nome, "Porta 68");
    QCoreApplication::processEvents();
    auto* tipo = nellaScheda<QComboBox>(s, "comboTipoInfisso");
    ASSERT_NE(tipo, vecchio.data());
    EXPECT_EQ(QApplication::focusWidget(), tipo);
    const std::string prima = s.stato();
    for (const int scatto : {1, 1, -1, -1}) {
      rotellaSopra(tipo, scatto);
      EXPECT_EQ(s.stato(), prima);
    }
    QTest::keyClick(tipo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), nellaScheda<QLineEdit>(s, "campoSpessoreTelaio"));
    clicSu(tipo);
    ASSERT_EQ(QApplication::focusWidget(), tipo);
    rotellaSopra(tipo, 1);
    EXPECT_EQ(s.t.commessa->serramenti[0]->tipoInfisso->nome, "Finestra 68");
    EXPECT_EQ(QApplication::focusWidget(), nellaScheda<QComboBox>(s, "comboTipoInfisso"));
  }
}

namespace {

// A choice made with the hand through the X server: a click opens the list,
// a click on the entry chooses it (given again while the list, just opened,
// takes no release as a choice).
::testing::AssertionResult scegliConLaMano(ManoX& mano, QComboBox* elenco, const QString& voce) {
  ::testing::AssertionResult r = mano.clic(elenco);
  if (!r) return r;
  // The choice may rebuild the panel the list lies on, list and all.
  const QPointer<QAbstractItemView> vista = elenco->view();
  if (!ManoX::aspetta([&vista] { return vista && vista->isVisible(); }))
    return ::testing::AssertionFailure() << "the click never opened the list";
  const int riga = elenco->findText(voce);
  if (riga < 0) return ::testing::AssertionFailure() << "no entry " << voce.toStdString();
  const QPoint punto = vista->visualRect(vista->model()->index(riga, 0)).center();
  bool cliccato = true;
  if (!ManoX::aspetta([&] {
        if (vista && vista->isVisible()) cliccato = mano.clic(vista->viewport(), punto);
        return !cliccato || !vista || !vista->isVisible();
      }) || !cliccato)
    return ::testing::AssertionFailure() << "the list never took the click on " << voce.toStdString();
  return ::testing::AssertionSuccess();
}

// Escape typed on the open list of a drop-down: it closes, its choice
// untouched.
::testing::AssertionResult chiudiConEsc(ManoX& mano, QComboBox* elenco) {
  ::testing::AssertionResult r = mano.tasto(Qt::Key_Escape);
  if (!r) return r;
  if (!ManoX::aspetta([elenco] { return !elenco->view()->isVisible(); }))
    return ::testing::AssertionFailure() << "Escape never closed the list";
  return ::testing::AssertionSuccess();
}

}  // namespace

// Through the X server, the wheel over "Aggiungi:" and over "Tipo di
// infisso" of the card, two notches each way: the keys left in the name,
// the keys given to the list by the user's click, the keys handed back to
// the list after a window/door was added or a type chosen with the mouse.
// Nothing changes; the type list, once clicked by the user, turns.
TEST(Rotella, AggiungiETipoConLaManoSottoX) {
  MANO_X_O_SALTA();
  const struct {
    const char* nome;
    const char* elenco;
    // What the hand does before the wheel; null: the keys stay in the name.
    std::function<::testing::AssertionResult(ManoX&, ScenaPagina&, QComboBox*)> prima;
  } casi[] = {
      {"Aggiungi, tasti nel nome", "comboAggiungi", nullptr},
      {"Aggiungi, cliccato", "comboAggiungi",
       [](ManoX& mano, ScenaPagina&, QComboBox* elenco) {
         ::testing::AssertionResult r = mano.clic(elenco);
         return r ? chiudiConEsc(mano, elenco) : r;
       }},
      {"Aggiungi, aggiunto dalla lista", "comboAggiungi",
       [](ManoX& mano, ScenaPagina& s, QComboBox* elenco) {
         return scegliConLaMano(mano, elenco, piattaforma::qs(s.t.tr("COMM_SERRAMENTO")));
       }},
      {"Tipo di infisso, tasti nel nome", "comboTipoInfisso", nullptr},
      {"Tipo di infisso, scelto col mouse", "comboTipoInfisso",
       [](ManoX& mano, ScenaPagina&, QComboBox* elenco) { return scegliConLaMano(mano, elenco, "Porta 68"); }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ManoX mano;
    ScenaPagina s(ScenaPagina::Scheda);
    ASSERT_TRUE(mano.davanti(s.t.finestra));
    QWidget* nome = nellaScheda<QLineEdit>(s, "campoNome");
    ASSERT_TRUE(mano.clic(nome));
    ASSERT_TRUE(ManoX::aspetta([nome] { return QApplication::focusWidget() == nome; }));
    auto elenco = [&] { return s.t.pagina->findChild<QComboBox*>(c.elenco); };
    if (c.prima) {
      ASSERT_TRUE(c.prima(mano, s, elenco()));
    }
    QWidget* fuoco = QApplication::focusWidget();
    const std::string stato = s.stato();
    const int valore = elenco()->currentIndex();
    for (const int scatto : {-1, -1, 1, 1}) {
      ASSERT_TRUE(mano.rotella(elenco(), scatto));
      EXPECT_EQ(elenco()->currentIndex(), valore);
      EXPECT_EQ(s.stato(), stato);
    }
    EXPECT_EQ(QApplication::focusWidget(), fuoco);
    EXPECT_TRUE(s.dialoghi().domande.empty());
    if (std::string(c.elenco) == "comboTipoInfisso") {
      // Clicked by the user, the type list turns with the wheel.
      ASSERT_TRUE(mano.clic(elenco()));
      ASSERT_TRUE(chiudiConEsc(mano, elenco()));
      ASSERT_EQ(QApplication::focusWidget(), elenco());
      const std::string tipo = s.t.commessa->serramenti[0]->tipoInfisso->nome;
      ASSERT_TRUE(mano.rotella(elenco(), tipo == "Porta 68" ? 1 : -1));
      EXPECT_TRUE(ManoX::aspetta([&] { return s.t.commessa->serramenti[0]->tipoInfisso->nome != tipo; }));
    }
  }
}
