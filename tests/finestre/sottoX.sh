#!/usr/bin/env bash
# Runs tests of a test binary on an X server of their own and fails unless
# every test named ran and passed: one missing (renamed, filtered out, never
# built) or skipped fails the run by name.
#
#   sottoX.sh XVFB TEST_BINARY NAME...
#
# XVFB is the Xvfb program. It is started on a free display that it picks
# itself (-displayfd, so that many runs at once never take the same one); the
# run goes on once the server says it is ready, and the server is stopped at
# the end.
set -uo pipefail

XVFB="$1"
BINARIO="$2"
shift 2
if [ "$#" -eq 0 ]; then
  echo "sottoX.sh: no test named" >&2
  exit 2
fi

CARTELLA="$(mktemp -d)"
SERVER=""
fine() {
  if [ -n "$SERVER" ]; then
    kill "$SERVER" 2>/dev/null
    wait "$SERVER" 2>/dev/null
  fi
  rm -rf "$CARTELLA"
}
trap fine EXIT

# The server writes its display number once it accepts connections.
mkfifo "$CARTELLA/schermo"
"$XVFB" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$CARTELLA/schermo" 2>"$CARTELLA/xvfb.log" &
SERVER=$!
if ! read -r -t 60 NUMERO <"$CARTELLA/schermo" || [ -z "$NUMERO" ]; then
  echo "sottoX.sh: the X server did not start:" >&2
  cat "$CARTELLA/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$NUMERO"

FILTRO="$(IFS=:; echo "$*")"
"$BINARIO" --gtest_filter="$FILTRO" 2>&1 | tee "$CARTELLA/uscita"
ESITO=${PIPESTATUS[0]}

MANCANTI=0
for NOME in "$@"; do
  if ! grep -qF "[       OK ] $NOME (" "$CARTELLA/uscita"; then
    echo "sottoX.sh: $NOME did not run and pass under X" >&2
    MANCANTI=1
  fi
done
if [ "$ESITO" -ne 0 ]; then exit "$ESITO"; fi
exit "$MANCANTI"
