#!/usr/bin/env bash
# Builds every benchmark (bench/*.cpp and bench/zendrel/*.cpp) and runs each
# once, for the shortest time, so that a benchmark that no longer runs to its
# end is caught; the timings of such a run mean nothing. VELTARO_BUILD_DIR
# names the build folder (build/ by default), VELTARO_CMAKE_ARGS adds
# configure options.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
CARTELLA="${VELTARO_BUILD_DIR:-$RADICE/build}"
bash "$RADICE/scripts/dipendenze.sh" libbenchmark-dev
VELTARO_BUILD_DIR="$CARTELLA" VELTARO_CMAKE_ARGS="${VELTARO_CMAKE_ARGS:-} -DVELTARO_BENCH=ON" \
  bash "$RADICE/scripts/compila.sh"

# Google Benchmark 1.8 and later count iterations ("1x"); earlier versions
# take seconds only, and 0 stops after the first iteration.
versione="$(pkg-config --modversion benchmark 2>/dev/null || echo 0)"
if [ "$(printf '%s\n' 1.8 "$versione" | sort -V | head -n 1)" = 1.8 ]; then
  TEMPO=1x
else
  TEMPO=0
fi

# One executable per source: a benchmark that was not built fails too.
eseguibili=()
for s in "$RADICE"/bench/*.cpp; do eseguibili+=("$CARTELLA/bench_$(basename "$s" .cpp)"); done
for s in "$RADICE"/bench/zendrel/*.cpp; do eseguibili+=("$CARTELLA/src/zendrel/bench_zendrel_$(basename "$s" .cpp)"); done

# The benchmarks write under a temporary folder of their own, never in the
# user's home.
XDG_DATA_HOME="$(mktemp -d)"
export XDG_DATA_HOME QT_QPA_PLATFORM=offscreen TZ=Europe/Rome
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

# A benchmark fails when it stops, and when one of its cases gives up with an
# error (Google Benchmark still exits with 0 then).
uscita="$XDG_DATA_HOME/uscita.txt"
falliti=()
for b in "${eseguibili[@]}"; do
  echo "bench: $(basename "$b")"
  if ! "$b" --benchmark_min_time="$TEMPO" 2>&1 | tee "$uscita" || grep -q "ERROR OCCURRED" "$uscita"; then
    falliti+=("$(basename "$b")")
  fi
done
if [ "${#falliti[@]}" -gt 0 ]; then
  echo "bench: did not run to their end: ${falliti[*]}" >&2
  exit 1
fi
echo "bench: all ${#eseguibili[@]} benchmarks ran to their end"
