/*
 * The data folder's list files are tracked here. For each named list the file it was read from is
 * recorded, relative to the folder. Files deliberately left alone are recorded as not read or
 * damaged. When saving, these records pick the file each list goes to and show whether it may be
 * overwritten. While loading, collocazione takes the files in arrival order and decides which file
 * each list is read from, holding reads back until that is settled. messaggiTrattenuti lifts
 * queued messages into groups and re-queues them later. Free helpers hand out and advance item
 * ids.
 */
#include "catalogues/fileDelleListe.h"

#include <algorithm>

#include "addon/classTotale.h"
#include "catalogues/fileLista.h"
#include "common/gestoreFile.h"
#include "common/gestoreMessaggi.h"
#include "platform/file.h"
#include "platform/percorsi.h"

// Every recorded list file and left file is forgotten, so this runs before a folder is loaded.
void fileDelleListe::svuota(const std::string& cartella) {
  cartella_ = cartella;
  cartellaLasciata_ = false;
  liste_.clear();
  lasciati_.clear();
}

// Example: folder "dati" and path "dati" + SEPARATORE + "a.x" give "a.x". A path with only the
// separator after the folder, or a different next character, gives false. An empty folder always
// gives false.
bool fileDelleListe::relativoA(const std::string& cartella, const std::string& percorso, std::string& relativo) {
  if (cartella.empty() || percorso.size() <= cartella.size() + 1 ||
      percorso.compare(0, cartella.size(), cartella) != 0 || percorso[cartella.size()] != piattaforma::SEPARATORE)
    return false;
  relativo = percorso.substr(cartella.size() + 1);
  return true;
}

bool fileDelleListe::relativo(const std::string& percorso, std::string& rel) const {
  return relativoA(cartella_, percorso, rel);
}

fileDelleListe::collocazione::collocazione(fileDelleListe& elenco, classTotale* totale,
                                           std::function<std::string(const std::string&)> propria,
                                           std::function<void(const fileConLista&, size_t)> leggi)
    : elenco_(elenco), totale_(totale), propria_(std::move(propria)), leggi_(std::move(leggi)) {}

// This is a linear search that returns the first choice made for that list name.
fileDelleListe::collocazione::scelta* fileDelleListe::collocazione::sceltaDi(const std::string& lista) {
  for (scelta& s : scelte_)
    if (s.lista == lista) return &s;
  return nullptr;
}

void fileDelleListe::collocazione::aggiungi(fileConLista file) {
  // Numbers count every file added, named or not, in arrival order, and tie each queued file to
  // its choice.
  const size_t numero = aggiunti_++;
  if (!file.senzaNome) {
    std::string rel;
    // A file is the list's own when its folder-relative path equals the own file name built for
    // the list.
    const bool propria = elenco_.relativo(file.percorso, rel) && rel == propria_(file.lista);
    // A list is read from its own file, otherwise from its first file.
    scelta* s = sceltaDi(file.lista);
    // The first file seen is chosen. Only a later own file replaces a choice that is not own; a
    // second own file never replaces the first.
    if (!s)
      scelte_.push_back({file.lista, file.percorso, numero, propria});
    else if (propria && !s->propria)
      *s = {file.lista, file.percorso, numero, true};
  }
  coda_.push_back({std::move(file), numero});
  // Each addition may free files waiting at the head of the queue.
  rilascia();
}

void fileDelleListe::collocazione::concludi() {
  // Once every file has been added, the choices are final, so files still waiting are decided.
  conclusa_ = true;
  rilascia();
}

// Example: A (list L, not own) arrives as 0 and waits. B (own) arrives as 1 and becomes the
// choice. A is then left as not read with a warning naming both paths, and B is read. Files behind
// a waiting file also wait, so reads keep arrival order.
void fileDelleListe::collocazione::rilascia() {
  while (primoInCoda_ < coda_.size()) {
    inAttesa& primo = coda_[primoInCoda_];
    // A file of a list without a name is read as it comes.
    const scelta* s = primo.file.senzaNome ? nullptr : sceltaDi(primo.file.lista);
    // Until its own file is seen, the file a list is read from may change.
    if (s && !s->propria && !conclusa_) return;
    if (!s || s->numero == primo.numero) {
      // Only the first assignment of a list is recorded; assegna ignores later ones.
      if (s) elenco_.assegna(primo.file.lista, primo.file.percorso);
      leggi_(primo.file, primo.numero);
    } else {
      elenco_.lascia(primo.file.percorso, stato::nonLetto);
      if (totale_)
        totale_->accoda(totale_->traduci("ANAGR_FILE_LISTA_DOPPIO") + "\n" + primo.file.percorso + "\n" + s->percorso,
                        "CF_ATTENZIONE", 1);
    }
    // The file's tree is let go as soon as it is decided.
    primo.file = fileConLista();
    ++primoInCoda_;
  }
  if (primoInCoda_ == coda_.size()) {
    // The queue is emptied once every file has been handled, so its indices restart at 0.
    coda_.clear();
    primoInCoda_ = 0;
  }
}

messaggiTrattenuti::messaggiTrattenuti(classTotale* totale) : totale_(totale) {}

// This count is the starting index that sposta takes to capture messages queued after it.
size_t messaggiTrattenuti::inCoda() const { return totale_ && totale_->messaggi ? totale_->messaggi->testi.size() : 0; }

// Messages from index da to the end move into the group, and the queue is cut back to da. The
// text, title and type vectors are taken to be of equal length.
void messaggiTrattenuti::sposta(size_t gruppo, size_t da) {
  if (!totale_ || !totale_->messaggi) return;
  gestoreMessaggi& coda = *totale_->messaggi;
  if (gruppi_.size() <= gruppo) gruppi_.resize(gruppo + 1);
  for (size_t i = da; i < coda.testi.size(); ++i)
    gruppi_[gruppo].push_back({std::move(coda.testi[i]), std::move(coda.titoli[i]), coda.tipi[i]});
  coda.testi.resize(da);
  coda.titoli.resize(da);
  coda.tipi.resize(da);
}

// Messages are queued again group by group, each in its original order, and all groups are then
// dropped.
void messaggiTrattenuti::rilascia() {
  if (!totale_ || !totale_->messaggi) return;
  for (std::vector<messaggio>& gruppo : gruppi_)
    for (messaggio& m : gruppo) totale_->messaggi->aggiungiMessaggio(std::move(m.testo), std::move(m.titolo), m.tipo);
  gruppi_.clear();
}

void fileDelleListe::assegna(const std::string& lista, const std::string& percorso) {
  std::string rel;
  // A path outside the data folder is never recorded, and an existing record for the list is kept.
  if (!relativo(percorso, rel) || !fileDi(lista).empty()) return;
  liste_.emplace_back(lista, rel);
}

void fileDelleListe::lascia(const std::string& percorso, stato comeLasciato) {
  // The key is folder-relative when possible, else the full path. Repeats are appended, and
  // statoDi reports the first one.
  lasciati_.emplace_back(chiave(percorso), comeLasciato);
}

std::string fileDelleListe::chiave(const std::string& percorso) const {
  std::string rel;
  return relativo(percorso, rel) ? rel : percorso;
}

std::string fileDelleListe::fileDi(const std::string& lista) const {
  for (const auto& l : liste_)
    if (l.first == lista) return l.second;
  return std::string();
}

bool fileDelleListe::listaNelFile(const std::string& rel, std::string& lista) const {
  for (const auto& l : liste_)
    if (l.second == rel) {
      lista = l.first;
      return true;
    }
  return false;
}

fileDelleListe::stato fileDelleListe::statoDi(const std::string& rel) const {
  // While the folder itself is left, every key not starting with "/" reads as damaged.
  if (cartellaLasciata_ && rel.compare(0, 1, "/") != 0) return stato::danneggiato;
  for (const auto& l : lasciati_)
    if (l.first == rel) return l.second;
  return stato::libero;
}

void fileDelleListe::dimentica(const std::string& lista) {
  liste_.erase(std::remove_if(liste_.begin(), liste_.end(), [&lista](const auto& l) { return l.first == lista; }),
               liste_.end());
}

void fileDelleListe::dimenticaCartella(const std::string& nomeCartella) {
  // List names use "/" while file keys use the platform separator, hence two prefixes.
  const std::string lista = nomeCartella + "/";
  const std::string file = nomeCartella + piattaforma::SEPARATORE;
  liste_.erase(std::remove_if(liste_.begin(), liste_.end(),
                              [&](const auto& l) { return l.first.rfind(lista, 0) == 0 || l.second.rfind(file, 0) == 0; }),
               liste_.end());
  lasciati_.erase(std::remove_if(lasciati_.begin(), lasciati_.end(),
                                 [&](const auto& l) { return l.first.rfind(file, 0) == 0; }),
                  lasciati_.end());
}

// The target is the file the list was read from, else its own file name; with neither, false is
// returned and percorso is untouched. With nomeLasciato the path is still set but marked not read.
// True only for a free file that no other list was read from.
bool fileDelleListe::fileDaScrivere(const std::string& cartella, const std::string& lista,
                                    const std::string& propria, std::string& percorso, stato& lasciato,
                                    bool nomeLasciato) const {
  lasciato = stato::libero;
  std::string relativo = fileDi(lista);
  if (relativo.empty()) relativo = propria;
  if (relativo.empty()) return false;
  if (nomeLasciato) {
    percorso = piattaforma::unisciPercorso(cartella, relativo);
    lasciato = stato::nonLetto;
    return false;
  }
  lasciato = statoDi(relativo);
  std::string altra;
  if (listaNelFile(relativo, altra) && altra != lista) lasciato = stato::nonLetto;
  percorso = piattaforma::unisciPercorso(cartella, relativo);
  return lasciato == stato::libero;
}

bool fileDelleListe::fileOccupato(const std::string& lista, bool trovato, stato lasciato,
                                  const std::string& percorso) const {
  // When no file can be written, the list is blocked if its file was left in any state.
  if (!trovato) return lasciato != stato::libero;
  // When a file can be written, it is taken only when the list was never read from a file and its
  // own file name already exists on disk.
  return fileDi(lista).empty() && piattaforma::esiste(percorso);
}

bool fileDelleListe::occupatoPer(const std::string& cartella, const std::string& lista, const std::string& propria,
                                 bool nomeLasciato, std::string& occupato) const {
  stato lasciato;
  const bool trovato = fileDaScrivere(cartella, lista, propria, occupato, lasciato, nomeLasciato);
  return fileOccupato(lista, trovato, lasciato, occupato);
}

void fileDelleListe::mettiDaParte(gestoreFile& gestione, const std::string& cartella, const std::string& lista,
                                  const std::string& propria, bool nomeLasciato) const {
  std::string percorso;
  stato lasciato;
  // When the target is not writable, the file the list was read from is removed instead, if it has
  // one.
  if (!fileDaScrivere(cartella, lista, propria, percorso, lasciato, nomeLasciato)) {
    const std::string letto = fileDi(lista);
    if (letto.empty()) return;
    percorso = piattaforma::unisciPercorso(cartella, letto);
  }
  if (gestione.esisteFile(percorso)) gestione.eliminaFile(percorso, false, true);
}

bool fileDelleListe::listaDaScrivere(const std::string& cartella, const std::string& percorso,
                                     const std::string& standard, const std::string& fileStandard,
                                     const std::string& prefisso, const std::string& estensione,
                                     std::string& lista) const {
  std::string rel;
  const bool nellaCartella = relativoA(cartella, percorso, rel);
  // A damaged file names no list to write.
  if (statoDi(nellaCartella ? rel : percorso) == stato::danneggiato) return false;
  if (nellaCartella && listaNelFile(rel, lista)) return true;
  const bool delloStandard = percorso == piattaforma::unisciPercorso(cartella, fileStandard);
  // A file the list was read from keeps that list. The standard file maps to the standard list,
  // and any other file gets a name derived from its file name.
  lista = delloStandard ? standard : nomeListaDelFile(percorso, prefisso, estensione);
  return true;
}

void fileDelleListe::accodaListaSenzaFile(classTotale* totale, const std::string& lista, const std::string& percorso) {
  if (totale) totale->accoda(totale->traduci("ANAGR_FILE_LISTA_OCCUPATO") + "\n" + lista + "\n" + percorso, "CF_ERR", 0);
}

bool fileDelleListe::salvaLista(classTotale* totale, const std::string& lista, bool trovato,
                                const std::string& percorso, stato lasciato, const std::function<bool()>& conVoci,
                                const std::function<bool(const std::string&)>& scrivi) {
  // Both writable and damaged targets are written.
  if (trovato || lasciato == stato::danneggiato) return scrivi(percorso);
  // A free state with nothing writable means no file name could be formed from the list name.
  if (lasciato == stato::libero) {
    // A name that cannot become a file name.
    accodaNomeListaNonValido(totale);
    return false;
  }
  // An empty list whose file was left is not written, and this still counts as success.
  if (!conVoci()) return true;
  accodaListaSenzaFile(totale, lista, percorso);
  return false;
}

// Example: next id 5 and id 7 give 8, while id 3 leaves 5. At the int maximum the next id stays
// there.
void superaId(int id, int& prossimoId) {
  if (id < prossimoId) return;
  prossimoId = id < std::numeric_limits<int>::max() ? id + 1 : id;
}

bool nuovoIdLibero(classTotale* totale, const std::vector<int>& idUsati, int& prossimoId, int& id) {
  const int massimo = std::numeric_limits<int>::max();
  // The maximum itself is handed out once; after that the first gap is used.
  if (prossimoId < massimo || std::find(idUsati.begin(), idUsati.end(), massimo) == idUsati.end()) {
    id = prossimoId;
    superaId(id, prossimoId);
    return true;
  }
  // The ids have reached the end: the first gap from 0 on.
  if (primoNumeroLibero(idUsati, 0, id)) return true;
  if (totale) totale->accoda(totale->traduci("ANAGR_ID_ESAURITI"), "CF_ERR", 0);
  return false;
}

// Example: used {3, 0, 1, 1} from 0 sort to 0, 1, 1, 3 and give 2. A duplicate is skipped because
// it is below the candidate. False only when every number up to the int maximum is taken.
bool primoNumeroLibero(std::vector<int> usati, int da, int& libero) {
  std::sort(usati.begin(), usati.end());
  libero = da;
  for (int u : usati) {
    if (u < libero) continue;
    if (u != libero) break;
    if (libero == std::numeric_limits<int>::max()) return false;
    ++libero;
  }
  return true;
}
