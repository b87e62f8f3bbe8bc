// The supplier orders file beside the job-order file and the order proposal
// of the supplier order module.
#include <algorithm>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "common/funzioni.h"
#include "common/xmlFile.h"
#include "joborder/classCommessa.h"
#include "platform/file.h"

namespace {

constexpr const char* SUFFISSO_ORDINI = "_zendrel.xml";

// The supplier orders file (root "Zendrel"); false when it cannot be read.
bool leggiFileOrdini(const std::string& file, elementoXml& radice) {
  try {
    radice = apriFileXml(file, "Zendrel");
    return true;
  } catch (const erroreFileXml&) {
    return false;
  }
}

// The boxes of each "ordine" go to the catalogue products of its code, a
// later "ordine" of a code replacing an earlier one; the orders of codes no
// product has are kept apart, in file order, for the next save.
void ordiniDalFile(classCommessa& commessa, const elementoXml& radice) {
  const std::vector<classProdottoTevo>& prodotti = commessa.totale->prodottiTevo;
  std::vector<int>& scatoleOrdinate = commessa.scatoleOrdinate;
  std::vector<std::pair<std::string, int>>& fuori = commessa.ordiniFuoriCatalogo;
  fuori.clear();
  if (scatoleOrdinate.size() < prodotti.size()) scatoleOrdinate.resize(prodotti.size(), 0);
  for (const elementoXml ordine : radice.figli("ordine")) {
    const std::string codice = ordine.figlio("codice").testo();
    const int scatole = stringToInt(ordine.figlio("scatole").testo());
    bool inCatalogo = false;
    for (size_t i = 0; i < prodotti.size(); ++i) {
      if (prodotti[i].codice != codice) continue;
      scatoleOrdinate[i] = scatole;
      inCatalogo = true;
    }
    if (inCatalogo) continue;
    const auto stesso = std::find_if(fuori.begin(), fuori.end(), [&](const auto& o) { return o.first == codice; });
    if (stesso != fuori.end())
      stesso->second = scatole;
    else
      fuori.emplace_back(codice, scatole);
  }
}

// The base of the files beside a job-order file; when they cannot be named,
// the refusal naming the job-order file and the letters is queued.
bool baseORifiuto(classTotale* totale, const std::string& percorso, std::string& base) {
  std::string lettere;
  bool soloNellaCartella = false;
  if (baseDeiFileAccanto(percorso, base, &lettere, &soloNellaCartella)) return true;
  // The message tells where the letters are: in the file's name, or only in
  // the name of a folder it lies in.
  const char* chiave = soloNellaCartella ? "COMM_CARTELLA_ACCANTO_SENZA_NOME" : "COMM_FILE_ACCANTO_SENZA_NOME";
  if (totale) totale->accoda(totale->traduci(chiave) + "\n" + percorso + "\n" + lettere, "Errore", 0);
  return false;
}

}  // namespace

bool classCommessa::baseFileAccanto(std::string& base) { return baseORifiuto(totale, percorso, base); }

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

bool percorsoOrdiniCommessa(const std::string& percorso, std::string& ordini) {
  if (!baseDeiFileAccanto(percorso, ordini)) return false;
  ordini += SUFFISSO_ORDINI;
  return true;
}

bool classCommessa::fileOrdiniAccanto(std::string& ordini) {
  if (!baseFileAccanto(ordini)) return false;
  ordini += SUFFISSO_ORDINI;
  return true;
}

bool classCommessa::salvaOrdini() {
  std::string file;
  return fileOrdiniAccanto(file) && salvaOrdini(file);
}

bool classCommessa::salvaOrdini(const std::string& file) {
  // A file that is there but cannot be read holds orders that nobody can
  // see any more: it is never written over. One found damaged at opening
  // and repaired since is read first, so that its orders stay, also in a
  // copy saved under another name: the boxes typed since it was found
  // damaged are kept (also a count typed back to what it was), every other
  // product and every order outside the catalogue takes the repaired
  // file's.
  elementoXml esistente;
  const bool leggibile = leggiFileOrdini(file, esistente);
  if (!leggibile && piattaforma::esiste(file)) {
    totale->accoda(totale->traduci("COMM_ORDINI_FILE_DANN_NON_SOVRASCRITTO") + "\n" + file, "Errore", 0);
    return false;
  }
  elementoXml riparato = esistente;
  bool riletto = leggibile && file == fileOrdiniDanneggiato;
  if (!fileOrdiniDanneggiato.empty() && file != fileOrdiniDanneggiato)
    riletto = leggiFileOrdini(fileOrdiniDanneggiato, riparato);
  if (riletto) {
    const std::vector<int> scritte = scatoleOrdinate;
    ordiniDalFile(*this, riparato);
    for (size_t i = 0; i < scritte.size() && i < scatoleOrdinate.size() && i < scatoleDigitate.size(); ++i)
      if (scatoleDigitate[i]) scatoleOrdinate[i] = scritte[i];
  }
  fileOrdiniDanneggiato.clear();
  scatoleDigitate.clear();

  elementoXml radice = elementoXml::nuovaRadice("Zendrel");
  if (usaNumeroCommessa() || !numero.empty()) radice.aggiungiAttributo("commessa", numero);
  auto ordine = [&radice](const std::string& codice, int scatole) {
    elementoXml o = radice.aggiungiFiglio("ordine");
    o.aggiungiFiglio("codice").aggiungiTesto(codice);
    o.aggiungiFiglio("scatole").aggiungiTesto(intToString(scatole));
  };
  for (size_t i = 0; i < totale->prodottiTevo.size(); ++i)
    ordine(totale->prodottiTevo[i].codice, i < scatoleOrdinate.size() ? scatoleOrdinate[i] : 0);
  for (const auto& [codice, scatole] : ordiniFuoriCatalogo) ordine(codice, scatole);
  if (!scriviFileXml(file, radice)) {
    totale->accoda(totale->traduci(chiaveScritturaNonRiuscita(file, "COMM_ORDINI_NON_SCRITTO")) + "\n" + file, "Errore", 0);
    return false;
  }
  firmaOrdini = firmaFile::di(file);
  return true;
}

void classCommessa::caricaOrdini(std::string percorsoCommessa) {
  ordiniFuoriCatalogo.clear();
  fileOrdiniDanneggiato.clear();
  scatoleDigitate.clear();
  std::string file;
  if (!baseORifiuto(totale, percorsoCommessa, file)) {
    firmaOrdini = firmaFile();
    return;
  }
  file += SUFFISSO_ORDINI;
  firmaOrdini = firmaFile::di(file);
  elementoXml radice;
  if (leggiFileOrdini(file, radice)) {
    ordiniDalFile(*this, radice);
  } else if (piattaforma::esiste(file)) {
    // Missing is a job order without orders; damaged is told, and the file
    // is kept as it is.
    fileOrdiniDanneggiato = file;
    totale->accoda(totale->traduci("COMM_ORDINI_FILE_DANN") + "\n" + file, "Errore", 0);
  }
}

std::vector<std::string> classCommessa::fileCambiatiSulDisco() {
  std::vector<std::string> cambiati;
  if (percorso.empty()) return cambiati;
  if (firmaCommessa.cambiatoSulDisco(percorso)) cambiati.push_back(percorso);
  if (!totale->moduloCaricato(NOME_MODULO_ORDINI)) return cambiati;
  // An orders file found damaged is read again by the save, which keeps what
  // another writer repaired it with.
  // Orders that cannot be named are refused by the save itself.
  std::string ordini;
  if (percorsoOrdiniCommessa(percorso, ordini) && ordini != fileOrdiniDanneggiato &&
      firmaOrdini.cambiatoSulDisco(ordini))
    cambiati.push_back(ordini);
  return cambiati;
}
