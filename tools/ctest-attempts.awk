# Reads the output of ctest (run with --output-on-failure) and prints a line
# for each try of each test, in the order ctest reported them:
#   NAME <tab> STATUS <tab> MESSAGE
# STATUS is Passed, Failed, Timeout or what else ctest says (a second try of
# --repeat until-pass is a line of its own); MESSAGE, for a try that did not
# pass, is its first failure: the first assertion that failed (the case, its
# place and what it printed), else what ended the run.
#   awk -f tools/ctest-attempts.awk CTEST_OUTPUT

# A line of ctest's own (what follows a failed try's result line, up to the
# next of these, is that try's output).
function is_ctest_line(line) {
    return line ~ /^ *Start +[0-9]+: / || line ~ /^ *([0-9]+\/[0-9]+ +)?Test +#[0-9]+: / ||
           line ~ /^[0-9]+% tests passed/ || line ~ /^The following tests/ || line ~ /^Total Test time/ ||
           line ~ /^Errors while running CTest/
}

# A path as the checkout names it (Wine prints them from the drive's root).
function short_path(text) {
    gsub(/\\/, "/", text)
    if (match(text, /(tests|game|editor|framework|data|sample|controls)\/[^ :]*:[0-9]+/)) {
        text = substr(text, RSTART)
    }
    return text
}

function first_failure(status,    i, j, text, kase, last) {
    for (i = 1; i <= nout; i++) {
        if (out[i] ~ /: Failure$/ || out[i] ~ /: error: /) {
            text = short_path(out[i])
            sub(/: Failure$/, ":", text)
            for (j = i + 1; j <= nout && j <= i + 4; j++) {
                if (out[j] ~ /^\[/ || out[j] ~ /: Failure$/) break
                if (out[j] != "") text = text " " out[j]
            }
            for (; j <= nout; j++) {
                if (out[j] ~ /^\[  FAILED  \] /) {
                    kase = out[j]
                    sub(/^\[  FAILED  \] /, "", kase)
                    sub(/ \([0-9]+ ms\)$/, "", kase)
                    break
                }
            }
            gsub(/[ \t]+/, " ", text)
            return substr((kase != "" ? kase ": " : "") text, 1, 400)
        }
    }
    for (i = nout; i >= 1; i--) {
        if (out[i] ~ /[^ \t]/) {
            last = out[i]
            break
        }
    }
    text = status == "Timeout" ? "cut off at its time limit" : status
    if (last != "") text = text "; its last line: " last
    return substr(text, 1, 400)
}

function end_try() {
    if (name != "") printf "%s\t%s\t%s\n", name, status, first_failure(status)
    name = ""
    nout = 0
}

{
    sub(/\r$/, "")
    if (!is_ctest_line($0)) {
        if (name != "") out[++nout] = $0
        next
    }
    end_try()
    if (!match($0, /Test +#[0-9]+: /)) next
    rest = substr($0, RSTART + RLENGTH)
    test_name = rest
    sub(/ .*/, "", test_name)
    if (rest ~ /\.\.\. *Passed/ || rest ~ / +Passed +[0-9.]+ sec/) {
        printf "%s\tPassed\t\n", test_name
        next
    }
    # "***Failed", "***Timeout", "***Exception: SegFault", "Not Run"...
    status = rest
    sub(/^[^ ]+ [ .]*(\*\*\*)?/, "", status)
    sub(/ +[0-9.]+ sec.*$/, "", status)
    sub(/:.*$/, "", status)
    sub(/ .*$/, "", status)
    name = test_name
}

END { end_try() }
