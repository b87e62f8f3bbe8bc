#pragma once
// Where the file dialogs and the folder picker start: the folder last used
// for the same kind of file in this session, else the user's documents folder,
// else the home folder.
#include <string>
#include <vector>

#include "platform/dialoghi.h"

namespace piattaforma {

// The folder a dialog of that kind starts in.
std::string cartellaIniziale(TipoDialogo tipo);

// The open and save dialogs of a kind of file, started in its folder; the
// folder of the chosen file is remembered for the next one.
std::string scegliFileDaAprire(TipoDialogo tipo, const std::vector<FiltroFile>& filtri);
std::string scegliFileDaSalvare(TipoDialogo tipo, const std::vector<FiltroFile>& filtri,
                                const std::string& estensionePredefinita);
// The folder picker for a kind, started in its folder; the folder chosen is
// remembered for the next one.
std::string scegliCartellaPer(TipoDialogo tipo);

}  // namespace piattaforma
