// The start-up sequence of the model. Its order is what the rest of the
// program relies on: the message queue exists before anything can fail, the
// settings are read before the language is chosen, the add-on modules are
// loaded before anything asks whether a module is there, and the master data
// is read in the order accessories, node families, module settings, nodes,
// fixture types, glass, shutters. No step stops the program: every problem is
// queued and shown once the main window exists.
#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "app/GestoreCartellaDati.h"
#include "app/LanciatoreAggiornamenti.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classAnagraficaOscuranti.h"
#include "catalogues/classAnagraficaVetri.h"
#include "common/funzioniTesto.h"
#include "common/gestoreFile.h"
#include "common/gestoreMessaggi.h"
#include "common/languageManager.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "joborder/classCommessa.h"
#include "nodes/classAnagraficaNodi.h"

namespace {

// Messages queued before the language was loaded hold keys where the user
// must read texts: each line of their text and their caption is translated
// now (a line that is no key, such as a path, stays as it is).
void traduciMessaggiPrecedenti(classTotale& totale, size_t quanti) {
  gestoreMessaggi& coda = *totale.messaggi;
  for (size_t i = 0; i < quanti && i < coda.testi.size(); ++i) {
    std::vector<std::string> righe;
    dividiCarattere(coda.testi[i], righe, '\n', false);
    for (std::string& riga : righe) riga = totale.traduci(riga);
    unisciCarattere(coda.testi[i], righe, '\n');
    if (i < coda.titoli.size() && !coda.titoli[i].empty()) coda.titoli[i] = totale.traduci(coda.titoli[i]);
  }
}

}  // namespace

bool classTotale::inizializza(std::string /*rigaComando*/) {
  // 1. Format versions of the writers and the credits' second line.
  versioneSecondaria = "1";
  versioneCommessa = "2.0";
  versioneInfissi = "1.8";
  versioneVetri = "1.4";
  versioneOscuranti = "1.2";
  versioneNodi = "2.0";
  versioneAccessori = "1.10";
  inizializzato = false;

  // 2. The message queue, before anything can fail.
  messaggi = new gestoreMessaggi();

  // 3. The data folder in use; pending update packages are applied here.
  gestoreCartellaDati = new GestoreCartellaDati(this, "dati");
  // The folder the user's data should lie in, when it cannot be used, and the
  // one used instead.
  if (!cartellaLocaleNonUsata.empty())
    messaggi->aggiungiMessaggio("CARTELLA_DATI_LETTERE_NON_TENUTE\n" + cartellaLocaleNonUsata + "\n" +
                                    lettereCartellaLocale + "\nCARTELLA_DATI_USATA\n" +
                                    gestoreCartellaDati->percorsoDati,
                                "GESTORE_CARTELLE_MESS", 0);

  // 4. The model's own file utility keeps no log.
  gestioneFile = new gestoreFile();

  // 5. Settings.
  caricaImpostazioni();

  // 6-7. The language the settings name, Italian by default.
  const size_t messaggiSenzaLingua = messaggi->testi.size();
  std::string codiceLingua = "IT";
  if (esisteImpostazione("lingua")) codiceLingua = leggiImpostazione("lingua").valore;
  gestoreLingua = new languageManager(cartellaProgramma, cartellaDati, messaggi, codiceLingua);
  traduciMessaggiPrecedenti(*this, messaggiSenzaLingua);
  linguaItaliana = gestoreLingua->getLingua() == "IT";

  // 8. Settings delivered with updates.
  applicaNuoveImpostazioni();

  // 9. From here on the close check of the main window lists unsaved data.
  inizializzato = true;
  lanciatoreAggiornamenti->parametri = parametriAggiornamento();

  // 10-11. Add-on modules, then fixture-type plug-ins.
  caricaModuliAggiuntivi();
  caricaTipiInfissi();

  // 12. The supplier catalogue serves the supplier order module only.
  prodottiTevo.clear();
  if (moduloCaricato("Zendrel")) caricaProdottiTevo();

  // 13. Side text files of the data folder.
  caricaUlterioriControlli();
  caricaVerniciature();

  // 14. Accessory catalogue: its kind folders and missing standard lists.
  anagraficaAccessori = new classAnagraficaAccessori(this);
  // 15. Legacy woods migration: it needs the standard woods list of step 14,
  //     and step 16 then reads the migrated woods like any other list.
  convertiLegniTxt();
  // 16. All accessory lists of the catalogue.
  anagraficaAccessori->caricaAnagraficaAccessori();

  // 17. The job order, after 12: with the supplier order module it sizes its
  //     boxes by the catalogue.
  commessa = new classCommessa(this);

  // 18. Node list manager, then 19. the fixture list manager: the node
  //     families fill the descriptors of both.
  anagraficaNodi = new classAnagraficaNodi(this);
  anagraficaInfissi = new classAnagraficaInfissi(this);
  // 20. Node families: they name the rows of the per-list module settings
  //     of step 21.
  anagraficaNodi->caricaFamiglie();

  // 21. Each module's settings fields, at the module's own index.
  for (size_t i = 0; i < moduliAggiuntivi.size(); ++i) {
    campiModuli.push_back(moduliAggiuntivi[i]->getCampi0());
    caricaImpostazioniModulo(static_cast<int>(i));
  }

  // 22. Nodes of every node list.
  anagraficaNodi->caricaNodi();
  // 23. Fixture types, bound to the plug-ins of step 11.
  anagraficaInfissi->caricaAnagrafica();
  // 24. Glass list, then shutter list.
  anagraficaVetri = new classAnagraficaVetri(this);
  anagraficaVetri->leggiLista();
  anagraficaOscuranti = new classAnagraficaOscuranti(this);
  anagraficaOscuranti->leggiLista();

  // 25. Texts of the updates and credits boxes.
  testoAggiornamenti = componiTestoAggiornamenti();
  testoCrediti = componiTestoCrediti();

  // 26. Automatic update: when the updater starts, the program leaves the
  //     machine to it.
  if (!finisceConBinDebug(trovaCartellaProgramma()) && impostazioneVale(this, "aggiornamentiAutomatici", "1") &&
      lanciatoreAggiornamenti->avviaAggiornamento())
    return false;

  return true;
}

std::string classTotale::parametriAggiornamento() const {
  return " versione=" + versioneProgramma + " cartella=" + lanciatoreAggiornamenti->nomeCartellaProgramma;
}

std::string classTotale::componiTestoAggiornamenti() const {
  return traduci("UPDATE_1") + "\n\n" + traduci("UPDATE_2") + "\n" + traduci("UPDATE_3") + "\n\n";
}

std::string classTotale::componiTestoCrediti() const {
  std::string testo = traduci("CREDITS_Tevo_Express") + " " + versioneProgramma + "\n" + traduci("CREDITS_TT_VERS_2") +
                      " " + versioneSecondaria + "\n" + traduci("CREDITS_TT_VERS_3") + "\n";
  testo += " \n";
  testo += "\n" + traduci("MOD_AGG") + "\n";
  for (moduloAggiuntivo* modulo : moduliAggiuntivi)
    testo += "- " + modulo->getTitolo() + " ( versione " + modulo->getVersione() + " )" + "\n";
  testo += " \n\n" + traduci("CREDITS_CODE");
  return testo;
}
