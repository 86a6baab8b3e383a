#include <cfloat>
#include <cmath>

#include "calc/calc.h"
#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"
#include "plan/wheel.h"

namespace planner {

namespace {

// ANSI B94.6 Class I, in inches, for the four diametral pitches set parallel:
// the work blank's tolerance (8 to 10% of a spacing), and the knurled
// diameter's, +plus/-minus, which is wider and lopsided.
const struct {
    double dp, blank, plus, minus;
    const char* from;
} ansi[] = {
    {64, 0.0015, 0.005, 0.012, "ANSI B94.6 Class I for 64 DP"},
    {96, 0.0010, 0.004, 0.010, "ANSI B94.6 Class I for 96 DP"},
    {128, 0.0007, 0.003, 0.008, "ANSI B94.6 Class I for 128 DP"},
    {160, 0.0005, 0.002, 0.006, "ANSI B94.6 Class I for 160 DP"},
};

} // namespace

tolerance deftol(way w, double x, unit ru)
{
    if (w == way::bydp)
        for (const auto& r : ansi)
            if (r.dp == x)
                return {false, convert(r.blank, unit::inch, ru), r.from, true};
    return {true, 0.10, "by default", false};
}

bool tolof(refusal* r, const word& w, unit bare, unit ru, const tolerance& dt, tolerance* t)
{
    if (!w.text) {
        *t = dt;
        return true;
    }
    if (const length& l = w.l[0]; w.e[0] == err::none && l.u == unit::pct) {
        // Half a spacing off is the worst a blank can be: a tolerance of that would pass every blank.
        if (l.frac || !(l.v > 0 && l.v < halfpct))
            return fail(r, err::badpct, w.name, w.text);
        if (l.v < leastpct)
            return fail(r, err::tinypct, w.name, w.text);
        *t = {true, rule(l.v, 1, 100, 1), "given", false};
        return true;
    }
    if (const length& l = w.l[0]; w.e[0] == err::none && l.u == unit::pitchpct) {
        // As some makers give it: a share of the pitch, on the diameter, which
        // is pi times that share of a spacing round the work.
        double v = rule(l.v, calc::PI, 100, 1);
        if (l.frac || !(l.v > 0 && v < halfpct / 100))
            return fail(r, err::badpitchpct, w.name, w.text);
        if (l.v < leastpct)
            return fail(r, err::tinypct, w.name, w.text);
        *t = {true, v, "given", false, l.v};
        return true;
    }
    double v;
    if (!len(r, w, bare, ru, &v))
        return false;
    *t = {false, v, "given", false};
    return true;
}

bool atmost(double a, double b, double d)
{
    // Both sides carry the rounding of a size d: a few units in its last place.
    volatile double limit = b + rule(8 * DBL_EPSILON, std::fabs(d), 1, 1); // rounded as on every platform
    return a <= limit;
}

bool within(const tolerance& t, const fit& f)
{
    // A fraction of a spacing carries the quotient's rounding, a length the blank's.
    return t.frac ? atmost(f.spacings, t.v, f.q) : atmost(f.off, t.v, f.d);
}

double tollen(const tolerance& t, double p)
{
    // A fraction of a spacing round the work, on the diameter; a share of the pitch is that share of it.
    return t.pitch > 0 ? rule(t.pitch, p, 100, 1) : t.frac ? rule(t.v, p, calc::PI, 1) : t.v;
}

bool finof(refusal* r, const word& given, unit bare, unit ru, way w, double x, finish* f)
{
    *f = {0, 0, nullptr, false};
    if (!given.text) {
        if (w == way::bydp)
            for (const auto& a : ansi)
                if (a.dp == x)
                    *f = {convert(a.plus, unit::inch, ru), convert(a.minus, unit::inch, ru), a.from, true};
        return true;
    }
    // "+A/-B" with a length each, or one length for both sides; a signed
    // side alone, or the sides the wrong way round, is neither. A scan by
    // hand, not strstr: no symbol more for the loader to bind on every run.
    bool halves = false;
    for (const char* c = given.text; *c; ++c)
        halves |= c[0] == '/' && c[1] == '-';
    if (given.parts == 1 && (given.text[0] == '+' || given.text[0] == '-' || halves))
        return fail(r, err::badfinish, given.name, given.text);
    if (given.parts == 1) {
        double v;
        if (!len(r, given, bare, ru, &v))
            return false;
        *f = {v, v, "given", false};
        return true;
    }
    if (given.parts != 2)
        return fail(r, err::badfinish, given.name, given.text);
    // One side may be nothing at all: +0/-0.002 is a common drawing's figure.
    double s[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        bool nothing = given.e[i] == err::none && given.l[i].v == 0 && given.l[i].u != unit::pct;
        if (!nothing && !len(r, given, bare, ru, &s[i], nullptr, i)) {
            r->given = given.text;
            return false;
        }
    }
    if (!(s[0] > 0 || s[1] > 0))
        return fail(r, err::emptyband, given.name, given.text);
    *f = {s[0], s[1], "given", false};
    return true;
}

} // namespace planner
