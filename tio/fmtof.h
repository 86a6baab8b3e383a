// The format that vpr hands the formatter for a spec; constant, so that a
// literal spec's format is built while its caller compiles as vpr builds it.
#ifndef TIO_FMTOF_H
#define TIO_FMTOF_H

#include <cstddef>

namespace tio::raw {

// "%.10lf mm" for the bare spec "lf mm" of code 9 with 10 decimals.
// Builds in fmt (20 bytes) the format of spec, whose type code is t: a full
// format as written, a bare spec behind a "%"; a bare float or double spec
// takes the automatic decimals instead, d of them (0 to 10): "%.", d, "l" for
// a double, the spec's first letter of "eEfFgG" and the text after it, so
// that everything before that letter goes. False, with fmt unfinished, when
// the spec or its format would pass 19 characters.
constexpr bool fmtof(char* fmt, const char* spec, int t, int d)
{
    // 1. A full format holds a "%"; a bare spec must fit behind one.
    bool full = false;
    std::size_t n = 0;
    for (; spec[n]; ++n)
        full = full || spec[n] == '%';
    if (n + !full > 19)
        return false;
    std::size_t at = 0;
    if (full || t < 8) {
        if (!full)
            fmt[at++] = '%';
        for (std::size_t i = 0; i <= n; ++i)
            fmt[at++] = spec[i];
        return true;
    }

    // 2. The automatic decimals, and the text after the letter, which stays.
    std::size_t lp = 0;
    while (spec[lp] && !(spec[lp] == 'e' || spec[lp] == 'E' || spec[lp] == 'f' || spec[lp] == 'F' ||
                         spec[lp] == 'g' || spec[lp] == 'G'))
        ++lp;
    if (!spec[lp])
        return false; // not a float or double spec after all
    fmt[at++] = '%', fmt[at++] = '.';
    if (d >= 10)
        fmt[at++] = '1';
    fmt[at++] = static_cast<char>('0' + d % 10);
    if (t == 9)
        fmt[at++] = 'l';
    fmt[at++] = spec[lp];
    if (at + (n - lp - 1) > 19)
        return false;
    for (std::size_t i = lp + 1; i <= n; ++i)
        fmt[at++] = spec[i];
    return true;
}

} // namespace tio::raw

#endif
