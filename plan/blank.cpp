#include <initializer_list>

#include "plan/planx.h"

namespace planner {

namespace {

// A tracking diameter of k crests of pitch p, and its difference from the blank d.
void track(answer* out, key k, std::int64_t n, double p, double d)
{
    line& l = add(out, k);
    l.n = n;
    if (n >= 1)
        l.d = diamof(n, p), l.diff = l.d - d;
}

} // namespace

// Turn to = 0.8594 in, 55 crests, -0.0106 in
// Tooth spacing = 0.0491 in
// Crests on the blank = 55.68
// Next smaller = 0.8594 in, 55 crests, -0.0106 in
// Next larger = 0.8750 in, 56 crests, +0.0050 in
// Swivel for 55 crests = 12.34 deg        (with --swivel, for either count)
// Tracks = no: 0.0050 in from 56 crests, 0.32 of a tooth spacing
// Tolerance = +/-0.0016 in, 10% of a tooth spacing, by default
void blank(const args& a, unit bare, answer* out)
{
    // 1. The wheel, the blank, the tolerance.
    double p, p0, d;
    tolerance t;
    fit f;
    wheel w;
    refusal* r = &out->no;
    if (!pitchof(r, a, bare, out->ru, &p, &p0, &w) || !len(r, "DIAMETER", a.diameter, bare, out->ru, &d) ||
        !tolof(r, a.tol, bare, out->ru, deftol(w.w, w.x, out->ru), &t) || !fitof(r, "DIAMETER", a.diameter, d, p, &f))
        return;
    bool tracks = f.whole || within(t, f);

    // 2. The one diameter to turn to: the blank as it is when it tracks, else
    //    the next smaller that tracks, which a cut always reaches.
    if (tracks && !f.whole) {
        line& l = add(out, key::turn_to);
        l.d = d, l.n = f.near, l.diff = 0;
    } else
        track(out, key::turn_to, f.k, p, d);

    // 3. What the blank holds, and its neighbours.
    std::int64_t smaller = f.whole ? f.k - 1 : f.k;
    add(out, key::spacing).d = p;
    add(out, key::crests).q = f.q;
    track(out, key::next_smaller, smaller, p, d);
    track(out, key::next_larger, f.k + 1, p, d);
    if (a.swivel)
        for (std::int64_t k : {smaller, f.k + 1})
            if (double deg; swivelof(k, d, p0, &deg)) {
                line& l = add(out, key::swivel);
                l.n = k, l.value = deg;
            }

    // 4. Whether it tracks, and to what tolerance.
    line& l = add(out, key::tracks);
    l.v = f.whole ? verdict::exactly : tracks ? verdict::yes : verdict::no;
    l.n = f.whole ? f.k : f.near, l.off = f.off, l.q = f.spacings;
    line& tl = add(out, key::tolerance);
    tl.d = tollen(t, p), tl.frac = t.frac, tl.value = t.v * 100, tl.from = t.from;
}

} // namespace planner
