#!/usr/bin/env bash
# A scripted headless run of the built game: title, hub, a game start. Writes
# its trace and screenshots into <build>/headless-run/ and fails unless the
# run reached the hub and its last frame and wrote both screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out="$PWD/$build/headless-run"
frames=400
rm -rf "$out"; mkdir -p "$out"
cd "$build/run"
./reelwise --headless --seed 1 --frames "$frames" --input "$OLDPWD/scripts/headless-run.input" \
  --trace "$out/trace.tsv" --shot 60:"$out/title.png" --shot 300:"$out/hub.png"
fail() { echo "headless run: $1" >&2; exit 1; }
# The hub draws its menu pad; the title never does.
grep -q $'\tDrawGraph\t.*system/menupad01.png' "$out/trace.tsv" || fail "the hub was never drawn"
grep -q "^$((frames - 1))"$'\tScreenFlip' "$out/trace.tsv" || fail "frame $((frames - 1)) was never shown"
test -s "$out/title.png" || fail "no title screenshot"
test -s "$out/hub.png" || fail "no hub screenshot"
echo "headless run: $(wc -l < "$out/trace.tsv") trace lines, screenshots in $out"
