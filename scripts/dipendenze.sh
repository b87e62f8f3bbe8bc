#!/usr/bin/env bash
# Installs the Debian packages Veltaro needs to build, run and test, when they
# are missing, and the further packages named as arguments. Runs as root, or
# through sudo when it is available.
set -euo pipefail

PACCHETTI=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-translations-l10n
  libhpdf-dev
  libpugixml-dev
  libgtest-dev libgmock-dev
  poppler-utils qpdf
  xvfb libxtst-dev libx11-dev
  locales
  "$@"
)

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  SUDO=()
fi

mancanti=()
for p in "${PACCHETTI[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    mancanti+=("$p")
  fi
done

if [ "${#mancanti[@]}" -gt 0 ]; then
  echo "Installing: ${mancanti[*]}"
  "${SUDO[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${mancanti[@]}"
fi

# An Italian locale, so the tests can check that no number conversion follows
# the process locale.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  if [ -f /etc/locale.gen ] && { [ "$(id -u)" -eq 0 ] || [ "${#SUDO[@]}" -gt 0 ]; }; then
    "${SUDO[@]}" sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
    "${SUDO[@]}" locale-gen >/dev/null || true
  fi
fi
