/*
 * A static system opener sits beside an installed raw pointer. apritoreFile returns whichever is
 * in place, and the system one launches the default application.
 */
#include "platform/apritoreFile.h"

#include "platform/processi.h"

namespace piattaforma {

namespace {
class ApritoreSistema : public ApritoreFile {
 public:
  ProcessoOsservato apri(const std::string& percorso) override { return apriConApplicazionePredefinita(percorso); }
};

ApritoreSistema sistema;
ApritoreFile* attuale = nullptr;
}  // namespace

ApritoreFile& apritoreFile() { return attuale ? *attuale : sistema; }

void impostaApritoreFile(ApritoreFile* a) { attuale = a; }

}  // namespace piattaforma
