#!/usr/bin/env bash
# Links a MinGW program with lld instead of GNU ld: a test program of the
# Windows tree links in well under a second rather than a quarter of a
# minute. CMake runs it as the linker launcher: its arguments are the
# compiler driver's link command. The driver prints the linker command it
# would run (-###), and lld, which reads the same options, runs it. This
# compiler's driver has no working choice of linker of its own.
#   tools/lld-link.sh COMPILER ARGS...
set -eu
# The driver would hand response files on to the linker in temporary files
# of its own: their arguments are read here and passed on in the command.
args=()
for arg in "$@"; do
    if [[ $arg == @* ]]; then
        eval "args+=($(<"${arg#@}"))"
    else
        args+=("$arg")
    fi
done
command=$("${args[@]}" -### 2>&1 | grep -E '^ [^ ]*collect2' | tail -n 1)
[ -n "$command" ] || { echo "lld-link: no link command from ${args[0]}" >&2; exit 1; }
eval "set -- $command"
shift
linker=()
while [ $# -gt 0 ]; do
    case $1 in
        -plugin) shift ;;
        -plugin-opt=*) ;;
        *) linker+=("$1") ;;
    esac
    shift
done
exec ld.lld "${linker[@]}"
