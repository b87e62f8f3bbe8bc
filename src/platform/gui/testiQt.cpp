#include "platform/gui/testiQt.h"

#include <QList>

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
  // Through UTF-32, which gives a lone half of a surrogate pair as U+FFFD:
  // Qt's UTF-8 gives it as "?", a sign the code page holds.
  const QList<uint> punti = testo.toUcs4();
  std::string utf8(static_cast<size_t>(punti.size()) * 4, '\0');
  char* fine = utf8.data();
  for (uint u : punti) aggiungiUtf8(fine, static_cast<char32_t>(u));
  utf8.resize(static_cast<size_t>(fine - utf8.data()));
  lettere = lettereSenzaCp1252(utf8);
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
