/*
 * Sets up the model's folders and shared services. The program folder and the data root each lose
 * a trailing bin/Debug build folder. On first run the data root is prepared with copies of the
 * shipped data and image files. The file also holds the small helpers for translation, message
 * queuing and settings lookup. The constructor sets the folders before it creates the update
 * launcher, which is built from them. Before the language and the queue exist, translation gives
 * back the key and queuing drops the message.
 */
#include "addon/classTotale.h"

#include "app/GestoreCartellaDati.h"
#include "app/LanciatoreAggiornamenti.h"
#include "common/funzioniListe.h"
#include "common/gestoreFile.h"
#include "common/gestoreMessaggi.h"
#include "common/languageManager.h"
#include "common/funzioniTesto.h"
#include "platform/percorsi.h"
#include "platform/testo.h"

classTotale* totaleGlobale = nullptr;

namespace {
// The separator followed by bin and Debug, such as \bin\Debug on Windows. The leading separator
// keeps a folder ending in xbin\Debug from matching.
const std::string kBinDebug = std::string(1, piattaforma::SEPARATORE) + piattaforma::unisciPercorso("bin", "Debug");

// A folder that ends with the build output folder of the Windows project
// loses it, so a developer's build finds the program folder's files.
std::string senzaBinDebug(const std::string& cartella) {
  return finisceConBinDebug(cartella) ? cartella.substr(0, cartella.size() - kBinDebug.size()) : cartella;
}
}  // namespace

bool finisceConBinDebug(const std::string& cartella) {
  return cartella.size() >= kBinDebug.size() &&
         cartella.compare(cartella.size() - kBinDebug.size(), kBinDebug.size(), kBinDebug) == 0;
}

classTotale::classTotale() : classTotale(std::string()) {}

classTotale::classTotale(const std::string& cartellaEseguibile) {
  cartellaEseguibileScelta = cartellaEseguibile;
  versioneProgramma = "1.0";
  impostaCartelle();
  lanciatoreAggiornamenti = new LanciatoreAggiornamenti(cartellaDati, cartellaProgramma);
}

std::string nomeFileProgramma() { return piattaforma::percorsoEseguibile(); }

int versioneWindows() { return piattaforma::versioneWindowsMaggiore(); }

std::string classTotale::trovaCartellaProgramma() {
  return cartellaEseguibileScelta.empty() ? piattaforma::cartellaEseguibile() : cartellaEseguibileScelta;
}

std::string classTotale::trovaCartellaDati() {
  // Only above major version 5 is the local application data folder used. When it cannot be named,
  // the letters reported outside code page 1252 are kept, along with a readable form of the folder
  // when there are any, for the start-up warning, and the program folder becomes the data root.
  if (versioneWindows() > 5) {
    const std::string locale = piattaforma::cartellaDatiLocali();
    if (!locale.empty()) return piattaforma::unisciPercorso(locale, "Veltaro");
    // A folder the program cannot name is not used under another name.
    const std::string sistema = piattaforma::cartellaDatiLocaliDiSistema();
    lettereCartellaLocale = piattaforma::lettereSenzaCp1252(sistema);
    if (!lettereCartellaLocale.empty()) cartellaLocaleNonUsata = piattaforma::leggibileInCp1252(sistema);
  }
  return trovaCartellaProgramma();
}


void classTotale::impostaCartelle() {
  cartellaProgramma = senzaBinDebug(trovaCartellaProgramma());
  cartellaDati = senzaBinDebug(trovaCartellaDati());
  // The preparation's file utility lives as long as the model.
  gestoreFile* preparazione = new gestoreFile();
  // Preparation runs only while <data root>/dati is missing, so the shipped files never replace an
  // existing data folder.
  if (!preparazione->esisteCartella(piattaforma::unisciPercorso(cartellaDati, "dati")))
    preparaCartellaDati(preparazione);
}

bool classTotale::preparaCartellaDati(gestoreFile* gestione) {
  gestione->creaCartella(cartellaDati, false);
  gestione->creaCartella(piattaforma::unisciPercorso(cartellaDati, "Aggiornamenti"), false);
  for (const char* nome : {"dati", "img"}) {
    const std::string cartella = piattaforma::unisciPercorso(cartellaDati, nome);
    if (!gestione->esisteCartella(cartella)) gestione->creaCartella(cartella, false);
  }
  std::vector<std::string> percorsi;
  gestione->elencaFileCartella(percorsi, cartellaProgramma, "*", true);
  copiaFileIniziali(percorsi, gestione);
  return true;
}

bool classTotale::copiaFileIniziali(const std::vector<std::string>& percorsi, gestoreFile* gestione) {
  // A program folder that is also the data root needs no copies.
  if (cartellaProgramma == cartellaDati) return true;
  const std::string prefisso = cartellaProgramma + piattaforma::SEPARATORE;
  const std::string datiDll = piattaforma::unisciPercorso("dati", "dll");
  const std::string datiLingue = piattaforma::unisciPercorso("dati", "lingue");
  bool esito = true;
  for (const std::string& percorso : percorsi) {
    if (percorso.compare(0, prefisso.size(), prefisso) != 0) continue;
    const std::string relativo = percorso.substr(prefisso.size());
    const std::string nome = piattaforma::nomeDi(percorso);
    // Only entries under dati or img are copied, and dati/dll, dati/lingue, the support tool and
    // Thumbs.db are skipped. The prefix test also lets through names such as datiX.txt or imgs.
    if (relativo.compare(0, 4, "dati") != 0 && relativo.compare(0, 3, "img") != 0) continue;
    if (relativo.compare(0, datiDll.size(), datiDll) == 0 ||
        relativo.compare(0, datiLingue.size(), datiLingue) == 0)
      continue;
    if (nome == "supporto_morvax.exe" || nome == "Thumbs.db") continue;
    gestione->creaCartelleGenitrici(cartellaDati, relativo);
    // A failed copy makes the result false, but the remaining files are still copied.
    if (!gestione->copiaFile(percorso, piattaforma::unisciPercorso(cartellaDati, relativo), false, false))
      esito = false;
  }
  return esito;
}

std::string classTotale::traduci(const std::string& chiave) const {
  return gestoreLingua ? gestoreLingua->traduci(chiave) : chiave;
}

void classTotale::accoda(const std::string& testo, const std::string& chiaveTitolo, int tipo) {
  // An empty caption stays empty: it is no key.
  if (messaggi) messaggi->aggiungiMessaggio(testo, chiaveTitolo.empty() ? std::string() : traduci(chiaveTitolo), tipo);
}

std::string classTotale::cartellaDatiInUso() const {
  // Before the data-folder manager exists, the default <data root>/dati is given.
  return gestoreCartellaDati ? gestoreCartellaDati->percorsoDati
                             : piattaforma::unisciPercorso(cartellaDati, "dati");
}

bool classTotale::esisteImpostazione(std::string nome) { return esisteImpostazioneIn(impostazioni, nome); }

classImpostazione classTotale::leggiImpostazione(std::string nome) { return leggiImpostazioneIn(impostazioni, nome); }
