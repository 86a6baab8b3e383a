#include <cmath>
#include <cstdio>

#include "calc/calc.h"
#include "plan/planx.h"
#include "tio/tio.h"

namespace planner {

namespace {

// "Blank below = 0.6172 in, 79 crests, -0.0048 in" and, under it,
// "Finished below = 0.6202 in, -0.0048 in": the blank of k crests, and the
// size the growth g raises it to against the finished diameter d.
void candidate(const char* blank, const char* finished, std::int64_t k, double p, double b, double g, double d, unit ru)
{
    unsigned fe;
    showtrack(blank, k, p, b, ru);
    if (k < 1)
        return;
    double f = diam(k, p, &fe) + g;
    showlen(finished, f, ru, false);
    std::fputs(", ", stdout);
    showlen("", f - d, ru, true);
    std::putchar('\n');
}

} // namespace

// Turn to = 0.6172 in, 79 crests, finished 0.6202 in
// Tooth spacing = 0.0245 in
// Before growth = 0.6220 in, 79.62 crests
// Blank below = 0.6172 in, 79 crests, -0.0048 in
// Finished below = 0.6202 in, -0.0048 in
// Blank above = 0.6250 in, 80 crests, +0.0030 in
// Finished above = 0.6280 in, +0.0030 in
// Within tolerance = neither blank
// Tolerance = +/-0.0007 in, ANSI B94.6 Class I for 128 DP
int growth(const args& a, unit bare, unit ru)
{
    // 1. The wheel, the finished size, the growth, the tolerance on the finished size.
    double p, p0, d, g;
    tolerance t;
    wheel w;
    if (!pitchof(a, bare, ru, &p, &p0, &w) || !len("DIAMETER", a.diameter, bare, ru, &d) ||
        !len("--growth", a.growth, bare, ru, &g) || !tolof(a.tol, bare, ru, deftol(w.w, w.x, ru), &t))
        return 2;
    if (!(g < d))
        return bad("--growth", a.growth, "is not less than DIAMETER");

    // 2. The blank before growth, and the tracking blanks either side of it. A
    //    finished size is off by what its blank is off, so one tolerance serves both.
    unsigned fe;
    double b = d - g;
    fit f;
    if (!fitof("--growth", a.growth, b, p, &f))
        return 2;
    std::int64_t below = f.whole ? f.k - 1 : f.k, above = f.k + 1;
    bool inb = below >= 1 && within(t, toward(f, below, b, p)), ina = within(t, toward(f, above, b, p));

    // 3. The one to turn: the blank itself when it tracks, else the one below.
    bool tracks = f.whole || within(t, f);
    std::int64_t k = tracks ? f.near : below;
    if (k < 1)
        std::puts("Turn to = none (fewer than 1 crest)");
    else {
        double turn = tracks && !f.whole ? b : diam(k, p, &fe);
        showlen("Turn to", turn, ru, false);
        std::fputs(", ", stdout);
        showcount(k);
        std::fputs(", finished ", stdout);
        showlen("", turn + g, ru, false);
        std::putchar('\n');
    }

    // 4. Both blanks, what they finish at, and which finish within the tolerance.
    showlen("Tooth spacing", p, ru, false);
    std::putchar('\n');
    showlen("Before growth", b, ru, false);
    std::fputs(", ", stdout);
    tio::vpr("", &f.q, "%.2lf");
    std::fputs(" crests\n", stdout);
    candidate("Blank below", "Finished below", below, p, b, g, d, ru);
    candidate("Blank above", "Finished above", above, p, b, g, d, ru);
    std::printf("Within tolerance = %s\n", inb && ina ? "both blanks" : inb ? "blank below" : ina ? "blank above" : "neither blank");
    showtol(t, p, ru);
    return 0;
}

} // namespace planner
