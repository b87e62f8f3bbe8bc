/*
 * Keeps the installed dialog implementation behind a raw pointer, with a silent default that
 * answers as if the box were closed. Paths chosen in dialogs are converted to the program's code
 * page, recording the letters it cannot hold. The last folder used is remembered per dialog kind,
 * and the memory is cleared on each installation.
 */
#include "platform/dialoghi.h"

#include <map>

#include "platform/file.h"
#include "platform/percorsi.h"
#include "platform/testo.h"

namespace piattaforma {

namespace {
class DialoghiAssenti : public Dialoghi {
 public:
  Risposta messaggio(const std::string&, const std::string&, Pulsanti p, Icona) override {
    // An Ok box answers Ok, a box with Cancel answers Annulla, and both Yes/No kinds answer No.
    return p == Pulsanti::Ok ? Risposta::Ok : (p == Pulsanti::SiNoAnnulla ? Risposta::Annulla : Risposta::No);
  }
  void avvisoSenzaFuoco(const std::string&, const std::string&, Icona) override {}
  std::string apriFile(const std::vector<FiltroFile>&, const std::string&) override { return ""; }
  std::string salvaFile(const std::vector<FiltroFile>&, const std::string&, const std::string&) override {
    return "";
  }
  std::string scegliCartella(const std::string&) override { return ""; }
};

DialoghiAssenti assenti;
Dialoghi* attuali = nullptr;

std::map<TipoDialogo, std::string>& cartelleUsate() {
  static std::map<TipoDialogo, std::string> cartelle;
  return cartelle;
}
}  // namespace

std::string Dialoghi::percorsoScelto(const std::string& percorsoSistema) {
  lettereNonTenute_ = lettereSenzaCp1252(percorsoSistema);
  const std::string cartella = cartellaDi(percorsoSistema);
  // Set only when the folder part itself has letters the code page cannot hold; otherwise cleared.
  cartellaNonTenuta_ = lettereSenzaCp1252(cartella).empty() ? std::string() : leggibileInCp1252(cartella);
  // A path converts only when it is non-empty and every letter fits; otherwise the result is
  // empty.
  return lettereNonTenute_.empty() && !percorsoSistema.empty() ? percorsoDaSistema(percorsoSistema) : std::string();
}

Dialoghi& dialoghi() { return attuali ? *attuali : assenti; }

void impostaDialoghi(Dialoghi* d) {
  attuali = d;
  cartelleUsate().clear();
}

std::string cartellaDiPartenza(TipoDialogo tipo, const std::string& documenti,
                               const std::string& home) {
  const auto usata = cartelleUsate().find(tipo);
  // A remembered folder that is no longer a folder is skipped, not forgotten.
  if (usata != cartelleUsate().end() && isCartella(usata->second)) return usata->second;
  if (!documenti.empty() && isCartella(documenti)) return documenti;
  return home;
}

void ricordaScelta(TipoDialogo tipo, const std::string& scelto, bool cartella) {
  if (scelto.empty()) return;
  // A chosen path whose folder part is empty leaves the memory as it was.
  const std::string usata = cartella ? scelto : cartellaDi(scelto);
  if (!usata.empty()) cartelleUsate()[tipo] = usata;
}

}  // namespace piattaforma
