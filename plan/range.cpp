#include <cinttypes>
#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"

namespace planner {

// Tooth spacing = 1.386 mm
// 24.258 mm, 55 crests
// 24.700 mm, 56 crests           (every tracking diameter from MIN to MAX)
int range(const args& a, unit bare, unit ru, const char* lo, const char* hi)
{
    // 1. The wheel and both ends, in one unit, in order.
    double p, p0, dlo, dhi;
    unit ulo, uhi;
    wheel w;
    if (!pitchof(a, bare, ru, &p, &p0, &w) || !len("--range", lo, bare, ru, &dlo, &ulo) || !len("--range", hi, bare, ru, &dhi, &uhi))
        return 2;
    if (ulo != uhi)
        return bad("--range", a.range, "MIN and MAX are in different units");
    if (dlo > dhi)
        return bad("--range", a.range, "MIN is more than MAX");

    // 2. The counts between them, no more than a terminal can take.
    fit flo, fhi;
    if (!fitof("--range", a.range, dlo, p, &flo) || !fitof("--range", a.range, dhi, p, &fhi))
        return 2;
    std::int64_t from = ceilof(flo.q), to = fhi.k;
    if (from < 1)
        from = 1;
    if (to - from + 1 > longest) {
        char why[96]; // 96: the text below with a count of up to 10 digits
        std::snprintf(why, sizeof why, "would list %" PRId64 " diameters, more than %" PRId64, to - from + 1, longest);
        return bad("--range", a.range, why);
    }

    // 3. The list.
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    if (from > to) {
        std::fputs("No tracking diameter from ", stdout);
        showlen("", dlo, ru, false);
        std::fputs(" to ", stdout);
        showlen("", dhi, ru, false);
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
