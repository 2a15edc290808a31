#!/usr/bin/env bash
# Draws the README's pictures from a scripted headless run of the built game:
# the hub, and a question with its answer panel. Writes docs/hub.png and
# docs/question.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mkdir -p docs
out="$PWD/docs"
cd "$build/run"
./reelwise --headless --seed 3 --frames 520 --input "$OLDPWD/scripts/headless-run.input" \
  --shot 300:"$out/hub.png" --shot 500:"$out/question.png"
echo "screenshots in $out"
