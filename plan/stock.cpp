#include "calc/calc.h"
#include "plan/answer.h"
#include "plan/answers.h"
#include "plan/kinds.h"
#include "plan/line.h"
#include "plan/plan.h"
#include "plan/read.h"

namespace planner {

stock stockof(double at, unit ru)
{
    // Bar is sold by the 64th of an inch and the half millimetre: the next
    // such size at or above the blank, by the whole-number rule, so that a
    // blank of a whole 64th is its own stock whatever binary rounding left.
    const bool mm = ru == unit::mm;
    const double per = mm ? 2 : 64, steps = rule(at, per, 1, 1);
    const std::int64_t k = ceilof(steps);
    stock s{rule(static_cast<double>(k), 1, per, 1), {k, 64}, k == floorof(steps), 0};
    for (; s.q.den > 1 && s.q.num % 2 == 0; s.q.num /= 2, s.q.den /= 2) {
    }
    s.off = calc::sum(s.size, -at);
    return s;
}

// From stock = 33/64 = 0.5156 in, 0.0052 in off    (or "nothing off" when the stock is the size turned to)
// From stock = 10.000 mm, 0.069 mm off              (the next half millimetre, in mm)
void stockline(answer* out, double at)
{
    const stock s = stockof(at, out->ru);
    line& l = add(out, key::from_stock);
    if (out->ru == unit::mm)
        l.null(fid::fraction);
    else
        l.set<fid::fraction>(s.q);
    l.set<fid::size>(s.size);
    if (s.same)
        l.null(fid::take_off);
    else
        l.set<fid::take_off>(s.off);
}

} // namespace planner
