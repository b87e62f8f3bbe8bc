// Sample fixture-type plug-in "finestra": a rectangular window of 1 to 4
// sashes side by side in a frame on four sides.
#include <algorithm>

#include "comune.h"

using namespace campione;

namespace {

constexpr float TELAIO = 50;    // visible frame width, mm
constexpr float ANTA = 70;      // visible sash width, mm
constexpr float BATTUTA = 10;   // sash overlap on the frame, per side, mm

enum Posizione { SUPERIORE, LATERALE, INFERIORE, DIVISORIO };

class TipoFinestra : public TipoInfisso {
 public:
  explicit TipoFinestra(classInfisso* proprietario) : proprietario(proprietario) {
    nomeTipoInfisso = "finestra";
    nomeVisualizzatoInfisso = "Finestra";
    nomiPosizioni = {"superiore", "laterale", "inferiore", "divisorio"};
    formuleNodi = {"1", "2", "1", "ante-1"};
    formuleAusiliarie = {"ante", "2", "ante", "ante-1"};
    // Sash and frame nodes at the sides, the bottom also with base rails;
    // between the sashes a two-sash node or an added mullion.
    tipiAmmessi = {{1, 3, 11, 14, 15, 16},
                   {1, 3, 11, 14, 15, 16},
                   {1, 3, 10, 11, 14, 20, 21},
                   {2, 7, 12, 18}};
    misurePredefinite = {{}, {}, {}, {}};
    nomiVetri = {"vetro"};
    misureDelTipo = {{"altezza", 0, "mm"}, {"larghezza", 0, "mm"}};
  }

  std::string nomeTipo() override { return nomeTipoInfisso; }
  std::string nomeVisualizzato() override { return nomeVisualizzatoInfisso; }
  int anteMinime() override { return 1; }
  int anteMassime() override { return 4; }
  std::vector<std::string> posizioniVetro() override { return nomiVetri; }
  std::vector<std::string> posizioniNodi() override { return nomiPosizioni; }
  std::vector<std::string> formuleNumeroNodi() override { return formuleNodi; }
  std::vector<std::string> formuleConteggioAusiliarie() override { return formuleAusiliarie; }
  std::vector<std::vector<int>> tipiNodoAmmessi() override { return tipiAmmessi; }
  std::vector<std::vector<classMisura>> misurePosizioniPredefinite() override {
    return misurePredefinite;
  }
  std::vector<classMisura> misureTipo() override { return misureDelTipo; }

  float altezza(std::vector<classMisura> misure) override { return altezzaDi(misure); }
  float larghezza(std::vector<classMisura> misure) override { return larghezzaDi(misure); }
  float superficie(std::vector<classMisura> misure) override {
    return altezzaDi(misure) / 1000 * (larghezzaDi(misure) / 1000);
  }
  std::vector<float> misureIngombro(std::vector<classMisura> misure) override {
    const float A = altezzaDi(misure), L = larghezzaDi(misure);
    return {A, A, L, L, A, A};
  }

  float lunghezzaPezzoTelaio(int posizione, int, std::vector<classMisura> misure, bool, bool,
                             float, float) override {
    switch (posizione) {
      case SUPERIORE:
      case INFERIORE:
        return larghezzaDi(misure);
      case LATERALE:
        return altezzaDi(misure);
      default:
        return 0;
    }
  }

  // Sash pieces: the top and bottom rails of every sash, one stile at each
  // side, and at a divider the two stiles that meet there plus the length of
  // an added mullion.
  std::vector<float> lunghezzePezzi(int posizione, int, std::vector<classMisura> misure, float,
                                    float, float, bool, bool, bool) override {
    const float A = altezzaDi(misure), L = larghezzaDi(misure);
    if (!(A > 0) || !(L > 0)) return {};
    const int ante = anteDelProprietario(*this, proprietario);
    const float larghezzaAnta = (L - 2 * TELAIO + 2 * BATTUTA) / ante;
    const float altezzaAnta = A - 2 * TELAIO + 2 * BATTUTA;
    switch (posizione) {
      case SUPERIORE:
      case INFERIORE:
        return std::vector<float>(static_cast<size_t>(ante), larghezzaAnta);
      case LATERALE:
        return {altezzaAnta};
      case DIVISORIO:
        return {altezzaAnta, altezzaAnta, A - 2 * TELAIO};
      default:
        return {};
    }
  }

  Disegno disegno(std::vector<classMisura> misure, float larghezzaRiquadro,
                  float altezzaRiquadro, float* altezzaDisegno, bool conQuote, int, int,
                  std::string apertura, bool ribalta) override {
    Disegno d;
    if (altezzaDisegno) *altezzaDisegno = 0;
    const float A = altezzaDi(misure), L = larghezzaDi(misure);
    const Impaginazione imp = impagina(*this, L, A, larghezzaRiquadro, altezzaRiquadro, conQuote);
    if (!imp.valida) return d;
    const int ante = anteDelProprietario(*this, proprietario);
    const float telaio = std::max(1.0f, TELAIO * imp.scala);
    const float profiloAnta = std::max(1.0f, ANTA * imp.scala);

    rettangolo(d, imp.x, imp.y, imp.w, imp.h);
    const float xLuce = imp.x + telaio, yLuce = imp.y + telaio;
    const float wLuce = imp.w - 2 * telaio, hLuce = imp.h - 2 * telaio;
    if (wLuce > 0 && hLuce > 0) {
      const float wAnta = wLuce / ante;
      for (int i = 0; i < ante; ++i) {
        const float xAnta = xLuce + i * wAnta;
        const bool sinistra = cernieraSinistra(i, ante, apertura);
        rettangolo(d, xAnta, yLuce, wAnta, hLuce);
        const float xVetro = xAnta + profiloAnta, yVetro = yLuce + profiloAnta;
        const float wVetro = wAnta - 2 * profiloAnta, hVetro = hLuce - 2 * profiloAnta;
        if (wVetro > 0 && hVetro > 0) {
          rettangolo(d, xVetro, yVetro, wVetro, hVetro);
          aggiungiAperturaLaterale(&d, xVetro, yVetro, wVetro, hVetro, sinistra);
          if (ribalta && i == ante - 1) aggiungiAperturaRibalta(&d, xVetro, yVetro, wVetro, hVetro);
        }
        // Handle on the stile opposite the hinges.
        const float wManiglia = std::max(0.5f, profiloAnta * 0.4f);
        const float hManiglia = std::min(hLuce / 6, 12.0f);
        const float centro = sinistra ? xAnta + wAnta - profiloAnta / 2 : xAnta + profiloAnta / 2;
        rettangolo(d, centro - wManiglia / 2, yLuce + (hLuce - hManiglia) / 2, wManiglia,
                   hManiglia);
      }
    }
    quote(*this, d, imp, L, A);
    if (altezzaDisegno) *altezzaDisegno = imp.altezza;
    return d;
  }

 private:
  classInfisso* proprietario;
};

}  // namespace

extern "C" TipoInfisso* CreateTipoInfisso(classInfisso* proprietario) {
  return new TipoFinestra(proprietario);
}
