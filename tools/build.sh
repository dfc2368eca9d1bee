#!/usr/bin/env bash
# Configures and builds one tree: native, win32 (the programs as shipped),
# win64 (for Wine on hosts without 32-bit support) or fuzz.
#   tools/build.sh TREE [TARGET...]
set -eu
cd "$(dirname "$0")/.."
tree=$1
shift
targets=()
for t in "$@"; do targets+=(--target "$t"); done
jobs=${MQ_JOBS:-$(nproc)}
case "$tree" in
    native) args=() ;;
    win32) args=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake) ;;
    win64) args=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake) ;;
    fuzz) args=(-DMQ_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    *) echo "unknown tree $tree" >&2; exit 2 ;;
esac
# Every tree compiles through ccache. Paths are taken relative to the
# checkout, so clones and worktrees in other folders share the cache. The
# cache stays on the machine between runs (ccache's own folder, by default
# ~/.cache/ccache), with room for every tree several times over.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Compilations that use a precompiled header are cached too; its header is
# built moments before them, so its age says nothing.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Ninja starts a target's compilations before the libraries it links are
# done, which keeps every CPU busy where make waits target by target. A
# tree configured by make before is configured anew.
cache=build/$tree/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    rm -rf "$cache" "build/$tree/CMakeFiles"
fi
cmake -S . -B "build/$tree" -G Ninja "${args[@]}" >/dev/null
cmake --build "build/$tree" -j"$jobs" "${targets[@]}"
