#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh <dir> [cmake options...] [-- targets...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
opts=(); targets=()
while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then shift; targets=("$@"); break; fi
    opts+=("$1"); shift
done
# A compiler cache, where one is installed, makes rebuilds in fresh trees cheap.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
fi
cmake -S . -B "$dir" -G Ninja -DCITYHERO_WERROR=ON "${launcher[@]}" "${opts[@]}" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
# CITYHERO_JOBS caps the parallel compiles on a machine that is short of memory.
jobs=()
[ -n "${CITYHERO_JOBS:-}" ] && jobs=(-j "$CITYHERO_JOBS")
ninja -C "$dir" "${jobs[@]}" "${targets[@]}"
