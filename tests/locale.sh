#!/bin/sh
# The library under a decimal-comma locale: de_DE built with localedef into a
# temporary folder and handed to the test program through LOCPATH. Without the
# locale's sources (Debian's package locales) there is nothing to run: the test
# reports itself skipped to ctest with status 77.
# Usage: locale.sh [emulator] path/to/locale_test
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# localedef says 1 for warnings it wrote the locale despite; only the files count.
localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" > "$tmp/log" 2>&1
if [ ! -f "$tmp/de_DE.UTF-8/LC_NUMERIC" ]; then
    echo "locale: SKIPPED: localedef could not build de_DE.UTF-8 (the package locales holds its sources):"
    sed -n 1,5p "$tmp/log"
    exit 77
fi
LOCPATH=$tmp LC_ALL=de_DE.UTF-8 "$@"
