/*
 * Shows one help entry and a button that starts the support tool. The constructor picks the
 * default entry, builds the title label, the text box and the button, then loads the entry's file
 * into the box. The file's line ends are folded to LF when read and turned back into CR LF for the
 * box. The button's click starts the tool and then shows the message queue, so a failed start is
 * told at once. Every resize lays the three controls out again by fractions of the client size,
 * and the window deletes itself when closed.
 */
#include "app/FinestraHelp.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "addon/classTotale.h"
#include "app/FinestraGestoreMessaggi.h"
#include "app/FinestraTotale.h"
#include "app/aperturaFile.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "platform/gui/caratteriQt.h"
#include "platform/gui/primoPiano.h"
#include "platform/gui/testiQt.h"
#include "platform/percorsi.h"

namespace {

// A fraction of a length, truncated toward zero.
int frazione(int lunghezza, double f) { return static_cast<int>(lunghezza * f); }

}  // namespace

// A file with CR LF line ends and one with LF ends give the same text; testo is left untouched
// when the file cannot be read.
bool leggiTestoGuida(const std::string& percorso, std::string& testo) {
  std::string letto;
  if (!leggiFileTesto(percorso, letto)) return false;
  testo = sostituisciTutto("\r\n", "\n", letto);
  return true;
}

FinestraHelp::FinestraHelp(FinestraTotale* finestra)
    : QWidget(finestra, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint),
      finestraPrincipale(finestra) {
  setObjectName("finestraHelp");
  setAttribute(Qt::WA_DeleteOnClose);
  // Opens at the main window's top-left corner, 800 by 600 pixels, before any control exists.
  move(finestra->frameGeometry().topLeft());
  resize(800, 600);
  setWindowTitle(piattaforma::qs(finestra->traduci("Ricevere assistenza")));
  impostaVoceDefault();
  creaControlli();
  piattaforma::mostraInPrimoPiano(this);
}

void FinestraHelp::impostaVoceDefault() {
  voceGuida.indice = 0;
  voceGuida.titolo = "Assistenza al software";
  voceGuida.file = piattaforma::unisciPercorso("help", "intro.txt");
}

void FinestraHelp::creaControlli() {
  etichettaTitolo = new QLabel(this);
  etichettaTitolo->setObjectName("etichettaTitolo");

  testoGuida = new QPlainTextEdit(this);
  testoGuida->setObjectName("testoGuida");
  testoGuida->setTabChangesFocus(true);
  testoGuida->setFont(piattaforma::carattereWindows("Arial", 16, 6, 1));

  // The entry's file is relative, so it is joined to the program folder before loading.
  caricaVoceGuida(piattaforma::unisciPercorso(finestraPrincipale->modello->cartellaProgramma, voceGuida.file));
  etichettaTitolo->setText(piattaforma::qs(voceGuida.titolo));

  pulsanteSupporto = new QPushButton(piattaforma::qs(finestraPrincipale->traduci("EXECUTION")), this);
  pulsanteSupporto->setObjectName("pulsanteSupporto");
  pulsanteSupporto->setFont(finestraPrincipale->caratteri[0]);
  connect(pulsanteSupporto, &QPushButton::clicked, this, [this] { avviaSupporto(); });

  disponi();
}

void FinestraHelp::caricaVoceGuida(const std::string& percorso) {
  if (percorso.empty()) return;
  // An unreadable file leaves a translated warning as the loaded text, and the box shows that
  // warning instead.
  if (!leggiTestoGuida(percorso, testoCaricato))
    testoCaricato = finestraPrincipale->traduci("Attenzione, questa voce della guida è inesistente o rovinata");
  // Qt's text boxes end their lines with a single line feed.
  testoGuida->setPlainText(piattaforma::qs(sostituisciTutto("\n", "\r\n", testoCaricato)));
}

std::string FinestraHelp::percorsoSupporto() const {
  return piattaforma::unisciPercorso(finestraPrincipale->modello->cartellaProgramma, "dati", "supporto_morvax.exe");
}

void FinestraHelp::avviaSupporto() {
  // Started directly, without a shell; a tool that cannot be started is
  // named in the message window.
  avviaProgrammaSegnalando(finestraPrincipale->modello, percorsoSupporto(), {});
  // The queue holds the warning queued when the tool could not be started; without this call it
  // would wait for the next command.
  if (finestraPrincipale->finestraMessaggi) finestraPrincipale->finestraMessaggi->mostraMessaggi();
}

void FinestraHelp::disponi() {
  // A layout asked for before creaControlli has built all three controls does nothing.
  if (!testoGuida || !etichettaTitolo || !pulsanteSupporto) return;
  const int larghezza = width();
  const int altezza = height();
  // The header band: the upper 0.15 of the client area.
  const int altezzaTestata = frazione(altezza, 0.15);
  testoGuida->setGeometry(0, frazione(altezza, 1 - 0.84), larghezza, frazione(altezza, 0.84));
  etichettaTitolo->setGeometry(0, frazione(altezzaTestata, 1 - 0.9), frazione(larghezza, 0.7),
                               frazione(altezzaTestata, 0.9));
  // In a window narrower than 80 pixels the button's width would be negative:
  // it is then 0.
  pulsanteSupporto->setGeometry(frazione(larghezza, 1 - 0.25), altezzaTestata / 4, std::max(0, larghezza / 4 - 20),
                                altezzaTestata / 2);
}

void FinestraHelp::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  disponi();
}
