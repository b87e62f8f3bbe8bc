// Zendrel's settings page on a fresh install: the program folder as the
// build lays it out, with the supplier order module in dll/moduliAggiuntivi.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "finestre/ambienteImpostazioni.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"
#include "support/cartellaTemporanea.h"

namespace {

// The bar-cutting rows of the job order, each as "bar:pieces=rest".
std::vector<std::string> barreTagliate(moduloAggiuntivo* zendrel) {
  std::vector<std::string> righe;
  const std::vector<rigaReport> taglio = zendrel->creaReport("az", 0);
  for (size_t k = 2; k < taglio.size(); ++k)  // after the widths and titles
    if (const rigaReport& r = taglio[k]; r.tipo == 't' && r.celle.size() == 12 && r.celle[0] != "N")
      righe.push_back(r.celle[0] + ":" + r.celle[2] + "," + r.celle[3] + "," + r.celle[4] + "," + r.celle[5] + "," +
                      r.celle[6] + "=" + r.celle[11]);
  return righe;
}

// A window "Cucina" of the shipped "Finestra 1 anta", 1200 x 800, added to
// the job order; false when the type is missing.
bool aggiungiCucina(classTotale& t) {
  classInfisso* tipo = nullptr;
  for (classInfisso* f : t.anagraficaInfissi->infissi)
    if (f->nome == "Finestra 1 anta") tipo = f;
  if (!tipo || !tipo->tipoInfisso) return false;
  auto* s = new classSerramento(t.commessa, 0);
  s->nome = "Cucina";
  s->tipoInfisso = tipo;
  s->misure = {{"altezza", 1200, "mm"}, {"larghezza", 800, "mm"}};
  t.commessa->serramenti.push_back(s);
  return true;
}

// Save clicked, and what the click started run.
void cliccaSalva(Finestraimpostazioni* w) {
  QTest::mouseClick(w->bottoneSalva, Qt::LeftButton);
  QCoreApplication::processEvents();
}

}  // namespace

// Both settings show the shipped row ("presente", 3 mm) and can be changed;
// after Save the next bar cutting of a window of a shipped fixture type uses
// the new values.
TEST(ImpostazioniZendrel, RigheSpediteModificabiliFinoAlTaglioBarre) {
  ImpostazioniProva p(modelloConZendrel());
  EXPECT_TRUE(p.domandeAvvio.empty()) << p.domandeAvvio[0].testo;
  classTotale& t = p.modello();
  ASSERT_TRUE(t.moduloCaricato("Zendrel"));
  ASSERT_EQ(t.moduliAggiuntivi.size(), 1u);
  moduloAggiuntivo* zendrel = t.moduliAggiuntivi[0];

  ASSERT_TRUE(aggiungiCucina(t));
  // The fourth side present, 3 mm per cut: 6000 - 1230 - 1230 - 860 - 3 x 3
  // and 6000 - 860 - 3.
  EXPECT_EQ(barreTagliate(zendrel), (std::vector<std::string>{"1:1230,1230,860,,=2671", "1:860,,,,=5137"}));

  Finestraimpostazioni* w = p.apri();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->schedeImpostazioni->count(), 2);
  EXPECT_EQ(w->schedeImpostazioni->tabText(1), "Ordini TeVo");
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->schedeImpostazioni->setCurrentIndex(1);
  FinestraImpostazioniModuloAggiuntivo* pagina = w->pagineModuli[0];
  auto* ql = pagina->pannello->findChild<QComboBox*>("combo_QL");
  auto* lt = pagina->pannello->findChild<QLineEdit*>("campoTesto_LT");
  auto* unita = pagina->pannello->findChild<QLabel*>("etichettaUnita_LT");
  ASSERT_TRUE(ql && lt && unita);
  EXPECT_TRUE(ql->isEnabled());
  EXPECT_TRUE(lt->isEnabled());
  EXPECT_EQ(ql->currentText(), "presente");
  EXPECT_EQ(lt->text(), "3");
  EXPECT_EQ(unita->text(), "mm");

  ql->setFocus();
  QTest::keyClick(ql, Qt::Key_Up);
  EXPECT_EQ(ql->currentText(), "assente");
  lt->setFocus();
  lt->selectAll();
  QTest::keyClicks(lt, "5");
  // The click takes the focus from the field, which stores its text.
  QTest::mouseClick(w->bottoneSalva, Qt::LeftButton);
  EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
  elementoXml radice = apriFileXml(p.m->dati("impostazioniZendrel.itsl"), "Impostazioni");
  EXPECT_EQ(radice.figlio("QL").figlio("valore").testo(0), "assente");
  EXPECT_EQ(radice.figlio("LT").figlio("valore").testo(0), "5");

  // No fourth side, 5 mm per cut: 6000 - 1230 - 1230 - 860 - 3 x 5.
  EXPECT_EQ(barreTagliate(zendrel), std::vector<std::string>{"1:1230,1230,860,,=2665"});
  EXPECT_TRUE(t.messaggi->testi.empty()) << t.messaggi->testi.front();
}

// "Larghezza taglio" holds a whole number: a text that is none is refused
// with a message naming the field, and the field shows the value held
// again; an empty text is taken, and the empty field shows in grey the
// module's own width, which then applies. A refused text still in the field
// when Save is clicked stops Save: nothing is written, the window stays,
// and the field shows the value held; the next Save writes that.
TEST(ImpostazioniZendrel, LarghezzaTaglioSoloNumeroIntero) {
  ImpostazioniProva p(modelloConZendrel());
  Finestraimpostazioni* w = p.apri();
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->schedeImpostazioni->setCurrentIndex(1);
  FinestraImpostazioniModuloAggiuntivo* pagina = w->pagineModuli[0];
  auto* lt = pagina->pannello->findChild<QLineEdit*>("campoTesto_LT");
  ASSERT_NE(lt, nullptr);
  EXPECT_EQ(lt->placeholderText(), "3");
  const auto valoreTenuto = [pagina] {
    for (const CampoAnagrafica& c : pagina->getCampi())
      if (c.nome == "LT") return c.valori.at(0).at(0);
    return std::string("-");
  };
  const struct {
    const char* testo;
    bool preso;
    const char* tenuto;
  } casi[] = {{"3,5", false, "3"}, {"3.2", false, "3"}, {"abc", false, "3"}, {"-", false, "3"},
              {"99999999999", false, "3"}, {"", true, ""}, {" 4", false, ""}, {"5", true, "5"},
              {"5", true, "5"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.testo);
    p.dialoghi.domande.clear();
    lt->setFocus();
    lt->selectAll();
    QTest::keyClick(lt, Qt::Key_Delete);
    QTest::keyClicks(lt, c.testo);
    QTest::keyClick(lt, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), lt);
    EXPECT_EQ(valoreTenuto(), c.tenuto);
    EXPECT_EQ(lt->text().toStdString(), c.tenuto);
    EXPECT_EQ(lt->placeholderText(), "3");
    if (c.preso) {
      EXPECT_TRUE(p.dialoghi.domande.empty());
    } else {
      ASSERT_EQ(p.dialoghi.domande.size(), 1u);
      EXPECT_EQ(p.dialoghi.domande[0].testo,
                "Il dato seguente deve essere un numero intero; resta il valore di prima:\nLarghezza taglio");
      EXPECT_EQ(p.dialoghi.domande[0].pulsanti, piattaforma::Pulsanti::Ok);
    }
  }

  // A refused text left by the click on Save, a header line changed too.
  const std::string impostazioni = leggiTuttoIlFile(p.m->dati("impostazioniZendrel.itsl"));
  const std::string intestazione = leggiTuttoIlFile(p.m->dati("intestazione1.txt"));
  w->schedeImpostazioni->setCurrentIndex(0);
  w->casellaIntestazione1->setFocus();
  w->casellaIntestazione1->selectAll();
  QTest::keyClicks(w->casellaIntestazione1, "Via Roma 1");
  QTest::keyClick(w->casellaIntestazione1, Qt::Key_Tab);
  w->schedeImpostazioni->setCurrentIndex(1);
  p.dialoghi.domande.clear();
  lt->setFocus();
  lt->selectAll();
  QTest::keyClicks(lt, "4,5");
  cliccaSalva(w);
  EXPECT_EQ(p.testiDomande().size(), 1u);
  ASSERT_EQ(p.finestra->finestraImpostazioni, w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("impostazioniZendrel.itsl")), impostazioni);
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione1.txt")), intestazione);
  EXPECT_EQ(lt->text().toStdString(), "5");
  EXPECT_EQ(valoreTenuto(), "5");
  // Saved again, the file holds what the field shows, and the header line.
  p.dialoghi.domande.clear();
  cliccaSalva(w);
  EXPECT_TRUE(p.dialoghi.domande.empty());
  EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
  elementoXml radice = apriFileXml(p.m->dati("impostazioniZendrel.itsl"), "Impostazioni");
  EXPECT_EQ(radice.figlio("LT").figlio("valore").testo(0), "5");
  EXPECT_EQ(leggiTuttoIlFile(p.m->dati("intestazione1.txt")), "Via Roma 1");
}

// An empty "Larghezza taglio", emptied on the page and saved, or so written
// by an earlier version: the bar cutting charges the module's own 3 mm, and
// the page shows the empty field with that width in grey.
TEST(ImpostazioniZendrel, LarghezzaTaglioVuotaTieneQuellaDelModulo) {
  for (const bool scrittaPrima : {false, true}) {
    SCOPED_TRACE(scrittaPrima ? "file of an earlier version" : "emptied on the page");
    ImpostazioniProva p(modelloConZendrel());
    classTotale& t = p.modello();
    ASSERT_TRUE(t.moduloCaricato("Zendrel"));
    moduloAggiuntivo* zendrel = t.moduliAggiuntivi[0];
    ASSERT_TRUE(aggiungiCucina(t));
    // The empty text read as 0 mm gave the rests 2680 and 5140.
    const std::vector<std::string> treMillimetri{"1:1230,1230,860,,=2671", "1:860,,,,=5137"};
    if (scrittaPrima) {
      p.m->scriviDati("impostazioniZendrel.itsl",
                      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Impostazioni>\n\t<QL>\n\t\t<valore>presente"
                      "</valore>\n\t</QL>\n\t<LT>\n\t\t<valore></valore>\n\t</LT>\n</Impostazioni>\n");
      t.caricaImpostazioniModulo(0);
    }
    Finestraimpostazioni* w = p.apri();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->schedeImpostazioni->setCurrentIndex(1);
    auto* lt = w->pagineModuli[0]->pannello->findChild<QLineEdit*>("campoTesto_LT");
    ASSERT_NE(lt, nullptr);
    if (!scrittaPrima) {
      EXPECT_EQ(lt->text(), "3");
      lt->setFocus();
      lt->selectAll();
      QTest::keyClick(lt, Qt::Key_Delete);
    }
    EXPECT_EQ(lt->text(), "");
    EXPECT_EQ(lt->placeholderText(), "3");
    cliccaSalva(w);
    EXPECT_TRUE(p.dialoghi.domande.empty());
    EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
    elementoXml radice = apriFileXml(p.m->dati("impostazioniZendrel.itsl"), "Impostazioni");
    EXPECT_EQ(radice.figlio("LT").figlio("valore").testo(0), "");
    EXPECT_EQ(barreTagliate(zendrel), treMillimetri);
  }
}

// The module's page shows its fields as soon as the user turns to its tab,
// before any field is clicked, and beside them no empty grey box: the
// neutral picture lets the page through. Screenshots:
// build/screenshots/impostazioni_zendrel.png, and with a field in use
// impostazioni_zendrel_campo.png.
TEST(ImpostazioniZendrel, PaginaMostraICampiSenzaClic) {
  ImpostazioniProva p(modelloConZendrel());
  Finestraimpostazioni* w = p.apri();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  QTabBar* schede = w->schedeImpostazioni->tabBar();
  QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
  QCoreApplication::processEvents();
  FinestraImpostazioniModuloAggiuntivo* pagina = w->pagineModuli[0];
  ASSERT_TRUE(pagina->isVisible());
  const QImage immagine = w->grab().toImage();
  const std::string cartella = std::string(VELTARO_BINARY_DIR) + "/screenshots";
  std::filesystem::create_directories(cartella);
  EXPECT_TRUE(immagine.save(QString::fromStdString(cartella + "/impostazioni_zendrel.png")));
  for (const char* nome : {"combo_QL", "campoTesto_LT", "etichetta_QL", "etichetta_LT"}) {
    auto* controllo = pagina->pannello->findChild<QWidget*>(nome);
    ASSERT_NE(controllo, nullptr) << nome;
    EXPECT_TRUE(controllo->isVisible()) << nome;
  }
  // Inside the picture's 200 x 200 pixels and beside them, in the same
  // picture box: the same colour, the page's.
  auto* figura = pagina->pannello->findChild<QLabel*>("immagineCampo");
  ASSERT_NE(figura, nullptr);
  ASSERT_FALSE(figura->pixmap().isNull());
  const auto colore = [&](QPoint p) { return immagine.pixelColor(figura->mapTo(w, p)); };
  EXPECT_EQ(colore(QPoint(100, 100)), colore(QPoint(250, 250)));
  EXPECT_EQ(colore(QPoint(5, 5)), colore(QPoint(250, 250)));

  // A field taking the focus still shows its own picture there.
  auto* ql = pagina->pannello->findChild<QComboBox*>("combo_QL");
  ql->setFocus();
  QCoreApplication::processEvents();
  const QImage conFigura = w->grab().toImage();
  EXPECT_TRUE(conFigura.save(QString::fromStdString(cartella + "/impostazioni_zendrel_campo.png")));
  EXPECT_NE(conFigura.pixelColor(figura->mapTo(w, QPoint(100, 100))), colore(QPoint(250, 250)));
}
