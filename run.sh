#!/usr/bin/env bash
# Installs what the build needs, builds the game and runs it: in a window where there is a display and
# the viewer is built, else headless (60 simulated seconds of autoplay).
# Options go to the program (see ./run.sh --help); --headless runs headless even with a display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
mkdir -p build
headless=0
args=()
for a in "$@"; do
    if [ "$a" = "--headless" ]; then headless=1; else args+=("$a"); fi
done
scripts/build.sh build -- cityhero
if [ "$headless" = 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] &&
    ninja -C build -t query cityhero-viewer > /dev/null 2>&1; then
    ninja -C build cityhero-viewer
    exec build/cityhero-viewer "${args[@]}"
fi
if [ ${#args[@]} -eq 0 ]; then args=(--seconds 60); fi
exec build/cityhero "${args[@]}"
