#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

void units(const args& a, const char* lo, const char* hi, const char* first, unit* bare, unit* ru)
{
    // A tolerance in percent is no length, and a bad text is refused where it is read.
    const char* lengths[] = {a.wheel, a.pitch, a.allow, a.growth, a.tol, a.which, a.spacing, a.diameter, lo, hi};
    bool in = false, metric = false;
    unit written = none;
    for (const char* t : lengths) {
        length l;
        if (t && !rdlen(t, &l)) {
            in |= l.u == inch || (l.u == none && l.frac), metric |= l.u == mm;
            if (t == first && (l.u == inch || l.u == mm))
                written = l.u;
        }
    }
    unit line = in && metric ? none : metric ? mm : inch;
    *bare = a.out != none ? a.out : line;
    *ru = a.out != none ? a.out : written != none ? written : line == mm ? mm : inch;
}

double convert(double v, unit from, unit to)
{
    unsigned fe;
    if (from == to)
        return v;
    return from == inch ? tpitch(v, 25.4, 1, 1, &fe) : tpitch(v, 1, 25.4, 1, &fe);
}

bool len(const char* what, const char* text, unit bare, unit ru, double* v, unit* u)
{
    length l;
    if (const char* why = rdlen(text, &l))
        return refuse(what, text, why);
    if (l.u == pct)
        return refuse(what, text, "is a percentage, not a length");
    // A fraction is an inch length by itself, unless --mm says bare numbers are millimetres.
    if (l.u == none && l.frac && bare == none)
        l.u = inch;
    if (l.u == none && bare == none)
        return refuse(what, text, "needs its unit, in or mm: the other lengths are in both");
    unit lu = l.u == none ? bare : l.u;
    if (l.frac && lu != inch)
        return refuse(what, text, "is a fraction; fractions are inch lengths");
    if (!(l.v > 0))
        return refuse(what, text, "must be more than zero");
    if (l.v > most)
        return refuse(what, text, "is more than 1,000,000");
    if (u)
        *u = lu;
    *v = convert(l.v, lu, ru);
    return true;
}

bool num(const char* what, const char* text, double* v)
{
    length l;
    if (const char* why = rdlen(text, &l))
        return refuse(what, text, why);
    if (l.frac)
        return refuse(what, text, "takes no fraction: give a decimal number");
    if (l.u != none)
        return refuse(what, text, "is a plain number, with no unit");
    if (!(l.v > 0))
        return refuse(what, text, "must be more than zero");
    if (!(l.v <= most))
        return refuse(what, text, "is more than 1,000,000");
    *v = l.v;
    return true;
}

bool count(const char* what, const char* text, std::int64_t hi, std::int64_t* v)
{
    // Digits only, so that no sign, point or exponent passes for a count.
    std::size_t n = std::strspn(text, "0123456789");
    std::int64_t k = 0;
    for (std::size_t i = 0; i < n && k <= hi; ++i)
        k = k * 10 + (text[i] - '0');
    if (!n || text[n] || k < 1 || k > hi) {
        char why[64]; // 64: the text below with a limit of up to 10 digits
        std::snprintf(why, sizeof why, "must be a whole number from 1 to %lld", static_cast<long long>(hi));
        return refuse(what, text, why);
    }
    *v = k;
    return true;
}

bool angle(const char* what, const char* text, double* c)
{
    length l;
    const char* why = rdlen(text, &l);
    if (why && std::strcmp(why, "has a unit knurl does not know (in or mm)") == 0)
        return refuse(what, text, "takes degrees as a plain number");
    if (why && std::strcmp(why, "must be more than zero") != 0)
        return refuse(what, text, why);
    if (!why && (l.frac || l.u != none))
        return refuse(what, text, l.frac ? "takes no fraction: give a decimal number" : "takes degrees as a plain number");
    if (why || !(l.v >= 0 && l.v < 90))
        return refuse(what, text, "must be from 0 to below 90 degrees");
    // cos psi once, in double.
    *c = std::cos(l.v * std::numbers::pi / 180);
    return true;
}

} // namespace planner
