#include "platform/gui/dialoghiQt.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <algorithm>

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

const char* const kLiberoDaiMessaggi = "liberoDaiMessaggi";

// The area, on screen, of the controls of the window marked with
// lasciaLiberoDaiMessaggi that are in view: one rectangle around them all,
// none when there is none. Only the window a box belongs to counts: the
// controls of a window behind it are not the next to be used.
QList<QRect> zoneLibere(const QWidget* finestra) {
  QRect zona;
  if (finestra)
    for (QWidget* w : finestra->findChildren<QWidget*>())
      if (w->isVisible() && w->property(kLiberoDaiMessaggi).toBool())
        zona = zona.united(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
  return zona.isNull() ? QList<QRect>() : QList<QRect>{zona};
}

// The places beside a rectangle for a frame of that size, 8 pixels off it:
// below, above, at its right, at its left.
QList<QPoint> postiAccanto(const QSize& cornice, const QRect& r) {
  constexpr int distacco = 8;
  return {{r.left(), r.bottom() + 1 + distacco},
          {r.left(), r.top() - distacco - cornice.height()},
          {r.right() + 1 + distacco, r.top()},
          {r.left() - distacco - cornice.width(), r.top()}};
}

// Where a frame of that size goes: the first of the places, each kept inside
// the screen, that covers none of the rectangles to keep clear; when every
// place covers some, the one that covers least of them.
QPoint primoPostoLibero(const QSize& cornice, const QList<QPoint>& posti, const QList<QRect>& daLasciare,
                        const QRect& schermo) {
  auto nelloSchermo = [&](QPoint p) {
    p.setX(std::max(schermo.left(), std::min(p.x(), schermo.right() + 1 - cornice.width())));
    p.setY(std::max(schermo.top(), std::min(p.y(), schermo.bottom() + 1 - cornice.height())));
    return p;
  };
  auto coperto = [&](QPoint p) {
    long long area = 0;
    for (const QRect& r : daLasciare) {
      const QRect c = QRect(p, cornice).intersected(r);
      if (!c.isEmpty()) area += static_cast<long long>(c.width()) * c.height();
    }
    return area;
  };
  QPoint migliore = nelloSchermo(posti.value(0));
  for (const QPoint& posto : posti) {
    const QPoint p = nelloSchermo(posto);
    if (coperto(p) == 0) return p;
    if (coperto(p) < coperto(migliore)) migliore = p;
  }
  return migliore;
}

// The margins of a window's frame around its client area.
QMargins marginiCornice(const QWidget* w) {
  const QRect interno = w->geometry();
  const QRect esterno = w->frameGeometry();
  return QMargins(interno.left() - esterno.left(), interno.top() - esterno.top(), esterno.right() - interno.right(),
                  esterno.bottom() - interno.bottom());
}

// Moves a box shown at its own place off the area its window keeps clear of
// messages, when it covers it: to the first free place beside it (below,
// above, at its right, at its left). The place is given as the client
// area's, which every platform takes as it is; a frame not known yet is
// taken to be as wide as the frame of that window.
void fuoriDalleZoneLibere(QWidget* box, const QWidget* finestra) {
  const QList<QRect> zone = zoneLibere(finestra);
  QMargins cornice = marginiCornice(box);
  if (cornice.isNull() && finestra) cornice = marginiCornice(finestra);
  const QRect esterno = box->geometry().marginsAdded(cornice);
  if (std::none_of(zone.begin(), zone.end(), [&esterno](const QRect& z) { return z.intersects(esterno); })) return;
  QList<QPoint> posti;
  for (const QRect& z : zone) posti << postiAccanto(esterno.size(), z);
  const QRect posto(primoPostoLibero(esterno.size(), posti, zone, box->screen()->availableGeometry()), esterno.size());
  box->setGeometry(posto.marginsRemoved(cornice));
}

// A message box that keeps clear of the areas marked as in use.
class BoxMessaggio : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* e) override {
    // The box takes its size and its place over its owner here.
    QMessageBox::showEvent(e);
    fuoriDalleZoneLibere(this, parentWidget() ? parentWidget()->window() : nullptr);
  }
};

// A notice that comes while the user may be typing (an opener that failed a
// while after the click). It appears beside the control that has the
// keyboard, without taking the keys: it is shown without being activated,
// and where the platform activates it all the same as it shows it (some
// window managers, Qt's offscreen platform), it hands activation back at
// once to the window that had it, and with it the keys to their field. An
// activation that comes later is the user's own (a click on the notice, the
// window manager's window switcher): the notice keeps it, its OK button has
// the focus, and Enter, Space or Esc close it; closed, it gives the keys
// back to the window the user came from. While it is open, further notices
// of the same kind are added to it, each told once, so every one is in view
// and one OK closes them all. It belongs to the window in front when it
// comes (the settings window over the main window, say), so that it never
// lies behind it; when that window closes first, the notice passes to the
// main window and stays in view.
class AvvisoSenzaFuoco : public QMessageBox {
 public:
  AvvisoSenzaFuoco(QWidget* proprietario, QWidget* principale)
      : QMessageBox(proprietario), precedente_(QApplication::activeWindow()), principale_(principale) {
    if (proprietario && proprietario != principale) proprietario->installEventFilter(this);
    setObjectName("avvisoSenzaFuoco");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
      if (ora && ora->window() != this) precedente_ = ora->window();
    });
  }

  // The notice of that caption and icon still on screen, if any.
  static AvvisoSenzaFuoco* aperto(const QString& titolo, Icon icona) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* a = dynamic_cast<AvvisoSenzaFuoco*>(w); a && a->isVisible() && a->windowTitle() == titolo &&
                                                        a->icon() == icona)
        return a;
    return nullptr;
  }

  // Adds a notice, unless this one tells it already, and moves the grown
  // notice off the control being typed into. A notice is a sentence on its
  // first line and what it names on the lines below (a file): notices of one
  // sentence make one paragraph, the sentence said once and each name under
  // it.
  void aggiungi(const QString& avviso) {
    const qsizetype finePrimaRiga = avviso.indexOf('\n');
    const QString frase = avviso.left(finePrimaRiga);
    qsizetype i = 0;
    while (i < paragrafi_.size() && paragrafi_[i].frase != frase) ++i;
    if (i == paragrafi_.size()) paragrafi_.append(Paragrafo{frase, {}});
    if (finePrimaRiga >= 0)
      for (const QString& nome : avviso.mid(finePrimaRiga + 1).split('\n'))
        if (!paragrafi_[i].nomi.contains(nome)) paragrafi_[i].nomi << nome;
    QStringList testi;
    for (const Paragrafo& p : paragrafi_) testi << (QStringList(p.frase) + p.nomi).join('\n');
    const QString testo = testi.join("\n\n");
    if (testo == text()) return;
    setText(testo);
    if (isVisible()) colloca();
  }

 protected:
  // The window it belongs to goes while it is open: it passes to the main
  // window, still in view and still not taking the keys.
  bool eventFilter(QObject* oggetto, QEvent* e) override {
    if (oggetto == parentWidget() && e->type() == QEvent::Hide && principale_ && principale_->isVisible() &&
        isVisible()) {
      oggetto->removeEventFilter(this);
      setParent(principale_, windowFlags());
      show();
    }
    return QMessageBox::eventFilter(oggetto, e);
  }

  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && inComparsa() && precedente_ && precedente_ != this &&
        precedente_->isVisible())
      precedente_->activateWindow();
    return QMessageBox::event(e);
  }

  void paintEvent(QPaintEvent* e) override {
    if (!property("inComparsa").isValid()) {
      // The moment after the first drawing ends when the event loop gets to
      // it, never sooner: a busy machine only makes it longer. It is a
      // property, so that it can be seen from outside; none before the first
      // drawing.
      setProperty("inComparsa", true);
      QTimer::singleShot(comparsaMs, this, [this] { setProperty("inComparsa", false); });
    }
    QMessageBox::paintEvent(e);
  }

  void showEvent(QShowEvent* e) override {
    // The box takes its size here, and a dialog its place over its owner.
    QMessageBox::showEvent(e);
    colloca();
    // Shown without activation, a dialog gives its default button no focus.
    if (QPushButton* ok = defaultButton()) ok->setFocus();
  }

  void setVisible(bool visibile) override {
    // Closed while it has the keys, it gives them back to the window the
    // user came from. A hidden window is no longer the active one: asked
    // before hiding it.
    const bool attivo = !visibile && isActiveWindow();
    QMessageBox::setVisible(visibile);
    if (attivo && precedente_ && precedente_ != this && precedente_->isVisible()) precedente_->activateWindow();
  }

 private:
  // An activation that comes with the showing: before the notice is first
  // drawn, or in the moment after (a window manager that activates it on
  // mapping it). No user reads it and moves to it that fast.
  static constexpr int comparsaMs = 500;
  bool inComparsa() const {
    const QVariant comparsa = property("inComparsa");
    return !comparsa.isValid() || comparsa.toBool();
  }

  // Beside the control that has the keyboard, so that it covers nothing
  // being typed, nor the area its window keeps clear of messages (the
  // document buttons the user clicks one after the other): below the
  // control, above it, at its right or at its left, else beside that area,
  // the first place that covers neither. Before the first showing the
  // window manager's frame is not known yet: it is taken to be as wide as the
  // frame of the window being typed into. The place is given as the client
  // area's, which every platform takes as it is.
  void colloca() {
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || fuoco->window() == this) return;
    QMargins cornice = marginiCornice(this);
    if (cornice.isNull()) cornice = marginiCornice(fuoco->window());
    const QRect controllo(fuoco->mapToGlobal(QPoint(0, 0)), fuoco->size());
    const QSize esterno = size().grownBy(cornice);
    QList<QRect> daLasciare = zoneLibere(parentWidget() ? parentWidget()->window() : fuoco->window());
    QList<QPoint> posti = postiAccanto(esterno, controllo);
    for (const QRect& z : daLasciare) posti << postiAccanto(esterno, z);
    daLasciare.prepend(controllo);
    const QRect posto(primoPostoLibero(esterno, posti, daLasciare, fuoco->screen()->availableGeometry()), esterno);
    setGeometry(posto.marginsRemoved(cornice));
  }

  struct Paragrafo {
    QString frase;
    QStringList nomi;
  };

  QPointer<QWidget> precedente_;
  QPointer<QWidget> principale_;
  QList<Paragrafo> paragrafi_;
};

QMessageBox::Icon iconaQt(Icona icona) {
  switch (icona) {
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Domanda: return QMessageBox::Question;
    case Icona::Avviso: return QMessageBox::Warning;
    case Icona::Errore: return QMessageBox::Critical;
    case Icona::Nessuna: break;
  }
  return QMessageBox::NoIcon;
}

// Text, caption and icon of a message box.
void scriviBox(QMessageBox& box, const std::string& testo, const std::string& titolo, Icona icona) {
  box.setText(qs(testo));
  box.setWindowTitle(qs(titolo));
  box.setIcon(iconaQt(icona));
}

// While a dialog is open, its owner is blocked and may lose the activation
// to whatever window the platform picks; closed, the dialog hands the
// activation back to its owner, and with it the keys to the control that had
// them there.
class RitornoAlProprietario {
 public:
  explicit RitornoAlProprietario(QWidget* proprietario) : proprietario_(proprietario) {}
  ~RitornoAlProprietario() {
    if (!proprietario_ || !proprietario_->isVisible() || QApplication::activeWindow() == proprietario_) return;
    // Asked of the platform, which gets to it later; and made Qt's at once,
    // so that a further question of the same command has the same owner.
    proprietario_->activateWindow();
    QApplication::setActiveWindow(proprietario_);
  }
  QWidget* get() const { return proprietario_.data(); }

 private:
  QPointer<QWidget> proprietario_;
};
}  // namespace

void lasciaLiberoDaiMessaggi(QWidget* w) {
  if (w) w->setProperty(kLiberoDaiMessaggi, true);
}

QWidget* DialoghiQt::proprietarioDelComando() const {
  // A command runs in the window the user is working in, which is the active
  // one; a notice the user has moved to runs none.
  QWidget* attiva = QApplication::activeWindow();
  if (attiva && attiva->isVisible() && !dynamic_cast<AvvisoSenzaFuoco*>(attiva)) return attiva;
  return proprietario_.data();
}

Risposta DialoghiQt::messaggio(const std::string& testo, const std::string& titolo, Pulsanti pulsanti,
                               Icona icona) {
  RitornoAlProprietario proprietario(proprietarioDelComando());
  BoxMessaggio box(proprietario.get());
  box.setWindowModality(Qt::ApplicationModal);
  scriviBox(box, testo, titolo, icona);
  switch (pulsanti) {
    case Pulsanti::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Pulsanti::SiNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Pulsanti::SiNoAnnulla:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case Pulsanti::SiNoPredefinitoNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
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
      return pulsanti == Pulsanti::SiNoAnnulla ? Risposta::Annulla : Risposta::No;
  }
}

void DialoghiQt::avvisoSenzaFuoco(const std::string& testo, const std::string& titolo, Icona icona) {
  // Not modal: it blocks nothing, and lives until the user closes it. A
  // notice of the same caption and icon still open takes the text instead.
  if (AvvisoSenzaFuoco* aperto = AvvisoSenzaFuoco::aperto(qs(titolo), iconaQt(icona))) {
    aperto->aggiungi(qs(testo));
    return;
  }
  auto* box = new AvvisoSenzaFuoco(proprietarioDelComando(), proprietario_.data());
  scriviBox(*box, std::string(), titolo, icona);
  box->aggiungi(qs(testo));
  box->setStandardButtons(QMessageBox::Ok);
  box->setDefaultButton(QMessageBox::Ok);
  box->show();
}

std::string DialoghiQt::apriFile(const std::vector<FiltroFile>& filtri, const std::string& cartella) {
  RitornoAlProprietario proprietario(proprietarioDelComando());
  return percorsoScelto(
      QFileDialog::getOpenFileName(proprietario.get(), QString(), percorsoQt(cartella), filtroQt(filtri)).toStdString());
}

std::string DialoghiQt::salvaFile(const std::vector<FiltroFile>& filtri, const std::string& cartella,
                                  const std::string& estensionePredefinita) {
  RitornoAlProprietario proprietario(proprietarioDelComando());
  QFileDialog d(proprietario.get(), QString(), percorsoQt(cartella), filtroQt(filtri));
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  // An existing file is the caller's question, asked once on the final path.
  d.setOption(QFileDialog::DontConfirmOverwrite);
  if (!estensionePredefinita.empty()) d.setDefaultSuffix(qs(estensionePredefinita));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::string();
  return percorsoScelto(d.selectedFiles().first().toStdString());
}

std::string DialoghiQt::scegliCartella(const std::string& cartella) {
  RitornoAlProprietario proprietario(proprietarioDelComando());
  return percorsoScelto(
      QFileDialog::getExistingDirectory(proprietario.get(), QString(), percorsoQt(cartella)).toStdString());
}

}  // namespace piattaforma
