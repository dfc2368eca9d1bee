#!/usr/bin/env bash
# Runs the whole of ./test.sh as a new CI machine would: in a fresh clone of
# this checkout's current commit, with the compiler cache switched off, on
# two CPUs. The log (with the time of each step at its end) goes to
# FOLDER/test.log. With --warm the cache stays on: a machine that has built
# the commit before (its compilations come from the cache).
#   tools/cold-run.sh [--warm] FOLDER [CPUS]
# FOLDER must not exist yet. CPUS is a taskset list, by default 0,1.
set -eu
warm=
if [ "${1:-}" = --warm ]; then
    warm=1
    shift
fi
if [ $# -lt 1 ]; then
    echo "usage: tools/cold-run.sh [--warm] FOLDER [CPUS]" >&2
    exit 2
fi
folder=$1
cpus=${2:-0,1}
if [ -e "$folder" ]; then
    echo "cold-run: $folder exists" >&2
    exit 2
fi
source=$(cd "$(dirname "$0")/.." && pwd)
git clone -q --no-hardlinks "$source" "$folder"
git -C "$folder" checkout -q --detach "$(git -C "$source" rev-parse HEAD)"
cd "$folder"
echo "cold-run: $(git rev-parse --short HEAD) on CPUs $cpus, cache $([ -n "$warm" ] && echo on || echo off), log in $folder/test.log"
# Every job count of the run comes from nproc, which counts the CPUs that
# taskset leaves.
if [ -z "$warm" ]; then
    export CCACHE_DISABLE=1
fi
unset MQ_JOBS
start=$SECONDS
status=0
taskset -c "$cpus" ./test.sh >test.log 2>&1 || status=$?
sed -n '/^=== times/,$p' test.log
echo "cold-run: $((SECONDS - start)) s wall, exit status $status"
exit $status
