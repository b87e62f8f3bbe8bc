// The module pages of the settings window and the add-on settings forms:
// tabs, per-list and global fields, placement, pictures, Save and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "finestre/ambienteImpostazioni.h"
#include "finestre/rotellaProva.h"
#include "platform/testo.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"
#include "settings_ui/FinestraModuloAggiuntivo.h"

namespace {

const std::vector<std::string> kListe = {"Standard", "Alluminio", "Lamellare", "Antico", "Sagomato"};

struct ProvaModuli : ImpostazioniProva {
  Finestraimpostazioni* w = nullptr;
  FinestraImpostazioniModuloAggiuntivo* pagina = nullptr;

  explicit ProvaModuli(const std::vector<std::string>& librerie = {"campi_a_tutti"}) {
    caricaModuli(librerie, kListe);
  }
  // Opens the window and shows the first module's tab, as a click on it.
  void apriPagina() {
    w = apri();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->schedeImpostazioni->setCurrentIndex(1);
    pagina = w->pagineModuli[0];
  }
  template <class T>
  T* controllo(const char* nome) {
    return pagina->pannello->findChild<T*>(nome);
  }
  CampoAnagrafica& campoNelModello(int modulo, const std::string& nome) {
    for (CampoAnagrafica& c : modello().campiModuli[modulo])
      if (c.nome == nome) return c;
    throw std::runtime_error(nome);
  }
  // The first value of each element of a key in a module's settings file.
  std::vector<std::string> valoriNelFile(const std::string& modulo, const std::string& chiave) {
    std::vector<std::string> valori;
    elementoXml radice = apriFileXml(m->dati("impostazioni" + modulo + ".itsl"), "Impostazioni");
    for (elementoXml e : radice.figli(chiave)) valori.push_back(e.figlio("valore").testo(0));
    return valori;
  }
};

// Chooses an item of a combo box from the keyboard, as a user would.
void scegli(QComboBox* combo, int indice) {
  combo->setFocus();
  while (combo->currentIndex() < indice) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > indice) QTest::keyClick(combo, Qt::Key_Up);
}

void scrivi(QLineEdit* campo, const QString& testo) {
  campo->setFocus();
  campo->selectAll();
  QTest::keyClick(campo, Qt::Key_Delete);
  QTest::keyClicks(campo, testo);
}

}  // namespace

TEST(ImpostazioniModuli, SchedeEPagine) {
  ProvaModuli p({"campi_a_tutti", "campi_b_nessuno", "campi_c_nascosti", "campi_d_secondo"});
  ASSERT_EQ(p.modello().moduliAggiuntivi.size(), 4u);
  Finestraimpostazioni* w = p.apri();
  // A tab for each module with fields, in module order.
  QTabWidget* schede = w->schedeImpostazioni;
  ASSERT_EQ(schede->count(), 3);
  EXPECT_EQ(schede->tabText(1), "Campi di prova");
  EXPECT_EQ(schede->tabText(2), "Secondo modulo");
  ASSERT_EQ(w->pagineModuli.size(), 4u);
  EXPECT_NE(w->pagineModuli[0], nullptr);
  EXPECT_EQ(w->pagineModuli[1], nullptr);
  EXPECT_EQ(w->pagineModuli[2], nullptr);
  EXPECT_NE(w->pagineModuli[3], nullptr);
  EXPECT_EQ(w->pagineModuliSecondarie, std::vector<FinestraImpostazioniModuloAggiuntivo*>(4, nullptr));
  EXPECT_EQ(w->pagineModuli[0]->geometry(), w->paginaGenerale->geometry());
  EXPECT_EQ(w->pagineModuli[0]->pannello->geometry(), QRect(QPoint(0, 0), w->paginaGenerale->size()));

  // Each tab shows its own module's page; tab 0 again hides them all.
  const struct {
    int scheda;
    bool generale, primo, secondo;
  } passi[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {0, true, false, false}};
  for (const auto& passo : passi) {
    schede->setCurrentIndex(passo.scheda);
    EXPECT_EQ(w->paginaGenerale->isVisible(), passo.generale) << passo.scheda;
    EXPECT_EQ(w->pagineModuli[0]->isVisible(), passo.primo) << passo.scheda;
    EXPECT_EQ(w->pagineModuli[3]->isVisible(), passo.secondo) << passo.scheda;
  }

  // The module that says it has no fields while its list holds one gets no
  // page; Save completes and keeps its list.
  const auto nascosti = p.modello().campiModuli[2];
  ASSERT_EQ(nascosti.size(), 1u);
  w->bottoneSalva->click();
  EXPECT_EQ(p.finestra->finestraImpostazioni, nullptr);
  ASSERT_EQ(p.modello().campiModuli[2].size(), 1u);
  EXPECT_EQ(p.modello().campiModuli[2][0].valori, nascosti[0].valori);
  EXPECT_EQ(p.valoriNelFile("ModuloNascosto", "NT"), std::vector<std::string>{"nessuna"});
  EXPECT_EQ(p.valoriNelFile("ModuloSecondo", "NT"), std::vector<std::string>{"nessuna"});
}

TEST(ImpostazioniModuli, CampoPerLista) {
  for (bool salva : {true, false}) {
    ProvaModuli p;
    const std::string file = leggiTuttoIlFile(p.m->dati("impostazioniModuloCampi.itsl"));
    p.apriPagina();
    auto* lista = p.controllo<QComboBox>("comboLista");
    auto* sp = p.controllo<QLineEdit>("campoTesto_SP");
    ASSERT_TRUE(lista && sp);
    ASSERT_EQ(lista->count(), 5);
    EXPECT_EQ(lista->currentIndex(), -1);
    // Before a list is chosen: empty and disabled.
    EXPECT_EQ(sp->text(), "");
    EXPECT_FALSE(sp->isEnabled());

    scegli(lista, 1);
    EXPECT_TRUE(sp->isEnabled());
    EXPECT_EQ(sp->text(), "68");
    scrivi(sp, "72");
    scegli(lista, 3);
    EXPECT_EQ(sp->text(), "68");
    scegli(lista, 1);
    EXPECT_EQ(sp->text(), "72");

    // A text typed, then the mouse wheel over the list, which has not the
    // focus: the list stays, the field keeps its text and the keys. A click
    // gives the list the focus (the text, stored on leaving the field,
    // belongs to the list it was typed for); then the wheel turns the list.
    scrivi(sp, "80");
    rotellaSopra(lista, -1);
    EXPECT_EQ(lista->currentIndex(), 1);
    EXPECT_EQ(sp->text(), "80");
    EXPECT_EQ(QApplication::focusWidget(), sp);
    EXPECT_EQ(p.pagina->campi[0].valori[1][0], "72");
    clicSu(lista);
    EXPECT_EQ(QApplication::focusWidget(), lista);
    EXPECT_EQ(p.pagina->campi[0].valori[1][0], "80");
    rotellaSopra(lista, -1);
    EXPECT_EQ(lista->currentIndex(), 2);
    EXPECT_EQ(sp->text(), "68");
    EXPECT_EQ(p.pagina->campi[0].valori[1][0], "80");
    EXPECT_EQ(p.pagina->campi[0].valori[2][0], "68");

    if (salva) {
      p.w->bottoneSalva->click();
      EXPECT_EQ(p.valoriNelFile("ModuloCampi", "SP"), (std::vector<std::string>{"68", "80", "68", "68", "68"}));
      EXPECT_EQ(p.campoNelModello(0, "SP").valori[1][0], "80");
    } else {
      p.w->bottoneAnnulla->click();
      EXPECT_EQ(leggiTuttoIlFile(p.m->dati("impostazioniModuloCampi.itsl")), file);
      EXPECT_EQ(p.campoNelModello(0, "SP").valori[1][0], "68");
    }
  }
}

TEST(ImpostazioniModuli, CampiGlobali) {
  ProvaModuli p;
  p.apriPagina();
  auto* ql = p.controllo<QComboBox>("combo_QL");
  auto* lt = p.controllo<QLineEdit>("campoTesto_LT");
  auto* cb = p.controllo<QCheckBox>("casella_CB");
  ASSERT_TRUE(ql && lt && cb);
  // The stored default "1" is no item: no selection until one is picked.
  EXPECT_EQ(ql->currentIndex(), -1);
  EXPECT_TRUE(ql->isEnabled());
  EXPECT_EQ(lt->text(), "6000");
  EXPECT_TRUE(cb->isChecked());
  // Global controls never wait for a list.
  EXPECT_TRUE(lt->isEnabled());

  scegli(ql, 1);
  EXPECT_EQ(ql->currentText(), "presente");
  scrivi(lt, "");
  cb->setFocus();
  cb->click();
  p.w->bottoneSalva->click();
  const auto& campi = p.modello().campiModuli[0];
  EXPECT_EQ(p.valoriNelFile("ModuloCampi", "QL"), std::vector<std::string>{"presente"});
  EXPECT_EQ(p.valoriNelFile("ModuloCampi", "LT"), std::vector<std::string>{""});
  EXPECT_EQ(p.valoriNelFile("ModuloCampi", "CB"), std::vector<std::string>{"false"});
  // The data grids and the field of scope 2 keep what they held.
  EXPECT_EQ(p.valoriNelFile("ModuloCampi", "DG"), std::vector<std::string>{"d"});
  EXPECT_EQ(p.valoriNelFile("ModuloCampi", "S2").size(), kListe.size());
  EXPECT_EQ(campi.size(), 11u);
}

// A per-list combo box shows its stored value, or for "true" and "false"
// the second and the first item; the check box is ticked only by "true".
TEST(ImpostazioniModuli, CasellaEComboPerLista) {
  ProvaModuli p;
  const struct {
    const char* valoreCombo;
    int indice;
    const char* valoreCasella;
    bool spuntata;
  } casi[] = {{"false", 0, "false", false},
              {"true", 1, "true", true},
              {"laccata", 1, "TRUE", false},
              {"naturale", 0, "1", false},
              {"altro", -1, "", false}};
  CampoAnagrafica& fi = p.campoNelModello(0, "FI");
  CampoAnagrafica& ve = p.campoNelModello(0, "VE");
  for (size_t r = 0; r < kListe.size(); ++r) {
    fi.valori[r][0] = casi[r].valoreCombo;
    ve.valori[r][0] = casi[r].valoreCasella;
  }
  p.apriPagina();
  auto* lista = p.controllo<QComboBox>("comboLista");
  auto* combo = p.controllo<QComboBox>("combo_FI");
  auto* casella = p.controllo<QCheckBox>("casella_VE");
  ASSERT_TRUE(combo && casella);
  EXPECT_FALSE(combo->isEnabled());
  EXPECT_FALSE(casella->isEnabled());
  for (size_t r = 0; r < kListe.size(); ++r) {
    scegli(lista, static_cast<int>(r));
    EXPECT_EQ(combo->currentIndex(), casi[r].indice) << casi[r].valoreCombo;
    EXPECT_EQ(casella->isChecked(), casi[r].spuntata) << casi[r].valoreCasella;
  }
  // A click stores "true" / "false" in the chosen list's row.
  casella->click();
  scegli(combo, 0);
  EXPECT_EQ(p.pagina->getCampi()[2].valori[4][0], "true");
  EXPECT_EQ(p.pagina->getCampi()[3].valori[4][0], "naturale");
  EXPECT_EQ(p.pagina->getCampi()[3].valori[0][0], "false");
}

// A field without the row or the element its control would edit shows
// nothing, takes no input and stores nothing (a global field too: with no
// master-data list the supplier order module's fields have no row 0).
TEST(ImpostazioniModuli, FuoriDallaTabellaNienteLettoNeScritto) {
  ProvaModuli p;
  p.campoNelModello(0, "SP").valori.resize(2);   // no row for lists 2 to 4
  p.campoNelModello(0, "SP").valori[1].clear();  // no element 0
  p.campoNelModello(0, "LT").valori.clear();     // a global field without row 0
  p.apriPagina();
  auto* lista = p.controllo<QComboBox>("comboLista");
  auto* sp = p.controllo<QLineEdit>("campoTesto_SP");
  auto* lt = p.controllo<QLineEdit>("campoTesto_LT");
  scegli(lista, 0);
  EXPECT_TRUE(sp->isEnabled());
  for (int r : {1, 3}) {
    scegli(lista, r);
    EXPECT_EQ(sp->text(), "");
    EXPECT_FALSE(sp->isEnabled());
  }
  EXPECT_EQ(lt->text(), "");
  EXPECT_FALSE(lt->isEnabled());
  scrivi(lt, "5");
  lista->setFocus();
  const auto campi = p.pagina->getCampi();
  EXPECT_TRUE(campi[6].valori.empty());
  ASSERT_EQ(campi[0].valori.size(), 2u);
  EXPECT_TRUE(campi[0].valori[1].empty());
}

TEST(ImpostazioniModuli, Disposizione) {
  ProvaModuli p;
  p.apriPagina();
  FinestraImpostazioniModuloAggiuntivo* f = p.pagina;
  // Rows from (4, 4), 4 pixels apart; per-list rows 10 pixels to the right.
  auto larghezzaTesto = [&](const char* nome) {
    QLabel* e = p.controllo<QLabel>(nome);
    return QFontMetrics(e->font()).horizontalAdvance(e->text());
  };
  const int lg = larghezzaTesto("etichetta_LG");
  const int lp = larghezzaTesto("etichetta_LP");
  // Labels wider than 200 pixels narrow their field.
  ASSERT_GT(lg, 200);
  ASSERT_GT(lp, 200);
  ASSERT_LE(larghezzaTesto("etichetta_SP"), 200);
  const struct {
    const char* nome;
    QRect rettangolo;
  } attesi[] = {
      {"etichettaLista", {4, 4, 100, 20}},
      {"comboLista", {108, 4, 396, 20}},
      {"gruppoAnagrafica", {4, 28, 500, 5 * 24 + 48}},
      // Per-list: SP, VE, FI, LP (the data grid takes no row).
      {"etichetta_SP", {14, 56, 200, 20}},
      {"campoTesto_SP", {218, 56, 210, 20}},
      {"etichettaUnita_SP", {432, 56, 50, 20}},
      {"casella_VE", {14, 80, 480, 20}},
      {"etichetta_FI", {14, 104, 200, 20}},
      {"combo_FI", {218, 104, 270, 20}},
      {"etichetta_LP", {14, 128, lp, 20}},
      {"campoTesto_LP", {14 + lp + 4, 128, 410 - lp, 20}},
      // An empty 20 x 20 row, then the global fields.
      {"etichetta_QL", {4, 176, 200, 20}},
      {"combo_QL", {208, 176, 270, 20}},
      {"etichetta_LT", {4, 200, 200, 20}},
      {"campoTesto_LT", {208, 200, 230, 20}},
      {"etichettaUnita_LT", {442, 200, 50, 20}},
      {"casella_CB", {4, 224, 480, 20}},
      {"etichetta_LG", {4, 248, lg, 20}},
      {"campoTesto_LG", {4 + lg + 4, 248, 430 - lg, 20}},
      {"immagineCampo", {560, 0, 300, 300}},
  };
  for (const auto& a : attesi) {
    QWidget* c = f->pannello->findChild<QWidget*>(a.nome);
    ASSERT_NE(c, nullptr) << a.nome;
    EXPECT_EQ(c->geometry(), a.rettangolo) << a.nome;
  }
  // No control for data grids or for scope 2.
  for (const char* nome : {"campoTesto_S2", "etichetta_S2", "etichetta_GR", "etichetta_DG"})
    EXPECT_EQ(f->pannello->findChild<QWidget*>(nome), nullptr) << nome;
  EXPECT_EQ(f->campiTesto.size(), 10u);  // one place per field of scope 1 or 0, data grids too
  EXPECT_TRUE(p.w->grab().save(QString::fromStdString(std::string(VELTARO_BINARY_DIR) + "/paginaModulo.png")));
}

// A module with global fields only: no list row and no group box.
TEST(ImpostazioniModuli, SoloCampiGlobali) {
  ProvaModuli p({"campi_d_secondo"});
  p.apriPagina();
  EXPECT_FALSE(p.controllo<QComboBox>("comboLista")->isVisible());
  EXPECT_FALSE(p.controllo<QGroupBox>("gruppoAnagrafica")->isVisible());
  EXPECT_EQ(p.controllo<QLabel>("etichetta_NT")->geometry(), QRect(4, 28, 200, 20));
}

TEST(ImpostazioniModuli, Immagini) {
  ProvaModuli p;
  p.apriPagina();
  auto immagine = [&] { return p.pagina->immagineCampo->pixmap().toImage(); };
  const QImage neutra = p.pagina->immagineNeutra().toImage();
  const QImage lt = p.pagina->immagineDelCampo("LT").toImage();
  ASSERT_FALSE(neutra.isNull());
  ASSERT_FALSE(lt.isNull());
  ASSERT_FALSE(p.pagina->immagineDelCampo("QL").isNull());
  EXPECT_EQ(immagine(), neutra);
  p.controllo<QLineEdit>("campoTesto_LT")->setFocus();
  EXPECT_EQ(immagine(), lt);
  p.controllo<QComboBox>("combo_QL")->setFocus();
  EXPECT_EQ(immagine(), p.pagina->immagineDelCampo("QL").toImage());
  // Leaving the global combo box puts the neutral picture back.
  p.controllo<QCheckBox>("casella_CB")->setFocus();
  EXPECT_TRUE(immagine().isNull());  // CB has no picture
  p.controllo<QLineEdit>("campoTesto_LG")->setFocus();
  p.controllo<QComboBox>("comboLista")->setFocus();
  EXPECT_EQ(immagine(), neutra);
  // A key that could lead out of the folder names no picture.
  EXPECT_TRUE(p.pagina->immagineDelCampo("../grey").isNull());
}

TEST(ImpostazioniModuli, FinestraModuloAggiuntivo) {
  ProvaModuli p;
  FinestraModuloAggiuntivo f(p.finestra, "testo");
  EXPECT_FALSE(f.isVisible());
  f.resize(700, 300);
  f.setCampi(p.modello().campiModuli[0]);
  f.ricreaCampi();
  // Only the per-list text fields: SP and LP.
  ASSERT_EQ(f.campiTesto.size(), 2u);
  EXPECT_EQ(f.etichette[0]->text(), "Spessore");
  EXPECT_EQ(f.etichetteUnita[0]->text(), "mm");
  EXPECT_EQ(f.comboLista->count(), 5);
  EXPECT_EQ(f.gruppoAnagrafica->geometry(), QRect(4, 4, 500, 5 * 24));
  EXPECT_EQ(f.etichette[0]->geometry(), QRect(4, 32, 100, 20));
  EXPECT_EQ(f.campiTesto[0]->geometry(), QRect(108, 32, 500, 20));
  EXPECT_EQ(f.etichette[1]->geometry(), QRect(4, 56, 100, 20));
  EXPECT_EQ(f.campiTesto[1]->geometry(), QRect(108, 56, 500, 20));
  EXPECT_FALSE(f.etichetteUnita[0]->isVisibleTo(&f));
  EXPECT_FALSE(f.comboLista->isVisibleTo(&f));
  f.show();
  EXPECT_TRUE(f.grab().save(QString::fromStdString(std::string(VELTARO_BINARY_DIR) + "/finestraModuloAggiuntivo.png")));

  // Its fields hold whole numbers ("int") as the settings form's do: a text
  // that is none gives way to the last one taken, with a message naming the
  // field.
  p.finestra->activateWindow();
  QApplication::setActiveWindow(p.finestra);
  const struct {
    const char* testo;
    const char* resta;
  } casi[] = {{"3,5", ""}, {"72", "72"}, {"abc", "72"}, {"", ""}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.testo);
    p.dialoghi.domande.clear();
    scrivi(f.campiTesto[0], c.testo);
    QTest::keyClick(f.campiTesto[0], Qt::Key_Tab);
    EXPECT_EQ(f.campiTesto[0]->text().toStdString(), c.resta);
    const std::vector<std::string> attese =
        c.resta == std::string(c.testo)
            ? std::vector<std::string>{}
            : std::vector<std::string>{"Il dato seguente deve essere un numero intero; resta il valore di prima:\nSpessore"};
    EXPECT_EQ(p.testiDomande(), attese);
  }
}

// Another copy with one list more saved the module's settings after this
// copy read them: the settings window's Save writes this copy's change and
// keeps the other copy's row as it is on disk. The settings file damaged on
// disk meanwhile is set aside, and the Save says so.
TEST(ImpostazioniModuli, SalvaTieneCioCheQuestaCopiaNonLegge) {
  ProvaModuli p;
  const std::string moduli = p.m->dati("impostazioniModuloCampi.itsl");
  std::string file = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Impostazioni>\r\n";
  for (const std::string lista : {"Standard", "Alluminio", "Lamellare", "Antico", "Sagomato", "Sesta"})
    file += "\t<SP anagrafica=\"" + lista + "\">\r\n\t\t<valore>" + (lista == "Sesta" ? "90" : "68") +
            "</valore>\r\n\t</SP>\r\n";
  p.m->scriviDati("impostazioniModuloCampi.itsl", file + "</Impostazioni>\r\n");
  const std::string danneggiato = "<?xml version=\"1.0\"?><Impostazioni><impostazione nome=\"lingua\">IT</imp";

  p.apriPagina();
  auto* lista = p.controllo<QComboBox>("comboLista");
  auto* sp = p.controllo<QLineEdit>("campoTesto_SP");
  ASSERT_TRUE(lista && sp);
  scegli(lista, 1);
  scrivi(sp, "72");
  scegli(lista, 2);
  p.m->scriviDati("impostazioni.itsl", danneggiato);
  p.dialoghi.domande.clear();
  p.w->bottoneSalva->click();

  EXPECT_EQ(p.valoriNelFile("ModuloCampi", "SP"), (std::vector<std::string>{"68", "72", "68", "68", "68", "90"}));
  elementoXml radice = apriFileXml(moduli, "Impostazioni");
  EXPECT_EQ(radice.figlio("SP", 5).attributo("anagrafica"), "Sesta");
  // The damaged settings file is kept, and told; the new one is whole.
  const std::string impostazioni = p.m->dati("impostazioni.itsl");
  EXPECT_EQ(leggiTuttoIlFile(impostazioni + "_deleted1.itsl"), danneggiato);
  EXPECT_NO_THROW(apriFileXml(impostazioni, "Impostazioni"));
  ASSERT_EQ(p.dialoghi.domande.size(), 1u);
  EXPECT_EQ(p.dialoghi.domande[0].testo, p.tr("IMPOSTAZIONI_FILE_DANN_SOSTITUITO") + "\n" + impostazioni);
}

// Another copy saved a module's settings after this copy read them: the
// module's page shows them as they are on disk when the window opens, and a
// Save that changes another row keeps them.
TEST(ImpostazioniModuli, PaginaMostraIlFileDelDisco) {
  ProvaModuli p;
  std::string file = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Impostazioni>\r\n";
  for (const std::string& lista : kListe)
    file += "\t<SP anagrafica=\"" + lista + "\">\r\n\t\t<valore>" + (lista == "Lamellare" ? "90" : "68") +
            "</valore>\r\n\t</SP>\r\n";
  p.m->scriviDati("impostazioniModuloCampi.itsl", file + "</Impostazioni>\r\n");

  p.apriPagina();
  auto* lista = p.controllo<QComboBox>("comboLista");
  auto* sp = p.controllo<QLineEdit>("campoTesto_SP");
  ASSERT_TRUE(lista && sp);
  scegli(lista, 2);
  EXPECT_EQ(sp->text(), "90");
  scegli(lista, 1);
  scrivi(sp, "72");
  scegli(lista, 3);
  p.w->bottoneSalva->click();
  EXPECT_EQ(p.valoriNelFile("ModuloCampi", "SP"), (std::vector<std::string>{"68", "72", "90", "68", "68"}));
  EXPECT_EQ(p.campoNelModello(0, "SP").valori[2][0], "90");
}

// Rows named by a node list: the file holds them in another order than the
// lists, and a row of a list this copy does not have. Each list shows its own
// row, the global field the first list's; Save writes each per-list row under
// its list's name and keeps the other copy's row.
TEST(ImpostazioniModuli, RigheNominateDaUnaListaDiNodi) {
  ProvaModuli p({"campi_e_nodi"});
  std::string file = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Impostazioni>\r\n";
  const auto riga = [&file](const std::string& chiave, const std::string& lista, const std::string& valore) {
    file += "\t<" + chiave + " anagrafica=\"" + lista + "\">\r\n\t\t<valore>" + valore + "</valore>\r\n\t</" + chiave +
            ">\r\n";
  };
  riga("NS", "Lamellare", "55");
  riga("NS", "Sesta", "99");
  riga("NS", "Standard", "45");
  riga("NG", "Alluminio", "7");
  riga("NG", "Standard", "5");
  p.m->scriviDati("impostazioniModuloNodi.itsl", file + "</Impostazioni>\r\n");

  p.apriPagina();
  auto* lista = p.controllo<QComboBox>("comboLista");
  auto* ns = p.controllo<QLineEdit>("campoTesto_NS");
  auto* ng = p.controllo<QLineEdit>("campoTesto_NG");
  ASSERT_TRUE(lista && ns && ng);
  EXPECT_EQ(ng->text(), "5");
  const char* mostrati[] = {"45", "40", "55", "40", "40"};
  for (int r = 0; r < static_cast<int>(kListe.size()); ++r) {
    scegli(lista, r);
    EXPECT_EQ(ns->text().toStdString(), mostrati[r]) << kListe[static_cast<size_t>(r)];
  }
  scegli(lista, 1);
  scrivi(ns, "47");
  scegli(lista, 3);
  p.w->bottoneSalva->click();

  const auto righe = [&p](const std::string& chiave) {
    std::vector<std::string> r;
    elementoXml radice = apriFileXml(p.m->dati("impostazioniModuloNodi.itsl"), "Impostazioni");
    for (elementoXml e : radice.figli(chiave)) r.push_back(e.attributo("anagrafica") + "=" + e.figlio("valore").testo(0));
    return r;
  };
  EXPECT_EQ(righe("NS"), (std::vector<std::string>{"Standard=45", "Alluminio=47", "Lamellare=55", "Antico=40",
                                                   "Sagomato=40", "Sesta=99"}));
  // A global field's rows carry no list name: they lie in the lists' order.
  EXPECT_EQ(righe("NG"), (std::vector<std::string>{"=5", "=7", "=3", "=3", "=3"}));
  EXPECT_EQ(p.campoNelModello(0, "NS").valori[1][0], "47");
}
