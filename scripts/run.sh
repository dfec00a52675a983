#!/usr/bin/env bash
# Builds geotasks and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target geotasks geotasks-cli geotasks-plot -j"$(nproc)"
exec ./build/geotasks "$@"
