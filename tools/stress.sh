#!/usr/bin/env bash
# Runs the Windows test suites again and again on a busy machine, to find
# those that fail now and then: ROUNDS runs of the suites, each as ./test.sh
# runs them (side by side, a Wine session each) but without a second try,
# while busy loops keep every CPU of the run busy. Ends with each suite's
# passes out of its runs, then every failure with its first message and
# every run that Wine went down under. Each round's output stays in FOLDER.
#   tools/stress.sh [--cpus LIST] [--load N] [--jobs N] [-R REGEX] [--keep FOLDER] [--copy] ROUNDS
# --cpus   the CPUs the suites and the load run on (a taskset list; by
#          default every CPU): 0,1 is a two-core machine
# --load   busy loops beside the suites (by default one per CPU of the run)
# --jobs   suites side by side (by default one per CPU of the run, as in
#          ./test.sh)
# -R       only the suites whose names match (ctest's -R)
# --keep   the folder for the rounds' output (by default a new one in /tmp)
# --copy   runs a copy of the tree made in FOLDER (files linked, not copied),
#          so that building goes on meanwhile without changing what runs
# The Windows tree must be built (tools/build.sh win64 or win32).
set -u
cd "$(dirname "$0")/.."
cpus=
load=
jobs=
regex=
folder=
copy=
while [ $# -gt 1 ]; do
    if [ "$1" = --copy ]; then
        copy=1
        shift
        continue
    fi
    case $1 in
        --cpus) cpus=$2 ;;
        --load) load=$2 ;;
        --jobs) jobs=$2 ;;
        -R) regex=$2 ;;
        --keep) folder=$2 ;;
        *) break ;;
    esac
    shift 2
done
if [ $# -ne 1 ] || ! [ "$1" -gt 0 ] 2>/dev/null; then
    echo "usage: tools/stress.sh [--cpus LIST] [--load N] [--jobs N] [-R REGEX] [--keep FOLDER] [--copy] ROUNDS" >&2
    exit 2
fi
rounds=$1
tree=$(tools/wine-tree.sh) || exit 1
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
width=$("${pin[@]}" nproc)
load=${load:-$width}
jobs=${jobs:-$width}
folder=${folder:-$(mktemp -d /tmp/mq-stress.XXXXXX)}
mkdir -p "$folder"
folder=$(realpath "$folder")
tree_dir=$PWD/build/$tree
if [ -n "$copy" ]; then
    # A build replaces the files it makes (it does not write into them), so
    # linked copies keep what was built; ctest's lists name the tree by its
    # path.
    rm -rf "$folder/tree"
    cp -al "$tree_dir" "$folder/tree" || exit 1
    find "$folder/tree" -name CTestTestfile.cmake -exec sed -i "s|$tree_dir|$folder/tree|g" {} +
    tree_dir=$folder/tree
fi

# The load: busy loops at the suites' own priority, ended with the run.
loops=()
stop_load() {
    [ ${#loops[@]} -ne 0 ] && kill "${loops[@]}" 2>/dev/null
    loops=()
}
trap 'stop_load' EXIT
trap 'exit 143' TERM INT
for _ in $(seq "$load"); do
    "${pin[@]}" sh -c 'while :; do :; done' &
    loops+=($!)
done

echo "stress: $rounds rounds of the $tree suites${regex:+ matching $regex}, $jobs side by side," \
    "$load busy loops, CPUs ${cpus:-all}; output in $folder"
results=$folder/results.tsv
: >"$results"
for round in $(seq "$rounds"); do
    start=$SECONDS
    MQ_RETRY_LOG=$folder/wine-run-$round.log "${pin[@]}" tools/with-wine.sh \
        ctest --test-dir "$tree_dir" --output-on-failure -j"$jobs" ${regex:+-R "$regex"} \
        >"$folder/round-$round.log" 2>&1
    awk -f tools/ctest-attempts.awk "$folder/round-$round.log" |
        awk -v round="$round" -F '\t' '{ printf "%s\t%s\n", round, $0 }' >>"$results"
    printf 'stress: round %d of %d in %d s, load %s: %d passed, %d failed\n' "$round" "$rounds" \
        $((SECONDS - start)) "$(cut -d' ' -f1-3 /proc/loadavg)" \
        "$(awk -F '\t' -v r="$round" '$1 == r && $3 == "Passed"' "$results" | wc -l)" \
        "$(awk -F '\t' -v r="$round" '$1 == r && $3 != "Passed"' "$results" | wc -l)"
done
stop_load

echo "=== passes of each suite"
awk -F '\t' '{ runs[$2]++; if ($3 == "Passed") passes[$2]++ }
    END { for (t in runs) printf "%-60s %d/%d\n", t, passes[t], runs[t] }' "$results" | sort
echo "=== failures (round, suite, first failure)"
awk -F '\t' '$3 != "Passed" { printf "%s  %s: %s: %s\n", $1, $2, $3, $4 }' "$results"
echo "=== runs that Wine went down under (round, what tools/wine-run.sh did)"
for round in $(seq "$rounds"); do
    [ -s "$folder/wine-run-$round.log" ] &&
        awk -F '\t' -v r="$round" '{ printf "%s  %s: %s\n", r, $2, $3 }' "$folder/wine-run-$round.log"
done
exit 0
