// tio: typed console I/O. Ask for and show one value whose type a
// printf-style conversion spec names, on standard input and output.
//
// A spec is a bare conversion without its "%" ("lf", "d", "hu", "lf mm")
// or a full format holding a "%" ("%8.2lf in"). Its type code comes from
// which letters occur anywhere in it:
//
//   code  caller's variable   letters        code  caller's variable   letters
//    0    char                c               5    std::uint16_t       u
//    1    char[40] text       s (no c)        6    std::int32_t        d or i, l or L
//    2    std::int16_t        d or i, h       7    std::uint32_t       u, l or L
//    3    std::uint16_t       u, h            8    float               e E f F g G
//    4    std::int16_t        d or i          9    double              e E f F g G, l or L
//
// Called with a variable and a literal spec, vin, vpr and ndec check at
// compile time that the variable's type is the one its spec names:
//
//   std::int16_t n;  tio::vin("Teeth", &n, "d", 40, "");         // compiles
//                    tio::vin("Teeth", &n, "d teeth", 40, "");   // does not: "e" and "h" name an int32_t
//
// A spec known only at run time goes with an untyped pointer:
// tio::vin("Teeth", static_cast<void*>(&n), spec, 40, "").
//
// Misuse is reported by one line on standard output naming the routine
// ("cf ERROR", "vpr ERROR", "VIN ERROR"); the routine then does nothing else.
// No routine keeps state between calls or takes memory from the heap.
#ifndef TIO_TIO_H
#define TIO_TIO_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tio {

// Type code of spec, 0 to 9; negative (-1, or -3 with an "h") after writing "cf ERROR".
std::int8_t cf(const char* spec);

// The routines themselves, over untyped pointers.
namespace raw {

// Fewest decimals, 0 to 9, at which *value printed under spec's first letter
// of "eEfFgG" reads back within 1e-9; 10 when none does. value is a float when
// spec is code 8, else a double. Writes nothing.
int ndec(const void* value, const char* spec);

// Writes label and " = " (when label is not empty), then *value shown under
// spec: a bare float spec gets ndec's decimals, exponent forms become
// engineering notation ("12.345678 E3"), codes 4 to 9 get commas
// ("1,234,567.891"). A spec whose format (19 characters at most) is not
// exactly one conversion taking the argument its code hands over (int for
// codes 0 and 2 to 4, unsigned 5, long 6, unsigned long 7, double 8 and 9,
// the text 1), or a text over 39 characters, gives "vpr ERROR".
void vpr(const char* label, const void* value, const char* spec);

// Asks "prompt [default units] ? ", reads one line, stores what it yields in
// *target, else the default (for code 1 the target's own text, 40 bytes).
// Lines over 39 characters yield nothing; units hold at most 4 characters.
void vin(const char* prompt, void* target, const char* spec, double def, const char* units);

// The type code of spec, as cf gives it, without a word written.
constexpr int classify(const char* spec)
{
    // Letters that count, each with the mark it sets; every other byte sets none.
    enum : unsigned { c = 1, s = 2, d = 4, u = 8, f = 16, h = 32, l = 64 };
    unsigned m = 0;
    for (; *spec; ++spec)
        switch (*spec) {
        case 'c': m |= c; break;
        case 's': m |= s; break;
        case 'd': case 'i': m |= d; break;
        case 'u': m |= u; break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': m |= f; break;
        case 'h': m |= h; break;
        case 'l': case 'L': m |= l; break;
        default: break;
        }
    // A char or a text wins; then the base type, later letters overriding
    // earlier ones, then its length.
    if (m & c)
        return 0;
    if (m & s)
        return 1;
    int t = m & f ? 8 : m & u ? 5 : m & d ? 4 : -1;
    if (m & h)
        t -= 2;
    if ((m & l) && t >= 0)
        t += t == 8 ? 1 : 2;
    return t;
}

// The codes whose variable a T is, one bit each; 0 for a type without one.
template <class T> inline constexpr unsigned codes = 0;
template <> inline constexpr unsigned codes<char> = 1U << 0;
template <std::size_t N> inline constexpr unsigned codes<char[N]> = 1U << 1;
template <> inline constexpr unsigned codes<std::int16_t> = 1U << 2 | 1U << 4;
template <> inline constexpr unsigned codes<std::uint16_t> = 1U << 3 | 1U << 5;
template <> inline constexpr unsigned codes<std::int32_t> = 1U << 6;
template <> inline constexpr unsigned codes<std::uint32_t> = 1U << 7;
template <> inline constexpr unsigned codes<float> = 1U << 8;
template <> inline constexpr unsigned codes<double> = 1U << 9;

// Never defined: a call names the mismatch in the compiler's message.
void the_variable_has_no_type_code();
void the_spec_names_no_type();
void the_spec_names_a_char();
void the_spec_names_a_text();
void the_spec_names_an_int16_t();
void the_spec_names_a_uint16_t();
void the_spec_names_an_int32_t();
void the_spec_names_a_uint32_t();
void the_spec_names_a_float();
void the_spec_names_a_double();

consteval void check(int code, unsigned takes)
{
    if (takes == 0) {
        the_variable_has_no_type_code();
        return;
    }
    if (code < 0) {
        the_spec_names_no_type();
        return;
    }
    if (takes >> static_cast<unsigned>(code) & 1U)
        return;
    switch (code) {
    case 0: the_spec_names_a_char(); break;
    case 1: the_spec_names_a_text(); break;
    case 2: case 4: the_spec_names_an_int16_t(); break;
    case 3: case 5: the_spec_names_a_uint16_t(); break;
    case 6: the_spec_names_an_int32_t(); break;
    case 7: the_spec_names_a_uint32_t(); break;
    case 8: the_spec_names_a_float(); break;
    default: the_spec_names_a_double(); break;
    }
}

} // namespace raw

// A literal spec checked, at compile time, against a variable of type T.
template <class T>
struct spec {
    const char* text;
    template <std::size_t N>
    // cppcheck-suppress noExplicitConstructor
    consteval spec(const char (&s)[N]) : text(s) // NOLINT(google-explicit-constructor): a literal is the spec
    {
        raw::check(raw::classify(s), raw::codes<std::remove_const_t<T>>);
    }
};

// The routines over a variable whose type the literal spec must name.
template <class T>
int ndec(const T* value, std::type_identity_t<spec<T>> sp) { return raw::ndec(value, sp.text); }

template <class T>
void vpr(const char* label, const T* value, std::type_identity_t<spec<T>> sp) { raw::vpr(label, value, sp.text); }

// A text target holds 40 bytes, the longest answer and its zero.
template <class T>
void vin(const char* prompt, T* target, std::type_identity_t<spec<T>> sp, double def, const char* units)
{
    static_assert(!std::is_array_v<T> || sizeof(T) >= 40, "tio::vin: a text target needs 40 bytes");
    raw::vin(prompt, target, sp.text, def, units);
}

// The same over an untyped pointer, for a spec known only at run time.
template <class V>
    requires std::is_void_v<V>
int ndec(const V* value, const char* sp) { return raw::ndec(value, sp); }

template <class V>
    requires std::is_void_v<V>
void vpr(const char* label, const V* value, const char* sp) { raw::vpr(label, value, sp); }

template <class V>
    requires std::is_void_v<V>
void vin(const char* prompt, V* target, const char* sp, double def, const char* units) { raw::vin(prompt, target, sp, def, units); }

} // namespace tio

#endif
