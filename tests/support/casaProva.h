#pragma once
// HOME pointed at a folder of the test, with the user's folder settings
// (XDG_CONFIG_HOME) inside it, so the documents folder is that folder's
// "Documents"; both are put back at the end.
#include <cstdlib>
#include <optional>
#include <string>

class CasaProva {
 public:
  explicit CasaProva(const std::string& casa)
      : home_(valore("HOME")), config_(valore("XDG_CONFIG_HOME")) {
    setenv("HOME", casa.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (casa + "/.config").c_str(), 1);
  }
  ~CasaProva() {
    rimetti("HOME", home_);
    rimetti("XDG_CONFIG_HOME", config_);
  }
  CasaProva(const CasaProva&) = delete;
  CasaProva& operator=(const CasaProva&) = delete;

 private:
  static std::optional<std::string> valore(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void rimetti(const char* nome, const std::optional<std::string>& v) {
    if (v)
      setenv(nome, v->c_str(), 1);
    else
      unsetenv(nome);
  }
  std::optional<std::string> home_, config_;
};
