// The node master data as a whole: saving every node list with the fixture
// list descriptors, and removing a node list with the fixture list of the
// same name.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "addon/classTotale.h"
#include "common/gestoreFile.h"
#include "common/xmlFile.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"

namespace {

// After a reload of both managers: every window of the job order that holds
// a fixture type of the load before takes the reloaded one of the same id in
// the same list (a window whose fixture type has none keeps it, and the
// save's check of the job order drops it, as it drops any fixture type whose
// nodes are gone). The fixture types and nodes of the load before are not
// destroyed: their plug-in objects keep them as their owners, and whoever
// still holds one of those (a drawing, an add-on module) uses it safely.
void spostaLaCommessaSulCaricamento(classTotale* totale, const std::vector<classInfisso*>& infissiPrima) {
  if (!totale->commessa || !totale->anagraficaInfissi) return;
  const std::unordered_set<classInfisso*> vecchi(infissiPrima.begin(), infissiPrima.end());
  for (classSerramento* s : totale->commessa->serramenti) {
    if (!s || !vecchi.count(s->tipoInfisso)) continue;
    for (classInfisso* f : totale->anagraficaInfissi->infissi)
      if (f && f->id == s->tipoInfisso->id && f->nomeLista == s->tipoInfisso->nomeLista) {
        s->tipoInfisso = f;
        break;
      }
  }
}

}  // namespace

bool classAnagraficaNodi::salvaAnagrafica() {
  bool riuscito = salvaDescrittori();
  riuscito = salvaListe() && riuscito;
  // The fixture list files follow with the fixture types' own save: a list
  // renamed here leaves the fixture master data unsaved.
  if (totale->anagraficaInfissi) {
    riuscito = totale->anagraficaInfissi->salvaDescrittori() && riuscito;
    totale->anagraficaInfissi->concludiGiroDiSalvataggi();
  }
  if (totale->commessa) totale->commessa->rimuoviTipiInfissoNonValidi();
  // The next round asks again of every change of name still pending.
  rinomineSospese_.clear();
  if (!riuscito) salvata = false;
  return riuscito;
}

void classAnagraficaNodi::eliminaLista(std::string nome) {
  // The files the list lives in: the family's and the node list's (those
  // they were read from), then the fixture list's descriptor and list file.
  gestoreFile locale;
  gestoreFile& gestione = totale->gestioneFile ? *totale->gestioneFile : locale;
  // A file that holds another list, or was left unread, is no file of the
  // list and stays; one the list was read from in part is its file (set
  // aside, it keeps what the reader left out).
  std::string percorso;
  fileDelleListe::stato lasciato;
  if (fileDellaFamiglia(nome, percorso, lasciato) && gestione.esisteFile(percorso))
    gestione.eliminaFile(percorso, false, true);
  fileListe_.mettiDaParte(gestione, cartellaNodiInUso(), nome, nomeFileLista(nome), nomeLasciato(nome));
  if (const classAnagraficaInfissi* infissi = totale->anagraficaInfissi) {
    if (infissi->fileDelDescrittore(nome, percorso) && gestione.esisteFile(percorso))
      gestione.eliminaFile(percorso, false, true);
    infissi->mettiDaParteLaLista(gestione, nome);
  }
  // The reload replaces every node and fixture type in the lists; what the
  // job order holds moves onto the new ones. The old ones stay alive.
  std::vector<classInfisso*> infissiPrima;
  if (totale->anagraficaInfissi) infissiPrima = totale->anagraficaInfissi->infissi;
  caricaFamiglie();
  caricaNodi();
  if (totale->anagraficaInfissi) totale->anagraficaInfissi->caricaAnagrafica();
  spostaLaCommessaSulCaricamento(totale, infissiPrima);
}

bool classAnagraficaNodi::rinominaConsentita(std::string nuovo, std::string vecchio,
                                            const std::vector<classDescrittoreLista>& descrittori) {
  // Refused already in this round of saves, and told.
  const std::string* sospeso = nomeDopo(rinomineSospese_, nuovo);
  if (sospeso && *sospeso == vecchio) return false;
  classAnagraficaInfissi* infissi = totale ? totale->anagraficaInfissi : nullptr;
  const auto occupatoDa = [&](const std::string& nome, std::string& occupato) {
    return fileOccupatoDa(nome, occupato) || (infissi && infissi->fileOccupatoDa(nome, occupato));
  };
  std::string occupato;
  std::string chiave = "ANAGR_LISTA_NON_RINOMINATA";
  if (!occupatoDa(nuovo, occupato)) {
    // A file of the new name that cannot be written, in either manager,
    // would leave the list renamed in one and not in the other.
    if (!fileNonScrivibile(nuovo, occupato) && !(infissi && infissi->fileNonScrivibile(nuovo, occupato)))
      return true;
    chiave = "ANAGR_LISTA_NON_RINOMINATA_NON_SCRIVIBILE";
  }
  // Nothing is written under the new name: the list keeps its old one, with
  // its nodes and fixture types. A list that has taken the old name in the
  // meantime goes back to its own too (their files hold them under those
  // names), all at once, so that lists that swapped names are not put
  // together. (The names are copies: the caller's may be those of a
  // descriptor renamed here.)
  const cambiDiNome cambi = nomiDaRendere(descrittori, nuovo, vecchio);
  // A list made under the old name meanwhile: given back, the name would put
  // the two together. The change stays pending, and neither manager writes
  // the list: its files hold it under the old name.
  const auto unirebbe = [&](const std::string& nome) {
    return std::count_if(descrittori.begin(), descrittori.end(), [&](const classDescrittoreLista& d) {
             const std::string* dopo = nomeDopo(cambi, d.nome);
             return (dopo ? *dopo : d.nome) == nome;
           }) > 1;
  };
  if (std::any_of(cambi.begin(), cambi.end(), [&](const auto& c) { return unirebbe(c.second); })) {
    rinomineSospese_.emplace_back(nuovo, vecchio);
    if (totale)
      totale->accoda(totale->traduci("ANAGR_LISTA_NON_RINOMINATA_NON_SALVATA") + "\n" + vecchio + "\n" + occupato,
                     "CF_ERR", 0);
    return false;
  }
  std::vector<std::string> rifiuti;
  for (const auto& c : cambi) {
    if (&c != &cambi.front()) {
      occupatoDa(c.first, occupato);
      chiave = "ANAGR_LISTA_NON_RINOMINATA";
    }
    rifiuti.push_back(totale ? totale->traduci(chiave) + "\n" + c.second + "\n" + occupato : std::string());
  }
  rinominaRiferimenti(cambi);
  if (infissi) infissi->rinominaRiferimenti(cambi);
  if (totale)
    for (const std::string& r : rifiuti) totale->accoda(r, "CF_ERR", 0);
  return false;
}

bool classAnagraficaNodi::rinominaSospesa(const classDescrittoreLista& d) const {
  const std::string* vecchio = nomeDopo(rinomineSospese_, d.nome);
  return vecchio && *vecchio == d.vecchioNome && d.nome != d.vecchioNome;
}

bool classAnagraficaNodi::fileNonScrivibile(const std::string& nome, std::string& file) const {
  std::string percorso;
  fileDelleListe::stato lasciato;
  for (const bool famiglia : {true, false})
    if ((famiglia ? fileDellaFamiglia(nome, percorso, lasciato) : fileDellaLista(nome, percorso, lasciato)) &&
        !fileScrivibile(percorso)) {
      file = percorso;
      return true;
    }
  return false;
}
