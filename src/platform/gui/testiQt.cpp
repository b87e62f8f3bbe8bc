#include "platform/gui/testiQt.h"

#include "platform/percorsi.h"
#include "platform/testo.h"

namespace piattaforma {

QString qs(const std::string& cp1252) {
  QString r;
  r.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char c : cp1252) r.append(QChar(static_cast<char16_t>(unicodeDaCp1252(c))));
  return r;
}

std::string cp(const QString& testo) {
  std::string r;
  r.reserve(static_cast<size_t>(testo.size()));
  for (QChar c : testo) {
    unsigned char b;
    r += cp1252DaUnicode(c.unicode(), b) ? static_cast<char>(b) : '?';
  }
  return r;
}

bool cpSenzaPerdite(const QString& testo, std::string& risultato, std::string& lettere) {
  lettere = lettereSenzaCp1252(testo.toStdString());
  if (!lettere.empty()) return false;
  risultato = cp(testo);
  return true;
}

QString percorsoQt(const std::string& percorso) {
  return QString::fromStdString(percorsoDiSistema(percorso));
}

std::string percorsoDaQt(const QString& percorso) {
  return percorso.isEmpty() ? std::string() : percorsoDaSistema(percorso.toStdString());
}

}  // namespace piattaforma
