#include "common/firmaFile.h"

#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "platform/percorsi.h"

firmaFile firmaFile::di(const std::string& percorso) {
  firmaFile f;
  f.percorso_ = percorso;
  f.presente_ = piattaforma::esiste(percorso);
  if (!f.presente_) return f;
  std::FILE* file = std::fopen(piattaforma::percorsoDiSistema(percorso).c_str(), "rb");
  if (!file) return f;
  // Read in blocks of a fixed size, each hashed and folded into the print:
  // no copy of the whole file is built. Compared within this process only,
  // the standard hash is enough, and costs little next to reading the file.
  std::vector<char> blocco(1 << 16);
  std::size_t impronta = 0;
  std::int64_t dimensione = 0;
  for (std::size_t n; (n = std::fread(blocco.data(), 1, blocco.size(), file)) > 0;) {
    impronta = impronta * 1099511628211ULL ^ std::hash<std::string_view>()(std::string_view(blocco.data(), n));
    dimensione += static_cast<std::int64_t>(n);
  }
  f.leggibile_ = !std::ferror(file);
  std::fclose(file);
  f.dimensione_ = dimensione;
  f.impronta_ = impronta;
  return f;
}

bool firmaFile::cambiatoSulDisco(const std::string& percorso) const {
  if (percorso.empty()) return false;
  if (percorso != percorso_) return piattaforma::esiste(percorso);
  return di(percorso) != *this;
}

bool firmaFile::operator==(const firmaFile& altra) const {
  return percorso_ == altra.percorso_ && presente_ == altra.presente_ && leggibile_ == altra.leggibile_ &&
         dimensione_ == altra.dimensione_ && impronta_ == altra.impronta_;
}
