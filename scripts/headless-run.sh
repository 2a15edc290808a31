#!/usr/bin/env bash
# A scripted headless run of the built game: title, hub, a game start. Writes
# its trace and screenshots into <build>/headless-run/ and fails when either
# is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out="$PWD/$build/headless-run"
rm -rf "$out"; mkdir -p "$out"
cd "$build/run"
./reelwise --headless --seed 1 --frames 400 --input "$OLDPWD/scripts/headless-run.input" \
  --trace "$out/trace.tsv" --shot 60:"$out/title.png" --shot 300:"$out/hub.png"
test -s "$out/trace.tsv"
test -s "$out/title.png"
test -s "$out/hub.png"
echo "headless run: $(wc -l < "$out/trace.tsv") trace lines, screenshots in $out"
