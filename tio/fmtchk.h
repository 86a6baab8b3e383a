// Whether vpr shows a spec, and if not why: the one check, constant, that a
// literal spec passes while its caller compiles and any spec passes in vpr.
#ifndef TIO_FMTCHK_H
#define TIO_FMTCHK_H

#include "tio/classify.h"
#include "tio/fmtof.h"
#include "tio/fmtone.h"
#include "tio/types.h"

namespace tio::raw {

// What a conversion takes, by its length modifier and letter; none for the
// rest ("%hc", "%ls", "%hf"), which vpr never shows.
constexpr arg takes(const onecv& cv)
{
    const struct {
        const char* letters;
        char len;
        arg gets;
    } convs[] = {
        {"cdi", 0, arg::sint}, {"diu", 'h', arg::sint}, {"u", 0, arg::uint}, {"di", 'l', arg::slong},
        {"u", 'l', arg::ulong}, {"eEfFgG", 0, arg::dbl}, {"eEfFgG", 'l', arg::dbl}, {"s", 0, arg::text},
    };
    for (const auto& c : convs)
        if (c.len == cv.len && oneof(c.letters, cv.letter))
            return c.gets;
    return arg::none;
}

// The most characters of a value text, its words and line end included: vpr
// builds it in 40 bytes, with its zero.
inline constexpr std::size_t most = 39;

// True when a bare spec that goes behind a "%" has words before its
// conversion ("= d", "No. d"): what follows its flags, width, precision and
// one length modifier is neither a conversion letter nor what fmtone refuses
// there as it stands ("*", "$", "n", a second modifier), and a letter that
// names a type comes later.
constexpr bool wordsfirst(const char* spec)
{
    std::size_t i = 0;
    while (oneof("-+ #0", spec[i]))
        ++i;
    while (digit(spec[i]))
        ++i;
    if (spec[i] == '.')
        for (++i; digit(spec[i]);)
            ++i;
    if (oneof("hlL", spec[i]))
        ++i;
    if (!spec[i] || oneof("cdisueEfFgGhlL*$n", spec[i]))
        return false;
    for (; spec[i]; ++i)
        if (oneof("cdisueEfFgG", spec[i]))
            return true;
    return false;
}

// The fewest characters that any finite value's text takes under fmt, whose
// one conversion is cv: its literal texts, and the conversion at its width or
// at the least that its letter, flags and precision print, which zero prints
// ("0" under "%d" and "%g", "0.000000" under "%f", "0.000000e+00" under "%e",
// nothing under "%s" and "%.0d"). automatic: a bare float spec, whose
// automatic decimals may be none. An infinity or NaN may print shorter, and
// is not counted: a spec that only they could fit is no use.
constexpr std::size_t least(const char* fmt, const onecv& cv, bool automatic)
{
    std::size_t i = cv.at + 1;
    bool sign = false, alt = false;
    for (; oneof("-+ #0", fmt[i]); ++i) {
        sign = sign || fmt[i] == '+' || fmt[i] == ' ';
        alt = alt || fmt[i] == '#';
    }
    std::size_t wid = num(fmt, &i);
    bool dot = fmt[i] == '.';
    std::size_t prec = 0;
    if (dot) {
        ++i;
        prec = num(fmt, &i);
    }
    if (automatic)
        dot = true, prec = 0;
    std::size_t p = dot ? prec : 6, n = 0; // 6: the precision a floating conversion takes without one
    switch (cv.letter) {
    case 'c': n = 1; break;
    case 's': n = 0; break;
    case 'u': n = dot ? prec : 1; break; // an unsigned conversion takes no sign
    case 'd': case 'i': n = sign + (dot ? prec : 1); break;
    case 'f': case 'F': n = sign + 1 + (p || alt ? 1 + p : 0); break;
    case 'e': case 'E': n = sign + 1 + (p || alt ? 1 + p : 0) + 4; break; // 4: "e+00"
    default: n = sign + (alt ? (p ? p : 1) + 1 : 1); break;  // "%#g" keeps its zeros: "0.00000"
    }
    return cv.lead + cv.trail + (wid > n ? wid : n);
}

// fault::none when vpr shows spec for some value: it names a type, its format
// fits 19 characters with the widest automatic decimals, that format is one
// conversion taking what the type code hands over, and the text of some
// finite value fits 39 characters with the format's words and line end. What
// is left to the value is only whether its own text fits. The format is left
// in fmt (20 bytes) and its conversion in *cv whenever fmtone could read it,
// for otherarg and neverfits too. t is spec's type code, for a caller that
// has it already.
constexpr fault fmtchk(const char* spec, int t, char* fmt, onecv* cv)
{
    if (t < 0)
        return fault::notype;
    if (!fmtof(fmt, spec, t, 10))
        return fault::toolong;
    // A bare spec goes behind a "%" whole but for a float's or a double's,
    // whose text before its letter goes.
    bool bare = true;
    for (std::size_t i = 0; spec[i]; ++i)
        bare = bare && spec[i] != '%';
    if (fault f = fmtone(fmt, cv); f != fault::none)
        return f == fault::forbidden && bare && t < 8 && wordsfirst(spec) ? fault::wordsfirst : f;
    if (takes(*cv) != types[t].hands)
        return fault::otherarg;
    return least(fmt, *cv, bare && t >= 8) > most ? fault::neverfits : fault::none;
}

constexpr fault fmtchk(const char* spec, char* fmt, onecv* cv) { return fmtchk(spec, classify(spec), fmt, cv); }

// The same, for the fault alone.
constexpr fault fmtchk(const char* spec)
{
    char fmt[20] = {}; // 20: 19 characters of format and the zero
    onecv cv{};
    return fmtchk(spec, fmt, &cv);
}

} // namespace tio::raw

#endif
