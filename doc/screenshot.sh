#!/bin/sh
# Makes doc/screen.png: knurl in a real terminal after a run with the defaults.
# An xterm on a virtual X display runs knurl inside tmux, so that Enter can be
# pressed at each question; the X screen is then captured and cropped to the
# terminal's cells. Needs Debian's xvfb, xterm, x11-apps, netpbm, xfonts-base
# and tmux.
# Usage: doc/screenshot.sh [path/to/knurl [out.png]]   (from the repository's root)
set -eu
knurl=$(realpath "${1:-build/dev/knurl}")
out=${2:-doc/screen.png}
display=:$((50 + $$ % 40))
sock=knurl-shot-$$
t() { tmux -L "$sock" -f /dev/null "$@"; }

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 't kill-server 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
sleep 1

# 1. An 80x25 xterm on a black root window, knurl in a tmux pane filling it.
DISPLAY=$display xterm -tn xterm-256color -fn 9x15 -geometry 80x25+0+0 -bg black -fg white -b 0 -bw 0 \
    -e tmux -L "$sock" -f /dev/null new-session "'$knurl'; sleep 60" \; set-option status off 2> /dev/null &

# 2. Enter at each question, once the question is on the screen.
wait_for() {
    i=0
    until t capture-pane -p 2>/dev/null | grep -qF -- "$1"; do
        i=$((i + 1))
        [ $i -lt 200 ] || { echo "screenshot: timed out waiting for: $1"; exit 1; }
        sleep 0.05
    done
}
wait_for "[0.625 in] ?"
t send-keys Enter
wait_for "[40] ?"
t send-keys Enter
wait_for "[0.87 in] ?"
t send-keys Enter
wait_for "KNURLING = 0.859 in"
sleep 0.5

# 3. The X screen, cropped to the terminal's own (green) cells.
xwd -display "$display" -root -silent | xwdtopnm 2>/dev/null | pnmcrop -black 2>/dev/null | pnmtopng > "$out"
echo "screenshot: $out"
