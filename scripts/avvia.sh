#!/usr/bin/env bash
# Installs what is missing, builds the program folder, and starts Veltaro from
# it in the build tree (VELTARO_BUILD_DIR, build/ by default). Arguments go to
# the program (a job-order file, say).
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
# Veltaro is a desktop program: without a screen there is nothing to build
# for, so this is checked before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Veltaro needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set): run this command in a desktop session, or without a screen as QT_QPA_PLATFORM=offscreen bash scripts/avvia.sh" >&2
  exit 1
fi
# xdg-utils gives the system's "open" action (xdg-open), with which the
# program opens the documents it writes.
bash "$RADICE/scripts/dipendenze.sh" xdg-utils
# Only the program folder is built: the program, its shipped trees, the sample
# fixture-type plug-ins and the add-on library, none of the tests. The
# configuration is the one the test command uses, so both can share a build
# folder.
bash "$RADICE/scripts/compila.sh" veltaro_programma
CARTELLA="${VELTARO_BUILD_DIR:-$RADICE/build}"
exec "$CARTELLA/veltaro/veltaro" "$@"
