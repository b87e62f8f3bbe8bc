// A text typed or pasted into a field with letters the code page cannot hold
// ("Łódź", "ș ț ă", invisible spaces) is not taken as it stands: a question
// names those letters, each once in the order typed, and offers the nearest
// text the files hold. Yes: the field shows that text and the next Save
// writes it. No: the value held stays in the model and in the field, and the
// next Save writes it. Never the text with "?" in the letters' place. A "?"
// the user typed is a "?" and is kept; an accent pasted apart from its letter
// is one letter with it; a no-break space is kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QAbstractSpinBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <memory>

#include "catalogues/classAnagraficaAccessori.h"
#include "finestre/ambienteImpostazioni.h"
#include "finestre/dialoghiQtProva.h"
#include "finestre/documentiRegistrati.h"
#include "finestre/paginaProva.h"
#include "finestre/zendrelProva.h"
#include "platform/gui/dialoghiQt.h"
#include "platform/gui/perditaFuoco.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"
#include "settings_ui/FinestraModuloAggiuntivo.h"
#include "support/apritoreRegistrato.h"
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
  virtual bool scriveFile() { return true; }
  virtual void salva() = 0;
};

QString testoMostrato(QWidget* w) {
  if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QTextEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))
    ADD_FAILURE() << "no text field";
  return piattaforma::testoScritto(w);
}

// Selected whole, typed over, then left with Tab.
void sostituisciETab(QWidget* campo, const QString& testo) {
  sostituisci(campo, testo);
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
  bool scriveFile() override { return false; }
  void salva() override {}
};

template <class S>
std::unique_ptr<Scena> crea(const char* campo) {
  return std::make_unique<S>(campo);
}

}  // namespace

// The question names the letters; Yes takes the nearest text the files hold,
// No the value held.
enum class Esito { Preso, Si, No };

TEST(LettereNonTenute, CampoChiedeIlTestoPiuVicinoOTieneIlValore) {
  const QString lodz = QString::fromUtf16(u"Łódź Łódź");
  const QString rumeno = QString::fromUtf16(u"ă ș ț ș");
  // "Città, perché" as many PDF files give it: each accent after its letter.
  const QString scomposto = QString::fromUtf16(u"Citta\u0300, perche\u0301");
  const std::string lettereLodz = "U+0141, U+017A";
  const std::string lettereRumeno = "U+0103, U+0219, U+021B";
  const struct {
    const char* campo;
    std::function<std::unique_ptr<Scena>(const char*)> scena;
    QString digitato;
    Esito esito;
    std::string lettere;  // the letters the question names
    std::string vicino;   // the nearest text, which Yes takes; what is taken when Preso
    bool perde = false;   // the nearest text leaves out a letter the user sees: Enter answers No
  } casi[] = {
      {"campoCommittente", crea<ScenaCommessa>, "Cliente " + lodz, Esito::Si, lettereLodz, "Cliente L\xF3" "dz L\xF3" "dz"},
      {"campoCommittente", crea<ScenaCommessa>, "Client " + rumeno, Esito::No, lettereRumeno, "Client a s t s"},
      {"campoCommittente", crea<ScenaCommessa>, QString::fromUtf16(u"Cliente ? à"), Esito::Preso, "", "Cliente ? à"},
      {"campoCommittente", crea<ScenaCommessa>, scomposto, Esito::Preso, "", "Città, perché"},
      {"campoCommittente", crea<ScenaCommessa>, QString::fromUtf16(u"Via\u00A0Roma"), Esito::Preso, "",
       "Via\xA0Roma"},
      {"campoNumero", crea<ScenaCommessa>, "18 " + lodz, Esito::No, lettereLodz, "18 L\xF3" "dz L\xF3" "dz"},
      {"campoNumero", crea<ScenaCommessa>, QString::fromUtf16(u"18\u200B/B"), Esito::Si, "U+200B", "18/B"},
      {"campoNome", crea<ScenaCommessa>, "Sala " + lodz, Esito::Si, lettereLodz, "Sala L\xF3" "dz L\xF3" "dz"},
      {"campoNome", crea<ScenaCommessa>, scomposto, Esito::Preso, "", "Città, perché"},
      {"campoNome", crea<ScenaCommessa>, "Sala ?", Esito::Preso, "", "Sala ?"},
      {"casellaIntestazione0", crea<ScenaImpostazioni>, "Falegnameria " + lodz, Esito::No, lettereLodz,
       "Falegnameria L\xF3" "dz L\xF3" "dz"},
      {"casellaIntestazione0", crea<ScenaImpostazioni>, scomposto, Esito::Preso, "", "Città, perché"},
      {"casellaIntestazione1", crea<ScenaImpostazioni>, "Strada " + rumeno, Esito::Si, lettereRumeno,
       "Strada a s t s"},
      // A narrow no-break space stays a no-break space.
      {"casellaIntestazione2", crea<ScenaImpostazioni>, QString::fromUtf16(u"Tel.\u202F0541\u2212123"), Esito::Si,
       "U+202F, U+2212", "Tel.\xA0" "0541-123"},
      // A letter with no near form is left out, with the blank it leaves.
      {"campoCommittente", crea<ScenaCommessa>, QString::fromUtf16(u"Łódź Ω"), Esito::Si, "U+0141, U+017A, U+03A9",
       "L\xF3" "dz", true},
      {"campoNome", crea<ScenaCommessa>, QString::fromUtf16(u"Sala Ω 2"), Esito::No, "U+03A9", "Sala 2", true},
      {"casellaIntestazione0", crea<ScenaImpostazioni>, QString::fromUtf16(u"Misure in μm, 1⁄2″"), Esito::Si,
       "U+03BC, U+2044, U+2033", "Misure in \xB5m, 1/2\"", false},
      {"casellaIntestazione2", crea<ScenaImpostazioni>, "Via Roma 1 ?", Esito::Preso, "", "Via Roma 1 ?"},
      {"campoTesto_LT", crea<ScenaImpostazioni>, lodz, Esito::No, lettereLodz, "L\xF3" "dz L\xF3" "dz"},
      {"campoTesto_LT", crea<ScenaImpostazioni>, lodz, Esito::Si, lettereLodz, "L\xF3" "dz L\xF3" "dz"},
      {"casellaNomeLegaleRappresentante", crea<ScenaImpostazioni>, "Jan " + lodz, Esito::Si, lettereLodz,
       "Jan L\xF3" "dz L\xF3" "dz"},
      {"casellaUlterioriControlli", crea<ScenaImpostazioni>, "Colore\n" + rumeno, Esito::No, lettereRumeno,
       "Colore\na s t s"},
      {"casellaGiorniConsegna", crea<ScenaImpostazioni>, "30 " + lodz, Esito::No, lettereLodz, "30 L\xF3" "dz L\xF3" "dz"},
      {"casellaValiditaPreventivo", crea<ScenaImpostazioni>, rumeno, Esito::Si, lettereRumeno, "a s t s"},
      {"casellaCondizioniVendita", crea<ScenaImpostazioni>, "Pagamento " + lodz, Esito::Si, lettereLodz,
       "Pagamento L\xF3" "dz L\xF3" "dz"},
      {"casellaCondizioniVendita", crea<ScenaImpostazioni>, QString::fromUtf16(u"Bonifico\u00A0bancario"),
       Esito::Preso, "", "Bonifico\xA0" "bancario"},
      {"casellaCondizioniVendita", crea<ScenaImpostazioni>, "Pagamento?", Esito::Preso, "", "Pagamento?"},
      {"campoTesto_SP", crea<ScenaModulo>, lodz, Esito::No, lettereLodz, "L\xF3" "dz L\xF3" "dz"},
      {"campoTesto_SP", crea<ScenaModulo>, lodz, Esito::Si, lettereLodz, "L\xF3" "dz L\xF3" "dz"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.campo) + " '" + c.digitato.toStdString() + "'" +
                 (c.esito == Esito::Si ? " Si" : c.esito == Esito::No ? " No" : ""));
    std::unique_ptr<Scena> s = c.scena(c.campo);
    QWidget* w = s->campo();
    ASSERT_NE(w, nullptr);
    const std::string tenuto = s->tenuto();
    const std::string nelFile = s->nelFile();
    s->domande().domande.clear();
    if (c.esito != Esito::Preso)
      s->domande().rispondi(c.esito == Esito::Si ? piattaforma::Risposta::Si : piattaforma::Risposta::No);
    s->scriviELascia(w, c.digitato);

    const std::string atteso = c.esito == Esito::No ? tenuto : c.vicino;
    ASSERT_EQ(s->domande().domande.size(), c.esito == Esito::Preso ? 0u : 1u);
    if (c.esito != Esito::Preso) {
      const auto& d = s->domande().domande[0];
      EXPECT_EQ(d.pulsanti, c.perde ? piattaforma::Pulsanti::SiNoPredefinitoNo : piattaforma::Pulsanti::SiNo);
      EXPECT_EQ(d.testo.rfind(s->tr("TESTO_LETTERE_NON_TENUTE") + "\n- ", 0), 0u) << d.testo;
      std::string nominate;
      for (size_t i = d.testo.find("\n- U+"); i != std::string::npos; i = d.testo.find("\n- U+", i + 1))
        nominate += (nominate.empty() ? "" : ", ") + d.testo.substr(i + 3, d.testo.find_first_of(",", i + 3) - i - 3);
      EXPECT_EQ(nominate, c.lettere);
      EXPECT_NE(d.testo.find(s->tr("TESTO_PROPOSTA") + "\n\xAB" + c.vicino + "\xBB\n"), std::string::npos)
          << d.testo;
    }
    EXPECT_EQ(s->tenuto(), atteso);
    // The field shows exactly what is held (an accent typed apart shows on
    // its letter).
    EXPECT_EQ(piattaforma::testoScritto(w).normalized(QString::NormalizationForm_C), piattaforma::qs(atteso));
    s->salva();
    if (s->scriveFile()) {
      EXPECT_EQ(s->nelFile(), c.esito == Esito::No ? nelFile : atteso);
    }
  }
}

// The question names each letter by its number, an invisible or look-alike
// letter in words too, and by its places in the text, and says what takes
// its place.
TEST(LettereNonTenute, DomandaNominaLeLettereInvisibili) {
  ScenaCommessa s("campoCommittente");
  QWidget* w = s.campo();
  s.dialoghi.rispondi(piattaforma::Risposta::No);
  // Pasted from a web page: a zero-width space, narrow no-break spaces, a
  // minus sign, a BOM, a letter with no near form and a thin space.
  sostituisciETab(w, QString::fromUtf16(u"Via\u200BRoma\u202F1\u202F\u2212\uFEFFŁ\u4E2D\u2009x"));
  ASSERT_EQ(s.dialoghi.domande.size(), 1u);
  const std::string atteso =
      s.tr("TESTO_LETTERE_NON_TENUTE") +                                                                   //
      "\n- U+200B, " + s.tr("LETTERA_SPAZIO_ZERO") + ", 4ª " + s.tr("LETTERA_POSTO") + ": " + s.tr("LETTERA_TOLTA") +
      "\n- U+202F, " + s.tr("LETTERA_SPAZIO_STRETTO") + ", 9ª, 11ª " + s.tr("LETTERA_POSTO") + ": " +
      s.tr("LETTERA_DIVENTA_SPAZIO_UNIFICATORE") +                                                        //
      "\n- U+2212, " + s.tr("LETTERA_MENO") + ", 12ª " + s.tr("LETTERA_POSTO") + ": " + s.tr("LETTERA_DIVENTA") +
      " «-»" +
      "\n- U+FEFF, " + s.tr("LETTERA_BOM") + ", 13ª " + s.tr("LETTERA_POSTO") + ": " + s.tr("LETTERA_TOLTA") +
      "\n- U+0141, 14ª " + s.tr("LETTERA_POSTO") + ": " + s.tr("LETTERA_DIVENTA") + " «L»" +
      "\n- U+4E2D, 15ª " + s.tr("LETTERA_POSTO") + ": " + s.tr("LETTERA_SENZA_FORMA_VICINA") +
      "\n- U+2009, " + s.tr("LETTERA_SPAZIO") + ", 16ª " + s.tr("LETTERA_POSTO") + ": " + s.tr("LETTERA_DIVENTA") +
      " « »" +
      "\n\n" + s.tr("TESTO_PROPOSTA") + "\n\xABViaRoma\xA0" "1\xA0-L x\xBB\n\n" + s.tr("TESTO_PROPOSTA_DOMANDA");
  EXPECT_EQ(s.dialoghi.domande[0].testo, atteso);
  // It leaves out a letter the user sees: Enter answers No.
  EXPECT_EQ(s.dialoghi.domande[0].pulsanti, piattaforma::Pulsanti::SiNoPredefinitoNo);
  EXPECT_EQ(s.dialoghi.domande[0].icona, piattaforma::Icona::Domanda);
  EXPECT_EQ(s.commessa->committente, "Bologna");
}

// A wood or a paint finish whose name has letters the code page cannot hold
// is added only under the nearest name, when the user says so: No leaves the
// name in its box to be mended, and Save writes the lists as they were.
TEST(LettereNonTenute, NomeDaAggiungereRifiutato) {
  for (const bool legno : {true, false}) {
    for (const bool si : {false, true}) {
      SCOPED_TRACE(std::string(legno ? "legno" : "verniciatura") + (si ? " Si" : " No"));
      ImpostazioniProva p;
      p.aggiungiModulo("Preventivi");
      const std::string verniciature = leggiTuttoIlFile(p.m->dati("verniciature.txt"));
      const size_t legni = p.modello().anagraficaAccessori->legni.size();
      Finestraimpostazioni* w = p.apri();
      const QString nome = QString::fromUtf16(u"Łódź");
      QLineEdit* casella = legno ? w->casellaNomeLegno : w->casellaNomeVerniciatura;
      casella->setText(nome);
      p.dialoghi.rispondi(si ? piattaforma::Risposta::Si : piattaforma::Risposta::No);
      if (legno) {
        w->sceltaTipoLegno->setCurrentIndex(1);
        w->casellaCostoLegno->setText("8");
        w->aggiungiTipoLegno();
      } else {
        w->casellaCostoVerniciatura->setText("8");
        w->aggiungiVerniciatura();
      }
      ASSERT_EQ(p.dialoghi.domande.size(), 1u);
      EXPECT_EQ(p.dialoghi.domande[0].testo.rfind(p.tr("TESTO_LETTERE_NON_TENUTE"), 0), 0u);
      EXPECT_NE(p.dialoghi.domande[0].testo.find("\xABL\xF3" "dz\xBB"), std::string::npos);
      if (!si) {
        EXPECT_EQ(casella->text(), nome);
      }
      w->bottoneSalva->click();
      if (si && legno) {
        ASSERT_EQ(p.modello().anagraficaAccessori->legni.size(), legni + 1);
        EXPECT_EQ(p.modello().anagraficaAccessori->legni.back()->nome, "L\xF3" "dz");
      } else {
        EXPECT_EQ(p.modello().anagraficaAccessori->legni.size(), legni);
      }
      if (si && !legno) {
        EXPECT_NE(leggiTuttoIlFile(p.m->dati("verniciature.txt")).find("L\xF3" "dz c=8"), std::string::npos);
      } else {
        EXPECT_EQ(leggiTuttoIlFile(p.m->dati("verniciature.txt")), verniciature);
      }
    }
  }
}

// A Save that takes the text of the field being edited stops when the field
// refuses it: nothing is written, the window stays, and the field shows what
// is held now (the value held, or the nearest text). The next Save writes
// what the field shows.
TEST(LettereNonTenute, SalvaDellaCommessaSiFermaAlRifiuto) {
  const struct {
    const char* nome;
    std::function<void(ScenaCommessa&)> comando;
  } comandi[] = {
      {"barra Salva", [](ScenaCommessa& s) { s.clicca(s.pagina->azione(FinestraCliente::SALVA)); }},
      {"barra Archivia", [](ScenaCommessa& s) { s.clicca(s.pagina->azione(FinestraCliente::ARCHIVIA)); }},
      {"menu Salva", [](ScenaCommessa& s) { s.clicca(s.finestra->findChild<QAction*>("voceMenu1003")); }},
      {"menu Salva con nome", [](ScenaCommessa& s) { s.clicca(s.finestra->findChild<QAction*>("voceMenu1004")); }},
      {"menu Salva ed esci", [](ScenaCommessa& s) { s.clicca(s.finestra->findChild<QAction*>("voceMenu2")); }},
  };
  for (const auto& c : comandi) {
    for (const bool si : {false, true}) {
      SCOPED_TRACE(std::string(c.nome) + (si ? " Si" : " No"));
      ScenaCommessa s("campoCommittente");
      const std::string file = leggiTuttoIlFile(s.commessa->percorso);
      const std::string riepilogo = s.commessa->percorso.substr(0, s.commessa->percorso.size() - 4) + "_Comm.pdf";
      ASSERT_TRUE(std::filesystem::remove(riepilogo));
      QWidget* w = s.campo();
      sostituisci(w, "Cliente " + QString::fromUtf16(u"Łódź"));
      s.dialoghi.domande.clear();
      s.dialoghi.rispondi(si ? piattaforma::Risposta::Si : piattaforma::Risposta::No);
      c.comando(s);
      ASSERT_EQ(s.dialoghi.domande.size(), 1u);
      EXPECT_EQ(s.dialoghi.domande[0].testo.rfind(s.tr("TESTO_LETTERE_NON_TENUTE"), 0), 0u);
      EXPECT_EQ(leggiTuttoIlFile(s.commessa->percorso), file);
      EXPECT_FALSE(std::filesystem::exists(riepilogo));
      EXPECT_TRUE(s.finestra->isVisible());
      EXPECT_FALSE(s.commessa->archiviata);
      const std::string atteso = si ? "Cliente L\xF3" "dz" : "Bologna";
      EXPECT_EQ(s.commessa->committente, atteso);
      EXPECT_EQ(s.commessa->salvata, !si);
      EXPECT_EQ(testoMostrato(w), piattaforma::qs(atteso));
      // Saved again, the job order is what the field shows.
      s.dialoghi.domande.clear();
      s.salva();
      EXPECT_TRUE(s.dialoghi.domande.empty());
      EXPECT_EQ(s.nelFile(), atteso);
    }
  }
}

TEST(LettereNonTenute, SalvaDelleImpostazioniSiFermaAlRifiuto) {
  for (const char* campo : {"casellaIntestazione0", "campoTesto_LT"}) {
    for (const bool si : {false, true}) {
      SCOPED_TRACE(std::string(campo) + (si ? " Si" : " No"));
      ScenaImpostazioni s(campo);
      // A change of the window that Save would write with the text.
      s.w->spuntaAggiornamentiAutomatici->click();
      const std::string impostazioni = leggiTuttoIlFile(s.m->dati("impostazioni.itsl"));
      const std::string nelFile = s.nelFile();
      const std::string tenuto = s.tenuto();
      QWidget* w = s.campo();
      sostituisci(w, QString::fromUtf16(u"Łódź"));
      s.dialoghi.domande.clear();
      s.dialoghi.rispondi(si ? piattaforma::Risposta::Si : piattaforma::Risposta::No);
      QTest::mouseClick(s.w->bottoneSalva, Qt::LeftButton);
      QCoreApplication::processEvents();
      ASSERT_EQ(s.dialoghi.domande.size(), 1u);
      EXPECT_EQ(s.dialoghi.domande[0].testo.rfind(s.tr("TESTO_LETTERE_NON_TENUTE"), 0), 0u);
      // Nothing written; the window open as it was, its page and its change.
      ASSERT_EQ(s.finestra->finestraImpostazioni, s.w);
      EXPECT_TRUE(s.w->isVisible());
      EXPECT_EQ(leggiTuttoIlFile(s.m->dati("impostazioni.itsl")), impostazioni);
      EXPECT_EQ(s.nelFile(), nelFile);
      EXPECT_TRUE(w->isVisible());
      const std::string atteso = si ? "L\xF3" "dz" : tenuto;
      EXPECT_EQ(s.tenuto(), atteso);
      EXPECT_EQ(testoMostrato(w), piattaforma::qs(atteso));
      // Saved again, the file holds what the box shows.
      s.dialoghi.domande.clear();
      QTest::mouseClick(s.w->bottoneSalva, Qt::LeftButton);
      QCoreApplication::processEvents();
      EXPECT_EQ(s.finestra->finestraImpostazioni, nullptr);
      EXPECT_EQ(s.nelFile(), atteso);
      EXPECT_NE(leggiTuttoIlFile(s.m->dati("impostazioni.itsl")), impostazioni);
    }
  }
}

// The commands that store the field being edited first stop when the field
// refuses its value, a text for its letters or a quantity for not being a
// number, whether the question is answered No or closed with Escape (Qt's
// own message box): only the refusal is asked, the main window stays, the
// job order is the one held before and nothing is written, opened or
// removed. The field shows the value held. So too for a billing date that
// is none.
TEST(LettereNonTenute, ComandiSiFermanoAlRifiuto) {
  const struct {
    const char* nome;
    const char* campo;  // the customer box, or the card's quantity
    QString testo;
    std::function<void(QMessageBox*)> risposta;
  } rifiuti[] = {
      {"lettere, No", "campoCommittente", "Cliente " + QString::fromUtf16(u"Łódź"),
       [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }},
      {"lettere, Esc", "campoCommittente", "Cliente " + QString::fromUtf16(u"Łódź"),
       [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }},
      {"quantita, Esc", "campoQuantita", "due", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }},
      {"quantita, OK", "campoQuantita", "due", [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); }},
      {"data, Esc", "campoData", "31/13/2020", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }},
  };
  using Comando = std::function<void(ScenaCommessa&)>;
  const auto menu = [](int id) -> Comando {
    return [id](ScenaCommessa& s) { s.clicca(s.finestra->findChild<QAction*>(QString("voceMenu%1").arg(id))); };
  };
  // A click on a button of the toolbar, whose press takes the focus.
  const auto barra = [](int id) -> Comando {
    return [id](ScenaCommessa& s) {
      QTest::mouseClick(s.pagina->barraStrumenti->widgetForAction(s.pagina->azione(id)), Qt::LeftButton);
      QCoreApplication::processEvents();
    };
  };
  const struct {
    const char* nome;
    Comando comando;
    bool sullaScheda;  // only while a window/door is selected
  } comandi[] = {
      {"menu Esci", menu(FinestraTotale::MENU_ESCI), false},
      {"chiusura della finestra", [](ScenaCommessa& s) { s.finestra->close(); }, false},
      {"menu Nuova", menu(FinestraTotale::MENU_NUOVA_COMMESSA), false},
      {"menu Apri", menu(FinestraTotale::MENU_APRI_COMMESSA), false},
      {"barra Apri", barra(FinestraCliente::APRI), false},
      {"barra Salva", barra(FinestraCliente::SALVA), false},
      {"barra Home", barra(FinestraCliente::HOME), true},
      {"barra Elimina", barra(FinestraCliente::ELIMINA), true},
      {"barra Duplica", barra(FinestraCliente::DUPLICA), true},
      {"documento", [](ScenaCommessa& s) {
         QTest::mouseClick(s.pagina->pulsantiDocumenti.at(0), Qt::LeftButton);
         QCoreApplication::processEvents();
       }, false},
  };
  for (const auto& r : rifiuti) {
    for (const auto& c : comandi) {
      const bool scheda = std::string(r.campo) == "campoQuantita";
      if (c.sullaScheda && !scheda) continue;
      if (std::string(c.nome) == "documento" && scheda) continue;
      SCOPED_TRACE(std::string(r.nome) + ", " + c.nome);
      ScenaCommessa s("campoCommittente");
      // The document buttons of a module, on for the saved job order.
      ZendrelProva::installa(s.modello());
      s.pagina->aggiornaTutto();
      DocumentiRegistrati documenti;
      ApritoreRegistrato apritore;
      const std::string file = leggiTuttoIlFile(s.commessa->percorso);
      const std::string percorso = s.commessa->percorso;
      QWidget* w = nullptr;
      if (scheda) {
        s.clicca(0);
        w = s.scheda()->campoQuantita;
      } else {
        s.campo();
        w = s.pagina->findChild<QWidget*>(r.campo);
        ASSERT_TRUE(s.pagina->pulsantiDocumenti.at(0)->isEnabled());
      }
      ASSERT_NE(w, nullptr);
      const int selezione = s.pagina->selezione;
      const QString tenuto = testoMostrato(w);
      sostituisci(w, r.testo);
      DialoghiQtInstallati qt(s);
      std::vector<std::string> domande;
      QMessageBox::StandardButtons pulsanti;
      RispostaAiDialoghi risposte({[&](QWidget* d) {
                                     auto* box = qobject_cast<QMessageBox*>(d);
                                     if (!box) return chiudiDialogo(d);
                                     domande.push_back(piattaforma::cp(box->text()));
                                     pulsanti = box->standardButtons();
                                     r.risposta(box);
                                   },
                                   chiudiDialogo, chiudiDialogo});
      c.comando(s);
      QCoreApplication::processEvents();
      ASSERT_EQ(risposte.proprietari.size(), 1u) << (risposte.classi.empty() ? "" : risposte.classi.back());
      ASSERT_EQ(domande.size(), 1u);
      // The quantity's or the date's notice, or the question over the letters.
      if (std::string(r.campo) != "campoCommittente") {
        EXPECT_EQ(pulsanti, QMessageBox::Ok) << domande[0];
      } else {
        EXPECT_EQ(pulsanti, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(domande[0].rfind(s.tr("TESTO_LETTERE_NON_TENUTE"), 0), 0u) << domande[0];
      }
      EXPECT_TRUE(s.finestra->isVisible());
      EXPECT_EQ(s.commessa->percorso, percorso);
      EXPECT_TRUE(s.commessa->salvata);
      EXPECT_EQ(leggiTuttoIlFile(percorso), file);
      ASSERT_EQ(s.commessa->serramenti.size(), 1u);
      EXPECT_EQ(s.commessa->serramenti[0]->quantita, 1);
      EXPECT_EQ(s.commessa->committente, "Bologna");
      EXPECT_EQ(s.pagina->selezione, selezione);
      EXPECT_TRUE(documenti.chiamate.empty());
      EXPECT_TRUE(apritore.aperti.empty());
      EXPECT_EQ(testoMostrato(w), tenuto);
    }
  }
}

// A text typed in a field of the job-order page and not left when the
// settings window opens is stored by the settings' Save before it writes
// anything: refused, it stops that Save as a box of the window would.
TEST(LettereNonTenute, SalvaDelleImpostazioniSiFermaAlRifiutoDellaPagina) {
  ScenaCommessa s("campoCommittente");
  sostituisci(s.campo(), "Cliente " + QString::fromUtf16(u"Łódź"));
  s.finestra->findChild<QAction*>("voceMenu1")->trigger();
  Finestraimpostazioni* w = s.finestra->finestraImpostazioni;
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->spuntaAggiornamentiAutomatici->click();
  const std::string impostazioni = leggiTuttoIlFile(s.m->dati("impostazioni.itsl"));
  s.dialoghi.domande.clear();
  s.dialoghi.rispondi(piattaforma::Risposta::No);
  QTest::mouseClick(w->bottoneSalva, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(s.dialoghi.domande.size(), 1u);
  EXPECT_EQ(s.dialoghi.domande[0].testo.rfind(s.tr("TESTO_LETTERE_NON_TENUTE"), 0), 0u);
  ASSERT_EQ(s.finestra->finestraImpostazioni, w);
  EXPECT_EQ(leggiTuttoIlFile(s.m->dati("impostazioni.itsl")), impostazioni);
  EXPECT_EQ(s.commessa->committente, "Bologna");
  // Saved again, the settings are written and the window closes.
  s.dialoghi.domande.clear();
  QTest::mouseClick(w->bottoneSalva, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(s.dialoghi.domande.empty());
  EXPECT_EQ(s.finestra->finestraImpostazioni, nullptr);
  EXPECT_NE(leggiTuttoIlFile(s.m->dati("impostazioni.itsl")), impostazioni);
}

// A text pasted into a single-line field: its line breaks (CR LF as one, a
// paragraph separator as well) become spaces in the box at once, so the box
// shows what is stored and saved. A multi-line box keeps the lines.
TEST(LettereNonTenute, TestoIncollatoInUnaRiga) {
  const QString incollato = QString::fromUtf16(u"Via Roma 1\r\nMilano\nItalia\u2029Fine");
  const QString unaRiga = "Via Roma 1 Milano Italia Fine";
  const struct {
    const char* campo;
    std::function<std::unique_ptr<Scena>(const char*)> scena;
    QString atteso;
  } casi[] = {
      {"campoNumero", crea<ScenaCommessa>, unaRiga},
      {"campoNome", crea<ScenaCommessa>, unaRiga},
      {"campoCommittente", crea<ScenaCommessa>, "Via Roma 1\nMilano\nItalia\nFine"},
      {"casellaIntestazione0", crea<ScenaImpostazioni>, unaRiga},
      {"casellaIntestazione1", crea<ScenaImpostazioni>, unaRiga},
      {"casellaIntestazione2", crea<ScenaImpostazioni>, unaRiga},
      {"campoTesto_LT", crea<ScenaImpostazioni>, unaRiga},
      {"campoTesto_SP", crea<ScenaModulo>, unaRiga},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.campo);
    std::unique_ptr<Scena> s = c.scena(c.campo);
    QWidget* w = s->campo();
    ASSERT_NE(w, nullptr);
    s->domande().domande.clear();
    QGuiApplication::clipboard()->setText(incollato);
    w->setFocus(Qt::TabFocusReason);
    QTest::keySequence(w, QKeySequence::SelectAll);
    QTest::keySequence(w, QKeySequence::Paste);
    EXPECT_EQ(testoMostrato(w), c.atteso);
    if (auto* riga = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(riga->cursorPosition(), c.atteso.size());
    }
    QTest::keyClick(w, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(s->domande().domande.empty());
    EXPECT_EQ(s->tenuto(), piattaforma::cp(c.atteso));
    s->salva();
    if (!s->nelFile().empty()) {
      EXPECT_EQ(s->nelFile(), piattaforma::cp(c.atteso));
    }
  }
}

// A no-break space in the customer data, read back from the file: the field
// shows it, and a visit that changes nothing leaves the job order saved.
TEST(LettereNonTenute, SpazioUnificatoreRiletto) {
  ScenaCommessa s("campoCommittente");
  s.commessa->committente = "Via\xA0Roma 1";
  s.commessa->salvata = false;
  s.salva();
  s.pagina->apriCommessa(s.commessa->percorso);
  ASSERT_EQ(s.commessa->committente, "Via\xA0Roma 1");
  QWidget* w = s.campo();
  EXPECT_EQ(testoMostrato(w), QString::fromUtf16(u"Via\u00A0Roma 1"));
  w->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(s.commessa->salvata);
  EXPECT_EQ(s.commessa->committente, "Via\xA0Roma 1");
  s.salva();
  EXPECT_EQ(s.nelFile(), "Via\xA0Roma 1");
}

// A window/door name ending in a tab, read back from the job order: the
// card's field shows it as read (only a paste leaves out the tabs at the ends
// of a text), and a visit that changes nothing leaves the job order saved.
TEST(LettereNonTenute, TabulazioneAllaFineRiletta) {
  ScenaCommessa s("campoNome");
  s.commessa->serramenti[0]->nome = "Cucina\t";
  s.commessa->salvata = false;
  s.salva();
  s.pagina->apriCommessa(s.commessa->percorso);
  ASSERT_EQ(s.commessa->serramenti.at(0)->nome, "Cucina\t");
  QWidget* w = s.campo();
  EXPECT_EQ(testoMostrato(w), "Cucina\t");
  w->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(s.dialoghi.domande.empty());
  EXPECT_TRUE(s.commessa->salvata);
  EXPECT_EQ(s.commessa->serramenti[0]->nome, "Cucina\t");
}

namespace {

// The ways a text reaches a single-line field from elsewhere.
enum class Via { Tasti, Menu, Rilascio, TastoCentrale };

const char* nomeVia(Via via) {
  switch (via) {
    case Via::Tasti: return "tasti";
    case Via::Menu: return "menu";
    case Via::Rilascio: return "rilascio";
    case Via::TastoCentrale: return "tasto centrale";
  }
  return "";
}

// The ways every platform has; the middle button pastes a selection only
// where the system keeps one.
const Via kVieOvunque[] = {Via::Tasti, Via::Menu, Via::Rilascio};

std::string nessunaSelezione() {
  return "the platform " + QGuiApplication::platformName().toStdString() +
         " keeps no selection for the middle button to paste";
}

// Whether the platform keeps no selection. A run under X, which always keeps
// one, says so in VELTARO_SELEZIONE_RICHIESTA: there its absence is a failure.
bool senzaSelezione() {
  if (applicazioneQt().clipboard()->supportsSelection()) return false;
  if (!qEnvironmentVariableIsEmpty("VELTARO_SELEZIONE_RICHIESTA")) ADD_FAILURE() << nessunaSelezione();
  return true;
}

// The text pasted into the field by that way: Ctrl+V, Paste of the field's
// context menu, the middle button, or dropped at the field's start.
void incolla(QLineEdit* riga, Via via, const QString& testo) {
  riga->setFocus(Qt::TabFocusReason);
  switch (via) {
    case Via::Tasti:
      QGuiApplication::clipboard()->setText(testo);
      QTest::keySequence(riga, QKeySequence::Paste);
      break;
    case Via::Menu: {
      QGuiApplication::clipboard()->setText(testo);
      QContextMenuEvent richiesta(QContextMenuEvent::Keyboard, riga->rect().center(),
                                  riga->mapToGlobal(riga->rect().center()));
      QCoreApplication::sendEvent(riga, &richiesta);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QAction* incolla = nullptr;
      for (QAction* a : menu->actions())
        if (a->text().startsWith(QLineEdit::tr("&Paste"))) incolla = a;
      ASSERT_NE(incolla, nullptr);
      incolla->trigger();
      menu->close();
      QCoreApplication::processEvents();
      // The window and the keys back to the field, as a closed menu gives
      // them on a desktop (the offscreen platform leaves no window active).
      if (QApplication::activeWindow() != riga->window()) {
        riga->window()->activateWindow();
        QApplication::setActiveWindow(riga->window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(riga->window()));
      }
      if (QApplication::focusWidget() != riga) riga->setFocus(Qt::PopupFocusReason);
      break;
    }
    case Via::Rilascio: {
      QMimeData dati;
      dati.setText(testo);
      const QPointF inizio(1, riga->height() / 2.0);
      QDragEnterEvent entra(inizio.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(riga, &entra);
      QDragMoveEvent muove(inizio.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(riga, &muove);
      QDropEvent rilascio(inizio, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(riga, &rilascio);
      EXPECT_TRUE(rilascio.isAccepted());
      break;
    }
    case Via::TastoCentrale:
      QGuiApplication::clipboard()->setText(testo, QClipboard::Selection);
      QTest::mouseClick(riga, Qt::MiddleButton, {}, riga->rect().center());
      break;
  }
  QCoreApplication::processEvents();
}

// A cell copied from a spreadsheet ends in a line break, a row whose last
// cell is empty in a tab and a line break. Pasted into a single-line field by
// that way, the line breaks and tabs at the ends of the text are left out,
// line breaks inside become spaces and tabs inside stay: the name shown is the
// name kept. "Cucina\r\n" or "Cucina\t" pasted as a second window/door's name
// is the first one's name, and is refused as such.
void cellaIncollata(Via via) {
  ScenaCommessa s("campoNome");
  s.commessa->aggiungiSerramento();
  s.commessa->serramenti.back()->nome = "Sala";
  s.pagina->aggiornaTutto();
  const struct {
    const char16_t* incollato;
    const char* atteso;  // what the field shows
    bool doppio;         // the first window/door's name: refused
  } casi[] = {
      {u"Cucina\r\n", "Cucina", true},
      {u"\r\nCucina\n\n", "Cucina", true},
      {u"Cucina\u2029\u000B", "Cucina", true},
      {u"Cucina\t\r\n", "Cucina", true},
      {u"\tCucina\t", "Cucina", true},
      {u"Cucina\t", "Cucina", true},
      {u"\nBagno\r\n2\n", "Bagno 2", false},
      {u"Camera\r\n", "Camera", false},
      {u"Bagno\tpiccolo\r\n", "Bagno\tpiccolo", false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(nomeVia(via)) + " '" + QString::fromUtf16(c.incollato).toStdString() + "'");
    s.clicca(1);
    auto* campo = s.pagina->findChild<QLineEdit*>("campoNome");
    ASSERT_NE(campo, nullptr);
    const std::string prima = s.commessa->serramenti[1]->nome;
    campo->setFocus(Qt::TabFocusReason);
    // A drop or the middle button adds to the name where it points: the
    // field is emptied first.
    if (via == Via::Rilascio || via == Via::TastoCentrale)
      campo->clear();
    else
      campo->selectAll();
    incolla(campo, via, QString::fromUtf16(c.incollato));
    EXPECT_EQ(campo->text(), QString::fromUtf8(c.atteso));
    s.dialoghi.domande.clear();
    QTest::keyClick(campo, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(s.dialoghi.domande.size(), c.doppio ? 1u : 0u);
    if (c.doppio) {
      EXPECT_EQ(s.dialoghi.domande[0].testo, s.tr("SCH_SERR_GIA_SERR"));
    }
    EXPECT_EQ(s.commessa->serramenti[1]->nome, c.doppio ? prima : c.atteso);
    EXPECT_EQ(s.commessa->serramenti[0]->nome, "Cucina");
  }
}

// A text of several lines, or with tabs at its ends, pasted into a
// single-line field by that way is one step of the field's undo, as the same
// text pasted as one line is: Ctrl+Z brings back the line as it was before the
// paste, the typing before it included, and Ctrl+Y the pasted line; what is
// typed after it is a step of its own.
void incollatoInUnPasso(QLineEdit* riga, Via via) {
  // From the field as the user leaves it before the paste: the saved line
  // with a word typed at its end, selected whole or not.
  auto esegui = [&](bool selezionato, const QString& testo) {
    riga->setText("Riga 0");
    riga->setFocus(Qt::TabFocusReason);
    riga->end(false);
    PaginaProva<>::digita(riga, " x");
    if (selezionato) riga->selectAll();
    incolla(riga, via, testo);
    std::vector<QString> passi = {riga->text()};
    QTest::keySequence(riga, QKeySequence::Undo);
    passi.push_back(riga->text());
    QTest::keySequence(riga, QKeySequence::Redo);
    passi.push_back(riga->text());
    PaginaProva<>::digita(riga, "!");
    QTest::keySequence(riga, QKeySequence::Undo);
    passi.push_back(riga->text());
    QTest::keySequence(riga, QKeySequence::Undo);
    passi.push_back(riga->text());
    return passi;
  };
  for (const bool selezionato : {true, false}) {
    SCOPED_TRACE(std::string(nomeVia(via)) + (selezionato ? ", line selected" : ""));
    const std::vector<QString> comeRiga = esegui(selezionato, QString::fromUtf16(u"Via Roma 1 Forlì"));
    // The same paste of one line gives back the line before it.
    ASSERT_EQ(comeRiga.size(), 5u);
    EXPECT_EQ(comeRiga[1], "Riga 0 x");
    EXPECT_EQ(esegui(selezionato, QString::fromUtf16(u"Via Roma 1\nForlì\r\n")), comeRiga);
    EXPECT_EQ(esegui(selezionato, QString::fromUtf16(u"\tVia Roma 1 Forlì\t")), comeRiga);
  }
}

}  // namespace

TEST(LettereNonTenute, CellaIncollataSenzaACapoAlleEstremita) {
  for (Via via : kVieOvunque) cellaIncollata(via);
}

// The middle button where the platform keeps a selection, as under X (the
// tests' run under Xvfb); skipped, with the reason, where it keeps none.
TEST(LettereNonTenute, CellaIncollataSenzaACapoAlleEstremitaTastoCentrale) {
  if (senzaSelezione()) GTEST_SKIP() << nessunaSelezione();
  cellaIncollata(Via::TastoCentrale);
}

TEST(LettereNonTenute, IncollatoInUnaRigaSiAnnullaInUnPasso) {
  ScenaImpostazioni s("casellaIntestazione0");
  auto* riga = qobject_cast<QLineEdit*>(s.campo());
  ASSERT_NE(riga, nullptr);
  for (Via via : kVieOvunque) incollatoInUnPasso(riga, via);
  // The field left, the line pasted is the line held, and Save writes it.
  riga->setText("Riga 0");
  riga->selectAll();
  incolla(riga, Via::Tasti, QString::fromUtf16(u"Via Roma 1\nForlì"));
  QTest::keySequence(riga, QKeySequence::Undo);
  EXPECT_EQ(riga->text(), "Riga 0");
  QTest::keySequence(riga, QKeySequence::Redo);
  QTest::keyClick(riga, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(s.dialoghi.domande.empty());
  EXPECT_EQ(s.tenuto(), "Via Roma 1 Forl\xEC");
  s.salva();
  EXPECT_EQ(s.nelFile(), "Via Roma 1 Forl\xEC");
}

TEST(LettereNonTenute, IncollatoInUnaRigaSiAnnullaInUnPassoTastoCentrale) {
  if (senzaSelezione()) GTEST_SKIP() << nessunaSelezione();
  ScenaImpostazioni s("casellaIntestazione0");
  auto* riga = qobject_cast<QLineEdit*>(s.campo());
  ASSERT_NE(riga, nullptr);
  incollatoInUnPasso(riga, Via::TastoCentrale);
}

// Customer data pasted from slides or a word processor holds vertical tabs
// and form feeds: the box takes each as a line break and shows it as one,
// and the file holds those lines. A control character pasted into any field
// is a letter the files cannot hold: the question names it and proposes the
// text without it. Never does a file hold a character XML forbids, not even
// one read from a job order written by hand.
TEST(LettereNonTenute, CaratteriDiControlloIncollati) {
  auto soloCaratteriXml = [](const std::string& file) {
    for (const unsigned char c : file)
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
  };
  {
    ScenaCommessa s("campoCommittente");
    auto* box = qobject_cast<QTextEdit*>(s.campo());
    ASSERT_NE(box, nullptr);
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"Rossi Srl\u000BVia Roma 1\u000CForlì\u0085Italia"));
    box->setFocus(Qt::TabFocusReason);
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(testoMostrato(box), QString::fromUtf16(u"Rossi Srl\nVia Roma 1\nForlì\nItalia"));
    EXPECT_EQ(box->document()->blockCount(), 4);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.dialoghi.domande.empty());
    EXPECT_EQ(s.commessa->committente, "Rossi Srl\nVia Roma 1\nForl\xEC\nItalia");
    s.salva();
    EXPECT_EQ(s.nelFile(), "Rossi Srl\nVia Roma 1\nForl\xEC\nItalia");
    EXPECT_TRUE(soloCaratteriXml(leggiTuttoIlFile(s.commessa->percorso)));
  }
  const struct {
    const char* campo;
    const char16_t* incollato;
    std::string vicino;
  } casi[] = {
      {"campoNome", u"Sala\u0001 2\u001F", "Sala 2"},
      {"campoNumero", u"18\u0008/B", "18/B"},
      {"campoCommittente", u"Rossi\u0002\nForlì\u001B", "Rossi\nForl\xEC"},
  };
  for (const auto& c : casi) {
    for (const bool si : {true, false}) {
      SCOPED_TRACE(std::string(c.campo) + (si ? " Si" : " No"));
      ScenaCommessa s(c.campo);
      QWidget* w = s.campo();
      const std::string tenuto = s.tenuto();
      QGuiApplication::clipboard()->setText(QString::fromUtf16(c.incollato));
      w->setFocus(Qt::TabFocusReason);
      QTest::keySequence(w, QKeySequence::SelectAll);
      QTest::keySequence(w, QKeySequence::Paste);
      s.dialoghi.rispondi(si ? piattaforma::Risposta::Si : piattaforma::Risposta::No);
      QTest::keyClick(w, Qt::Key_Tab);
      QCoreApplication::processEvents();
      ASSERT_EQ(s.dialoghi.domande.size(), 1u);
      const std::string& domanda = s.dialoghi.domande[0].testo;
      EXPECT_NE(domanda.find(", " + s.tr("LETTERA_CONTROLLO") + ", "), std::string::npos) << domanda;
      EXPECT_NE(domanda.find("\xAB" + c.vicino + "\xBB"), std::string::npos) << domanda;
      // Nothing the user sees is left out: Enter may take it.
      EXPECT_EQ(s.dialoghi.domande[0].pulsanti, piattaforma::Pulsanti::SiNo);
      EXPECT_EQ(s.tenuto(), si ? c.vicino : tenuto);
      EXPECT_EQ(testoMostrato(w), piattaforma::qs(si ? c.vicino : tenuto));
      s.salva();
      EXPECT_TRUE(soloCaratteriXml(leggiTuttoIlFile(s.commessa->percorso)));
    }
  }
  // A job order written by hand, its customer data with a vertical tab and
  // a control character: the box shows the line break, and the next save
  // writes the line break and leaves the control character out.
  ScenaCommessa s("campoCommittente");
  std::string file = leggiTuttoIlFile(s.commessa->percorso);
  const size_t posto = file.find(">Bologna<");
  ASSERT_NE(posto, std::string::npos);
  file.replace(posto + 1, 7, "Rossi\x0B" "Forl\xEC\x01");
  {
    std::FILE* f = std::fopen(s.commessa->percorso.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
  s.pagina->apriCommessa(s.commessa->percorso);
  ASSERT_EQ(s.commessa->committente, "Rossi\x0B" "Forl\xEC\x01");
  QWidget* w = s.campo();
  EXPECT_EQ(testoMostrato(w), QString::fromUtf16(u"Rossi\nForlì\u0001"));
  w->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(s.dialoghi.domande.empty());
  EXPECT_TRUE(s.commessa->salvata);
  s.commessa->salvata = false;
  s.salva();
  EXPECT_TRUE(soloCaratteriXml(leggiTuttoIlFile(s.commessa->percorso)));
  EXPECT_EQ(s.nelFile(), "Rossi\nForl\xEC");
}

// The question in Qt's own message box: Enter takes the proposal when it
// leaves out nothing the user sees, and answers No when it leaves out a
// letter ("Ω" has no near form); Escape always answers No. No leaves the
// value held in the field.
TEST(LettereNonTenute, DomandaNelBoxDiQtInvioEdEsc) {
  const struct {
    const char16_t* scritto;
    Qt::Key tasto;
    QMessageBox::StandardButton predefinito;
    bool preso;
  } casi[] = {
      {u"Cliente Łódź Ω", Qt::Key_Return, QMessageBox::No, false},
      {u"Cliente Łódź Ω", Qt::Key_Escape, QMessageBox::No, false},
      {u"Cliente Łódź", Qt::Key_Return, QMessageBox::Yes, true},
      {u"Cliente Łódź", Qt::Key_Escape, QMessageBox::Yes, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(QString::fromUtf16(c.scritto).toStdString() + (c.tasto == Qt::Key_Return ? " Enter" : " Esc"));
    ScenaCommessa s("campoCommittente");
    QWidget* w = s.campo();
    piattaforma::DialoghiQt qt;
    qt.impostaProprietario(s.finestra);
    piattaforma::impostaDialoghi(&qt);
    QMessageBox::StandardButton predefinito = QMessageBox::NoButton;
    QString domanda;
    {
      RispostaAiDialoghi risposte({[&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        if (!box) return chiudiDialogo(d);
        domanda = box->text();
        // The button Enter presses.
        for (QAbstractButton* b : box->buttons())
          if (auto* p = qobject_cast<QPushButton*>(b); p && p->isDefault()) predefinito = box->standardButton(p);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, c.tasto);
      }});
      sostituisciETab(w, QString::fromUtf16(c.scritto));
      EXPECT_EQ(risposte.classi.size(), 1u);
    }
    piattaforma::impostaDialoghi(&s.dialoghi);
    EXPECT_TRUE(domanda.startsWith(piattaforma::qs(s.tr("TESTO_LETTERE_NON_TENUTE")))) << domanda.toStdString();
    EXPECT_EQ(predefinito, c.predefinito);
    const std::string atteso = c.preso ? "Cliente L\xF3" "dz" : "Bologna";
    EXPECT_EQ(s.commessa->committente, atteso);
    EXPECT_EQ(testoMostrato(w), piattaforma::qs(atteso));
  }
}

// Every single-line field of the job-order page, of the card and of the
// settings window with its module pages whose text is stored takes a pasted
// cell as one line, without the line break at its end.
TEST(LettereNonTenute, OgniCampoDiUnaRigaIncollaUnaRiga) {
  auto prova = [](QWidget* finestra) {
    int campi = 0;
    for (QLineEdit* riga : finestra->findChildren<QLineEdit*>()) {
      // The boxes of lists and spin boxes keep their own rules.
      if (riga->isReadOnly() || !riga->isEnabled() || qobject_cast<QComboBox*>(riga->parentWidget()) ||
          qobject_cast<QAbstractSpinBox*>(riga->parentWidget()))
        continue;
      SCOPED_TRACE(riga->objectName().toStdString());
      ++campi;
      const QString prima = riga->text();
      QGuiApplication::clipboard()->setText("12\r\n");
      riga->selectAll();
      QTest::keySequence(riga, QKeySequence::Paste);
      EXPECT_EQ(riga->text(), "12");
      QTest::keySequence(riga, QKeySequence::Undo);
      EXPECT_EQ(riga->text(), prima);
    }
    return campi;
  };
  ScenaCommessa s("campoNome");
  s.clicca(0);
  EXPECT_GE(prova(s.pagina), 3);
  s.clicca(-2);
  EXPECT_GE(prova(s.pagina), 2);
  ScenaImpostazioni i("campoTesto_LT");
  i.campo();
  EXPECT_GE(prova(i.w), 4);
}
