#!/usr/bin/env bash
# Fuzzes the save loader with libFuzzer: scripts/fuzz.sh [seconds] (default 60). Needs clang; the test
# suite runs a seeded loop of the same check without it (SaveLoaderFuzz in platform_tests).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ is not installed; the seeded loop in the tests covers the save loader" >&2
    exit 1
fi
mkdir -p build-fuzz/corpus
clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    fuzz/SaveLoaderFuzz.cpp platform/store/SaveFormat.cpp platform/store/ValueTable.cpp \
    -o build-fuzz/save_loader_fuzz
# A real save to start from, so the fuzzer begins inside the format.
printf 'CITYHERO-SAVE 1\ni 1200 coins\nf 3f400000 music volume\nend 2 3f3726cff5a512f7\n' > build-fuzz/corpus/seed
exec build-fuzz/save_loader_fuzz -max_total_time="$seconds" -max_len=4096 build-fuzz/corpus
