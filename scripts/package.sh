#!/usr/bin/env bash
# Builds the Debian package build/package/reelwise_<version>_amd64.deb from
# the build in build/ (or BUILD_DIR) and checks it with lintian. Install it
# with `sudo apt-get install ./build/package/reelwise_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
scripts/install-deps.sh
BUILD_DIR="$BUILD_DIR" BUILD_TARGETS="reelwise artgen manual_page package_changelog" scripts/build.sh
rm -rf "$BUILD_DIR/package"
cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$BUILD_DIR/package"
rm -rf "$BUILD_DIR/package/_CPack_Packages"
deb=$(ls "$BUILD_DIR"/package/reelwise_*_amd64.deb)
lintian --fail-on error "$deb"
echo "$deb"
