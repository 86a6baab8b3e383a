#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tio/tio.h"
#include "tio/tiox.h"

namespace tio {

int decs(const void* value, const char* spec)
{
    // 1. The type, then the letter; only a float or a double is read, so a
    //    spec of another code never reads past its variable.
    int t = raw::classify(spec);
    const char* lp = first(spec, "eEfFgG");
    if ((t != 8 && t != 9) || !lp)
        return 10;
    double v = t == 8 ? *static_cast<const float*>(value) : *static_cast<const double*>(value);

    // 2. The first precision whose text reads back within the tolerance.
    for (int p = 0; p <= 9; ++p) {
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
    cloc l = enterc();
    int d = decs(value, spec);
    leavec(l);
    return d;
}
