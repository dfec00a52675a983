#!/usr/bin/env bash
# Builds geotasks with its tests twice, plainly and with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test of both builds: computations, windows (on the offscreen platform) and the CLI.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DGEOTASKS_SANITIZE=ON -DGEOTASKS_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
