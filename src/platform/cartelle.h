#pragma once
// Folder listings.
#include <string>
#include <vector>

namespace piattaforma {

struct VoceCartella {
  std::string nome;           // Windows-1252
  bool cartella = false;      // a real folder (a link to a folder is not one)
  bool collegamento = false;  // a symbolic link, never followed
};

// Lists the entries of a folder except "." and "..", sorted case-insensitively
// as Windows lists them (ties in byte order). Returns false, with the list
// empty, when the folder cannot be opened; errno-like code of a failure while
// reading goes to *erroreLettura (0 when none).
bool elencaCartella(const std::string& cartella, std::vector<VoceCartella>& voci,
                    int* erroreLettura = nullptr);

// Case-insensitive order of two names (ASCII letters folded), ties broken
// byte by byte.
bool precedeSenzaMaiuscole(const std::string& a, const std::string& b);

}  // namespace piattaforma
