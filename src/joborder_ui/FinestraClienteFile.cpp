// The job-order page's file commands: new, open, close, save, save as and
// archive.
#include <QTreeWidget>

#include "addon/classTotale.h"
#include "app/FinestraTotale.h"
#include "common/funzioniListe.h"
#include "common/xmlFile.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "joborder_ui/FinestraCliente.h"
#include "joborder_ui/FinestraSerramento.h"
#include "joborder_ui/documentiCommessa.h"
#include "platform/dialoghi.h"
#include "platform/file.h"
#include "platform/gui/cartelleDialoghi.h"
#include "platform/percorsi.h"

using piattaforma::Icona;
using piattaforma::Pulsanti;
using piattaforma::Risposta;

bool FinestraCliente::eseguiSalvataggio(int comando) {
  fileScritto_ = false;
  bool vetri = true;
  bool tipoInfisso = true;
  bool legni = true;
  // The windows/doors without a valid fixture type, each on its own line.
  std::string senzaTipo;
  for (classSerramento* s : commessa->serramenti) {
    if (!s->vetriCompleti()) vetri = false;
    if (!s->tipoInfissoValido()) tipoInfisso = false;
    if (!s->tipoInfissoValido()) senzaTipo += "\n" + s->nome;
    if (!s->legniCompleti()) legni = false;
  }
  const bool nome = !commessa->nome.empty();

  if (!(nome && vetri && tipoInfisso && legni)) {
    const std::string titolo = traduci("COMM_IMP_SALV");
    auto rifiuto = [&](bool superato, const char* chiave, const std::string& quali = std::string()) {
      if (!superato)
        piattaforma::dialoghi().messaggio(titolo + "\n" + traduci(chiave) + quali, titolo, Pulsanti::Ok,
                                          Icona::Informazione);
    };
    rifiuto(nome, "COMM_IMP_SALV_NOME");
    rifiuto(vetri, "COMM_IMP_SALV_NO_VET");
    rifiuto(tipoInfisso, "COMM_IMP_SALV_NO_INF", senzaTipo);
    rifiuto(legni, "COMM_IMP_SALV_NO_LEGNI");
    return commessa->salvata;
  }

  if (modello().linguaItaliana) commessa->verificaTrasmittanza();
  // Another copy of the program may have saved the job order since this one
  // opened or saved it: its files are overwritten only when the user says so.
  auto sovrascrivereCambiati = [this](const std::vector<std::string>& cambiati) {
    std::string testo = traduci("COMM_FILE_CAMBIATO_SUL_DISCO");
    for (const std::string& file : cambiati) testo += "\n" + file;
    testo += "\n\n" + traduci("COMM_FILE_CAMBIATO_SOVRASCRIVERE");
    return piattaforma::dialoghi().messaggio(testo, traduci("COMM_SALV_COMM"), Pulsanti::SiNo, Icona::Domanda) ==
           Risposta::Si;
  };
  if (comando == COMANDO_SALVA && !commessa->percorso.empty()) {
    // Nor is a file another copy archived meanwhile written over by a job
    // order that is not archived: it stays as it is, and so does the job
    // order, unsaved, for Save as.
    // This copy's own archive that stopped halfway is told as what it is.
    if (!commessa->archiviata && fileArchiviato(commessa->percorso)) {
      if (commessa->archiviazioneInterrotta()) {
        if (!sopraArchiviazioneInterrotta()) {
          commessa->salvata = false;
          return false;
        }
      } else {
        piattaforma::dialoghi().messaggio(traduci("COMM_ARCHIVIATA_DA_ALTRO") + "\n" + commessa->percorso,
                                          traduci("COMM_SALV_COMM"), Pulsanti::Ok, Icona::Informazione);
        commessa->salvata = false;
        return false;
      }
    }
    const std::vector<std::string> cambiati = commessa->fileCambiatiSulDisco();
    if (!cambiati.empty() && !sovrascrivereCambiati(cambiati)) {
      commessa->salvata = false;
      return false;
    }
    fileScritto_ = commessa->salvaCommessa();
    aggiornaPannelloDati();
    selezionaSerramento(-2);
    // The summary is the document of the file: a job order not written
    // leaves the summary of the file as it stands.
    if (fileScritto_) documentiCommessa().generaRiepilogoCommessa(commessa, false);
    mostraMessaggi();
  } else if (comando == COMANDO_SALVA || comando == COMANDO_SALVA_CON_NOME) {
    std::string percorso = piattaforma::scegliFileDaSalvare(piattaforma::TipoDialogo::Commesse, {{"archivi TSL", "*.tsl"}}, std::string());
    if (percorso.empty()) {
      finestraTotale->avvisaLettereNonTenute();
      return commessa->salvata;
    }
    // Case-sensitive, as the program always was: "ROSSI.TSL" becomes
    // "ROSSI.TSL.tsl".
    if (percorso.size() < 4 || percorso.compare(percorso.size() - 4, 4, ".tsl") != 0) percorso += ".tsl";
    const bool commessaEsiste = isFileLeggibile(percorso);
    const bool propri = !commessa->percorso.empty() &&
                        (percorso == commessa->percorso || piattaforma::stessoFile(percorso, commessa->percorso));
    // Over its own file left archived by this copy's archive stopped
    // halfway, the question of Salva takes the place of the refusal and of
    // the question whether to overwrite it.
    const bool interrotta = commessaEsiste && propri && commessa->archiviazioneInterrotta() && fileArchiviato(percorso);
    if (interrotta && !sopraArchiviazioneInterrotta()) return false;
    if (!interrotta && commessaEsiste && fileArchiviato(percorso)) {
      piattaforma::dialoghi().messaggio(traduci("NON_POSSIBILE_SOVRASCR_ARCHIVIATA"), traduci("COMM_SALV_COMM"), Pulsanti::Ok,
                                        Icona::Informazione);
      return false;
    }
    // The orders file under the new name is replaced as the job-order file
    // is: only when the user says so. The question then names the files.
    std::string ordini;
    const bool ordiniEsistono = modello().moduloCaricato(NOME_MODULO_ORDINI) &&
                                percorsoOrdiniCommessa(percorso, ordini) && piattaforma::esiste(ordini);
    if (commessaEsiste || ordiniEsistono) {
      std::string domanda = traduci("COMM_SOVRASCR_COMM");
      if (ordiniEsistono) {
        domanda = traduci("COMM_SOVRASCR_FILE");
        if (commessaEsiste) domanda += "\n" + percorso;
        domanda += "\n" + ordini;
      }
      // Over this job order's own files, changed on disk since: the question
      // of Salva, naming the files that changed; otherwise whether to
      // overwrite them, unless the user has just said so over the archive
      // stopped halfway.
      const std::vector<std::string> cambiati = propri ? commessa->fileCambiatiSulDisco() : std::vector<std::string>();
      if (!cambiati.empty() ? !sovrascrivereCambiati(cambiati)
                            : !interrotta && piattaforma::dialoghi().messaggio(domanda, traduci("COMM_SALV_COMM"),
                                                                               Pulsanti::SiNo,
                                                                               Icona::Domanda) != Risposta::Si)
        return false;
    }
    // A save refused before the job-order file was written (its signature
    // is then the old one) leaves the job order where it was, with its mark.
    const std::string percorsoPrima = commessa->percorso;
    const bool archiviataPrima = commessa->archiviata;
    const firmaFile firmaPrima = commessa->firmaCommessa;
    commessa->archiviata = false;
    commessa->percorso = percorso;
    fileScritto_ = commessa->salvaCommessa();
    if (!fileScritto_ && commessa->firmaCommessa == firmaPrima) {
      commessa->percorso = percorsoPrima;
      commessa->archiviata = archiviataPrima;
    }
    aggiornaTutto();
    selezionaSerramento(-2);
    mostraMessaggi();
  }
  return commessa->salvata;
}

bool FinestraCliente::sopraArchiviazioneInterrotta() {
  if (archiviando_) return true;
  const std::string testo = traduci("COMM_ARCHIVIAZIONE_A_META") + "\n" + commessa->percorso + "\n\n" +
                            traduci("COMM_SALVARE_NON_ARCHIVIATA");
  return piattaforma::dialoghi().messaggio(testo, traduci("COMM_SALV_COMM"), Pulsanti::SiNo, Icona::Domanda) ==
         Risposta::Si;
}

bool FinestraCliente::fileArchiviato(const std::string& percorso) {
  try {
    const elementoXml radice = apriFileXml(percorso, "Commessa");
    return radice.attributo("archiviata") == "true";
  } catch (const erroreFileXml&) {
    return false;
  }
}

bool FinestraCliente::chiediSalvataggio(bool* annullato) {
  if (annullato) *annullato = false;
  if (commessa->salvata) return true;
  const Risposta r = piattaforma::dialoghi().messaggio(traduci("COMM_NON_SALV"), traduci("COMM_SALV_AN_SERR"),
                                                       Pulsanti::SiNoAnnulla, Icona::Domanda);
  if (r == Risposta::Si) return eseguiSalvataggio(COMANDO_SALVA);
  if (r == Risposta::No) return true;
  if (annullato) *annullato = true;
  return false;
}

void FinestraCliente::nuovaCommessa() {
  if (!chiediSalvataggio()) return;
  pannelloLista->show();
  pannelloDati->show();
  commessa->reimposta(traduci("COMMESSA"), std::string());
  selezione = -2;
  aggiornaTutto();
  visualizzaScheda(false);
}

void FinestraCliente::apriCommessa(const std::string& percorso) {
  if (chiediSalvataggio()) {
    commessa->caricaCommessa(percorso);
    // The old selection may lie past the end of the new list: none is kept.
    selezione = -2;
    aggiornaTutto();
    schedaSerramento->hide();
    pannelloDati->show();
    aggiornaPulsanti();
  }
  mostraMessaggi();
}

void FinestraCliente::chiudiCommessa() {
  bool annullato = false;
  if (chiediSalvataggio(&annullato)) {
    pannelloLista->hide();
    pannelloDati->hide();
    ricostruisciLista();
    commessa->reimposta(std::string(), std::string());
    selezione = -2;
  }
  if (!annullato) finestraTotale->mostraScheda(0);
}

void FinestraCliente::pulsanteSalva() {
  if (!prendiFuoco()) return;
  eseguiSalvataggio(COMANDO_SALVA);
  // An archived job order is written to its own file again, then saved under
  // a new name, where it is no longer archived.
  if (commessa->archiviata) eseguiSalvataggio(COMANDO_SALVA_CON_NOME);
  aggiornaPulsanti();
}

void FinestraCliente::pulsanteApri() {
  if (!prendiFuoco()) return;
  finestraTotale->apriCommessa();
  aggiornaPulsanti();
}

void FinestraCliente::archiviaCommessa() {
  if (!prendiFuoco()) return;
  if (piattaforma::dialoghi().messaggio(traduci("Sei_sicuro_di_voler_archiviare_la_commessa?"), traduci("ATTENZIONE"),
                                        Pulsanti::SiNoAnnulla, Icona::Domanda) != Risposta::Si)
    return;
  // Archived only when both saves really wrote the file: a cancelled dialog
  // or a failed write leaves the job order as it was.
  bool archiviata = false;
  archiviando_ = true;
  if (eseguiSalvataggio(COMANDO_SALVA) && fileScritto_) {
    commessa->archiviata = true;
    archiviata = eseguiSalvataggio(COMANDO_SALVA) && fileScritto_;
    if (!archiviata) commessa->archiviata = false;
    aggiornaTutto();
    if (archiviata) documentiCommessa().stampaTuttiReportModuli(commessa);
  }
  archiviando_ = false;
  // The job-order file written archived and the rest refused: the user is
  // told what stands on disk and how to end the archive.
  if (!archiviata && commessa->archiviazioneInterrotta())
    modello().accoda(traduci("ARCHIV_NON_BUON_FINE") + "\n" + traduci("COMM_ARCHIVIAZIONE_A_META") + "\n" +
                         commessa->percorso,
                     "ATTENZIONE", 1);
  else if (!archiviata)
    modello().accoda(traduci("ARCHIV_NON_BUON_FINE"), "ATTENZIONE", 1);
  mostraMessaggi();
}
