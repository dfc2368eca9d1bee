#!/usr/bin/env bash
# Runs a command with private Wine sessions: each a Wine prefix, an Xvfb
# display, no sound card needed (ALSA null device) and a scratch HOME; all of
# it is torn down afterwards.
#   tools/with-wine.sh COMMAND [ARGS...]
# MQ_WINE_SESSIONS=N prepares N sessions; by default as many as the jobs a
# ctest command is given (-jN), else one. The prefix is made once
# and copied into each; every session keeps Wine's services running until the
# command ends, so a program starts in a warm session. tools/wine-run.sh runs
# each program in a session no other run is using: N programs (ctest -jN)
# run side by side, each on a desktop and display of its own.
# With one session, a DISPLAY already set is used unless MQ_PRIVATE_DISPLAY
# is set. MQ_WINDOW_MANAGER=1 runs a light window manager on each private
# display, as users have: title bars, activation and closing as a desktop
# does. MQ_WINE_ARCH (win32 or win64) chooses the Wine; by default the one
# that tools/wine-arch.sh finds.
set -u
arch=${MQ_WINE_ARCH:-$("$(dirname "$0")/wine-arch.sh")}
case "$arch" in
    win32) export MQ_WINE=/usr/lib/wine/wine ;;
    win64) export MQ_WINE=/usr/lib/wine/wine64 WINELOADER=/usr/lib/wine/wine64 ;;
    *) echo "with-wine: no usable Wine on this machine" >&2; exit 1 ;;
esac
# The jobs of a ctest command: each run waits for a session of its own, and
# a run that waits counts the time against its test's time limit.
ctest_jobs() {
    [ "$(basename "$1")" = ctest ] || return 0
    local arg next=
    for arg in "$@"; do
        if [ -n "$next" ]; then
            echo "$arg"
            return
        fi
        case "$arg" in
            -j | --parallel) next=1 ;;
            -j[0-9]*) echo "${arg#-j}"; return ;;
            --parallel=*) echo "${arg#--parallel=}"; return ;;
        esac
    done
}
sessions=${MQ_WINE_SESSIONS:-$(ctest_jobs "$@")}
sessions=${sessions:-1}
scratch=$(mktemp -d /tmp/mq-wine.XXXXXX)
pids=()
cleanup() {
    for dir in "$scratch"/session-*; do
        [ -f "$dir/keeper.pid" ] && kill "$(cat "$dir/keeper.pid")" 2>/dev/null
    done
    # Programs the command left running get a little time to end; then
    # they are ended.
    local waits=()
    for dir in "$scratch"/session-*; do
        (
            export WINEPREFIX="$dir/prefix"
            if ! timeout 30 wineserver -w 2>/dev/null; then
                echo "with-wine: Windows programs still running after the command; ending them" >&2
                wineserver -k 2>/dev/null
            fi
        ) &
        waits+=($!)
    done
    [ ${#waits[@]} -ne 0 ] && wait "${waits[@]}"
    [ ${#pids[@]} -ne 0 ] && kill "${pids[@]}" 2>/dev/null
    WINEPREFIX="$scratch/template" wineserver -k 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

export WINEARCH=$arch
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

# A display of its own for a session: Xvfb picks a free number and tells it
# once it accepts clients. It never resets: an X server resets when its last
# client leaves, and a program that connects meanwhile cannot open the
# display. The session's first clients come and go side by side (the pointer
# put back by tools/wine-run.sh as Wine starts its desktop program), and a
# desktop program that could not open the display leaves the whole session
# without windows.
start_display() {
    local dir=$1 n
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do
        n=$(cat "$dir/display" 2>/dev/null)
        if [ -n "$n" ]; then
            echo ":$n" >"$dir/display"
            if [ -n "${MQ_WINDOW_MANAGER:-}" ]; then
                DISPLAY=":$n" openbox --sm-disable >/dev/null 2>&1 &
                pids+=($!)
            fi
            return 0
        fi
        sleep 0.05
    done
    echo "with-wine: Xvfb did not start" >&2
    return 1
}

for i in $(seq "$sessions"); do
    dir="$scratch/session-$i"
    mkdir -p "$dir/home"
    cat >"$dir/home/.asoundrc" <<'ASOUND'
pcm.!default { type null }
ctl.!default { type hw card 0 }
ASOUND
    # X resources: with none read, the X library looks for the files again
    # each time a program asks (Wine asks on every font it selects); an
    # empty file is read once.
    : >"$dir/home/.Xdefaults"
    if [ "$sessions" -eq 1 ] && [ -n "${DISPLAY:-}" ] && [ -z "${MQ_PRIVATE_DISPLAY:-}" ]; then
        echo "$DISPLAY" >"$dir/display"
    else
        start_display "$dir" || exit 1
    fi
done

# The prefix, made once.
first="$scratch/session-1"
(
    export WINEPREFIX="$scratch/template" HOME="$first/home" DISPLAY=$(cat "$first/display")
    "$MQ_WINE" wineboot -i >/dev/null 2>&1
    # Japanese faces that Windows has, mapped to the IPA fonts installed here.
    for face in "MS Gothic" "MS PGothic" "MS UI Gothic" "MS Mincho" "MS PMincho" \
                "ＭＳ ゴシック" "ＭＳ Ｐゴシック" "ＭＳ 明朝" "ＭＳ Ｐ明朝"; do
        case "$face" in *Mincho*|*明朝*) target="IPAMincho" ;; *) target="IPAGothic" ;; esac
        "$MQ_WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "$target" /f >/dev/null 2>&1
    done
    # A crash prints its backtrace and ends the program instead of waiting
    # for someone to close Wine's crash dialog.
    "$MQ_WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # With no window manager on the display, Wine waits two seconds for one
    # each time a managed window leaves the screen (every window a test
    # closes): there the windows are left unmanaged. With a window manager
    # (MQ_WINDOW_MANAGER) they are managed, as on users' desktops.
    # The test program that hosts the game's loop keeps them managed: its
    # frame-pace suite took half as long again with them unmanaged.
    if [ -z "${MQ_WINDOW_MANAGER:-}" ]; then
        "$MQ_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        "$MQ_WINE" reg add 'HKCU\Software\Wine\AppDefaults\wine_game_shell.exe\X11 Driver' /v Managed \
            /t REG_SZ /d Y /f >/dev/null 2>&1
    fi
    wineserver -w
)

# Each session's copy of it (the system's programs and libraries, which no
# one writes, linked rather than copied), and a program that waits in it
# until the command ends: while one runs, Wine keeps its services going
# between the command's programs instead of starting them anew for each.
for dir in "$scratch"/session-*; do
    mkdir -p "$dir/prefix"
    tar -C "$scratch/template" --exclude=./drive_c/windows/system32 --exclude=./drive_c/windows/syswow64 \
        --exclude=./drive_c/windows/winsxs -cf - . | tar -C "$dir/prefix" -xf -
    for sub in system32 syswow64 winsxs; do
        [ -d "$scratch/template/drive_c/windows/$sub" ] &&
            cp -al "$scratch/template/drive_c/windows/$sub" "$dir/prefix/drive_c/windows/$sub"
    done
    mkfifo "$dir/keeper.in"
    (
        export WINEPREFIX="$dir/prefix" HOME="$dir/home" DISPLAY=$(cat "$dir/display")
        exec "$MQ_WINE" cmd /c pause <"$dir/keeper.in" >/dev/null 2>&1
    ) &
    echo $! >"$dir/keeper.pid"
    # Its input stays open (and empty) for as long as this script runs.
    exec {keeper_in}>"$dir/keeper.in"
done

# Each session's desktop on its display before any program runs: one that
# did not come would fail every test run in it, each for a reason of its own.
for dir in "$scratch"/session-*; do
    display=$(cat "$dir/display")
    for _ in $(seq 600); do
        DISPLAY=$display xdotool search --class explorer.exe >/dev/null 2>&1 && continue 2
        sleep 0.1
    done
    echo "with-wine: the Wine desktop of ${dir##*/} did not come up on display $display" >&2
    exit 1
done

export MQ_WINE_SESSIONS_DIR=$scratch
export MQ_WINE_READY=1
# The first session's settings, for a command that runs Wine itself.
export WINEPREFIX="$first/prefix" HOME="$first/home" DISPLAY=$(cat "$first/display")
"$@"
status=$?
exit $status
