#pragma once
// The one pair of conversions between the program's Windows-1252 texts and
// Qt's strings.
#include <QString>
#include <string>

namespace piattaforma {

QString qs(const std::string& cp1252);
std::string cp(const QString& testo);

}  // namespace piattaforma
