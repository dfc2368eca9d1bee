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
        for held in keeper desktop; do
            [ -f "$dir/$held.pid" ] && kill "$(cat "$dir/$held.pid")" 2>/dev/null
        done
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

# How long a session's X server and its Wine desktop may take to come, in
# seconds: on a loaded machine (two CPUs beside other builds) a session's
# Wine has taken minutes to start. A part that ends before it comes is not
# waited for.
x_start_limit=120
desktop_limit=600

# Waits until the command succeeds, while the process runs and for at most
# the seconds given; whether it did.
wait_while_running() {
    local pid=$1 limit=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            "$@"
            return
        fi
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# What became of a process that did not bring what was waited for, in
# $ended.
note_end() {
    if kill -0 "$1" 2>/dev/null; then
        ended="still running after $2 s"
    else
        wait "$1"
        ended="ended with status $?"
    fi
}

# A file's lines, indented, for a message; the lines of an X server about
# display numbers in use, which it tries one after another, are counted.
show_output() {
    awk '/server already running|SocketCreateListener\(\) failed/ { taken++; next }
         { print "    " $0 }
         END { if (taken) printf "    (%d lines about display numbers in use)\n", taken }' "$1" >&2
}

# A display of its own for a session: Xvfb picks a free number and tells it
# once it accepts clients. It never resets: an X server resets when its last
# client leaves, and a program that connects meanwhile cannot open the
# display. The session's first clients come and go side by side (the looks
# for the desktop's windows below as Wine starts its desktop program), and a
# desktop program that could not open the display leaves the whole session
# without windows. A server that does not come is told with its own output,
# and a fresh one takes its place; the run stops after the third.
display_told() {
    local n
    read -r n 2>/dev/null <"$1/display" && [ -n "$n" ]
}
start_display() {
    local dir=$1 try server n ended
    for try in 1 2 3; do
        Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
        server=$!
        pids+=("$server")
        if wait_while_running "$server" "$x_start_limit" display_told "$dir"; then
            read -r n <"$dir/display"
            echo ":$n" >"$dir/display"
            if [ -n "${MQ_WINDOW_MANAGER:-}" ]; then
                DISPLAY=":$n" openbox --sm-disable >/dev/null 2>&1 &
                pids+=($!)
            fi
            return 0
        fi
        note_end "$server" "$x_start_limit"
        echo "with-wine: the X server of ${dir##*/} did not start (try $try of 3: $ended); its output:" >&2
        show_output "$dir/xvfb.log"
        kill "$server" 2>/dev/null
    done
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

# Runs a Wine program in a session in the background, reading the input
# given; its output (and that of the helper processes Wine starts from it)
# goes to the session's wine.log, its process id to the file named.
start_in_session() {
    local dir=$1 pid_file=$2 input=$3
    shift 3
    (
        export WINEPREFIX="$dir/prefix" HOME="$dir/home" DISPLAY=$(cat "$dir/display")
        exec "$MQ_WINE" "$@" <"$input" >>"$dir/wine.log" 2>&1
    ) &
    echo $! >"$pid_file"
}

# Each session's copy of the prefix (the system's programs and libraries,
# which no one writes, linked rather than copied), a program that waits in
# it until the command ends (while one runs, Wine keeps its services going
# between the command's programs instead of starting them anew for each),
# and the session's desktop program.
for dir in "$scratch"/session-*; do
    mkdir -p "$dir/prefix"
    tar -C "$scratch/template" --exclude=./drive_c/windows/system32 --exclude=./drive_c/windows/syswow64 \
        --exclude=./drive_c/windows/winsxs -cf - . | tar -C "$dir/prefix" -xf -
    for sub in system32 syswow64 winsxs; do
        [ -d "$scratch/template/drive_c/windows/$sub" ] &&
            cp -al "$scratch/template/drive_c/windows/$sub" "$dir/prefix/drive_c/windows/$sub"
    done
    mkfifo "$dir/keeper.in"
    start_in_session "$dir" "$dir/keeper.pid" "$dir/keeper.in" cmd /c pause
    # Its input stays open (and empty) for as long as this script runs.
    exec {keeper_in}>"$dir/keeper.in"
    start_in_session "$dir" "$dir/desktop.pid" /dev/null explorer.exe /desktop
done

# Each session's desktop on its display before any program runs: one that
# did not come would fail every test run in it, each for a reason of its own.
# The desktop program is started here as Wine starts it when a program
# first needs one, by a process that waits for it. Before, only Wine's menu
# builder, run as each session boots, started it, without waiting: on a
# loaded machine that desktop program was at times gone before it ran, and
# the session had no desktop. Of two desktop programs one keeps the desktop
# and the other ends. One that ends before the desktop's windows show is
# told with Wine's output and started again; the run stops after the third.
desktop_shown() {
    DISPLAY=$1 xdotool search --class explorer.exe >/dev/null 2>&1
}
desktop_answers() {
    DISPLAY=$1 xdotool getdisplaygeometry >/dev/null 2>&1 && echo answers || echo "does not answer"
}
desktop_up() {
    local dir=$1 display try desktop ended
    display=$(cat "$dir/display")
    for try in 1 2 3; do
        [ "$try" -eq 1 ] || start_in_session "$dir" "$dir/desktop.pid" /dev/null explorer.exe /desktop
        desktop=$(cat "$dir/desktop.pid")
        wait_while_running "$desktop" "$desktop_limit" desktop_shown "$display" && return 0
        note_end "$desktop" "$desktop_limit"
        echo "with-wine: the Wine desktop of ${dir##*/} did not come up on display $display (try $try of 3:" \
            "the desktop program $ended; the display $(desktop_answers "$display")); Wine's output:" >&2
        show_output "$dir/wine.log"
        kill -0 "$desktop" 2>/dev/null && return 1
    done
    return 1
}
for dir in "$scratch"/session-*; do
    desktop_up "$dir" || exit 1
done

export MQ_WINE_SESSIONS_DIR=$scratch
export MQ_WINE_READY=1
# The first session's settings, for a command that runs Wine itself.
export WINEPREFIX="$first/prefix" HOME="$first/home" DISPLAY=$(cat "$first/display")
"$@"
status=$?
exit $status
