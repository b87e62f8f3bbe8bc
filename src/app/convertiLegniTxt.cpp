// The one-time migration of the legacy woods text file "legni.txt" into the
// standard woods list. Each line names a wood ("Rovere lamellare d=2 c=85");
// its hardness comes from the words of its name.
#include <string>
#include <vector>

#include "addon/classTotale.h"
#include "catalogues/classAnagraficaAccessori.h"
#include "catalogues/classLegno.h"
#include "catalogues/fileLista.h"
#include "common/funzioniListe.h"
#include "common/funzioniTesto.h"
#include "common/gestoreFile.h"
#include "common/xmlFile.h"
#include "platform/percorsi.h"

namespace {

struct parolaLegno {
  const char* parola;
  int tipo;
};

const parolaLegno kParoleLegno[] = {
    {"rovere", tipoLegnoDuro},      {"robinia", tipoLegnoDuro},      {"eucalipto", tipoLegnoDuro},
    {"quercia", tipoLegnoSemiDuro}, {"iroko", tipoLegnoSemiDuro},    {"teak", tipoLegnoSemiDuro},
    {"tek", tipoLegnoSemiDuro},     {"meranti", tipoLegnoSemiDuro},  {"larice", tipoLegnoTenero},
    {"mogano", tipoLegnoTenero},    {"oregon", tipoLegnoTenero},     {"hemlock", tipoLegnoTenero},
    {"cedro", tipoLegnoMoltoTenero}, {"abete", tipoLegnoMoltoTenero}, {"pino", tipoLegnoMoltoTenero},
    {"douglas", tipoLegnoMoltoTenero},
};

// The hardness the words of a wood's name give: the last word of the table
// wins; "duro" when none is there.
int tipoDaNome(const std::string& nome) {
  int tipo = tipoLegnoDuro;
  std::vector<std::string> parole;
  dividiCarattere(nome, parole, ' ', true);
  for (const std::string& parola : parole) {
    const std::string p = minuscolo(parola);
    for (const parolaLegno& voce : kParoleLegno)
      if (p == voce.parola) tipo = voce.tipo;
  }
  return tipo;
}

}  // namespace

void classTotale::convertiLegniTxt() {
  if (!anagraficaAccessori) return;
  const std::string dati = cartellaDatiInUso();
  const std::string cartellaLegni = anagraficaAccessori->cartellaLegni.empty()
                                        ? piattaforma::unisciPercorso(dati, "legni")
                                        : anagraficaAccessori->cartellaLegni;
  elementoXml standard;
  if (!apriFileLista(this, famigliaLista::accessori,
                     piattaforma::unisciPercorso(cartellaLegni, "legniStandard.xtsl"), standard))
    return;

  gestoreFile locale;
  gestoreFile* file = gestioneFile ? gestioneFile : &locale;
  const std::string legniTxt = piattaforma::unisciPercorso(dati, "legni.txt");
  if (!file->esisteFile(legniTxt) || standard.numeroFigli("accessorio") > 0) return;

  std::string testo;
  if (!leggiFileTesto(legniTxt, testo)) return;
  std::vector<std::string> righe;
  dividiCarattere(testo, righe, '\n', true);

  const bool conSezione = moduloCaricato("Preventivi") || moduloCaricato("ListaDiTaglio");
  for (size_t i = 0; i < righe.size(); ++i) {
    const std::string& riga = righe[i];
    const size_t d = riga.rfind("d=");
    if (d == std::string::npos) continue;
    classLegno* legno = new classLegno(anagraficaAccessori);
    legno->idLegacy = intToString(static_cast<int>(i));
    legno->nome = d == 0 ? riga : riga.substr(0, d - 1);
    legno->tipo = tipoDaNome(legno->nome);
    const size_t c = riga.rfind("c=");
    if (c != std::string::npos) legno->costo = stringToInt(riga.substr(c + 2));
    if (conSezione) legno->sezioni.push_back({96, 96, legno->costo});
    legno->lista = "Standard";
    anagraficaAccessori->legni.push_back(legno);
  }
  anagraficaAccessori->listeLegni.push_back(classListaAccessori("Standard", "St", false));

  // The text file goes only once its woods are safe in the list file; a
  // failed write is queued and the migration is tried again at the next start.
  if (!anagraficaAccessori->salvaLegni()) return;
  file->eliminaFile(piattaforma::unisciPercorso(cartellaDati, "dati", "legni.txt"), true, false);
  file->eliminaFile(legniTxt, true, false);
}
