#!/bin/bash
# The bash completion offers the options, and the values the catalogues use,
# after a blank and after an equals sign alike, as the program lists them.
# Usage: completion.sh path/to/knurl.bash path/to/knurl
set -u
source "$1"
# "knurl" on the line is the program under test, as a command of that name.
prog=$2
knurl() { "$prog" "$@"; }
failed=0
check() { # words... -- want; the words as bash splits them, "=" a word of its own
    local want=${!#} words=("${@:1:$#-1}")
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMPREPLY=()
    _knurl
    [ "${COMPREPLY[*]}" = "$want" ] || { echo "completion: '${words[*]}' gave '${COMPREPLY[*]}', not '$want'"; failed=1; }
}
check knurl --t "--teeth --tpi --tol"
check knurl --h "--helix --help"
check knurl --s "--swivel --step --spacing --save"
check knurl --i "--identify --in"
check knurl --swivel = "0 30"
check knurl --which "" ""
check knurl --dp "" "64 96 128 160"
check knurl --pitch 0.8 "0.8mm"
check knurl --tpi 2 ""
check knurl 1 ""
# "--dp=" and "--dp=9": bash hands over "--dp", "=" and what follows it.
check knurl --dp = "64 96 128 160"
check knurl --dp = 9 "96"
check knurl --pitch = 0.8 "0.8mm"
check knurl --tol = "10%"
check knurl --tpi = "" ""
check knurl --tpi = 2 ""
check knurl --in --dp = 1 "128 160"
check knurl = ""
# Every option the program lists, and only those.
check knurl -- "$(knurl --list-options | sed -n 's/^{"name":"\([^"]*\)".*/\1/p' | grep '^--' | tr '\n' ' ' | sed 's/ $//')"
check knurl --dia "--diamond"

# 2. The same keys typed into a real bash, where readline decides the words.
# Without tmux that half cannot run: the test then says it was skipped (77,
# ctest's SKIP_RETURN_CODE for it), and never that it passed.
if ! command -v tmux > /dev/null; then
    [ $failed -eq 0 ] || exit 1
    echo "completion: SKIPPED: tmux is not installed (Debian: tmux), so no keys were typed into bash"
    exit 77
fi
sock=knurl-completion-$$
# Every tmux call is bounded, so that a stalled server cannot hold the test;
# the pane is captured into a file, as a stalled server keeps the pipe it was
# handed open and a reader of it would wait for ever.
t() { timeout -k 1 2 tmux -L "$sock" -f /dev/null "$@"; }
shot=$(mktemp)
server=
# The server is ended by its own command, or, when it no longer answers, by its process id.
trap 't kill-server 2>/dev/null || { [ -z "$server" ] || kill -KILL "$server" 2>/dev/null; } || true; rm -f "$shot"' EXIT
t new-session -d -x 100 -y 10 "bash --norc --noprofile"
server=$(t display-message -p '#{pid}')
t send-keys "PS1='$ '; knurl() { '$prog' \"\$@\"; }; source '$1'" Enter
# Each key is given 14 s (the bash in the pane starting, on a loaded machine,
# included); a key that shows nothing by then stalls the rest too: the test
# gives up on them and says so, within 20 s, instead of waiting on each.
stalled=
typed() { # keys -- want: the line shows want after the keys and a Tab
    [ -z "$stalled" ] || return
    local deadline=$((SECONDS + 14))
    t send-keys C-u "$1" Tab
    until t capture-pane -p > "$shot" && grep -qxF -- "\$ $2" "$shot"; do
        if [ $SECONDS -ge $deadline ]; then
            local shown="tmux does not answer"
            if t capture-pane -p > "$shot"; then
                shown="the line shows '$(grep '^\$ ' "$shot" | tail -1)'"
            fi
            echo "completion: gave up: typed '$1' and a Tab, and after 14 s $shown, not '\$ $2'; the keys after it were not typed"
            failed=1
            stalled=1
            return
        fi
        sleep 0.05
    done
}
typed "knurl --dp=9" "knurl --dp=96"
typed "knurl --dp 9" "knurl --dp 96"
typed "knurl --pitch=1.2" "knurl --pitch=1.2mm"
typed "knurl --heli" "knurl --helix"
[ $failed -eq 0 ] && echo "completion: ok"
exit $failed
