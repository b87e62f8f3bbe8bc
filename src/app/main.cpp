// The program's entry: the Qt application, the command line as one text (the
// arguments without the program's own path, joined by blanks, in the
// program's code page), the dialogs on Qt, then the program itself.
#include <QApplication>
#include <string>

#include "app/FinestraTotale.h"
#include "platform/dialoghi.h"
#include "platform/gui/dialoghiQt.h"
#include "platform/testo.h"

int main(int argc, char** argv) {
  QApplication applicazione(argc, argv);
  QApplication::setApplicationName("Veltaro");
  // Qt has taken its own options out of argv.
  std::string rigaComando;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) rigaComando += ' ';
    rigaComando += piattaforma::utf8InCp1252(argv[i]);
  }
  piattaforma::DialoghiQt dialoghi;
  piattaforma::impostaDialoghi(&dialoghi);
  const int esito = eseguiProgramma(applicazione, rigaComando);
  piattaforma::impostaDialoghi(nullptr);
  return esito;
}
