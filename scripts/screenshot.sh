#!/usr/bin/env bash
# Renders the README's picture of the city: scripts/screenshot.sh [FILE.png [viewer options...]]
# Under a virtual display (Xvfb) when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/city.png}"
[ $# -gt 0 ] && shift
scripts/install-deps.sh
mkdir -p build "$(dirname "$out")"
scripts/build.sh build -- cityhero-viewer
shot=(build/cityhero-viewer --screenshot "$out" --scene Game --size 960x540 --frames 2695 --autoplay
      --save build/screenshot-save.dat --quiet "$@")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "${shot[@]}"
else
    xvfb-run -a -s "-screen 0 1280x720x24" "${shot[@]}"
fi
