#!/usr/bin/env bash
# Reports include cycles between the folders of data/, game/ and editor/ (or
# of the top folders named): each folder's libraries are declared one way in
# CMake, and an include back up that order (even of a header alone, which the
# linker never sees) would tie two folders into one.
#   tools/check-include-cycles.sh [TOP...]     (default: data game editor)
# A folder is a top folder's subfolder with its win32/ part (data/records,
# game/play); the files directly in a top folder form one of their own
# (data). An include is read as the compiler reads it: from the checkout's
# root, else from the including file's folder. Includes of other top folders
# are not followed.
# Prints each cycle (folders that reach one another through includes) with
# the includes that join its folders, and exits with 1; without a cycle, it
# prints each top folder's folders in an order where each includes only
# those before it.
set -u
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- data game editor
for top in "$@"; do
    [ -d "$top" ] || { echo "no folder $top" >&2; exit 2; }
done

grep -rnE --include='*.h' --include='*.cpp' --include='*.rc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@" |
    sort -t: -k1,1 -k2,2n |
    awk -F: '
    function folder(path, parts, n) {
        n = split(path, parts, "/")
        return n >= 3 ? parts[1] "/" parts[2] : parts[1]
    }
    function top_of(path, parts) {
        split(path, parts, "/")
        return parts[1]
    }
    function exists(path, line, r) {
        r = (getline line < path)
        close(path)
        return r >= 0
    }
    # The path with "." and ".." steps taken.
    function normal(path, parts, n, i, out, k) {
        n = split(path, parts, "/")
        k = 0
        for (i = 1; i <= n; ++i) {
            if (parts[i] == "." || parts[i] == "") continue
            if (parts[i] == ".." && k > 0) { --k; continue }
            out[++k] = parts[i]
        }
        path = out[1]
        for (i = 2; i <= k; ++i) path = path "/" out[i]
        return path
    }
    function add_folder(f, t) {
        if (f in known) return
        known[f] = 1
        t = top_of(f)
        members[t] = members[t] " " f
        if (!(t in seen_top)) { seen_top[t] = 1; tops[++top_count] = t }
    }
    {
        file = $1
        text = $0
        sub(/^[^:]*:[^:]*:/, "", text)
        match(text, /"[^"]*"/)
        inc = substr(text, RSTART + 1, RLENGTH - 2)
        src = folder(file)
        add_folder(src)
        target = inc
        if (!exists(target)) {
            dir = file
            sub(/\/[^\/]*$/, "", dir)
            target = normal(dir "/" inc)
            if (!exists(target)) next
        }
        if (top_of(target) != top_of(file)) next
        dst = folder(target)
        add_folder(dst)
        if (dst == src) next
        edge[src, dst] = 1
        why[src, dst] = why[src, dst] "\n        " $1 ":" $2 ": " inc
    }
    END {
        status = 0
        for (t = 1; t <= top_count; ++t) {
            n = split(members[tops[t]], f, " ")
            for (i = 2; i <= n; ++i) for (j = i; j > 1 && f[j - 1] > f[j]; --j) { x = f[j]; f[j] = f[j - 1]; f[j - 1] = x }
            cycle = 0
            # Which folder reaches which, through any chain of includes.
            for (i = 1; i <= n; ++i) for (j = 1; j <= n; ++j) reach[i, j] = ((f[i], f[j]) in edge)
            for (k = 1; k <= n; ++k) for (i = 1; i <= n; ++i) if (reach[i, k])
                for (j = 1; j <= n; ++j) if (reach[k, j]) reach[i, j] = 1
            delete grouped
            for (i = 1; i <= n; ++i) {
                if (i in grouped) continue
                group = f[i]
                size = 1
                for (j = i + 1; j <= n; ++j) {
                    if (reach[i, j] && reach[j, i]) { group = group " " f[j]; grouped[j] = 1; ++size }
                }
                if (size < 2) continue
                status = cycle = 1
                printf "include cycle between folders of %s/: %s\n", tops[t], group
                m = split(group, g, " ")
                for (a = 1; a <= m; ++a) for (b = 1; b <= m; ++b) if ((g[a], g[b]) in edge)
                    printf "    %s -> %s%s\n", g[a], g[b], why[g[a], g[b]]
            }
            if (cycle) continue
            # No cycle: the folders, each after those it includes.
            delete placed
            order = ""
            for (count = 0; count < n; ) {
                for (i = 1; i <= n; ++i) {
                    if (i in placed) continue
                    ready = 1
                    for (j = 1; j <= n; ++j) if (!(j in placed) && j != i && ((f[i], f[j]) in edge)) ready = 0
                    if (!ready) continue
                    placed[i] = 1
                    order = order " " f[i]
                    ++count
                }
            }
            printf "%s/ one way:%s\n", tops[t], order
        }
        exit status
    }'
