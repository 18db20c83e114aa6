#!/usr/bin/env bash
# Installs what is missing, builds the Release tree and starts the window; without a display it
# prints the bundled example's wiki text instead and says how to start the window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLEVORIN_BUILD_TESTS=OFF
cmake --build build/release
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/plevorin
fi
build/release/cli/plevorin-convert examples/cast-list.html
cat >&2 <<'HINT'

run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset or empty), so the converter printed
the bundled example's wiki text above. To open the window, run ./run.sh again from a desktop
session, or start build/release/app/plevorin with DISPLAY set (for example under Xvfb:
xvfb-run build/release/app/plevorin).
HINT
