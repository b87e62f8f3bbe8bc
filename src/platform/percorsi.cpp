/*
 * Builds and splits paths on one separator, converts path text between the code page and UTF-8,
 * and locates the executable and the local data folder. That folder comes from
 * cartellaDatiLocaliDiSistema; the no-create variant refuses it when the code page lacks its
 * letters, and only what it accepts gets created.
 */
#include "platform/percorsi.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/testo.h"

namespace piattaforma {

std::string unisciPercorso(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  size_t fine = a.size();
  while (fine > 1 && a[fine - 1] == SEPARATORE) --fine;
  size_t inizio = 0;
  while (inizio < b.size() && b[inizio] == SEPARATORE) ++inizio;
  std::string r = a.substr(0, fine);
  if (r.empty() || r.back() != SEPARATORE) r += SEPARATORE;
  r.append(b, inizio, std::string::npos);
  return r;
}

std::string unisciPercorso(const std::string& a, const std::string& b, const std::string& c) {
  return unisciPercorso(unisciPercorso(a, b), c);
}

std::string percorsoNativo(const std::string& percorsoWindows) {
  std::string r = percorsoWindows;
  for (char& c : r)
    if (c == '\\') c = SEPARATORE;
  return r;
}

std::string cartellaDi(const std::string& percorso) {
  size_t p = percorso.find_last_of(SEPARATORE);
  if (p == std::string::npos) return std::string();
  // A path directly under the root keeps the root: "/x" gives "/", not the empty text.
  if (p == 0) return std::string(1, SEPARATORE);
  return percorso.substr(0, p);
}

std::string nomeDi(const std::string& percorso) {
  size_t p = percorso.find_last_of(SEPARATORE);
  return p == std::string::npos ? percorso : percorso.substr(p + 1);
}

std::string percorsoDiSistema(const std::string& percorso) { return cp1252InUtf8(percorso); }

std::string percorsoDaSistema(const std::string& percorsoSistema) {
  return utf8InCp1252(percorsoSistema);
}

std::string percorsoEseguibile() {
  std::vector<char> buf(4096);
  for (;;) {
    // readlink adds no terminator and cuts a long result silently; a result that fills the buffer
    // may be cut, so the buffer doubles and the call repeats.
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < buf.size())
      return percorsoDaSistema(std::string(buf.data(), static_cast<size_t>(n)));
    buf.resize(buf.size() * 2);
  }
}

std::string cartellaEseguibile() { return cartellaDi(percorsoEseguibile()); }

namespace {
// Creates a folder and its missing parents, as the system's folder query does
// for the application-data folder.
void creaCartellaConGenitori(const std::string& sistema) {
  // Each prefix ending at a separator is made in turn, the outermost first; every mkdir failure,
  // such as a folder already there, is ignored.
  for (size_t p = 1; p <= sistema.size(); ++p)
    if (p == sistema.size() || sistema[p] == SEPARATORE) mkdir(sistema.substr(0, p).c_str(), 0755);
}
}  // namespace

std::string cartellaDatiLocali() {
  const std::string cartella = cartellaDatiLocaliSenzaCrearla();
  if (!cartella.empty()) creaCartellaConGenitori(percorsoDiSistema(cartella));
  return cartella;
}

std::string cartellaDatiLocaliSenzaCrearla() {
  const std::string sistema = cartellaDatiLocaliDiSistema();
  // Those letters made "?" would name another folder.
  if (!lettereSenzaCp1252(sistema).empty()) return std::string();
  return percorsoDaSistema(sistema);
}

std::string cartellaDatiLocaliDiSistema() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore a relative value.
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  std::string casa;
  // An empty HOME counts as unset; the user's entry in the password database then gives the home
  // folder.
  if (home && home[0]) {
    casa = home;
  } else if (const passwd* pw = getpwuid(getuid())) {
    if (pw->pw_dir) casa = pw->pw_dir;
  }
  // With no home found, casa stays empty and the result is the relative ".local/share".
  return unisciPercorso(casa, ".local/share");
}

int versioneWindowsMaggiore() { return 6; }

}  // namespace piattaforma
