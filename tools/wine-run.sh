#!/usr/bin/env bash
# Runs a Windows program under Wine, from the program's own folder; ctest's
# emulator for the Windows trees. Inside tools/with-wine.sh it runs in one of
# its sessions that no other run is using, waiting for one to come free;
# on its own it sets up a session for this one run.
set -u
if [ -z "${MQ_WINE_READY:-}" ]; then
    exec "$(dirname "$0")/with-wine.sh" "$0" "$@"
fi
exe=$(realpath "$1")
shift
# The lock of the session this run takes (a harmless descriptor otherwise).
exec {lock}</dev/null
if [ -n "${MQ_WINE_SESSIONS_DIR:-}" ]; then
    # A session is taken by locking it; the lock goes when this script ends.
    session=
    while [ -z "$session" ]; do
        for dir in "$MQ_WINE_SESSIONS_DIR"/session-*; do
            exec {lock}>"$dir/lock"
            if flock -n "$lock"; then
                session=$dir
                break
            fi
            exec {lock}>&-
        done
        [ -n "$session" ] || sleep 0.2
    done
    export WINEPREFIX="$session/prefix" HOME="$session/home" DISPLAY=$(cat "$session/display")
fi
cd "$(dirname "$exe")" || exit 1
# The programs get no copy of the session's lock: one left running must not
# hold the session.
if [ -t 1 ]; then
    exec "$MQ_WINE" "$exe" "$@" {lock}>&-
fi
# Wine starts its helper processes (server, services, desktop) from whichever
# program needs them first, and they keep that program's output open for as
# long as the session lasts: a caller reading a pipe (ctest) would wait for
# them. The output goes through a file, passed on as it grows (a run that
# ctest ends for its time still shows how far it came) until the program ends.
out=$(mktemp /tmp/mq-wine-run.XXXXXX)
run() {
    : >"$out"
    "$MQ_WINE" "$exe" "$@" >"$out" 2>&1 {lock}>&- &
    program=$!
    tail -s 0.1 --pid="$program" -f "$out"
    wait "$program"
    status=$?
}
trap 'kill "$program" 2>/dev/null; rm -f "$out"; exit 143' TERM INT
run "$@"
# A Windows program's own crash ends it with its exception code; a Unix
# signal (status above 128) means Wine's loader itself went down, which a
# heavily loaded machine now and then sees as the program exits. Such a run
# tells nothing about the program, so it runs once more.
if [ $status -gt 128 ]; then
    echo "wine-run: Wine itself ended by signal $((status - 128)); running $(basename "$exe") once more"
    run "$@"
fi
rm -f "$out"
exit $status
