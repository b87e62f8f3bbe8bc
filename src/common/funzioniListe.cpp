/*
 * Searches, prints and compares lists, walks folders for files, reads files whole, rounds numbers,
 * and checks version texts and count rules. The searches share one backward scan, so each index is
 * that of the last equal element, and the printers share one line builder. File access goes
 * through the platform layer, which turns a path into the system's form before fopen.
 * minimoMolteplicita relies on verificaMolteplicita to decide which small count first meets a
 * rule.
 */
#include "common/funzioniListe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/funzioniTesto.h"
#include "platform/cartelle.h"
#include "platform/percorsi.h"

namespace {
template <typename T>
int ultimoIndice(const T& valore, const std::vector<T>& lista) {
  // Scans from the end, so the first match found is the last one in the list. Floats compare
  // exactly, so a NaN is never found.
  for (size_t i = lista.size(); i > 0; --i)
    if (lista[i - 1] == valore) return static_cast<int>(i - 1);
  return -1;
}

template <typename T, typename F>
std::string righe(const std::vector<T>& lista, F scrivi) {
  std::string r;
  for (size_t i = 0; i < lista.size(); ++i)
    r += std::to_string(i) + ": " + scrivi(lista[i]) + "\n";
  return r;
}
}  // namespace

bool contieneIntero(int valore, const std::vector<int>& lista) {
  return ultimoIndice(valore, lista) >= 0;
}
bool contieneIntero(unsigned int valore, const std::vector<unsigned int>& lista) {
  return ultimoIndice(valore, lista) >= 0;
}
bool contieneFloat(float valore, const std::vector<float>& lista) {
  return ultimoIndice(valore, lista) >= 0;
}
bool contieneTesto(const std::string& testo, const std::vector<std::string>& lista) {
  return ultimoIndice(testo, lista) >= 0;
}
int indiceIntero(int valore, const std::vector<int>& lista) { return ultimoIndice(valore, lista); }
int indiceIntero(unsigned int valore, const std::vector<unsigned int>& lista) {
  return ultimoIndice(valore, lista);
}
int indiceTesto(const std::string& testo, const std::vector<std::string>& lista) {
  return ultimoIndice(testo, lista);
}

std::string listaInTesto(const std::vector<float>& lista) {
  return righe(lista, [](float v) { return floatToString(v); });
}
std::string listaInTesto(const std::vector<int>& lista) {
  return righe(lista, [](int v) { return intToString(v); });
}
std::string listaInTesto(const std::vector<std::string>& lista) {
  return righe(lista, [](const std::string& v) { return v; });
}

int elencaFile(std::vector<std::string>& percorsi, const std::string& cartella,
               const std::string& estensione, bool ricorsivo) {
  std::vector<piattaforma::VoceCartella> voci;
  int errore = 0;
  // A listing that fails gives 0 with nothing appended; otherwise the result is the code the
  // listing put in errore.
  if (!piattaforma::elencaCartella(cartella, voci, &errore)) return 0;
  for (const auto& v : voci) {
    if (v.nome.empty() || v.nome[0] == '.') continue;
    const std::string percorso = piattaforma::unisciPercorso(cartella, v.nome);
    if (v.cartella) {
      if (ricorsivo) {
        int r = elencaFile(percorsi, percorso, estensione, ricorsivo);
        // A nonzero code from a subfolder ends the whole walk at once and keeps the paths already
        // appended.
        if (r != 0) return r;
      }
      continue;
    }
    size_t punto = v.nome.find_last_of('.');
    // The comparison is exact and case-sensitive, and a name without a point matches only a filter
    // equal to the whole name.
    const std::string ext = punto == std::string::npos ? v.nome : v.nome.substr(punto + 1);
    if (estensione == "*" || ext == estensione) percorsi.push_back(percorso);
  }
  return errore;
}

bool leggiContenutoFile(const std::string& percorso, std::string& contenuto) {
  contenuto.clear();
  FILE* f = std::fopen(piattaforma::percorsoDiSistema(percorso).c_str(), "rb");
  if (!f) return false;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) contenuto.append(buf, n);
  std::fclose(f);
  return true;
}

bool leggiFileTesto(const std::string& percorso, std::string& testo) {
  if (!leggiContenutoFile(percorso, testo)) return false;
  testo = sostituisciTutto("\n", "\r\n", testo);
  return true;
}

bool isFileLeggibile(const std::string& percorso) {
  FILE* f = std::fopen(piattaforma::percorsoDiSistema(percorso).c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

double arrotonda(double x, int decimali) {
  const double p = std::pow(10.0, decimali);
  // Halves move away from zero: 1.25 to one decimal gives 1.3, and -1.25 gives -1.3.
  double r = x > 0 ? std::floor(x * p + 0.5) / p : std::ceil(x * p - 0.5) / p;
  // Adding +0 turns a negative zero into zero, so nothing is written as "-0".
  return r + 0.0;
}

int arrotondaIntero(float x) {
  float r = x > 0 ? std::floor(x + 0.5f) : std::ceil(x - 0.5f);
  // NaN is the only value unequal to itself, and it gives 0.
  if (!(r == r)) return 0;
  // Values at or past either end of the int range are clamped to that end instead of cast.
  if (r >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (r <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

double arrotondaCifreSignificative(double x, int cifre) {
  if (x == 0) return x;
  for (int i = 0; i <= 11; ++i)
    if (std::pow(10.0, i) * std::fabs(x) > 1) return arrotonda(x, cifre + i - 1);
  return 0;
}

int confrontaVersioni(const std::string& a, const std::string& b) {
  std::vector<std::string> pa, pb;
  // Empty parts are dropped and each part is read as a number, so "1.02" equals "1.2".
  dividi(a, pa, ".", true);
  dividi(b, pb, ".", true);
  if (pa.size() != pb.size()) return -2;
  for (size_t i = 0; i < pa.size(); ++i) {
    int x = stringToInt(pa[i]);
    int y = stringToInt(pb[i]);
    if (x < y) return -1;
    if (x > y) return 1;
  }
  return 0;
}

bool verificaMolteplicita(int numero, const std::string& specifica) {
  if (specifica.empty()) return false;
  if (specifica == "*") return numero >= 0;
  if (specifica == "?") return numero == 0 || numero == 1;
  if (specifica == "+") return numero >= 1;
  if (isIntero(specifica)) return numero == stringToInt(specifica);
  if (specifica.back() == '+' && isIntero(specifica.substr(0, specifica.size() - 1)))
    return numero >= stringToInt(specifica);
  return false;
}

int minimoMolteplicita(const std::string& specifica) {
  // The smallest count that can satisfy a rule is 0, 1 or the number
  // it names; anything that none of these satisfies gives 0 (no entries).
  int candidati[3] = {0, 1, std::max(0, stringToInt(specifica))};
  int migliore = -1;
  for (int c : candidati)
    if (verificaMolteplicita(c, specifica) && (migliore < 0 || c < migliore)) migliore = c;
  // For example, "?" and "*" give 0, "+" gives 1, and both "3+" and "3" give 3.
  return migliore < 0 ? 0 : migliore;
}
