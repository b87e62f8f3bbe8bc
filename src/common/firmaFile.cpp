#include "common/firmaFile.h"

#include <functional>
#include <string_view>

#include "common/funzioniListe.h"
#include "platform/file.h"

firmaFile firmaFile::di(const std::string& percorso) {
  firmaFile f;
  f.percorso_ = percorso;
  f.presente_ = piattaforma::esiste(percorso);
  if (!f.presente_) return f;
  std::string contenuto;
  f.leggibile_ = leggiContenutoFile(percorso, contenuto);
  f.dimensione_ = static_cast<std::int64_t>(contenuto.size());
  // Compared within this process only: the standard hash is enough, and
  // costs little next to reading the file.
  f.impronta_ = std::hash<std::string_view>()(contenuto);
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
