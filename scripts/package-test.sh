#!/usr/bin/env bash
# The Debian package as a learner meets it: built and checked by lintian,
# installed with apt-get, started from / by a new user with an empty home
# (the title shows and a save is written in their data folder), then removed,
# leaving no file of the package behind. Needs root (or sudo); CI runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
start=$(date +%s)
deb=$(scripts/package.sh | tail -n 1)
deb=$(realpath "$deb")

user="rwpkg$$"
work=$(mktemp -d)
cleanup() {
  $SUDO userdel --remove "$user" >/dev/null 2>&1 || true
  if dpkg-query -W -f='${Status}' reelwise 2>/dev/null | grep -q "ok installed"; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y reelwise >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "package test: $*" >&2; exit 1; }

DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "$deb"
dpkg-query -L reelwise > "$work/files"

$SUDO useradd --create-home --shell /bin/sh "$user"
home=$(getent passwd "$user" | cut -d: -f6)
[ -z "$(ls -A "$home/.local" 2>/dev/null)" ] || fail "$home is not fresh"
# The program as found on the PATH, from /, as that user: Enter on the title,
# then Backspace until the hub takes it; the exit screen saves and ends the
# run before frame 300. The trace shows what it drew.
keys="$work/keys.input"
{ echo "120 down RETURN"; echo "122 up RETURN"
  for f in 150 160 170 180 190 200; do echo "$f down BACK"; echo "$((f + 2)) up BACK"; done; } > "$keys"
chmod 755 "$work"; chmod 644 "$keys"
$SUDO runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin SDL_AUDIODRIVER=dummy KEYS="$keys" \
  sh -c 'cd / && reelwise --headless --frames 300 --input "$KEYS" --trace "$HOME/trace.tsv"' || fail "the run failed"
grep -q "system/hazimerogo.png" "$home/trace.tsv" || fail "the title was not shown"
grep -q "Save completed." "$home/trace.tsv" || fail "the exit screen did not save"
save="$home/.local/share/reelwise/system/save_rwz.dat"
[ -f "$save" ] || fail "no save in $home/.local/share/reelwise/system"
[ "$(stat -c %U "$save")" = "$user" ] || fail "the save does not belong to $user"

DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y reelwise
left=$(while read -r path; do
  if [ -e "$path" ] && ! [ -d "$path" ]; then echo "$path"; fi
done < "$work/files")
[ -z "$left" ] || fail "left behind: $left"
[ ! -e /usr/share/reelwise ] || fail "/usr/share/reelwise left behind"
echo "package test: passed in $(( $(date +%s) - start )) s"
