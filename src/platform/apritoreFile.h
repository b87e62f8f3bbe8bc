#pragma once
// Opening a file with the user's default application, through one replaceable
// opener: the program uses the system's (xdg-open, the path as one argument,
// no shell); tests install a recorder or a script of their own.
#include <string>

#include "platform/processi.h"

namespace piattaforma {

class ApritoreFile {
 public:
  virtual ~ApritoreFile() = default;
  // Starts opening the file and returns at once, with the opener to watch to
  // its end (not started when no opener could be started).
  virtual ProcessoOsservato apri(const std::string& percorso) = 0;
};

// The installed opener, or the system's when none is installed.
ApritoreFile& apritoreFile();
// Installs an opener (not owned); null restores the system's.
void impostaApritoreFile(ApritoreFile* a);

}  // namespace piattaforma
