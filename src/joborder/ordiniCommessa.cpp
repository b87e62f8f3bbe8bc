// The supplier orders file beside the job-order file and the order proposal
// of the supplier order module.
#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "common/funzioni.h"
#include "common/xmlFile.h"
#include "joborder/classCommessa.h"

namespace {

constexpr const char* SUFFISSO_ORDINI = "_zendrel.xml";

}  // namespace

void classCommessa::aggiornaPropostaOrdine() {
  quantitaProposte.clear();
  scatoleProposte.clear();
  std::vector<std::string> codici;
  std::vector<int> quantita, pezzi, scatole;

  // The last module named as the order module, else the first module.
  moduloAggiuntivo* modulo = nullptr;
  for (moduloAggiuntivo* m : totale->moduliAggiuntivi)
    if (m->getNome() == NOME_MODULO_ORDINI) modulo = m;
  if (!modulo && !totale->moduliAggiuntivi.empty()) modulo = totale->moduliAggiuntivi.front();
  if (!modulo) return;

  // The module is another library: what it throws (out of memory on a huge
  // job order, say) leaves the proposal empty and is reported.
  try {
    modulo->calcolaQuantita(codici, quantita);
    modulo->calcolaNumeroPezzi(codici, pezzi);
    modulo->calcolaScatole(codici, pezzi, scatole);
  } catch (...) {
    totale->accoda(totale->traduci("COMM_PROPOSTA_NON_CALCOLATA"), "Errore", 0);
    return;
  }

  // A list shorter than the codes counts 0 where it has no entry.
  auto voce = [](const std::vector<int>& lista, size_t g) { return g < lista.size() ? lista[g] : 0; };
  for (const classProdottoTevo& prodotto : totale->prodottiTevo) {
    for (size_t g = 0; g < codici.size(); ++g) {
      if (codici[g] != prodotto.codice) continue;
      scatoleProposte.push_back(voce(scatole, g));
      // Bar products arrive in millimetres and are proposed in metres.
      const int q = voce(quantita, g);
      quantitaProposte.push_back(prodotto.tipo == "barra"
                                     ? static_cast<float>(arrotondaCifreSignificative(q / 1000.0, 2))
                                     : static_cast<float>(q));
    }
  }
}

bool classCommessa::salvaOrdini() {
  elementoXml radice = elementoXml::nuovaRadice("Zendrel");
  if (usaNumeroCommessa()) radice.aggiungiAttributo("commessa", numero);
  for (size_t i = 0; i < totale->prodottiTevo.size(); ++i) {
    elementoXml ordine = radice.aggiungiFiglio("ordine");
    ordine.aggiungiFiglio("codice").aggiungiTesto(totale->prodottiTevo[i].codice);
    ordine.aggiungiFiglio("scatole").aggiungiTesto(
        intToString(i < scatoleOrdinate.size() ? scatoleOrdinate[i] : 0));
  }
  const std::string file = percorsoBase() + SUFFISSO_ORDINI;
  if (!scriviFileXml(file, radice)) {
    totale->accoda(totale->traduci("COMM_ORDINI_NON_SCRITTO") + "\n" + file, "Errore", 0);
    return false;
  }
  return true;
}

void classCommessa::caricaOrdini(std::string percorsoCommessa) {
  elementoXml radice;
  try {
    radice = apriFileXml(percorsoBaseCommessa(percorsoCommessa) + SUFFISSO_ORDINI, "Zendrel");
  } catch (const erroreFileXml&) {
    return;
  }
  const std::vector<classProdottoTevo>& prodotti = totale->prodottiTevo;
  if (scatoleOrdinate.size() < prodotti.size()) scatoleOrdinate.resize(prodotti.size(), 0);
  for (const elementoXml ordine : radice.figli("ordine")) {
    const std::string codice = ordine.figlio("codice").testo();
    const int scatole = stringToInt(ordine.figlio("scatole").testo());
    for (size_t i = 0; i < prodotti.size(); ++i)
      if (prodotti[i].codice == codice) scatoleOrdinate[i] = scatole;
  }
}
