// The settings store ("impostazioni.itsl"), the merge of the settings that
// updates deliver ("nuoveImpostazioni.itsl") and the settings files of the
// add-on modules.
#include <algorithm>

#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/gestoreFile.h"
#include "common/gestoreMessaggi.h"
#include "common/xmlFile.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "nodes/classAnagraficaNodi.h"
#include "platform/file.h"
#include "platform/percorsi.h"

namespace {

const char* const kRadice = "Impostazioni";
const char* const kMarcatore = "\xA7lb";

std::string percorsoImpostazioni(const classTotale& t) {
  return piattaforma::unisciPercorso(t.cartellaDatiInUso(), "impostazioni.itsl");
}

std::string percorsoImpostazioniModulo(const classTotale& t, const std::string& nomeModulo) {
  return piattaforma::unisciPercorso(t.cartellaDatiInUso(), "impostazioni" + nomeModulo + ".itsl");
}

bool scriviRadiceVuota(const std::string& percorso) {
  return scriviFileXml(percorso, elementoXml::nuovaRadice(kRadice));
}

// The first whitespace-delimited word of a text, empty when it has none.
std::string primaParola(const std::string& testo) {
  auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  size_t i = 0;
  while (i < testo.size() && blanco(testo[i])) ++i;
  size_t j = i;
  while (j < testo.size() && !blanco(testo[j])) ++j;
  return testo.substr(i, j - i);
}

// The records of a settings file; false when it is missing or damaged.
bool leggiFileImpostazioni(const std::string& percorso, std::vector<classImpostazione>& elenco) {
  elenco.clear();
  elementoXml radice;
  try {
    radice = apriFileXml(percorso, kRadice);
  } catch (const erroreFileXml&) {
    return false;
  }
  for (elementoXml e : radice.figli("impostazione")) {
    classImpostazione i;
    if (!e.leggiAttributo("nome", i.nome)) continue;
    e.leggiAttributo("nomeParametro", i.nomeParametro);
    e.leggiAttributo("valoreParametro", i.valoreParametro);
    if (e.numeroTesti() > 0) i.valore = e.testo(0);
    elenco.push_back(i);
  }
  return true;
}

// The records of one key, in list order.
std::vector<const classImpostazione*> recordDi(const std::vector<classImpostazione>& elenco,
                                               const std::string& nome) {
  std::vector<const classImpostazione*> r;
  for (const auto& i : elenco)
    if (i.nome == nome) r.push_back(&i);
  return r;
}

bool stessiRecord(const std::vector<const classImpostazione*>& a, const std::vector<const classImpostazione*>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k]->nomeParametro != b[k]->nomeParametro || a[k]->valore != b[k]->valore ||
        a[k]->valoreParametro != b[k]->valoreParametro)
      return false;
  return true;
}

// The number of rows a module's field has by its rule.
int righeDi(const CampoAnagrafica& campo, const elementoXml& radice, const std::vector<std::string>& nodi,
            const std::vector<std::string>& infissi) {
  switch (campo.tipoAnagrafica) {
    case -3: return radice ? radice.numeroFigli(campo.nome) : 0;
    case -2: return static_cast<int>(infissi.size());
    case -1: return static_cast<int>(nodi.size());
    default: return std::max(0, campo.tipoAnagrafica);
  }
}

// The row the j-th element of a field's key fills: the row of the list it
// names, or its position; -1 for a list this copy does not have.
int rigaDi(const CampoAnagrafica& campo, const elementoXml& e, int j, const std::vector<std::string>& nodi,
           const std::vector<std::string>& infissi) {
  std::string lista;
  if (campo.tipoAnagrafica == -1 && e.leggiAttributo("anagrafica", lista)) return indiceTesto(lista, nodi);
  if (campo.tipoAnagrafica == -2 && e.leggiAttributo("anagrafica", lista)) return indiceTesto(lista, infissi);
  return j;
}

// Fills the value tables of a module's fields: the rows each field's rule
// gives, then the values of the file's elements (none without a file).
void valoriDalFile(std::vector<CampoAnagrafica>& campi, const elementoXml& radice,
                   const std::vector<std::string>& nodi, const std::vector<std::string>& infissi) {
  for (CampoAnagrafica& campo : campi) {
    const int righe = righeDi(campo, radice, nodi, infissi);
    campo.valori.assign(static_cast<size_t>(righe), campo.valoriDefault);
    if (!radice) continue;
    int j = 0;
    for (elementoXml e : radice.figli(campo.nome)) {
      const int riga = rigaDi(campo, e, j++, nodi, infissi);
      if (riga < 0 || riga >= righe) continue;
      std::vector<std::string>& valori = campo.valori[static_cast<size_t>(riga)];
      for (size_t k = 0; k < valori.size(); ++k) {
        elementoXml v = e.figlio("valore", static_cast<int>(k));
        if (!v) break;
        valori[k] = v.testo(0);
      }
    }
  }
}

// As the settings file: a table this copy left as it read it (letti) takes
// what the file holds now (delFile, the same fields filled from the file), a
// row this copy changed goes over the file's.
void unisciRigheDelDisco(std::vector<CampoAnagrafica>& campi, const std::vector<CampoAnagrafica>* letti,
                         const std::vector<CampoAnagrafica>& delFile) {
  if (!letti || letti->size() != campi.size()) return;
  for (size_t f = 0; f < campi.size(); ++f) {
    const auto& prima = (*letti)[f].valori;
    auto& dopo = campi[f].valori;
    const auto& ora = delFile[f].valori;
    if (prima == dopo) {
      dopo = ora;
    } else if (prima.size() == dopo.size() && ora.size() == dopo.size()) {
      for (size_t r = 0; r < dopo.size(); ++r)
        if (prima[r] == dopo[r]) dopo[r] = ora[r];
    }
  }
}

// What a module's settings file holds that this copy's fields do not read:
// the rows of a list this copy does not have (another copy's), rows past
// those a field's rule gives here, and the elements of keys no field has.
// They are written back as they are on disk.
struct ElementiNonLetti {
  std::vector<std::vector<elementoXml>> delCampo;  // after that field's rows
  std::vector<elementoXml> altri;                  // last
};

ElementiNonLetti elementiNonLetti(const std::vector<CampoAnagrafica>& campi, const elementoXml& radice,
                                  const std::vector<std::string>& nodi, const std::vector<std::string>& infissi) {
  ElementiNonLetti r;
  r.delCampo.resize(campi.size());
  if (!radice) return r;
  for (size_t f = 0; f < campi.size(); ++f) {
    const int righe = righeDi(campi[f], radice, nodi, infissi);
    int j = 0;
    for (elementoXml e : radice.figli(campi[f].nome)) {
      const int riga = rigaDi(campi[f], e, j++, nodi, infissi);
      if (riga < 0 || riga >= righe) r.delCampo[f].push_back(e);
    }
  }
  for (elementoXml e : radice.figli()) {
    const std::string nome = e.nome();
    if (std::none_of(campi.begin(), campi.end(), [&](const CampoAnagrafica& c) { return c.nome == nome; }))
      r.altri.push_back(e);
  }
  return r;
}

}  // namespace

std::vector<classImpostazione> applicaModificheImpostazioni(const std::vector<classImpostazione>& suDisco,
                                                            const std::vector<classImpostazione>& prima,
                                                            const std::vector<classImpostazione>& dopo) {
  std::vector<std::string> chiavi;
  for (const auto* elenco : {&dopo, &prima})
    for (const auto& i : *elenco)
      if (std::find(chiavi.begin(), chiavi.end(), i.nome) == chiavi.end()) chiavi.push_back(i.nome);
  std::vector<classImpostazione> risultato = suDisco;
  for (const std::string& chiave : chiavi) {
    const std::vector<const classImpostazione*> nuovi = recordDi(dopo, chiave);
    if (stessiRecord(recordDi(prima, chiave), nuovi)) continue;
    auto posto = std::find_if(risultato.begin(), risultato.end(),
                              [&](const classImpostazione& i) { return i.nome == chiave; });
    size_t indice = static_cast<size_t>(posto - risultato.begin());
    risultato.erase(std::remove_if(risultato.begin(), risultato.end(),
                                   [&](const classImpostazione& i) { return i.nome == chiave; }),
                    risultato.end());
    indice = std::min(indice, risultato.size());
    for (const classImpostazione* i : nuovi) risultato.insert(risultato.begin() + static_cast<long>(indice++), *i);
  }
  return risultato;
}

// The lists that name the rows of per-list module settings. The node lists and
// the fixture-type lists are registered together by the node families, under
// the same names and in the same order.
std::vector<std::string> classTotale::nomiListeNodi() const {
  std::vector<std::string> nomi;
  if (anagraficaNodi)
    for (const classDescrittoreLista& f : anagraficaNodi->famiglie) nomi.push_back(f.nome);
  return nomi;
}

std::vector<std::string> classTotale::nomiListeInfissi() const {
  std::vector<std::string> nomi;
  if (anagraficaInfissi)
    for (const classDescrittoreLista& d : anagraficaInfissi->descrittori) nomi.push_back(d.nome);
  return nomi;
}

bool esisteImpostazioneIn(const std::vector<classImpostazione>& elenco, const std::string& nome) {
  return std::any_of(elenco.begin(), elenco.end(), [&](const classImpostazione& i) { return i.nome == nome; });
}

classImpostazione leggiImpostazioneIn(const std::vector<classImpostazione>& elenco, const std::string& nome) {
  for (const auto& i : elenco)
    if (i.nome == nome) {
      classImpostazione copia = i;
      copia.valore = sostituisciTutto("\n", kMarcatore, copia.valore);
      return copia;
    }
  return classImpostazione();
}

void scriviImpostazioneIn(std::vector<classImpostazione>& elenco, const std::string& nome, std::string valore) {
  valore = sostituisciTutto(kMarcatore, "\n", sostituisciTutto("", "\r", valore));
  bool trovata = false;
  for (auto& i : elenco)
    if (i.nome == nome) {
      i.valore = valore;
      trovata = true;
    }
  if (!trovata) {
    classImpostazione nuova;
    nuova.nome = nome;
    nuova.valore = valore;
    elenco.push_back(nuova);
  }
}

bool classTotale::scriviImpostazione(std::string nome, std::string valore) {
  scriviImpostazioneIn(impostazioni, nome, std::move(valore));
  return true;
}

bool classTotale::mettiDaParteFileDanneggiato(const std::string& percorso) {
  // A damaged settings file is kept beside the new one under a "_deleted"
  // name, so the next save cannot destroy what it still holds.
  gestoreFile g;
  return g.eliminaFile(percorso, false, false);
}

void classTotale::caricaImpostazioni() {
  impostazioni.clear();
  impostazioniLette.clear();
  const std::string percorso = percorsoImpostazioni(*this);
  if (!leggiFileImpostazioni(percorso, impostazioni)) {
    if (piattaforma::esiste(percorso)) {
      const bool messoDaParte = mettiDaParteFileDanneggiato(percorso);
      accoda(traduci(messoDaParte ? "IMPOSTAZIONI_FILE_DANN_MESSO_DA_PARTE" : "IMPOSTAZIONI_FILE_DANN") + "\n" +
                 percorso,
             "CF_ATTENZIONE", 1);
      if (!messoDaParte) return;
    }
    if (!scriviRadiceVuota(percorso))
      accoda(traduci("IMPOSTAZIONI_FILE_NON_SCRITTO") + "\n" + percorso, "CF_ERR", 0);
    return;
  }
  impostazioniLette = impostazioni;
}

bool classTotale::mettiDaParteSeDanneggiato(const std::string& percorso, const char* chiave) {
  // A file there that cannot be read was damaged after this copy read it:
  // kept beside the new one, as the start keeps it, and told. Anything else
  // in its place (a folder) is the writer's to refuse.
  if (!piattaforma::isFile(percorso)) return true;
  if (!mettiDaParteFileDanneggiato(percorso)) return false;
  accoda(traduci(chiave) + "\n" + percorso, "CF_ATTENZIONE", 1);
  return true;
}

bool classTotale::rileggiImpostazioni() {
  std::vector<classImpostazione> suDisco;
  if (!leggiFileImpostazioni(percorsoImpostazioni(*this), suDisco)) return false;
  impostazioni = applicaModificheImpostazioni(suDisco, impostazioniLette, impostazioni);
  impostazioniLette = std::move(suDisco);
  return true;
}

bool classTotale::scriviFileImpostazioni() {
  // Another copy of the program may have saved the file since this one read
  // or wrote it: only what this copy changed since goes over what is there
  // now. A file missing holds nothing to keep, one damaged is set aside: the
  // store is then written whole.
  const std::string percorso = percorsoImpostazioni(*this);
  std::vector<classImpostazione> elenco;
  if (leggiFileImpostazioni(percorso, elenco)) {
    elenco = applicaModificheImpostazioni(elenco, impostazioniLette, impostazioni);
  } else {
    if (!mettiDaParteSeDanneggiato(percorso, "IMPOSTAZIONI_FILE_DANN_SOSTITUITO")) return false;
    elenco = impostazioni;
  }
  elementoXml radice = elementoXml::nuovaRadice(kRadice);
  for (const auto& i : elenco) {
    elementoXml e = radice.aggiungiFiglio("impostazione");
    e.aggiungiAttributo("nome", i.nome);
    if (!i.nomeParametro.empty()) {
      e.aggiungiAttributo("nomeParametro", i.nomeParametro);
      e.aggiungiAttributo("parametro", primaParola(i.valore));
    }
    if (!i.valore.empty()) e.aggiungiTesto(i.valore);
  }
  if (!scriviFileXml(percorso, radice)) return false;
  // The store now holds what the file holds, the other copy's changes too.
  impostazioni = elenco;
  impostazioniLette = std::move(elenco);
  return true;
}

bool classTotale::rileggiImpostazioniModulo(int indice) {
  if (indice < 0 || indice >= static_cast<int>(moduliAggiuntivi.size()) ||
      indice >= static_cast<int>(campiModuli.size()) || indice >= static_cast<int>(campiModuliLetti.size()))
    return false;
  elementoXml suDisco;
  try {
    suDisco = apriFileXml(percorsoImpostazioniModulo(*this, moduliAggiuntivi[indice]->getNome()), kRadice);
  } catch (const erroreFileXml&) {
    return false;
  }
  const std::vector<std::string> nodi = nomiListeNodi();
  const std::vector<std::string> infissi = nomiListeInfissi();
  std::vector<CampoAnagrafica> delFile = campiModuli[indice];
  valoriDalFile(delFile, suDisco, nodi, infissi);
  unisciRigheDelDisco(campiModuli[indice], &campiModuliLetti[indice], delFile);
  campiModuliLetti[indice] = std::move(delFile);
  return true;
}

bool classTotale::scriviFileImpostazioniModulo(int indice) {
  if (indice < 0 || indice >= static_cast<int>(moduliAggiuntivi.size()) ||
      indice >= static_cast<int>(campiModuli.size()))
    return true;
  const std::vector<std::string> nodi = nomiListeNodi();
  const std::vector<std::string> infissi = nomiListeInfissi();
  const std::string percorso = percorsoImpostazioniModulo(*this, moduliAggiuntivi[indice]->getNome());
  elementoXml suDisco;
  try {
    suDisco = apriFileXml(percorso, kRadice);
  } catch (const erroreFileXml&) {
    if (!mettiDaParteSeDanneggiato(percorso, "IMPOSTAZIONI_MODULO_FILE_DANN_SOSTITUITO")) return false;
    suDisco = elementoXml();
  }
  std::vector<CampoAnagrafica> campi = campiModuli[indice];
  if (suDisco) {
    std::vector<CampoAnagrafica> delFile = campi;
    valoriDalFile(delFile, suDisco, nodi, infissi);
    unisciRigheDelDisco(campi, indice < static_cast<int>(campiModuliLetti.size()) ? &campiModuliLetti[indice] : nullptr,
                        delFile);
  }
  const ElementiNonLetti nonLetti = elementiNonLetti(campi, suDisco, nodi, infissi);
  elementoXml radice = elementoXml::nuovaRadice(kRadice);
  for (size_t f = 0; f < campi.size(); ++f) {
    const CampoAnagrafica& campo = campi[f];
    for (size_t k = 0; k < campo.valori.size(); ++k) {
      elementoXml e = radice.aggiungiFiglio(campo.nome);
      if (campo.ambito == 1 && k < nodi.size()) e.aggiungiAttributo("anagrafica", nodi[k]);
      if (campo.ambito == 2 && k < infissi.size()) e.aggiungiAttributo("anagrafica", infissi[k]);
      for (const std::string& v : campo.valori[k]) e.aggiungiFiglio("valore").aggiungiTesto(v);
    }
    for (const elementoXml& e : nonLetti.delCampo[f]) radice.aggiungiCopia(e);
  }
  for (const elementoXml& e : nonLetti.altri) radice.aggiungiCopia(e);
  if (!scriviFileXml(percorso, radice)) return false;
  campiModuli[indice] = campi;
  if (campiModuliLetti.size() <= static_cast<size_t>(indice)) campiModuliLetti.resize(static_cast<size_t>(indice) + 1);
  campiModuliLetti[indice] = std::move(campi);
  return true;
}

void classTotale::salvaImpostazioni() {
  const auto nonScritto = [this](const std::string& percorso) {
    accoda(traduci(chiaveScritturaNonRiuscita(percorso, "IMPOSTAZIONI_FILE_NON_SCRITTO", "FILE_SOLA_LETTURA_RIFARE")) +
               "\n" + percorso,
           "CF_ERR", 0);
  };
  for (size_t i = 0; i < moduliAggiuntivi.size(); ++i)
    if (!scriviFileImpostazioniModulo(static_cast<int>(i)))
      nonScritto(percorsoImpostazioniModulo(*this, moduliAggiuntivi[i]->getNome()));
  if (!scriviFileImpostazioni()) nonScritto(percorsoImpostazioni(*this));
}

void classTotale::creaNuoveImpostazioniVuote() {
  scriviRadiceVuota(piattaforma::unisciPercorso(cartellaDati, "dati", "nuoveImpostazioni.itsl"));
}

void classTotale::applicaNuoveImpostazioni() {
  elementoXml radice;
  try {
    radice = apriFileXml(piattaforma::unisciPercorso(cartellaDati, "dati", "nuoveImpostazioni.itsl"), kRadice);
  } catch (const erroreFileXml&) {
    return;
  }
  bool aggiunte = false;
  for (elementoXml e : radice.figli("impostazione")) {
    classImpostazione i;
    if (!e.leggiAttributo("nome", i.nome) || e.numeroTesti() == 0) continue;
    if (esisteImpostazione(i.nome)) continue;
    e.leggiAttributo("nomeParametro", i.nomeParametro);
    e.leggiAttributo("valoreParametro", i.valoreParametro);
    i.valore = e.testo(0);
    impostazioni.push_back(i);
    aggiunte = true;
    std::string messaggio;
    if (e.leggiAttributo("messaggio", messaggio)) accoda(messaggio, "CF_ATTENZIONE", 1);
  }
  if (aggiunte) {
    salvaImpostazioni();
    creaNuoveImpostazioniVuote();
  }
}

void classTotale::caricaImpostazioniModulo(int indice) {
  if (indice < 0 || indice >= static_cast<int>(moduliAggiuntivi.size()) ||
      indice >= static_cast<int>(campiModuli.size()))
    return;
  moduloAggiuntivo* modulo = moduliAggiuntivi[indice];
  const std::string percorso = percorsoImpostazioniModulo(*this, modulo->getNome());
  elementoXml radice;
  try {
    radice = apriFileXml(percorso, kRadice);
  } catch (const erroreFileXml&) {
    if (piattaforma::esiste(percorso)) {
      accoda(traduci("Il file delle impostazioni del modulo") + " " + modulo->getTitolo() + " " +
                 traduci("è danneggiato e non può essere aperto"),
             "CF_ERR", 0);
      // Kept aside, so saving the defaults cannot overwrite what it holds.
      mettiDaParteFileDanneggiato(percorso);
    } else {
      scriviRadiceVuota(percorso);
    }
    radice = elementoXml();
  }
  valoriDalFile(campiModuli[indice], radice, nomiListeNodi(), nomiListeInfissi());
  if (campiModuliLetti.size() <= static_cast<size_t>(indice)) campiModuliLetti.resize(static_cast<size_t>(indice) + 1);
  campiModuliLetti[indice] = campiModuli[indice];
}
