#include <cstdio>
#include <cmath>
#include <numbers>

#include "calc/calc.h"
#include "plan/planx.h"
#include "tio/tio.h"

namespace planner {

// A length in the results' unit: 4 decimals in inches, 3 in mm; a sign for a difference.
void showlen(const char* label, double v, unit ru, bool sign)
{
    // A difference that shows as zero is zero, never "-0.0000".
    if (sign && std::fabs(v) < (ru == mm ? 0.0005 : 0.00005))
        v = 0;
    if (ru == mm)
        sign ? tio::vpr(label, &v, "%+.3lf mm") : tio::vpr(label, &v, "%.3lf mm");
    else
        sign ? tio::vpr(label, &v, "%+.4lf in") : tio::vpr(label, &v, "%.4lf in");
}

// "138 crests", "1 crest"
void showcount(std::int64_t k)
{
    auto n = static_cast<std::int32_t>(k);
    tio::vpr("", &n, "%ld");
    std::fputs(k == 1 ? " crest" : " crests", stdout);
}

// "label = 0.9959 in, 138 crests, -0.0041 in": the tracking diameter of k
// crests of pitch p, and its difference from the blank d; "none" for k below 1.
void showtrack(const char* label, std::int64_t k, double p, double d, unit ru)
{
    unsigned fe;
    if (k < 1) {
        std::printf("%s = none (fewer than 1 crest)\n", label);
        return;
    }
    double dk = diam(k, p, &fe);
    showlen(label, dk, ru, false);
    std::fputs(", ", stdout);
    showcount(k);
    std::fputs(", ", stdout);
    showlen("", dk - d, ru, true);
    std::putchar('\n');
}

// "Tolerance = +/-0.0010 in, ANSI B94.6 Class I for 96 DP"
// "Tolerance = +/-0.0016 in, 10% of a tooth spacing, by default"
void showtol(const tolerance& t, double p, unit ru)
{
    unsigned fe;
    double v = t.frac ? tpitch(t.v, p, PI, 1, &fe) : t.v; // a fraction of a spacing round the work, on the diameter
    std::fputs("Tolerance = +/-", stdout);
    showlen("", v, ru, false);
    if (t.frac) {
        std::fputs(", ", stdout);
        double pct = t.v * 100; // shown with the fewest decimals that read back within 1e-9
        tio::vpr("", &pct, "lf");
        std::fputs("% of a tooth spacing", stdout);
    }
    std::fputs(", ", stdout);
    std::fputs(t.from, stdout);
    std::putchar('\n');
}

void showswivel(std::int64_t k, double d, double p0)
{
    unsigned fe;
    if (k < 1)
        return;
    // cos psi = k * p0 / (pi * d): k over the straight wheel's quotient.
    double c = tpitch(static_cast<double>(k), 1, quotient(d, p0, &fe), 1, &fe);
    if (!(c > 0 && c <= 1))
        return;
    double deg = std::acos(c) * 180 / std::numbers::pi;
    std::fputs("Swivel for ", stdout);
    showcount(k);
    std::fputs(" = ", stdout);
    tio::vpr("", &deg, "%.2lf");
    std::fputs(" deg\n", stdout);
}

} // namespace planner
