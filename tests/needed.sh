#!/bin/sh
# The program needs nothing at run time beyond the C library and its maths
# library: no C++ runtime, no libgcc_s, and it is bound at start.
# Usage: needed.sh path/to/knurl
set -eu
dyn=$(readelf -d "$1")
needed=$(printf '%s\n' "$dyn" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
for lib in $needed; do
    case $lib in
    libc.so.6 | libm.so.6) ;;
    *) echo "needed: knurl needs $lib (all: $needed)"; exit 1 ;;
    esac
done
printf '%s\n' "$dyn" | grep -q 'FLAGS.*BIND_NOW\|FLAGS_1.*NOW' || { echo "needed: knurl is not bound at start"; exit 1; }
printf '%s\n' "$dyn" | grep -q 'GNU_RELRO' || readelf -l "$1" | grep -q GNU_RELRO || { echo "needed: knurl has no read-only relocations"; exit 1; }
echo "needed: $needed"
