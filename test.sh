#!/usr/bin/env bash
# Builds and runs every test: native unit tests, the Windows tests under
# Wine, and bounded fuzz runs.
set -u
cd "$(dirname "$0")"
tools/setup.sh || exit 1

failed=()
step() {
    local name=$1
    shift
    echo "=== $name"
    "$@" || failed+=("$name")
}

step "native build" tools/build.sh native
step "native tests" ctest --test-dir build/native --output-on-failure -j"$(nproc)"
tree=$(tools/wine-tree.sh) || tree=
if [ "$tree" = win32 ]; then
    step "windows build" tools/build.sh win32
else
    # The shipped 32-bit programs are always built, their tests only where
    # this machine can run them.
    step "windows build (programs)" tools/build.sh win32 Editor Game
    [ -n "$tree" ] && step "windows build ($tree)" tools/build.sh "$tree"
fi
if [ -n "$tree" ]; then
    step "windows tests ($tree)" tools/with-wine.sh ctest --test-dir "build/$tree" --output-on-failure -j4
else
    failed+=("windows tests: no usable Wine")
fi
step "fuzz build" tools/build.sh fuzz
step "fuzz runs" ctest --test-dir build/fuzz --output-on-failure -j"$(nproc)"

if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED: ${failed[*]}"
    exit 1
fi
echo "all tests passed"
