#pragma once
// What a file on disk held when this copy of the program last read or wrote
// it. A second copy of the program working on the same data root may replace
// the file at any time; before a save overwrites it, the signature taken then
// tells whether the file is still the one this copy knows.
//
// The signature is taken from the bytes, not from the modification time or
// the inode: another writer may change a file within one tick of the clock,
// in place, and a rewrite that leaves the same bytes changes nothing a save
// could undo.
#include <cstddef>
#include <cstdint>
#include <string>

class firmaFile {
 public:
  // No file known: taken for no path.
  firmaFile() = default;

  // What lies at the path now; a missing file has its own signature.
  static firmaFile di(const std::string& percorso);

  // The path it was taken for; empty when none.
  const std::string& percorso() const { return percorso_; }

  // The file at the path is no longer the one this signature recorded: its
  // bytes differ, it appeared or it went. For a path the signature was not
  // taken for, this copy knows no file there: any file found is a change.
  bool cambiatoSulDisco(const std::string& percorso) const;

  bool operator==(const firmaFile& altra) const;
  bool operator!=(const firmaFile& altra) const { return !(*this == altra); }

 private:
  std::string percorso_;
  bool presente_ = false;
  bool leggibile_ = false;
  std::int64_t dimensione_ = 0;
  std::size_t impronta_ = 0;
};
