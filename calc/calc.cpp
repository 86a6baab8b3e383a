#include <cfenv>
#include <cmath>
#include <limits>

#include "calc/calc.h"

static_assert(std::numeric_limits<long double>::digits == 64, "the calculation needs the 80-bit extended long double");

// Runs one step from cleared flags; volatile keeps each operation before the flags are read.
static unsigned flags()
{
    int f = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return (f & FE_INVALID ? fe_invalid : 0) | (f & FE_DIVBYZERO ? fe_divzero : 0) | (f & FE_OVERFLOW ? fe_overflow : 0);
}

// A typed number beyond the double range arrives as an infinity: it overflowed on the way in.
static unsigned in(double x) { return std::isfinite(x) ? 0 : fe_overflow; }

double spacing(double dknurl, std::int16_t nteeth, unsigned* fe)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double p = static_cast<long double>(dknurl) * PI;
    volatile long double q = p / nteeth;
    volatile double r = static_cast<double>(q);
    *fe = flags() | in(dknurl);
    return r;
}

double quotient(double dnom, double pitch, unsigned* fe)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double p = static_cast<long double>(dnom) * PI;
    volatile long double q = p / pitch;
    volatile double r = static_cast<double>(q);
    *fe = flags() | in(dnom);
    return r;
}

bool crests(double q, std::int64_t* n)
{
    // A quotient a hair below a whole number is that number: the blank holds it exactly.
    double r = std::round(q);
    double f = std::fabs(q - r) <= 1e-9 * std::fabs(r) ? r : std::floor(q);
    if (!(f >= -0x1p63 && f < 0x1p63))
        return false;
    *n = static_cast<std::int64_t>(f);
    return true;
}

double circum(std::int64_t ncrest, double pitch, unsigned* fe)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double c = static_cast<long double>(ncrest) * pitch;
    volatile double r = static_cast<double>(c);
    *fe = flags();
    return r;
}

double diam(std::int64_t ncrest, double pitch, unsigned* fe)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double c = static_cast<long double>(ncrest) * pitch;
    volatile long double d = c / PI;
    volatile double r = static_cast<double>(d);
    *fe = flags();
    return r;
}
