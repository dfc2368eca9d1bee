#!/usr/bin/env bash
# Prints win32 when this machine can run 32-bit Windows programs under Wine,
# win64 when it can only run 64-bit ones (a kernel without 32-bit support),
# and nothing when Wine is missing. MQ_WINE_ARCH (win32 or win64) chooses
# instead, e.g. to try the 64-bit path on a machine that runs both.
set -u
if [ -n "${MQ_WINE_ARCH:-}" ]; then
    echo "$MQ_WINE_ARCH"
    exit 0
fi
if [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo win32
elif [ -x /usr/lib/wine/wine64 ] && /usr/lib/wine/wine64 --version >/dev/null 2>&1; then
    echo win64
fi
