#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/percorsi.h"

namespace piattaforma {

namespace {

bool fallito(int* errore, int codice) {
  if (errore) *errore = codice;
  return false;
}

// Closes a descriptor once, whatever path leaves the scope.
class Descrittore {
 public:
  explicit Descrittore(int fd = -1) : fd_(fd) {}
  ~Descrittore() { chiudi(); }
  Descrittore(const Descrittore&) = delete;
  Descrittore& operator=(const Descrittore&) = delete;
  int get() const { return fd_; }
  // 0, or the error of close.
  int chiudi() {
    if (fd_ < 0) return 0;
    int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

bool scriviTutto(int fd, const char* dati, size_t n) {
  while (n > 0) {
    ssize_t s = ::write(fd, dati, n);
    if (s < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    dati += s;
    n -= static_cast<size_t>(s);
  }
  return true;
}

// Reads up to n bytes, fewer only at the end of the file; -1 on an error.
ssize_t leggiBlocco(int fd, char* dati, size_t n) {
  size_t letti = 0;
  while (letti < n) {
    const ssize_t r = ::read(fd, dati + letti, n - letti);
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (r == 0) break;
    letti += static_cast<size_t>(r);
  }
  return static_cast<ssize_t>(letti);
}

// True when the file a writer is about to replace (system path, the end of
// its links) is a regular file that already holds exactly the bytes of the
// finished temporary file: replacing it would change nothing but its time.
bool stessiByte(const std::string& temporaneo, const std::string& destinazione) {
  Descrittore nuovo(::open(temporaneo.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  Descrittore vecchio(::open(destinazione.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  if (nuovo.get() < 0 || vecchio.get() < 0) return false;
  struct stat stNuovo, stVecchio;
  if (fstat(nuovo.get(), &stNuovo) != 0 || fstat(vecchio.get(), &stVecchio) != 0) return false;
  if (!S_ISREG(stVecchio.st_mode) || stNuovo.st_size != stVecchio.st_size) return false;
  std::vector<char> a(1 << 16), b(1 << 16);
  for (;;) {
    const ssize_t na = leggiBlocco(nuovo.get(), a.data(), a.size());
    const ssize_t nb = leggiBlocco(vecchio.get(), b.data(), b.size());
    if (na < 0 || nb < 0 || na != nb) return false;
    if (na == 0) return true;
    if (std::memcmp(a.data(), b.data(), static_cast<size_t>(na)) != 0) return false;
  }
}

IstanteFile inIstante(const timespec& t) {
  return static_cast<IstanteFile>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

timespec daIstante(IstanteFile i) {
  timespec t;
  IstanteFile s = i / 1000000000;
  IstanteFile ns = i % 1000000000;
  if (ns < 0) {
    ns += 1000000000;
    --s;
  }
  t.tv_sec = static_cast<time_t>(s);
  t.tv_nsec = static_cast<long>(ns);
  return t;
}

std::function<bool(const std::string&)>& temporaneiRifiutati() {
  static std::function<bool(const std::string&)> rifiuta;
  return rifiuta;
}

// A new, empty file beside the destination (system path), created with the
// given permissions (under the umask) under a name of its own: hidden, ending
// in ".tmp", and made only where no file of that name stands (O_EXCL), so
// that it is never another writer's, nor a link. The descriptor is open for
// writing.
int creaTemporaneoAccanto(const std::string& destinazioneSistema, std::string& temporaneo, mode_t modo) {
  static std::atomic<unsigned> contatore{0};
  if (temporaneiRifiutati() && temporaneiRifiutati()(percorsoDaSistema(destinazioneSistema))) {
    errno = EACCES;
    return -1;
  }
  const size_t barra = destinazioneSistema.find_last_of('/');
  const std::string cartella =
      barra == std::string::npos ? std::string() : destinazioneSistema.substr(0, barra + 1);
  for (int tentativo = 0; tentativo < 100; ++tentativo) {
    char nome[80];
    std::snprintf(nome, sizeof nome, ".veltaro-%ld-%u-%ld-%ld.tmp", static_cast<long>(::getpid()),
                  contatore++, static_cast<long>(std::time(nullptr) % 100000),
                  static_cast<long>(::random() % 100000));
    temporaneo = cartella + nome;
    int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, modo);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// True when this user may not replace the regular file: it has no write
// permission at all (so not even root replaces it), or this user, as the
// system judges access, may not write it.
bool negataScrittura(const std::string& sistema, const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return false;
  if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return true;
  if (::geteuid() == 0) return false;
  return ::faccessat(AT_FDCWD, sistema.c_str(), W_OK, AT_EACCESS) != 0 &&
         (errno == EACCES || errno == EPERM);
}

// Follows the symbolic links at the end of a path (system bytes) as the
// system follows them, at most 40 in a row, each relative link taken from its
// own folder. Gives the path of what stands at the end (system bytes) and,
// when something stands there, its status; false, with the reason, when a
// link cannot be read or the links never end. `trovato` is false when
// nothing can be looked at there, with lstat's error in `perche`.
bool seguiCollegamenti(std::string sistema, std::string& fine, bool& trovato, int& perche, struct stat& st,
                       int& passi, int* errore) {
  for (passi = 0; passi < 40; ++passi) {
    if (lstat(sistema.c_str(), &st) != 0) {
      perche = errno;
      trovato = false;
      fine = sistema;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      trovato = true;
      fine = sistema;
      return true;
    }
    std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(sistema.c_str(), buf.data(), buf.size());
    if (n < 0) return fallito(errore, errno);
    if (static_cast<size_t>(n) >= buf.size()) return fallito(errore, ENAMETOOLONG);
    std::string collegato(buf.data(), static_cast<size_t>(n));
    if (collegato.empty()) return fallito(errore, ENOENT);
    if (collegato[0] != '/') {
      const size_t barra = sistema.find_last_of('/');
      if (barra != std::string::npos) collegato = sistema.substr(0, barra + 1) + collegato;
    }
    sistema = collegato;
  }
  return fallito(errore, ELOOP);
}

// Where a write to the path (system bytes) goes, in system bytes, links
// followed as the system follows them; with what stands there now, when
// something does.
bool risolviDestinazione(const std::string& sistema, std::string& destinazione, bool& esistente,
                         struct stat& attuale, int* errore) {
  int perche = 0;
  int passi = 0;
  if (!seguiCollegamenti(sistema, destinazione, esistente, perche, attuale, passi, errore)) return false;
  if (!esistente) return perche == ENOENT || fallito(errore, perche);
  if (S_ISDIR(attuale.st_mode)) return fallito(errore, EISDIR);
  if (negataScrittura(destinazione, attuale)) return fallito(errore, EACCES);
  return true;
}

// Gives the new file (open as fd) the owner and group of another file when
// root runs the program; any other user keeps the group where the system
// lets it (a failure there is not one of the save). Then the file gets the
// mode; the owner goes first, since a change of owner clears the set-id
// bits. Fails only when the file cannot be given that mode.
bool riportaProprieta(int fd, const struct stat& vecchio, mode_t modo) {
  if (::geteuid() == 0) {
    if (::fchown(fd, vecchio.st_uid, vecchio.st_gid) != 0) {
      // A file system without owners: nothing to keep.
    }
  } else if (::fchown(fd, static_cast<uid_t>(-1), vecchio.st_gid) != 0) {
    // Not a group of this user: the file gets the user's own.
  }
  if (::fchmod(fd, modo) == 0) return true;
  const int codice = errno;
  // A file system that has no modes of its own gives every file the same.
  struct stat nuovo;
  if (fstat(fd, &nuovo) == 0 && (nuovo.st_mode & 0777) == (modo & 0777)) return true;
  errno = codice;
  return false;
}

// A file being replaced: the temporary file beside the final destination
// (both in system bytes) and what the destination held when it began.
struct Sostituzione {
  std::string destinazione;
  std::string temporaneo;
  bool esistente = false;
  struct stat vecchio {};
};

// Resolves the path (Windows-1252) and makes the temporary file with the
// given permissions; the descriptor, open for writing, or -1 with the reason.
int iniziaSostituzione(const std::string& percorso, Sostituzione& s, int* errore, mode_t modo = 0666) {
  if (!risolviDestinazione(percorsoDiSistema(percorso), s.destinazione, s.esistente, s.vecchio, errore))
    return -1;
  const int fd = creaTemporaneoAccanto(s.destinazione, s.temporaneo, modo);
  if (fd < 0) fallito(errore, errno);
  return fd;
}

// With everything written to fd: the old file's mode and owner, and, when
// asked, the bytes on disk. 0, or the error.
int preparaSostituzione(int fd, const Sostituzione& s, bool suDisco) {
  if (s.esistente && !riportaProprieta(fd, s.vecchio, s.vecchio.st_mode & 07777)) return errno;
  if (suDisco && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return errno;
  return 0;
}

// A file whose bytes would not change is not written: when the finished
// temporary file holds exactly what the file it would replace holds, it goes
// and that file keeps everything, its time included. True then.
bool lasciaComEra(const Sostituzione& s) {
  if (!s.esistente || !stessiByte(s.temporaneo, s.destinazione)) return false;
  ::unlink(s.temporaneo.c_str());
  return true;
}

// The last step, with the temporary file written and closed (codice: 0, or
// the error met so far): it takes the destination's place in one step, or,
// on any failure, goes.
bool concludiSostituzione(const Sostituzione& s, int codice, int* errore) {
  if (codice == 0 && ::rename(s.temporaneo.c_str(), s.destinazione.c_str()) != 0) codice = errno;
  if (codice == 0) return true;
  ::unlink(s.temporaneo.c_str());
  return fallito(errore, codice);
}

// The process's umask. /proc/self/status shows it without changing it; the
// umask call can only read it by setting another one and putting it back,
// and a file another thread created meanwhile would get the wrong mode. So
// that call is only the fallback, where /proc is not mounted.
mode_t mascheraDiCreazione() {
  Descrittore fd(::open("/proc/self/status", O_RDONLY | O_CLOEXEC));
  if (fd.get() >= 0) {
    char testo[4096];
    const ssize_t n = leggiBlocco(fd.get(), testo, sizeof testo - 1);
    if (n > 0) {
      testo[n] = '\0';
      if (const char* riga = std::strstr(testo, "\nUmask:")) {
        char* fine = nullptr;
        const unsigned long valore = std::strtoul(riga + 7, &fine, 8);
        if (fine != riga + 7) return static_cast<mode_t>(valore & 0777);
      }
    }
  }
  const mode_t maschera = ::umask(022);
  ::umask(maschera);
  return maschera;
}

// The mode of a new copy of a file or folder of that mode, wherever the
// source lies (a read-only disc, a stick that gives every file 0777): its
// owner may read and write it (and enter it, for a folder), nobody else gets
// a permission the source does not give, and the umask applies as to any
// new file. Set-id and sticky bits are not carried over.
mode_t modoDiUnaCopia(mode_t sorgente, bool cartella) {
  const mode_t proprietario = cartella ? S_IRWXU : (S_IRUSR | S_IWUSR);
  return ((sorgente & 0777) | proprietario) & ~mascheraDiCreazione();
}

}  // namespace

void impostaTemporaneiRifiutati(std::function<bool(const std::string&)> rifiuta) {
  temporaneiRifiutati() = std::move(rifiuta);
}

bool destinazioneDiScritturaDiSistema(const std::string& percorsoSistema,
                                      std::string& destinazioneSistema, int* errore) {
  bool esistente = false;
  struct stat attuale;
  return risolviDestinazione(percorsoSistema, destinazioneSistema, esistente, attuale, errore);
}

bool destinazioneDiScrittura(const std::string& percorso, std::string& destinazione, int* errore) {
  std::string sistema;
  if (!destinazioneDiScritturaDiSistema(percorsoDiSistema(percorso), sistema, errore)) return false;
  destinazione = percorsoDaSistema(sistema);
  return true;
}

bool sostituisciScrivendo(const std::string& percorso, const std::function<bool(std::FILE*)>& scrivi,
                          int* errore) {
  Sostituzione s;
  const int fd = iniziaSostituzione(percorso, s, errore);
  if (fd < 0) return false;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    const int codice = errno;
    ::close(fd);
    ::unlink(s.temporaneo.c_str());
    return fallito(errore, codice);
  }
  int codice = 0;
  errno = 0;
  if (!scrivi(f)) codice = errno ? errno : EIO;
  if (std::fflush(f) != 0 && codice == 0) codice = errno;
  if (codice == 0 && lasciaComEra(s)) {
    std::fclose(f);
    return true;
  }
  if (codice == 0) codice = preparaSostituzione(::fileno(f), s, true);
  if (std::fclose(f) != 0 && codice == 0) codice = errno;
  return concludiSostituzione(s, codice, errore);
}

bool provaScrittura(const std::string& percorso, int* errore) {
  Sostituzione s;
  const int fd = iniziaSostituzione(percorso, s, errore);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(s.temporaneo.c_str());
  return true;
}

bool esiste(const std::string& percorso) {
  struct stat st;
  return lstat(percorsoDiSistema(percorso).c_str(), &st) == 0;
}

bool isCartella(const std::string& percorso) {
  struct stat st;
  return lstat(percorsoDiSistema(percorso).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& percorso) {
  struct stat st;
  return stat(percorsoDiSistema(percorso).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isCollegamento(const std::string& percorso) {
  struct stat st;
  return lstat(percorsoDiSistema(percorso).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool portaACartella(const std::string& percorso) {
  struct stat st;
  return stat(percorsoDiSistema(percorso).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool stessoFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(percorsoDiSistema(a).c_str(), &sa) == 0 && stat(percorsoDiSistema(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::int64_t dimensioneFile(const std::string& percorso) {
  struct stat st;
  if (stat(percorsoDiSistema(percorso).c_str(), &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool creaCartella(const std::string& percorso, int* errore) {
  if (::mkdir(percorsoDiSistema(percorso).c_str(), 0777) == 0) return true;
  return fallito(errore, errno);
}

bool eliminaCartellaVuota(const std::string& percorso, int* errore) {
  if (::rmdir(percorsoDiSistema(percorso).c_str()) == 0) return true;
  return fallito(errore, errno);
}

bool eliminaFile(const std::string& percorso, int* errore) {
  if (::unlink(percorsoDiSistema(percorso).c_str()) == 0) return true;
  return fallito(errore, errno);
}

bool rinominaSenzaSovrascrivere(const std::string& da, const std::string& a, int* errore) {
  const std::string sDa = percorsoDiSistema(da);
  const std::string sA = percorsoDiSistema(a);
  if (::renameat2(AT_FDCWD, sDa.c_str(), AT_FDCWD, sA.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return fallito(errore, errno);
  // The file system cannot rename without replacing: a second name that only
  // a free destination accepts, then the old name goes.
  if (::link(sDa.c_str(), sA.c_str()) == 0) {
    if (::unlink(sDa.c_str()) == 0) return true;
    const int codice = errno;
    ::unlink(sA.c_str());
    return fallito(errore, codice);
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EMLINK) return fallito(errore, errno);
  // Neither (a folder, or no hard links here): look, then rename.
  struct stat st;
  if (lstat(sA.c_str(), &st) == 0) return fallito(errore, EEXIST);
  if (::rename(sDa.c_str(), sA.c_str()) == 0) return true;
  return fallito(errore, errno);
}

bool copiaFile(const std::string& sorgente, const std::string& destinazione, int* errore) {
  Descrittore in(::open(percorsoDiSistema(sorgente).c_str(),
                        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (in.get() < 0) return fallito(errore, errno);
  struct stat stSorgente;
  if (fstat(in.get(), &stSorgente) != 0) return fallito(errore, errno);
  if (S_ISDIR(stSorgente.st_mode)) return fallito(errore, EISDIR);
  if (!S_ISREG(stSorgente.st_mode)) return fallito(errore, EINVAL);

  // The copy is its owner's alone until it is whole and has its mode.
  Sostituzione s;
  Descrittore out(iniziaSostituzione(destinazione, s, errore, S_IRUSR | S_IWUSR));
  if (out.get() < 0) return false;
  int codice = 0;
  std::vector<char> blocco(1 << 17);
  for (;;) {
    ssize_t n = ::read(in.get(), blocco.data(), blocco.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      codice = errno;
      break;
    }
    if (n == 0) break;
    if (!scriviTutto(out.get(), blocco.data(), static_cast<size_t>(n))) {
      codice = errno;
      break;
    }
  }
  if (codice == 0 && lasciaComEra(s)) return true;
  if (codice == 0) {
    timespec tempi[2];
    tempi[0].tv_sec = 0;
    tempi[0].tv_nsec = UTIME_OMIT;
    tempi[1] = stSorgente.st_mtim;
    if (::futimens(out.get(), tempi) != 0) codice = errno;
  }
  if (codice == 0) codice = preparaSostituzione(out.get(), s, false);
  // A new copy keeps the source's privacy, as a file replaced keeps what it
  // had: a private file stays private wherever it is copied, and a file of
  // a read-only disc is not read-only once copied.
  if (codice == 0 && !s.esistente &&
      !riportaProprieta(out.get(), stSorgente, modoDiUnaCopia(stSorgente.st_mode, false)))
    codice = errno;
  const int chiusura = out.chiudi();
  if (codice == 0) codice = chiusura;
  return concludiSostituzione(s, codice, errore);
}

bool copiaPermessiCartella(const std::string& sorgente, const std::string& cartella) {
  struct stat st;
  if (stat(percorsoDiSistema(sorgente).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return ::chmod(percorsoDiSistema(cartella).c_str(), modoDiUnaCopia(st.st_mode, true)) == 0;
}

PermessiAlbero leggiPermessiAlbero(const std::string& cartella) {
  PermessiAlbero r;
  r.cartellaSistema = percorsoDiSistema(cartella);
  struct stat st;
  if (lstat(r.cartellaSistema.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return r;
  r.voci.emplace_back(std::string(), static_cast<unsigned>(st.st_mode & 07777));
  std::error_code errore;
  for (auto it = std::filesystem::recursive_directory_iterator(r.cartellaSistema, errore);
       !errore && it != std::filesystem::recursive_directory_iterator(); it.increment(errore)) {
    if (lstat(it->path().c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
    r.voci.emplace_back(it->path().string().substr(r.cartellaSistema.size()),
                        static_cast<unsigned>(st.st_mode & 07777));
  }
  return r;
}

bool rimettiPermessiAlbero(const PermessiAlbero& permessi) {
  bool tutti = true;
  // The deepest first: a folder closed to writing closes last.
  for (auto it = permessi.voci.rbegin(); it != permessi.voci.rend(); ++it) {
    const std::string percorso = permessi.cartellaSistema + it->first;
    struct stat st;
    if (lstat(percorso.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
    if ((st.st_mode & 07777) != it->second && ::chmod(percorso.c_str(), it->second) != 0) tutti = false;
  }
  return tutti;
}

bool leggiDataModifica(const std::string& percorso, IstanteFile& istante) {
  struct stat st;
  if (stat(percorsoDiSistema(percorso).c_str(), &st) != 0) return false;
  istante = inIstante(st.st_mtim);
  return true;
}

bool impostaDataModifica(const std::string& percorso, IstanteFile istante) {
  timespec tempi[2];
  tempi[0].tv_sec = 0;
  tempi[0].tv_nsec = UTIME_OMIT;
  tempi[1] = daIstante(istante);
  return ::utimensat(AT_FDCWD, percorsoDiSistema(percorso).c_str(), tempi, 0) == 0;
}

EsitoDataModifica aggiornaDataModifica(const std::string& percorso) {
  Descrittore fd(::open(percorsoDiSistema(percorso).c_str(),
                        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return EsitoDataModifica::nonAperto;
  struct stat st;
  if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return EsitoDataModifica::nonAperto;
  timespec tempi[2];
  tempi[0].tv_sec = 0;
  tempi[0].tv_nsec = UTIME_OMIT;
  tempi[1].tv_sec = 0;
  tempi[1].tv_nsec = UTIME_NOW;
  return ::futimens(fd.get(), tempi) == 0 ? EsitoDataModifica::fatto
                                          : EsitoDataModifica::nonImpostato;
}

bool isSolaLettura(const std::string& percorso) {
  struct stat st;
  return lstat(percorsoDiSistema(percorso).c_str(), &st) == 0 && !S_ISLNK(st.st_mode) &&
         !(st.st_mode & S_IWUSR);
}

bool impostaSolaLettura(const std::string& percorso, bool solaLettura) {
  const std::string sistema = percorsoDiSistema(percorso);
  struct stat st;
  if (lstat(sistema.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  mode_t modo = st.st_mode & 07777;
  if (solaLettura)
    modo &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
  else
    modo |= S_ISDIR(st.st_mode) ? S_IRWXU : S_IWUSR;
  return ::chmod(sistema.c_str(), modo) == 0;
}

bool accodaAFile(const std::string& percorso, const std::string& testo) {
  Descrittore fd(::open(percorsoDiSistema(percorso).c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
  if (fd.get() < 0) return false;
  const bool scritto = scriviTutto(fd.get(), testo.data(), testo.size());
  return fd.chiudi() == 0 && scritto;
}

bool fineDeiCollegamenti(const std::string& percorso, std::string& fineSistema, int* errore) {
  bool trovato = false;
  int perche = 0;
  int passi = 0;
  struct stat st;
  if (!seguiCollegamenti(percorsoDiSistema(percorso), fineSistema, trovato, perche, st, passi, errore)) return false;
  // A target reached through links lies in its folder's own path, not in the
  // steps the links took ("a/../b/..").
  if (passi > 0) {
    std::error_code codice;
    const std::filesystem::path fine(fineSistema);
    const std::filesystem::path cartella = std::filesystem::canonical(fine.parent_path(), codice);
    if (!codice) fineSistema = (cartella / fine.filename()).string();
  }
  return true;
}

}  // namespace piattaforma
