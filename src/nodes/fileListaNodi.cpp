// Node list files (".xtsl" in the node folder): the writer of the current
// version, the saving of all lists, and the reader, which also takes every
// older version and converts what those stored otherwise.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/fileLista.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/gestoreFile.h"
#include "common/xmlFile.h"
#include "nodes/classAnagraficaNodi.h"
#include "nodes/classNodo.h"
#include "nodes/indiceCodici.h"
#include "platform/percorsi.h"

namespace {

const char* const kListaStandard = "standard";
const char* const kFilePrefisso = "nodi";
const char* const kEstensione = ".xtsl";

// ---- Writing

void aggiungiTesto(elementoXml& padre, const char* nome, const std::string& testo) {
  padre.aggiungiFiglio(nome).aggiungiTesto(testo);
}

void aggiungiSeNonZero(elementoXml& padre, const char* nome, float valore) {
  // A value that is no number is not 0 and is written.
  if (valore != 0) aggiungiTesto(padre, nome, floatToString(valore));
}

// The mullion measure the reader works out for a node whose file gives none,
// from the measure and sash measures the file gives and the node type at the
// node's kind in the list's family (blocked or not).
float montantinoCalcolato(float misura, float anta1, float anta2, const classTipoNodo* tipoNodo) {
  const float s = anta1 + anta2 - misura;
  const float t = tipoNodo && tipoNodo->haSormontoMontantino ? tipoNodo->sormontoMontantino : s;
  return misura - 2 * std::min(anta1, anta2) - s - t;
}

// The kind the reader gives a node stored with the kind tipo: in an open
// family, two sashes of widths 20 mm or more apart are an added mullion.
int tipoLetto(int tipo, bool bloccata, float anta1, float anta2) {
  return !bloccata && tipo == 2 && std::fabs(anta1 - anta2) >= 20 ? 7 : tipo;
}

// The node type the reader finds for a node of a family at the kind tipo: in
// a blocked family one without a node type at its position counts as
// position 0.
const classTipoNodo* tipoNodoLetto(const classDescrittoreLista* famiglia, int tipo) {
  if (!famiglia) return nullptr;
  const int bloccata = classNodo::posizioneTipoNodo(famiglia, tipo);
  const size_t posizione = bloccata >= 0 ? static_cast<size_t>(bloccata) : static_cast<unsigned int>(tipo);
  return posizione < famiglia->tipiNodo.size() ? &famiglia->tipiNodo[posizione] : nullptr;
}

void aggiungiValore(elementoXml& trasmittanza, const classValoreTrasmittanza& v, const std::string& legno) {
  trasmittanza.aggiungiFiglio("valore")
      .aggiungiAttributo("metodo", intToString(v.metodo))
      .aggiungiAttributo("lab", v.lab)
      .aggiungiAttributo("legno", legno)
      .aggiungiTesto(floatToString(v.valore));
}

const classLegno* legnoConId(const classTotale* totale, const std::string& id) {
  if (!totale || !totale->anagraficaAccessori) return nullptr;
  for (const classLegno* legno : totale->anagraficaAccessori->legni)
    if (legno && legno->id == id) return legno;
  return nullptr;
}

void scriviNodo(const classTotale* totale, elementoXml& radice, classNodo& n) {
  elementoXml e = radice.aggiungiFiglio("nodo");
  e.aggiungiAttributo("nome", n.nome).aggiungiAttributo("id", intToString(n.id));

  elementoXml trasmittanza = e.aggiungiFiglio("trasmittanza");
  aggiungiValore(trasmittanza, n.trasmittanzaTenero, "tenero");
  aggiungiValore(trasmittanza, n.trasmittanzaDuro, "duro");
  aggiungiValore(trasmittanza, n.trasmittanzaMoltoTenero, "moltoTenero");
  aggiungiValore(trasmittanza, n.trasmittanzaSemiDuro, "semiDuro");
  // Further records are read back one per wood, by the wood's name: each is
  // written so, once for every wood of the catalogue it lists. A wood named
  // as a class is left out: read back, its record would replace the class
  // record, and the wood takes the class record's value instead.
  for (const classValoreTrasmittanza& v : n.trasmittanzeAltriLegni)
    for (const std::string& id : v.legni)
      if (const classLegno* legno = legnoConId(totale, id))
        if (!parolaDiClasse(legno->nome)) aggiungiValore(trasmittanza, v, legno->nome);

  aggiungiTesto(e, "misura", floatToString(n.misuraDelFile()));
  if (n.nonSimmetricoDelFile()) {
    e.aggiungiFiglio("nonSimmetrico");
    aggiungiTesto(e, "misuraEsterna", floatToString(n.misuraEsternaDelFile()));
  }
  aggiungiSeNonZero(e, "spessore_anta", n.spessore_anta);
  aggiungiSeNonZero(e, "spessore_telaio", n.spessore_telaio);
  aggiungiSeNonZero(e, "misura_anta1", n.getMisuraAnta1());
  // While the node's position has no node type, the second sash measure is
  // written as read: the kind that would correct it is not known.
  const bool conAnta2 = n.posizioneSenzaTipo() ? n.getMisuraAnta2() != 0 : n.misuraAnta2() != 0;
  const float anta2 = conAnta2 ? n.getMisuraAnta2() : 0;
  if (conAnta2) aggiungiTesto(e, "misura_anta2", floatToString(n.getMisuraAnta2()));
  aggiungiSeNonZero(e, "misura_telaio", n.misura_telaio);
  // A mullion's measure and thickness of 0 are left out where they read back
  // as 0; where the reader would give another value to a missing one (the
  // measure it works out, the sash thickness), the 0 is written. A measure
  // the reader worked out for a node whose position has no node type is
  // left out: the node type back at its position works it out again.
  const classDescrittoreLista* famiglia = n.famiglia();
  const int tipoAllaLettura =
      tipoLetto(n.leggiTipo(false), famiglia && famiglia->listaBloccata, n.getMisuraAnta1(), anta2);
  if (n.montantinoDelFile() &&
      (n.misura_montantino != 0 || montantinoCalcolato(n.misuraDelFile(), n.getMisuraAnta1(), anta2,
                                                       tipoNodoLetto(famiglia, tipoAllaLettura)) != 0))
    aggiungiTesto(e, "misura_montantino", floatToString(n.misura_montantino));
  if (n.spessore_montantino != 0 || n.spessore_anta != 0)
    aggiungiTesto(e, "spessore_montantino", floatToString(n.spessore_montantino));
  for (float zoccolo : n.misura_zoccoli) aggiungiTesto(e, "misura_zoccoli", floatToString(zoccolo));
  aggiungiTesto(e, "tipo", intToString(n.leggiTipo(false)));
  if (!n.disegno.empty()) aggiungiTesto(e, "disegno", n.disegno);
  for (const alluminioPerNodo& a : n.alluminiPerNodo)
    e.aggiungiFiglio("alluminioPerNodo")
        .aggiungiAttributo("ruolo", intToString(a.ruolo))
        .aggiungiAttributo("quantita", intToString(a.quantita))
        .aggiungiTesto(codiceVoce(a.alluminio));
  for (const guarnizionePerNodo& g : n.guarnizioniPerNodo)
    e.aggiungiFiglio("guarnizionePerNodo")
        .aggiungiAttributo("ruolo", intToString(g.ruolo))
        .aggiungiAttributo("quantita", intToString(g.quantita))
        .aggiungiTesto(codiceVoce(g.guarnizione));
}

// ---- Reading

// The children of one "nodo" sorted by name in one pass: the first element
// of each field, and every base rail and entry in order. The fields are
// listed in the order the writer writes them, and each name is looked for
// from the field after the last one found (from that field itself when it
// repeats), so a file in that order costs few comparisons per element.
enum campo {
  cTrasmittanza, cMisura, cNonSimmetrico, cMisuraEsterna, cSpessoreAnta, cSpessoreTelaio, cAnta1, cAnta2, cTelaio,
  cMontantino, cSpessoreMontantino, cZoccoli, cTipo, cDisegno, cAllumini, cGuarnizioni, cSpessoreTelaioEsterno,
  cTelaioEsterno, cNumeroCampi
};
const char* const kNomiCampi[cNumeroCampi] = {
    "trasmittanza",      "misura",          "nonSimmetrico",       "misuraEsterna",         "spessore_anta",
    "spessore_telaio",   "misura_anta1",    "misura_anta2",        "misura_telaio",         "misura_montantino",
    "spessore_montantino", "misura_zoccoli", "tipo",               "disegno",               "alluminioPerNodo",
    "guarnizionePerNodo", "spessore_telaio_esterno", "misura_telaio_esterno"};

struct campiNodo {
  // The first element of each field; an empty view when the node has none.
  vistaXml primo[cNumeroCampi];
  std::vector<vistaXml> zoccoli, allumini, guarnizioni;

  void leggi(vistaXml nodo) {
    std::fill(std::begin(primo), std::end(primo), vistaXml());
    zoccoli.clear();
    allumini.clear();
    guarnizioni.clear();
    int inizio = 0;
    for (vistaXml c = nodo.primoFiglio(); !c.vuota(); c = c.successivo()) {
      const char* nome = c.nome();
      for (int passo = 0; passo < cNumeroCampi; ++passo) {
        const int k = (inizio + passo) % cNumeroCampi;
        if (nome[0] != kNomiCampi[k][0] || !stessoNomeXml(nome, kNomiCampi[k])) continue;
        inizio = k == cZoccoli || k == cAllumini || k == cGuarnizioni ? k : (k + 1) % cNumeroCampi;
        if (k == cZoccoli) zoccoli.push_back(c);
        else if (k == cAllumini) allumini.push_back(c);
        else if (k == cGuarnizioni) guarnizioni.push_back(c);
        else if (primo[k].vuota()) primo[k] = c;
        break;
      }
    }
  }
  bool presente(campo k) const { return !primo[k].vuota(); }
  vistaXml elemento(campo k) const { return primo[k]; }
  // The first text of the first element of the field; null when the field
  // is missing or its element has no text.
  const char* testo(campo k) const { return primo[k].testo(); }
  bool decimale(campo k, float& valore) const {
    const char* t = testo(k);
    if (!t) return false;
    valore = stringToFloat(t);
    return true;
  }
};

// What a "valore" element holds: its wood, method and laboratory (null when
// missing), and its text, read once.
struct valoreLetto {
  const char* legno;
  const char* metodo;
  const char* lab;
  const char* testo;
  explicit valoreLetto(vistaXml valore) {
    static const char* const nomi[] = {"legno", "metodo", "lab"};
    const char* valori[3];
    valore.attributi(nomi, valori);
    legno = valori[0];
    metodo = valori[1];
    lab = valori[2];
    testo = valore.testo();
  }
};

// A "valore" element read into a record: its method, and only for a method
// other than 0 its laboratory and value.
void aggiornaRecord(classValoreTrasmittanza& r, const valoreLetto& valore) {
  if (valore.metodo) r.metodo = stringToInt(valore.metodo);
  if (r.metodo == 0) return;
  if (valore.lab) r.lab = valore.lab;
  if (valore.testo) r.valore = stringToFloat(valore.testo);
}

// A record left unset takes the values of its neighbouring class.
void completaDa(classValoreTrasmittanza& r, const classValoreTrasmittanza& da) {
  if (r.valore != 0 || r.metodo != 0 || !r.lab.empty()) return;
  r.valore = da.valore;
  r.metodo = da.metodo;
  r.lab = da.lab;
}

// The first catalogue item of each legacy code, built on first use.
template <class Voce>
class indiceLegacy {
 public:
  explicit indiceLegacy(const std::vector<Voce*>* voci) : voci_(voci) {}
  const Voce* cerca(const std::string& codice) {
    if (!voci_) return nullptr;
    if (!pronto_) {
      for (const Voce* v : *voci_)
        if (v && !v->idLegacy.empty()) perCodice_.emplace(v->idLegacy, v);
      pronto_ = true;
    }
    const auto trovato = perCodice_.find(codice);
    return trovato == perCodice_.end() ? nullptr : trovato->second;
  }

 private:
  const std::vector<Voce*>* voci_;
  bool pronto_ = false;
  std::unordered_map<std::string, const Voce*> perCodice_;
};

struct vociLette {
  std::vector<std::string> codici;
  std::vector<int> ruoli;
  std::vector<int> quantita;
  void svuota() {
    codici.clear();
    ruoli.clear();
    quantita.clear();
  }
  void riserva(size_t altre) {
    codici.reserve(codici.size() + altre);
    ruoli.reserve(ruoli.size() + altre);
    quantita.reserve(quantita.size() + altre);
  }
  void aggiungi(std::string codice, int ruolo, int q) {
    codici.push_back(std::move(codice));
    ruoli.push_back(ruolo);
    quantita.push_back(q);
  }
};

// The entry elements of one kind: attributes "ruolo" and "quantita" and a
// text are needed. Lists before "2.0" name the role of a profile by its type
// name and the item by its legacy code; a code of no item gives no entry.
template <class Voce, class Ruolo>
void leggiVoci(const std::vector<vistaXml>& elementi, bool vecchia, indiceLegacy<Voce>& legacy, Ruolo ruoloVecchio,
               vociLette& voci) {
  voci.riserva(elementi.size());
  static const char* const nomi[] = {"ruolo", "quantita"};
  for (const vistaXml& e : elementi) {
    const char* valori[2];
    e.attributi(nomi, valori);
    const char* ruolo = valori[0];
    const char* quantita = valori[1];
    const char* codice = e.testo();
    if (!ruolo || !quantita || !codice) continue;
    if (vecchia) {
      const Voce* voce = legacy.cerca(codice);
      if (!voce) continue;
      voci.aggiungi(codiceVoce(voce), ruoloVecchio(ruolo), stringToInt(quantita));
    } else {
      voci.aggiungi(codice, stringToInt(ruolo), stringToInt(quantita));
    }
  }
}

// The catalogue's code indexes for the time of one load: emptied by the
// outermost load (all lists, or one list read by itself) and switched off at
// its end, so that none answers after a change of the catalogue.
class indiciDelCaricamento {
 public:
  indiciDelCaricamento(indiciCatalogo*& attivi, std::shared_ptr<indiciCatalogo>& spazio, const classTotale* totale)
      : attivi_(attivi) {
    if (attivi_) return;
    if (!spazio) spazio = std::make_shared<indiciCatalogo>();
    const classAnagraficaAccessori* c = totale ? totale->anagraficaAccessori : nullptr;
    spazio->allumini.rinnova(c ? &c->allumini : nullptr);
    spazio->guarnizioni.rinnova(c ? &c->guarnizioni : nullptr);
    attivi_ = spazio.get();
    proprio_ = true;
  }
  ~indiciDelCaricamento() {
    if (proprio_) attivi_ = nullptr;
  }
  indiciDelCaricamento(const indiciDelCaricamento&) = delete;
  indiciDelCaricamento& operator=(const indiciDelCaricamento&) = delete;

 private:
  indiciCatalogo*& attivi_;
  bool proprio_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------
// Writing

bool classAnagraficaNodi::creaListaVuota(std::string percorso) {
  return ::creaListaVuota(totale, famigliaLista::nodi, percorso);
}

std::string classAnagraficaNodi::nomeFileLista(const std::string& lista) {
  return nomeFileProprio(kFilePrefisso, lista, kEstensione, kListaStandard);
}

bool classAnagraficaNodi::fileDellaLista(const std::string& lista, std::string& percorso,
                                         fileDelleListe::stato& lasciato) const {
  return fileListe_.fileDaScrivere(cartellaNodiInUso(), lista, nomeFileLista(lista), percorso, lasciato,
                                   nomeLasciato(lista));
}

bool classAnagraficaNodi::scriviLista(std::string percorso) {
  // A file that could not be read keeps what it holds until it is repaired:
  // the nodes in memory are not all of it.
  std::string lista;
  if (!fileListe_.listaDaScrivere(cartellaNodiInUso(), percorso, kListaStandard, nomeFileLista(kListaStandard),
                                  kFilePrefisso, kEstensione, lista)) {
    if (totale)
      totale->accoda(totale->traduci("ANAGR_NODI_FILE_DANN_NON_SOVRASCRITTO") + "\n" + percorso, "CF_ERR", 0);
    return false;
  }
  elementoXml radice = nuovaRadiceLista(versioneFamiglia(totale, famigliaLista::nodi));
  if (lista != kListaStandard) radice.aggiungiAttributo("nome", lista);

  // A node goes to the file of its list.
  vociDelFile delFile(percorso, [this](const std::string& l, std::string& file) {
    fileDelleListe::stato lasciato;
    return fileDellaLista(l, file, lasciato);
  });
  std::vector<std::string> senzaTrasmittanza, senzaAllumini;
  for (classNodo* n : nodi) {
    if (!n || !delFile.scrive(n->nomeLista)) continue;
    // A node of an old list still waiting for its node type: written in the
    // current version, the file would no longer convert it once the node
    // type is back (a patch restored), and its measures would change for
    // good. The file stays as it is, and the list unsaved.
    if (n->daConvertire) {
      if (totale)
        totale->accoda(totale->traduci("ANAGR_NODI_LISTA_DA_CONVERTIRE") + "\n" + lista + "\n" + percorso,
                       "CF_ATTENZIONE", 1);
      return false;
    }
    scriviNodo(totale, radice, *n);
    if ((n->trasmittanzaTenero.valore == 0 || n->trasmittanzaDuro.valore == 0) && !n->esenteDaTrasmittanza())
      senzaTrasmittanza.push_back(n->nome);
    if (!n->alluminiCompleti()) senzaAllumini.push_back(n->nome);
  }
  accodaElencoNomi(totale, "SEG_NODI_NON_DEF_VAL_TRASM", senzaTrasmittanza);
  accodaElencoNomi(totale, "SEG_NODI_NON_DEF_ALLUMINI NECESSARI", senzaAllumini);
  if (!scriviFileLista(totale, percorso, radice)) return false;
  // The file holds the list from now on, as if the load had found it there.
  fileListe_.assegna(lista, percorso);
  return true;
}

bool classAnagraficaNodi::salvaLista(const std::string& lista) {
  std::string percorso;
  fileDelleListe::stato lasciato;
  const bool trovato = fileDellaLista(lista, percorso, lasciato);
  return fileDelleListe::salvaLista(
      totale, lista, trovato, percorso, lasciato,
      [&] {
        return std::any_of(nodi.begin(), nodi.end(), [&](const classNodo* n) { return n && n->nomeLista == lista; });
      },
      [this](const std::string& file) { return scriviLista(file); });
}

bool classAnagraficaNodi::salvaListe() {
  // The standard list, then every family's list once.
  // A list whose change of name is pending is written by neither manager,
  // and stays unsaved.
  std::vector<std::string> liste = {kListaStandard};
  bool tutteScritte = true;
  for (const classDescrittoreLista& f : famiglie)
    if (rinominaSospesa(f))
      tutteScritte = false;
    else if (!contieneTesto(f.nome, liste))
      liste.push_back(f.nome);
  for (const std::string& lista : liste) {
    if (!salvaLista(lista)) {
      tutteScritte = false;
      continue;
    }
    // A list renamed leaves the files of its old name only now.
    concludiRinomina(lista);
  }
  salvata = tutteScritte;
  return tutteScritte;
}

// ---------------------------------------------------------------------------
// Reading

void classAnagraficaNodi::caricaNodi() {
  fileListe_.svuota(cartella);
  std::vector<std::string> file;
  if (!elencaFileNodi("xtsl", file)) {
    // Nothing was read: no save may write over the files.
    fileListe_.lasciaCartella();
    return;
  }
  // Every file is opened once; the list it holds decides whether it is
  // read, as soon as that is decided, so that the trees of the whole folder
  // are not held at once. The files left unread are named after the damaged
  // ones, and what reading finds comes last.
  const indiciDelCaricamento indici(indici_, spazioIndici_, totale);
  messaggiTrattenuti trattenuti(totale);
  fileDelleListe::collocazione collocazione(
      fileListe_, totale, nomeFileLista, [&](const fileConLista& f, size_t) {
        trattenuti.trattieni(2, [&] {
          leggiLista(f.percorso, f.radice);
          // Nodes of a list without a family have no file to be saved to.
          if (f.lista != kListaStandard && cercaLista(f.lista) < 0 && totale)
            totale->accoda(totale->traduci("ANAGR_NODI_LISTA_SENZA_FAMIGLIA") + "\n" + f.percorso, "CF_ATTENZIONE",
                           1);
        });
      });
  for (const std::string& percorso : file) {
    fileConLista f;
    f.percorso = percorso;
    if (!apriFileLista(totale, famigliaLista::nodi, percorso, f.radice)) {
      fileListe_.lascia(percorso, fileDelleListe::stato::danneggiato);
      continue;
    }
    f.lista = kListaStandard;
    f.radice.leggiAttributo("nome", f.lista);
    if (listaSenzaModulo(f.lista)) {
      fileListe_.lascia(percorso, fileDelleListe::stato::nonLetto);
      continue;
    }
    trattenuti.trattieni(0, [&] { collocazione.aggiungi(std::move(f)); });
  }
  trattenuti.trattieni(0, [&] { collocazione.concludi(); });

  // A missing standard list is created empty (not read in this pass), unless
  // another file holds it.
  trattenuti.trattieni(1, [&] {
    gestoreFile locale;
    gestoreFile& gestione = totale && totale->gestioneFile ? *totale->gestioneFile : locale;
    if (gestione.esisteCartella(cartella) && !gestione.esisteFile(percorsoStandard) &&
        fileListe_.fileDi(kListaStandard).empty())
      creaListaVuota(percorsoStandard);
  });
  trattenuti.rilascia();
  salvata = true;
}

void classAnagraficaNodi::leggiLista(std::string percorso) {
  elementoXml radice;
  if (!apriFileLista(totale, famigliaLista::nodi, percorso, radice)) {
    fileListe_.lascia(percorso, fileDelleListe::stato::danneggiato);
    return;
  }
  leggiLista(percorso, radice);
}

void classAnagraficaNodi::leggiLista(const std::string& percorso, const elementoXml& radice) {
  std::string nomeLista = kListaStandard;
  radice.leggiAttributo("nome", nomeLista);
  if (listaSenzaModulo(nomeLista)) return;
  fileListe_.assegna(nomeLista, percorso);
  const std::string versione = versioneFileLista(radice, "1.0");
  const int indice = cercaLista(nomeLista);
  classDescrittoreLista* famiglia = indice >= 0 ? &famiglie[static_cast<size_t>(indice)] : nullptr;
  const bool bloccata = famiglia && famiglia->listaBloccata;
  const indiciDelCaricamento indici(indici_, spazioIndici_, totale);

  // What older versions stored otherwise.
  const bool convertiMisure = confrontaVersioni("1.9", versione) > 0;
  const bool alluminioDalTipo = contieneTesto(versione, {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6"});
  const bool guarnizioniDalTipo = contieneTesto(versione, {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"});
  const bool codiciVecchi = confrontaVersioni(versione, "2.0") < 0;
  const bool calcolaTrasmittanza = confrontaVersioni(versione, "1.9") < 0;

  const classAnagraficaAccessori* catalogo = totale ? totale->anagraficaAccessori : nullptr;
  indiceLegacy<classAlluminio> legacyAllumini(catalogo ? &catalogo->allumini : nullptr);
  indiceLegacy<classGuarnizione> legacyGuarnizioni(catalogo ? &catalogo->guarnizioni : nullptr);
  const std::vector<classLegno*> nessunLegno;
  const std::vector<classLegno*>& legni = catalogo ? catalogo->legni : nessunLegno;

  // Kept from one node to the next, so that their memory is reused.
  campiNodo campi;
  std::vector<std::pair<std::string, int>> senzaTipo;  // name and position of nodes without a node type
  std::vector<char> presi;  // the woods whose further record a node has already
  vociLette allumini, guarnizioni;
  // A class word names a wood too only when some wood bears it as its name.
  const auto nomeDiLegno = [&legni](const std::string& nome) {
    return std::any_of(legni.begin(), legni.end(), [&nome](const classLegno* l) { return l && l->nome == nome; });
  };
  const std::string classi[] = {"tenero", "moltoTenero", "duro", "semiDuro"};
  const bool classeELegno[] = {nomeDiLegno(classi[0]), nomeDiLegno(classi[1]), nomeDiLegno(classi[2]),
                               nomeDiLegno(classi[3])};
  bool lasciati = false;
  for (vistaXml e = radice.vista().primoFiglio("nodo"); !e.vuota(); e = e.successivo("nodo")) {
    // A node is known to fixture types by its id alone: one without cannot
    // be told from node 0, and is left out.
    static const char* const nomiAttributi[] = {"id", "nome"};
    const char* attributi[2];
    e.attributi(nomiAttributi, attributi);
    const char* testoId = attributi[0];
    if (!testoId) {
      lasciati = true;
      continue;
    }
    const int id = stringToInt(testoId);
    const char* testoNome = attributi[1];
    std::string nome = testoNome ? testoNome : "";
    campi.leggi(e);

    int tipo = 0;
    if (const char* testo = campi.testo(cTipo)) tipo = stringToInt(testo);
    float misura = 0, misuraEsterna = 0, spessoreAnta = 0, spessoreTelaio = 0, anta1 = 0, anta2 = 0, telaio = 0;
    campi.decimale(cMisura, misura);
    const bool nonSimmetrico = campi.presente(cNonSimmetrico);
    campi.decimale(cMisuraEsterna, misuraEsterna);
    campi.decimale(cSpessoreAnta, spessoreAnta);
    campi.decimale(cSpessoreTelaio, spessoreTelaio);
    campi.decimale(cAnta1, anta1);
    campi.decimale(cAnta2, anta2);
    campi.decimale(cTelaio, telaio);
    tipo = tipoLetto(tipo, bloccata, anta1, anta2);

    // The node type at the node's kind, in the list's family blocked or not;
    // in a blocked family one without a node type at its position counts as
    // position 0.
    const int posizione = classNodo::posizioneTipoNodo(famiglia, tipo);
    const bool posizioneSenzaTipo = posizione >= 0 && posizione != tipo;
    if (posizioneSenzaTipo) senzaTipo.push_back({nome, tipo});
    const classTipoNodo* tipoNodo = tipoNodoLetto(famiglia, tipo);
    // What the node takes from its node type, as the file stores it (entries
    // of very old lists, the kind that converts old measures): nothing while
    // its position has none, so that it is written back as read. Position 0
    // stands in for lookups only.
    const classTipoNodo* tipoNodoProprio = posizioneSenzaTipo ? nullptr : tipoNodo;

    // Entries: very old lists took some from the node type.
    allumini.svuota();
    guarnizioni.svuota();
    if (alluminioDalTipo && tipoNodoProprio && !tipoNodoProprio->alluminiRichiesti.empty()) {
      const classAlluminioTipoNodo& r = tipoNodoProprio->alluminiRichiesti.front();
      if (!r.idAmmessi.empty()) allumini.aggiungi(r.idAmmessi.front(), r.ruolo, stringToInt(r.quantita));
    }
    if (guarnizioniDalTipo && tipoNodoProprio)
      for (const classGuarnizioneTipoNodo& r : tipoNodoProprio->guarnizioniRichieste) {
        const int minimo = minimoMolteplicita(r.quantita);
        if (minimo > 0 && !r.idAmmessi.empty()) guarnizioni.aggiungi(r.idAmmessi.front(), r.ruolo, minimo);
      }
    leggiVoci(campi.allumini, codiciVecchi, legacyAllumini,
              [](const std::string& ruolo) { return tipoAlluminioDaNome(ruolo); }, allumini);
    leggiVoci(campi.guarnizioni, codiciVecchi, legacyGuarnizioni,
              [](const std::string& ruolo) { return stringToInt(ruolo); }, guarnizioni);

    // The places of the codes in the load's index are fetched now, while the
    // rest of the node is read and made.
    if (indici_ && catalogo) {
      if (indici_->allumini.valePer(catalogo->allumini))
        for (const std::string& codice : allumini.codici) indici_->allumini.preannunciaPrimo(codice);
      if (indici_->guarnizioni.valePer(catalogo->guarnizioni))
        for (const std::string& codice : guarnizioni.codici) indici_->guarnizioni.preannunciaPrimo(codice);
    }

    // Uf records: the four classes, then one further record per wood named.
    classValoreTrasmittanza tenero = recordDiClasse(legnoTenero), moltoTenero = recordDiClasse(legnoMoltoTenero),
                            duro = recordDiClasse(legnoDuro), semiDuro = recordDiClasse(legnoSemiDuro);
    std::vector<classValoreTrasmittanza> altriLegni;
    const vistaXml trasmittanza = campi.elemento(cTrasmittanza);
    if (!bloccata && !trasmittanza.vuota()) {
      presi.assign(legni.size(), 0);
      for (vistaXml valore = trasmittanza.primoFiglio("valore"); !valore.vuota();
           valore = valore.successivo("valore")) {
        const valoreLetto letto(valore);
        if (!letto.legno) continue;
        classValoreTrasmittanza* const records[] = {&tenero, &moltoTenero, &duro, &semiDuro};
        size_t classe = 0;
        while (classe < 4 && !stessoNomeXml(letto.legno, classi[classe].c_str())) ++classe;
        if (classe < 4) {
          aggiornaRecord(*records[classe], letto);
          if (!classeELegno[classe]) continue;
        }
        const std::string_view legno = letto.legno;
        for (size_t i = 0; i < legni.size(); ++i) {
          if (!legni[i] || legni[i]->nome != legno || presi[i]) continue;
          classValoreTrasmittanza r;
          aggiornaRecord(r, letto);
          r.legni = {legni[i]->id};
          altriLegni.push_back(r);
          presi[i] = 1;
        }
      }
    }
    completaDa(moltoTenero, tenero);
    completaDa(semiDuro, duro);

    if (convertiMisure) {
      const int k = !bloccata ? tipo : tipoNodoProprio ? tipoNodoProprio->tipo : 0;
      const float telaioLetto = telaio, spessoreTelaioLetto = spessoreTelaio;
      if (k == 12) anta2 = telaioLetto;
      if (k == 15 || k == 16 || k == 17) {
        spessoreAnta = spessoreTelaioLetto;
        anta1 = telaioLetto;
      }
      if ((k >= 11 && k <= 17) || k == 19) {
        spessoreTelaio = 0;
        telaio = 0;
        campi.decimale(cSpessoreTelaioEsterno, spessoreTelaio);
        campi.decimale(cTelaioEsterno, telaio);
      }
    }

    std::vector<float> zoccoli;
    zoccoli.reserve(campi.zoccoli.size());
    for (const vistaXml& z : campi.zoccoli)
      if (const char* testo = z.testo()) zoccoli.push_back(stringToFloat(testo));

    float montantino = 0;
    const bool montantinoLetto = campi.decimale(cMontantino, montantino);
    if (!montantinoLetto) montantino = montantinoCalcolato(misura, anta1, anta2, tipoNodo);
    float spessoreMontantino = spessoreAnta;
    campi.decimale(cSpessoreMontantino, spessoreMontantino);
    std::string disegno;
    if (!bloccata)
      if (const char* testo = campi.testo(cDisegno)) disegno = testo;

    classNodo* nodo = new classNodo(this, perLettura{});
    salvata = false;  // a node made counts as a change until the whole load is done
    // The family found once for the file; the entries from the lists kept
    // for the next node.
    nodo->impostaDatiNodo(std::move(nome), id, percorso, nomeLista, std::move(tenero), std::move(duro),
                          std::move(moltoTenero), std::move(semiDuro), misura, nonSimmetrico, misuraEsterna,
                          std::move(disegno), spessoreAnta, spessoreTelaio, spessoreMontantino, anta1, anta2, telaio,
                          montantino, std::move(zoccoli), tipo, std::move(altriLegni), allumini.codici,
                          allumini.ruoli, allumini.quantita, guarnizioni.codici, guarnizioni.ruoli,
                          guarnizioni.quantita, famiglia);
    nodo->montantinoNonLetto = !montantinoLetto;
    // What this version takes from the node type waits for the node type at
    // the node's position.
    nodo->daConvertire = posizioneSenzaTipo && calcolaTrasmittanza;

    // Old lists left the frame Uf of nodes that need one to be computed:
    // it is fixed now, with a margin.
    if (calcolaTrasmittanza && !nodo->esenteDaTrasmittanza() && nodo->trasmittanzaTenero.metodo == 0 &&
        nodo->trasmittanzaDuro.metodo == 0) {
      const float valoreTenero = nodo->trasmittanzaTelaio("tenero") + 0.5f;
      nodo->trasmittanzaTenero.valore = valoreTenero;
      nodo->trasmittanzaTenero.metodo = -1;
      nodo->trasmittanzaTenero.lab.clear();
      const float valoreDuro = nodo->trasmittanzaTelaio("duro") + 0.5f;
      nodo->trasmittanzaDuro.valore = valoreDuro;
      nodo->trasmittanzaDuro.metodo = -1;
      nodo->trasmittanzaDuro.lab.clear();
    }

    nodi.push_back(nodo);
    superaId(id, prossimoId);
  }
  // Nodes whose position no node type of the family has (a patch is
  // missing) keep it in the file; they are named once, with their position.
  if (!senzaTipo.empty() && totale) {
    std::string testo = totale->traduci("ANAGR_NODI_POSIZIONE_SENZA_TIPO") + "\n" + percorso;
    for (const auto& [nome, posizione] : senzaTipo) testo += "\n" + nome + ": " + intToString(posizione);
    totale->accoda(testo, "CF_ATTENZIONE", 1);
  }
  // The nodes left out are still in the file: it is named, and no save
  // replaces it with the nodes read, until it is repaired.
  if (lasciati) {
    accodaFileNonLetto(totale, "ANAGR_FILE_LISTA_LETTO_IN_PARTE", percorso);
    fileListe_.lascia(percorso, fileDelleListe::stato::danneggiato);
  }
}
