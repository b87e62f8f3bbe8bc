#pragma once
// Handlers that run when a control loses the keyboard focus: the fields of the
// program store their text then, and only then (Enter stores nothing). The
// focus leaving for a pop-up menu or for another window (a message box, a
// dialog) is not a loss: the control gets the focus back afterwards, and its
// text is stored when the user really leaves it. A field filled through
// mostraNelCampo that the user leaves still showing that text was only
// visited: its handler does not run, and the value read stays as it was read.
// After each run of its handler, the text the field shows for the value now
// held is the one it counts as shown: the text the handler filled it with
// (a refusal puts back the value held, a value stored is shown as held), or,
// when the handler left it as it was, the text it took.
#include <QMimeData>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLineEdit;
class QMimeData;
class QTextEdit;
class QWidget;

namespace piattaforma {

// The text of pasted or dropped data as plain text with righeVere; null when
// it has no line break to change.
std::unique_ptr<QMimeData> datiConRigheVere(const QMimeData* dati);

class PerditaFuoco : public QObject {
  Q_OBJECT

 public:
  // Runs azione each time the control loses the focus, unless it still shows
  // the text mostraNelCampo gave it. The watcher is a child of the control
  // and goes with it.
  static PerditaFuoco* collega(QWidget* controllo, std::function<void()> azione);
  // Silences every watcher on the panel and its controls: a panel about to be
  // destroyed runs no handler, whatever happens to the focus meanwhile.
  static void spegniIn(QWidget* pannello);
  // The field of the area that holds the keyboard in the area's window, active
  // or not, stores a changed text now, as if it were left. A command that
  // rebuilds or reads what the fields edit runs this first, whatever took the
  // keys meanwhile (another window, a pop-up).
  static void memorizzaCampoIn(QWidget* area);
  // While a handler runs because a mouse press took the focus from its
  // field: the field's window; otherwise null. The press has not reached
  // its control yet: Qt gives the focus before it delivers the press.
  static QWidget* finestraLasciataDaUnClic();
  // The field whose handler is running refused the text it was left with
  // and shows the value held again: once the handler is over and the event
  // that ran it is done, the keys come back to the field, its text
  // selected, so that what the user types next replaces it there, however
  // the user left it (Tab, a click elsewhere, a command that stores the
  // field). A field no longer shown by then (its page hidden, its panel
  // rebuilt for another window/door) gets nothing. Outside a handler it
  // does nothing.
  static void riportaITastiAlCampo();

 protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  PerditaFuoco(QWidget* controllo, std::function<void()> azione);
  // Runs the handler, then takes what the field shows as the text shown;
  // dalClic tells whether a mouse press took the focus.
  void esegui(QWidget* controllo, bool dalClic = false);
  std::function<void()> azione_;
  bool acceso_ = true;
};

// The text of a text field (single-line, rich or plain multi-line) as the
// user typed it, each line break as "\n". A no-break space stays one: the
// boxes' own plain text gives it as a space.
QString testoScritto(const QWidget* campo);
// Puts a text into a text field, as the field gives it back through
// testoScritto; a multi-line box gets its line breaks as righeVere gives
// them, so that it shows each as one.
void scriviNelCampo(QWidget* campo, const QString& testo);

// The text as one line: the line breaks at its ends ("\r\n" as one, a
// vertical tab, a form feed, a line or paragraph separator) left out, each
// other one a space. Given a cursor, it stays where it was among the letters.
QString inUnaRiga(const QString& testo, int* cursore = nullptr);
// A text pasted or dropped into a single-line field, as the field takes it:
// one line (inUnaRiga), its tabs at the ends left out as well (a spreadsheet
// row whose last cell is empty ends in "\t\r\n"). A tab inside stays.
QString rigaIncollata(const QString& testo);

// A single-line field whose text is stored takes a text pasted or dropped
// into it (the keys, its context menu, the middle button, a drop) as
// rigaIncollata gives it, at once, so the line it shows is the text it holds;
// the paste is one step of the field's undo, as any paste is. A line break
// that reaches it otherwise (a value shown, a text typed) becomes a space at
// once, and its tabs stay: a value read is shown as read.
void unaRiga(QLineEdit* campo);

// The text with each line break that a multi-line box would show as nothing
// (a vertical tab, a form feed, U+0085) as a line feed.
QString righeVere(const QString& testo);

// A multi-line box whose text is stored: a text pasted or dropped into it
// (by any way) comes in with its line breaks as righeVere gives them, so the
// lines it shows are the lines it holds.
template <class Casella>
class CasellaPiuRighe : public Casella {
 public:
  using Casella::Casella;

 protected:
  void insertFromMimeData(const QMimeData* dati) override {
    const std::unique_ptr<QMimeData> righe = datiConRigheVere(dati);
    Casella::insertFromMimeData(righe ? righe.get() : dati);
  }
};

// Fills a field with a text and remembers it, for the field's focus-lost
// handler (above). A field filled otherwise runs its handler at every loss.
void mostraNelCampo(QLineEdit* campo, const QString& testo);
// A multi-line box gets the text's line breaks as righeVere gives them.
void mostraNelCampo(QTextEdit* campo, const QString& testo);

// Turns a control off. When it has the keyboard (the user has just used it,
// and using it turned it off), the keys go first to the control given, and
// without selecting a text: left to itself, Qt would hand them on to the next
// control in the tab chain, a field perhaps, with its whole text selected for
// the next key to overwrite.
void spegniPassandoIlFuoco(QWidget* controllo, QWidget* successore);

// Runs comando, which may take the control out with the panel that holds
// it. When the control held the keys, they wait on attesa (a widget that
// stays) meanwhile, so that Qt hands them to no other control, and then go
// to the control erede gives (the one that took its place, or the control
// itself), as a focus the program hands over: the keys stay where the user
// works.
void conIlFuocoSu(QWidget* controllo, QWidget* attesa, const std::function<void()>& comando,
                  const std::function<QWidget*()>& erede);

// A panel taken out of its parent and destroyed once the running event is
// over, so a rebuild may run inside a signal of one of the panel's controls.
// Its handlers are silenced first; the pointer is set to null.
template <typename T>
void chiudiPannello(T*& pannello);
void chiudiPannelloWidget(QWidget* pannello);

template <typename T>
void chiudiPannello(T*& pannello) {
  chiudiPannelloWidget(pannello);
  pannello = nullptr;
}

}  // namespace piattaforma
