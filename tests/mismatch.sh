#!/bin/sh
# The checked interface at compile time: each call below either compiles, or
# fails with the words that name its fault.
# Usage: mismatch.sh c++-compiler source-dir (status 77 when the compiler is not installed)
set -u
cxx=$1 src=$2
command -v "$cxx" > /dev/null || { echo "mismatch: SKIPPED: no $cxx here"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# case NAME WANT CALL: WANT is "ok", or a pattern (grep's) that the first 10 lines
# of the compiler's errors must hold, written to match what GCC and Clang each print.
case_() {
    name=$1 want=$2 call=$3
    # The string headers cost a compile each; only the calls that use them get them.
    strings='' vars=''
    case $call in *str* | *view*)
        strings='#include <string>
#include <string_view>' vars=', const std::string& str, std::string_view view' ;;
    esac
    cat > "$tmp/t.cpp" <<CPP
#include <cstdint>
$strings
#include <tio/tio.h>
void f(const char* runtime, std::size_t size, bool yes, float* pf$vars)
{
    std::int16_t n16 = 0; std::uint16_t u16 = 0; std::int32_t n32 = 0; std::uint32_t u32 = 0; int n = 0; long big = 0;
    float x = 0; double d = 0; char c = 0; char text[40] = ""; char small[10] = ""; char wide[100] = "";
    const char* ptr = text; const char ctext[40] = "";
    (void)n16, (void)u16, (void)n32, (void)u32, (void)n, (void)big, (void)x, (void)d, (void)c;
    (void)text, (void)small, (void)wide, (void)ptr, (void)ctext, (void)runtime, (void)size, (void)yes, (void)pf;
    $call;
}
CPP
    if "$cxx" -std=c++20 -fsyntax-only -I "$src" "$tmp/t.cpp" > "$tmp/err" 2>&1; then
        [ "$want" = ok ] && return
        echo "mismatch: $name compiled, but must not"
    else
        [ "$want" != ok ] && sed -n 1,10p "$tmp/err" | grep -q -- "$want" && return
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
case_ "double under lg" ok 'tio::ndec(&d, "lg")'
case_ "char under c" ok 'tio::vin("Key", &c, "c", 65, "")'
case_ "a text of 40 bytes" ok 'tio::vin("Name", &text, "s", 0, ""); tio::vpr("Name", &text, "s")'
case_ "a text of 100 bytes" ok 'tio::vin("Name", &wide, "s", 0, "")'
case_ "a run-time spec through void*" ok 'tio::vin("Any", static_cast<void*>(&d), runtime, 1, ""); tio::vpr("Any", static_cast<const void*>(&d), runtime)'
case_ "a run-time spec and units through void*" ok 'tio::vin("Any", static_cast<void*>(&d), runtime, 1, runtime)'

# vpr takes a text as the text itself, however the caller holds it.
case_ "vpr of a char array" ok 'tio::vpr("Name", text, "s")'
case_ "vpr of a const char*" ok 'tio::vpr("Name", ptr, "%.10s")'
case_ "vpr of a literal" ok 'tio::vpr("Name", "abc", "[%5s]")'
case_ "vpr of a const char array and a pointer to it" ok 'tio::vpr("Name", ctext, "s"); tio::vpr("Name", &ctext, "s")'
case_ "vin of a text without its &" "pass_the_address_of_the_text" 'tio::vin("Name", text, "s", 0, "")'

# Every good spec the README and the program show compiles.
for spec in 'lf\n' 'le\n' '%le mm\n' 'lf' 'le mm\n' 'x=%le' '%.2lf\n' '%.2lf' '%+.3lf mm' '%.3lf mm' '%+.4lf in' \
    '%.4lf in' '%8.2lf in' '%.100lg' '%.37lf' 'lf mm' 'lf feet' 'Lf' '%5.2lf in' 'lf 345678901234' '%.1lf'; do
    case_ "double under $spec" ok "tio::vpr(\"x\", &d, \"$spec\")"
done
for spec in 'f' 'e' 'E' 'F' 'g' 'G' 'f 3456789012345'; do
    case_ "float under $spec" ok "tio::vpr(\"x\", &x, \"$spec\")"
done
for spec in 'd' 'i' 'd\n' '%d2' 'd mm2' 'No. %d' '%08d' '%+d' '%0039d' '%.39d' '%d%%' 'd 3456789012345678'; do
    case_ "int16_t under $spec" ok "tio::vpr(\"x\", &n16, \"$spec\")"
done
for spec in 'u\n' 'hu\n' 'hu' 'u'; do
    case_ "uint16_t under $spec" ok "tio::vpr(\"x\", &u16, \"$spec\")"
done
for spec in '%ld' 'ld' 'li' 'Ld'; do
    case_ "int32_t under $spec" ok "tio::vpr(\"x\", &n32, \"$spec\")"
done
for spec in 'lu' '%Lu'; do
    case_ "uint32_t under $spec" ok "tio::vpr(\"x\", &u32, \"$spec\")"
done
for spec in 'c' '%d c' '%c!'; do
    case_ "char under $spec" ok "tio::vpr(\"x\", &c, \"$spec\")"
done

# A spec that names another type than the variable's: the error names both.
case_ "int16_t under d teeth (the e and h make it an int32_t)" "names_this_type.*'h'[;,] \(type = \)\?int\b" 'tio::vin("Teeth", &n16, "d teeth", 40, "")'
case_ "the variable's type is named" "spec<short\( int\)\?, tio::use::vin>" 'tio::vin("Teeth", &n16, "d teeth", 40, "")'
case_ "int under d" "the_spec_names_an_int16_t" 'tio::vin("Teeth", &n, "d", 40, "")'
case_ "float under lf" "the_spec_names_a_double" 'tio::vpr("x", &x, "lf")'
case_ "uint16_t under d" "the_spec_names_an_int16_t" 'tio::vpr("n", &u16, "d")'
case_ "char under d" "the_spec_names_an_int16_t" 'tio::vpr("n", &c, "d")'
case_ "float under hf (the conversion's own h)" "the_spec_names_an_int32_t" 'tio::vpr("x", &x, "hf")'
case_ "a spec that names no type" "the_spec_names_no_type" 'tio::vpr("x", &d, "x")'

# A letter in the words around the conversion that decides the type is named.
case_ "double under %.1lf secs: the c" "names_this_type.*'c'[;,] \(type = \)\?char[]>]" 'tio::vpr("t", &d, "%.1lf secs")'
case_ "float under %5.1f lbs: the s" "names_this_type.*'s'[;,] \(type = \)\?char \?\[40\]" 'tio::vpr("w", &x, "%5.1f lbs")'
case_ "double under %5.1f lbs: the conversion is a float's" "the_spec_names_a_text" 'tio::vpr("w", &d, "%5.1f lbs")'
case_ "float under f lb: the l" "names_this_type.*'l'[;,] \(type = \)\?double" 'tio::vpr("w", &x, "f lb")'
case_ "int16_t under %d ft: the f" "names_this_type.*'f'[;,] \(type = \)\?float" 'tio::vpr("n", &n16, "%d ft")'
case_ "int16_t under No. %d: the o is no letter, the N neither" ok 'tio::vpr("n", &n16, "No. %d")'

# Specs that vpr would refuse for every value: the error names the fault.
case_ "du" "the_conversion_does_not_take_the_type_the_spec_names" 'tio::vpr("n", &u16, "du")'
case_ "ldu" "the_conversion_does_not_take_the_type_the_spec_names" 'tio::vpr("n", &u32, "ldu")'
case_ "%hc" "the_conversion_does_not_take_the_type_the_spec_names" 'tio::vpr("k", &c, "%hc")'
case_ "%lf%lf" "the_spec_has_two_conversions" 'tio::vpr("x", &d, "%lf%lf")'
case_ "%d %d" "the_spec_has_two_conversions" 'tio::vpr("x", &n16, "%d %d")'
case_ "%40d" "the_width_or_precision_cannot_fit_39_characters" 'tio::vpr("x", &n16, "%40d")'
case_ "%.40d" "the_width_or_precision_cannot_fit_39_characters" 'tio::vpr("x", &n16, "%.40d")'
case_ "%2000000000lf" "the_width_or_precision_cannot_fit_39_characters" 'tio::vpr("x", &d, "%2000000000lf")'
case_ "%d%n" "the_spec_has_a_forbidden_conversion_or_modifier" 'tio::vpr("x", &n16, "%d%n")'
case_ "%hhd" "the_spec_has_a_forbidden_conversion_or_modifier" 'tio::vpr("x", &n16, "%hhd")'
case_ "%lld" "the_spec_has_a_forbidden_conversion_or_modifier" 'tio::vpr("x", &n32, "%lld")'
case_ "%*d" "the_spec_has_a_forbidden_conversion_or_modifier" 'tio::vpr("x", &n16, "%*d")'
case_ "%1\$d" "the_spec_has_a_forbidden_conversion_or_modifier" 'tio::vpr("x", &n16, "%1$d")'
case_ "%d%" "the_spec_has_a_forbidden_conversion_or_modifier" 'tio::vpr("x", &n16, "%d%")'
case_ "a full format with no conversion" "the_spec_has_no_conversion" 'tio::vpr("x", &text, "100%%s")'
case_ "a bare spec of 20 characters" "the_spec_is_too_long" 'tio::vpr("x", &n16, "d2345678901234567890")'
case_ "a bare spec of 19 characters" "the_spec_is_too_long" 'tio::vpr("x", &n16, "d 34567890123456789")'
case_ "a full format of 20 characters" "the_spec_is_too_long" 'tio::vpr("x", &n16, "%d =================")'
case_ "automatic decimals beyond 19 characters" "the_spec_is_too_long" 'tio::vpr("x", &d, "lf 3456789012345")'
case_ "vin shows its default through vpr" "the_spec_has_two_conversions" 'tio::vin("x", &d, "%lf%lf", 1, "")'
case_ "units of 6 characters" "the_units_have_more_than_4_characters" 'tio::vin("Stock", &d, "lf", 1, "inches")'
case_ "units of 4 characters" ok 'tio::vin("Stock", &d, "lf", 1, "inch")'
case_ "ndec under d" "ndec_takes_only_a_float_or_double_spec" 'tio::ndec(&n16, "d")'
case_ "ndec under hf" "ndec_takes_only_a_float_or_double_spec" 'tio::ndec(&n32, "hf")'

# The run-time form keeps its run-time refusals.
case_ "a bad literal through void*" ok 'tio::vpr("x", static_cast<const void*>(&d), "%lf%lf"); tio::vin("x", static_cast<void*>(&d), "lf", 1, "inches")'

# Types that have no type code: the error names the type and the types there are.
notype="has no type code; the types that have one are char, a char array (a text), std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float and double"
case_ "long" "$notype" 'tio::vin("Big", &big, "ld", 1, "")'
case_ "long is named" "vin<long\( int\)\?>\|T = long\( int\)\?[];]" 'tio::vin("Big", &big, "ld", 1, "")'
case_ "size_t" "$notype" 'tio::vpr("Size", &size, "lu")'
case_ "size_t is named" "typed<unsigned long,\|T = \(const \)\?long unsigned int[];,]" 'tio::vpr("Size", &size, "lu")'
case_ "bool" "$notype" 'tio::vpr("Yes", &yes, "d")'
case_ "float* under d" "$notype" 'tio::vpr("p", &pf, "d")'
case_ "float* under d is named" "typed<float \?\*,\|T = float\*" 'tio::vpr("p", &pf, "d")'
case_ "ndec of a long" "$notype" 'tio::ndec(&big, "lf")'
case_ "a text of 10 bytes" "needs 40 bytes" 'tio::vin("Name", &small, "s", 0, "")'

# A std::string or std::string_view: the error says what to pass instead.
case_ "vpr of a std::string" "pass s.c_str(), or s.data() of a view that ends in a zero" 'tio::vpr("Name", str, "s")'
case_ "vpr of a std::string_view" "pass s.c_str(), or s.data() of a view that ends in a zero" 'tio::vpr("Name", view, "s")'
case_ "vpr of a std::string's address" "pass s.c_str(), or s.data() of a view that ends in a zero" 'tio::vpr("Name", &str, "s")'
case_ "vin of a std::string" "a char array of 40 bytes or more, passed by its address" 'std::string name; tio::vin("Name", name, "s", 0, "")'
case_ "vpr of a std::string's c_str()" ok 'tio::vpr("Name", str.c_str(), "s")'

# A typed variable with a run-time spec or units compiles: the call checks the
# spec against the variable's type when it runs.
case_ "int16_t with a run-time spec" ok 'tio::vin("Teeth", &n16, runtime, 40, "")'
case_ "int16_t with run-time units" ok 'tio::vin("Teeth", &n16, "d", 40, runtime)'
case_ "int16_t with both at run time" ok 'tio::vin("Teeth", &n16, runtime, 40, runtime)'
case_ "vpr of a double with a run-time spec" ok 'tio::vpr("x", &d, runtime)'
case_ "ndec of a double with a run-time spec" ok 'tio::ndec(&d, runtime)'
case_ "a run-time spec in a char array" ok 'char spec[8] = "lf"; tio::vpr("x", &d, spec); tio::vin("x", &d, spec, 1, "")'
case_ "a run-time spec for a text" ok 'tio::vin("Name", &text, runtime, 0, ""); tio::vpr("Name", ptr, runtime)'
case_ "literal units beside a run-time spec are still held to 4" ok 'tio::vin("x", &d, runtime, 1, "inches")'
case_ "a literal spec beside run-time units is still checked" "the_spec_names_an_int16_t" 'tio::vin("x", &n, "d", 1, runtime)'

# A text is a text by its form: a char array or a const char*; a char* that
# is not const is the address of one char, refused under a text spec.
textrule="pass_the_text_as_its_array_or_a_const_char_pointer"
case_ "vpr of a char's address under s" "$textrule" 'tio::vpr("c", &c, "s")'
case_ "vpr of a char's address under s and a line end" "$textrule" 'tio::vpr("c", &c, "s\n")'
case_ "vpr of a char* under %.3s" "$textrule" 'char* p = text; tio::vpr("t", p, "%.3s")'
case_ "vpr of a char's address under c" ok 'tio::vpr("c", &c, "c"); tio::vpr("c", &c, "%c!")'
case_ "vpr of a const char* and of a char array under s" ok 'const char* p = text; tio::vpr("t", p, "s"); tio::vpr("t", wide, "s")'
case_ "vpr of a char array under c" "the_spec_names_a_char" 'tio::vpr("t", text, "c")'
case_ "vpr of a value, not its address" "pass the variable's address" 'tio::vpr("x", d, "lf")'

# A second conversion is named before the type the words' letters give.
case_ "%d of %d" "the_spec_has_two_conversions" 'tio::vpr("n", &n16, "%d of %d")'
case_ "%d%n for a double" "the_spec_has_a_forbidden_conversion_or_modifier" 'tio::vpr("n", &d, "%d%n")'

# Flags and precisions that ISO C leaves undefined on the conversion, and their neighbours that it defines.
for spec in '%#d' '%#i' '%#u' '%#hd' '%#ld' '%#s' '%0s' '%05s' '%#c' '%0c' '%.3c' '%.c' '%-#d'; do
    var=n16
    case $spec in *s) var=text ;; *c) var=c ;; *u) var=u16 ;; *ld) var=n32 ;; esac
    case_ "$spec" "the_flag_or_precision_is_undefined_for_the_conversion" "tio::vpr(\"x\", &$var, \"$spec\")"
done
case_ "vin of %#d" "the_flag_or_precision_is_undefined_for_the_conversion" 'tio::vin("x", &n16, "%#d", 1, "")'
case_ "%#lf %#lg %#le %08.2lf" ok 'tio::vpr("x", &d, "%#lf"); tio::vpr("x", &d, "%#lg"); tio::vpr("x", &d, "%#le"); tio::vpr("x", &d, "%08.2lf")'
case_ "%-5s %.3s %+s %5c %-c % u %05d %-08.3d" ok 'tio::vpr("x", &text, "%-5s"); tio::vpr("x", &text, "%.3s"); tio::vpr("x", &text, "%+s"); tio::vpr("x", &c, "%5c"); tio::vpr("x", &c, "%-c"); tio::vpr("x", &u16, "% u"); tio::vpr("x", &n16, "%05d"); tio::vpr("x", &n16, "%-08.3d")'

# Rows the library's tests pinned nowhere else.
case_ "vin of a char under %hc" "the_conversion_does_not_take_the_type_the_spec_names" 'tio::vin("Key", &c, "%hc", 65, "")'
case_ "ndec under a spec too long for vpr" ok 'tio::ndec(&d, "lf 34567890123456")'
case_ "double under secs %.1lf: the c before the conversion" "names_this_type.*'c'[;,] \(type = \)\?char[]>]" 'tio::vpr("t", &d, "secs %.1lf")'
case_ "vin returns its status, and may be ignored" ok 'tio::status st = tio::vin("Teeth", &n16, "d", 40, ""); (void)st; tio::vin("Teeth", &n16, "d", 40, "")'

# A spec that no finite value's text fits, its words and line end counted,
# and a bare spec with words before its conversion, are named for what they are.
neverfit="the_spec_can_never_fit_39_characters"
case_ "%.38lf" "$neverfit" 'tio::vpr("L", &d, "%.38lf")'
case_ "%.37lf and a line end" "$neverfit" 'tio::vpr("L", &d, "%.37lf\n")'
case_ "%.999999999lf" "$neverfit" 'tio::vpr("x", &d, "%.999999999lf")'
case_ "%38hd mm and a line end" "$neverfit" 'tio::vpr("L", &n16, "%38hd mm\n")'
case_ "[%38s]" "$neverfit" 'tio::vpr("L", &text, "[%38s]")'
case_ "vin of %.38lf, whose default vpr shows" "$neverfit" 'tio::vin("L", &d, "%.38lf", 1, "")'
case_ "the longest that fit" ok 'tio::vpr("L", &d, "%.37lf"); tio::vpr("L", &n16, "%35hd mm\n"); tio::vpr("L", &text, "[%37s]"); tio::vpr("L", &d, "%.100lg")'
case_ "= d" "the_spec_has_words_before_its_conversion" 'tio::vpr("L", &n16, "= d")'
case_ "No. d" "the_spec_has_words_before_its_conversion" 'tio::vin("L", &n16, "No. d", 1, "")'
case_ "words before a float's letter go" ok 'tio::vpr("L", &d, "= lf")'
case_ "hhd is still a modifier" "the_spec_has_a_forbidden_conversion_or_modifier" 'tio::vpr("L", &n16, "hhd")'

# A literal nullptr where a pointer is wanted is a deleted call; a pointer
# that is null only at run time compiles, and is refused when the call runs.
deleted="deleted function"
case_ "vpr of a nullptr label" "$deleted" 'tio::vpr(nullptr, &d, "lf")'
case_ "vpr of a nullptr value" "$deleted" 'tio::vpr("L", nullptr, "lf")'
case_ "vpr of a nullptr spec" "$deleted" 'tio::vpr("L", &d, nullptr)'
case_ "untyped vpr of a nullptr spec" "$deleted" 'tio::vpr("L", static_cast<const void*>(&d), nullptr)'
case_ "vpr with its room, of a nullptr label" "$deleted" 'tio::vpr(nullptr, static_cast<const void*>(text), "s", sizeof text)'
case_ "vpr with its room, of a nullptr spec" "$deleted" 'tio::vpr("L", static_cast<const void*>(text), nullptr, sizeof text)'
case_ "vin of a nullptr prompt" "$deleted" 'tio::vin(nullptr, &n16, "d", 40, "")'
case_ "vin of a nullptr target" "$deleted" 'tio::vin("P", nullptr, "d", 40, "")'
case_ "vin of a nullptr spec" "$deleted" 'tio::vin("P", &n16, nullptr, 40, "")'
case_ "vin of nullptr units" "$deleted" 'tio::vin("P", &n16, "d", 40, nullptr)'
case_ "vin of nullptr units beside a run-time spec" "$deleted" 'tio::vin("P", &n16, runtime, 40, nullptr)'
case_ "untyped vin of a nullptr spec, with its room" "$deleted" 'tio::vin("P", static_cast<void*>(&text), nullptr, 0, "", sizeof text)'
case_ "ndec of a nullptr spec" "$deleted" 'tio::ndec(&d, nullptr)'
case_ "cf of a nullptr" "$deleted" 'tio::cf(nullptr)'
case_ "pointers null at run time" ok 'const char* none = nullptr; double* nod = nullptr; tio::vpr(none, &d, runtime); tio::vpr("L", nod, "lf"); tio::vin(none, &n16, none, 40, none); tio::cf(none)'
case_ "vpr with its room" ok 'tio::vpr("L", static_cast<const void*>(text), "s\n", sizeof text); tio::vpr("L", static_cast<const void*>(&d), runtime, sizeof d)'

# Before C++20 the header stops with one error, a sentence that says why, and
# the caller's own calls of every routine report nothing after it.
cat > "$tmp/old.cpp" <<'CPP'
#include <cstdint>
#include <tio/tio.h>
int main(int, char** argv)
{
    double d = 1;
    std::int16_t n = 0;
    tio::vpr("x", &d, "lf");
    if (tio::vin("n", &n, "d", 40, "") != tio::status::answered)
        return tio::ndec(&d, "lf") + tio::cf("d");
    tio::raw::vpr("x", static_cast<const void*>(&d), argv[0]);
}
CPP
for std in c++17 c++14 c++11; do
    if "$cxx" -std=$std -fsyntax-only -I "$src" "$tmp/old.cpp" > "$tmp/err" 2>&1; then
        echo "mismatch: tio compiled as $std"
        failed=1
    elif [ "$(grep -c 'error:' "$tmp/err")" -ne 1 ] || ! grep -q "error: .*tio needs C++20, so compile with -std=c++20 or later\." "$tmp/err"; then
        echo "mismatch: as $std, wanted one error that tio needs C++20, the compiler said:"
        sed -n 1,12p "$tmp/err"
        failed=1
    fi
done

[ $failed -eq 0 ] && echo "mismatch: ok"
exit $failed
