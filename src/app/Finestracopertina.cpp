/*
 * Builds the cover page as a child of the main window's client area, inset 5 pixels at the sides
 * and bottom and 40 from the top. For example, a client of 1000×700 gives a page of 990×655 at (5,
 * 40). Four local helpers make picture labels, text labels, group boxes and buttons, each at fixed
 * coordinates and with one of the main window's six shared fonts. Each button's click calls a
 * member of FinestraTotale through a member pointer. The page itself keeps no state beyond the
 * window pointer.
 */
#include "app/Finestracopertina.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "addon/classTotale.h"
#include "app/FinestraTotale.h"
#include "platform/gui/testiQt.h"

Finestracopertina::Finestracopertina(FinestraTotale* finestra)
    : QWidget(finestra->areaClient), finestraPrincipale(finestra) {
  setObjectName("copertina");
  const QSize client = finestra->dimensioniClient();
  setGeometry(5, 40, client.width() - 10, client.height() - 45);
  // The page has the face of a window, as the pictures do.
  setAutoFillBackground(true);
  classTotale& modello = *finestra->modello;
  // Captures by reference, so it is only safe while the constructor runs; every use here is during
  // construction.
  auto testo = [&](const std::string& chiave) { return piattaforma::qs(finestra->traduci(chiave)); };

  auto immagine = [&](const char* nomeOggetto, const char* file, int x, int y, int l, int a) {
    auto* etichetta = new QLabel(this);
    etichetta->setObjectName(nomeOggetto);
    etichetta->setGeometry(x, y, l, a);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etichetta->setPixmap(finestra->caricaBitmap(file));
  };
  auto scritta = [&](const char* nomeOggetto, const QString& contenuto, int x, int y, int l, int a, int carattere) {
    auto* etichetta = new QLabel(contenuto, this);
    etichetta->setObjectName(nomeOggetto);
    etichetta->setGeometry(x, y, l, a);
    etichetta->setFont(finestra->caratteri[carattere]);
  };
  auto gruppo = [&](const char* nomeOggetto, const QString& titolo, int x, int y, int l, int a) {
    auto* g = new QGroupBox(titolo, this);
    g->setObjectName(nomeOggetto);
    g->setGeometry(x, y, l, a);
    // Group titles use font 3 and buttons font 4, so every box and button on the page matches.
    g->setFont(finestra->caratteri[3]);
  };
  // comando is a pointer to a FinestraTotale member that takes no arguments. Its result is
  // dropped, so apriHelp, which returns a FinestraHelp*, fits next to the void commands.
  auto pulsante = [&](const char* nomeOggetto, const char* chiave, int x, int y, int l, int a, auto comando) {
    auto* p = new QPushButton(testo(chiave), this);
    p->setObjectName(nomeOggetto);
    p->setGeometry(x, y, l, a);
    p->setFont(finestra->caratteri[4]);
    // The slot copies finestra and comando instead of using the helper's references, because
    // clicks arrive after the constructor has returned.
    connect(p, &QPushButton::clicked, this, [finestra, comando] { (finestra->*comando)(); });
  };

  immagine("logo", "logo.bmp", 50, 35, 100, 100);
  scritta("titolo", testo("VELTARO"), 50, 130, 400, 30, 1);
  immagine("immagine", "005.bmp", 550, 30, 400, 300);
  scritta("rigaVersione", testo("COP_VERSIONE") + " " + piattaforma::qs(modello.versioneProgramma), 265, 180, 400, 30,
          4);

  gruppo("gruppoProgramma", testo("Gestione software"), 50, 400, 400, 200);
  pulsante("pulsanteAggiornamenti", "COP_UPDATES", 100, 430, 300, 30, &FinestraTotale::mostraAggiornamenti);
  pulsante("pulsanteCrediti", "COP_CREDITS", 100, 470, 300, 30, &FinestraTotale::mostraCrediti);
  pulsante("pulsanteHelp", "COP_HELP", 100, 510, 300, 30, &FinestraTotale::apriHelp);
  pulsante("pulsanteImpostazioni", "COP_IMPOSTAZ", 100, 550, 300, 30, &FinestraTotale::apriImpostazioni);

  gruppo("gruppoCommesse", testo("COP_COMMESSE"), 550, 400, 400, 200);
  pulsante("pulsanteNuovaCommessa", "COP_CREA_N_COMM", 600, 440, 300, 40, &FinestraTotale::nuovaCommessa);
  pulsante("pulsanteApriCommessa", "COP_APR_COMM_ES", 600, 520, 300, 40, &FinestraTotale::apriCommessa);
}
