#!/usr/bin/env bash
# Installs what building and testing Faldoria needs on Debian 12, then configures a build folder.
# Usage: scripts/setup.sh [build-dir] [extra cmake options...]
# The callers build what they need: run.sh the program, test.sh everything.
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

# Another package manager (automatic updates on a fresh desktop) may hold apt's locks. apt-get
# waits for the package database itself (DPkg::Lock::Timeout) but gives up at once on the lock of
# the package lists or of the download folder, so those are waited for here, as long.
apt_get() {
    local sudo="" log waited=0 status
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    log="$(mktemp)"
    while :; do
        status=0
        $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>&1 |
            tee "$log" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$log" || [ "$waited" -ge 600 ]; then
            rm -f "$log"
            return "$status"
        fi
        echo "Another package manager is at work: waiting for it to finish..." >&2
        sleep 10
        waited=$((waited + 10))
    done
}

if [ ${#missing[@]} -gt 0 ]; then
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="${1:-build}"
shift || true
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
