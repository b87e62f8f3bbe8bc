// A text typed into a field with letters the code page cannot hold ("Łódź",
// "ș ț ă") is refused with a message naming those letters, each once in the
// order typed; the value held stays in the model and in the field, and the
// next Save writes it, never the text with "?" in the letters' place. A "?"
// the user typed is a "?" and is kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <memory>

#include "catalogues/classAnagraficaAccessori.h"
#include "finestre/ambienteImpostazioni.h"
#include "finestre/paginaProva.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"
#include "settings_ui/FinestraModuloAggiuntivo.h"
#include "support/cartellaTemporanea.h"

namespace {

// A field of a window, as the user finds it, with the value the program
// holds for it and the value its file holds.
struct Scena {
  virtual ~Scena() = default;
  virtual DialoghiScriptati& domande() = 0;
  virtual std::string tr(const std::string& chiave) = 0;
  // The field, shown with the value held.
  virtual QWidget* campo() = 0;
  // The text typed in place of the field's, and the field left.
  virtual void scriviELascia(QWidget* campo, const QString& testo) = 0;
  virtual std::string tenuto() = 0;
  // What the file holds for the field, read back ("" for a form with no file).
  virtual std::string nelFile() = 0;
  virtual void salva() = 0;
};

QString testoMostrato(QWidget* w) {
  if (auto* riga = qobject_cast<QLineEdit*>(w)) return riga->text();
  if (auto* ricco = qobject_cast<QTextEdit*>(w)) return ricco->toPlainText();
  if (auto* area = qobject_cast<QPlainTextEdit*>(w)) return area->toPlainText();
  ADD_FAILURE() << "no text field";
  return QString();
}

// Selected whole, typed over, then left with Tab.
void sostituisciETab(QWidget* campo, const QString& testo) {
  campo->setFocus(Qt::TabFocusReason);
  if (auto* riga = qobject_cast<QLineEdit*>(campo)) riga->selectAll();
  if (auto* ricco = qobject_cast<QTextEdit*>(campo)) ricco->selectAll();
  QTest::keyClick(campo, Qt::Key_Delete);
  PaginaProva<>::digita(campo, testo);
  EXPECT_EQ(testoMostrato(campo), testo);
  QTest::keyClick(campo, Qt::Key_Tab);
  QCoreApplication::processEvents();
}

// The job order "Rossi.tsl", saved: customer "Bologna", number "17", one
// window/door "Cucina".
struct ScenaCommessa : Scena, PaginaProva<> {
  CartellaTemporanea cartella;
  std::string nome;

  explicit ScenaCommessa(const char* n) : nome(n) {
    caricaPluginCampione(modello());
    tipoDiProva(modello(), "Finestra 68", 11, "finestra");
    modello().scriviImpostazione("usaNCommessa", "1");
    commessa->aggiungiSerramento();
    commessa->serramenti.back()->nome = "Cucina";
    commessa->serramenti.back()->impostaTipoInfisso(11);
    commessa->committente = "Bologna";
    commessa->numero = "17";
    commessa->percorso = cartella / "Rossi.tsl";
    commessa->salvata = false;
    pagina->aggiornaTutto();
    salva();
  }
  DialoghiScriptati& domande() override { return dialoghi; }
  std::string tr(const std::string& chiave) override { return PaginaProva<>::tr(chiave); }
  QWidget* campo() override {
    const bool scheda = nome == "campoNome";
    clicca(scheda ? 0 : -2);
    if (!scheda) pagina->schedeDati->setCurrentIndex(0);
    QCoreApplication::processEvents();
    return pagina->findChild<QWidget*>(QString::fromStdString(nome));
  }
  void scriviELascia(QWidget* campo, const QString& testo) override { sostituisciETab(campo, testo); }
  std::string valore(classCommessa& c) const {
    if (nome == "campoNome") return c.serramenti.at(0)->nome;
    return nome == "campoNumero" ? c.numero : c.committente;
  }
  std::string tenuto() override { return valore(*commessa); }
  std::string nelFile() override {
    classCommessa letta(&modello());
    letta.caricaCommessa(commessa->percorso);
    return valore(letta);
  }
  void salva() override {
    clicca(pagina->azione(FinestraCliente::SALVA));
    EXPECT_TRUE(commessa->salvata);
  }
};

// The boxes of the settings window that no page shows and that hold a
// setting: each filled, then its handler run.
struct CasellaImpostazione {
  const char* casella;
  const char* chiave;
  const char* valore;  // written in the settings file first
  std::function<void(Finestraimpostazioni*, QWidget*)> gestore;
};
template <class C>
std::function<void(Finestraimpostazioni*, QWidget*)> gestore(void (Finestraimpostazioni::*g)(C*)) {
  return [g](Finestraimpostazioni* w, QWidget* c) { (w->*g)(qobject_cast<C*>(c)); };
}
const CasellaImpostazione kCaselleImpostazioni[] = {
    {"casellaNomeLegaleRappresentante", "nomeLegaleRappresentante", "Mario Rossi",
     gestore(&Finestraimpostazioni::impostaNomeLegaleRappresentante)},
    {"casellaGiorniConsegna", "PREVENTIVI_giorniConsegna", "30", gestore(&Finestraimpostazioni::impostaGiorniConsegna)},
    {"casellaValiditaPreventivo", "PREVENTIVI_validitaPreventivo", "60 giorni",
     gestore(&Finestraimpostazioni::impostaValiditaPreventivo)},
    {"casellaCondizioniVendita", "PREVENTIVI_condizioniVendita", "Pagamento a 30 giorni",
     gestore(&Finestraimpostazioni::impostaCondizioniVendita)},
};
const CasellaImpostazione* casellaImpostazione(const std::string& nome) {
  for (const CasellaImpostazione& c : kCaselleImpostazioni)
    if (nome == c.casella) return &c;
  return nullptr;
}

// The settings window, its files written first: the header lines "Riga 0" to
// "Riga 2", the further checks "Misure", the settings of the boxes above, and
// a module whose global text field LT holds "6000".
struct ScenaImpostazioni : Scena, ImpostazioniProva {
  std::string nome;
  Finestraimpostazioni* w = nullptr;

  explicit ScenaImpostazioni(const char* n) : nome(n) {
    for (int i = 0; i < 3; ++i) m->scriviDati("intestazione" + std::to_string(i) + ".txt", "Riga " + std::to_string(i));
    m->scriviDati("ulterioriControlli.txt", "Misure");
    for (const CasellaImpostazione& c : kCaselleImpostazioni) modello().scriviImpostazione(c.chiave, c.valore);
    caricaModuli({"campi_a_tutti"}, {"Standard"});
    // A field of text, not of whole numbers.
    campoLT(modello().campiModuli[0]).tipi.clear();
    modello().salvaImpostazioni();
    w = apri();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  static CampoAnagrafica& campoLT(std::vector<CampoAnagrafica>& campi) {
    for (CampoAnagrafica& c : campi)
      if (c.nome == "LT") return c;
    throw std::runtime_error("LT");
  }
  bool suUnaPagina() const { return nome.rfind("casellaIntestazione", 0) == 0 || nome == "campoTesto_LT"; }
  int intestazione() const { return nome.back() - '0'; }
  DialoghiScriptati& domande() override { return dialoghi; }
  std::string tr(const std::string& chiave) override { return ImpostazioniProva::tr(chiave); }
  QWidget* campo() override {
    if (nome == "campoTesto_LT") {
      w->schedeImpostazioni->setCurrentIndex(1);
      QCoreApplication::processEvents();
      return w->pagineModuli[0]->pannello->findChild<QWidget*>("campoTesto_LT");
    }
    return w->findChild<QWidget*>(QString::fromStdString(nome));
  }
  void scriviELascia(QWidget* campo, const QString& testo) override {
    if (suUnaPagina()) return sostituisciETab(campo, testo);
    // The boxes no page shows: filled, then their handler run.
    if (auto* riga = qobject_cast<QLineEdit*>(campo)) riga->setText(testo);
    if (auto* area = qobject_cast<QPlainTextEdit*>(campo)) area->setPlainText(testo);
    if (const CasellaImpostazione* c = casellaImpostazione(nome))
      c->gestore(w, campo);
    else
      w->impostaUlterioriControlli(w->casellaUlterioriControlli);
  }
  std::string tenuto() override {
    if (nome == "campoTesto_LT") return campoLT(w->pagineModuli[0]->campi).valori.at(0).at(0);
    if (nome == "casellaUlterioriControlli") return w->testoUlterioriControlli;
    if (const CasellaImpostazione* c = casellaImpostazione(nome)) return w->leggiValoreInSospeso(c->chiave).valore;
    const std::string* righe[] = {&w->testoIntestazione0, &w->testoIntestazione1, &w->testoIntestazione2};
    return *righe[intestazione()];
  }
  std::string nelFile() override {
    if (nome == "campoTesto_LT") return valoreNelFile("LT", "impostazioniModuloCampi.itsl");
    if (nome == "casellaUlterioriControlli") return leggiTuttoIlFile(m->dati("ulterioriControlli.txt"));
    if (const CasellaImpostazione* c = casellaImpostazione(nome)) return valoreNelFile(c->chiave);
    return leggiTuttoIlFile(m->dati("intestazione" + std::to_string(intestazione()) + ".txt"));
  }
  // The first value of a module's key.
  std::string valoreNelFile(const std::string& chiave, const std::string& file) {
    elementoXml radice = apriFileXml(m->dati(file), "Impostazioni");
    for (elementoXml e : radice.figli(chiave)) return e.figlio("valore").testo(0);
    return "-";
  }
  using ImpostazioniProva::valoreNelFile;
  void salva() override { w->bottoneSalva->click(); }
};

// The add-on settings form, its text field SP of text, "Legno" taken.
struct ScenaModulo : Scena, ImpostazioniProva {
  std::unique_ptr<FinestraModuloAggiuntivo> f;
  explicit ScenaModulo(const char*) {
    caricaModuli({"campi_a_tutti"}, {"Standard"});
    f = std::make_unique<FinestraModuloAggiuntivo>(finestra, "testo");
    std::vector<CampoAnagrafica> campi = modello().campiModuli[0];
    for (CampoAnagrafica& c : campi) c.tipi.clear();
    f->resize(700, 300);
    f->setCampi(campi);
    f->ricreaCampi();
    f->show();
    finestra->activateWindow();
    QApplication::setActiveWindow(finestra);
    EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
    sostituisciETab(campo(), "Legno");
  }
  DialoghiScriptati& domande() override { return dialoghi; }
  std::string tr(const std::string& chiave) override { return ImpostazioniProva::tr(chiave); }
  QWidget* campo() override { return f->campiTesto.at(0); }
  void scriviELascia(QWidget* campo, const QString& testo) override { sostituisciETab(campo, testo); }
  // The form keeps what its field took, and writes no file.
  std::string tenuto() override { return piattaforma::cp(f->campiTesto.at(0)->text()); }
  std::string nelFile() override { return ""; }
  void salva() override {}
};

template <class S>
std::unique_ptr<Scena> crea(const char* campo) {
  return std::make_unique<S>(campo);
}

}  // namespace

TEST(LettereNonTenute, CampoRifiutaIlTestoETieneIlValore) {
  const QString lodz = QString::fromUtf16(u"Łódź Łódź");
  const QString rumeno = QString::fromUtf16(u"ă ș ț ș");
  const std::string lettereLodz = "U+0141, U+017A";
  const std::string lettereRumeno = "U+0103, U+0219, U+021B";
  const struct {
    const char* campo;
    std::function<std::unique_ptr<Scena>(const char*)> scena;
    QString digitato;
    std::string lettere;  // empty: the text is taken
  } casi[] = {
      {"campoCommittente", crea<ScenaCommessa>, "Cliente " + lodz, lettereLodz},
      {"campoCommittente", crea<ScenaCommessa>, "Client " + rumeno, lettereRumeno},
      {"campoCommittente", crea<ScenaCommessa>, QString::fromUtf16(u"Cliente ? à"), ""},
      {"campoNumero", crea<ScenaCommessa>, "18 " + lodz, lettereLodz},
      {"campoNome", crea<ScenaCommessa>, "Sala " + lodz, lettereLodz},
      {"campoNome", crea<ScenaCommessa>, "Sala ?", ""},
      {"casellaIntestazione0", crea<ScenaImpostazioni>, "Falegnameria " + lodz, lettereLodz},
      {"casellaIntestazione1", crea<ScenaImpostazioni>, "Strada " + rumeno, lettereRumeno},
      {"casellaIntestazione2", crea<ScenaImpostazioni>, lodz, lettereLodz},
      {"casellaIntestazione2", crea<ScenaImpostazioni>, "Via Roma 1 ?", ""},
      {"campoTesto_LT", crea<ScenaImpostazioni>, lodz, lettereLodz},
      {"casellaNomeLegaleRappresentante", crea<ScenaImpostazioni>, "Jan " + lodz, lettereLodz},
      {"casellaUlterioriControlli", crea<ScenaImpostazioni>, "Colore\n" + rumeno, lettereRumeno},
      {"casellaGiorniConsegna", crea<ScenaImpostazioni>, "30 " + lodz, lettereLodz},
      {"casellaValiditaPreventivo", crea<ScenaImpostazioni>, rumeno, lettereRumeno},
      {"casellaCondizioniVendita", crea<ScenaImpostazioni>, "Pagamento\n" + lodz, lettereLodz},
      {"casellaCondizioniVendita", crea<ScenaImpostazioni>, "Pagamento?", ""},
      {"campoTesto_SP", crea<ScenaModulo>, lodz, lettereLodz},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.campo) + " '" + c.digitato.toStdString() + "'");
    std::unique_ptr<Scena> s = c.scena(c.campo);
    QWidget* w = s->campo();
    ASSERT_NE(w, nullptr);
    const std::string tenuto = s->tenuto();
    const std::string nelFile = s->nelFile();
    s->domande().domande.clear();
    s->scriviELascia(w, c.digitato);

    const bool preso = c.lettere.empty();
    const std::string atteso = preso ? piattaforma::cp(c.digitato) : tenuto;
    std::vector<std::string> messaggi;
    for (const auto& d : s->domande().domande) messaggi.push_back(d.testo);
    EXPECT_EQ(messaggi, preso ? std::vector<std::string>{}
                              : std::vector<std::string>{s->tr("TESTO_LETTERE_NON_TENUTE") + "\n" + c.lettere});
    EXPECT_EQ(s->tenuto(), atteso);
    EXPECT_EQ(piattaforma::cp(testoMostrato(w)), atteso);
    if (!preso) {
      EXPECT_EQ(testoMostrato(w), piattaforma::qs(tenuto));
    }
    s->salva();
    EXPECT_EQ(s->nelFile(), preso ? atteso : nelFile);
  }
}

// A wood or a paint finish whose name has letters the code page cannot hold
// is not added: the message names them, the box keeps the name to be mended,
// and Save writes the lists as they were.
TEST(LettereNonTenute, NomeDaAggiungereRifiutato) {
  for (const bool legno : {true, false}) {
    SCOPED_TRACE(legno ? "legno" : "verniciatura");
    ImpostazioniProva p;
    p.aggiungiModulo("Preventivi");
    const std::string verniciature = leggiTuttoIlFile(p.m->dati("verniciature.txt"));
    const size_t legni = p.modello().anagraficaAccessori->legni.size();
    Finestraimpostazioni* w = p.apri();
    const QString nome = QString::fromUtf16(u"Łódź");
    QLineEdit* casella = legno ? w->casellaNomeLegno : w->casellaNomeVerniciatura;
    casella->setText(nome);
    if (legno) {
      w->sceltaTipoLegno->setCurrentIndex(1);
      w->casellaCostoLegno->setText("8");
      w->aggiungiTipoLegno();
    } else {
      w->casellaCostoVerniciatura->setText("8");
      w->aggiungiVerniciatura();
    }
    EXPECT_EQ(p.testiDomande(), std::vector<std::string>{p.tr("TESTO_LETTERE_NON_TENUTE") + "\nU+0141, U+017A"});
    EXPECT_EQ(casella->text(), nome);
    w->bottoneSalva->click();
    EXPECT_EQ(p.modello().anagraficaAccessori->legni.size(), legni);
    EXPECT_EQ(leggiTuttoIlFile(p.m->dati("verniciature.txt")), verniciature);
  }
}
