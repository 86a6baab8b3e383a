#!/bin/sh
# Runs knurl in a real 80x25 terminal (a tmux pane), answers Enter three times
# and checks the screen: the rows, yellow on green, the cursor after the last "in".
# Usage: screen.sh path/to/knurl
set -eu
knurl=$1
# Without tmux there is no terminal to look at: skipped (77), never passed.
command -v tmux >/dev/null || { echo "screen: SKIPPED: tmux is not installed (Debian: tmux)"; exit 77; }
dir=$(mktemp -d)
sock=knurl-screen-$$
t() { tmux -L "$sock" -f /dev/null "$@"; }
trap 't kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT

fail() { echo "screen: $*"; echo "--- pane:"; t capture-pane -t "$pane" -p -e | cat -v; exit 1; }

# Waits until the pane shows the text, so that no key is echoed before its
# question: polled, for up to 120 s, so that a slow machine (qemu, 2 cores) only waits longer.
wait_for() {
    i=0
    until t capture-pane -t "$pane" -p | grep -qF -- "$1"; do
        i=$((i + 1))
        [ $i -lt 2400 ] || fail "timed out waiting for: $1"
        sleep 0.05
    done
}

# The pane waits for a first Enter so that its raw output is recorded from the start.
pane=dialogue
t new-session -d -s dialogue -x 80 -y 25 "sh -c 'read go; \"$knurl\"; sleep 600'"
t pipe-pane -t dialogue -o "cat > '$dir/raw'"
t send-keys -t dialogue Enter
wait_for "Diameter of knurl wheel [0.625 in] ?"
t send-keys -t dialogue Enter
wait_for "Number of teeth on knurl wheel [40] ?"
t send-keys -t dialogue Enter
wait_for "Nominal diameter of workpiece [0.87 in] ?"
t send-keys -t dialogue Enter
wait_for "KNURLING = 0.859 in"

# 1. The text, row by row; every other row blank.
t capture-pane -t dialogue -p > "$dir/rows"
printf '%s\n' \
    "WORKPIECE DIAMETER FOR PERFECT KNURLING" \
    "" \
    "Diameter of knurl wheel [0.625 in] ?" \
    "Number of teeth on knurl wheel [40] ?" \
    "Nominal diameter of workpiece [0.87 in] ?" \
    "Spacing between knurl teeth = 0.049 in" \
    "Integer number of crests to make on workpiece = 55" \
    "Required workpiece circumference = 2.700 in" \
    "" \
    "WORKPIECE DIAMETER FOR PERFECT KNURLING = 0.859 in" > "$dir/want"
for i in $(seq 11 25); do echo; done >> "$dir/want"
diff "$dir/want" "$dir/rows" || fail "rows differ"

# 2. Colours: the first cell is bright yellow (93) on green (42), and no cell changes them.
t capture-pane -t dialogue -p -e > "$dir/cells"
head -c 10 "$dir/cells" | grep -q "$(printf '^\033\\[93m\033\\[42m')" || fail "first cell is not yellow on green"
[ "$(grep -o "$(printf '\033')" "$dir/cells" | wc -l)" -eq 2 ] || fail "a cell has other colours"

# 3. The screen was cleared in those colours, and nothing resets them at the end.
head -c 64 "$dir/raw" | grep -q "$(printf '\033\\[0;93;42m\033\\[2J\033\\[H')" || fail "no set-up sequence in the output"
[ "$(grep -o "$(printf '\033')" "$dir/raw" | wc -l)" -eq 3 ] || fail "the output has more sequences than the set-up"

# 4. The cursor stands right after the final "in" of row 10.
[ "$(t display -t dialogue -p '#{cursor_x},#{cursor_y}')" = "50,9" ] || fail "cursor at $(t display -t dialogue -p '#{cursor_x},#{cursor_y}')"
# 5. The planner on a terminal writes its answer and no sequence at all.
t new-session -d -s plan -x 80 -y 25 "sh -c 'read go; \"$knurl\" --dp 96 1/2; sleep 600'"
t pipe-pane -t plan -o "cat > '$dir/plan'"
t send-keys -t plan Enter
pane=plan
wait_for "Tracks = yes, exactly: 48 crests"
i=0
until grep -q "48 crests" "$dir/plan" 2>/dev/null; do # the record catches up with the pane
    i=$((i + 1))
    [ $i -lt 2400 ] || fail "the planner's output was not recorded"
    sleep 0.05
done
grep -q "$(printf '\033')" "$dir/plan" && fail "the planner wrote a terminal sequence"
echo "screen: ok"
