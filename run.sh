#!/usr/bin/env bash
# Installs what is missing, builds the Release tree and runs the main job on the bundled example.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLEVORIN_BUILD_TESTS=OFF
cmake --build build/release
build/release/cli/plevorin-convert examples/cast-list.html
