#!/usr/bin/env bash
# Builds Veltaro a second time in its own folder (build-sanitizzatori/) with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there,
# headless. The first report of either sanitizer fails the test that made it.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
bash "$RADICE/scripts/dipendenze.sh"
export VELTARO_BUILD_DIR="${VELTARO_SANITIZE_BUILD_DIR:-$RADICE/build-sanitizzatori}"
export VELTARO_CMAKE_ARGS="-DVELTARO_SANITIZE=ON ${VELTARO_CMAKE_ARGS:-}"
bash "$RADICE/scripts/compila.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$VELTARO_BUILD_DIR"
ctest --output-on-failure --timeout 300 -j "$(nproc)"
