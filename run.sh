#!/usr/bin/env bash
# Installs what the build needs, builds the game and runs it (headless: 60 simulated seconds of autoplay).
# Any option is passed to cityhero (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
mkdir -p build
scripts/build.sh build -- cityhero
if [ $# -eq 0 ]; then set -- --seconds 60; fi
exec build/cityhero "$@"
