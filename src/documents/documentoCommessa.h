#pragma once
// The steps every document of the job order shares: the writing state as
// references for the shared PDF steps, the set-up with its first page, and the
// close, save and release.
#include <string>

#include "documents/strumentiPdf.h"

class classCommessa;

namespace pdf {

Stato statoDi(classCommessa& commessa);

// Queues "DE_IMP_PDF" and gives false for a job order without a path, and
// the refusal of classCommessa::baseFileAccanto for files beside it that
// cannot be named; otherwise creates the document (queuing "CF_IM_GEN_OGG"
// + " HPDF." when it cannot be), sets the writing state up for A4 with both margins, the font
// size and leading 6, opens page 1 through a line break and sets the font.
// Without a document, its font or page 1 it queues "DE_IMP_PDF", releases
// what there is and gives false.
bool iniziaDocumento(classCommessa& commessa, float margine, float dimensioneFont);
// Closes the text object, saves to the path (queuing "DE_IMP_PDF" on failure,
// the older file untouched) and releases the document.
bool chiudiDocumento(classCommessa& commessa, const std::string& percorsoPdf);
// Releases the document without saving (once: the handle is cleared).
void rilasciaDocumento(classCommessa& commessa);
// Queues the translated message with the caption "Errore", kind 0.
void accodaErrore(classCommessa& commessa, const std::string& chiave);
// The file title of an add-on report's name: the name without its three
// letters of kind, blanks and the separators that would put the file into
// another folder made "_". The report's file and the page that opens it
// both name it so.
std::string titoloFileReport(const std::string& nome);

}  // namespace pdf
