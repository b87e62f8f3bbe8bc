#pragma once
// What the sample fixture-type plug-ins share: measure lookup, the sash count
// of the owning fixture type, the placing of a drawing in its box, and the
// rectangular fixture type both derive from.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fixtures/TipoInfisso.h"
#include "fixtures/classInfisso.h"

namespace campione {

using Disegno = std::vector<std::vector<float>>;

constexpr float NERO = 10;

// The value of the measure named nome; without one of that name, the value
// at posizione; NaN when the list has neither.
inline float valoreMisura(const std::vector<classMisura>& misure, const std::string& nome,
                          size_t posizione) {
  for (const classMisura& m : misure)
    if (m.nome == nome) return m.valore;
  if (posizione < misure.size()) return misure[posizione].valore;
  return std::numeric_limits<float>::quiet_NaN();
}

inline float altezzaDi(const std::vector<classMisura>& misure) {
  return valoreMisura(misure, "altezza", 0);
}
inline float larghezzaDi(const std::vector<classMisura>& misure) {
  return valoreMisura(misure, "larghezza", 1);
}

// Sash count of the owning fixture type: the dividers between the sashes are
// counted "ante-1", so the owner's count for that position plus one. A probe
// (no owner) has the smallest count.
inline int anteDelProprietario(TipoInfisso& tipo, classInfisso* proprietario) {
  const int minime = tipo.anteMinime();
  if (!proprietario) return minime;
  const int divisori =
      proprietario->numeroNodiPosizione(static_cast<unsigned>(tipo.indicePosizione("divisorio")));
  return std::clamp(divisori + 1, minime, tipo.anteMassime());
}

inline void rettangolo(Disegno& d, float x, float y, float w, float h) {
  d.push_back({0, NERO, x, y, w, h});
}
inline void linea(Disegno& d, float x1, float y1, float x2, float y2) {
  d.push_back({1, NERO, x1, y1, x2, y2});
}

// ---------------------------------------------------------------------------
// Dimensions. The documents print a number primitive at 5 points, too small
// to read on a printed drawing, so the plug-ins draw their dimensions
// themselves: figures of ALTEZZA_CIFRE points drawn as strokes, arrows of
// FRECCIA points, all in the dimension colour.

constexpr float QUOTA = 11;          // dimension colour (red in the documents)
constexpr float ALTEZZA_CIFRE = 7;   // height of a figure, points
constexpr float FRECCIA = 3;         // length of an arrow head, points
constexpr float DISTANZA_QUOTA = 4;  // dimension line off the outline, points
constexpr float STACCO = 1.5f;       // gap between the dimension line and its figures

// The strokes of a character in a cell 1 wide and 2 high (origin at its
// bottom left), as polylines of x, y pairs; nothing for an unknown one.
inline const std::vector<std::vector<float>>& trattiCarattere(char c) {
  static const std::vector<std::vector<float>> nessuno;
  static const std::vector<std::vector<float>> cifre[10] = {
      {{0.25f, 0, 0.75f, 0, 1, 0.3f, 1, 1.7f, 0.75f, 2, 0.25f, 2, 0, 1.7f, 0, 0.3f, 0.25f, 0}},
      {{0.2f, 1.6f, 0.55f, 2, 0.55f, 0}},
      {{0, 1.7f, 0.25f, 2, 0.75f, 2, 1, 1.7f, 1, 1.3f, 0, 0, 1, 0}},
      {{0, 1.7f, 0.25f, 2, 0.75f, 2, 1, 1.7f, 1, 1.3f, 0.75f, 1, 0.35f, 1},
       {0.75f, 1, 1, 0.7f, 1, 0.3f, 0.75f, 0, 0.25f, 0, 0, 0.3f}},
      {{0.8f, 0, 0.8f, 2, 0, 0.6f, 1, 0.6f}},
      {{1, 2, 0, 2, 0, 1.1f, 0.7f, 1.1f, 1, 0.8f, 1, 0.3f, 0.75f, 0, 0.25f, 0, 0, 0.3f}},
      {{0.9f, 1.9f, 0.7f, 2, 0.3f, 2, 0, 1.6f, 0, 0.3f, 0.25f, 0, 0.75f, 0, 1, 0.3f, 1, 0.8f, 0.75f, 1.1f, 0.25f,
        1.1f, 0, 0.8f}},
      {{0, 2, 1, 2, 0.35f, 0}},
      {{0.25f, 1, 0, 1.3f, 0, 1.7f, 0.25f, 2, 0.75f, 2, 1, 1.7f, 1, 1.3f, 0.75f, 1, 0.25f, 1, 0, 0.7f, 0, 0.3f,
        0.25f, 0, 0.75f, 0, 1, 0.3f, 1, 0.7f, 0.75f, 1}},
      {{0.1f, 0.1f, 0.3f, 0, 0.7f, 0, 1, 0.4f, 1, 1.7f, 0.75f, 2, 0.25f, 2, 0, 1.7f, 0, 1.2f, 0.25f, 0.9f, 0.75f,
        0.9f, 1, 1.2f}}};
  static const std::vector<std::vector<float>> punto = {{0.4f, 0, 0.6f, 0, 0.6f, 0.2f, 0.4f, 0.2f, 0.4f, 0}};
  static const std::vector<std::vector<float>> meno = {{0.1f, 1, 0.9f, 1}};
  if (c >= '0' && c <= '9') return cifre[c - '0'];
  if (c == '.') return punto;
  if (c == '-') return meno;
  return nessuno;
}

// Length of a text of figures of ALTEZZA_CIFRE points along its baseline.
inline float lunghezzaCifre(const std::string& testo) {
  const float cella = ALTEZZA_CIFRE / 2, passo = cella * 1.4f;
  return testo.empty() ? 0 : passo * static_cast<float>(testo.size() - 1) + cella;
}

// Draws the figures with their baseline starting at (x, y): along x, or with
// verticale along y (read from below, the figures' tops towards -x).
inline void cifre(Disegno& d, const std::string& testo, float x, float y, bool verticale) {
  const float cella = ALTEZZA_CIFRE / 2, passo = cella * 1.4f;
  for (size_t i = 0; i < testo.size(); ++i) {
    const float avanti = static_cast<float>(i) * passo;
    for (const std::vector<float>& tratto : trattiCarattere(testo[i]))
      for (size_t k = 0; k + 3 < tratto.size(); k += 2) {
        const float u1 = avanti + tratto[k] * cella, v1 = tratto[k + 1] * cella;
        const float u2 = avanti + tratto[k + 2] * cella, v2 = tratto[k + 3] * cella;
        if (verticale)
          d.push_back({1, QUOTA, x - v1, y + u1, x - v2, y + u2});
        else
          d.push_back({1, QUOTA, x + u1, y + v1, x + u2, y + v2});
      }
  }
}

// An arrow head with its tip at (x, y), pointing along (dx, dy) (a unit
// vector).
inline void freccia(Disegno& d, float x, float y, float dx, float dy) {
  const float ax = x - dx * FRECCIA, ay = y - dy * FRECCIA;
  const float lato = FRECCIA / 3;
  d.push_back({1, QUOTA, ax - dy * lato, ay + dx * lato, x, y});
  d.push_back({1, QUOTA, ax + dy * lato, ay - dx * lato, x, y});
}

// Room a dimension takes beside the outline: the dimension line, the gap
// and the figures.
constexpr float SPAZIO_QUOTA = DISTANZA_QUOTA + STACCO + ALTEZZA_CIFRE + 1;

// Where the outline of a window of width L and height A (mm) goes in a box of
// larghezzaRiquadro x altezzaRiquadro points: bottom left corner (x, y), size
// w x h, with room to the left and below for the dimensions when quote.
struct Impaginazione {
  bool valida = false;
  bool quote = false;
  float x = 0, y = 0, w = 0, h = 0;
  float altezza = 0;  // height the drawing takes, from the box's bottom edge
  float scala = 0;    // points per mm
};

inline Impaginazione impagina(TipoInfisso& tipo, float L, float A, float larghezzaRiquadro,
                              float altezzaRiquadro, bool conQuote) {
  Impaginazione imp;
  if (!(L > 0) || !(A > 0) || !std::isfinite(L) || !std::isfinite(A)) return imp;
  constexpr float BORDO = 2;
  constexpr float MINIMO_CON_QUOTE = 30;
  imp.quote = conQuote && larghezzaRiquadro - SPAZIO_QUOTA - BORDO >= MINIMO_CON_QUOTE &&
              altezzaRiquadro - SPAZIO_QUOTA - BORDO >= MINIMO_CON_QUOTE;
  const float sinistra = imp.quote ? SPAZIO_QUOTA : BORDO;
  const float sotto = imp.quote ? SPAZIO_QUOTA : BORDO;
  const float disponibileW = larghezzaRiquadro - sinistra - BORDO;
  const float disponibileH = altezzaRiquadro - sotto - BORDO;
  if (!(disponibileW > 0) || !(disponibileH > 0)) return imp;
  tipo.adattaRiquadro(L, A, imp.w, disponibileW, imp.h, disponibileH);
  imp.w = std::min(imp.w, disponibileW);
  imp.h = std::min(imp.h, disponibileH);
  imp.x = sinistra;
  imp.y = sotto;
  imp.altezza = sotto + imp.h + BORDO;
  imp.scala = imp.w / L;
  imp.valida = true;
  return imp;
}

// Width below and height left of the outline, each where its figures fit
// between the arrows: extension lines from 1 point off the outline to just
// past the dimension line, which has an arrow at each end, and the figures
// centred beyond it.
inline void quote(Disegno& d, const Impaginazione& imp, float L, float A) {
  if (!imp.quote) return;
  const float spazioFrecce = 2 * FRECCIA + 2;
  const std::string larghezza = testoQuota(L), altezza = testoQuota(A);
  if (imp.w >= std::max(lunghezzaCifre(larghezza), spazioFrecce)) {
    const float y = imp.y - DISTANZA_QUOTA, x1 = imp.x, x2 = imp.x + imp.w;
    d.push_back({1, QUOTA, x1, imp.y - 1, x1, y - 1});
    d.push_back({1, QUOTA, x2, imp.y - 1, x2, y - 1});
    d.push_back({1, QUOTA, x1, y, x2, y});
    freccia(d, x1, y, -1, 0);
    freccia(d, x2, y, 1, 0);
    cifre(d, larghezza, (x1 + x2 - lunghezzaCifre(larghezza)) / 2, y - STACCO - ALTEZZA_CIFRE, false);
  }
  if (imp.h >= std::max(lunghezzaCifre(altezza), spazioFrecce)) {
    const float x = imp.x - DISTANZA_QUOTA, y1 = imp.y, y2 = imp.y + imp.h;
    d.push_back({1, QUOTA, imp.x - 1, y1, x - 1, y1});
    d.push_back({1, QUOTA, imp.x - 1, y2, x - 1, y2});
    d.push_back({1, QUOTA, x, y1, x, y2});
    freccia(d, x, y1, 0, -1);
    freccia(d, x, y2, 0, 1);
    cifre(d, altezza, x - STACCO, (y1 + y2 - lunghezzaCifre(altezza)) / 2, true);
  }
}

// Hinge side of sash i of n: the outer sashes hinge on their own side; a
// single sash on the left when the opening text says "sinistra", else on the
// right.
inline bool cernieraSinistra(int i, int n, const std::string& apertura) {
  if (n == 1) return apertura.find("sinistra") != std::string::npos;
  return i < n / 2;
}

// What a plug-in says of its fixture type: names, infill and node positions,
// formulas, node kinds and measures. One description serves every object of
// the library: the objects only answer from it, so that a fixture type costs
// the host no copy of these lists.
struct Descrizione {
  std::string nome;
  std::string nomeVisualizzato;
  std::vector<std::string> vetri;
  std::vector<std::string> posizioni;
  std::vector<std::string> formuleNodi;
  std::vector<std::string> formuleAusiliarie;
  std::vector<std::vector<int>> tipiAmmessi;
  std::vector<std::vector<classMisura>> misurePredefinite;
  std::vector<classMisura> misure;
};

// A plug-in that answers from its description; the members of the base class
// stay empty.
class TipoDescritto : public TipoInfisso {
 public:
  explicit TipoDescritto(const Descrizione& descrizione) : descrizione_(descrizione) {}

  std::string nomeTipo() override { return descrizione_.nome; }
  std::string nomeVisualizzato() override { return descrizione_.nomeVisualizzato; }
  std::vector<std::string> posizioniVetro() override { return descrizione_.vetri; }
  std::vector<std::string> posizioniNodi() override { return descrizione_.posizioni; }
  std::vector<std::string> formuleNumeroNodi() override { return descrizione_.formuleNodi; }
  std::vector<std::string> formuleConteggioAusiliarie() override {
    return descrizione_.formuleAusiliarie;
  }
  std::vector<std::vector<int>> tipiNodoAmmessi() override { return descrizione_.tipiAmmessi; }
  std::vector<std::vector<classMisura>> misurePosizioniPredefinite() override {
    return descrizione_.misurePredefinite;
  }
  std::vector<classMisura> misureTipo() override { return descrizione_.misure; }
  // As the base class does over its own list: the first equal name, else 0.
  int indicePosizione(std::string nome) override {
    const auto& p = descrizione_.posizioni;
    const auto i = std::find(p.begin(), p.end(), nome);
    return i == p.end() ? 0 : static_cast<int>(i - p.begin());
  }

 private:
  const Descrizione& descrizione_;
};

// Node positions of a rectangular fixture type, in the order of its
// description's positions.
enum Posizione { SUPERIORE, LATERALE, INFERIORE, DIVISORIO };

// A rectangular fixture type measured by "altezza" and "larghezza", with 1 or
// more sashes side by side: nodes at the top, at the two sides, at the bottom
// and between the sashes. A plug-in names itself, sets what its bottom holds
// (auxiliary count, node kinds, default measures) and its infill positions,
// gives its largest sash count, the pieces of its sashes and its drawing.
class TipoRettangolare : public TipoDescritto {
 public:
  int anteMinime() override { return 1; }

  float altezza(std::vector<classMisura> misure) override { return altezzaDi(misure); }
  float larghezza(std::vector<classMisura> misure) override { return larghezzaDi(misure); }
  float superficie(std::vector<classMisura> misure) override {
    return altezzaDi(misure) / 1000 * (larghezzaDi(misure) / 1000);
  }
  std::vector<float> misureIngombro(std::vector<classMisura> misure) override {
    const float A = altezzaDi(misure), L = larghezzaDi(misure);
    return {A, A, L, L, A, A};
  }

  // The frame runs the full width at the top and at the bottom (a door's
  // threshold) and the full height at the sides.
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

  // No pieces without a height and a width above 0.
  std::vector<float> lunghezzePezzi(int posizione, int, std::vector<classMisura> misure, float,
                                    float, float, bool, bool, bool) override {
    const float A = altezzaDi(misure), L = larghezzaDi(misure);
    if (!(A > 0) || !(L > 0)) return {};
    return pezziAnte(posizione, A, L, anteDelProprietario(*this, proprietario));
  }

  // The fixture in its box, with its dimensions where they fit; nothing for
  // measures that cannot be drawn.
  Disegno disegno(std::vector<classMisura> misure, float larghezzaRiquadro,
                  float altezzaRiquadro, float* altezzaDisegno, bool conQuote, int, int,
                  std::string apertura, bool ribalta) override {
    Disegno d;
    if (altezzaDisegno) *altezzaDisegno = 0;
    const float A = altezzaDi(misure), L = larghezzaDi(misure);
    const Impaginazione imp = impagina(*this, L, A, larghezzaRiquadro, altezzaRiquadro, conQuote);
    if (!imp.valida) return d;
    disegnaInfisso(d, imp, anteDelProprietario(*this, proprietario), apertura, ribalta);
    quote(d, imp, L, A);
    if (altezzaDisegno) *altezzaDisegno = imp.altezza;
    return d;
  }

 protected:
  TipoRettangolare(classInfisso* proprietario, const Descrizione& descrizione)
      : TipoDescritto(descrizione), proprietario(proprietario) {}

  // The description of a rectangular type of that name: its bottom has the
  // auxiliary count formula and the node kinds of the type itself, no
  // default measures but those given, and the infill positions given.
  static Descrizione descrivi(const char* nome, const char* nomeVisualizzato,
                              const char* ausiliariaInferiore, std::vector<int> tipiInferiore,
                              std::vector<classMisura> misureInferiore,
                              std::vector<std::string> vetri) {
    Descrizione d;
    d.nome = nome;
    d.nomeVisualizzato = nomeVisualizzato;
    d.vetri = std::move(vetri);
    d.posizioni = {"superiore", "laterale", "inferiore", "divisorio"};
    d.formuleNodi = {"1", "2", "1", "ante-1"};
    d.formuleAusiliarie = {"ante", "2", ausiliariaInferiore, "ante-1"};
    // Sash and frame nodes at the top and the sides; between the sashes a
    // two-sash node or an added mullion.
    d.tipiAmmessi = {{1, 3, 11, 14, 15, 16}, {1, 3, 11, 14, 15, 16}, std::move(tipiInferiore),
                     {2, 7, 12, 18}};
    d.misurePredefinite = {{}, {}, std::move(misureInferiore), {}};
    d.misure = {{"altezza", 0, "mm"}, {"larghezza", 0, "mm"}};
    return d;
  }

  // The piece lengths of the sashes at the position, for a fixture of height
  // A and width L (both above 0) with that many sashes.
  virtual std::vector<float> pezziAnte(int posizione, float A, float L, int ante) = 0;
  // The frame and the sashes in the outline's place imp (valid).
  virtual void disegnaInfisso(Disegno& d, const Impaginazione& imp, int ante,
                              const std::string& apertura, bool ribalta) = 0;

 private:
  classInfisso* proprietario;
};

}  // namespace campione
