#!/usr/bin/env bash
# Runs a command with a private 32-bit Wine prefix, an Xvfb display when none
# is given, no sound card needed (ALSA null device) and a scratch HOME; all of
# it is torn down afterwards.
#   tools/with-wine.sh COMMAND [ARGS...]
# MQ_WINE_ARCH (win32 or win64) chooses the Wine; by default the one that
# tools/wine-arch.sh finds.
set -u
arch=${MQ_WINE_ARCH:-$("$(dirname "$0")/wine-arch.sh")}
case "$arch" in
    win32) export MQ_WINE=/usr/lib/wine/wine ;;
    win64) export MQ_WINE=/usr/lib/wine/wine64 WINELOADER=/usr/lib/wine/wine64 ;;
    *) echo "with-wine: no usable Wine on this machine" >&2; exit 1 ;;
esac
scratch=$(mktemp -d /tmp/mq-wine.XXXXXX)
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

export HOME="$scratch/home"
mkdir -p "$HOME"
cat > "$HOME/.asoundrc" <<'ASOUND'
pcm.!default { type null }
ctl.!default { type hw card 0 }
ASOUND
export WINEPREFIX="$scratch/prefix"
export WINEARCH=$arch
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ -z "${DISPLAY:-}" ] || [ -n "${MQ_PRIVATE_DISPLAY:-}" ]; then
    for n in $(seq 90 140); do
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        sleep 0.5
        if kill -0 "$xvfb_pid" 2>/dev/null; then
            export DISPLAY=":$n"
            break
        fi
        xvfb_pid=
    done
    # MQ_WINDOW_MANAGER=1 runs a light window manager on the private display,
    # as users have: title bars, activation and closing as a desktop does.
    if [ -n "${xvfb_pid:-}" ] && [ -n "${MQ_WINDOW_MANAGER:-}" ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        wm_pid=$!
    fi
fi

"$MQ_WINE" wineboot -i >/dev/null 2>&1
# Japanese faces that Windows has, mapped to the IPA fonts installed here.
for face in "MS Gothic" "MS PGothic" "MS UI Gothic" "MS Mincho" "MS PMincho" \
            "ＭＳ ゴシック" "ＭＳ Ｐゴシック" "ＭＳ 明朝" "ＭＳ Ｐ明朝"; do
    case "$face" in *Mincho*|*明朝*) target="IPAMincho" ;; *) target="IPAGothic" ;; esac
    "$MQ_WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "$target" /f >/dev/null 2>&1
done
# A crash prints its backtrace and ends the program instead of waiting for
# someone to close Wine's crash dialog.
"$MQ_WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver -w

export MQ_WINE_READY=1
"$@"
status=$?
# Programs the command left running get a little time to end; then the
# cleanup ends them.
if ! timeout 30 wineserver -w 2>/dev/null; then
    echo "with-wine: Windows programs still running after the command; ending them" >&2
fi
exit $status
