#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

namespace {

// The unit text is in; bare for a pure number.
unit unitof(const length& l, unit bare) { return l.u == none ? bare : l.u; }

} // namespace

// v from unit from into unit to, rounded once: 1 in is 25.4 mm.
double convert(double v, unit from, unit to)
{
    unsigned fe;
    if (from == to)
        return v;
    return from == inch ? tpitch(v, 25.4, 1, 1, &fe) : tpitch(v, 1, 25.4, 1, &fe);
}

// A length for option what: more than zero, at most most, fractions only in
// inches, in unit ru. False after saying why not.
bool len(const char* what, const char* text, unit bare, unit ru, double* v, unit* u)
{
    length l;
    if (const char* why = rdlen(text, &l))
        return refuse(what, text, why);
    unit lu = unitof(l, bare);
    if (lu == pct)
        return refuse(what, text, "is a percentage, not a length");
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

// A plain number for option what: no unit, no fraction, more than zero (or
// zero itself, when allowed) and below hi, else the message above.
bool num(const char* what, const char* text, bool zero, double hi, const char* above, double* v)
{
    length l;
    if (const char* why = rdlen(text, &l))
        return refuse(what, text, why);
    if (l.u != none || l.frac)
        return refuse(what, text, "is a plain number, with no unit");
    if (!(l.v > 0 || (zero && l.v == 0)))
        return refuse(what, text, zero ? "must be zero or more" : "must be more than zero");
    if (!(l.v < hi))
        return refuse(what, text, above);
    *v = l.v;
    return true;
}

} // namespace planner
