#!/bin/sh
# Builds the benchmarks, runs the library's micro-benchmarks, then times a
# whole run of knurl with piped answers against a minimal C program that reads
# three lines and prints the same bytes. Needs hyperfine.
# Usage: bench/run.sh   (from the repository's root)
set -eu
cmake --preset bench > /dev/null
cmake --build --preset bench > /dev/null
dir=build/bench

echo "== library"
"$dir/bench/tio_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 2>/dev/null | grep -E "_median|^Benchmark|^---"

echo "== whole run: knurl against a minimal C program"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '0.75\n36\n1.3\n' > "$tmp/answers"
"$dir/knurl" < "$tmp/answers" > "$tmp/knurl.out"
"$dir/bench/minimal" < "$tmp/answers" > "$tmp/minimal.out"
cmp "$tmp/knurl.out" "$tmp/minimal.out"
hyperfine --warmup 100 --runs 2000 --style basic --export-csv "$tmp/runs.csv" \
    -n knurl "$dir/knurl < $tmp/answers" -n minimal "$dir/bench/minimal < $tmp/answers"
# The CSV's columns: command,mean,stddev,median,...
awk -F, 'NR > 1 { m[$1] = $4 } END { printf "median ratio knurl / minimal: %.2f (%.1f us / %.1f us)\n", m["knurl"] / m["minimal"], m["knurl"] * 1e6, m["minimal"] * 1e6 }' "$tmp/runs.csv"
