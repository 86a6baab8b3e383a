#!/bin/sh
# Every "$ knurl ..." example of the README and of the manual page (its
# EXAMPLE section, and any other) runs, and prints what its block shows: a block in the README is a fence
# whose first line is one, in the manual a .nf whose first line is; each
# "$ knurl" line in it is run, in order, and the lines after it up to the
# next are what it prints (a line "..." stands for any number of lines). A
# block runs in a HOME of its own with no XDG_CONFIG_HOME, so that saved
# wheels are only the block's own, and the HOME's path shows as
# /home/you. Standard output alone is compared, unless the command itself
# says 2>&1.
# Usage: examples.sh KNURL SOURCE-DIR
set -u
knurl=$1 src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Each block's examples as files: $tmp/B.E.cmd holds the words after
# "$ knurl", $tmp/B.E.want the lines shown; $tmp/list one "B E SOURCE" a line.
# A "$ knurl" line that no block holds is named in $tmp/stray.
awk -v dir="$tmp" '
function flush() { if (want != "") close(want); want = "" }
function example(line) {
    flush()
    ++e
    cmd = dir "/" b "." e ".cmd"
    print line > cmd
    close(cmd)
    want = dir "/" b "." e ".want"
    printf "" > want
    print b, e, FILENAME > (dir "/list")
}
# The manual: roff escapes as the page shows them, a line ending in \c joined to the next.
function unroff(s) {
    gsub(/\\-/, "-", s)
    gsub(/\\\(aq/, "\047", s)
    gsub(/\\e/, "\\", s)
    return s
}
FNR == 1 { man = FILENAME ~ /\.1$/; infence = inblock = open = 0; held = "" }
{
    line = $0
    if (man) {
        if (held != "") { line = held line; held = "" }
        if (line ~ /\\c$/) { held = substr(line, 1, length(line) - 2); next }
        if (line == ".nf") { open = 1; next }
        if (line == ".fi") { flush(); inblock = 0; open = 0; next }
        rest = line
        gsub(/\\-|\\\(aq|\\e/, "", rest)
        line = unroff(line)
        if (open && line ~ /^\$ knurl( |$)/) { ++b; e = 0; inblock = 1 }
        open = 0
    } else {
        if (!infence && line ~ /^ *```/) {
            fence = line
            sub(/```.*/, "", fence)
            infence = open = 1
            next
        }
        if (infence && line == fence "```") { flush(); infence = inblock = open = 0; next }
        if (open && index(line, fence "$ knurl") == 1) { ++b; e = 0; inblock = 1 }
        open = 0
        if (inblock) line = substr(line, length(fence) + 1)
    }
    if (line ~ /^ *\$ knurl( |$)/ && !(inblock && line ~ /^\$ knurl/))
        print FILENAME ":" FNR ": " line > (dir "/stray")
    if (!inblock) next
    if (man && index(rest, "\\"))
        print FILENAME ":" FNR ": an escape this test does not read: " line > (dir "/stray")
    if (line ~ /^\$ knurl( |$)/) { example(substr(line, 9)); next }
    print line > want
}
END { flush() }' "$src/README.md" "$src/doc/knurl.1"

if [ -s "$tmp/stray" ]; then
    echo "examples: lines this test cannot read (a \"\$ knurl\" line outside a block, or an escape):"
    cat "$tmp/stray"
    exit 1
fi
[ -s "$tmp/list" ] || { echo "examples: found no examples"; exit 1; }

# True when the lines of $2 are those of $1, where a line "..." of $1 stands for any number of lines.
matches() {
    awk -v got="$2" '
    { p[++m] = $0 }
    END {
        n = 0
        while ((getline l < got) > 0) a[++n] = l
        at = 1 # the first line of got not yet matched
        i = 1
        while (i <= m) {
            if (p[i] == "...") { ++i; continue }
            # the run of pattern lines from i up to the next "..." or the end
            j = i
            while (j <= m && p[j] != "...") ++j
            len = j - i
            if (i == 1) from = 1; else if (j > m) from = n - len + 1; else from = -1
            if (from > 0) {
                if (from < at || !same(i, from, len)) exit 1
            } else {
                for (from = at; from + len - 1 <= n && !same(i, from, len); ++from) ;
                if (from + len - 1 > n) exit 1
            }
            at = from + len
            i = j
        }
        exit (m == 0 || p[m] != "...") && at != n + 1
    }
    function same(i, from, len,   k) {
        for (k = 0; k < len; ++k)
            if (p[i + k] != a[from + k]) return 0
        return 1
    }' "$1"
}

failed=0 count=0 block=
while read -r b e doc; do
    if [ "$b" != "$block" ]; then
        block=$b
        rm -rf "$tmp/home"
        mkdir "$tmp/home"
    fi
    words=$(cat "$tmp/$b.$e.cmd")
    # The words as a shell reads them from the page: quotes, and 2>&1 where a block shows standard error.
    (cd "$tmp/home" && eval "env -u XDG_CONFIG_HOME HOME=\"$tmp/home\" \"$knurl\" $words" < /dev/null > "$tmp/out" 2> "$tmp/err")
    sed "s|$tmp/home|/home/you|g" "$tmp/out" > "$tmp/got"
    count=$((count + 1))
    if ! matches "$tmp/$b.$e.want" "$tmp/got"; then
        echo "examples: ${doc#"$src"/}: \$ knurl $words"
        echo "  shows:"
        sed 's/^/    /' "$tmp/$b.$e.want"
        echo "  prints:"
        sed 's/^/    /' "$tmp/got" "$tmp/err"
        failed=1
    fi
done < "$tmp/list"
[ $failed -eq 0 ] && echo "examples: $count examples, each prints what its block shows"
exit $failed
