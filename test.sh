#!/usr/bin/env bash
# Builds and runs every test: native unit tests, the Windows tests under
# Wine, and bounded fuzz runs. Ends with each fuzz target's coverage and the
# time of each step.
set -u
cd "$(dirname "$0")"
tools/setup.sh || exit 1

# Compilations served by ccache and compiled anew (its counters are kept
# across runs, so the run's figures are differences).
ccache_counts() {
    ccache --print-stats 2>/dev/null |
        awk '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { h += $2 } $1 == "cache_miss" { m += $2 }
             END { print h + 0, m + 0 }'
}
read -r hits_before misses_before <<<"$(ccache_counts)"

failed=()
times=()
step() {
    local name=$1 start=$SECONDS
    shift
    echo "=== $name"
    "$@" || failed+=("$name")
    times+=("$(printf '%6d s  %s' $((SECONDS - start)) "$name")")
}

step "native build" tools/build.sh native
step "native tests" ctest --test-dir build/native --output-on-failure -j"$(nproc)"
tree=$(tools/wine-tree.sh) || tree=
if [ "$tree" = win32 ]; then
    step "windows build" tools/build.sh win32
else
    # The shipped 32-bit programs are always built, their tests only where
    # this machine can run them.
    step "windows build (programs)" tools/build.sh win32 Editor Game Package
    [ -n "$tree" ] && step "windows build ($tree)" tools/build.sh "$tree"
fi
# The shipped 32-bit programs import only what every Windows install has.
step "imports of the shipped programs" tools/check-imports.sh build/win32/package/{Editor.exe,Game.exe,Vox.dll}
if [ -n "$tree" ]; then
    step "windows tests ($tree)" tools/with-wine.sh ctest --test-dir "build/$tree" --output-on-failure -j4
else
    failed+=("windows tests: no usable Wine")
fi
step "fuzz build" tools/build.sh fuzz
step "fuzz runs" ctest --test-dir build/fuzz --output-on-failure -j"$(nproc)"

echo "=== fuzz coverage (cov: at the end of each run, and after its seeds)"
cat build/fuzz/tests/fuzz/summary/*.txt 2>/dev/null
echo "=== times"
printf '%s\n' "${times[@]}"
printf '%6d s  total\n' "$SECONDS"
read -r hits misses <<<"$(ccache_counts)"
echo "ccache: $((hits - hits_before)) compilations from the cache, $((misses - misses_before)) compiled"

if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED: ${failed[*]}"
    exit 1
fi
echo "all tests passed"
