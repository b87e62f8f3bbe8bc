#include "platform/gui/testiQt.h"

#include <QList>
#include <algorithm>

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
  for (QChar c : testo.normalized(QString::NormalizationForm_C)) {
    unsigned char b;
    r += cp1252DaUnicode(c.unicode(), b) ? static_cast<char>(b) : '?';
  }
  return r;
}

bool cpSenzaPerdite(const QString& testo, std::string& risultato, std::string& lettere) {
  // Through UTF-32, which gives a lone half of a surrogate pair as U+FFFD:
  // Qt's UTF-8 gives it as "?", a sign the code page holds.
  const QList<uint> punti = testo.normalized(QString::NormalizationForm_C).toUcs4();
  std::string utf8(static_cast<size_t>(punti.size()) * 4, '\0');
  char* fine = utf8.data();
  for (uint u : punti) aggiungiUtf8(fine, static_cast<char32_t>(u));
  utf8.resize(static_cast<size_t>(fine - utf8.data()));
  lettere = lettereSenzaCp1252(utf8);
  if (!lettere.empty()) return false;
  risultato = cp(testo);
  return true;
}

namespace {
bool nelCodice(char32_t u) {
  unsigned char b;
  return cp1252DaUnicode(u, b);
}

bool tuttoNelCodice(const QString& testo) {
  for (uint u : testo.toUcs4())
    if (!nelCodice(u)) return false;
  return true;
}

bool accento(QChar::Category c) {
  return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining || c == QChar::Mark_Enclosing;
}

// Letters with no decomposition that read as a code-page letter.
char letteraSimile(char32_t u) {
  switch (u) {
    case 0x0141: return 'L';  // Ł
    case 0x0142: return 'l';
    case 0x0110: return 'D';  // Đ
    case 0x0111: return 'd';
    case 0x0126: return 'H';  // Ħ
    case 0x0127: return 'h';
    case 0x0131: return 'i';  // dotless i
    default: return 0;
  }
}

// The letter's near form, with what it looks like.
LetteraNonTenuta formaVicina(char32_t u) {
  LetteraNonTenuta l;
  l.codice = u;
  const QChar::Category c = QChar::category(u);
  if (c == QChar::Separator_Space) {
    l.genere = GenereLettera::Spazio;
    l.inVece = " ";
  } else if (c == QChar::Separator_Line || c == QChar::Separator_Paragraph) {
    l.genere = GenereLettera::ACapo;
    l.inVece = " ";
  } else if (c == QChar::Other_Format) {
    l.genere = GenereLettera::Invisibile;
  } else if (c == QChar::Punctuation_Dash || u == 0x2212) {
    l.genere = GenereLettera::Trattino;
    l.inVece = "-";
  } else if (accento(c)) {
    l.genere = GenereLettera::Accento;
  } else if (letteraSimile(u)) {
    l.genere = GenereLettera::Lettera;
    l.inVece = std::string(1, letteraSimile(u));
  } else {
    // Decomposed, then the accents the code page lacks taken away from the
    // last: "ǘ" keeps its diaeresis ("ü"), "ắ" is "a".
    QString d = QString::fromUcs4(&u, 1).normalized(QString::NormalizationForm_KD);
    while (!d.isEmpty()) {
      const QString composta = d.normalized(QString::NormalizationForm_C);
      if (composta != QString::fromUcs4(&u, 1) && tuttoNelCodice(composta)) {
        l.genere = GenereLettera::Lettera;
        l.inVece = cp(composta);
        break;
      }
      if (!accento(d.back().category())) break;
      d.chop(1);
    }
  }
  return l;
}
}  // namespace

std::string testoPiuVicino(const QString& testo, std::vector<LetteraNonTenuta>& lettere) {
  lettere.clear();
  std::string vicino;
  int posto = 0;
  for (uint u : testo.normalized(QString::NormalizationForm_C).toUcs4()) {
    ++posto;
    // A lone half of a surrogate pair comes as the replacement sign.
    unsigned char b;
    if (cp1252DaUnicode(u, b)) {
      vicino += static_cast<char>(b);
      continue;
    }
    auto l = std::find_if(lettere.begin(), lettere.end(), [u](const LetteraNonTenuta& x) { return x.codice == u; });
    if (l == lettere.end()) l = lettere.insert(lettere.end(), formaVicina(u));
    l->posti.push_back(posto);
    vicino += l->inVece;
  }
  return vicino;
}

QString percorsoQt(const std::string& percorso) {
  return QString::fromStdString(percorsoDiSistema(percorso));
}

std::string percorsoDaQt(const QString& percorso) {
  return percorso.isEmpty() ? std::string() : percorsoDaSistema(percorso.toStdString());
}

}  // namespace piattaforma
