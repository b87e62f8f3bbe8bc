#pragma once
// The folder a benchmark makes its data in: its own under the system's
// temporary folder, named after the benchmark and the process, so that two
// benchmarks run at once (from two builds on one machine) never read, write
// or remove each other's data.
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path cartellaDelBenchmark(const std::string& nome) {
  return std::filesystem::temp_directory_path() / (nome + "_" + std::to_string(getpid()));
}
