// Node family files (".ttsl") and family patches (".ptsl") of the node
// folder: loading both at start-up, and writing the unblocked families back
// with the renames of their lists.
#include <algorithm>
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/fileLista.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/gestoreFile.h"
#include "common/xmlFile.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "nodes/classAnagraficaNodi.h"
#include "platform/percorsi.h"

namespace {

const char* const kChiaveDanneggiato = "ANAGR_NODI_FILE_DANN_AP";

// The own file of a family, in the node folder.
std::string nomeFileFamiglia(const std::string& nome) { return nomeFileProprio("nodi", nome, ".ttsl"); }

bool presente(const elementoXml& e, const char* nome) { return !e.figlio(nome).vuoto(); }

bool attributoDecimale(const elementoXml& e, const char* nome, float& valore) {
  std::string testo;
  if (!e.leggiAttributo(nome, testo)) return false;
  valore = stringToFloat(testo);
  return true;
}

// How the woods of a record are found by the "legno" text: family files
// take every wood whose name equals or contains the text (or is contained
// in it), blanks kept; patches only woods whose name is the same text, blanks
// ignored.
enum class regolaLegni { contenimento, uguaglianza };

std::vector<std::string> legniDelTesto(classTotale* totale, const std::string& testo, regolaLegni regola) {
  if (parolaDiClasse(testo)) return {testo};
  std::vector<std::string> legni;
  if (!totale || !totale->anagraficaAccessori) return legni;
  for (const classLegno* legno : totale->anagraficaAccessori->legni) {
    if (!legno) continue;
    const int esito = confrontaSenzaAccenti(legno->nome, testo, regola == regolaLegni::uguaglianza);
    if (esito == 1 || (esito == 0 && regola == regolaLegni::contenimento)) legni.push_back(legno->id);
  }
  return legni;
}

// The Uf records of the first "trasmittanza" child, each built from a fresh
// record; a record without woods or with the value 0 is dropped.
void leggiTrasmittanze(classTotale* totale, const elementoXml& tipoNodo, regolaLegni regola,
                       std::vector<classValoreTrasmittanza>& trasmittanze) {
  for (elementoXml e : tipoNodo.figlio("trasmittanza").figli("valore")) {
    classValoreTrasmittanza v;
    v.estensione = e.haAttributo("estensione");
    std::string testo;
    if (e.leggiAttributo("metodo", testo)) v.metodo = stringToInt(testo);
    e.leggiAttributo("lab", v.lab);
    attributoDecimale(e, "spessore_anta", v.spessore_anta);
    attributoDecimale(e, "misura_anta", v.misura_anta);
    attributoDecimale(e, "misura_anta2", v.misura_anta2);
    attributoDecimale(e, "misura_telaio", v.misura_telaio);
    attributoDecimale(e, "spessore_montantino", v.spessore_montantino);
    attributoDecimale(e, "spessore_telaio", v.spessore_telaio);
    attributoDecimale(e, "misuraTotale", v.misuraTotale);
    if (e.leggiAttributo("legno", testo)) v.legni = legniDelTesto(totale, testo, regola);
    v.valore = stringToFloat(e.testo());
    if (!v.legni.empty() && v.valore != 0) trasmittanze.push_back(v);
  }
}

// A requirement entry: role and rule of its own attributes (an entry without
// them has no role, -1, and an empty rule), then the allowed codes.
template <class Requisito, class Ruolo>
void leggiRequisiti(const elementoXml& tipoNodo, const char* nome, std::vector<Requisito>& requisiti,
                    Ruolo ruoloDaTesto) {
  for (elementoXml e : tipoNodo.figli(nome)) {
    Requisito r;
    r.ruolo = -1;
    std::string ruolo;
    if (e.leggiAttributo("ruolo", ruolo)) r.ruolo = ruoloDaTesto(ruolo);
    e.leggiAttributo("quantita", r.quantita);
    for (elementoXml id : e.figli("id"))
      if (id.numeroTesti() > 0) r.idAmmessi.push_back(id.testo());
    requisiti.push_back(r);
  }
}

// Families of these versions give one minimum and one maximum thickness for
// sash and frame alike.
bool spessoriUnici(const std::string& versione) {
  return versione == "1.0" || versione == "1.1" || versione == "1.2";
}

// Old families stored added mullions as two-sash nodes named after them.
bool nomeDiMontanteAggiunto(const std::string& nome) {
  return nome.find("mont. agg") != std::string::npos || nome.find("Montante agg") != std::string::npos ||
         nome.find("Montantino agg") != std::string::npos;
}

classTipoNodo leggiTipoNodo(classTotale* totale, const elementoXml& e, classDescrittoreLista& famiglia) {
  classTipoNodo t;
  t.nome = e.attributo("nome");
  t.tipo = stringToInt(e.attributo("tipo"));
  t.testato = !presente(e, "nonTestato");
  if (confrontaVersioni(famiglia.versione, "1.2") != 1 && t.tipo == 2 && nomeDiMontanteAggiunto(t.nome)) t.tipo = 7;
  t.id = stringToInt(e.attributo("id"));
  if (leggiFiglioDecimale(e, "sormonto", t.sormonto)) {
    t.haSormonto = true;
    leggiFiglioDecimale(e, "differenzaInternoEsterno", t.differenzaInternoEsterno);
  }
  t.haSormontoMontantino = leggiFiglioDecimale(e, "sormontoMontantino", t.sormontoMontantino);
  t.nonSimmetrico = presente(e, "nonSimmetrico");
  if (spessoriUnici(famiglia.versione)) {
    if (leggiFiglioDecimale(e, "spessoreMinimo", t.spessoreMinimoAnta)) t.spessoreMinimoTelaio = t.spessoreMinimoAnta;
    if (leggiFiglioDecimale(e, "spessoreMassimo", t.spessoreMassimoAnta)) t.spessoreMassimoTelaio = t.spessoreMassimoAnta;
  } else {
    leggiFiglioDecimale(e, "spessoreMinimoAnta", t.spessoreMinimoAnta);
    leggiFiglioDecimale(e, "spessoreMassimoAnta", t.spessoreMassimoAnta);
    leggiFiglioDecimale(e, "spessoreMinimoTelaio", t.spessoreMinimoTelaio);
    leggiFiglioDecimale(e, "spessoreMassimoTelaio", t.spessoreMassimoTelaio);
  }
  leggiFiglioDecimale(e, "aumentoTTSeIngrandito", t.aumentoTTSeIngrandito);
  leggiFiglioDecimale(e, "aumentoTTSeRimpicciolito", t.aumentoTTSeRimpicciolito);
  leggiFiglioDecimale(e, "scalino", t.scalino);
  leggiFiglioTesto(e, "disegno", t.disegno);
  leggiTrasmittanze(totale, e, regolaLegni::contenimento, t.trasmittanze);
  leggiRequisiti(e, "alluminioPerNodo", t.alluminiRichiesti, [&famiglia](const std::string& ruolo) {
    // Aluminium sash profiles make a wood-aluminium family.
    if (ruolo == "anta") famiglia.legnoAlluminio = true;
    return tipoAlluminioDaNome(ruolo);
  });
  leggiRequisiti(e, "guarnizionePerNodo", t.guarnizioniRichieste,
                 [](const std::string& ruolo) { return stringToInt(ruolo); });
  return t;
}

// What a patch's "tipoNodo" sets on a node type it changes or adds; a patch
// never clears a flag.
void applicaTipoNodo(classTotale* totale, const elementoXml& e, classTipoNodo& t, bool aggiunto) {
  if (presente(e, "nonTestato")) t.testato = false;
  leggiFiglioIntero(e, "nGuarnizioni", t.nGuarnizioni);
  if (leggiFiglioDecimale(e, "sormonto", t.sormonto)) {
    leggiFiglioDecimale(e, "differenzaInternoEsterno", t.differenzaInternoEsterno);
    t.haSormonto = true;
  }
  if (leggiFiglioDecimale(e, "sormontoMontantino", t.sormontoMontantino)) t.haSormontoMontantino = true;
  if (presente(e, "nonSimmetrico")) t.nonSimmetrico = true;
  leggiFiglioDecimale(e, "spessoreMinimoAnta", t.spessoreMinimoAnta);
  leggiFiglioDecimale(e, "spessoreMassimoAnta", t.spessoreMassimoAnta);
  leggiFiglioDecimale(e, "spessoreMinimoTelaio", t.spessoreMinimoTelaio);
  leggiFiglioDecimale(e, "spessoreMassimoTelaio", t.spessoreMassimoTelaio);
  leggiFiglioDecimale(e, "scalino", t.scalino);
  leggiFiglioTesto(e, "disegno", t.disegno);
  if (!aggiunto) return;
  leggiFiglioDecimale(e, "aumentoTTSeIngrandito", t.aumentoTTSeIngrandito);
  leggiFiglioDecimale(e, "aumentoTTSeRimpicciolito", t.aumentoTTSeRimpicciolito);
  leggiTrasmittanze(totale, e, regolaLegni::uguaglianza, t.trasmittanze);
}

// The length of a lowercase file name without the copy mark a file manager
// gives a copy (" - copia", " - copia (2)", " - copy"); npos when it has none.
size_t senzaSegnoDiCopia(const std::string& nome) {
  size_t fine = nome.size();
  if (fine > 0 && nome[fine - 1] == ')') {
    const size_t apre = nome.rfind(" (");
    if (apre == std::string::npos || apre + 3 > fine - 1 ||
        !std::all_of(nome.begin() + static_cast<std::ptrdiff_t>(apre + 2), nome.end() - 1,
                     [](char c) { return c >= '0' && c <= '9'; }))
      return std::string::npos;
    fine = apre;
  }
  for (const std::string marca : {" - copia", " - copy"})
    if (fine > marca.size() && nome.compare(fine - marca.size(), marca.size(), marca) == 0)
      return fine - marca.size();
  return std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------------------
// Loading

bool classAnagraficaNodi::listaSenzaModulo(const std::string& nome) const {
  return nome == "ZizaraduzoCascadingSelvint" && !(totale && totale->moduloCaricato("Zizaraduzo"));
}

std::string classAnagraficaNodi::cartellaNodiInUso() const {
  return piattaforma::unisciPercorso(totale ? totale->cartellaDatiInUso() : std::string(), "nodi");
}

bool classAnagraficaNodi::elencaFileNodi(const char* estensione, std::vector<std::string>& file) {
  std::vector<std::string> elencati;
  if (elencaFile(elencati, cartella, estensione, true) != 0) {
    if (totale) totale->accoda(totale->traduci(kChiaveDanneggiato) + "\n" + cartella, "CF_ERR", 0);
    return false;
  }
  // A copy set aside by a delete ("nodiA.ttsl_deleted1.ttsl") is no list.
  for (const std::string& percorso : elencati)
    if (!isFileMessoDaParte(percorso)) file.push_back(percorso);
  return true;
}

void classAnagraficaNodi::caricaFamiglie() {
  nodi.clear();
  famiglie.clear();
  if (totale && totale->anagraficaInfissi) totale->anagraficaInfissi->descrittori.clear();
  caricaDescrittori();
  caricaEstensioni();
}

void classAnagraficaNodi::caricaDescrittori() {
  fileFamiglie_.svuota(cartella);
  std::vector<std::string> file;
  if (!elencaFileNodi("ttsl", file)) {
    fileFamiglie_.lasciaCartella();
    return;
  }
  // Every file is opened once; the family it names decides whether it is
  // read, as soon as that is decided. A file without a name (named to the
  // user), or of the family that needs its module, is left as it is. The
  // files left unread are named after the damaged ones.
  messaggiTrattenuti trattenuti(totale);
  fileDelleListe::collocazione collocazione(
      fileFamiglie_, totale, nomeFileFamiglia, [&](const fileConLista& f, size_t) {
        trattenuti.trattieni(1, [&] { leggiDescrittore(f.percorso, f.radice); });
      });
  for (const std::string& percorso : file) {
    fileConLista f;
    f.percorso = percorso;
    if (!apriFileLista(totale, percorso, kChiaveDanneggiato, f.radice, "COMM_ERR")) {
      fileFamiglie_.lascia(percorso, fileDelleListe::stato::danneggiato);
      continue;
    }
    const bool conNome = f.radice.leggiAttributo("nome", f.lista);
    if (!conNome || listaSenzaModulo(f.lista)) {
      if (!conNome) accodaFileNonLetto(totale, "ANAGR_FILE_LISTA_SENZA_NOME", percorso);
      fileFamiglie_.lascia(percorso, fileDelleListe::stato::nonLetto);
      continue;
    }
    trattenuti.trattieni(0, [&] { collocazione.aggiungi(std::move(f)); });
  }
  trattenuti.trattieni(0, [&] { collocazione.concludi(); });
  trattenuti.rilascia();
}

void classAnagraficaNodi::leggiDescrittore(std::string percorso) {
  elementoXml radice;
  if (!apriFileLista(totale, percorso, kChiaveDanneggiato, radice, "COMM_ERR")) {
    fileFamiglie_.lascia(percorso, fileDelleListe::stato::danneggiato);
    return;
  }
  leggiDescrittore(percorso, radice);
}

void classAnagraficaNodi::leggiDescrittore(const std::string& percorso, const elementoXml& radice) {
  classDescrittoreLista d;
  if (!radice.leggiAttributo("nome", d.nome)) return;
  if (listaSenzaModulo(d.nome)) return;
  fileFamiglie_.assegna(d.nome, percorso);

  d.versioneDati = "2.1";
  radice.leggiAttributo("versioneDati", d.versioneDati);
  d.versione = "1.0";
  radice.leggiAttributo("versione", d.versione);
  radice.leggiAttributo("responsabileEstensioni", d.responsabileEstensioni);
  d.listaBloccata = !radice.haAttributo("listaBloccata") || radice.attributo("listaBloccata") != "false";
  d.canaleVetro = 15.0f;
  attributoDecimale(radice, "canaleVetro", d.canaleVetro);
  d.aria = !d.nome.empty() && d.nome.back() == '4' ? 4.0f : 12.0f;
  attributoDecimale(radice, "aria", d.aria);
  d.battutaAnta = d.aria == 4.0f ? 15.0f : 18.0f;
  attributoDecimale(radice, "battutaAnta", d.battutaAnta);
  d.legnoAlluminio = radice.haAttributo("legnoAlluminio");
  d.presenzaGuarnizioneContinua =
      radice.haAttributo("presenzaGuarnizioneContinua") && radice.attributo("presenzaGuarnizioneContinua") != "false";
  d.vecchioNome = d.nome;

  for (elementoXml e : radice.figli("tipoNodo")) {
    if (!e.haAttributo("nome") || !e.haAttributo("id") || !e.haAttributo("tipo")) continue;
    d.tipiNodo.push_back(leggiTipoNodo(totale, e, d));
  }

  famiglie.push_back(d);
  if (totale && totale->anagraficaInfissi) totale->anagraficaInfissi->descrittori.push_back(d);
}

void classAnagraficaNodi::caricaEstensioni() {
  std::vector<std::string> file;
  if (!elencaFileNodi("ptsl", file)) return;
  // Several patches of one family apply one after the other, each in full:
  // a node of a blocked family finds its node type by position, so a patch
  // left out would move the node types after it. Only a plain copy of a
  // patch that is applied is named and not applied, since it would add its
  // node types a second time: a file with the same bytes as that patch, or a
  // patch of the same family whose file name is that patch's (one of them in
  // a sub-folder) or that patch's with a copy mark ("nodilegno - copia.ptsl").
  // Being a copy goes no further than that: a file that is a copy of a copy
  // left out is no copy of the patch applied, and is weighed by itself.
  // The files are weighed in order of rank, wherever the listing puts them:
  // the patch's own file ("nodi" + family + ".ptsl"), then the files of the
  // node folder itself whose name has no copy mark, then the rest, each rank
  // in listing order. A file of the first two ranks is applied unless a
  // patch applied has its bytes; the others are applied unless they are a
  // copy of a patch applied.
  struct estensione {
    std::string contenuto, famiglia, nome;  // nome: the file name, lowercase, without ".ptsl"
    bool leggibile = false;
    int rango = 2;  // 0 the patch's own file, 1 no copy, 2 a copy
  };
  std::vector<estensione> e(file.size());
  for (size_t i = 0; i < file.size(); ++i) {
    e[i].leggibile = leggiContenutoFile(file[i], e[i].contenuto);
    e[i].nome = minuscolo(piattaforma::nomeDi(file[i]));
    e[i].nome.resize(e[i].nome.size() - std::min(e[i].nome.size(), std::string(".ptsl").size()));
    std::string rel;
    const bool nellaCartella = fileFamiglie_.relativo(file[i], rel) && rel.find('/') == std::string::npos;
    if (nellaCartella && senzaSegnoDiCopia(e[i].nome) == std::string::npos) e[i].rango = 1;
    elementoXml radice;
    if (!apriFileLista(nullptr, file[i], kChiaveDanneggiato, radice) || !radice.leggiAttributo("nome", e[i].famiglia))
      continue;
    if (nellaCartella && rel == nomeFileProprio("nodi", e[i].famiglia, ".ptsl")) e[i].rango = 0;
  }
  const auto stessiByte = [&e](size_t a, size_t b) {
    return e[a].leggibile && e[b].leggibile && e[a].contenuto == e[b].contenuto;
  };
  // "a - copia", "a - Copia (2)", "a - copy": a copy of "a" as the file
  // manager names it.
  const auto copiaDelNome = [](const std::string& nome, const std::string& di) {
    return senzaSegnoDiCopia(nome) == di.size() && nome.compare(0, di.size(), di) == 0;
  };
  const auto stessoNomeDiFile = [&e, &copiaDelNome](size_t a, size_t b) {
    if (e[a].famiglia.empty() || e[a].famiglia != e[b].famiglia) return false;
    return e[a].nome == e[b].nome || copiaDelNome(e[a].nome, e[b].nome) || copiaDelNome(e[b].nome, e[a].nome);
  };
  std::vector<size_t> ordine(file.size());
  for (size_t i = 0; i < file.size(); ++i) ordine[i] = i;
  std::stable_sort(ordine.begin(), ordine.end(), [&e](size_t a, size_t b) { return e[a].rango < e[b].rango; });
  // For each file, the patch applied it is a copy of (itself when it is
  // applied): one with its bytes first, else one it copies by name.
  std::vector<size_t> copiaDi(file.size());
  std::vector<size_t> applicati;
  for (size_t i : ordine) {
    copiaDi[i] = i;
    for (size_t a : applicati)
      if (stessiByte(i, a)) {
        copiaDi[i] = a;
        break;
      }
    if (copiaDi[i] == i && e[i].rango == 2)
      for (size_t a : applicati)
        if (stessoNomeDiFile(i, a)) {
          copiaDi[i] = a;
          break;
        }
    if (copiaDi[i] == i) applicati.push_back(i);
  }
  for (size_t i = 0; i < file.size(); ++i) {
    if (copiaDi[i] == i) {
      leggiEstensione(file[i]);
    } else if (totale) {
      totale->accoda(totale->traduci("ANAGR_NODI_ESTENSIONE_COPIA") + "\n" + file[i] + "\n" + file[copiaDi[i]],
                     "CF_ATTENZIONE", 1);
    }
  }
}

void classAnagraficaNodi::leggiEstensione(std::string percorso) {
  elementoXml radice;
  if (!apriFileLista(totale, percorso, kChiaveDanneggiato, radice, "COMM_ERR")) return;
  // A patch that changes nothing is named (but for the family that exists
  // only with its module): its node types and values are not in use.
  std::string nome;
  if (!radice.leggiAttributo("nome", nome)) {
    accodaFileNonLetto(totale, "ANAGR_FILE_LISTA_SENZA_NOME", percorso);
    return;
  }
  const int indice = cercaLista(nome);
  if (indice < 0) {
    if (!listaSenzaModulo(nome)) accodaFileNonLetto(totale, "ANAGR_NODI_ESTENSIONE_SENZA_FAMIGLIA", percorso);
    return;
  }
  classDescrittoreLista& d = famiglie[static_cast<size_t>(indice)];

  radice.leggiAttributo("responsabileEstensioni", d.responsabileEstensioni);
  attributoDecimale(radice, "canaleVetro", d.canaleVetro);
  attributoDecimale(radice, "aria", d.aria);
  attributoDecimale(radice, "battutaAnta", d.battutaAnta);
  if (radice.haAttributo("legnoAlluminio")) d.legnoAlluminio = true;

  // A node type the patch cannot apply is named with the file.
  bool lasciati = false;
  for (elementoXml e : radice.figli("tipoNodo")) {
    std::string testoId;
    if (!e.leggiAttributo("id", testoId)) {
      lasciati = true;
      continue;
    }
    const int id = stringToInt(testoId);
    // The id taken as unsigned: a negative one never names a node type.
    const size_t posizione = static_cast<unsigned int>(id);
    if (posizione < d.tipiNodo.size()) {
      applicaTipoNodo(totale, e, d.tipiNodo[posizione], false);
      continue;
    }
    if (!e.haAttributo("nome") || !e.haAttributo("tipo")) {
      lasciati = true;
      continue;
    }
    classTipoNodo t;
    t.nome = e.attributo("nome");
    t.id = id;
    t.tipo = stringToInt(e.attributo("tipo"));
    t.nGuarnizioni = 1;
    t.testato = true;
    applicaTipoNodo(totale, e, t, true);
    d.tipiNodo.push_back(t);
  }
  if (lasciati) accodaFileNonLetto(totale, "ANAGR_FILE_LISTA_LETTO_IN_PARTE", percorso);
}

// ---------------------------------------------------------------------------
// Saving

bool classAnagraficaNodi::salvaDescrittori() {
  bool tutteScritte = true;
  for (size_t i = 0; i < famiglie.size(); ++i) {
    if (famiglie[i].listaBloccata) continue;
    if (famiglie[i].vecchioNome != famiglie[i].nome &&
        !rinominaConsentita(famiglie[i].nome, famiglie[i].vecchioNome, famiglie))
      tutteScritte = false;
    if (rinominaSospesa(famiglie[i])) continue;
    const classDescrittoreLista d = famiglie[i];
    // A family goes back to the file it was read from; a new one, or one
    // whose name changed, to its own file.
    std::string percorso;
    fileDelleListe::stato lasciato;
    const bool trovata = fileDellaFamiglia(d.nome, percorso, lasciato);
    const bool scritta = trovata && scriviDescrittore(percorso, d);
    if (!scritta) tutteScritte = false;
    // Its file holds another list, or could not be read: it stays as it is,
    // and the family is named with it.
    if (!trovata && lasciato != fileDelleListe::stato::libero && d.vecchioNome == d.nome)
      fileDelleListe::accodaListaSenzaFile(totale, d.nome, percorso);
    // The file holds the family from now on, as if the load had found it there.
    if (scritta) fileFamiglie_.assegna(d.nome, percorso);
    if (d.vecchioNome != d.nome && !scritta) {
      // The list keeps its old name, reported once.
      rinominaRiferimenti(nomiDaRendere(famiglie, d.nome, d.vecchioNome));
      accodaNomeListaNonValido(totale);
    }
  }
  return tutteScritte;
}

bool classAnagraficaNodi::fileDellaFamiglia(const std::string& lista, std::string& percorso,
                                           fileDelleListe::stato& lasciato) const {
  return fileFamiglie_.fileDaScrivere(cartellaNodiInUso(), lista, nomeFileFamiglia(lista), percorso, lasciato,
                                      nomeLasciato(lista));
}

bool classAnagraficaNodi::nomeLasciato(const std::string& lista) const { return ::nomeLasciato(famiglie, lista); }

bool classAnagraficaNodi::fileOccupatoDa(const std::string& nuovo, std::string& occupato) const {
  const std::string cartellaInUso = cartellaNodiInUso();
  const bool lasciato = nomeLasciato(nuovo);
  return fileFamiglie_.occupatoPer(cartellaInUso, nuovo, nomeFileFamiglia(nuovo), lasciato, occupato) ||
         fileListe_.occupatoPer(cartellaInUso, nuovo, nomeFileLista(nuovo), lasciato, occupato);
}

void classAnagraficaNodi::concludiRinomina(const std::string& lista) {
  gestoreFile locale;
  gestoreFile& gestione = totale && totale->gestioneFile ? *totale->gestioneFile : locale;
  for (classDescrittoreLista& d : famiglie) {
    if (d.listaBloccata || d.nome != lista || d.vecchioNome == d.nome) continue;
    std::string percorso;
    fileDelleListe::stato lasciato;
    if (!fileDellaFamiglia(d.nome, percorso, lasciato) || !gestione.esisteFile(percorso)) continue;
    // The files the list and its family were read from under the old name
    // (or their own files, when they hold nothing else): they hold this
    // list, whatever list bears that name now, which was kept out of them.
    const std::string cartellaInUso = cartellaNodiInUso();
    if (fileFamiglie_.fileDaScrivere(cartellaInUso, d.vecchioNome, nomeFileFamiglia(d.vecchioNome), percorso,
                                     lasciato) &&
        gestione.esisteFile(percorso))
      gestione.eliminaFile(percorso, false, true);
    fileListe_.mettiDaParte(gestione, cartellaInUso, d.vecchioNome, nomeFileLista(d.vecchioNome));
    fileFamiglie_.dimentica(d.vecchioNome);
    fileListe_.dimentica(d.vecchioNome);
    d.vecchioNome = d.nome;
  }
}

bool classAnagraficaNodi::scriviDescrittore(std::string percorso, classDescrittoreLista descrittore) {
  elementoXml radice = nuovaRadiceLista(versioneFamiglia(totale, famigliaLista::nodi));
  radice.aggiungiAttributo("nome", descrittore.nome)
      .aggiungiAttributo("listaBloccata", descrittore.listaBloccata ? "true" : "false")
      .aggiungiAttributo("vecchioNome", descrittore.vecchioNome)
      .aggiungiAttributo("aria", floatToString(descrittore.aria))
      .aggiungiAttributo("battutaAnta", floatToString(descrittore.battutaAnta));
  if (descrittore.legnoAlluminio) radice.aggiungiAttributo("legnoAlluminio", "true");
  radice.aggiungiAttributo("canaleVetro", floatToString(descrittore.canaleVetro))
      .aggiungiAttributo("presenzaGuarnizioneContinua", descrittore.presenzaGuarnizioneContinua ? "true" : "false");
  return scriviFileLista(totale, percorso, radice);
}
