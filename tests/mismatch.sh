#!/bin/sh
# The checked interface at compile time: each call below either compiles, or
# fails with the words that name the mismatch.
# Usage: mismatch.sh c++-compiler source-dir
set -u
cxx=$1 src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# case NAME WANT CALL: WANT is "ok", or a text the compiler's error must hold.
case_() {
    name=$1 want=$2 call=$3
    cat > "$tmp/t.cpp" <<CPP
#include <cstdint>
#include <tio/tio.h>
void f(const char* runtime)
{
    std::int16_t n16 = 0; std::uint16_t u16 = 0; std::int32_t n32 = 0; int n = 0; long big = 0;
    float x = 0; double d = 0; char c = 0; char text[40] = ""; char small[10] = "";
    (void)n16, (void)u16, (void)n32, (void)n, (void)big, (void)x, (void)d, (void)c, (void)text, (void)small, (void)runtime;
    $call;
}
CPP
    if "$cxx" -std=c++20 -fsyntax-only -I "$src" "$tmp/t.cpp" > "$tmp/err" 2>&1; then
        [ "$want" = ok ] && return
        echo "mismatch: $name compiled, but must not"
    else
        [ "$want" != ok ] && grep -q -- "$want" "$tmp/err" && return
        echo "mismatch: $name: wanted '$want', the compiler said:"
        sed -n 1,12p "$tmp/err"
    fi
    failed=1
}

# Variables of the spec's own type compile.
case_ "int16_t under d" ok 'tio::vin("Teeth", &n16, "d", 40, "")'
case_ "int16_t under hd" ok 'tio::vpr("n", &n16, "hd")'
case_ "uint16_t under u" ok 'tio::vpr("n", &u16, "u")'
case_ "int32_t under ld" ok 'tio::vpr("n", &n32, "ld")'
case_ "double under lf with a unit" ok 'tio::vin("Stock", &d, "%.2f lb", 1.5, "")'
case_ "float under e" ok 'tio::ndec(&x, "e")'
case_ "char under c" ok 'tio::vin("Key", &c, "c", 65, "")'
case_ "a text of 40 bytes" ok 'tio::vin("Name", &text, "s", 0, ""); tio::vpr("Name", &text, "s")'
case_ "a run-time spec through void*" ok 'tio::vin("Any", static_cast<void*>(&d), runtime, 1, ""); tio::vpr("Any", static_cast<const void*>(&d), runtime)'

# A spec that names another type than the variable's: the error names both.
case_ "int16_t under d teeth (the e and h make it an int32_t)" "the_spec_names_an_int32_t" 'tio::vin("Teeth", &n16, "d teeth", 40, "")'
case_ "the variable's type is named" "spec<short int>" 'tio::vin("Teeth", &n16, "d teeth", 40, "")'
case_ "int under d" "the_spec_names_an_int16_t" 'tio::vin("Teeth", &n, "d", 40, "")'
case_ "float under lf" "the_spec_names_a_double" 'tio::vpr("x", &x, "lf")'
case_ "double under s" "the_spec_names_a_text" 'tio::vpr("x", &d, "%5.1f lbs")'
case_ "uint16_t under d" "the_spec_names_an_int16_t" 'tio::vpr("n", &u16, "d")'
case_ "char under d" "the_spec_names_an_int16_t" 'tio::vpr("n", &c, "d")'
case_ "a spec that names no type" "the_spec_names_no_type" 'tio::vpr("x", &d, "x")'

# Types that have no type code, and a text too small for an answer.
case_ "long" "the_variable_has_no_type_code" 'tio::vin("Big", &big, "ld", 1, "")'
case_ "a text of 10 bytes" "needs 40 bytes" 'tio::vin("Name", &small, "s", 0, "")'

# A typed variable with a run-time spec must say so with void*.
case_ "int16_t with a run-time spec" "no matching function" 'tio::vin("Teeth", &n16, runtime, 40, "")'

[ $failed -eq 0 ] && echo "mismatch: ok"
exit $failed
