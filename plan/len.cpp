#include <cstring>

#include "calc/calc.h"
#include "plan/argv.h"
#include "plan/plan.h"
#include "plan/read.h"
#include "plan/refusal.h"

namespace planner {

void units(args* as, question q, unit* bare, unit* ru)
{
    // 1. One rule for units on every length: a bare fraction is written in
    //    inches unless --mm says bare numbers are millimetres; then a bare
    //    half of MIN:MAX or +A/-B takes the unit written on the other half.
    for (const optdef& o : options)
        if (o.slot && (o.k == kind::length || o.k == kind::tol || o.k == kind::range || o.k == kind::finish || o.k == kind::countat)) {
            word& w = as->*o.slot;
            for (int i = 0; w.text && i < w.parts; ++i)
                if (w.e[i] == err::none && w.l[i].frac && w.l[i].u == unit::none && as->out != unit::mm)
                    w.l[i].u = unit::inch;
            for (int i = 0; w.text && w.parts == 2 && i < 2; ++i)
                if (w.e[0] == err::none && w.e[1] == err::none && w.l[i].u == unit::none &&
                    (w.l[1 - i].u == unit::inch || w.l[1 - i].u == unit::mm))
                    w.l[i].u = w.l[1 - i].u;
        }
    if (as->diameter.text && as->diameter.e[0] == err::none && as->diameter.l[0].frac &&
        as->diameter.l[0].u == unit::none && as->out != unit::mm)
        as->diameter.l[0].u = unit::inch;

    // 2. The lengths that say what the job is: the wheel's pitch and the work.
    // A unit written on a tolerance, the growth, the allowance, the width or the step
    // is that option's alone; a bad text is refused where it is checked.
    const args& a = *as;
    const word* ends = q == question::range ? &a.range : q == question::chart ? &a.chart : nullptr;
    const word* first = ends ? ends : q == question::which ? &a.which : &a.diameter;
    // DIN's knurls and wheels are metric, and so are JIS's modules; a test knurl's diameter is a length like the work's.
    const word* lengths[] = {&a.wheel, &a.pitch, &a.which, &a.spacing, &a.diameter, ends, &a.testknurl};
    bool in = false, metric = a.din.text || a.module.text || a.jis.text;
    unit written = unit::none;
    for (const word* w : lengths)
        for (int i = 0; w && w->text && i < w->parts; ++i)
            if (w->e[i] == err::none) {
                const length& l = w->l[i];
                in |= l.u == unit::inch, metric |= l.u == unit::mm;
                if (w == first && i == 0 && (l.u == unit::inch || l.u == unit::mm))
                    written = l.u;
            }
    unit line = in && metric ? unit::none : metric ? unit::mm : unit::inch;
    *bare = a.out != unit::none ? a.out : line;
    *ru = a.out != unit::none ? a.out : written != unit::none ? written : line == unit::mm ? unit::mm : unit::inch;
}

unit taken(const length& l, unit bare) { return l.u != unit::none ? l.u : bare; }

double convert(double v, unit from, unit to)
{
    if (from == to)
        return v;
    return from == unit::inch ? rule(v, mmperin, 1, 1) : rule(v, 1, mmperin, 1);
}

bool len(refusal* r, const word& w, unit bare, unit ru, double* v, unit* u, int i)
{
    const char* text = w.part[i];
    if (w.e[i] != err::none)
        return fail(r, w.e[i], w.name, text);
    const length& l = w.l[i];
    if (l.u == unit::pct || l.u == unit::pitchpct)
        return fail(r, err::ispct, w.name, text);
    unit lu = taken(l, bare);
    if (lu == unit::none)
        return fail(r, err::needsunit, w.name, text);
    if (l.frac && lu != unit::inch)
        return fail(r, err::fracmm, w.name, text);
    if (!(l.v > 0))
        return fail(r, err::notpos, w.name, text);
    if (l.v > most)
        return fail(r, err::toobig, w.name, text);
    if (u)
        *u = lu;
    *v = convert(l.v, lu, ru);
    return true;
}

bool num(refusal* r, const word& w, double* v)
{
    const length& l = w.l[0];
    if (w.e[0] != err::none)
        return fail(r, w.e[0], w.name, w.text);
    if (l.frac)
        return fail(r, err::nofrac, w.name, w.text);
    if (l.u != unit::none)
        return fail(r, err::plain, w.name, w.text);
    if (!(l.v > 0))
        return fail(r, err::notpos, w.name, w.text);
    if (!(l.v <= most))
        return fail(r, err::toobig, w.name, w.text);
    *v = l.v;
    return true;
}

bool count(refusal* r, const word& w, std::int64_t hi, std::int64_t* v)
{
    // Digits only, so that no sign, point or exponent passes for a count.
    const char* text = w.text;
    std::size_t n = std::strspn(text, "0123456789");
    std::int64_t k = 0;
    for (std::size_t i = 0; i < n && k <= hi; ++i)
        k = k * 10 + (text[i] - '0');
    if (!n || text[n] || k < 1 || k > hi) {
        fail(r, err::notwhole, w.name, text);
        r->n = hi;
        return false;
    }
    *v = k;
    return true;
}

bool angle(refusal* r, const word& w, double* c)
{
    // A negative angle is out of its range, whatever its text; a unit is not degrees.
    const length& l = w.l[0];
    err e = w.e[0];
    if (e == err::badunit || (e == err::none && !l.frac && l.u != unit::none))
        return fail(r, err::degrees, w.name, w.text);
    if (e != err::none && e != err::notpos)
        return fail(r, e, w.name, w.text);
    if (e == err::none && l.frac)
        return fail(r, err::nofrac, w.name, w.text);
    if (e != err::none || !(l.v >= 0 && l.v < 90))
        return fail(r, err::angle, w.name, w.text);
    *c = calc::cosdeg(l.v);
    return true;
}

} // namespace planner
