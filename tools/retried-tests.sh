#!/usr/bin/env bash
# Lists the tests that passed only on a second try, one line each
# ("NAME: FIRST FAILURE"): from the output of a ctest run with --repeat
# until-pass and --output-on-failure, each test whose first try failed and
# a later one passed; from the log tools/wine-run.sh keeps (MQ_RETRY_LOG),
# each run it started again because Wine, not the program, went down.
#   tools/retried-tests.sh CTEST_OUTPUT [WINE_RUN_LOG]
set -u
tools=$(dirname "$0")
awk -f "$tools/ctest-attempts.awk" "$1" |
    awk -F '\t' '
        !($1 in first) { first[$1] = $2; message[$1] = $3; order[++n] = $1; next }
        $2 == "Passed" && first[$1] != "Passed" { retried[$1] = 1 }
        END { for (i = 1; i <= n; i++) if (order[i] in retried) printf "%s: %s\n", order[i], message[order[i]] }'
# tools/wine-run.sh's lines: KIND, NAME and what happened, by tabs.
if [ -n "${2:-}" ] && [ -s "$2" ]; then
    awk -F '\t' '$1 == "retry" { printf "%s: %s\n", $2, $3 }' "$2"
fi
