#!/usr/bin/env bash
# Sets up, builds everything (program, tests, benchmarks) and runs every test (offscreen, through
# CTest).
# Usage: scripts/test.sh [build-dir] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true

# The export test reads the worksheet files back with a real spreadsheet program: set-up installs
# it with the rest, for the tests only.
FALDORIA_EXTRA_PACKAGES="libreoffice-calc-nogui ${FALDORIA_EXTRA_PACKAGES:-}" \
    bash scripts/setup.sh "$build" "$@"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
