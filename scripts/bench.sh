#!/usr/bin/env bash
# Builds and runs every benchmark program; each prints its figures as "ratio <name> <value>" lines.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
for b in build/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_min_time=0.2
done
