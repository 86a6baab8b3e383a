#include "plan/planx.h"

namespace planner {

// From stock = 33/64 = 0.5156 in, 0.0052 in off    (or "nothing off" when the stock is the size turned to)
// From stock = 10.000 mm, 0.069 mm off              (the next half millimetre, in mm)
void stockline(answer* out, double at)
{
    // Bar is sold by the 64th of an inch and the half millimetre: the next
    // such size at or above the blank, by the whole-number rule, so that a
    // blank of a whole 64th is its own stock whatever binary rounding left.
    const bool mm = out->ru == unit::mm;
    const double per = mm ? 2 : 64, steps = rule(at, per, 1, 1);
    const std::int64_t k = ceilof(steps);
    const double stock = rule(static_cast<double>(k), 1, per, 1);
    line& l = add(out, key::from_stock);
    if (mm)
        l.null(fid::fraction);
    else {
        ratio q{k, 64};
        for (; q.den > 1 && q.num % 2 == 0; q.num /= 2, q.den /= 2) {
        }
        l.set<fid::fraction>(q);
    }
    l.set<fid::size>(stock);
    if (k == floorof(steps))
        l.null(fid::take_off);
    else
        l.set<fid::take_off>(stock - at);
}

} // namespace planner
