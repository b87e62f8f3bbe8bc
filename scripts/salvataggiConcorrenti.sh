#!/usr/bin/env bash
# Two copies of the program saving one large job order at the same time, one
# of them killed at random moments: after every kill the file must be whole
# (well-formed, every window/door there, its last element in place) and come
# from one save only. Not run by CI: it takes as long as it is told.
#
#   bash scripts/salvataggiConcorrenti.sh [seconds (300)] [windows/doors (4000)]
#
# VELTARO_BUILD_DIR names the build folder (build/ by default); the saving
# loop is built there with -DVELTARO_BENCH=ON.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
CARTELLA="${VELTARO_BUILD_DIR:-$RADICE/build}"
DURATA="${1:-300}"
SERRAMENTI="${2:-4000}"

cmake -S "$RADICE" -B "$CARTELLA" -DVELTARO_BENCH=ON >/dev/null
cmake --build "$CARTELLA" -j4 --target salvataggi_in_ciclo >/dev/null
SALVA="$CARTELLA/salvataggi_in_ciclo"

LAVORO="$(mktemp -d)"
FILE="$LAVORO/Rossi.tsl"
declare -A PID
ferma() {
  for n in A B; do
    if [ -n "${PID[$n]:-}" ]; then kill -9 "${PID[$n]}" 2>/dev/null || true; wait "${PID[$n]}" 2>/dev/null || true; fi
  done
}
trap 'ferma; rm -rf "$LAVORO"' EXIT

avvia() { "$SALVA" "$FILE" "$SERRAMENTI" "$1" 2>>"$LAVORO/errori_$1.txt" & PID[$1]=$!; }

# Whole: well-formed, the root's writer on every window/door, all of them
# there, and "fine" last. Prints what is wrong, nothing when it holds.
controlla() {
  python3 - "$FILE" "$SERRAMENTI" <<'PY'
import sys, xml.etree.ElementTree as ET
percorso, n = sys.argv[1], int(sys.argv[2])
try:
    radice = ET.parse(percorso).getroot()
except Exception as e:
    print("not well-formed: %s" % e); sys.exit(0)
firma = radice.get("scrittore")
serramenti = radice.findall("serramento")
if len(serramenti) != n: print("%d windows/doors of %d" % (len(serramenti), n))
if any(s.get("scrittore") != firma for s in serramenti): print("windows/doors of more than one save")
fine = radice[-1] if len(radice) else None
if fine is None or fine.tag != "fine" or fine.text != str(n): print("no closing element")
PY
}

avvia A
avvia B
while [ ! -e "$FILE" ]; do sleep 0.05; done
inizio=$SECONDS
giri=0
guasti=0
while [ $((SECONDS - inizio)) -lt "$DURATA" ]; do
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
  vittima=$([ $((RANDOM % 2)) -eq 0 ] && echo A || echo B)
  kill -9 "${PID[$vittima]}" 2>/dev/null || true
  wait "${PID[$vittima]}" 2>/dev/null || true
  # Read while the other copy goes on saving, as a copy that opens it would.
  esito="$(controlla)"
  giri=$((giri + 1))
  if [ -n "$esito" ]; then
    guasti=$((guasti + 1))
    echo "round $giri: $esito"
  fi
  avvia "$vittima"
done
ferma
esito="$(controlla)"
[ -n "$esito" ] && { guasti=$((guasti + 1)); echo "at the end: $esito"; }

falliti=$(cat "$LAVORO"/errori_*.txt 2>/dev/null | grep -c "save failed" || true)
avanzi=$(find "$LAVORO" -maxdepth 1 -name '.*.tmp' | wc -l)
echo "rounds: $giri, file not whole: $guasti, saves reported failed: $falliti," \
  "temporary files left by the killed copies: $avanzi, file size: $(stat -c %s "$FILE") bytes"
[ "$guasti" -eq 0 ]
