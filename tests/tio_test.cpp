// The library's routines, each against a table of cases.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iomanip>
#include <limits>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "rng.h"
#include "tio/tio.h"
#include "tio/tiox.h"

// The routines over untyped pointers, misuse included, and the internal stages.
using namespace tio::raw;
using tio::cf;
using tio::grpdig;
using tio::rdflt;
using tio::rdline;

namespace {

// A variable of any type code, made from a double (exact for every row below).
union var {
    char s[48];
    double align;
};

var make(int t, double x)
{
    var v{};
    bytype(static_cast<std::size_t>(t), [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        if constexpr (std::is_arithmetic_v<T>) {
            auto y = static_cast<T>(x);
            std::memcpy(v.s, &y, sizeof y);
        }
    });
    return v;
}

double value(int t, const var& v)
{
    double x = 0;
    bytype(static_cast<std::size_t>(t), [&](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        if constexpr (std::is_arithmetic_v<T>) {
            T y;
            std::memcpy(&y, v.s, sizeof y);
            x = static_cast<double>(y);
        }
    });
    return x;
}

std::string shown(const char* label, const char* spec, double x)
{
    int t = 0;
    io("", [&] { t = cf(spec); });
    var v = make(t, x);
    return io("", [&] { vpr(label, &v, spec); });
}

const double inf = std::numeric_limits<double>::infinity();
const double qnan = std::numeric_limits<double>::quiet_NaN();

} // namespace

// cf: the type code comes from which letters occur anywhere.
TEST(cf, table)
{
    static const struct {
        const char* spec;
        int code;
    } rows[] = {
        // The ordinary bare specs.
        {"c", 0}, {"s", 1}, {"hd", 2}, {"hi", 2}, {"hu", 3}, {"d", 4}, {"i", 4}, {"u", 5},
        {"ld", 6}, {"Ld", 6}, {"lu", 7}, {"f", 8}, {"e", 8}, {"E", 8}, {"F", 8}, {"g", 8}, {"G", 8},
        {"lf", 9}, {"Lf", 9}, {"le", 9},
        // A c or an s anywhere wins, literal text included.
        {"%lf c", 0}, {"%d cs", 0}, {"%d s", 1}, {"lf mm", 9}, {"lf s", 1},
        // Mixed letters follow the same arithmetic.
        {"hf", 6}, {"hlf", 8}, {"hld", 4}, {"hlu", 5}, {"ud", 5}, {"uf", 8}, {"ulf", 9}, {"df", 8},
        {"%5.2lf in", 9}, {"\nlf", 9},
        // Names no type.
        {"", -1}, {"l", -1}, {"L", -1}, {"x", -1}, {"o", -1}, {"%", -1}, {"h", -3}, {"hl", -3}, {"hx", -3},
        {"D", -1}, {"I", -1}, {"U", -1}, {"C", -1}, {"S", -1}, {"H", -1}, {"Hd", 4},
    };
    for (const auto& r : rows) {
        std::int8_t code = 0;
        std::string out = io("", [&] { code = cf(r.spec); });
        EXPECT_EQ(code, r.code) << "spec \"" << r.spec << "\"";
        EXPECT_EQ(out, r.code < 0 ? "cf ERROR\n" : "") << "spec \"" << r.spec << "\"";
    }
}

// cf: every byte but the letters that name a type or a short gives -1 on its own.
TEST(cf, sweep)
{
    const std::string counts = "csdiueEfFgGh";
    for (int ch = 1; ch < 256; ++ch) {
        const char spec[2] = {static_cast<char>(ch), '\0'};
        std::int8_t code = 0;
        io("", [&] { code = cf(spec); });
        if (counts.find(static_cast<char>(ch)) == std::string::npos)
            EXPECT_LT(code, 0) << "byte " << ch;
        else
            EXPECT_NE(code, -1) << "byte " << ch;
    }
}

// fmtchk: why vpr refuses a spec, the one answer for compile time and run time.
TEST(fmtchk, faults)
{
    static const struct {
        const char* spec;
        fault want;
    } rows[] = {
        // Shown, for some value at least.
        {"lf", fault::none}, {"%.2f lb", fault::none}, {"d 3456789012345678", fault::none}, {"%0039d", fault::none},
        {"%.39d", fault::none}, {"%d%%", fault::none}, {"%Lf", fault::none}, {"lf 345678901234", fault::none},
        {"f 3456789012345", fault::none}, {"%.999lg", fault::none}, {"%.40lg", fault::none}, {"8.1lf in", fault::none},
        {"= lf", fault::none},
        // Each fault.
        {"x", fault::notype}, {"", fault::notype}, {"%%", fault::notype},
        {"d2345678901234567890", fault::toolong}, {"d 34567890123456789", fault::toolong},
        {"lf 3456789012345", fault::toolong}, {"f 34567890123456", fault::toolong}, {"%d =================", fault::toolong},
        {"100%%s", fault::noconv},
        {"%lf%lf", fault::twoconv}, {"%d %i", fault::twoconv}, {"%d%40d", fault::twoconv},
        {"%d%n", fault::forbidden}, {"%hhd", fault::forbidden}, {"%lld", fault::forbidden}, {"%*d", fault::forbidden},
        {"%1$d", fault::forbidden}, {"%d%", fault::forbidden}, {"%xd", fault::forbidden}, {"%nd", fault::forbidden},
        {"%40d", fault::nofit}, {"40d", fault::nofit}, {"%.40u", fault::nofit}, {"%99999999999999999d", fault::nofit},
        {"%4294967301d", fault::nofit}, {"%.4294967301d", fault::nofit}, {"%4294967301lf", fault::nofit},
        {"du", fault::otherarg}, {"%5.1f lbs", fault::otherarg}, {"%hc", fault::otherarg}, {"%ls", fault::otherarg},
        {"%lu hd", fault::otherarg},
        {"= d", fault::wordsfirst}, {"No. d", fault::wordsfirst}, {"5 d", fault::wordsfirst}, {"-5=hu", fault::wordsfirst},
        {"x s", fault::wordsfirst}, {"hhd", fault::forbidden}, {"*d", fault::forbidden}, {"1$d", fault::forbidden},
        {"nd", fault::forbidden},
        {"%.999lf", fault::neverfits}, {"%.40lf", fault::neverfits}, {"%.38lf", fault::neverfits},
        {"%38hd mm\n", fault::neverfits}, {"%.37lf\n", fault::neverfits}, {"%#.999lg", fault::neverfits},
        // The first fault from the left.
        {"%40d%n", fault::nofit}, {"%n%40d", fault::forbidden},
    };
    for (const auto& r : rows)
        EXPECT_EQ(static_cast<int>(fmtchk(r.spec)), static_cast<int>(r.want)) << "spec \"" << r.spec << "\"";
    static_assert(fmtchk("%lf%lf") == fault::twoconv && fmtchk("lf mm") == fault::none, "the check runs while compiling");
}

// fmtchk: each flag and precision ISO C leaves undefined on a conversion is
// refused, and each one it defines is kept.
TEST(fmtchk, undefined)
{
    static const struct {
        const char* spec;
        fault want;
    } rows[] = {
        // "#" is defined on the floating conversions alone.
        {"%#d", fault::undefined}, {"%#i", fault::undefined}, {"%#u", fault::undefined}, {"%#hd", fault::undefined},
        {"%#lu", fault::undefined}, {"%#c", fault::undefined}, {"%#s", fault::undefined}, {"%-#d", fault::undefined},
        {"#d", fault::undefined},
        {"%#e", fault::none}, {"%#E", fault::none}, {"%#f", fault::none}, {"%#F", fault::none}, {"%#lg", fault::none},
        {"%#G", fault::none},
        // "0" on all but c and s.
        {"%0c", fault::undefined}, {"%05c", fault::undefined}, {"%0s", fault::undefined}, {"%-0s", fault::undefined},
        {"%05d", fault::none}, {"%05i", fault::none}, {"%05u", fault::none}, {"%08.2lf", fault::none}, {"%0e", fault::none},
        {"%-05d", fault::none}, {"%05.3d", fault::none},
        // A precision on all but c, an empty one included.
        {"%.3c", fault::undefined}, {"%.c", fault::undefined}, {"%5.0c", fault::undefined},
        {"%.3s", fault::none}, {"%.s", fault::none}, {"%.3d", fault::none}, {"%.u", fault::none}, {"%.3lg", fault::none},
        // "-", "+" and " " on every conversion.
        {"%-c", fault::none}, {"%+c", fault::none}, {"% s", fault::none}, {"%+u", fault::none}, {"% -+d", fault::none},
        {"%-+ lf", fault::none},
        // A bare floating spec's automatic format holds no flag of the spec's.
        {"#lf", fault::none},
    };
    for (const auto& r : rows)
        EXPECT_EQ(static_cast<int>(fmtchk(r.spec)), static_cast<int>(r.want)) << "spec \"" << r.spec << "\"";
    static_assert(fmtchk("%#d") == fault::undefined && fmtchk("%#lf") == fault::none, "the check runs while compiling");
}

// fmtchk and vpr agree on every spec of up to four characters from the letters
// that matter: one that fmtchk passes is shown for the value 1, one that it
// refuses gives "vpr ERROR" (after cf's line for no type) and nothing else.
TEST(fmtchk, agrees)
{
    const std::string letters = "%dlhfcs.4 #0";
    std::string spec;
    for (std::size_t n = 1; n <= 4; ++n) {
        std::size_t count = 1;
        for (std::size_t k = 0; k < n; ++k)
            count *= letters.size();
        for (std::size_t i = 0; i < count; ++i) {
            spec.clear();
            for (std::size_t k = 0, j = i; k < n; ++k, j /= letters.size())
                spec += letters[j % letters.size()];
            int t = classify(spec.c_str());
            var v = make(t, 1);
            std::string out = io("", [&] { vpr("", &v, spec.c_str()); });
            bool ok = fmtchk(spec.c_str()) == fault::none;
            std::string refused = t < 0 ? "cf ERROR\nvpr ERROR\n" : "vpr ERROR\n";
            if (ok)
                EXPECT_NE(out, refused) << "spec \"" << spec << "\"";
            else
                EXPECT_EQ(out, refused) << "spec \"" << spec << "\"";
        }
    }
}

// ndec: fewest decimals that read back within 1e-9.
TEST(ndec, table)
{
    static const struct {
        double v;
        const char* spec;
        int want;
    } rows[] = {
        {40, "lf", 0}, {0.625, "lf", 3}, {0.87, "lf", 2}, {1.0 / 3, "lf", 9}, {-0.625, "lf", 3},
        // Below the tolerance, and exactly at it: the test is strict.
        {4e-10, "lf", 0}, {1e-9, "lf", 9},
        // e and g count significant digits.
        {3.1415926535898, "lf", 9}, {3.1415926535898, "lg", 10}, {12345.678, "le", 7}, {1.5, "lE", 1},
        {12345678901.5, "le", 10},
        // The largest magnitudes print whole under f.
        {1e100, "lf", 0}, {-1.7976931348623157e308, "lf", 0},
        // Not finite: the difference is not a number or zero at once.
        {inf, "lf", 0}, {qnan, "lf", 0},
        // No floating letter: nothing to print.
        {1.5, "d", 10},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ndec(&r.v, r.spec), r.want) << r.v << " under \"" << r.spec << "\"";

    // Nothing to print, and nothing written, for a spec that names no type.
    const double x = 1.5;
    int got = 0;
    EXPECT_EQ(io("", [&] { got = ndec(&x, "x"); }), "");
    EXPECT_EQ(got, 10);

    // A float reads back as a float.
    static const struct {
        float v;
        int want;
    } floats[] = {{0.1f, 1}, {0.625f, 3}, {12345.678f, 3}, {1.0f / 3, 8}};
    for (const auto& r : floats)
        EXPECT_EQ(ndec(&r.v, "f"), r.want) << r.v;

    // Only a float or a double is read: a spec of another code with a floating
    // letter ("hf" is a long) answers 10 without reading past a char.
    const char one = 7;
    EXPECT_EQ(ndec(&one, "hf"), 10);
    EXPECT_EQ(ndec(&one, "%hG"), 10);
}

// vpr: label, value text and line end, for every type code.
TEST(vpr, shows)
{
    static const struct {
        const char* label;
        const char* spec;
        double x;
        const char* want;
    } rows[] = {
        // The calculator's defaults.
        {"", "lf", 0.625, "0.625"}, {"", "d", 40, "40"}, {"", "lf", 0.87, "0.87"},
        // Every type at its own width.
        {"", "c", 65, "A"}, {"", "hd", -300, "-300"}, {"", "hu", 300, "300"}, {"", "hd", -32768, "-32768"},
        {"", "hu", 65535, "65535"}, {"", "u", 999, "999"}, {"", "ld", -999, "-999"}, {"", "lu", 999, "999"},
        {"", "f", 0.1, "0.1"}, {"", "lf", -2.5, "-2.5"}, {"", "lg", 0.5, "0.5"},
        // Labels: " = " only after a label that is not empty, even one of blanks.
        {"x", "lf", 1.5, "x = 1.5"}, {"  ", "d", 7, "   = 7"},
        // Bare floating specs: everything before the letter goes, the trailing text stays.
        {"", "8.1lf in", 1.25, "1.25 in"}, {"", "Lf", 1.25, "1.25"}, {"", "uf", 2.5, "2.5"},
        {"", "\nlf", 0.625, "0.625\n"}, {"", "lf\n", 0.625, "0.625\n"}, {"", "d\n", 40, "40\n"},
        {"", "lf", 1.0 / 3, "0.333333333"}, {"", "lg", 3.1415926535898, "3.141592654"},
        // Bare integer specs keep what they hold behind the "%".
        {"", "5d", 40, "   40"}, {"", "-5d|", 40, "40   |"}, {"", "+d", 4, "+4"}, {"", "03hu", 7, "007"},
        // Full formats are used as written; "%%" prints one "%".
        {"", "%8.2lf", 3.14159, "    3.14"}, {"", "%d%%", 50, "50%"}, {"", "n=%d", 7, "n=7"},
        {"", "%.2Lf", 3.14159, "3.14"}, {"", "%Ld", -7, "-7"}, {"", "%Lu", 7, "7"}, {"", "%c!", 66, "B!"},
        // Any conversion that takes the argument the code hands over, whatever its letter:
        // units whose letters change the code, and a char shown as its number.
        {"", "%.2f lb", 1.5, "1.50 lb"}, {"", "%.1f ml", 1.5, "1.5 ml"}, {"", "%d hr", 5, "5 hr"},
        {"", "%d c", 65, "65 c"}, {"", "hdu", 57506, "-8030u"}, {"", "%i", 7, "7"},
        // Widths and precisions of any length, when the text fits.
        {"", "%.100lg", 1.5, "1.5"}, {"", "%.999999999999999lg", 1.5, "1.5"}, {"", "%.000d", 5, "5"},
        {"", "%0039d", 5, "000000000000000000000000000000000000005"}, {"", "%.0d", 0, ""},
        // Infinities and NaN as the formatter spells them.
        {"", "lf", inf, "inf"}, {"", "lf", -inf, "-inf"}, {"", "lF", qnan, "NAN"},
        // A full value text of 39 characters is still shown.
        {"", "lf", 123456789012345678901234567890123456789.0, "123456789012345684699646211807260966912"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(shown(r.label, r.spec, r.x), r.want) << "spec \"" << r.spec << "\" value " << r.x;

    char text[48] = "abc";
    EXPECT_EQ(io("", [&] { vpr("name", text, "s"); }), "name = abc");
    EXPECT_EQ(io("", [&] { vpr("", text, "[%5s]"); }), "[  abc]");
    EXPECT_EQ(io("", [&] { vpr("", text, "%.100s"); }), "abc");
    EXPECT_EQ(io("", [&] { vpr("", text, "%.040s"); }), "abc");
    std::memset(text, 'x', 39);
    text[39] = '\0';
    EXPECT_EQ(io("", [&] { vpr("", text, "s"); }), std::string(39, 'x'));
}

// vpr: a spec that names no type, a format that is not exactly one conversion
// of the spec's own type, and anything that would not fit whole are refused.
TEST(vpr, refuses)
{
    static const struct {
        const char* spec;
        double x;
        const char* want;
    } rows[] = {
        // No type: cf's line, then vpr's, and nothing else.
        {"x", 1, "cf ERROR\nvpr ERROR\n"}, {"", 1, "cf ERROR\nvpr ERROR\n"}, {"h", 1, "cf ERROR\nvpr ERROR\n"},
        // More or other than one argument of the type.
        {"%d %d", 1, "vpr ERROR\n"}, {"%*d", 1, "vpr ERROR\n"}, {"%.*d", 1, "vpr ERROR\n"}, {"%1$d", 1, "vpr ERROR\n"},
        {"%nd", 1, "vpr ERROR\n"}, {"%d%n", 1, "vpr ERROR\n"}, {"%hhd", 1, "vpr ERROR\n"}, {"%lld", 1, "vpr ERROR\n"},
        {"%lf c", 1, "vpr ERROR\n"}, {"%d ft", 1, "vpr ERROR\n"}, {"%ls", 1, "vpr ERROR\n"}, {"%lc", 65, "vpr ERROR\n"},
        {"%hf", 1, "vpr ERROR\n"}, {"%hlf", 1, "vpr ERROR\n"}, {"%d%", 1, "vpr ERROR\n"}, {"%xd", 1, "vpr ERROR\n"},
        {"%lf%lf", 1, "vpr ERROR\n"}, {"%d%s", 1, "vpr ERROR\n"},
        // A conversion that takes another argument than the code hands over.
        {"du", 1, "vpr ERROR\n"}, {"ldu", 1, "vpr ERROR\n"}, {"%5.1f lbs", 1, "vpr ERROR\n"},
        {"%hc", 65, "vpr ERROR\n"}, {"%hs", 1, "vpr ERROR\n"}, {"%lu hd", 1, "vpr ERROR\n"},
        // Widths of 40 or more and precisions that cannot fit, refused without printing them.
        {"%100d", 1, "vpr ERROR\n"}, {"%.100lf", 1, "vpr ERROR\n"}, {"%2000000000d", 1, "vpr ERROR\n"},
        {"%.999999999lf", 1, "vpr ERROR\n"}, {"%99999999999999999d", 1, "vpr ERROR\n"}, {"%.100lg", 0.1, "vpr ERROR\n"},
        {"%.40d", 1, "vpr ERROR\n"}, {"%#.999lg", 1.5, "vpr ERROR\n"}, {"%4294967301d", 1, "vpr ERROR\n"},
        // Flags and precisions undefined on the conversion.
        {"%#d", 1, "vpr ERROR\n"}, {"%0s", 1, "vpr ERROR\n"}, {"%.3c", 65, "vpr ERROR\n"}, {"%#c", 65, "vpr ERROR\n"},
        // Formats beyond 19 characters; an automatic format beyond 19 characters
        // with the two digits of ten decimals, whatever the value needs, so that
        // whether a spec is shown never depends on the value.
        {"%d =================", 1, "vpr ERROR\n"}, {"d 34567890123456789", 1, "vpr ERROR\n"},
        {"lf 34567890123456", 0.625, "vpr ERROR\n"}, {"f 345678901234567", 0.625, "vpr ERROR\n"},
        {"lf 3456789012345", 0.625, "vpr ERROR\n"}, {"f 34567890123456", 0.5, "vpr ERROR\n"},
        // Value texts beyond 39 characters.
        {"lf", 1e40, "vpr ERROR\n"}, {"%40d", 1, "vpr ERROR\n"}, {"%.40lf", 0.1, "vpr ERROR\n"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(shown("label", r.spec, r.x), r.want) << "spec \"" << r.spec << "\"";

    // The longest formats that fit.
    EXPECT_EQ(shown("", "d 3456789012345678", 1), "1 3456789012345678");
    EXPECT_EQ(shown("", "%39d", 1), std::string(38, ' ') + "1");
    EXPECT_EQ(shown("", "%d ================", 1), "1 ================");
    EXPECT_EQ(shown("", "f 3456789012345", 0.5), "0.5 3456789012345");
    EXPECT_EQ(shown("", "lf 345678901234", 0.625), "0.625 345678901234");
    EXPECT_EQ(shown("", "lf 345678901234", 1.0 / 3), "0.333333333 345678901234");
    EXPECT_EQ(shown("", "lg 345678901234", 3.1415926535898), "3.141592654 345678901234");

    char text[48];
    std::memset(text, 'x', 40);
    text[40] = '\0';
    EXPECT_EQ(io("", [&] { vpr("", text, "s"); }), "vpr ERROR\n");
    text[39] = '\0';
    EXPECT_EQ(io("", [&] { vpr("", text, "%.3s"); }), "xxx");

    // A text that does not end within its 40 bytes is not read past them.
    char unended[40];
    std::memset(unended, 'x', sizeof unended);
    EXPECT_EQ(io("", [&] { vpr("", unended, "s"); }), "vpr ERROR\n");
}

// vpr: exponent forms become engineering notation, then every display of
// codes 4 to 9 is grouped.
TEST(vpr, engineering)
{
    static const struct {
        const char* spec;
        double x;
        const char* want;
    } rows[] = {
        // One step, two steps, none; the letter is always a capital E after a blank.
        {"le", 12345.678, "12.345678 E3"}, {"lE", 12345.678, "12.345678 E3"}, {"le", -12345.678, "-12.345678 E3"},
        {"le", 6.02214076e23, "602.214076 E21"}, {"le", 0.0025, "2.5 E-3"}, {"le", 1234567, "1.234567 E6"},
        {"lg", 1e20, "100 E18"}, {"lG", -1e-7, "-100 E-9"},
        // Negative exponents move away from zero; a mantissa without decimals has no point.
        {"le", 0.00012, "120 E-6"}, {"le", -0.5, "-500 E-3"}, {"le", 1000, "1 E3"},
        // A logarithm that rounds up to 3 takes three steps; the mantissa then prints 1000, without a comma.
        {"le", 999.9999999999999, "1000 E0"},
        // Zero of either sign, and the ends of the double range.
        {"le", 0.0, "0 E0"}, {"le", -0.0, "0 E0"}, {"le", 1.7976931348623157e308, "179.769313486 E306"},
        {"le", 2.2250738585072014e-308, "22.250738585 E-309"}, {"le", 1e-310, "100 E-312"},
        {"le", 4.9406564584124654e-324, "4.940656458 E-324"},
        // Infinities and NaN stay as the formatter spells them.
        {"le", inf, "inf"}, {"lE", -inf, "-INF"}, {"le", qnan, "nan"}, {"lf feet", -inf, "-inf feet"},
        // An "e" in the trailing text sets the stage off too; the trailing text follows the exponent.
        {"lf feet", 1.5, "1.5 E0 feet"}, {"%le mm", 12345.678, "12.345678 E3 mm"},
        {"le 345678901234", 0.0025, "2.5 E-3 345678901234"},
        // A full format's width, flags and precision do not carry over; its literal text does.
        {"%.2e", 12345.678, "12.345677 E3"}, {"%.2le%%", 12345.678, "12.345678 E3%"}, {"%12.1lE|", 0.5, "500 E-3|"},
        {"x=%le", 12345.678, "x=12.345678 E3"}, {"%%%le", -0.5, "%-500 E-3"}, {"No. %le", 999.9999999999999, "No. 1000 E0"},
        {"d=%lg", 1e20, "d=100 E18"},
        // No exponent in the text: not rewritten, but grouped.
        {"lf", 0.625, "0.625"}, {"lg", 12345.678, "12,345.678"}, {"lf", 1234567.891, "1,234,567.891"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(shown("", r.spec, r.x), r.want) << "spec \"" << r.spec << "\" value " << r.x;

    // A float's mantissa is held and stepped as a float.
    static const struct {
        const char* spec;
        float x;
        const char* want;
    } floats[] = {
        {"e", 12345.678f, "12.345677 E3"}, {"e", 0.00012f, "119.99999 E-6"}, {"E", -2.5e-3f, "-2.5 E-3"},
        {"e", 3.4028235e38f, "340.28235 E36"}, {"e", 1e-45f, "1.4012985 E-45"}, {"e", 0.0f, "0 E0"},
    };
    for (const auto& r : floats)
        EXPECT_EQ(io("", [&] { vpr("", &r.x, r.spec); }), r.want) << "spec \"" << r.spec << "\" value " << r.x;
}

// vpr: commas between the integer digits for codes 4 to 9 only.
TEST(vpr, grouping)
{
    static const struct {
        const char* spec;
        double x;
        const char* want;
    } rows[] = {
        // Codes 2 and 3 are never grouped; 4 to 7 are.
        {"hd", 30000, "30000"}, {"hu", 65535, "65535"}, {"u", 65535, "65,535"}, {"d", -32768, "-32,768"},
        {"ld", -2147483648.0, "-2,147,483,648"}, {"lu", 4294967295.0, "4,294,967,295"}, {"d", 40, "40"},
        {"d", 1000, "1,000"}, {"d", 999, "999"}, {"d", -1234, "-1,234"},
        // Six and nine integer digits: a comma before each full group but the first.
        {"ld", 123456, "123,456"}, {"ld", -123456, "-123,456"}, {"ld", 123456789, "123,456,789"},
        {"ld", -123456789, "-123,456,789"}, {"lf", -123456.5, "-123,456.5"}, {"lf", 123456789.25, "123,456,789.25"},
        // Line ends, fields, flags and zero fill.
        {"d\n", 1234, "1,234\n"}, {"%10.2lf", 1234.5, "   1,234.50"}, {"%08d", 12345, "00,012,345"},
        {"%+d", 1234, "+1,234"}, {"%-6d|", 1234, "1,234  |"}, {"% d", 1234, " 1,234"}, {"%+08d", -1234, "-0,001,234"},
        // Only the number's own digits: not a unit's, not literal text's.
        {"d mm2", 1234, "1,234 mm2"}, {"d mm2", 12, "12 mm2"}, {"No. %d", 1234, "No. 1,234"},
        {"v1.2=%d", 1234, "v1.2=1,234"}, {"%d.5", 12345, "12,345.5"}, {"lf in.", 1234.5, "1,234.5 in."},
        {"%d2", 1234, "1,2342"}, {"x=%d5", 1234, "x=1,2345"}, {"d45", 123, "12345"}, {"d45", 1234, "1,23445"}, {"%.0lf000", 1234, "1,234000"},
        {"lf", 12345678901234.5, "12,345,678,901,234.5"}, {"f", 1234.5, "1,234.5"},
        // Every comma or none: a text that would outgrow 39 characters stays whole.
        {"%.0d-1234", 0, "-1234"}, {"%.0d 1234", 0, " 1234"},
        {"%38d", 1234, "                                  1,234"}, {"%39d", 1234, "                                   1234"},
        {"lf", 1e38, "99999999999999997748809823456034029568"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(shown("", r.spec, r.x), r.want) << "spec \"" << r.spec << "\" value " << r.x;
}

// grpdig on its own: a buffer's room is respected to the byte.
TEST(grpdig, room)
{
    static const struct {
        const char* text;
        std::size_t cap;
        const char* want;
    } rows[] = {
        {"1234567", 10, "1,234,567"}, {"1234567", 9, "1234567"}, {"-1234.5", 9, "-1,234.5"}, {"-1234.5", 8, "-1234.5"},
        {"", 40, ""}, {"-", 40, "-"}, {"   ", 40, "   "}, {"inf", 40, "inf"}, {"+", 40, "+"}, {"--1234", 40, "--1234"},
    };
    for (const auto& r : rows) {
        char s[48];
        std::memset(s, '#', sizeof s);
        std::strcpy(s, r.text);
        grpdig(s, std::strlen(s), r.cap);
        EXPECT_STREQ(s, r.want) << "\"" << r.text << "\" in " << r.cap;
        for (std::size_t i = r.cap; i < sizeof s; ++i)
            EXPECT_EQ(s[i], '#') << "\"" << r.text << "\" wrote past " << r.cap;
    }
}

namespace {

// One question: what the screen shows and what the target holds afterwards.
struct asked {
    std::string screen;
    var target;
};

asked ask(const char* prompt, const char* spec, double def, const char* units, const std::string& in)
{
    asked a;
    std::memset(&a.target, 0xAA, sizeof a.target);
    a.screen = io(in, [&] { vin(prompt, &a.target, spec, def, units); });
    return a;
}

// Bytes of the target past its type's width that vin left alone.
bool untouched_past(const var& v, std::size_t size)
{
    for (std::size_t i = size; i < sizeof v.s; ++i)
        if (static_cast<unsigned char>(v.s[i]) != 0xAA)
            return false;
    return true;
}

} // namespace

// vin: the question, the default, and what each answer yields.
TEST(vin, answers)
{
    static const struct {
        const char* spec;
        double def;
        const char* units;
        const char* in;
        const char* screen;
        double want;
    } rows[] = {
        // The calculator's questions; Enter and end of input keep the default.
        {"lf", 0.625, "in", "\n", "P [0.625 in] ? ", 0.625},
        {"d", 40, "", "", "P [40] ? ", 40},
        {"lf", 0.87, "in", "0.75\n", "P [0.87 in] ? ", 0.75},
        // Defaults truncated toward zero for integers.
        {"d", 39.99, "", "\n", "P [39] ? ", 39}, {"d", -2.5, "", "\n", "P [-2] ? ", -2},
        {"hu", 65535.9, "", "\n", "P [65535] ? ", 65535}, {"lu", 1e12, "", "\n", "P [4,294,967,295] ? ", 4294967295.0},
        {"c", 256, "", "\n", "P [\xff] ? ", static_cast<char>(255)}, {"c", -129, "", "\n", "P [\x80] ? ", static_cast<char>(-128)},
        {"d", qnan, "", "\n", "P [0] ? ", 0}, {"f", 0.1, "", "\n", "P [0.1] ? ", static_cast<double>(0.1f)},
        // Integers: blanks, a sign, and the digits before anything else.
        {"d", 40, "", "   42\n", "P [40] ? ", 42}, {"d", 40, "", "\t42\n", "P [40] ? ", 42},
        {"d", 40, "", "+5\n", "P [40] ? ", 5}, {"d", 40, "", "12abc\n", "P [40] ? ", 12},
        {"d", 40, "", "12.7\n", "P [40] ? ", 12}, {"d", 40, "", "1,000\n", "P [40] ? ", 1},
        {"d", 40, "", "-0\n", "P [40] ? ", 0}, {"d", 40, "", "5\r\n", "P [40] ? ", 5},
        // Integers that yield nothing.
        {"d", 40, "", "abc\n", "P [40] ? ", 40}, {"d", 40, "", "-\n", "P [40] ? ", 40},
        {"d", 40, "", "+-5\n", "P [40] ? ", 40}, {"d", 40, "", "   \n", "P [40] ? ", 40},
        {"d", 40, "", "0x10\n", "P [40] ? ", 0},
        // Integers beyond the target's range are held at its ends, never wrapped.
        {"d", 40, "", "99999\n", "P [40] ? ", 32767}, {"d", 40, "", "-99999\n", "P [40] ? ", -32768},
        {"hu", 1, "", "-5\n", "P [1] ? ", 0}, {"u", 1, "", "70000\n", "P [1] ? ", 65535}, {"u", 1, "", "-5\n", "P [1] ? ", 0},
        {"d", -99999, "", "\n", "P [-32,768] ? ", -32768},
        {"ld", 1, "", "-3000000000\n", "P [1] ? ", -2147483648.0},
        {"lu", 1, "", "123456789012345678901234567890\n", "P [1] ? ", 4294967295.0},
        {"hd", 1, "", "32767\n", "P [1] ? ", 32767}, {"ld", 1, "", "2147483647\n", "P [1] ? ", 2147483647},
        {"lu", 5, "", "0\n", "P [5] ? ", 0}, {"u", 5, "", "0\n", "P [5] ? ", 0},
        // An answer of exactly 39 characters is read whole.
        {"d", 40, "", "000000000000000000000000000000000000042\n", "P [40] ? ", 42},
        {"lf", 1, "", "0.0000000000000000000000000000000000025\n", "P [1] ? ", 2.5e-36},
        // Doubles: the forms a number takes, and only those.
        {"lf", 1, "", "1.5e3\n", "P [1] ? ", 1500}, {"lf", 1, "", "1.5E3\n", "P [1] ? ", 1500},
        {"lf", 1, "", "1.5e+3\n", "P [1] ? ", 1500}, {"lf", 1, "", "1.5e-3\n", "P [1] ? ", 0.0015},
        {"lf", 1, "", "2.\n", "P [1] ? ", 2}, {"lf", 1, "", ".5\n", "P [1] ? ", 0.5},
        {"lf", 1, "", "-.5\n", "P [1] ? ", -0.5}, {"lf", 1, "", "1e\n", "P [1] ? ", 1},
        {"lf", 1, "", "1e+\n", "P [1] ? ", 1}, {"lf", 1, "", "100ergs\n", "P [1] ? ", 100},
        {"lf", 1, "", "0x1p3\n", "P [1] ? ", 0}, {"lf", 1, "", "12.345678 E3\n", "P [1] ? ", 12.345678},
        {"lf", 1, "", "12.345678E3\n", "P [1] ? ", 12345.678}, {"lf", 1, "", "1,000.5\n", "P [1] ? ", 1},
        {"lF", 1, "", "2.5\n", "P [1] ? ", 2.5}, {"%8.2lf", 3.14159, "", "3.14159\n", "P [    3.14] ? ", 3.14159},
        {"lf", 1, "", "inf\n", "P [1] ? ", 1}, {"lf", 1, "", "nan\n", "P [1] ? ", 1},
        {"lf", 1, "", ".\n", "P [1] ? ", 1}, {"lf", 1, "", "e5\n", "P [1] ? ", 1},
        // Beyond the double range: an infinity of the number's sign; below it, zero.
        {"lf", 1, "", "1e999999\n", "P [1] ? ", inf}, {"lf", 1, "", "-1e999\n", "P [1] ? ", -inf},
        {"lf", 1, "", "1e-999999\n", "P [1] ? ", 0},
        // Floats round once, from the text.
        {"f", 1, "", "0.1\n", "P [1] ? ", static_cast<double>(0.1f)}, {"f", 1, "", "1e39\n", "P [1] ? ", inf},
        {"f", 1, "", "16777217\n", "P [1] ? ", 16777216},
        // Chars: the first character, a blank included; only the empty line keeps the default.
        {"c", 65, "", "xyz\n", "P [A] ? ", 'x'}, {"c", 65, "", " a\n", "P [A] ? ", ' '},
        {"c", 65, "", "\n", "P [A] ? ", 'A'}, {"c", 65, "", "\r\n", "P [A] ? ", 'A'}, {"c", 65, "", "\t\n", "P [A] ? ", '\t'}, {"c", 65, "", "\r\r\n", "P [A] ? ", '\r'},
        // A line end in the spec ends the default's screen line.
        {"lf\n", 0.625, "in", "\n", "P [0.625\n in] ? ", 0.625},
        // Units of four characters are the most the closing text holds.
        {"lf", 1, "inch", "\n", "P [1 inch] ? ", 1},
        // Defaults show as vpr shows them: grouped, and in engineering notation.
        {"d", 1234, "", "\n", "P [1,234] ? ", 1234}, {"lf", 1234567.891, "in", "\n", "P [1,234,567.891 in] ? ", 1234567.891},
        {"le", 12345.678, "mm", "\n", "P [12.345678 E3 mm] ? ", 12345.678}, {"hu", 65535, "", "\n", "P [65535] ? ", 65535},
    };
    for (const auto& r : rows) {
        int t = cf(r.spec);
        asked a = ask("P", r.spec, r.def, r.units, r.in);
        EXPECT_EQ(a.screen, r.screen) << "spec \"" << r.spec << "\" answer \"" << r.in << "\"";
        EXPECT_EQ(value(t, a.target), r.want) << "spec \"" << r.spec << "\" answer \"" << r.in << "\"";
        EXPECT_TRUE(untouched_past(a.target, types[t].size)) << "spec \"" << r.spec << "\"";
    }
    double negzero = value(9, ask("P", "lf", 1, "", "-0\n").target);
    EXPECT_TRUE(std::signbit(negzero));
    EXPECT_EQ(ask("", "d", 40, "", "\n").screen, " [40] ? ");
}

// vin: each question takes exactly one line, whatever the line holds.
TEST(vin, lines)
{
    static const struct {
        const char* name;
        std::string in;
        double first, second;
    } rows[] = {
        {"plain lines", "1\n2\n", 1, 2},
        {"a line of 39 characters", "1" + std::string(38, ' ') + "\n2\n", 1, 2},
        {"a line of 40 characters yields nothing", "1" + std::string(39, ' ') + "\n2\n", 9, 2},
        {"a line of a megabyte", std::string(1 << 20, '7') + "\n2\n", 9, 2},
        {"a NUL inside a line", std::string("3\0" "4\n2\n", 6), 3, 2},
        {"a NUL first", std::string("\0" "4\n2\n", 5), 9, 2},
        {"CR LF line ends", "3\r\n2\r\n", 3, 2},
        {"39 characters before CR LF", "1" + std::string(38, ' ') + "\r\n2\r\n", 1, 2},
        {"40 characters before CR LF", "1" + std::string(39, ' ') + "\r\n2\r\n", 9, 2},
        {"end of input inside the first line", "3", 3, 9},
        {"end of input from the start", "", 9, 9},
        {"binary bytes", "\xff\xfe\x01\n2\n", 9, 2},
    };
    for (const auto& r : rows) {
        double a = 0, b = 0;
        io(r.in, [&] {
            vin("A", &a, "lf", 9, "");
            vin("B", &b, "lf", 9, "");
        });
        EXPECT_EQ(a, r.first) << r.name;
        EXPECT_EQ(b, r.second) << r.name;
    }
}

// vin: a text target shows and keeps its own text.
TEST(vin, text)
{
    static const struct {
        std::string in;
        const char* want;
    } rows[] = {
        {"\n", "abc"}, {"", "abc"}, {"   \n", "   "}, {"hello world\n", "hello world"}, {"x\n", "x"},
        {"\r\n", "abc"}, {"hello\r\n", "hello"},
        {std::string(39, 'y') + "\n", "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"},
        {std::string(40, 'y') + "\n", "abc"},
    };
    for (const auto& r : rows) {
        char text[48];
        std::memset(text, 0xAA, sizeof text);
        std::strcpy(text, "abc");
        std::string screen = io(r.in, [&] { vin("Name", text, "s", 0, "in"); });
        EXPECT_EQ(screen, "Name [abc] ? ");
        EXPECT_STREQ(text, r.want);
        EXPECT_EQ(static_cast<unsigned char>(text[40]), 0xAA);
    }
}

// vin: a text target that does not end within its 40 bytes shows 39 of them and is not read past.
TEST(vin, unended)
{
    char text[40];
    std::memset(text, 'y', sizeof text);
    EXPECT_EQ(io("\n", [&] { vin("Name", text, "s", 0, ""); }), "Name [" + std::string(39, 'y') + "] ? ");
}

// vin: misuse is reported, no line is read and the target keeps its value.
TEST(vin, misuse)
{
    static const struct {
        const char* spec;
        const char* units;
        const char* screen;
    } rows[] = {
        {"x", "in", "P [cf ERROR\nVIN ERROR\n"},
        {"h", "", "P [cf ERROR\nVIN ERROR\n"},
        {"lf", "inches", "P [VIN ERROR\n"},
    };
    for (const auto& r : rows) {
        double a = 5, b = 0;
        std::string screen = io("1\n2\n", [&] {
            vin("P", &a, r.spec, 9, r.units);
            b = 0;
            vin("", &b, "lf", 9, "");
        });
        EXPECT_EQ(screen.substr(0, std::strlen(r.screen)), r.screen) << r.spec;
        EXPECT_EQ(a, 5) << r.spec;
        EXPECT_EQ(b, 1) << "the next question reads the first line; spec " << r.spec;
    }
}

// vin: what each question says it did.
TEST(vin, status)
{
    using tio::status;
    static const struct {
        const char* spec;
        const char* units;
        std::string in;
        status want;
        double held; // what a double, an int16_t or a float target then holds; unused for the others
    } rows[] = {
        // As typed, white space around it included.
        {"lf", "", "0.75\n", status::answered, 0.75}, {"lf", "", "3", status::answered, 3},
        {"d", "", "  -42  \n", status::answered, -42}, {"lf", "", "2.\n", status::answered, 2},
        {"lf", "", "1e-310\n", status::answered, 1e-310}, {"c", "", " \n", status::answered, ' '},
        {"s", "", "x\n", status::answered, 0}, {"lf", "", "1" + std::string(38, ' ') + "\n", status::answered, 1},
        // Held to the end of the type's range.
        {"d", "", "99999\n", status::clamped, 32767}, {"d", "", "-40000\n", status::clamped, -32768},
        {"u", "", "-5\n", status::clamped, 0}, {"d", "", "99999abc\n", status::clamped, 32767},
        // Out of the type's range altogether: an infinity, or zero for a number too small to hold.
        {"lf", "", "1e999\n", status::outofrange, std::numeric_limits<double>::infinity()},
        {"lf", "", "-1e999\n", status::outofrange, -std::numeric_limits<double>::infinity()},
        {"f", "", "1e39\n", status::outofrange, std::numeric_limits<double>::infinity()},
        {"lf", "", "1e-999\n", status::outofrange, 0}, {"f", "", "1e-50\n", status::outofrange, 0},
        {"lf", "", "0e999\n", status::answered, 0}, {"lf", "", "0.000e-999\n", status::answered, 0},
        // The number that begins the line, the rest ignored.
        {"d", "", "12abc\n", status::partial, 12}, {"lf", "", "0,75\n", status::partial, 0},
        {"d", "", "12.7\n", status::partial, 12}, {"lf", "", "12.345678 E3\n", status::partial, 12.345678},
        {"lf", "", "1e\n", status::partial, 1}, {"c", "", "xyz\n", status::partial, 'x'},
        {"d", "", std::string("3\0" "4\n", 4), status::partial, 3}, {"s", "", std::string("ab\0" "c\n", 5), status::partial, 0},
        // Nothing to read: the default.
        {"lf", "", "\n", status::defaulted, 9}, {"lf", "", "abc\n", status::defaulted, 9},
        {"s", "", "\n", status::defaulted, 0}, {"d", "", "   \n", status::defaulted, 9},
        // Longer than the answer line holds: the default, not a number cut short.
        {"lf", "", "1" + std::string(39, ' ') + "\n", status::toolong, 9},
        {"d", "", std::string(45, '7') + "\n", status::toolong, 9}, {"s", "", std::string(40, 'y') + "\n", status::toolong, 0},
        {"lf", "", std::string(40, '1'), status::toolong, 9},
        {"lf", "", "", status::eof, 9}, {"s", "", "", status::eof, 0},
        {"lf", "inches", "1\n", status::refused, 0}, {"x", "", "1\n", status::refused, 0},
    };
    for (const auto& r : rows) {
        var target{};
        std::strcpy(target.s, "abc");
        status got = status::error;
        io(r.in, [&] { got = vin("P", target.s, r.spec, 9, r.units, sizeof target.s); });
        EXPECT_EQ(static_cast<int>(got), static_cast<int>(r.want)) << "spec \"" << r.spec << "\" answer \"" << r.in << "\"";
        int t = classify(r.spec);
        if (t >= 0 && types[t].how != reads::line && got != status::refused) {
            EXPECT_EQ(value(t, target), r.held) << "spec \"" << r.spec << "\" answer \"" << r.in << "\"";
        }
    }

    // A read error: the default stands, and errno is the read's own.
    double d = 0;
    status got = status::answered;
    int e = 0;
    io("", [&] {
        ASSERT_TRUE(std::freopen(".", "r", stdin)); // a directory: every read fails with EISDIR
        errno = 0;
        got = tio::vin("P", &d, "lf", 9, "");
        e = errno;
    });
    EXPECT_EQ(static_cast<int>(got), static_cast<int>(status::error));
    EXPECT_EQ(e, EISDIR);
    EXPECT_EQ(d, 9);
}

// The checked interface: vpr takes a text however the caller holds it; vin
// shows a text target's whole default, never past the target's room.
TEST(typed, texts)
{
    char text[40] = "abc";
    const char* ptr = text;
    EXPECT_EQ(io("", [&] { tio::vpr("name", text, "s"); }), "name = abc");
    EXPECT_EQ(io("", [&] { tio::vpr("name", ptr, "[%5s]"); }), "name = [  abc]");
    EXPECT_EQ(io("", [&] { tio::vpr("name", "xyz", "s"); }), "name = xyz");
    EXPECT_EQ(io("", [&] { tio::vpr("name", &text, "%.2s"); }), "name = ab");

    char wide[100];
    const std::string def(70, 'w');
    std::strcpy(wide, def.c_str());
    EXPECT_EQ(io("\n", [&] { tio::vin("Name", &wide, "s", 0, ""); }), "Name [" + def + "] ? ");
    EXPECT_EQ(wide, def);
    EXPECT_EQ(io(std::string(40, 'y') + "\n", [&] { tio::vin("Name", &wide, "s", 0, ""); }), "Name [" + def + "] ? ");
    EXPECT_EQ(wide, def) << "an answer over 39 characters yields nothing";
    EXPECT_EQ(io("new\n", [&] { tio::vin("Name", &wide, "s", 0, ""); }), "Name [" + def + "] ? ");
    EXPECT_STREQ(wide, "new");

    // Untyped: the room says how far the text may be read, and must hold an answer.
    std::memset(wide, 'y', sizeof wide);
    EXPECT_EQ(io("\n", [&] { vin("Name", wide, "s", 0, "", sizeof wide); }), "Name [" + std::string(99, 'y') + "] ? ");
    char small[10] = "abc";
    EXPECT_EQ(io("x\n", [&] { vin("Name", small, "s", 0, "", sizeof small); }), "Name [VIN ERROR\n");
    EXPECT_STREQ(small, "abc");

    // A text target of 40 bytes without its zero shows 39 of them.
    char unended[40];
    std::memset(unended, 'y', sizeof unended);
    EXPECT_EQ(io("\n", [&] { tio::vin("Name", &unended, "s", 0, ""); }), "Name [" + std::string(39, 'y') + "] ? ");

    // A float or a double for ndec.
    const double d = 0.625;
    EXPECT_EQ(tio::ndec(&d, "lf"), 3);
}

// The untyped form asks, shows and counts as the typed one does, for a spec
// and units known only at run time.
TEST(typed, untyped)
{
    const std::string spec = "d", units = "mm", fspec = "lf";
    std::int16_t n = 0;
    tio::status st = tio::status::error;
    EXPECT_EQ(io("7\n", [&] { st = tio::vin("Any", static_cast<void*>(&n), spec.c_str(), 1234, units.c_str()); }),
              "Any [1,234 mm] ? ");
    EXPECT_EQ(n, 7);
    EXPECT_EQ(static_cast<int>(st), static_cast<int>(tio::status::answered));
    EXPECT_EQ(io("", [&] { tio::vpr("n", static_cast<const void*>(&n), spec.c_str()); }), "n = 7");
    const double d = 0.625;
    EXPECT_EQ(tio::ndec(static_cast<const void*>(&d), fspec.c_str()), 3);
}

// The table of type codes: each row's usual spec gives its code, is shown by
// vpr, and reads and shows through vin at exactly the row's size.
TEST(types, table)
{
    for (int t = 0; t < 10; ++t) {
        const typerow& row = types[t];
        EXPECT_EQ(classify(row.spec), t) << row.spec;
        EXPECT_EQ(static_cast<int>(fmtchk(row.spec)), static_cast<int>(fault::none)) << row.spec;
        asked a = ask("P", row.spec, 55, "", "7\n"); // 55: the code of "7", for a char
        EXPECT_TRUE(untouched_past(a.target, row.size)) << row.spec;
        EXPECT_EQ(io("", [&] { vpr("", &a.target, row.spec); }), "7") << row.spec;
    }
    static_assert(codes<char[7]> == 1U << 1 && codes<std::int16_t> == (1U << 2 | 1U << 4) && codes<long long> == 0);
}

// The typed calls with a spec known only at run time: one that names another
// type than the variable's is refused before anything is read or written,
// where the untyped form would overrun the variable (the sanitizer build
// checks that nothing is).
TEST(typed, runtime)
{
    using tio::status;
    struct fenced {
        std::int16_t n;
        unsigned char fence[14];
    } f{};
    std::memset(f.fence, 0xAA, sizeof f.fence);
    f.n = 5;
    const std::string lf = "lf", s = "s", d = "d", units = "in";
    status st = status::answered;
    EXPECT_EQ(io("1.5\n", [&] { st = tio::vin("P", &f.n, lf.c_str(), 1, units.c_str()); }), "P [VIN ERROR\n");
    EXPECT_EQ(static_cast<int>(st), static_cast<int>(status::refused));
    EXPECT_EQ(f.n, 5);
    for (unsigned char b : f.fence)
        EXPECT_EQ(b, 0xAA);

    double x = 0.625;
    EXPECT_EQ(io("", [&] { tio::vpr("x", &x, s.c_str()); }), "vpr ERROR\n");
    EXPECT_EQ(io("abc\n", [&] { st = tio::vin("x", &x, s.c_str(), 1, ""); }), "x [VIN ERROR\n");
    EXPECT_EQ(x, 0.625);
    float fl = 0.5F;
    EXPECT_EQ(tio::ndec(&fl, lf.c_str()), 10) << "a float is not read as a double";

    // A char* is one char, never a text; a const char* or an array may be a text.
    char c = 'a';
    const char* ptr = "abc";
    char small[4] = {'w', 'x', 'y', 'z'};
    EXPECT_EQ(io("", [&] { tio::vpr("c", &c, s.c_str()); }), "vpr ERROR\n");
    EXPECT_EQ(io("", [&] { tio::vpr("c", &c, "%c!"); }), "c = a!");
    EXPECT_EQ(io("", [&] { tio::vpr("t", ptr, s.c_str()); }), "t = abc");
    EXPECT_EQ(io("", [&] { tio::vpr("t", small, s.c_str()); }), "vpr ERROR\n") << "no zero within its 4 bytes";
    EXPECT_EQ(io("", [&] { tio::vpr("t", small, "%.3s"); }), "vpr ERROR\n");

    // The spec of the variable's own type is taken as a literal one is.
    EXPECT_EQ(io("7\n", [&] { st = tio::vin("n", &f.n, d.c_str(), 40, units.c_str()); }), "n [40 in] ? ");
    EXPECT_EQ(f.n, 7);
    EXPECT_EQ(io("", [&] { tio::vpr("x", &x, lf.c_str()); }), "x = 0.625");
    EXPECT_EQ(tio::ndec(&x, lf.c_str()), 3);
    char text[40] = "abc";
    EXPECT_EQ(io("def\n", [&] { tio::vin("t", &text, s.c_str(), 0, ""); }), "t [abc] ? ");
    EXPECT_STREQ(text, "def");
}

// vpr: each line is one write, so that two threads' lines never mix.
TEST(vpr, onewrite)
{
    const int lines = 100000;
    std::string out = io("", [&] {
        auto many = [&](const char* label, double x, const char* spec) {
            for (int i = 0; i < lines; ++i)
                tio::vpr(label, &x, spec);
        };
        std::thread a(many, "AAAA", 1111111.25, "lf\n"), b(many, "BBBB", 2222222.25, "%.2lf\n");
        a.join();
        b.join();
    });
    std::size_t as = 0, bs = 0, torn = 0;
    for (std::size_t at = 0, nl; (nl = out.find('\n', at)) != std::string::npos; at = nl + 1) {
        std::string line = out.substr(at, nl - at);
        line == "AAAA = 1,111,111.25" ? ++as : line == "BBBB = 2,222,222.25" ? ++bs : ++torn;
    }
    EXPECT_EQ(torn, 0U);
    EXPECT_EQ(as, static_cast<std::size_t>(lines));
    EXPECT_EQ(bs, static_cast<std::size_t>(lines));
}

// errno is as the caller left it after every call that succeeds, the C
// library's ERANGE for a subnormal included.
TEST(typed, keeps_errno)
{
    const double tiny = 1e-310;
    double d = 0;
    std::int16_t n = 0;
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"vpr of a subnormal", [&] { tio::vpr("x", &tiny, "le"); }},
        {"vpr under lf", [&] { tio::vpr("x", &tiny, "lf"); }},
        {"ndec", [&] { tio::ndec(&tiny, "lg"); }},
        {"vin of a subnormal", [&] { tio::vin("x", &d, "lf", 1, ""); }},
        {"vin beyond the range", [&] { tio::vin("x", &d, "lf", 1, ""); }},
        {"vin of an integer", [&] { tio::vin("x", &n, "d", 1, ""); }},
        {"a refusal", [&] { tio::vin("x", static_cast<void*>(&d), "lf", 1, "inches"); }},
    };
    std::string in = "1e-310\n1e999\n99999\n";
    int after = 0;
    for (const auto& c : calls) {
        io(in, [&] {
            errno = EDOM;
            c.call();
            after = errno;
        });
        EXPECT_EQ(after, EDOM) << c.name;
        in = in.substr(in.find('\n') + 1 < in.size() ? in.find('\n') + 1 : 0);
    }
}

// What a sanitizer alone would catch, shown by what the routines return or
// write: nothing read or written a byte past a buffer.
TEST(tio, edges)
{
    // A double is read as its 8 bytes, whatever follows them: no zero needed.
    unsigned char bytes[40];
    std::memset(bytes, 0x40, sizeof bytes);
    EXPECT_EQ(io("", [&] { vpr("", bytes, "lf"); }), "32.501960784");
    // A text is read within its 40 bytes, not up to a zero in the 41st.
    struct {
        char text[40];
        char zero;
    } t41;
    std::memset(t41.text, 'x', sizeof t41.text);
    t41.zero = '\0';
    EXPECT_EQ(io("", [&] { vpr("", t41.text, "%.39s"); }), "vpr ERROR\n");
    // A value text of exactly 40 characters does not fit.
    EXPECT_EQ(shown("", "lf", 5e39), "vpr ERROR\n");

    // rdline keeps cap - 1 characters and the zero, and counts the whole line;
    // the fence after its buffer shows a byte written past it on a long line.
    static const struct {
        std::size_t len;
        long want;
    } lines[] = {{6, 6}, {7, 7}, {8, 8}, {9, 9}, {20, 20}, {100, 100}};
    for (const auto& r : lines) {
        struct {
            char line[8];
            unsigned char fence[8];
        } f;
        std::memset(f.line, '#', sizeof f.line);
        std::memset(f.fence, 0xAA, sizeof f.fence);
        long got = 0;
        std::string next;
        io(std::string(r.len, 'y') + "\nnext\n", [&] {
            got = rdline(f.line, sizeof f.line);
            char after[8];
            rdline(after, sizeof after);
            next = after;
        });
        EXPECT_EQ(got, r.want) << r.len;
        ASSERT_NE(std::memchr(f.line, '\0', sizeof f.line), nullptr) << "a line of " << r.len << " left no zero in its 8 bytes";
        EXPECT_EQ(std::string(f.line), std::string(r.len < 7 ? r.len : 7, 'y')) << r.len;
        EXPECT_EQ(next, "next") << "a line of " << r.len << " is read to its end";
        for (unsigned char b : f.fence)
            EXPECT_EQ(b, 0xAA) << "a line of " << r.len << " wrote past its 8 bytes";
    }

    // rdflt takes a number of at most 39 characters, which its copy holds with the zero.
    double x = 0;
    bool out = false;
    const std::string n39 = "1." + std::string(37, '5'), n40 = "1." + std::string(38, '5');
    EXPECT_TRUE(rdflt(n39.c_str(), 9, &x, &out));
    EXPECT_FALSE(rdflt(n40.c_str(), 9, &x, &out));

    // Each number is converted alone: a longer one just before it leaves
    // nothing behind in the copy, nor does one in the question before.
    double first = 0, second = 0;
    const char* ends[2] = {rdflt("0.123456789", 9, &first, &out), rdflt("2", 9, &second, &out)};
    EXPECT_TRUE(ends[0] && ends[1]);
    EXPECT_EQ(second, 2);
    double a = 0, b = 0;
    io("0.123456789\n2\n", [&] {
        tio::vin("A", &a, "lf", 9, "");
        tio::vin("B", &b, "lf", 9, "");
    });
    EXPECT_EQ(a, 0.123456789);
    EXPECT_EQ(b, 2);

    // Units of five characters do not fit the closing text.
    EXPECT_EQ(io("1\n", [&] { vin("P", &a, "lf", 1, "abcde"); }), "P [VIN ERROR\n");
}

#if TIO_QUICK_NDEC
// ndec's shortcut for fixed-point doubles, compiled where long double is the
// x87's, gives the formatter's answer on ten million values: ties at 0 to 4
// decimals and the doubles either side of each, both signs, values around the
// shortcut's bound of 1e9 and around 1e12, and random decimals and doubles.
TEST(ndec, quick)
{
    // 1. The values.
    std::vector<double> vs;
    vs.reserve(10000000);
    const double inf = std::numeric_limits<double>::infinity();
    auto near = [&](double x) {
        for (double y : {std::nextafter(x, -inf), x, std::nextafter(x, inf)}) {
            vs.push_back(y);
            vs.push_back(-y);
        }
    };
    const double tens[] = {1, 10, 100, 1000, 10000};
    for (double ten : tens)
        for (long k = 0; k < 200000; ++k)
            near((static_cast<double>(k) + 0.5) / ten);
    for (long k = -50000; k < 50000; ++k) {
        near(1e9 + static_cast<double>(k) / 16);
        near(1e12 + static_cast<double>(k) / 16);
    }
    rng g{20261225};
    while (vs.size() < 9000000) {
        // A decimal of up to 12 digits with up to 12 of them after the point.
        auto digits = static_cast<std::int64_t>(g.next() % 2000000000001ULL) - 1000000000000LL;
        vs.push_back(static_cast<double>(digits) / std::pow(10.0, static_cast<double>(g.next() % 13)));
    }
    while (vs.size() < 10000000) {
        // Any double from 2^-40 to 2^31 in magnitude.
        double m = static_cast<double>(g.next() >> 11) / 9007199254740992.0;
        vs.push_back(std::ldexp(m, static_cast<int>(g.next() % 72) - 40) * (g.next() & 1 ? 1 : -1));
    }

    // 2. Both paths on every value, the values shared among the threads.
    unsigned n = std::thread::hardware_concurrency();
    n = n < 1 ? 1 : n > 16 ? 16 : n;
    std::vector<std::size_t> wrong(n, 0);
    std::vector<double> first(n, 0);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i)
        pool.emplace_back([&, i] {
            for (std::size_t k = i; k < vs.size(); k += n)
                if (tio::decs(&vs[k], "lf", true) != tio::decs(&vs[k], "lf", false) && wrong[i]++ == 0)
                    first[i] = vs[k];
        });
    for (auto& t : pool)
        t.join();
    for (unsigned i = 0; i < n; ++i)
        EXPECT_EQ(wrong[i], 0U) << "the first: " << std::setprecision(17) << first[i];
    EXPECT_EQ(vs.size(), 10000000U);
}
#endif

// An engineering mantissa takes no comma, even at the 1000 its rounding may
// reach: each power of ten whose float or double steps up so, and no power
// of ten from 1e-40 to 1e38 of either type shows one.
TEST(engineering, nocomma)
{
    static const struct {
        float x;
        const char* want;
    } floats[] = {
        {1e-21f, "1000 E-24"}, {1e-12f, "1000 E-15"}, {1e-9f, "1000 E-12"}, {1e-6f, "1000 E-9"},
        {1e12f, "1000 E9"}, {1e15f, "1000 E12"}, {1e18f, "1000 E15"}, {1e27f, "1000 E24"},
        {1e33f, "1000 E30"}, {1e36f, "1000 E33"},
    };
    for (const auto& r : floats)
        EXPECT_EQ(io("", [&] { tio::vpr("f", &r.x, "e\n"); }), std::string("f = ") + r.want + "\n") << r.x;
    static const struct {
        double x;
        const char* want;
    } doubles[] = {
        {1e-39, "1000 E-42"}, {1e-24, "1000 E-27"}, {1e-21, "1000 E-24"}, {1e21, "1000 E18"}, {1e24, "1000 E21"},
    };
    for (const auto& r : doubles)
        EXPECT_EQ(io("", [&] { tio::vpr("m", &r.x, "le\n"); }), std::string("m = ") + r.want + "\n") << r.x;
    const float tiny = -1e-6f;
    EXPECT_EQ(io("", [&] { tio::vpr("", &tiny, "% g"); }), "-1000 E-9");
    const double feet = 1e21;
    EXPECT_EQ(io("", [&] { tio::vpr("", &feet, "lf feet"); }), "1000 E18 feet") << "a unit's e sets the stage off";

    for (int k = -40; k <= 38; ++k) {
        const std::string ten = "1e" + std::to_string(k);
        const float f = std::strtof(ten.c_str(), nullptr);
        const double d = std::strtod(ten.c_str(), nullptr);
        EXPECT_EQ(io("", [&] { tio::vpr("", &f, "e"); }).find(','), std::string::npos) << "float " << ten;
        EXPECT_EQ(io("", [&] { tio::vpr("", &d, "le"); }).find(','), std::string::npos) << "double " << ten;
    }
}

// fmtchk: a spec that no finite value's text fits, its words and line end
// counted, is refused whatever the value; one character less is shown for
// zero, the shortest text of each conversion.
TEST(fmtchk, neverfits)
{
    static const struct {
        const char* fits;
        const char* over;
    } rows[] = {
        {"%.37lf", "%.37lf\n"},     {"%+.36lf", "%+.37lf"},   {"%.33le", "%.34le"},       {"%#.38lg", "%#.39lg"},
        {"%+.38d", "%+.39d"},       {"%38d\n", "%39d\n"},     {"%35hd mm\n", "%36hd mm\n"}, {"[%37s]", "[%38s]"},
        {"%38c|", "%39c|"},         {"%+.39u", "%+.39u\n"},   {"%%%.35lf%%", "%%%.36lf%%"}, {"No. %.35d", "No. %.36d"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(static_cast<int>(fmtchk(r.fits)), static_cast<int>(fault::none)) << r.fits;
        EXPECT_NE(shown("", r.fits, 0), "vpr ERROR\n") << r.fits;
        EXPECT_EQ(static_cast<int>(fmtchk(r.over)), static_cast<int>(fault::neverfits)) << r.over;
        for (double x : {0.0, 1.0, -1.0, inf, qnan})
            EXPECT_EQ(shown("", r.over, x), "vpr ERROR\n") << r.over << " of " << x;
    }
    EXPECT_EQ(shown("", "%.37lf", 1.5), "1.5" + std::string(36, '0'));
    static_assert(fmtchk("%.38lf") == fault::neverfits && fmtchk("= d") == fault::wordsfirst,
                  "the check runs while compiling");
}

// A null pointer is never read: no label or prompt is the empty one, and no
// spec, units, value or target is refused as a spec of another type is, with
// nothing read or written (the sanitizer build checks that none is touched).
TEST(nulls, refused)
{
    const char* none = nullptr;
    const double* nod = nullptr;
    const void* nov = nullptr;
    std::int16_t* non = nullptr;
    const double d = 0.625;
    std::int16_t n = 5;
    char text[40] = "abc";
    const struct {
        const char* name;
        std::function<void()> call;
        const char* screen;
    } rows[] = {
        {"vpr without a label", [&] { tio::vpr(none, &d, "lf\n"); }, "0.625\n"},
        {"raw vpr without a label", [&] { vpr(none, &d, "lf"); }, "0.625"},
        {"vpr without a spec", [&] { tio::vpr("x", &d, none); }, "vpr ERROR\n"},
        {"vpr without a value", [&] { tio::vpr("x", nod, "lf"); }, "vpr ERROR\n"},
        {"vpr without a text", [&] { tio::vpr("x", none, "s"); }, "vpr ERROR\n"},
        {"untyped vpr without a value", [&] { tio::vpr("x", nov, "lf"); }, "vpr ERROR\n"},
        {"untyped vpr without a spec", [&] { tio::vpr("x", static_cast<const void*>(&d), none); }, "vpr ERROR\n"},
        {"vpr with its room, without a value", [&] { tio::vpr("x", nov, "lf", 8); }, "vpr ERROR\n"},
        {"vin without a prompt", [&] { tio::vin(none, &n, "d", 40, ""); }, " [40] ? "},
        {"vin without a target", [&] { tio::vin("P", non, "d", 40, ""); }, "P [VIN ERROR\n"},
        {"vin without a spec", [&] { tio::vin("P", &n, none, 40, ""); }, "P [VIN ERROR\n"},
        {"vin without units", [&] { tio::vin("P", &n, "d", 40, none); }, "P [VIN ERROR\n"},
        {"vin of a text without units", [&] { tio::vin("P", &text, "s", 0, none); }, "P [VIN ERROR\n"},
        {"untyped vin without a target", [&] { tio::vin("P", static_cast<void*>(non), "d", 40, ""); }, "P [VIN ERROR\n"},
        {"untyped vin without a spec", [&] { tio::vin("P", static_cast<void*>(&n), none, 40, ""); }, "P [VIN ERROR\n"},
        {"cf without a spec", [&] { EXPECT_EQ(cf(none), -1); }, "cf ERROR\n"},
        {"ndec without a value", [&] { EXPECT_EQ(tio::ndec(nod, "lf"), 10); }, ""},
        {"ndec without a spec", [&] { EXPECT_EQ(tio::ndec(&d, none), 10); }, ""},
        {"untyped ndec without either", [&] { EXPECT_EQ(tio::ndec(nov, none), 10); }, ""},
    };
    for (const auto& r : rows) {
        n = 5;
        std::int16_t next = 0;
        EXPECT_EQ(io("7\n8\n", [&] {
            r.call();
            tio::vin("", &next, "d", 0, "");
        }).substr(0, std::strlen(r.screen)), r.screen) << r.name;
        if (std::strstr(r.screen, "VIN ERROR")) {
            EXPECT_EQ(n, 5) << r.name;
            EXPECT_STREQ(text, "abc") << r.name;
            EXPECT_EQ(next, 7) << r.name << ": no line was read";
        }
    }
    EXPECT_EQ(static_cast<int>(tio::vin("P", non, "d", 40, "")), static_cast<int>(tio::status::refused));
}

// The untyped vpr with its value's room reads no byte past it: a text with
// no zero within its room, and a number wider than its room, are refused
// unread (the sanitizer build sees that no byte past the array is read).
TEST(vpr, room)
{
    char s5[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(io("", [&] { tio::vpr("L", static_cast<const void*>(s5), "s\n", sizeof s5); }), "vpr ERROR\n");
    char abcd[5] = "abcd";
    EXPECT_EQ(io("", [&] { tio::vpr("L", static_cast<const void*>(abcd), "s\n", sizeof abcd); }), "L = abcd\n");
    EXPECT_EQ(io("", [&] { tio::vpr("L", static_cast<const void*>(abcd), "s", 4); }), "vpr ERROR\n");
    const double d = 0.625;
    EXPECT_EQ(io("", [&] { tio::vpr("x", static_cast<const void*>(&d), "lf", sizeof d); }), "x = 0.625");
    EXPECT_EQ(io("", [&] { tio::vpr("x", static_cast<const void*>(&d), "lf", sizeof d - 1); }), "vpr ERROR\n");
    const char c = 'k';
    EXPECT_EQ(io("", [&] { tio::vpr("c", static_cast<const void*>(&c), "c", 1); }), "c = k");
    EXPECT_EQ(io("", [&] { tio::vpr("c", static_cast<const void*>(&c), "hd", 1); }), "vpr ERROR\n");
}
