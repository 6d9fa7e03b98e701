#!/usr/bin/env bash
# Sets up, builds and runs every test (offscreen, through CTest).
# Usage: scripts/test.sh [build-dir] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
bash scripts/setup.sh "$build" "$@"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
