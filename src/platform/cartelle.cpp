/*
 * Lists a folder through POSIX directory calls. Each name is converted from the system's form and
 * marked as a folder or a symbolic link, then the list is sorted with the case-folding comparison
 * that is also exposed on its own.
 */
#include "platform/cartelle.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/percorsi.h"

namespace piattaforma {

namespace {
// Only ASCII A–Z is folded; the other bytes of the code page compare as they are.
unsigned char minuscola(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
}  // namespace

bool precedeSenzaMaiuscole(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = minuscola(static_cast<unsigned char>(a[i]));
    unsigned char y = minuscola(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  // When the names agree after folding up to the shorter length, the shorter one comes first. Raw
  // bytes then break ties, so "a" precedes "B" and "B" precedes "b".
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

bool elencaCartella(const std::string& cartella, std::vector<VoceCartella>& voci,
                    int* erroreLettura) {
  voci.clear();
  if (erroreLettura) *erroreLettura = 0;
  const std::string sistema = percorsoDiSistema(cartella);
  DIR* d = opendir(sistema.c_str());
  if (!d) return false;
  for (;;) {
    // errno is reset before each readdir: a null result means either the end or an error, and only
    // errno tells them apart.
    errno = 0;
    dirent* e = readdir(d);
    if (!e) {
      if (errno != 0 && erroreLettura) *erroreLettura = errno;
      break;
    }
    const std::string nomeSistema = e->d_name;
    if (nomeSistema == "." || nomeSistema == "..") continue;
    VoceCartella v;
    v.nome = percorsoDaSistema(nomeSistema);
    unsigned char tipo = e->d_type;
    // When d_type is not filled in, lstat classifies the entry without following links. If lstat
    // fails, the entry is marked neither as a folder nor as a link.
    if (tipo == DT_UNKNOWN) {
      struct stat st;
      const std::string completo = sistema + SEPARATORE + nomeSistema;
      if (lstat(completo.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) tipo = DT_DIR;
        else if (S_ISLNK(st.st_mode)) tipo = DT_LNK;
        else tipo = DT_REG;
      }
    }
    v.cartella = tipo == DT_DIR;
    v.collegamento = tipo == DT_LNK;
    voci.push_back(std::move(v));
  }
  closedir(d);
  std::sort(voci.begin(), voci.end(), [](const VoceCartella& a, const VoceCartella& b) {
    return precedeSenzaMaiuscole(a.nome, b.nome);
  });
  return true;
}

}  // namespace piattaforma
