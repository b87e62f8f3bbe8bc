#include "common/xmlFile.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/funzioniTesto.h"
#include "platform/file.h"
#include "platform/percorsi.h"
#include "platform/testo.h"

namespace {

// ---------------------------------------------------------------------------
// Nodes

inline bool isElemento(pugi::xml_node n) { return n.type() == pugi::node_element; }

inline bool isTesto(pugi::xml_node n) {
  const pugi::xml_node_type t = n.type();
  return t == pugi::node_pcdata || t == pugi::node_cdata;
}

// Only elements carry names in our trees (declarations and processing
// instructions are never parsed, texts and comments have none), so pugixml's
// own look-up by name finds elements only.
pugi::xml_node primoElemento(pugi::xml_node padre, const char* nome) {
  if (nome) return padre.child(nome);
  for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling())
    if (isElemento(c)) return c;
  return pugi::xml_node();
}

pugi::xml_node prossimoElemento(pugi::xml_node n, const char* nome) {
  if (nome) return n.next_sibling(nome);
  for (pugi::xml_node c = n.next_sibling(); c; c = c.next_sibling())
    if (isElemento(c)) return c;
  return pugi::xml_node();
}

// What the writer writes of an element's children: elements and texts.
inline bool isContenuto(pugi::xml_node n) { return isElemento(n) || isTesto(n); }

pugi::xml_node primoContenuto(pugi::xml_node padre) {
  for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling())
    if (isContenuto(c)) return c;
  return pugi::xml_node();
}

pugi::xml_node prossimoContenuto(pugi::xml_node n) {
  for (pugi::xml_node c = n.next_sibling(); c; c = c.next_sibling())
    if (isContenuto(c)) return c;
  return pugi::xml_node();
}

inline bool isSpazio(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// ---------------------------------------------------------------------------
// Encodings

enum class Codifica { singoloByte, utf8, utf16le, utf16be };

bool isUtf8Valido(const unsigned char* p, size_t n) {
  size_t i = 0;
  while (i < n) {
    if (p[i] < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    const int l = piattaforma::sequenzaUtf8(p + i, n - i, cp);
    if (l == -1) return true;  // cut by the end of the sample
    if (l == 0) return false;
    i += static_cast<size_t>(l);
  }
  return true;
}

bool haByteAlti(const char* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    if (w & 0x8080808080808080ULL) return true;
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) >= 0x80) return true;
  return false;
}

// The encoding of a file from its first bytes: a byte-order mark, the UTF-16
// form of "<", the encoding named by the XML declaration ("utf-8" and "utf8"
// only when the bytes are valid UTF-8; every other name gives single bytes),
// otherwise UTF-8 when the bytes are valid UTF-8 and single bytes when not.
Codifica indovinaCodifica(const unsigned char* p, size_t n) {
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return Codifica::utf8;
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) return Codifica::utf16le;
  if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) return Codifica::utf16be;
  if (n >= 4 && p[0] == '<' && p[1] == 0 && p[2] != 0 && p[3] == 0) return Codifica::utf16le;
  if (n >= 4 && p[0] == 0 && p[1] == '<' && p[2] == 0 && p[3] != 0) return Codifica::utf16be;

  const size_t m = std::min<size_t>(n, 200);
  const bool valido = isUtf8Valido(p, m);
  const std::string_view inizio(reinterpret_cast<const char*>(p), m);
  if (inizio.compare(0, 5, "<?xml") == 0) {
    const size_t fine = inizio.find("?>");
    const std::string_view dichiarazione = inizio.substr(0, fine);
    size_t k = dichiarazione.find("encoding");
    if (k != std::string_view::npos) {
      k += 8;
      while (k < dichiarazione.size() && isSpazio(static_cast<unsigned char>(dichiarazione[k])))
        ++k;
      if (k < dichiarazione.size() && dichiarazione[k] == '=') {
        ++k;
        while (k < dichiarazione.size() && isSpazio(static_cast<unsigned char>(dichiarazione[k])))
          ++k;
        if (k < dichiarazione.size() && (dichiarazione[k] == '"' || dichiarazione[k] == '\'')) {
          const char virgolette = dichiarazione[k++];
          const size_t chiusa = dichiarazione.find(virgolette, k);
          const std::string nome = minuscolo(std::string(dichiarazione.substr(
              k, chiusa == std::string_view::npos ? std::string_view::npos : chiusa - k)));
          if (!nome.empty()) {
            if (nome == "utf-8" || nome == "utf8")
              return valido ? Codifica::utf8 : Codifica::singoloByte;
            return Codifica::singoloByte;
          }
        }
      }
    }
  }
  return valido ? Codifica::utf8 : Codifica::singoloByte;
}

// One code point in the code page: single bytes keep their value (the file
// was read byte for byte); otherwise the Windows-1252 byte, "?" when there
// is none.
inline void aggiungiInCodice(std::string& out, char32_t cp, bool latin1) {
  unsigned char b;
  if (latin1 && cp < 0x100)
    out += static_cast<char>(cp);
  else if (piattaforma::cp1252DaUnicode(cp, b))
    out += static_cast<char>(b);
  else
    out += '?';
}

// UTF-8 text -> code page. A byte that does not begin a valid sequence is
// kept as it is (a file declared UTF-8 that holds single bytes loses nothing).
std::string utf8InCodice(const char* s, size_t n, bool latin1) {
  std::string out;
  out.reserve(n);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
  size_t i = 0;
  while (i < n) {
    if (p[i] < 0x80) {
      out += static_cast<char>(p[i++]);
      continue;
    }
    char32_t cp;
    const int l = piattaforma::sequenzaUtf8(p + i, n - i, cp);
    if (l <= 0) {
      out += static_cast<char>(p[i++]);
      continue;
    }
    aggiungiInCodice(out, cp, latin1);
    i += static_cast<size_t>(l);
  }
  return out;
}

// A buffer owned by pugixml's allocator (the document takes it over).
struct liberaBuffer {
  void operator()(char* p) const {
    if (p) pugi::get_memory_deallocation_function()(p);
  }
};
using bufferXml = std::unique_ptr<char, liberaBuffer>;

bufferXml nuovoBuffer(size_t n) {
  return bufferXml(static_cast<char*>(pugi::get_memory_allocation_function()(n ? n : 1)));
}

// UTF-16 bytes -> UTF-8, into a new buffer with one spare byte at the end.
// Broken surrogates become U+FFFD (a "?" in the code page).
bufferXml utf16InUtf8(const unsigned char* p, size_t n, bool bigEndian, size_t& lunghezza) {
  bufferXml b = nuovoBuffer(n / 2 * 3 + 1);
  if (!b) return b;
  char* q = b.get();
  size_t i = 0;
  auto unita = [&](size_t k) -> char32_t {
    return bigEndian ? static_cast<char32_t>((p[k] << 8) | p[k + 1])
                     : static_cast<char32_t>(p[k] | (p[k + 1] << 8));
  };
  if (n >= 2 && unita(0) == 0xFEFF) i = 2;
  for (; i + 1 < n; i += 2) {
    char32_t u = unita(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 < n) {
        const char32_t v = unita(i + 2);
        if (v >= 0xDC00 && v <= 0xDFFF) {
          u = 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00);
          i += 2;
        } else {
          u = 0xFFFD;
        }
      } else {
        u = 0xFFFD;
      }
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      u = 0xFFFD;
    }
    piattaforma::aggiungiUtf8(q, u);
  }
  lunghezza = static_cast<size_t>(q - b.get());
  return b;
}

// ---------------------------------------------------------------------------
// Entities

// The reference at p (p[0] is '&'): its length when it is one of the five
// predefined entities or a character reference, with the character in cp;
// 0 when it is anything else.
size_t riferimentoValido(const char* p, const char* fine, char32_t& cp) {
  static const struct {
    const char* nome;
    size_t lunghezza;
  } entita[] = {{"amp;", 4}, {"lt;", 3}, {"gt;", 3}, {"quot;", 5}, {"apos;", 5}};
  const size_t resto = static_cast<size_t>(fine - p) - 1;
  for (const auto& e : entita)
    if (resto >= e.lunghezza && std::memcmp(p + 1, e.nome, e.lunghezza) == 0) {
      cp = 0;
      return e.lunghezza + 1;
    }
  if (resto < 3 || p[1] != '#') return 0;
  const char* q = p + 2;
  const bool esadecimale = *q == 'x';
  if (esadecimale) ++q;
  char32_t valore = 0;
  const char* cifre = q;
  for (; q < fine; ++q) {
    int v;
    const char c = *q;
    if (c >= '0' && c <= '9')
      v = c - '0';
    else if (esadecimale && c >= 'a' && c <= 'f')
      v = c - 'a' + 10;
    else if (esadecimale && c >= 'A' && c <= 'F')
      v = c - 'A' + 10;
    else
      break;
    valore = valore * (esadecimale ? 16 : 10) + static_cast<char32_t>(v);
    if (valore > 0x10FFFF) return 0;
  }
  if (q == cifre || q >= fine || *q != ';') return 0;
  if (valore == 0 || (valore >= 0xD800 && valore <= 0xDFFF)) return 0;
  cp = valore;
  return static_cast<size_t>(q - p) + 1;
}

// Tells whether positions of a text lie in a comment, a CDATA section, a
// processing instruction or a DOCTYPE, where "&" stands for itself. Asked
// with growing positions, it reads the text once.
class zoneLibere {
 public:
  explicit zoneLibere(std::string_view testo) : t_(testo) {}

  bool contiene(size_t k) {
    if (k >= inizio_ && k < fine_) return true;
    while (pos_ < k) {
      const size_t j = t_.find('<', pos_);
      if (j == std::string_view::npos || j >= k) {
        pos_ = k;
        return false;
      }
      size_t fine;
      if (t_.compare(j, 4, "<!--") == 0)
        fine = chiusura(j + 4, "-->");
      else if (t_.compare(j, 9, "<![CDATA[") == 0)
        fine = chiusura(j + 9, "]]>");
      else if (t_.compare(j, 2, "<?") == 0)
        fine = chiusura(j + 2, "?>");
      else if (t_.compare(j, 2, "<!") == 0)
        fine = fineDichiarazione(j + 2);
      else {
        pos_ = j + 1;
        continue;
      }
      inizio_ = j;
      fine_ = fine;
      pos_ = fine;
      if (k < fine) return true;
    }
    return false;
  }

 private:
  size_t chiusura(size_t da, std::string_view segno) const {
    const size_t f = t_.find(segno, da);
    return f == std::string_view::npos ? t_.size() : f + segno.size();
  }
  // The end of "<!DOCTYPE ...>", internal subset and quoted texts included.
  size_t fineDichiarazione(size_t da) const {
    int profondita = 0;
    char virgolette = 0;
    for (size_t i = da; i < t_.size(); ++i) {
      const char c = t_[i];
      if (virgolette) {
        if (c == virgolette) virgolette = 0;
      } else if (c == '"' || c == '\'') {
        virgolette = c;
      } else if (c == '[') {
        ++profondita;
      } else if (c == ']') {
        if (profondita > 0) --profondita;
      } else if (c == '>' && profondita == 0) {
        return i + 1;
      }
    }
    return t_.size();
  }

  std::string_view t_;
  size_t pos_ = 0, inizio_ = 0, fine_ = 0;
};

struct esameTesto {
  bool valido = true;
  bool riferimentiAlti = false;  // character references above 0x7F
  bool commenti = false;
  bool cdata = false;
};

// What the parser leaves alone and the reader must not accept: a NUL byte and
// any "&" that is not a predefined entity or a character reference (outside
// comments, CDATA, processing instructions and DOCTYPE). Also notes what the
// tree will need after parsing.
esameTesto esamina(const char* p, size_t n) {
  esameTesto e;
  if (std::memchr(p, 0, n)) {
    e.valido = false;
    return e;
  }
  const char* fine = p + n;
  zoneLibere zone(std::string_view(p, n));
  for (const char* q = p; (q = static_cast<const char*>(std::memchr(q, '&', fine - q)));) {
    char32_t cp;
    const size_t l = riferimentoValido(q, fine, cp);
    if (l) {
      if (cp >= 0x80) e.riferimentiAlti = true;
      q += l;
    } else {
      if (!zone.contiene(static_cast<size_t>(q - p))) {
        e.valido = false;
        return e;
      }
      ++q;
    }
  }
  for (const char* q = p; (q = static_cast<const char*>(std::memchr(q, '!', fine - q))); ++q) {
    if (q == p || q[-1] != '<') continue;
    const size_t resto = static_cast<size_t>(fine - q);
    if (resto >= 3 && q[1] == '-' && q[2] == '-') e.commenti = true;
    if (resto >= 8 && std::memcmp(q + 1, "[CDATA[", 7) == 0) e.cdata = true;
    if (e.commenti && e.cdata) break;
  }
  return e;
}

// ---------------------------------------------------------------------------
// The tree after parsing

struct sistemazione {
  bool converti = false;  // texts are UTF-8 and go to the code page
  bool latin1 = false;    // ... from single bytes read as Latin-1
  bool unisci = false;    // comments were kept: join the texts around them, trim
};

void impostaTesto(pugi::xml_node n, const std::string& v) { n.set_value(v.c_str(), v.size()); }

std::string inCodice(const char* s, const sistemazione& s2) {
  return utf8InCodice(s, std::strlen(s), s2.latin1);
}

inline bool daConvertire(const char* s) {
  for (; *s; ++s)
    if (static_cast<unsigned char>(*s) >= 0x80) return true;
  return false;
}

void sistemaElemento(pugi::xml_node e, const sistemazione& s) {
  if (s.converti) {
    if (daConvertire(e.name())) e.set_name(inCodice(e.name(), s).c_str());
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute()) {
      if (daConvertire(a.name())) a.set_name(inCodice(a.name(), s).c_str());
      if (daConvertire(a.value())) {
        const std::string v = inCodice(a.value(), s);
        a.set_value(v.c_str(), v.size());
      }
    }
  }
  // Texts separated only by comments are one text (joined once per run, so
  // many comments in one text cost no more than the text).
  if (s.unisci) {
    pugi::xml_node primo;
    std::string unito;
    bool uniti = false;
    auto chiudi = [&]() {
      if (uniti) impostaTesto(primo, unito);
      primo = pugi::xml_node();
      uniti = false;
    };
    for (pugi::xml_node c = e.first_child(); c;) {
      const pugi::xml_node prossimo = c.next_sibling();
      if (c.type() == pugi::node_pcdata) {
        if (primo) {
          unito += c.value();
          uniti = true;
          e.remove_child(c);
        } else {
          primo = c;
          unito = c.value();
        }
      } else if (c.type() != pugi::node_comment) {
        chiudi();
      }
      c = prossimo;
    }
    chiudi();
  }
  for (pugi::xml_node c = e.first_child(); c;) {
    const pugi::xml_node prossimo = c.next_sibling();
    if (isTesto(c) && (s.unisci || c.type() == pugi::node_cdata)) {
      const char* v = c.value();
      size_t n = std::strlen(v);
      size_t a = 0;
      while (a < n && isSpazio(static_cast<unsigned char>(v[a]))) ++a;
      while (n > a && isSpazio(static_cast<unsigned char>(v[n - 1]))) --n;
      if (a == n) {
        e.remove_child(c);
        c = prossimo;
        continue;
      }
      if (a != 0 || v[n] != 0) impostaTesto(c, std::string(v + a, n - a));
    }
    if (s.converti && isTesto(c) && daConvertire(c.value()))
      impostaTesto(c, inCodice(c.value(), s));
    c = prossimo;
  }
}

// Visits every element of the tree without recursion (a deep file must not
// exhaust the stack).
void sistemaAlbero(pugi::xml_node radice, const sistemazione& s) {
  pugi::xml_node n = radice;
  while (n) {
    sistemaElemento(n, s);
    pugi::xml_node figlio = primoElemento(n, nullptr);
    if (figlio) {
      n = figlio;
      continue;
    }
    while (n && n != radice) {
      pugi::xml_node fratello = prossimoElemento(n, nullptr);
      if (fratello) {
        n = fratello;
        break;
      }
      n = n.parent();
    }
    if (n == radice) break;
  }
}

bool haTestoVero(const char* v) {
  for (; *v; ++v)
    if (!isSpazio(static_cast<unsigned char>(*v))) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Writing

// Bytes of texts and attribute values that are not written as they are, with
// what is written in their place; a NUL ends the value and a line feed
// becomes the line end. XML 1.0 forbids the other control characters but
// tab and carriage return, even as references: a text read from a file
// written by hand may hold them all the same. A vertical tab or a form feed
// is a line break where it comes from (a word processor, a slide): it becomes
// the line end, as a multi-line box of the program shows it; every other one
// is invisible (a box shows it as nothing, or as a blank) and is left out, as
// the program's own question leaves it out of a text typed into a field.
struct tabellaSpeciali {
  bool speciale[256];
  std::string_view sostituto[256];
};
constexpr tabellaSpeciali creaTabellaSpeciali() {
  tabellaSpeciali t{};
  const struct {
    char c;
    std::string_view testo;
  } voci[] = {{'&', "&amp;"}, {'<', "&lt;"},    {'>', "&gt;"},
              {'"', "&quot;"}, {'\'', "&apos;"},
              // A carriage return written as it is would come back as a line feed.
              {'\r', "&#13;"}};
  for (const auto& v : voci) {
    t.speciale[static_cast<unsigned char>(v.c)] = true;
    t.sostituto[static_cast<unsigned char>(v.c)] = v.testo;
  }
  for (int c = 0; c < 0x20; ++c)
    if (c != '\t' && c != '\r') t.speciale[c] = true;
  return t;
}
constexpr tabellaSpeciali kSpeciali = creaTabellaSpeciali();

// Drives the writer through the tree: elements with their attributes, and
// their texts and child elements in document order.
void scriviAlbero(scrittoreXml& x, pugi::xml_node radice) {
  pugi::xml_node n = radice;
  for (;;) {
    if (isTesto(n)) {
      x.testo(n.value());
    } else {
      x.apri(n.name());
      for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        x.attributo(a.name(), a.value());
      const pugi::xml_node primo = primoContenuto(n);
      if (primo) {
        n = primo;
        continue;
      }
      x.chiudi();
    }
    // Next: the following sibling, or the end tags of the finished parents.
    for (;;) {
      if (n == radice) return;
      const pugi::xml_node fratello = prossimoContenuto(n);
      if (fratello) {
        n = fratello;
        break;
      }
      n = n.parent();
      x.chiudi();
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// elementoXml

elementoXml elementoXml::nuovaRadice(const std::string& nome) {
  auto albero = std::make_shared<pugi::xml_document>();
  pugi::xml_node radice = albero->append_child(pugi::node_element);
  radice.set_name(nome.c_str());
  return elementoXml(std::move(albero), radice);
}

bool elementoXml::haNome(const char* nome) const {
  return nodo_ && std::strcmp(nodo_.name(), nome) == 0;
}

int elementoXml::numeroFigli() const {
  int n = 0;
  for (pugi::xml_node c = nodo_.first_child(); c; c = c.next_sibling())
    if (isElemento(c)) ++n;
  return n;
}

int elementoXml::numeroFigli(const char* nome) const {
  int n = 0;
  for (pugi::xml_node c = nodo_.child(nome); c; c = c.next_sibling(nome)) ++n;
  return n;
}

elementoXml elementoXml::figlio(const char* nome, int indice) const {
  if (!nodo_ || indice < 0) return elementoXml();
  pugi::xml_node n;
  int k;
  if (ultimoFiglio_ && ultimoIndice_ <= indice && std::strcmp(ultimoFiglio_.name(), nome) == 0) {
    n = ultimoFiglio_;
    k = ultimoIndice_;
  } else {
    n = primoElemento(nodo_, nome);
    k = 0;
  }
  while (n && k < indice) {
    n = prossimoElemento(n, nome);
    ++k;
  }
  if (!n) return elementoXml();
  ultimoFiglio_ = n;
  ultimoIndice_ = k;
  return elementoXml(albero_, n);
}

elementoXml elementoXml::successivo(const char* nome) const {
  if (!nodo_) return elementoXml();
  const pugi::xml_node n = prossimoElemento(nodo_, nome);
  return n ? elementoXml(albero_, n) : elementoXml();
}

elementoXml::intervallo elementoXml::figli() const {
  return intervallo(albero_, nodo_, true, std::string());
}

elementoXml::intervallo elementoXml::figli(std::string nome) const {
  return intervallo(albero_, nodo_, false, std::move(nome));
}

bool elementoXml::haAttributo(const char* nome) const {
  return static_cast<bool>(nodo_.attribute(nome));
}

std::string elementoXml::attributo(const char* nome) const { return nodo_.attribute(nome).value(); }

bool elementoXml::leggiAttributo(const char* nome, std::string& valore) const {
  const pugi::xml_attribute a = nodo_.attribute(nome);
  if (!a) return false;
  valore = a.value();
  return true;
}

int elementoXml::numeroAttributi() const {
  int n = 0;
  for (pugi::xml_attribute a = nodo_.first_attribute(); a; a = a.next_attribute()) ++n;
  return n;
}

int elementoXml::numeroTesti() const {
  int n = 0;
  for (pugi::xml_node c = nodo_.first_child(); c; c = c.next_sibling())
    if (isTesto(c)) ++n;
  return n;
}

std::string elementoXml::testo(int indice) const {
  if (indice == 0) return nodo_.child_value();  // the first text piece
  if (indice < 0) return std::string();
  for (pugi::xml_node c = nodo_.first_child(); c; c = c.next_sibling())
    if (isTesto(c) && indice-- == 0) return c.value();
  return std::string();
}

bool elementoXml::leggiTesto(std::string& valore) const {
  const char* primo = nodo_.child_value();
  if (*primo) {
    valore.assign(primo);
    return true;
  }
  for (pugi::xml_node c = nodo_.first_child(); c; c = c.next_sibling())
    if (isTesto(c)) {
      valore.clear();
      return true;
    }
  return false;
}

bool elementoXml::leggiTestoFiglio(const char* nome, std::string& valore) const {
  if (!nodo_) return false;
  elementoXml figlio;
  figlio.nodo_ = primoElemento(nodo_, nome);
  return figlio.leggiTesto(valore);
}

elementoXml elementoXml::aggiungiFiglio(const std::string& nome) {
  if (!nodo_) return elementoXml();
  pugi::xml_node n = nodo_.append_child(pugi::node_element);
  n.set_name(nome.c_str());
  return elementoXml(albero_, n);
}

elementoXml& elementoXml::aggiungiAttributo(const std::string& nome, const std::string& valore) {
  if (nodo_) nodo_.append_attribute(nome.c_str()).set_value(valore.c_str(), valore.size());
  return *this;
}

elementoXml elementoXml::aggiungiCopia(const elementoXml& elemento) {
  if (!nodo_ || !elemento.nodo_) return elementoXml();
  return elementoXml(albero_, nodo_.append_copy(elemento.nodo_));
}

elementoXml& elementoXml::aggiungiTesto(const std::string& testo) {
  if (nodo_) nodo_.append_child(pugi::node_pcdata).set_value(testo.c_str(), testo.size());
  return *this;
}

elementoXml::intervallo::iteratore elementoXml::intervallo::begin() const {
  const std::string* nome = tutti_ ? nullptr : &nome_;
  return iteratore(&albero_, primoElemento(padre_, nome ? nome->c_str() : nullptr), nome);
}

elementoXml::intervallo::iteratore& elementoXml::intervallo::iteratore::operator++() {
  nodo_ = prossimoElemento(nodo_, nome_ ? nome_->c_str() : nullptr);
  return *this;
}

// ---------------------------------------------------------------------------
// Reading

elementoXml apriFileXml(const std::string& percorso, const std::string& radice) {
  // Only regular files: a folder, a device or a pipe is no XML file.
  if (!piattaforma::isFile(percorso)) throw erroreFileXml();
  std::FILE* f = std::fopen(piattaforma::percorsoDiSistema(percorso).c_str(), "rb");
  if (!f) throw erroreFileXml();
  bufferXml buffer;
  size_t lunghezza = 0;
  bool letto = false;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long dimensione = std::ftell(f);
    if (dimensione >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
      lunghezza = static_cast<size_t>(dimensione);
      // One spare byte: pugixml puts its terminator on the last byte it gets.
      buffer = nuovoBuffer(lunghezza + 1);
      letto = buffer && std::fread(buffer.get(), 1, lunghezza, f) == lunghezza;
    }
  }
  std::fclose(f);
  if (!letto) throw erroreFileXml();

  const Codifica codifica =
      indovinaCodifica(reinterpret_cast<const unsigned char*>(buffer.get()), lunghezza);
  if (codifica == Codifica::utf16le || codifica == Codifica::utf16be) {
    size_t n = 0;
    bufferXml convertito = utf16InUtf8(reinterpret_cast<const unsigned char*>(buffer.get()),
                                       lunghezza, codifica == Codifica::utf16be, n);
    if (!convertito) throw erroreFileXml();
    buffer = std::move(convertito);
    lunghezza = n;
  }

  const esameTesto esame = esamina(buffer.get(), lunghezza);
  if (!esame.valido) throw erroreFileXml();
  buffer.get()[lunghezza] = 0;

  sistemazione s;
  pugi::xml_encoding codificaPugi = pugi::encoding_utf8;  // bytes taken as they are
  if (codifica == Codifica::singoloByte) {
    // Character references above 0x7F come out of the parser in UTF-8: read
    // the bytes as Latin-1 and bring everything back to the code page.
    if (esame.riferimentiAlti) {
      codificaPugi = pugi::encoding_latin1;
      s.converti = true;
      s.latin1 = true;
    }
  } else {
    s.converti = haByteAlti(buffer.get(), lunghezza);
  }
  s.unisci = esame.commenti;

  unsigned opzioni =
      pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_fragment;
  // With comments the texts around them are joined, then trimmed.
  opzioni |= s.unisci ? (pugi::parse_comments | pugi::parse_ws_pcdata) : pugi::parse_trim_pcdata;

  auto albero = std::make_shared<pugi::xml_document>();
  const pugi::xml_parse_result esito =
      albero->load_buffer_inplace_own(buffer.release(), lunghezza + 1, opzioni, codificaPugi);
  if (esito.status != pugi::status_ok) throw erroreFileXml();

  // Exactly one top-level element, of the expected name, and no text beside it.
  pugi::xml_node elemento;
  for (pugi::xml_node c = albero->first_child(); c; c = c.next_sibling()) {
    if (isElemento(c)) {
      if (elemento) throw erroreFileXml();
      elemento = c;
    } else if (c.type() == pugi::node_cdata ||
               (c.type() == pugi::node_pcdata && haTestoVero(c.value()))) {
      throw erroreFileXml();
    }
  }
  if (!elemento || radice != elemento.name()) throw erroreFileXml();

  if (s.converti || s.unisci || esame.cdata) sistemaAlbero(elemento, s);
  return elementoXml(std::move(albero), elemento);
}

// ---------------------------------------------------------------------------
// Writing

namespace {

// Writes a file through a temporary file beside it, renamed into place when
// everything was written (see piattaforma::sostituisciScrivendo): another
// writer's temporary file is never touched, a link is written through, a
// file this user may not write is not replaced, and a file replaced keeps its
// mode and owner.
template <typename Scrittura>
bool scriviSostituendo(const std::string& percorso, Scrittura scrivi) {
  return piattaforma::sostituisciScrivendo(percorso, [&scrivi](std::FILE* f) { return scrivi(f); });
}

}  // namespace

// ---------------------------------------------------------------------------
// scrittoreXml

// The file is written in blocks of about this size.
constexpr size_t kBlocco = 1 << 16;

void scrittoreXml::cresci(size_t n) {
  const size_t capacita = std::max(capacita_ * 2, usati_ + n + 4096);
  std::unique_ptr<char[]> nuovo(new char[capacita]);
  if (usati_) std::memcpy(nuovo.get(), testo_.get(), usati_);
  testo_ = std::move(nuovo);
  capacita_ = capacita;
}

void scrittoreXml::valore(std::string_view v) {
  const char* s = v.data();
  const char* const fine = s + v.size();
  // At most six bytes for each byte of the value.
  char* o = posto(6 * v.size());
  for (;;) {
    const char* inizio = s;
    while (s != fine && !kSpeciali.speciale[static_cast<unsigned char>(*s)]) ++s;
    // An empty value may have no bytes at all (a null pointer), which memcpy
    // must not be given.
    if (s != inizio) std::memcpy(o, inizio, static_cast<size_t>(s - inizio));
    o += s - inizio;
    if (s == fine || *s == 0) break;
    std::string_view sostituto = kSpeciali.sostituto[static_cast<unsigned char>(*s)];
    if (*s == '\n' || *s == '\v' || *s == '\f') sostituto = crlf_ ? "\r\n" : "\n";
    // A character left out has no bytes at all.
    if (!sostituto.empty()) std::memcpy(o, sostituto.data(), sostituto.size());
    o += sostituto.size();
    ++s;
  }
  usati_ = static_cast<size_t>(o - testo_.get());
}

// Before a content of the innermost element that is not its only text: the
// start tag ends its line, and a text already written on it moves to a line
// of its own.
void scrittoreXml::primaDelContenuto() {
  const size_t livello = inizioNomi_.size();
  if (stato_ == stato::aperto) {
    metti('>');
    fineRiga();
  } else if (stato_ == stato::unTesto) {
    const size_t fine = crlf_ ? 2 : 1;
    const size_t spostamento = fine + livello;
    posto(spostamento);
    char* p = testo_.get() + inizioTesto_;
    std::memmove(p + spostamento, p, usati_ - inizioTesto_);
    std::memcpy(p, "\r\n" + 2 - fine, fine);
    std::memset(p + fine, '\t', livello);
    usati_ += spostamento;
    fineRiga();
  }
  stato_ = stato::figli;
}

scrittoreXml& scrittoreXml::apri(std::string_view nome) {
  if (!inizioNomi_.empty()) primaDelContenuto();
  const size_t livello = inizioNomi_.size();
  char* p = posto(livello + 1 + nome.size());
  std::memset(p, '\t', livello);
  p[livello] = '<';
  std::memcpy(p + livello + 1, nome.data(), nome.size());
  usati_ += livello + 1 + nome.size();
  inizioNomi_.push_back(nomi_.size());
  nomi_.append(nome.data(), nome.size());
  stato_ = stato::aperto;
  return *this;
}

scrittoreXml& scrittoreXml::attributo(std::string_view nome, std::string_view v) {
  if (stato_ != stato::aperto) return *this;
  char* p = posto(nome.size() + 3);
  *p = ' ';
  std::memcpy(p + 1, nome.data(), nome.size());
  std::memcpy(p + 1 + nome.size(), "=\"", 2);
  usati_ += nome.size() + 3;
  valore(v);
  metti('"');
  return *this;
}

scrittoreXml& scrittoreXml::testo(std::string_view t) {
  if (inizioNomi_.empty()) return *this;
  if (stato_ == stato::aperto) {
    metti('>');
    inizioTesto_ = usati_;
    valore(t);
    stato_ = stato::unTesto;
    return *this;
  }
  primaDelContenuto();
  const size_t livello = inizioNomi_.size();
  std::memset(posto(livello), '\t', livello);
  usati_ += livello;
  valore(t);
  fineRiga();
  forseSvuota();
  return *this;
}

scrittoreXml& scrittoreXml::testo(int v) {
  char cifre[16];
  const auto r = std::to_chars(cifre, cifre + sizeof cifre, v);
  return testo(std::string_view(cifre, static_cast<size_t>(r.ptr - cifre)));
}

// Most measures are whole or end in halves or quarters: such a number with at
// most six significant digits is written here exactly, as the general form of
// six digits writes it; every other one by floatToString.
scrittoreXml& scrittoreXml::testo(float v) {
  const double d = v;
  const double sedicesimi = std::fabs(d) * 16;  // exact: a power of two
  if (d != 0 && sedicesimi < 16e6 && sedicesimi == std::floor(sedicesimi)) {
    const auto n = static_cast<std::uint32_t>(sedicesimi);
    const std::uint32_t intero = n >> 4;
    std::uint32_t decimali = (n & 15) * 625;  // in ten-thousandths
    int cifreDecimali = decimali ? 4 : 0;
    while (cifreDecimali && decimali % 10 == 0) {
      decimali /= 10;
      --cifreDecimali;
    }
    char cifre[24];
    char* p = cifre;
    if (d < 0) *p++ = '-';
    char* const inizioIntero = p;
    p = std::to_chars(p, cifre + sizeof cifre, intero).ptr;
    const long cifreIntere = intero ? p - inizioIntero : 0;
    if (cifreIntere + cifreDecimali <= 6) {
      if (cifreDecimali) {
        *p++ = '.';
        for (int i = cifreDecimali - 1; i >= 0; --i, decimali /= 10)
          p[i] = static_cast<char>('0' + decimali % 10);
        p += cifreDecimali;
      }
      return testo(std::string_view(cifre, static_cast<size_t>(p - cifre)));
    }
  }
  return testo(floatToString(v));
}

scrittoreXml& scrittoreXml::chiudi() {
  if (inizioNomi_.empty()) return *this;
  const size_t inizio = inizioNomi_.back();
  inizioNomi_.pop_back();
  const std::string_view nome(nomi_.data() + inizio, nomi_.size() - inizio);
  if (stato_ == stato::aperto) {
    metti("/>", 2);
  } else {
    const size_t livello = stato_ == stato::figli ? inizioNomi_.size() : 0;
    char* p = posto(livello + 3 + nome.size());
    std::memset(p, '\t', livello);
    std::memcpy(p + livello, "</", 2);
    std::memcpy(p + livello + 2, nome.data(), nome.size());
    p[livello + 2 + nome.size()] = '>';
    usati_ += livello + 3 + nome.size();
  }
  fineRiga();
  nomi_.resize(inizio);
  stato_ = inizioNomi_.empty() ? stato::nessuno : stato::figli;
  forseSvuota();
  return *this;
}

void scrittoreXml::chiudiTutti() {
  while (!inizioNomi_.empty()) chiudi();
}

// A text written on its start tag's line may still move: the text goes to
// the file only when nothing written can change any more.
void scrittoreXml::forseSvuota() {
  if (file_ && usati_ >= kBlocco && stato_ != stato::unTesto) svuota();
}

void scrittoreXml::svuota() {
  if (!file_ || usati_ == 0) return;
  if (ok_ && std::fwrite(testo_.get(), 1, usati_, file_) != usati_) ok_ = false;
  usati_ = 0;
}

// ---------------------------------------------------------------------------
// Writing the program's form

namespace {

constexpr std::string_view kDichiarazione = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

}  // namespace

std::string testoXml(const elementoXml& radice) {
  scrittoreXml x;
  x.cresci(kBlocco);
  if (radice.nodo_) scriviAlbero(x, radice.nodo_);
  return std::string(x.testoScritto());
}

std::string testoFileXml(const elementoXml& radice) {
  scrittoreXml x(true);
  x.cresci(kBlocco);
  x.metti(kDichiarazione);
  if (radice.nodo_) scriviAlbero(x, radice.nodo_);
  return std::string(x.testoScritto());
}

bool scriviFileXml(const std::string& percorso, const std::function<void(scrittoreXml&)>& scrivi) {
  return scriviSostituendo(percorso, [&scrivi](std::FILE* f) {
    scrittoreXml x(true);
    x.file_ = f;
    x.cresci(kBlocco);
    x.metti(kDichiarazione);
    scrivi(x);
    x.chiudiTutti();
    x.svuota();
    return x.ok_;
  });
}

bool scriviFileXml(const std::string& percorso, const elementoXml& radice) {
  if (radice.vuoto()) return false;
  const pugi::xml_node nodo = radice.nodo_;
  return scriviFileXml(percorso, [nodo](scrittoreXml& x) { scriviAlbero(x, nodo); });
}

bool fileScrivibile(const std::string& percorso) { return piattaforma::provaScrittura(percorso); }

bool fileSolaLettura(const std::string& percorso) {
  std::string destinazione;
  int errore = 0;
  return !piattaforma::destinazioneDiScrittura(percorso, destinazione, &errore) && errore == EACCES;
}

const char* chiaveScritturaNonRiuscita(const std::string& percorso, const char* chiave,
                                       const char* chiaveSolaLettura) {
  return fileSolaLettura(percorso) ? chiaveSolaLettura : chiave;
}

bool scriviFileSostituendo(const std::string& percorso, const std::string& contenuto) {
  return scriviSostituendo(percorso, [&contenuto](std::FILE* f) {
    return std::fwrite(contenuto.data(), 1, contenuto.size(), f) == contenuto.size();
  });
}
