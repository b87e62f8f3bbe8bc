// The job-order file: the written form, reading back every value, older
// format versions, damaged files and failed writes.
#include <gtest/gtest.h>

#include <memory>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "common/funzioni.h"
#include "joborder/ambienteCommessa.h"
#include "joborder/moduloFinto.h"
#include "support/temporaneiRifiutati.h"
#include "support/tempoLocale.h"

namespace fs = std::filesystem;
using V = std::vector<std::string>;

namespace {

// XML declaration with CRLF ending; every file the tests build starts with it, and the check in
// TemporaneiAltruiIntatti expects a saved job order to begin with exactly these bytes.
const std::string PROLOGO = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

// Loads a golden file from the joborder folder under the data root given by VELTARO_TEST_DATA, for
// byte-for-byte comparison with what a save writes.
std::string dati(const std::string& nome) {
  return leggiTuttoIlFile(std::string(VELTARO_TEST_DATA) + "/joborder/" + nome);
}

// The sample window (id 1), the sample door (id 2), the test plug-in of
// three infill positions (id 3), glass 3, 4 and 5, shutters 0 and 2, wood L1.
struct AmbienteFile : AmbienteCommessa {
  // The plug-in object is registered by address as fixture type 3, so it is kept as a member and
  // lives as long as the fixture.
  TipoProva tre;
  AmbienteFile() {
    infisso("finestra", 1);
    infisso("porta", 2);
    infisso(&tre, 3);
    for (int id : {3, 4, 5}) vetro(id);
    oscurante(0);
    oscurante(2);
    legno("L1");
  }
  // Joins the name under the test's root folder; the default "cliente.tsl" is the path riempi
  // gives the job order, so most tests reach the saved file through it.
  std::string percorso(const std::string& nome = "cliente.tsl") { return prova.radice / nome; }
  // Reads a job-order file of this content.
  void leggi(const std::string& contenuto, const std::string& nome = "letta.tsl") {
    // The prologue is added here so test strings start at the root element; scrivi returns the
    // full path that caricaCommessa then opens.
    const std::string p = prova.radice.scrivi(nome, PROLOGO + contenuto);
    commessa->caricaCommessa(p);
  }
};

// The job order of the golden files.
void riempi(AmbienteFile& a) {
  classCommessa& c = *a.commessa;
  // The path's base also names the orders file beside it: with a plug-in module "Zendrel" the save
  // writes cliente_zendrel.xml next to cliente.tsl.
  c.reimposta("Cliente", a.percorso());
  c.numero = "2024/17";
  c.dataFatturazione = locale(2024, 3, 5, 10, 30);
  // Leading and trailing spaces and the final newline are trimmed by a save (the in-memory value
  // becomes "Rossi & Figli\r\nVia Roma 1"), and reading back yields a plain "\n" between the
  // lines.
  c.committente = "  Rossi & Figli\r\nVia Roma 1  \n";
  c.zona.comune = "Roma";
  c.zona.lettera = 'D';
  c.zona.impostata = true;
  // Fields are value, norm, set; the quotes in the norm exercise attribute escaping.
  c.limite = {"1.8", "Mia \"norma\"", true};
  // Not set, so it is not written; on reading, the value comes from a lookup instead
  // (AndataERitorno expects "1.90").
  c.limiteVetri = {"1.1", "DL 311/2006", false};
  c.limite55 = {"1.3", "", true};
  // Glass ids list one id per position; -1 leaves that position empty. The round trip expects
  // "Larice" kept as the additional wood name only with "tenero" or "duro", and shutter 2
  // resolved.
  a.nuovo()->impostaDati("Cucina", 68.5f, {3}, 1, 2, "tenero", "Larice", "verso destra", true, false,
                         {{"", 1200, ""}, {"", 1000.25f, ""}}, 2);
  // Shutter 0 is not stored, so reading back gives no shutter; with wood L1 the additional wood
  // name "non scritto" is dropped.
  a.nuovo()->impostaDati("Ingresso <A>", 0, {-1}, 2, 0, "L1", "non scritto", "verso sinistra", false,
                         true, {{"", 2100, ""}, {"", 900, ""}}, 1);
  // The empty middle position must come back as an empty slot, with glass 5 still third.
  a.nuovo()->impostaDati("Vetrata", 80, {4, -1, 5}, 3, -1, "duro", "", "fissa", false, false,
                         {{"", 1, ""}, {"", 2, ""}, {"", 3.5f, ""}}, 3);
}

// Root writes into read-only folders through its capability to override
// permissions: while this lives, the calling thread does without it (and
// without the one to search folders), so that permissions bind as for a user.
class permessiVincolanti {
 public:
  // A process without effective uid 0 is already bound by permissions, so nothing is dropped.
  permessiVincolanti() {
    if (geteuid() != 0) {
      vincolano_ = true;
      return;
    }
    // Version 3 of the capability interface uses two data structs (64-bit sets), hence the
    // two-element arrays; pid 0 means the calling thread.
    intestazione_.version = _LINUX_CAPABILITY_VERSION_3;
    intestazione_.pid = 0;
    // If the current sets cannot be read, vincolano_ stays false and the caller skips its check.
    if (syscall(SYS_capget, &intestazione_, prima_) != 0) return;
    __user_cap_data_struct ridotte[2] = {prima_[0], prima_[1]};
    // Only the effective set is reduced; both capabilities are numbered below 32, so they sit in
    // the first struct. The permitted set is untouched, which lets the destructor raise them
    // again.
    ridotte[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    // tolte_ records that the change took effect, so the destructor restores only what this object
    // removed.
    tolte_ = syscall(SYS_capset, &intestazione_, ridotte) == 0;
    vincolano_ = tolte_;
  }
  ~permessiVincolanti() {
    // Restores the sets saved by capget, giving the thread its overrides back for cleanup of
    // read-only folders.
    if (tolte_) syscall(SYS_capset, &intestazione_, prima_);
  }
  // A copy would restore the capabilities a second time from its own saved sets.
  permessiVincolanti(const permessiVincolanti&) = delete;
  permessiVincolanti& operator=(const permessiVincolanti&) = delete;
  bool vincolano() const { return vincolano_; }

 private:
  __user_cap_header_struct intestazione_{};
  __user_cap_data_struct prima_[2]{};
  bool tolte_ = false;
  bool vincolano_ = false;
};

}  // namespace

// Compares both written files with the golden files, with format version "2.0", three supplier
// products and one extra module that writes the orders file.
TEST(FileCommessa, FileScrittiComeIModelli) {
  AmbienteFile a;
  a.numeroCommessa("1");
  a.modello->versioneCommessa = "2.0";
  for (const char* codice : {"P1", "P2", "P3"}) {
    classProdottoTevo p;
    p.codice = codice;
    a.modello->prodottiTevo.push_back(p);
  }
  // The fake module named "Zendrel" is what makes the save write cliente_zendrel.xml.
  a.modello->moduliAggiuntivi.push_back(new moduloFinto(a.modello, "Zendrel"));
  riempi(a);
  a.commessa->scatoleOrdinate = {4, 0};  // the third product has no entry: 0
  // Cleared so the check below shows that a successful save marks the job order saved.
  a.commessa->salvata = false;
  ASSERT_TRUE(a.commessa->salvaCommessa());
  EXPECT_TRUE(a.commessa->salvata);
  // The save trims the client text in memory as well as in the file.
  EXPECT_EQ(a.commessa->committente, "Rossi & Figli\r\nVia Roma 1");
  EXPECT_EQ(leggiTuttoIlFile(a.percorso()), dati("cliente.tsl"));
  EXPECT_EQ(leggiTuttoIlFile(a.percorso("cliente_zendrel.xml")), dati("cliente_zendrel.xml"));
  // A clean save shows no messages.
  EXPECT_TRUE(a.testi().empty());
}

// Saves a full job order and reads it into a separate environment, so every value compared comes
// from the file, not from memory.
TEST(FileCommessa, AndataERitorno) {
  AmbienteFile a;
  a.numeroCommessa("1");
  riempi(a);
  // Not set by riempi, so set here to check that the archived flag is written and read back.
  a.commessa->archiviata = true;
  ASSERT_TRUE(a.commessa->salvaCommessa());
  const std::string scritto = leggiTuttoIlFile(a.percorso());

  AmbienteFile b;
  b.numeroCommessa("1");
  b.prova.radice.scrivi("cliente.tsl", scritto);
  b.commessa->caricaCommessa(b.percorso());
  const classCommessa& c = *b.commessa;
  // Two windows have a position without infill, as they were saved.
  EXPECT_TRUE(c.salvata);
  EXPECT_TRUE(b.testi().empty());
  EXPECT_EQ(c.nome, "Commessa");
  EXPECT_EQ(c.percorso, b.percorso());
  EXPECT_TRUE(c.archiviata);
  EXPECT_EQ(c.numero, "2024/17");
  // Only the day is compared; the format with these flags gives dd/mm/yyyy, so the 10:30 time is
  // not checked.
  EXPECT_EQ(formattaData(c.dataFatturazione, false, true), "05/03/2024");
  EXPECT_EQ(c.committente, "Rossi & Figli\nVia Roma 1");
  EXPECT_EQ(c.zona.comune, "Roma");
  // riempi sets no region; reading finds it again from the town.
  EXPECT_EQ(c.zona.regione, "Lazio");  // looked up again
  EXPECT_EQ(c.zona.lettera, 'D');
  EXPECT_TRUE(c.zona.impostata);
  EXPECT_EQ(c.limite.valore, "1.8");
  EXPECT_EQ(c.limite.norma, "Mia \"norma\"");
  EXPECT_TRUE(c.limite.impostato);
  EXPECT_FALSE(c.limiteVetri.impostato);  // looked up, not stored
  EXPECT_EQ(c.limiteVetri.valore, "1.90");
  EXPECT_EQ(c.limite55.valore, "1.3");
  EXPECT_EQ(c.limite55.norma, "");
  EXPECT_TRUE(c.limite55.impostato);

  // Each window is compared field by field with the one saved; an empty glass slot compares as -1
  // on both sides.
  const classCommessa& o = *a.commessa;
  ASSERT_EQ(c.serramenti.size(), o.serramenti.size());
  for (size_t i = 0; i < c.serramenti.size(); ++i) {
    const classSerramento& r = *c.serramenti[i];
    const classSerramento& s = *o.serramenti[i];
    SCOPED_TRACE(s.nome);
    EXPECT_EQ(r.nome, s.nome);
    EXPECT_EQ(r.quantita, s.quantita);
    EXPECT_EQ(r.spessoreTelaio, s.spessoreTelaio);
    ASSERT_NE(r.tipoInfisso, nullptr);
    EXPECT_EQ(r.tipoInfisso->id, s.tipoInfisso->id);
    ASSERT_EQ(r.vetri.size(), s.vetri.size());
    for (size_t v = 0; v < r.vetri.size(); ++v)
      EXPECT_EQ(r.vetri[v] ? r.vetri[v]->id : -1, s.vetri[v] ? s.vetri[v]->id : -1);
    EXPECT_EQ(r.legno, s.legno);
    EXPECT_EQ(r.apertura, s.apertura);
    EXPECT_EQ(r.ribalta, s.ribalta);
    EXPECT_EQ(r.zanzariera, s.zanzariera);
    ASSERT_EQ(r.misure.size(), s.misure.size());
    for (size_t m = 0; m < r.misure.size(); ++m) {
      EXPECT_EQ(r.misure[m].nome, s.misure[m].nome);
      EXPECT_EQ(r.misure[m].valore, s.misure[m].valore);
      EXPECT_EQ(r.misure[m].UM, s.misure[m].UM);
    }
  }
  // The additional wood name only with "tenero" and "duro"; a shutter of id
  // 0 is not stored.
  EXPECT_EQ(c.serramenti[0]->nomeLegnoAggiuntivo, "Larice");
  EXPECT_EQ(c.serramenti[1]->nomeLegnoAggiuntivo, "");
  EXPECT_EQ(c.serramenti[0]->oscurante->id, 2);
  EXPECT_EQ(c.serramenti[1]->oscurante, nullptr);
  EXPECT_EQ(c.serramenti[2]->vetri[1], nullptr);
}

// Each case reads one window of fixture type 1 under a different root version attribute and checks
// how glass, measures, wood and opening are interpreted.
TEST(FileCommessa, VersioniPrecedenti) {
  struct Caso {
    const char* descrizione;
    std::string radice;
    std::string serramento;
    std::vector<int> vetri;
    std::vector<float> misure;
    const char* legno;
    bool salvata;
  };
  // Old layout: one glass element, an empty vetroSotto, and measures as altezza/larghezza
  // elements. The expectations show the misura element is ignored here and vetroSotto adds no
  // glass position.
  const std::string vecchio =
      "<vetro>3</vetro><vetroSotto/><altezza>1200</altezza><larghezza>900.5</larghezza>"
      "<misura nome=\"x\">7</misura>";
  // New layout: named glass and misura elements; here the altezza element is ignored, so the
  // measures are 1300 and 800.
  const std::string nuovo = "<vetro nome=\"vetro\">4</vetro><misura nome=\"a\">1300</misura>"
                            "<misura nome=\"b\">800</misura><altezza>5</altezza>";
  // Below 2.0, wood "-1" becomes "tenero" and the job order opens saved. From 2.0 on, "-1" is kept
  // as read and it opens unsaved.
  const Caso casi[] = {
      {"no version: 1.0", "<Commessa>", vecchio, {3}, {1200, 900.5f}, "tenero", true},
      {"1.4", "<Commessa versione=\"1.4\">", vecchio, {3}, {1200, 900.5f}, "tenero", true},
      {"1.9", "<Commessa versione=\"1.9\">", nuovo, {4}, {1300, 800}, "tenero", true},
      {"2.0", "<Commessa versione=\"2.0\">", nuovo, {4}, {1300, 800}, "-1", false},
      // One number without a dot is never older.
      {"a single number", "<Commessa versione=\"1\">", nuovo, {4}, {1300, 800}, "-1", false},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.descrizione);
    AmbienteFile a;
    a.leggi(caso.radice + "<serramento nome=\"A\"><infisso>1</infisso>" + caso.serramento +
            "<legno>-1</legno><apertura>destra</apertura></serramento></Commessa>");
    ASSERT_EQ(a.commessa->serramenti.size(), 1u);
    const classSerramento& s = *a.commessa->serramenti[0];
    ASSERT_NE(s.tipoInfisso, nullptr);
    std::vector<int> vetri;
    for (const classVetro* v : s.vetri) vetri.push_back(v ? v->id : -1);
    EXPECT_EQ(vetri, caso.vetri);
    std::vector<float> misure;
    for (const classMisura& m : s.misure) misure.push_back(m.valore);
    EXPECT_EQ(misure, caso.misure);
    // The first measure takes the plug-in's name "altezza" in both layouts, not the file's "a".
    EXPECT_EQ(s.misure[0].nome, "altezza");  // the plug-in's names
    EXPECT_EQ(s.legno, caso.legno);
    // A bare "destra" is read as "verso destra" in every version.
    EXPECT_EQ(s.apertura, "verso destra");
    EXPECT_EQ(a.commessa->salvata, caso.salvata);
    EXPECT_TRUE(a.testi().empty());
  }
}

// Covers attributes, an impossible date, a character reference in the client text, an empty glass
// in the middle, and two forms of opening.
TEST(FileCommessa, CasiParticolariDellaLettura) {
  AmbienteFile a;
  a.leggi(
      "<Commessa versione=\"2.0\" numero=\"99\" archiviata=\"si\">"
      "<dataFatturazione>31/13/2020</dataFatturazione>"
      "<committente>  Bianchi&#13;\n Luigi  </committente>"
      "<serramento nome=\"B\"><quantita>4</quantita><spessoreTelaio>70.5</spessoreTelaio>"
      "<vetro nome=\"alto\">3</vetro><vetro nome=\"centro\"></vetro><vetro nome=\"basso\">5</vetro>"
      "<infisso>3</infisso><oscurante>0</oscurante><legno nomeLegnoAggiuntivo=\"Pino\">duro</legno>"
      "<apertura>verso sinistra</apertura><ribalta/><zanzariera/></serramento>"
      "<serramento nome=\"C\"><infisso>3</infisso><legno>L1</legno>"
      "<apertura>sinistra</apertura></serramento>"
      "</Commessa>");
  const classCommessa& c = *a.commessa;
  EXPECT_EQ(c.numero, "99");  // read also while "usaNCommessa" is not "1"
  // "si" is not read as archived.
  EXPECT_FALSE(c.archiviata);
  // Month 13 is unreadable; the message carries the file path after a newline.
  EXPECT_EQ(a.testi(), V{"COMM_DATA_FATTURAZIONE_ILLEGGIBILE\n" + a.percorso("letta.tsl")});
  // The &#13; carriage return is dropped, and spaces at both ends are trimmed.
  EXPECT_EQ(c.committente, "Bianchi\n Luigi");
  // The date, and C without infill ids: unsaved.
  EXPECT_FALSE(c.salvata);
  ASSERT_EQ(c.serramenti.size(), 2u);
  // An empty infill in the middle keeps the later ones in place.
  const classSerramento& b = *c.serramenti[0];
  EXPECT_EQ(b.quantita, 4);
  EXPECT_EQ(b.spessoreTelaio, 70.5f);
  ASSERT_EQ(b.vetri.size(), 3u);
  EXPECT_EQ(b.vetri[0]->id, 3);
  EXPECT_EQ(b.vetri[1], nullptr);
  EXPECT_EQ(b.vetri[2]->id, 5);
  EXPECT_EQ(b.oscurante->id, 0);
  EXPECT_EQ(b.nomeLegnoAggiuntivo, "Pino");
  EXPECT_EQ(b.apertura, "verso sinistra");  // never "verso verso sinistra"
  EXPECT_TRUE(b.ribalta && b.zanzariera);
  const classSerramento& d = *c.serramenti[1];
  EXPECT_EQ(d.apertura, "verso sinistra");
  EXPECT_EQ(d.quantita, 1);
  // C has no glass ids, yet it still gets three empty positions and three measures from the
  // plug-in of fixture type 3.
  EXPECT_EQ(d.vetri.size(), 3u);  // no ids: no infills
  EXPECT_EQ(d.misure.size(), 3u);
}

TEST(FileCommessa, QuantitaOltreIlMassimoDanneggiata) {
  // A window every part of which resolves: only the quantity can make the
  // job order unsaved.
  struct Caso {
    const char* testo;
    int quantita;
    bool danneggiata;
  };
  // 100000 is the largest quantity kept. 100001, and a number too large even for an int, fall back
  // to 1 with a message naming the window. Negative values are kept as read.
  const Caso casi[] = {{"100000", 100000, false},
                       {"100001", 1, true},
                       {"99999999999", 1, true},
                       {"-5", -5, false}};
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.testo);
    AmbienteFile a;
    a.leggi(std::string("<Commessa versione=\"2.0\"><serramento nome=\"Grande\"><quantita>") +
            caso.testo +
            "</quantita><vetro>3</vetro><vetro>4</vetro><vetro>5</vetro><infisso>3</infisso>"
            "<legno>duro</legno></serramento></Commessa>");
    const classCommessa& c = *a.commessa;
    ASSERT_EQ(c.serramenti.size(), 1u);
    EXPECT_EQ(c.serramenti[0]->quantita, caso.quantita);
    EXPECT_EQ(c.salvata, !caso.danneggiata);
    // Unlike a damaged file, the path is kept, so the job order can be saved in place.
    EXPECT_FALSE(c.percorso.empty());
    if (caso.danneggiata) {
      EXPECT_EQ(a.testi(), V{"COMM_QUANTITA_DANN\nGrande"});
    } else {
      EXPECT_TRUE(a.testi().empty());
    }
  }
}

// The number is read and written back whatever the numbering setting; the
// zone and the limits only with zone checks on.
TEST(FileCommessa, NumeroSempreZoneSoloSeAttive) {
  // attivi switches both the language flag and the numbering setting; the expectations show zone
  // and limits read only when it is true, while the number is always read.
  for (bool attivi : {true, false}) {
    SCOPED_TRACE(attivi);
    AmbienteFile a;
    a.modello->linguaItaliana = attivi;
    a.numeroCommessa(attivi ? "1" : "0");
    a.leggi("<Commessa numero=\"N7\"><zonaClimatica comune=\"Castro\" zona=\"B\"/>"
            "<trasmittanzaLimite valore=\"9\" norma=\"x\"/></Commessa>");
    const classCommessa& c = *a.commessa;
    EXPECT_EQ(c.numero, "N7");
    EXPECT_EQ(c.zona.comune, attivi ? "Castro" : "");
    EXPECT_EQ(c.zona.lettera, attivi ? 'B' : ' ');
    EXPECT_EQ(c.limite.valore, attivi ? "9" : "");
    // Zone and limit are set after reading, so the written file depends only on the writer's own
    // check of the setting.
    a.commessa->zona.comune = "Castro";
    a.commessa->zona.impostata = true;
    a.commessa->limite = {"9", "x", true};
    ASSERT_TRUE(a.commessa->salvaCommessa());
    const std::string scritto = leggiTuttoIlFile(a.commessa->percorso);
    EXPECT_NE(scritto.find("numero=\"N7\""), std::string::npos);
    EXPECT_EQ(scritto.find("zonaClimatica") != std::string::npos, attivi);
    EXPECT_EQ(scritto.find("trasmittanzaLimite") != std::string::npos, attivi);
  }
}

// Files before 1.9 with the sliding type "alzanteScorrevole" and exactly three measures are
// converted: the second becomes 1500+300 = 1800, and the third becomes 1500 minus the node's
// margin.
TEST(FileCommessa, ConversioneAlzanteScorrevole) {
  AmbienteFile a;
  TipoProva alzante;
  alzante.nomeTipoInfisso = "alzanteScorrevole";
  alzante.nomiVetri = {"vetro"};
  // Four sides, each allowing type 1 and each given the same node, so nodiCompleti holds; the
  // assert guards this setup.
  alzante.tipiAmmessi = {{1}, {1}, {1}, {1}};
  classInfisso* f = a.infisso(&alzante, 9);
  f->spessore_anta = f->spessore_telaio = 68;
  f->nodi = {{a.nodo}, {a.nodo}, {a.nodo}, {a.nodo}};
  ASSERT_TRUE(f->nodiCompleti());
  a.nodo->misura_anta1 = 40;
  // Margin between the node's minimum measure and sash 1 with its bottom rails, once sash 1 is 40;
  // the third measure is 1500 minus this value.
  const float scarto = a.nodo->misuraMinima() - a.nodo->misuraAnta1ConZoccoli();

  const std::string serramento =
      "<serramento nome=\"S\"><infisso>9</infisso><vetro nome=\"vetro\">3</vetro>"
      "<misura nome=\"h\">2200</misura><misura nome=\"a\">1500</misura>"
      "<misura nome=\"b\">300</misura><legno>tenero</legno></serramento>";
  // Two identical windows give two messages, so the note is raised once per window.
  a.leggi("<Commessa versione=\"1.8\">" + serramento + serramento + "</Commessa>");
  ASSERT_EQ(a.commessa->serramenti.size(), 2u);
  for (const classSerramento* s : a.commessa->serramenti) {
    EXPECT_EQ(s->misure[0].valore, 2200);
    EXPECT_EQ(s->misure[1].valore, 1800);
    EXPECT_EQ(s->misure[2].valore, 1500 - scarto);
  }
  // Each note has the title "INFO" and the message type 2.
  EXPECT_EQ(a.testi(), (V{"CAMBIO_MISURE_ALZ_SCORR", "CAMBIO_MISURE_ALZ_SCORR"}));
  EXPECT_EQ(a.titoli(), (V{"INFO", "INFO"}));
  EXPECT_EQ(a.tipi(), (std::vector<int>{2, 2}));

  // Not in files of "1.9", nor with other than three measures, nor for
  // another plug-in.
  for (const std::string& file : V{
           "<Commessa versione=\"1.9\">" + serramento + "</Commessa>",
        "<Commessa versione=\"1.8\"><serramento nome=\"S\"><infisso>9</infisso>"
        "<misura>1</misura><misura>2</misura></serramento></Commessa>",
        "<Commessa versione=\"1.8\"><serramento nome=\"S\"><infisso>3</infisso>"
        "<misura>1</misura><misura>2</misura><misura>3</misura></serramento></Commessa>"}) {
    // Clears the messages of the previous read, so each file is checked alone.
    a.svuota();
    a.leggi(file);
    EXPECT_TRUE(a.testi().empty());
  }
  // Renaming the plug-in type is enough to stop the conversion; the 1500 measure then stays as
  // read.
  alzante.nomeTipoInfisso = "altro";
  a.leggi("<Commessa versione=\"1.8\">" + serramento + "</Commessa>");
  EXPECT_TRUE(a.testi().empty());
  EXPECT_EQ(a.commessa->serramenti[0]->misure[1].valore, 1500);
}

// A truncated file, a wrong root element and a missing file all give the same error and leave an
// empty, unnamed job order.
TEST(FileCommessa, FileDanneggiatoNonVieneSovrascritto) {
  for (const std::string& contenuto : {std::string("<Commessa><serramento"),
                                       std::string("<Lista/>"), std::string()}) {
    AmbienteFile a;
    const std::string p = contenuto.empty() ? a.percorso("manca.tsl")
                                            : a.prova.radice.scrivi("rotta.tsl", contenuto);
    // Set before loading to show that a failed load resets the zone as well.
    a.commessa->zona.comune = "Roma";
    a.commessa->caricaCommessa(p);
    EXPECT_EQ(a.testi(), V{"COMM_FILE_DANN"});
    EXPECT_EQ(a.titoli(), V{"Errore"});
    const classCommessa& c = *a.commessa;
    EXPECT_TRUE(c.serramenti.empty());
    EXPECT_EQ(c.nome, "Commessa");
    // With no path the save below fails, so a damaged file cannot be overwritten with an empty job
    // order.
    EXPECT_EQ(c.percorso, "");  // a save asks for a path
    EXPECT_TRUE(c.salvata);
    EXPECT_EQ(c.zona.comune, "");
    // Clears the load error so only the save's outcome is seen.
    a.svuota();
    EXPECT_FALSE(a.commessa->salvaCommessa());
    if (!contenuto.empty()) {
      EXPECT_EQ(leggiTuttoIlFile(p), contenuto);
    }
  }
}

// The save first writes a temporary file beside the job order; when that cannot be made, the save
// fails, reports the path, and the existing file keeps its earlier bytes.
TEST(FileCommessa, ScritturaNonRiuscitaSegnalata) {
  AmbienteFile a;
  riempi(a);
  ASSERT_TRUE(a.commessa->salvaCommessa());
  const std::string prima = leggiTuttoIlFile(a.percorso());
  // A change, so the refused save has something to write.
  a.commessa->aggiungiSerramento();
  // The temporary file beside the job order cannot be made.
  TemporaneiRifiutati rifiutati{a.percorso()};
  EXPECT_FALSE(a.commessa->salvaCommessa());
  EXPECT_FALSE(a.commessa->salvata);
  EXPECT_EQ(a.testi(), V{"COMM_FILE_NON_SCRITTO\n" + a.percorso()});
  EXPECT_EQ(a.titoli(), V{"Errore"});
  EXPECT_EQ(leggiTuttoIlFile(a.percorso()), prima);

  // The same for the supplier orders file.
  rifiutati.togli(a.percorso());
  rifiutati.aggiungi(a.percorso("cliente_zendrel.xml"));
  // Clears the messages, then adds the module so the save also writes the orders file, whose
  // temporary is refused this time.
  a.svuota();
  a.modello->moduliAggiuntivi.push_back(new moduloFinto(a.modello, "Zendrel"));
  EXPECT_FALSE(a.commessa->salvaCommessa());
  EXPECT_FALSE(a.commessa->salvata);
  EXPECT_EQ(a.testi(), V{"COMM_ORDINI_NON_SCRITTO\n" + a.percorso("cliente_zendrel.xml")});
}

// A folder without write permission stops the temporary file, whatever the user. As root this
// needs permessiVincolanti, and the test skips where the drop has no effect.
TEST(FileCommessa, CartellaDiSolaLettura) {
  AmbienteFile a;
  const std::string cartella = a.prova.radice / "sola";
  fs::create_directories(cartella);
  a.commessa->reimposta("c", cartella + "/c.tsl");
  ASSERT_TRUE(a.commessa->salvaCommessa());
  const std::string prima = leggiTuttoIlFile(cartella + "/c.tsl");
  fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec);
  a.commessa->aggiungiSerramento();
  {
    const permessiVincolanti permessi;
    if (!permessi.vincolano()) GTEST_SKIP() << "folder permissions do not bind here";
    // The save runs inside the block so the thread regains its overrides before the folder checks
    // and the permission reset.
    EXPECT_FALSE(a.commessa->salvaCommessa());
  }
  EXPECT_FALSE(a.commessa->salvata);
  EXPECT_EQ(a.testi(), V{"COMM_FILE_NON_SCRITTO\n" + cartella + "/c.tsl"});
  EXPECT_EQ(leggiTuttoIlFile(cartella + "/c.tsl"), prima);
  // Only the job order remains, so the failed save left no temporary behind.
  for (const auto& voce : fs::directory_iterator(cartella)) EXPECT_EQ(voce.path().filename(), "c.tsl");
  // Restores write permission so the test root can be removed.
  fs::permissions(cartella, fs::perms::owner_all);
}

// A file made read-only is never replaced, whoever runs the program: the
// save names it, writes nothing (also not the job order when only its orders
// file is read-only) and leaves the job order unsaved.
TEST(FileCommessa, FileDiSolaLetturaNonSostituiti) {
  // Each pass makes one of the two files read-only; neither file may change, even the writable
  // one.
  for (const char* nome : {"cliente.tsl", "cliente_zendrel.xml"}) {
    AmbienteFile a;
    a.modello->moduliAggiuntivi.push_back(new moduloFinto(a.modello, "Zendrel"));
    riempi(a);
    ASSERT_TRUE(a.commessa->salvaCommessa());
    const std::string commessa = leggiTuttoIlFile(a.percorso()), ordini = leggiTuttoIlFile(a.percorso("cliente_zendrel.xml"));
    fs::permissions(a.percorso(nome), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    a.svuota();
    a.commessa->committente = "Bianchi";
    a.commessa->salvata = false;
    EXPECT_FALSE(a.commessa->salvaCommessa()) << nome;
    EXPECT_FALSE(a.commessa->salvata) << nome;
    EXPECT_EQ(a.testi(), V{"FILE_SOLA_LETTURA\n" + a.percorso(nome)});
    EXPECT_EQ(leggiTuttoIlFile(a.percorso()), commessa) << nome;
    EXPECT_EQ(leggiTuttoIlFile(a.percorso("cliente_zendrel.xml")), ordini) << nome;
    // The save does not alter the file's permission bits.
    EXPECT_EQ(fs::status(a.percorso(nome)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)
        << nome;
    // No hidden temporary file is left in the folder.
    for (const auto& voce : fs::directory_iterator(a.prova.radice.percorso()))
      EXPECT_NE(voce.path().filename().string()[0], '.') << voce.path();
  }
}

// A job order opened through a symbolic link is saved into the file the link
// leads to, and the link stays a link.
TEST(FileCommessa, CollegamentoScrittoAttraverso) {
  AmbienteFile a;
  fs::create_directories(a.prova.radice / "vere");
  riempi(a);
  a.commessa->reimposta("Cliente", a.prova.radice / "vere/cliente.tsl");
  ASSERT_TRUE(a.commessa->salvaCommessa());
  // The relative target resolves from the test root to the real file.
  fs::create_symlink("vere/cliente.tsl", a.percorso("collegata.tsl"));
  a.commessa->caricaCommessa(a.percorso("collegata.tsl"));
  a.commessa->committente = "Bianchi";
  ASSERT_TRUE(a.commessa->salvaCommessa());
  EXPECT_TRUE(fs::is_symlink(a.percorso("collegata.tsl")));
  EXPECT_EQ(fs::read_symlink(a.percorso("collegata.tsl")), "vere/cliente.tsl");
  // The new client text reached the real file through the link.
  EXPECT_NE(leggiTuttoIlFile(a.prova.radice / "vere/cliente.tsl").find("<committente>Bianchi</committente>"),
            std::string::npos);
  for (const std::string& cartella : {a.prova.radice.percorso(), a.prova.radice / "vere"})
    for (const auto& voce : fs::directory_iterator(cartella))
      EXPECT_NE(voce.path().filename().string()[0], '.') << voce.path();
}

// Another writer's temporary file beside the job order (the name every save
// once used, and a name of the kind used now) is neither removed nor moved
// into place by a save.
TEST(FileCommessa, TemporaneiAltruiIntatti) {
  AmbienteFile a;
  riempi(a);
  // Hidden files of other writers; the save must leave their content and their presence alone.
  const std::vector<std::string> altrui = {a.prova.radice.scrivi(".cliente.tsl.tmp", "<Commessa a metà"),
                                           a.prova.radice.scrivi(".veltaro-4242-0-1-2.tmp", "<Commessa altrui")};
  ASSERT_TRUE(a.commessa->salvaCommessa());
  // A second save checks that a later save does not pick up a foreign temporary either.
  ASSERT_TRUE(a.commessa->salvaCommessa());
  EXPECT_EQ(leggiTuttoIlFile(altrui[0]), "<Commessa a metà");
  EXPECT_EQ(leggiTuttoIlFile(altrui[1]), "<Commessa altrui");
  EXPECT_EQ(leggiTuttoIlFile(a.percorso()).rfind(PROLOGO, 0), 0u);
  size_t nascosti = 0;
  for (const auto& voce : fs::directory_iterator(a.prova.radice.percorso()))
    nascosti += voce.path().filename().string()[0] == '.';
  // Exactly the two foreign files are hidden, so neither save left one of its own.
  EXPECT_EQ(nascosti, 2u);
}

TEST(FileCommessa, DataDiFatturazioneIlleggibile) {
  // One window that resolves in full: only the date can leave it unsaved.
  const std::string serramento =
      "<serramento nome=\"A\"><infisso>1</infisso><vetro nome=\"vetro\">3</vetro>"
      "<legno>L1</legno></serramento></Commessa>";
  // Taken once before the loop, for comparison with the date that replaces each unreadable one.
  const std::string oggi = formattaData(std::time(nullptr), false, true);
  // Day 32, month 13, a year before 1900, and free text: each one is unreadable.
  for (const char* data : {"32/01/2024", "31/13/2020", "01/01/1899", "5 marzo"}) {
    SCOPED_TRACE(data);
    AmbienteFile a;
    a.leggi(std::string("<Commessa versione=\"2.0\"><dataFatturazione>") + data + "</dataFatturazione>" +
            serramento);
    const std::string percorso = a.percorso("letta.tsl");
    EXPECT_EQ(a.testi(), V{"COMM_DATA_FATTURAZIONE_ILLEGGIBILE\n" + percorso});
    EXPECT_EQ(a.titoli(), V{"Errore"});
    EXPECT_FALSE(a.commessa->salvata);
    // The date shown is the one saved: today's, whose limits apply.
    EXPECT_EQ(formattaData(a.commessa->dataFatturazione, false, true), oggi);
    ASSERT_TRUE(a.commessa->salvaCommessa());
    EXPECT_NE(leggiTuttoIlFile(percorso).find("<dataFatturazione>" + oggi + "</dataFatturazione>"),
              std::string::npos);
    // Clears the messages so the reload shows the written date is read without complaint.
    a.svuota();
    a.commessa->caricaCommessa(percorso);
    EXPECT_TRUE(a.testi().empty());
    EXPECT_TRUE(a.commessa->salvata);
    EXPECT_EQ(formattaData(a.commessa->dataFatturazione, false, true), oggi);
  }
}

// Unresolved glass and shutter ids come back as null pointers but are kept apart, so the writer
// puts them back in the file.
TEST(FileCommessa, RiferimentiNonTrovatiRiscrittiComeLetti) {
  // Glass 7 and shutter 9 are in no list (say, their lists could not be
  // read): the job order opens unsaved, and a save keeps both ids.
  AmbienteFile a;
  a.leggi("<Commessa versione=\"2.0\"><serramento nome=\"A\"><vetro nome=\"alto\">3</vetro>"
          "<vetro nome=\"centro\">7</vetro><vetro nome=\"basso\"/><infisso>3</infisso>"
          "<oscurante>9</oscurante><legno>L1</legno></serramento></Commessa>");
  EXPECT_FALSE(a.commessa->salvata);
  const classSerramento& s = *a.commessa->serramenti[0];
  EXPECT_EQ(s.vetri[1], nullptr);
  EXPECT_EQ(s.oscurante, nullptr);
  ASSERT_TRUE(a.commessa->salvaCommessa());
  const std::string scritto = leggiTuttoIlFile(a.commessa->percorso);
  EXPECT_NE(scritto.find("<vetro nome=\"centro\">7</vetro>"), std::string::npos) << scritto;
  // An empty position is written as an empty element, not dropped.
  EXPECT_NE(scritto.find("<vetro nome=\"basso\"/>"), std::string::npos) << scritto;
  EXPECT_NE(scritto.find("<oscurante>9</oscurante>"), std::string::npos) << scritto;

  // Once the lists hold them, they resolve and the job order opens saved.
  a.vetro(7);
  a.oscurante(9);
  a.commessa->caricaCommessa(a.commessa->percorso);
  EXPECT_TRUE(a.commessa->salvata);
  EXPECT_EQ(a.commessa->serramenti[0]->vetri[1]->id, 7);
  EXPECT_EQ(a.commessa->serramenti[0]->oscurante->id, 9);
}

TEST(FileCommessa, TipoInfissoNonTrovatoTieneIValori) {
  // Fixture type 99 is in no list: "A" keeps its infills at their
  // positions, its shutter, wood and measures; the opening names it (and
  // "C", which has no fixture type at all), not "B"; the job order opens
  // unsaved, and the writer gives every value back with the id 99.
  AmbienteFile a;
  a.leggi("<Commessa versione=\"2.0\"><serramento nome=\"A\"><quantita>2</quantita>"
          "<vetro nome=\"alto\">3</vetro><vetro nome=\"centro\"/><vetro nome=\"basso\">5</vetro>"
          "<infisso>99</infisso><oscurante>2</oscurante><legno>L1</legno>"
          "<misura nome=\"altezza\">1200</misura><misura nome=\"larghezza\">800</misura></serramento>"
          "<serramento nome=\"B\"><vetro nome=\"vetro\">3</vetro><infisso>1</infisso><legno>L1</legno>"
          "</serramento><serramento nome=\"C\"><legno>L1</legno></serramento></Commessa>");
  EXPECT_EQ(a.testi(), V{"COMM_TIPO_INFISSO_NON_TROVATO\nA\nC"});
  EXPECT_FALSE(a.commessa->salvata);
  const classSerramento& s = *a.commessa->serramenti[0];
  // Because the type is missing, all other values are kept as read, without the plug-in's
  // positions or names.
  EXPECT_EQ(s.tipoInfisso, nullptr);
  ASSERT_EQ(s.vetri.size(), 3u);
  EXPECT_EQ(s.vetri[0]->id, 3);
  EXPECT_EQ(s.vetri[1], nullptr);
  EXPECT_EQ(s.vetri[2]->id, 5);
  ASSERT_NE(s.oscurante, nullptr);
  EXPECT_EQ(s.oscurante->id, 2);
  EXPECT_EQ(s.legno, "L1");
  ASSERT_EQ(s.misure.size(), 2u);
  EXPECT_EQ(s.misure[0].nome, "altezza");
  EXPECT_EQ(s.misure[0].valore, 1200);
  EXPECT_EQ(s.misure[1].valore, 800);

  ASSERT_TRUE(a.commessa->salvaCommessa());
  a.svuota();
  a.commessa->caricaCommessa(a.commessa->percorso);
  EXPECT_EQ(a.testi(), V{"COMM_TIPO_INFISSO_NON_TROVATO\nA\nC"});
  const classSerramento& r = *a.commessa->serramenti[0];
  // The reloaded window keeps the unfound id 99, since the writer wrote it back.
  EXPECT_EQ(r.idInfissoNonTrovato, 99);
  EXPECT_EQ(r.quantita, 2);
  ASSERT_EQ(r.vetri.size(), 3u);
  EXPECT_EQ(r.vetri[0]->id, 3);
  EXPECT_EQ(r.vetri[1], nullptr);
  EXPECT_EQ(r.vetri[2]->id, 5);
  EXPECT_EQ(r.oscurante->id, 2);
  EXPECT_EQ(r.legno, "L1");
  ASSERT_EQ(r.misure.size(), 2u);
  EXPECT_EQ(r.misure[1].nome, "larghezza");
  EXPECT_EQ(r.misure[1].valore, 800);
  // C had no fixture type element, so its unfound id is -1 even though it is named in the message.
  EXPECT_EQ(a.commessa->serramenti[2]->idInfissoNonTrovato, -1);
}

TEST(FileCommessa, CopiaConRiferimentiNonTrovati) {
  // A copy of a window whose glass 7 and shutter 9 are in no list is written
  // with both ids, as its source is.
  AmbienteFile a;
  a.leggi("<Commessa versione=\"2.0\"><serramento nome=\"A\"><vetro nome=\"alto\">3</vetro>"
          "<vetro nome=\"centro\">7</vetro><vetro nome=\"basso\"/><infisso>3</infisso>"
          "<oscurante>9</oscurante><legno>L1</legno></serramento></Commessa>");
  // The copy is named "A_1" and carries the source's unresolved ids.
  a.commessa->duplicaSerramento(0);
  ASSERT_EQ(a.commessa->serramenti.size(), 2u);
  const classSerramento& copia = *a.commessa->serramenti[1];
  EXPECT_EQ(copia.nome, "A_1");
  // The resolved glass is the same object as the source's, not a new one.
  EXPECT_EQ(copia.vetri[0], a.commessa->serramenti[0]->vetri[0]);
  // One entry per glass position: -1 where the position resolved or is empty, and 7 where the id
  // was not found.
  EXPECT_EQ(copia.idVetriNonTrovati, (std::vector<int>{-1, 7, -1}));
  EXPECT_EQ(copia.idOscuranteNonTrovato, 9);
  ASSERT_TRUE(a.commessa->salvaCommessa());
  const std::string scritto = leggiTuttoIlFile(a.commessa->percorso);
  const size_t copiaNelFile = scritto.find("<serramento nome=\"A_1\">");
  ASSERT_NE(copiaNelFile, std::string::npos) << scritto;
  // Splits the file at the copy, so each half is checked for all three ids.
  const std::string sorgente = scritto.substr(0, copiaNelFile);
  const std::string scrittaCopia = scritto.substr(copiaNelFile);
  for (const std::string& parte : {sorgente, scrittaCopia}) {
    EXPECT_NE(parte.find("<vetro nome=\"alto\">3</vetro>"), std::string::npos) << scritto;
    EXPECT_NE(parte.find("<vetro nome=\"centro\">7</vetro>"), std::string::npos) << scritto;
    EXPECT_NE(parte.find("<vetro nome=\"basso\"/>"), std::string::npos) << scritto;
    EXPECT_NE(parte.find("<oscurante>9</oscurante>"), std::string::npos) << scritto;
  }
}

TEST(FileCommessa, NumeriCheUnFloatNonTiene) {
  // Out of range or not a number: read as a text without a number (0, as a
  // measure without text), and the job order reads back what it wrote.
  AmbienteFile a;
  // -1e39 is beyond float range, 1e309 is beyond even double range, and "nan" is not a number; all
  // three are read as 0.
  a.leggi(
      "<Commessa versione=\"2.0\"><serramento nome=\"A\"><spessoreTelaio>-1e39</spessoreTelaio>"
      "<infisso>3</infisso><misura>1e309</misura><misura>nan</misura><misura>1200.5</misura>"
      "<legno>L1</legno></serramento></Commessa>");
  ASSERT_EQ(a.commessa->serramenti.size(), 1u);
  classSerramento& s = *a.commessa->serramenti[0];
  EXPECT_EQ(s.spessoreTelaio, 0);
  ASSERT_EQ(s.misure.size(), 3u);
  EXPECT_EQ(s.misure[0].valore, 0);
  EXPECT_EQ(s.misure[1].valore, 0);
  EXPECT_EQ(s.misure[2].valore, 1200.5f);

  // A value that is not finite is never written as "inf" or "nan".
  s.spessoreTelaio = std::numeric_limits<float>::infinity();
  s.misure[0].valore = std::nanf("");
  s.misure[1].valore = -std::numeric_limits<float>::max();
  ASSERT_TRUE(a.commessa->salvaCommessa());
  const std::string scritto = leggiTuttoIlFile(a.commessa->percorso);
  EXPECT_EQ(scritto.find(">inf<"), std::string::npos) << scritto;
  EXPECT_EQ(scritto.find(">nan<"), std::string::npos) << scritto;
  a.commessa->caricaCommessa(a.commessa->percorso);
  const classSerramento& r = *a.commessa->serramenti[0];
  // Infinity and NaN are written in a form that reads back as 0.
  EXPECT_EQ(r.spessoreTelaio, 0);
  EXPECT_EQ(r.misure[0].valore, 0);
  // The value read back is -3.40282e38f, not the exact lowest float, so the written text rounds
  // it; the second save then reproduces the same bytes.
  EXPECT_EQ(r.misure[1].valore, -3.40282e38f);
  EXPECT_EQ(r.misure[2].valore, 1200.5f);
  ASSERT_TRUE(a.commessa->salvaCommessa());
  EXPECT_EQ(leggiTuttoIlFile(a.commessa->percorso), scritto);
}

// The base drops a ".tsl" ending in any letter case and keeps any other ending. ".tsl" alone gives
// an empty base, and a name shorter than the ending is kept as it is.
TEST(FileCommessa, PercorsoBase) {
  const struct {
    const char* percorso;
    const char* base;
  } casi[] = {{"/lavori/cliente.tsl", "/lavori/cliente"},
              {"/lavori/cliente.TSL", "/lavori/cliente"},
              {"/lavori/cliente.xml", "/lavori/cliente.xml"},
              {"/lavori/a", "/lavori/a"},
              {".tsl", ""},
              {"ab", "ab"},
              {"", ""}};
  for (const auto& caso : casi) EXPECT_EQ(percorsoBaseCommessa(caso.percorso), caso.base);
  CommessaProva p;
  p.commessa->percorso = "/x/y.Tsl";
  std::string base;
  // With a path set, the base of the files beside the job order is its path without the ".Tsl"
  // ending.
  ASSERT_TRUE(p.commessa->baseFileAccanto(base));
  EXPECT_EQ(base, "/x/y");
}
