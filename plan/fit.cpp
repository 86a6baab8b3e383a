#include <cmath>

#include "calc/calc.h"
#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/wheel.h"

namespace planner {

static_assert(mostcrests * calc::window <= 0.01, "the whole-number window spans at most a hundredth of a crest");

bool fitof(refusal* r, const char* what, const char* text, double d, double p, fit* f)
{
    unsigned fe;
    double q = calc::quotient(d, p, &fe);
    std::int64_t k = 0;
    if (fe || !calc::crests(q, &k) || k > mostcrests) {
        fail(r, err::manycrests, what, text);
        r->q = q;
        return false;
    }
    bool whole = k == ceilof(q);
    // The nearer whole count; at a tie the larger, as rounding half up gives,
    // and a tie is one within the window a whole count has: the quotient of a
    // blank half-way between two counts seldom comes out at exactly .5.
    auto kd = static_cast<double>(k);
    bool tie = std::fabs(q - (kd + 0.5)) <= calc::span(q);
    *f = toward({q, k, whole, k, 0, 0, d}, whole || (k >= 1 && !tie && q - kd < kd + 1 - q) ? k : k + 1, d, p);
    return true;
}

double diamof(std::int64_t k, double p)
{
    // A module's is n*m / c as JIS writes it, not n*p/pi rounded twice.
    bool done;
    if (double d = moddiam(k, p, &done); done)
        return d;
    // At most 10,000,001 crests of a finite spacing: no condition can arise.
    unsigned fe;
    return calc::diam(k, p, &fe);
}

fit toward(fit f, std::int64_t n, double d, double p)
{
    f.near = n;
    f.off = std::fabs(calc::sum(d, -diamof(n, p))); // rounded once, as on every platform
    f.spacings = std::fabs(f.q - static_cast<double>(n));
    return f;
}

std::int64_t floorof(double q)
{
    std::int64_t k = 0;
    calc::crests(q, &k);
    return k;
}
std::int64_t ceilof(double q) { return -floorof(-q); }

bool swivelof(std::int64_t k, double d, double p0, double* deg)
{
    if (k < 1)
        return false;
    // cos psi = k * p0 / (pi * d): k over the straight wheel's quotient.
    unsigned fe;
    double q = calc::quotient(d, p0, &fe); // the blank's quotient was counted already: finite
    double c = rule(static_cast<double>(k), 1, q, 1);
    // The count the straight wheel rolls already: no angle, whatever the last bit says.
    if (c > 1 && c <= 1 + calc::window)
        c = 1;
    if (!(c > 0 && c <= 1))
        return false;
    *deg = calc::acosdeg(c);
    return true;
}

} // namespace planner
