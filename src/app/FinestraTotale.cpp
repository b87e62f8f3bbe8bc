#include "app/FinestraTotale.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "app/FinestraGestoreMessaggi.h"
#include "app/FinestraHelp.h"
#include "app/Finestracopertina.h"
#include "app/LanciatoreAggiornamenti.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classAnagraficaVetri.h"
#include "common/funzioniTesto.h"
#include "common/xmlFile.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "joborder/classCommessa.h"
#include "joborder_ui/FinestraCliente.h"
#include "nodes/classAnagraficaNodi.h"
#include "platform/dialoghi.h"
#include "platform/gui/caratteriQt.h"
#include "platform/gui/cartelleDialoghi.h"
#include "platform/gui/clicCheLasciaUnCampo.h"
#include "platform/gui/dialoghiQt.h"
#include "platform/gui/perditaFuoco.h"
#include "platform/gui/primoPiano.h"
#include "platform/gui/rotella.h"
#include "platform/gui/testiQt.h"
#include "platform/percorsi.h"
#include "settings_ui/Finestraimpostazioni.h"

FinestraTotale* finestraTotaleGlobale = nullptr;

namespace {

using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::Risposta;

const int LARGHEZZA = 1024;
const int ALTEZZA = 768;

// The height the menu bar takes from the window once it is built.
int altezzaBarraMenu(const QFont& carattere) {
  QMenuBar prova;
  prova.setFont(carattere);
  prova.addMenu("&?");
  return prova.sizeHint().height();
}

}  // namespace

FinestraTotale::FinestraTotale(classTotale* m) : modello(m) {
  setObjectName("finestraTotale");
  // Every question and notice of the program belongs to this window and is
  // modal to it.
  if (auto* qt = dynamic_cast<piattaforma::DialoghiQt*>(&piattaforma::dialoghi())) qt->impostaProprietario(this);
  // No list or spin box of any window turns under a wheel the user meant
  // for the page.
  piattaforma::rotellaSoloConIlFuoco();
  // A click that leaves a field being edited stops at the field's refusal,
  // and reaches its control when the field's store rebuilt what held it.
  piattaforma::seguiIClicCheLascianoUnCampo();

  // Centred on the whole desktop, never beyond its top-left corner.
  resize(LARGHEZZA, ALTEZZA);
  if (QScreen* schermo = QGuiApplication::primaryScreen()) {
    const QRect desktop = schermo->geometry();
    move(desktop.x() + std::max(0, (desktop.width() - LARGHEZZA) / 2),
         desktop.y() + std::max(0, (desktop.height() - ALTEZZA) / 2));
  }

  caratteri[0] = piattaforma::carattereWindows("Tahoma", 13, 5, 1);
  caratteri[1] = piattaforma::carattereWindows("Tahoma", 32, 13, 3);
  caratteri[2] = piattaforma::carattereWindows("Tahoma", 32, 13, 12);
  caratteri[3] = piattaforma::carattereWindows("Tahoma", 20, 8, 2);
  caratteri[4] = piattaforma::carattereWindows("Tahoma", 16, 6, 1);
  caratteri[5] = piattaforma::carattereWindows("Tahoma", 12, 4, 1);

  bitmapToolbar = caricaBitmap("toolbar.bmp");
  const QPixmap logo = caricaBitmap("logo.bmp");
  if (!logo.isNull()) setWindowIcon(QIcon(logo));
  setWindowTitle(piattaforma::qs(traduci("AP_PR_SERRAM_LEG")));

  areaClient = new QWidget(this);
  areaClient->setObjectName("areaClient");
  setCentralWidget(areaClient);
  show();
}

std::string FinestraTotale::traduci(const std::string& chiave) const { return modello->traduci(chiave); }

QPixmap FinestraTotale::caricaBitmap(const std::string& nome) const {
  const std::string cartella =
      piattaforma::unisciPercorso(modello->cartellaProgramma, "img", intToString(versioneWindows()));
  return QPixmap(piattaforma::percorsoQt(piattaforma::unisciPercorso(cartella, nome)));
}

QSize FinestraTotale::dimensioniClient() const {
  const int menu = barraMenu ? barraMenu->sizeHint().height() : altezzaBarraMenu(font());
  return QSize(width(), height() - menu);
}

void FinestraTotale::creaFinestre() {
  finestraMessaggi = new FinestraGestoreMessaggi(this);

  const QSize client = dimensioniClient();
  schede = new QTabWidget(areaClient);
  schede->setObjectName("schede");
  schede->setFont(caratteri[0]);
  schede->setTabPosition(QTabWidget::North);
  schede->setTabShape(QTabWidget::Rounded);
  // The pages lie above the tab sheet, not inside it.
  schede->addTab(new QWidget, piattaforma::qs(traduci("AP_PR_COPERTINA")));
  schede->addTab(new QWidget, piattaforma::qs(traduci("AP_PR_COMMESSA")));
  schede->setGeometry(0, 0, client.width(), client.height());
  connect(schede, &QTabWidget::currentChanged, this, [this](int) { cambioScheda(); });

  copertina = new Finestracopertina(this);
  finestraCommessa = new FinestraCliente(this);

  schede->lower();
  copertina->show();
  finestraCommessa->hide();
}

void FinestraTotale::creaMenu() {
  barraMenu = new QMenuBar(this);
  barraMenu->setObjectName("barraMenu");
  auto voce = [this](QMenu* menu, int id, const char* chiave) {
    // Item texts carry no mnemonic: an "&" of the text is shown as it is.
    QString testo = piattaforma::qs(traduci(chiave));
    testo.replace("&", "&&");
    QAction* azione = menu->addAction(testo);
    azione->setObjectName(QString("voceMenu%1").arg(id));
    azione->setData(id);
    connect(azione, &QAction::triggered, this, [this, id] { eseguiComando(id); });
  };

  QMenu* generale = barraMenu->addMenu("&" + piattaforma::qs(traduci("HELP_GEN")));
  generale->setObjectName("menuGenerale");
  voce(generale, MENU_IMPOSTAZIONI, "HELP_IMP");
  voce(generale, MENU_SALVA_ED_ESCI, "HELP_SALVA_ESCI");
  voce(generale, MENU_ESCI, "HELP_ESCI");

  QMenu* commessa = barraMenu->addMenu("&" + piattaforma::qs(traduci("HELP_COMM_A")));
  commessa->setObjectName("menuCommessa");
  voce(commessa, MENU_NUOVA_COMMESSA, "HELP_NUOVO");
  voce(commessa, MENU_APRI_COMMESSA, "HELP_APRI");
  voce(commessa, MENU_SALVA, "HELP_SALVA");
  voce(commessa, MENU_SALVA_CON_NOME, "HELP_SALVA_NOME");

  QMenu* aiuto = barraMenu->addMenu("&?");
  aiuto->setObjectName("menuAiuto");
  voce(aiuto, MENU_CREDITI, "HELP_CREDITS");
  voce(aiuto, MENU_HELP, "HELP_HEPL");
  voce(aiuto, MENU_AGGIORNAMENTI, "HELP_GUIDA");

  setMenuBar(barraMenu);
}

void FinestraTotale::eseguiComando(int id) {
  // The job-order commands and the exits first store the field being edited
  // on the job-order page, as its toolbar does, and stop when that field
  // refused its value: the user reads the message and sees what the field
  // holds now, then gives the command again.
  switch (id) {
    case MENU_SALVA_ED_ESCI:
    case MENU_SALVA:
    case MENU_SALVA_CON_NOME:
    case MENU_ESCI:
    case MENU_NUOVA_COMMESSA:
    case MENU_APRI_COMMESSA:
      if (finestraCommessa && !finestraCommessa->prendiFuoco()) return;
      break;
    default: break;
  }
  switch (id) {
    case MENU_IMPOSTAZIONI:
      apriImpostazioni();
      finestraMessaggi->mostraMessaggi();
      break;
    case MENU_SALVA_ED_ESCI: salvaEdEsci(); break;
    case MENU_ESCI: esci(); break;
    case MENU_NUOVA_COMMESSA: nuovaCommessa(); break;
    case MENU_APRI_COMMESSA: apriCommessa(); break;
    case MENU_SALVA:
    case MENU_SALVA_CON_NOME:
      if (finestraCommessa) finestraCommessa->eseguiSalvataggio(id);
      break;
    case MENU_CREDITI: mostraCrediti(); break;
    case MENU_HELP:
      apriHelp();
      finestraMessaggi->mostraMessaggi();
      break;
    case MENU_AGGIORNAMENTI: mostraAggiornamenti(); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Tabs

void FinestraTotale::mostraScheda(int indice) {
  const bool bloccati = schede->blockSignals(true);
  schede->setCurrentIndex(indice);
  schede->blockSignals(bloccati);
  cambioScheda();
}

void FinestraTotale::cambioScheda() {
  switch (schede->currentIndex()) {
    case 0:
      copertina->show();
      if (finestraCommessa) finestraCommessa->hide();
      break;
    case 1:
      copertina->hide();
      if (finestraCommessa) finestraCommessa->show();
      break;
    default: break;
  }
}

void FinestraTotale::mostraSchede() {
  schede->show();
  cambioScheda();
}

// ---------------------------------------------------------------------------
// Closing

void FinestraTotale::closeEvent(QCloseEvent* evento) {
  // A value typed and not yet left counts in the check; one the field
  // refused keeps the window open, for the user to act on the message.
  if ((!finestraCommessa || finestraCommessa->prendiFuoco()) && confermaChiusura())
    evento->accept();
  else
    evento->ignore();
}

std::string FinestraTotale::elencoNonSalvati() {
  std::string elenco;
  auto aggiungi = [&](bool salvato, const char* chiave) {
    if (!salvato) elenco += traduci(chiave) + "\n";
  };
  aggiungi(commessaSalvata(), "CHIUS_PR_COMM_NO_SALV");
  aggiungi(infissiSalvati(), "CHIUS_PR_INF_NO_SALV");
  aggiungi(nodiSalvati(), "CHIUS_PR_NODI_NO_SALV");
  aggiungi(vetriSalvati(), "CHIUS_PR_VETR_NO_SALV");
  aggiungi(oscurantiSalvati(), "CHIUS_PR_OSC_NO_SALV");
  // With the accessory materials module every accessory kind counts, the woods
  // among them; without it the woods alone.
  if (!modello->moduloCaricato("ListaMaterialiAccessori"))
    aggiungi(legniSalvati(), "CHIUS_PR_LEGNI_NO_SALV");
  else
    aggiungi(accessoriSalvati(), "CHIUS_PR_ACC_NO_SALV");
  return elenco;
}

bool FinestraTotale::confermaChiusura() {
  if (!modello->inizializzato) return true;
  const std::string elenco = elencoNonSalvati();
  if (elenco.empty()) return true;
  return piattaforma::dialoghi().messaggio(elenco + traduci("CHIUS_PR_DATI_PERSI"), traduci("CHIUS_PR_CHIUSURA"),
                                           Pulsanti::SiNo, Icona::Domanda) == Risposta::Si;
}

void FinestraTotale::esci() {
  finestraMessaggi->mostraMessaggi();
  close();
}

void FinestraTotale::salvaEdEsci() {
  // Only Yes saves; No and Cancel both go on to the next part.
  auto salvare = [this](const char* chiave) {
    return piattaforma::dialoghi().messaggio(traduci(chiave), traduci("CHIUS_PR_CHIUSURA"), Pulsanti::SiNoAnnulla,
                                             Icona::Domanda) == Risposta::Si;
  };
  if (!commessaSalvata() && salvare("CHIUS_PR_SALV?")) salvaCommessa();
  if (!infissiSalvati() && salvare("ANAGR_INF_AN_NO_SALV")) salvaInfissi();
  if (!nodiSalvati() && salvare("ANAGR_NODI_NO_SALV")) salvaNodi();
  if (!vetriSalvati() && salvare("ANAGR_VETRI_AN_NO_SALV")) salvaVetri();
  if (!oscurantiSalvati() && salvare("ANAGR_OSCUR_NO_SALV")) salvaOscuranti();
  finestraMessaggi->mostraMessaggi();
  close();
}

// Saved flags of the parts of the model, each read only when the model holds
// the part.
bool FinestraTotale::commessaSalvata() { return !modello->commessa || modello->commessa->salvata; }
bool FinestraTotale::infissiSalvati() {
  return !modello->anagraficaInfissi || modello->anagraficaInfissi->salvata;
}
bool FinestraTotale::nodiSalvati() { return !modello->anagraficaNodi || modello->anagraficaNodi->salvata; }
bool FinestraTotale::vetriSalvati() { return !modello->anagraficaVetri || modello->anagraficaVetri->salvata; }
bool FinestraTotale::oscurantiSalvati() {
  return !modello->anagraficaOscuranti || modello->anagraficaOscuranti->salvata;
}

bool FinestraTotale::legniSalvati() {
  return !modello->anagraficaAccessori || modello->anagraficaAccessori->legniSalvati;
}

bool FinestraTotale::accessoriSalvati() {
  return !modello->anagraficaAccessori || modello->anagraficaAccessori->accessoriSalvati();
}

// The saves offered by save-and-exit: the job-order page's
// eseguiSalvataggio(1003), classAnagraficaInfissi::salvaAnagrafica,
// classAnagraficaNodi::salvaAnagrafica, classAnagraficaVetri::scriviLista and
// classAnagraficaOscuranti::scriviLista, each once its part exists.
void FinestraTotale::salvaCommessa() {
  if (finestraCommessa) finestraCommessa->eseguiSalvataggio(FinestraCliente::COMANDO_SALVA);
}
void FinestraTotale::salvaInfissi() {
  if (modello->anagraficaInfissi) modello->anagraficaInfissi->salvaAnagrafica();
}
void FinestraTotale::salvaNodi() {
  if (modello->anagraficaNodi) modello->anagraficaNodi->salvaAnagrafica();
}
void FinestraTotale::salvaVetri() {
  if (modello->anagraficaVetri) modello->anagraficaVetri->scriviLista();
}
void FinestraTotale::salvaOscuranti() {
  if (modello->anagraficaOscuranti) modello->anagraficaOscuranti->scriviLista();
}

// ---------------------------------------------------------------------------
// Commands

void FinestraTotale::apriImpostazioni() {
  // One settings window at a time: its pending copies and working files are
  // its own. Asked again, the open one comes to the front.
  if (finestraImpostazioni) {
    piattaforma::mostraInPrimoPiano(finestraImpostazioni);
    return;
  }
  finestraImpostazioni = new Finestraimpostazioni(this);
}

FinestraHelp* FinestraTotale::apriHelp() { return new FinestraHelp(this); }

void FinestraTotale::mostraCrediti() {
  piattaforma::dialoghi().messaggio(modello->testoCrediti, traduci("COP_CREDITS"), Pulsanti::Ok, Icona::Informazione);
}

void FinestraTotale::mostraAggiornamenti() {
  piattaforma::dialoghi().messaggio(modello->testoAggiornamenti, traduci("COP_UPDATES"), Pulsanti::Ok,
                                    Icona::Informazione);
}

void FinestraTotale::nuovaCommessa() {
  // The page asks about an unsaved job order itself.
  if (finestraCommessa) finestraCommessa->nuovaCommessa();
  mostraScheda(1);
}

void FinestraTotale::apriCommessa() {
  const std::string percorso =
      piattaforma::scegliFileDaAprire(piattaforma::TipoDialogo::Commesse, {{"archivi TSL", "*.tsl"}});
  if (percorso.empty()) {
    avvisaLettereNonTenute();
    return;
  }
  apriCommessaDaPercorso(percorso);
  mostraScheda(1);
}

void FinestraTotale::avvisaLettereNonTenute() {
  const std::string& lettere = piattaforma::dialoghi().lettereNonTenute();
  if (lettere.empty()) return;
  // Letters in the folder's part are no fault of the name the user typed.
  const std::string& cartella = piattaforma::dialoghi().cartellaNonTenuta();
  const std::string testo = cartella.empty() ? traduci("NOME_LETTERE_NON_TENUTE") + "\n" + lettere
                                             : traduci("CARTELLA_LETTERE_NON_TENUTE") + "\n" + cartella + "\n" + lettere;
  piattaforma::dialoghi().messaggio(testo, traduci("CF_ERR"), piattaforma::Pulsanti::Ok, piattaforma::Icona::Errore);
}

namespace {
// The translation key of the words that name a letter, or null for a letter
// the user sees as it is.
const char* nomeDellaLettera(const piattaforma::LetteraNonTenuta& l) {
  switch (l.codice) {
    case 0x200B: return "LETTERA_SPAZIO_ZERO";
    case 0x202F: return "LETTERA_SPAZIO_STRETTO";
    case 0x2212: return "LETTERA_MENO";
    case 0xFEFF: return "LETTERA_BOM";
    default: break;
  }
  switch (l.genere) {
    case piattaforma::GenereLettera::Spazio: return "LETTERA_SPAZIO";
    case piattaforma::GenereLettera::ACapo: return "LETTERA_A_CAPO";
    case piattaforma::GenereLettera::Invisibile: return "LETTERA_INVISIBILE";
    case piattaforma::GenereLettera::Controllo: return "LETTERA_CONTROLLO";
    case piattaforma::GenereLettera::Trattino: return "LETTERA_TRATTINO";
    case piattaforma::GenereLettera::Accento: return "LETTERA_ACCENTO";
    default: return nullptr;
  }
}
}  // namespace

std::string FinestraTotale::descriviLettereNonTenute(const std::vector<piattaforma::LetteraNonTenuta>& lettere,
                                                     const std::string& proposta) const {
  std::string testo = traduci("TESTO_LETTERE_NON_TENUTE");
  for (const piattaforma::LetteraNonTenuta& l : lettere) {
    char numero[16];
    std::snprintf(numero, sizeof numero, "U+%04X", static_cast<unsigned>(l.codice));
    testo += "\n- ";
    testo += numero;
    if (const char* nome = nomeDellaLettera(l)) testo += ", " + traduci(nome);
    // Its places, the first few of them.
    const size_t mostrati = std::min<size_t>(l.posti.size(), 5);
    testo += ", ";
    for (size_t i = 0; i < mostrati; ++i) testo += (i ? ", " : "") + std::to_string(l.posti[i]) + "ª";
    if (mostrati < l.posti.size()) testo += ", ...";
    testo += " " + traduci("LETTERA_POSTO") + ": ";
    if (l.inVece == "\xA0")  // looks like a space: said in words
      testo += traduci("LETTERA_DIVENTA_SPAZIO_UNIFICATORE");
    else if (!l.inVece.empty())
      // Between the marks of the proposal below: a quote or an apostrophe
      // would be lost between quotes.
      testo += traduci("LETTERA_DIVENTA") + " «" + l.inVece + "»";
    else if (l.genere == piattaforma::GenereLettera::Altra || l.genere == piattaforma::GenereLettera::Lettera)
      testo += traduci("LETTERA_SENZA_FORMA_VICINA");
    else
      testo += traduci("LETTERA_TOLTA");
  }
  return testo + "\n\n" + traduci("TESTO_PROPOSTA") + "\n«" + proposta + "»\n\n" + traduci("TESTO_PROPOSTA_DOMANDA");
}

bool FinestraTotale::testoDelCampo(QWidget* campo, std::string& risultato, const std::function<void()>& rimetti,
                                   const std::string& titolo) {
  const QString testo = piattaforma::testoScritto(campo);
  if (piattaforma::cpSenzaPerdite(testo, risultato)) return true;
  // Counted before the question is asked: Yes too stops the command that
  // stored the field, so the user sees the text taken before anything else.
  contaRifiuto();
  std::vector<piattaforma::LetteraNonTenuta> nonTenute;
  const std::string proposta = piattaforma::testoPiuVicino(testo, nonTenute);
  // A proposal that loses a letter the user sees is not taken by a quick
  // Enter: Enter answers No, and the user reads before choosing Yes.
  const piattaforma::Pulsanti pulsanti = piattaforma::perdeLettereVisibili(nonTenute)
                                             ? piattaforma::Pulsanti::SiNoPredefinitoNo
                                             : piattaforma::Pulsanti::SiNo;
  if (piattaforma::dialoghi().messaggio(descriviLettereNonTenute(nonTenute, proposta), traduci(titolo), pulsanti,
                                        piattaforma::Icona::Domanda) == piattaforma::Risposta::Si) {
    piattaforma::scriviNelCampo(campo, piattaforma::qs(proposta));
    risultato = proposta;
    return true;
  }
  rimetti();
  piattaforma::PerditaFuoco::riportaITastiAlCampo();
  return false;
}

void FinestraTotale::contaRifiuto() {
  ++valoriRifiutati_;
  piattaforma::fermaIlClicCheHaLasciatoIlCampo();
}

void FinestraTotale::rifiutaValore() {
  contaRifiuto();
  piattaforma::PerditaFuoco::riportaITastiAlCampo();
}

void FinestraTotale::apriCommessaDaPercorso(const std::string& percorso) {
  // The load, not this window, sets the job order's path.
  if (finestraCommessa) finestraCommessa->apriCommessa(percorso);
}

void FinestraTotale::apriCommessaDaRigaComando(const std::string& percorso) {
  percorsoCommessaRigaComando = percorso;
  if (percorso.empty() || !finestraCommessa) return;
  apriCommessaDaPercorso(percorso);
  finestraCommessa->aggiornaTutto();
  mostraScheda(1);
}

// ---------------------------------------------------------------------------
// Notices and log

void FinestraTotale::mostraMessaggio(const std::string& testo) { mostraMessaggio(testo, traduci("FC_TT")); }

void FinestraTotale::mostraMessaggio(const std::string& testo, const std::string& titolo) {
  piattaforma::dialoghi().messaggio(testo, titolo, Pulsanti::Ok, Icona::Informazione);
}

void FinestraTotale::mostraMessaggio(int valore) { mostraMessaggio(valore == 0 ? "NULL" : intToString(valore)); }

void FinestraTotale::mostraMessaggio(float valore) {
  mostraMessaggio(valore == 0 ? std::string("NULL") : floatToString(valore));
}

void FinestraTotale::scriviLog(const std::string& testo) {
  const std::string percorso = piattaforma::unisciPercorso(modello->cartellaDati, "dati", "log.itsl");
  elementoXml radice;
  try {
    radice = apriFileXml(percorso, "Log");
  } catch (const erroreFileXml&) {
    return;
  }
  radice.aggiungiFiglio("logEntry").aggiungiTesto(testo);
  scriviFileXml(percorso, radice);
}

void FinestraTotale::scriviLog(const std::string& nome, const std::string& testo) {
  scriviLog(nome + " = _" + testo + "_");
}

void FinestraTotale::scriviLog(const std::string& nome, int valore) { scriviLog(nome + " = " + intToString(valore)); }

void FinestraTotale::scriviLog(const std::string& nome, float valore) { scriviLog(nome + " = " + floatToString(valore)); }

// ---------------------------------------------------------------------------
// The program

int eseguiProgramma(QApplication& applicazione, std::string rigaComando, const std::string& cartellaEseguibile) {
  totaleGlobale = new classTotale(cartellaEseguibile);
  totaleGlobale->lanciatoreAggiornamenti->analizzaRigaComando(rigaComando);
  // The updater was started: it has the machine now, and no window opens.
  if (!totaleGlobale->inizializza(rigaComando)) return 0;
  // The buttons of message boxes and file dialogs speak the program's
  // language, as the system's own did (Qt's Italian texts, when installed).
  if (totaleGlobale->linguaItaliana) {
    auto* traduttore = new QTranslator(&applicazione);
    if (traduttore->load(QLocale(QLocale::Italian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(traduttore);
  }

  FinestraTotale* finestra = new FinestraTotale(totaleGlobale);
  finestraTotaleGlobale = finestra;
  finestra->creaFinestre();
  finestra->copertina->hide();
  finestra->schede->hide();
  finestra->finestraMessaggi->mostraMessaggi();
  finestra->apriCommessaDaRigaComando(percorsoCommessaDaRigaComando(rigaComando));
  finestra->mostraSchede();
  finestra->creaMenu();
  return applicazione.exec();
}
