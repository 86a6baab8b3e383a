#include <cinttypes>
#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

// Every tracking diameter from lo to hi, ascending.
int range(const char* text, double lo, double hi, double p, unit ru)
{
    double qlo, qhi;
    if (!quot("--range", text, lo, p, &qlo) || !quot("--range", text, hi, p, &qhi))
        return 2;
    std::int64_t from = ceilof(qlo), to = floorof(qhi);
    if (from < 1)
        from = 1;
    if (to - from + 1 > longest) {
        char why[96]; // 96: the text below with a count of up to 10 digits
        std::snprintf(why, sizeof why, "would list %" PRId64 " diameters, more than %" PRId64, to - from + 1, longest);
        return bad("--range", text, why);
    }
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    if (from > to) {
        std::fputs("No tracking diameter from ", stdout);
        showlen("", lo, ru, false);
        std::fputs(" to ", stdout);
        showlen("", hi, ru, false);
        std::putchar('\n');
    }
    unsigned fe;
    for (std::int64_t k = from; k <= to; ++k) {
        showlen("", diam(k, p, &fe), ru, false);
        std::fputs(", ", stdout);
        showcount(k);
        std::putchar('\n');
    }
    return 0;
}

} // namespace planner
