/*
 * Turns a file that could not be opened, or a program that could not be started, into a warning on
 * the model's message queue under the attention caption. With no model nothing is queued, but the
 * program is still started.
 */
#include "app/aperturaFile.h"

#include <cctype>

#include "addon/classTotale.h"
#include "platform/file.h"
#include "platform/processi.h"

namespace {

// The warning that no program opened a file of that path, by its extension.
const char* chiaveNessunProgramma(const std::string& percorso) {
  // The last dot, slash or backslash decides the extension: only text after a dot that follows the
  // last separator counts. So "a.d/file" has no extension, and "X.JPEG" gives "jpeg" and the image
  // warning.
  const std::size_t punto = percorso.find_last_of("./\\");
  std::string estensione = punto != std::string::npos && percorso[punto] == '.' ? percorso.substr(punto + 1) : "";
  for (char& c : estensione) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (estensione == "pdf") return "APERTURA_PDF_NON_RIUSCITA";
  if (estensione == "jpg" || estensione == "jpeg") return "APERTURA_IMMAGINE_NON_RIUSCITA";
  if (estensione == "doc") return "APERTURA_DOC_NON_RIUSCITA";
  if (estensione == "txt") return "APERTURA_TESTO_NON_RIUSCITA";
  return "APERTURA_FILE_NON_RIUSCITA";
}

}  // namespace

void segnalaAperturaNonRiuscita(classTotale* totale, const std::string& percorso, const std::string& nome) {
  if (!totale) return;
  const char* chiave = piattaforma::isFile(percorso) ? chiaveNessunProgramma(percorso) : "APERTURA_FILE_INESISTENTE";
  totale->accoda(totale->traduci(chiave) + "\n" + (nome.empty() ? percorso : nome), "CF_ATTENZIONE", 1);
}

bool avviaProgrammaSegnalando(classTotale* totale, const std::string& eseguibile,
                              const std::vector<std::string>& argomenti) {
  if (piattaforma::avviaProgramma(eseguibile, argomenti)) return true;
  if (totale) totale->accoda(totale->traduci("AVVIO_PROGRAMMA_NON_RIUSCITO") + "\n" + eseguibile, "CF_ATTENZIONE", 1);
  return false;
}
