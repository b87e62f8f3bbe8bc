#pragma once
// Telling the user that a file the program writes (a document, a log, a
// picture) could not be opened with the system's "open" action, or that the
// support tool could not be started: the message queue then says what and
// where it is. The opening itself is watched by the message window
// (FinestraGestoreMessaggi::apriFileSegnalando).
#include <string>
#include <vector>

class classTotale;

// Queues a warning that no program opened the file, or that the file does
// not exist, and names it: by nome, the name the user knows it by, when one
// is given (a working copy stands for the file the user chose), else by its
// path. The warning says what kind of program opens a file of that kind (a
// PDF reader, an image viewer, a word processor, a text editor).
void segnalaAperturaNonRiuscita(classTotale* totale, const std::string& percorso,
                                const std::string& nome = std::string());

// Starts the program directly with the arguments. When it could not be
// started, queues a warning that names it and gives false.
bool avviaProgrammaSegnalando(classTotale* totale, const std::string& eseguibile,
                              const std::vector<std::string>& argomenti);
