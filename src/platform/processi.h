#pragma once
// Starting other programs: always directly, with an argument list, never
// through a shell, so no text can become a command.
#include <string>
#include <vector>

namespace piattaforma {

// Starts the program at an absolute path with the given arguments, detached
// (the program does not wait for it and leaves no zombie behind). True when
// the program was started.
bool avviaProgramma(const std::string& eseguibile, const std::vector<std::string>& argomenti);

// How long the opener is waited for: within this time it either fails or
// has handed the file to an application.
constexpr int kAttesaApritoreMs = 2000;

// Opens a file or folder with the user's default application (xdg-open, found
// on the PATH). True when the opener was started and did not end with an
// error within kAttesaApritoreMs (it found an application, or is still
// running one); false when it is missing or found no application.
bool apriConApplicazionePredefinita(const std::string& percorso);

}  // namespace piattaforma
