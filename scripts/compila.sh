#!/usr/bin/env bash
# Configures and builds Veltaro in build/ with all cores.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
CARTELLA="${VELTARO_BUILD_DIR:-$RADICE/build}"
cmake -S "$RADICE" -B "$CARTELLA" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$CARTELLA" -j "$(nproc)"
