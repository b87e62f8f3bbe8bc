// The node master data as a whole: saving every node list with the fixture
// list descriptors, and removing a node list with the fixture list of the
// same name.
#include "addon/classTotale.h"
#include "common/gestoreFile.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "joborder/classCommessa.h"
#include "nodes/classAnagraficaNodi.h"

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
  std::vector<std::string> file;
  std::string percorso;
  fileDelleListe::stato lasciato;
  if (fileDellaFamiglia(nome, percorso, lasciato)) file.push_back(percorso);
  if (fileDellaLista(nome, percorso, lasciato) || fileLettoDellaLista(nome, percorso)) file.push_back(percorso);
  if (const classAnagraficaInfissi* infissi = totale->anagraficaInfissi) {
    if (infissi->fileDelDescrittore(nome, percorso)) file.push_back(percorso);
    if (infissi->fileDellaLista(nome, percorso) || infissi->fileLettoDellaLista(nome, percorso)) file.push_back(percorso);
  }
  for (const std::string& f : file)
    if (gestione.esisteFile(f)) gestione.eliminaFile(f, false, true);
  caricaFamiglie();
  caricaNodi();
  if (totale->anagraficaInfissi) totale->anagraficaInfissi->caricaAnagrafica();
}

bool classAnagraficaNodi::rinominaConsentita(std::string nuovo, std::string vecchio) {
  classAnagraficaInfissi* infissi = totale ? totale->anagraficaInfissi : nullptr;
  std::string occupato;
  if (!fileOccupatoDa(nuovo, occupato) && !(infissi && infissi->fileOccupatoDa(nuovo, occupato))) return true;
  // Nothing is written under the new name: the list keeps its old one, with
  // its nodes and fixture types. (The names are copies: the caller's may be
  // those of a descriptor renamed here.)
  rinominaRiferimenti(nuovo, vecchio);
  if (infissi) infissi->rinominaRiferimenti(nuovo, vecchio);
  if (totale) totale->accoda(totale->traduci("ANAGR_LISTA_NON_RINOMINATA") + "\n" + vecchio + "\n" + occupato, "CF_ERR", 0);
  return false;
}
