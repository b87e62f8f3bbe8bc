/*
 * Sets up, saves and releases the single PDF document of a classCommessa, and builds the Stato
 * that the shared pdf steps work on from its fields. The expected order is iniziaDocumento, then
 * the job order's own writing, then chiudiDocumento, or rilasciaDocumento when nothing is to be
 * saved. Errors are queued on the job order's totale as translated messages, never thrown.
 */
#include "documents/documentoCommessa.h"

#include "common/xmlFile.h"

#include "addon/classTotale.h"
#include "joborder/classCommessa.h"

namespace pdf {

// The fields follow the order in which Stato declares them.
Stato statoDi(classCommessa& c) {
  return Stato{c.documento,     c.pagina,         c.font,          c.larghezzaPagina,
               c.altezzaPagina, c.margineSinistro, c.margineDestro, c.rientro,
               c.x,             c.y,              c.dimensioneFont, c.interlinea};
}

void accodaErrore(classCommessa& c, const std::string& chiave) {
  // Without a totale the error is dropped silently.
  if (c.totale) c.totale->accoda(c.totale->traduci(chiave), "Errore", 0);
}

bool iniziaDocumento(classCommessa& c, float margine, float dimensioneFont) {
  if (c.percorso.empty()) {
    accodaErrore(c, "DE_IMP_PDF");
    return false;
  }
  std::string base;
  if (!c.baseFileAccanto(base)) return false;
  c.documento = nuovoDocumento();
  // Setup goes on when the document is missing; the font check below then fails and reports it.
  if (!c.documento && c.totale)
    c.totale->accoda(c.totale->traduci("CF_IM_GEN_OGG") + " HPDF.", "Errore", 0);
  c.pagina = nullptr;
  c.altezzaPagina = c.altezzaArea = 841.89f;
  c.larghezzaPagina = c.larghezzaArea = 595.276f;
  c.margineSinistro = c.margineDestro = margine;
  c.rientro = 0;
  c.x = margine;
  // Starting y at -10000 makes the first line break fall below 110. aCapo then opens page 1
  // through nuovaPagina and returns 0, so y keeps the top position that nuovaPagina set.
  c.y = -10000;
  c.font = c.documento ? HPDF_GetFont(c.documento, "Helvetica", "WinAnsiEncoding") : nullptr;
  c.dimensioneFont = dimensioneFont;
  c.interlinea = 6;
  // Without the document, its font or its first page nothing can be laid
  // out: nothing is written, as after a failed save.
  bool pronto = c.font != nullptr;
  if (pronto) {
    try {
      c.y += c.aCapo();
    } catch (const paginaNonAggiunta&) {
      pronto = false;
    }
  }
  if (!pronto) {
    accodaErrore(c, "DE_IMP_PDF");
    rilasciaDocumento(c);
    return false;
  }
  HPDF_Page_SetFontAndSize(c.pagina, c.font, dimensioneFont);
  return true;
}

bool chiudiDocumento(classCommessa& c, const std::string& percorsoPdf) {
  chiudiTesto(c.pagina);
  const bool salvato = salvaDocumento(c.documento, percorsoPdf);
  // A read-only document is named; any other failure is told as before.
  if (!salvato && c.totale && fileSolaLettura(percorsoPdf))
    c.totale->accoda(c.totale->traduci("FILE_SOLA_LETTURA") + "\n" + percorsoPdf, "Errore", 0);
  else if (!salvato)
    accodaErrore(c, "DE_IMP_PDF");
  // The document is released on both paths, so after this call nothing remains to free or save.
  rilasciaDocumento(c);
  return salvato;
}

void rilasciaDocumento(classCommessa& c) {
  liberaDocumento(c.documento);
  c.documento = nullptr;
  c.pagina = nullptr;
  c.font = nullptr;
}

}  // namespace pdf
