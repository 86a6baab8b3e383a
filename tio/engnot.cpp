#include <cmath>
#include <cstdio>
#include <cstring>

#include "tio/tio.h"
#include "tio/tiox.h"

namespace tio {

// Exponent and mantissa of a finite nonzero magnitude a, the mantissa held as
// M (float or double): e a multiple of 3 and 1 <= m, m below 1000 but for a
// value whose logarithm rounds up to the next power of ten (999.9999999999999
// gives 999.9999999999999 E0). Every step rounds to M.
template <class M>
static void scale(double a, int* ep, M* mp)
{
    // 1. e = floor(log10 a); the logarithm of a finite nonzero a is finite.
    int e = static_cast<int>(std::floor(std::log10(a)));

    // 2. m = a * 10^-e, rounded once to M. Below 1e-308 10^-e is beyond the
    //    double range, so the subnormal is first lifted by 10^16, exactly enough.
    M m = e > -309 ? static_cast<M>(a * std::pow(10.0, -e))
                   : static_cast<M>((a * 1e16) * std::pow(10.0, -e - 16));

    // 3. Step down until the exponent is a multiple of 3 and the mantissa is at least 1.
    while (e % 3 != 0 || m < 1) {
        m = static_cast<M>(m * 10);
        --e;
    }
    *ep = e;
    *mp = m;
}

// "-ddd.ddd E-6" between the format's literal texts: the mantissa with ndec's
// decimals, a blank, a capital E and the exponent with no "+" and no leading zeros.
template <class M>
static bool rewrite(char* vt, M v, const char* fmt, const raw::onecv& cv)
{
    // 1. Infinities and NaN have no decimal exponent: they stay as the formatter spelled them.
    if (!std::isfinite(v))
        return false;

    // 2. Exponent and mantissa of the magnitude; zero has neither and shows as 0 E0.
    int e = 0;
    M m = 0;
    if (v != 0)
        scale<M>(std::fabs(static_cast<double>(v)), &e, &m);

    // 3. The sign back on the mantissa.
    m = static_cast<M>(m * (v > 0 ? 1 : v < 0 ? -1 : 0));

    // 4. The engineering format in place of the conversion: the literal text
    //    before it stays before the mantissa, the text after it follows the exponent.
    const bool isf = sizeof(M) == sizeof(float);
    char ef[28]; // 28: "%.9lf E%-d" (10) and the literal texts of a 19-character format (17)
    int k = std::snprintf(ef, sizeof ef, "%.*s%%.%d%s E%%-d%s", static_cast<int>(cv.at), fmt,
                          decs(&m, isf ? "f" : "lf"), isf ? "f" : "lf", fmt + cv.end);
    if (k < 0 || k >= static_cast<int>(sizeof ef))
        return false;

    // 5. Built aside, then copied over the value text only when it fits whole.
    char nt[40]; // 40: the value text's own size
    int n = std::snprintf(nt, sizeof nt, ef, static_cast<double>(m), e);
    if (n < 0 || n >= static_cast<int>(sizeof nt))
        return false;
    std::memcpy(vt, nt, static_cast<std::size_t>(n) + 1);
    return true;
}

bool engnot(char* vt, int t, const void* value, const char* fmt, const raw::onecv& cv)
{
    if (t == 8)
        return rewrite(vt, *static_cast<const float*>(value), fmt, cv);
    return rewrite(vt, *static_cast<const double*>(value), fmt, cv);
}

} // namespace tio
