#!/usr/bin/env bash
# Installs what is missing, builds the Debug tree with sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLEVORIN_SANITIZE=ON -DPLEVORIN_BUILD_BENCH=OFF
cmake --build build/debug
cd build/debug
ctest --output-on-failure -j "$(nproc)"
