#!/usr/bin/env bash
# Sets up, builds and starts Faldoria from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
cd build/Faldoria
exec ./Faldoria
