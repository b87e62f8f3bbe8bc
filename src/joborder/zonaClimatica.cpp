// Climatic zone of the job order's commune, the dated transmittance limits
// in force for it and the per-window limit check. All of it runs only while
// zone checks are on (the Italian interface).
#include <ctime>

#include "addon/classTotale.h"
#include "common/funzioni.h"
#include "common/xmlFile.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "platform/percorsi.h"

namespace {

// Every data file is looked up in the "dati" folder of the program folder.
constexpr const char* FILE_ZONE = "ZoneClimatiche.xtsl";
constexpr const char* FILE_LIMITI = "TrasmittanzaZoneClimatiche.xtsl";
constexpr const char* FILE_LIMITI_VETRI = "TrasmittanzaVetriZoneClimatiche.xtsl";
constexpr const char* FILE_LIMITI_55 = "Trasmittanza55ZoneClimatiche.xtsl";
// These norms are used when a limit entry names no "norma" of its own.
constexpr const char* NORMA_LIMITI = "DL 311/2006";
constexpr const char* NORMA_LIMITI_55 = "DM 11/03/2008";

std::string percorsoDati(const classTotale* totale, const char* nomeFile) {
  return piattaforma::unisciPercorso(totale->cartellaProgramma, "dati", nomeFile);
}

// The calendar day of a time value in local time, as yyyymmdd.
long giornoDi(std::time_t t) {
  // Returns 0 when local time cannot be computed. The yyyymmdd shape makes later days compare as
  // larger plain numbers.
  std::tm locale{};
  if (!localtime_r(&t, &locale)) return 0;
  return (locale.tm_year + 1900L) * 10000L + (locale.tm_mon + 1L) * 100L + locale.tm_mday;
}

const char* const TESTO_SIMILI =
    "Non è possibile determinare la zona climatica\n"
    "Alcuni comuni potrebbero corrispondere al nome immesso.\n"
    "I comuni con nome simile sono:\n";

const char* const TESTO_NESSUNO =
    "Non è possibile determinare la zona climatica in quanto \n"
    "nessun comune corrisponde al nome immesso.\n\n"
    "Il nome potrebbe non essere corretto\n"
    "o il comune potrebbe non essere disciplinato\n"
    "dal D.P.R. n. 412 del 26 agosto 1993 bensì da\n"
    "apposito provvedimento del Sindaco.";

std::string testoLimite(const limiteTrasmittanza& l) { return l.valore + " (" + l.norma + ")"; }

}  // namespace

void classCommessa::cercaZonaClimatica() {
  if (!zoneAttive()) return;
  // A letter the user did not set is cleared before the search, so a failed or skipped search
  // leaves no stale zone behind. An empty commune stops here with the letter cleared.
  if (!zona.impostata) zona.lettera = ' ';
  if (zona.comune.empty()) return;

  elementoXml italia;
  // When the zone file cannot be opened, the error is queued but the search below still runs on
  // the element as it was left.
  try {
    italia = apriFileXml(percorsoDati(totale, FILE_ZONE), "Italia");
  } catch (const erroreFileXml&) {
    totale->accoda(totale->traduci("COMM_ZON_CLIM_DANN"), "Errore", 0);
  }

  // Every element is looked at, so that of a name found in several regions
  // the last one wins. Elements without their names or zone are skipped.
  zonaClimatica trovata;
  std::vector<zonaClimatica> simili;
  for (elementoXml regione : italia.figli("regione")) {
    if (!regione.haAttributo("nome")) continue;
    const std::string nomeRegione = regione.attributo("nome");
    for (elementoXml comune : regione.figli("comune")) {
      std::string nomeComune;
      if (!comune.leggiAttributo("nome", nomeComune)) continue;
      // A negative result skips the commune, 1 counts as the match, and any other result adds the
      // commune to the similar names.
      const int confronto = confrontaSenzaAccenti(nomeComune, zona.comune, true);
      if (confronto < 0) continue;
      const std::string lettera = comune.attributo("zona");
      if (lettera.empty()) continue;
      zonaClimatica candidato;
      candidato.comune = std::move(nomeComune);
      candidato.regione = nomeRegione;
      candidato.lettera = lettera[0];
      candidato.impostata = false;
      if (confronto == 1)
        trovata = std::move(candidato);
      else
        simili.push_back(std::move(candidato));
    }
  }

  // On a match, a letter set by the user replaces the file's letter, and each limit not set by the
  // user is read again for the new zone.
  if (!trovata.comune.empty()) {
    if (zona.impostata) {
      trovata.lettera = zona.lettera;
      trovata.impostata = true;
    }
    zona = trovata;
    if (!limite.impostato) limite = leggiLimiteTrasmittanza();
    if (!limiteVetri.impostato) limiteVetri = leggiLimiteTrasmittanzaVetri();
    if (!limite55.impostato) limite55 = leggiLimiteTrasmittanza55();
    // The proposed values are shown only when the user has set neither the letter nor any limit.
    if (!zona.impostata && !limite.impostato && !limiteVetri.impostato && !limite55.impostato) {
      std::string testo = "Per il comune di";
      testo += "\n" + zona.comune;
      testo += "\nvengono proposti i seguenti valori:";
      testo += std::string("\n- zona climatica: ") + zona.lettera;
      testo += "\n- valore limite per la trasmittanza termica: " + testoLimite(limite);
      testo += "\n- valore limite per i vetri: " + testoLimite(limiteVetri);
      testo += "\n- valore limite per le agevolazioni fiscali: " + testoLimite(limite55);
      testo += "\nControllare tali valori ed eventualmente modificarli ";
      testo += "\nnegli appositi spazi in questa pagina.";
      testo += "\nIl programma potrebbe infatti non essere aggiornato con ";
      testo += "\ngli ultimi interventi legislativi o non essere a conoscenza";
      testo += "\ndi eventuali ulteriori limitazioni di carattere locale.";
      testo += "\nLa responsabilità ultima dei valori comunicati al cliente";
      testo += "\nè in ogni caso del serramentista.";
      totale->accoda(testo, "Attenzione", 1);
    }
    return;
  }

  std::string testo;
  if (!simili.empty()) {
    testo = TESTO_SIMILI;
    for (const zonaClimatica& simile : simili) testo += " - " + simile.comune + "\n";
  } else {
    testo = TESTO_NESSUNO;
  }
  totale->accoda(testo, "Errore", 0);
  // When no commune matches, the commune text is kept, but the region, the letter and all three
  // limits are reset, even those the user had set.
  zona.regione.clear();
  zona.lettera = ' ';
  zona.impostata = false;
  limite = limiteTrasmittanza();
  limiteVetri = limiteTrasmittanza();
  limite55 = limiteTrasmittanza();
}

limiteTrasmittanza classCommessa::leggiLimiteTrasmittanza() {
  return leggiLimite(FILE_LIMITI, NORMA_LIMITI);
}

limiteTrasmittanza classCommessa::leggiLimiteTrasmittanzaVetri() {
  return leggiLimite(FILE_LIMITI_VETRI, NORMA_LIMITI);
}

limiteTrasmittanza classCommessa::leggiLimiteTrasmittanza55() {
  return leggiLimite(FILE_LIMITI_55, NORMA_LIMITI_55);
}

// The first pass picks the last entry date, in file order, whose day is not after the billing day.
// The second pass takes, among the entries with exactly that date text whose scope applies, the
// lowest value. The date carries over between zone elements, but "preso" does not, so the first
// valid entry of a later matching zone element replaces the earlier result whatever its value.
limiteTrasmittanza classCommessa::leggiLimite(const char* nomeFile, const char* normaPredefinita) {
  limiteTrasmittanza risultato;
  if (!zoneAttive()) return risultato;
  elementoXml documento;
  try {
    documento = apriFileXml(percorsoDati(totale, nomeFile), "document");
  } catch (const erroreFileXml&) {
    totale->accoda(totale->traduci("COMM_ZON_CLIM_DANN"), "CF_ERR", 0);
    return risultato;
  }

  const long giornoFatturazione = giornoDi(dataFatturazione);
  // The chosen date text carries over from one zone element to the next.
  std::string dataScelta;
  for (elementoXml zonaXml : documento.figli("zona")) {
    const std::string nomeZona = zonaXml.attributo("nome");
    // Only the first character of the zone name is compared with the letter.
    if (nomeZona.empty() || nomeZona[0] != zona.lettera) continue;
    bool preso = false;
    // Entries without their date or value are skipped.
    for (elementoXml voce : zonaXml.figli("valoreLimite")) {
      if (!voce.haAttributo("data") || !voce.haAttributo("trasmittanza")) continue;
      const std::string data = voce.attributo("data");
      if (giornoDi(leggiData(data)) <= giornoFatturazione) dataScelta = data;
    }
    for (elementoXml voce : zonaXml.figli("valoreLimite")) {
      if (!voce.haAttributo("data") || !voce.haAttributo("trasmittanza")) continue;
      if (voce.attributo("data") != dataScelta) continue;
      const std::string valore = voce.attributo("trasmittanza");
      // Example: entries 2.0 with no scope and then 1.8 scoped to the job order's region give 1.8.
      // The same 1.8 scoped to another region is skipped, leaving 2.0.
      if (preso && !(stringToDouble(valore) < stringToDouble(risultato.valore))) continue;
      const std::string ambito = voce.attributo("scope");
      bool vale = false;
      // Any scope other than "Regione" or "Comune" never applies.
      if (!voce.haAttributo("scope"))
        vale = true;
      else if (ambito == "Regione")
        vale = voce.attributo("Regione") == zona.regione;
      else if (ambito == "Comune")
        vale = voce.attributo("Comune") == zona.comune;
      if (!vale) continue;
      std::string norma;
      risultato.norma = voce.leggiAttributo("norma", norma) ? norma : normaPredefinita;
      risultato.valore = valore;
      // A limit read from the file is never marked as set by the user.
      risultato.impostato = false;
      preso = true;
    }
  }
  return risultato;
}

void classCommessa::verificaTrasmittanza() {
  // Without a general limit no window is checked, and each window that fails gets its own warning.
  if (!zoneAttive() || limite.valore.empty()) return;
  for (classSerramento* serramento : serramenti) {
    if (serramento->rispettaLimite()) continue;
    totale->accoda(totale->traduci("Il serramento") + "\n\n" + serramento->nome +
                       totale->traduci("\n\no alcuni dei suoi vetri hanno \nuna trasmittanza "
                                       "termica\nsuperiore al valore limite"),
                   "Attenzione", 1);
  }
}
