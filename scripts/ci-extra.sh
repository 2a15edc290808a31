#!/usr/bin/env bash
# The sanitizer build with its tests (a short random-input soak among them),
# the kit's loader and sound tests under ThreadSanitizer, then every fuzz
# target for a minute from its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DREELWISE_SANITIZE=ON -DREELWISE_BENCH=OFF
# The program tests start the whole program many times; they run in the
# plain build, and the soak drives the same program under the sanitizers.
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 900 -LE '^program$'

BUILD_DIR=build-tsan BUILD_TYPE=Debug BUILD_TARGETS="test_kit test_kit_sound" scripts/build.sh \
  -DREELWISE_TSAN=ON -DREELWISE_BENCH=OFF
# Each test in a process of its own, as ctest runs them.
for t in test_kit test_kit_sound; do
  for name in $(build-tsan/tests/$t --gtest_list_tests | awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}'); do
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
      build-tsan/tests/$t --gtest_filter="$name" --gtest_brief=1
  done
done

if ls fuzz/*.cpp >/dev/null 2>&1; then
  fuzz_targets=$(for f in fuzz/*.cpp; do printf 'fuzz_%s ' "$(basename "$f" .cpp)"; done)
  CC=clang CXX=clang++ BUILD_DIR=build-fuzz BUILD_TYPE=RelWithDebInfo BUILD_TARGETS="$fuzz_targets" scripts/build.sh \
    -DREELWISE_FUZZ=ON -DREELWISE_TESTS=OFF -DREELWISE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
  for f in build-fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    # Absolute: a target may change its working folder before all seeds are read.
    corpus="$PWD/build-fuzz/corpus/$(basename "$f")"; mkdir -p "$corpus"
    seeds="fuzz/seeds/$(basename "$f" | sed 's/^fuzz_//')"
    [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
    "$f" -max_total_time=60 -rss_limit_mb=4096 "$corpus"
  done
fi
