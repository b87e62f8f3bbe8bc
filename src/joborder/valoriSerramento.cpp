// The values of a window or door that are fixed in this program (thermal
// values, CE-marking classes), the open-tenon setting and the comparison of
// performance classes.
#include "common/funzioni.h"
#include "joborder/classSerramento.h"

// Returns 0 whatever the flag, so trasmittanza() and every value derived from it here start from
// 0.
float classSerramento::calcolaTrasmittanza(bool) { return 0.0f; }

float classSerramento::trasmittanza() { return calcolaTrasmittanza(true); }

float classSerramento::trasmittanzaArrotondata() {
  return static_cast<float>(arrotondaCifreSignificative(trasmittanza(), 2));
}

// The mean of the rounded and the unrounded transmittance, with 0.01 added, is rounded again to
// two significant digits. From 0 this is (0 + 0 + 0.01) / 2 = 0.005 before that last rounding.
float classSerramento::trasmittanzaConOscurante() {
  return static_cast<float>(
      arrotondaCifreSignificative((trasmittanzaArrotondata() + trasmittanza() + 0.01) / 2, 2));
}

bool classSerramento::trasmittanzaCalcolata() const { return false; }

bool classSerramento::rispettaLimite() { return true; }

bool classSerramento::rispettaLimite55() { return true; }

std::string classSerramento::classeIsolamentoAcustico() { return "npd"; }

// Tenons 1, 4, 5 and 6 get 3 and tenons 2 and 3 get 15. Options one to five are switched on.
void classSerramento::impostaTenonaturaAperta() {
  tenonatura1 = 3.0f;
  tenonatura2 = 15.0f;
  tenonatura3 = 15.0f;
  tenonatura4 = 3.0f;
  tenonatura5 = 3.0f;
  tenonatura6 = 3.0f;
  opzioneTenonatura1 = true;
  opzioneTenonatura2 = true;
  opzioneTenonatura3 = true;
  opzioneTenonatura4 = true;
  opzioneTenonatura5 = true;
}

int classSerramento::valoreFissoMenoUno() { return -1; }
int classSerramento::valoreFissoZeroA() { return 0; }
int classSerramento::valoreFissoZeroB() { return 0; }
std::vector<int> classSerramento::elencoFissoA() { return {0, 0, 0}; }
int classSerramento::valoreFissoZeroC() { return 0; }
std::vector<int> classSerramento::elencoFissoB() { return {0, 0, 0}; }
int classSerramento::valoreFissoUno() { return 1; }

namespace {

// A water-tightness class: a digit and "A" or "B", or "E" and a number.
bool classeDueCaratteri(const std::string& c) {
  // A two-character class is a digit followed by "A" or "B". A class "E" followed by one digit,
  // such as "E5", fits neither shape.
  return c.size() == 2 && isIntero(c.substr(0, 1)) && (c[1] == 'A' || c[1] == 'B');
}
bool classeE(const std::string& c) { return c.size() >= 3 && c[0] == 'E' && isIntero(c.substr(1)); }

}  // namespace

// Returns 0 when the texts are equal, 1 when a ranks higher and 2 when b does; "npd" and
// unrecognised texts rank lowest. Between two-character classes, "B" beats "A" and then the higher
// digit wins: "7A" against "7B" gives 2. Any "E" class beats a two-character one, and between "E"
// classes the larger number wins. Different texts with the same number, such as "E050" against
// "E50", give 2.
int confrontaClasseTenutaAcqua(std::string a, std::string b) {
  if (a == b) return 0;
  if (b == "npd") return 1;
  if (a == "npd") return 2;
  if (!classeDueCaratteri(a) && !classeE(a)) return 2;
  if (!classeDueCaratteri(b) && !classeE(b)) return 1;
  if (classeDueCaratteri(a) && classeDueCaratteri(b)) {
    if (a[1] != b[1]) return a[1] == 'A' ? 2 : 1;
    return a[0] > b[0] ? 1 : 2;
  }
  if (classeDueCaratteri(a)) return 2;
  if (classeDueCaratteri(b)) return 1;
  return stringToInt(a.substr(1)) > stringToInt(b.substr(1)) ? 1 : 2;
}

// Unlike the water-tightness comparison, different texts that read as the same number give 0.
int confrontaClasseNumerica(std::string a, std::string b) {
  if (a == b) return 0;
  if (b == "npd") return 1;
  if (a == "npd") return 2;
  const int na = stringToInt(a);
  const int nb = stringToInt(b);
  if (na > nb) return 1;
  if (nb > na) return 2;
  return 0;
}
