#!/bin/bash
# The bash completion offers the options, and the values the catalogues use.
# Usage: completion.sh path/to/knurl.bash
set -u
source "$1"
failed=0
check() { # words... -- want
    local want=${!#} words=("${@:1:$#-1}")
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMPREPLY=()
    _knurl
    [ "${COMPREPLY[*]}" = "$want" ] || { echo "completion: '${words[*]}' gave '${COMPREPLY[*]}', not '$want'"; failed=1; }
}
check knurl --t "--teeth --tpi --tol"
check knurl --h "--helix --help"
check knurl --dp "" "64 96 128 160"
check knurl --pitch 0.8 "0.8mm"
check knurl --tpi 2 ""
check knurl 1 ""
[ $failed -eq 0 ] && echo "completion: ok"
exit $failed
