#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it from its run folder.
# Extra arguments go to the game (see README: --headless, --frames, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DREELWISE_TESTS=OFF -DREELWISE_BENCH=OFF
cd build/run
exec ./reelwise "$@"
