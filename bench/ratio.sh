#!/bin/sh
# Whole-run cost of knurl as a ratio to the least C program that does the
# same job, in instructions counted by callgrind, both measured in this run:
# the dialogue with three Enter presses piped in, one planner answer, and the
# long answer (a range of 9,740 lines). Counts, not times, so the figure holds
# on a loaded machine. Both programs run in the least environment, env -i
# PATH=/usr/bin:/bin: the dynamic loader's work grows with every variable, for
# both alike, and would blur the ratio. Fails when a ratio passes the limit
# (1.30 unless given). The planner's answers are measured as JSON too,
# against the same least programs, and those figures never fail the run.
# Usage: bench/ratio.sh [build-dir [limit]]   (from the repository's root)
set -eu
dir=${1:-build/bench}
limit=${2:-1.30}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Instructions of one run of "$@", standard input from $tmp/in.
count() {
    env -i PATH=/usr/bin:/bin valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$@" < "$tmp/in" > /dev/null 2> "$tmp/log"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$tmp/log"
}

# One job: both programs print the same bytes, then their counts and ratio.
job() {
    name=$1 least=$2
    shift 2
    env -i PATH=/usr/bin:/bin "$dir/knurl" "$@" < "$tmp/in" > "$tmp/knurl.out"
    env -i PATH=/usr/bin:/bin "$dir/bench/$least" "$@" < "$tmp/in" > "$tmp/least.out"
    cmp -s "$tmp/knurl.out" "$tmp/least.out" || { echo "$name: $least does not print what knurl prints"; exit 1; }
    k=$(count "$dir/knurl" "$@") l=$(count "$dir/bench/$least" "$@")
    awk -v n="$name" -v k="$k" -v l="$l" -v lim="$limit" 'BEGIN {
        r = k / l
        printf "%-28s knurl %9d  least C %9d  ratio %.2f\n", n, k, l, r
        exit r > lim }' || { echo "$name: ratio above $limit"; failed=1; }
}

failed=0
printf '\n\n\n' > "$tmp/in"
job "dialogue, three Enter" least
: > "$tmp/in"
job "planner, --dp 96 0.5" leastplan --dp 96 0.5
job "range, --tpi 50 --range 1:63" leastrange --tpi 50 --range 1:63

# The same answers as JSON: what the object costs beyond the text.
jobjson() {
    name=$1 least=$2
    shift 2
    k=$(count "$dir/knurl" --json "$@") l=$(count "$dir/bench/$least" "$@")
    awk -v n="$name" -v k="$k" -v l="$l" 'BEGIN { printf "%-28s knurl %9d  least C %9d  ratio %.2f (JSON)\n", n, k, l, k / l }'
}
jobjson "planner, --dp 96 0.5" leastplan --dp 96 0.5
jobjson "range, --tpi 50 --range 1:63" leastrange --tpi 50 --range 1:63
exit $failed
