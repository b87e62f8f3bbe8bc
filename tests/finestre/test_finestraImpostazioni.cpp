// The settings window: opening, layout, the general page's options, the
// header lines and the logo, the woods, Save and Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Finestracopertina.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "finestre/ambienteImpostazioni.h"
#include "joborder/classCommessa.h"
#include "joborder_ui/FinestraCliente.h"
#include "platform/file.h"
#include "platform/testo.h"
#include "support/temporaneiRifiutati.h"
#include "support/apritoreRegistrato.h"
#include "support/apritoreScript.h"
#include "support/immaginiProva.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;

namespace {

std::string utf8(const std::string& cp1252) { return piattaforma::cp1252InUtf8(cp1252); }

}  // namespace

TEST(Finestraimpostazioni, AperturaEDisposizione) {
  ImpostazioniProva p;
  FinestraTotale* f = p.finestra;
  Finestraimpostazioni* w = p.apri();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->parentWidget(), f);
  EXPECT_EQ(w->windowTitle().toStdString(), utf8(p.tr("IMP_IMPOSTAZ")));

  // Over the main window's client area.
  const QSize client = f->areaClient->size();
  EXPECT_EQ(w->size(), client);
  const QRect esterno = f->frameGeometry();
  EXPECT_EQ(w->pos(), QPoint(esterno.x() + (esterno.width() - client.width()) / 2,
                             esterno.y() + (esterno.height() - client.height()) / 2));

  const int cw = client.width(), ch = client.height();
  const int h = QFontMetrics(f->caratteri[0]).size(Qt::TextSingleLine, QString::fromStdString(utf8(p.tr("IMP_LISTA_LEGNI")))).height();
  const int pw = cw - 30;
  const struct {
    const char* nome;
    QRect rettangolo;
  } attesi[] = {
      {"schedeImpostazioni", {0, 0, cw, ch - 50}},
      {"paginaGenerale", {15, h + 25, cw - 30, ch - 80}},
      {"gruppoProgramma", {5, 5, pw - 10, 115}},
      {"spuntaNumeroCommessa", {10, 46, 700, 24}},
      {"spuntaAggiornamentiAutomatici", {10, 66, 700, 24}},
      {"gruppoIntestazione", {5, 142, pw - 10, 115}},
      {"bottoneLogo", {30, 170, 100, 36}},
      {"bottoneEliminaLogo", {30, 210, 100, 36}},
      {"casellaIntestazione0", {155, 170, 625, 33}},
      {"casellaIntestazione1", {155, 203, 625, 24}},
      {"casellaIntestazione2", {155, 226, 625, 20}},
      {"bottoneSalva", {cw - 115, ch - 35, 100, 25}},
      {"bottoneAnnulla", {cw - 230, ch - 35, 100, 25}},
  };
  for (const auto& a : attesi) {
    QWidget* c = w->findChild<QWidget*>(a.nome);
    ASSERT_NE(c, nullptr) << a.nome;
    EXPECT_EQ(c->geometry(), a.rettangolo) << a.nome;
  }

  // One tab without modules; captions are the translated keys.
  ASSERT_EQ(w->schedeImpostazioni->count(), 1);
  EXPECT_EQ(w->schedeImpostazioni->tabText(0).toStdString(), utf8(p.tr("HELP_GEN")));
  const struct {
    QWidget* controllo;
    const char* chiave;
  } testi[] = {{w->gruppoProgramma, "IMP_PROGRAMMA"},       {w->spuntaNumeroCommessa, "IMP_NR_COMMESSA"},
               {w->spuntaAggiornamentiAutomatici, "PERMESSO_AGG_AUTOM"}, {w->gruppoIntestazione, "IMP_INTEST_DOCUM"},
               {w->bottoneEliminaLogo, "IMP_ELIMINA_LOGO"}, {w->bottoneSalva, "HELP_SALVA"},
               {w->bottoneAnnulla, "ANNULLA"}};
  for (const auto& t : testi) {
    QString testo;
    if (auto* g = qobject_cast<QGroupBox*>(t.controllo)) testo = g->title();
    else testo = static_cast<QAbstractButton*>(t.controllo)->text();
    EXPECT_EQ(testo.toStdString(), utf8(p.tr(t.chiave))) << t.chiave;
    // Every key shown has its Italian text.
    EXPECT_NE(p.tr(t.chiave), t.chiave);
  }
  EXPECT_TRUE(w->paginaGenerale->isVisible());
  EXPECT_TRUE(w->grab().save(QString::fromStdString(std::string(VELTARO_BINARY_DIR) + "/finestraImpostazioni.png")));

  // Asked again, the open window comes to the front; none is made.
  EXPECT_EQ(p.apri(), w);
  EXPECT_EQ(f->findChildren<Finestraimpostazioni*>().size(), 1);

  // Closed, the main window holds no pointer to it; the cover button opens a
  // new one.
  w->close();
  EXPECT_EQ(f->finestraImpostazioni, nullptr);
  ImpostazioniProva::eliminaChiuse();
  EXPECT_TRUE(f->findChildren<Finestraimpostazioni*>().empty());
  f->copertina->findChild<QPushButton*>("pulsanteImpostazioni")->click();
  ASSERT_NE(f->finestraImpostazioni, nullptr);
  EXPECT_TRUE(f->finestraImpostazioni->isVisible());
}

TEST(Finestraimpostazioni, OpzioniDelProgramma) {
  const struct {
    const char* memorizzato;  // nullptr: no entry
    bool spuntata;
  } casi[] = {{"1", true}, {"0", false}, {"true", false}, {nullptr, false}};
  for (const auto& c : casi) {
    ImpostazioniProva p;
    auto& imp = p.modello().impostazioni;
    imp.erase(std::remove_if(imp.begin(), imp.end(), [](const classImpostazione& i) {
      return i.nome == "usaNCommessa" || i.nome == "aggiornamentiAutomatici";
    }), imp.end());
    if (c.memorizzato) {
      p.modello().scriviImpostazione("usaNCommessa", c.memorizzato);
      p.modello().scriviImpostazione("aggiornamentiAutomatici", c.memorizzato);
    }
    Finestraimpostazioni* w = p.apri();
    EXPECT_EQ(w->spuntaNumeroCommessa->isChecked(), c.spuntata);
    EXPECT_EQ(w->spuntaAggiornamentiAutomatici->isChecked(), c.spuntata);
    // Filling the boxes ran no handler.
    EXPECT_EQ(w->impostazioniInSospeso.size(), imp.size());

    // Clicked several times, one pending entry with the last state.
    w->spuntaNumeroCommessa->click();
    w->spuntaNumeroCommessa->click();
    w->spuntaNumeroCommessa->click();
    w->spuntaAggiornamentiAutomatici->click();
    const std::string numero = c.spuntata ? "0" : "1";
    EXPECT_EQ(std::count_if(w->impostazioniInSospeso.begin(), w->impostazioniInSospeso.end(),
                            [](const classImpostazione& i) { return i.nome == "usaNCommessa"; }),
              1);
    // Nothing reaches the model before Save.
    EXPECT_EQ(p.modello().esisteImpostazione("usaNCommessa"), c.memorizzato != nullptr);
    w->bottoneSalva->click();
    EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
    EXPECT_EQ(p.modello().leggiImpostazione("usaNCommessa").valore, numero);
    EXPECT_EQ(p.modello().leggiImpostazione("aggiornamentiAutomatici").valore, numero);
    EXPECT_EQ(p.valoreNelFile("usaNCommessa"), numero);
    EXPECT_EQ(p.valoreNelFile("aggiornamentiAutomatici"), numero);
  }
}

// Cancel and the close box write nothing; the close box leaves the queue
// queued, Cancel shows it.
TEST(Finestraimpostazioni, AnnullaEChiusuraNonScrivonoNulla) {
  for (bool conAnnulla : {true, false}) {
    ImpostazioniProva p;
    const std::string impostazioni = leggiTuttoIlFile(p.m->dati("impostazioni.itsl"));
    const std::string legni = leggiTuttoIlFile(p.m->dati("legni/legniStandard.xtsl"));
    Finestraimpostazioni* w = p.apri();
    w->spuntaNumeroCommessa->click();
    w->casellaIntestazione0->setText("Nuova intestazione");
    w->impostaIntestazione0(w->casellaIntestazione0);
    p.modello().accoda("in coda", "CF_INFO", 2);
    if (conAnnulla)
      w->bottoneAnnulla->click();
    else
      w->close();
    EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
    ImpostazioniProva::eliminaChiuse();
    EXPECT_EQ(p.testiDomande(), conAnnulla ? std::vector<std::string>{"in coda"} : std::vector<std::string>{});
    EXPECT_EQ(p.m->messaggi().testi.size(), conAnnulla ? 0u : 1u);
    EXPECT_FALSE(p.modello().esisteImpostazione("usaNCommessa"));
    EXPECT_EQ(leggiTuttoIlFile(p.m->dati("impostazioni.itsl")), impostazioni);
    EXPECT_EQ(leggiTuttoIlFile(p.m->dati("legni/legniStandard.xtsl")), legni);
    EXPECT_FALSE(std::filesystem::exists(p.m->dati("intestazione0.txt")));
  }
}

TEST(Finestraimpostazioni, RigheDiIntestazione) {
  ImpostazioniProva p;
  // A three-line file shows its first line (CR LF or LF alike).
  p.m->scriviDati("intestazione1.txt", "Prima riga\r\nseconda\r\nterza\r\n");
  p.m->scriviDati("intestazione2.txt", "Via Roma 1\nCittà\n");
  const std::string scelto = scriviJpeg(p.m->radice / "scelto/logo.jpg", 30, 10);
  Finestraimpostazioni* w = p.apri();
  EXPECT_EQ(w->casellaIntestazione0->text(), "");
  EXPECT_EQ(w->casellaIntestazione1->text(), "Prima riga");
  EXPECT_EQ(w->casellaIntestazione2->text(), "Via Roma 1");

  // Typed as a user would, then a logo load: the typed line survives the
  // window's refresh.
  w->casellaIntestazione0->setFocus();
  QTest::keyClicks(w->casellaIntestazione0, "Falegnameria Citt");
  w->casellaIntestazione0->insert(QString(QChar(0xE0)));  // no key of its own in QTest
  QTest::keyClicks(w->casellaIntestazione0, " & C.");
  p.dialoghi.rispondi(scelto);
  w->bottoneLogo->click();
  EXPECT_EQ(w->casellaIntestazione0->text(), QString::fromUtf16(u"Falegnameria Città & C."));
  w->casellaIntestazione2->setFocus();
  QTest::keyClicks(w->casellaIntestazione2, " bis");
  w->bottoneSalva->click();

  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione0.txt")), "Falegnameria Citt\xE0 & C.");
  // A line not changed leaves its file whole; a line changed is the file.
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione1.txt")), "Prima riga\r\nseconda\r\nterza\r\n");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione2.txt")), "Via Roma 1 bis");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("logo.jpg")), leggiTuttoIlFile(scelto));
}

TEST(Finestraimpostazioni, Logo) {
  ImpostazioniProva p;
  ApritoreRegistrato apritore;
  const std::string scelto = scriviJpeg(p.m->radice / "scelto/nuovo.jpg", 30, 10);

  // No logo.jpg: an empty working copy, "load" and no delete.
  Finestraimpostazioni* w = p.apri();
  EXPECT_EQ(leggiTuttoIlFile(p.copia("logo_tmp.jpg")), "");
  EXPECT_TRUE(std::filesystem::exists(p.copia("logo_tmp.jpg")));
  EXPECT_EQ(w->bottoneLogo->text().toStdString(), utf8(p.tr("IMP_CARICA_LOGO")));
  EXPECT_FALSE(w->bottoneEliminaLogo->isEnabled());
  // A cancelled dialog changes nothing.
  p.dialoghi.rispondi(std::string());
  w->bottoneLogo->click();
  p.dialoghi.rispondi(scelto);
  w->bottoneLogo->click();
  ASSERT_EQ(p.dialoghi.domande.size(), 2u);
  for (const auto& d : p.dialoghi.domande) {
    EXPECT_EQ(d.tipo, "apriFile");
    EXPECT_EQ(d.filtri, (std::vector<piattaforma::FiltroFile>{{"immagini (*.jpg)", "*.jpg"}}));
  }
  EXPECT_EQ(w->bottoneLogo->text().toStdString(), utf8(p.tr("IMP_VEDI_LOGO")));
  EXPECT_TRUE(w->bottoneEliminaLogo->isEnabled());
  EXPECT_TRUE(apritore.aperti.empty());
  // Cancel: the real file stays as it was (here: missing).
  w->bottoneAnnulla->click();
  EXPECT_FALSE(std::filesystem::exists(p.m->dati("logo.jpg")));
  EXPECT_EQ(leggiTuttoIlFile(p.copia("logo_tmp.jpg")), leggiTuttoIlFile(scelto));

  // With a logo, a click opens its working copy in the viewer.
  p.m->scriviDati("logo.jpg", "\xFF\xD8 vecchio");
  p.dialoghi.domande.clear();
  w = p.apri();
  EXPECT_EQ(leggiTuttoIlFile(p.copia("logo_tmp.jpg")), "\xFF\xD8 vecchio");
  w->bottoneLogo->click();
  EXPECT_EQ(apritore.aperti, std::vector<std::string>{p.copia("logo_tmp.jpg")});
  EXPECT_TRUE(p.dialoghi.domande.empty());
  // Delete, then Save: logo.jpg exists with no bytes.
  w->bottoneEliminaLogo->click();
  EXPECT_EQ(w->bottoneLogo->text().toStdString(), utf8(p.tr("IMP_CARICA_LOGO")));
  EXPECT_FALSE(w->bottoneEliminaLogo->isEnabled());
  EXPECT_TRUE(p.dialoghi.domande.empty());
  w->bottoneSalva->click();
  EXPECT_TRUE(std::filesystem::exists(p.m->dati("logo.jpg")));
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("logo.jpg")), "");
}

// A chosen picture that the documents cannot print (not a JPEG, or a JPEG
// whose header is cut off) is refused with a message naming it; the logo and
// the signature stay what they were. A real JPEG is taken.
TEST(Finestraimpostazioni, ImmagineCheNonSiStampaRifiutata) {
  ImpostazioniProva p;
  ApritoreRegistrato apritore;
  const std::string logoVecchio = leggiTuttoIlFile(scriviJpeg(p.m->dati("logo.jpg"), 40, 20, 0xff000000));
  const std::string firmaVecchia = leggiTuttoIlFile(scriviJpeg(p.m->dati("firma.jpg"), 20, 10, 0xff000000));
  const std::string jpeg = leggiTuttoIlFile(scriviJpeg(p.m->radice / "scelti/vero.jpg", 30, 10));
  const std::string rifiutati[] = {
      scriviPng(p.m->radice / "scelti/logo.png", 30, 10),
      scriviPng(p.m->radice / "scelti/png con nome.jpg", 30, 10),
      p.m->radice.scrivi("scelti/tagliato.jpg", jpeg.substr(0, 20)),
      p.m->radice.scrivi("scelti/vuoto.jpg", ""),
  };
  const std::string messaggio = p.tr("IMP_IMMAGINE_NON_JPEG");
  ASSERT_NE(messaggio, "IMP_IMMAGINE_NON_JPEG");
  struct Immagine {
    const char* copia;
    std::function<void(Finestraimpostazioni*)> carica, elimina;
  };
  const Immagine immagini[] = {
      {"logo_tmp.jpg", [](Finestraimpostazioni* w) { w->bottoneLogo->click(); },
       [](Finestraimpostazioni* w) { w->bottoneEliminaLogo->click(); }},
      {"firma_tmp.jpg", [](Finestraimpostazioni* w) { w->gestisciFirma(); },
       [](Finestraimpostazioni* w) { w->eliminaFirma(); }},
  };
  auto errori = [&p] {
    std::vector<std::string> testi;
    for (const auto& d : p.dialoghi.domande)
      if (d.tipo == "messaggio" && d.titolo == p.tr("CF_ERR")) testi.push_back(d.testo);
    return testi;
  };

  Finestraimpostazioni* w = p.apri();
  for (const Immagine& immagine : immagini) {
    immagine.elimina(w);
    for (const std::string& scelto : rifiutati) {
      p.dialoghi.domande.clear();
      p.dialoghi.rispondi(scelto);
      immagine.carica(w);
      EXPECT_EQ(errori(), std::vector<std::string>{messaggio + "\n" + scelto}) << immagine.copia;
      EXPECT_EQ(leggiTuttoIlFile(p.copia(immagine.copia)), "") << immagine.copia << " " << scelto;
    }
  }
  EXPECT_EQ(w->bottoneLogo->text().toStdString(), utf8(p.tr("IMP_CARICA_LOGO")));
  EXPECT_FALSE(w->bottoneEliminaLogo->isEnabled());
  EXPECT_TRUE(apritore.aperti.empty());
  w->bottoneAnnulla->click();
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("logo.jpg")), logoVecchio);
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("firma.jpg")), firmaVecchia);

  // A real JPEG is taken, with no message, and saved.
  w = p.apri();
  for (const Immagine& immagine : immagini) {
    immagine.elimina(w);
    p.dialoghi.domande.clear();
    p.dialoghi.rispondi(p.m->radice / "scelti/vero.jpg");
    immagine.carica(w);
    EXPECT_TRUE(errori().empty()) << immagine.copia;
    EXPECT_EQ(leggiTuttoIlFile(p.copia(immagine.copia)), jpeg) << immagine.copia;
  }
  EXPECT_EQ(w->bottoneLogo->text().toStdString(), utf8(p.tr("IMP_VEDI_LOGO")));
  w->bottoneSalva->click();
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("logo.jpg")), jpeg);
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("firma.jpg")), jpeg);
}

// The logo viewer returns at once; a viewer that gives up later is told,
// naming the picture, also after the settings window has been closed.
TEST(Finestraimpostazioni, LogoAppenaAperto) {
  ImpostazioniProva p;
  CartellaTemporanea cartella;
  ApritoreScript apritore({scriviScript(cartella, "lento", "sleep 0.5; exit 1")});
  p.m->scriviDati("logo.jpg", "\xFF\xD8 logo");
  Finestraimpostazioni* w = p.apri();
  w->bottoneLogo->click();
  w->bottoneAnnulla->click();
  EXPECT_TRUE(p.dialoghi.domande.empty());
  EXPECT_TRUE(QTest::qWaitFor([&p] { return !p.dialoghi.domande.empty(); }, 5000));
  EXPECT_EQ(p.testiDomande(), std::vector<std::string>{p.tr("APERTURA_IMMAGINE_NON_RIUSCITA") + "\n" +
                                                       p.tr("IMP_FILE_LOGO")});
  EXPECT_TRUE(nessunFiglio());
}

// With no program to show it, the logo, the signature and the manual are each
// told as what the user knows them by (the logo, logo.jpg), never by the
// window's working copy, with the kind of program that opens them: an image
// viewer for a picture, a word processor for the manual; never a PDF reader.
TEST(Finestraimpostazioni, NessunVisoreNominaIlProgrammaEIlFile) {
  ImpostazioniProva p;
  ApritoreRegistrato apritore;
  apritore.riesce = false;
  p.m->scriviDati("logo.jpg", "\xFF\xD8 logo");
  p.m->scriviDati("firma.jpg", "\xFF\xD8 firma");
  p.m->scriviDati("manuale.doc", "manuale");
  Finestraimpostazioni* w = p.apri();
  struct Caso {
    const char* nome;
    std::function<void()> apri;
    const char* frase;
    const char* file;
    std::vector<const char*> parole;
  };
  const Caso casi[] = {
      {"logo", [w] { w->bottoneLogo->click(); }, "APERTURA_IMMAGINE_NON_RIUSCITA", "IMP_FILE_LOGO",
       {"visualizzatore di immagini", "logo.jpg"}},
      {"firma", [w] { w->gestisciFirma(); }, "APERTURA_IMMAGINE_NON_RIUSCITA", "IMP_FILE_FIRMA",
       {"visualizzatore di immagini", "firma.jpg"}},
      {"manuale", [w] { w->gestisciManuale(); }, "APERTURA_DOC_NON_RIUSCITA", "IMP_FILE_MANUALE",
       {"videoscrittura", "manuale.doc"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    p.dialoghi.domande.clear();
    c.apri();
    ASSERT_EQ(p.testiDomande().size(), 1u);
    const std::string testo = p.testiDomande()[0];
    EXPECT_EQ(testo, p.tr(c.frase) + "\n" + p.tr(c.file));
    for (const char* parola : c.parole) EXPECT_NE(testo.find(parola), std::string::npos) << parola << ": " << testo;
    EXPECT_EQ(testo.find("PDF"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("_tmp"), std::string::npos) << testo;
  }
  EXPECT_EQ(apritore.aperti.size(), 3u);
}

// Save's files go through a temporary file: a write that fails is reported
// and leaves the old file whole (as root too: the platform refuses a
// read-only destination, and a folder in the temporary file's place stops
// the header line). A read-only logo is the window's to change until Save,
// whose message says what the user can do here (no saving under another
// name).
TEST(Finestraimpostazioni, ScritturaFallita) {
  ImpostazioniProva p;
  p.m->scriviDati("logo.jpg", "\xFF\xD8 vecchio");
  p.m->scriviDati("intestazione0.txt", "Vecchia intestazione");
  p.m->scriviDati("intestazione1.txt", "Via Roma 1");
  piattaforma::impostaSolaLettura(p.m->dati("logo.jpg"), true);
  piattaforma::impostaSolaLettura(p.m->dati("intestazione1.txt"), true);
  Finestraimpostazioni* w = p.apri();
  // The window in front, so that a box left for another stores its text.
  w->activateWindow();
  QApplication::setActiveWindow(w);
  TemporaneiRifiutati rifiutati{p.m->dati("intestazione0.txt")};
  w->bottoneEliminaLogo->click();
  EXPECT_EQ(leggiTuttoIlFile(p.copia("logo_tmp.jpg")), "");
  EXPECT_FALSE(w->bottoneEliminaLogo->isEnabled());
  w->casellaIntestazione0->setFocus();
  QTest::keyClicks(w->casellaIntestazione0, " nuova");
  w->casellaIntestazione1->setFocus();
  QTest::keyClicks(w->casellaIntestazione1, " bis");
  w->bottoneSalva->click();

  std::vector<std::string> errori;
  for (const auto& d : p.dialoghi.domande)
    if (d.titolo == p.tr("CF_ERR")) errori.push_back(d.testo);
  EXPECT_EQ(errori, (std::vector<std::string>{p.tr("IMP_FILE_SOLA_LETTURA") + "\n" + p.m->dati("logo.jpg"),
                                              p.tr("IMP_FILE_NON_SALVATO") + "\n" + p.m->dati("intestazione0.txt"),
                                              p.tr("IMP_FILE_SOLA_LETTURA") + "\n" + p.m->dati("intestazione1.txt")}));
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("logo.jpg")), "\xFF\xD8 vecchio");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione1.txt")), "Via Roma 1");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione0.txt")), "Vecchia intestazione");
  // The rest of Save ran.
  EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
}

// The text files are written only when the window set their text: a Save
// that never touched them leaves them as they are, with or without the
// quotes module.
TEST(Finestraimpostazioni, FileDiTestoIntatti) {
  for (bool preventivi : {false, true}) {
    ImpostazioniProva p;
    if (preventivi) p.aggiungiModulo("Preventivi");
    const std::string controlli = leggiTuttoIlFile(p.m->dati("ulterioriControlli.txt"));
    const std::string verniciature = leggiTuttoIlFile(p.m->dati("verniciature.txt"));
    ASSERT_FALSE(controlli.empty());
    ASSERT_FALSE(verniciature.empty());
    p.apri()->bottoneSalva->click();
    EXPECT_EQ(leggiTuttoIlFile(p.m->dati("ulterioriControlli.txt")), controlli);
    EXPECT_EQ(leggiTuttoIlFile(p.m->dati("verniciature.txt")), verniciature);
    EXPECT_FALSE(p.modello().ulterioriControlli.empty());
  }
}

namespace {

struct Legno {
  std::string nome, id;
  int tipo, costo;
  bool operator==(const Legno& o) const {
    return nome == o.nome && id == o.id && tipo == o.tipo && costo == o.costo;
  }
};

std::vector<Legno> legniDelCatalogo(classTotale& m) {
  std::vector<Legno> legni;
  for (classLegno* l : m.anagraficaAccessori->legni) legni.push_back({l->nome, l->id, l->tipo, l->costo});
  return legni;
}

}  // namespace

// Woods without a code (a list file may hold them) and two woods sharing a
// code: a Save that changed nothing keeps every wood as it was.
TEST(Finestraimpostazioni, LegniInvariatiDopoIlSalvataggio) {
  ImpostazioniProva p;
  std::filesystem::copy_file(std::string(VELTARO_TEST_DATA) + "/impostazioni/legniStandard.xtsl",
                             p.m->dati("legni/legniStandard.xtsl"),
                             std::filesystem::copy_options::overwrite_existing);
  p.modello().anagraficaAccessori->caricaAnagraficaAccessori();
  const std::vector<Legno> prima = legniDelCatalogo(p.modello());
  ASSERT_EQ(prima.size(), 4u);
  const std::string file = leggiTuttoIlFile(p.m->dati("legni/legniStandard.xtsl"));
  p.apri()->bottoneSalva->click();
  p.apri()->bottoneSalva->click();

  // Nothing changed, nothing written: the woods without a code keep none.
  EXPECT_EQ(legniDelCatalogo(p.modello()), prima);
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("legni/legniStandard.xtsl")), file);
  EXPECT_TRUE(p.modello().anagraficaAccessori->legniSalvati);
  EXPECT_TRUE(p.dialoghi.domande.empty());
}

// With the accessory materials module the woods and their files are left
// alone.
TEST(Finestraimpostazioni, LegniConListaMaterialiAccessori) {
  ImpostazioniProva p;
  p.aggiungiModulo("ListaMaterialiAccessori");
  const std::string file = p.m->dati("legni/legniStandard.xtsl");
  const std::string contenuto = leggiTuttoIlFile(file);
  piattaforma::IstanteFile prima = 0, dopo = 0;
  ASSERT_TRUE(piattaforma::leggiDataModifica(file, prima));
  Finestraimpostazioni* w = p.apri();
  delete w->legniInSospeso.back();
  w->legniInSospeso.pop_back();
  w->originiLegni.pop_back();
  w->bottoneSalva->click();
  ASSERT_TRUE(piattaforma::leggiDataModifica(file, dopo));
  EXPECT_EQ(dopo, prima);
  EXPECT_EQ(leggiTuttoIlFile(file), contenuto);
  EXPECT_EQ(p.modello().anagraficaAccessori->legni.size(), 7u);
  EXPECT_TRUE(p.dialoghi.domande.empty());
}

namespace {

// A supplier order module: two codes, their quantities and boxes.
class moduloOrdini : public moduloAggiuntivo {
 public:
  explicit moduloOrdini(classTotale* t) : moduloAggiuntivo(t) { nome = "Zendrel"; }
  void calcolaQuantita(std::vector<std::string>& codici, std::vector<int>& quantita) override {
    codici = {"TV01", "TV02"};
    quantita = {4, 12500};
  }
  void calcolaScatole(std::vector<std::string>&, std::vector<int>&, std::vector<int>& scatole) override {
    scatole = {2, 3};
  }
};

}  // namespace

// With "Preventivi" and "Zendrel" loaded, a Save that never touched the
// paint finishes keeps verniciature.txt, and the order proposal follows.
TEST(Finestraimpostazioni, SalvataggioConPreventiviEOrdini) {
  ImpostazioniProva p;
  p.aggiungiModulo("Preventivi");
  p.modello().moduliAggiuntivi.push_back(new moduloOrdini(&p.modello()));
  p.modello().campiModuli.emplace_back();
  classProdottoTevo barra, scatola;
  barra.codice = "TV02";
  barra.tipo = "barra";
  scatola.codice = "TV01";
  p.modello().prodottiTevo = {scatola, barra};
  const std::string verniciature = leggiTuttoIlFile(p.m->dati("verniciature.txt"));
  ASSERT_TRUE(p.modello().commessa->scatoleProposte.empty());
  p.apri()->bottoneSalva->click();
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("verniciature.txt")), verniciature);
  EXPECT_EQ(p.modello().commessa->scatoleProposte, (std::vector<int>{2, 3}));
  EXPECT_EQ(p.modello().commessa->quantitaProposte, (std::vector<float>{4, 12.5f}));
}

// After Save the job-order page shows the new settings: with numbering on,
// its data panel gets the number field.
TEST(Finestraimpostazioni, PaginaCommessaAggiornata) {
  ImpostazioniProva p;
  FinestraCliente* pagina = p.finestra->finestraCommessa;
  ASSERT_NE(pagina, nullptr);
  ASSERT_FALSE(p.modello().esisteImpostazione("usaNCommessa"));
  EXPECT_EQ(pagina->campoNumero, nullptr);
  Finestraimpostazioni* w = p.apri();
  w->spuntaNumeroCommessa->click();
  EXPECT_EQ(pagina->campoNumero, nullptr);
  w->bottoneSalva->click();
  ASSERT_NE(pagina->campoNumero, nullptr);
  EXPECT_EQ(pagina->campoNumero->objectName(), "campoNumero");
}

// The pending list: line breaks as markers, every record of a key changed,
// the first one read.
TEST(Finestraimpostazioni, ValoriInSospeso) {
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  w->impostazioniInSospeso.push_back({"doppia", "", "1", ""});
  w->impostazioniInSospeso.push_back({"doppia", "", "2", ""});
  EXPECT_EQ(w->leggiValoreInSospeso("doppia").valore, "1");
  w->impostaValoreInSospeso("doppia", "riga\r\naltra\nfine");
  for (const auto& i : w->impostazioniInSospeso)
    if (i.nome == "doppia") {
      EXPECT_EQ(i.valore, "riga\xA7lbaltra\xA7lb" "fine");
    }
  EXPECT_EQ(w->leggiValoreInSospeso("doppia").valore, "riga\naltra\nfine");
  EXPECT_FALSE(w->esisteValoreInSospeso("Doppia"));
  EXPECT_EQ(w->leggiValoreInSospeso("nessuna").valore, "");
}

// The signature size: a positive whole number; a refusal puts the pending
// value back when there is one.
TEST(Finestraimpostazioni, MisuraFirma) {
  ImpostazioniProva p;
  Finestraimpostazioni* w = p.apri();
  const struct {
    const char* digitato;
    const char* mostrato;
    bool accettato;
  } passi[] = {{"abc", "abc", false}, {"12", "12", true}, {"0", "12", false}, {"-3", "12", false},
               {"1.5", "12", false},  {"", "12", false},   {"40", "40", true}};
  for (const auto& s : passi) {
    p.dialoghi.domande.clear();
    w->casellaMisuraFirma->setText(s.digitato);
    w->impostaMisuraFirma(w->casellaMisuraFirma);
    EXPECT_EQ(w->casellaMisuraFirma->text().toStdString(), s.mostrato) << s.digitato;
    EXPECT_EQ(p.dialoghi.domande.size(), s.accettato ? 0u : 1u) << s.digitato;
    if (!s.accettato) {
      EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("La dimensione deve essere un numero intero!"));
    }
  }
  EXPECT_EQ(w->leggiValoreInSospeso("misuraFirma").valore, "40");
  // The other setters that no page shows.
  w->spuntaUsaDataDE->setChecked(true);
  w->impostaUsaDataDE(w->spuntaUsaDataDE);
  w->casellaNomeLegaleRappresentante->setPlainText("Mario Rossi\nTitolare");
  w->impostaNomeLegaleRappresentante(w->casellaNomeLegaleRappresentante);
  EXPECT_EQ(w->leggiValoreInSospeso("usaDataDE").valore, "1");
  EXPECT_EQ(w->leggiValoreInSospeso("nomeLegaleRappresentante").valore, "Mario Rossi\nTitolare");
}

// The working copies bear a name of this process's own: another copy of the
// program on the same data folder keeps its own (here under the plain name
// and under another mark), untouched by this window's loading and saving.
// This process's copies stay after the window closes (a viewer may still be
// opening one) and go when the program ends.
TEST(Finestraimpostazioni, CopieDiLavoroDiQuestaCopia) {
  const std::string nome = Finestraimpostazioni::nomeCopiaDiLavoro("logo_tmp.jpg");
  EXPECT_NE(nome, "logo_tmp.jpg");
  EXPECT_EQ(nome.rfind("logo_tmp_", 0), 0u);
  EXPECT_EQ(nome.substr(nome.size() - 4), ".jpg");
  EXPECT_EQ(Finestraimpostazioni::nomeCopiaDiLavoro("logo_tmp.jpg"), nome);
  ImpostazioniProva p;
  p.m->scriviDati("logo.jpg", "\xFF\xD8 logo");
  const std::string altre[] = {p.m->scriviDati("logo_tmp.jpg", "\xFF\xD8 altra copia"),
                               p.m->scriviDati("logo_tmp_0badcafe.jpg", "\xFF\xD8 terza copia")};
  const std::string scelto = scriviJpeg(p.m->radice / "scelto/nuovo.jpg", 30, 10);
  Finestraimpostazioni* w = p.apri();
  EXPECT_EQ(leggiTuttoIlFile(p.copia("logo_tmp.jpg")), "\xFF\xD8 logo");
  w->bottoneEliminaLogo->click();
  p.dialoghi.rispondi(scelto);
  w->bottoneLogo->click();
  w->bottoneSalva->click();
  ImpostazioniProva::eliminaChiuse();
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("logo.jpg")), leggiTuttoIlFile(scelto));
  EXPECT_EQ(leggiTuttoIlFile(p.copia("logo_tmp.jpg")), leggiTuttoIlFile(scelto));
  Finestraimpostazioni::eliminaCopieDiLavoro();
  for (const char* copia : {"logo_tmp.jpg", "firma_tmp.jpg", "manuale_tmp.doc"})
    EXPECT_FALSE(std::filesystem::exists(p.copia(copia))) << copia;
  EXPECT_EQ(leggiTuttoIlFile(altre[0]), "\xFF\xD8 altra copia");
  EXPECT_EQ(leggiTuttoIlFile(altre[1]), "\xFF\xD8 terza copia");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("logo.jpg")), leggiTuttoIlFile(scelto));
}

namespace {

// The settings file as another copy of the program saves it: this copy's
// file with one more record.
std::string conRecordInPiu(const std::string& file, const std::string& chiave, const std::string& valore) {
  std::string testo = leggiTuttoIlFile(file);
  const size_t fine = testo.find("</Impostazioni>");
  EXPECT_NE(fine, std::string::npos);
  if (fine != std::string::npos)
    testo.insert(fine, "\t<impostazione nome=\"" + chiave + "\">" + valore + "</impostazione>\r\n");
  return testo;
}

}  // namespace

// Another copy of the program saves its settings, the header lines and the
// woods while this copy's settings window is open; this copy changes only a
// check box: Save keeps all the other copy saved and asks nothing.
TEST(Finestraimpostazioni, SalvaNonDisfaQuelloDiUnAltraCopia) {
  ImpostazioniProva p;
  auto& imp = p.modello().impostazioni;
  imp.erase(std::remove_if(imp.begin(), imp.end(), [](const classImpostazione& i) {
    return i.nome == "usaNCommessa" || i.nome == "aggiornamentiAutomatici";
  }), imp.end());
  p.modello().salvaImpostazioni();
  p.m->scriviDati("intestazione0.txt", "Falegnameria Rossi");
  p.m->scriviDati("intestazione1.txt", "Via Roma 1");
  const std::string legni = p.m->dati("legni/legniStandard.xtsl");
  ASSERT_TRUE(std::filesystem::exists(legni));
  Finestraimpostazioni* w = p.apri();

  // The other copy: numbering on; the first line through a new file renamed
  // into place, the second in place with the same size (within one tick);
  // the woods list.
  p.m->scriviDati("impostazioni.itsl", conRecordInPiu(p.m->dati("impostazioni.itsl"), "usaNCommessa", "1"));
  std::filesystem::rename(p.m->scriviDati(".intestazione0.altra", "Falegnameria Rossi & Figli srl"),
                          p.m->dati("intestazione0.txt"));
  p.m->scriviDati("intestazione1.txt", "Via Roma 2");
  const std::string legniB = leggiTuttoIlFile(legni) + "<!-- B -->\r\n";
  p.m->scriviDati("legni/legniStandard.xtsl", legniB);

  w->spuntaAggiornamentiAutomatici->click();
  w->bottoneSalva->click();
  EXPECT_EQ(p.testiDomande(), std::vector<std::string>{});
  EXPECT_EQ(p.valoreNelFile("usaNCommessa"), "1");
  EXPECT_EQ(p.valoreNelFile("aggiornamentiAutomatici"), "1");
  EXPECT_EQ(p.modello().leggiImpostazione("usaNCommessa").valore, "1");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione0.txt")), "Falegnameria Rossi & Figli srl");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione1.txt")), "Via Roma 2");
  EXPECT_EQ(leggiTuttoIlFile(legni), legniB);
}

// A file the window changed that the other copy changed too: Save names it
// and asks; No leaves the other copy's file, Yes writes the window's.
TEST(Finestraimpostazioni, FileCambiatiAncheDaUnAltraCopia) {
  for (piattaforma::Risposta risposta : {piattaforma::Risposta::No, piattaforma::Risposta::Si}) {
    const bool si = risposta == piattaforma::Risposta::Si;
    ImpostazioniProva p;
    p.m->scriviDati("intestazione0.txt", "Falegnameria Rossi");
    p.m->scriviDati("intestazione1.txt", "Via Roma 1");
    const std::string legni = p.m->dati("legni/legniStandard.xtsl");
    Finestraimpostazioni* w = p.apri();
    p.m->scriviDati("intestazione0.txt", "Falegnameria Rossi & Figli srl");
    p.m->scriviDati("ulterioriControlli.txt", "Controllo B\r\n");
    const std::string legniB = leggiTuttoIlFile(legni) + "<!-- B -->\r\n";
    p.m->scriviDati("legni/legniStandard.xtsl", legniB);

    w->casellaIntestazione0->setFocus();
    QTest::keyClicks(w->casellaIntestazione0, " snc");
    w->casellaUlterioriControlli->setPlainText("Controllo A");
    w->impostaUlterioriControlli(w->casellaUlterioriControlli);
    w->casellaNomeLegno->setText("Ciliegio");
    w->sceltaTipoLegno->setCurrentIndex(3);
    w->aggiungiTipoLegno();
    for (int i = 0; i < 3; ++i) p.dialoghi.rispondi(risposta);
    w->bottoneSalva->click();

    std::vector<std::string> attese;
    for (const std::string& file : {p.m->dati("intestazione0.txt"), p.m->dati("ulterioriControlli.txt"), legni})
      attese.push_back(p.tr("IMP_FILE_CAMBIATO_SUL_DISCO") + "\n" + file + "\n\n" +
                       p.tr("IMP_FILE_CAMBIATO_SOVRASCRIVERE"));
    EXPECT_EQ(p.testiDomande(), attese);
    for (const auto& d : p.dialoghi.domande) EXPECT_EQ(d.pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione0.txt")),
              si ? "Falegnameria Rossi snc" : "Falegnameria Rossi & Figli srl");
    EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione1.txt")), "Via Roma 1");
    EXPECT_EQ(leggiTuttoIlFile(p.m->dati("ulterioriControlli.txt")), si ? "Controllo A" : "Controllo B\r\n");
    EXPECT_EQ(leggiTuttoIlFile(legni).find("Ciliegio") != std::string::npos, si);
    if (!si) {
      EXPECT_EQ(leggiTuttoIlFile(legni), legniB);
    }
  }
}

// A file or folder chosen with letters the code page cannot hold ("Łódź") is
// refused with a message naming them: the logo's working copy stays as it
// was, and no backup goes into a folder with "?" in their place.
TEST(Finestraimpostazioni, SceltaConLettereCheIlCodiceNonTiene) {
  namespace fs = std::filesystem;
  ImpostazioniProva p;
  p.m->scriviDati("logo.jpg", "\xFF\xD8 vecchio");
  const std::string lodz = piattaforma::percorsoDiSistema(p.m->radice.percorso()) + "/\xC5\x81\xC3\xB3""d\xC5\xBA";
  scriviJpeg(lodz + ".jpg", 30, 10);
  fs::create_directories(lodz);
  Finestraimpostazioni* w = p.apri();
  ASSERT_EQ(leggiTuttoIlFile(p.copia("logo_tmp.jpg")), "\xFF\xD8 vecchio");
  const std::string messaggio = p.tr("NOME_LETTERE_NON_TENUTE") + "\nU+0141, U+017A";

  w->bottoneEliminaLogo->click();
  p.dialoghi.domande.clear();
  p.dialoghi.rispondiDiSistema(lodz + ".jpg");
  w->bottoneLogo->click();
  ASSERT_EQ(p.dialoghi.domande.size(), 2u);
  EXPECT_EQ(p.dialoghi.domande[1].testo, messaggio);
  EXPECT_EQ(leggiTuttoIlFile(p.copia("logo_tmp.jpg")), "");

  const auto prima = [&] {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(p.m->radice.percorso())) r.push_back(e.path().string());
    std::sort(r.begin(), r.end());
    return r;
  }();
  p.dialoghi.domande.clear();
  p.dialoghi.rispondiDiSistema(lodz);
  w->backupCartellaDati();
  ASSERT_EQ(p.dialoghi.domande.size(), 2u);
  EXPECT_EQ(p.dialoghi.domande[1].testo, messaggio);
  EXPECT_TRUE(fs::is_empty(lodz));
  std::vector<std::string> dopo;
  for (const auto& e : fs::recursive_directory_iterator(p.m->radice.percorso())) dopo.push_back(e.path().string());
  std::sort(dopo.begin(), dopo.end());
  EXPECT_EQ(dopo, prima);
}

namespace {

// What another copy of the program saves: numbering on, through a settings
// file with one more record.
void numerazioneDiUnAltraCopia(ImpostazioniProva& p) {
  p.m->scriviDati("impostazioni.itsl", conRecordInPiu(p.m->dati("impostazioni.itsl"), "usaNCommessa", "1"));
}

}  // namespace

// Numbering, which the shipped settings file leaves out, saved on by another
// copy of the program before this copy's settings window opens or while it
// is open, or by nobody; the user ticks and unticks the box and saves. The
// box shows the file as it was at opening; the box left as it began changes
// nothing: the file keeps what the other copy saved, nothing is asked, and
// the job-order page numbers as the file says.
TEST(Finestraimpostazioni, NumerazioneDiUnAltraCopia) {
  enum class altraCopia { nessuna, primaDellApertura, aFinestraAperta };
  for (altraCopia quando : {altraCopia::nessuna, altraCopia::primaDellApertura, altraCopia::aFinestraAperta}) {
    SCOPED_TRACE(static_cast<int>(quando));
    ImpostazioniProva p;
    ASSERT_EQ(p.valoreNelFile("usaNCommessa"), "-");
    FinestraCliente* pagina = p.finestra->finestraCommessa;
    ASSERT_NE(pagina, nullptr);
    if (quando == altraCopia::primaDellApertura) numerazioneDiUnAltraCopia(p);
    Finestraimpostazioni* w = p.apri();
    EXPECT_EQ(w->spuntaNumeroCommessa->isChecked(), quando == altraCopia::primaDellApertura);
    if (quando == altraCopia::aFinestraAperta) numerazioneDiUnAltraCopia(p);

    w->spuntaNumeroCommessa->click();
    w->spuntaNumeroCommessa->click();
    w->bottoneSalva->click();
    EXPECT_EQ(p.testiDomande(), std::vector<std::string>{});
    const bool numerata = quando != altraCopia::nessuna;
    EXPECT_EQ(p.valoreNelFile("usaNCommessa"), numerata ? "1" : "-");
    EXPECT_EQ(p.modello().leggiImpostazione("usaNCommessa").valore, numerata ? "1" : "");
    EXPECT_EQ(pagina->campoNumero != nullptr, numerata);
  }
}

namespace {

std::filesystem::file_time_type dataDi(const std::string& file) { return std::filesystem::last_write_time(file); }

// The cost of a wood of the settings window's copies; -1 when it has none of
// that name.
int costoInSospeso(const Finestraimpostazioni& w, const std::string& nome) {
  for (const classLegno* l : w.legniInSospeso)
    if (l->nome == nome) return l->costo;
  return -1;
}

}  // namespace

// Another copy of the program changes a woods list (Abete from 1850 to 1999)
// or deletes one, before this copy's settings window opens or while it is
// open. The window's woods are those on disk at opening; a Save that changed
// no wood writes no woods file: each keeps its bytes and its time, and a
// deleted one stays deleted.
TEST(Finestraimpostazioni, LegniDiUnAltraCopia) {
  const struct {
    const char* caso;
    bool cancella, primaDellApertura;
  } casi[] = {{"Abete cambiato prima", false, true},
              {"Abete cambiato a finestra aperta", false, false},
              {"lista cancellata prima", true, true},
              {"lista cancellata a finestra aperta", true, false}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    ImpostazioniProva p;
    const std::string standard = p.m->dati("legni/legniStandard.xtsl");
    const std::string esotici = p.m->dati("legni/legniEsotici.xtsl");
    std::filesystem::copy_file(std::string(VELTARO_TEST_DATA) + "/impostazioni/legniEsotici.xtsl", esotici);
    p.modello().anagraficaAccessori->caricaAnagraficaAccessori();
    ASSERT_EQ(p.modello().anagraficaAccessori->legni.size(), 8u);
    const auto altraCopia = [&] {
      if (c.cancella) {
        std::filesystem::remove(esotici);
      } else {
        std::string testo = leggiTuttoIlFile(standard);
        const size_t costo = testo.find("<costo>1850</costo>");
        ASSERT_NE(costo, std::string::npos);
        testo.replace(costo, 19, "<costo>1999</costo>");
        p.m->scriviDati("legni/legniStandard.xtsl", testo);
      }
      // An hour back, so that a rewrite within the same second shows.
      for (const std::string& file : {standard, esotici})
        if (std::filesystem::exists(file)) std::filesystem::last_write_time(file, dataDi(file) - std::chrono::hours(1));
    };
    if (c.primaDellApertura) altraCopia();
    Finestraimpostazioni* w = p.apri();
    if (!c.primaDellApertura) altraCopia();
    const bool cambiatoPrima = c.primaDellApertura && !c.cancella;
    EXPECT_EQ(costoInSospeso(*w, "Abete"), cambiatoPrima ? 1999 : 1850);
    EXPECT_EQ(costoInSospeso(*w, "Teak"), c.cancella && c.primaDellApertura ? -1 : 3900);
    const std::string contenuto = leggiTuttoIlFile(standard);
    const auto data = dataDi(standard);
    const std::string contenutoEsotici = c.cancella ? std::string() : leggiTuttoIlFile(esotici);

    w->bottoneSalva->click();
    EXPECT_EQ(p.testiDomande(), std::vector<std::string>{});
    EXPECT_EQ(leggiTuttoIlFile(standard), contenuto);
    EXPECT_EQ(dataDi(standard), data);
    EXPECT_EQ(std::filesystem::exists(esotici), !c.cancella);
    if (!c.cancella) {
      EXPECT_EQ(leggiTuttoIlFile(esotici), contenutoEsotici);
    }
  }
}

// A wood added in the window goes into its list's file alone: the file of
// another woods list keeps its bytes and its time.
TEST(Finestraimpostazioni, LegnoAggiuntoScriveSoloLaSuaLista) {
  ImpostazioniProva p;
  const std::string esotici = p.m->dati("legni/legniEsotici.xtsl");
  std::filesystem::copy_file(std::string(VELTARO_TEST_DATA) + "/impostazioni/legniEsotici.xtsl", esotici);
  std::filesystem::last_write_time(esotici, dataDi(esotici) - std::chrono::hours(1));
  p.modello().anagraficaAccessori->caricaAnagraficaAccessori();
  const std::string contenuto = leggiTuttoIlFile(esotici);
  const auto data = dataDi(esotici);
  Finestraimpostazioni* w = p.apri();
  w->casellaNomeLegno->setText("Ciliegio");
  w->sceltaTipoLegno->setCurrentIndex(3);
  w->aggiungiTipoLegno();
  w->bottoneSalva->click();
  EXPECT_NE(leggiTuttoIlFile(p.m->dati("legni/legniStandard.xtsl")).find("Ciliegio"), std::string::npos);
  EXPECT_EQ(leggiTuttoIlFile(esotici), contenuto);
  EXPECT_EQ(dataDi(esotici), data);
  EXPECT_TRUE(p.dialoghi.domande.empty());
}

// Another copy of the program moved the standard woods list into a file of
// another name before this copy's settings window opened: a wood added in the
// window goes into that file, and the old name stays free.
TEST(Finestraimpostazioni, ListaDiLegniSpostataDaUnAltraCopia) {
  ImpostazioniProva p;
  const std::string vecchio = p.m->dati("legni/legniStandard.xtsl");
  const std::string nuovo = p.m->dati("legni/Standard di B.xtsl");
  std::filesystem::rename(vecchio, nuovo);
  Finestraimpostazioni* w = p.apri();
  w->casellaNomeLegno->setText("Ciliegio");
  w->sceltaTipoLegno->setCurrentIndex(3);
  w->aggiungiTipoLegno();
  w->bottoneSalva->click();
  EXPECT_NE(leggiTuttoIlFile(nuovo).find("Ciliegio"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(vecchio));
}

namespace {

// Runs what another copy of the program does in a process of its own: a
// child forked from this one, on the same data folder. False when the child
// failed, or had not ended after a minute (it is then killed).
bool inUnAltroProcesso(const std::function<bool()>& fai) {
  const pid_t figlio = fork();
  if (figlio == 0) _exit(fai() ? 0 : 1);
  if (figlio < 0) return false;
  int stato = 0;
  for (int i = 0; i < 600; ++i) {
    const pid_t finito = waitpid(figlio, &stato, WNOHANG);
    if (finito == figlio) return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
    if (finito < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(figlio, SIGKILL);
  waitpid(figlio, &stato, 0);
  return false;
}

}  // namespace

// The same with a second process: a copy of the program forked from this one
// saves numbering on and Abete at 1999 with the model's own writers, before
// this copy's settings window opens or while it is open. Ticking and
// unticking the box and saving keeps both, asks nothing, and the page
// numbers.
TEST(Finestraimpostazioni, DueProcessi) {
  for (bool primaDellApertura : {true, false}) {
    SCOPED_TRACE(primaDellApertura ? "prima dell'apertura" : "a finestra aperta");
    ImpostazioniProva p;
    const std::string legni = p.m->dati("legni/legniStandard.xtsl");
    ASSERT_EQ(p.valoreNelFile("usaNCommessa"), "-");
    const auto altraCopia = [&p] {
      classTotale& b = p.modello();
      b.scriviImpostazione("usaNCommessa", "1");
      b.salvaImpostazioni();
      for (classLegno* l : b.anagraficaAccessori->legni)
        if (l->nome == "Abete") l->costo = 1999;
      return b.anagraficaAccessori->salvaLegni();
    };
    if (primaDellApertura) {
      ASSERT_TRUE(inUnAltroProcesso(altraCopia));
    }
    Finestraimpostazioni* w = p.apri();
    EXPECT_EQ(w->spuntaNumeroCommessa->isChecked(), primaDellApertura);
    EXPECT_EQ(costoInSospeso(*w, "Abete"), primaDellApertura ? 1999 : 1850);
    if (!primaDellApertura) {
      ASSERT_TRUE(inUnAltroProcesso(altraCopia));
    }
    ASSERT_NE(leggiTuttoIlFile(legni).find("<costo>1999</costo>"), std::string::npos);
    const std::string contenuto = leggiTuttoIlFile(legni);

    w->spuntaNumeroCommessa->click();
    w->spuntaNumeroCommessa->click();
    w->bottoneSalva->click();
    EXPECT_EQ(p.testiDomande(), std::vector<std::string>{});
    EXPECT_EQ(p.valoreNelFile("usaNCommessa"), "1");
    EXPECT_EQ(leggiTuttoIlFile(legni), contenuto);
    EXPECT_NE(p.finestra->finestraCommessa->campoNumero, nullptr);
  }
}

// A woods list of an older release: Castagno without a hardness class,
// Noce without a code, Faggio with Castagno's code. The load makes Castagno
// hard and counts the woods unsaved, so that leaving the program names them.
// An untouched Salva writes that list alone (Castagno hard, a code for Noce,
// Faggio's code kept), and leaving names nothing; the other list keeps its
// bytes and its time. When another copy changed the list's file while the
// window was open, Salva asks first: No leaves that file and the woods
// unsaved, Yes writes it.
TEST(Finestraimpostazioni, LegniDiUnaVersionePrecedente) {
  enum class altraCopia { nessuna, rispostaNo, rispostaSi };
  for (altraCopia caso : {altraCopia::nessuna, altraCopia::rispostaNo, altraCopia::rispostaSi}) {
    SCOPED_TRACE(static_cast<int>(caso));
    ImpostazioniProva p;
    const std::string nazionali = p.m->dati("legni/legniNazionali.xtsl");
    const std::string standard = p.m->dati("legni/legniStandard.xtsl");
    std::filesystem::copy_file(std::string(VELTARO_TEST_DATA) + "/impostazioni/legniNazionali.xtsl", nazionali);
    std::filesystem::last_write_time(standard, dataDi(standard) - std::chrono::hours(1));
    classAnagraficaAccessori& catalogo = *p.modello().anagraficaAccessori;
    catalogo.caricaAnagraficaAccessori();
    const std::string contenutoStandard = leggiTuttoIlFile(standard);
    const auto dataStandard = dataDi(standard);
    EXPECT_EQ(p.finestra->elencoNonSalvati(), p.tr("CHIUS_PR_LEGNI_NO_SALV") + "\n");

    Finestraimpostazioni* w = p.apri();
    std::string legniB;
    if (caso != altraCopia::nessuna) {
      legniB = leggiTuttoIlFile(nazionali) + "<!-- B -->\r\n";
      p.m->scriviDati("legni/legniNazionali.xtsl", legniB);
      p.dialoghi.rispondi(caso == altraCopia::rispostaSi ? piattaforma::Risposta::Si : piattaforma::Risposta::No);
    }
    w->bottoneSalva->click();

    // The load's message, then the question.
    std::vector<std::string> domande = {p.tr("I_LEGNI_NON_HANNO_TIPO_DEFINITO_DEFAULT_DURO") + ": \nCastagno"};
    if (caso != altraCopia::nessuna)
      domande.push_back(p.tr("IMP_FILE_CAMBIATO_SUL_DISCO") + "\n" + nazionali + "\n\n" +
                        p.tr("IMP_FILE_CAMBIATO_SOVRASCRIVERE"));
    EXPECT_EQ(p.testiDomande(), domande);
    EXPECT_EQ(leggiTuttoIlFile(standard), contenutoStandard);
    EXPECT_EQ(dataDi(standard), dataStandard);
    if (caso == altraCopia::rispostaNo) {
      EXPECT_EQ(leggiTuttoIlFile(nazionali), legniB);
      EXPECT_EQ(p.finestra->elencoNonSalvati(), p.tr("CHIUS_PR_LEGNI_NO_SALV") + "\n");
      continue;
    }
    EXPECT_EQ(p.finestra->elencoNonSalvati(), "");
    // What the file holds now is what the memory holds: read again, the
    // woods are the same and count as saved.
    const std::vector<Legno> salvati = legniDelCatalogo(p.modello());
    catalogo.caricaAnagraficaAccessori();
    EXPECT_TRUE(catalogo.legniSalvati);
    EXPECT_EQ(legniDelCatalogo(p.modello()), salvati);
    std::vector<Legno> nazionaliLetti;
    for (const Legno& l : salvati)
      if (l.id.rfind("LeNa", 0) == 0) nazionaliLetti.push_back(l);
    EXPECT_EQ(nazionaliLetti, (std::vector<Legno>{{"Castagno", "LeNa1", tipoLegnoDuro, 2100},
                                                  {"Noce", "LeNa2", tipoLegnoSemiDuro, 3300},
                                                  {"Faggio", "LeNa1", tipoLegnoDuro, 2600}}));
  }
}

// "Vedi logo" opens the working copy in the viewer, where the user crops
// the picture and saves it; the signature and the manual work the same way.
// Salva copies the changed working copy over its real file; an untouched one
// leaves its real file with its bytes and its time. A real file another copy
// changed meanwhile is asked about: No keeps the other copy's.
TEST(Finestraimpostazioni, CopiaCambiataNelVisualizzatore) {
  struct Copia {
    const char* reale;
    const char* copia;
    std::function<void(Finestraimpostazioni*)> apri;
  };
  const Copia copie[] = {
      {"logo.jpg", "logo_tmp.jpg", [](Finestraimpostazioni* w) { w->bottoneLogo->click(); }},
      {"firma.jpg", "firma_tmp.jpg", [](Finestraimpostazioni* w) { w->gestisciFirma(); }},
      {"manuale.doc", "manuale_tmp.doc", [](Finestraimpostazioni* w) { w->gestisciManuale(); }},
  };
  for (const Copia& cambiata : copie) {
    for (piattaforma::Risposta altraCopia : {piattaforma::Risposta::Ok, piattaforma::Risposta::No,
                                             piattaforma::Risposta::Si}) {
      SCOPED_TRACE(std::string(cambiata.reale) + " " + std::to_string(static_cast<int>(altraCopia)));
      ImpostazioniProva p;
      ApritoreRegistrato apritore;
      for (const Copia& c : copie) {
        p.m->scriviDati(c.reale, std::string("\xFF\xD8 ") + c.reale);
        std::filesystem::last_write_time(p.m->dati(c.reale), dataDi(p.m->dati(c.reale)) - std::chrono::hours(1));
      }
      std::map<std::string, std::filesystem::file_time_type> date;
      for (const Copia& c : copie) date[c.reale] = dataDi(p.m->dati(c.reale));
      Finestraimpostazioni* w = p.apri();
      cambiata.apri(w);
      ASSERT_EQ(apritore.aperti, std::vector<std::string>{p.copia(cambiata.copia)});
      // The viewer saves the cropped picture over the file it opened.
      p.m->scriviDati(Finestraimpostazioni::nomeCopiaDiLavoro(cambiata.copia), "\xFF\xD8 ritagliato");
      if (altraCopia != piattaforma::Risposta::Ok) {
        p.m->scriviDati(cambiata.reale, "\xFF\xD8 di un'altra copia");
        p.dialoghi.rispondi(altraCopia);
      }
      w->bottoneSalva->click();

      const std::string reale = p.m->dati(cambiata.reale);
      const std::vector<std::string> domande =
          altraCopia == piattaforma::Risposta::Ok
              ? std::vector<std::string>{}
              : std::vector<std::string>{p.tr("IMP_FILE_CAMBIATO_SUL_DISCO") + "\n" + reale + "\n\n" +
                                         p.tr("IMP_FILE_CAMBIATO_SOVRASCRIVERE")};
      EXPECT_EQ(p.testiDomande(), domande);
      EXPECT_EQ(leggiTuttoIlFile(reale),
                altraCopia == piattaforma::Risposta::No ? "\xFF\xD8 di un'altra copia" : "\xFF\xD8 ritagliato");
      for (const Copia& c : copie) {
        if (&c == &cambiata) continue;
        EXPECT_EQ(leggiTuttoIlFile(p.m->dati(c.reale)), std::string("\xFF\xD8 ") + c.reale) << c.reale;
        EXPECT_EQ(dataDi(p.m->dati(c.reale)), date[c.reale]) << c.reale;
      }
    }
  }
}

// A Salva that changes nothing writes nothing: the settings file, the
// module's settings file and the three header files keep their bytes and
// their times.
TEST(Finestraimpostazioni, SalvaSenzaCambiamentiNonRiscriveNulla) {
  ImpostazioniProva p;
  p.caricaModuli({"campi_a_tutti"}, {"Standard", "Alluminio"});
  p.m->scriviDati("intestazione0.txt", "Falegnameria Rossi");
  p.m->scriviDati("intestazione1.txt", "Via Roma 1");
  p.m->scriviDati("intestazione2.txt", "");
  // A first Save gives every file the form the program writes.
  Finestraimpostazioni* w = p.apri();
  w->spuntaNumeroCommessa->click();
  w->bottoneSalva->click();
  const std::vector<std::string> file = {p.m->dati("impostazioni.itsl"), p.m->dati("impostazioniModuloCampi.itsl"),
                                         p.m->dati("intestazione0.txt"), p.m->dati("intestazione1.txt"),
                                         p.m->dati("intestazione2.txt")};
  std::vector<std::string> contenuti;
  std::vector<std::filesystem::file_time_type> date;
  for (const std::string& f : file) {
    ASSERT_TRUE(std::filesystem::exists(f)) << f;
    std::filesystem::last_write_time(f, dataDi(f) - std::chrono::hours(1));
    contenuti.push_back(leggiTuttoIlFile(f));
    date.push_back(dataDi(f));
  }
  p.apri()->bottoneSalva->click();
  EXPECT_TRUE(p.dialoghi.domande.empty());
  for (size_t i = 0; i < file.size(); ++i) {
    EXPECT_EQ(leggiTuttoIlFile(file[i]), contenuti[i]) << file[i];
    EXPECT_EQ(dataDi(file[i]), date[i]) << file[i];
  }
}

// A header file of several lines (written by hand, or pasted into the box
// by an earlier release) shows its first line in the box, as the documents
// print it; an untouched Save leaves the file whole, and a line changed in
// the box is what the file then holds.
TEST(Finestraimpostazioni, IntestazioneDiPiuRigheNonToccata) {
  ImpostazioniProva p;
  const std::string file = p.m->scriviDati("intestazione1.txt", "Via Roma 1\r\n47921 Rimini\r\n");
  Finestraimpostazioni* w = p.apri();
  EXPECT_EQ(w->casellaIntestazione1->text(), "Via Roma 1");
  w->bottoneSalva->click();
  EXPECT_EQ(leggiTuttoIlFile(file), "Via Roma 1\r\n47921 Rimini\r\n");

  w = p.apri();
  w->casellaIntestazione1->setFocus();
  w->casellaIntestazione1->selectAll();
  QTest::keyClicks(w->casellaIntestazione1, "Via Roma 2");
  w->bottoneSalva->click();
  EXPECT_EQ(leggiTuttoIlFile(file), "Via Roma 2");
}

// On a fresh data folder, a Save with nothing typed creates no file: a
// header file whose line is empty stays missing, as the documents print a
// missing header file as an empty one. A line typed creates its own file
// only; a line emptied in the box empties its file.
TEST(Finestraimpostazioni, SalvaIntattoNonCreaFile) {
  ImpostazioniProva p;
  // Every file of the data folder but this process's working copies, with
  // its bytes and time; a change names the file.
  const auto fotografia = [&p] {
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> r;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(p.m->dati()))
      if (voce.is_regular_file())
        r[voce.path().string()] = {leggiTuttoIlFile(voce.path().string()), voce.last_write_time()};
    for (const char* copia : {"logo_tmp.jpg", "firma_tmp.jpg", "manuale_tmp.doc"}) r.erase(p.copia(copia));
    return r;
  };
  const auto prima = fotografia();
  p.apri()->bottoneSalva->click();
  EXPECT_TRUE(p.dialoghi.domande.empty());
  const auto dopo = fotografia();
  for (const auto& [file, stato] : dopo) {
    const auto era = prima.find(file);
    EXPECT_TRUE(era != prima.end() && era->second == stato) << file;
  }
  EXPECT_EQ(dopo.size(), prima.size());

  Finestraimpostazioni* w = p.apri();
  w->casellaIntestazione1->setFocus();
  QTest::keyClicks(w->casellaIntestazione1, "Via Roma 1");
  w->bottoneSalva->click();
  EXPECT_FALSE(std::filesystem::exists(p.m->dati("intestazione0.txt")));
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione1.txt")), "Via Roma 1");
  EXPECT_FALSE(std::filesystem::exists(p.m->dati("intestazione2.txt")));

  w = p.apri();
  w->casellaIntestazione1->setFocus();
  w->casellaIntestazione1->selectAll();
  QTest::keyClick(w->casellaIntestazione1, Qt::Key_Delete);
  w->bottoneSalva->click();
  EXPECT_TRUE(std::filesystem::exists(p.m->dati("intestazione1.txt")));
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione1.txt")), "");
  EXPECT_FALSE(std::filesystem::exists(p.m->dati("intestazione0.txt")));
}

// Another copy of the program turned numbering on, before this copy opens
// the settings window or while it is open; the opening, or a backup made in
// the window, reads it into the model, and the user cancels: the job-order
// page follows the model at once and shows the number field.
TEST(Finestraimpostazioni, PaginaSegueLeImpostazioniRilette) {
  for (bool conBackup : {false, true}) {
    SCOPED_TRACE(conBackup ? "backup" : "apertura");
    ImpostazioniProva p;
    FinestraCliente* pagina = p.finestra->finestraCommessa;
    ASSERT_NE(pagina, nullptr);
    ASSERT_EQ(pagina->campoNumero, nullptr);
    if (!conBackup) numerazioneDiUnAltraCopia(p);
    Finestraimpostazioni* w = p.apri();
    if (conBackup) {
      numerazioneDiUnAltraCopia(p);
      const std::string copie = p.m->radice / "copie";
      std::filesystem::create_directories(copie);
      p.dialoghi.rispondi(copie);
      w->backupCartellaDati();
    }
    EXPECT_EQ(p.modello().leggiImpostazione("usaNCommessa").valore, "1");
    w->bottoneAnnulla->click();
    EXPECT_NE(pagina->campoNumero, nullptr);
  }
}

// Every check box of the window names the setting it sets, and a box ticked
// and unticked (or unticked and ticked) changes nothing: the settings file
// keeps its bytes, and a value another copy saved meanwhile stays.
TEST(Finestraimpostazioni, OgniSpuntaTicataETolta) {
  std::vector<std::pair<std::string, std::string>> caselle;  // name, setting
  {
    ImpostazioniProva p;
    p.aggiungiModulo("Preventivi");
    Finestraimpostazioni* w = p.apri();
    for (QCheckBox* c : w->findChildren<QCheckBox*>()) {
      caselle.emplace_back(c->objectName().toStdString(), Finestraimpostazioni::chiaveDellaSpunta(c));
      EXPECT_FALSE(caselle.back().second.empty()) << caselle.back().first;
    }
    w->bottoneAnnulla->click();
  }
  ASSERT_FALSE(caselle.empty());

  for (const auto& [nome, chiave] : caselle) {
    SCOPED_TRACE(nome);
    ImpostazioniProva p;
    p.aggiungiModulo("Preventivi");
    Finestraimpostazioni* w = p.apri();
    auto* casella = w->findChild<QCheckBox*>(QString::fromStdString(nome));
    ASSERT_NE(casella, nullptr);
    // The other copy saves the setting on while the window is open.
    const std::string file = p.m->dati("impostazioni.itsl");
    std::string testo = leggiTuttoIlFile(file);
    const std::string spento = "nome=\"" + chiave + "\">0<";
    if (testo.find(spento) != std::string::npos)
      testo.replace(testo.find(spento), spento.size(), "nome=\"" + chiave + "\">1<");
    else
      testo = conRecordInPiu(file, chiave, "1");
    p.m->scriviDati("impostazioni.itsl", testo);
    casella->click();
    casella->click();
    w->bottoneSalva->click();
    EXPECT_EQ(leggiTuttoIlFile(file), testo);
    EXPECT_EQ(p.valoreNelFile(chiave), "1");
  }
}
