#include "settings_ui/Finestraimpostazioni.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "app/FinestraGestoreMessaggi.h"
#include "app/FinestraTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classLegno.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/xmlFile.h"
#include "platform/dialoghi.h"
#include "platform/file.h"
#include "platform/gui/testiQt.h"
#include "platform/percorsi.h"
#include "platform/apritoreFile.h"
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;

namespace {

const char* const kLogo = "logo.jpg";
const char* const kLogoCopia = "logo_tmp.jpg";
const char* const kFirma = "firma.jpg";
const char* const kFirmaCopia = "firma_tmp.jpg";
const char* const kManuale = "manuale.doc";
const char* const kManualeCopia = "manuale_tmp.doc";

// The real file of each working copy, in the order Save copies them.
const std::pair<const char*, const char*> kCopieDiLavoro[] = {
    {kLogoCopia, kLogo}, {kFirmaCopia, kFirma}, {kManualeCopia, kManuale}};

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

}  // namespace

Finestraimpostazioni::Finestraimpostazioni(FinestraTotale* finestra)
    : QWidget(finestra, Qt::Tool), finestraTotale(finestra) {
  setObjectName("finestraImpostazioni");
  setAttribute(Qt::WA_DeleteOnClose);
  classTotale& m = *modello();

  impostazioniInSospeso = m.impostazioni;
  // The window's own copies of the woods: code, name, hardness and cost; each
  // remembers the catalogue wood it came from.
  if (classAnagraficaAccessori* catalogo = m.anagraficaAccessori) {
    for (classLegno* legno : catalogo->legni) {
      auto* copia = new classLegno(catalogo, perLettura{});
      copia->id = legno->id;
      copia->nome = legno->nome;
      copia->tipo = legno->tipo;
      copia->costo = legno->costo;
      legniInSospeso.push_back(copia);
      originiLegni.push_back(legno);
    }
  }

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
  show();
}

Finestraimpostazioni::~Finestraimpostazioni() {
  if (finestraTotale && finestraTotale->finestraImpostazioni == this) finestraTotale->finestraImpostazioni = nullptr;
  for (classLegno* legno : legniInSospeso) delete legno;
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
  auto spunta = [&](QCheckBox*& membro, const char* nome, const char* chiave,
                    void (Finestraimpostazioni::*gestore)(QCheckBox*)) {
    membro = new QCheckBox(testo(chiave), paginaGenerale);
    membro->setObjectName(nome);
    membro->setFont(caratteri[4]);
    QCheckBox* casella = membro;
    // clicked comes from the user only: filling the box runs no handler.
    connect(casella, &QCheckBox::clicked, this, [this, casella, gestore] { (this->*gestore)(casella); });
  };
  auto pulsante = [&](QPushButton*& membro, QWidget* genitore, const char* nome, const char* chiave,
                      void (Finestraimpostazioni::*comando)()) {
    membro = new QPushButton(testo(chiave), genitore);
    membro->setObjectName(nome);
    membro->setFont(caratteri[0]);
    connect(membro, &QPushButton::clicked, this, [this, comando] {
      // A click takes the focus from the box being edited first.
      prendiTestoInModifica();
      (this->*comando)();
    });
  };
  auto casellaIntestazione = [&](QLineEdit*& membro, const char* nome, int carattere) {
    membro = new QLineEdit(paginaGenerale);
    membro->setObjectName(nome);
    membro->setFont(caratteri[carattere]);
    membro->installEventFilter(this);
  };

  gruppo(gruppoProgramma, "gruppoProgramma", "IMP_PROGRAMMA");
  spunta(spuntaNumeroCommessa, "spuntaNumeroCommessa", "IMP_NR_COMMESSA", &Finestraimpostazioni::impostaUsaNCommessa);
  spunta(spuntaAggiornamentiAutomatici, "spuntaAggiornamentiAutomatici", "PERMESSO_AGG_AUTOM",
         &Finestraimpostazioni::impostaAggiornamentiAutomatici);
  gruppo(gruppoIntestazione, "gruppoIntestazione", "IMP_INTEST_DOCUM");
  pulsante(bottoneLogo, paginaGenerale, "bottoneLogo", "IMP_VEDI_LOGO", &Finestraimpostazioni::gestisciLogo);
  pulsante(bottoneEliminaLogo, paginaGenerale, "bottoneEliminaLogo", "IMP_ELIMINA_LOGO",
           &Finestraimpostazioni::eliminaLogo);
  casellaIntestazione(casellaIntestazione0, "casellaIntestazione0", 1);
  casellaIntestazione(casellaIntestazione1, "casellaIntestazione1", 3);
  casellaIntestazione(casellaIntestazione2, "casellaIntestazione2", 4);

  pulsante(bottoneSalva, this, "bottoneSalva", "HELP_SALVA", &Finestraimpostazioni::applicaImpostazioni);
  pulsante(bottoneAnnulla, this, "bottoneAnnulla", "ANNULLA", &Finestraimpostazioni::annullaImpostazioni);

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
    testoIntestazione0 = primaRiga(percorsoFileDati("intestazione0.txt"));
    testoIntestazione1 = primaRiga(percorsoFileDati("intestazione1.txt"));
    testoIntestazione2 = primaRiga(percorsoFileDati("intestazione2.txt"));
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
    bottoneEliminaLogo->setEnabled(false);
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

bool Finestraimpostazioni::eventFilter(QObject* oggetto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut) {
    if (oggetto == casellaIntestazione0) impostaIntestazione0(casellaIntestazione0);
    else if (oggetto == casellaIntestazione1) impostaIntestazione1(casellaIntestazione1);
    else if (oggetto == casellaIntestazione2) impostaIntestazione2(casellaIntestazione2);
  }
  return QWidget::eventFilter(oggetto, evento);
}

void Finestraimpostazioni::prendiTestoInModifica() {
  QWidget* fuoco = focusWidget();
  if (fuoco == casellaIntestazione0) impostaIntestazione0(casellaIntestazione0);
  else if (fuoco == casellaIntestazione1) impostaIntestazione1(casellaIntestazione1);
  else if (fuoco == casellaIntestazione2) impostaIntestazione2(casellaIntestazione2);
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

bool Finestraimpostazioni::impostaValoreInSospeso(const std::string& chiave, const std::string& valore) {
  scriviImpostazioneIn(impostazioniInSospeso, chiave, valore);
  return true;
}

// ---------------------------------------------------------------------------
// Save and Cancel

bool Finestraimpostazioni::confermaFileTemporanei() {
  classTotale& m = *modello();
  bool ok = true;
  // Only the working copies changed during this opening are copied: an
  // untouched real file stays as it is, also when its working copy could not
  // be made or is gone.
  for (const auto& [copia, reale] : kCopieDiLavoro) {
    if (std::find(copieModificate_.begin(), copieModificate_.end(), copia) == copieModificate_.end()) continue;
    const std::string destinazione = percorsoFileDati(reale);
    if (!piattaforma::copiaFile(percorsoFileDati(copia), destinazione)) {
      m.accoda(traduci("IMP_FILE_NON_SALVATO") + "\n" + destinazione, "CF_ERR", 0);
      ok = false;
    }
  }
  ok = scriviFileDati("intestazione0.txt", testoIntestazione0) && ok;
  ok = scriviFileDati("intestazione1.txt", testoIntestazione1) && ok;
  ok = scriviFileDati("intestazione2.txt", testoIntestazione2) && ok;
  mostraMessaggi();
  return ok;
}

bool Finestraimpostazioni::scriviFileDati(const std::string& nome, const std::string& contenuto) {
  const std::string percorso = percorsoFileDati(nome);
  if (scriviFileSostituendo(percorso, contenuto)) return true;
  modello()->accoda(traduci("IMP_FILE_NON_SALVATO") + "\n" + percorso, "CF_ERR", 0);
  return false;
}

void Finestraimpostazioni::applicaImpostazioni() {
  classTotale& m = *modello();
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
  m.impostazioni = impostazioniInSospeso;
  m.salvaImpostazioni();
  mostraMessaggi();
  chiudi();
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
  impostaValoreInSospeso("nomeLegaleRappresentante", piattaforma::cp(casella->toPlainText()));
}

void Finestraimpostazioni::impostaMisuraFirma(QLineEdit* casella) {
  const std::string t = piattaforma::cp(casella->text());
  if (isIntero(t) && stringToInt(t) > 0) {
    impostaValoreInSospeso("misuraFirma", t);
    return;
  }
  if (esisteValoreInSospeso("misuraFirma"))
    casella->setText(piattaforma::qs(leggiValoreInSospeso("misuraFirma").valore));
  piattaforma::dialoghi().messaggio(traduci("La dimensione deve essere un numero intero!"), traduci("CF_ERR"),
                                    Pulsanti::Ok, Icona::Informazione);
}

void Finestraimpostazioni::scriviUlterioriControlli() {
  if (!ulterioriControlliImpostati) return;
  scriviFileDati("ulterioriControlli.txt", testoConFineRigaWindows(testoUlterioriControlli));
  modello()->caricaUlterioriControlli();
  mostraMessaggi();
}

void Finestraimpostazioni::scriviVerniciature() {
  if (!verniciatureImpostate) return;
  scriviFileDati("verniciature.txt", testoConFineRigaWindows(testoVerniciature));
  modello()->caricaVerniciature();
  mostraMessaggi();
}

// ---------------------------------------------------------------------------
// Woods

void Finestraimpostazioni::confermaLegni() {
  classAnagraficaAccessori* catalogo = modello()->anagraficaAccessori;
  if (!catalogo) return;
  // Each catalogue wood takes the values of its own copy; a wood whose copy
  // is gone leaves the catalogue.
  for (size_t i = 0; i < catalogo->legni.size();) {
    classLegno* legno = catalogo->legni[i];
    const auto it = std::find(originiLegni.rbegin(), originiLegni.rend(), legno);
    if (it == originiLegni.rend()) {
      catalogo->eliminaLegno(static_cast<int>(i));
      continue;
    }
    const classLegno* copia = legniInSospeso[originiLegni.rend() - it - 1];
    legno->nome = copia->nome;
    legno->tipo = copia->tipo;
    legno->costo = copia->costo;
    ++i;
  }
  // Woods added in the window join the catalogue at the end.
  for (size_t j = 0; j < legniInSospeso.size(); ++j) {
    if (originiLegni[j]) continue;
    catalogo->nuovoLegno();
    classLegno* nuovo = catalogo->legni.back();
    nuovo->nome = legniInSospeso[j]->nome;
    nuovo->tipo = legniInSospeso[j]->tipo;
    nuovo->costo = legniInSospeso[j]->costo;
    // A second Save of the same copies must not add it again.
    originiLegni[j] = nuovo;
  }
  catalogo->salvaLegni();
  mostraMessaggi();
}

// ---------------------------------------------------------------------------
// Logo and header lines

void Finestraimpostazioni::preparaCopiaDiLavoro(const std::string& reale, const std::string& copia) {
  const std::string sorgente = percorsoFileDati(reale);
  const std::string destinazione = percorsoFileDati(copia);
  if (piattaforma::isFile(sorgente) && piattaforma::copiaFile(sorgente, destinazione)) return;
  scriviFileSostituendo(destinazione, std::string());
}

bool Finestraimpostazioni::copiaPresente(const std::string& copia) const {
  return piattaforma::dimensioneFile(percorsoFileDati(copia)) > 0;
}

bool Finestraimpostazioni::logoPresente() const { return copiaPresente(kLogoCopia); }
bool Finestraimpostazioni::firmaPresente() const { return copiaPresente(kFirmaCopia); }
bool Finestraimpostazioni::manualePresente() const { return copiaPresente(kManualeCopia); }

void Finestraimpostazioni::gestisciCopia(const std::string& copia, const char* descrizioneFiltro,
                                         const char* modelloFiltro, bool avviso) {
  const std::string percorsoCopia = percorsoFileDati(copia);
  if (copiaPresente(copia)) {
    piattaforma::apritoreFile().apri(percorsoCopia);
    return;
  }
  if (avviso)
    piattaforma::dialoghi().messaggio(traduci("QUESTA OPERAZIONE RICHIEDE AUTORIZZAZIONE"), traduci("CF_ATTENZIONE"),
                                      Pulsanti::Ok, Icona::Informazione);
  const std::string scelto = piattaforma::dialoghi().apriFile({{descrizioneFiltro, modelloFiltro}}, std::string());
  if (scelto.empty()) return;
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
  gestisciCopia(kLogoCopia, "immagini (*.jpg)", "*.jpg", false);
  mostraMessaggi();
}

void Finestraimpostazioni::eliminaLogo() {
  svuotaCopia(kLogoCopia);
  mostraMessaggi();
}

void Finestraimpostazioni::impostaIntestazione0(QLineEdit* casella) {
  testoIntestazione0 = piattaforma::cp(casella->text());
  mostraMessaggi();
}
void Finestraimpostazioni::impostaIntestazione1(QLineEdit* casella) {
  testoIntestazione1 = piattaforma::cp(casella->text());
  mostraMessaggi();
}
void Finestraimpostazioni::impostaIntestazione2(QLineEdit* casella) {
  testoIntestazione2 = piattaforma::cp(casella->text());
  mostraMessaggi();
}
