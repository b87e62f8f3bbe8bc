#pragma once
// Running the system's tools on the files the tests write.
#include <array>
#include <cstdio>
#include <string>

// A text as one shell word.
inline std::string citato(const std::string& testo) {
  std::string c = "'";
  for (char ch : testo) c += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return c + "'";
}

// The standard output of a command; its exit status in *esito when asked.
inline std::string esegui(const std::string& comando, int* esito = nullptr) {
  std::string uscita;
  FILE* p = popen(comando.c_str(), "r");
  if (!p) return uscita;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), p)) uscita += buffer.data();
  const int e = pclose(p);
  if (esito) *esito = e;
  return uscita;
}
