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

}  // namespace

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
  const std::string percorso = percorsoImpostazioni(*this);
  elementoXml radice;
  try {
    radice = apriFileXml(percorso, kRadice);
  } catch (const erroreFileXml&) {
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
  for (elementoXml e : radice.figli("impostazione")) {
    classImpostazione i;
    if (!e.leggiAttributo("nome", i.nome)) continue;
    e.leggiAttributo("nomeParametro", i.nomeParametro);
    e.leggiAttributo("valoreParametro", i.valoreParametro);
    if (e.numeroTesti() > 0) i.valore = e.testo(0);
    impostazioni.push_back(i);
  }
}

bool classTotale::scriviFileImpostazioni() {
  elementoXml radice = elementoXml::nuovaRadice(kRadice);
  for (const auto& i : impostazioni) {
    elementoXml e = radice.aggiungiFiglio("impostazione");
    e.aggiungiAttributo("nome", i.nome);
    if (!i.nomeParametro.empty()) {
      e.aggiungiAttributo("nomeParametro", i.nomeParametro);
      e.aggiungiAttributo("parametro", primaParola(i.valore));
    }
    if (!i.valore.empty()) e.aggiungiTesto(i.valore);
  }
  return scriviFileXml(percorsoImpostazioni(*this), radice);
}

bool classTotale::scriviFileImpostazioniModulo(int indice) {
  if (indice < 0 || indice >= static_cast<int>(moduliAggiuntivi.size()) ||
      indice >= static_cast<int>(campiModuli.size()))
    return true;
  const std::vector<std::string> nodi = nomiListeNodi();
  const std::vector<std::string> infissi = nomiListeInfissi();
  elementoXml radice = elementoXml::nuovaRadice(kRadice);
  for (const CampoAnagrafica& campo : campiModuli[indice]) {
    for (size_t k = 0; k < campo.valori.size(); ++k) {
      elementoXml e = radice.aggiungiFiglio(campo.nome);
      if (campo.ambito == 1 && k < nodi.size()) e.aggiungiAttributo("anagrafica", nodi[k]);
      if (campo.ambito == 2 && k < infissi.size()) e.aggiungiAttributo("anagrafica", infissi[k]);
      for (const std::string& v : campo.valori[k]) e.aggiungiFiglio("valore").aggiungiTesto(v);
    }
  }
  return scriviFileXml(percorsoImpostazioniModulo(*this, moduliAggiuntivi[indice]->getNome()), radice);
}

void classTotale::salvaImpostazioni() {
  for (size_t i = 0; i < moduliAggiuntivi.size(); ++i)
    if (!scriviFileImpostazioniModulo(static_cast<int>(i)))
      accoda(traduci(fileSolaLettura(percorsoImpostazioniModulo(*this, moduliAggiuntivi[i]->getNome()))
                         ? "FILE_SOLA_LETTURA"
                         : "IMPOSTAZIONI_FILE_NON_SCRITTO") +
                 "\n" + percorsoImpostazioniModulo(*this, moduliAggiuntivi[i]->getNome()),
             "CF_ERR", 0);
  if (!scriviFileImpostazioni())
    accoda(traduci(fileSolaLettura(percorsoImpostazioni(*this)) ? "FILE_SOLA_LETTURA" : "IMPOSTAZIONI_FILE_NON_SCRITTO") +
               "\n" + percorsoImpostazioni(*this),
           "CF_ERR", 0);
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
  const std::vector<std::string> nodi = nomiListeNodi();
  const std::vector<std::string> infissi = nomiListeInfissi();
  for (CampoAnagrafica& campo : campiModuli[indice]) {
    campo.valori.clear();
    int righe = 0;
    switch (campo.tipoAnagrafica) {
      case -3: righe = radice ? radice.numeroFigli(campo.nome) : 0; break;
      case -2: righe = static_cast<int>(infissi.size()); break;
      case -1: righe = static_cast<int>(nodi.size()); break;
      default: righe = std::max(0, campo.tipoAnagrafica); break;
    }
    campo.valori.assign(static_cast<size_t>(righe), campo.valoriDefault);
    if (!radice) continue;
    int j = 0;
    for (elementoXml e : radice.figli(campo.nome)) {
      int riga = j++;
      std::string lista;
      if (campo.tipoAnagrafica == -1 && e.leggiAttributo("anagrafica", lista)) riga = indiceTesto(lista, nodi);
      if (campo.tipoAnagrafica == -2 && e.leggiAttributo("anagrafica", lista))
        riga = indiceTesto(lista, infissi);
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
