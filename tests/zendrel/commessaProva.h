#pragma once
// The module with a job order: fixture types of two fixture lists bound to
// test plug-in objects or to the sample plug-ins of the program folder, and
// windows of every kind the module meets.
#include <limits>
#include <string>
#include <vector>

#include "fixtures/TipoInfisso.h"
#include "fixtures/classAnagraficaInfissi.h"
#include "fixtures/classInfisso.h"
#include "joborder/classCommessa.h"
#include "joborder/classSerramento.h"
#include "platform/libreria.h"
#include "zendrel/moduloProva.h"

// A plug-in object with a fixed outline and a fixed drawing, recording what
// the drawing was asked with.
struct TipoProva : TipoInfisso {
  std::vector<float> ingombro{500.0f, 600.0f, 400.0f, 450.0f, 750.7f, 749.2f};
  std::vector<std::vector<float>> figura{{0, 10, 2, 2, 146.5f, 100}, {1, 10, 2, 2, 148, 102}};
  struct Chiamata {
    std::vector<classMisura> misure;
    float larghezza, altezza;
    bool altezzaPassata, conQuote;
    int opzione1, opzione2;
    std::string apertura;
    bool ribalta;
  };
  std::vector<Chiamata> chiamate;

  std::vector<float> misureIngombro(std::vector<classMisura>) override { return ingombro; }
  std::vector<std::vector<float>> disegno(std::vector<classMisura> misure, float larghezza,
                                          float altezza, float* altezzaDisegno, bool conQuote,
                                          int opzione1, int opzione2, std::string apertura,
                                          bool ribalta) override {
    chiamate.push_back({misure, larghezza, altezza, altezzaDisegno && *altezzaDisegno == 0,
                        conQuote, opzione1, opzione2, apertura, ribalta});
    if (altezzaDisegno) *altezzaDisegno = 77;
    return figura;
  }
};

// A sample plug-in of the program folder, as a probe object (no owner).
inline TipoInfisso* pluginCampione(const std::string& nome) {
  void* libreria = piattaforma::caricaLibreria(std::string(VELTARO_PROGRAM_DIR) +
                                               "/dll/tipiInfissi/" + nome + ".so");
  auto crea = piattaforma::funzioneLibreria<FabbricaTipoInfisso>(libreria, NOME_FABBRICA_TIPO_INFISSO);
  return crea ? crea(nullptr) : nullptr;
}

// Appends a window of that fixture type (may be null) to the job order,
// measured by height and width.
inline classSerramento* aggiungiFinestra(classCommessa* commessa, const std::string& nome,
                                         classInfisso* tipo, int quantita, float altezza,
                                         float larghezza) {
  classSerramento* s = new classSerramento(commessa, 0);
  s->nome = nome;
  s->tipoInfisso = tipo;
  s->quantita = quantita;
  if (tipo) s->misure = {{"altezza", altezza, "mm"}, {"larghezza", larghezza, "mm"}};
  commessa->serramenti.push_back(s);
  return s;
}

struct CommessaProva : ModuloProva {
  classCommessa* commessa = new classCommessa(&totale);
  classAnagraficaInfissi* anagrafica = new classAnagraficaInfissi(&totale);

  CommessaProva() {
    totale.commessa = commessa;
    totale.anagraficaInfissi = anagrafica;
    for (const char* nome : {"Lista A", "Lista B"}) {
      classDescrittoreLista d;
      d.nome = nome;
      anagrafica->descrittori.push_back(d);
    }
  }

  // A fixture type of that list bound to that plug-in object (may be null).
  classInfisso* tipo(const std::string& lista, TipoInfisso* plugin) {
    classInfisso* t = new classInfisso(anagrafica);
    t->nome = "Tipo " + lista;
    t->nomeLista = lista;
    t->tipoInfisso = plugin;
    anagrafica->infissi.push_back(t);
    return t;
  }

  classSerramento* finestra(const std::string& nome, classInfisso* tipo, int quantita,
                            float altezza = 0, float larghezza = 0) {
    return aggiungiFinestra(commessa, nome, tipo, quantita, altezza, larghezza);
  }
};
