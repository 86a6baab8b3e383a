#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"
#include "tio/tio.h"

namespace planner {

// The blank to turn so that a form knurl's growth g gives the finished diameter d.
int growth(const char* text, double d, double g, double p, unit ru)
{
    if (!(g < d))
        return bad("--growth", text, "is not less than DIAMETER");
    unsigned fe;
    double b = d - g, q;
    if (!quot("--growth", text, b, p, &q))
        return 2;
    std::int64_t k = floorof(q);
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    showlen("Before growth", b, ru, false);
    std::fputs(", ", stdout);
    tio::vpr("", &q, "%.2lf");
    std::fputs(" crests\n", stdout);
    showtrack("Blank to turn", k, p, b, ru);
    if (k >= 1) {
        double f = diam(k, p, &fe) + g;
        showlen("Finished diameter", f, ru, false);
        std::fputs(", ", stdout);
        showlen("", f - d, ru, true);
        std::putchar('\n');
    }
    return 0;
}

} // namespace planner
