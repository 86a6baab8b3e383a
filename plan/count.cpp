#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

// Crest quotient of a blank d, refused when its count would not fit.
bool quot(const char* what, const char* text, double d, double p, double* q)
{
    unsigned fe;
    *q = quotient(d, p, &fe);
    if (fe || !(*q < counted)) {
        char why[96]; // 96: the text below with a count of up to 10 characters
        std::snprintf(why, sizeof why, "holds about %.3g tooth spacings, more than knurl counts", *q);
        return refuse(what, text, why);
    }
    return true;
}

// Whole crests, floored, and raised: the same whole-number rule both ways.
std::int64_t floorof(double q)
{
    std::int64_t k = 0;
    crests(q, &k);
    return k;
}
std::int64_t ceilof(double q) { return -floorof(-q); }

} // namespace planner
