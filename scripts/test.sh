#!/usr/bin/env bash
# Installs what is needed, checks that each record is written only by its
# owner and no include points up the stack, builds everything and runs every
# test, then a short scripted headless run of the game that writes a trace
# and a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-ownership.py
scripts/build.sh -DREELWISE_WERROR=ON
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
scripts/headless-run.sh build
