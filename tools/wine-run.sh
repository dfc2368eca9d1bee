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
    # The pointer back where a new display has it (the screen's middle):
    # each run starts as on a display of its own, wherever the session's
    # last run left the pointer.
    xdotool mousemove 512 384 2>/dev/null
fi
cd "$(dirname "$exe")" || exit 1
# MQ_ADDRESS_SPACE_KB caps the address space of the program, and of the
# programs it starts (a Unix process passes its limits on to those it
# starts, and so does each Wine process to the Windows programs it starts):
# a 64-bit build run so has no more room than a 32-bit program has. The
# session's Wine server and desktop, started before, are not capped.
# Beneath Wine's Direct3D and DirectDraw, the software renderer's Unix
# libraries take room by the machine's processors: a thread (with its stack)
# for each, and a malloc arena of 64 MB for each thread that allocates.
# Bounded here, they leave the program the same room on any machine.
cap_address_space() {
    [ -n "${MQ_ADDRESS_SPACE_KB:-}" ] || return 0
    export LP_NUM_THREADS=2 MALLOC_ARENA_MAX=1
    ulimit -v "$MQ_ADDRESS_SPACE_KB"
}
# The programs get no copy of the session's lock: one left running must not
# hold the session.
if [ -t 1 ]; then
    cap_address_space || exit 1
    exec "$MQ_WINE" "$exe" "$@" {lock}>&-
fi
# Wine starts its helper processes (server, services, desktop) from whichever
# program needs them first, and they keep that program's output open for as
# long as the session lasts: a caller reading a pipe (ctest) would wait for
# them. The output goes through a file, passed on as it grows (a run that
# ctest ends for its time still shows how far it came) until the program ends.
out=$(mktemp /tmp/mq-wine-run.XXXXXX)
# A test program (one given GoogleTest's options) also writes its report,
# read when Wine went down under it (below); a report the caller asked for
# is the caller's.
report=
for arg in "$@"; do
    case $arg in
        --gtest_output*) report= ; break ;;
        --gtest_*) report=$out.xml ;;
    esac
done
run() {
    : >"$out"
    rm -f "$report"
    (
        cap_address_space || exit 1
        exec "$MQ_WINE" "$exe" "$@" ${report:+"--gtest_output=xml:Z:$report"}
    ) >"$out" 2>&1 {lock}>&- &
    program=$!
    tail -s 0.1 --pid="$program" -f "$out"
    wait "$program"
    status=$?
}
# The program's own verdict from its whole report: "N tests, F failed"
# (nothing when there is no report or it was cut short).
reported() {
    [ -n "$report" ] && [ -s "$report" ] && grep -q '</testsuites>' "$report" || return 1
    awk 'match($0, /<testsuites [^>]*>/) {
             root = substr($0, RSTART, RLENGTH)
             n = split("tests failures errors", names, " ")
             for (i = 1; i <= n; i++) {
                 value[names[i]] = 0
                 if (match(root, " " names[i] "=\"[0-9]+\"")) {
                     value[names[i]] = substr(root, RSTART + length(names[i]) + 3, RLENGTH - length(names[i]) - 4)
                 }
             }
             printf "%d tests, %d failed\n", value["tests"], value["failures"] + value["errors"]
             found = 1
             exit
         }
         END { exit !found }' "$report"
}
# What the run log (MQ_RETRY_LOG, when set) calls this run: the program and
# the suites it was given.
run_name() {
    local name arg
    name=$(basename "$exe" .exe)
    for arg in "$@"; do
        case $arg in
            --gtest_filter=*)
                arg=${arg#--gtest_filter=}
                name="$name.${arg%%.*}"
                ;;
        esac
    done
    echo "$name"
}
note_run() {
    [ -n "${MQ_RETRY_LOG:-}" ] && printf '%s\t%s\t%s\n' "$1" "$(run_name "${@:3}")" "$2" >>"$MQ_RETRY_LOG"
    return 0
}
# The Unix processes of the Windows programs running in this session, other
# than Wine's own (C:\windows\...): "PID PROGRAM", a line each. Wine shows a
# program's Windows command line as its process's.
session_programs() {
    local cmdline pid name
    for cmdline in /proc/[0-9]*/cmdline; do
        name=
        read -r -d '' name 2>/dev/null <"$cmdline"
        case $name in
            [Cc]:\\[Ww]indows\\*) continue ;;
            [A-Za-z]:\\*) ;;
            *) continue ;;
        esac
        pid=${cmdline#/proc/}
        pid=${pid%/cmdline}
        # (A process may go between the two reads.)
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            echo "$pid ${name##*\\}"
    done
}
end_leftovers() {
    local left pid name tenths=0
    left=$(session_programs)
    # A process whose threads have all ended is still there for a moment
    # while Wine takes it down (longer on a loaded machine): such a one is
    # given five seconds to go before it counts as left running.
    while [ -n "$left" ] && [ $tenths -lt 50 ]; do
        sleep 0.1
        tenths=$((tenths + 1))
        left=$(session_programs)
    done
    [ -n "$left" ] || return 0
    while read -r pid name; do
        echo "wine-run: $name was still running after the run; ended"
        note_run left "$name was still running after the run; ended" "$@"
        kill "$pid" 2>/dev/null
    done <<<"$left"
    sleep 1
    while read -r pid name; do
        kill -9 "$pid" 2>/dev/null
    done <<<"$left"
}
trap 'kill "$program" 2>/dev/null; rm -f "$out" "$report"; exit 143' TERM INT
# How Wine's loader itself went down, if it did ("signal 9"): a Windows
# program's own crash ends it with its exception code, while a Unix signal
# (status above 128) or the Unix loader's own failed check as the process
# ends (its "Inconsistency detected by ld.so" line, then status 127) is
# Wine's. A loaded machine sees either as a program exits: once the last
# thread of a process has gone, the Wine server gives the loader a second
# to leave and then kills it (signal 9), or the loader's exit finds its
# libraries half taken down; the process's own exit code, which a Windows
# parent would read, is already set.
loader_end() {
    if [ $status -gt 128 ]; then
        echo "signal $((status - 128))"
    elif [ $status -eq 127 ] && tail -n 2 "$out" | grep -q '^Inconsistency detected by ld\.so: '; then
        echo "ld.so's check at its exit"
    else
        return 1
    fi
}
# Where the program's whole report was written before the loader went
# down, the report is the result. A run that went down before its report
# tells nothing about the program, so it runs once more. Either is written
# to the run log, so that no such run goes unseen.
for attempt in 1 2; do
    run "$@"
    how=$(loader_end) || break
    if verdict=$(reported); then
        echo "wine-run: Wine's loader ended by $how after the program's report ($verdict): the report stands"
        note_run report "$how after the program's report ($verdict)" "$@"
        case $verdict in
            *", 0 failed") status=0 ;;
            *) status=1 ;;
        esac
        break
    fi
    [ $attempt -eq 1 ] || break
    echo "wine-run: Wine itself ended by $how; running $(basename "$exe") once more"
    note_run retry "Wine's loader ended by $how before the program's report; run once more" "$@"
done
# Windows programs that the run started and left running in its session: a
# game a test did not end would keep drawing frames, a processor busy for
# the rest of the run (on a machine of two, the next game's start misses
# its waits). They are named in the run log and ended.
[ -n "${session:-}" ] && end_leftovers "$@"
rm -f "$out" "$report"
exit $status
