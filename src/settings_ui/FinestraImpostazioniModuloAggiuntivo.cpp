/*
 * Builds and runs the settings page of one add-on module: a list chooser and a group box at the
 * head, one row of controls per field, and a picture beside them. creaCampi makes the controls on
 * a fresh panel and records them in parallel vectors indexed by place, with indiciCampi_ mapping
 * each place back to its field. disponiCampi then lays them out, and mostraValori fills and
 * enables them from the page's copy of the fields. Edits go back into that copy through valore and
 * rigaDelCampo, which pick the chosen list's row or row 0. Focus events caught by the event filter
 * swap the picture, and most handlers end by asking the parent window to refresh its messages.
 */
#include "settings_ui/FinestraImpostazioniModuloAggiuntivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <charconv>

#include "addon/classTotale.h"
#include "app/FinestraTotale.h"
#include "platform/dialoghi.h"
#include "platform/gui/disposizioneRighe.h"
#include "platform/gui/perditaFuoco.h"
#include "platform/gui/testiQt.h"
#include "platform/percorsi.h"
#include "settings_ui/Finestraimpostazioni.h"

namespace {

const int kSpazio = 4;
const int kLarghezzaMinimaEtichetta = 200;

// The width of a label's text as drawn in its font.
int larghezzaTesto(const QLabel* etichetta) {
  return QFontMetrics(etichetta->font()).horizontalAdvance(etichetta->text());
}

// A field key names a picture file only when it cannot lead out of its folder.
bool chiaveImmagineValida(const std::string& chiave) {
  // Rejects an empty key, any slash or backslash, and the names "." and "..", so the key cannot
  // name a parent or a subfolder.
  return !chiave.empty() && chiave.find('/') == std::string::npos && chiave.find('\\') == std::string::npos &&
         chiave != "." && chiave != "..";
}

}  // namespace

FinestraImpostazioniModuloAggiuntivo::FinestraImpostazioniModuloAggiuntivo(Finestraimpostazioni* padre)
    : QWidget(padre), finestraPadre(padre) {
  // A placeholder panel that ricreaCampi later replaces; the page starts hidden.
  pannello = new QWidget(this);
  pannello->setObjectName("pannello");
  hide();
}

FinestraImpostazioniModuloAggiuntivo::~FinestraImpostazioniModuloAggiuntivo() {
  // Called on the panel before QWidget's destructor deletes the children, so that a closing form
  // stores and refuses nothing.
  piattaforma::PerditaFuoco::spegniIn(pannello);
}

FinestraTotale* FinestraImpostazioniModuloAggiuntivo::finestraTotale() const { return finestraPadre->finestraTotale; }

void FinestraImpostazioniModuloAggiuntivo::setCampi(const std::vector<CampoAnagrafica>& nuoviCampi) {
  campi = nuoviCampi;
}

std::vector<CampoAnagrafica> FinestraImpostazioniModuloAggiuntivo::getCampi() const { return campi; }

bool testoAmmessoNelCampo(const CampoAnagrafica& campo, const std::string& testo) {
  // Only a field whose first type is "int" is checked; any other field, and the empty text, always
  // pass.
  if (campo.tipi.empty() || campo.tipi[0] != "int" || testo.empty()) return true;
  const char* inizio = testo.data();
  const char* fine = inizio + testo.size();
  // One leading minus is allowed; "-" alone leaves inizio at fine and fails.
  if (*inizio == '-') ++inizio;
  // Digits only after the sign, and a number an int holds: "3,5", "3.2",
  // "abc" or " 3" are no whole numbers.
  if (inizio == fine || !std::all_of(inizio, fine, [](char c) { return c >= '0' && c <= '9'; })) return false;
  int valore = 0;
  // Parsing starts at the sign, so "-12" gives -12 and passes, while a number past int's range
  // sets result_out_of_range and is refused.
  const std::from_chars_result r = std::from_chars(testo.data(), fine, valore);
  return r.ec == std::errc() && r.ptr == fine;
}

void rifiutaTestoNonIntero(FinestraTotale* principale, const CampoAnagrafica& campo) {
  // The refusal is counted first, then the message names the field's label below the translated
  // text.
  principale->rifiutaValore();
  piattaforma::dialoghi().messaggio(principale->traduci("IMP_MODULO_CAMPO_INTERO") + "\n" + campo.etichetta,
                                    principale->traduci("CF_ERR"), piattaforma::Pulsanti::Ok,
                                    piattaforma::Icona::Informazione);
}

void creaTestataCampi(QWidget* pannello, FinestraTotale* principale, const char* chiaveEtichetta,
                      QLabel*& etichettaLista, QComboBox*& comboLista, QGroupBox*& gruppoAnagrafica) {
  // Font 0 is used for the label and the list, font 3 for the group title.
  const QFont& carattere = principale->caratteri[0];
  etichettaLista = new QLabel(piattaforma::qs(principale->traduci(chiaveEtichetta) + ": "), pannello);
  etichettaLista->setObjectName("etichettaLista");
  etichettaLista->setFont(carattere);
  comboLista = new QComboBox(pannello);
  comboLista->setObjectName("comboLista");
  comboLista->setFont(carattere);
  for (const std::string& nome : principale->modello->nomiListeInfissi()) comboLista->addItem(piattaforma::qs(nome));
  // Index -1 means no list is chosen, so mostraValori sets rigaMostrata_ to -1 and the per-list
  // controls start disabled.
  comboLista->setCurrentIndex(-1);
  gruppoAnagrafica = new QGroupBox(piattaforma::qs(principale->traduci("Dati anagrafica")), pannello);
  gruppoAnagrafica->setObjectName("gruppoAnagrafica");
  gruppoAnagrafica->setFont(principale->caratteri[3]);
}

QWidget* nuovoPannelloCampi(QWidget* modulo, QWidget* vecchio) {
  // The old panel goes to chiudiPannelloWidget instead of being deleted here, because a signal
  // from one of its controls may still be running.
  piattaforma::chiudiPannelloWidget(vecchio);
  auto* pannello = new QWidget(modulo);
  pannello->setObjectName("pannello");
  // Shown explicitly: a child added to a parent that is already visible stays hidden until it is
  // shown.
  pannello->show();
  return pannello;
}

void FinestraImpostazioniModuloAggiuntivo::ricreaCampi() {
  pannello = nuovoPannelloCampi(this, pannello);
  // Every place list and pointer is reset so that none refers into the old panel; creaCampi then
  // refills them in step.
  etichette.clear();
  etichetteUnita.clear();
  campiTesto.clear();
  caselle.clear();
  comboCampi.clear();
  indiciCampi_.clear();
  etichettaLista = nullptr;
  comboLista = nullptr;
  gruppoAnagrafica = nullptr;
  immagineCampo = nullptr;
  creaCampi();
}

int numeroCampiPerLista(const std::vector<CampoAnagrafica>& campi) {
  return static_cast<int>(std::count_if(campi.begin(), campi.end(), [](const CampoAnagrafica& c) { return c.ambito == 1; }));
}

void FinestraImpostazioniModuloAggiuntivo::creaCampi() {
  FinestraTotale* principale = finestraTotale();
  const QFont& carattere = principale->caratteri[0];
  creaTestataCampi(pannello, principale, "SCH_INF_ANAGR", etichettaLista, comboLista, gruppoAnagrafica);
  // activated comes from the user only (a choice, a key, or the mouse wheel
  // once the list has the focus).
  connect(comboLista, &QComboBox::activated, this, [this](int) { cambiaLista(); });

  // Each call adds exactly one place to all five lists, null for the kinds it does not make, so
  // index p stays aligned across them and with indiciCampi_.
  auto crea = [&](int i) {
    const CampoAnagrafica& campo = campi[i];
    QLabel* etichetta = nullptr;
    QLabel* unita = nullptr;
    QLineEdit* campoTesto = nullptr;
    QCheckBox* casella = nullptr;
    QComboBox* combo = nullptr;
    const QString nome = piattaforma::qs(campo.nome);
    // A control name that matches none of the three still gets a place with all pointers null: an
    // empty row in disponiCampi, nothing in mostraValori.
    if (campo.controllo == "textfield") {
      etichetta = new QLabel(piattaforma::qs(campo.etichetta), pannello);
      campoTesto = new QLineEdit(pannello);
      campoTesto->setObjectName("campoTesto_" + nome);
      // The filter lets eventFilter show this field's picture when the box takes the focus.
      campoTesto->installEventFilter(this);
      piattaforma::unaRiga(campoTesto);
      // The text is stored when the focus leaves, not on each key.
      piattaforma::PerditaFuoco::collega(campoTesto, [this, campoTesto] { modificaTesto(campoTesto); });
      unita = new QLabel(piattaforma::qs(campo.unita), pannello);
      unita->setObjectName("etichettaUnita_" + nome);
      unita->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      unita->setFont(carattere);
      campoTesto->setFont(carattere);
    } else if (campo.controllo == "checkbox") {
      casella = new QCheckBox(piattaforma::qs(campo.etichetta), pannello);
      casella->setObjectName("casella_" + nome);
      casella->setFont(carattere);
      casella->setFocusPolicy(Qt::StrongFocus);
      casella->installEventFilter(this);
      connect(casella, &QCheckBox::clicked, this, [this, casella] { modificaCasella(casella); });
    } else if (campo.controllo == "combobox") {
      etichetta = new QLabel(piattaforma::qs(campo.etichetta), pannello);
      combo = new QComboBox(pannello);
      combo->setObjectName("combo_" + nome);
      combo->setFont(carattere);
      for (const std::string& voce : campo.opzioni) combo->addItem(piattaforma::qs(voce));
      combo->setCurrentIndex(-1);
      combo->installEventFilter(this);
      // Only a global field's box puts the neutral picture back on leaving.
      if (campo.ambito == 0) piattaforma::PerditaFuoco::collega(combo, [this, combo] { lasciaCombo(combo); });
      // activated comes only from the user, so the setCurrentIndex calls in mostraValori store
      // nothing.
      connect(combo, &QComboBox::activated, this, [this, combo](int) { modificaCombo(combo); });
    }
    if (etichetta) {
      etichetta->setObjectName("etichetta_" + nome);
      etichetta->setFont(carattere);
      etichetta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    etichette.push_back(etichetta);
    etichetteUnita.push_back(unita);
    campiTesto.push_back(campoTesto);
    caselle.push_back(casella);
    comboCampi.push_back(combo);
    indiciCampi_.push_back(i);
  };
  // Per-list fields first, then global ones, each in field order: the place order the header
  // describes.
  for (int ambito : {1, 0})
    for (int i = 0; i < static_cast<int>(campi.size()); ++i)
      if (campi[i].ambito == ambito) crea(i);

  immagineCampo = new QLabel(pannello);
  immagineCampo->setObjectName("immagineCampo");
  immagineCampo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A fixed 300 by 300 box at x 560, beside the field column.
  immagineCampo->setGeometry(560, 0, 300, 300);
  immagineCampo->setPixmap(immagineNeutra());

  disponiCampi();
}

void FinestraImpostazioniModuloAggiuntivo::disponiCampi() {
  // The panel fills the page, and the rows get its width with 4-pixel spacing.
  pannello->setGeometry(0, 0, width(), height());
  piattaforma::DisposizioneRighe righe(pannello->width(), kSpazio, kSpazio, kSpazio, kSpazio);
  const int n = numeroCampiPerLista(campi);
  if (n > 0) {
    // Qt's combo boxes keep their list apart: the box is as tall as its cell.
    righe.colloca(etichettaLista, 100, 20);
    righe.colloca(comboLista, 396, 20);
    righe.nuovaRiga();
    // Group height is 24 per per-list field plus 48, e.g. 3 fields give 72 + 48 = 120.
    righe.colloca(gruppoAnagrafica, 500, 24, n * 24 + 48);
  }
  // The width of a label, its text's width, widened to at least 200.
  auto larghezze = [](QLabel* etichetta, int& w, int& testo) {
    testo = larghezzaTesto(etichetta);
    w = std::max(testo, kLarghezzaMinimaEtichetta);
  };
  auto riga = [&](size_t p, bool perLista) {
    // Per-list rows pass 10 as the offset argument and use a narrower text column, since they sit
    // inside the group box.
    const int spostamento = perLista ? 10 : 0;
    const int campoTesto = perLista ? 410 : 430;
    const int combo = 480;
    const int sogliaTesto = kLarghezzaMinimaEtichetta;
    const int sogliaCombo = perLista ? 200 : 210;
    int w = 0, t = 0;
    righe.nuovaRiga();
    if (campiTesto[p]) {
      larghezze(etichette[p], w, t);
      righe.colloca(etichette[p], w, 20, 0, spostamento);
      // The label is max(text, 200) wide, so label plus box always total campoTesto: with 150 of
      // text the box is 410 - 200 = 210 (per list), with 260 of text it is 410 - 260 = 150.
      righe.colloca(campiTesto[p], t <= sogliaTesto ? campoTesto - 200 : campoTesto - t, 20, 0, spostamento);
      righe.colloca(etichetteUnita[p], 50, 20, 0, spostamento);
    } else if (caselle[p]) {
      righe.colloca(caselle[p], 480, 20, 0, spostamento);
    } else if (comboCampi[p]) {
      larghezze(etichette[p], w, t);
      righe.colloca(etichette[p], w, 20, 0, spostamento);
      // The box is 270 wide while the label text fits the threshold (200 per list, 210 global);
      // past it, label plus box total 480, e.g. 250 of text leaves 230.
      righe.colloca(comboCampi[p], t <= sogliaCombo ? 270 : combo - t, 20, 0, spostamento);
    }
  };
  for (size_t p = 0; p < indiciCampi_.size(); ++p)
    if (campi[indiciCampi_[p]].ambito == 1) riga(p, true);
  righe.nuovaRiga();
  // A 20 by 20 cell on a row of its own comes between the per-list rows and the global ones.
  righe.cella(20, 20);
  for (size_t p = 0; p < indiciCampi_.size(); ++p)
    if (campi[indiciCampi_[p]].ambito == 0) riga(p, false);
  // The group box frames the per-list rows: it lies below them.
  gruppoAnagrafica->lower();
  // With no per-list field the whole head is hidden; it was placed only when n > 0.
  etichettaLista->setVisible(n > 0);
  comboLista->setVisible(n > 0);
  gruppoAnagrafica->setVisible(n > 0);
}

std::string* FinestraImpostazioniModuloAggiuntivo::valore(int indiceCampo, int riga) {
  // An index out of range, a negative row (no list chosen) or a row with no element gives null,
  // which callers read as nothing to show or store.
  if (indiceCampo < 0 || indiceCampo >= static_cast<int>(campi.size()) || riga < 0) return nullptr;
  auto& valori = campi[indiceCampo].valori;
  if (riga >= static_cast<int>(valori.size()) || valori[riga].empty()) return nullptr;
  return &valori[riga][0];
}

int FinestraImpostazioniModuloAggiuntivo::rigaDelCampo(int indiceCampo) const {
  // Global fields always use row 0; per-list fields use the shown row, which is -1 while no list
  // is chosen.
  return campi[indiceCampo].ambito == 1 ? rigaMostrata_ : 0;
}

void FinestraImpostazioniModuloAggiuntivo::mostraValori() {
  // The chosen index is captured here, so later stores go to the row the controls were filled
  // from, even after the combo box changes.
  rigaMostrata_ = numeroCampiPerLista(campi) > 0 && comboLista ? comboLista->currentIndex() : -1;
  for (size_t p = 0; p < indiciCampi_.size(); ++p) {
    const int i = indiciCampi_[p];
    const bool perLista = campi[i].ambito == 1;
    const std::string* v = valore(i, rigaDelCampo(i));
    // A control is usable only while its field has a value to edit: a
    // per-list one once a list is chosen, a global one while its table has
    // row 0. Typing into a control that can store nothing would lose the text.
    const bool attivo = v != nullptr;
    const QString testo = v ? piattaforma::qs(*v) : QString();
    if (QLineEdit* t = campiTesto[p]) {
      t->setText(testo);
      t->setEnabled(attivo);
      // A whole-number field left empty holds no number of its own: the
      // module's default applies, and the empty box shows it in grey (a box
      // that can hold no value shows nothing).
      const CampoAnagrafica& c = campi[i];
      const bool intero = !c.tipi.empty() && c.tipi[0] == "int";
      t->setPlaceholderText(attivo && intero && !c.valoriDefault.empty() ? piattaforma::qs(c.valoriDefault[0])
                                                                         : QString());
    } else if (QCheckBox* c = caselle[p]) {
      c->setChecked(v && *v == "true");
      c->setEnabled(attivo);
    } else if (QComboBox* c = comboCampi[p]) {
      // Cleared first, so a value matching no item leaves the box blank.
      c->setCurrentIndex(-1);
      c->setEnabled(attivo);
      if (!v) continue;
      for (int k = 0; k < c->count(); ++k) {
        if (piattaforma::cp(c->itemText(k)) == *v) {
          c->setCurrentIndex(k);
        } else if (perLista) {
          // A per-list box stores "true" and "false" as its second and first item.
          const int posizione = *v == "true" ? 1 : *v == "false" ? 0 : -1;
          if (posizione >= 0 && posizione < c->count()) c->setCurrentIndex(posizione);
        }
      }
    }
  }
}

template <class T>
int FinestraImpostazioniModuloAggiuntivo::postoDi(const std::vector<T*>& lista, QObject* oggetto) {
  for (size_t p = 0; p < lista.size(); ++p)
    if (lista[p] && lista[p] == oggetto) return static_cast<int>(p);
  return -1;
}

void FinestraImpostazioniModuloAggiuntivo::memorizzaTesto(QLineEdit* campo) {
  const int p = postoDi(campiTesto, campo);
  if (p < 0) return;
  const int i = indiciCampi_[p];
  std::string* v = valore(i, rigaDelCampo(i));
  if (!v) return;
  std::string testo;
  // When testoDelCampo returns false nothing is stored; it is handed a callback that puts the held
  // value back into the box.
  if (!finestraTotale()->testoDelCampo(campo, testo, [&] { campo->setText(piattaforma::qs(*v)); })) return;
  if (testoAmmessoNelCampo(campi[i], testo)) {
    *v = testo;
    return;
  }
  // A refused text is replaced by the held value before the message, so the box never shows a
  // value that is not stored.
  campo->setText(piattaforma::qs(*v));
  rifiutaTestoNonIntero(finestraTotale(), campi[i]);
}

void FinestraImpostazioniModuloAggiuntivo::modificaTesto(QLineEdit* campo) {
  memorizzaTesto(campo);
  // Focus has left the field, so the picture goes back to the neutral one.
  mostraImmagineVuota();
}

void FinestraImpostazioniModuloAggiuntivo::modificaCasella(QCheckBox* casella) {
  const int p = postoDi(caselle, casella);
  if (p >= 0) {
    const int i = indiciCampi_[p];
    // Stored as "true" or "false", the same strings mostraValori reads back.
    if (std::string* v = valore(i, rigaDelCampo(i))) *v = casella->isChecked() ? "true" : "false";
  }
  mostraImmagineVuota();
}

void FinestraImpostazioniModuloAggiuntivo::modificaCombo(QComboBox* combo) {
  const int p = postoDi(comboCampi, combo);
  // An index of -1 stores nothing.
  if (p >= 0 && combo->currentIndex() >= 0) {
    const int i = indiciCampi_[p];
    if (std::string* v = valore(i, rigaDelCampo(i))) *v = piattaforma::cp(combo->currentText());
  }
  // Only the messages are refreshed; the picture is reset by lasciaCombo, which is hooked only to
  // global boxes.
  mostraMessaggi();
}

void FinestraImpostazioniModuloAggiuntivo::lasciaCombo(QComboBox*) { mostraImmagineVuota(); }

void FinestraImpostazioniModuloAggiuntivo::cambiaLista() {
  // A text still being typed belongs to the list it was typed for.
  if (auto* campo = qobject_cast<QLineEdit*>(focusWidget())) memorizzaTesto(campo);
  // Then the controls refill from the newly chosen list's row.
  mostraValori();
  mostraMessaggi();
}

QPixmap FinestraImpostazioniModuloAggiuntivo::immagineDelCampo(const std::string& chiave) const {
  if (!chiaveImmagineValida(chiave)) return QPixmap();
  // The key is checked first; an invalid one gives an empty pixmap and loads no file.
  return finestraTotale()->caricaBitmap(piattaforma::unisciPercorso("MA", chiave + ".bmp"));
}

QPixmap FinestraImpostazioniModuloAggiuntivo::immagineNeutra() const {
  QPixmap neutra = finestraTotale()->caricaBitmap("grey.bmp");
  // The neutral picture is painted in the grey of the Windows dialogs, on
  // which it shows nothing; here the page has a colour of its own, and that
  // grey would stand out as an empty box: its colour lets the page through.
  if (!neutra.isNull())
    neutra.setMask(neutra.createMaskFromColor(neutra.toImage().pixelColor(0, 0), Qt::MaskInColor));
  return neutra;
}

void FinestraImpostazioniModuloAggiuntivo::mostraImmagineDelPosto(int posto) {
  // A place of -1, a control not in the list, leaves the picture as it is.
  if (posto >= 0 && immagineCampo) immagineCampo->setPixmap(immagineDelCampo(campi[indiciCampi_[posto]].nome));
  mostraMessaggi();
}

void FinestraImpostazioniModuloAggiuntivo::mostraImmagineTesto(QLineEdit* campo) {
  mostraImmagineDelPosto(postoDi(campiTesto, campo));
}
void FinestraImpostazioniModuloAggiuntivo::mostraImmagineCasella(QCheckBox* casella) {
  mostraImmagineDelPosto(postoDi(caselle, casella));
}
void FinestraImpostazioniModuloAggiuntivo::mostraImmagineCombo(QComboBox* combo) {
  mostraImmagineDelPosto(postoDi(comboCampi, combo));
}

void FinestraImpostazioniModuloAggiuntivo::mostraImmagineVuota() {
  if (immagineCampo) immagineCampo->setPixmap(immagineNeutra());
  mostraMessaggi();
}

// The messages belong to the parent settings window.
void FinestraImpostazioniModuloAggiuntivo::mostraMessaggi() { finestraPadre->mostraMessaggi(); }

bool FinestraImpostazioniModuloAggiuntivo::eventFilter(QObject* oggetto, QEvent* evento) {
  // A control taking the focus shows its field's picture.
  if (evento->type() == QEvent::FocusIn) {
    if (auto* t = qobject_cast<QLineEdit*>(oggetto)) mostraImmagineTesto(t);
    else if (auto* c = qobject_cast<QCheckBox*>(oggetto)) mostraImmagineCasella(c);
    else if (auto* c = qobject_cast<QComboBox*>(oggetto)) mostraImmagineCombo(c);
  }
  // The event is never consumed, so the control still gets its focus-in.
  return QWidget::eventFilter(oggetto, evento);
}
