#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"
#include "tio/tio.h"

namespace planner {

// Turn to = 0.8594 in, 55 crests, -0.0106 in
// Tooth spacing = 0.0491 in
// Crests on the blank = 55.68
// Next smaller = 0.8594 in, 55 crests, -0.0106 in
// Next larger = 0.8750 in, 56 crests, +0.0050 in
// Swivel for 55 crests = 12.34 deg        (with --swivel, for either count)
// Tracks = no: 0.0050 in from 56 crests, 0.32 of a tooth spacing
// Tolerance = +/-0.0016 in, 10% of a tooth spacing, by default
int blank(const args& a, unit bare, unit ru)
{
    // 1. The wheel, the blank, the tolerance.
    double p, p0, d;
    tolerance t;
    fit f;
    wheel w;
    if (!pitchof(a, bare, ru, &p, &p0, &w) || !len("DIAMETER", a.diameter, bare, ru, &d) ||
        !tolof(a.tol, bare, ru, deftol(w.w, w.x, ru), &t) || !fitof("DIAMETER", a.diameter, d, p, &f))
        return 2;
    bool tracks = f.whole || within(t, f);

    // 2. The one diameter to turn to: the blank as it is when it tracks, else
    //    the next smaller that tracks, which a cut always reaches.
    if (tracks && !f.whole) {
        showlen("Turn to", d, ru, false);
        std::fputs(", ", stdout);
        showcount(f.near);
        std::fputs(", ", stdout);
        showlen("", 0, ru, true);
        std::putchar('\n');
    } else
        showtrack("Turn to", f.k, p, d, ru);

    // 3. What the blank holds, and its neighbours.
    std::int64_t smaller = f.whole ? f.k - 1 : f.k;
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    tio::vpr("Crests on the blank", &f.q, "%.2lf\n");
    showtrack("Next smaller", smaller, p, d, ru);
    showtrack("Next larger", f.k + 1, p, d, ru);
    if (a.swivel) {
        showswivel(smaller, d, p0);
        showswivel(f.k + 1, d, p0);
    }

    // 4. Whether it tracks, and to what tolerance.
    if (f.whole) {
        std::fputs("Tracks = yes, exactly: ", stdout);
        showcount(f.k);
    } else {
        std::fputs(tracks ? "Tracks = yes: " : "Tracks = no: ", stdout);
        showlen("", f.off, ru, false);
        std::fputs(" from ", stdout);
        showcount(f.near);
        std::fputs(", ", stdout);
        tio::vpr("", &f.spacings, "%.2lf");
        std::fputs(" of a tooth spacing", stdout);
    }
    std::putchar('\n');
    showtol(t, p, ru);
    return 0;
}

} // namespace planner
