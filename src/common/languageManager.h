#pragma once
// The current language: its translation table, read from the "ltsl" files
// under lingue/<code> of the program folder, and its conventions for money
// amounts. One instance, owned by the model and never destroyed.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class gestoreMessaggi;

class languageManager {
 public:
  std::string lingua;                   // language code, names the folder of the files
  int decimali = 2;                     // decimals of money amounts (0..9)
  std::string migliaia;                 // thousands separator
  std::string virgola;                  // decimal separator
  std::string moneta;                   // currency sign
  std::vector<std::string> chiavi;      // keys in load order; duplicates stay
  std::vector<std::string> testi;       // translations, parallel to chiavi
  std::string cartellaProgramma;        // where the folder "lingue" lies
  std::string cartellaDati;             // the data root (key log only)
  gestoreMessaggi* messaggi = nullptr;  // load errors go here; not owned

  // Loads the language of the given code; an empty code, or one that is not
  // made of letters, digits, "_" and "-" only, loads "IT".
  languageManager(const std::string& cartellaProgramma, const std::string& cartellaDati,
                  gestoreMessaggi* messaggi, const std::string& codice);

  // The translation of a key, with every backslash-n pair turned into a line
  // feed; a key with an empty translation comes back itself with the same
  // change; a key not in the table comes back unchanged. The first row of a
  // key wins.
  virtual std::string traduci(const std::string& chiave) const;
  // path_<lingua>.ext when that file exists, otherwise the path unchanged
  // (split at the last "." of the whole path).
  virtual std::string nomeFileLocalizzato(const std::string& percorso) const;

  // Sets the language and loads its table; on failure the previous code is
  // kept. An invalid code loads "IT".
  bool impostaLingua(const std::string& codice);
  // Reads every translation file of the language: true unless the folder
  // could not be listed (a missing folder is no error). A damaged file is
  // reported and skipped.
  bool caricaTraduzioni();
  std::string getLingua() const { return lingua; }

  // Money amounts are ints scaled by 10^decimali. "-", the digits, "." and
  // the last decimali digits: 1234 -> "12.34", 5 -> "0.05" (2 decimals);
  // with 0 decimals the text ends in ".".
  std::string importoInTesto(int importo) const;
  // The number at the start of the text ("." as decimal point; none gives 0)
  // times 10^decimali through single precision, rounded half away from zero.
  int testoInImporto(const std::string& testo) const;

  // The number rounded to cifreDecimali decimals, with the language's
  // separators: 1234567.5 with 2 decimals -> "1.234.567,50".
  std::string formattaNumero(float numero, int cifreDecimali) const;
  std::string formattaNumero(int numero) const;
  std::string formattaNumero(int numero, int cifreDecimali) const;
  std::string formattaNumero(float numero) const;
  // The amount with the language's separators and currency: "1.234,56 €".
  std::string formattaValuta(int importo) const;

  // The key log (dati/languageLog.itsl under the data root, root "log").
  // Only an existing, readable log grows.
  bool esisteChiaveLog(const std::string& chiave) const;
  void aggiungiChiaveLog(const std::string& chiave);

  void setDecimali(int valore);
  int getDecimali() const { return decimali; }
  void setMigliaia(const std::string& valore) { migliaia = valore; }
  std::string getMigliaia() const { return migliaia; }
  void setVirgola(const std::string& valore) { virgola = valore; }
  std::string getVirgola() const { return virgola; }
  void setMoneta(const std::string& valore) { moneta = valore; }
  std::string getMoneta() const { return moneta; }

 private:
  // First row of each key; it covers the first righeIndicizzate_ rows.
  std::unordered_map<std::string, std::size_t> indice_;
  std::size_t righeIndicizzate_ = 0;
};
