#include "platform/gui/dialoghiQt.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include "platform/gui/testiQt.h"

namespace piattaforma {

namespace {
QString filtroQt(const std::vector<FiltroFile>& filtri) {
  QStringList parti;
  // Qt reads the patterns from the brackets of the text: a name that shows
  // them already ("immagini (*.jpg)") is taken as it is.
  for (const auto& f : filtri) {
    const QString nome = qs(f.first);
    const QString modello = qs(f.second);
    parti << (nome.endsWith("(" + modello + ")") ? nome : nome + " (" + modello + ")");
  }
  return parti.join(";;");
}

// A notice beside the main window that leaves the keyboard where it is. It
// is shown without being activated and never accepts the focus, which window
// managers honour; where the platform activates it all the same (some window
// managers, Qt's offscreen platform), it hands activation back at once to the
// window that had the focus last, and with it the keys to the field they went
// to. Its OK button is clicked with the mouse.
class AvvisoSenzaFuoco : public QMessageBox {
 public:
  explicit AvvisoSenzaFuoco(QWidget* proprietario)
      : QMessageBox(proprietario), precedente_(QApplication::activeWindow()) {
    setObjectName("avvisoSenzaFuoco");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
      if (ora && ora->window() != this) precedente_ = ora->window();
    });
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && precedente_ && precedente_ != this && precedente_->isVisible())
      precedente_->activateWindow();
    return QMessageBox::event(e);
  }

 private:
  QPointer<QWidget> precedente_;
};

// Text, caption and icon of a message box.
void scriviBox(QMessageBox& box, const std::string& testo, const std::string& titolo, Icona icona) {
  box.setText(qs(testo));
  box.setWindowTitle(qs(titolo));
  switch (icona) {
    case Icona::Informazione: box.setIcon(QMessageBox::Information); break;
    case Icona::Domanda: box.setIcon(QMessageBox::Question); break;
    case Icona::Avviso: box.setIcon(QMessageBox::Warning); break;
    case Icona::Errore: box.setIcon(QMessageBox::Critical); break;
    case Icona::Nessuna: box.setIcon(QMessageBox::NoIcon); break;
  }
}
}  // namespace

Risposta DialoghiQt::messaggio(const std::string& testo, const std::string& titolo, Pulsanti pulsanti,
                               Icona icona) {
  QMessageBox box(proprietario_.data());
  box.setWindowModality(Qt::ApplicationModal);
  scriviBox(box, testo, titolo, icona);
  switch (pulsanti) {
    case Pulsanti::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Pulsanti::SiNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Pulsanti::SiNoAnnulla:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    case QMessageBox::Ok: return Risposta::Ok;
    // Closed without a button: a notice counts as read, a Yes/No question as
    // No, a question with Cancel as Cancel.
    default:
      if (pulsanti == Pulsanti::Ok) return Risposta::Ok;
      return pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Annulla;
  }
}

void DialoghiQt::avvisoSenzaFuoco(const std::string& testo, const std::string& titolo, Icona icona) {
  // Not modal: it blocks nothing, and lives until its OK button (or the
  // window's close box) closes it. The keys the user is typing stay in their
  // field, so a space or an Enter meant for it cannot close the notice
  // unread.
  auto* box = new AvvisoSenzaFuoco(proprietario_.data());
  scriviBox(*box, testo, titolo, icona);
  box->setStandardButtons(QMessageBox::Ok);
  box->show();
}

std::string DialoghiQt::apriFile(const std::vector<FiltroFile>& filtri, const std::string& cartella) {
  return percorsoDaQt(
      QFileDialog::getOpenFileName(proprietario_.data(), QString(), percorsoQt(cartella), filtroQt(filtri)));
}

std::string DialoghiQt::salvaFile(const std::vector<FiltroFile>& filtri, const std::string& cartella,
                                  const std::string& estensionePredefinita) {
  QFileDialog d(proprietario_.data(), QString(), percorsoQt(cartella), filtroQt(filtri));
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  // An existing file is the caller's question, asked once on the final path.
  d.setOption(QFileDialog::DontConfirmOverwrite);
  if (!estensionePredefinita.empty()) d.setDefaultSuffix(qs(estensionePredefinita));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::string();
  return percorsoDaQt(d.selectedFiles().first());
}

std::string DialoghiQt::scegliCartella(const std::string& cartella) {
  return percorsoDaQt(QFileDialog::getExistingDirectory(nullptr, QString(), percorsoQt(cartella)));
}

}  // namespace piattaforma
