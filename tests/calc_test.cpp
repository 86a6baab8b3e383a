// The calculation on realistic inputs: the same result lines as the x87's own
// long double gives, and the same bytes on every platform.
#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "hwflags.h"
#include "rng.h"

#include "calc/calc.h"

using namespace calc;

namespace {

// The calculation as the x87 does it in hardware, for comparison only.
namespace x87 {

double spacing(double dknurl, std::int16_t nteeth, unsigned* fe)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double p = static_cast<long double>(dknurl) * PI;
    volatile long double q = p / nteeth;
    volatile double r = static_cast<double>(q);
    *fe = hwflags();
    return r;
}

double quotient(double dnom, double pitch, unsigned* fe)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double p = static_cast<long double>(dnom) * PI;
    volatile long double q = p / pitch;
    volatile double r = static_cast<double>(q);
    *fe = hwflags();
    return r;
}

double circum(std::int64_t ncrest, double pitch, unsigned* fe)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double c = static_cast<long double>(ncrest) * pitch;
    volatile double r = static_cast<double>(c);
    *fe = hwflags();
    return r;
}

double diam(std::int64_t ncrest, double pitch, unsigned* fe)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double c = static_cast<long double>(ncrest) * pitch;
    volatile long double d = c / PI;
    volatile double r = static_cast<double>(d);
    *fe = hwflags();
    return r;
}

// The whole-number rule, apart from the program's own: held in the x87's
// 64-bit significand, which every count in range fits.
bool crests(double q, std::int64_t* n)
{
    long double w = std::round(static_cast<long double>(q));
    if (std::fabs(q - static_cast<double>(w)) > std::min(1e-9 * std::fabs(static_cast<double>(w)), 1e-3))
        w = std::floor(static_cast<long double>(q));
    if (std::isnan(w) || w < -0x1p63L || w >= 0x1p63L)
        return false;
    *n = static_cast<std::int64_t>(w);
    return true;
}

} // namespace x87

struct input {
    double dknurl;
    std::int16_t nteeth;
    double dnom;
};

// What a machinist types: a wheel of 0.250 to 1.500 in, 10 to 200 teeth, and a
// nominal diameter of up to four decimals; half of them a blank that holds a
// whole number of spacings, to the four decimals typed.
input realistic(rng& g)
{
    // In integers up to the one division that makes each double, rounded
    // once by the calculation itself: an x87 rounds a plain division twice.
    unsigned fe;
    auto over = [&fe](std::int64_t a, double b) { return tpitch(static_cast<double>(a), 1, b, 1, &fe); };
    input x;
    std::int64_t milli = g.in(250, 1500);
    x.dknurl = over(milli, 1000);
    x.nteeth = static_cast<std::int16_t>(g.in(10, 200));
    if (g.next() & 1)
        x.dnom = over(g.in(1000, 200000), 10000);
    else {
        std::int64_t fit = g.in(1, 4000) * milli * 10; // crests times the wheel, in 1/10000
        x.dnom = over((2 * fit + x.nteeth) / (2 * x.nteeth), 10000);
    }
    return x;
}

// The four result lines as the program writes them, or where it stops.
template <class S, class Q, class N, class C, class D>
std::string lines(const input& x, S spacing, Q quotient, N crests, C circum, D diam)
{
    char s[256]; // 256: four result lines of doubles below 1e7 and a count
    unsigned fe[4];
    double pitch = spacing(x.dknurl, x.nteeth, &fe[0]);
    double q = quotient(x.dnom, pitch, &fe[1]);
    std::int64_t n = 0;
    if (fe[0] || fe[1] || !crests(q, &n))
        return "stop";
    double c = circum(n, pitch, &fe[2]);
    double d = diam(n, pitch, &fe[3]);
    std::snprintf(s, sizeof s, "%.3f %" PRId64 " %.3f %.3f %u%u", pitch, n, c, d, fe[2], fe[3]);
    return s;
}

std::string ours(const input& x) { return lines(x, spacing, quotient, crests, circum, diam); }

long inputs()
{
    const char* s = std::getenv("CALC_INPUTS");
    return s ? std::atol(s) : 100000;
}

TEST(calc, x87)
{
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double is not the x87 format here";
    rng g{1};
    const long n = inputs();
    for (long i = 0; i < n; ++i) {
        input x = realistic(g);
        ASSERT_EQ(ours(x), lines(x, x87::spacing, x87::quotient, x87::crests, x87::circum, x87::diam))
            << x.dknurl << " " << x.nteeth << " " << x.dnom;
    }
}

// The whole-number rule at its edges and at the ends of the 64-bit range.
TEST(calc, crests)
{
    static const struct {
        double q;
        bool ok;
        std::int64_t n;
    } rows[] = {
        // Floored, toward minus infinity.
        {55.68, true, 55}, {-55.68, true, -56}, {0.0, true, 0}, {-0.0, true, 0},
        // Within a relative 1e-9 of a whole number: that number, from either side.
        {10.999999999999998, true, 11}, {11.000000001, true, 11}, {10.99999998, true, 10}, {-10.999999999999998, true, -11},
        // The edge belongs to the rule: 524288 - 2^-11 lies within 1e-9 * 524288 below it, 2^-10 does not.
        {524287.99951171875, true, 524288}, {-524287.99951171875, true, -524288}, {524287.9990234375, true, 524287},
        // Past a million crests the window spans a thousandth of a crest, no more: 2^-10 is within it, 2^-9 is not.
        {1953124.9990234375, true, 1953125}, {1953124.998046875, true, 1953124}, {-1953124.998046875, true, -1953125},
        {640000000.64, true, 640000000}, {-640000000.32, true, -640000001},
        // The 64-bit range: -2^63 is still a count, 2^63 is not.
        {-9223372036854775808.0, true, INT64_MIN}, {9223372036854774784.0, true, 9223372036854774784},
        {9223372036854775808.0, false, 0}, {-1e300, false, 0}, {std::numeric_limits<double>::quiet_NaN(), false, 0},
    };
    for (const auto& r : rows) {
        std::int64_t n = 12345;
        EXPECT_EQ(crests(r.q, &n), r.ok) << r.q;
        EXPECT_EQ(n, r.ok ? r.n : 12345) << r.q;
    }
}

// FNV-1a over the result lines of a fixed sample: every platform must print these bytes.
TEST(calc, bytes)
{
    rng g{1};
    std::uint64_t h = 0xCBF29CE484222325;
    for (long i = 0; i < 100000; ++i)
        for (char c : ours(realistic(g)) + "\n")
            h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    EXPECT_EQ(h, 0x0B117686BEFBD14Bu); // as the x87 prints them (calc.x87 checks the lines)
}

} // namespace

// The angles, computed in integers: near the C library's, each the inverse of
// the other, and the same bits on every platform (a hash of a grid of them).
TEST(calc, angles)
{
    std::uint64_t h = 0xCBF29CE484222325;
    for (int i = 0; i < 9000; ++i) {
        double deg = i / 100.0, c = cosdeg(deg);
        ASSERT_NEAR(c, std::cos(deg * 3.14159265358979323846 / 180), 4e-16) << deg;
        ASSERT_NEAR(acosdeg(c), deg, deg < 1 ? 1e-7 : 1e-11) << deg; // flat near 0: the versine's last bits
        std::uint64_t bits;
        std::memcpy(&bits, &c, sizeof bits);
        h = (h ^ bits) * 0x100000001B3;
        double a = acosdeg(i / 9000.0);
        std::memcpy(&bits, &a, sizeof bits);
        h = (h ^ bits) * 0x100000001B3;
    }
    EXPECT_EQ(cosdeg(0), 1.0);
    EXPECT_EQ(cosdeg(-30), cosdeg(30));
    EXPECT_EQ(cosdeg(390), cosdeg(30));
    EXPECT_EQ(cosdeg(120), -cosdeg(60));
    EXPECT_EQ(acosdeg(1), 0.0);
    EXPECT_EQ(acosdeg(0), 90.0);
    EXPECT_TRUE(std::isnan(acosdeg(1.5)));
    EXPECT_TRUE(std::isnan(acosdeg(-0.5)));
    EXPECT_EQ(h, 0xF44D80E5082A37A9u) << std::hex << h;

    // Past 180 degrees and below zero: near the C library's, and what the reflections say exactly.
    static const struct {
        double deg, mirror; // cos deg is cos mirror, mirror in [0, 180]
    } past[] = {{180, 180}, {180.5, 179.5}, {181, 179}, {200, 160}, {269.75, 90.25}, {270, 90}, {300, 60},
                {359.75, 0.25}, {360, 0}, {540, 180}, {720.5, 0.5}, {-200, 160}, {-359, 1}};
    for (const auto& r : past) {
        EXPECT_NEAR(cosdeg(r.deg), std::cos(r.deg * 3.14159265358979323846 / 180), 4e-16) << r.deg;
        EXPECT_EQ(cosdeg(r.deg), cosdeg(r.mirror)) << r.deg;
    }
    EXPECT_EQ(cosdeg(180), -1.0);
    EXPECT_EQ(cosdeg(200), -cosdeg(20));
    // No angle, no cosine; no cosine, no angle: acosdeg takes [0, 1] alone, its ends included.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (double deg : {nan, -nan, inf, -inf})
        EXPECT_TRUE(std::isnan(cosdeg(deg))) << deg;
    for (double c : {nan, std::nextafter(1.0, 2.0), std::nextafter(0.0, -1.0), -inf, inf})
        EXPECT_TRUE(std::isnan(acosdeg(c))) << c;
    EXPECT_EQ(acosdeg(-0.0), 90.0);
    // The cosine just below 1: sqrt(2 * 2^-53) radians.
    EXPECT_NEAR(acosdeg(std::nextafter(1.0, 0.0)), 8.5377364625159e-07, 1e-8);
}

// sum() rounds once: the hardware's own sum where it rounds once itself (SSE,
// aarch64, wasm), and the same bits on every platform (a hash of a sample
// whose exponents lie close and far apart, of either sign, ties and all).
TEST(calc, sum)
{
    static const struct {
        double a, b, s;
    } rows[] = {
        // Both exact sums need rounding, and an x87 rounds them twice, away from these.
        {44.168, -0.00122, 44.166779999999996},
        // Ties to even, either way; a loss of the lowest bit; a cancellation to nothing; a far smaller operand.
        {1.0, 0x1p-53, 1.0}, {1.0 + 0x1p-52, 0x1p-53, 1.0 + 0x1p-51}, {0x1p53, 1.0, 0x1p53}, {0x1p53, 3.0, 0x1p53 + 4},
        {0.1, -0.1, 0.0}, {1e300, 1e-300, 1e300}, {-1e300, -1e-300, -1e300}, {1.0, -0x1p-60, 1.0}, {1.0, -0x1p-54 - 0x1p-60, 1.0 - 0x1p-53},
        {1.0, -0x1p-54, 1.0}, {3.5, -1.25, 2.25}, {-2.0, 0.0, -2.0},
        // Past the normal range: a subnormal result, subnormal operands, and an overflow.
        {0x1.8p-1022, -0x1p-1022, 0x1p-1023}, {0x1p-1074, 0x1p-1074, 0x1p-1073}, {1e308, 1e308, HUGE_VAL},
    };
    for (const auto& r : rows)
        EXPECT_EQ(sum(r.a, r.b), r.s) << r.a << " + " << r.b;
    rng g{7};
    std::uint64_t h = 0xCBF29CE484222325;
    for (long i = 0; i < 200000; ++i) {
        std::uint64_t ba = g.next(), bb = g.next();
        // Exponents near 1, apart by up to 70 binary places; every significand bit random.
        ba = (ba & 0x800FFFFFFFFFFFFF) | static_cast<std::uint64_t>(1023 + g.in(-8, 8)) << 52;
        bb = (bb & 0x800FFFFFFFFFFFFF) | static_cast<std::uint64_t>(1023 + g.in(-70, 8)) << 52;
        if (i % 4 == 0) // a tail of few bits, so that ties and near ties come up
            bb &= ~std::uint64_t{0xFFFFFFFFFF};
        double a, b;
        std::memcpy(&a, &ba, sizeof a);
        std::memcpy(&b, &bb, sizeof b);
        double s = sum(a, b);
#if FLT_EVAL_METHOD == 0
        volatile double hw = a + b;
        ASSERT_EQ(s, hw) << a << " + " << b;
#endif
        std::uint64_t bits;
        std::memcpy(&bits, &s, sizeof bits);
        h = (h ^ bits) * 0x100000001B3;
    }
    EXPECT_EQ(h, 0x5F0B9247C5853AE4u) << std::hex << h; // as SSE2 gives them
}
