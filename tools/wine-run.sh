#!/usr/bin/env bash
# Runs a Windows program under Wine, from the program's own folder; ctest's
# emulator for the Windows trees. Inside tools/with-wine.sh it uses that
# prefix and display; on its own it sets them up for this one run.
set -u
if [ -z "${MQ_WINE_READY:-}" ]; then
    exec "$(dirname "$0")/with-wine.sh" "$0" "$@"
fi
exe=$(realpath "$1")
shift
cd "$(dirname "$exe")" || exit 1
exec "$MQ_WINE" "$exe" "$@"
