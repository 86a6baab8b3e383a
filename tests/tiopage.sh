#!/bin/sh
# tio(3) pastes as it reads: rendered by mandoc, and by groff where it is
# installed, the page is plain ASCII (no typographic asterisk or quote in
# code), every diagnostic name the header declares stands whole on one line
# (never hyphenated), and the code of its EXAMPLES compiles; given the
# library, the examples also run, and each line a vpr's comment shows is
# what it writes.
# Usage: tiopage.sh doc/tio.3 source-dir c++-compiler [libtio.a [link flags]]
set -eu
page=$1 src=$2 cxx=$3 lib=${4:-} flags=${5:-}
command -v mandoc >/dev/null || { echo "tiopage: SKIPPED: mandoc is not installed (Debian: mandoc)"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bs=$(printf '\b')
plain() { sed "s/.$bs//g"; } # the terminal's bold and underline, as overstrikes, undone
mandoc -Tutf8 "$page" | plain > "$tmp/mandoc"
renderers=mandoc
if command -v groff >/dev/null; then
    groff -man -Tutf8 "$page" 2>/dev/null | plain > "$tmp/groff"
    renderers="mandoc groff"
fi
failed=0
names=$(sed -n 's/^void \([a-z0-9_]*\)();$/\1/p' "$src/tio/tio.h")
[ -n "$names" ] || { echo "tiopage: no diagnostic names found in tio/tio.h"; exit 1; }
for r in $renderers; do
    if LC_ALL=C grep -n '[^ -~]' "$tmp/$r" > "$tmp/odd"; then
        echo "tiopage: $r renders characters that are not plain ASCII:"
        head -5 "$tmp/odd"
        failed=1
    fi
    for name in $names a_letter_outside_the_conversion_names_this_type static_cast\<void\*\>\(\&n\); do
        grep -qF -- "$name" "$tmp/$r" || { echo "tiopage: $r does not show $name whole on a line"; failed=1; }
    done
done

# The examples, as a reader would paste them from the page.
sed -n '/^EXAMPLES/,/^ *Built with/p' "$tmp/mandoc" | sed '1d;$d' | sed 's/^       //' > "$tmp/example.cpp"
grep -q 'int main' "$tmp/example.cpp" || { echo "tiopage: no example found"; exit 1; }
if ! "$cxx" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I "$src" "$tmp/example.cpp" > "$tmp/err" 2>&1; then
    echo "tiopage: the example does not compile:"
    sed -n 1,12p "$tmp/err"
    failed=1
elif [ -n "$lib" ]; then
    # Built as the page says, given Enter at the question; each "// text"
    # after a vpr is a line of what the program wrote.
    # shellcheck disable=SC2086 # the flags are words of their own
    if ! "$cxx" -std=c++20 -I "$src" $flags "$tmp/example.cpp" "$lib" -o "$tmp/example" > "$tmp/err" 2>&1; then
        echo "tiopage: the example does not link:"
        sed -n 1,12p "$tmp/err"
        failed=1
    elif ! printf '\n' | "$tmp/example" > "$tmp/out" 2>&1; then
        echo "tiopage: the example failed:"
        sed -n 1,12p "$tmp/out"
        failed=1
    else
        sed -n 's|^ *tio::vpr(.*// \(.*\)$|\1|p' "$tmp/example.cpp" > "$tmp/said"
        [ -s "$tmp/said" ] || { echo "tiopage: no vpr in the example says what it writes"; failed=1; }
        while IFS= read -r line; do
            grep -qxF -- "$line" "$tmp/out" || { echo "tiopage: the example wrote no line \"$line\":"; cat "$tmp/out"; failed=1; }
        done < "$tmp/said"
    fi
fi
[ $failed -eq 0 ] && echo "tiopage: ok"
exit $failed
