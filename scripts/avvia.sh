#!/usr/bin/env bash
# Installs what is missing, builds, and starts Veltaro from its program folder
# in the build tree. Arguments go to the program (a job-order file, say).
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
bash "$RADICE/scripts/dipendenze.sh"
bash "$RADICE/scripts/compila.sh"
CARTELLA="${VELTARO_BUILD_DIR:-$RADICE/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Veltaro needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "Start it from the desktop's terminal, or without a screen: xvfb-run bash scripts/avvia.sh" >&2
  exit 1
fi
exec "$CARTELLA/veltaro/veltaro" "$@"
