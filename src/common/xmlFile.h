#pragma once
// XML files: apriFileXml, the one entry through which every XML file is read,
// the element handle that readers and writers work with, and the writer of the
// form in which the program stores its XML files.
//
// Every text of a tree (names, attribute values, texts) is held in the Windows
// code page, whatever the encoding of the file it came from: files declared
// ISO-8859-1 (the program's own) keep every byte, UTF-8 and UTF-16 files are
// converted. Handles share their tree: copying a handle is cheap, and the tree
// lives as long as its last handle.
//
// Reading a list:
//   elementoXml lista = apriFileXml(percorso, "Lista");   // inside try/catch
//   for (elementoXml voce : lista.figli("voce")) {
//     std::string codice = voce.attributo("codice");
//     std::string testo = voce.testo();
//   }
// Writing one:
//   elementoXml lista = elementoXml::nuovaRadice("Lista");
//   lista.aggiungiAttributo("versione", "3");
//   lista.aggiungiFiglio("voce").aggiungiAttributo("codice", "A").aggiungiTesto("x");
//   bool scritto = scriviFileXml(percorso, lista);

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What apriFileXml throws for a file it cannot read: missing, unreadable,
// empty, not well-formed, an unknown entity, no root or another root. It
// carries nothing else; a reader that must tell a missing file from a damaged
// one looks at the file itself.
class erroreFileXml : public std::exception {
 public:
  bool esito = false;
  const char* what() const noexcept override { return "file XML non leggibile"; }
};

class vistaXml;

class elementoXml {
 public:
  class intervallo;

  // An empty handle: no name, no children, no attributes, no texts; every
  // look-up on it gives an empty handle, and additions to it do nothing.
  elementoXml() = default;

  // The root element of a new tree.
  static elementoXml nuovaRadice(const std::string& nome);

  bool vuoto() const { return !nodo_; }
  explicit operator bool() const { return static_cast<bool>(nodo_); }
  // The element as a view, for readers that walk many elements.
  vistaXml vista() const;
  std::string nome() const { return nodo_.name(); }
  bool haNome(const char* nome) const;

  // Child elements. Names compare exactly (case-sensitive).
  int numeroFigli() const;
  int numeroFigli(const char* nome) const;
  int numeroFigli(const std::string& nome) const { return numeroFigli(nome.c_str()); }
  // The i-th (from 0) child element of that name, an empty handle when there
  // is none. Asking for 0, 1, 2, ... in turn costs one step each.
  elementoXml figlio(const char* nome, int indice = 0) const;
  elementoXml figlio(const std::string& nome, int indice = 0) const {
    return figlio(nome.c_str(), indice);
  }
  // The next element after this one with that name among its parent's
  // children; an empty handle at the end.
  elementoXml successivo(const char* nome) const;
  elementoXml successivo(const std::string& nome) const { return successivo(nome.c_str()); }
  // The child elements in document order, all or those of one name:
  //   for (elementoXml e : radice.figli("voce")) ...
  intervallo figli() const;
  intervallo figli(std::string nome) const;

  // Attributes.
  bool haAttributo(const char* nome) const;
  bool haAttributo(const std::string& nome) const { return haAttributo(nome.c_str()); }
  // The value of the first attribute of that name; the empty text when it is
  // missing.
  std::string attributo(const char* nome) const;
  std::string attributo(const std::string& nome) const { return attributo(nome.c_str()); }
  // As attributo, false and valore untouched when it is missing.
  bool leggiAttributo(const char* nome, std::string& valore) const;
  bool leggiAttributo(const std::string& nome, std::string& valore) const {
    return leggiAttributo(nome.c_str(), valore);
  }
  int numeroAttributi() const;

  // Texts: the element's text pieces, entities decoded, without leading or
  // trailing white space; pieces of white space only are dropped.
  int numeroTesti() const;
  // Text i, the empty text when there is none.
  std::string testo(int indice = 0) const;
  // As testo(0), put into valore; false, with valore untouched, when the
  // element has no text.
  bool leggiTesto(std::string& valore) const;
  // figlio(nome).leggiTesto(valore), without a handle on the child.
  bool leggiTestoFiglio(const char* nome, std::string& valore) const;

  // Building. Children, attributes and texts go after those already there;
  // attributes are not checked for duplicates.
  elementoXml aggiungiFiglio(const std::string& nome);
  elementoXml& aggiungiAttributo(const std::string& nome, const std::string& valore);
  elementoXml& aggiungiTesto(const std::string& testo);
  // A copy of an element of any tree, with all it holds, as the last child.
  elementoXml aggiungiCopia(const elementoXml& elemento);

 private:
  friend elementoXml apriFileXml(const std::string&, const std::string&);
  friend std::string testoXml(const elementoXml&);
  friend std::string testoFileXml(const elementoXml&);
  friend bool scriviFileXml(const std::string&, const elementoXml&);
  friend class intervallo;

  elementoXml(std::shared_ptr<pugi::xml_document> albero, pugi::xml_node nodo)
      : albero_(std::move(albero)), nodo_(nodo) {}

  std::shared_ptr<pugi::xml_document> albero_;
  pugi::xml_node nodo_;
  // The last child found by figlio and its index among the children of its
  // name: the tree only grows at the end, so it stays right.
  mutable pugi::xml_node ultimoFiglio_;
  mutable int ultimoIndice_ = 0;
};

class elementoXml::intervallo {
 public:
  class iteratore {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = elementoXml;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = elementoXml;

    iteratore() = default;
    elementoXml operator*() const { return elementoXml(*albero_, nodo_); }
    iteratore& operator++();
    iteratore operator++(int) {
      iteratore prima = *this;
      ++*this;
      return prima;
    }
    bool operator==(const iteratore& altro) const { return nodo_ == altro.nodo_; }
    bool operator!=(const iteratore& altro) const { return nodo_ != altro.nodo_; }

   private:
    friend class intervallo;
    iteratore(const std::shared_ptr<pugi::xml_document>* albero, pugi::xml_node nodo,
              const std::string* nome)
        : albero_(albero), nodo_(nodo), nome_(nome) {}
    const std::shared_ptr<pugi::xml_document>* albero_ = nullptr;
    pugi::xml_node nodo_;
    const std::string* nome_ = nullptr;  // null: every element
  };

  iteratore begin() const;
  iteratore end() const { return iteratore(&albero_, pugi::xml_node(), nullptr); }

 private:
  friend class elementoXml;
  intervallo(std::shared_ptr<pugi::xml_document> albero, pugi::xml_node padre, bool tutti,
             std::string nome)
      : albero_(std::move(albero)), padre_(padre), tutti_(tutti), nome_(std::move(nome)) {}
  std::shared_ptr<pugi::xml_document> albero_;
  pugi::xml_node padre_;
  bool tutti_;
  std::string nome_;
};

// Two names are equal, byte for byte (the names of a tree are short: compared
// here, without a call).
inline bool stessoNomeXml(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// A view of an element of a tree that an elementoXml holds, read in place:
// no share of the tree is taken and no text is copied, so a reader can walk
// many elements at little cost. It is valid while the tree is held. Names
// compare exactly (case-sensitive); an empty view has no name, attributes,
// texts or children.
class vistaXml {
 public:
  vistaXml() = default;
  bool vuota() const { return !nodo_; }
  // The name; the empty text for an empty view.
  const char* nome() const { return nodo_.name(); }
  bool haNome(const char* nome) const { return nodo_ && stessoNomeXml(nodo_.name(), nome); }
  // The value of the first attribute of that name; null when it is missing.
  const char* attributo(const char* nome) const {
    const pugi::xml_attribute a = nodo_.attribute(nome);
    return a ? a.value() : nullptr;
  }
  // The values of several attributes at once, each as attributo gives it.
  // (A walk over the attributes costs more than these look-ups: each step of
  // it is a call into the library, while a look-up walks inside it.)
  template <size_t N>
  void attributi(const char* const (&nomi)[N], const char* (&valori)[N]) const {
    for (size_t i = 0; i < N; ++i) valori[i] = attributo(nomi[i]);
  }
  // The first text, as elementoXml::leggiTesto gives it; null when the
  // element has no text.
  const char* testo() const {
    const char* primo = nodo_.child_value();
    if (*primo) return primo;
    for (pugi::xml_node c = nodo_.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) return "";
    return nullptr;
  }
  // The first child element, of that name when one is given; and the next
  // element after this one among its parent's children, of that name when
  // one is given. Empty views at the end.
  vistaXml primoFiglio(const char* nome = nullptr) const {
    if (nome) return vistaXml(nodo_.child(nome));
    pugi::xml_node c = nodo_.first_child();
    while (c && c.type() != pugi::node_element) c = c.next_sibling();
    return vistaXml(c);
  }
  vistaXml successivo(const char* nome = nullptr) const {
    if (nome) return vistaXml(nodo_.next_sibling(nome));
    pugi::xml_node c = nodo_.next_sibling();
    while (c && c.type() != pugi::node_element) c = c.next_sibling();
    return vistaXml(c);
  }

 private:
  friend class elementoXml;
  explicit vistaXml(pugi::xml_node nodo) : nodo_(nodo) {}
  pugi::xml_node nodo_;
};

inline vistaXml elementoXml::vista() const { return vistaXml(nodo_); }

// Reads an XML file whose one top-level element is named radice (exactly),
// and returns that element. Throws erroreFileXml for any failure. The file's
// encoding is taken from a byte-order mark or its XML declaration; DTDs are
// skipped and never resolved, and any entity other than the five predefined
// ones and character references makes the file unreadable.
elementoXml apriFileXml(const std::string& percorso, const std::string& radice);

// The tree in the program's formatted form: one element per line, one tab per
// level, attributes in the order they were added, the five XML entities
// escaped, an empty element closed by "/>", an element with only one text on
// one line. Lines end in a line feed; there is no declaration line.
std::string testoXml(const elementoXml& radice);

// The bytes of the file holding the tree: the declaration line
// <?xml version="1.0" encoding="ISO-8859-1"?> and the tree as above, every
// line ending in carriage return and line feed.
std::string testoFileXml(const elementoXml& radice);

// Writes the tree (testoFileXml) to the file: into a temporary file beside it,
// then renamed into place. False when the file could not be written; the
// previous file, if any, is then left as it was. An empty handle writes
// nothing and gives false.
bool scriviFileXml(const std::string& percorso, const elementoXml& radice);

// Writes the program's formatted form straight from the data, with no tree in
// between: the same bytes as the tree built by the same calls would give.
//
//   bool scritto = scriviFileXml(percorso, [&](scrittoreXml& x) {
//     x.apri("Lista").attributo("versione", "3");
//     x.apri("voce").attributo("codice", "A").testo("x").chiudi();
//     x.chiudi();
//   });
//
// Every testo counts as a content of its element, an empty one too (as an
// empty text added to a tree does); a text stops at a NUL byte. No control
// character that XML 1.0 forbids is written: in texts and attribute values a
// vertical tab or a form feed is written as a line end, every other one is
// left out. Elements left open at the end are closed.
class scrittoreXml {
 public:
  // A writer that keeps its text in memory (testoScritto), lines ended by a
  // line feed, or by carriage return and line feed.
  explicit scrittoreXml(bool crlf = false) : crlf_(crlf) {}

  scrittoreXml& apri(std::string_view nome);
  // Only right after apri or another attributo.
  scrittoreXml& attributo(std::string_view nome, std::string_view valore);
  scrittoreXml& testo(std::string_view testo);
  // The number as intToString writes it.
  scrittoreXml& testo(int valore);
  // The number as floatToString writes it.
  scrittoreXml& testo(float valore);
  scrittoreXml& chiudi();
  // Closes every element still open.
  void chiudiTutti();

  std::string_view testoScritto() const { return std::string_view(testo_.get(), usati_); }

 private:
  friend std::string testoXml(const elementoXml&);
  friend std::string testoFileXml(const elementoXml&);
  friend bool scriviFileXml(const std::string&, const elementoXml&);
  friend bool scriviFileXml(const std::string&, const std::function<void(scrittoreXml&)>&);

  // What has been written of the innermost open element: its start tag, not
  // yet ended; one text after it, on the start tag's line; children on
  // lines of their own.
  enum class stato { nessuno, aperto, unTesto, figli };

  // Room for n more bytes after the written ones.
  char* posto(size_t n) {
    if (capacita_ - usati_ < n) cresci(n);
    return testo_.get() + usati_;
  }
  void cresci(size_t n);
  void metti(const char* s, size_t n) {
    std::memcpy(posto(n), s, n);
    usati_ += n;
  }
  void metti(std::string_view s) { metti(s.data(), s.size()); }
  void metti(char c) {
    *posto(1) = c;
    ++usati_;
  }
  void fineRiga() {
    if (crlf_)
      metti("\r\n", 2);
    else
      metti('\n');
  }
  void valore(std::string_view s);
  void primaDelContenuto();
  void forseSvuota();
  void svuota();

  std::unique_ptr<char[]> testo_;  // the bytes written are the first usati_
  size_t capacita_ = 0;
  size_t usati_ = 0;
  std::FILE* file_ = nullptr;  // when set, testo_ is emptied into it block by block
  bool ok_ = true;
  bool crlf_;
  stato stato_ = stato::nessuno;
  size_t inizioTesto_ = 0;  // stato::unTesto: where that text begins in testo_
  std::string nomi_;        // the names of the open elements, one after the other
  std::vector<size_t> inizioNomi_;
};

// Writes what scrivi writes, as a file (declaration and CRLF, as
// testoFileXml), the same safe way as the tree.
bool scriviFileXml(const std::string& percorso, const std::function<void(scrittoreXml&)>& scrivi);

// Writes bytes to a file the same way: a temporary file beside it (a hidden
// name ending in ".tmp" that no other writer uses, and that no loader lists),
// renamed into place; false, with the previous file untouched, when anything
// fails. A symbolic link is written through: the file it leads to is
// replaced and the link stays. A file this user may not write, or one with
// no write permission at all, is never replaced, whoever runs the program
// (see fileSolaLettura). A file replaced keeps its mode and owner.
bool scriviFileSostituendo(const std::string& percorso, const std::string& contenuto);
// Whether a file can be written there that way: it is not read-only, its
// temporary file can be made beside it (and is removed at once), and no
// folder stands in its place. The file itself is not touched.
bool fileScrivibile(const std::string& percorso);
// Whether the file a save would replace (a link's target) is there and
// read-only for this user: the reason a writer gives when it refuses it.
bool fileSolaLettura(const std::string& percorso);
// The message key of a write to the file that failed: for a read-only file
// `chiaveSolaLettura`, whose text says what the user can do where that file
// is saved ("FILE_SOLA_LETTURA": take the read-only mark away or save under
// another name), the writer's own key otherwise.
const char* chiaveScritturaNonRiuscita(const std::string& percorso, const char* chiave,
                                       const char* chiaveSolaLettura = "FILE_SOLA_LETTURA");
