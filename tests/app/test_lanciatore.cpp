/*
 * Tests of the update launcher, built from a data folder and a program folder. They check the
 * folders it derives, how analizzaRigaComando strips the leading "updater" and "cloudRestore"
 * markers and sets its two flags, and how percorsoCommessaDaRigaComando turns what is left into a
 * job path. avviaAggiornamento then runs against a shell script in a temporary folder. It writes a
 * log note and starts the script only when the launcher exists and is executable and the program
 * was not itself started by the updater.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/LanciatoreAggiornamenti.h"
#include "support/cartellaTemporanea.h"

// The updater folder sits beside the program folder, under its parent. With no separator in the
// program path, the whole path is the program name and the updater folder is appended to it
// instead. Only the last path component decides whether a file is an update file.
TEST(Lanciatore, Cartelle) {
  LanciatoreAggiornamenti l("/home/u/.local/share/Veltaro", "/opt/programmi/Veltaro");
  EXPECT_EQ(l.cartellaAggiornamenti, "/home/u/.local/share/Veltaro/Aggiornamenti");
  EXPECT_EQ(l.cartellaUpdater, "/opt/programmi/morvaxUpdater");
  EXPECT_EQ(l.nomeCartellaProgramma, "Veltaro");
  EXPECT_TRUE(l.parametri.empty());
  LanciatoreAggiornamenti senzaSeparatore("dati", "Veltaro");
  EXPECT_EQ(senzaSeparatore.nomeCartellaProgramma, "Veltaro");
  EXPECT_EQ(senzaSeparatore.cartellaUpdater, "Veltaro/morvaxUpdater");
  EXPECT_TRUE(LanciatoreAggiornamenti::isFileAggiornamento("/a/aggiornamento_3.xml"));
  EXPECT_FALSE(LanciatoreAggiornamenti::isFileAggiornamento("/aggiornamento_/x.xml"));
}

// Markers count only at the very start and are case-sensitive. "updater" is looked for before
// "cloudRestore", so "cloudRestoreupdater" keeps "updater" in the rest, and "cloudRestore" alone
// also sets avviatoDaUpdater.
TEST(Lanciatore, AnalizzaRigaComando) {
  const struct {
    const char* riga;
    const char* resto;
    bool daUpdater;
    bool ripristino;
  } casi[] = {
      {"updater", "", true, false},
      {"updatercloudRestore commessa=/a/b.tsl", " commessa=/a/b.tsl", true, true},
      {"cloudRestoreupdater", "updater", true, true},
      {"cloudRestore", "", true, true},
      {"Updater x", "Updater x", false, false},
      {"/home/u/lavori/Rossi.tsl", "/home/u/lavori/Rossi.tsl", false, false},
      {"\"/home/u/i miei lavori/Rossi.tsl\"", "\"/home/u/i miei lavori/Rossi.tsl\"", false, false},
      {"", "", false, false},
  };
  for (const auto& c : casi) {
    // A fresh launcher for each case keeps one case's flags out of the next.
    LanciatoreAggiornamenti l("/d", "/p/V");
    std::string riga = c.riga;
    l.analizzaRigaComando(riga);
    EXPECT_EQ(riga, c.resto) << c.riga;
    EXPECT_EQ(l.avviatoDaUpdater, c.daUpdater) << c.riga;
    EXPECT_EQ(l.getCloudRestore(), c.ripristino) << c.riga;
  }
}

// Leading blanks, the "commessa=" prefix and enclosing quotes are removed; spaces inside quotes
// stay, and an empty rest gives an empty path.
TEST(Lanciatore, PercorsoCommessa) {
  const struct {
    const char* resto;
    const char* percorso;
  } casi[] = {
      {" commessa=/a/b.tsl", "/a/b.tsl"},
      {"commessa=/a/b.tsl", "/a/b.tsl"},
      {"/home/u/Rossi.tsl", "/home/u/Rossi.tsl"},  // never cut ten characters off
      {" /home/u/Rossi.tsl", "/home/u/Rossi.tsl"},
      {"\"/home/u/i miei lavori/Rossi.tsl\"", "/home/u/i miei lavori/Rossi.tsl"},
      {" commessa=\"/x y/z.tsl\"", "/x y/z.tsl"},
      {"", ""},
  };
  for (const auto& c : casi) EXPECT_EQ(percorsoCommessaDaRigaComando(c.resto), c.percorso) << c.resto;
}

TEST(Lanciatore, AvviaAggiornamento) {
  CartellaTemporanea t;
  std::filesystem::create_directories(t / "dati/Aggiornamenti");
  std::filesystem::create_directories(t / "prog/Veltaro");
  LanciatoreAggiornamenti l(t / "dati", t / "prog/Veltaro");
  // The note should hold the launcher path followed by parametri exactly as set, blanks included.
  const std::string nota = t / "dati/Aggiornamenti/gestoreFile.log";

  // No launcher: nothing written, nothing started.
  EXPECT_FALSE(l.avviaAggiornamento());
  EXPECT_FALSE(std::filesystem::exists(nota));

  // A launcher that records its argument.
  const std::string launcher = t.scrivi("prog/morvaxUpdater/morvaxLauncher.exe",
                                        "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/avviato\"\n");
  // The launch needs execute permission. The script writes each argument it gets, followed by '|',
  // into a file "avviato" beside itself.
  chmod(launcher.c_str(), 0755);
  // The script receives two arguments, so the leading blank and the double blank only separate
  // them and yield no empty arguments.
  l.parametri = " versione=1.0  cartella=Veltaro";
  EXPECT_EQ(l.percorsoLauncher(), launcher);
  ASSERT_TRUE(l.avviaAggiornamento());
  EXPECT_EQ(leggiTuttoIlFile(nota), launcher + " versione=1.0  cartella=Veltaro");
  const std::string avviato = t / "prog/morvaxUpdater/avviato";
  // The script runs in its own process, so its output is awaited for up to 2000 × 10 ms, 20
  // seconds.
  for (int i = 0; i < 2000 && leggiTuttoIlFile(avviato).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(leggiTuttoIlFile(avviato), "versione=1.0|cartella=Veltaro|");

  // Started by the updater: not started again.
  std::filesystem::remove(nota);
  std::string riga = "updater";
  // "updater" sets avviatoDaUpdater, after which avviaAggiornamento refuses and writes no note.
  l.analizzaRigaComando(riga);
  EXPECT_FALSE(l.avviaAggiornamento());
  EXPECT_FALSE(std::filesystem::exists(nota));

  // A launcher that cannot be started reports false (nothing is retried).
  LanciatoreAggiornamenti l2(t / "dati", t / "prog/Veltaro");
  // The fresh launcher l2 is not flagged as started by the updater, so here the start fails only
  // because the script is no longer executable.
  chmod(launcher.c_str(), 0644);
  EXPECT_FALSE(l2.avviaAggiornamento());
}
