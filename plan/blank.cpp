#include <cmath>
#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"
#include "tio/tio.h"

namespace planner {

// What the blank d holds, its neighbours that track, and whether it tracks to tol.
int blank(const char* text, double d, double tol, double p, unit ru)
{
    unsigned fe;
    double q;
    if (!quot("DIAMETER", text, d, p, &q))
        return 2;
    std::int64_t k = floorof(q);
    bool whole = k == ceilof(q);
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    tio::vpr("Crests on the blank", &q, "%.2lf\n");
    showtrack("Next smaller", whole ? k - 1 : k, p, d, ru);
    showtrack("Next larger", k + 1, p, d, ru);
    if (whole) {
        std::fputs("Tracks = yes, exactly: ", stdout);
        showcount(k);
        std::putchar('\n');
        return 0;
    }
    // The nearest tracking diameter, and how far off the blank lies.
    std::int64_t near = k >= 1 && q - static_cast<double>(k) < static_cast<double>(k + 1) - q ? k : k + 1;
    double off = std::fabs(d - diam(near, p, &fe));
    double spacings = std::fabs(q - static_cast<double>(near));
    std::fputs(off <= tol ? "Tracks = yes: " : "Tracks = no: ", stdout);
    showlen("", off, ru, false);
    std::fputs(" from ", stdout);
    showcount(near);
    std::fputs(", ", stdout);
    tio::vpr("", &spacings, "%.2lf");
    std::fputs(" of a tooth spacing; tolerance ", stdout);
    showlen("", tol, ru, false);
    std::putchar('\n');
    return 0;
}

} // namespace planner
