#pragma once
// Answering the program's real Qt dialogs in a test. A modal dialog runs its
// own event loop, so it is answered from a timer, which runs inside that
// loop. Nothing here waits for a dialog to reach a state it may never reach:
// every modal dialog that is still open a few seconds after it came up, or
// after it was answered, fails the test by name and is closed, so that the
// dialog's loop ends and the test goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/dialoghiQt.h"
#include "platform/gui/testiQt.h"
#include "support/dialoghiScriptati.h"

// The program's Qt dialogs in place of the scripted ones for the life of the
// object, owned by the test's main window.
struct DialoghiQtInstallati {
  piattaforma::DialoghiQt qt;
  DialoghiScriptati* scriptati;
  template <typename Prova>
  explicit DialoghiQtInstallati(Prova& t) : scriptati(&t.dialoghi) {
    qt.impostaProprietario(t.finestra);
    piattaforma::impostaDialoghi(&qt);
  }
  ~DialoghiQtInstallati() { piattaforma::impostaDialoghi(scriptati); }
};

// Answers the modal dialogs that come up, one action each in order, and
// records the window that owns each and its class.
class RispostaAiDialoghi {
 public:
  using Azione = std::function<void(QWidget*)>;

  // How long a modal dialog may stay open before it counts as stuck.
  static constexpr qint64 kLimiteMs = 10000;

  explicit RispostaAiDialoghi(std::vector<Azione> azioni) : azioni_(std::move(azioni)) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { guarda(); });
    timer_.start();
  }
  ~RispostaAiDialoghi() {
    timer_.stop();
    // A dialog left open would block the next test; nothing is left behind.
    for (auto& a : aperti_)
      if (a.dialogo && a.dialogo->isVisible()) chiudiBloccato(a, "at the end of the test");
  }
  RispostaAiDialoghi(const RispostaAiDialoghi&) = delete;
  RispostaAiDialoghi& operator=(const RispostaAiDialoghi&) = delete;

  std::vector<QPointer<QWidget>> proprietari;
  std::vector<std::string> classi;

 private:
  struct Aperto {
    QPointer<QDialog> dialogo;
    QElapsedTimer da;  // since it came up, then since it was answered
    bool risposto = false;
    bool chiuso = false;
  };

  static std::string nome(const QDialog* d) {
    return std::string(d->metaObject()->className()) + " \"" + piattaforma::cp(d->windowTitle()) + "\"";
  }

  void chiudiBloccato(Aperto& a, const char* quando) {
    a.chiuso = true;
    ADD_FAILURE() << "the dialog " << nome(a.dialogo) << (a.risposto ? ", answered," : ", never answered,")
                  << " is still open " << quando << ": closed";
    a.dialogo->reject();
  }

  Aperto& traccia(QDialog* d) {
    for (auto& a : aperti_)
      if (a.dialogo == d) return a;
    aperti_.push_back({d, {}, false, false});
    aperti_.back().da.start();
    return aperti_.back();
  }

  void guarda() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (!d || !d->isVisible() || d->windowModality() == Qt::NonModal) continue;
      Aperto& a = traccia(d);
      if (a.chiuso) continue;
      if (!a.risposto && d == QApplication::activeModalWidget() && proprietari.size() < azioni_.size()) {
        a.risposto = true;
        a.da.restart();
        proprietari.emplace_back(d->parentWidget() ? d->parentWidget()->window() : nullptr);
        classi.emplace_back(d->metaObject()->className());
        azioni_[proprietari.size() - 1](d);
        return;  // the action may have closed or opened dialogs
      }
      if (a.da.elapsed() > kLimiteMs) chiudiBloccato(a, "after 10 s");
    }
  }

  std::vector<Azione> azioni_;
  std::vector<Aperto> aperti_;
  QTimer timer_;
};

// Closes a dialog as its close box does.
inline void chiudiDialogo(QWidget* dialogo) { dialogo->close(); }

// Chooses a file in Qt's file dialog as a user who types its name does: the
// name field gets the keys and the name, then the dialog is accepted. It
// does not depend on which control had the keys before (QFileDialog's
// selectFile leaves the name field alone while it has them, so a dialog
// answered that way stays open on some machines).
inline void scegliNelDialogoFile(QWidget* dialogo, const std::string& percorso) {
  auto* fd = qobject_cast<QFileDialog*>(dialogo);
  if (!fd) {
    ADD_FAILURE() << "not a file dialog: " << dialogo->metaObject()->className();
    dialogo->close();
    return;
  }
  auto* campo = fd->findChild<QLineEdit*>("fileNameEdit");
  if (!campo) {
    ADD_FAILURE() << "the file dialog has no name field";
    fd->reject();
    return;
  }
  campo->setFocus();
  campo->setText(piattaforma::percorsoQt(percorso));
  static_cast<QDialog*>(fd)->accept();
}
