// The node list manager: its folders, the lookup of a family by name, new,
// removed and duplicated nodes, new node lists and the renaming of a list.
#include "nodes/classAnagraficaNodi.h"

#include "addon/classTotale.h"
#include "catalogues/classAccessorio.h"
#include "catalogues/listaAnagrafica.h"
#include "common/nomiLiberi.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "nodes/classNodo.h"
#include "nodes/indiceCodici.h"
#include "platform/percorsi.h"

classAnagraficaNodi::classAnagraficaNodi(classTotale* totale) : totale(totale) {
  reimpostaAnagrafica(traduciCon(totale, "ANAGRAFICA_NODI"));
}

void classAnagraficaNodi::seguiCartellaDati() {
  cartella = cartellaNodiInUso();
  percorsoStandard = piattaforma::unisciPercorso(cartella, "nodi.xtsl");
}

void classAnagraficaNodi::reimpostaAnagrafica(std::string titolo) {
  seguiCartellaDati();
  fileListe_.svuota(cartella);
  fileFamiglie_.svuota(cartella);
  this->titolo = std::move(titolo);
  prossimoId = 0;
  nodi.clear();
  salvata = true;
}

int classAnagraficaNodi::cercaLista(std::string nome) { return cercaDescrittore(famiglie, nome); }

bool classAnagraficaNodi::nuovoNodo() {
  int id = 0;
  if (!nuovoIdLibero(totale, nodi, prossimoId, id)) return false;
  classNodo* nodo = new classNodo(this);
  nodo->id = id;
  nodi.push_back(nodo);
  salvata = false;
  return true;
}

void classAnagraficaNodi::eliminaNodo(unsigned int indice) {
  if (indice >= nodi.size()) return;
  nodi.erase(nodi.begin() + indice);
  salvata = false;
}

void classAnagraficaNodi::duplicaNodo(int indice) {
  if (indice < 0 || static_cast<size_t>(indice) >= nodi.size() || !nodi[static_cast<size_t>(indice)]) return;
  classNodo* sorgente = nodi[static_cast<size_t>(indice)];
  const std::string nome = primoNomeLiberoTra(sorgente->nome + "_", nodi);
  std::vector<std::string> codiciAllumini, codiciGuarnizioni;
  std::vector<int> ruoliAllumini, quantitaAllumini, ruoliGuarnizioni, quantitaGuarnizioni;
  for (const alluminioPerNodo& v : sorgente->alluminiPerNodo) {
    codiciAllumini.push_back(codiceVoce(v.alluminio));
    ruoliAllumini.push_back(v.ruolo);
    quantitaAllumini.push_back(v.quantita);
  }
  for (const guarnizionePerNodo& v : sorgente->guarnizioniPerNodo) {
    codiciGuarnizioni.push_back(codiceVoce(v.guarnizione));
    ruoliGuarnizioni.push_back(v.ruolo);
    quantitaGuarnizioni.push_back(v.quantita);
  }
  if (!nuovoNodo()) return;
  classNodo* copia = nodi.back();
  // The second sash measure as stored (the one the list file holds): the one
  // in effect is worked out from it, and would be worked out again.
  copia->impostaDatiNodo(nome, copia->id, sorgente->fileLista, sorgente->nomeLista, sorgente->trasmittanzaTenero,
                         sorgente->trasmittanzaDuro, sorgente->trasmittanzaMoltoTenero,
                         sorgente->trasmittanzaSemiDuro, sorgente->misuraDelFile(),
                         sorgente->nonSimmetricoDelFile(), sorgente->misuraEsternaDelFile(), sorgente->disegno, sorgente->spessore_anta,
                         sorgente->spessore_telaio, sorgente->spessore_montantino, sorgente->getMisuraAnta1(),
                         sorgente->getMisuraAnta2(), sorgente->misura_telaio, sorgente->misura_montantino,
                         sorgente->misura_zoccoli, sorgente->tipo, sorgente->trasmittanzeAltriLegni,
                         codiciAllumini, ruoliAllumini, quantitaAllumini, codiciGuarnizioni, ruoliGuarnizioni,
                         quantitaGuarnizioni);
  // A mullion measure the source's file did not hold stays out of the
  // duplicate's too, while their position has no node type.
  copia->montantinoNonLetto = sorgente->montantinoNonLetto;
  // So does what the source's old list still takes from that node type.
  copia->daConvertire = sorgente->daConvertire;
}

void classAnagraficaNodi::nuovaAnagrafica() {
  salvata = false;
  const std::string base = traduciCon(totale, "NUOVA_ANAGR_NODI");
  // A name is free when no list bears it and none of the files the list
  // would be written to under it is taken: one that holds another list or
  // could not be read, one that appeared after the load, or one another list
  // is leaving through a change of name not yet carried out. So the new list
  // is saved where the next start reads it back, and those files stay as
  // they are.
  classAnagraficaInfissi* infissi = totale ? totale->anagraficaInfissi : nullptr;
  const std::string nome = primoNomeLibero(base, [this, infissi](const std::string& n) {
    std::string occupato;
    return cercaLista(n) >= 0 || fileOccupatoDa(n, occupato) ||
           (infissi && (infissi->cercaLista(n) >= 0 || infissi->fileOccupatoDa(n, occupato)));
  });
  classDescrittoreLista d;
  d.nome = nome;
  d.vecchioNome = nome;
  d.tipiNodo.push_back(classTipoNodo());
  d.proveTipo.push_back(classProvaTipo());
  famiglie.push_back(d);
  if (totale && totale->anagraficaInfissi) totale->anagraficaInfissi->descrittori.push_back(d);
}

void classAnagraficaNodi::rinominaRiferimenti(std::string vecchio, std::string nuovo) {
  rinominaRiferimenti(cambiDiNome{{vecchio, nuovo}});
}

void classAnagraficaNodi::rinominaRiferimenti(const cambiDiNome& cambi) {
  for (classDescrittoreLista& f : famiglie)
    if (const std::string* nome = nomeDopo(cambi, f.nome)) f.nome = *nome;
  for (classNodo* n : nodi)
    if (n)
      if (const std::string* nome = nomeDopo(cambi, n->nomeLista)) n->nomeLista = *nome;
}
