#!/bin/sh
# Runs one fuzz target on a temporary copy of its seeds, so that what the run
# finds to keep goes there and never into fuzz/seeds/; a fault's input goes to
# build/fuzz/, its log to build/fuzz/TARGET.log. Needs the fuzz preset built
# (cmake --workflow --preset fuzz).
#
#   fuzz/run.sh TARGET [SECONDS]          fuzz for SECONDS (FUZZ_SECONDS, else 60)
#   fuzz/run.sh --merge TARGET [SECONDS]  the same for SECONDS (600 by default),
#       then replace fuzz/seeds/TARGET with the fewest of the seeds and the
#       inputs found that cover all they cover (-merge=1), so that the next run
#       starts where this one stopped
#
# TARGET is vpr, vin, knurl or plan. Exits 1 when the target found a fault.
set -eu
cd "$(dirname "$0")/.."
merge=false
if [ "${1:-}" = --merge ]; then
    merge=true
    shift
fi
target=${1:?usage: fuzz/run.sh [--merge] vpr|vin|knurl|plan [seconds]}
if $merge; then seconds=${2:-600}; else seconds=${2:-${FUZZ_SECONDS:-60}}; fi
bin=build/fuzz/fuzz/fuzz_$target
seeds=fuzz/seeds/$target
[ -x "$bin" ] && [ -d "$seeds" ] || { echo "fuzz: no $bin or $seeds (cmake --workflow --preset fuzz builds the targets)"; exit 2; }
dict=fuzz/tio.dict
[ -f "fuzz/$target.dict" ] && dict=fuzz/$target.dict
# The planner's is written by the build, from the options knurl lists.
[ -f "build/fuzz/fuzz/$target.dict" ] && dict=build/fuzz/fuzz/$target.dict

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$seeds"/* "$corpus"/
log=build/fuzz/$target.log

# Coverage a run of the inputs at dir starts from: libFuzzer's INITED line.
inited() { "$bin" -runs=0 "$1" 2>&1 | sed -n 's/.*INITED cov: \([0-9]*\) ft: \([0-9]*\).*/cov \1, ft \2/p'; }
$merge && echo "fuzz_$target: $(ls "$seeds" | wc -l) seeds start at $(inited "$seeds")"

status=0
# An input taking a minute is a hang: the longest chart, read back as JSON
# under the sanitizers, takes 3 s alone, and 12 s with four targets and other
# builds on two cores.
"$bin" -max_total_time="$seconds" -timeout=60 -dict="$dict" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "$corpus" > "$log" 2>&1 || status=$?
echo "fuzz_$target: $(grep -h '^stat::number_of_executed_units' "$log" || echo 'no count'), $(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)"
if [ $status -ne 0 ]; then
    tail -40 "$log"
    echo "fuzz_$target found a fault (status $status); its input is in build/fuzz/"
    exit 1
fi

if $merge; then
    merged=$corpus.merged
    mkdir "$merged"
    trap 'rm -rf "$corpus" "$merged"' EXIT
    "$bin" -merge=1 "$merged" "$corpus" >> "$log" 2>&1
    rm -f "$seeds"/*
    cp "$merged"/* "$seeds"/
    echo "fuzz_$target: $(ls "$seeds" | wc -l) seeds in $seeds now start at $(inited "$seeds")"
fi
