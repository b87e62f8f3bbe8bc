// Sample fixture-type plug-in "porta": a door of 1 or 2 leaves in a frame on
// three sides, over a threshold.
#include <algorithm>

#include "comune.h"

using namespace campione;

namespace {

constexpr float TELAIO = 60;    // visible frame width, mm
constexpr float ANTA = 90;      // visible leaf stile width, mm
constexpr float BATTUTA = 12;   // leaf overlap on the frame, mm
constexpr float ZOCCOLO = 180;  // bottom rail of a leaf, mm

class TipoPorta : public TipoRettangolare {
 public:
  explicit TipoPorta(classInfisso* proprietario) : TipoRettangolare(proprietario, descrizione()) {}

  int anteMassime() override { return 2; }
  bool soglieRidotte() override { return true; }

 protected:
  // The bottom has no frame: a leaf with base rails, or a threshold, whose
  // height is a default measure; one panel.
  static const Descrizione& descrizione() {
    static const Descrizione d = descrivi("porta", "Porta", "1", {0, 5, 10, 19},
                                          {{"altezzaSoglia", 20, "mm"}}, {"pannello"});
    return d;
  }

  // Leaf pieces: top rails, one stile at each side, at the bottom per leaf the
  // rail followed by its two base rails, at the divider the two meeting stiles
  // and an added mullion.
  std::vector<float> pezziAnte(int posizione, float A, float L, int ante) override {
    const float larghezzaAnta = (L - 2 * TELAIO + 2 * BATTUTA) / ante;
    const float altezzaAnta = A - TELAIO + BATTUTA;
    switch (posizione) {
      case SUPERIORE:
        return std::vector<float>(static_cast<size_t>(ante), larghezzaAnta);
      case LATERALE:
        return {altezzaAnta};
      case INFERIORE: {
        std::vector<float> pezzi;
        for (int i = 0; i < ante; ++i) {
          pezzi.push_back(larghezzaAnta);
          pezzi.push_back(larghezzaAnta - 2 * ANTA);
          pezzi.push_back(larghezzaAnta - 2 * ANTA);
        }
        return pezzi;
      }
      case DIVISORIO:
        return {altezzaAnta, altezzaAnta, A - TELAIO};
      default:
        return {};
    }
  }

  void disegnaInfisso(Disegno& d, const Impaginazione& imp, int ante, const std::string& apertura,
                      bool) override {
    const float telaio = std::max(1.0f, TELAIO * imp.scala);
    const float stile = std::max(1.0f, ANTA * imp.scala);
    const float zoccolo = std::max(1.0f, ZOCCOLO * imp.scala);

    // Frame: head and jambs, the threshold as a line.
    rettangolo(d, imp.x, imp.y + imp.h - telaio, imp.w, telaio);
    rettangolo(d, imp.x, imp.y, telaio, imp.h - telaio);
    rettangolo(d, imp.x + imp.w - telaio, imp.y, telaio, imp.h - telaio);
    linea(d, imp.x, imp.y, imp.x + imp.w, imp.y);

    const float xLuce = imp.x + telaio, wLuce = imp.w - 2 * telaio, hLuce = imp.h - telaio;
    if (!(wLuce > 0 && hLuce > 0)) return;
    const float wAnta = wLuce / ante;
    for (int i = 0; i < ante; ++i) {
      const float xAnta = xLuce + i * wAnta;
      const bool sinistra = cernieraSinistra(i, ante, apertura);
      rettangolo(d, xAnta, imp.y, wAnta, hLuce);
      const float xPannello = xAnta + stile, yPannello = imp.y + zoccolo;
      const float wPannello = wAnta - 2 * stile, hPannello = hLuce - zoccolo - stile;
      if (wPannello > 0 && hPannello > 0) {
        rettangolo(d, xPannello, yPannello, wPannello, hPannello);
        aggiungiAperturaLaterale(&d, xPannello, yPannello, wPannello, hPannello, sinistra);
      }
      // Rosette and lever on the stile opposite the hinges, the lever
      // turned towards the middle of the leaf.
      const float raggio = std::min(stile / 4, 2.0f);
      const float xManiglia = sinistra ? xAnta + wAnta - stile / 2 : xAnta + stile / 2;
      const float yManiglia = imp.y + hLuce * 0.45f;
      const float leva = sinistra ? -stile * 0.8f : stile * 0.8f;
      linea(d, xManiglia, yManiglia, xManiglia + leva, yManiglia);
      d.push_back({6, NERO, xManiglia, yManiglia, raggio, raggio});
    }
  }
};

}  // namespace

extern "C" TipoInfisso* CreateTipoInfisso(classInfisso* proprietario) {
  return new TipoPorta(proprietario);
}
