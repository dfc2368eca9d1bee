#!/usr/bin/env bash
# The Windows tree whose programs this machine can run under Wine: win32
# where 32-bit code runs, win64 where the kernel can't run 32-bit code.
set -eu
cd "$(dirname "$0")/.."
case "$(tools/wine-arch.sh)" in
    win32) echo win32 ;;
    win64)
        echo "note: this kernel can't run 32-bit code; the Windows tests run a 64-bit build under 64-bit Wine" >&2
        echo win64 ;;
    *) echo "no usable Wine" >&2; exit 1 ;;
esac
