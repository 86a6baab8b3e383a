#!/bin/sh
# The page reads the planner's answers as JSON only: no file of web/ holds the
# labels of its text lines ("Turn to = ") or the words of its refusals, so no
# rewording of either can break the page without a test noticing.
# Usage: weblabels.sh SOURCE-DIR
set -u
src=$1
# The labels: each "Label = " the text renderer writes, with or without its blank.
labels=$( (grep -o '"[A-Z][a-z ]* = ' "$src/plan/text.cpp" | sed 's/^"//; s/ $//'
          sed -n 's/.*track(&o, "\([^"]*\)".*/\1 =/p' "$src/plan/text.cpp") | sort -u)
# The refusals' words: every reason of the table, and the lines the answers begin with.
reasons=$(sed -n 's/^ *{"[a-z_]*", [^,]*, "\([^"]\{12,\}\)"},$/\1/p' "$src/plan/errors.cpp" | sed 's/[#~@].*//' | sort -u)
[ -n "$labels" ] && [ -n "$reasons" ] || { echo "weblabels: found no labels or reasons to look for"; exit 1; }
failed=0
printf '%s\n%s\n' "$labels" "$reasons" > "${TMPDIR:-/tmp}/weblabels.$$"
trap 'rm -f "${TMPDIR:-/tmp}/weblabels.$$"' EXIT
while IFS= read -r text; do
    if grep -rnF -- "$text" "$src/web"; then
        echo "weblabels: web/ holds the planner's own words: $text"
        failed=1
    fi
done < "${TMPDIR:-/tmp}/weblabels.$$"
[ $failed -eq 0 ] && echo "weblabels: $(printf '%s\n%s\n' "$labels" "$reasons" | wc -l) texts, none in web/"
exit $failed
