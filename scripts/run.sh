#!/usr/bin/env bash
# Sets up, builds the program and its program folder (not the tests and benchmarks) and starts
# Faldoria from that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
cmake --build build -j"$(nproc)" --target Faldoria programfolder
cd build/Faldoria
exec ./Faldoria
