// tio: typed console I/O. Ask for and show one value whose type a
// printf-style conversion spec names, on standard input and output.
//
// A spec is a bare conversion without its "%" ("lf", "d", "hu", "lf mm")
// or a full format holding a "%" ("%8.2lf in"). Its type code comes from
// which letters occur anywhere in it (tio/types.h holds each code's row):
//
//   code  caller's variable   letters        code  caller's variable   letters
//    0    char                c               5    std::uint16_t       u
//    1    char[N] text        s (no c)        6    std::int32_t        d or i, l or L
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
// With a spec known only at run time the same typed call checks, when it
// runs, that the spec names the variable's type, and refuses it otherwise.
// The untyped form, tio::vin("Teeth", static_cast<void*>(&n), spec, 40, ""),
// checks only the spec's shape: a spec of another type overruns the variable.
// Nor does its vpr know a text's room: the text must hold its zero within 40
// bytes, or vpr(label, static_cast<const void*>(text), spec, sizeof text)
// says the room, past which nothing is read.
//
// A null pointer is never read: a null label or prompt is the empty one, and
// a null spec, units, value or target is refused as a spec of another type
// is. A literal nullptr where a pointer is wanted does not compile.
//
// A text is a char array (vin takes its address, &text, and so knows its
// size) or, for vpr, a const char*: a char* that is not const is the address
// of one char, and no text of tio's.
//
// Misuse is reported by one line on standard output naming the routine
// ("cf ERROR", "vpr ERROR", "VIN ERROR"); the routine then does nothing else.
// No routine keeps state between calls or takes memory from the heap.
//
// Numbers are read and shown as in the C locale, with "." and ",", whatever
// locale the caller set with setlocale or uselocale: each call runs in the C
// locale and gives the caller's back, and errno as the caller left it (but
// after a read error, which vin reports with errno as the read left it).
#ifndef TIO_TIO_H
#define TIO_TIO_H

namespace tio {

// What vin did. It stored: the answer as typed; the answer held to the end
// of the type's range (an integer beyond it); the answer out of the type's
// range altogether (an infinity, or zero for a number too small to hold);
// the number that begins the answer, the rest of the line ignored ("12abc");
// the default, for a line that yields nothing; the default, for a line too
// long to hold whole (over 39 characters); the default at the end of input;
// the default after a read error (errno as the read left it). Or it refused
// its arguments after "VIN ERROR", reading nothing and leaving the target as
// it was. For a text "the default" is the target's own text, kept.
enum class status : unsigned char { answered, clamped, outofrange, partial, defaulted, toolong, eof, error, refused };

} // namespace tio

#if __cplusplus < 202002L
#if __cplusplus >= 201103L
// One error that says why, and names that take any call, so that nothing else
// in the caller's code is reported after it.
static_assert(__cplusplus >= 202002L, "tio needs C++20, so compile with -std=c++20 or later.");
namespace tio {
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
#include "tio/types.h"

namespace tio {

// Type code of spec, 0 to 9; negative (-1, or -3 with an "h") after writing "cf ERROR".
std::int8_t cf(const char* spec);

// The routine a literal spec is checked for.
enum class use { ndec, vpr, vin };

namespace raw {

// Every type code, a bit each: what an untyped call lets a spec be.
inline constexpr unsigned every = (1U << 10) - 1;

// Fewest decimals, 0 to 9, at which *value printed under spec's first letter
// of "eEfFgG" reads back within 1e-9; 10 when none does. value is a float when
// spec is code 8, a double when it is code 9; any other spec gives 10 without
// reading it. Writes nothing.
int ndec(const void* value, const char* spec);

// Writes label and " = " (when label is not empty), then *value shown under
// spec, in one write: a bare float spec gets ndec's decimals, exponent forms
// become engineering notation ("12.345678 E3"), codes 4 to 9 get commas
// ("1,234,567.891"), but never an engineering mantissa. For code 1 value is
// the text itself, read to its zero within room bytes (at most 40); any other
// code's variable must fit room. "vpr ERROR" instead when spec or value is
// null, fmtchk refuses the spec, its code is not one of codes (a bit each),
// or the text would pass 39 characters. A null label is the empty one.
void vpr(const char* label, const void* value, const char* spec, std::size_t room = 40, unsigned codes = every);

// Asks "prompt [default units] ? ", reads one line, stores what it yields in
// *target, else the default (for code 1 the target's own text, shown whole:
// room is its size, 40 bytes at least), and says which. Lines over 39
// characters yield nothing; units hold at most 4 characters. A spec whose
// code is not one of codes (a bit each) is refused, as misuse, and so is a
// null target, spec or units; a null prompt is the empty one.
status vin(const char* prompt, void* target, const char* spec, double def, const char* units,
           std::size_t room = 40, unsigned codes = every);

// The codes a T takes in routine u. vpr takes a const char* as a char or a
// text, a char* as a char alone: the address of one char is no text.
template <class T, use u>
inline constexpr unsigned accepts = u == use::vpr && std::is_same_v<T, const char>
                                        ? codes<char> | codes<char[1]>
                                        : codes<std::remove_const_t<T>>;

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
void the_spec_has_words_before_its_conversion();
void the_spec_can_never_fit_39_characters();
void the_width_or_precision_cannot_fit_39_characters();
void the_conversion_does_not_take_the_type_the_spec_names();
void the_flag_or_precision_is_undefined_for_the_conversion();
void pass_the_address_of_the_text_not_the_text();
void pass_the_text_as_its_array_or_a_const_char_pointer();
void the_units_have_more_than_4_characters();

// The call that names the type each code gives a spec, in the order of types[].
inline constexpr void (*names[10])() = {
    the_spec_names_a_char,     the_spec_names_a_text,      the_spec_names_an_int16_t, the_spec_names_a_uint16_t,
    the_spec_names_an_int16_t, the_spec_names_a_uint16_t, the_spec_names_an_int32_t, the_spec_names_a_uint32_t,
    the_spec_names_a_float,    the_spec_names_a_double,
};

// Names the letter and the type (code) it gave the spec, one instance a letter.
template <char letter, std::size_t... I>
constexpr void named(int code, std::index_sequence<I...>)
{
    ((code == static_cast<int>(I) ? a_letter_outside_the_conversion_names_this_type<letter, ctype<I>>() : void()),
     ...);
}

// The same for a letter known while the check runs: one of those mark() counts.
inline constexpr char marked[] = "csdiueEfFgGhlL";

template <std::size_t... L>
constexpr void named(char letter, int code, std::index_sequence<L...>)
{
    ((letter == marked[L] ? named<marked[L]>(code, std::make_index_sequence<10>{}) : void()), ...);
}

constexpr void named(char letter, int code) { named(letter, code, std::make_index_sequence<sizeof marked - 1>{}); }

// When the conversion alone names a type whose codes are in taken, the last
// letter of the text around it that changed the type ("%.1lf secs": the "c");
// 0 when the conversion itself names another type.
constexpr char decider(const char* spec, unsigned taken)
{
    // 1. The conversion's place in the spec: the literal text before it is
    //    copied into the format as it stands, and so is the text after it.
    char fmt[20] = {}; // 20: 19 characters of format and the zero
    onecv cv{};
    if (fault f = fmtchk(spec, fmt, &cv); f != fault::none && f != fault::otherarg && f != fault::neverfits)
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
    case fault::wordsfirst: the_spec_has_words_before_its_conversion(); break;
    case fault::neverfits: the_spec_can_never_fit_39_characters(); break;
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
    //    A char* that is not const, where vpr wants a text, may be the
    //    address of one char: the array or a const char* say it is a text.
    if (std::is_same_v<T, char> && code == 1) {
        if (u == use::vin)
            pass_the_address_of_the_text_not_the_text();
        else
            pass_the_text_as_its_array_or_a_const_char_pointer();
        return;
    }
    // 2. A format's shape that no type would mend ("%d of %d") is named
    //    before the type its letters give.
    fault f = fmtchk(spec);
    bool shown = !(u == use::vin && taken == codes<char[1]>);
    if (shown && (f == fault::twoconv || f == fault::forbidden || f == fault::noconv || f == fault::nofit ||
                  f == fault::undefined || f == fault::wordsfirst)) {
        faulted(f);
        return;
    }
    // 3. The type, and the letter outside the conversion that decided it.
    if (!(taken >> static_cast<unsigned>(code) & 1U)) {
        if (char letter = decider(spec, taken))
            named(letter, code);
        else
            names[code]();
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
        raw::check<T, u>(s);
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

namespace raw {

// A spec or units known only at run time: any text but a const char array,
// which is what a literal is (a char array that is not const is filled at
// run time). S is as a forwarding reference deduces it: const char (&)[N]
// for a literal.
template <class S>
concept runtime = std::is_convertible_v<S, const char*> &&
                  !(std::is_array_v<std::remove_reference_t<S>> &&
                    std::is_const_v<std::remove_extent_t<std::remove_reference_t<S>>>);

// What vpr's value V shows: the variable a pointer points to (a char* the
// one char, a const char* a char or a text), a char array as the text, any
// other array as its first element; anything else as itself, refused.
template <class V> struct shownof {
    using type = V;
};
template <class T> struct shownof<T*> {
    using type = std::conditional_t<std::is_same_v<T, const char>, const char, std::remove_const_t<T>>;
};
template <class T, std::size_t N> struct shownof<T[N]> : shownof<T*> {};
template <std::size_t N> struct shownof<char[N]> {
    using type = char[N];
};
template <std::size_t N> struct shownof<const char[N]> {
    using type = char[N];
};
template <class T, std::size_t N> struct shownof<T (*)[N]> : shownof<T[N]> {};
template <class V> using shows = typename shownof<V>::type;

// The bytes vpr may read of a text V: a char array's size, else 40.
template <class V> inline constexpr std::size_t roomof = 40;
template <std::size_t N> inline constexpr std::size_t roomof<char[N]> = N;

// The address behind V, as raw::vpr takes it.
template <class V>
constexpr const void* addr(const V& v)
{
    if constexpr (std::is_array_v<V>)
        return static_cast<const void*>(&v);
    else
        return static_cast<const void*>(v);
}

// An untyped pointer, which goes to the untyped routines.
template <class V>
concept untyped = std::is_pointer_v<V> && std::is_void_v<std::remove_pointer_t<V>>;

} // namespace raw

// Names, alone, what a typed call cannot take: a type without a code, a
// std::string, a value given without its "&".
template <class T, use u, bool pointed = true>
constexpr void typed()
{
    static_assert(!raw::stringlike<T>, "tio: a std::string or std::string_view is no text of tio's: pass s.c_str(), "
                                       "or s.data() of a view that ends in a zero");
    static_assert(raw::stringlike<T> || pointed, "tio::vpr: pass the variable's address (&x), or a text itself");
    static_assert(raw::stringlike<T> || !pointed || raw::accepts<T, u> != 0,
                  "tio: the variable's type has no type code; the types that have one are char, a char array (a "
                  "text), std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float and double");
}

// The routines over a typed variable. A literal spec must name its type, or
// the call does not compile; a spec known only at run time that names
// another type is refused when the call runs, before anything is read or
// written: ndec gives 10, vpr writes "vpr ERROR", vin "VIN ERROR" and
// status::refused. vpr takes a text as a char array, a pointer to one or a
// const char*; vin only as a pointer to its array (&text), whose size it
// then knows, of 40 bytes at least.
template <class T>
int ndec(const T* value, std::type_identity_t<spec<T, use::ndec>> sp)
{
    typed<T, use::ndec>();
    return raw::ndec(value, sp.text);
}

template <class T, class S>
    requires(!std::is_void_v<T> && raw::runtime<S>)
int ndec(const T* value, S&& sp)
{
    typed<T, use::ndec>();
    const char* given = sp;
    if (!value || !given)
        return 10;
    const int code = raw::classify(given);
    if (code < 0 || !(raw::accepts<T, use::ndec> >> static_cast<unsigned>(code) & 1U))
        return 10;
    return raw::ndec(value, sp);
}

template <class V>
    requires(!raw::untyped<V>)
void vpr(const char* label, const V& value, std::type_identity_t<spec<raw::shows<V>, use::vpr>> sp)
{
    constexpr bool pointed = std::is_pointer_v<V> || std::is_array_v<V>;
    typed<raw::shows<V>, use::vpr, pointed>();
    if constexpr (pointed)
        raw::vpr(label, raw::addr(value), sp.text, raw::roomof<raw::shows<V>>);
}

template <class V, class S>
    requires(!raw::untyped<V> && raw::runtime<S>)
void vpr(const char* label, const V& value, S&& sp)
{
    constexpr bool pointed = std::is_pointer_v<V> || std::is_array_v<V>;
    typed<raw::shows<V>, use::vpr, pointed>();
    if constexpr (pointed)
        raw::vpr(label, raw::addr(value), sp, raw::roomof<raw::shows<V>>, raw::accepts<raw::shows<V>, use::vpr>);
}

template <class T>
status vin(const char* prompt, T* target, std::type_identity_t<spec<T, use::vin>> sp, double def, units un)
{
    typed<std::remove_const_t<T>, use::vin>();
    static_assert(!std::is_array_v<T> || sizeof(T) >= 40, "tio::vin: a text target needs 40 bytes");
    return raw::vin(prompt, target, sp.text, def, un.text, sizeof(T));
}

template <class T, class U>
    requires(!std::is_void_v<T> && raw::runtime<U>)
status vin(const char* prompt, T* target, std::type_identity_t<spec<T, use::vin>> sp, double def, U&& un)
{
    typed<std::remove_const_t<T>, use::vin>();
    static_assert(!std::is_array_v<T> || sizeof(T) >= 40, "tio::vin: a text target needs 40 bytes");
    return raw::vin(prompt, target, sp.text, def, un, sizeof(T));
}

template <class T, class S, class U>
    requires(!std::is_void_v<T> && raw::runtime<S> && std::is_convertible_v<U, const char*>)
status vin(const char* prompt, T* target, S&& sp, double def, U&& un)
{
    typed<std::remove_const_t<T>, use::vin>();
    static_assert(!std::is_array_v<T> || sizeof(T) >= 40, "tio::vin: a text target needs 40 bytes");
    return raw::vin(prompt, target, sp, def, un, sizeof(T), raw::accepts<T, use::vin>);
}

// A std::string given as a text target.
template <class S>
    requires raw::stringlike<S>
status vin(const char*, S&, const char*, double, const char*)
{
    static_assert(raw::never<S>, "tio::vin: a text target is a char array of 40 bytes or more, passed by its "
                                 "address (&text), never a std::string");
    return status::refused;
}

// The same over an untyped pointer: the spec's shape is checked when the
// call runs, never its type against the variable's.
template <class V>
    requires std::is_void_v<V>
int ndec(const V* value, const char* sp) { return raw::ndec(value, sp); }

template <class V>
    requires std::is_void_v<V>
void vpr(const char* label, const V* value, const char* sp) { raw::vpr(label, value, sp); }

// The same with the room the value has, in bytes: a text is read no further
// than room (and 40) to find its zero, and a number whose type is wider than
// room is refused unread.
template <class V>
    requires std::is_void_v<V>
void vpr(const char* label, const V* value, const char* sp, std::size_t room)
{
    raw::vpr(label, value, sp, room);
}

template <class V>
    requires std::is_void_v<V>
status vin(const char* prompt, V* target, const char* sp, double def, const char* un, std::size_t room = 40)
{
    return raw::vin(prompt, target, sp, def, un, room);
}

// A literal nullptr where a pointer is wanted: each call names no label,
// prompt, value, target, spec or units, and does not compile. (A pointer that
// is null only at run time is taken as the empty label or prompt, or refused.)
std::int8_t cf(std::nullptr_t) = delete;
template <class T> int ndec(const T*, std::nullptr_t) = delete;
template <class V, class S> void vpr(std::nullptr_t, const V&, S&&) = delete;
template <class S> void vpr(const char*, std::nullptr_t, S&&) = delete;
template <class V> void vpr(const char*, const V&, std::nullptr_t) = delete;
template <class V, class S> void vpr(std::nullptr_t, const V*, S&&, std::size_t) = delete;
template <class S> void vpr(const char*, std::nullptr_t, S&&, std::size_t) = delete;
template <class V> void vpr(const char*, const V*, std::nullptr_t, std::size_t) = delete;
template <class T, class S, class U> status vin(std::nullptr_t, T*, S&&, double, U&&) = delete;
template <class S, class U> status vin(const char*, std::nullptr_t, S&&, double, U&&) = delete;
template <class T, class U> status vin(const char*, T*, std::nullptr_t, double, U&&) = delete;
template <class T, class S> status vin(const char*, T*, S&&, double, std::nullptr_t) = delete;
template <class T, class S, class U> status vin(std::nullptr_t, T*, S&&, double, U&&, std::size_t) = delete;
template <class S, class U> status vin(const char*, std::nullptr_t, S&&, double, U&&, std::size_t) = delete;
template <class T, class U> status vin(const char*, T*, std::nullptr_t, double, U&&, std::size_t) = delete;
template <class T, class S> status vin(const char*, T*, S&&, double, std::nullptr_t, std::size_t) = delete;

} // namespace tio

#endif
#endif
