#pragma once
// Every state a file a writer replaces may be in (plain, private, read-only,
// links of every kind, a folder, another user's file), laid out at the path
// the writer writes, and the check of the one of two outcomes each state
// allows: written through, with the new content in the file the links lead
// to, its mode (and owner) as before and every link as it was, or refused,
// with the file named in a message and nothing written. Used by the tables
// of writers of the model and of the windows.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/cartellaTemporanea.h"

namespace statiDeiFile {

namespace fs = std::filesystem;

// "Łódź" in the file system's own bytes (UTF-8): letters the code page lacks.
inline const std::string kLodz = "\xC5\x81\xC3\xB3" "d\xC5\xBA";

enum class esito { scritto, rifiutato };

struct stato {
  const char* nome;
  // Lays the state out at the path (where a plain file with the old bytes
  // lies); `fuori` is a folder of the test beside the writer's.
  std::function<void(const std::string& percorso, const std::string& fuori)> prepara;
  esito atteso;
  bool soloRoot = false;  // needs a file of another user, which root makes
};

inline void modo(const std::string& p, mode_t m) { ::chmod(p.c_str(), m); }
inline void collega(const std::string& bersaglio, const std::string& collegamento) {
  fs::remove(collegamento);
  fs::create_symlink(bersaglio, collegamento);
}
// Moves the plain file to `a` (in another folder) and leaves at the path a
// link to it, written as given (relative links are taken from the path's
// folder).
inline void spostaECollega(const std::string& percorso, const std::string& a, const std::string& testoLink) {
  fs::create_directories(fs::path(a).parent_path());
  fs::rename(percorso, a);
  collega(testoLink, percorso);
}
// The relative text that leads from the path's folder to `a`.
inline std::string relativo(const std::string& percorso, const std::string& a) {
  return fs::path(a).lexically_relative(fs::path(percorso).parent_path()).string();
}

inline std::vector<stato> tutti() {
  return {
      {"plain", [](const std::string& p, const std::string&) { modo(p, 0644); }, esito::scritto},
      {"0600", [](const std::string& p, const std::string&) { modo(p, 0600); }, esito::scritto},
      {"0640", [](const std::string& p, const std::string&) { modo(p, 0640); }, esito::scritto},
      {"0444", [](const std::string& p, const std::string&) { modo(p, 0444); }, esito::rifiutato},
      {"link",
       [](const std::string& p, const std::string& fuori) { spostaECollega(p, fuori + "/vero", fuori + "/vero"); },
       esito::scritto},
      {"relative chain across folders",
       [](const std::string& p, const std::string& fuori) {
         // path -> fuori/a/primo -> ../b/secondo (the file), both relative.
         spostaECollega(p, fuori + "/b/secondo", relativo(p, fuori + "/a/primo"));
         fs::create_directories(fuori + "/a");
         fs::create_symlink("../b/secondo", fuori + "/a/primo");
         modo(fuori + "/b/secondo", 0640);
       },
       esito::scritto},
      {"link to a read-only file",
       [](const std::string& p, const std::string& fuori) {
         spostaECollega(p, fuori + "/vero", fuori + "/vero");
         modo(fuori + "/vero", 0444);
       },
       esito::rifiutato},
      {"link to a name the code page lacks",
       [](const std::string& p, const std::string& fuori) {
         spostaECollega(p, fuori + "/" + kLodz + ".tsl", relativo(p, fuori + "/" + kLodz + ".tsl"));
       },
       esito::scritto},
      {"dangling link",
       [](const std::string& p, const std::string& fuori) {
         fs::remove(p);
         fs::create_symlink(fuori + "/nuovo", p);
       },
       esito::scritto},
      {"folder",
       [](const std::string& p, const std::string&) {
         fs::remove(p);
         fs::create_directories(p + "/dentro");
       },
       esito::rifiutato},
      {"another user's file",
       [](const std::string& p, const std::string&) {
         modo(p, 0644);
         if (::chown(p.c_str(), 65534, 65534) != 0) {
         }
       },
       esito::scritto, true},
  };
}

// What a state left on disk: every entry under the folders (links as links),
// with the bytes, mode and owner of each file and the text of each link.
struct voce {
  char tipo = '?';  // 'f' file, 'l' link, 'd' folder
  std::string contenuto;
  mode_t modo = 0;
  uid_t proprietario = 0;
  gid_t gruppo = 0;
  bool operator==(const voce& o) const {
    return tipo == o.tipo && contenuto == o.contenuto && modo == o.modo && proprietario == o.proprietario &&
           gruppo == o.gruppo;
  }
};
using fotografia = std::map<std::string, voce>;

// With `tieni`, only the entries it keeps (by their full path).
inline fotografia fotografa(const std::vector<std::string>& cartelle,
                            const std::function<bool(const std::string&)>& tieni = nullptr) {
  fotografia f;
  for (const std::string& c : cartelle) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(c, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      const std::string p = it->path().string();
      if (tieni && !tieni(p)) continue;
      struct stat st;
      if (::lstat(p.c_str(), &st) != 0) continue;
      voce v;
      v.modo = st.st_mode & 07777;
      v.proprietario = st.st_uid;
      v.gruppo = st.st_gid;
      if (S_ISLNK(st.st_mode)) {
        v.tipo = 'l';
        v.contenuto = fs::read_symlink(p).string();
        v.modo = 0;
      } else if (S_ISDIR(st.st_mode)) {
        v.tipo = 'd';
      } else {
        v.tipo = 'f';
        v.contenuto = leggiTuttoIlFile(p);
      }
      f[p] = v;
    }
  }
  return f;
}

// The file the path leads to, links followed (the path when none).
inline std::string finale(std::string p) {
  for (int i = 0; i < 40 && fs::is_symlink(p); ++i) {
    const fs::path t = fs::read_symlink(p);
    p = (t.is_absolute() ? t : fs::path(p).parent_path() / t).lexically_normal().string();
  }
  return p;
}

// What is wrong with the outcome, empty when it is one of the two allowed.
// `prima` and `dopo` are taken over the same folders before and after the
// save; `messaggi` are the texts the save queued or showed.
inline std::string verifica(esito atteso, const std::string& percorso, const fotografia& prima,
                            const fotografia& dopo, const std::vector<std::string>& messaggi) {
  const auto nominato = [&] {
    for (const std::string& m : messaggi)
      if (m.find(percorso) != std::string::npos) return true;
    return false;
  };
  if (atteso == esito::rifiutato) {
    if (!nominato()) return "refused without a message naming " + percorso;
    if (!(prima == dopo)) {
      for (const auto& [p, v] : dopo) {
        const auto q = prima.find(p);
        if (q == prima.end()) return "written: " + p + " appeared";
        if (!(q->second == v)) return "written: " + p + " changed";
      }
      return "written: an entry went";
    }
    return std::string();
  }
  if (nominato()) return "written, yet named in a message";
  const std::string bersaglio = finale(percorso);
  for (const auto& [p, v] : prima) {
    const auto q = dopo.find(p);
    if (q == dopo.end()) return p + " went";
    if (p == bersaglio) {
      if (q->second.tipo != 'f') return p + " is no longer a file";
      if (q->second.contenuto == v.contenuto) return p + " holds the old bytes";
      if (q->second.modo != v.modo) return p + ": mode " + std::to_string(q->second.modo) + " was " + std::to_string(v.modo);
      if (q->second.proprietario != v.proprietario || q->second.gruppo != v.gruppo) return p + ": owner changed";
    } else if (!(q->second == v)) {
      return p + " changed (" + std::string(1, v.tipo) + " -> " + std::string(1, q->second.tipo) + ")";
    }
  }
  for (const auto& [p, v] : dopo) {
    if (prima.count(p)) continue;
    if (p != bersaglio) return "stray entry " + p;
    // A new file (a dangling link's target): the usual mode.
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    if (v.modo != (0666 & ~maschera)) return p + ": new file with mode " + std::to_string(v.modo);
  }
  if (!dopo.count(bersaglio)) return "nothing written to " + bersaglio;
  return std::string();
}

// Runs the function in a child process as the user nobody (65534) when root
// runs the tests, as the same user otherwise; the child's exit code, -1 when
// it did not end within the limit (it is then killed) or could not drop its
// rights. The function must not use the test framework: it returns the
// code the child exits with.
inline int comeAltroUtente(const std::function<int()>& azione, int secondi = 60) {
  const pid_t figlio = ::fork();
  if (figlio < 0) return -1;
  if (figlio == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
         ::setresuid(65534, 65534, 65534) != 0))
      _exit(125);
    _exit(azione());
  }
  const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(secondi);
  int st = 0;
  for (;;) {
    const pid_t r = ::waitpid(figlio, &st, WNOHANG);
    if (r == figlio) break;
    if (r < 0 || std::chrono::steady_clock::now() > fine) {
      ::kill(figlio, SIGKILL);
      ::waitpid(figlio, &st, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

}  // namespace statiDeiFile
