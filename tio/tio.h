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
// compile time that the variable's type is the one its spec names, and that
// vpr would show the spec at all; vin checks its literal units too:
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
//
// Numbers are read and shown as in the C locale, with "." and ",", whatever
// locale the caller set with setlocale or uselocale: each call runs in the C
// locale and gives the caller's back, and errno as the call left it.
#ifndef TIO_TIO_H
#define TIO_TIO_H

#if __cplusplus < 202002L
#if __cplusplus >= 201103L
// One error that says why, and names that take any call, so that nothing else
// in the caller's code is reported after it.
static_assert(__cplusplus >= 202002L, "tio needs C++20, so compile with -std=c++20 or later.");
namespace tio {
enum class status : unsigned char { answered, defaulted, eof, error, refused };
template <class... A> int cf(const A&...) { return 0; }
template <class... A> int ndec(const A&...) { return 0; }
template <class... A> void vpr(const A&...) {}
template <class... A> status vin(const A&...) { return status::refused; }
namespace raw {
using tio::ndec;
using tio::vpr;
using tio::vin;
} // namespace raw
} // namespace tio
#else
#error "tio needs C++20, so compile with -std=c++20 or later."
#endif
#else

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "tio/fmtchk.h"

namespace tio {

// Type code of spec, 0 to 9; negative (-1, or -3 with an "h") after writing "cf ERROR".
std::int8_t cf(const char* spec);

// What vin did: stored the answer; stored the default for a line that yields
// nothing; stored the default at the end of input or a read error (errno as
// the read left it), before any answer; refused its arguments after "VIN
// ERROR", reading nothing and leaving the target as it was.
enum class status : unsigned char { answered, defaulted, eof, error, refused };

// The routine a literal spec is checked for.
enum class use { ndec, vpr, vin };

// The routines themselves, over untyped pointers.
namespace raw {

// Fewest decimals, 0 to 9, at which *value printed under spec's first letter
// of "eEfFgG" reads back within 1e-9; 10 when none does. value is a float when
// spec is code 8, a double when it is code 9; any other spec gives 10 without
// reading it. Writes nothing.
int ndec(const void* value, const char* spec);

// Writes label and " = " (when label is not empty), then *value shown under
// spec: a bare float spec gets ndec's decimals, exponent forms become
// engineering notation ("12.345678 E3"), codes 4 to 9 get commas
// ("1,234,567.891"). For code 1 value is the text itself, read to its zero
// within 40 bytes. "vpr ERROR" instead when fmtchk refuses the spec, or the
// text would pass 39 characters.
void vpr(const char* label, const void* value, const char* spec);

// Asks "prompt [default units] ? ", reads one line, stores what it yields in
// *target, else the default (for code 1 the target's own text, shown whole:
// room is its size, 40 bytes at least), and says which. Lines over 39
// characters yield nothing; units hold at most 4 characters.
status vin(const char* prompt, void* target, const char* spec, double def, const char* units,
           std::size_t room = 40);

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

// The codes a T takes in routine u: vpr also takes a char pointer as a text.
template <class T, use u>
inline constexpr unsigned accepts = u == use::vpr && std::is_same_v<T, char> ? codes<char> | codes<char[1]> : codes<T>;

// A std::string or std::string_view, which holds a text but is none.
template <class T>
concept stringlike = requires(const T& s) {
    typename T::traits_type;
    s.data();
    s.size();
};

// False for every T: a static_assert on it fails only where it is instantiated.
template <class T> inline constexpr bool never = false;

// Never defined: a call names the fault in the compiler's message.
void the_spec_names_no_type();
void the_spec_names_a_char();
void the_spec_names_a_text();
void the_spec_names_an_int16_t();
void the_spec_names_a_uint16_t();
void the_spec_names_an_int32_t();
void the_spec_names_a_uint32_t();
void the_spec_names_a_float();
void the_spec_names_a_double();
template <char letter, class type>
void a_letter_outside_the_conversion_names_this_type();
void ndec_takes_only_a_float_or_double_spec();
void the_spec_is_too_long();
void the_spec_has_no_conversion();
void the_spec_has_two_conversions();
void the_spec_has_a_forbidden_conversion_or_modifier();
void the_width_or_precision_cannot_fit_39_characters();
void the_conversion_does_not_take_the_type_the_spec_names();
void the_flag_or_precision_is_undefined_for_the_conversion();
void pass_the_address_of_the_text_not_the_text();
void the_units_have_more_than_4_characters();

// Names the type that code gives a spec.
constexpr void names(int code)
{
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

// Names the letter and the type (code) it gave the spec, one instance a letter.
template <char letter>
constexpr void named(int code)
{
    switch (code) {
    case 0: a_letter_outside_the_conversion_names_this_type<letter, char>(); break;
    case 1: a_letter_outside_the_conversion_names_this_type<letter, char[40]>(); break;
    case 2: case 4: a_letter_outside_the_conversion_names_this_type<letter, std::int16_t>(); break;
    case 3: case 5: a_letter_outside_the_conversion_names_this_type<letter, std::uint16_t>(); break;
    case 6: a_letter_outside_the_conversion_names_this_type<letter, std::int32_t>(); break;
    case 7: a_letter_outside_the_conversion_names_this_type<letter, std::uint32_t>(); break;
    case 8: a_letter_outside_the_conversion_names_this_type<letter, float>(); break;
    default: a_letter_outside_the_conversion_names_this_type<letter, double>(); break;
    }
}

// The same for a letter known while the check runs.
constexpr void named(char letter, int code)
{
    switch (letter) {
    case 'c': named<'c'>(code); break;
    case 's': named<'s'>(code); break;
    case 'd': named<'d'>(code); break;
    case 'i': named<'i'>(code); break;
    case 'u': named<'u'>(code); break;
    case 'e': named<'e'>(code); break;
    case 'E': named<'E'>(code); break;
    case 'f': named<'f'>(code); break;
    case 'F': named<'F'>(code); break;
    case 'g': named<'g'>(code); break;
    case 'G': named<'G'>(code); break;
    case 'h': named<'h'>(code); break;
    case 'l': named<'l'>(code); break;
    default: named<'L'>(code); break;
    }
}

// When the conversion alone names a type whose codes are in taken, the last
// letter of the text around it that changed the type ("%.1lf secs": the "c");
// 0 when the conversion itself names another type.
constexpr char decider(const char* spec, unsigned taken)
{
    // 1. The conversion's place in the spec: the literal text before it is
    //    copied into the format as it stands, and so is the text after it.
    char fmt[20] = {}; // 20: 19 characters of format and the zero
    onecv cv{};
    if (fault f = fmtchk(spec, fmt, &cv); f != fault::none && f != fault::otherarg)
        return 0;
    std::size_t n = 0, len = 0;
    bool full = false;
    for (; spec[n]; ++n)
        full = full || spec[n] == '%';
    while (fmt[len])
        ++len;
    std::size_t from = full ? cv.at : 0, to = n - (len - cv.end);

    // 2. The conversion's own type, then the text's letters one by one.
    unsigned m = 0;
    for (std::size_t i = from; i < to; ++i)
        m |= mark(spec[i]);
    int own = codeof(m);
    if (own < 0 || !(taken >> static_cast<unsigned>(own) & 1U))
        return 0;
    char last = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == from)
            i = to;
        if (i >= n)
            break;
        unsigned more = m | mark(spec[i]);
        if (codeof(more) != codeof(m))
            last = spec[i];
        m = more;
    }
    return last;
}

// Names the fault fmtchk found; nothing for none.
constexpr void faulted(fault f)
{
    switch (f) {
    case fault::none: break;
    case fault::notype: the_spec_names_no_type(); break;
    case fault::toolong: the_spec_is_too_long(); break;
    case fault::noconv: the_spec_has_no_conversion(); break;
    case fault::twoconv: the_spec_has_two_conversions(); break;
    case fault::forbidden: the_spec_has_a_forbidden_conversion_or_modifier(); break;
    case fault::nofit: the_width_or_precision_cannot_fit_39_characters(); break;
    case fault::otherarg: the_conversion_does_not_take_the_type_the_spec_names(); break;
    case fault::undefined: the_flag_or_precision_is_undefined_for_the_conversion(); break;
    }
}

// Refuses at compile time, by a call that names the fault, every literal spec
// for a variable of type T that routine u would refuse at run time whatever
// the value: a type the spec does not name, and for vpr and vin a spec that
// fmtchk refuses (vin shows a text as itself, without vpr). A T without a
// type code passes here: the routine's static_assert names it, alone.
template <class T, use u>
constexpr void check(const char* spec)
{
    constexpr unsigned taken = accepts<T, u>;
    if constexpr (taken == 0)
        return;
    int code = classify(spec);
    if (u == use::ndec) {
        if (code != 8 && code != 9)
            ndec_takes_only_a_float_or_double_spec();
        return;
    }
    if (code < 0) {
        the_spec_names_no_type();
        return;
    }
    // 1. A char pointer where vin wants a text's array: the fix is the "&".
    if (u == use::vin && std::is_same_v<T, char> && code == 1) {
        pass_the_address_of_the_text_not_the_text();
        return;
    }
    // 2. A format's shape that no type would mend ("%d of %d") is named
    //    before the type its letters give.
    fault f = fmtchk(spec);
    bool shown = !(u == use::vin && taken == codes<char[1]>);
    if (shown && (f == fault::twoconv || f == fault::forbidden || f == fault::noconv || f == fault::nofit ||
                  f == fault::undefined)) {
        faulted(f);
        return;
    }
    // 3. The type, and the letter outside the conversion that decided it.
    if (!(taken >> static_cast<unsigned>(code) & 1U)) {
        if (char letter = decider(spec, taken))
            named(letter, code);
        else
            names(code);
        return;
    }
    // 4. The rest of what vpr refuses; vin shows a text without it.
    if (shown)
        faulted(f);
}

} // namespace raw

// A literal spec checked, at compile time, for a variable of type T in routine u.
template <class T, use u>
struct spec {
    const char* text;
    template <std::size_t N>
    // cppcheck-suppress noExplicitConstructor
    consteval spec(const char (&s)[N]) : text(s) // NOLINT(google-explicit-constructor): a literal is the spec
    {
        raw::check<std::remove_const_t<T>, u>(s);
    }
};

// Literal units for vin's question, checked at compile time: 4 characters at most.
struct units {
    const char* text;
    template <std::size_t N>
    // cppcheck-suppress noExplicitConstructor
    consteval units(const char (&s)[N]) : text(s) // NOLINT(google-explicit-constructor): a literal is the units
    {
        std::size_t n = 0;
        while (s[n])
            ++n;
        if (n > 4)
            raw::the_units_have_more_than_4_characters();
    }
};

// The routines over a variable whose type the literal spec must name. vpr
// takes a text as a char pointer, a char array or a pointer to one; vin only
// as a pointer to its array, whose size it then knows. typed names a type
// without a code, or a std::string, by itself.
template <class T, use u>
constexpr void typed()
{
    static_assert(!raw::stringlike<T>, "tio: a std::string or std::string_view is no text of tio's: pass s.c_str(), "
                                       "or s.data() of a view that ends in a zero");
    static_assert(raw::stringlike<T> || raw::accepts<T, u> != 0,
                  "tio: the variable's type has no type code; the types that have one are char, a char array (a "
                  "text), std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float and double");
}

template <class T>
int ndec(const T* value, std::type_identity_t<spec<T, use::ndec>> sp)
{
    typed<T, use::ndec>();
    return raw::ndec(value, sp.text);
}

template <class T>
void vpr(const char* label, const T* value, std::type_identity_t<spec<T, use::vpr>> sp)
{
    typed<std::remove_const_t<T>, use::vpr>();
    raw::vpr(label, value, sp.text);
}

// A text target holds 40 bytes, the longest answer and its zero.
template <class T>
status vin(const char* prompt, T* target, std::type_identity_t<spec<T, use::vin>> sp, double def, units un)
{
    typed<std::remove_const_t<T>, use::vin>();
    static_assert(!std::is_array_v<T> || sizeof(T) >= 40, "tio::vin: a text target needs 40 bytes");
    return raw::vin(prompt, target, sp.text, def, un.text, sizeof(T));
}

// A typed variable with a spec or units known only at run time, which no
// compiler can check: said so, with what to write instead. A literal spec and
// literal units never come here.
template <class T, class S>
    requires(!std::is_void_v<T> && !std::is_array_v<S> && std::is_convertible_v<const S&, const char*>)
int ndec(const T*, const S&)
{
    static_assert(raw::never<T>, "tio::ndec: a spec known only at run time goes with an untyped pointer, checked "
                                 "when the call runs: tio::ndec(static_cast<const void*>(&x), spec)");
    return 10;
}

template <class T, class S>
    requires(!std::is_void_v<T> && !std::is_array_v<S> && std::is_convertible_v<const S&, const char*>)
void vpr(const char*, const T*, const S&)
{
    static_assert(raw::never<T>, "tio::vpr: a spec known only at run time goes with an untyped pointer, checked "
                                 "when the call runs: tio::vpr(label, static_cast<const void*>(&x), spec)");
}

template <class T, class S, class U>
    requires(!std::is_void_v<T> && !(std::is_array_v<S> && std::is_array_v<U>) &&
             std::is_convertible_v<const S&, const char*> && std::is_convertible_v<const U&, const char*>)
status vin(const char*, T*, const S&, double, const U&)
{
    static_assert(raw::never<T>, "tio::vin: a spec or units known only at run time go with an untyped pointer, "
                                 "checked when the call runs: tio::vin(prompt, static_cast<void*>(&x), spec, def, "
                                 "units)");
    return status::refused;
}

// A std::string or std::string_view given as the text itself.
template <class S>
    requires raw::stringlike<S>
void vpr(const char*, const S&, const char*)
{
    static_assert(raw::never<S>, "tio::vpr: a std::string or std::string_view is no text of tio's: pass s.c_str(), "
                                 "or s.data() of a view that ends in a zero");
}

template <class S>
    requires raw::stringlike<S>
status vin(const char*, S&, const char*, double, const char*)
{
    static_assert(raw::never<S>, "tio::vin: a text target is a char array of 40 bytes or more, passed by its "
                                 "address (&text), never a std::string");
    return status::refused;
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
status vin(const char* prompt, V* target, const char* sp, double def, const char* un, std::size_t room = 40)
{
    return raw::vin(prompt, target, sp, def, un, room);
}

} // namespace tio

#endif
#endif
