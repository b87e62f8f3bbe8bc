#include "catalogues/classAnagraficaAccessori.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "addon/classTotale.h"
#include "catalogues/fileLista.h"
#include "catalogues/listaAnagrafica.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/gestoreFile.h"
#include "platform/percorsi.h"

namespace {

// Calls f with the item list of the kind.
template <class F>
decltype(auto) conVoci(classAnagraficaAccessori& a, tipoAccessorio tipo, F&& f) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return f(a.allumini);
    case tipoAccessorio::guarnizione: return f(a.guarnizioni);
    case tipoAccessorio::legno: return f(a.legni);
    case tipoAccessorio::ferramenta: return f(a.ferramenta);
    case tipoAccessorio::martellina: return f(a.martelline);
    case tipoAccessorio::coprifilo: return f(a.coprifili);
    case tipoAccessorio::altroAccessorio: break;
  }
  return f(a.altriAccessori);
}

template <class F>
decltype(auto) conVoci(const classAnagraficaAccessori& a, tipoAccessorio tipo, F&& f) {
  return conVoci(const_cast<classAnagraficaAccessori&>(a), tipo, std::forward<F>(f));
}

// Copies the fields of a source item into a new item of the same kind.
void copiaCampi(classAlluminio& d, const classAlluminio& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.tipo, s.spessore,
                          s.misura, s.codice, "", "");
}
void copiaCampi(classGuarnizione& d, const classGuarnizione& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.tipo, s.codice, "");
}
void copiaCampi(classLegno& d, const classLegno& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.sezioni, s.tipo, "");
}
void copiaCampi(classFerramenta& d, const classFerramenta& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.ante, s.perPorta,
                          s.perFinestra, s.ribalta, s.misureMin, s.misureMax);
}
void copiaCampi(classAccessorio& d, const classAccessorio& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista);
}
void copiaCampi(classAltroAccessorio& d, const classAltroAccessorio& s, std::string nome, std::string id) {
  d.impostaDatiAccessorio(nome, id, s.costo, s.disegno, s.produttore, s.lista, s.tipoUnitaMisura,
                          s.superficieMinima);
}

// The item list of an item class.
std::vector<classAlluminio*>& vociDi(classAnagraficaAccessori& a, classAlluminio*) { return a.allumini; }
std::vector<classGuarnizione*>& vociDi(classAnagraficaAccessori& a, classGuarnizione*) { return a.guarnizioni; }
std::vector<classLegno*>& vociDi(classAnagraficaAccessori& a, classLegno*) { return a.legni; }
std::vector<classFerramenta*>& vociDi(classAnagraficaAccessori& a, classFerramenta*) { return a.ferramenta; }
std::vector<classMartellina*>& vociDi(classAnagraficaAccessori& a, classMartellina*) { return a.martelline; }
std::vector<classCoprifilo*>& vociDi(classAnagraficaAccessori& a, classCoprifilo*) { return a.coprifili; }
std::vector<classAltroAccessorio*>& vociDi(classAnagraficaAccessori& a, classAltroAccessorio*) {
  return a.altriAccessori;
}

}  // namespace

classAnagraficaAccessori::classAnagraficaAccessori(classTotale* totale) : totale(totale) {
  creaListeStandard();
}

classAnagraficaAccessori::~classAnagraficaAccessori() { svuotaVoci(); }

void classAnagraficaAccessori::svuotaVoci() {
  for (tipoAccessorio t : generiAccessorio)
    conVoci(*this, t, [](auto& voci) {
      for (auto* v : voci) delete v;
      voci.clear();
    });
}

// ---------------------------------------------------------------------------
// Folders, loading and saving

void classAnagraficaAccessori::creaListeStandard() {
  const std::string dati = totale ? totale->cartellaDatiInUso() : std::string();
  if (!dati.empty()) {
    gestoreFile file;
    seguiCartellaDati();
    for (tipoAccessorio t : generiAccessorio) {
      const std::string& c = cartella(t);
      const std::string standard = piattaforma::unisciPercorso(c, std::string(nomeCartella(t)) + "Standard.xtsl");
      if (t == tipoAccessorio::alluminio || t == tipoAccessorio::guarnizione) {
        if (!file.esisteCartella(c)) file.creaCartella(c, false);
        if (!file.esisteFile(standard) && !standardInAltroFile(c)) creaListaVuota(standard);
      } else if (!file.esisteCartella(c)) {
        // An existing folder is left as it is, with or without its standard list.
        file.creaCartella(c, false);
        creaListaVuota(standard);
      }
    }
  }
  svuotaVoci();
}

bool classAnagraficaAccessori::standardInAltroFile(const std::string& cartella) {
  std::vector<std::string> file;
  elencaFile(file, cartella, "xtsl", false);
  for (const std::string& percorso : file) {
    if (isFileMessoDaParte(percorso) || ignoratoPerNome(percorso)) continue;
    elementoXml radice;
    if (!apriFileLista(nullptr, famigliaLista::accessori, percorso, radice)) continue;
    // A file without a name holds the standard list.
    std::string nome = "Standard";
    radice.leggiAttributo("nome", nome);
    if (nome == "Standard") return true;
  }
  return false;
}

void classAnagraficaAccessori::seguiCartellaDati() {
  const std::string dati = totale ? totale->cartellaDatiInUso() : std::string();
  for (tipoAccessorio t : generiAccessorio) cartella(t) = piattaforma::unisciPercorso(dati, nomeCartella(t));
}

void classAnagraficaAccessori::caricaAnagraficaAccessori() {
  svuotaVoci();
  for (tipoAccessorio t : generiAccessorio) {
    liste(t).clear();
    salvati(t) = true;
  }
  listeNonSalvate_.clear();
  fileDanneggiati_.clear();
  listeTtsl_.clear();
  fileXtsl_.svuota(piattaforma::cartellaDi(cartellaLegni));
  fileTtsl_.svuota(piattaforma::cartellaDi(cartellaLegni));

  // The ".ttsl" lists of a kind come first: the costs of its ".xtsl" files
  // are merged into their items.
  caricaListeTtsl(cartellaAllumini);
  caricaListeXtsl(cartellaAllumini);
  caricaListeTtsl(cartellaGuarnizioni);
  caricaListeXtsl(cartellaGuarnizioni);
  caricaListeXtsl(cartellaLegni);
  legniSenzaTipoDuri();
  firmeLegni_ = firmeFileLegni();

  caricaListeXtsl(cartellaFerramenta);
  caricaListeXtsl(cartellaMartelline);
  caricaListeXtsl(cartellaCoprifili);
  caricaListeXtsl(cartellaAltriAccessori);
}

void classAnagraficaAccessori::legniSenzaTipoDuri() {
  // Woods without a hardness class are hard woods, named in one message.
  std::vector<std::string> senzaTipo;
  for (classLegno* legno : legni)
    if (legno && legno->tipo == tipoLegnoNonDefinito) {
      legno->tipo = tipoLegnoDuro;
      senzaTipo.push_back(legno->nome);
      listaNonSalvata(tipoAccessorio::legno, legno->lista);
    }
  if (!senzaTipo.empty()) {
    std::string elenco;
    unisci(elenco, senzaTipo, ", \n");
    if (totale)
      totale->accoda(totale->traduci("I_LEGNI_NON_HANNO_TIPO_DEFINITO_DEFAULT_DURO") + ": \n" + elenco,
                     "CF_ERR", 0);
  }
}

std::map<std::string, firmaFile> classAnagraficaAccessori::firmeFileLegni() const {
  std::map<std::string, firmaFile> firme;
  if (cartellaLegni.empty()) return firme;
  std::vector<std::string> file;
  elencaFile(file, cartellaLegni, "*", true);
  for (const std::string& percorso : file) firme[percorso] = firmaFile::di(percorso);
  return firme;
}

bool classAnagraficaAccessori::legniCambiatiSulDisco() const { return firmeFileLegni() != firmeLegni_; }

void classAnagraficaAccessori::ricaricaLegni() {
  for (classLegno* legno : legni)
    if (legno) staccati_.push_back(std::shared_ptr<classLegno>(legno));
  legni.clear();
  listeLegni.clear();
  fileXtsl_.dimenticaCartella(nomeCartella(tipoAccessorio::legno));
  fileDanneggiati_.erase(std::remove_if(fileDanneggiati_.begin(), fileDanneggiati_.end(),
                                        [this](const std::string& percorso) {
                                          std::string relativo;
                                          return fileDelleListe::relativoA(cartellaLegni, percorso, relativo);
                                        }),
                         fileDanneggiati_.end());
  legniSalvati = true;
  listeNonSalvate_.erase(tipoAccessorio::legno);
  caricaListeXtsl(cartellaLegni);
  legniSenzaTipoDuri();
  firmeLegni_ = firmeFileLegni();
}

void classAnagraficaAccessori::caricaListeTtsl(const std::string& cartella) { caricaListe(cartella, "ttsl", true); }

void classAnagraficaAccessori::caricaListeXtsl(const std::string& cartella) { caricaListe(cartella, "xtsl", false); }

void classAnagraficaAccessori::caricaListe(const std::string& cartella, const char* estensione, bool ttsl) {
  if (cartella.empty()) return;
  std::vector<std::string> file;
  if (elencaFile(file, cartella, estensione, true) != 0) {
    if (totale) totale->accoda(totale->traduci("ANAGR_ACCESSORI_FILE_DANN_AP") + "\n" + cartella, "CF_ERR", 0);
    return;
  }
  // A list's own file: its kind folder, the folder name and the list name.
  const auto propria = [estensione](const std::string& lista) {
    const std::string cartellaTipo = lista.substr(0, lista.find('/'));
    return cartellaTipo + "/" +
           nomeFileProprio(cartellaTipo, lista.substr(lista.find('/') + 1), std::string(".") + estensione);
  };
  // Every file is opened once; the list it holds decides whether it is read.
  // Each file is read as soon as that is decided, so that the trees of the
  // whole folder are not held at once.
  std::vector<tipoAccessorio> tipi;
  fileDelleListe::collocazione collocazione(
      ttsl ? fileTtsl_ : fileXtsl_, totale, propria, [&](const fileConLista& f, size_t numero) {
        if (ttsl)
          leggiListaTtsl(tipi[numero], f.radice);
        else
          leggiListaAccessori(f.percorso, tipi[numero], f.radice);
      });
  for (const std::string& percorso : file) {
    // A copy set aside by a delete ("a.xtsl_deleted1.xtsl") is no list.
    if (isFileMessoDaParte(percorso)) continue;
    // A file in no kind folder (sub-folders included) contributes nothing,
    // and neither does "allumini.xtsl", wherever it lies; only the aluminium
    // and gasket folders hold ".ttsl" lists. A file of a sub-folder is named.
    tipoAccessorio tipo;
    if (!tipoDaPercorso(percorso, tipo)) {
      accodaFileNonLetto(totale, "ANAGR_FILE_LISTA_IN_SOTTOCARTELLA", percorso);
      continue;
    }
    if (ttsl ? tipo != tipoAccessorio::alluminio && tipo != tipoAccessorio::guarnizione : ignoratoPerNome(percorso))
      continue;
    fileConLista f;
    f.percorso = percorso;
    if (!apriFileLista(totale, famigliaLista::accessori, percorso, f.radice)) {
      fileDanneggiati_.push_back(percorso);
      continue;
    }
    // A ".xtsl" file without a name holds the standard list.
    std::string nome = ttsl ? "" : "Standard";
    f.radice.leggiAttributo("nome", nome);
    f.lista = std::string(nomeCartella(tipo)) + "/" + nome;
    // A ".ttsl" list without a name is a list of its own, whatever other
    // files hold.
    f.senzaNome = ttsl && nome.empty();
    tipi.push_back(tipo);
    collocazione.aggiungi(std::move(f));
  }
  collocazione.concludi();
}

bool classAnagraficaAccessori::accessoriSalvati() const {
  return alluminiSalvati && guarnizioniSalvate && ferramentaSalvata && coprifiliSalvati && martellineSalvate &&
         altriAccessoriSalvati && legniSalvati;
}

bool classAnagraficaAccessori::salvaLegni() { return salvaAccessori(tipoAccessorio::legno); }

bool classAnagraficaAccessori::salvaLegni(const std::vector<std::string>& nomiListe) {
  return salvaAccessori(tipoAccessorio::legno, nomiListe);
}

bool classAnagraficaAccessori::salvaAccessori(tipoAccessorio tipo) { return salvaListe(tipo, nullptr); }

bool classAnagraficaAccessori::salvaAccessori(tipoAccessorio tipo, const std::vector<std::string>& nomiListe) {
  return salvaListe(tipo, &nomiListe);
}

bool classAnagraficaAccessori::salvaListe(tipoAccessorio tipo, const std::vector<std::string>* nomiListe) {
  const bool soloCosti = tipo == tipoAccessorio::alluminio || tipo == tipoAccessorio::guarnizione;
  bool tutteScritte = true;
  // A copy: the writers look lists up while they repair codes.
  const std::vector<classListaAccessori> daScrivere = liste(tipo);
  for (const classListaAccessori& lista : daScrivere) {
    if (nomiListe && std::find(nomiListe->begin(), nomiListe->end(), lista.nome) == nomiListe->end()) continue;
    std::string percorso;
    if (!fileDaScrivereLista(tipo, lista, percorso)) {
      tutteScritte = false;
      continue;
    }
    // A blocked list read from a ".ttsl" file keeps its items there: its
    // ".xtsl" file only carries the costs. Any other list is written whole,
    // so no item loses its fields.
    const bool scritta = soloCosti && lista.bloccata && daTtsl(tipo, lista) ? scriviCostiLista(percorso, lista)
                                                                             : scriviListaAccessori(percorso, lista);
    if (!scritta) {
      tutteScritte = false;
      continue;
    }
    // What this copy wrote is what it knows of the file.
    if (tipo == tipoAccessorio::legno) firmeLegni_[percorso] = firmaFile::di(percorso);
    std::vector<std::string>& nonSalvate = listeNonSalvate_[tipo];
    nonSalvate.erase(std::remove(nonSalvate.begin(), nonSalvate.end(), lista.nome), nonSalvate.end());
  }
  // Every list written: nothing of the kind is left that its files lack.
  if (!nomiListe && tutteScritte) listeNonSalvate_.erase(tipo);
  salvati(tipo) = tutteScritte && listeNonSalvate(tipo).empty();
  return tutteScritte;
}

void classAnagraficaAccessori::listaNonSalvata(tipoAccessorio tipo, const std::string& nomeLista) {
  std::vector<std::string>& nonSalvate = listeNonSalvate_[tipo];
  if (std::find(nonSalvate.begin(), nonSalvate.end(), nomeLista) == nonSalvate.end()) nonSalvate.push_back(nomeLista);
  salvati(tipo) = false;
}

const std::vector<std::string>& classAnagraficaAccessori::listeNonSalvate(tipoAccessorio tipo) const {
  static const std::vector<std::string> nessuna;
  const auto trovate = listeNonSalvate_.find(tipo);
  return trovate == listeNonSalvate_.end() ? nessuna : trovate->second;
}

bool classAnagraficaAccessori::fileDanneggiato(const std::string& percorso) const {
  for (const std::string& p : fileDanneggiati_)
    if (p == percorso) return true;
  return false;
}

bool classAnagraficaAccessori::daTtsl(tipoAccessorio tipo, const classListaAccessori& lista) const {
  for (const listaTtsl& l : listeTtsl_)
    if (l.tipo == tipo && l.nome == lista.nome && l.cod == lista.cod) return true;
  return false;
}

std::string& classAnagraficaAccessori::cartella(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return cartellaAllumini;
    case tipoAccessorio::guarnizione: return cartellaGuarnizioni;
    case tipoAccessorio::legno: return cartellaLegni;
    case tipoAccessorio::ferramenta: return cartellaFerramenta;
    case tipoAccessorio::martellina: return cartellaMartelline;
    case tipoAccessorio::coprifilo: return cartellaCoprifili;
    case tipoAccessorio::altroAccessorio: break;
  }
  return cartellaAltriAccessori;
}

const std::string& classAnagraficaAccessori::cartella(tipoAccessorio tipo) const {
  return const_cast<classAnagraficaAccessori*>(this)->cartella(tipo);
}

std::vector<classListaAccessori>& classAnagraficaAccessori::liste(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return listeAllumini;
    case tipoAccessorio::guarnizione: return listeGuarnizioni;
    case tipoAccessorio::legno: return listeLegni;
    case tipoAccessorio::ferramenta: return listeFerramenta;
    case tipoAccessorio::martellina: return listeMartelline;
    case tipoAccessorio::coprifilo: return listeCoprifili;
    case tipoAccessorio::altroAccessorio: break;
  }
  return listeAltriAccessori;
}

const std::vector<classListaAccessori>& classAnagraficaAccessori::liste(tipoAccessorio tipo) const {
  return const_cast<classAnagraficaAccessori*>(this)->liste(tipo);
}

bool& classAnagraficaAccessori::salvati(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return alluminiSalvati;
    case tipoAccessorio::guarnizione: return guarnizioniSalvate;
    case tipoAccessorio::legno: return legniSalvati;
    case tipoAccessorio::ferramenta: return ferramentaSalvata;
    case tipoAccessorio::martellina: return martellineSalvate;
    case tipoAccessorio::coprifilo: return coprifiliSalvati;
    case tipoAccessorio::altroAccessorio: break;
  }
  return altriAccessoriSalvati;
}

const char* classAnagraficaAccessori::nomeCartella(tipoAccessorio tipo) {
  switch (tipo) {
    case tipoAccessorio::alluminio: return "allumini";
    case tipoAccessorio::guarnizione: return "guarnizioni";
    case tipoAccessorio::legno: return "legni";
    case tipoAccessorio::ferramenta: return "ferramenta";
    case tipoAccessorio::martellina: return "martelline";
    case tipoAccessorio::coprifilo: return "coprifili";
    case tipoAccessorio::altroAccessorio: break;
  }
  return "altriAccessori";
}

int classAnagraficaAccessori::numeroAccessori(tipoAccessorio tipo) const {
  return conVoci(*this, tipo, [](const auto& voci) { return static_cast<int>(voci.size()); });
}

classAccessorio* classAnagraficaAccessori::accessorio(tipoAccessorio tipo, int indice) const {
  return conVoci(*this, tipo, [indice](const auto& voci) -> classAccessorio* {
    return listaAnagrafica::voceAllIndice(voci, indice);
  });
}

int classAnagraficaAccessori::cercaListaAccessori(tipoAccessorio tipo, const std::string& nome) const {
  const std::vector<classListaAccessori>& l = liste(tipo);
  for (int i = static_cast<int>(l.size()) - 1; i >= 0; --i)
    if (l[static_cast<size_t>(i)].nome == nome) return i;
  return -1;
}

void classAnagraficaAccessori::nuovoAccessorio(tipoAccessorio tipo, const std::string& lista) {
  conVoci(*this, tipo, [this, tipo, &lista](auto& voci) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(voci)>::value_type>;
    // The new item is built before it joins the list, so its default name
    // never collides with itself.
    T* nuovo = new T(this);
    if (!lista.empty()) nuovo->lista = lista;
    voci.push_back(nuovo);
    listaNonSalvata(tipo, nuovo->lista);
  });
}

void classAnagraficaAccessori::eliminaAccessorio(tipoAccessorio tipo, int indice) {
  conVoci(*this, tipo, [this, tipo, indice](auto& voci) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(voci)>::value_type>;
    if (indice < 0 || indice >= static_cast<int>(voci.size())) return;
    T* voce = voci[static_cast<size_t>(indice)];
    voci.erase(voci.begin() + indice);
    salvati(tipo) = false;
    if (!voce) return;
    listaNonSalvata(tipo, voce->lista);
    // Windows of the job order may still point at it: it lives on, set aside.
    staccati_.push_back(std::shared_ptr<T>(voce));
  });
}

void classAnagraficaAccessori::duplicaAccessorio(tipoAccessorio tipo, int indice, bool dallaAnagraficaGenerale) {
  classAnagraficaAccessori* generale = this;
  if (dallaAnagraficaGenerale) {
    classTotale* modello = listaAnagrafica::modelloDi(this);
    generale = modello ? modello->anagraficaAccessori : nullptr;
    if (!generale) return;
  }
  conVoci(*this, tipo, [&](auto& voci) {
    using T = std::remove_pointer_t<typename std::decay_t<decltype(voci)>::value_type>;
    // A copy of the source list: appending to our own list must not disturb it.
    const std::vector<T*> sorgenti = vociDi(*generale, static_cast<T*>(nullptr));
    if (indice < 0 || indice >= static_cast<int>(sorgenti.size()) || !sorgenti[static_cast<size_t>(indice)])
      return;
    const auto& sorgente = *sorgenti[static_cast<size_t>(indice)];
    const std::string nome = dallaAnagraficaGenerale ? sorgente.nome : listaAnagrafica::nomeCopia(voci, sorgente.nome);
    const std::string id = dallaAnagraficaGenerale ? sorgente.id : std::string();
    // The copy joins the list whole: the only list that changed is the one
    // it ends in.
    T* copia = new T(this);
    copiaCampi(*copia, sorgente, nome, id);
    voci.push_back(copia);
    listaNonSalvata(tipo, copia->lista);
  });
}

int classAnagraficaAccessori::prossimoNumeroCodice(tipoAccessorio tipo, const classListaAccessori& lista) const {
  const std::string inizio = prefissoAccessorio(tipo) + lista.cod;
  std::vector<int> numeri;
  conVoci(*this, tipo, [&](const auto& voci) {
    for (const auto* v : voci) {
      if (!v || v->lista != lista.nome) continue;
      // The number follows the prefix and the list code, whatever its length.
      if (v->id.size() <= inizio.size() || v->id.compare(0, inizio.size(), inizio) != 0) continue;
      numeri.push_back(stringToInt(v->id.substr(inizio.size())));
    }
  });
  const int massimo = numeri.empty() ? 0 : *std::max_element(numeri.begin(), numeri.end());
  if (massimo < std::numeric_limits<int>::max()) return std::max(massimo, 0) + 1;
  // The numbers have reached the largest int: the first one free from 1.
  int libero = 1;
  primoNumeroLibero(std::move(numeri), 1, libero);
  return libero;
}

bool classAnagraficaAccessori::percorsoLista(tipoAccessorio tipo, const std::string& nomeLista,
                                             std::string& percorso) {
  return percorsoFileLista(totale, cartella(tipo), nomeCartella(tipo), nomeLista, ".xtsl", percorso);
}

bool classAnagraficaAccessori::fileDaScrivereLista(tipoAccessorio tipo, const classListaAccessori& lista,
                                                  std::string& percorso) {
  const std::string chiave = std::string(nomeCartella(tipo)) + "/" + lista.nome;
  std::string relativo;
  const bool letta = !fileXtsl_.fileDi(chiave).empty();
  // No file held the list: its own file, when its name can be one.
  if (!letta && !percorsoLista(tipo, lista.nome, percorso)) return false;
  fileDelleListe::stato lasciato;
  if ((letta || fileXtsl_.relativo(percorso, relativo)) &&
      !fileXtsl_.fileDaScrivere(piattaforma::cartellaDi(cartella(tipo)), chiave, relativo, percorso, lasciato) &&
      lasciato == fileDelleListe::stato::nonLetto) {
    // Its own file holds another list, or was left unread.
    fileDelleListe::accodaListaSenzaFile(totale, lista.nome, percorso);
    return false;
  }
  // Items belong to their list by its name alone: a list that shares its
  // name with another list of its kind (".ttsl" lists without a name) cannot
  // be written apart from it, and its items' codes would be repaired against
  // the other list's code. Nor is a list written where no load reads it back.
  int conLoStessoNome = 0;
  for (const classListaAccessori& l : liste(tipo))
    if (l.nome == lista.nome) ++conLoStessoNome;
  if (conLoStessoNome > 1 || ignoratoPerNome(percorso)) {
    if (totale)
      totale->accoda(totale->traduci("ANAGR_LISTA_SENZA_FILE_PROPRIO") + "\n" + lista.nome + " (" + lista.cod + ")\n" +
                         percorso,
                     "CF_ERR", 0);
    return false;
  }
  return true;
}

bool classAnagraficaAccessori::ignoratoPerNome(const std::string& percorso) {
  return piattaforma::nomeDi(percorso) == "allumini.xtsl";
}

bool classAnagraficaAccessori::creaListaVuota(const std::string& percorso) {
  return ::creaListaVuota(totale, famigliaLista::accessori, percorso);
}
