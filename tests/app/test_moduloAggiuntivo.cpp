// The add-on module interface and the records that cross between the program
// and the add-on libraries.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <new>

#include "addon/CampoAnagrafica.h"
#include "addon/moduloAggiuntivo.h"
#include "addon/rigaReport.h"
#include "catalogues/classMisura.h"
#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"

namespace {

// Slot of a virtual operation in its class's virtual table, from the member
// pointer's representation in the Itanium C++ ABI (offset in bytes + 1).
template <class P>
long slot(P puntatore) {
  // Two words, laid out as the Itanium C++ ABI lays out a member function pointer: the function
  // address or table offset, then the this-adjustment.
  struct {
    std::uintptr_t ptr;
    std::ptrdiff_t adj;
  } r;
  // Stops the build wherever a member function pointer is not two words, since the copy below
  // would then read past it or leave part of r unset.
  static_assert(sizeof(P) == sizeof(r), "member function pointer layout");
  std::memcpy(&r, &puntatore, sizeof r);
  // A virtual member pointer stores its table offset plus 1, so an odd value marks one; a plain
  // function address is even.
  if ((r.ptr & 1) == 0) return -1;  // not virtual
  // With 8-byte pointers, an operation at byte offset 16 is stored as 17 and gives (17 - 1) / 8 =
  // 2, the third slot.
  return static_cast<long>((r.ptr - 1) / sizeof(void*));
}

// The slot found, paired with the operation's name so that a failure names the operation.
struct Slot {
  long trovato;
  const char* nome;
};
#define SLOT(classe, operazione) Slot{slot(&classe::operazione), #operazione}

// The i-th entry must sit in slot i. Each list must therefore name its class's virtual operations
// from slot 0, without gaps and in declared order; a non-virtual operation gives -1 and fails.
void verificaOrdine(const std::vector<Slot>& attesi) {
  for (size_t i = 0; i < attesi.size(); ++i)
    EXPECT_EQ(attesi[i].trovato, static_cast<long>(i)) << attesi[i].nome;
}

}  // namespace

// Every slot is checked, so inserting, removing or reordering a virtual operation in any of the
// three classes fails here. The 14 haCampi operations come before the 14 getCampi ones.
TEST(InterfacciaCondivisa, OperazioniVirtualiNellOrdineFissato) {
  verificaOrdine({SLOT(moduloAggiuntivo, initialize), SLOT(moduloAggiuntivo, getNome),
                  SLOT(moduloAggiuntivo, getTitolo), SLOT(moduloAggiuntivo, getVersione),
                  SLOT(moduloAggiuntivo, getReportAzienda),
                  SLOT(moduloAggiuntivo, getReportCliente), SLOT(moduloAggiuntivo, creaReport),
                  SLOT(moduloAggiuntivo, calcolaQuantita),
                  SLOT(moduloAggiuntivo, calcolaNumeroPezzi),
                  SLOT(moduloAggiuntivo, calcolaScatole), SLOT(moduloAggiuntivo, haCampi0),
                  SLOT(moduloAggiuntivo, haCampi1), SLOT(moduloAggiuntivo, haCampi2),
                  SLOT(moduloAggiuntivo, haCampi3), SLOT(moduloAggiuntivo, haCampi4),
                  SLOT(moduloAggiuntivo, haCampi5), SLOT(moduloAggiuntivo, haCampi6),
                  SLOT(moduloAggiuntivo, haCampi7), SLOT(moduloAggiuntivo, haCampi8),
                  SLOT(moduloAggiuntivo, haCampi9), SLOT(moduloAggiuntivo, haCampi10),
                  SLOT(moduloAggiuntivo, haCampi11), SLOT(moduloAggiuntivo, haCampi12),
                  SLOT(moduloAggiuntivo, haCampi13), SLOT(moduloAggiuntivo, getCampi0),
                  SLOT(moduloAggiuntivo, getCampi1), SLOT(moduloAggiuntivo, getCampi2),
                  SLOT(moduloAggiuntivo, getCampi3), SLOT(moduloAggiuntivo, getCampi4),
                  SLOT(moduloAggiuntivo, getCampi5), SLOT(moduloAggiuntivo, getCampi6),
                  SLOT(moduloAggiuntivo, getCampi7), SLOT(moduloAggiuntivo, getCampi8),
                  SLOT(moduloAggiuntivo, getCampi9), SLOT(moduloAggiuntivo, getCampi10),
                  SLOT(moduloAggiuntivo, getCampi11), SLOT(moduloAggiuntivo, getCampi12),
                  SLOT(moduloAggiuntivo, getCampi13)});

  // The digits in names such as elencoTipo4, valoreTipo10 or elencoTipo31 equal the slot each is
  // expected at; there are 37 slots in all.
  verificaOrdine({SLOT(TipoInfisso, preparaTipo),
                  SLOT(TipoInfisso, adattaRiquadro),
                  SLOT(TipoInfisso, scalaProporzione),
                  SLOT(TipoInfisso, indicePosizione),
                  SLOT(TipoInfisso, elencoTipo4),
                  SLOT(TipoInfisso, elencoTipo5),
                  SLOT(TipoInfisso, elencoTipo6),
                  SLOT(TipoInfisso, elencoTipo7),
                  SLOT(TipoInfisso, elencoTipo8),
                  SLOT(TipoInfisso, disegno),
                  SLOT(TipoInfisso, valoreTipo10),
                  SLOT(TipoInfisso, elencoTipo11),
                  SLOT(TipoInfisso, valoreTipo12),
                  SLOT(TipoInfisso, valoreTipo13),
                  SLOT(TipoInfisso, valoreTipo14),
                  SLOT(TipoInfisso, superficie),
                  SLOT(TipoInfisso, misureIngombro),
                  SLOT(TipoInfisso, altezza),
                  SLOT(TipoInfisso, larghezza),
                  SLOT(TipoInfisso, lunghezzaPezzoTelaio),
                  SLOT(TipoInfisso, valoreTipo20),
                  SLOT(TipoInfisso, lunghezzePezzi),
                  SLOT(TipoInfisso, nomeTipo),
                  SLOT(TipoInfisso, nomeVisualizzato),
                  SLOT(TipoInfisso, anteMinime),
                  SLOT(TipoInfisso, anteMassime),
                  SLOT(TipoInfisso, soglieRidotte),
                  SLOT(TipoInfisso, valoreTipo27),
                  SLOT(TipoInfisso, posizioniVetro),
                  SLOT(TipoInfisso, formuleConteggioAusiliarie),
                  SLOT(TipoInfisso, posizioniNodi),
                  SLOT(TipoInfisso, elencoTipo31),
                  SLOT(TipoInfisso, formuleNumeroNodi),
                  SLOT(TipoInfisso, tipiNodoAmmessi),
                  SLOT(TipoInfisso, misurePosizioniPredefinite),
                  SLOT(TipoInfisso, misureTipo),
                  SLOT(TipoInfisso, nodoRiferimento)});

  verificaOrdine({SLOT(classInfisso, indiceLista), SLOT(classInfisso, numeroNodiPosizione),
                  SLOT(classInfisso, conteggioAusiliarioPosizione),
                  SLOT(classInfisso, posizioneDelNodo), SLOT(classInfisso, nomePosizioneDelNodo),
                  SLOT(classInfisso, pezziAnta), SLOT(classInfisso, pezziZoccoli),
                  SLOT(classInfisso, pezzoMontantino), SLOT(classInfisso, pezzoTelaio)});
}

// Records built over memory full of garbage hold no garbage afterwards.
TEST(InterfacciaCondivisa, RecordCostruitiSenzaValoriIndeterminati) {
  // The buffer is filled with a non-zero byte pattern before placement new. Any member the default
  // constructor leaves unset keeps that pattern and fails the zero checks below.
  alignas(rigaReport) unsigned char memoriaRiga[sizeof(rigaReport)];
  std::memset(memoriaRiga, 0xA5, sizeof memoriaRiga);
  rigaReport* riga = new (memoriaRiga) rigaReport;
  EXPECT_TRUE(riga->celle.empty());
  EXPECT_EQ(riga->rientro, 0);
  EXPECT_EQ(riga->dimensione, 0);
  EXPECT_EQ(riga->interlinea, 0);
  EXPECT_EQ(riga->tipo, '\0');
  EXPECT_FALSE(riga->saltoPagina);
  EXPECT_TRUE(riga->testo.empty());
  EXPECT_EQ(riga->valoreAggiuntivo1, 0);
  EXPECT_EQ(riga->valoreAggiuntivo2, 0);
  EXPECT_EQ(riga->valoreAggiuntivo3, 0);
  // Storage used by placement new needs an explicit destructor call; nothing else would release
  // the record's strings and vectors.
  riga->~rigaReport();

  alignas(CampoAnagrafica) unsigned char memoriaCampo[sizeof(CampoAnagrafica)];
  std::memset(memoriaCampo, 0xA5, sizeof memoriaCampo);
  CampoAnagrafica* campo = new (memoriaCampo) CampoAnagrafica;
  EXPECT_EQ(campo->ambito, 0);
  EXPECT_EQ(campo->tipoAnagrafica, 0);
  EXPECT_TRUE(campo->valori.empty());
  campo->~CampoAnagrafica();

  alignas(classMisura) unsigned char memoriaMisura[sizeof(classMisura)];
  std::memset(memoriaMisura, 0xA5, sizeof memoriaMisura);
  classMisura* misura = new (memoriaMisura) classMisura;
  EXPECT_EQ(misura->valore, 0.0f);
  EXPECT_TRUE(misura->nome.empty() && misura->UM.empty());
  misura->~classMisura();
}

TEST(ModuloAggiuntivo, UnModuloCheNonRidefinisceNulla) {
  // A module built on a null totale keeps it null and answers with the base class's fixed name,
  // title and version and with empty lists.
  moduloAggiuntivo modulo(nullptr);
  EXPECT_EQ(modulo.totale, nullptr);
  EXPECT_EQ(modulo.getNome(), "moduloAggiuntivo");
  EXPECT_EQ(modulo.getTitolo(), "Modulo aggiuntivo generico");
  EXPECT_EQ(modulo.getVersione(), "1.0");
  EXPECT_TRUE(modulo.getReportAzienda().empty());
  EXPECT_TRUE(modulo.getReportCliente().empty());
  EXPECT_FALSE(modulo.haCampi0());
  // Any group and index, including unknown and negative ones, gives an empty report.
  for (const char* gruppo : {"az", "cl", "xx", ""})
    for (int indice : {-1, 0, 1, 7}) EXPECT_TRUE(modulo.creaReport(gruppo, indice).empty());

  // The quantity operations leave the caller's lists as they were.
  std::vector<std::string> codici = {"TV01"};
  std::vector<int> quantita = {4}, pezzi = {2}, scatole = {1};
  // Each operation gets the caller's own vectors, and the checks below show the base class leaves
  // every one as it was.
  modulo.calcolaQuantita(codici, quantita);
  modulo.calcolaNumeroPezzi(codici, pezzi);
  modulo.calcolaScatole(codici, pezzi, scatole);
  EXPECT_EQ(codici, std::vector<std::string>{"TV01"});
  EXPECT_EQ(quantita, std::vector<int>{4});
  EXPECT_EQ(pezzi, std::vector<int>{2});
  EXPECT_EQ(scatole, std::vector<int>{1});
}

// Pushing one field into campiN must turn on only haCampiN and make only getCampiN return it, for
// each N from 0 to 13. This catches two operations wired to the same list.
TEST(ModuloAggiuntivo, OgniListaDiCampiSiAccendeConUnCampo) {
  using Campi = std::vector<CampoAnagrafica>;
  // Each list with its two operations, called on the module as a caller does.
  struct lista {
    // A pointer to data member lets the loop reach campiN by index.
    Campi moduloAggiuntivo::*campi;
    std::function<bool(moduloAggiuntivo&)> ha;
    std::function<Campi(moduloAggiuntivo&)> leggi;
  };
// Pastes n into both the member name and the two operation names, so each entry ties one list to
// its own operations.
#define LISTA_CAMPI(n)                                                     \
  lista{&moduloAggiuntivo::campi##n,                                       \
        [](moduloAggiuntivo& m) { return m.haCampi##n(); },                \
        [](moduloAggiuntivo& m) { return m.getCampi##n(); }}
  const std::vector<lista> liste = {LISTA_CAMPI(0),  LISTA_CAMPI(1),  LISTA_CAMPI(2),  LISTA_CAMPI(3),
                                    LISTA_CAMPI(4),  LISTA_CAMPI(5),  LISTA_CAMPI(6),  LISTA_CAMPI(7),
                                    LISTA_CAMPI(8),  LISTA_CAMPI(9),  LISTA_CAMPI(10), LISTA_CAMPI(11),
                                    LISTA_CAMPI(12), LISTA_CAMPI(13)};
#undef LISTA_CAMPI
  // The loops below index liste up to 13, so a shorter table must stop the test here.
  ASSERT_EQ(liste.size(), 14u);

  for (int n = 0; n < 14; ++n) {
    moduloAggiuntivo modulo(nullptr);
    CampoAnagrafica campo;  // whatever it holds
    campo.nome = "campo" + std::to_string(n);
    (modulo.*liste[n].campi).push_back(campo);
    for (int k = 0; k < 14; ++k) {
      EXPECT_EQ(liste[k].ha(modulo), k == n) << "campi" << n << ", haCampi" << k;
      const Campi copia = liste[k].leggi(modulo);
      ASSERT_EQ(copia.size(), k == n ? 1u : 0u) << "campi" << n << ", getCampi" << k;
      if (k == n) {
        EXPECT_EQ(copia[0].nome, campo.nome);
      }
    }
  }
}

// Changing what the getters return must leave the module's own lists untouched, so each getter has
// to hand back a copy rather than a reference.
TEST(ModuloAggiuntivo, LeListeRestituiteSonoCopie) {
  moduloAggiuntivo modulo(nullptr);
  modulo.reportAzienda = {"tblTaglio barre TeVo"};
  modulo.reportCliente = {"txtRiepilogo"};
  modulo.campi0.resize(1);
  auto az = modulo.getReportAzienda();
  auto cl = modulo.getReportCliente();
  auto campi = modulo.getCampi0();
  az.push_back("tblAltro");
  cl.clear();
  campi[0].nome = "cambiato";
  EXPECT_EQ(modulo.reportAzienda, std::vector<std::string>{"tblTaglio barre TeVo"});
  EXPECT_EQ(modulo.reportCliente, std::vector<std::string>{"txtRiepilogo"});
  EXPECT_TRUE(modulo.campi0[0].nome.empty());
}

// The last module in vector order with an exactly equal name wins, so secondo beats primo. The
// match is case-sensitive, and no match or an empty vector gives nullptr.
TEST(ModuloAggiuntivo, TraModuliConLoStessoNomeServeLUltimo) {
  moduloAggiuntivo primo(nullptr), altro(nullptr), secondo(nullptr);
  primo.nome = secondo.nome = "Zendrel";
  altro.nome = "Preventivi";
  const std::vector<moduloAggiuntivo*> moduli = {&primo, &secondo, &altro};
  EXPECT_EQ(ultimoModuloAggiuntivo(moduli, "Zendrel"), &secondo);
  EXPECT_EQ(ultimoModuloAggiuntivo(moduli, "Preventivi"), &altro);
  EXPECT_EQ(ultimoModuloAggiuntivo(moduli, "zendrel"), nullptr);
  EXPECT_EQ(ultimoModuloAggiuntivo({}, "Zendrel"), nullptr);
}
