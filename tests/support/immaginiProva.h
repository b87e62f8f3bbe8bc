#pragma once
// Small pictures written by Qt for the tests: JPEG and PNG files of a given
// size in pixels, filled with one colour.
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

inline std::string scriviImmagine(const std::string& percorso, int larghezza, int altezza,
                                  const char* formato, unsigned colore = 0xff3366cc) {
  const std::filesystem::path cartella = std::filesystem::path(percorso).parent_path();
  if (!cartella.empty()) std::filesystem::create_directories(cartella);
  QImage immagine(larghezza, altezza, QImage::Format_RGB32);
  immagine.fill(colore);
  immagine.save(QString::fromStdString(percorso), formato);
  return percorso;
}

// A JPEG picture of the given size in pixels.
inline std::string scriviJpeg(const std::string& percorso, int larghezza, int altezza,
                              unsigned colore = 0xff3366cc) {
  return scriviImmagine(percorso, larghezza, altezza, "JPG", colore);
}

// A PNG picture of the given size in pixels (whatever its name says).
inline std::string scriviPng(const std::string& percorso, int larghezza, int altezza) {
  return scriviImmagine(percorso, larghezza, altezza, "PNG");
}
