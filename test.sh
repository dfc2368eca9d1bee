#!/usr/bin/env bash
# Builds and runs every test: native unit tests, the Windows tests under
# Wine, and bounded fuzz runs. Ends with each fuzz target's coverage and the
# time of each step (wall clock, and the CPU time of its processes).
# Every step uses as many jobs as nproc gives (tools/cold-run.sh measures a
# run on two CPUs).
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

# The CPU seconds (user + system) of the processes this script has waited
# for so far, into cpu_now (times reports them only to the shell itself).
cpu_file=$(mktemp)
fuzz_log=$(mktemp)
fuzz_result=$(mktemp)
windows_log=$(mktemp)
retry_log=$(mktemp)
fuzz_pid=
trap 'rm -f "$cpu_file" "$fuzz_log" "$fuzz_result" "$windows_log" "$retry_log"
      [ -n "$fuzz_pid" ] && kill -- -"$fuzz_pid" 2>/dev/null' EXIT
read_cpu() {
    times >"$cpu_file"
    cpu_now=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' \
        "$cpu_file")
}

jobs=$(nproc)
failed=()
times=()
step() {
    local name=$1 start=$SECONDS cpu_start
    read_cpu
    cpu_start=$cpu_now
    shift
    echo "=== $name"
    "$@" || failed+=("$name")
    read_cpu
    times+=("$(printf '%6d s %7d CPU s  %s' $((SECONDS - start)) $((cpu_now - cpu_start)) "$name")")
    # Also as the step ends: a run stopped part way still tells its times.
    echo "=== ${times[-1]}"
}

step "native build" tools/build.sh native
step "native tests" ctest --test-dir build/native --output-on-failure -j"$jobs"

# The fuzz targets build and run beside the Windows builds and tests, at a
# lower priority: the Windows tests spend most of their time waiting on Wine
# and on the screen, and each fuzz run is bounded in wall time. Their output
# follows the Windows tests'.
fuzz_steps() {
    times=()
    failed=()
    step "fuzz build (beside the Windows steps)" nice -n 10 tools/build.sh fuzz
    step "fuzz runs (beside the Windows steps)" nice -n 10 ctest --test-dir build/fuzz --output-on-failure -j"$jobs"
    {
        printf 'time\t%s\n' "${times[@]}"
        [ ${#failed[@]} -eq 0 ] || printf 'failed\t%s\n' "${failed[@]}"
    } >"$fuzz_result"
}
set -m
fuzz_steps >"$fuzz_log" 2>&1 &
fuzz_pid=$!
set +m

tree=$(tools/wine-tree.sh) || tree=
windows_tests() {
    MQ_RETRY_LOG=$retry_log tools/with-wine.sh ctest --test-dir "build/$tree" --output-on-failure \
        --repeat until-pass:2 -j"$jobs" 2>&1 | tee "$windows_log"
    return "${PIPESTATUS[0]}"
}
# Both Windows trees build whole, tests included, on every machine: what
# compiles for one width of Windows must compile for the other (stdcall
# callbacks, a 32-bit size_t), also where only one of them can run here.
step "windows build (win32)" tools/build.sh win32
step "windows build (win64)" tools/build.sh win64
# The shipped 32-bit programs import only what every Windows install has.
step "imports of the shipped programs" tools/check-imports.sh build/win32/package/{Editor.exe,Game.exe,Vox.dll}
if [ -n "$tree" ]; then
    # A Wine session (prefix, server, desktop, display) for each job: the
    # suites run side by side without sharing a desktop or a keyboard. A
    # suite that fails runs once more (the game driven by key presses and
    # screen waits on a loaded machine); the run's end lists each one that
    # needed it with its first failure (tools/retried-tests.sh, from this
    # step's output and the log of tools/wine-run.sh).
    step "windows tests ($tree)" windows_tests
else
    failed+=("windows tests: no usable Wine")
fi
wait "$fuzz_pid" || true
fuzz_pid=
cat "$fuzz_log"
while IFS=$'\t' read -r kind text; do
    case $kind in
        time) times+=("$text") ;;
        failed) failed+=("$text") ;;
    esac
done <"$fuzz_result"
[ -s "$fuzz_result" ] || failed+=("fuzz steps: no result")

echo "=== fuzz coverage (cov: at the end of each run, and after its seeds)"
cat build/fuzz/tests/fuzz/summary/*.txt 2>/dev/null
echo "=== times"
printf '%s\n' "${times[@]}"
read_cpu
printf '%6d s %7d CPU s  total\n' "$SECONDS" "$cpu_now"
read -r hits misses <<<"$(ccache_counts)"
echo "ccache: $((hits - hits_before)) compilations from the cache, $((misses - misses_before)) compiled"

# Every second try, also when all passed: a fault that shows one time in
# three must not land unseen. So are the runs whose Wine loader went down
# after the program's whole report (the report stands) and the programs a
# run left running (tools/wine-run.sh ended them).
mapfile -t retried < <(tools/retried-tests.sh "$windows_log" "$retry_log")
echo "=== tests that needed a second try (${#retried[@]})"
[ ${#retried[@]} -ne 0 ] && printf '%s\n' "${retried[@]}"
if grep -q '^report' "$retry_log"; then
    echo "=== Wine's loader ended after the program's report"
    awk -F '\t' '$1 == "report" { printf "%s: %s\n", $2, $3 }' "$retry_log"
fi
if grep -q '^left' "$retry_log"; then
    echo "=== programs left running by a test"
    awk -F '\t' '$1 == "left" { printf "%s: %s\n", $2, $3 }' "$retry_log"
fi
names=()
for line in "${retried[@]}"; do
    names+=("${line%%: *}")
done
if [ ${#names[@]} -eq 0 ]; then
    retries="none after a retry"
else
    retries="${#names[@]} after a retry: $(printf '%s, ' "${names[@]}")"
    retries=${retries%, }
fi
if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED: ${failed[*]} ($retries)"
    exit 1
fi
echo "all tests passed, $retries"
