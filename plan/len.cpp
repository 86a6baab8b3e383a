#include <cstring>

#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

void units(const args& a, const char* lo, const char* hi, const char* first, unit* bare, unit* ru)
{
    // The lengths that say what the job is: the wheel's pitch and the work.
    // A unit written on a tolerance, the growth, the allowance or the step
    // is that option's alone; a bad text is refused where it is read.
    const char* lengths[] = {a.wheel, a.pitch, a.which, a.spacing, a.diameter, lo, hi};
    bool in = false, metric = false;
    unit written = unit::none;
    for (const char* t : lengths) {
        length l;
        if (t && rdlen(t, &l) == err::none) {
            in |= l.u == unit::inch || (l.u == unit::none && l.frac), metric |= l.u == unit::mm;
            if (t == first && (l.u == unit::inch || l.u == unit::mm))
                written = l.u;
        }
    }
    unit line = in && metric ? unit::none : metric ? unit::mm : unit::inch;
    *bare = a.out != unit::none ? a.out : line;
    *ru = a.out != unit::none ? a.out : written != unit::none ? written : line == unit::mm ? unit::mm : unit::inch;
}

double convert(double v, unit from, unit to)
{
    if (from == to)
        return v;
    return from == unit::inch ? rule(v, mmperin, 1, 1) : rule(v, 1, mmperin, 1);
}

bool len(refusal* r, const char* what, const char* text, unit bare, unit ru, double* v, unit* u)
{
    length l;
    if (err e = rdlen(text, &l); e != err::none)
        return fail(r, e, what, text);
    if (l.u == unit::pct)
        return fail(r, err::ispct, what, text);
    // A fraction is an inch length by itself, unless --mm says bare numbers are millimetres.
    if (l.u == unit::none && l.frac && bare == unit::none)
        l.u = unit::inch;
    if (l.u == unit::none && bare == unit::none)
        return fail(r, err::needsunit, what, text);
    unit lu = l.u == unit::none ? bare : l.u;
    if (l.frac && lu != unit::inch)
        return fail(r, err::fracmm, what, text);
    if (!(l.v > 0))
        return fail(r, err::notpos, what, text);
    if (l.v > most)
        return fail(r, err::toobig, what, text);
    if (u)
        *u = lu;
    *v = convert(l.v, lu, ru);
    return true;
}

bool num(refusal* r, const char* what, const char* text, double* v)
{
    length l;
    if (err e = rdlen(text, &l); e != err::none)
        return fail(r, e, what, text);
    if (l.frac)
        return fail(r, err::nofrac, what, text);
    if (l.u != unit::none)
        return fail(r, err::plain, what, text);
    if (!(l.v > 0))
        return fail(r, err::notpos, what, text);
    if (!(l.v <= most))
        return fail(r, err::toobig, what, text);
    *v = l.v;
    return true;
}

bool count(refusal* r, const char* what, const char* text, std::int64_t hi, std::int64_t* v)
{
    // Digits only, so that no sign, point or exponent passes for a count.
    std::size_t n = std::strspn(text, "0123456789");
    std::int64_t k = 0;
    for (std::size_t i = 0; i < n && k <= hi; ++i)
        k = k * 10 + (text[i] - '0');
    if (!n || text[n] || k < 1 || k > hi) {
        fail(r, err::notwhole, what, text);
        r->n = hi;
        return false;
    }
    *v = k;
    return true;
}

bool angle(refusal* r, const char* what, const char* text, double* c)
{
    // A negative angle is out of its range, whatever its text; a unit is not degrees.
    length l;
    err e = rdlen(text, &l);
    if (e == err::badunit || (e == err::none && !l.frac && l.u != unit::none))
        return fail(r, err::degrees, what, text);
    if (e != err::none && e != err::notpos)
        return fail(r, e, what, text);
    if (e == err::none && l.frac)
        return fail(r, err::nofrac, what, text);
    if (e != err::none || !(l.v >= 0 && l.v < 90))
        return fail(r, err::angle, what, text);
    *c = calc::cosdeg(l.v);
    return true;
}

} // namespace planner
