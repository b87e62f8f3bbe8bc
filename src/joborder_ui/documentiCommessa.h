#pragma once
// The documents the job-order page has written and opens: the job-order
// summary, the reports of the add-on modules and their file names. The page
// reaches them through this one replaceable object, so tests can record the
// calls; the installed object defaults to the real documents.
#include <string>

class classCommessa;

class DocumentiCommessa {
 public:
  virtual ~DocumentiCommessa() = default;
  // The job-order summary beside the job-order file.
  virtual void generaRiepilogoCommessa(classCommessa* commessa, bool compatto);
  // Report j of module m of the group ("az" or "cl").
  virtual void stampaReportModulo(classCommessa* commessa, int modulo, int report, const std::string& gruppo);
  // Every report of every loaded module.
  virtual void stampaTuttiReportModuli(classCommessa* commessa);
  // The path of the job order's document of a kind.
  virtual std::string nomeFilePdf(classCommessa* commessa, const std::string& tipo);
};

// The installed documents, or the real ones when none is installed.
DocumentiCommessa& documentiCommessa();
// Installs a replacement (not owned); null restores the real documents.
void impostaDocumentiCommessa(DocumentiCommessa* d);
