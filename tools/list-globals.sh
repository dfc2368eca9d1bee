#!/usr/bin/env bash
# Lists the mutable globals of game/: every object the game's libraries (and
# the program's entry) keep in writable static storage, read from the built
# objects with nm, so the list is what the compiler made, not what a search
# of the sources guesses.
#   tools/list-globals.sh [BUILD_TREE]     (default build/win64; needs a win64
#                                           or win32 tree, which holds the
#                                           Windows code as well)
# Prints one line per global, "library: name", then the count.
#
# Kept out:
# - compiler bookkeeping (guard variables, import and reference pointers,
#   section symbols) and thread-local fallbacks of framework templates;
# - objects defined outside game/ (framework templates instantiated here);
# - constants the compiler still places in writable storage because they are
#   initialised at run time (a `const` table built by a constructor, or a
#   function's `static const` local): their definition in game/ says const.
set -u
cd "$(dirname "$0")/.."
tree=${1:-build/win64}
nm=x86_64-w64-mingw32-nm
command -v "$nm" >/dev/null || nm=i686-w64-mingw32-nm
libs=$(ls "$tree"/libgame_*.a 2>/dev/null)
[ -n "$libs" ] || { echo "no game libraries in $tree (build it first)" >&2; exit 2; }
entry="$tree/CMakeFiles/Game.dir/objects.a"

# The definition lines of NAME in game/: a type, then the name, then what
# starts an initialiser or ends the declaration. extern declarations are not
# definitions.
definitions() {
    grep -rhE --include='*.cpp' --include='*.h' \
        "^[[:space:]]*[A-Za-z_][A-Za-z0-9_:<>,*& ]*[[:space:]*&]$1[[:space:]]*(\[[^]]*\])?[[:space:]]*(=|;|\{|\()" game |
        grep -vE '^[[:space:]]*(extern|return|using|typedef)\b' |
        grep -vE "$1[[:space:]]*\((void)?\)[[:space:]]*(const)?[[:space:]]*(;|\{|override|$)"
}

# 0 when every definition of NAME says it is constant (const before the type
# with no pointer after it, a const pointer, or constexpr).
is_constant() {
    local defs line prefix
    defs=$(definitions "$1")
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

defined_in_game() {
    grep -rqwE --include='*.cpp' --include='*.h' "$1" game
}

count=0
for archive in $libs $entry; do
    [ -f "$archive" ] || continue
    lib=$(basename "$archive" .a)
    [ "$lib" = objects ] && lib=entry
    "$nm" -C "$archive" 2>/dev/null | awk '$2 ~ /^[BbDd]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
        grep -vE '^(\.|guard variable|__emutls|\.refptr|DW\.ref|__imp_)' |
        grep -v 't_pFallback' | sort -u >"/tmp/list-globals.$$"
    while IFS= read -r symbol; do
        short=${symbol##*::}
        short=${short%%\[*}
        defined_in_game "$short" || continue
        is_constant "$short" && continue
        echo "$lib: $symbol"
        count=$((count + 1))
    done <"/tmp/list-globals.$$"
done
rm -f "/tmp/list-globals.$$"
echo "$count mutable globals in game/"
