#include "platform/gui/dialoghiQt.h"

#include <QFileDialog>
#include <QMessageBox>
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
}  // namespace

Risposta DialoghiQt::messaggio(const std::string& testo, const std::string& titolo, Pulsanti pulsanti,
                               Icona icona) {
  QMessageBox box(proprietario_.data());
  box.setWindowModality(Qt::ApplicationModal);
  box.setText(qs(testo));
  box.setWindowTitle(qs(titolo));
  switch (icona) {
    case Icona::Informazione: box.setIcon(QMessageBox::Information); break;
    case Icona::Domanda: box.setIcon(QMessageBox::Question); break;
    case Icona::Avviso: box.setIcon(QMessageBox::Warning); break;
    case Icona::Errore: box.setIcon(QMessageBox::Critical); break;
    case Icona::Nessuna: box.setIcon(QMessageBox::NoIcon); break;
  }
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
