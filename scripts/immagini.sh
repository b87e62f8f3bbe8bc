#!/usr/bin/env bash
# Draws the shipped pictures again (data/img/6 and data/dati/logo_programma.jpg)
# with scripts/disegnaImmagini.cpp. Only needed when the drawing changes: the
# pictures are kept in the repository.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
TEMP="$(mktemp -d)"
trap 'rm -rf "$TEMP"' EXIT
g++ -std=c++17 -O1 -fPIC "$RADICE/scripts/disegnaImmagini.cpp" -o "$TEMP/disegnaImmagini" \
  $(pkg-config --cflags --libs Qt6Gui)
mkdir -p "$RADICE/data/img/6/MA" "$RADICE/data/dati"
QT_QPA_PLATFORM=offscreen "$TEMP/disegnaImmagini" "$RADICE/data"
