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

enum Posizione { SUPERIORE, LATERALE, INFERIORE, DIVISORIO };

class TipoPorta : public TipoInfisso {
 public:
  explicit TipoPorta(classInfisso* proprietario) : proprietario(proprietario) {
    nomeTipoInfisso = "porta";
    nomeVisualizzatoInfisso = "Porta";
    nomiPosizioni = {"superiore", "laterale", "inferiore", "divisorio"};
    formuleNodi = {"1", "2", "1", "ante-1"};
    formuleAusiliarie = {"ante", "2", "1", "ante-1"};
    // The bottom has no frame: a leaf with base rails, or a threshold.
    tipiAmmessi = {{1, 3, 11, 14, 15, 16},
                   {1, 3, 11, 14, 15, 16},
                   {0, 5, 10, 19},
                   {2, 7, 12, 18}};
    misurePredefinite = {{}, {}, {{"altezzaSoglia", 20, "mm"}}, {}};
    nomiVetri = {"pannello"};
    misureDelTipo = {{"altezza", 0, "mm"}, {"larghezza", 0, "mm"}};
  }

  std::string nomeTipo() override { return nomeTipoInfisso; }
  std::string nomeVisualizzato() override { return nomeVisualizzatoInfisso; }
  int anteMinime() override { return 1; }
  int anteMassime() override { return 2; }
  bool soglieRidotte() override { return true; }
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
      case INFERIORE:  // the threshold
        return larghezzaDi(misure);
      case LATERALE:
        return altezzaDi(misure);
      default:
        return 0;
    }
  }

  // Leaf pieces: top rails, one stile at each side, at the bottom per leaf the
  // rail followed by its two base rails, at the divider the two meeting stiles
  // and an added mullion.
  std::vector<float> lunghezzePezzi(int posizione, int, std::vector<classMisura> misure, float,
                                    float, float, bool, bool, bool) override {
    const float A = altezzaDi(misure), L = larghezzaDi(misure);
    if (!(A > 0) || !(L > 0)) return {};
    const int ante = anteDelProprietario(*this, proprietario);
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

  Disegno disegno(std::vector<classMisura> misure, float larghezzaRiquadro,
                  float altezzaRiquadro, float* altezzaDisegno, bool conQuote, int, int,
                  std::string apertura, bool) override {
    Disegno d;
    if (altezzaDisegno) *altezzaDisegno = 0;
    const float A = altezzaDi(misure), L = larghezzaDi(misure);
    const Impaginazione imp = impagina(*this, L, A, larghezzaRiquadro, altezzaRiquadro, conQuote);
    if (!imp.valida) return d;
    const int ante = anteDelProprietario(*this, proprietario);
    const float telaio = std::max(1.0f, TELAIO * imp.scala);
    const float stile = std::max(1.0f, ANTA * imp.scala);
    const float zoccolo = std::max(1.0f, ZOCCOLO * imp.scala);

    // Frame: head and jambs, the threshold as a line.
    rettangolo(d, imp.x, imp.y + imp.h - telaio, imp.w, telaio);
    rettangolo(d, imp.x, imp.y, telaio, imp.h - telaio);
    rettangolo(d, imp.x + imp.w - telaio, imp.y, telaio, imp.h - telaio);
    linea(d, imp.x, imp.y, imp.x + imp.w, imp.y);

    const float xLuce = imp.x + telaio, wLuce = imp.w - 2 * telaio, hLuce = imp.h - telaio;
    if (wLuce > 0 && hLuce > 0) {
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
    quote(*this, d, imp, L, A);
    if (altezzaDisegno) *altezzaDisegno = imp.altezza;
    return d;
  }

 private:
  classInfisso* proprietario;
};

}  // namespace

extern "C" TipoInfisso* CreateTipoInfisso(classInfisso* proprietario) {
  return new TipoPorta(proprietario);
}
