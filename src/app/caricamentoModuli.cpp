// Loading of the add-on modules (dll/moduliAggiuntivi) and of the fixture-type
// plug-ins (dll/tipiInfissi) at start-up. Libraries, modules and probe objects
// are never released: they live until the process ends.
#include "addon/classTotale.h"
#include "addon/moduloAggiuntivo.h"
#include "common/funzioniListe.h"
#include "fixtures/TipoInfisso.h"
#include "platform/libreria.h"
#include "platform/percorsi.h"

namespace {

const std::string ESTENSIONE_LIBRERIA = "so";

// The libraries under a folder, sub-folders included, in listing order. A
// listing that fails part way gives none at all; a missing folder gives none.
std::vector<std::string> elencaLibrerie(const std::string& cartella) {
  std::vector<std::string> percorsi;
  if (elencaFile(percorsi, cartella, ESTENSIONE_LIBRERIA, true) != 0) percorsi.clear();
  return percorsi;
}

// The library's file name without its extension.
std::string nomeBase(const std::string& percorso) {
  const std::string nome = piattaforma::nomeDi(percorso);
  const std::string coda = "." + ESTENSIONE_LIBRERIA;
  if (nome.size() > coda.size() && nome.compare(nome.size() - coda.size(), coda.size(), coda) == 0)
    return nome.substr(0, nome.size() - coda.size());
  return nome;
}

}  // namespace

bool classTotale::moduloCaricato(std::string nome) {
  for (moduloAggiuntivo* modulo : moduliAggiuntivi)
    if (modulo->getNome() == nome) return true;
  return false;
}

void classTotale::caricaModuliAggiuntivi() {
  const std::string cartella =
      piattaforma::unisciPercorso(cartellaProgramma, "dll", "moduliAggiuntivi");
  for (const std::string& percorso : elencaLibrerie(cartella)) {
    void* libreria = piattaforma::caricaLibreria(percorso);
    auto crea =
        piattaforma::funzioneLibreria<FabbricaModuloAggiuntivo>(libreria, NOME_FABBRICA_MODULO);
    if (!crea) continue;  // the library stays loaded, unused
    moduloAggiuntivo* modulo = nullptr;
    try {
      modulo = crea(this);
    } catch (...) {
      modulo = nullptr;  // a module that fails to build is left out
    }
    if (modulo) moduliAggiuntivi.push_back(modulo);
  }
}

void classTotale::caricaTipiInfissi() {
  const std::string cartella = piattaforma::unisciPercorso(cartellaProgramma, "dll", "tipiInfissi");
  for (const std::string& percorso : elencaLibrerie(cartella)) {
    const std::string nome = nomeBase(percorso);
    if (nome.find("Balcone") != std::string::npos) continue;
    nomiTipiInfissi.push_back(nome);

    void* libreria = piattaforma::caricaLibreria(percorso);
    auto crea =
        piattaforma::funzioneLibreria<FabbricaTipoInfisso>(libreria, NOME_FABBRICA_TIPO_INFISSO);
    // A probe without owner gives the display name. A library whose factory
    // fails here is recorded like one without the factory: its fixture types
    // then report it as damaged instead of binding to it.
    bool valida = false;
    std::string nomeVisualizzato;
    if (crea) {
      try {
        TipoInfisso* sonda = crea(nullptr);
        if (sonda) {
          nomeVisualizzato = sonda->nomeVisualizzato();
          valida = true;
        }
      } catch (...) {
        valida = false;
      }
    }
    if (!valida) {
      moduliTipiInfissi.push_back(nullptr);
      continue;
    }
    moduliTipiInfissi.push_back(libreria);
    nomiVisualizzatiTipiInfissi.push_back(nomeVisualizzato);
  }
}

// Libraries are never unloaded while the program runs (their objects live
// until the process ends): this only reports how many handles are held.
int classTotale::liberaTipiInfissi() { return static_cast<int>(moduliTipiInfissi.size()); }
