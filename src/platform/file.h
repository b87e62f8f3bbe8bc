#pragma once
// Files and folders: the system calls behind the file utility and the
// loaders. Paths are Windows-1252 texts (see percorsi.h).
#include <string>

namespace piattaforma {

// True when something (file, folder or link) exists at the path.
bool esiste(const std::string& percorso);
// True when the path is a folder (a link to a folder is not one).
bool isCartella(const std::string& percorso);
// True when the path is a regular file (links followed).
bool isFile(const std::string& percorso);

}  // namespace piattaforma
