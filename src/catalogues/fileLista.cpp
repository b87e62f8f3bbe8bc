/*
 * Implements the shared list-file steps. Family descriptors come from a table indexed by the enum.
 * A version is taken from the model, or from the family default. Writing and opening queue a
 * message naming the file when they fail. Child fields are read with their type. List names and
 * file names are mapped both ways. The family readers and writers in this program call these steps
 * instead of touching the XML layer for these tasks.
 */
#include "catalogues/fileLista.h"

#include <cstring>

#include "addon/classTotale.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/gestoreMessaggi.h"
#include "platform/percorsi.h"

namespace {

// Rows must stay in the order of famigliaLista, since descrizione indexes by the enum's value:
// nodi (3) gives version "2.0" and item element "nodo".
const descrizioneFamiglia kFamiglie[] = {
    {"1.10", "accessorio", "ANAGR_ACCESSORI_FILE_DANN_AP"},
    {"1.4", "vetro", "ANAGR_VETRI_FILE_DANN_AP"},
    {"1.2", "oscurante", "ANAGR_OSCUR_FILE_DANN_AP"},
    {"2.0", "nodo", "ANAGR_NODI_FILE_DANN_AP"},
    {"1.8", "infisso", "ANAGR_INF_UN_FILE_DANN"},
};

}  // namespace

const descrizioneFamiglia& descrizione(famigliaLista famiglia) {
  // No bounds check: famiglia must be one of the five enumerators.
  return kFamiglie[static_cast<int>(famiglia)];
}

std::string versioneFamiglia(const classTotale* totale, famigliaLista famiglia) {
  std::string versione;
  if (totale) {
    switch (famiglia) {
      case famigliaLista::accessori: versione = totale->versioneAccessori; break;
      case famigliaLista::vetri: versione = totale->versioneVetri; break;
      case famigliaLista::oscuranti: versione = totale->versioneOscuranti; break;
      case famigliaLista::nodi: versione = totale->versioneNodi; break;
      case famigliaLista::infissi: versione = totale->versioneInfissi; break;
    }
  }
  // A null totale or an empty model text falls back to the table: vetri with empty versioneVetri
  // gives "1.4".
  return versione.empty() ? std::string(descrizione(famiglia).versione) : versione;
}

elementoXml nuovaRadiceLista(const std::string& versione) {
  elementoXml radice = elementoXml::nuovaRadice(radiceLista);
  radice.aggiungiAttributo("versione", versione);
  return radice;
}

bool scriviFileLista(classTotale* totale, const std::string& percorso, const elementoXml& radice) {
  // On failure the message key is chosen by chiaveScritturaNonRiuscita from the path and the two
  // keys given; the path follows on its own line.
  if (scriviFileXml(percorso, radice)) return true;
  if (totale)
    totale->accoda(totale->traduci(chiaveScritturaNonRiuscita(percorso, "ANAGR_FILE_LISTA_NON_SCRITTO",
                                                              "FILE_SOLA_LETTURA_RIFARE")) +
                       "\n" + percorso,
                   "CF_ERR", 0);
  return false;
}

bool creaListaVuota(classTotale* totale, famigliaLista famiglia, const std::string& percorso) {
  return scriviFileLista(totale, percorso, nuovaRadiceLista(versioneFamiglia(totale, famiglia)));
}

bool apriFileLista(classTotale* totale, const std::string& percorso, const std::string& chiaveErrore,
                   elementoXml& radice, const std::string& chiaveTitolo) {
  try {
    radice = apriFileXml(percorso, radiceLista);
    return true;
  } catch (const erroreFileXml&) {
    // The file is named: the user can find it, repair it or take it away.
    if (totale) totale->accoda(totale->traduci(chiaveErrore) + "\n" + percorso, chiaveTitolo, 0);
    // The root is reset so a caller never goes on with a tree left from an earlier read.
    radice = elementoXml();
    return false;
  }
}

bool apriFileLista(classTotale* totale, famigliaLista famiglia, const std::string& percorso,
                   elementoXml& radice) {
  return apriFileLista(totale, percorso, descrizione(famiglia).chiaveDanneggiato, radice);
}

std::string versioneFileLista(const elementoXml& radice, const std::string& predefinita) {
  std::string versione = predefinita;
  // leggiAttributo leaves versione as it is when the attribute is missing, so predefinita
  // survives.
  radice.leggiAttributo("versione", versione);
  return versione;
}

bool versionePrecedente(const std::string& versione, const std::string& soglia) {
  return confrontaVersioni(versione, soglia) < 0;
}

bool leggiFiglioTesto(const elementoXml& voce, const char* nome, std::string& valore) {
  return voce.leggiTestoFiglio(nome, valore);
}

bool leggiFiglioDecimale(const elementoXml& voce, const char* nome, float& valore) {
  std::string testo;
  if (!leggiFiglioTesto(voce, nome, testo)) return false;
  // valore changes only when the child has a text; a missing field keeps the caller's default.
  valore = stringToFloat(testo);
  return true;
}

bool leggiFiglioIntero(const elementoXml& voce, const char* nome, int& valore) {
  std::string testo;
  if (!leggiFiglioTesto(voce, nome, testo)) return false;
  valore = stringToInt(testo);
  return true;
}

void aggiungiFiglioTesto(elementoXml& voce, const char* nome, const std::string& testo) {
  elementoXml figlio = voce.aggiungiFiglio(nome);
  // No text node for an empty text, and leggiFiglioTesto gives false for a child without text, so
  // an empty field reads back as absent and the reader's default applies.
  if (!testo.empty()) figlio.aggiungiTesto(testo);
}

bool nomeListaValido(const std::string& nome) {
  // What Windows refuses in a file name, so that a name behaves alike on
  // every system, and ".." so that no name leads out of its folder.
  for (char c : nome)
    if (static_cast<unsigned char>(c) < 0x20 || std::strchr("\\/:*?\"<>|", c)) return false;
  return nome.find("..") == std::string::npos;
}

void accodaElencoNomi(classTotale* totale, const char* chiave, const std::vector<std::string>& nomi) {
  if (!totale || nomi.empty()) return;
  std::string elenco;
  // Each name on its own line, with a comma ending every line but the last.
  unisci(elenco, nomi, ",\n");
  totale->accoda(totale->traduci(chiave) + ":\n" + elenco, "CF_ERR", 0);
}

void accodaFileNonLetto(classTotale* totale, const char* chiave, const std::string& percorso) {
  if (totale) totale->accoda(totale->traduci(chiave) + "\n" + percorso, "CF_ATTENZIONE", 1);
}

void accodaNomeListaNonValido(classTotale* totale) {
  if (!totale) return;
  // The caption is the plain word, as for every message on list names.
  if (totale->messaggi)
    totale->messaggi->aggiungiMessaggio(
        totale->traduci("NOME_ANAGR_ERRATTO_PRESENZA_SIMBOLI_SPECIALI") +
            "\n~  #  %  &  *  {  }  \\   :  <  >  ?  /  +  |  \"",
        "Errore", 0);
}

std::string nomeListaDelFile(const std::string& percorso, const std::string& prefisso,
                             const std::string& estensione) {
  std::string nome = piattaforma::nomeDi(percorso);
  // Each part is cut only where it stands. With prefix "acc_" and extension ".xtsl",
  // "acc_Rossi.xtsl" gives "Rossi", while "Rossi.xtsl" keeps "Rossi" untouched by the prefix. An
  // empty prefix cuts nothing.
  if (nome.compare(0, prefisso.size(), prefisso) == 0) nome.erase(0, prefisso.size());
  if (nome.size() >= estensione.size() &&
      nome.compare(nome.size() - estensione.size(), estensione.size(), estensione) == 0)
    nome.erase(nome.size() - estensione.size());
  return nome;
}

std::string nomeFileProprio(const std::string& prefisso, const std::string& lista, const std::string& estensione,
                            const std::string& standard) {
  // The standard list is checked before validity: with prefix "acc_", extension ".xtsl" and
  // standard "Standard", the list "Standard" gives "acc_.xtsl".
  if (!standard.empty() && lista == standard) return prefisso + estensione;
  return nomeListaValido(lista) ? prefisso + lista + estensione : std::string();
}

bool percorsoFileLista(classTotale* totale, const std::string& cartella, const std::string& prefisso,
                       const std::string& nomeLista, const std::string& estensione,
                       std::string& percorso) {
  // No standard is passed here, so every name, the standard list's included, is written into the
  // file name.
  const std::string proprio = nomeFileProprio(prefisso, nomeLista, estensione);
  if (proprio.empty()) {
    accodaNomeListaNonValido(totale);
    return false;
  }
  percorso = piattaforma::unisciPercorso(cartella, proprio);
  return true;
}
