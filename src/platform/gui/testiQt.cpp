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

namespace {
// A control character that no XML file may hold, though the code page has it.
bool controlloVietato(char32_t u) { return u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r'; }

// The letter's byte, when the files can hold it.
bool nelCodice(char32_t u, unsigned char& b) { return !controlloVietato(u) && cp1252DaUnicode(u, b); }

bool nelCodice(char32_t u) {
  unsigned char b;
  return nelCodice(u, b);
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

// Signs with no decomposition into the code page that mean what a sign of
// the code page means; pasted from word processors and typeset pages.
const char* segnoSimile(char32_t u) {
  switch (u) {
    case 0x03BC: return "\xB5";  // Greek mu: the micro sign
    case 0x2044:                 // fraction slash ("1⁄2")
    case 0x2215: return "/";     // division slash
    case 0x2032: return "'";     // prime (feet, minutes)
    case 0x2033: return "\"";    // double prime (inches, seconds)
    case 0x02BC:                 // modifier letter apostrophe ("lʼacqua")
    case 0x02BB: return "'";     // modifier letter turned comma
    case 0x2236: return ":";     // ratio
    case 0x2219:                 // bullet operator
    case 0x22C5: return "\xB7";  // dot operator ("W/(m²⋅K)"): the middle dot
    case 0x2715:                 // multiplication x
    case 0x2A2F: return "\xD7";  // vector product: the multiplication sign
    default: return nullptr;
  }
}

// The letter's near form, with what it looks like.
LetteraNonTenuta formaVicina(char32_t u) {
  LetteraNonTenuta l;
  l.codice = u;
  const QChar::Category c = QChar::category(u);
  if (c == QChar::Separator_Space) {
    l.genere = GenereLettera::Spazio;
    // A space that does not break the line stays one.
    l.inVece = u == 0x202F || u == 0x2007 ? "\xA0" : " ";
  } else if (controlloVietato(u)) {
    l.genere = GenereLettera::Controllo;
  } else if (const char* segno = segnoSimile(u)) {
    l.genere = GenereLettera::Lettera;
    l.inVece = segno;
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

bool cpSenzaPerdite(const QString& testo, std::string& risultato) {
  // Through UTF-32, which gives a lone half of a surrogate pair as U+FFFD:
  // Qt's UTF-8 gives it as "?", a sign the code page holds.
  std::string r;
  for (uint u : testo.normalized(QString::NormalizationForm_C).toUcs4()) {
    unsigned char b;
    if (!nelCodice(u, b)) return false;
    r += static_cast<char>(b);
  }
  risultato = std::move(r);
  return true;
}

namespace {
// A letter the user sees that the nearest text leaves out.
bool persa(const LetteraNonTenuta& l) {
  return l.inVece.empty() && l.genere != GenereLettera::Invisibile && l.genere != GenereLettera::Controllo;
}

// A letter of the text, as the nearest text gives it.
struct Pezzo {
  std::string testo;
  bool perso = false;  // a letter the user sees, left out
  bool via = false;    // a blank left astray by a letter left out
  bool vuoto() const { return via || testo.empty(); }
  bool bianco() const { return !via && (testo == " " || testo == "\t" || testo == "\xA0"); }
};

// Around each letter left out, the blanks it would leave astray: those
// between it and the text's end, or, between two words, those after it.
void togliBianchiRimasti(std::vector<Pezzo>& pezzi) {
  const size_t n = pezzi.size();
  for (size_t k = 0; k < n; ++k) {
    if (!pezzi[k].perso) continue;
    bool biancoPrima = false, biancoDopo = false;
    size_t p = k;
    while (p > 0 && (pezzi[p - 1].vuoto() || pezzi[p - 1].bianco())) biancoPrima |= pezzi[--p].bianco();
    size_t q = k + 1;
    while (q < n && (pezzi[q].vuoto() || pezzi[q].bianco())) biancoDopo |= pezzi[q++].bianco();
    const bool testoPrima = p > 0, testoDopo = q < n;
    size_t da = k + 1, a = q;  // the blanks after it
    if (testoPrima && !testoDopo) {
      da = p;  // the blanks before it, at the text's end
      a = k;
    } else if (testoPrima && !(biancoPrima && biancoDopo)) {
      continue;
    }
    for (size_t i = da; i < a; ++i)
      if (pezzi[i].bianco()) pezzi[i].via = true;
  }
}
}  // namespace

std::string testoPiuVicino(const QString& testo, std::vector<LetteraNonTenuta>& lettere) {
  lettere.clear();
  std::vector<Pezzo> pezzi;
  int posto = 0;
  for (uint u : testo.normalized(QString::NormalizationForm_C).toUcs4()) {
    ++posto;
    // A lone half of a surrogate pair comes as the replacement sign.
    unsigned char b;
    if (nelCodice(u, b)) {
      pezzi.push_back({std::string(1, static_cast<char>(b))});
      continue;
    }
    auto l = std::find_if(lettere.begin(), lettere.end(), [u](const LetteraNonTenuta& x) { return x.codice == u; });
    if (l == lettere.end()) l = lettere.insert(lettere.end(), formaVicina(u));
    l->posti.push_back(posto);
    pezzi.push_back({l->inVece, persa(*l)});
  }
  togliBianchiRimasti(pezzi);
  std::string vicino;
  for (const Pezzo& p : pezzi)
    if (!p.via) vicino += p.testo;
  return vicino;
}

bool perdeLettereVisibili(const std::vector<LetteraNonTenuta>& lettere) {
  return std::any_of(lettere.begin(), lettere.end(), persa);
}

QString percorsoQt(const std::string& percorso) {
  return QString::fromStdString(percorsoDiSistema(percorso));
}

std::string percorsoDaQt(const QString& percorso) {
  return percorso.isEmpty() ? std::string() : percorsoDaSistema(percorso.toStdString());
}

}  // namespace piattaforma
