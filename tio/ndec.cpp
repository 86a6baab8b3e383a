#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tio/tio.h"
#include "tio/tiox.h"

namespace tio {

int decs(const void* value, const char* spec, bool quick)
{
    // 1. The type, then the letter; only a float or a double is read, so a
    //    spec of another code never reads past its variable.
    int t = raw::classify(spec);
    const char* lp = first(spec, "eEfFgG");
    if ((t != 8 && t != 9) || !lp)
        return 10;
    double v = t == 8 ? *static_cast<const float*>(value) : *static_cast<const double*>(value);

    // 2. The first precision whose text reads back within the tolerance. A
    //    fixed-point text of p decimals lies within half a unit of its last
    //    digit of v, and reads back to the double nearest it: where the
    //    distance from v to its p-decimal rounding, worked out in long
    //    double, is plainly past the tolerance, that precision cannot pass,
    //    and the formatter is spared it.
    //    Only for a double: a float's text reads back rounded to float, which
    //    can land nearer v than the text itself.
    //    A long double in software (a 128-bit one) would cost more than it
    //    saves, and need a runtime of its own; one of 53 bits is no wider
    //    than the double. tio_test's ndec.quick holds the two paths to the
    //    same answers.
    const bool fixed = TIO_QUICK_NDEC && quick && t == 9 && (*lp == 'f' || *lp == 'F') && std::fabs(v) < 1e9;
    for (int p = 0; p <= 9; ++p) {
        if (fixed) {
            static constexpr long double tens[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L};
            long double x = static_cast<long double>(v) * tens[p]; // below 1e18: a 64-bit count holds it
            auto k = static_cast<std::int64_t>(x);
            long double rest = x - static_cast<long double>(k);
            k += rest >= 0.5L ? 1 : rest <= -0.5L ? -1 : 0;
            long double off = std::fabs(static_cast<long double>(v) - static_cast<long double>(k) / tens[p]);
            if (off > 1.001e-9L + std::fabs(v) * 1e-15L)
                continue;
        }
        char fmt[6];   // 6: "%.9l", the letter and the zero
        char txt[321]; // 321: "-", the 309 integer digits of the largest double, ".", 9 decimals, zero
        char* f = fmt;
        *f++ = '%', *f++ = '.', *f++ = static_cast<char>('0' + p);
        if (t == 9)
            *f++ = 'l';
        *f++ = *lp, *f = '\0';
        std::snprintf(txt, sizeof txt, fmt, v);
        double r = std::strtod(txt, nullptr);
        if (t == 8)
            r = static_cast<float>(r);
        double d = std::fabs(v - r);
        if (d < 1e-9 || std::isnan(d))
            return p;
    }
    return 10;
}

} // namespace tio

int tio::raw::ndec(const void* value, const char* spec)
{
    if (!value || !spec)
        return 10; // nothing to read, as for a spec of no float or double
    cloc l = enterc();
    int d = decs(value, spec);
    leavec(l);
    return d;
}
