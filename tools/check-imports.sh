#!/usr/bin/env bash
# Reads the import tables of Windows programs and DLLs (objdump -p) and
# fails when one imports a DLL that a fresh Windows 10 or 11 lacks: such a
# program would be refused by Windows before any of its code ran.
#   tools/check-imports.sh FILE...
# Prints each file's imports.
set -u

# Part of every Windows 10 and 11 install.
allowed=(kernel32 user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 imm32 winmm msvcrt advapi32
    version d3d9 ddraw dsound ntdll ws2_32)

is_allowed() {
    local name
    for name in "${allowed[@]}"; do
        [ "$1" = "$name.dll" ] && return 0
    done
    return 1
}

imports_of() {
    local objdump out
    for objdump in i686-w64-mingw32-objdump x86_64-w64-mingw32-objdump objdump; do
        if out=$("$objdump" -p "$1" 2>/dev/null) && grep -q "DLL Name:" <<<"$out"; then
            awk '/DLL Name:/ { print tolower($3) }' <<<"$out" | sort -u
            return 0
        fi
    done
    return 1
}

[ $# -gt 0 ] || { echo "usage: $0 FILE..." >&2; exit 2; }
status=0
for file in "$@"; do
    if ! dlls=$(imports_of "$file"); then
        echo "$file: no import table could be read" >&2
        status=1
        continue
    fi
    echo "$(basename "$file"): $(echo $dlls)"
    for dll in $dlls; do
        if ! is_allowed "$dll"; then
            echo "  $dll is not part of a fresh Windows install" >&2
            status=1
        fi
    done
done
exit $status
