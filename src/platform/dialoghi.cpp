#include "platform/dialoghi.h"

namespace piattaforma {

namespace {
class DialoghiAssenti : public Dialoghi {
 public:
  Risposta messaggio(const std::string&, const std::string&, Pulsanti p, Icona) override {
    return p == Pulsanti::Ok ? Risposta::Ok : (p == Pulsanti::SiNo ? Risposta::No : Risposta::Annulla);
  }
  std::string apriFile(const std::vector<FiltroFile>&, const std::string&) override { return ""; }
  std::string salvaFile(const std::vector<FiltroFile>&, const std::string&, const std::string&) override {
    return "";
  }
  std::string scegliCartella() override { return ""; }
};

DialoghiAssenti assenti;
Dialoghi* attuali = nullptr;
}  // namespace

Dialoghi& dialoghi() { return attuali ? *attuali : assenti; }

void impostaDialoghi(Dialoghi* d) { attuali = d; }

}  // namespace piattaforma
