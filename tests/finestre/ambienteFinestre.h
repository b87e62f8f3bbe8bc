#pragma once
// What the window tests share: one Qt application for the whole test run, a
// model on temporary folders whose program folder holds the shipped trees of
// data/, and the main window built on it as start-up builds it.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "addon/classTotale.h"
#include "app/FinestraGestoreMessaggi.h"
#include "app/FinestraTotale.h"
#include "support/dialoghiScriptati.h"
#include "support/modelloProva.h"

// The application lives until the process ends.
inline QApplication& applicazioneQt() {
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nome[] = "test_finestre";
    static char* argv[] = {nome, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Closes every dialog still open. A timer that answers a dialog from inside
// its nested loop ends with it, so that a check failing in the timer fails
// the test instead of leaving the dialog open and the test hanging; what the
// timer saw is checked once the dialog has returned.
inline void chiudiDialoghiAperti() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
}

// The source tree's data/ folder: the program folder's shipped files.
inline std::string cartellaDatiSorgente() { return std::string(VELTARO_TEST_DATA) + "/../../data"; }

// Lays out a program folder as it is installed: the shipped trees and the
// sample fixture-type plug-ins, which the shipped fixture types use.
inline void installaProgramma(const std::string& programma) {
  namespace fs = std::filesystem;
  fs::copy(cartellaDatiSorgente(), programma, fs::copy_options::recursive);
  fs::create_directories(programma + "/dll/tipiInfissi");
  fs::copy(std::string(VELTARO_PROGRAM_DIR) + "/dll/tipiInfissi", programma + "/dll/tipiInfissi",
           fs::copy_options::recursive);
}

// A program folder with the shipped trees and a data root of its own.
inline std::unique_ptr<ModelloProva> modelloConDatiSpediti() {
  return std::make_unique<ModelloProva>([](ModelloProva& p) { installaProgramma(p.programma); });
}

// The same with the supplier order module of the build in
// dll/moduliAggiuntivi, as a fresh install has it.
inline std::unique_ptr<ModelloProva> modelloConZendrel() {
  return std::make_unique<ModelloProva>([](ModelloProva& p) {
    installaProgramma(p.programma);
    const std::string cartella = p.programma + "/dll/moduliAggiuntivi";
    std::filesystem::create_directories(cartella);
    std::filesystem::copy_file(std::string(VELTARO_PROGRAM_DIR) + "/dll/moduliAggiuntivi/Zendrel.so",
                               cartella + "/Zendrel.so");
  });
}

// The model started and the main window built as the program entry builds
// it, with the scripted dialogs in place. T is FinestraTotale or a test
// derivation of it.
template <typename T = FinestraTotale>
struct FinestraProva {
  std::unique_ptr<ModelloProva> m = (applicazioneQt(), modelloConDatiSpediti());
  DialoghiScriptati dialoghi;
  T* finestra = nullptr;
  // What start-up showed, kept apart from what the test asks.
  std::vector<DialoghiScriptati::Domanda> domandeAvvio;

  FinestraProva() { avvia(); }
  // On a model laid out otherwise (a program folder with more libraries).
  explicit FinestraProva(std::unique_ptr<ModelloProva> modello) : m((applicazioneQt(), std::move(modello))) {
    avvia();
  }
  ~FinestraProva() { delete finestra; }

  classTotale& modello() { return *m->modello; }
  std::string tr(const std::string& chiave) { return m->modello->traduci(chiave); }

 private:
  void avvia() {
    m->modello->inizializza("");
    finestra = new T(m->modello);
    finestra->creaFinestre();
    finestra->finestraMessaggi->mostraMessaggi();
    finestra->mostraSchede();
    finestra->creaMenu();
    QCoreApplication::processEvents();
    domandeAvvio = dialoghi.domande;
    dialoghi.domande.clear();
  }
};
