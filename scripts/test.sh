#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (headless)
# in build/, or in the build folder VELTARO_BUILD_DIR names.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
bash "$RADICE/scripts/dipendenze.sh"
bash "$RADICE/scripts/compila.sh"
CARTELLA="${VELTARO_BUILD_DIR:-$RADICE/build}"
export QT_QPA_PLATFORM=offscreen
cd "$CARTELLA"
ctest --output-on-failure --timeout 300 -j "$(nproc)"
