#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "calc/calc.h"
#include "ext80/ext80.h"

namespace calc {

using xf::ext80;
using xf::fromd;
using xf::fromi;
using xf::tod;

// A typed number beyond the double range arrives as an infinity: it overflowed on the way in.
static unsigned in(double x) { return std::isfinite(x) ? 0 : fe_overflow; }

double spacing(double dknurl, std::int16_t nteeth, unsigned* fe)
{
    *fe = in(dknurl);
    ext80 p = xf::mul(fromd(dknurl, fe), fromd(PI, fe), fe);
    return tod(xf::div(p, fromi(nteeth), fe), fe);
}

double tpitch(double x, double y, double n, double c, unsigned* fe)
{
    *fe = 0;
    ext80 p = xf::mul(fromd(x, fe), fromd(y, fe), fe);
    return tod(xf::div(xf::div(p, fromd(n, fe), fe), fromd(c, fe), fe), fe);
}

double quotient(double dnom, double pitch, unsigned* fe)
{
    *fe = in(dnom);
    ext80 p = xf::mul(fromd(dnom, fe), fromd(PI, fe), fe);
    return tod(xf::div(p, fromd(pitch, fe), fe), fe);
}

double span(double r)
{
    volatile double s = window * std::fabs(r); // a double on every platform, not an x87 register
    double v = s;
    return v < widest ? v : widest;
}

bool crests(double q, std::int64_t* n)
{
    // A quotient a hair below a whole number is that number: the blank holds it exactly.
    double r = std::round(q);
    double f = std::fabs(q - r) <= span(r) ? r : std::floor(q);
    const double range = 9223372036854775808.0; // 2^63
    if (!(f >= -range && f < range))
        return false;
    *n = static_cast<std::int64_t>(f);
    return true;
}

double circum(std::int64_t ncrest, double pitch, unsigned* fe)
{
    *fe = 0;
    return tod(xf::mul(fromi(ncrest), fromd(pitch, fe), fe), fe);
}

double diam(std::int64_t ncrest, double pitch, unsigned* fe)
{
    *fe = 0;
    ext80 c = xf::mul(fromi(ncrest), fromd(pitch, fe), fe);
    return tod(xf::div(c, fromd(PI, fe), fe), fe);
}

namespace {

// A finite, nonzero v as m * 2^e with m a whole number of exactly 53 bits;
// from its bits, not frexp: no symbol more for the loader to bind.
std::uint64_t split(double v, int* e)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0)
        for (*e = -1074; !(m >> 52); m <<= 1, --*e) {
        }
    else
        m |= std::uint64_t{1} << 52, *e = biased - 1075;
    return m;
}

// m * 2^e for m of at most 54 bits, exactly where the result is a normal
// double; past its range, halved or doubled a step at a time.
double scale(std::uint64_t m, int e)
{
    for (; m >> 53; m >>= 1, ++e) {
    }
    for (; m && !(m >> 52); m <<= 1, --e) {
    }
    if (const int biased = e + 1075; biased >= 1 && biased <= 2046) {
        const std::uint64_t bits = (m & ((std::uint64_t{1} << 52) - 1)) | static_cast<std::uint64_t>(biased) << 52;
        double r;
        std::memcpy(&r, &bits, sizeof r);
        return r;
    }
    volatile double r = static_cast<double>(m); // each step stored, as on every platform
    for (; e > 0; --e)
        r = r * 2;
    for (; e < 0; ++e)
        r = r / 2;
    return r;
}

} // namespace

double sum(double a, double b)
{
    // 1. Zero or a non-finite operand: the hardware's sum is exact, or IEEE's own.
    if (a == 0 || b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return a + b;
    // 2. Each as a 53-bit whole significand times a power of two, the larger
    //    exponent first, with 8 bits below it for the rounding.
    int ea, eb;
    std::uint64_t ua = split(a, &ea), ub = split(b, &eb);
    bool na = a < 0, nb = b < 0;
    if (ea < eb) {
        std::swap(ua, ub);
        std::swap(ea, eb);
        std::swap(na, nb);
    }
    const auto ma = static_cast<std::int64_t>(ua << 8);
    auto mb = ub << 8;
    // 3. The smaller aligned to the larger; the bits shifted out, when any, kept
    //    as one odd bit, which no halfway point of the rounding below can meet.
    const int shift = ea - eb;
    if (shift >= 62)
        mb = 1;
    else if (shift > 0) {
        const bool lost = (mb & ((std::uint64_t{1} << shift) - 1)) != 0;
        mb = (mb >> shift) | (lost ? 1 : 0);
    }
    const std::int64_t s = (na ? -ma : ma) + (nb ? -static_cast<std::int64_t>(mb) : static_cast<std::int64_t>(mb));
    if (s == 0)
        return 0.0;
    // 4. Its magnitude rounded once to 53 bits, to nearest, ties to even; the
    //    result a whole number of at most 53 bits scaled by a power of two, exact.
    std::uint64_t m = static_cast<std::uint64_t>(s < 0 ? -s : s);
    int bits = 0;
    for (std::uint64_t t = m; t; t >>= 1)
        ++bits;
    int drop = bits > 53 ? bits - 53 : 0;
    if (drop > 0) {
        const std::uint64_t rest = m & ((std::uint64_t{1} << drop) - 1), half = std::uint64_t{1} << (drop - 1);
        m >>= drop;
        if (rest > half || (rest == half && (m & 1)))
            ++m;
    }
    const double r = scale(m, ea - 8 + drop);
    return s < 0 ? -r : r;
}

// The angles in fixed point, integers alone, so that every build gives the same
// bits: C libraries' cos and acos differ in the last bit between platforms.
namespace {

// The high half of a * b, in 32-bit halves: 32-bit platforms have no 128-bit type.
std::uint64_t mulhi(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t lo = 0xFFFFFFFF;
    std::uint64_t al = a & lo, ah = a >> 32, bl = b & lo, bh = b >> 32;
    std::uint64_t mid = (al * bl >> 32) + (ah * bl & lo) + (al * bh & lo);
    return ah * bh + (ah * bl >> 32) + (al * bh >> 32) + (mid >> 32);
}

constexpr std::uint64_t one62 = std::uint64_t{1} << 62;
// pi / 180 * 2^69, rounded: a degree in radians, scaled to keep 64 bits.
constexpr std::uint64_t radian69 = 0x8EFA351294E9C8AEU;

// 1 - cos of deg56 / 2^56 degrees (0 to 90), times 2^62: the series of the
// versine, exact to about 2^-60 and monotonic enough to be searched.
std::uint64_t vers62(std::uint64_t deg56)
{
    std::uint64_t x62 = mulhi(deg56 << 1, radian69); // radians, up to pi/2
    std::uint64_t z62 = mulhi(x62, x62) << 2;        // x^2, up to 2.47
    // z/2! - z^2/4! + ... as z/2 (1 - z/(3*4) (1 - z/(5*6) (...))), to z^13/26!, below 2^-62.
    std::uint64_t t = one62;
    for (std::uint64_t m = 12; m >= 1; --m)
        t = one62 - (mulhi(z62, t) << 2) / ((2 * m + 1) * (2 * m + 2));
    return mulhi(z62, t) << 1;
}

// v / 2^shift as a double, rounded once: an x87 keeps it in a register unrounded unless stored.
double scaled(std::int64_t v, double shift)
{
    volatile double r = static_cast<double>(v) * shift;
    return r;
}

} // namespace

double cosdeg(double deg)
{
    // cos is even, of period 360 and odd about 90: each step below is exact.
    double a = std::fmod(std::fabs(deg), 360);
    if (a > 180)
        a = 360 - a;
    const bool neg = a > 90;
    if (neg)
        a = 180 - a;
    if (!(a <= 90))
        return std::numeric_limits<double>::quiet_NaN();
    auto c = static_cast<std::int64_t>(one62 - vers62(static_cast<std::uint64_t>(a * 0x1p56)));
    return scaled(neg ? -c : c, 0x1p-62);
}

double acosdeg(double c)
{
    if (!(c >= 0 && c <= 1))
        return std::numeric_limits<double>::quiet_NaN();
    // The least angle whose versine reaches 1 - c, by halving [0, 90] degrees.
    const std::uint64_t target = one62 - static_cast<std::uint64_t>(c * 0x1p62);
    std::uint64_t lo = 0, hi = std::uint64_t{90} << 56;
    while (lo < hi) {
        std::uint64_t mid = lo + (hi - lo) / 2;
        if (vers62(mid) >= target)
            hi = mid;
        else
            lo = mid + 1;
    }
    return scaled(static_cast<std::int64_t>(lo), 0x1p-56);
}

} // namespace calc
