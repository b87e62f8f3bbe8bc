// The documents the job-order page reaches: by default the real ones of the
// PDF documents.
#include "joborder_ui/documentiCommessa.h"

#include "joborder/classCommessa.h"

namespace {
// The default set, returned whenever no other set has been installed.
DocumentiCommessa reali;
DocumentiCommessa* attuali = nullptr;
}  // namespace

// Returns the set last passed to impostaDocumentiCommessa, or reali when that was nullptr or none
// was passed.
DocumentiCommessa& documentiCommessa() { return attuali ? *attuali : reali; }

// Only the pointer is stored, so the set must outlive its use; nullptr restores reali.
void impostaDocumentiCommessa(DocumentiCommessa* d) { attuali = d; }

// Each method forwards to the job order, which is dereferenced and so must not be null.
void DocumentiCommessa::generaRiepilogoCommessa(classCommessa* commessa, bool compatto) {
  commessa->generaRiepilogoCommessa(compatto);
}

void DocumentiCommessa::stampaReportModulo(classCommessa* commessa, int modulo, int report,
                                           const std::string& gruppo) {
  commessa->stampaReportModulo(modulo, report, gruppo);
}

void DocumentiCommessa::stampaTuttiReportModuli(classCommessa* commessa) { commessa->stampaTuttiReportModuli(); }

std::string DocumentiCommessa::nomeFilePdf(classCommessa* commessa, const std::string& tipo) {
  return commessa->nomeFilePdf(tipo);
}
