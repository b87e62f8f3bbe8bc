#pragma once
// Every question the program asks the user, every notice it shows and every
// file or folder it lets the user choose goes through this interface. The
// program installs the Qt implementation; tests install a scripted one.
#include <string>
#include <utility>
#include <vector>

namespace piattaforma {

// The buttons of a message box. Enter presses Yes where there is one, but
// for SiNoPredefinitoNo, whose Enter presses No; Escape or the close box
// answer No to a Yes/No question, Cancel to one with Cancel.
enum class Pulsanti { Ok, SiNo, SiNoAnnulla, SiNoPredefinitoNo };
enum class Icona { Nessuna, Informazione, Domanda, Avviso, Errore };
enum class Risposta { Ok, Si, No, Annulla };

// A file-type filter of the file dialogs: description and pattern, as in
// {"archivi TSL", "*.tsl"}.
using FiltroFile = std::pair<std::string, std::string>;

class Dialoghi {
 public:
  virtual ~Dialoghi() = default;
  // A message box modal to the main window. Texts are Windows-1252.
  virtual Risposta messaggio(const std::string& testo, const std::string& titolo, Pulsanti pulsanti,
                             Icona icona) = 0;
  // A notice that comes while the user may be typing (an opener that fails
  // a while after the click): it appears beside the field that has the
  // keyboard and takes neither the keyboard nor the focus, so the keys go on
  // to that field, blocks no window, and stays on screen until the user
  // closes it: with its OK button, or with Enter, Space or Esc once they have
  // moved to it. While it is open, a notice of the same caption and icon is
  // added to it. Returns at once.
  virtual void avvisoSenzaFuoco(const std::string& testo, const std::string& titolo, Icona icona) = 0;
  // The chosen path, or the empty text when the user cancels.
  virtual std::string apriFile(const std::vector<FiltroFile>& filtri, const std::string& cartella) = 0;
  // The save dialog asks nothing about an existing file, and adds the
  // default extension only when one is given.
  virtual std::string salvaFile(const std::vector<FiltroFile>& filtri, const std::string& cartella,
                                const std::string& estensionePredefinita) = 0;
  // The folder picker, showing `cartella` first.
  virtual std::string scegliCartella(const std::string& cartella) = 0;

  // After a file dialog or the folder picker: the letters of the chosen path
  // that the code page cannot hold, each once, by their Unicode numbers
  // ("U+0141, U+017A"); empty when it holds every one. Such a choice comes
  // back as the empty text: no path of the program names that file, and
  // one with those letters made into "?" may name another.
  const std::string& lettereNonTenute() const { return lettereNonTenute_; }
  // When some of those letters are in the folder of the chosen path, not in
  // its last name: that folder as the user may read it, each such letter as
  // its Unicode number ("/tmp/[U+0141]ód[U+017A]"); empty otherwise.
  const std::string& cartellaNonTenuta() const { return cartellaNonTenuta_; }

 protected:
  // For implementations: the program's path of a path the system gave
  // (UTF-8); the empty text, with the letters recorded, when the code page
  // cannot hold it.
  std::string percorsoScelto(const std::string& percorsoSistema);

 private:
  std::string lettereNonTenute_;
  std::string cartellaNonTenuta_;
};

// The installed implementation. Without one, every question is answered as
// if the user had closed it (Annulla, no file, no folder).
Dialoghi& dialoghi();
// Installs an implementation (not owned); null restores the default. Each
// installation starts a new session of remembered folders.
void impostaDialoghi(Dialoghi* d);

// The kinds of file whose dialogs remember, each on its own, the folder last
// used.
enum class TipoDialogo { Commesse, Immagini, Manuale, CartellaDati };

// The folder a dialog of that kind starts in: the folder last used for it in
// this session, else the user's documents folder, else the home folder; each
// only while it is a folder.
std::string cartellaDiPartenza(TipoDialogo tipo, const std::string& documenti,
                               const std::string& home);
// Remembers what the user chose in a dialog of that kind: the folder of a
// chosen file, or a chosen folder itself. A cancelled dialog (empty choice)
// changes nothing.
void ricordaScelta(TipoDialogo tipo, const std::string& scelto, bool cartella);

}  // namespace piattaforma
