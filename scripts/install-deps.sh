#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Reelwise.
# Safe to run again; uses sudo when not root.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
packages=(
  build-essential pkg-config cmake ccache python3 clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libmpv-dev libfontconfig-dev liblnk-dev libsqlite3-dev libbfio-dev libasound2-dev
  libcairo2-dev libpango1.0-dev libx11-dev libxext-dev
  libzip-dev libsqlite3-dev libzstd-dev
  libgtest-dev libgmock-dev libbenchmark-dev ffmpeg
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core fonts-wqy-microhei
  libegl1 libgl1 libgl1-mesa-dri xvfb xauth
  appstream desktop-file-utils lintian dpkg-dev file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
