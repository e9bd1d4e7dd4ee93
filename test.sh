#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test: once in the normal build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 4)
mkdir -p build build-asan

echo "== build"
scripts/build.sh build
echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== cityhero smoke run"
build/cityhero --seconds 5 --quiet --save build/smoke-save.dat

# A machine short of disk gives the normal tree's space to the sanitizer build (it is rebuilt next time).
free_kib=$(df -Pk . | awk 'NR == 2 { print $4 }')
if [ -n "$free_kib" ] && [ "$free_kib" -lt $((3 * 1024 * 1024)) ]; then
    echo "== low on disk ($((free_kib / 1024)) MiB free): removing the normal build tree"
    rm -rf build
fi

echo "== build (sanitizers)"
scripts/build.sh build-asan -DCITYHERO_SANITIZE=ON -DCITYHERO_BENCH=OFF
echo "== tests (sanitizers)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== soak (sanitizers, bounded: a few simulated minutes of random play, checked every frame)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-asan/cityhero-soak --minutes 3 --runs 2 --seed 1
build-asan/cityhero-soak --minutes 3 --seed 3 --dt 0.333
echo "== all tests passed"
