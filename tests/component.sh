#!/bin/sh
# The library alone, as the README installs it: the libtio-dev component puts
# the header, the archive, the CMake and pkg-config files and the manual page
# tio(3) under the prefix, and nothing of the program.
# Usage: component.sh build-dir libdir
set -eu
build=$1 libdir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --component libtio-dev --prefix "$tmp/prefix" > /dev/null
for f in include/tio/tio.h "$libdir/libtio.a" "$libdir/cmake/tio/tioConfig.cmake" "$libdir/pkgconfig/tio.pc" \
    share/man/man3/tio.3.gz; do
    [ -f "$tmp/prefix/$f" ] || { echo "component: $f not installed"; exit 1; }
done
gzip -dc "$tmp/prefix/share/man/man3/tio.3.gz" | grep -q '^\.TH TIO 3 ' || { echo "component: tio.3.gz is no tio(3)"; exit 1; }
for f in bin/knurl share/man/man1/knurl.1.gz; do
    [ ! -e "$tmp/prefix/$f" ] || { echo "component: $f installed with the library"; exit 1; }
done
echo "component: ok"
