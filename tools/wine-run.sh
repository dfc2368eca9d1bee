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
if [ -t 1 ]; then
    exec "$MQ_WINE" "$exe" "$@"
fi
# Wine starts its helper processes (server, services, desktop) from whichever
# program needs them first, and they keep that program's output open for as
# long as the session lasts: a caller reading a pipe (ctest) would wait for
# them. The output goes through a file and is passed on when the program ends.
out=$(mktemp /tmp/mq-wine-run.XXXXXX)
"$MQ_WINE" "$exe" "$@" >"$out" 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null' TERM INT
wait "$program"
status=$?
cat "$out"
rm -f "$out"
exit $status
