#!/usr/bin/env bash
# The Windows tree whose programs this machine can run under Wine: win32
# where 32-bit code runs, win64 otherwise. Builds it when it isn't win32.
set -eu
cd "$(dirname "$0")/.."
arch=$(tools/wine-arch.sh)
case "$arch" in
    win32) echo win32 ;;
    win64)
        echo "note: this kernel can't run 32-bit code; the Windows tests run a 64-bit build under 64-bit Wine" >&2
        tools/build.sh win64 >&2
        echo win64 ;;
    *) echo "no usable Wine" >&2; exit 1 ;;
esac
