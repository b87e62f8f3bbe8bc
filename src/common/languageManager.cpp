/*
 * Loads the translation table for a language code from every .ltsl file below the program's
 * lingue/<code> folder, and answers lookups by key through a hash index built after loading. The
 * same files set the currency sign, the decimal count and the separators used by the number and
 * amount formatting methods. Amounts are integers in units of one over ten to the decimali: 1234
 * with two decimals is 12.34. A separate XML log in the data folder keeps keys, one code element
 * each.
 */
#include "common/languageManager.h"

#include <cmath>

#include "common/funzioni.h"
#include "common/gestoreMessaggi.h"
#include "common/xmlFile.h"
#include "platform/cartelle.h"
#include "platform/file.h"
#include "platform/percorsi.h"

namespace {

const int kDecimaliMassimi = 9;  // 10^9 still fits an int
// Exact powers, indexed 0 to 9; every index first goes through limitaDecimali.
const double kPotenze[kDecimaliMassimi + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Clamps to 0..9: -1 gives 0, 12 gives 9.
int limitaDecimali(int d) { return d < 0 ? 0 : (d > kDecimaliMassimi ? kDecimaliMassimi : d); }

// The code names a folder: letters, digits, "_" and "-" only.
bool isCodiceLingua(const std::string& codice) {
  if (codice.empty()) return false;
  for (char c : codice) {
    const bool ammesso = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ammesso) return false;
  }
  return true;
}

// The thousands separator before every group of three digits, counted from
// the right.
std::string raggruppa(const std::string& cifre, const std::string& separatore) {
  std::string out;
  out.reserve(cifre.size() + cifre.size() / 3 * separatore.size());
  for (size_t i = 0; i < cifre.size(); ++i) {
    // A separator goes where the digits left to the end are a multiple of three: 1234567 with "."
    // gives 1.234.567.
    if (i > 0 && (cifre.size() - i) % 3 == 0) out += separatore;
    out += cifre[i];
  }
  return out;
}

// A scaled value with its last d digits behind the decimal separator.
std::string componi(long long scalato, int d, const std::string& migliaia,
                    const std::string& virgola) {
  const bool negativo = scalato < 0;
  // Negating in unsigned arithmetic keeps the most negative long long defined.
  const unsigned long long assoluto = negativo ? 0ULL - static_cast<unsigned long long>(scalato)
                                               : static_cast<unsigned long long>(scalato);
  std::string cifre = std::to_string(assoluto);
  // Padding keeps at least one integer digit: 5 with d = 2 becomes "005" and then 0,05.
  if (cifre.size() < static_cast<size_t>(d) + 1)
    cifre.insert(0, static_cast<size_t>(d) + 1 - cifre.size(), '0');
  const size_t intere = cifre.size() - static_cast<size_t>(d);
  std::string out = negativo ? "-" : "";
  out += raggruppa(cifre.substr(0, intere), migliaia);
  if (d > 0) out += virgola + cifre.substr(intere);
  return out;
}

// The product of a number and a power of ten, kept in single precision as
// the amounts always were, then rounded half away from zero.
int scalaArrotondando(double valore, int d) {
  double prodotto = valore * kPotenze[d];
  // Beyond the int range the result is clamped anyway; keep the float
  // conversion defined.
  if (prodotto > 4e9) prodotto = 4e9;
  if (prodotto < -4e9) prodotto = -4e9;
  // True only for NaN, which is read as 0.
  if (prodotto != prodotto) prodotto = 0;
  return arrotondaIntero(static_cast<float>(prodotto));
}

const char* const kTestoErroreCaricamento = "Cannot open the translation file";
const char* const kTitoloErroreCaricamento = "Error";

}  // namespace

languageManager::languageManager(const std::string& cartellaProgramma_,
                                 const std::string& cartellaDati_, gestoreMessaggi* messaggi_,
                                 const std::string& codice)
    : cartellaProgramma(cartellaProgramma_), cartellaDati(cartellaDati_), messaggi(messaggi_) {
  impostaLingua(codice);
}

bool languageManager::impostaLingua(const std::string& codice) {
  const std::string precedente = lingua;
  // An invalid code falls back to "IT".
  lingua = isCodiceLingua(codice) ? codice : "IT";
  if (caricaTraduzioni()) return true;
  // On failure the previous code comes back, but caricaTraduzioni has already emptied the table.
  lingua = precedente;
  return false;
}

bool languageManager::caricaTraduzioni() {
  chiavi.clear();
  testi.clear();
  indice_.clear();
  righeIndicizzate_ = 0;

  const std::string cartella = piattaforma::unisciPercorso(cartellaProgramma, "lingue", lingua);
  std::vector<std::string> file;
  bool elencati = true;
  // A missing folder lists nothing and is no error; one that is there but
  // cannot be opened is.
  std::vector<piattaforma::VoceCartella> voci;
  // This listing only checks that an existing folder can be opened; the files come from
  // elencaFile, searching sub-folders too.
  if (piattaforma::isCartella(cartella) && !piattaforma::elencaCartella(cartella, voci))
    elencati = false;
  if (elencati && elencaFile(file, cartella, "ltsl", true) != 0) elencati = false;
  if (!elencati) {
    if (messaggi) messaggi->aggiungiMessaggio(kTestoErroreCaricamento, kTitoloErroreCaricamento, 0);
    return false;
  }

  // Each file sets the conventions again, so the last file read decides them. A file that fails
  // posts a message and the rest still load.
  for (const std::string& percorso : file) {
    try {
      const elementoXml radice = apriFileXml(percorso, "Traduzione");
      // Every file sets the four conventions; what it lacks goes back to the
      // default.
      std::string valore;
      moneta = radice.leggiAttributo("moneta", valore) ? valore : std::string("\x80");  // euro sign
      decimali =
          radice.leggiAttributo("decimali", valore) ? limitaDecimali(stringToInt(valore)) : 2;
      migliaia = radice.leggiAttributo("migliaia", valore) ? valore : std::string(".");
      virgola = radice.leggiAttributo("virgola", valore) ? valore : std::string(",");
      // Entries without a code are skipped; an entry with an empty text is kept, and traduci then
      // answers with the key.
      for (const elementoXml voce : radice.figli("voce")) {
        if (!voce.leggiAttributo("codice", valore)) continue;
        chiavi.push_back(valore);
        testi.push_back(voce.testo());
      }
    } catch (const erroreFileXml&) {
      if (messaggi)
        messaggi->aggiungiMessaggio(kTestoErroreCaricamento, kTitoloErroreCaricamento, 0);
    }
  }

  indice_.reserve(chiavi.size());
  // emplace never replaces an existing key, so the first row wins, as in the scan below.
  for (size_t i = 0; i < chiavi.size(); ++i) indice_.emplace(chiavi[i], i);  // first row wins
  // traduci compares this count with chiavi's size to notice a table changed from outside.
  righeIndicizzate_ = chiavi.size();
  return true;
}

std::string languageManager::traduci(const std::string& chiave) const {
  // The shorter of the two vectors bounds every row read.
  const size_t righe = chiavi.size() < testi.size() ? chiavi.size() : testi.size();
  size_t riga = righe;
  if (righeIndicizzate_ == chiavi.size()) {
    const auto trovata = indice_.find(chiave);
    if (trovata != indice_.end()) riga = trovata->second;
  } else {
    // The table was changed from outside: scan it.
    for (size_t i = 0; i < righe; ++i)
      if (chiavi[i] == chiave) {
        riga = i;
        break;
      }
  }
  if (riga >= righe) return chiave;
  const std::string& testo = testi[riga].empty() ? chiave : testi[riga];
  // Translations write line breaks as a backslash followed by n; each such pair becomes a real
  // newline.
  return sostituisciTutto("\n", "\\n", testo);
}

std::string languageManager::nomeFileLocalizzato(const std::string& percorso) const {
  const size_t punto = percorso.find_last_of('.');
  const std::string radice = punto == std::string::npos ? percorso : percorso.substr(0, punto);
  const std::string estensione =
      punto == std::string::npos ? std::string() : percorso.substr(punto);
  // aiuto.html with lingua EN becomes aiuto_EN.html when that file exists; otherwise the given
  // path is returned.
  const std::string localizzato = radice + "_" + lingua + estensione;
  return piattaforma::isFile(localizzato) ? localizzato : percorso;
}

// Machine form: always "." and no grouping, whatever the language sets. 5 with d = 2 gives 0.05,
// and -1234 gives -12.34. The long long makes negating the most negative int defined.
std::string languageManager::importoInTesto(int importo) const {
  const int d = limitaDecimali(decimali);
  const long long valore = importo;
  std::string cifre = std::to_string(valore < 0 ? -valore : valore);
  while (cifre.size() <= static_cast<size_t>(d)) cifre.insert(cifre.begin(), '0');
  const size_t intere = cifre.size() - static_cast<size_t>(d);
  return (valore < 0 ? "-" : "") + cifre.substr(0, intere) + "." + cifre.substr(intere);
}

int languageManager::testoInImporto(const std::string& testo) const {
  // The reverse of importoInTesto: 12.34 with two decimals gives 1234.
  return scalaArrotondando(stringToDouble(testo), limitaDecimali(decimali));
}

std::string languageManager::formattaNumero(float numero, int cifreDecimali) const {
  const int d = limitaDecimali(cifreDecimali);
  double scalato = static_cast<double>(numero) * kPotenze[d];
  // Rounds half away from zero in double.
  scalato = scalato > 0 ? std::floor(scalato + 0.5) : std::ceil(scalato - 0.5);
  // Clamping keeps the long long cast defined; NaN fails both tests and becomes 0.
  if (!(scalato > -9e18 && scalato < 9e18))
    scalato = scalato > 0 ? 9e18 : (scalato < 0 ? -9e18 : 0);
  return componi(static_cast<long long>(scalato), d, migliaia, virgola);
}

std::string languageManager::formattaNumero(int numero) const { return formattaNumero(numero, 0); }

std::string languageManager::formattaNumero(int numero, int cifreDecimali) const {
  // Whole numbers are scaled exactly.
  const int d = limitaDecimali(cifreDecimali);
  // At most 2.1e9 times 1e9, within the long long range.
  return componi(static_cast<long long>(numero) * static_cast<long long>(kPotenze[d]), d, migliaia,
                 virgola);
}

std::string languageManager::formattaNumero(float numero) const {
  return formattaNumero(numero, 0);
}

std::string languageManager::formattaValuta(int importo) const {
  const int d = limitaDecimali(decimali);
  // The amount is already scaled: 123456 with two decimals and the default separators gives
  // 1.234,56 followed by a space and the currency sign.
  return componi(importo, d, migliaia, virgola) + " " + moneta;
}

bool languageManager::esisteChiaveLog(const std::string& chiave) const {
  try {
    // A log that cannot be read counts as not holding the key.
    const elementoXml log =
        apriFileXml(piattaforma::unisciPercorso(cartellaDati, "dati", "languageLog.itsl"), "log");
    for (const elementoXml voce : log.figli("code"))
      if (voce.testo() == chiave) return true;
  } catch (const erroreFileXml&) {
  }
  return false;
}

void languageManager::aggiungiChiaveLog(const std::string& chiave) {
  const std::string percorso =
      piattaforma::unisciPercorso(cartellaDati, "dati", "languageLog.itsl");
  try {
    elementoXml log = apriFileXml(percorso, "log");
    // A key already in the log is not added again; read or write errors are ignored.
    for (const elementoXml voce : log.figli("code"))
      if (voce.testo() == chiave) return;
    log.aggiungiFiglio("code").aggiungiAttributo("lingua", lingua).aggiungiTesto(chiave);
    scriviFileXml(percorso, log);
  } catch (const erroreFileXml&) {
  }
}

void languageManager::setDecimali(int valore) { decimali = limitaDecimali(valore); }
