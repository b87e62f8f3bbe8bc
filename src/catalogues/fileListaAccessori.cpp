// The accessory list files: the full ".xtsl" list of every kind, the
// read-only ".ttsl" lists of aluminium profiles and gaskets, and the cost-only
// ".xtsl" file of a blocked aluminium or gasket list. The kind of a file is
// that of the folder it lies in.
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/fileLista.h"
#include "common/funzioniTesto.h"
#include "common/xmlFile.h"
#include "platform/percorsi.h"

namespace {

// Item elements of the lists written before version "1.9".
const char* const kVoceAlluminioVecchia = "alluminio";
const char* const kVoceGuarnizioneVecchia = "guarnizione";
const char* const kVersioneNuoviElementi = "1.9";

std::string voceLista() { return descrizione(famigliaLista::accessori).elementoVoce; }

// ---- Reading

// A child's number, or predefinito without one.
int interoFiglio(const elementoXml& voce, const char* nome, int predefinito) {
  leggiFiglioIntero(voce, nome, predefinito);
  return predefinito;
}

float decimaleFiglio(const elementoXml& voce, const char* nome, float predefinito) {
  leggiFiglioDecimale(voce, nome, predefinito);
  return predefinito;
}

std::string testoFiglio(const elementoXml& voce, const char* nome) {
  std::string testo;
  leggiFiglioTesto(voce, nome, testo);
  return testo;
}

bool presente(const elementoXml& voce, const char* nome) { return !voce.figlio(nome).vuoto(); }

// A size element: two measures without name and unit, "misuraL" then "misuraA".
std::vector<classMisura> misure(const elementoXml& voce, const char* nome) {
  const elementoXml e = voce.figlio(nome);
  return {classMisura("", stringToFloat(e.attributo("misuraL")), ""),
          classMisura("", stringToFloat(e.attributo("misuraA")), "")};
}

// The code of a list named without one: its first two capitals, otherwise its
// first two characters.
std::string codiceDaNome(const std::string& nome) {
  std::string maiuscole;
  for (char c : nome)
    if (c >= 'A' && c <= 'Z') maiuscole += c;
  if (maiuscole.size() >= 2) return maiuscole.substr(0, 2);
  return nome.substr(0, 2);
}

bool haLista(const std::vector<classListaAccessori>& liste, const classListaAccessori& lista) {
  for (const classListaAccessori& l : liste)
    if (l.nome == lista.nome && l.cod == lista.cod) return true;
  return false;
}

// The first item of each code, for the cost merge. Items without a code are
// never merged: each stays an item of its own.
template <class T>
class indiceCodici {
 public:
  explicit indiceCodici(const std::vector<T*>& voci) {
    for (T* v : voci)
      if (v) aggiungi(v);
  }
  T* cerca(const std::string& id) const {
    if (id.empty()) return nullptr;
    const auto trovato = perId_.find(id);
    return trovato == perId_.end() ? nullptr : trovato->second;
  }
  void aggiungi(T* v) {
    if (!v->id.empty()) perId_.emplace(v->id, v);
  }

 private:
  std::unordered_map<std::string, T*> perId_;
};

// Reads every item element named nomeVoce as an item of kind T: made for
// reading, its common part read (leggiAccessorio), then completa(e, item)
// sets the rest. The item joins voci when completa gives true; otherwise it
// is dropped.
template <class T, class Completa>
void leggiVoci(classAnagraficaAccessori& a, const elementoXml& radice, const std::string& nomeVoce,
               std::vector<T*>& voci, Completa completa) {
  for (elementoXml e : radice.figli(nomeVoce)) {
    std::unique_ptr<T> v(new T(&a, perLettura{}));
    a.leggiAccessorio(e, *v);
    if (completa(e, *v)) voci.push_back(v.release());
  }
}

// Producers whose items the old gasket lists hold under their own name.
bool produttoreConLista(const std::string& produttore) {
  return produttore == "Brenz" || produttore == "Varbeck" || produttore == "Corvane";
}

// ---- Writing

void scriviMisure(elementoXml& voce, const char* nome, const std::vector<classMisura>& m) {
  if (m.size() < 2) return;
  voce.aggiungiFiglio(nome)
      .aggiungiAttributo("misuraL", floatToString(m[0].valore))
      .aggiungiAttributo("misuraA", floatToString(m[1].valore));
}

// The fields of each kind after the common part.
void scriviCampi(elementoXml& e, const classAlluminio& v) {
  aggiungiFiglioTesto(e, "codice", v.codice);
  aggiungiFiglioTesto(e, "idLegacy", v.idLegacy);
  aggiungiFiglioTesto(e, "tipoLegacy", v.tipoLegacy);
  aggiungiFiglioTesto(e, "tipo", intToString(v.tipo));
  aggiungiFiglioTesto(e, "spessore", floatToString(v.spessore));
  aggiungiFiglioTesto(e, "misura", floatToString(v.misura));
}
void scriviCampi(elementoXml& e, const classGuarnizione& v) {
  aggiungiFiglioTesto(e, "codice", v.codice);
  aggiungiFiglioTesto(e, "idLegacy", v.idLegacy);
  aggiungiFiglioTesto(e, "tipo", intToString(v.tipo));
}
void scriviCampi(elementoXml& e, const classLegno& v) {
  aggiungiFiglioTesto(e, "idLegacy", v.idLegacy);
  for (const std::vector<int>& s : v.sezioni) {
    if (s.size() < 2) continue;
    elementoXml sezione = e.aggiungiFiglio("sezione");
    sezione.aggiungiAttributo("spessore", intToString(s[0])).aggiungiAttributo("misura", intToString(s[1]));
    if (s.size() >= 3) sezione.aggiungiAttributo("costo", intToString(s[2]));
  }
  aggiungiFiglioTesto(e, "tipo", intToString(v.tipo));
}
void scriviCampi(elementoXml& e, const classFerramenta& v) {
  aggiungiFiglioTesto(e, "ante", intToString(v.ante));
  if (v.perPorta) e.aggiungiFiglio("perPorta");
  if (v.perFinestra) e.aggiungiFiglio("perFinestra");
  if (v.ribalta) e.aggiungiFiglio("ribalta");
  scriviMisure(e, "misureMin", v.misureMin);
  scriviMisure(e, "misureMax", v.misureMax);
}
void scriviCampi(elementoXml&, const classMartellina&) {}
void scriviCampi(elementoXml&, const classCoprifilo&) {}
void scriviCampi(elementoXml& e, const classAltroAccessorio& v) {
  aggiungiFiglioTesto(e, "tipoUnitaMisura", intToString(v.tipoUnitaMisura));
  aggiungiFiglioTesto(e, "superficieMinima", floatToString(v.superficieMinima));
}

}  // namespace

bool classAnagraficaAccessori::tipoDaPercorso(const std::string& percorso, tipoAccessorio& tipo) const {
  const std::string c = piattaforma::cartellaDi(percorso);
  if (c.empty()) return false;
  for (tipoAccessorio t : generiAccessorio)
    if (c == cartella(t)) {
      tipo = t;
      return true;
    }
  return false;
}

// ---------------------------------------------------------------------------
// Writing

void classAnagraficaAccessori::scriviAccessorio(elementoXml& voce, const classAccessorio& accessorio) const {
  voce.aggiungiAttributo("nome", accessorio.nome).aggiungiAttributo("id", accessorio.id);
  aggiungiFiglioTesto(voce, "costo", intToString(accessorio.costo));
  aggiungiFiglioTesto(voce, "disegno", accessorio.disegno);
  aggiungiFiglioTesto(voce, "produttore", accessorio.produttore);
}

namespace {

// The items of one list, their codes repaired first: an item whose code does
// not fit its list gets the list's next free number, which the items after it
// count.
template <class T>
void scriviVoci(classAnagraficaAccessori& a, elementoXml& radice, const std::vector<T*>& voci,
                const std::string& nomeLista) {
  int prossimo = 0;
  for (T* v : voci) {
    if (!v || v->lista != nomeLista) continue;
    elementoXml e = radice.aggiungiFiglio(voceLista());
    if (!v->codiceInLista()) {
      if (prossimo == 0) {
        // The code takes the list descriptor the item finds by its list name.
        const int indice = a.cercaListaAccessori(T::genere, nomeLista);
        if (indice >= 0) prossimo = a.prossimoNumeroCodice(T::genere, a.liste(T::genere)[static_cast<size_t>(indice)]);
      }
      const int numero = prossimo > 0 ? prossimo : 1;
      v->assegnaCodice(numero);
      // Past the largest int the list's next free number is looked up again.
      prossimo = numero < std::numeric_limits<int>::max() ? numero + 1 : 0;
    }
    a.scriviAccessorio(e, *v);
    scriviCampi(e, *v);
  }
}

// A cost without a code could never be matched to its item when read back
// (it would come back as one more item at every load): such items keep the
// cost of the list they were read from.
template <class T>
void scriviCosti(elementoXml& radice, const std::vector<T*>& voci, const std::string& nomeLista) {
  for (const T* v : voci) {
    if (!v || v->lista != nomeLista || v->id.empty()) continue;
    elementoXml e = radice.aggiungiFiglio(voceLista());
    e.aggiungiAttributo("id", v->id);
    aggiungiFiglioTesto(e, "costo", intToString(v->costo));
  }
}

// The root of a list file about to be written, with the list's name and
// code. False, with the error queued, for a file found damaged at the last
// load: it is never overwritten.
bool radiceDaScrivere(classTotale* totale, bool danneggiato, const std::string& percorso,
                      const classListaAccessori& lista, elementoXml& radice) {
  if (danneggiato) {
    if (totale)
      totale->accoda(totale->traduci("ANAGR_ACCESSORI_FILE_DANN_NON_SOVRASCRITTO") + "\n" + percorso, "CF_ERR", 0);
    return false;
  }
  radice = nuovaRadiceLista(versioneFamiglia(totale, famigliaLista::accessori));
  radice.aggiungiAttributo("nome", lista.nome).aggiungiAttributo("cod", lista.cod);
  // Without the attribute the reader takes every list but "Standard" for
  // blocked: a list that reads back otherwise says what it is, so that a
  // save never blocks a list the user edits (nor frees the standard one).
  if (lista.bloccata != (lista.nome != "Standard"))
    radice.aggiungiAttributo("listaBloccata", lista.bloccata ? "true" : "false");
  return true;
}

}  // namespace

bool classAnagraficaAccessori::scriviListaAccessori(const std::string& percorso, classListaAccessori lista) {
  elementoXml radice;
  if (!radiceDaScrivere(totale, fileDanneggiato(percorso), percorso, lista, radice)) return false;
  tipoAccessorio tipo;
  if (tipoDaPercorso(percorso, tipo)) {
    switch (tipo) {
      case tipoAccessorio::alluminio: scriviVoci(*this, radice, allumini, lista.nome); break;
      case tipoAccessorio::guarnizione: scriviVoci(*this, radice, guarnizioni, lista.nome); break;
      case tipoAccessorio::legno: scriviVoci(*this, radice, legni, lista.nome); break;
      case tipoAccessorio::ferramenta: scriviVoci(*this, radice, ferramenta, lista.nome); break;
      case tipoAccessorio::martellina: scriviVoci(*this, radice, martelline, lista.nome); break;
      case tipoAccessorio::coprifilo: scriviVoci(*this, radice, coprifili, lista.nome); break;
      case tipoAccessorio::altroAccessorio: scriviVoci(*this, radice, altriAccessori, lista.nome); break;
    }
  }
  return scriviFileLista(totale, percorso, radice);
}

bool classAnagraficaAccessori::scriviCostiLista(const std::string& percorso, classListaAccessori lista) {
  elementoXml radice;
  if (!radiceDaScrivere(totale, fileDanneggiato(percorso), percorso, lista, radice)) return false;
  tipoAccessorio tipo;
  if (tipoDaPercorso(percorso, tipo)) {
    if (tipo == tipoAccessorio::alluminio) scriviCosti(radice, allumini, lista.nome);
    if (tipo == tipoAccessorio::guarnizione) scriviCosti(radice, guarnizioni, lista.nome);
  }
  return scriviFileLista(totale, percorso, radice);
}

// ---------------------------------------------------------------------------
// Reading

void classAnagraficaAccessori::leggiAccessorio(const elementoXml& voce, classAccessorio& accessorio) const {
  std::string nome, id, disegno, produttore;
  voce.leggiAttributo("nome", nome);
  voce.leggiAttributo("id", id);
  if (nome.empty()) nome = "accessorio_" + id;
  const int valoreCosto = interoFiglio(voce, "costo", 0);
  leggiFiglioTesto(voce, "disegno", disegno);
  leggiFiglioTesto(voce, "produttore", produttore);
  accessorio.classAccessorio::impostaDatiAccessorio(std::move(nome), std::move(id), valoreCosto, std::move(disegno),
                                                    std::move(produttore), "");
}

bool classAnagraficaAccessori::leggiListaTtsl(const std::string& percorso) {
  // Only the aluminium and gasket folders hold ".ttsl" lists.
  tipoAccessorio tipo;
  if (!tipoDaPercorso(percorso, tipo) || (tipo != tipoAccessorio::alluminio && tipo != tipoAccessorio::guarnizione))
    return true;
  elementoXml radice;
  if (!apriFileLista(totale, famigliaLista::accessori, percorso, radice)) {
    fileDanneggiati_.push_back(percorso);
    return false;
  }
  leggiListaTtsl(tipo, radice);
  return true;
}

void classAnagraficaAccessori::leggiListaTtsl(tipoAccessorio tipo, const elementoXml& radice) {
  classListaAccessori lista;
  radice.leggiAttributo("nome", lista.nome);
  radice.leggiAttributo("cod", lista.cod);
  lista.bloccata = radice.attributo("listaBloccata") == "true";
  liste(tipo).push_back(lista);
  listeTtsl_.push_back({tipo, lista.nome, lista.cod});

  if (tipo == tipoAccessorio::alluminio) {
    leggiVoci(*this, radice, voceLista(), allumini, [&](const elementoXml& e, classAlluminio& v) {
      v.impostaDatiAccessorio(std::move(v.nome), std::move(v.id), v.costo, std::move(v.disegno),
                              std::move(v.produttore), lista.nome, interoFiglio(e, "tipo", -1),
                              decimaleFiglio(e, "spessore", 0), decimaleFiglio(e, "misura", 0),
                              testoFiglio(e, "codice"), testoFiglio(e, "idLegacy"), testoFiglio(e, "tipoLegacy"));
      return true;
    });
  } else {
    leggiVoci(*this, radice, voceLista(), guarnizioni, [&](const elementoXml& e, classGuarnizione& v) {
      v.impostaDatiAccessorio(std::move(v.nome), std::move(v.id), v.costo, std::move(v.disegno),
                              std::move(v.produttore), lista.nome, interoFiglio(e, "tipo", -1),
                              testoFiglio(e, "codice"), testoFiglio(e, "idLegacy"));
      return true;
    });
  }
}

bool classAnagraficaAccessori::leggiListaAccessori(const std::string& percorso) {
  // A file in no kind folder (sub-folders included) contributes nothing, and
  // neither does "allumini.xtsl", wherever it lies.
  tipoAccessorio tipo;
  if (!tipoDaPercorso(percorso, tipo) || ignoratoPerNome(percorso)) return true;
  elementoXml radice;
  if (!apriFileLista(totale, famigliaLista::accessori, percorso, radice)) {
    fileDanneggiati_.push_back(percorso);
    return false;
  }
  return leggiListaAccessori(percorso, tipo, radice);
}

bool classAnagraficaAccessori::leggiListaAccessori(const std::string& percorso, tipoAccessorio tipo,
                                                   const elementoXml& radice) {
  const bool vecchia = versionePrecedente(versioneFileLista(radice, "1.0"), kVersioneNuoviElementi);

  classListaAccessori lista;
  if (radice.leggiAttributo("nome", lista.nome)) {
    if (!radice.leggiAttributo("cod", lista.cod)) lista.cod = codiceDaNome(lista.nome);
  } else {
    lista.nome = "Standard";
    lista.cod = "St";
  }
  fileXtsl_.assegna(std::string(nomeCartella(tipo)) + "/" + lista.nome, percorso);
  // Lists are blocked unless they say otherwise; the standard list only when
  // its file says so.
  std::string bloccata;
  if (radice.leggiAttributo("listaBloccata", bloccata))
    lista.bloccata = bloccata != "false";
  else
    lista.bloccata = lista.nome != "Standard";
  // A code that an item of another list holds gives that item its cost: the
  // file's entries are then no items of its own list, which would be written
  // over the file without them.
  bool diAltreListe = false;
  // Handles and trims hold no more than the common part and their list.
  const auto soloLista = [&lista](const elementoXml&, classAccessorio& v) {
    v.lista = lista.nome;
    return true;
  };

  switch (tipo) {
    case tipoAccessorio::alluminio: {
      // A list of a ".ttsl" file gets the costs of its ".xtsl" file.
      if (!haLista(listeAllumini, lista)) listeAllumini.push_back(lista);
      indiceCodici<classAlluminio> perCodice(allumini);
      leggiVoci(*this, radice, vecchia ? kVoceAlluminioVecchia : voceLista(), allumini,
                [&](const elementoXml& e, classAlluminio& v) {
        std::string codice, idLegacy, tipoLegacy;
        int tipoProfilo = -1;
        if (vecchia) {
          // Old lists named profiles by their article code and their type by a word.
          codice = idLegacy = v.id;
          v.id.clear();
          tipoLegacy = testoFiglio(e, "tipo");
          tipoProfilo = tipoAlluminioDaNome(tipoLegacy);
        } else {
          codice = testoFiglio(e, "codice");
          tipoProfilo = interoFiglio(e, "tipo", -1);
          idLegacy = testoFiglio(e, "idLegacy");
          tipoLegacy = testoFiglio(e, "tipoLegacy");
        }
        const float spessore = decimaleFiglio(e, "spessore", 0);
        const float misura = decimaleFiglio(e, "misura", 0);
        if (classAlluminio* esistente = perCodice.cerca(v.id)) {
          esistente->costo = v.costo;
          if (esistente->lista != lista.nome) diAltreListe = true;
          return false;
        }
        v.impostaDatiAccessorio(std::move(v.nome), std::move(v.id), v.costo, std::move(v.disegno),
                                std::move(v.produttore), lista.nome, tipoProfilo, spessore,
                                misura, std::move(codice), std::move(idLegacy), std::move(tipoLegacy));
        perCodice.aggiungi(&v);
        return true;
      });
      break;
    }
    case tipoAccessorio::guarnizione: {
      if (!haLista(listeGuarnizioni, lista)) listeGuarnizioni.push_back(lista);
      indiceCodici<classGuarnizione> perCodice(guarnizioni);
      // Old lists hold the gaskets of three producers under their names: from
      // the first item of such a producer on, the items go to its list.
      std::string listaInUso = lista.nome;
      leggiVoci(*this, radice, vecchia ? kVoceGuarnizioneVecchia : voceLista(), guarnizioni,
                [&](const elementoXml& e, classGuarnizione& v) {
        std::string codice, idLegacy;
        if (vecchia) {
          if (v.nome.compare(0, 11, "accessorio_") == 0) v.nome = "guarnizione " + v.nome.substr(11);
          codice = idLegacy = v.id;
          v.id.clear();
          if (produttoreConLista(v.produttore)) {
            listaInUso = v.produttore;
            // The producer's list gets a descriptor of its own, so that its
            // items are written to a file of their own when gaskets are saved.
            const classListaAccessori delProduttore(v.produttore, v.produttore.substr(0, 2), lista.bloccata);
            if (!haLista(listeGuarnizioni, delProduttore)) listeGuarnizioni.push_back(delProduttore);
          }
        } else {
          codice = testoFiglio(e, "codice");
          idLegacy = testoFiglio(e, "idLegacy");
        }
        const int tipoGuarnizione = interoFiglio(e, "tipo", -1);
        if (classGuarnizione* esistente = perCodice.cerca(v.id)) {
          esistente->costo = v.costo;
          if (esistente->lista != listaInUso) diAltreListe = true;
          return false;
        }
        v.impostaDatiAccessorio(std::move(v.nome), std::move(v.id), v.costo, std::move(v.disegno),
                                std::move(v.produttore), listaInUso, tipoGuarnizione,
                                std::move(codice), std::move(idLegacy));
        perCodice.aggiungi(&v);
        return true;
      });
      break;
    }
    case tipoAccessorio::legno: {
      listeLegni.push_back(lista);
      int posizione = 0;
      leggiVoci(*this, radice, voceLista(), legni, [&](const elementoXml& e, classLegno& v) {
        std::vector<std::vector<int>> sezioni;
        for (elementoXml s : e.figli("sezione"))
          sezioni.push_back({stringToInt(s.attributo("spessore")), stringToInt(s.attributo("misura")),
                             stringToInt(s.attributo("costo"))});
        // Woods without a valid legacy code are known by their place in the file.
        std::string idLegacy = testoFiglio(e, "idLegacy");
        if (idLegacy.empty() || !isIntero(idLegacy)) idLegacy = intToString(posizione);
        ++posizione;
        v.impostaDatiAccessorio(std::move(v.nome), std::move(v.id), v.costo, std::move(v.disegno),
                                std::move(v.produttore), lista.nome, std::move(sezioni),
                                interoFiglio(e, "tipo", tipoLegnoNonDefinito), std::move(idLegacy));
        return true;
      });
      break;
    }
    case tipoAccessorio::ferramenta:
      listeFerramenta.push_back(lista);
      leggiVoci(*this, radice, voceLista(), ferramenta, [&](const elementoXml& e, classFerramenta& v) {
        v.impostaDatiAccessorio(std::move(v.nome), std::move(v.id), v.costo, std::move(v.disegno),
                                std::move(v.produttore), lista.nome, interoFiglio(e, "ante", 1),
                                presente(e, "perPorta"), presente(e, "perFinestra"), presente(e, "ribalta"),
                                misure(e, "misureMin"), misure(e, "misureMax"));
        return true;
      });
      break;
    case tipoAccessorio::martellina:
      listeMartelline.push_back(lista);
      leggiVoci(*this, radice, voceLista(), martelline, soloLista);
      break;
    case tipoAccessorio::coprifilo:
      listeCoprifili.push_back(lista);
      leggiVoci(*this, radice, voceLista(), coprifili, soloLista);
      break;
    case tipoAccessorio::altroAccessorio:
      listeAltriAccessori.push_back(lista);
      leggiVoci(*this, radice, voceLista(), altriAccessori, [&](const elementoXml& e, classAltroAccessorio& v) {
        v.impostaDatiAccessorio(std::move(v.nome), std::move(v.id), v.costo, std::move(v.disegno),
                                std::move(v.produttore), lista.nome,
                                interoFiglio(e, "tipoUnitaMisura", 0), decimaleFiglio(e, "superficieMinima", 0));
        return true;
      });
      break;
  }
  if (diAltreListe) {
    // Read, but never written over: named.
    fileXtsl_.lascia(percorso, fileDelleListe::stato::nonLetto);
    accodaFileNonLetto(totale, "ANAGR_FILE_LISTA_VOCI_DI_ALTRA_LISTA", percorso);
  }
  return true;
}
