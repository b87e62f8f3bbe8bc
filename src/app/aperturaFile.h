#pragma once
// Opening the files the program writes (documents, logs, pictures) with the
// system's "open" action, and starting the support tool, so that a failure
// is never silent: the message queue then says what could not be opened or
// started, and where the file is.
#include <string>
#include <vector>

class classTotale;

// Opens the file with the installed opener. When no program could be started
// to open it, queues a warning that says so and names the file (or that the
// file does not exist) and gives false.
bool apriFileSegnalando(classTotale* totale, const std::string& percorso);

// Starts the program directly with the arguments. When it could not be
// started, queues a warning that names it and gives false.
bool avviaProgrammaSegnalando(classTotale* totale, const std::string& eseguibile,
                              const std::vector<std::string>& argomenti);
