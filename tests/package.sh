#!/bin/sh
# Installs the build into a temporary prefix, checks what lands where (the
# library in the build's own library directory, lib/<triplet> on Debian), and
# builds and runs the consumer against it with CMake and with pkg-config.
# Usage: package.sh build-dir source-dir c++-compiler libdir
set -eu
build=$1 src=$2 cxx=$3 libdir=$4
# The consumer is built with CMake's default generator and with pkg-config:
# without them half the check cannot run, so the test is skipped (77), not passed.
for tool in make pkg-config; do
    command -v $tool >/dev/null || { echo "package: SKIPPED: $tool is not installed (Debian: make, pkgconf)"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The install adds nothing to the build tree but CMake's own list of what it
# installed. ctest's own Testing/ folder is left out: the run this test is part
# of writes its checkpoint there as other tests end.
find "$build" -path "$build/Testing" -prune -o -print | sort > "$tmp/before"
cmake --install "$build" --prefix "$tmp/prefix" > /dev/null
find "$build" -path "$build/Testing" -prune -o -print | sort > "$tmp/after"
added=$(comm -13 "$tmp/before" "$tmp/after" | grep -v '/install_manifest[^/]*\.txt$' || true)
[ -z "$added" ] || { echo "package: the install wrote into the build tree:"; echo "$added"; exit 1; }
for f in bin/knurl share/man/man1/knurl.1.gz share/bash-completion/completions/knurl share/man/man3/tio.3.gz \
    include/tio/tio.h "$libdir/libtio.a" "$libdir/cmake/tio/tioConfig.cmake" \
    "$libdir/pkgconfig/tio.pc"; do
    [ -f "$tmp/prefix/$f" ] || { echo "package: $f not installed"; exit 1; }
done
# Nothing of Debian's: its packages add their own changelog and copyright.
[ ! -e "$tmp/prefix/share/doc" ] || { echo "package: installed $(cd "$tmp/prefix" && find share/doc ! -type d)"; exit 1; }
# tio.pc finds the prefix from where it lies, wherever that is.
pcdir=$tmp/prefix/$libdir/pkgconfig
inc=$(PKG_CONFIG_PATH=$pcdir pkg-config --variable=includedir tio)
[ -f "$inc/tio/tio.h" ] || { echo "package: tio.pc's includedir $inc holds no tio/tio.h"; exit 1; }
mv "$tmp/prefix" "$tmp/moved"
lib=$(PKG_CONFIG_PATH=$tmp/moved/$libdir/pkgconfig pkg-config --variable=libdir tio)
[ -f "$lib/libtio.a" ] || { echo "package: tio.pc moved with its prefix names $lib, without libtio.a"; exit 1; }
mv "$tmp/moved" "$tmp/prefix"

sh "$src/tests/consumer/run.sh" "$cxx" "$tmp/prefix"
echo "package: ok"
