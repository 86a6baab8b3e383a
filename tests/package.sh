#!/bin/sh
# Installs the build into a temporary prefix, checks what lands where, and
# builds and runs a small program against the installed tio package.
# Usage: package.sh build-dir source-dir c++-compiler
set -eu
build=$1 src=$2 cxx=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/prefix" > /dev/null
for f in bin/knurl share/man/man1/knurl.1.gz share/bash-completion/completions/knurl share/doc/knurl/copyright include/tio/tio.h share/doc/libtio-dev/copyright; do
    [ -f "$tmp/prefix/$f" ] || { echo "package: $f not installed"; exit 1; }
done
ls "$tmp"/prefix/lib*/libtio.a "$tmp"/prefix/lib*/cmake/tio/tioConfig.cmake > /dev/null

cmake -S "$src/tests/consumer" -B "$tmp/build" -DCMAKE_PREFIX_PATH="$tmp/prefix" -DCMAKE_CXX_COMPILER="$cxx" > /dev/null
cmake --build "$tmp/build" > /dev/null
got=$(printf '12345.678\n' | "$tmp/build/consumer")
want="Length [1,234.5 mm] ? Length = 12.345678 E3 mm"
[ "$got" = "$want" ] || { echo "package: consumer printed '$got', not '$want'"; exit 1; }
echo "package: ok"
