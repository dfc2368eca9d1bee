#!/usr/bin/env bash
# One bounded fuzz run, as ctest runs it: the target starts from its seeds
# (and dictionary), new inputs go to a fresh working corpus, and a failing
# input is kept in the tree's artifacts folder and printed.
#   tools/fuzz-run.sh EXE NAME SECONDS SEEDS TREE
# SEEDS holds NAME/ (the seed corpus) and NAME.dict; TREE is the fuzz tree's
# folder for the target's corpus/, artifacts/ and summary/.
set -u
exe=$1 name=$2 seconds=$3 seeds=$4 tree=$5
corpus=$tree/corpus/$name
artifacts=$tree/artifacts/$name
summary=$tree/summary/$name.txt
rm -rf "$corpus" "$artifacts"
mkdir -p "$corpus" "$artifacts" "$(dirname "$summary")"
rm -f "$summary"

args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
      -artifact_prefix="$artifacts/")
[ -f "$seeds/$name.dict" ] && args+=(-dict="$seeds/$name.dict")
log=$tree/corpus/$name.log
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
"$exe" "${args[@]}" "$corpus" "$seeds/$name" >"$log" 2>&1
status=$?

# Coverage after the seeds ("#N INITED cov: ...") and at the end (the last
# status line, "#N DONE cov: ... ft: ... corp: COUNT/SIZE" on success).
number() { grep -oE "$1:? [0-9]+" | head -n 1 | grep -oE '[0-9]+$'; }
inited=$(grep -E '^#[0-9]+[[:space:]]+INITED' "$log" | head -n 1)
last=$(grep -E '^#[0-9]+[[:space:]]+(DONE|INITED|NEW|REDUCE|pulse)' "$log" | tail -n 1)
runs=$(number stat::number_of_executed_units <"$log")
line=$(printf '%-14s cov %5s (seeds %5s)  ft %6s  corpus %5s  runs %s' "$name" \
       "$(echo "$last" | number cov)" "$(echo "$inited" | number cov)" "$(echo "$last" | number ft)" \
       "$(echo "$last" | number corp)" "${runs:-?}")
if [ $status -eq 0 ]; then
    echo "$line" >"$summary"
    tail -n 8 "$log"
    echo "fuzz: $line"
    exit 0
fi

echo "$line FAILED (exit $status)" >"$summary"
cat "$log"
echo "fuzz: $name FAILED (exit $status)"
for f in "$artifacts"/*; do
    [ -f "$f" ] || continue
    echo "reproducer kept: $f ($(stat -c %s "$f") bytes); replay: $exe $f"
    od -A x -t x1z -v "$f" | head -n 64
done
exit 1
