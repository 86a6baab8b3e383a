#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

tolerance deftol(way w, double x, unit ru)
{
    // ANSI B94.6 Class I blank tolerances, in inches: 8 to 10% of a spacing.
    static const struct {
        double dp, in;
        const char* from;
    } ansi[] = {
        {64, 0.0015, "ANSI B94.6 Class I for 64 DP"},
        {96, 0.0010, "ANSI B94.6 Class I for 96 DP"},
        {128, 0.0007, "ANSI B94.6 Class I for 128 DP"},
        {160, 0.0005, "ANSI B94.6 Class I for 160 DP"},
    };
    if (w == bydp)
        for (const auto& r : ansi)
            if (r.dp == x)
                return {false, convert(r.in, unit::inch, ru), r.from};
    return {true, 0.10, "by default"};
}

bool tolof(refusal* r, const char* text, unit bare, unit ru, const tolerance& dt, tolerance* t)
{
    length l;
    if (!text) {
        *t = dt;
        return true;
    }
    if (rdlen(text, &l) == err::none && l.u == unit::pct) {
        // Half a spacing off is the worst a blank can be: more would pass every blank.
        if (l.frac || !(l.v > 0 && l.v <= 50))
            return fail(r, err::badpct, "--tol", text);
        *t = {true, l.v / 100, "given"};
        return true;
    }
    double v;
    if (!len(r, "--tol", text, bare, ru, &v))
        return false;
    *t = {false, v, "given"};
    return true;
}

bool within(const tolerance& t, const fit& f) { return t.frac ? f.spacings <= t.v : f.off <= t.v; }

double tollen(const tolerance& t, double p)
{
    // A fraction of a spacing round the work, on the diameter.
    return t.frac ? rule(t.v, p, calc::PI, 1) : t.v;
}

} // namespace planner
