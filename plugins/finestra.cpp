// Sample fixture-type plug-in "finestra": a rectangular window of 1 to 4
// sashes side by side in a frame on four sides.
#include <algorithm>

#include "comune.h"

using namespace campione;

namespace {

constexpr float TELAIO = 50;    // visible frame width, mm
constexpr float ANTA = 70;      // visible sash width, mm
constexpr float BATTUTA = 10;   // sash overlap on the frame, per side, mm

class TipoFinestra : public TipoRettangolare {
 public:
  explicit TipoFinestra(classInfisso* proprietario) : TipoRettangolare(proprietario, descrizione()) {}

  int anteMassime() override { return 4; }

 protected:
  // At the bottom the sash and frame nodes also with base rails; one pane.
  static const Descrizione& descrizione() {
    static const Descrizione d =
        descrivi("finestra", "Finestra", "ante", {1, 3, 10, 11, 14, 20, 21}, {}, {"vetro"});
    return d;
  }

  // Sash pieces: the top and bottom rails of every sash, one stile at each
  // side, and at a divider the two stiles that meet there plus the length of
  // an added mullion.
  std::vector<float> pezziAnte(int posizione, float A, float L, int ante) override {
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

  void disegnaInfisso(Disegno& d, const Impaginazione& imp, int ante, const std::string& apertura,
                      bool ribalta) override {
    const float telaio = std::max(1.0f, TELAIO * imp.scala);
    const float profiloAnta = std::max(1.0f, ANTA * imp.scala);

    rettangolo(d, imp.x, imp.y, imp.w, imp.h);
    const float xLuce = imp.x + telaio, yLuce = imp.y + telaio;
    const float wLuce = imp.w - 2 * telaio, hLuce = imp.h - 2 * telaio;
    if (!(wLuce > 0 && hLuce > 0)) return;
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
};

}  // namespace

extern "C" TipoInfisso* CreateTipoInfisso(classInfisso* proprietario) {
  return new TipoFinestra(proprietario);
}
