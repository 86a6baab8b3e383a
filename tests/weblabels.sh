#!/bin/sh
# The page reads the planner's answers as JSON only: no file of web/ holds the
# labels of its lines ("Turn to = ", and in its scripts "Turn to" itself,
# which the JSON gives each line) or the words of its refusals, so no
# rewording of either can break the page without a test noticing.
# Usage: weblabels.sh SOURCE-DIR
set -u
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The labels: the descriptions of the lines, which write both the text and the JSON.
sed -n 's/^    {key::[a-z_]*, "[a-z_]*", "[a-z_]*", "\([^"]*\)".*/\1/p' "$src/plan/lines.cpp" | sed '/^$/d' | sort -u > "$tmp/labels"
# The refusals' words: every reason of the table, up to its first mark or named limit.
sed -n 's/^ *{err::[a-z]*, "[a-z_]*", [^,]*, "\([^"]\{12,\}\)"},$/\1/p' "$src/plan/errors.cpp" | sed 's/[#~@&{].*//' | sort -u > "$tmp/reasons"
[ -s "$tmp/labels" ] && [ -s "$tmp/reasons" ] || { echo "weblabels: found no labels or reasons to look for"; exit 1; }
failed=0
found() { # text files...: says where text stands, and fails the run
    if grep -nF -- "$@"; then
        echo "weblabels: web/ holds the planner's own words: $1"
        failed=1
    fi
}
while IFS= read -r label; do
    found "$label =" "$src"/web/*
    # In the scripts a label of two words or more is the planner's, however it is followed.
    case $label in *" "*) found "\"$label" "$src"/web/*.js ;; esac
done < "$tmp/labels"
while IFS= read -r reason; do
    found "$reason" "$src"/web/*
done < "$tmp/reasons"
[ $failed -eq 0 ] && echo "weblabels: $(cat "$tmp/labels" "$tmp/reasons" | wc -l) texts, none in web/"
exit $failed
