// Saves one large job-order file again and again, through the writer every
// save of the program uses, until it is stopped. Two or more of these on one
// file, one killed now and then, show whether a reader ever finds the file
// cut or mixed (scripts/salvataggiConcorrenti.sh runs them).
//
//   salvataggi_in_ciclo <file> <windows/doors> <writer name>
//
// Every save writes the writer's name and its round number on the root and on
// each window/door, and a last element "fine" that holds the count; a failed
// save is told on the standard error at once.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/xmlFile.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "use: %s <file> <windows/doors> <writer name>\n", argv[0]);
    return 2;
  }
  const std::string percorso = argv[1];
  const int serramenti = std::atoi(argv[2]);
  const std::string scrittore = argv[3];
  for (long giro = 1;; ++giro) {
    const std::string firma = scrittore + " " + std::to_string(giro);
    const bool scritto = scriviFileXml(percorso, [&](scrittoreXml& x) {
      x.apri("Commessa").attributo("versione", "2.0").attributo("scrittore", firma);
      x.apri("committente").testo("Rossi & Figli, " + firma).chiudi();
      for (int i = 0; i < serramenti; ++i) {
        x.apri("serramento").attributo("nome", "Finestra " + std::to_string(i)).attributo("scrittore", firma);
        x.apri("quantita").testo(1 + i % 4).chiudi();
        x.apri("infisso").testo(1).chiudi();
        x.apri("legno").testo("Larice").chiudi();
        x.apri("misura").attributo("nome", "altezza").testo(1200.5f).chiudi();
        x.apri("misura").attributo("nome", "larghezza").testo(800.25f).chiudi();
        x.apri("apertura").testo("verso destra").chiudi();
        x.chiudi();
      }
      x.apri("fine").testo(serramenti).chiudi();
      x.chiudi();
    });
    if (!scritto) std::fprintf(stderr, "%s: save failed\n", firma.c_str());
  }
}
