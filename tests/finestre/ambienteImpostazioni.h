#pragma once
// What the settings-window tests share: the main window with the settings
// window opened from its menu, modules named as the program asks for them,
// and reading the settings file back.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <string>

#include "addon/moduloAggiuntivo.h"
#include "common/xmlFile.h"
#include "finestre/ambienteFinestre.h"
#include "settings_ui/Finestraimpostazioni.h"

// A module with a code name and nothing else.
class moduloSoloNome : public moduloAggiuntivo {
 public:
  moduloSoloNome(classTotale* t, const std::string& n) : moduloAggiuntivo(t) { nome = n; }
};

struct ImpostazioniProva : FinestraProva<> {
  // A loaded module of that code name, with its (empty) settings list.
  void aggiungiModulo(const std::string& nome) {
    modello().moduliAggiuntivi.push_back(new moduloSoloNome(&modello(), nome));
    modello().campiModuli.emplace_back();
  }

  // The settings window as the menu item "HELP_IMP" opens it.
  Finestraimpostazioni* apri() {
    finestra->findChild<QAction*>("voceMenu1")->trigger();
    return finestra->finestraImpostazioni;
  }

  // Runs the deletion of a closed window.
  static void eliminaChiuse() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The value of a setting in impostazioni.itsl; "-" when the file has none.
  std::string valoreNelFile(const std::string& chiave) {
    elementoXml radice = apriFileXml(m->dati("impostazioni.itsl"), "Impostazioni");
    for (elementoXml e : radice.figli("impostazione"))
      if (e.attributo("nome") == chiave) return e.testo(0);
    return "-";
  }

  // The texts of the message boxes asked so far.
  std::vector<std::string> testiDomande() const {
    std::vector<std::string> testi;
    for (const auto& d : dialoghi.domande) testi.push_back(d.testo);
    return testi;
  }
};
