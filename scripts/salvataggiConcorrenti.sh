#!/usr/bin/env bash
# Two copies of the program saving one large job order at the same time, one
# of them killed at random moments, while a reader reads the file again and
# again. It fails when any save fails, when any read finds the file not whole
# (not well-formed, a window/door missing, its last element not in place) or
# mixed from two saves, and when the file is not whole at the end. Not run
# by CI: it takes as long as it is told.
#
#   bash scripts/salvataggiConcorrenti.sh [seconds (300)] [windows/doors (4000)]
#
# The saving loop is built in a build folder of its own,
# build-concorrenza/ (VELTARO_CONCORRENZA_BUILD_DIR names another one), so
# the build folder of the tests is never configured anew.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
CARTELLA="${VELTARO_CONCORRENZA_BUILD_DIR:-$RADICE/build-concorrenza}"
DURATA="${1:-300}"
SERRAMENTI="${2:-4000}"

bash "$RADICE/scripts/dipendenze.sh" libbenchmark-dev python3 >/dev/null
cmake -S "$RADICE" -B "$CARTELLA" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTARO_BENCH=ON >/dev/null
cmake --build "$CARTELLA" -j "$(nproc)" --target salvataggi_in_ciclo >/dev/null
SALVA="$CARTELLA/salvataggi_in_ciclo"

LAVORO="$(mktemp -d)"
FILE="$LAVORO/Rossi.tsl"
declare -A PID
LETTORE=""
ferma() {
  for n in A B; do
    if [ -n "${PID[$n]:-}" ]; then kill -9 "${PID[$n]}" 2>/dev/null || true; wait "${PID[$n]}" 2>/dev/null || true; fi
    PID[$n]=""
  done
}
trap 'ferma; [ -n "$LETTORE" ] && kill -9 "$LETTORE" 2>/dev/null; rm -rf "$LAVORO"' EXIT

avvia() { "$SALVA" "$FILE" "$SERRAMENTI" "$1" 2>>"$LAVORO/errori_$1.txt" & PID[$1]=$!; }

# Reads the file in a loop until the file "basta" appears (or once, with
# "una"), each time whole as a copy that opens it would, and prints one
# line per read that is not whole; last, the number of reads.
leggi() {
  python3 - "$FILE" "$SERRAMENTI" "$LAVORO/basta" "$1" <<'PY'
import os, sys, xml.etree.ElementTree as ET
percorso, n, basta, modo = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
def controlla():
    try:
        with open(percorso, "rb") as f:
            dati = f.read()
    except OSError as e:
        return "not readable: %s" % e
    try:
        radice = ET.fromstring(dati)
    except Exception as e:
        return "not well-formed (%d bytes): %s" % (len(dati), e)
    firma = radice.get("scrittore")
    serramenti = radice.findall("serramento")
    if len(serramenti) != n: return "%d windows/doors of %d" % (len(serramenti), n)
    if any(s.get("scrittore") != firma for s in serramenti): return "windows/doors of more than one save"
    fine = radice[-1] if len(radice) else None
    if fine is None or fine.tag != "fine" or fine.text != str(n): return "no closing element"
    return ""
letture = 0
while True:
    esito = controlla()
    letture += 1
    if esito: print("read %d: %s" % (letture, esito), flush=True)
    if modo == "una" or os.path.exists(basta): break
print("reads: %d" % letture, flush=True)
PY
}

avvia A
avvia B
attesa=0
while [ ! -e "$FILE" ]; do
  sleep 0.05
  attesa=$((attesa + 1))
  [ "$attesa" -lt 600 ] || { echo "no save came in 30 s"; exit 1; }
done
leggi ciclo >"$LAVORO/letture.txt" &
LETTORE=$!
# The temporary files a killed copy left (named after its process id), each
# as large as the job order: removed at once, and counted.
avanzi=0
togliAvanzi() {
  local tmp
  for tmp in "$LAVORO"/.veltaro-"$1"-*.tmp; do
    if [ -e "$tmp" ]; then rm -f "$tmp"; avanzi=$((avanzi + 1)); fi
  done
}
inizio=$SECONDS
uccisioni=0
while [ $((SECONDS - inizio)) -lt "$DURATA" ]; do
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
  vittima=$([ $((RANDOM % 2)) -eq 0 ] && echo A || echo B)
  ucciso="${PID[$vittima]}"
  kill -9 "$ucciso" 2>/dev/null || true
  wait "$ucciso" 2>/dev/null || true
  uccisioni=$((uccisioni + 1))
  togliAvanzi "$ucciso"
  avvia "$vittima"
done
touch "$LAVORO/basta"
wait "$LETTORE" || true
LETTORE=""
ultimi=("${PID[A]}" "${PID[B]}")
ferma
for ucciso in "${ultimi[@]}"; do togliAvanzi "$ucciso"; done

letture=$(sed -n 's/^reads: //p' "$LAVORO/letture.txt")
guaste=$(grep -c '^read ' "$LAVORO/letture.txt" || true)
grep '^read ' "$LAVORO/letture.txt" | head -n 20 || true
finale="$(leggi una | grep '^read ' || true)"
[ -n "$finale" ] && echo "at the end: $finale"
falliti=$(cat "$LAVORO"/errori_*.txt 2>/dev/null | grep -c "save failed" || true)
cat "$LAVORO"/errori_*.txt 2>/dev/null | grep "save failed" | head -n 5 || true
echo "kills: $uccisioni, reads: ${letture:-0}, reads not whole: $guaste, saves failed: $falliti," \
  "temporary files left by the killed copies (removed as they came): $avanzi, file size: $(stat -c %s "$FILE") bytes"
[ -n "$letture" ] && [ "$letture" -gt 0 ] && [ "$guaste" -eq 0 ] && [ -z "$finale" ] && [ "$falliti" -eq 0 ]
