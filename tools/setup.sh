#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine. Does
# nothing when everything is already there.
set -eu

packages=(
    cmake ninja-build ccache g++ clang libclang-rt-14-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 lld
    wine wine64 wine32:i386
    libgl1-mesa-dri:amd64 libglx-mesa0:amd64 libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386
    xvfb xauth imagemagick fonts-ipafont-gothic fonts-ipafont-mincho xdotool openbox
    libstb-dev vorbis-tools patch
)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
