// ext80 against golden rows taken from the x87, and, where long double is
// the x87's own format, against the hardware on random operands.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "hwflags.h"
#include "rng.h"

#include "ext80/ext80.h"

using namespace xf;

namespace {

bool same(ext80 a, ext80 b) { return a.m == b.m && a.se == b.se; }

std::string hex(ext80 x)
{
    char s[32]; // 32: "0x" and 16 digits, a blank, 4 digits, the zero, with room
    std::snprintf(s, sizeof s, "0x%016llX %04X", static_cast<unsigned long long>(x.m), x.se);
    return s;
}

// Rows the x87 computed: each platform must give the same bits and conditions,
// through mul and div and through the software routines themselves, which
// mul and div leave for the hardware on an x87.
TEST(ext80, golden)
{
    static const struct {
        char op;
        ext80 a, b, want;
        unsigned fe;
    } rows[] = {
        // Rounding: carries, exact products, a tie-free long quotient, the calculator's own steps.
        {'*', {0x8000000000000001, 0x3FFF}, {0x8000000000000001, 0x3FFF}, {0x8000000000000002, 0x3FFF}, 0},
        {'*', {0x8000000080000000, 0x3FFF}, {0x8000000080000000, 0x3FFF}, {0x8000000100000000, 0x3FFF}, 0},
        {'*', {0x8000000000000003, 0x3FFF}, {0x8000000000000003, 0x3FFF}, {0x8000000000000006, 0x3FFF}, 0},
        {'/', {0x8000000000000000, 0x3FFF}, {0xC000000000000000, 0x4000}, {0xAAAAAAAAAAAAAAAB, 0x3FFD}, 0},
        {'/', {0xC90FDAA221694000, 0x4000}, {0xA000000000000000, 0x4004}, {0xA0D97BB4E7876666, 0x3FFB}, 0},
        {'*', {0xA000000000000000, 0x3FFE}, {0xC90FDAA221694000, 0x4000}, {0xFB53D14AA9C39000, 0x3FFF}, 0},
        {'*', {0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0x8000000000000000, 0x7FFF}, 4},
        {'*', {0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0x8000000000000000, 0x4000}, {0x8000000000000000, 0x7FFF}, 4},
        {'*', {0x8000000000000000, 0x0001}, {0x8000000000000000, 0x3FFE}, {0x4000000000000000, 0x0000}, 0},
        {'*', {0x8000000000000000, 0x0001}, {0xC000000000000000, 0x3FFE}, {0x6000000000000000, 0x0000}, 0},
        {'*', {0x0000000000000001, 0x0000}, {0x8000000000000000, 0x3FFE}, {0x0000000000000000, 0x0000}, 0},
        {'*', {0x0000000000000003, 0x0000}, {0x8000000000000000, 0x3FFE}, {0x0000000000000002, 0x0000}, 0},
        {'*', {0x0000000000000001, 0x0000}, {0x0000000000000001, 0x0000}, {0x0000000000000000, 0x0000}, 0},
        {'/', {0x8000000000000000, 0x0001}, {0x8000000000000000, 0x403C}, {0x0000000000000004, 0x0000}, 0},
        {'*', {0x0000000000000000, 0x0000}, {0x8000000000000000, 0x7FFF}, {0xC000000000000000, 0xFFFF}, 1},
        {'/', {0x0000000000000000, 0x0000}, {0x0000000000000000, 0x0000}, {0xC000000000000000, 0xFFFF}, 1},
        {'/', {0x8000000000000000, 0x7FFF}, {0x8000000000000000, 0x7FFF}, {0xC000000000000000, 0xFFFF}, 1},
        {'/', {0x8000000000000000, 0x3FFF}, {0x0000000000000000, 0x0000}, {0x8000000000000000, 0x7FFF}, 2},
        {'/', {0x8000000000000000, 0x3FFF}, {0x0000000000000000, 0x8000}, {0x8000000000000000, 0xFFFF}, 2},
        {'/', {0x8000000000000000, 0x3FFF}, {0x8000000000000000, 0x7FFF}, {0x0000000000000000, 0x0000}, 0},
        {'*', {0x8000000000000000, 0x7FFF}, {0x8000000000000000, 0xBFFF}, {0x8000000000000000, 0xFFFF}, 0},
        {'/', {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0x8000000000000001, 0x3FFF}, {0xFFFFFFFFFFFFFFFD, 0x3FFF}, 0},
        {'/', {0x0000000000000001, 0x0000}, {0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0x0000000000000000, 0x0000}, 0},
        {'/', {0xFFFFFFFFFFFFFFFF, 0x7FFE}, {0x0000000000000001, 0x0000}, {0x8000000000000000, 0x7FFF}, 4},
        // A signalling NaN is made quiet with its payload and sign, and is invalid.
        {'*', {0x8000000000001234, 0x7FFF}, {0x8000000000000000, 0x3FFF}, {0xC000000000001234, 0x7FFF}, 1},
        {'*', {0x8000000000000000, 0x3FFF}, {0xA000000000000001, 0xFFFF}, {0xE000000000000001, 0xFFFF}, 1},
        {'/', {0x8000000000001234, 0x7FFF}, {0x8000000000000000, 0x3FFF}, {0xC000000000001234, 0x7FFF}, 1},
        {'/', {0x8000000000000000, 0x3FFF}, {0xA000000000000001, 0xFFFF}, {0xE000000000000001, 0xFFFF}, 1},
        // A product that rounds up into the next binade, at 1 and at the least normal exponent,
        // and a denormal product that rounds up to the least normal number.
        {'*', {0xFFFFFFFD2023E3CA, 0x3FFF}, {0x800000016FEE0E1F, 0x3FFF}, {0x8000000000000000, 0x4000}, 0},
        {'*', {0xFFFFFFFD2023E3CA, 0x0001}, {0x800000016FEE0E1F, 0x3FFF}, {0x8000000000000000, 0x0002}, 0},
        {'*', {0xFFFFFFFD2023E3CA, 0x0001}, {0x800000016FEE0E1F, 0x3FFE}, {0x8000000000000000, 0x0001}, 0},
        // Products whose middle 32-bit words carry: the 128 bits must be exact there.
        {'*', {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0xFFFFFFFFFFFFFFFE, 0x4000}, 0},
        {'*', {0xFFFFFFFF80000001, 0x3FFF}, {0xFFFFFFFF7FFFFFFF, 0x3FFF}, {0xFFFFFFFF00000000, 0x4000}, 0},
        {'*', {0x80000000FFFFFFFF, 0x3FFF}, {0xFFFFFFFF00000001, 0x3FFF}, {0x800000007FFFFFFF, 0x4000}, 0},
        {'*', {0xC0000000FFFFFFFF, 0x3FFF}, {0xAAAAAAAAFFFFFFFF, 0x3FFF}, {0x80000000EAAAAAAA, 0x4000}, 0},
        // Products below 2^127, shifted up one place: the bit brought up, and the next deciding the rounding.
        {'*', {0x9EDD1F983D587CF9, 0x3FFF}, {0xCAD57337DAA44D4C, 0x3FFF}, {0xFBBDE0D2D0E89A10, 0x3FFF}, 0},
        {'*', {0x8B108BD546000000, 0x3FFF}, {0x889011480BDF99CF, 0x3FFF}, {0x945E19F663161536, 0x3FFF}, 0},
        {'*', {0x8AA943B1D97B7F18, 0x3FFF}, {0x91EE8576B0905319, 0x3FFF}, {0x9E1621FDCAB4910E, 0x3FFF}, 0},
        // 1 / (2 - 2^-63): the bit past the significand is set and the remainder is not zero,
        // so the quotient rounds up, though its significand is even.
        {'/', {0x8000000000000000, 0x3FFF}, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0x8000000000000001, 0x3FFE}, 0},
        // Division ties, exactly half a least denormal apart, to even: 1.5 units to 2, 2.5 to 2, a half to 0.
        {'/', {0xC000000000000000, 0x0001}, {0x8000000000000000, 0x403E}, {0x0000000000000002, 0x0000}, 0},
        {'/', {0xA000000000000000, 0x0001}, {0x8000000000000000, 0x403D}, {0x0000000000000002, 0x0000}, 0},
        {'/', {0x8000000000000000, 0x0001}, {0x8000000000000000, 0x403F}, {0x0000000000000000, 0x0000}, 0},
        // Denormals shifted 64 places: the significand becomes the rounding word, and what was
        // below it breaks the tie (half a unit and a little more is one unit), or nearly a unit.
        {'/', {0x8000000000000000, 0x0001}, {0xFFFFFFFFFFFFFFFF, 0x403E}, {0x0000000000000001, 0x0000}, 0},
        {'/', {0xFFFFFFFFFFFFFFFF, 0x0001}, {0x8000000000000000, 0x403F}, {0x0000000000000001, 0x0000}, 0},
        // Shifted 65, 127 and 128 places: below half a unit, whatever the bits shifted out.
        {'/', {0x8000000000000000, 0x0001}, {0xFFFFFFFFFFFFFFFF, 0x403F}, {0x0000000000000000, 0x0000}, 0},
        {'/', {0xFFFFFFFFFFFFFFFF, 0x0001}, {0x8000000000000000, 0x407E}, {0x0000000000000000, 0x0000}, 0},
        {'/', {0xFFFFFFFFFFFFFFFF, 0x0001}, {0x8000000000000000, 0x407F}, {0x0000000000000000, 0x0000}, 0},
    };
    for (bool soft : {false, true})
        for (const auto& r : rows) {
            unsigned fe = 0;
            ext80 (*op)(ext80, ext80, unsigned*) = r.op == '*' ? (soft ? softmul : xf::mul) : (soft ? softdiv : xf::div);
            ext80 got = op(r.a, r.b, &fe);
            EXPECT_TRUE(same(got, r.want)) << hex(r.a) << " " << r.op << " " << hex(r.b) << " gave " << hex(got) << (soft ? " in software" : "");
            EXPECT_EQ(fe, r.fe) << hex(r.a) << " " << r.op << " " << hex(r.b) << (soft ? " in software" : "");
        }

    static const struct {
        ext80 a;
        std::uint64_t want;
        unsigned fe;
    } doubles[] = {
        // Ties to even, carries into the exponent, overflow, and the double's denormals.
        {{0x8000000000000000, 0x3FFF}, 0x3FF0000000000000, 0},
        {{0xC90FDAA221694000, 0x4000}, 0x400921FB54442D28, 0},
        {{0x8000000000000400, 0x3FFF}, 0x3FF0000000000000, 0},
        {{0x8000000000000C00, 0x3FFF}, 0x3FF0000000000002, 0},
        {{0x8000000000000401, 0x3FFF}, 0x3FF0000000000001, 0},
        {{0xFFFFFFFFFFFFFFFF, 0x3FFF}, 0x4000000000000000, 0},
        {{0xFFFFFFFFFFFFFFFF, 0x43FE}, 0x7FF0000000000000, 4},
        {{0x8000000000000000, 0x43FF}, 0x7FF0000000000000, 4},
        {{0x8000000000000000, 0x3BCD}, 0x0000000000000001, 0},
        {{0x8000000000000000, 0x3BCC}, 0x0000000000000000, 0},
        {{0x8000000000000001, 0x3BCC}, 0x0000000000000001, 0},
        {{0x8000000000000000, 0x3BCB}, 0x0000000000000000, 0},
        {{0xC000000000000000, 0x3C00}, 0x000C000000000000, 0},
        {{0x0000000000000001, 0x0000}, 0x0000000000000000, 0},
        {{0xFFFFFFFFFFFFFFFF, 0x3C00}, 0x0010000000000000, 0},
        // 64 places below the least normal double: nothing of the significand is left to round.
        {{0xFFFFFFFFFFFFFFFF, 0x3BC1}, 0x0000000000000000, 0},
        {{0x8000000000000000, 0xBFFF}, 0xBFF0000000000000, 0},
        {{0xFA044C5769C0AA6A, 0xFFF4}, 0xFFF0000000000000, 4},
        // A NaN keeps its sign and its payload's top 51 bits; a signalling one is made quiet, and is invalid.
        {{0xC000000000001800, 0x7FFF}, 0x7FF8000000000003, 0},
        {{0x8000000000001800, 0xFFFF}, 0xFFF8000000000003, 1},
    };
    for (const auto& r : doubles) {
        unsigned fe = 0;
        double d = tod(r.a, &fe);
        std::uint64_t got;
        std::memcpy(&got, &d, sizeof got);
        EXPECT_EQ(got, r.want) << hex(r.a);
        EXPECT_EQ(fe, r.fe) << hex(r.a);
    }
}

// Widening is exact: back to double or integer without loss, at every magnitude.
TEST(ext80, widening)
{
    static const double ds[] = {0.0, -0.0, 1.0, -2.5, 0.625, 3.1415926535898, 0x1p-1074, 0x1.fffffffffffffp-1023,
                                0x1p-1022, 0x1.fffffffffffffp+1023, std::numeric_limits<double>::infinity()};
    for (double d : ds) {
        unsigned fe = 0;
        double back = tod(fromd(d, &fe), &fe);
        EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0) << d;
        EXPECT_EQ(fe, 0u) << d;
    }
    static const std::int64_t ns[] = {0, 1, -1, 40, -32768, 32767, 9007199254740993, INT64_MAX, INT64_MIN};
    for (std::int64_t n : ns) {
        ext80 x = fromi(n);
        // n = +-m * 2^(E - 16383 - 63): the significand holds n whole.
        int shift = 16383 + 63 - (x.se & 0x7FFF);
        std::uint64_t mag = n == 0 ? 0 : x.m >> shift;
        EXPECT_EQ(mag, n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n)) << n;
        EXPECT_EQ((x.se >> 15) != 0, n < 0) << n;
    }
    unsigned fe = 0;
    EXPECT_TRUE(same(fromd(40.0, &fe), fromi(40)));
    // Zeros keep their sign, and nothing else.
    EXPECT_TRUE(same(fromd(0.0, &fe), ext80{0, 0x0000}));
    EXPECT_TRUE(same(fromd(-0.0, &fe), ext80{0, 0x8000}));
    EXPECT_TRUE(same(fromi(0), ext80{0, 0x0000}));
    EXPECT_EQ(fe, 0u);

    // A signalling NaN widens quiet, its payload kept, and is invalid; a quiet one passes.
    static const struct {
        std::uint64_t d;
        ext80 want;
        unsigned fe;
    } nans[] = {
        {0x7FF0000000001234, {0xC00000000091A000, 0x7FFF}, 1},
        {0xFFF8000000000001, {0xC000000000000800, 0xFFFF}, 0},
    };
    for (const auto& r : nans) {
        double d;
        std::memcpy(&d, &r.d, sizeof d);
        fe = 0;
        EXPECT_TRUE(same(fromd(d, &fe), r.want)) << std::hex << r.d;
        EXPECT_EQ(fe, r.fe) << std::hex << r.d;
    }
}

// The hardware's own format, where there is one.
constexpr bool x87 = std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

// The x87 keeps the 10 bytes of an ext80 in the first 10 of a long double.
constexpr std::size_t bytes = sizeof(long double) < 10 ? sizeof(long double) : 10;

long double ld(ext80 x)
{
    long double r = 0;
    std::memcpy(&r, &x, bytes);
    return r;
}

ext80 ext(long double v)
{
    ext80 x{};
    std::memcpy(&x, &v, bytes);
    return x;
}

// An operand from every region: zeros, infinities, NaNs, denormals, both ends
// of the exponent range, the double range's edges, ordinary magnitudes; the
// significand often short, so that products and quotients meet ties.
ext80 operand(rng& g)
{
    std::uint64_t u = g.next(), m = g.next();
    bool neg = u & 1;
    unsigned field;
    switch ((u >> 1) % 16) {
    case 0: return {0, static_cast<std::uint16_t>(neg << 15)};
    case 1: return {std::uint64_t{1} << 63, static_cast<std::uint16_t>(neg << 15 | 0x7FFF)};
    case 2: // a NaN, quiet or signalling
        return {(m | std::uint64_t{1} << 63 | std::uint64_t{1}) & ~(((u >> 8) & 1) << 62), static_cast<std::uint16_t>(neg << 15 | 0x7FFF)};
    case 3: return {(m & ~(std::uint64_t{1} << 63)) >> ((u >> 8) % 64), static_cast<std::uint16_t>(neg << 15)};
    case 4: case 5: field = 1 + static_cast<unsigned>((u >> 8) % 80); break;
    case 6: case 7: field = 0x7FFE - static_cast<unsigned>((u >> 8) % 80); break;
    case 8: case 9: field = 16383 + ((u >> 8) & 1 ? 1023 : -1074) + static_cast<unsigned>((u >> 9) % 160) - 80; break;
    default: field = 16383 - 200 + static_cast<unsigned>((u >> 8) % 400); break;
    }
    if ((u >> 20) & 1)
        m &= ~std::uint64_t{0} << ((u >> 21) % 64);
    return {m | std::uint64_t{1} << 63, static_cast<std::uint16_t>(neg << 15 | field)};
}

// How many pairs per operation: EXT80_PAIRS sets the long run.
long pairs()
{
    const char* s = std::getenv("EXT80_PAIRS");
    return s ? std::atol(s) : 200000;
}

TEST(ext80, x87)
{
    if (!x87)
        GTEST_SKIP() << "long double is not the x87 format here";
    rng g{20261222};
    const long n = pairs();
    for (char op : {'*', '/'}) {
        for (long i = 0; i < n; ++i) {
            ext80 a = operand(g), b = operand(g);
            unsigned fe = 0;
            ext80 got = op == '*' ? softmul(a, b, &fe) : softdiv(a, b, &fe);
            unsigned fast = 0;
            ext80 quick = op == '*' ? mul(a, b, &fast) : div(a, b, &fast);
            ASSERT_TRUE(same(got, quick)) << hex(a) << " " << op << " " << hex(b);
            ASSERT_EQ(fe, fast) << hex(a) << " " << op << " " << hex(b);
            std::feclearexcept(FE_ALL_EXCEPT);
            volatile long double x = ld(a), y = ld(b);
            volatile long double z = op == '*' ? x * y : x / y;
            unsigned hw = hwflags();
            long double zz = z;
            ext80 want = ext(zz);
            if (std::isnan(zz))
                ASSERT_TRUE((got.se & 0x7FFF) == 0x7FFF && (got.m << 1) != 0) << hex(a) << " " << op << " " << hex(b);
            else
                ASSERT_TRUE(same(got, want)) << hex(a) << " " << op << " " << hex(b) << ": " << hex(got) << ", x87 " << hex(want);
            ASSERT_EQ(fe, hw) << hex(a) << " " << op << " " << hex(b);
        }
    }
    // Rounding to double, about the double range.
    for (long i = 0; i < n; ++i) {
        ext80 a = operand(g);
        unsigned fe = 0;
        double got = tod(a, &fe);
        std::feclearexcept(FE_ALL_EXCEPT);
        volatile long double x = ld(a);
        volatile double d = static_cast<double>(x);
        unsigned hw = hwflags();
        double want = d;
        if (std::isnan(want))
            ASSERT_TRUE(std::isnan(got)) << hex(a);
        else
            ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << hex(a) << ": " << got << ", x87 " << want;
        ASSERT_EQ(fe, hw) << hex(a);
    }
    // Widening any double and any 64-bit integer.
    for (long i = 0; i < n; ++i) {
        std::uint64_t u = g.next();
        double d;
        std::memcpy(&d, &u, sizeof d);
        unsigned fe = 0;
        ext80 got = fromd(d, &fe);
        std::feclearexcept(FE_ALL_EXCEPT);
        volatile double vd = d;
        volatile long double w = vd;
        unsigned hw = hwflags();
        ASSERT_TRUE(same(got, ext(w))) << std::hex << u;
        ASSERT_EQ(fe, hw) << std::hex << u;
        auto k = static_cast<std::int64_t>(u >> (u % 64));
        ASSERT_TRUE(same(fromi(k), ext(static_cast<long double>(k)))) << k;
    }
}

} // namespace
