#!/usr/bin/env bash
# Installs, only when missing, every Debian package the build needs.
# Works as root, or for a normal user through sudo.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libbullet-dev libgtest-dev libgmock-dev libbenchmark-dev)
# The desktop viewer and its tests under a virtual display (Xvfb with mesa's software renderer). The
# game builds without them; CITYHERO_VIEWER=0 leaves them out.
if [ "${CITYHERO_VIEWER:-1}" != "0" ]; then
    packages+=(libsdl2-dev libgl-dev libimgui-dev libstb-dev fonts-dejavu-core
               xvfb xauth libgl1-mesa-dri)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
