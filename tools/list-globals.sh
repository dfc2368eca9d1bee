#!/usr/bin/env bash
# Lists the mutable globals of game/, editor/, controls/ and data/: every
# object their libraries keep in writable static storage, read from the built
# objects with nm, so the list is what the compiler made, not what a search
# of the sources guesses. The programs' entries (the files of Game.exe and
# Editor.exe outside the libraries, where wWinMain lives) are listed apart.
#   tools/list-globals.sh [BUILD_TREE]     (default build/win64; needs a win64
#                                           or win32 tree, which holds the
#                                           Windows code as well)
# Prints, per folder, one line per global, "library: name", then the folder's
# count; then the entries' globals, "program: name", and their count.
#
# Kept out:
# - compiler bookkeeping (guard variables, import and reference pointers,
#   section symbols) and thread-local fallbacks of framework templates;
# - objects defined outside the folder (framework templates instantiated
#   there);
# - constants the compiler still places in writable storage because they are
#   initialised at run time (a `const` table built by a constructor, or a
#   function's `static const` local): their definition in the folder says
#   const.
set -u
cd "$(dirname "$0")/.."
tree=${1:-build/win64}
nm=x86_64-w64-mingw32-nm
command -v "$nm" >/dev/null || nm=i686-w64-mingw32-nm
folders=(game editor controls data)
programs=(Game Editor)
ls "$tree"/libgame_*.a >/dev/null 2>&1 || { echo "no game libraries in $tree (build it first)" >&2; exit 2; }
symbols=$(mktemp)
trap 'rm -f "$symbols"' EXIT

# The definition lines of NAME in the SOURCES (folders or files): a type,
# then the name, then what starts an initialiser or ends the declaration.
# extern declarations are not definitions.
definitions() {
    local name=$1
    shift
    grep -rhE --include='*.cpp' --include='*.h' \
        "^[[:space:]]*[A-Za-z_][A-Za-z0-9_:<>,*& ]*[[:space:]*&]$name[[:space:]]*(\[[^]]*\])?[[:space:]]*(=|;|\{|\()" "$@" |
        grep -vE '^[[:space:]]*(extern|return|using|typedef)\b' |
        grep -vE "$name[[:space:]]*\((void)?\)[[:space:]]*(const)?[[:space:]]*(;|\{|override|$)"
}

# 0 when every definition of NAME in the SOURCES says it is constant (const
# before the type with no pointer after it, a const pointer, or constexpr).
is_constant() {
    local defs line prefix
    defs=$(definitions "$@")
    [ -n "$defs" ] || return 1
    while IFS= read -r line; do
        prefix=${line%%"$1"*}
        if [[ $prefix =~ (^|[[:space:]])constexpr[[:space:]] ]]; then continue; fi
        if [[ $prefix =~ \*[[:space:]]*const[[:space:]]*$ ]]; then continue; fi
        if [[ $prefix =~ (^|[[:space:]])const[[:space:]][^*]*$ ]]; then continue; fi
        return 1
    done <<<"$defs"
    return 0
}

# Prints "LABEL: symbol" for each mutable global of ARCHIVE defined in the
# SOURCES, and adds them to count.
list_archive() {
    local archive=$1 label=$2 symbol short
    shift 2
    [ -f "$archive" ] || return 0
    "$nm" -C "$archive" 2>/dev/null | awk '$2 ~ /^[BbDd]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
        grep -vE '^(\.|guard variable|__emutls|\.refptr|DW\.ref|__imp_)' |
        grep -v 't_pFallback' | sort -u >"$symbols"
    while IFS= read -r symbol; do
        short=${symbol##*::}
        short=${short%%\[*}
        grep -rqwE --include='*.cpp' --include='*.h' "$short" "$@" || continue
        is_constant "$short" "$@" && continue
        echo "$label: $symbol"
        count=$((count + 1))
    done <"$symbols"
}

# Libraries the tree still builds (an archive of a library since dropped
# stays behind).
targets="$tree/CMakeFiles/TargetDirectories.txt"
for folder in "${folders[@]}"; do
    count=0
    for archive in "$tree"/lib"$folder"{,_*}.a; do
        lib=$(basename "$archive" .a)
        grep -q "/CMakeFiles/${lib#lib}\.dir\$" "$targets" 2>/dev/null || continue
        list_archive "$archive" "$lib" "$folder"
    done
    echo "$count mutable globals in $folder/"
done

# The sources a program's target compiled outside the libraries: the
# objects' paths under its CMake folder name them, or name the batches that
# include them (by paths from the batch's folder).
program_sources() {
    local dir="$tree/CMakeFiles/$1.dir" source batch line
    find "$dir" -name '*.cpp.obj' 2>/dev/null | sed "s|^$dir/||; s|\.obj\$||" | sort |
        while IFS= read -r source; do
            batch="$tree/$source"
            if [ -f "$source" ] || [ ! -f "$batch" ]; then
                echo "$source"
                continue
            fi
            sed -n 's/^#include "\(.*\)"$/\1/p' "$batch" | while IFS= read -r line; do
                realpath -m --relative-to=. "$(dirname "$batch")/$line"
            done
        done
}

count=0
for program in "${programs[@]}"; do
    mapfile -t sources < <(program_sources "$program")
    [ ${#sources[@]} -gt 0 ] || continue
    list_archive "$tree/CMakeFiles/$program.dir/objects.a" "$program" "${sources[@]}"
done
echo "$count mutable globals in the entries"
