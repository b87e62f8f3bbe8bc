// The node master data as a whole: saving every node list with the fixture
// list descriptors, and removing a node list with the fixture list of the
// same name.
#include "addon/classTotale.h"
#include "catalogues/fileLista.h"
#include "common/gestoreFile.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "joborder/classCommessa.h"
#include "nodes/classAnagraficaNodi.h"
#include "platform/percorsi.h"

bool classAnagraficaNodi::salvaAnagrafica() {
  bool riuscito = salvaDescrittori();
  riuscito = salvaListe() && riuscito;
  // The fixture list files follow with the fixture types' own save: a list
  // renamed here leaves the fixture master data unsaved.
  if (totale->anagraficaInfissi) riuscito = totale->anagraficaInfissi->salvaDescrittori() && riuscito;
  if (totale->commessa) totale->commessa->rimuoviTipiInfissoNonValidi();
  if (!riuscito) salvata = false;
  return riuscito;
}

void classAnagraficaNodi::eliminaLista(std::string nome) {
  const std::string dati = totale->cartellaDatiInUso();
  const struct {
    const char* cartella;
    const char* estensione;
  } file[] = {{"nodi", ".ttsl"}, {"nodi", ".xtsl"}, {"infissi", ".ttsl"}, {"infissi", ".xtsl"}};
  for (const auto& f : file) {
    std::string percorso;
    if (!percorsoFileLista(totale, piattaforma::unisciPercorso(dati, f.cartella), f.cartella, nome,
                           f.estensione, percorso))
      break;
    if (totale->gestioneFile->esisteFile(percorso))
      totale->gestioneFile->eliminaFile(percorso, false, true);
  }
  caricaFamiglie();
  caricaNodi();
  if (totale->anagraficaInfissi) totale->anagraficaInfissi->caricaAnagrafica();
}
