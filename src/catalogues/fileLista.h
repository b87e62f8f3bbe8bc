#pragma once
// The common form of the master-data list files: root "Lista" whose first
// attribute "versione" is the format version of the family that wrote it,
// then one element per item. Every family (accessories, glass, shutters,
// nodes, fixture types) writes and reads its lists through these steps.
#include <string>
#include <vector>

#include "common/xmlFile.h"

class classTotale;

// Name of the root element of every list file.
inline const std::string radiceLista = "Lista";

enum class famigliaLista { accessori, vetri, oscuranti, nodi, infissi };

// What a family's lists have in common.
struct descrizioneFamiglia {
  const char* versione;           // current format version
  const char* elementoVoce;       // item element name
  const char* chiaveDanneggiato;  // message key of an unreadable list file
};
const descrizioneFamiglia& descrizione(famigliaLista famiglia);

// The version a family's writers write: the model's version text of the
// family, or the family's current version while the model has none.
std::string versioneFamiglia(const classTotale* totale, famigliaLista famiglia);

// A new root "Lista" with "versione" as its first attribute.
elementoXml nuovaRadiceLista(const std::string& versione);

// Writes a list file: through a temporary file beside it and a rename, so
// the old file survives a failed write. A failure is queued (kind 0, caption
// "CF_ERR", the translation of "ANAGR_FILE_LISTA_NON_SCRITTO" and the path)
// and gives false; the caller then keeps its data marked unsaved.
bool scriviFileLista(classTotale* totale, const std::string& percorso, const elementoXml& radice);

// The empty list file of a family: the declaration line and the root with
// "versione" alone.
bool creaListaVuota(classTotale* totale, famigliaLista famiglia, const std::string& percorso);

// Opens a list file (root "Lista"). When it cannot be read (missing,
// damaged, another root), queues one error naming it (kind 0, caption
// traduci(chiaveTitolo), text traduci(chiaveErrore), a line break and the
// path) and gives false.
bool apriFileLista(classTotale* totale, const std::string& percorso, const std::string& chiaveErrore,
                   elementoXml& radice, const std::string& chiaveTitolo = "CF_ERR");
bool apriFileLista(classTotale* totale, famigliaLista famiglia, const std::string& percorso,
                   elementoXml& radice);

// The file's "versione", or predefinita when it has none.
std::string versioneFileLista(const elementoXml& radice, const std::string& predefinita);
// The version is earlier than the threshold ("1.10" is later than "1.9"; a
// version of another number of parts counts as earlier).
bool versionePrecedente(const std::string& versione, const std::string& soglia);

// A field held as a child element: the text of the first child of that name,
// when there is one with a text; otherwise false and valore untouched.
bool leggiFiglioTesto(const elementoXml& voce, const char* nome, std::string& valore);
// The same for a decimal number (its longest leading number, 0 without one)
// and for a whole number (stringToInt).
bool leggiFiglioDecimale(const elementoXml& voce, const char* nome, float& valore);
bool leggiFiglioIntero(const elementoXml& voce, const char* nome, int& valore);
// Writes a field as a child element holding the text; an empty text gives an
// empty element.
void aggiungiFiglioTesto(elementoXml& voce, const char* nome, const std::string& testo);

// A list name can become part of a file name: none of the characters
// Windows refuses in file names (\ / : * ? " < > | and control characters)
// and no "..".
bool nomeListaValido(const std::string& nome);
// A file of a list folder that a load leaves unread, does not apply or will
// never write, named to the user (caption "CF_ATTENZIONE", kind 1): the
// translated key, a line break and the path.
void accodaFileNonLetto(classTotale* totale, const char* chiave, const std::string& percorso);
// The message queued for a list name that cannot become a file name.
void accodaNomeListaNonValido(classTotale* totale);
// The warning a list writer gives for the items it names: the translated key,
// ":" and the names one per line, separated by ","; nothing without names.
void accodaElencoNomi(classTotale* totale, const char* chiave, const std::vector<std::string>& nomi);
// The own file of a list in its folder, the name its writer gives it:
// prefisso + the list name + estensione, with no name for the list called
// standard (when one is given). Empty for a name that cannot become a file
// name.
std::string nomeFileProprio(const std::string& prefisso, const std::string& lista, const std::string& estensione,
                            const std::string& standard = std::string());
// cartella / prefisso + nomeLista + estensione, when the name is valid;
// otherwise the invalid-name message is queued and the result is false.
bool percorsoFileLista(classTotale* totale, const std::string& cartella, const std::string& prefisso,
                       const std::string& nomeLista, const std::string& estensione,
                       std::string& percorso);
// The other way: the list name a list file's name carries between the
// prefix and the extension (each cut only where it stands).
std::string nomeListaDelFile(const std::string& percorso, const std::string& prefisso,
                             const std::string& estensione);
