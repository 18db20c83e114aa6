#!/usr/bin/env bash
# Installs what is missing, builds the Release tree and runs the main job on the bundled example.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLEVORIN_BUILD_TESTS=OFF
cmake --build build/release
echo "plevorin: the converter is not built yet; it will turn examples/cast-list.html into wiki text."
