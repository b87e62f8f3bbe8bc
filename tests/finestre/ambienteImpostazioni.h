#pragma once
// What the settings-window tests share: the main window with the settings
// window opened from its menu, modules named as the program asks for them,
// and reading the settings file back.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <filesystem>
#include <map>
#include <string>

#include "addon/moduloAggiuntivo.h"
#include "common/xmlFile.h"
#include "finestre/ambienteFinestre.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "nodes/classAnagraficaNodi.h"
#include "settings_ui/Finestraimpostazioni.h"

// A module with a code name and nothing else.
class moduloSoloNome : public moduloAggiuntivo {
 public:
  moduloSoloNome(classTotale* t, const std::string& n) : moduloAggiuntivo(t) { nome = n; }
};

struct ImpostazioniProva : FinestraProva<> {
  using FinestraProva<>::FinestraProva;

  // A loaded module of that code name, with its (empty) settings list.
  void aggiungiModulo(const std::string& nome) {
    modello().moduliAggiuntivi.push_back(new moduloSoloNome(&modello(), nome));
    modello().campiModuli.emplace_back();
  }

  // The test modules of the named libraries loaded as start-up loads modules:
  // the libraries in the program folder's dll/moduliAggiuntivi, each module's
  // fields sized and read from its settings file. The master-data lists are
  // the given ones (in place of the shipped list), node lists and
  // fixture-type lists under the same names, as the node families register
  // them; per-list fields get one row per list from their default.
  void caricaModuli(const std::vector<std::string>& librerie, const std::vector<std::string>& liste) {
    const std::string cartella = m->programma + "/dll/moduliAggiuntivi";
    std::filesystem::create_directories(cartella);
    for (const std::string& l : librerie)
      std::filesystem::copy_file(std::string(VELTARO_BINARY_DIR) + "/librerieProva/" + l + ".so",
                                 cartella + "/" + l + ".so", std::filesystem::copy_options::overwrite_existing);
    classTotale& t = modello();
    if (!t.anagraficaInfissi) t.anagraficaInfissi = new classAnagraficaInfissi(&t);
    t.anagraficaInfissi->descrittori.clear();
    if (!t.anagraficaNodi) t.anagraficaNodi = new classAnagraficaNodi(&t);
    t.anagraficaNodi->famiglie.clear();
    for (const std::string& nome : liste) {
      classDescrittoreLista d;
      d.nome = nome;
      t.anagraficaInfissi->descrittori.push_back(d);
      t.anagraficaNodi->famiglie.push_back(d);
    }
    const size_t primo = t.moduliAggiuntivi.size();
    t.caricaModuliAggiuntivi();
    for (size_t i = primo; i < t.moduliAggiuntivi.size(); ++i) {
      t.campiModuli.push_back(t.moduliAggiuntivi[i]->getCampi0());
      t.caricaImpostazioniModulo(static_cast<int>(i));
      for (CampoAnagrafica& c : t.campiModuli[i])
        if (c.ambito != 0)
          while (c.valori.size() < liste.size()) c.valori.push_back(c.valoriDefault);
    }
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

  // A working copy of the data folder under this process's name for it.
  std::string copia(const std::string& nome) const {
    return m->dati(Finestraimpostazioni::nomeCopiaDiLavoro(nome));
  }

  // The texts of the message boxes asked so far.
  std::vector<std::string> testiDomande() const {
    std::vector<std::string> testi;
    for (const auto& d : dialoghi.domande) testi.push_back(d.testo);
    return testi;
  }
};

// The settings window opened, with Zendrel's page, and active.
struct ImpostazioniConZendrel : ImpostazioniProva {
  Finestraimpostazioni* w = nullptr;
  ImpostazioniConZendrel() : ImpostazioniProva(modelloConZendrel()) {
    w = apri();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  // Every setting of impostazioni.itsl by its name.
  std::map<std::string, std::string> nelFile() const {
    std::map<std::string, std::string> v;
    elementoXml radice = apriFileXml(m->dati("impostazioni.itsl"), "Impostazioni");
    for (elementoXml e : radice.figli("impostazione")) v[e.attributo("nome")] = e.testo(0);
    return v;
  }
};
