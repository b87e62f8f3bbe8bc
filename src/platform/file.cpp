#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <cstdlib>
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
// usual permissions under a name of its own: hidden, ending in ".tmp", and
// made only where no file of that name stands (O_EXCL), so that it is never
// another writer's, nor a link. The descriptor is open for writing.
int creaTemporaneoAccanto(const std::string& destinazioneSistema, std::string& temporaneo) {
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
    int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

void impostaTemporaneiRifiutati(std::function<bool(const std::string&)> rifiuta) {
  temporaneiRifiutati() = std::move(rifiuta);
}

bool destinazioneDiScrittura(const std::string& percorso, std::string& destinazione, int* errore) {
  std::string sistema = percorsoDiSistema(percorso);
  // As the system follows links: at most 40 of them in a row.
  for (int passo = 0; passo < 40; ++passo) {
    struct stat st;
    if (lstat(sistema.c_str(), &st) != 0) {
      if (errno != ENOENT) return fallito(errore, errno);
      destinazione = percorsoDaSistema(sistema);
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      if (S_ISDIR(st.st_mode)) return fallito(errore, EISDIR);
      if (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)) return fallito(errore, EACCES);
      destinazione = percorsoDaSistema(sistema);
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

std::FILE* creaTemporaneoPer(const std::string& destinazione, std::string& temporaneo) {
  std::string sistema;
  const int fd = creaTemporaneoAccanto(percorsoDiSistema(destinazione), sistema);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    const int codice = errno;
    ::close(fd);
    ::unlink(sistema.c_str());
    errno = codice;
    return nullptr;
  }
  temporaneo = percorsoDaSistema(sistema);
  return f;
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

bool sostituisciFile(const std::string& temporaneo, const std::string& destinazione,
                     int* errore) {
  const std::string sTemp = percorsoDiSistema(temporaneo);
  {
    Descrittore fd(::open(sTemp.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) return fallito(errore, errno);
    struct stat st;
    if (fstat(fd.get(), &st) != 0) return fallito(errore, errno);
    if (!S_ISREG(st.st_mode)) return fallito(errore, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS)
      return fallito(errore, errno);
  }
  if (::rename(sTemp.c_str(), percorsoDiSistema(destinazione).c_str()) == 0) return true;
  return fallito(errore, errno);
}

bool copiaFile(const std::string& sorgente, const std::string& destinazione, int* errore) {
  const std::string sDest = percorsoDiSistema(destinazione);
  Descrittore in(::open(percorsoDiSistema(sorgente).c_str(),
                        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (in.get() < 0) return fallito(errore, errno);
  struct stat stSorgente;
  if (fstat(in.get(), &stSorgente) != 0) return fallito(errore, errno);
  if (S_ISDIR(stSorgente.st_mode)) return fallito(errore, EISDIR);
  if (!S_ISREG(stSorgente.st_mode)) return fallito(errore, EINVAL);

  struct stat stDest;
  if (lstat(sDest.c_str(), &stDest) == 0) {
    if (S_ISDIR(stDest.st_mode)) return fallito(errore, EISDIR);
    if (S_ISREG(stDest.st_mode) && !(stDest.st_mode & S_IWUSR)) return fallito(errore, EACCES);
  }

  std::string temporaneo;
  Descrittore out(creaTemporaneoAccanto(sDest, temporaneo));
  if (out.get() < 0) return fallito(errore, errno);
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
  if (codice == 0) {
    timespec tempi[2];
    tempi[0].tv_sec = 0;
    tempi[0].tv_nsec = UTIME_OMIT;
    tempi[1] = stSorgente.st_mtim;
    if (::futimens(out.get(), tempi) != 0) codice = errno;
  }
  const int chiusura = out.chiudi();
  if (codice == 0) codice = chiusura;
  if (codice == 0 && ::rename(temporaneo.c_str(), sDest.c_str()) != 0) codice = errno;
  if (codice != 0) {
    ::unlink(temporaneo.c_str());
    return fallito(errore, codice);
  }
  return true;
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
  namespace fs = std::filesystem;
  fs::path sistema(percorsoDiSistema(percorso));
  // As the system follows links: at most 40 of them in a row.
  for (int passo = 0; passo < 40; ++passo) {
    std::error_code codice;
    if (!fs::is_symlink(fs::symlink_status(sistema, codice))) {
      // A target reached through links lies in its folder's own path, not
      // in the steps the links took ("a/../b/..").
      const fs::path cartella = passo > 0 ? fs::canonical(sistema.parent_path(), codice) : fs::path();
      if (passo > 0 && !codice) sistema = cartella / sistema.filename();
      fineSistema = sistema.string();
      return true;
    }
    const fs::path collegato = fs::read_symlink(sistema, codice);
    if (codice) return fallito(errore, codice.value());
    sistema = collegato.is_absolute() ? collegato : sistema.parent_path() / collegato;
  }
  return fallito(errore, ELOOP);
}

}  // namespace piattaforma
