#pragma once
// Opening a file with the user's default application, through one replaceable
// opener: the program uses the system's (xdg-open, the path as one argument,
// no shell); tests install a recorder.
#include <string>

namespace piattaforma {

class ApritoreFile {
 public:
  virtual ~ApritoreFile() = default;
  // True when the opener was started.
  virtual bool apri(const std::string& percorso) = 0;
};

// The installed opener, or the system's when none is installed.
ApritoreFile& apritoreFile();
// Installs an opener (not owned); null restores the system's.
void impostaApritoreFile(ApritoreFile* a);

}  // namespace piattaforma
