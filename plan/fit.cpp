#include <cmath>
#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

bool fitof(const char* what, const char* text, double d, double p, fit* f)
{
    unsigned fe;
    double q = quotient(d, p, &fe);
    std::int64_t k = 0;
    if (fe || !crests(q, &k) || k > counted) {
        char why[96]; // 96: the text below with a count of up to 10 characters
        // Whole figures while they are short, so that 10000004 is not shown as 1e+07.
        std::snprintf(why, sizeof why, q < 1e12 ? "holds about %.0f tooth spacings, more than knurl counts (10,000,000)"
                                               : "holds about %.3g tooth spacings, more than knurl counts (10,000,000)", q);
        return refuse(what, text, why);
    }
    bool whole = k == ceilof(q);
    // The nearer whole count; at a tie the larger, as rounding half up gives.
    auto kd = static_cast<double>(k);
    *f = toward({q, k, whole, k, 0, 0}, whole || (k >= 1 && q - kd < kd + 1 - q) ? k : k + 1, d, p);
    return true;
}

fit toward(fit f, std::int64_t n, double d, double p)
{
    unsigned fe;
    f.near = n;
    f.off = std::fabs(d - diam(n, p, &fe));
    f.spacings = std::fabs(f.q - static_cast<double>(n));
    return f;
}

std::int64_t floorof(double q)
{
    std::int64_t k = 0;
    crests(q, &k);
    return k;
}
std::int64_t ceilof(double q) { return -floorof(-q); }

} // namespace planner
