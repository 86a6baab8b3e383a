#include <cstdio>

#include "plan/planx.h"
#include "tio/tio.h"

namespace planner {

namespace {

// "96 DP straight", "25 TPI diagonal 30 deg"
void showwheel(const wheel& w)
{
    std::fputs(w.name, stdout);
    if (w.helix == 0)
        std::fputs(" straight", stdout);
    else
        std::printf(" diagonal %.0f deg", w.helix);
}

} // namespace

// Wheels that track on 0.5000 in = 8 of 52
// 96 DP straight = 48 crests, 0.00 of a tooth spacing off
// 96 DP diagonal 30 deg = 48 crests, 0.00 of a tooth spacing off
// ...                                     (nearest first; when none tracks:)
// Nearest = 0.8 mm straight: 51 crests, 0.37 of a tooth spacing off
int which(const args& a, unit bare, unit ru)
{
    // 1. Where the blank lies for every wheel, and whether it tracks there.
    double d;
    if (!len("--which", a.which, bare, ru, &d))
        return 2;
    fit fits[mostwheels];
    bool tracks[mostwheels];
    std::size_t order[mostwheels], n = 0;
    for (std::size_t i = 0; i < ncatalogue; ++i) {
        const wheel& w = catalogue[i];
        tolerance t;
        if (!fitof("--which", a.which, d, pitchof(w, ru), &fits[i]) || !tolof(a.tol, bare, ru, deftol(w.w, w.x, ru), &t))
            return 2;
        tracks[i] = fits[i].whole || within(t, fits[i]);
        n += tracks[i];
        // Nearest first; the catalogue's order among equals.
        std::size_t j = i;
        for (; j > 0 && fits[order[j - 1]].spacings > fits[i].spacings; --j)
            order[j] = order[j - 1];
        order[j] = i;
    }

    // 2. The wheels that track, or the one that comes nearest.
    std::fputs("Wheels that track on ", stdout);
    showlen("", d, ru, false);
    if (n)
        std::printf(" = %zu of %zu\n", n, ncatalogue);
    else
        std::printf(" = none of %zu\n", ncatalogue);
    for (std::size_t j = 0; j < ncatalogue; ++j) {
        std::size_t i = order[j];
        if (n && !tracks[i])
            continue;
        if (!n)
            std::fputs("Nearest = ", stdout);
        showwheel(catalogue[i]);
        std::fputs(n ? " = " : ": ", stdout);
        showcount(fits[i].near);
        std::fputs(", ", stdout);
        tio::vpr("", &fits[i].spacings, "%.2lf");
        std::fputs(" of a tooth spacing off\n", stdout);
        if (!n)
            break;
    }
    return 0;
}

} // namespace planner
