#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless).
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
bash "$RADICE/scripts/dipendenze.sh"
bash "$RADICE/scripts/compila.sh"
CARTELLA="${VELTARO_BUILD_DIR:-$RADICE/build}"
export QT_QPA_PLATFORM=offscreen
cd "$CARTELLA"
ctest --output-on-failure -j "$(nproc)"
