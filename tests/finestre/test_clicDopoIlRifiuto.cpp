// A click while a field is being edited: the field stores its text before
// the press reaches what was clicked. When the field refuses its value, the
// press that took it the focus starts nothing, and only that press: the
// next click on any button of the window does its job, whatever raised the
// refusal (a click on a tab, a button) and however the message was answered.
// When the store changes the list of windows/doors, the click reaches the
// control the user pressed, as it stood.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Finestracopertina.h"
#include "common/xmlFile.h"
#include "finestre/ambienteImpostazioni.h"
#include "finestre/dialoghiQtProva.h"
#include "finestre/listaLunga.h"
#include "finestre/documentiRegistrati.h"
#include "finestre/manoX.h"
#include "finestre/paginaProva.h"
#include "finestre/rotellaProva.h"
#include "finestre/zendrelProva.h"
#include "platform/gui/perditaFuoco.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"
#include "support/apritoreRegistrato.h"
#include "support/cartellaTemporanea.h"

namespace {

// How the user answers the message of the refusal.
enum class Risposta { Ok, Si, No, Esc };

const char* nomeRisposta(Risposta r) {
  switch (r) {
    case Risposta::Ok: return "OK";
    case Risposta::Si: return "Si";
    case Risposta::No: return "No";
    case Risposta::Esc: return "Esc";
  }
  return "";
}

// Answers a Qt message box, and keeps its text.
RispostaAiDialoghi::Azione rispondi(Risposta r, std::vector<std::string>& testi) {
  return [r, &testi](QWidget* d) {
    auto* box = qobject_cast<QMessageBox*>(d);
    if (!box) return chiudiDialogo(d);
    testi.push_back(piattaforma::cp(box->text()));
    switch (r) {
      case Risposta::Ok: box->button(QMessageBox::Ok)->click(); break;
      case Risposta::Si: box->button(QMessageBox::Yes)->click(); break;
      case Risposta::No: box->button(QMessageBox::No)->click(); break;
      case Risposta::Esc: QTest::keyClick(box, Qt::Key_Escape); break;
    }
  };
}

// A click with the mouse on a control, or on one of its tabs.
void clic(QWidget* w) {
  ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
  QTest::mouseClick(w, Qt::LeftButton);
  QCoreApplication::processEvents();
}
void clicScheda(QTabWidget* schede, int indice) {
  QTabBar* barra = schede->tabBar();
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
  QCoreApplication::processEvents();
}

// The main window with the job order "Rossi.tsl" saved (customer "Bologna",
// one window/door "Cucina" of the type "Finestra 68") and the documents of
// the supplier order module; its documents are recorded, not written.
struct Commessa : PaginaProva<> {
  CartellaTemporanea cartella;
  DocumentiRegistrati documenti;
  ApritoreRegistrato apritore;

  Commessa() {
    caricaPluginCampione(modello());
    tipoDiProva(modello(), "Finestra 68", 11, "finestra");
    ZendrelProva::installa(modello());
    commessa->aggiungiSerramento();
    commessa->serramenti.back()->nome = "Cucina";
    commessa->serramenti.back()->impostaTipoInfisso(11);
    commessa->aggiornaPropostaOrdine();
    commessa->committente = "Bologna";
    modello().testoCrediti = "Veltaro: crediti";
    commessa->percorso = cartella / "Rossi.tsl";
    pagina->aggiornaTutto();
    clicca(pagina->azione(FinestraCliente::SALVA));
    EXPECT_TRUE(commessa->salvata);
    documenti.chiamate.clear();
  }
  // A field of the card, or of the job order's data, being edited.
  QWidget* campo(const std::string& nome) {
    if (nome == "campoQuantita" || nome == "campoMisura" || nome == "campoNome") {
      clicca(0);
      if (nome == "campoMisura") return scheda()->campiMisure.at(0);
      return nome == "campoQuantita" ? scheda()->campoQuantita : scheda()->campoNome;
    }
    clicca(-2);
    pagina->schedeDati->setCurrentIndex(0);
    QCoreApplication::processEvents();
    return pagina->findChild<QWidget*>(QString::fromStdString(nome));
  }
  QPushButton* documento() const { return pagina->pulsantiDocumenti.at(0); }
};

// A value each field refuses, and the answers its message offers.
struct Rifiuto {
  const char* campo;
  QString testo;
  std::vector<Risposta> risposte;
};
const std::vector<Rifiuto>& rifiutiDellaCommessa() {
  static const std::vector<Rifiuto> tutti = {
      {"campoQuantita", "due", {Risposta::Ok, Risposta::Esc}},
      {"campoMisura", "1000,5", {Risposta::Ok, Risposta::Esc}},
      {"campoData", "31/13/2020", {Risposta::Ok, Risposta::Esc}},
      {"campoCommittente", "Cliente " + QString::fromUtf16(u"Łódź"), {Risposta::Si, Risposta::No, Risposta::Esc}},
  };
  return tutti;
}
bool sullaPaginaDeiDati(const Rifiuto& r) {
  return std::string(r.campo) == "campoData" || std::string(r.campo) == "campoCommittente";
}

// The job order with the field's value typed over by one it refuses, and the
// program's Qt dialogs answered in order: the refusal's message first.
struct RifiutoInCorso {
  Commessa t;
  DialoghiQtInstallati qt{t};
  std::vector<std::string> testi;  // of the messages, as they came
  RispostaAiDialoghi risposte;

  RifiutoInCorso(const Rifiuto& r, std::initializer_list<Risposta> date) : risposte(azioni(date)) {
    QWidget* campo = t.campo(r.campo);
    if (!campo) {
      ADD_FAILURE() << "no field " << r.campo;
      return;
    }
    sostituisci(campo, r.testo);
  }
  std::vector<RispostaAiDialoghi::Azione> azioni(std::initializer_list<Risposta> date) {
    std::vector<RispostaAiDialoghi::Azione> a;
    for (const Risposta d : date) a.push_back(rispondi(d, testi));
    return a;
  }
};

}  // namespace

// Main window: a refused value, then a click on the "Copertina" tab, which
// hides the field and so makes it refuse. Answered, the message leaves the
// cover page in view, and the first click on each of its buttons does its
// job.
TEST(ClicDopoIlRifiuto, SchedaDellaFinestraPrincipalePoiPulsanteDellaCopertina) {
  const struct {
    const char* pulsante;
    // Whether the button did its job; the dialogs it opened are answered.
    std::function<bool(Commessa&, const std::vector<std::string>&)> fatto;
  } pulsanti[] = {
      {"pulsanteCrediti", [](Commessa& t, const std::vector<std::string>& testi) {
         return testi.size() == 2 && testi[1] == t.modello().testoCrediti;
       }},
      {"pulsanteImpostazioni", [](Commessa& t, const std::vector<std::string>&) {
         const bool aperta = t.finestra->finestraImpostazioni && t.finestra->finestraImpostazioni->isVisible();
         if (aperta) t.finestra->finestraImpostazioni->close();
         return aperta;
       }},
      {"pulsanteHelp", [](Commessa& t, const std::vector<std::string>&) {
         auto* help = t.finestra->findChild<QWidget*>("finestraHelp");
         const bool aperta = help && help->isVisible();
         if (aperta) help->close();
         return aperta;
       }},
  };
  for (const Rifiuto& r : rifiutiDellaCommessa())
    for (const Risposta risposta : r.risposte)
      for (const auto& p : pulsanti) {
        SCOPED_TRACE(std::string(r.campo) + ", " + nomeRisposta(risposta) + ", " + p.pulsante);
        RifiutoInCorso rifiuto(r, {risposta, Risposta::Ok});
        Commessa& t = rifiuto.t;
        const std::vector<std::string>& testi = rifiuto.testi;
        clicScheda(t.finestra->schede, 0);
        ASSERT_EQ(testi.size(), 1u);
        ASSERT_EQ(t.finestra->schede->currentIndex(), 0);
        clic(t.finestra->copertina->findChild<QPushButton*>(p.pulsante));
        EXPECT_TRUE(p.fatto(t, testi));
      }
}

// The job order's data tabs: the refusal comes as the press on the other
// tab takes the focus. The tab turns, and the first click on "Conferma
// proposta" confirms the order proposal.
TEST(ClicDopoIlRifiuto, SchedeDeiDatiPoiConfermaProposta) {
  for (const Rifiuto& r : rifiutiDellaCommessa()) {
    if (!sullaPaginaDeiDati(r)) continue;
    for (const Risposta risposta : r.risposte) {
      SCOPED_TRACE(std::string(r.campo) + ", " + nomeRisposta(risposta));
      RifiutoInCorso rifiuto(r, {risposta});
      Commessa& t = rifiuto.t;
      clicScheda(t.pagina->schedeDati, 1);
      ASSERT_EQ(rifiuto.testi.size(), 1u);
      EXPECT_EQ(t.pagina->schedeDati->currentIndex(), 1);
      ASSERT_NE(t.commessa->scatoleOrdinate, t.commessa->scatoleProposte);
      clic(t.pagina->pulsanteConferma);
      EXPECT_EQ(t.commessa->scatoleOrdinate, t.commessa->scatoleProposte);
    }
  }
}

// A click on a button whose own press took the focus from the field: that
// click starts nothing, the user acts on the message first; the next click
// on the same button does its job.
TEST(ClicDopoIlRifiuto, PressioneCheHaRifiutatoNonAvviaNullaLaProssimaSi) {
  for (const Rifiuto& r : rifiutiDellaCommessa()) {
    if (!sullaPaginaDeiDati(r)) continue;
    for (const Risposta risposta : r.risposte) {
      // The nearest text taken, the job order is to be saved: its
      // documents are off.
      if (risposta == Risposta::Si) continue;
      SCOPED_TRACE(std::string(r.campo) + ", " + nomeRisposta(risposta));
      RifiutoInCorso rifiuto(r, {risposta});
      Commessa& t = rifiuto.t;
      clic(t.documento());
      ASSERT_EQ(rifiuto.testi.size(), 1u);
      EXPECT_TRUE(t.documenti.chiamate.empty());
      EXPECT_TRUE(t.apritore.aperti.empty());
      clic(t.documento());
      EXPECT_EQ(t.documenti.chiamate, std::vector<std::string>{"report 0 0 az"});
    }
  }
  // On the card, a quantity refused by a click on a toolbar button, which
  // takes no focus: the command stores the field itself, and stops; the
  // next click does its job.
  RifiutoInCorso rifiuto(rifiutiDellaCommessa().at(0), {Risposta::Ok});
  Commessa& t = rifiuto.t;
  const std::vector<std::string>& testi = rifiuto.testi;
  QToolBar* barra = t.pagina->barraStrumenti;
  const size_t prima = t.commessa->serramenti.size();
  clic(barra->widgetForAction(t.pagina->azione(FinestraCliente::DUPLICA)));
  ASSERT_EQ(testi.size(), 1u);
  EXPECT_EQ(t.commessa->serramenti.size(), prima);
  clic(barra->widgetForAction(t.pagina->azione(FinestraCliente::DUPLICA)));
  EXPECT_EQ(t.commessa->serramenti.size(), prima + 1);
}

// A refusal raised by the focus a press gives, whose press never reached a
// control (the window system took it back): the press held back is over at
// the next release in the window, or at the next press the window system
// hands the window. The next click on a button does its job.
TEST(ClicDopoIlRifiuto, LaTrattenutaFinisceColRilascioOConLaPressioneSuccessiva) {
  const struct {
    const char* nome;
    std::function<void(Commessa&, QWidget* pulsante)> clicca;
  } modi[] = {
      {"rilascio", [](Commessa& t, QWidget* pulsante) {
         QTest::mouseRelease(t.pagina, Qt::LeftButton, {}, QPoint(5, 5));
         clic(pulsante);
       }},
      {"pressione alla finestra", [](Commessa& t, QWidget* pulsante) {
         QTest::mouseClick(t.finestra->windowHandle(), Qt::LeftButton, {},
                           pulsante->mapTo(t.finestra, pulsante->rect().center()));
         QCoreApplication::processEvents();
       }},
  };
  for (const auto& m : modi) {
    SCOPED_TRACE(m.nome);
    RifiutoInCorso rifiuto(rifiutiDellaCommessa().at(0), {Risposta::Ok});
    Commessa& t = rifiuto.t;
    QWidget* duplica = t.pagina->barraStrumenti->widgetForAction(t.pagina->azione(FinestraCliente::DUPLICA));
    // The focus a press on the button gives before the press reaches it.
    duplica->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(rifiuto.testi.size(), 1u);
    const size_t prima = t.commessa->serramenti.size();
    m.clicca(t, duplica);
    EXPECT_EQ(t.commessa->serramenti.size(), prima + 1);
  }
}

namespace {

// The settings window with Zendrel's page; its fields reached by a click on
// their tab.
struct Impostazioni : ImpostazioniConZendrel {
  QWidget* larghezzaTaglio() {
    clicScheda(w->schedeImpostazioni, 1);
    return w->pagineModuli.at(0)->pannello->findChild<QWidget*>("campoTesto_LT");
  }
  QWidget* intestazione() {
    clicScheda(w->schedeImpostazioni, 0);
    return w->findChild<QWidget*>("casellaIntestazione0");
  }
};

}  // namespace

// Settings window: "3,5" in the saw cut, then a click on "Generale"; or
// letters the files cannot hold in a heading line, then a click on the
// module's tab. Answered, the first click on "Usa il numero della commessa"
// ticks it (on "Generale"), and the first click on Save writes the settings
// and closes the window.
TEST(ClicDopoIlRifiuto, SchedaDelleImpostazioniPoiSpuntaESalva) {
  const struct {
    const char* nome;
    std::function<QWidget*(Impostazioni&)> campo;
    QString testo;
    int scheda;  // the tab clicked
    std::vector<Risposta> risposte;
  } casi[] = {
      {"larghezza taglio", [](Impostazioni& s) { return s.larghezzaTaglio(); }, "3,5", 0,
       {Risposta::Ok, Risposta::Esc}},
      {"intestazione", [](Impostazioni& s) { return s.intestazione(); }, QString::fromUtf16(u"Łódź"), 1,
       {Risposta::Si, Risposta::No, Risposta::Esc}},
  };
  for (const auto& c : casi)
    for (const Risposta risposta : c.risposte) {
      SCOPED_TRACE(std::string(c.nome) + ", " + nomeRisposta(risposta));
      Impostazioni s;
      const bool numerata = s.w->spuntaNumeroCommessa->isChecked();
      const std::string intestazione = leggiTuttoIlFile(s.m->dati("intestazione0.txt"));
      sostituisci(c.campo(s), c.testo);
      DialoghiQtInstallati qt(s);
      std::vector<std::string> testi;
      RispostaAiDialoghi risposte({rispondi(risposta, testi)});
      clicScheda(s.w->schedeImpostazioni, c.scheda);
      ASSERT_EQ(testi.size(), 1u);
      EXPECT_EQ(s.w->schedeImpostazioni->currentIndex(), c.scheda);
      const bool spunta = c.scheda == 0;
      if (spunta) {
        // On its box: beside its words the box is not hit.
        QTest::mouseClick(s.w->spuntaNumeroCommessa, Qt::LeftButton, {},
                          QPoint(6, s.w->spuntaNumeroCommessa->height() / 2));
        QCoreApplication::processEvents();
        EXPECT_NE(s.w->spuntaNumeroCommessa->isChecked(), numerata);
      }
      clic(s.w->bottoneSalva);
      EXPECT_EQ(s.finestra->finestraImpostazioni, nullptr);
      if (spunta) {
        EXPECT_EQ(s.valoreNelFile("usaNCommessa"), numerata ? "0" : "1");
      }
      EXPECT_EQ(leggiTuttoIlFile(s.m->dati("intestazione0.txt")),
                !spunta && risposta == Risposta::Si ? "L\xF3" "dz" : intestazione);
    }
}


namespace {

// How the list is scrolled down before a name is typed, and how the entry
// far below is clicked.
const struct {
  const char* nome;
  int rinominato;  // whose name is typed
  bool scorriColBarra, doppio;
} kCasiListaScorsa[] = {
    {"barra, clic", 42, true, false},
    {"barra, doppio clic", 42, true, true},
    {"rotella, clic", 4, false, false},
    {"rotella, doppio clic", 4, false, true},
};

}  // namespace

// A list of windows/doors scrolled down, a name typed in the card and,
// without leaving the field, one click (or a double click) on an entry far
// below: the name is stored for the window/door it was typed for, the list
// stays where the user left it, and the card shows the entry clicked; a
// width typed next goes to that one. The same with the list scrolled by the
// wheel while the name is being typed.
TEST(ClicDopoIlRifiuto, ClicSuUnaVoceDellaListaScorsaDopoUnNome) {
  const int cliccato = 43;  // S44
  for (const auto& c : kCasiListaScorsa) {
    SCOPED_TRACE(c.nome);
    ListaLunga t;
    if (c.scorriColBarra) {
      t.barra()->setValue(t.barra()->maximum());
      QCoreApplication::processEvents();
    }
    t.clicSullaVoce(c.rinominato);
    ASSERT_EQ(t.pagina->selezione, c.rinominato);
    sostituisci(t.scheda()->campoNome, "Bagno");
    if (!c.scorriColBarra) {
      // A wheel that does not scroll the list fails the test instead of
      // holding it.
      for (int volte = 0; volte < ListaLunga::kQuanti && t.barra()->value() < t.barra()->maximum(); ++volte)
        rotellaSopra(t.albero()->viewport(), -3);
      ASSERT_EQ(t.barra()->value(), t.barra()->maximum());
      ASSERT_EQ(QApplication::focusWidget(), t.scheda()->campoNome);
    }
    const int scorrimento = t.barra()->value();
    ASSERT_GT(scorrimento, 0);
    t.clicSullaVoce(cliccato, c.doppio);

    EXPECT_EQ(t.commessa->serramenti[c.rinominato]->nome, "Bagno");
    EXPECT_EQ(t.pagina->vociSerramenti[c.rinominato]->text(0), "Bagno");
    EXPECT_EQ(t.barra()->value(), scorrimento);
    ASSERT_EQ(t.pagina->selezione, cliccato);
    EXPECT_EQ(t.testo(t.scheda()->campoNome), "S44");
    EXPECT_TRUE(t.pagina->vociSerramenti[cliccato]->isSelected());
    std::vector<float> larghezze;
    for (classSerramento* s : t.commessa->serramenti) larghezze.push_back(s->misure.at(0).valore);
    t.scriviEEsci(t.scheda()->campiMisure.at(0), "1234");
    for (int i = 0; i < ListaLunga::kQuanti; ++i)
      EXPECT_EQ(t.commessa->serramenti[i]->misure[0].valore, i == cliccato ? 1234.0f : larghezze[i]) << i;
  }
}

// A name typed, then one click on a control of the list panel: "Aggiungi:"
// opens its list, the list's heading shows the job order's data, ">" widens
// the list. A press on ">" slid off it before its release widens nothing and
// leaves no button drawn pressed.
TEST(ClicDopoIlRifiuto, ClicSulPannelloDellaListaDopoUnNome) {
  {
    ListaLunga t;
    t.clicSullaVoce(0);
    sostituisci(t.scheda()->campoNome, "Cucina grande");
    clic(t.pagina->comboAggiungi);
    EXPECT_EQ(t.commessa->serramenti[0]->nome, "Cucina grande");
    QWidget* tendina = QApplication::activePopupWidget();
    ASSERT_NE(tendina, nullptr);
    EXPECT_TRUE(t.pagina->comboAggiungi->view()->isVisible());
    QTest::keyClick(tendina, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.commessa->serramenti.size(), static_cast<size_t>(ListaLunga::kQuanti));
  }
  {
    ListaLunga t;
    t.clicSullaVoce(0);
    sostituisci(t.scheda()->campoNome, "Bagno");
    QTest::mouseClick(t.albero()->viewport(), Qt::LeftButton, {},
                      t.albero()->visualItemRect(t.pagina->radiceAlbero).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(t.commessa->serramenti[0]->nome, "Bagno");
    EXPECT_EQ(t.pagina->selezione, -2);
    EXPECT_TRUE(t.pagina->pannelloDati->isVisible());
  }
  {
    ListaLunga t;
    t.clicSullaVoce(0);
    sostituisci(t.scheda()->campoNome, "Bagno");
    clic(t.pagina->pulsanteEspandi);
    EXPECT_EQ(t.commessa->serramenti[0]->nome, "Bagno");
    EXPECT_TRUE(t.pagina->listaEspansa);
    EXPECT_EQ(t.pagina->pulsanteEspandi->text(), "<");
  }
  {
    // The press on ">", then the pointer slid off it onto the list. The
    // program goes on between the press and the release, so what it took
    // out meanwhile is gone; Qt hands the release to the control that got
    // the press while it lives, else to the one under the pointer.
    ListaLunga t;
    t.clicSullaVoce(0);
    sostituisci(t.scheda()->campoNome, "Bagno");
    const QPointer<QWidget> premuto = t.pagina->pulsanteEspandi;
    QTest::mousePress(premuto, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QWidget* vista = t.pagina->alberoSerramenti->viewport();
    const QPoint fuori = vista->mapToGlobal(QPoint(20, 20));
    QWidget* rilasciato = premuto ? premuto.data() : vista;
    QTest::mouseMove(rilasciato, rilasciato->mapFromGlobal(fuori));
    QTest::mouseRelease(rilasciato, Qt::LeftButton, {}, rilasciato->mapFromGlobal(fuori));
    QCoreApplication::processEvents();
    EXPECT_EQ(t.commessa->serramenti[0]->nome, "Bagno");
    EXPECT_FALSE(t.pagina->listaEspansa);
    for (QPushButton* p : t.finestra->findChildren<QPushButton*>())
      EXPECT_FALSE(p->isDown()) << p->objectName().toStdString();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  }
}

namespace {

// The message answered by the hand through the X server: a click on its
// button, or Escape typed. Its text is kept.
RispostaAiDialoghi::Azione rispondiConLaMano(ManoX& mano, Risposta r, std::vector<std::string>& testi) {
  return [&mano, r, &testi](QWidget* d) {
    auto* box = qobject_cast<QMessageBox*>(d);
    if (!box) return chiudiDialogo(d);
    testi.push_back(piattaforma::cp(box->text()));
    ASSERT_TRUE(mano.davanti(box));
    switch (r) {
      case Risposta::Ok: EXPECT_TRUE(mano.clic(box->button(QMessageBox::Ok))); break;
      case Risposta::Si: EXPECT_TRUE(mano.clic(box->button(QMessageBox::Yes))); break;
      case Risposta::No: EXPECT_TRUE(mano.clic(box->button(QMessageBox::No))); break;
      case Risposta::Esc: EXPECT_TRUE(mano.tasto(Qt::Key_Escape)); break;
    }
  };
}

// The point of a tab on the screen, as a widget and a point of it.
QPoint centroScheda(QTabWidget* schede, int indice) { return schede->tabBar()->tabRect(indice).center(); }


}  // namespace

// Through the X server: a refused value, then a click on a tab that takes
// the keys from the field (the main window's "Copertina", the job order's
// "Ordine"); the message answered by a click on its button or by Escape.
// The window has the keys back, the tab is turned, and the next click on a
// button does its job.
TEST(ClicDopoIlRifiuto, SchedaPoiPulsanteConLaManoSottoX) {
  MANO_X_O_SALTA();
  const struct {
    const char* nome;
    const char* campo;
    QString testo;
    std::function<QTabWidget*(Commessa&)> schede;
    int scheda;
    std::function<QWidget*(Commessa&)> pulsante;
    // Whether the button did its job, the messages it showed answered.
    std::function<bool(Commessa&, const std::vector<std::string>&)> fatto;
  } casi[] = {
      {"quantita, Copertina, Crediti", "campoQuantita", "due", [](Commessa& t) { return t.finestra->schede; }, 0,
       [](Commessa& t) { return t.finestra->copertina->findChild<QWidget*>("pulsanteCrediti"); },
       [](Commessa& t, const std::vector<std::string>& testi) {
         return testi.size() == 2 && testi[1] == t.modello().testoCrediti;
       }},
      {"data, Ordine, Conferma proposta", "campoData", "31/13/2020",
       [](Commessa& t) { return t.pagina->schedeDati; }, 1, [](Commessa& t) { return t.pagina->pulsanteConferma; },
       [](Commessa& t, const std::vector<std::string>&) {
         return t.commessa->scatoleOrdinate == t.commessa->scatoleProposte;
       }},
  };
  for (const auto& c : casi)
    for (const Risposta risposta : {Risposta::Ok, Risposta::Esc}) {
      SCOPED_TRACE(std::string(c.nome) + ", " + nomeRisposta(risposta));
      ManoX mano;
      Commessa t;
      DialoghiQtInstallati qt{t};
      std::vector<std::string> testi;
      RispostaAiDialoghi risposte({rispondiConLaMano(mano, risposta, testi), rispondiConLaMano(mano, Risposta::Ok, testi)});
      QWidget* campo = t.campo(c.campo);
      ASSERT_NE(campo, nullptr);
      ASSERT_TRUE(mano.davanti(t.finestra));
      ASSERT_TRUE(mano.sostituisci(campo, c.testo));
      QTabWidget* schede = c.schede(t);
      ASSERT_TRUE(mano.clic(schede->tabBar(), centroScheda(schede, c.scheda)));
      ASSERT_TRUE(ManoX::aspetta([&] { return testi.size() == 1 && !QApplication::activeModalWidget(); }));
      EXPECT_EQ(schede->currentIndex(), c.scheda);
      EXPECT_TRUE(ManoX::aspetta([&] { return t.finestra->isActiveWindow(); })) << "the keys never came back";
      ASSERT_TRUE(mano.clic(c.pulsante(t)));
      EXPECT_TRUE(ManoX::aspetta([&] { return c.fatto(t, testi) && !QApplication::activeModalWidget(); }));
    }
}

// Through the X server: the list scrolled down (by its bar, or by the wheel
// while the name is typed), a name typed in the card and, the keys still in
// the field, one click or a double click (press, release, press, release
// within the double-click time) on an entry far below. The name is stored
// for its own window/door, the list stays where it was, the entry clicked
// is chosen, and a width typed next goes to it.
TEST(ClicDopoIlRifiuto, NomePoiClicSullaListaScorsaConLaManoSottoX) {
  MANO_X_O_SALTA();
  const int cliccato = 43;  // S44
  for (const auto& c : kCasiListaScorsa) {
    SCOPED_TRACE(c.nome);
    ManoX mano;
    ListaLunga t;
    ASSERT_TRUE(mano.davanti(t.finestra));
    if (c.scorriColBarra) {
      t.barra()->setValue(t.barra()->maximum());
      QCoreApplication::processEvents();
    }
    QWidget* vista = t.albero()->viewport();
    ASSERT_TRUE(mano.clic(vista, t.puntoDi(c.rinominato)));
    ASSERT_TRUE(ManoX::aspetta([&] { return t.pagina->selezione == c.rinominato; }));
    ASSERT_TRUE(mano.sostituisci(t.scheda()->campoNome, "Bagno"));
    if (!c.scorriColBarra) {
      // A wheel that does not scroll the list fails the test instead of
      // holding it.
      for (int volte = 0; volte < ListaLunga::kQuanti && t.barra()->value() < t.barra()->maximum(); ++volte)
        ASSERT_TRUE(mano.rotella(vista, -3));
      ASSERT_EQ(t.barra()->value(), t.barra()->maximum());
      ASSERT_EQ(QApplication::focusWidget(), t.scheda()->campoNome);
    }
    const int scorrimento = t.barra()->value();
    ASSERT_GT(scorrimento, 0);
    const QPoint punto = t.puntoDi(cliccato);
    ASSERT_TRUE(c.doppio ? mano.doppioClic(vista, punto) : mano.clic(vista, punto));

    EXPECT_TRUE(ManoX::aspetta([&] { return t.pagina->selezione == cliccato; }))
        << "chosen: " << t.pagina->selezione;
    EXPECT_EQ(t.commessa->serramenti[c.rinominato]->nome, "Bagno");
    EXPECT_EQ(t.pagina->vociSerramenti[c.rinominato]->text(0), "Bagno");
    EXPECT_EQ(t.barra()->value(), scorrimento);
    EXPECT_EQ(t.testo(t.scheda()->campoNome), "S44");
    EXPECT_TRUE(t.pagina->vociSerramenti[cliccato]->isSelected());
    std::vector<float> larghezze;
    for (classSerramento* s : t.commessa->serramenti) larghezze.push_back(s->misure.at(0).valore);
    ASSERT_TRUE(mano.sostituisci(t.scheda()->campiMisure.at(0), "1234"));
    ASSERT_TRUE(mano.tasto(Qt::Key_Tab));
    for (int i = 0; i < ListaLunga::kQuanti; ++i)
      EXPECT_EQ(t.commessa->serramenti[i]->misure[0].valore, i == cliccato ? 1234.0f : larghezze[i]) << i;
  }
}

// Through the X server: a name typed, then the mouse on ">" of the list
// panel. A click widens the list; a press slid off onto the list before its
// release widens nothing, leaves no button drawn pressed and no control
// holding the mouse. The name is stored either way.
TEST(ClicDopoIlRifiuto, NomePoiEspandiConLaManoSottoX) {
  MANO_X_O_SALTA();
  for (const bool scivolato : {false, true}) {
    SCOPED_TRACE(scivolato ? "premuto e scivolato via" : "clic");
    ManoX mano;
    ListaLunga t;
    ASSERT_TRUE(mano.davanti(t.finestra));
    ASSERT_TRUE(mano.clic(t.albero()->viewport(), t.puntoDi(0)));
    ASSERT_TRUE(ManoX::aspetta([&] { return t.pagina->selezione == 0; }));
    ASSERT_TRUE(mano.sostituisci(t.scheda()->campoNome, "Bagno"));
    if (scivolato) {
      ASSERT_TRUE(mano.muovi(t.pagina->pulsanteEspandi));
      ASSERT_TRUE(mano.premi());
      ASSERT_TRUE(mano.muovi(t.pagina->alberoSerramenti->viewport(), QPoint(20, 20)));
      ASSERT_TRUE(mano.rilascia());
      EXPECT_FALSE(t.pagina->listaEspansa);
      for (QPushButton* p : t.finestra->findChildren<QPushButton*>())
        EXPECT_FALSE(p->isDown()) << p->objectName().toStdString();
      EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    } else {
      ASSERT_TRUE(mano.clic(t.pagina->pulsanteEspandi));
      EXPECT_TRUE(ManoX::aspetta([&] { return t.pagina->listaEspansa; }));
      EXPECT_EQ(t.pagina->pulsanteEspandi->text(), "<");
    }
    EXPECT_EQ(t.commessa->serramenti[0]->nome, "Bagno");
  }
}
