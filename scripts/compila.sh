#!/usr/bin/env bash
# Configures and builds Veltaro in build/ with all cores: every target, or
# only the targets named as arguments (and what they need). VELTARO_BUILD_DIR
# names another build folder; VELTARO_CMAKE_ARGS adds configure options.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
CARTELLA="${VELTARO_BUILD_DIR:-$RADICE/build}"
read -r -a OPZIONI <<< "${VELTARO_CMAKE_ARGS:-}"
BERSAGLI=()
if [ "$#" -gt 0 ]; then BERSAGLI=(--target "$@"); fi
cmake -S "$RADICE" -B "$CARTELLA" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${OPZIONI[@]}"
cmake --build "$CARTELLA" -j "$(nproc)" "${BERSAGLI[@]}"
