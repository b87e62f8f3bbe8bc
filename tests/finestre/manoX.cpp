#include "finestre/manoX.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "finestre/ambienteFinestre.h"
#include "finestre/attesa.h"
#include "platform/gui/perditaFuoco.h"

// The calls into Xlib and XTest, kept apart from Qt's names (Xlib's headers
// define KeyPress, None, Bool ... as macros): they are defined at the end of
// the file.
namespace xlib {
struct Connessione;
Connessione* apri(std::string* errore);
void chiudi(Connessione* c);
void movimento(Connessione* c, QPoint globale);
void pulsante(Connessione* c, unsigned numero, bool giu);
// The key of a symbol pressed or released, Shift pressed before it and
// released after it for a symbol on the key's second level: the number of
// keys released, -1 when the keyboard has no key for the symbol.
int tastoDelSimbolo(Connessione* c, unsigned long simbolo, bool giu, bool* conShift);
void sincronizza(Connessione* c);
QPoint puntatore(Connessione* c);
// Where the X server has the window's origin on the screen; false while it
// cannot tell.
bool origineNelServer(Connessione* c, unsigned long finestra, QPoint* origine);
// Whether the X input focus is on the window or inside it.
bool fuocoDentro(Connessione* c, unsigned long finestra);
// The symbol of a key of Qt's; 0 when the hand has none.
unsigned long simboloDi(Qt::Key tasto);
unsigned long simboloDelCarattere(QChar c);
unsigned long simboloDelModificatore(Qt::KeyboardModifier m);
// The major opcode of the X input extension; -1 without it.
int codiceXInput(Connessione* c);
}  // namespace xlib

namespace {

// The input events the X server has handed the program, counted as Qt's
// own thread takes them from its connection, before Qt hands them on (or
// drops them, for a window a modal dialog blocks): the hand waits for what
// it sent to arrive, then lets Qt deliver it. Mouse events come by the X
// input extension (generic events) or by the core protocol.
class Arrivi : public QAbstractNativeEventFilter {
 public:
  explicit Arrivi(int codiceXInput) : xinput_(codiceXInput) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~Arrivi() override {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
  }
  int pressioni = 0, rilasci = 0, ruote = 0, movimenti = 0, tastiRilasciati = 0;

  bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override {
    if (tipo != "xcb_generic_event_t") return false;
    const auto* byte = static_cast<const unsigned char*>(messaggio);
    int evento = byte[0] & 0x7F;
    unsigned dettaglio = byte[1];
    if (evento == kGenerico) {
      if (byte[1] != xinput_) return false;
      std::uint16_t t = 0;
      std::uint32_t d = 0;
      std::memcpy(&t, byte + 8, sizeof t);
      std::memcpy(&d, byte + 16, sizeof d);
      evento = t;
      dettaglio = d;
    }
    switch (evento) {
      case kPressione:
        if (dettaglio >= 4 && dettaglio <= 7)
          ++ruote;
        else
          ++pressioni;
        break;
      case kRilascio:
        if (dettaglio < 4 || dettaglio > 7) ++rilasci;
        break;
      case kMovimento: ++movimenti; break;
      case kTastoRilasciato: ++tastiRilasciati; break;
      default: break;
    }
    return false;
  }

 private:
  // The numbers of the events, the same in the core protocol and in the X
  // input extension.
  static constexpr int kTastoRilasciato = 3, kPressione = 4, kRilascio = 5, kMovimento = 6, kGenerico = 35;
  int xinput_;
};

unsigned numeroDi(Qt::MouseButton pulsante) {
  switch (pulsante) {
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 1;
  }
}

}  // namespace

struct ManoX::Stato {
  xlib::Connessione* x = nullptr;
  std::string errore;
  std::unique_ptr<Arrivi> arrivi;
  Qt::MouseButtons premuti;

  // Sent, the X server has taken it: once it has reached the program, what
  // Qt made of it is handed on.
  ::testing::AssertionResult attendi(const std::function<bool()>& arrivato, const char* cosa) {
    xlib::sincronizza(x);
    if (ManoX::aspetta(arrivato)) {
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << cosa << " never reached the program's windows in " << kLimiteMs / 1000
                                         << " s";
  }
};

bool ManoX::disponibile(std::string* perche) {
  applicazioneQt();
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    *perche = "the hand through the X server needs Qt's X platform (xcb), not " +
              QGuiApplication::platformName().toStdString();
    return false;
  }
  std::string errore;
  xlib::Connessione* c = xlib::apri(&errore);
  if (!c) {
    *perche = errore;
    return false;
  }
  xlib::chiudi(c);
  return true;
}

ManoX::ManoX() : s_(std::make_unique<Stato>()) {
  applicazioneQt();
  s_->x = xlib::apri(&s_->errore);
  if (s_->x) s_->arrivi = std::make_unique<Arrivi>(xlib::codiceXInput(s_->x));
}

ManoX::~ManoX() {
  // No button stays down on the server for the next test.
  if (s_->x)
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton})
      if (s_->premuti & b) xlib::pulsante(s_->x, numeroDi(b), false);
  if (s_->x) {
    xlib::sincronizza(s_->x);
    xlib::chiudi(s_->x);
  }
}

bool ManoX::pronta() const { return s_->x != nullptr; }

bool ManoX::aspetta(const std::function<bool()>& condizione, int limiteMs) {
  return aspettaChe(condizione, limiteMs);
}

::testing::AssertionResult ManoX::davanti(QWidget* finestra) {
  if (!s_->x) return ::testing::AssertionFailure() << s_->errore;
  finestra = finestra->window();
  finestra->show();
  finestra->raise();
  finestra->activateWindow();
  if (!aspetta([finestra] { return finestra->windowHandle() && finestra->windowHandle()->isExposed(); }))
    return ::testing::AssertionFailure() << "the window was never shown on the X server";
  const unsigned long id = finestra->windowHandle()->winId();
  // Placed: the server has the window where Qt maps its points to.
  QPoint origine;
  if (!aspetta([&] {
        return xlib::origineNelServer(s_->x, id, &origine) && origine == finestra->mapToGlobal(QPoint(0, 0));
      }))
    return ::testing::AssertionFailure() << "the X server has the window at " << origine.x() << "," << origine.y()
                                         << ", Qt at " << finestra->mapToGlobal(QPoint(0, 0)).x() << ","
                                         << finestra->mapToGlobal(QPoint(0, 0)).y();
  if (!aspetta([&] { return xlib::fuocoDentro(s_->x, id) && finestra->isActiveWindow(); })) {
    // Asked once more: a request made while the window was being mapped is
    // lost.
    finestra->activateWindow();
    if (!aspetta([&] { return xlib::fuocoDentro(s_->x, id) && finestra->isActiveWindow(); }))
      return ::testing::AssertionFailure() << "the window never got the X input focus";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ManoX::muovi(QWidget* w) { return muovi(w, w->rect().center()); }

::testing::AssertionResult ManoX::muovi(QWidget* w, QPoint locale) {
  if (!s_->x) return ::testing::AssertionFailure() << s_->errore;
  if (!w->isVisible()) return ::testing::AssertionFailure() << w->objectName().toStdString() << " is not shown";
  const QPoint dove = w->mapToGlobal(locale);
  xlib::sincronizza(s_->x);
  if (xlib::puntatore(s_->x) == dove) return ::testing::AssertionSuccess();
  const int prima = s_->arrivi->movimenti;
  xlib::movimento(s_->x, dove);
  // Over a window of the program, or held by a press or an open list, the
  // move comes to the program.
  const bool perIlProgramma = QGuiApplication::topLevelAt(dove) || s_->premuti != Qt::NoButton ||
                              QApplication::activePopupWidget();
  if (!perIlProgramma) {
    xlib::sincronizza(s_->x);
    return ::testing::AssertionSuccess();
  }
  return s_->attendi([&] { return s_->arrivi->movimenti > prima; }, "the pointer's move");
}

::testing::AssertionResult ManoX::premi(Qt::MouseButton pulsante) {
  if (!s_->x) return ::testing::AssertionFailure() << s_->errore;
  const int prima = s_->arrivi->pressioni;
  xlib::pulsante(s_->x, numeroDi(pulsante), true);
  s_->premuti |= pulsante;
  return s_->attendi([&] { return s_->arrivi->pressioni > prima; }, "the press");
}

::testing::AssertionResult ManoX::rilascia(Qt::MouseButton pulsante) {
  if (!s_->x) return ::testing::AssertionFailure() << s_->errore;
  const int prima = s_->arrivi->rilasci;
  xlib::pulsante(s_->x, numeroDi(pulsante), false);
  s_->premuti &= ~Qt::MouseButtons(pulsante);
  return s_->attendi([&] { return s_->arrivi->rilasci > prima; }, "the release");
}

::testing::AssertionResult ManoX::clic(QWidget* w) { return clic(w, w->rect().center()); }

::testing::AssertionResult ManoX::clic(QWidget* w, QPoint locale) { return clic(w, locale, 1); }

::testing::AssertionResult ManoX::doppioClic(QWidget* w, QPoint locale) { return clic(w, locale, 2); }

// The presses and releases go to the server together, as a hand's come
// while the program is still busy with the first press (a message it
// shows, say).
::testing::AssertionResult ManoX::clic(QWidget* w, QPoint locale, int volte) {
  ::testing::AssertionResult r = muovi(w, locale);
  if (!r) return r;
  const int pressioni = s_->arrivi->pressioni, rilasci = s_->arrivi->rilasci;
  for (int volta = 0; volta < volte; ++volta) {
    xlib::pulsante(s_->x, 1, true);
    xlib::pulsante(s_->x, 1, false);
  }
  return s_->attendi(
      [&] { return s_->arrivi->pressioni >= pressioni + volte && s_->arrivi->rilasci >= rilasci + volte; },
      volte == 1 ? "the click" : "the double click");
}

::testing::AssertionResult ManoX::rotella(QWidget* w, int scatti) {
  ::testing::AssertionResult r = muovi(w);
  if (!r) return r;
  const int prima = s_->arrivi->ruote;
  const unsigned numero = scatti > 0 ? 4 : 5;
  for (int i = 0; i < std::abs(scatti); ++i) {
    xlib::pulsante(s_->x, numero, true);
    xlib::pulsante(s_->x, numero, false);
  }
  return s_->attendi([&] { return s_->arrivi->ruote >= prima + std::abs(scatti); }, "the wheel");
}

namespace {

// The symbols held down around a key: its modifiers, Shift when the key's
// symbol is on the keyboard's second level.
std::vector<unsigned long> modificatori(Qt::KeyboardModifiers m) {
  std::vector<unsigned long> s;
  for (const Qt::KeyboardModifier k : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
    if (m & k) s.push_back(xlib::simboloDelModificatore(k));
  return s;
}

}  // namespace

::testing::AssertionResult ManoX::tasto(Qt::Key tasto, Qt::KeyboardModifiers mod) {
  if (!s_->x) return ::testing::AssertionFailure() << s_->errore;
  if (tasto == Qt::Key_Backtab) {
    tasto = Qt::Key_Tab;
    mod |= Qt::ShiftModifier;
  }
  const unsigned long simbolo = xlib::simboloDi(tasto);
  if (!simbolo) return ::testing::AssertionFailure() << "no key for Qt key 0x" << std::hex << tasto;
  const std::vector<unsigned long> tenuti = modificatori(mod);
  const int prima = s_->arrivi->tastiRilasciati;
  bool shift = false;
  int rilasciati = 0;
  for (const unsigned long m : tenuti) xlib::tastoDelSimbolo(s_->x, m, true, &shift);
  const bool c = xlib::tastoDelSimbolo(s_->x, simbolo, true, &shift) >= 0;
  if (c) rilasciati += xlib::tastoDelSimbolo(s_->x, simbolo, false, &shift);
  for (auto m = tenuti.rbegin(); m != tenuti.rend(); ++m) rilasciati += xlib::tastoDelSimbolo(s_->x, *m, false, &shift);
  if (!c) return ::testing::AssertionFailure() << "the keyboard has no key for Qt key 0x" << std::hex << tasto;
  return s_->attendi([&] { return s_->arrivi->tastiRilasciati >= prima + rilasciati; }, "the key");
}

::testing::AssertionResult ManoX::scrivi(const QString& testo) {
  if (!s_->x) return ::testing::AssertionFailure() << s_->errore;
  for (const QChar c : testo) {
    const unsigned long simbolo = xlib::simboloDelCarattere(c);
    const int prima = s_->arrivi->tastiRilasciati;
    bool shift = false;
    if (!simbolo || xlib::tastoDelSimbolo(s_->x, simbolo, true, &shift) < 0)
      return ::testing::AssertionFailure() << "the keyboard has no key for \"" << QString(c).toStdString() << "\"";
    const int rilasciati = xlib::tastoDelSimbolo(s_->x, simbolo, false, &shift);
    ::testing::AssertionResult r =
        s_->attendi([&] { return s_->arrivi->tastiRilasciati >= prima + rilasciati; }, "the key");
    if (!r) return r << " (\"" << QString(c).toStdString() << "\")";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ManoX::sostituisci(QWidget* campo, const QString& testo) {
  ::testing::AssertionResult r = clic(campo);
  if (!r) return r;
  if (!aspetta([campo] { return QApplication::focusWidget() == campo; }))
    return ::testing::AssertionFailure() << "the click never gave the keys to " << campo->objectName().toStdString();
  r = tasto(Qt::Key_A, Qt::ControlModifier);
  if (!r) return r;
  r = scrivi(testo);
  if (!r) return r;
  if (piattaforma::testoScritto(campo) != testo)
    return ::testing::AssertionFailure() << "the field shows \"" << piattaforma::testoScritto(campo).toStdString()
                                         << "\"";
  return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
#ifdef VELTARO_CON_XTEST
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace xlib {

struct Connessione {
  Display* d;
};

Connessione* apri(std::string* errore) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    const char* nome = std::getenv("DISPLAY");
    *errore = std::string("no X server to connect to (DISPLAY=") + (nome ? nome : "") + ")";
    return nullptr;
  }
  int evento = 0, errori = 0, maggiore = 0, minore = 0;
  if (!XTestQueryExtension(d, &evento, &errori, &maggiore, &minore)) {
    XCloseDisplay(d);
    *errore = "the X server has no XTest extension";
    return nullptr;
  }
  return new Connessione{d};
}

void chiudi(Connessione* c) {
  XCloseDisplay(c->d);
  delete c;
}

void movimento(Connessione* c, QPoint globale) {
  XTestFakeMotionEvent(c->d, -1, globale.x(), globale.y(), CurrentTime);
  XFlush(c->d);
}

void pulsante(Connessione* c, unsigned numero, bool giu) {
  XTestFakeButtonEvent(c->d, numero, giu ? True : False, CurrentTime);
  XFlush(c->d);
}

int tastoDelSimbolo(Connessione* c, unsigned long simbolo, bool giu, bool* conShift) {
  const KeyCode codice = XKeysymToKeycode(c->d, static_cast<KeySym>(simbolo));
  if (!codice) return -1;
  // On the key's second level: Shift held around it.
  const bool secondo = XkbKeycodeToKeysym(c->d, codice, 0, 0) != static_cast<KeySym>(simbolo) &&
                       XkbKeycodeToKeysym(c->d, codice, 0, 1) == static_cast<KeySym>(simbolo);
  const KeyCode shift = XKeysymToKeycode(c->d, XK_Shift_L);
  if (secondo && giu && !*conShift) {
    XTestFakeKeyEvent(c->d, shift, True, CurrentTime);
    *conShift = true;
  }
  XTestFakeKeyEvent(c->d, codice, giu ? True : False, CurrentTime);
  int rilasciati = giu ? 0 : 1;
  if (!giu && *conShift) {
    XTestFakeKeyEvent(c->d, shift, False, CurrentTime);
    *conShift = false;
    ++rilasciati;
  }
  XFlush(c->d);
  return rilasciati;
}

void sincronizza(Connessione* c) { XSync(c->d, False); }

QPoint puntatore(Connessione* c) {
  Window radice = 0, figlia = 0;
  int x = 0, y = 0, xf = 0, yf = 0;
  unsigned maschera = 0;
  XQueryPointer(c->d, DefaultRootWindow(c->d), &radice, &figlia, &x, &y, &xf, &yf, &maschera);
  return QPoint(x, y);
}

bool origineNelServer(Connessione* c, unsigned long finestra, QPoint* origine) {
  Window figlia = 0;
  int x = 0, y = 0;
  if (!XTranslateCoordinates(c->d, finestra, DefaultRootWindow(c->d), 0, 0, &x, &y, &figlia)) return false;
  *origine = QPoint(x, y);
  return true;
}

bool fuocoDentro(Connessione* c, unsigned long finestra) {
  Window fuoco = 0;
  int ritorno = 0;
  XGetInputFocus(c->d, &fuoco, &ritorno);
  const Window radice = DefaultRootWindow(c->d);
  while (fuoco != 0 && fuoco != PointerRoot && fuoco != radice) {
    if (fuoco == finestra) return true;
    Window r = 0, genitore = 0;
    Window* figlie = nullptr;
    unsigned n = 0;
    if (!XQueryTree(c->d, fuoco, &r, &genitore, &figlie, &n)) return false;
    if (figlie) XFree(figlie);
    fuoco = genitore;
  }
  return false;
}

unsigned long simboloDi(Qt::Key tasto) {
  if (tasto >= Qt::Key_A && tasto <= Qt::Key_Z) return XK_a + (tasto - Qt::Key_A);
  if (tasto >= Qt::Key_0 && tasto <= Qt::Key_9) return XK_0 + (tasto - Qt::Key_0);
  if (tasto >= Qt::Key_F1 && tasto <= Qt::Key_F12) return XK_F1 + (tasto - Qt::Key_F1);
  switch (tasto) {
    case Qt::Key_Tab: return XK_Tab;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_PageUp: return XK_Prior;
    case Qt::Key_PageDown: return XK_Next;
    case Qt::Key_Comma: return XK_comma;
    case Qt::Key_Period: return XK_period;
    case Qt::Key_Minus: return XK_minus;
    default: return 0;
  }
}

// The printable characters of ASCII have symbols of the same value.
unsigned long simboloDelCarattere(QChar c) {
  return c.unicode() >= 0x20 && c.unicode() < 0x7F ? c.unicode() : 0;
}

int codiceXInput(Connessione* c) {
  int codice = 0, evento = 0, errore = 0;
  return XQueryExtension(c->d, "XInputExtension", &codice, &evento, &errore) ? codice : -1;
}

unsigned long simboloDelModificatore(Qt::KeyboardModifier m) {
  switch (m) {
    case Qt::ControlModifier: return XK_Control_L;
    case Qt::AltModifier: return XK_Alt_L;
    default: return XK_Shift_L;
  }
}

}  // namespace xlib

#else

// Built without XTest: the hand is never at hand.
namespace xlib {
struct Connessione {};
Connessione* apri(std::string* errore) {
  *errore = "built without XTest (Debian libxtst-dev, libx11-dev)";
  return nullptr;
}
void chiudi(Connessione*) {}
void movimento(Connessione*, QPoint) {}
void pulsante(Connessione*, unsigned, bool) {}
int tastoDelSimbolo(Connessione*, unsigned long, bool, bool*) { return -1; }
void sincronizza(Connessione*) {}
QPoint puntatore(Connessione*) { return {}; }
bool origineNelServer(Connessione*, unsigned long, QPoint*) { return false; }
bool fuocoDentro(Connessione*, unsigned long) { return false; }
unsigned long simboloDi(Qt::Key) { return 0; }
unsigned long simboloDelCarattere(QChar) { return 0; }
unsigned long simboloDelModificatore(Qt::KeyboardModifier) { return 0; }
int codiceXInput(Connessione*) { return -1; }
}  // namespace xlib

#endif

