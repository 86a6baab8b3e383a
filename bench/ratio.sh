#!/bin/sh
# Whole-run cost of knurl as a ratio to the least C program that does the
# same job, in instructions counted by callgrind, both measured in this run:
# the dialogue with three Enter presses piped in, and one planner answer.
# Counts, not times, so the figure holds on a loaded machine. Fails when a
# ratio passes the limit (1.35 unless given).
# Usage: bench/ratio.sh [build-dir [limit]]   (from the repository's root)
set -eu
dir=${1:-build/bench}
limit=${2:-1.35}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Instructions of one run of "$@", standard input from $tmp/in.
count() {
    valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$@" < "$tmp/in" > /dev/null 2> "$tmp/log"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$tmp/log"
}

# One job: both programs print the same bytes, then their counts and ratio.
job() {
    name=$1 least=$2
    shift 2
    "$dir/knurl" "$@" < "$tmp/in" > "$tmp/knurl.out"
    "$dir/bench/$least" "$@" < "$tmp/in" > "$tmp/least.out"
    cmp -s "$tmp/knurl.out" "$tmp/least.out" || { echo "$name: $least does not print what knurl prints"; exit 1; }
    k=$(count "$dir/knurl" "$@") l=$(count "$dir/bench/$least" "$@")
    awk -v n="$name" -v k="$k" -v l="$l" -v lim="$limit" 'BEGIN {
        r = k / l
        printf "%-28s knurl %9d  least C %9d  ratio %.2f\n", n, k, l, r
        exit r > lim }' || { echo "$name: ratio above $limit"; exit 1; }
}

printf '\n\n\n' > "$tmp/in"
job "dialogue, three Enter" least
: > "$tmp/in"
job "planner, --dp 96 0.5" leastplan --dp 96 0.5
