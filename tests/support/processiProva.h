#pragma once
// Looking at processes through /proc, for tests of what the program starts:
// every check here only looks, and reaps or signals nothing.
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace processiProva {

// "pid (comm) state ppid ...": the state and the parent, read after the last
// ')' since the name may hold anything. False when the process is gone.
inline bool stato(pid_t pid, char* s, pid_t* padre) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string riga;
  if (!std::getline(f, riga)) return false;
  const size_t chiude = riga.rfind(')');
  if (chiude == std::string::npos || chiude + 4 > riga.size()) return false;
  *s = riga[chiude + 2];
  *padre = static_cast<pid_t>(std::stol(riga.substr(chiude + 4)));
  return true;
}

// The process exists and has not ended (a zombie has).
inline bool inCorso(pid_t pid) {
  char s = 0;
  pid_t padre = 0;
  return stato(pid, &s, &padre) && s != 'Z' && s != 'X';
}

inline std::vector<pid_t> tuttiIProcessi() {
  std::vector<pid_t> pid;
  std::error_code ec;
  for (const auto& voce : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string nome = voce.path().filename().string();
    if (!nome.empty() && nome.find_first_not_of("0123456789") == std::string::npos)
      pid.push_back(static_cast<pid_t>(std::stol(nome)));
  }
  return pid;
}

// Every process below `radice`, at any depth.
inline std::set<pid_t> discendenti(pid_t radice) {
  std::set<pid_t> trovati;
  bool altri = true;
  while (altri) {
    altri = false;
    for (const pid_t pid : tuttiIProcessi()) {
      char s = 0;
      pid_t padre = 0;
      if (!trovati.count(pid) && stato(pid, &s, &padre) && (padre == radice || trovati.count(padre))) {
        trovati.insert(pid);
        altri = true;
      }
    }
  }
  return trovati;
}

// The executable a process runs; empty when it cannot be read.
inline std::string eseguibile(pid_t pid) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string();
}

// Its arguments, the program first.
inline std::vector<std::string> argomenti(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::vector<std::string> a;
  std::string voce;
  while (std::getline(f, voce, '\0')) a.push_back(voce);
  return a;
}

// The processes still running that were given that argument.
inline std::vector<pid_t> inCorsoConArgomento(const std::string& argomento) {
  std::vector<pid_t> trovati;
  for (const pid_t pid : tuttiIProcessi())
    for (const std::string& a : argomenti(pid))
      if (a == argomento && inCorso(pid)) {
        trovati.push_back(pid);
        break;
      }
  return trovati;
}

// A process given that argument is running (a shell forking a command
// shows two for a moment). A program just started shows its arguments a
// moment after it exists, so it is looked for up to a second, without
// running any event loop.
inline bool inCorsoConArgomentoEntroUnSecondo(const std::string& argomento) {
  for (int i = 0; i < 100; ++i) {
    if (!inCorsoConArgomento(argomento).empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The descriptors a process holds open.
inline std::set<int> descrittori(pid_t pid) {
  std::set<int> fd;
  std::error_code ec;
  for (const auto& voce : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec))
    fd.insert(std::stoi(voce.path().filename().string()));
  return fd;
}

}  // namespace processiProva

// This process has no child left, neither running nor ended and unreaped.
// It only looks: a child that has ended stays to be reaped by its owner.
inline bool nessunFiglio() {
  siginfo_t info = {};
  return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

// No child of this process has ended without being reaped (children still
// running may be there). It only looks, as nessunFiglio does.
inline bool nessunoZombie() {
  siginfo_t info = {};
  if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD;
  return info.si_pid == 0;
}
