// The job-order summary (and its quote form): heading, summary block, every
// window with its drawing and its description block.
#include <algorithm>

#include "addon/classTotale.h"
#include "catalogues/classLegno.h"
#include "catalogues/classOscurante.h"
#include "common/funzioni.h"
#include "documents/documentoCommessa.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"
#include "fixtures/classMarcatura.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"

namespace {

const char* const UNITA_TRASMITTANZA = " W/(m²K)";

// A fixture type's description as running text: line feeds dropped, carriage
// returns turned into line breaks.
std::string descrizioneInTesto(const std::string& descrizione) {
  return sostituisciTutto("§lb", "\r", sostituisciTutto("", "\n", descrizione));
}

// A transmittance and its unit, or "not available" when the windows' values
// are not computed.
std::string trasmittanzaInTesto(classTotale* totale, bool calcolata, float valore) {
  return calcolata ? floatToString(valore) + UNITA_TRASMITTANZA
                   : traduciCon(totale, "Non disponibile");
}

bool tutteCalcolate(const std::vector<classSerramento*>& serramenti) {
  return !serramenti.empty() &&
         std::all_of(serramenti.begin(), serramenti.end(),
                     [](const classSerramento* s) { return s && s->trasmittanzaCalcolata(); });
}

}  // namespace

void classCommessa::generaRiepilogoCommessa(bool preventivo) {
  auto T = [this](const std::string& chiave) { return traduciCon(totale, chiave); };
  const bool compatto =
      preventivo && impostazioneVale(totale, "PREVENTIVI_visualizzaModoCompatto", "1");
  if (!pdf::iniziaDocumento(*this, 60, compatto ? 8.0f : 14.0f)) return;
  try {
    const float larghezzaBlocco = larghezzaPagina - margineSinistro - margineDestro - 160;
    auto dimensione = [this](float d) {
      dimensioneFont = d;
      HPDF_Page_SetFontAndSize(pagina, font, d);
    };
    // The customer's label, then each line of the customer text indented by
    // the label, a line set in by blanks going on under its own first word
    // (the rule of the add-on reports' lines); aDestra writes each at the
    // right margin with its own line break.
    auto bloccoCommittente = [&](bool aDestra) {
      if (committente.empty()) return;
      const std::string etichetta = T("DE_COMMITT") + ": ";
      if (aDestra)
        scriviADestra(etichetta);
      else
        scriviTesto(etichetta);
      rientraDiTesto(etichetta);
      std::vector<std::string> righe;
      dividiCarattere(committente, righe, '\n', true);
      for (const std::string& riga : righe) {
        if (aDestra) {
          scriviADestra(riga);
        } else {
          pdf::Stato stato = pdf::statoDi(*this);
          pdf::scriviRiga(stato, riga, larghezzaPagina, [this] { y += aCapo(); });
          y += aCapo();
        }
      }
      x += static_cast<float>(azzeraRientro());
    };
    const std::string testoNumero =
        usaNumeroCommessa() ? T("COMMESSA n. ") + numero : std::string();
    bool conOscuranti = false;
    std::vector<std::string> descrizioni;
    std::vector<std::vector<classSerramento*>> gruppi;
    for (classSerramento* s : serramenti)
      if (s->oscurante) conOscuranti = true;
    for (classSerramento* s : serramenti) {
      if (!s->tipoInfisso || s->tipoInfisso->descrizione.empty()) continue;
      const int gruppo = indiceTesto(s->tipoInfisso->descrizione, descrizioni);
      if (gruppo < 0) {
        descrizioni.push_back(s->tipoInfisso->descrizione);
        gruppi.push_back({s});
      } else {
        gruppi[static_cast<std::size_t>(gruppo)].push_back(s);
      }
    }
    const bool preventivi = preventivo && totale && totale->moduloCaricato("Preventivi");
    const bool riassunto =
        !(preventivi && !impostazioneVale(totale, "PREVENTIVI_visualizzaRiassunto", "1"));
    const float dimensioneTesto = compatto ? 8.0f : 10.0f;

    if (riassunto) {
      dimensione(compatto ? 8.0f : 14.0f);
      scriviTesto(T("RC_RIEPILOGO") + " " + testoNumero);
      y += aCapo();
      dimensione(dimensioneTesto);
      bloccoCommittente(false);
      const bool medieCalcolate = tutteCalcolate(serramenti);
      dimensione(dimensioneFont);
      scriviTesto(T("DE_VAL_MED_TT") + ": ");
      scriviTesto(trasmittanzaInTesto(totale, medieCalcolate,
                                      medieCalcolate ? trasmittanzaMedia() : 0.0f));
      if (conOscuranti) {
        y += aCapo();
        dimensione(dimensioneFont);
        scriviTesto(T("DE_VAL_MED_CON_SCURITT") + ": ");
        scriviTesto(trasmittanzaInTesto(totale, medieCalcolate,
                                        medieCalcolate ? trasmittanzaMediaConOscuranti() : 0.0f));
      }
      y += aCapo();
      scriviTesto(T("DATA_presunta_FATTURAZIONE") + ": " + formattaData(dataFatturazione, false, true));
      if (totale && totale->linguaItaliana) {
        const std::pair<const char*, const limiteTrasmittanza*> limiti[] = {
            {"valore limite [di ogni serramento] per la zona climatica", &limite},
            {"valore limite [di ogni vetro] per la zona climatica", &limiteVetri},
            {"valore limite [di ogni serramento] per accedere alle agevolazioni fiscali", &limite55},
        };
        for (const auto& l : limiti) {
          y += aCapo();
          scriviTesto(T(l.first) + ": " +
                      (l.second->valore.empty() ? T("Non disponibile")
                                                : l.second->valore + UNITA_TRASMITTANZA));
        }
      }
      y += aCapo();
      y += aCapo();
      dimensione(compatto ? 8.0f : 14.0f);
      if (preventivi) scriviTesto(T("Preventivo"));
    } else {
      dimensione(dimensioneTesto);
      scriviTesto(T("Preventivo") + " " + testoNumero);
      y += aCapo();
      bloccoCommittente(compatto);
    }
    y += aCapo();

    int n = 0;
    const float larghezzaRiquadro = compatto ? 80.0f : 150.0f;
    const float altezzaRiquadro = compatto ? 90.0f : 160.0f;
    // One window: its number line, its drawing with the description block
    // beside it; a grouped entry keeps the heading's size and draws the rule
    // only after the last window of its group.
    auto voce = [&](classSerramento* s, bool raggruppata, bool ultimaDelGruppo) {
      float altezza = 0;
      std::vector<std::vector<float>> disegno;
      TipoInfisso* tipo = s->tipoInfisso ? s->tipoInfisso->tipoInfisso : nullptr;
      if (tipo)
        disegno = tipo->disegno(s->misure, larghezzaRiquadro, altezzaRiquadro, &altezza, !compatto,
                                0, 1, s->apertura, s->ribalta);
      const float margineSotto = raggruppata ? (compatto ? 70.0f : 160.0f)
                                             : (compatto ? 100.0f : 160.0f);
      if (y < altezza + margineSotto) nuovaPagina();
      if (raggruppata)
        y += aCapo();
      else
        dimensione(dimensioneTesto);
      ++n;
      scriviIntero(n);
      scriviTesto(") " + s->nome);
      // The quantity note is one piece after the name, written at once, so
      // that the measure that places it also wraps it: when it does not fit
      // the rest of the line but fits a line of its own, it starts the next
      // line, without the blank that parts it from the name.
      const std::string nota = "(" + T("Quantita") + ": " + intToString(s->quantita) + ")";
      // The widths scriviTesto wraps to: a whole line, and what is left of
      // this one.
      const pdf::Stato stato = pdf::statoDi(*this);
      const float rigaIntera = pdf::larghezzaRigaDiTesto(stato, larghezzaPagina);
      const float resto = rigaIntera - pdf::parteUsataDellaRiga(stato);
      if (!pdf::entraIntero(pagina, " " + nota, resto) && pdf::entraIntero(pagina, nota, rigaIntera)) {
        y += aCapo();
        scriviTesto(nota + " ");
      } else {
        scriviTesto(" " + nota + " ");
      }
      y += aCapo();
      if (!raggruppata) dimensione(8);
      HPDF_Page_EndText(pagina);
      std::vector<std::string> righe;
      descrizioneSerramento(s, righe, larghezzaBlocco, preventivo,
                            larghezzaAccantoAlDisegno(margineSinistro, larghezzaRiquadro));
      disegnaPrimitive(disegno, margineSinistro, larghezzaRiquadro, altezza, righe);
      HPDF_Page_BeginText(pagina);
      if (raggruppata) {
        x = 60;
        rientro = 0;
        if (!ultimaDelGruppo) {
          HPDF_Page_MoveTextPos(pagina, x, y);
          return;
        }
      }
      y += aCapo();
      y += lineaOrizzontale();
      x += static_cast<float>(azzeraRientro());
    };

    const bool raggruppate =
        preventivi && impostazioneVale(totale, "PREVENTIVI_visualizzaDescrizione", "2");
    std::vector<classSerramento*> elenco;
    if (raggruppate) {
      for (std::size_t d = 0; d < descrizioni.size(); ++d) {
        dimensione(dimensioneTesto);
        scriviTesto(descrizioneInTesto(descrizioni[d]));
        for (std::size_t k = 0; k < gruppi[d].size(); ++k)
          voce(gruppi[d][k], true, k + 1 == gruppi[d].size());
        if (!compatto) y += aCapo();
      }
      // Windows of no group follow in the flat list, so that every window
      // is listed.
      for (classSerramento* s : serramenti)
        if (!s->tipoInfisso || s->tipoInfisso->descrizione.empty()) elenco.push_back(s);
    } else {
      if (preventivi && impostazioneVale(totale, "PREVENTIVI_visualizzaDescrizione", "3")) {
        dimensione(dimensioneTesto);
        for (const std::string& d : descrizioni) {
          scriviTesto(descrizioneInTesto(d));
          y += aCapo();
        }
      }
      elenco = serramenti;
    }
    for (classSerramento* s : elenco) voce(s, false, false);

    x += static_cast<float>(azzeraRientro());
    pdf::chiudiDocumento(*this, nomeFilePdf(preventivo ? "prev" : "riass"));
  } catch (...) {
    pdf::accodaErrore(*this, "DE_IMP_PDF");
    pdf::rilasciaDocumento(*this);
  }
}

void classCommessa::descrizioneSerramento(classSerramento* s, std::vector<std::string>& righe,
                                          float larghezza, bool preventivo,
                                          float larghezzaAccanto) {
  auto T = [this](const std::string& chiave) { return traduciCon(totale, chiave); };
  const bool preventivi = preventivo && totale && totale->moduloCaricato("Preventivi");
  const std::string legno =
      totale ? totale->cercaLegno(s->legno, s->nomeLegnoAggiuntivo)->nome : s->nomeLegnoAggiuntivo;
  righe.push_back(T("DE_ESS") + ": " + legno);
  righe.push_back(T("DE_INFISSO") + ": " + (s->tipoInfisso ? s->tipoInfisso->nome : std::string()));

  const bool conDescrizione =
      !preventivo || impostazioneVale(totale, "PREVENTIVI_visualizzaDescrizione", "1");
  if (conDescrizione && s->tipoInfisso && !s->tipoInfisso->descrizione.empty()) {
    const std::string etichetta = T("DE_DESCR") + ": ";
    const std::string spazi = spaziEquivalenti(etichetta);
    // The parts take the block's width less one point per blank, but never
    // more than the drawing leaves beside it after the blanks: so every line
    // ends before the right margin, and a line that ended there before
    // breaks where it did.
    const float larghezzaParti =
        std::min(larghezza - static_cast<float>(spazi.size()),
                 larghezzaAccanto - pdf::larghezzaTesto(pagina, spazi));
    const std::vector<std::string> parti =
        spezzaTesto(descrizioneInTesto(s->tipoInfisso->descrizione), larghezzaParti, 0);
    for (std::size_t i = 0; i < parti.size(); ++i)
      righe.push_back((i == 0 ? etichetta : spazi) + parti[i]);
  }
  const bool conOscurante = s->oscurante && s->oscurante->id != 0;
  if (conOscurante) {
    righe.push_back(T("DE_CHIU_OSC_MODELLO") + ": " + s->oscurante->nome);
    righe.push_back("( " + T("DESCR_OSCUR_IN_ALLEGATO") + " )");
  }
  if (!preventivo) {
    std::string apertura = T("SCH_SERR_AP") + " " + s->apertura;
    if (s->ribalta) apertura += "; " + T("SCH_SERR_RIB");
    if (s->zanzariera) apertura += "; " + T("DE_ZANZ");
    righe.push_back(apertura);
  }
  if (preventivo && !(preventivi && impostazioneVale(totale, "PREVENTIVI_visualizzaPrestSerr", "1")))
    return;

  // The transmittance and the compliance lines only for computed values.
  const bool calcolata = s->trasmittanzaCalcolata();
  const std::string P = T("DE_PRESTAZIONI") + ": ";
  const std::string B = spaziEquivalenti(P);
  righe.push_back(P + T("FC_TT") + ": " +
                  trasmittanzaInTesto(totale, calcolata, calcolata ? s->trasmittanza() : 0.0f));
  if (conOscurante)
    righe.push_back(B + T("SCH_SERR_TT_CON_SCURO") + ": " +
                    trasmittanzaInTesto(totale, calcolata,
                                        calcolata ? s->trasmittanzaConOscurante() : 0.0f));
  const bool italiano = totale && totale->linguaItaliana;
  if (italiano && calcolata && !limite.valore.empty() && s->rispettaLimite()) {
    std::string riga = B + T("DE_IN_REGOLA") + " " + limite.norma;
    if (limiteVetri.norma != limite.norma) riga += " " + T("DE_E_DEL") + " " + limiteVetri.norma;
    righe.push_back(riga);
  }
  if (italiano && calcolata && !limite55.valore.empty() && s->rispettaLimite55())
    righe.push_back(B + T("DE_PUO_ACCEDERE_AGEVOLAZIONI") + " " + limite55.norma);
  righe.push_back(B + T("DE_ISOLAM_AC") + ": " + s->classeIsolamentoAcustico());
  righe.push_back(B + T("DE_TEN_ACQ") + " " + s->classeTenutaAcqua().acqua);
  righe.push_back(B + T("DE_RES_VENT") + " " + s->classeResistenzaVento().vento);
  righe.push_back(B + T("DE_PERM_ARIA") + " " + s->classePermeabilitaAria().aria);
}
