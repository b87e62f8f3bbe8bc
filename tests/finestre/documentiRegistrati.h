#pragma once
// Records the documents the job-order page asks for, in order; file names
// come from the real rule. A step of the test may run after each summary.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "joborder/classCommessa.h"
#include "joborder_ui/documentiCommessa.h"

class DocumentiRegistrati : public DocumentiCommessa {
 public:
  DocumentiRegistrati() { impostaDocumentiCommessa(this); }
  ~DocumentiRegistrati() override { impostaDocumentiCommessa(nullptr); }
  std::vector<std::string> chiamate;
  std::function<void()> dopoRiepilogo;

  void generaRiepilogoCommessa(classCommessa* c, bool compatto) override {
    // The summary follows the file it summarises.
    chiamate.push_back(std::string("riepilogo") + (compatto ? " compatto" : "") +
                       (std::filesystem::exists(c->percorso) ? "" : " senza file"));
    if (dopoRiepilogo) dopoRiepilogo();
  }
  void stampaReportModulo(classCommessa*, int m, int j, const std::string& gruppo) override {
    chiamate.push_back("report " + std::to_string(m) + " " + std::to_string(j) + " " + gruppo);
  }
  void stampaTuttiReportModuli(classCommessa*) override { chiamate.push_back("tutti"); }
};
