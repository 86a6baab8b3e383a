#include "plan/planx.h"

namespace planner {

// Wheels that track on 0.5000 in = 8 of 52
// 96 DP straight = 48 crests, 0.00 of a tooth spacing off
// 96 DP diagonal 30 deg = 48 crests, 0.00 of a tooth spacing off
// ...                                     (nearest first; when none tracks:)
// Nearest = 0.8 mm straight: 51 crests, 0.37 of a tooth spacing off
void which(const args& a, unit bare, answer* out)
{
    // 1. Where the blank lies for every wheel, and whether it tracks there.
    double d;
    refusal* r = &out->no;
    if (!len(r, "--which", a.which, bare, out->ru, &d))
        return;
    fit fits[mostwheels];
    bool tracks[mostwheels];
    std::size_t order[mostwheels], n = 0;
    for (std::size_t i = 0; i < ncatalogue; ++i) {
        const wheel& w = catalogue[i];
        tolerance t;
        if (!fitof(r, "--which", a.which, d, pitchof(w, out->ru), &fits[i]) ||
            !tolof(r, a.tol, bare, out->ru, deftol(w.w, w.x, out->ru), &t))
            return;
        tracks[i] = fits[i].whole || within(t, fits[i]);
        n += tracks[i];
        // Nearest first; the catalogue's order among equals.
        std::size_t j = i;
        for (; j > 0 && fits[order[j - 1]].spacings > fits[i].spacings; --j)
            order[j] = order[j - 1];
        order[j] = i;
    }

    // 2. The wheels that track, or the one that comes nearest.
    line& head = add(out, key::wheels);
    head.d = d, head.n = static_cast<std::int64_t>(n), head.of = static_cast<std::int64_t>(ncatalogue);
    for (std::size_t j = 0; j < ncatalogue; ++j) {
        std::size_t i = order[j];
        if (n && !tracks[i])
            continue;
        line& l = add(out, n ? key::wheel : key::nearest_wheel);
        l.w = &catalogue[i], l.n = fits[i].near, l.q = fits[i].spacings;
        if (!n)
            break;
    }
}

} // namespace planner
