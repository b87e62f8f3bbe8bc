#include "settings_ui/Finestraimpostazioni.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "app/FinestraGestoreMessaggi.h"
#include "app/FinestraTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "app/GestoreCartellaDati.h"
#include "catalogues/classLegno.h"
#include "common/funzioniListe.h"
#include "common/gestoreFile.h"
#include "common/languageManager.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "joborder/classCommessa.h"
#include "joborder_ui/FinestraCliente.h"
#include "nodes/classAnagraficaNodi.h"
#include "common/firmaFile.h"
#include "common/funzioniTesto.h"
#include "common/xmlFile.h"
#include "documents/strumentiPdf.h"
#include "platform/dialoghi.h"
#include "platform/file.h"
#include "platform/gui/cartelleDialoghi.h"
#include "platform/gui/perditaFuoco.h"
#include "platform/gui/primoPiano.h"
#include "platform/gui/testiQt.h"
#include "platform/percorsi.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;

namespace {

const char* const kLogo = "logo.jpg";
const char* const kFirma = "firma.jpg";
const char* const kManuale = "manuale.doc";
// The working copies belong to this copy of the program: another copy on
// the same data folder has working copies of its own.
const std::string kLogoCopia = Finestraimpostazioni::nomeCopiaDiLavoro("logo_tmp.jpg");
const std::string kFirmaCopia = Finestraimpostazioni::nomeCopiaDiLavoro("firma_tmp.jpg");
const std::string kManualeCopia = Finestraimpostazioni::nomeCopiaDiLavoro("manuale_tmp.doc");

// The real file of each working copy, in the order Save copies them.
const std::pair<std::string, const char*> kCopieDiLavoro[] = {
    {kLogoCopia, kLogo}, {kFirmaCopia, kFirma}, {kManualeCopia, kManuale}};

// The key of the name the user knows a working copy's file by ("the logo"),
// for messages about it: the working copy's own name means nothing to the
// user.
const char* chiaveNomeCopia(const std::string& copia) {
  if (copia == kLogoCopia) return "IMP_FILE_LOGO";
  if (copia == kFirmaCopia) return "IMP_FILE_FIRMA";
  return "IMP_FILE_MANUALE";
}

const char* const kIntestazioni[] = {"intestazione0.txt", "intestazione1.txt", "intestazione2.txt"};

// The property of each check box of the window that names the setting it
// sets, "1" ticked and "0" clear.
const char* const kChiaveSpunta = "chiaveImpostazione";

// The first line of a text file: the text before the first line feed, its
// carriage return dropped; empty when the file is missing or empty.
std::string primaRiga(const std::string& percorso) {
  std::string testo;
  if (!leggiContenutoFile(percorso, testo)) return std::string();
  const size_t fine = testo.find('\n');
  if (fine != std::string::npos) testo.resize(fine);
  if (!testo.empty() && testo.back() == '\r') testo.pop_back();
  return testo;
}

// A text in the form the Windows program's text-mode files held: carriage
// returns dropped, every line feed a carriage return and line feed.
std::string testoConFineRigaWindows(const std::string& testo) {
  return sostituisciTutto("\r\n", "\n", sostituisciTutto("", "\r", testo));
}

// What the job-order page and the documents read of the settings: every
// record of the store and every value of the modules' fields.
struct ImpostazioniLette {
  std::vector<std::vector<std::string>> record;
  std::vector<std::vector<std::vector<std::string>>> campi;

  explicit ImpostazioniLette(const classTotale& m) {
    for (const classImpostazione& i : m.impostazioni)
      record.push_back({i.nome, i.nomeParametro, i.valore, i.valoreParametro});
    for (const std::vector<CampoAnagrafica>& modulo : m.campiModuli)
      for (const CampoAnagrafica& campo : modulo) campi.push_back(campo.valori);
  }
  bool operator==(const ImpostazioniLette& altre) const { return record == altre.record && campi == altre.campi; }
};

// The values of a wood that the window edits: name, hardness and cost.
void copiaValoriLegno(const classLegno& da, classLegno& a) {
  a.nome = da.nome;
  a.tipo = da.tipo;
  a.costo = da.costo;
}

}  // namespace

std::set<std::string> Finestraimpostazioni::copieFatte;

namespace {
// This process's working copies go when the program ends, not when the
// window closes: a viewer started on one may still be opening it. Defined
// after the set, so that it is destroyed before it.
struct PuliziaCopieDiLavoro {
  ~PuliziaCopieDiLavoro() { Finestraimpostazioni::eliminaCopieDiLavoro(); }
} puliziaCopieDiLavoro;
}  // namespace

std::string Finestraimpostazioni::nomeCopiaDiLavoro(const std::string& nome) {
  // Drawn once per process: two copies of the program, on one computer or on
  // two sharing the data folder, draw different marks.
  static const std::string marca = [] {
    std::random_device caso;
    std::seed_seq seme{caso(), caso(),
                       static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::mt19937 generatore(seme);
    char testo[16];
    std::snprintf(testo, sizeof testo, "%08x", static_cast<unsigned>(generatore()));
    return std::string(testo);
  }();
  const size_t punto = nome.rfind('.');
  if (punto == std::string::npos) return nome + "_" + marca;
  return nome.substr(0, punto) + "_" + marca + nome.substr(punto);
}

Finestraimpostazioni::Finestraimpostazioni(FinestraTotale* finestra)
    : QWidget(finestra, Qt::Tool), finestraTotale(finestra) {
  setObjectName("finestraImpostazioni");
  setAttribute(Qt::WA_DeleteOnClose);
  classTotale& m = *modello();

  // The window shows the settings and the woods as they are on disk now:
  // another copy of the program may have saved them since this one read them.
  const ImpostazioniLette prima(m);
  m.rileggiImpostazioni();
  for (size_t i = 0; i < m.moduliAggiuntivi.size(); ++i) m.rileggiImpostazioniModulo(static_cast<int>(i));
  bool cambiateSulDisco = !(ImpostazioniLette(m) == prima);
  impostazioniInSospeso = m.impostazioni;
  impostazioniAllApertura_ = m.impostazioni;
  // The window's own copies of the woods: code, name, hardness and cost; each
  // remembers the catalogue wood it came from.
  if (classAnagraficaAccessori* catalogo = m.anagraficaAccessori) {
    if (!m.moduloCaricato("ListaMaterialiAccessori") && catalogo->legniCambiatiSulDisco()) {
      catalogo->ricaricaLegni();
      cambiateSulDisco = true;
    }
    for (classLegno* legno : catalogo->legni) {
      auto* copia = new classLegno(catalogo, perLettura{});
      copia->id = legno->id;
      copiaValoriLegno(*legno, *copia);
      legniInSospeso.push_back(copia);
      originiLegni.push_back(legno);
    }
    for (const std::string& file : fileLegni()) ricordaFirma(file);
  }
  ricordaFirma(percorsoFileDati("ulterioriControlli.txt"));
  ricordaFirma(percorsoFileDati("verniciature.txt"));
  // What the model took from the disk reaches the job-order page at once,
  // whether this window then saves or not.
  if (cambiateSulDisco) aggiornaPaginaCommessa();

  // Over the main window's client area.
  const QSize client = finestra->dimensioniClient();
  resize(client);
  const QRect esterno = finestra->frameGeometry();
  move(esterno.x() + (esterno.width() - client.width()) / 2, esterno.y() + (esterno.height() - client.height()) / 2);
  setWindowTitle(piattaforma::qs(traduci("IMP_IMPOSTAZ")));

  preparaCopiaDiLavoro(kLogo, kLogoCopia);
  preparaCopiaDiLavoro(kManuale, kManualeCopia);
  preparaCopiaDiLavoro(kFirma, kFirmaCopia);

  creaControlliImpostazioni();
  paginaGenerale->show();
  piattaforma::mostraInPrimoPiano(this);
}

// The window is deleted after its close, which has already cleared the main
// window's pointer, or together with the main window.
Finestraimpostazioni::~Finestraimpostazioni() {
  for (classLegno* legno : legniInSospeso) delete legno;
}

void Finestraimpostazioni::eliminaCopieDiLavoro() {
  for (const std::string& copia : copieFatte)
    if (piattaforma::isFile(copia)) piattaforma::eliminaFile(copia);
  copieFatte.clear();
}

std::vector<std::string> Finestraimpostazioni::fileLegni() const {
  std::vector<std::string> file;
  if (classAnagraficaAccessori* catalogo = modello()->anagraficaAccessori)
    elencaFile(file, catalogo->cartella(tipoAccessorio::legno), "*", true);
  return file;
}

void Finestraimpostazioni::ricordaFirma(const std::string& percorso) { firmeLette_[percorso] = firmaFile::di(percorso); }

bool Finestraimpostazioni::scrivibili(const std::vector<std::string>& percorsi, bool cambiatiQui) {
  std::vector<std::string> cambiati;
  for (const std::string& percorso : percorsi) {
    const auto letta = firmeLette_.find(percorso);
    const firmaFile firma = letta != firmeLette_.end() ? letta->second : firmaFile();
    if (firma.cambiatoSulDisco(percorso)) cambiati.push_back(percorso);
  }
  if (cambiati.empty()) return true;
  if (!cambiatiQui) return false;
  std::string testo = traduci("IMP_FILE_CAMBIATO_SUL_DISCO");
  for (const std::string& percorso : cambiati) testo += "\n" + percorso;
  testo += "\n\n" + traduci("IMP_FILE_CAMBIATO_SOVRASCRIVERE");
  return piattaforma::dialoghi().messaggio(testo, traduci("CF_ATTENZIONE"), Pulsanti::SiNo, Icona::Domanda) ==
         piattaforma::Risposta::Si;
}

classTotale* Finestraimpostazioni::modello() const { return finestraTotale->modello; }

std::string Finestraimpostazioni::traduci(const std::string& chiave) const { return modello()->traduci(chiave); }

std::string Finestraimpostazioni::percorsoDati() const { return modello()->cartellaDatiInUso(); }

std::string Finestraimpostazioni::percorsoFileDati(const std::string& nome) const {
  return piattaforma::unisciPercorso(percorsoDati(), nome);
}

void Finestraimpostazioni::mostraMessaggi() {
  if (finestraTotale->finestraMessaggi) finestraTotale->finestraMessaggi->mostraMessaggi();
}

// ---------------------------------------------------------------------------
// Controls

void Finestraimpostazioni::creaControlliImpostazioni() {
  classTotale& m = *modello();
  const QFont* caratteri = finestraTotale->caratteri;
  auto testo = [this](const char* chiave) { return piattaforma::qs(traduci(chiave)); };

  schedeImpostazioni = new QTabWidget(this);
  schedeImpostazioni->setObjectName("schedeImpostazioni");
  schedeImpostazioni->setFont(caratteri[0]);
  schedeImpostazioni->setTabPosition(QTabWidget::North);
  schedeImpostazioni->setTabShape(QTabWidget::Rounded);
  // The pages lie above the tab sheet, not inside it.
  schedeImpostazioni->addTab(new QWidget, testo("HELP_GEN"));
  for (moduloAggiuntivo* modulo : m.moduliAggiuntivi)
    if (modulo->haCampi0()) schedeImpostazioni->addTab(new QWidget, piattaforma::qs(modulo->getTitolo()));
  connect(schedeImpostazioni, &QTabWidget::currentChanged, this, [this](int indice) {
    if (consentiCambioPagina()) cambioPagina(indice);
  });

  paginaGenerale = new QWidget(this);
  paginaGenerale->setObjectName("paginaGenerale");

  for (size_t i = 0; i < m.moduliAggiuntivi.size(); ++i) {
    FinestraImpostazioniModuloAggiuntivo* pagina = nullptr;
    if (m.moduliAggiuntivi[i]->haCampi0()) {
      pagina = new FinestraImpostazioniModuloAggiuntivo(this);
      pagina->setObjectName(QString("paginaModulo%1").arg(i));
      // The form lays its rows out in the page it will fill.
      pagina->setGeometry(rettangoloPagina());
      pagina->setCampi(i < m.campiModuli.size() ? m.campiModuli[i] : std::vector<CampoAnagrafica>());
      pagina->ricreaCampi();
    }
    pagineModuli.push_back(pagina);
  }
  for (size_t i = 0; i < m.moduliAggiuntivi.size(); ++i) {
    FinestraImpostazioniModuloAggiuntivo* pagina = nullptr;
    if (m.moduliAggiuntivi[i]->haCampi7()) {
      pagina = new FinestraImpostazioniModuloAggiuntivo(this);
      pagina->setObjectName(QString("paginaModuloSecondaria%1").arg(i));
      pagina->setCampi(i < m.campiModuliSecondari.size() ? m.campiModuliSecondari[i]
                                                         : std::vector<CampoAnagrafica>());
      pagina->ricreaCampi();
    }
    pagineModuliSecondarie.push_back(pagina);
  }

  auto gruppo = [&](QGroupBox*& membro, const char* nome, const char* chiave) {
    membro = new QGroupBox(testo(chiave), paginaGenerale);
    membro->setObjectName(nome);
    membro->setFont(caratteri[3]);
  };
  auto spunta = [&](QCheckBox*& membro, const char* nome, const char* didascalia, const char* impostazione,
                    void (Finestraimpostazioni::*gestore)(QCheckBox*)) {
    membro = new QCheckBox(testo(didascalia), paginaGenerale);
    membro->setObjectName(nome);
    membro->setFont(caratteri[4]);
    collegaSpunta(membro, impostazione, gestore);
  };
  auto pulsante = [&](QPushButton*& membro, QWidget* genitore, const char* nome, const char* chiave,
                      void (Finestraimpostazioni::*comando)()) {
    membro = new QPushButton(testo(chiave), genitore);
    membro->setObjectName(nome);
    membro->setFont(caratteri[0]);
    connect(membro, &QPushButton::clicked, this, [this, comando] {
      // Cancel drops what the boxes hold: it takes no text.
      if (comando == &Finestraimpostazioni::annullaImpostazioni || prendiTestoInModifica()) (this->*comando)();
    });
  };
  auto casellaIntestazione = [&](QLineEdit*& membro, const char* nome, int carattere,
                                 void (Finestraimpostazioni::*gestore)(QLineEdit*)) {
    membro = new QLineEdit(paginaGenerale);
    membro->setObjectName(nome);
    membro->setFont(caratteri[carattere]);
    QLineEdit* casella = membro;
    piattaforma::unaRiga(casella);
    piattaforma::PerditaFuoco::collega(casella, [this, casella, gestore] { (this->*gestore)(casella); });
  };

  gruppo(gruppoProgramma, "gruppoProgramma", "IMP_PROGRAMMA");
  spunta(spuntaNumeroCommessa, "spuntaNumeroCommessa", "IMP_NR_COMMESSA", "usaNCommessa",
         &Finestraimpostazioni::impostaUsaNCommessa);
  spunta(spuntaAggiornamentiAutomatici, "spuntaAggiornamentiAutomatici", "PERMESSO_AGG_AUTOM",
         "aggiornamentiAutomatici", &Finestraimpostazioni::impostaAggiornamentiAutomatici);
  gruppo(gruppoIntestazione, "gruppoIntestazione", "IMP_INTEST_DOCUM");
  pulsante(bottoneLogo, paginaGenerale, "bottoneLogo", "IMP_VEDI_LOGO", &Finestraimpostazioni::gestisciLogo);
  pulsante(bottoneEliminaLogo, paginaGenerale, "bottoneEliminaLogo", "IMP_ELIMINA_LOGO",
           &Finestraimpostazioni::eliminaLogo);
  casellaIntestazione(casellaIntestazione0, "casellaIntestazione0", 1, &Finestraimpostazioni::impostaIntestazione0);
  casellaIntestazione(casellaIntestazione1, "casellaIntestazione1", 3, &Finestraimpostazioni::impostaIntestazione1);
  casellaIntestazione(casellaIntestazione2, "casellaIntestazione2", 4, &Finestraimpostazioni::impostaIntestazione2);

  pulsante(bottoneSalva, this, "bottoneSalva", "HELP_SALVA", &Finestraimpostazioni::applicaImpostazioni);
  pulsante(bottoneAnnulla, this, "bottoneAnnulla", "ANNULLA", &Finestraimpostazioni::annullaImpostazioni);
  // Clicked, Save and Cancel leave the keys in the box being edited: Save
  // takes its text itself, and stops when the box refuses it; Cancel drops it.
  bottoneSalva->setFocusPolicy(Qt::TabFocus);
  bottoneAnnulla->setFocusPolicy(Qt::TabFocus);
  creaControlliSenzaPagina();

  disponiControlliImpostazioni();
  caricaValoriImpostazioni();
}

QRect Finestraimpostazioni::rettangoloPagina() const {
  // The height of the tab row, as a line of text in the tab sheet's font.
  const int h = QFontMetrics(finestraTotale->caratteri[0])
                    .size(Qt::TextSingleLine, piattaforma::qs(traduci("IMP_LISTA_LEGNI")))
                    .height();
  return QRect(15, h + 25, width() - 30, height() - 80);
}

void Finestraimpostazioni::disponiControlliImpostazioni() {
  const int cw = width();
  const int ch = height();
  schedeImpostazioni->setGeometry(0, 0, cw, ch - 50);
  const QRect pagina = rettangoloPagina();
  paginaGenerale->setGeometry(pagina);
  for (FinestraImpostazioniModuloAggiuntivo* p : pagineModuli) {
    if (!p) continue;
    p->setGeometry(pagina);
    if (p->pannello) p->pannello->setGeometry(0, 0, pagina.width(), pagina.height());
  }

  const int pw = cw - 30;
  gruppoProgramma->setGeometry(5, 5, pw - 10, 115);
  spuntaNumeroCommessa->setGeometry(10, 46, 700, 24);
  spuntaAggiornamentiAutomatici->setGeometry(10, 66, 700, 24);
  gruppoIntestazione->setGeometry(5, 142, pw - 10, 115);
  bottoneLogo->setGeometry(30, 170, 100, 36);
  bottoneEliminaLogo->setGeometry(30, 210, 100, 36);
  casellaIntestazione0->setGeometry(155, 170, 625, 33);
  casellaIntestazione1->setGeometry(155, 203, 625, 24);
  casellaIntestazione2->setGeometry(155, 226, 625, 20);
  // The group boxes frame the controls: they lie below them.
  gruppoProgramma->lower();
  gruppoIntestazione->lower();
  bottoneSalva->setGeometry(cw - 115, ch - 35, 100, 25);
  bottoneAnnulla->setGeometry(cw - 230, ch - 35, 100, 25);
}

void Finestraimpostazioni::caricaValoriImpostazioni() {
  // The header lines come from their files once, when the window opens; a
  // refresh after a logo operation keeps the lines typed since.
  if (!intestazioniLette_) {
    for (const char* nome : kIntestazioni) ricordaFirma(percorsoFileDati(nome));
    testoIntestazione0 = primaRiga(percorsoFileDati("intestazione0.txt"));
    testoIntestazione1 = primaRiga(percorsoFileDati("intestazione1.txt"));
    testoIntestazione2 = primaRiga(percorsoFileDati("intestazione2.txt"));
    intestazioniOriginali_ = {testoIntestazione0, testoIntestazione1, testoIntestazione2};
    intestazioniLette_ = true;
  }
  casellaIntestazione0->setText(piattaforma::qs(testoIntestazione0));
  casellaIntestazione1->setText(piattaforma::qs(testoIntestazione1));
  casellaIntestazione2->setText(piattaforma::qs(testoIntestazione2));

  if (logoPresente()) {
    bottoneLogo->setText(piattaforma::qs(traduci("IMP_VEDI_LOGO")));
    bottoneLogo->setEnabled(true);
    bottoneEliminaLogo->setEnabled(true);
  } else {
    bottoneLogo->setText(piattaforma::qs(traduci("IMP_CARICA_LOGO")));
    bottoneLogo->setEnabled(true);
    // "Elimina logo" used from the keyboard goes off: the keys go to the
    // button that now loads a logo.
    piattaforma::spegniPassandoIlFuoco(bottoneEliminaLogo, bottoneLogo);
  }

  auto attiva = [this](const char* chiave) {
    return esisteValoreInSospeso(chiave) && leggiValoreInSospeso(chiave).valore == "1";
  };
  spuntaNumeroCommessa->setChecked(attiva("usaNCommessa"));
  spuntaAggiornamentiAutomatici->setChecked(attiva("aggiornamentiAutomatici"));

  for (FinestraImpostazioniModuloAggiuntivo* p : pagineModuli)
    if (p) p->mostraValori();
  for (FinestraImpostazioniModuloAggiuntivo* p : pagineModuliSecondarie)
    if (p) p->mostraValori();
}

bool Finestraimpostazioni::prendiTestoInModifica() {
  const unsigned rifiutiPrima = finestraTotale->valoriRifiutati();
  piattaforma::PerditaFuoco::memorizzaCampoIn(this);
  return finestraTotale->valoriRifiutati() == rifiutiPrima;
}

// ---------------------------------------------------------------------------
// Pages

bool Finestraimpostazioni::consentiCambioPagina() { return true; }

void Finestraimpostazioni::cambioPagina(int indice) {
  // The second pages are never shown: no module has one that the model fills.
  if (indice <= 0) {
    paginaGenerale->show();
    for (auto* p : pagineModuli)
      if (p) p->hide();
    return;
  }
  paginaGenerale->hide();
  int scheda = 0;
  for (auto* p : pagineModuli) {
    if (!p) continue;
    ++scheda;
    p->setVisible(scheda == indice);
  }
}

// ---------------------------------------------------------------------------
// Pending settings

bool Finestraimpostazioni::esisteValoreInSospeso(const std::string& chiave) const {
  return esisteImpostazioneIn(impostazioniInSospeso, chiave);
}

classImpostazione Finestraimpostazioni::leggiValoreInSospeso(const std::string& chiave) const {
  return leggiImpostazioneIn(impostazioniInSospeso, chiave);
}

std::string Finestraimpostazioni::valoreInSospeso(const char* chiave) const {
  return esisteValoreInSospeso(chiave) ? leggiValoreInSospeso(chiave).valore : std::string();
}

bool Finestraimpostazioni::testoDellaCasella(QWidget* casella, const std::string& tenuto, std::string& risultato) {
  return finestraTotale->testoDelCampo(casella, risultato,
                                       [&] { piattaforma::scriviNelCampo(casella, piattaforma::qs(tenuto)); });
}

bool Finestraimpostazioni::impostaValoreInSospeso(const std::string& chiave, const std::string& valore) {
  scriviImpostazioneIn(impostazioniInSospeso, chiave, valore);
  return true;
}

// ---------------------------------------------------------------------------
// Save and Cancel

bool Finestraimpostazioni::confermaFileTemporanei() {
  classTotale& m = *modello();
  bool ok = true;
  // Only the working copies changed during this opening, in the window or
  // in the viewer it opened, are copied: an untouched real file stays as it
  // is, also when its working copy could not be made or is gone.
  for (const auto& [copia, reale] : kCopieDiLavoro) {
    if (!copiaCambiata(copia)) continue;
    const std::string destinazione = percorsoFileDati(reale);
    if (!scrivibili({destinazione}, true)) continue;
    if (!piattaforma::copiaFile(percorsoFileDati(copia), destinazione)) {
      m.accoda(traduci(chiaveScritturaNonRiuscita(destinazione, "IMP_FILE_NON_SALVATO", "IMP_FILE_SOLA_LETTURA")) +
                   "\n" + destinazione,
               "CF_ERR", 0);
      ok = false;
    }
  }
  // A header line another copy of the program saved meanwhile stays, unless
  // this window changed the line too and the user says so. A header file the
  // window did not change stays as it is: the box shows only its first line,
  // and a file of several lines written by hand keeps the others. A missing
  // header file whose line is empty stays missing: the documents print a
  // missing file as an empty one.
  const std::string* testi[] = {&testoIntestazione0, &testoIntestazione1, &testoIntestazione2};
  for (size_t i = 0; i < 3; ++i) {
    const bool cambiata = !intestazioniLette_ || *testi[i] != intestazioniOriginali_[i];
    const std::string percorso = percorsoFileDati(kIntestazioni[i]);
    if (!piattaforma::isFile(percorso) ? testi[i]->empty() : !cambiata) continue;
    if (!scrivibili({percorso}, cambiata)) continue;
    ok = scriviFileDati(kIntestazioni[i], *testi[i]) && ok;
  }
  mostraMessaggi();
  return ok;
}

bool Finestraimpostazioni::copiaCambiata(const std::string& copia) const {
  if (std::find(copieModificate_.begin(), copieModificate_.end(), copia) != copieModificate_.end()) return true;
  const std::string percorso = percorsoFileDati(copia);
  const auto fatta = firmeCopie_.find(copia);
  return fatta != firmeCopie_.end() && piattaforma::isFile(percorso) && fatta->second.cambiatoSulDisco(percorso);
}

bool Finestraimpostazioni::scriviFileDati(const std::string& nome, const std::string& contenuto) {
  const std::string percorso = percorsoFileDati(nome);
  if (scriviFileSostituendo(percorso, contenuto)) return true;
  modello()->accoda(traduci(chiaveScritturaNonRiuscita(percorso, "IMP_FILE_NON_SALVATO", "IMP_FILE_SOLA_LETTURA")) +
                        "\n" + percorso,
                    "CF_ERR", 0);
  return false;
}

void Finestraimpostazioni::applicaImpostazioni() {
  classTotale& m = *modello();
  // A field of the job-order page typed into and not left (this window took
  // the keys) stores its value before anything is written, as the boxes of
  // this window do: the page is rebuilt after the settings, and a value its
  // field refused stops Save too.
  if (FinestraCliente* pagina = finestraTotale->finestraCommessa; pagina && !pagina->prendiFuoco()) return;
  confermaFileTemporanei();
  scriviUlterioriControlli();
  if (!m.moduloCaricato("ListaMaterialiAccessori")) {
    if (legnoInModifica) {
      piattaforma::dialoghi().messaggio(traduci("LEGNO_SOSPESO_SE_NON_INSER_TABELLA_NON_VIENE_ELIMINATO_EVITARE_RISCHIO"),
                                        traduci("CF_ERR"), Pulsanti::Ok, Icona::Errore);
      legnoInModifica = nullptr;
    }
    confermaLegni();
  }
  if (m.moduloCaricato("Preventivi")) scriviVerniciature();
  // The values of each module page; a module without a page keeps its list.
  for (size_t i = 0; i < m.campiModuli.size(); ++i)
    if (!m.campiModuli[i].empty() && i < pagineModuli.size() && pagineModuli[i])
      m.campiModuli[i] = pagineModuli[i]->getCampi();
  // Only what this window changed goes into the store (and, through it, over
  // the settings file as it is on disk now).
  m.impostazioni = applicaModificheImpostazioni(m.impostazioni, impostazioniAllApertura_, impostazioniCambiate());
  m.salvaImpostazioni();
  aggiornaPaginaCommessa();
  mostraMessaggi();
  chiudi();
}

void Finestraimpostazioni::aggiornaPaginaCommessa() {
  classTotale& m = *modello();
  FinestraCliente* pagina = finestraTotale->finestraCommessa;
  // A field of the job-order page typed into and not left (this window took
  // the keys) stores its text before the job order is read and the page
  // rebuilt.
  if (pagina) pagina->prendiFuoco();
  // The supplier order proposal follows the module's settings.
  if (m.moduloCaricato("Zendrel") && m.commessa) m.commessa->aggiornaPropostaOrdine();
  // The job-order page shows the settings.
  if (pagina) {
    pagina->aggiornaTutto();
    pagina->aggiornaSchedaSerramento();
  }
}

void Finestraimpostazioni::collegaSpunta(QCheckBox* casella, const char* impostazione,
                                        void (Finestraimpostazioni::*gestore)(QCheckBox*)) {
  casella->setProperty(kChiaveSpunta, piattaforma::qs(impostazione));
  // clicked comes from the user only: filling the box runs no handler.
  connect(casella, &QCheckBox::clicked, this, [this, casella, gestore] { (this->*gestore)(casella); });
}

std::string Finestraimpostazioni::chiaveDellaSpunta(const QCheckBox* casella) {
  return piattaforma::cp(casella->property(kChiaveSpunta).toString());
}

std::vector<classImpostazione> Finestraimpostazioni::impostazioniCambiate() const {
  std::vector<classImpostazione> cambiate = impostazioniInSospeso;
  // The settings of the window's own check boxes; the module pages' boxes
  // set fields of their modules, not settings.
  std::vector<std::string> chiavi;
  for (const QCheckBox* casella : findChildren<QCheckBox*>()) {
    const std::string chiave = chiaveDellaSpunta(casella);
    if (!chiave.empty() && std::find(chiavi.begin(), chiavi.end(), chiave) == chiavi.end()) chiavi.push_back(chiave);
  }
  for (const std::string& chiave : chiavi) {
    const auto spuntata = [&chiave](const std::vector<classImpostazione>& elenco) {
      return esisteImpostazioneIn(elenco, chiave) && leggiImpostazioneIn(elenco, chiave).valore == "1";
    };
    if (spuntata(cambiate) != spuntata(impostazioniAllApertura_)) continue;
    const auto diChiave = [&chiave](const classImpostazione& i) { return i.nome == chiave; };
    cambiate.erase(std::remove_if(cambiate.begin(), cambiate.end(), diChiave), cambiate.end());
    std::copy_if(impostazioniAllApertura_.begin(), impostazioniAllApertura_.end(), std::back_inserter(cambiate),
                 diChiave);
  }
  return cambiate;
}

void Finestraimpostazioni::annullaImpostazioni() {
  mostraMessaggi();
  chiudi();
}

void Finestraimpostazioni::chiudi() { close(); }

void Finestraimpostazioni::closeEvent(QCloseEvent* evento) {
  if (finestraTotale && finestraTotale->finestraImpostazioni == this) finestraTotale->finestraImpostazioni = nullptr;
  evento->accept();
}

// ---------------------------------------------------------------------------
// Program options and text files

void Finestraimpostazioni::impostaSceltaOSpunta(const char* chiave, const std::string& valore, bool mostra) {
  impostaValoreInSospeso(chiave, valore);
  if (mostra) mostraMessaggi();
}

void Finestraimpostazioni::impostaUsaNCommessa(QCheckBox* casella) {
  impostaSceltaOSpunta("usaNCommessa", casella->isChecked() ? "1" : "0", true);
}
void Finestraimpostazioni::impostaAggiornamentiAutomatici(QCheckBox* casella) {
  impostaSceltaOSpunta("aggiornamentiAutomatici", casella->isChecked() ? "1" : "0", true);
}
void Finestraimpostazioni::impostaAlberiAnagraficheAperte(QCheckBox* casella) {
  impostaSceltaOSpunta("alberiAnagraficheAperte", casella->isChecked() ? "1" : "0", true);
}
void Finestraimpostazioni::impostaUsaDataDE(QCheckBox* casella) {
  impostaSceltaOSpunta("usaDataDE", casella->isChecked() ? "1" : "0", false);
}
void Finestraimpostazioni::impostaUsaDataDC(QCheckBox* casella) {
  impostaSceltaOSpunta("usaDataDC", casella->isChecked() ? "1" : "0", false);
}

void Finestraimpostazioni::impostaNomeLegaleRappresentante(QPlainTextEdit* casella) {
  std::string testo;
  if (testoDellaCasella(casella, valoreInSospeso("nomeLegaleRappresentante"), testo))
    impostaValoreInSospeso("nomeLegaleRappresentante", testo);
}

void Finestraimpostazioni::impostaMisuraFirma(QLineEdit* casella) {
  const std::string t = piattaforma::cp(casella->text());
  if (isIntero(t) && stringToInt(t) > 0) {
    impostaValoreInSospeso("misuraFirma", t);
    return;
  }
  if (esisteValoreInSospeso("misuraFirma"))
    casella->setText(piattaforma::qs(leggiValoreInSospeso("misuraFirma").valore));
  finestraTotale->rifiutaValore();
  piattaforma::dialoghi().messaggio(traduci("La dimensione deve essere un numero intero!"), traduci("CF_ERR"),
                                    Pulsanti::Ok, Icona::Informazione);
}

void Finestraimpostazioni::scriviUlterioriControlli() {
  if (!ulterioriControlliImpostati) return;
  if (!scrivibili({percorsoFileDati("ulterioriControlli.txt")}, true)) return;
  scriviFileDati("ulterioriControlli.txt", testoConFineRigaWindows(testoUlterioriControlli));
  modello()->caricaUlterioriControlli();
  mostraMessaggi();
}

void Finestraimpostazioni::scriviVerniciature() {
  if (!verniciatureImpostate) return;
  if (!scrivibili({percorsoFileDati("verniciature.txt")}, true)) return;
  scriviFileDati("verniciature.txt", testoConFineRigaWindows(testoVerniciature));
  modello()->caricaVerniciature();
  mostraMessaggi();
}

// ---------------------------------------------------------------------------
// Woods

void Finestraimpostazioni::confermaLegni() {
  classAnagraficaAccessori* catalogo = modello()->anagraficaAccessori;
  if (!catalogo) return;
  // The lists whose woods this window changed, added or removed, and those
  // whose woods the load changed (a wood of an older release without a
  // hardness class): only their files are written, and a wood without a code
  // gets its code there. Woods lists another copy of the program saved
  // meanwhile stay, unless the user, asked, says otherwise.
  std::vector<std::string> listeCambiate = catalogo->listeNonSalvate(tipoAccessorio::legno);
  const auto cambiata = [&listeCambiate](const std::string& lista) {
    if (std::find(listeCambiate.begin(), listeCambiate.end(), lista) == listeCambiate.end())
      listeCambiate.push_back(lista);
  };
  bool aggiunti = false;
  for (classLegno* legno : catalogo->legni)
    if (std::find(originiLegni.begin(), originiLegni.end(), legno) == originiLegni.end()) cambiata(legno->lista);
  for (size_t j = 0; j < legniInSospeso.size(); ++j) {
    const classLegno& copia = *legniInSospeso[j];
    const classLegno* origine = originiLegni[j];
    if (!origine)
      aggiunti = true;
    else if (copia.nome != origine->nome || copia.tipo != origine->tipo || copia.costo != origine->costo)
      cambiata(origine->lista);
  }
  if (listeCambiate.empty() && !aggiunti) return;
  std::vector<std::string> file = fileLegni();
  for (const auto& [percorso, firma] : firmeLette_)
    if (percorso.rfind(catalogo->cartella(tipoAccessorio::legno), 0) == 0 &&
        std::find(file.begin(), file.end(), percorso) == file.end())
      file.push_back(percorso);
  if (!scrivibili(file, true)) return;
  // Each catalogue wood takes the values of its own copy; a wood whose copy
  // is gone leaves the catalogue.
  for (size_t i = 0; i < catalogo->legni.size();) {
    classLegno* legno = catalogo->legni[i];
    const auto it = std::find(originiLegni.rbegin(), originiLegni.rend(), legno);
    if (it == originiLegni.rend()) {
      catalogo->eliminaLegno(static_cast<int>(i));
      continue;
    }
    copiaValoriLegno(*legniInSospeso[originiLegni.rend() - it - 1], *legno);
    ++i;
  }
  // Woods added in the window join the catalogue at the end.
  for (size_t j = 0; j < legniInSospeso.size(); ++j) {
    if (originiLegni[j]) continue;
    catalogo->nuovoLegno();
    classLegno* nuovo = catalogo->legni.back();
    copiaValoriLegno(*legniInSospeso[j], *nuovo);
    cambiata(nuovo->lista);
    // A second Save of the same copies must not add it again.
    originiLegni[j] = nuovo;
  }
  catalogo->salvaLegni(listeCambiate);
  mostraMessaggi();
}

// ---------------------------------------------------------------------------
// Logo and header lines

void Finestraimpostazioni::preparaCopiaDiLavoro(const std::string& reale, const std::string& copia) {
  const std::string sorgente = percorsoFileDati(reale);
  const std::string destinazione = percorsoFileDati(copia);
  ricordaFirma(sorgente);
  copieFatte.insert(destinazione);
  // The working copy keeps the real file's privacy, so a private logo
  // stays private; it stays this window's to write, read-only real file or
  // not.
  if (piattaforma::isFile(sorgente) && piattaforma::copiaFile(sorgente, destinazione)) {
    if (piattaforma::isSolaLettura(destinazione)) piattaforma::impostaSolaLettura(destinazione, false);
  } else {
    scriviFileSostituendo(destinazione, std::string());
  }
  firmeCopie_[copia] = firmaFile::di(destinazione);
}

bool Finestraimpostazioni::copiaPresente(const std::string& copia) const {
  return piattaforma::dimensioneFile(percorsoFileDati(copia)) > 0;
}

bool Finestraimpostazioni::logoPresente() const { return copiaPresente(kLogoCopia); }
bool Finestraimpostazioni::firmaPresente() const { return copiaPresente(kFirmaCopia); }
bool Finestraimpostazioni::manualePresente() const { return copiaPresente(kManualeCopia); }

void Finestraimpostazioni::gestisciCopia(const std::string& copia, const char* descrizioneFiltro,
                                         const char* modelloFiltro, bool avviso,
                                         piattaforma::TipoDialogo tipo) {
  const std::string percorsoCopia = percorsoFileDati(copia);
  if (copiaPresente(copia)) {
    finestraTotale->finestraMessaggi->apriFileSegnalando(percorsoCopia, traduci(chiaveNomeCopia(copia)));
    return;
  }
  if (avviso)
    piattaforma::dialoghi().messaggio(traduci("QUESTA OPERAZIONE RICHIEDE AUTORIZZAZIONE"), traduci("CF_ATTENZIONE"),
                                      Pulsanti::Ok, Icona::Informazione);
  const std::string scelto = piattaforma::scegliFileDaAprire(tipo, {{descrizioneFiltro, modelloFiltro}});
  if (scelto.empty()) {
    finestraTotale->avvisaLettereNonTenute();
    return;
  }
  // A picture goes into the documents only when it reads as a JPEG, as the
  // documents read it: anything else is refused and the working copy stays.
  std::string contenuto;
  if (tipo == piattaforma::TipoDialogo::Immagini &&
      !(leggiContenutoFile(scelto, contenuto) && pdf::jpegStampabile(contenuto))) {
    piattaforma::dialoghi().messaggio(traduci("IMP_IMMAGINE_NON_JPEG") + "\n" + scelto, traduci("CF_ERR"),
                                      Pulsanti::Ok, Icona::Errore);
    return;
  }
  // A chosen file that cannot be read leaves the working copy empty.
  if (!piattaforma::copiaFile(scelto, percorsoCopia)) scriviFileSostituendo(percorsoCopia, std::string());
  copieModificate_.push_back(copia);
  caricaValoriImpostazioni();
}

void Finestraimpostazioni::svuotaCopia(const std::string& copia) {
  scriviFileSostituendo(percorsoFileDati(copia), std::string());
  copieModificate_.push_back(copia);
  caricaValoriImpostazioni();
}

void Finestraimpostazioni::gestisciLogo() {
  gestisciCopia(kLogoCopia, "immagini (*.jpg)", "*.jpg", false, piattaforma::TipoDialogo::Immagini);
  mostraMessaggi();
}

void Finestraimpostazioni::eliminaLogo() {
  svuotaCopia(kLogoCopia);
  mostraMessaggi();
}

void Finestraimpostazioni::impostaIntestazione(QLineEdit* casella, std::string& testo) {
  std::string scritto;
  if (testoDellaCasella(casella, testo, scritto)) testo = scritto;
  mostraMessaggi();
}
void Finestraimpostazioni::impostaIntestazione0(QLineEdit* casella) { impostaIntestazione(casella, testoIntestazione0); }
void Finestraimpostazioni::impostaIntestazione1(QLineEdit* casella) { impostaIntestazione(casella, testoIntestazione1); }
void Finestraimpostazioni::impostaIntestazione2(QLineEdit* casella) { impostaIntestazione(casella, testoIntestazione2); }

// ---------------------------------------------------------------------------
// Controls on no page

void Finestraimpostazioni::creaControlliSenzaPagina() {
  controlliSenzaPagina = new QWidget(this);
  controlliSenzaPagina->setObjectName("controlliSenzaPagina");
  controlliSenzaPagina->hide();
  QWidget* c = controlliSenzaPagina;
  auto nomina = [](QWidget* w, const char* nome) {
    w->setObjectName(nome);
    return w;
  };
  auto scelta = [&](QComboBox*& membro, const char* nome, std::initializer_list<const char*> voci) {
    membro = static_cast<QComboBox*>(nomina(new QComboBox(c), nome));
    for (const char* v : voci) membro->addItem(piattaforma::qs(v));
  };
  auto spunta = [&](QCheckBox*& membro, const char* nome, const char* impostazione,
                    void (Finestraimpostazioni::*gestore)(QCheckBox*)) {
    membro = static_cast<QCheckBox*>(nomina(new QCheckBox(c), nome));
    collegaSpunta(membro, impostazione, gestore);
  };
  auto casella = [&](QLineEdit*& membro, const char* nome) {
    membro = static_cast<QLineEdit*>(nomina(new QLineEdit(c), nome));
    piattaforma::unaRiga(membro);
  };
  auto testo = [&](QPlainTextEdit*& membro, const char* nome) {
    membro = static_cast<QPlainTextEdit*>(nomina(new piattaforma::CasellaPiuRighe<QPlainTextEdit>(c), nome));
  };

  // Woods.
  casella(casellaNomeLegno, "casellaNomeLegno");
  casella(casellaCostoLegno, "casellaCostoLegno");
  sceltaTipoLegno = static_cast<QComboBox*>(nomina(new QComboBox(c), "sceltaTipoLegno"));
  for (const std::string& tipo : {legnoMoltoTenero, legnoTenero, legnoSemiDuro, legnoDuro})
    sceltaTipoLegno->addItem(piattaforma::qs(traduci(tipo)));
  sceltaTipoLegno->setCurrentIndex(-1);
  grigliaLegni = static_cast<QTreeWidget*>(nomina(new QTreeWidget(c), "grigliaLegni"));
  grigliaLegni->setColumnCount(3);
  grigliaLegni->setRootIsDecorated(false);
  // The grid shows the woods from the start, so that one can be picked.
  aggiornaGrigliaLegni();

  // Quote options.
  scelta(sceltaModoPrevCliente, "sceltaModoPrevCliente", {"Dettagliato", "Sintetico"});
  scelta(sceltaModoCompatto, "sceltaModoCompatto", {"No", "Sì"});
  scelta(sceltaVisualizzaDescrizione, "sceltaVisualizzaDescrizione", {"No", "Sì"});
  scelta(sceltaTipoCostoVerniciatura, "sceltaTipoCostoVerniciatura", {"Nessuno", "Al metro quadro", "Al pezzo"});
  scelta(sceltaModoCalcoloSconto, "sceltaModoCalcoloSconto", {"Sul totale", "Per voce"});
  spunta(spuntaVisualizzaRiassunto, "spuntaVisualizzaRiassunto", "PREVENTIVI_visualizzaRiassunto",
         &Finestraimpostazioni::impostaVisualizzaRiassunto);
  spunta(spuntaVisualizzaCondVend, "spuntaVisualizzaCondVend", "PREVENTIVI_visualizzaCondVend",
         &Finestraimpostazioni::impostaVisualizzaCondVend);
  spunta(spuntaVisualizzaPrestSerr, "spuntaVisualizzaPrestSerr", "PREVENTIVI_visualizzaPrestSerr",
         &Finestraimpostazioni::impostaVisualizzaPrestSerr);
  spunta(spuntaUsaFirmaLegale, "spuntaUsaFirmaLegale", "PREVENTIVI_usaFirmaLegale",
         &Finestraimpostazioni::impostaUsaFirmaLegale);
  casella(casellaSuperMinimaVerniciatura, "casellaSuperMinimaVerniciatura");
  casella(casellaLunghezzaMinimaLegno, "casellaLunghezzaMinimaLegno");
  casella(casellaPercentualePosa, "casellaPercentualePosa");
  casella(casellaSpeseGenerali, "casellaSpeseGenerali");
  casella(casellaPercentualeUtile, "casellaPercentualeUtile");
  casella(casellaPercentualeLavorazione, "casellaPercentualeLavorazione");
  casella(casellaForoPosa, "casellaForoPosa");
  casella(casellaCostoOraLavorazione, "casellaCostoOraLavorazione");
  testo(casellaCondizioniVendita, "casellaCondizioniVendita");
  casella(casellaValiditaPreventivo, "casellaValiditaPreventivo");
  casella(casellaGiorniConsegna, "casellaGiorniConsegna");
  bloccoCondizioniVendita = {casellaCondizioniVendita, casellaValiditaPreventivo, casellaGiorniConsegna};
  for (const char* nome : {"etichettaCondizioniVendita", "etichettaValiditaPreventivo", "etichettaGiorniConsegna",
                           "etichettaGiorni"})
    bloccoCondizioniVendita.push_back(nomina(new QLabel(c), nome));
  listaVerniciature = static_cast<QTreeWidget*>(nomina(new QTreeWidget(c), "listaVerniciature"));
  listaVerniciature->setColumnCount(2);
  listaVerniciature->setRootIsDecorated(false);
  // The list starts with the stored finishes, so that one finish added does
  // not take the place of the others in the file.
  for (const classVerniciatura& v : modello()->verniciature)
    listaVerniciature->addTopLevelItem(
        new QTreeWidgetItem({piattaforma::qs(v.nome), piattaforma::qs(importoInTesto(v.costo))}));
  casella(casellaNomeVerniciatura, "casellaNomeVerniciatura");
  casella(casellaCostoVerniciatura, "casellaCostoVerniciatura");
  schedePreventivi = static_cast<QTabWidget*>(nomina(new QTabWidget(c), "schedePreventivi"));
  schedePreventivi->addTab(new QWidget, QString());
  schedePreventivi->addTab(new QWidget, QString());
  pannelloPreventivi1 = nomina(new QWidget(c), "pannelloPreventivi1");
  pannelloPreventivi2 = nomina(new QWidget(c), "pannelloPreventivi2");

  // Signature, manual, further checks and the options no page shows.
  spunta(spuntaPrelevaManuale, "spuntaPrelevaManuale", "prelevaManuale", &Finestraimpostazioni::impostaPrelevaManuale);
  testo(casellaUlterioriControlli, "casellaUlterioriControlli");
  testo(casellaNomeLegaleRappresentante, "casellaNomeLegaleRappresentante");
  casella(casellaMisuraFirma, "casellaMisuraFirma");
  spunta(spuntaAlberiAnagraficheAperte, "spuntaAlberiAnagraficheAperte", "alberiAnagraficheAperte",
         &Finestraimpostazioni::impostaAlberiAnagraficheAperte);
  spunta(spuntaUsaDataDE, "spuntaUsaDataDE", "usaDataDE", &Finestraimpostazioni::impostaUsaDataDE);
  spunta(spuntaUsaDataDC, "spuntaUsaDataDC", "usaDataDC", &Finestraimpostazioni::impostaUsaDataDC);
}

int Finestraimpostazioni::testoInImporto(const std::string& testo) const {
  return modello()->gestoreLingua->testoInImporto(testo);
}

std::string Finestraimpostazioni::importoInTesto(int importo) const {
  return modello()->gestoreLingua->importoInTesto(importo);
}

// ---------------------------------------------------------------------------
// Wood page

namespace {

// The hardness codes of the wood selector's entries, in order.
const int kTipiLegno[] = {tipoLegnoMoltoTenero, tipoLegnoTenero, tipoLegnoSemiDuro, tipoLegnoDuro};

int indiceTipoLegno(int tipo) {
  for (int i = 0; i < 4; ++i)
    if (kTipiLegno[i] == tipo) return i;
  return -1;
}

}  // namespace

void Finestraimpostazioni::aggiungiTipoLegno() {
  classTotale& m = *modello();
  if (!m.anagraficaAccessori) return;
  const bool preventivi = m.moduloCaricato("Preventivi");
  // The box keeps a name refused for its letters, so that it can be mended.
  std::string nome;
  if (!finestraTotale->testoDelCampo(casellaNomeLegno, nome, [] {})) return;
  const int indice = sceltaTipoLegno->currentIndex();
  const int tipo = indice >= 0 && indice < 4 ? kTipiLegno[indice] : 0;
  const std::string costo = preventivi ? piattaforma::cp(casellaCostoLegno->text()) : std::string("0");
  if (nome.empty() || tipo == 0 || (preventivi && (costo.empty() || !isNumeroInIntervallo(costo)))) {
    piattaforma::dialoghi().messaggio(traduci("NOME_TIPO_LEGNO_NECESSARI"), traduci("CF_ERR"), Pulsanti::Ok,
                                      Icona::Errore);
    return;
  }
  if (legnoInModifica) {
    legnoInModifica->nome = nome;
    legnoInModifica->tipo = tipo;
    legnoInModifica->costo = testoInImporto(costo);
  } else {
    auto* legno = new classLegno(m.anagraficaAccessori);
    legno->impostaDatiAccessorio(nome, "", testoInImporto(costo), "", "", "Standard", {}, tipo, "");
    legniInSospeso.push_back(legno);
    originiLegni.push_back(nullptr);
  }
  if (m.anagraficaAccessori) m.anagraficaAccessori->legniSalvati = false;
  legnoInModifica = nullptr;
  aggiornaGrigliaLegni();
}

void Finestraimpostazioni::aggiornaGrigliaLegni() {
  classTotale& m = *modello();
  if (m.moduloCaricato("ListaMaterialiAccessori")) return;
  const bool preventivi = m.moduloCaricato("Preventivi");
  grigliaLegni->clear();
  for (classLegno* legno : legniInSospeso) {
    if (legno == legnoInModifica) continue;
    const int i = indiceTipoLegno(legno->tipo);
    QStringList celle{piattaforma::qs(legno->nome), i >= 0 ? sceltaTipoLegno->itemText(i) : QString()};
    if (preventivi) celle << piattaforma::qs(importoInTesto(legno->costo));
    auto* riga = new QTreeWidgetItem(celle);
    riga->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(legno)));
    grigliaLegni->addTopLevelItem(riga);
  }
  casellaNomeLegno->clear();
  sceltaTipoLegno->setCurrentIndex(-1);
  if (preventivi) casellaCostoLegno->clear();
}

void Finestraimpostazioni::selezionaLegno(QTreeWidget* griglia) {
  QTreeWidgetItem* riga = griglia->currentItem();
  if (!riga) return;
  auto* legno = reinterpret_cast<classLegno*>(riga->data(0, Qt::UserRole).value<quintptr>());
  if (std::find(legniInSospeso.begin(), legniInSospeso.end(), legno) == legniInSospeso.end()) return;
  classTotale& m = *modello();
  legnoInModifica = legno;
  if (m.anagraficaAccessori) m.anagraficaAccessori->legniSalvati = false;
  aggiornaGrigliaLegni();
  casellaNomeLegno->setText(piattaforma::qs(legno->nome));
  sceltaTipoLegno->setCurrentIndex(indiceTipoLegno(legno->tipo));
  if (m.moduloCaricato("Preventivi")) casellaCostoLegno->setText(piattaforma::qs(importoInTesto(legno->costo)));
  mostraMessaggi();
}

// ---------------------------------------------------------------------------
// Quote options

void Finestraimpostazioni::impostaModoPrevCliente(QComboBox* s) {
  impostaSceltaOSpunta("PREVENTIVI_modoPrevCliente", intToString(s->currentIndex()), true);
}
void Finestraimpostazioni::impostaModoCompatto(QComboBox* s) {
  impostaSceltaOSpunta("PREVENTIVI_visualizzaModoCompatto", intToString(s->currentIndex()), true);
}
void Finestraimpostazioni::impostaVisualizzaDescrizione(QComboBox* s) {
  impostaSceltaOSpunta("PREVENTIVI_visualizzaDescrizione", intToString(s->currentIndex()), true);
}
void Finestraimpostazioni::impostaModoCalcoloSconto(QComboBox* s) {
  impostaSceltaOSpunta("PREVENTIVI_modoCalcoloSconto", intToString(s->currentIndex()), true);
}
void Finestraimpostazioni::impostaTipoCostoVerniciatura(QComboBox* s) {
  impostaSceltaOSpunta("PREVENTIVI_tipoCostoVerniciatura", intToString(s->currentIndex()), true);
  aggiornaSuperMinimaVerniciatura();
}
void Finestraimpostazioni::impostaVisualizzaRiassunto(QCheckBox* c) {
  impostaSceltaOSpunta("PREVENTIVI_visualizzaRiassunto", c->isChecked() ? "1" : "0", true);
}
void Finestraimpostazioni::impostaVisualizzaPrestSerr(QCheckBox* c) {
  impostaSceltaOSpunta("PREVENTIVI_visualizzaPrestSerr", c->isChecked() ? "1" : "0", true);
}
void Finestraimpostazioni::impostaUsaFirmaLegale(QCheckBox* c) {
  impostaSceltaOSpunta("PREVENTIVI_usaFirmaLegale", c->isChecked() ? "1" : "0", true);
}
void Finestraimpostazioni::impostaVisualizzaCondVend(QCheckBox* c) {
  impostaValoreInSospeso("PREVENTIVI_visualizzaCondVend", c->isChecked() ? "1" : "0");
  mostraCondizioniVendita();
  mostraMessaggi();
}

void Finestraimpostazioni::impostaNumero(QLineEdit* casella, const char* chiave, bool importo) {
  const std::string testo = piattaforma::cp(casella->text());
  if (isNumeroInIntervallo(testo) && stringToFloat(testo) >= 0) {
    impostaValoreInSospeso(chiave, importo ? intToString(testoInImporto(testo)) : testo);
    return;
  }
  if (esisteValoreInSospeso(chiave)) {
    const std::string pendente = leggiValoreInSospeso(chiave).valore;
    casella->setText(piattaforma::qs(importo ? importoInTesto(stringToInt(pendente)) : pendente));
  }
  finestraTotale->rifiutaValore();
  piattaforma::dialoghi().messaggio(traduci("Questo_dato_deve_essere_un_numero!"), traduci("CF_ERR"), Pulsanti::Ok,
                                    Icona::Informazione);
}

void Finestraimpostazioni::impostaSuperMinimaVerniciatura(QLineEdit* c) {
  impostaNumero(c, "PREVENTIVI_superMinimaVerniciatura", false);
}
void Finestraimpostazioni::impostaLunghezzaMinimaLegno(QLineEdit* c) {
  impostaNumero(c, "PREVENTIVI_lunghezzaMinimaLegno", false);
}
void Finestraimpostazioni::impostaPercentualePosa(QLineEdit* c) {
  impostaNumero(c, "PREVENTIVI_percentualePosa", false);
}
void Finestraimpostazioni::impostaSpeseGenerali(QLineEdit* c) { impostaNumero(c, "PREVENTIVI_speseGenerali", false); }
void Finestraimpostazioni::impostaPercentualeUtile(QLineEdit* c) {
  impostaNumero(c, "PREVENTIVI_percentualeUtile", false);
}
void Finestraimpostazioni::impostaPercentualeLavorazione(QLineEdit* c) {
  impostaNumero(c, "PREVENTIVI_percentualeLavorazione", false);
}
void Finestraimpostazioni::impostaForoPosa(QLineEdit* c) { impostaNumero(c, "PREVENTIVI_foroPosa", true); }
void Finestraimpostazioni::impostaCostoOraLavorazione(QLineEdit* c) {
  impostaNumero(c, "PREVENTIVI_costoOraLavorazione", true);
}
void Finestraimpostazioni::impostaGiorniConsegna(QLineEdit* c) {
  std::string testo;
  if (testoDellaCasella(c, valoreInSospeso("PREVENTIVI_giorniConsegna"), testo))
    impostaSceltaOSpunta("PREVENTIVI_giorniConsegna", testo, true);
}
void Finestraimpostazioni::impostaValiditaPreventivo(QLineEdit* c) {
  std::string testo;
  if (testoDellaCasella(c, valoreInSospeso("PREVENTIVI_validitaPreventivo"), testo))
    impostaSceltaOSpunta("PREVENTIVI_validitaPreventivo", testo, true);
}
void Finestraimpostazioni::impostaCondizioniVendita(QPlainTextEdit* c) {
  std::string testo;
  if (!testoDellaCasella(c, valoreInSospeso("PREVENTIVI_condizioniVendita"), testo)) return;
  condizioniVendita = testo;
  impostaSceltaOSpunta("PREVENTIVI_condizioniVendita", condizioniVendita, true);
}

void Finestraimpostazioni::aggiornaSuperMinimaVerniciatura() {
  const char* chiave = "PREVENTIVI_superMinimaVerniciatura";
  if (sceltaTipoCostoVerniciatura->currentIndex() != 0) {
    casellaSuperMinimaVerniciatura->setEnabled(true);
    if (esisteValoreInSospeso(chiave))
      casellaSuperMinimaVerniciatura->setText(piattaforma::qs(leggiValoreInSospeso(chiave).valore));
  } else {
    casellaSuperMinimaVerniciatura->setEnabled(false);
    casellaSuperMinimaVerniciatura->clear();
  }
}

void Finestraimpostazioni::mostraCondizioniVendita() {
  const bool mostra = esisteValoreInSospeso("PREVENTIVI_visualizzaCondVend") &&
                      leggiValoreInSospeso("PREVENTIVI_visualizzaCondVend").valore == "1";
  for (QWidget* c : bloccoCondizioniVendita) c->setVisible(mostra);
  if (!mostra) return;
  auto pendente = [this](const char* chiave, auto assegna) {
    if (esisteValoreInSospeso(chiave)) assegna(piattaforma::qs(leggiValoreInSospeso(chiave).valore));
  };
  pendente("PREVENTIVI_condizioniVendita", [this](const QString& t) { casellaCondizioniVendita->setPlainText(t); });
  pendente("PREVENTIVI_validitaPreventivo", [this](const QString& t) { casellaValiditaPreventivo->setText(t); });
  pendente("PREVENTIVI_giorniConsegna", [this](const QString& t) { casellaGiorniConsegna->setText(t); });
}

void Finestraimpostazioni::disattivaModoPrevCliente() {
  impostaValoreInSospeso("PREVENTIVI_modoPrevCliente", "0");
  sceltaModoPrevCliente->setCurrentIndex(0);
  sceltaModoPrevCliente->setEnabled(false);
}

void Finestraimpostazioni::azzeraModoPrevCliente() {
  disattivaModoPrevCliente();
  mostraMessaggi();
}

void Finestraimpostazioni::infoLunghezzaMinimaLegno() {
  if (!totaleGlobale) return;
  totaleGlobale->accoda(totaleGlobale->traduci("LUNG_MIN_LEGNO_INFO"), "Informazione", 2);
  if (finestraTotaleGlobale && finestraTotaleGlobale->finestraMessaggi)
    finestraTotaleGlobale->finestraMessaggi->mostraMessaggi();
}

void Finestraimpostazioni::aggiungiVerniciatura() {
  // The list's names are written as the list shows them: a name refused for
  // its letters stays in its box, to be mended.
  std::string nomeTenuto;
  if (!finestraTotale->testoDelCampo(casellaNomeVerniciatura, nomeTenuto, [] {})) return;
  const QString nome = piattaforma::qs(nomeTenuto);
  const QString costo = casellaCostoVerniciatura->text();
  if (nome.isEmpty() || costo.isEmpty() || !isNumeroInIntervallo(piattaforma::cp(costo))) {
    piattaforma::dialoghi().messaggio(traduci("Il nome non può essere vuoto e il costo deve essere un numero"),
                                      traduci("CF_ERR"), Pulsanti::Ok, Icona::Errore);
    return;
  }
  listaVerniciature->addTopLevelItem(new QTreeWidgetItem({nome, costo}));
  casellaNomeVerniciatura->clear();
  casellaCostoVerniciatura->clear();
  aggiornaTestoVerniciature();
}

void Finestraimpostazioni::aggiornaTestoVerniciature() {
  testoVerniciature.clear();
  for (int i = 0; i < listaVerniciature->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* riga = listaVerniciature->topLevelItem(i);
    const std::string nome = piattaforma::cp(riga->text(0));
    if (nome.empty()) continue;
    testoVerniciature += nome + " c=" + intToString(testoInImporto(piattaforma::cp(riga->text(1)))) + "\n";
  }
  verniciatureImpostate = true;
}

void Finestraimpostazioni::verniciatureModificate() {
  aggiornaTestoVerniciature();
  mostraMessaggi();
}

bool Finestraimpostazioni::consentiCambioPannello() { return true; }

void Finestraimpostazioni::cambioPannello(QTabWidget* schede) {
  const bool primo = schede->currentIndex() == 0;
  pannelloPreventivi1->setVisible(primo);
  pannelloPreventivi2->setVisible(!primo);
}

// ---------------------------------------------------------------------------
// Signature, manual and further checks

void Finestraimpostazioni::gestisciFirma() {
  gestisciCopia(kFirmaCopia, "immagini (*.jpg)", "*.jpg", true, piattaforma::TipoDialogo::Immagini);
}

void Finestraimpostazioni::eliminaFirma() {
  piattaforma::dialoghi().messaggio(traduci("QUESTA OPERAZIONE RICHIEDE AUTORIZZAZIONE"), traduci("CF_ATTENZIONE"),
                                    Pulsanti::Ok, Icona::Informazione);
  svuotaCopia(kFirmaCopia);
}

void Finestraimpostazioni::gestisciManuale() {
  // A manual already there is only viewed.
  if (manualePresente()) {
    finestraTotale->finestraMessaggi->apriFileSegnalando(percorsoFileDati(kManualeCopia),
                                                         traduci(chiaveNomeCopia(kManualeCopia)));
    mostraMessaggi();
    return;
  }
  gestisciCopia(kManualeCopia, "documenti (*.doc)", "*.doc", false, piattaforma::TipoDialogo::Manuale);
  mostraMessaggi();
}

void Finestraimpostazioni::eliminaManuale() {
  svuotaCopia(kManualeCopia);
  mostraMessaggi();
}

std::string Finestraimpostazioni::percorsoManualeProdottoFratello() const {
  const std::string cartella = piattaforma::unisciPercorso(modello()->cartellaProgramma, "..", "Zintra_Brenz");
  return piattaforma::unisciPercorso(piattaforma::unisciPercorso(cartella, "documenti", "Moduli"),
                                     "Manuale uso e manutenzione.doc");
}

void Finestraimpostazioni::impostaPrelevaManuale(QCheckBox* casella) {
  if (!casella->isChecked()) {
    impostaValoreInSospeso("prelevaManuale", "0");
  } else {
    // The sibling product's manual must be there to be taken.
    std::string contenuto;
    if (!piattaforma::isFile(percorsoManualeProdottoFratello()) ||
        !leggiContenutoFile(percorsoManualeProdottoFratello(), contenuto)) {
      piattaforma::dialoghi().messaggio(traduci("COMPRA_ZINTRA"), traduci("CF_ERR"), Pulsanti::Ok, Icona::Errore);
      casella->setChecked(false);
      return;
    }
    impostaValoreInSospeso("prelevaManuale", "1");
  }
  caricaValoriImpostazioni();
  mostraMessaggi();
}

void Finestraimpostazioni::impostaUlterioriControlli(QPlainTextEdit* casella) {
  std::string testo;
  if (!testoDellaCasella(casella, testoUlterioriControlli, testo)) return;
  testoUlterioriControlli = testo;
  ulterioriControlliImpostati = true;
  mostraMessaggi();
}

// ---------------------------------------------------------------------------
// Data-folder commands

void Finestraimpostazioni::seguiCartellaDati(const std::string& vecchia) {
  classTotale& m = *modello();
  // The working copies were made in the old folder; a Save copies them from
  // the new one.
  for (const auto& copiaEReale : kCopieDiLavoro) {
    const std::string& copia = copiaEReale.first;
    const std::string da = piattaforma::unisciPercorso(vecchia, copia);
    if (!piattaforma::isFile(da)) continue;
    // A copy changed in the viewer stays changed in its new place.
    const auto fatta = firmeCopie_.find(copia);
    if (fatta != firmeCopie_.end() && fatta->second.cambiatoSulDisco(da)) copieModificate_.push_back(copia);
    if (piattaforma::copiaFile(da, percorsoFileDati(copia))) piattaforma::eliminaFile(da);
    copieFatte.insert(percorsoFileDati(copia));
    firmeCopie_[copia] = firmaFile::di(percorsoFileDati(copia));
  }
  // Every later write of a list goes to the new folder.
  if (m.anagraficaAccessori) m.anagraficaAccessori->seguiCartellaDati();
  // The files read went along with the folder.
  std::map<std::string, firmaFile> seguite;
  for (const auto& voce : firmeLette_) {
    std::string percorso = voce.first;
    if (percorso.rfind(vecchia, 0) == 0) percorso = percorsoDati() + percorso.substr(vecchia.size());
    seguite[percorso] = firmaFile::di(percorso);
  }
  firmeLette_ = std::move(seguite);
  if (m.anagraficaNodi) m.anagraficaNodi->seguiCartellaDati();
  if (m.anagraficaInfissi) m.anagraficaInfissi->seguiCartellaDati();
}

void Finestraimpostazioni::spostaCartellaDati() {
  classTotale& m = *modello();
  const std::string cartella = piattaforma::scegliCartellaPer(piattaforma::TipoDialogo::CartellaDati);
  if (cartella.empty()) finestraTotale->avvisaLettereNonTenute();
  if (!cartella.empty()) {
    const std::string vecchia = percorsoDati();
    if (m.gestoreCartellaDati->cambiaCartellaDati(cartella)) {
      seguiCartellaDati(vecchia);
      m.accoda(traduci("SPOSTAMENTO_CARTELLA_DATI"), "CF_ATTENZIONE", 1);
    }
    caricaValoriImpostazioni();
  }
  mostraMessaggi();
}

void Finestraimpostazioni::backupCartellaDati() {
  classTotale& m = *modello();
  const std::string cartella = piattaforma::scegliCartellaPer(piattaforma::TipoDialogo::CartellaDati);
  if (cartella.empty()) finestraTotale->avvisaLettereNonTenute();
  const ImpostazioniLette prima(m);
  if (!cartella.empty() && m.gestoreCartellaDati->eseguiBackup(cartella))
    m.accoda(traduci("BACKUP_SUCCESSO"), "CF_INFO", 2);
  // The backup saves the settings, taking what another copy saved to the
  // file: the job-order page follows the model.
  if (!(ImpostazioniLette(m) == prima)) aggiornaPaginaCommessa();
  mostraMessaggi();
}

void Finestraimpostazioni::restoreCartellaDati() {
  classTotale& m = *modello();
  const std::string cartella = piattaforma::scegliCartellaPer(piattaforma::TipoDialogo::CartellaDati);
  if (cartella.empty()) finestraTotale->avvisaLettereNonTenute();
  const bool ripristinato = !cartella.empty() && m.gestoreCartellaDati->eseguiRestore(cartella);
  if (ripristinato) {
    m.accoda(traduci("RESTORE_SUCCESSO"), "CF_INFO", 2);
    m.accoda(traduci("CHIUDERE_APRIRE_PROGRAMMA"), "CF_ATTENZIONE", 1);
  }
  mostraMessaggi();
  // The window's copies date from before the restore: a Save would write
  // them over the restored files, so the window closes without writing.
  if (ripristinato) chiudi();
}

void Finestraimpostazioni::aiutoBackupRestore() {
  modello()->accoda(traduci("HELP_BACKUP_RESTORE"), "CF_INFO", 2);
  mostraMessaggi();
}

void Finestraimpostazioni::apriLogBackup() {
  classTotale& m = *modello();
  const std::string percorso = m.gestoreCartellaDati->percorsoLogBackup();
  if (m.gestioneFile && m.gestioneFile->esisteFile(percorso))
    finestraTotale->finestraMessaggi->apriFileSegnalando(percorso);
  else
    m.accoda(traduci("NESSUN_BACKUP"), "CF_INFO", 2);
  mostraMessaggi();
}
