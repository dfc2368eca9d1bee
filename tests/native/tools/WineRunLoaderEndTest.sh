#!/usr/bin/env bash
# tools/wine-run.sh judges a test program whose Wine loader went down as the
# program ended by the report the program wrote before, whichever way the
# loader went down; a run that went down before its report, or a program
# that failed on its own, keeps its failure. Wine is stood in for by a
# script that writes the report it is given (or none), a last line, and
# ends with a status.
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/wine" <<'EOF'
#!/usr/bin/env bash
for arg; do
    case $arg in --gtest_output=xml:Z:*) report=${arg#--gtest_output=xml:Z:} ;; esac
done
if [ "$FAKE_FAILED" != none ]; then
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<testsuites tests="2" failures="%s" disabled="0" errors="0" name="AllTests">\n</testsuites>\n' \
        "$FAKE_FAILED" >"$report"
fi
[ -z "$FAKE_LAST" ] || echo "$FAKE_LAST"
exit "$FAKE_STATUS"
EOF
chmod +x "$work/wine"
touch "$work/Tests.exe"

check_line="Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion \`ns != LM_ID_BASE || i == nloaded' failed!"
# name ; failures in the report (none: no report) ; last line ; status ; status expected
cases=(
    "ld.so's check after a passing report;0;$check_line;127;0"
    "ld.so's check after a failing report;1;$check_line;127;1"
    "signal 9 after a passing report;0;;137;0"
    "ld.so's check before any report;none;$check_line;127;127"
    "status 127 of the program's own;0;wine: could not load Tests.exe;127;127"
)
failed=0
for row in "${cases[@]}"; do
    IFS=';' read -r name reportFailed last status expected <<<"$row"
    FAKE_FAILED=$reportFailed FAKE_LAST=$last FAKE_STATUS=$status MQ_WINE="$work/wine" MQ_WINE_READY=1 \
        MQ_WINE_SESSIONS_DIR= MQ_RETRY_LOG= "$root/tools/wine-run.sh" "$work/Tests.exe" --gtest_filter='A.*' \
        >"$work/out" 2>&1 </dev/null
    got=$?
    if [ "$got" != "$expected" ]; then
        echo "FAILED: $name: status $got, expected $expected; the run said:"
        sed 's/^/    /' "$work/out"
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "all cases as expected"
exit $failed
