#!/bin/sh
# The manual page: mandoc finds nothing to say of it, and every source line
# fits 80 columns.
# Usage: manpage.sh doc/knurl.1
set -eu
# Without mandoc the page is not linted: skipped (77), never passed.
command -v mandoc >/dev/null || { echo "manpage: SKIPPED: mandoc is not installed (Debian: mandoc)"; exit 77; }
lint=$(mandoc -Tlint "$1" 2>&1 || true)
[ -z "$lint" ] || { echo "$lint"; exit 1; }
wide=$(awk 'length > 80 { print FILENAME ":" FNR ": " length " columns" }' "$1")
[ -z "$wide" ] || { echo "$wide"; exit 1; }
echo "manpage: ok"
