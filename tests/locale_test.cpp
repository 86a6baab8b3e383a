// The library under the caller's decimal-comma locale: every number read and
// shown as in the C locale, and the caller's locale as it was afterwards. Run
// by locale.sh, which builds the locale; on its own it fails.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include <locale.h>

#include <gtest/gtest.h>

#include "capture.h"
#include "tio/tio.h"

namespace {

// Takes the environment's locale, as a program of the caller's would; true
// when it is one that writes a decimal comma.
bool comma()
{
    return std::setlocale(LC_ALL, "") && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

// What the caller's own printf makes of 1.5: "1,5" while its locale holds.
std::string callers()
{
    char s[8]; // 8: "1,5" and room to spare
    std::snprintf(s, sizeof s, "%.1f", 1.5);
    return s;
}

} // namespace

// vpr: the point, the commas and the engineering form of the C locale.
TEST(locale, shows)
{
    ASSERT_TRUE(comma()) << "LC_ALL=" << (std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "") << " is no decimal-comma locale";
    static const struct {
        const char* spec;
        double x;
        const char* want;
    } rows[] = {
        {"lf", 0.625, "0.625"}, {"lf", 1234.5, "1,234.5"}, {"lf", 1234567.891, "1,234,567.891"},
        {"le", 1234.5, "1.2345 E3"}, {"le", 0.00012, "120 E-6"}, {"%le mm", 12345.678, "12.345678 E3 mm"},
        {"%10.2lf", 1234.5, "   1,234.50"}, {"%#.0lf", 2, "2."}, {"lg", 12345.678, "12,345.678"},
        {"%.3lE", 0.5, "500 E-3"}, {"%+.4lf in", 1.25, "+1.2500 in"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(io("", [&] { tio::raw::vpr("", &r.x, r.spec); }), r.want) << "spec \"" << r.spec << "\"";
    const float f = 1234.5f;
    EXPECT_EQ(io("", [&] { tio::vpr("x", &f, "f"); }), "x = 1,234.5");
    EXPECT_EQ(io("", [&] { tio::vpr("x", &f, "e"); }), "x = 1.2345 E3");
    const std::int32_t n = 1234567;
    EXPECT_EQ(io("", [&] { tio::vpr("n", &n, "ld"); }), "n = 1,234,567");
    const double d = 0.625;
    EXPECT_EQ(tio::ndec(&d, "lf"), 3);
    EXPECT_EQ(callers(), "1,5") << "the caller's locale is back";
}

// vin: answers with a point for both floating types, the default shown as in
// the C locale; a comma ends the number, as it does there.
TEST(locale, reads)
{
    ASSERT_TRUE(comma());
    static const struct {
        const char* in;
        double want;
    } rows[] = {
        {"0.75\n", 0.75}, {"0,75\n", 0}, {"1.5e3\n", 1500}, {"-.5\n", -0.5}, {"1,234.5\n", 1}, {"\n", 1234.5},
    };
    for (const auto& r : rows) {
        double d = 0;
        EXPECT_EQ(io(r.in, [&] { tio::vin("P", &d, "lf", 1234.5, "in"); }), "P [1,234.5 in] ? ") << r.in;
        EXPECT_EQ(d, r.want) << r.in;
        float f = 0;
        EXPECT_EQ(io(r.in, [&] { tio::vin("P", &f, "f", 1234.5, "in"); }), "P [1,234.5 in] ? ") << r.in;
        EXPECT_EQ(f, static_cast<float>(r.want)) << r.in;
    }
    EXPECT_EQ(callers(), "1,5") << "the caller's locale is back";
}

// A locale the caller set for its thread alone is the thread's again after each call.
TEST(locale, thread)
{
    ASSERT_TRUE(comma());
    locale_t mine = duplocale(LC_GLOBAL_LOCALE); // newlocale(..., "", ...) under LOCPATH leaks in glibc
    ASSERT_TRUE(mine);
    std::setlocale(LC_ALL, "C");
    locale_t was = uselocale(mine);
    double d = 0;
    std::string screen = io("2.5\n", [&] { tio::vin("P", &d, "lf", 0.5, ""); });
    EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), mine);
    EXPECT_EQ(callers(), "1,5");
    uselocale(was);
    freelocale(mine);
    EXPECT_EQ(screen, "P [0.5] ? ");
    EXPECT_EQ(d, 2.5);
}
