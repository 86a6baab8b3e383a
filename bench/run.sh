#!/bin/sh
# Builds the benchmarks, runs the library's micro-benchmarks, then compares
# whole runs of knurl with the least C programs that do the same jobs: the
# instruction counts under callgrind (bench/ratio.sh), and, where hyperfine is
# installed, the wall time of the dialogue with piped answers.
# Usage: bench/run.sh   (from the repository's root)
set -eu
cmake --preset bench > /dev/null
cmake --build --preset bench > /dev/null
dir=build/bench

echo "== library"
"$dir/bench/tio_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 2>/dev/null | grep -E "_median|^Benchmark|^---"

echo "== whole run: instructions, knurl against the least C program"
sh bench/ratio.sh "$dir"

command -v hyperfine > /dev/null || exit 0
echo "== whole run: wall time of the dialogue, knurl against the least C program"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '0.75\n36\n1.3\n' > "$tmp/answers"
"$dir/knurl" < "$tmp/answers" > "$tmp/knurl.out"
"$dir/bench/least" < "$tmp/answers" > "$tmp/least.out"
cmp "$tmp/knurl.out" "$tmp/least.out"
hyperfine --warmup 100 --runs 2000 --style basic --export-csv "$tmp/runs.csv" \
    -n knurl "$dir/knurl < $tmp/answers" -n least "$dir/bench/least < $tmp/answers"
# The CSV's columns: command,mean,stddev,median,...
awk -F, 'NR > 1 { m[$1] = $4 } END { printf "median ratio knurl / least: %.2f\n", m["knurl"] / m["least"] }' "$tmp/runs.csv"
