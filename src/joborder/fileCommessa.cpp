// The job-order file (".tsl", root "Commessa"): writing it, and reading it
// back with the conversions of older format versions and the resolution of
// every window against the master data.
#include <algorithm>

#include "addon/classTotale.h"
#include "catalogues/classOscurante.h"
#include "catalogues/classVetro.h"
#include "common/funzioni.h"
#include "common/xmlFile.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "nodes/classNodo.h"

namespace {

std::string senzaRitorniACapo(const std::string& testo) { return sostituisciTutto("", "\r", testo); }

bool legnoGenerico(const std::string& legno) { return legno == "tenero" || legno == "duro"; }

void scriviLimite(scrittoreXml& x, const char* nome, const limiteTrasmittanza& limite) {
  if (!limite.impostato) return;
  x.apri(nome).attributo("valore", limite.valore).attributo("norma", limite.norma).chiudi();
}

void limiteDalFile(const elementoXml& radice, const char* nome, limiteTrasmittanza& limite) {
  limite = limiteTrasmittanza();
  const elementoXml e = radice.figlio(nome);
  if (!e) return;
  limite.valore = e.attributo("valore");
  limite.norma = e.attributo("norma");
  limite.impostato = true;
}

// An element with a first text that is not empty.
bool conTesto(const elementoXml& e) { return e && !e.testo().empty(); }

// The file is older than the reference version.
bool piuVecchio(const std::string& versione, const char* riferimento) {
  return confrontaVersioni(riferimento, versione) == 1;
}

}  // namespace

bool classCommessa::salvaCommessa() {
  eliminaSpaziEsterni(committente);
  // Written as it is made, without a tree in between.
  const auto scrivi = [this](scrittoreXml& x) {
    x.apri("Commessa").attributo("versione", totale->versioneCommessa);
    // The number is the job order's whether the numbering shows it or not:
    // a number read is written back.
    if (usaNumeroCommessa() || !numero.empty()) x.attributo("numero", numero);
    x.attributo("archiviata", archiviata ? "true" : "false");

    x.apri("dataFatturazione").testo(formattaData(dataFatturazione, false, true)).chiudi();
    if (!committente.empty()) x.apri("committente").testo(senzaRitorniACapo(committente)).chiudi();
    if (zoneAttive()) {
      if (!zona.comune.empty()) {
        x.apri("zonaClimatica").attributo("comune", zona.comune);
        if (zona.impostata) x.attributo("zona", std::string_view(&zona.lettera, 1));
        x.chiudi();
      }
      scriviLimite(x, "trasmittanzaLimite", limite);
      scriviLimite(x, "trasmittanzaLimiteVetro", limiteVetri);
      scriviLimite(x, "trasmittanzaLimite55", limite55);
    }

    std::vector<std::string> posizioni;
    for (const classSerramento* s : serramenti) {
      x.apri("serramento").attributo("nome", s->nome);
      x.apri("quantita").testo(s->quantita).chiudi();
      x.apri("spessoreTelaio").testo(s->spessoreTelaio).chiudi();
      // The infill positions are the plug-in's; a window without fixture type
      // (which its callers never save) writes its infills without names.
      posizioni.clear();
      if (s->tipoInfisso && s->tipoInfisso->tipoInfisso)
        posizioni = s->tipoInfisso->tipoInfisso->posizioniVetro();
      // An id that named nothing when the file was read goes back as read.
      for (size_t i = 0; i < s->vetri.size(); ++i) {
        x.apri("vetro").attributo("nome", i < posizioni.size() ? std::string_view(posizioni[i])
                                                              : std::string_view());
        const int nonTrovato = i < s->idVetriNonTrovati.size() ? s->idVetriNonTrovati[i] : -1;
        if (s->vetri[i])
          x.testo(s->vetri[i]->id);
        else if (nonTrovato != -1)
          x.testo(nonTrovato);
        x.chiudi();
      }
      x.apri("infisso").testo(s->tipoInfisso ? s->tipoInfisso->id : s->idInfissoNonTrovato).chiudi();
      if (s->oscurante && s->oscurante->id != 0)
        x.apri("oscurante").testo(s->oscurante->id).chiudi();
      else if (!s->oscurante && s->idOscuranteNonTrovato != -1 && s->idOscuranteNonTrovato != 0)
        x.apri("oscurante").testo(s->idOscuranteNonTrovato).chiudi();
      x.apri("legno");
      if (legnoGenerico(s->legno)) x.attributo("nomeLegnoAggiuntivo", s->nomeLegnoAggiuntivo);
      x.testo(s->legno).chiudi();
      for (const classMisura& m : s->misure)
        x.apri("misura").attributo("nome", m.nome).testo(m.valore).chiudi();
      x.apri("apertura").testo(s->apertura).chiudi();
      if (s->ribalta) x.apri("ribalta").chiudi();
      if (s->zanzariera) x.apri("zanzariera").chiudi();
      x.chiudi();
    }
    x.chiudi();
  };

  // Files beside the job-order file that cannot be named, or a read-only
  // job order or orders file, stop the save before anything is written, so
  // that the two never part; each one is named.
  // The links to the job-order file are followed once, here: the orders
  // file is the one named now, whatever a link does meanwhile.
  std::string ordini;
  if (!fileOrdiniAccanto(ordini)) return false;
  std::string solaLettura;
  if (fileSolaLettura(percorso)) solaLettura += "\n" + percorso;
  if (totale->moduloCaricato(NOME_MODULO_ORDINI) && fileSolaLettura(ordini)) solaLettura += "\n" + ordini;
  if (!solaLettura.empty()) {
    totale->accoda(totale->traduci("FILE_SOLA_LETTURA") + solaLettura, "Errore", 0);
    return false;
  }
  // The previous file stays whole when the new one cannot be written, and
  // the job order stays unsaved.
  if (!scriviFileXml(percorso, scrivi)) {
    totale->accoda(totale->traduci(chiaveScritturaNonRiuscita(percorso, "COMM_FILE_NON_SCRITTO")) + "\n" + percorso,
                   "Errore", 0);
    return false;
  }
  firmaCommessa = firmaFile::di(percorso);
  archiviataSulDisco = archiviata;
  if (totale->moduloCaricato(NOME_MODULO_ORDINI) && !salvaOrdini(ordini)) return false;
  salvata = true;
  return true;
}

void classCommessa::caricaCommessa(std::string percorsoFile) {
  elementoXml radice;
  bool letto = true;
  // Taken before the reading: a change made while it reads is one this copy
  // has not seen.
  firmaCommessa = firmaFile::di(percorsoFile);
  try {
    radice = apriFileXml(percorsoFile, "Commessa");
  } catch (const erroreFileXml&) {
    totale->accoda(totale->traduci("COMM_FILE_DANN"), "Errore", 0);
    letto = false;
  }
  salvata = true;
  // A file that could not be read is not the job order's file: the next save
  // asks for a path instead of overwriting it.
  reimposta("Commessa", letto ? percorsoFile : std::string());

  std::string versione = "1.0";
  radice.leggiAttributo("versione", versione);
  // Read whatever the numbering setting: it decides only whether the number
  // is shown and printed.
  radice.leggiAttributo("numero", numero);
  archiviata = radice.attributo("archiviata") == "true";
  archiviataSulDisco = archiviata;
  const elementoXml data = radice.figlio("dataFatturazione");
  if (conTesto(data)) {
    const std::time_t letta = leggiData(data.testo());
    // A date that cannot be read keeps the reset's date, today, which is the
    // one shown and saved: the user is told and the job order is unsaved.
    if (letta == -1) {
      totale->accoda(totale->traduci("COMM_DATA_FATTURAZIONE_ILLEGGIBILE") + "\n" + percorsoFile, "Errore", 0);
      salvata = false;
    } else {
      dataFatturazione = letta;
    }
  }
  committente = senzaRitorniACapo(radice.figlio("committente").testo());

  if (zoneAttive()) {
    zona = zonaClimatica();
    const elementoXml z = radice.figlio("zonaClimatica");
    if (z) {
      zona.comune = z.attributo("comune");
      std::string lettera;
      if (z.leggiAttributo("zona", lettera)) {
        zona.lettera = lettera.empty() ? ' ' : lettera[0];
        zona.impostata = true;
      }
    }
    limiteDalFile(radice, "trasmittanzaLimite", limite);
    limiteDalFile(radice, "trasmittanzaLimiteVetro", limiteVetri);
    limiteDalFile(radice, "trasmittanzaLimite55", limite55);
    cercaZonaClimatica();
  }
  eliminaSpaziEsterni(committente);

  const bool prima15 = piuVecchio(versione, "1.5");
  const bool prima19 = piuVecchio(versione, "1.9");
  const bool prima20 = piuVecchio(versione, "2.0");
  std::string senzaTipo;
  for (const elementoXml e : radice.figli("serramento")) {
    std::vector<int> idVetri;
    std::vector<classMisura> misure;
    int idInfisso = -1;
    int idOscurante = -1;
    int quantita = 1;
    float spessoreTelaio = 0;
    std::string legno, nomeLegnoAggiuntivo, apertura;
    const std::string nome = e.attributo("nome");

    if (conTesto(e.figlio("infisso"))) idInfisso = stringToInt(e.figlio("infisso").testo());
    if (conTesto(e.figlio("spessoreTelaio")))
      spessoreTelaio = stringToFloat(e.figlio("spessoreTelaio").testo());

    if (!prima15) {
      for (const elementoXml v : e.figli("vetro"))
        idVetri.push_back(conTesto(v) ? stringToInt(v.testo()) : -1);
      for (const elementoXml m : e.figli("misura"))
        misure.emplace_back(m.attributo("nome"), conTesto(m) ? stringToFloat(m.testo()) : 0.0f, "");
    } else {
      const elementoXml vetro = e.figlio("vetro");
      idVetri.push_back(conTesto(vetro) ? stringToInt(vetro.testo()) : -1);
      const elementoXml sotto = e.figlio("vetroSotto");
      if (sotto) idVetri.push_back(conTesto(sotto) ? stringToInt(sotto.testo()) : -1);
      for (const char* nomeMisura : {"altezza", "larghezza"}) {
        const elementoXml m = e.figlio(nomeMisura);
        if (conTesto(m)) misure.emplace_back(nomeMisura, stringToFloat(m.testo()), "");
      }
    }

    // Lift-and-slide doors of older files kept other measures: converted
    // once, by the first fixture type of the id that qualifies.
    if (prima19 && totale->anagraficaInfissi && misure.size() == 3) {
      for (classInfisso* f : totale->anagraficaInfissi->infissi) {
        if (f->id != idInfisso || !f->tipoInfisso) continue;
        if (f->tipoInfisso->nomeTipo() != "alzanteScorrevole") continue;
        if (f->nodi.size() <= 3 || f->nodi[3].empty() || !f->nodi[3][0]) continue;
        if (!f->nodiCompleti()) continue;
        classNodo* n = f->nodi[3][0];
        const float a = misure[1].valore;
        const float b = misure[2].valore;
        misure[1].valore = a + b;
        misure[2].valore = a - (n->misuraMinima() - n->misuraAnta1ConZoccoli());
        totale->accoda(totale->traduci("CAMBIO_MISURE_ALZ_SCORR"), "INFO", 2);
        break;
      }
    }

    if (conTesto(e.figlio("quantita"))) quantita = stringToInt(e.figlio("quantita").testo());
    if (conTesto(e.figlio("oscurante"))) idOscurante = stringToInt(e.figlio("oscurante").testo());
    const elementoXml legnoXml = e.figlio("legno");
    if (legnoXml) {
      if (conTesto(legnoXml)) legno = legnoXml.testo();
      if (prima20) {
        if (legno == "-1") legno = "tenero";
        if (legno == "-2") legno = "duro";
      }
      nomeLegnoAggiuntivo = legnoXml.attributo("nomeLegnoAggiuntivo");
    }
    if (conTesto(e.figlio("apertura"))) apertura = e.figlio("apertura").testo();
    // Only the bare side is rewritten, so that a text already converted
    // stays as it is.
    if (apertura == "destra") apertura = "verso destra";
    if (apertura == "sinistra") apertura = "verso sinistra";
    const bool ribalta = static_cast<bool>(e.figlio("ribalta"));
    const bool zanzariera = static_cast<bool>(e.figlio("zanzariera"));

    // A quantity above the largest one is no data of a job order: the
    // window keeps the default, the user is told, and the job order counts
    // as unsaved.
    const bool quantitaDanneggiata = quantita > classSerramento::QUANTITA_MASSIMA;
    if (quantitaDanneggiata) {
      quantita = 1;
      totale->accoda(totale->traduci("COMM_QUANTITA_DANN") + "\n" + nome, "Errore", 0);
    }

    auto* serramento = new classSerramento(this, 0);
    if (!serramento->impostaDati(nome, spessoreTelaio, idVetri, idInfisso, idOscurante, legno,
                                 nomeLegnoAggiuntivo, apertura, ribalta, zanzariera, misure,
                                 quantita) ||
        quantitaDanneggiata)
      salvata = false;
    serramenti.push_back(serramento);
    if (!serramento->tipoInfisso) senzaTipo += "\n" + serramento->nome;
  }
  // Each window/door whose fixture type was not found keeps its values but
  // cannot be saved until one is chosen: the user is told which.
  if (!senzaTipo.empty())
    totale->accoda(totale->traduci("COMM_TIPO_INFISSO_NON_TROVATO") + senzaTipo, "Errore", 0);

  if (totale->moduloCaricato(NOME_MODULO_ORDINI)) {
    caricaOrdini(percorsoFile);
    aggiornaPropostaOrdine();
  }
}
