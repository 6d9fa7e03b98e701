#!/usr/bin/env bash
# Installs what building and testing Faldoria needs on Debian 12, then configures and builds.
# Usage: scripts/setup.sh [build-dir] [extra cmake options...]
# FALDORIA_EXTRA_PACKAGES names further Debian packages a build needs (CI's clang build: clang).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-liberation poppler-utils xvfb xauth xdg-utils
          libbenchmark-dev)
read -r -a extra <<< "${FALDORIA_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="${1:-build}"
shift || true
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)"
