// The smaller files the model reads at start: the supplier catalogue, the
// further checks and the paint finishes.
#include <cstdio>

#include "addon/classTotale.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/xmlFile.h"
#include "platform/percorsi.h"

namespace {

// First text of the child with that name. Every field of a supplier product is read as one such
// text.
std::string primoTesto(const elementoXml& padre, const char* nome) {
  return padre.figlio(nome).testo(0);
}

}  // namespace

void classTotale::caricaProdottiTevo() {
  // Read from the "dati" folder under cartellaDati, while the other two loaders use
  // cartellaDatiInUso().
  const std::string percorso = piattaforma::unisciPercorso(cartellaDati, "dati", "prodottiTevo.itsl");
  elementoXml radice;
  try {
    radice = apriFileXml(percorso, "Lista");
  } catch (const erroreFileXml&) {
    // Told once, here at start-up: without the catalogue the job orders'
    // supplier orders are kept as their files hold them (classCommessa).
    accoda(traduci("PRODOTTI_TEVO_FILE_DANN") + "\n" + percorso, "CF_ERR", 0);
    return;
  }
  // Appends to prodottiTevo without clearing it first.
  for (elementoXml e : radice.figli("prodottoTevo")) {
    classProdottoTevo p;
    p.codice = primoTesto(e, "codice");
    // A product without a code is dropped.
    if (p.codice.empty()) continue;
    p.nome = primoTesto(e, "nome");
    p.tipo = primoTesto(e, "tipo");
    p.spalla = stringToInt(primoTesto(e, "spalla"));
    p.spessore = stringToInt(primoTesto(e, "spessore"));
    p.disegno = primoTesto(e, "disegno");
    // Bar length and piece count are attributes of the "confezione" child, not child texts.
    elementoXml confezione = e.figlio("confezione");
    p.lunghezzaBarra = stringToInt(confezione.attributo("lunghezzaBarra"));
    p.quantitaPezzi = stringToInt(confezione.attributo("quantitaPezzi"));
    prodottiTevo.push_back(p);
  }
}

void classTotale::caricaUlterioriControlli() {
  // Cleared first, so a missing file leaves no checks at all.
  ulterioriControlli.clear();
  std::string testo;
  if (!leggiFileTesto(piattaforma::unisciPercorso(cartellaDatiInUso(), "ulterioriControlli.txt"), testo)) return;
  dividiCarattere(testo, ulterioriControlli, '\n', true);
}

void classTotale::caricaVerniciature() {
  verniciature.clear();
  std::string testo;
  if (!leggiFileTesto(piattaforma::unisciPercorso(cartellaDatiInUso(), "verniciature.txt"), testo) ||
      testo.empty())
    return;
  std::vector<std::string> righe;
  dividiCarattere(testo, righe, '\n', true);
  for (const std::string& riga : righe) {
    // The last "c=" of the line counts. The name is what comes before it, minus the one separating
    // character. For "Bianco RAL c=12", p is 11, the name is "Bianco RAL" and the cost is 12.
    const size_t p = riga.rfind("c=");
    // Lines with no cost are skipped.
    if (p == std::string::npos) continue;
    classVerniciatura v;
    // A line that starts with "c=" keeps the whole line as its name.
    v.nome = p == 0 ? riga : riga.substr(0, p - 1);
    v.costo = stringToInt(riga.substr(p + 2));
    verniciature.push_back(v);
  }
}
