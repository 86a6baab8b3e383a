#!/bin/sh
# The page reads the planner's answers as JSON only: no file of web/ holds the
# labels of its lines ("Turn to = ", and in its scripts "Turn to" itself,
# which the JSON gives each line) or the words of its refusals, so no
# rewording of either can break the page without a test noticing.
# The words are the planner's own, as its tables hold them: plan_words
# (tests/words.cpp) writes them, through the emulator in a cross build.
# Usage: weblabels.sh SOURCE-DIR [emulator...] path/to/plan_words
set -u
src=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The labels: the descriptions of the lines, which write both the text and
# the JSON; and the refusals' words, every reason of the table up to its first mark.
for list in labels reasons; do
    "$@" $list > "$tmp/all" || { echo "weblabels: plan_words $list failed"; exit 1; }
    sort -u "$tmp/all" > "$tmp/$list"
done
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
