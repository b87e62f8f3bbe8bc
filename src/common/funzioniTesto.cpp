#include "common/funzioniTesto.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/funzioniListe.h"

namespace {

bool isBlanco(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isCifra(char c) { return c >= '0' && c <= '9'; }

// Up to 15 digits make a whole number below 2^53, exact as a double, and
// every power of ten up to 10^15 is exact too.
constexpr int kCifreEsatte = 15;
constexpr double kPotenzeDiDieci[kCifreEsatte + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The decimal exponent written from p to fine (sign and digits), as strtol
// reads it, held within a bound far beyond any length of text.
long esponenteDi(const char* p, const char* fine) {
  const long limite = 1000000000L;
  bool negativo = false;
  if (p < fine && (*p == '+' || *p == '-')) negativo = *p++ == '-';
  long v = 0;
  for (; p < fine && isCifra(*p); ++p) v = std::min(limite, v * 10 + (*p - '0'));
  return negativo ? -v : v;
}

// The number at the start of a text as atof reads it, decimal forms only:
// blanks, sign, digits, point, digits, exponent. False when the text does not
// begin with a number, or with one too large for a double (atof would give
// infinity, which no text of the program stands for); valore is then 0. A
// value too small gives 0, as atof does.
bool leggiDecimale(std::string_view testo, double& valore) {
  valore = 0.0;
  const char* p = testo.data();
  const char* fine = p + testo.size();
  while (p < fine && isBlanco(*p)) ++p;
  bool negativo = false;
  if (p < fine && (*p == '+' || *p == '-')) {
    negativo = *p == '-';
    ++p;
  }
  const char* inizio = p;
  const char* q = p;
  bool cifre = false;
  // The digits as a whole number, and how many of them follow the point.
  std::uint64_t intero = 0;
  int quante = 0, decimali = 0;
  while (q < fine && isCifra(*q)) {
    if (++quante <= kCifreEsatte) intero = intero * 10 + static_cast<unsigned>(*q - '0');
    ++q;
    cifre = true;
  }
  if (q < fine && *q == '.') {
    ++q;
    while (q < fine && isCifra(*q)) {
      if (++quante <= kCifreEsatte) intero = intero * 10 + static_cast<unsigned>(*q - '0');
      ++decimali;
      ++q;
      cifre = true;
    }
  }
  if (!cifre) return false;
  bool conEsponente = false;
  if (q < fine && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    if (e < fine && (*e == '+' || *e == '-')) ++e;
    if (e < fine && isCifra(*e)) {
      while (e < fine && isCifra(*e)) ++e;
      q = e;
      conEsponente = true;
    }
  }
  // Few digits and no exponent (the numbers the program writes): the whole
  // number and the power of ten are exact doubles, and one division rounds
  // their quotient as the full conversion below rounds the text.
  if (!conEsponente && quante <= kCifreEsatte) {
    const double v = static_cast<double>(intero) / kPotenzeDiDieci[decimali];
    valore = negativo ? -v : v;
    return true;
  }
  double v = 0.0;
  auto r = std::from_chars(inizio, q, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large or too small: the sign of the decimal exponent tells which.
    const char* c = inizio;
    long intere = 0;
    bool significativa = false;
    while (c < q && isCifra(*c)) {
      if (*c != '0') significativa = true;
      if (significativa) ++intere;
      ++c;
    }
    long esponente = 0;
    const char* e = inizio;
    while (e < q && *e != 'e' && *e != 'E') ++e;
    if (e < q) esponente = esponenteDi(e + 1, q);
    if (intere + esponente > 0) return false;
    v = 0.0;
  }
  valore = negativo ? -v : v;
  return true;
}

double leggiDecimale(std::string_view testo) {
  double v = 0.0;
  leggiDecimale(testo, v);
  return v;
}

// The number a float can hold; false (and 0) as above, and for a number
// beyond the float range.
bool leggiDecimaleFloat(std::string_view testo, float& valore) {
  double v = 0.0;
  valore = 0.0f;
  if (!leggiDecimale(testo, v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  valore = static_cast<float>(v);
  return true;
}

// A number text for a value that is not finite: no reader takes "inf" or
// "nan" back, and 0 is what such a text would read as.
std::string numeroGenerale(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string intToString(int valore) { return std::to_string(valore); }

std::string floatToString(float valore) { return numeroGenerale(static_cast<double>(valore)); }

std::string doubleToString(double valore) { return numeroGenerale(valore); }

int stringToInt(std::string_view testo) {
  size_t i = 0;
  while (i < testo.size() && isBlanco(testo[i])) ++i;
  bool negativo = false;
  if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
    negativo = testo[i] == '-';
    ++i;
  }
  long long v = 0;
  const long long limite = negativo ? -static_cast<long long>(std::numeric_limits<int>::min())
                                    : std::numeric_limits<int>::max();
  for (; i < testo.size() && isCifra(testo[i]); ++i) {
    v = v * 10 + (testo[i] - '0');
    if (v > limite) v = limite;
  }
  return static_cast<int>(negativo ? -v : v);
}

double stringToDouble(std::string_view testo) { return leggiDecimale(testo); }

float stringToFloat(std::string_view testo) {
  float v = 0.0f;
  leggiDecimaleFloat(testo, v);
  return v;
}

bool isNumeroInIntervallo(const std::string& testo) {
  if (!isNumero(testo)) return false;
  float valore = 0.0f;
  return leggiDecimaleFloat(testo, valore) || testo.find_first_of("0123456789") == std::string::npos;
}

std::string centesimiInTesto(int centesimi) {
  long long assoluto = centesimi < 0 ? -static_cast<long long>(centesimi) : centesimi;
  std::string cifre = std::to_string(assoluto);
  while (cifre.size() < 3) cifre.insert(cifre.begin(), '0');
  cifre.insert(cifre.size() - 2, ".");
  if (centesimi < 0) cifre.insert(cifre.begin(), '-');
  return cifre;
}

int testoInCentesimi(const std::string& testo) {
  double v = leggiDecimale(testo) * 100.0;
  return arrotondaIntero(static_cast<float>(v));
}

void correggiMenoZero(std::string& testo, int decimali) {
  std::string menoZero = "-0,";
  std::string zero = "0,";
  for (int i = 0; i < decimali; ++i) {
    menoZero += '0';
    zero += '0';
  }
  if (testo == menoZero) testo = zero;
}

std::string formattaImporto(int centesimi) {
  std::string t = sostituisciTutto(",", ".", centesimiInTesto(centesimi));
  correggiMenoZero(t, 2);
  return t + " \x80";
}

std::string angoloInTesto(float radianti) {
  float gradi = static_cast<float>(static_cast<double>(radianti) * 180.0 / 3.14159265);
  int g = static_cast<int>(std::floor(gradi));
  int m = arrotondaIntero((gradi - static_cast<float>(g)) * 60.0f);
  if (m == 60) {
    m = 0;
    ++g;
  }
  return intToString(g) + "\xB0 " + intToString(m) + "'";
}

bool isNumero(const std::string& testo) {
  for (size_t i = 0; i < testo.size(); ++i) {
    char c = testo[i];
    if (isCifra(c) || c == '.' || (c == '-' && i == 0)) continue;
    return false;
  }
  return true;
}

bool isIntero(const std::string& testo) {
  for (size_t i = 0; i < testo.size(); ++i) {
    char c = testo[i];
    if (isCifra(c) || (c == '-' && i == 0)) continue;
    return false;
  }
  return true;
}

std::string sostituisciTutto(const std::string& sostituto, const std::string& modello,
                             const std::string& testo) {
  // An empty pattern would match everywhere without end: nothing to replace.
  if (testo.empty() || modello.empty()) return testo;
  std::string r;
  r.reserve(testo.size());
  size_t da = 0;
  for (;;) {
    size_t p = testo.find(modello, da);
    if (p == std::string::npos) break;
    r.append(testo, da, p - da);
    r += sostituto;
    da = p + modello.size();
  }
  r.append(testo, da, std::string::npos);
  return r;
}

void eliminaSpaziEsterni(std::string& testo) {
  auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  size_t fine = testo.size();
  while (fine > 0 && blanco(testo[fine - 1])) --fine;
  size_t inizio = 0;
  while (inizio < fine && blanco(testo[inizio])) ++inizio;
  testo = testo.substr(inizio, fine - inizio);
}

void dividi(const std::string& testo, std::vector<std::string>& parti,
            const std::string& separatore, bool saltaVuote) {
  parti.clear();
  if (separatore.empty()) {
    // No separator to split at: the whole text is the one part.
    if (!testo.empty() || !saltaVuote) parti.push_back(testo);
    return;
  }
  size_t inizio = 0;
  for (;;) {
    size_t p = testo.find(separatore, inizio);
    size_t fine = p == std::string::npos ? testo.size() : p;
    if (fine > inizio || !saltaVuote) parti.push_back(testo.substr(inizio, fine - inizio));
    if (p == std::string::npos) break;
    inizio = p + separatore.size();
  }
}

void dividiCarattere(const std::string& testo, std::vector<std::string>& parti, char separatore,
                     bool saltaVuote) {
  dividi(testo, parti, std::string(1, separatore), saltaVuote);
}

void unisci(std::string& risultato, const std::vector<std::string>& parti,
            const std::string& separatore) {
  risultato.clear();
  for (size_t i = 0; i < parti.size(); ++i) {
    if (i) risultato += separatore;
    risultato += parti[i];
  }
}

void unisciCarattere(std::string& risultato, const std::vector<std::string>& parti,
                     char separatore) {
  unisci(risultato, parti, std::string(1, separatore));
}

std::string maiuscolo(std::string testo) {
  for (char& c : testo)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return testo;
}

std::string minuscolo(std::string testo) {
  for (char& c : testo)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return testo;
}

namespace {
// Apostrophes, dots and hyphens (and blanks when asked) dropped, the accented
// vowels of the code page turned into their plain letters, all of them and
// a-z in upper case.
// One pass: no step can make a character that another step changes.
std::string normalizzaPerConfronto(const std::string& t, bool ignoraSpazi) {
  static const struct tabella {
    char mappa[256];
    tabella() {
      for (int c = 0; c < 256; ++c) mappa[c] = static_cast<char>(c);
      const struct {
        unsigned char accentata;
        char semplice;
      } accenti[] = {{0xE0, 'a'}, {0xE2, 'a'}, {0xE8, 'e'}, {0xE9, 'e'}, {0xEA, 'e'}, {0xEC, 'i'},
                     {0xF2, 'o'}, {0xF4, 'o'}, {0xF9, 'u'}, {0xC0, 'A'}, {0xC2, 'A'}, {0xC8, 'E'},
                     {0xC9, 'E'}, {0xCA, 'E'}, {0xCC, 'I'}, {0xD2, 'O'}, {0xD9, 'U'}};
      for (int c = 'a'; c <= 'z'; ++c) mappa[c] = static_cast<char>(c - 'a' + 'A');
      for (const auto& a : accenti) mappa[a.accentata] = mappa[static_cast<unsigned char>(a.semplice)];
      for (unsigned char c : {'\'', '.', '-'}) mappa[c] = 0;
    }
  } tabella;
  std::string r;
  r.reserve(t.size());
  for (char c : t) {
    if (c == ' ' && ignoraSpazi) continue;
    // A NUL byte of the text stays; the dropped characters map to NUL.
    if (c == 0) {
      r += c;
      continue;
    }
    const char m = tabella.mappa[static_cast<unsigned char>(c)];
    if (m != 0) r += m;
  }
  return r;
}
}  // namespace

int confrontaSenzaAccenti(std::string a, std::string b, bool ignoraSpazi) {
  a = normalizzaPerConfronto(a, ignoraSpazi);
  b = normalizzaPerConfronto(b, ignoraSpazi);
  if (a == b) return 1;
  if (a.find(b) != std::string::npos || b.find(a) != std::string::npos) return 0;
  return -1;
}

bool confrontaDalFondo(const char* caratteri, int numero, const std::string& testo) {
  // No characters to compare, or no text: no match, and nothing is read.
  if (numero <= 0 || caratteri == nullptr || testo.empty()) return false;
  const int L = static_cast<int>(testo.size());
  const int k = std::min(L - 1, numero - 1);
  auto segnato = [](char c) { return static_cast<signed char>(c); };
  for (int j = 0; j < k; ++j)
    if (testo[L - 1 - j] != caratteri[j]) return false;
  for (int i = L - 1 - k; i >= 1; --i)
    if (testo[i] != caratteri[k]) return false;
  return !(segnato(testo[0]) > segnato(caratteri[k]));
}
